/*
 * Adds links by searching the PDF as text and appending to it, so the input stays unchanged at the
 * front of the result. The trailer leads to the root object, the root to the list of pages, and
 * each page to its body and height. New annotation objects follow, then rewritten copies of the
 * pages that carry them, and last a cross-reference section and trailer that build on the previous
 * ones. Each object's offset is noted just before the object is written, because the closing
 * section is made from those notes.
 */
#include "help/pdflinks.h"

#include <QHash>
#include <QRegularExpression>

namespace {

struct PageObject {
    int number = 0;
    QByteArray body; // between "obj" and "endobj"
    qreal height = 0;
};

// The newline in front of the number keeps a search for object 5 from stopping at "15 0 obj". The
// answer is empty when the object is absent or has no "endobj" after it.
QByteArray objectBody(const QByteArray &pdf, int number)
{
    const QByteArray head = '\n' + QByteArray::number(number) + " 0 obj";
    const qsizetype start = pdf.indexOf(head);
    if (start < 0)
        return {};
    const qsizetype bodyStart = start + head.size();
    const qsizetype end = pdf.indexOf("endobj", bodyStart);
    return end < 0 ? QByteArray() : pdf.mid(bodyStart, end - bodyStart);
}

// Answers the pattern's first group as a number, or -1 without a match; object numbers and offsets
// are not negative, so callers test for below zero.
int capturedNumber(const QByteArray &text, const char *pattern)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QString::fromLatin1(pattern)).match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Fixed notation, since PDF numbers have no exponent form: 12.5 becomes "12.50".
QByteArray number(qreal value)
{
    return QByteArray::number(value, 'f', 2);
}

} // namespace

QByteArray addPdfPageLinks(const QByteArray &pdf, const QList<PdfPageLink> &links)
{
    // The last occurrences count, because a PDF that was already updated keeps its older trailers
    // further up.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startxrefAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startxrefAt < 0)
        return {};
    const QByteArray trailer = pdf.mid(trailerAt, startxrefAt - trailerAt);
    const int root = capturedNumber(trailer, R"(/Root\s+(\d+)\s+0\s+R)");
    const int info = capturedNumber(trailer, R"(/Info\s+(\d+)\s+0\s+R)");
    const int size = capturedNumber(trailer, R"(/Size\s+(\d+))");
    const int previous = capturedNumber(pdf.mid(startxrefAt), R"(startxref\s+(\d+))");
    if (root < 0 || size < 0 || previous < 0)
        return {};

    // A missing /Pages gives -1, for which objectBody finds nothing, so the /Kids test below
    // covers that case too.
    const int pagesObject = capturedNumber(objectBody(pdf, root), R"(/Pages\s+(\d+)\s+0\s+R)");
    const QByteArray pagesBody = objectBody(pdf, pagesObject);
    const qsizetype kidsAt = pagesBody.indexOf("/Kids");
    if (kidsAt < 0)
        return {};
    const QByteArray kids = pagesBody.mid(kidsAt, pagesBody.indexOf(']', kidsAt) - kidsAt);
    QList<PageObject> pages;
    // The order of the references in /Kids is the page order: the first one becomes page 0 of the
    // links.
    static const QRegularExpression reference(QStringLiteral(R"((\d+)\s+0\s+R)"));
    for (const QRegularExpressionMatch &kid : reference.globalMatch(QString::fromLatin1(kids))) {
        PageObject page;
        page.number = kid.captured(1).toInt();
        page.body = objectBody(pdf, page.number);
        const QRegularExpressionMatch box =
            QRegularExpression(QStringLiteral(R"(/MediaBox\s*\[\s*[\d.]+\s+[\d.]+\s+[\d.]+\s+([\d.]+))"))
                .match(QString::fromLatin1(page.body));
        if (page.body.isEmpty() || !box.hasMatch())
            return {};
        // The box's fourth number is its top edge, which is the height when the box starts at 0:
        // [0 0 595 842] gives 842.
        page.height = box.captured(1).toDouble();
        pages.append(page);
    }

    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update += '\n';
    QList<std::pair<int, qsizetype>> offsets;
    // /Size is one more than the highest object number, so it is the first free one. With a size
    // of 40, three links take 40, 41 and 42, and the new /Size is 43.
    int next = size;
    QHash<int, QList<int>> annotationsOfPage;
    for (const PdfPageLink &link : links) {
        if (link.page < 0 || link.page >= pages.size() || link.targetPage < 0 || link.targetPage >= pages.size())
            return {};
        const PageObject &page = pages[link.page];
        const PageObject &target = pages[link.targetPage];
        const int annotation = next++;
        offsets.append({annotation, update.size()});
        // PDF measures y upwards from the bottom, so the rectangle is flipped: on a page 842 high,
        // a top of 100 and a bottom of 120 become 742 and 722. The zero that ends /Dest keeps the
        // reader's zoom.
        update += QByteArray::number(annotation) + " 0 obj\n<<\n/Type /Annot\n/Subtype /Link\n/Rect ["
            + number(link.rect.left()) + ' ' + number(page.height - link.rect.bottom()) + ' '
            + number(link.rect.right()) + ' ' + number(page.height - link.rect.top())
            + "]\n/Border [0 0 0]\n/Dest [" + QByteArray::number(target.number) + " 0 R /XYZ 0 "
            + number(target.height) + " 0]\n>>\nendobj\n";
        annotationsOfPage[link.page].append(annotation);
    }
    // Each linked page is rewritten once, with all its links together. The hash's order does not
    // matter, as every object gets its own cross-reference entry.
    for (auto it = annotationsOfPage.cbegin(); it != annotationsOfPage.cend(); ++it) {
        const PageObject &page = pages[it.key()];
        QByteArray added;
        for (int annotation : it.value())
            added += QByteArray::number(annotation) + " 0 R ";
        QByteArray body = page.body;
        // Qt gives every page an array of annotations, inline or as an object
        // of its own; the links join what it holds.
        static const QRegularExpression indirect(QStringLiteral(R"(/Annots\s+(\d+)\s+0\s+R)"));
        const QRegularExpressionMatch held = indirect.match(QString::fromLatin1(body));
        if (held.hasMatch()) {
            QByteArray existing = objectBody(pdf, held.captured(1).toInt()).trimmed();
            existing = existing.mid(existing.indexOf('[') + 1);
            existing.truncate(existing.lastIndexOf(']'));
            // The separate array is copied into the page in place of its reference: "/Annots 12 0
            // R", with object 12 holding [7 0 R], becomes "/Annots [7 0 R 40 0 R ]" for new
            // annotation 40. Latin-1 gives one character per byte, so the match positions are also
            // byte positions in the body.
            body.replace(held.capturedStart(), held.capturedLength(),
                         QByteArray("/Annots [" + existing.trimmed() + ' ' + added + ']'));
        } else if (const qsizetype inline_ = body.indexOf("/Annots"); inline_ >= 0) {
            body.insert(body.indexOf('[', inline_) + 1, ' ' + added);
        } else {
            body.insert(body.indexOf("<<") + 2, "\n/Annots [" + added + ']');
        }
        // The page keeps its number; the newer entry takes precedence over the old one, and
        // references to the page still hold.
        offsets.append({page.number, update.size()});
        update += QByteArray::number(page.number) + " 0 obj" + body + "endobj\n";
    }

    const qsizetype xrefAt = update.size();
    update += "xref\n0 1\n0000000000 65535 f\r\n";
    // Entries must be exactly 20 bytes, hence the ten-digit offset and the two-byte line end: 1234
    // is written as 0000001234. Each object forms a section of one, so the numbers need not be
    // consecutive.
    for (const auto &[object, offset] : offsets)
        update += QByteArray::number(object) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0')
            + " 00000 n\r\n";
    update += "trailer\n<<\n/Size " + QByteArray::number(next) + "\n/Root " + QByteArray::number(root) + " 0 R\n";
    if (info >= 0)
        update += "/Info " + QByteArray::number(info) + " 0 R\n";
    // /Prev leads to the previous table, where readers find the objects not rewritten here.
    update += "/Prev " + QByteArray::number(previous) + "\n>>\nstartxref\n" + QByteArray::number(xrefAt)
        + "\n%%EOF\n";
    return update;
}
