#include "help/guidebook.h"

#include "art/look.h"
#include "art/programicon.h"
#include "help/guidecontent.h"
#include "help/guidemessages.h"
#include "help/guidepictures.h"
#include "help/helppages.h"
#include "help/pdflinks.h"
#include "records/regularfile.h"
#include "settings.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <cstdio>

namespace {

const QString GuideTitle = QStringLiteral("Guida all'utilizzo del software");
const QString ContentsTitle = QStringLiteral("Indice");
const QString MessagesTitle = QStringLiteral("I messaggi del programma");
const QString KeysTitle = QStringLiteral("Tutti i tasti");
const QString HelpPagesTitle = QStringLiteral("Le pagine di aiuto delle finestre");
const QColor headingColour = look::Crimson; // as on the help screen
const QColor footColour(0x55, 0x55, 0x55);

constexpr int resolution = 300;  // dots per inch of the PDF writer
constexpr qreal marginMm = 20;
constexpr qreal footHeightMm = 10;
constexpr qreal iconSizeMm = 60;

// Lengths painted on the page and the page size are in the writer's dots.
qreal mmToDots(qreal mm)
{
    return mm * resolution / 25.4;
}

// The document's own lengths (margins, padding) are in pixels of a 96 dpi
// screen, which the layout scales to the writer.
qreal mmToPixels(qreal mm)
{
    return mm * 96 / 25.4;
}

QTextCharFormat textFormat(qreal points, bool bold = false, const QColor &colour = Qt::black)
{
    QTextCharFormat format;
    format.setFontFamilies({look::family::Verdana, look::family::DejaVuSans});
    format.setFontPointSize(points);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(colour);
    // Letters laid out one by one, without ligatures, so that the text read
    // back from the PDF (search, copy, screen readers) is the text written.
    format.setFontStyleStrategy(QFont::PreferNoShaping);
    return format;
}

QTextCharFormat headingFormat(qreal points)
{
    QTextCharFormat format = textFormat(points, true, headingColour);
    format.setFontFamilies({look::family::Arial, look::family::LiberationSans});
    return format;
}

QTextBlockFormat blockFormat(Qt::Alignment alignment, qreal spaceAfterMm, bool newPage = false)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    format.setBottomMargin(mmToPixels(spaceAfterMm));
    if (newPage)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

qreal dotsToPoints(qreal dots)
{
    return dots * 72 / resolution;
}

// One heading of the contents: a chapter or a section, and the block that
// starts it in the document.
struct Heading {
    QString text;
    bool chapter = false;
    QTextBlock block;
};

// The pages after the title page, as a paginated document: the contents,
// then each chapter starting on a page of its own. The contents show a
// placeholder for each heading's page, filled in once the layout knows the
// pages.
class GuideDocument
{
public:
    // The document's first page is the guide's page `firstPageNumber`.
    GuideDocument(QPaintDevice *device, const QSizeF &pageSize, int firstPageNumber, const GuidePictures &pictures)
        : m_firstPageNumber(firstPageNumber), m_pictures(pictures)
    {
        m_document.documentLayout()->setPaintDevice(device);
        m_document.setPageSize(pageSize);
        m_document.setDocumentMargin(0);
        m_bodyWidthPixels = pageSize.width() * 96 / resolution;
        QTextCursor cursor(&m_document);
        const QStringList headings = headingTexts();
        writeContents(cursor, headings);
        int chapter = 0;
        for (const GuideChapter &content : guideChapters())
            writeChapter(cursor, ++chapter, content);
        writeMessages(cursor, ++chapter);
        writeKeys(cursor, ++chapter);
        writeHelpPages(cursor, ++chapter);
        keepBlocksWhole();
        fillContentsPages();
    }

    QTextDocument &document() { return m_document; }
    int pageCount() const { return m_document.pageCount(); }
    QString missingPicture() const { return m_missingPicture; }

    // The links of the contents, on the guide's pages (0 is the title page).
    QList<PdfPageLink> contentsLinks(qreal marginPoints) const
    {
        QList<PdfPageLink> links;
        const qreal pageHeight = m_document.pageSize().height();
        for (int k = 0; k < m_headings.size(); ++k) {
            const QRectF box = m_document.documentLayout()->blockBoundingRect(m_contentsEntries[k]);
            const int page = int((box.bottom() - 1) / pageHeight);
            const qreal top = box.top() - page * pageHeight;
            links.append({m_firstPageNumber - 1 + page,
                          QRectF(marginPoints + dotsToPoints(box.left()), marginPoints + dotsToPoints(top),
                                 dotsToPoints(box.width()), dotsToPoints(box.height())),
                          pageNumberOf(m_headings[k].block) - 1});
        }
        return links;
    }

private:
    // The headings in the order they come, for the contents written before them.
    static QStringList headingTexts()
    {
        QStringList texts;
        int chapter = 0;
        const auto add = [&](const QString &title, const QStringList &sections) {
            texts << QString::number(++chapter) + QStringLiteral(". ") + title;
            for (int s = 0; s < sections.size(); ++s)
                texts << QStringLiteral("%1.%2 ").arg(chapter).arg(s + 1) + sections[s];
        };
        for (const GuideChapter &content : guideChapters()) {
            QStringList sections;
            for (const GuideSection &section : content.sections)
                sections << section.title;
            add(content.title, sections);
        }
        add(MessagesTitle, guideMessageScreens());
        add(KeysTitle, {});
        QStringList pages;
        for (const HelpPage &page : helpPages())
            pages << page.title;
        add(HelpPagesTitle, pages);
        return texts;
    }

    void writeContents(QTextCursor &cursor, const QStringList &headings)
    {
        cursor.setBlockFormat(blockFormat(Qt::AlignLeft, 8));
        cursor.insertText(ContentsTitle, headingFormat(20));
        for (const QString &heading : headings) {
            const bool chapter = !heading.section(QLatin1Char(' '), 0, 0).contains(QLatin1Char('.'))
                || heading.section(QLatin1Char(' '), 0, 0).endsWith(QLatin1Char('.'));
            QTextBlockFormat entry = blockFormat(Qt::AlignLeft, chapter ? 1.5 : 0.5);
            if (chapter)
                entry.setTopMargin(mmToPixels(2));
            entry.setTabPositions({QTextOption::Tab(m_bodyWidthPixels - 2, QTextOption::RightTab)});
            cursor.insertBlock(entry);
            m_contentsEntries.append(cursor.block());
            // Sections are set in by blanks rather than by a margin, so that the
            // one tab stop puts every page number at the same right edge.
            const QString indent = chapter ? QString() : QStringLiteral("\u2003\u2003");
            cursor.insertText(indent + heading + QLatin1Char('\t'), textFormat(chapter ? 11.5 : 10, chapter));
            // The number goes here once the pages are known; the text written
            // after this entry must not carry the place along.
            QTextCursor number(&m_document);
            number.setPosition(cursor.position());
            number.setKeepPositionOnInsert(true);
            m_contentsPages.append(number);
            m_headings.append({heading, chapter, {}});
        }
    }

    void heading(QTextCursor &cursor, bool chapter)
    {
        Heading &next = m_headings[m_written++];
        cursor.insertBlock(blockFormat(Qt::AlignLeft, chapter ? 8 : 3, chapter), headingFormat(chapter ? 18 : 13));
        if (!chapter)
            cursor.setBlockFormat([] { QTextBlockFormat f = blockFormat(Qt::AlignLeft, 3); f.setTopMargin(mmToPixels(5)); return f; }());
        next.block = cursor.block();
        cursor.insertText(next.text, headingFormat(chapter ? 18 : 13));
    }

    void paragraph(QTextCursor &cursor, const QString &text, const QTextCharFormat &format = textFormat(10.5))
    {
        QTextBlockFormat block = blockFormat(Qt::AlignLeft, 2.5);
        block.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        cursor.insertBlock(block, format);
        cursor.insertText(text, format);
    }

    void steps(QTextCursor &cursor, const QStringList &lines)
    {
        QTextListFormat numbers;
        numbers.setStyle(QTextListFormat::ListDecimal);
        numbers.setIndent(1);
        QTextList *list = nullptr;
        for (const QString &line : lines) {
            QTextBlockFormat block = blockFormat(Qt::AlignLeft, 1.5);
            block.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
            cursor.insertBlock(block, textFormat(10.5));
            if (list)
                list->add(cursor.block());
            else
                list = cursor.createList(numbers);
            cursor.insertText(line, textFormat(10.5));
        }
    }

    void picture(QTextCursor &cursor, const QString &id, const QString &caption)
    {
        const QImage image = m_pictures.picture(id);
        if (image.isNull()) {
            m_missingPicture = id;
            return;
        }
        const QUrl name(QStringLiteral("guida:") + id);
        m_document.addResource(QTextDocument::ImageResource, name, image);
        const qreal scale = std::min({1.0, m_bodyWidthPixels / image.width(), mmToPixels(120) / image.height()});
        QTextImageFormat format;
        format.setName(name.toString());
        format.setWidth(image.width() * scale);
        format.setHeight(image.height() * scale);
        QTextBlockFormat block = blockFormat(Qt::AlignHCenter, 1);
        block.setTopMargin(mmToPixels(2));
        block.setNonBreakableLines(true);
        cursor.insertBlock(block);
        cursor.insertImage(format);
        QTextCharFormat small = textFormat(9);
        small.setFontItalic(true);
        QTextBlockFormat under = blockFormat(Qt::AlignHCenter, 4);
        cursor.insertBlock(under, small);
        cursor.insertText(QStringLiteral("Figura %1. ").arg(++m_figures) + caption, small);
    }

    void writeChapter(QTextCursor &cursor, int, const GuideChapter &chapter)
    {
        heading(cursor, true);
        for (const GuideSection &section : chapter.sections) {
            heading(cursor, false);
            for (const GuideBlock &block : section.blocks) {
                switch (block.kind) {
                case GuideBlock::Paragraph:
                    paragraph(cursor, block.lines.join(QLatin1Char(' ')));
                    break;
                case GuideBlock::Steps:
                    steps(cursor, block.lines);
                    break;
                case GuideBlock::Picture:
                    picture(cursor, block.picture, block.lines.join(QLatin1Char(' ')));
                    break;
                }
            }
        }
    }

    void writeMessages(QTextCursor &cursor, int)
    {
        heading(cursor, true);
        paragraph(cursor, QStringLiteral("Ogni messaggio che il programma può mostrare, raggruppato per finestra, "
                                         "con la sua causa e che cosa fare. I messaggi che cominciano con "
                                         "«Attenzione:» segnalano un problema; gli altri confermano un'operazione "
                                         "o fanno una domanda (Sì o No). Dove il messaggio riporta un valore "
                                         "(una data, un numero) qui è scritto con un esempio."));
        for (const QString &screen : guideMessageScreens()) {
            heading(cursor, false);
            for (const GuideMessage &message : guideMessages()) {
                if (message.screen != screen)
                    continue;
                QString shown = message.text;
                shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
                shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
                QTextCharFormat quoted = textFormat(10, true);
                QTextBlockFormat box = blockFormat(Qt::AlignLeft, 1);
                box.setTopMargin(mmToPixels(3));
                box.setLeftMargin(mmToPixels(3));
                box.setBackground(QColor(0xf2, 0xf2, 0xf2));
                cursor.insertBlock(box, quoted);
                cursor.insertText(shown, quoted);
                labelled(cursor, QStringLiteral("Causa: "), message.cause);
                labelled(cursor, QStringLiteral("Cosa fare: "), message.action);
            }
        }
    }

    void labelled(QTextCursor &cursor, const QString &label, const QString &text)
    {
        QTextBlockFormat block = blockFormat(Qt::AlignLeft, 0.8);
        block.setLeftMargin(mmToPixels(3));
        cursor.insertBlock(block, textFormat(10));
        cursor.insertText(label, textFormat(10, true));
        cursor.insertText(text, textFormat(10));
    }

    void writeKeys(QTextCursor &cursor, int)
    {
        heading(cursor, true);
        paragraph(cursor, QStringLiteral("Tutti i tasti di tutte le finestre. Ogni pulsante si preme anche "
                                         "portandovi il fuoco con Tab e premendo Invio o la barra spaziatrice; "
                                         "tenendo il mouse su un pulsante, il suggerimento ne indica il tasto."));
        QTextTableFormat format;
        format.setBorder(0.5);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setCellPadding(mmToPixels(1));
        format.setCellSpacing(0);
        format.setHeaderRowCount(1);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 22),
                                          QTextLength(QTextLength::PercentageLength, 33),
                                          QTextLength(QTextLength::PercentageLength, 45)});
        const QList<GuideKey> &keys = guideKeys();
        cursor.insertBlock(blockFormat(Qt::AlignLeft, 0));
        QTextTable *table = cursor.insertTable(keys.size() + 1, 3, format);
        const QStringList header{QStringLiteral("Finestra"), QStringLiteral("Tasto"), QStringLiteral("Effetto")};
        for (int c = 0; c < 3; ++c)
            table->cellAt(0, c).firstCursorPosition().insertText(header[c], textFormat(10, true));
        QString previous;
        for (int r = 0; r < keys.size(); ++r) {
            if (keys[r].screen != previous)
                table->cellAt(r + 1, 0).firstCursorPosition().insertText(keys[r].screen, textFormat(9.5, true));
            previous = keys[r].screen;
            table->cellAt(r + 1, 1).firstCursorPosition().insertText(keys[r].keys, textFormat(9.5));
            table->cellAt(r + 1, 2).firstCursorPosition().insertText(keys[r].effect, textFormat(9.5));
        }
        cursor.movePosition(QTextCursor::End);
    }

    void writeHelpPages(QTextCursor &cursor, int)
    {
        heading(cursor, true);
        paragraph(cursor, QStringLiteral("Le pagine che si aprono con il pulsante Guida (F1) delle finestre."));
        for (const HelpPage &page : helpPages()) {
            heading(cursor, false);
            for (const QString &text : page.paragraphs)
                paragraph(cursor, text);
        }
    }

    // A paragraph that would run over a page's end starts on the next page
    // instead: a line at a page's end may reach past it, and would then be
    // drawn on both pages. Table rows keep to one line each.
    void keepBlocksWhole()
    {
        const qreal pageHeight = m_document.pageSize().height();
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            if (QTextCursor(block).currentTable())
                continue;
            const QRectF box = m_document.documentLayout()->blockBoundingRect(block);
            if (int((box.top() + 1) / pageHeight) == int((box.bottom() - 1) / pageHeight))
                continue;
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(block).setBlockFormat(format);
        }
    }

    // Chapters start on a page of their own and the numbers sit at a right
    // tab, so the numbers written here move nothing.
    void fillContentsPages()
    {
        for (int k = 0; k < m_headings.size(); ++k) {
            // Only the place was kept where the text after it went in; its
            // anchor moved along with that text.
            m_contentsPages[k].clearSelection();
            m_contentsPages[k].insertText(QString::number(pageNumberOf(m_headings[k].block)),
                                          textFormat(m_headings[k].chapter ? 11.5 : 10, m_headings[k].chapter));
        }
    }

    // A heading is one line, and no line runs over a page's end, so the
    // heading's page is the one its foot is on (its box may start higher,
    // on the page before, where the break came).
    int pageNumberOf(const QTextBlock &heading) const
    {
        const qreal foot = m_document.documentLayout()->blockBoundingRect(heading).bottom();
        return m_firstPageNumber + int((foot - 1) / m_document.pageSize().height());
    }

    int m_firstPageNumber;
    const GuidePictures &m_pictures;
    QTextDocument m_document;
    qreal m_bodyWidthPixels = 0;
    QList<Heading> m_headings;
    QList<QTextBlock> m_contentsEntries;
    QList<QTextCursor> m_contentsPages;
    int m_written = 0;
    int m_figures = 0;
    QString m_missingPicture;
};

void paintTitlePage(QPainter &painter, const QRectF &area)
{
    const qreal icon = mmToDots(iconSizeMm);
    paintProgramIcon(painter, QRectF((area.width() - icon) / 2, mmToDots(30), icon, icon));
    painter.save();
    auto line = [&](qreal topMm, qreal heightMm, const QFont &font, const QColor &colour, const QString &text) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRectF(0, mmToDots(topMm), area.width(), mmToDots(heightMm)), Qt::AlignCenter, text);
    };
    QFont title = look::arial(40, true);
    QFont subtitle = look::verdana(18);
    QFont small = look::verdana(11);
    for (QFont *font : {&title, &subtitle, &small})
        font->setStyleStrategy(QFont::PreferNoShaping);
    line(100, 20, title, headingColour, QStringLiteral("Tramavia"));
    line(122, 12, subtitle, Qt::black, GuideTitle);
    line(215, 7, small, Qt::black, QStringLiteral("Versione ") + QString::fromUtf8(settings::version));
    line(222, 7, small, Qt::black, QString::fromUtf8(settings::webAddress));
    painter.restore();
}

void paintFoot(QPainter &painter, const QRectF &foot, int pageNumber)
{
    painter.save();
    QFont font = look::verdana(9);
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    painter.setPen(footColour);
    painter.drawLine(foot.topLeft(), foot.topRight());
    const QRectF text = foot.adjusted(0, mmToDots(2), 0, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Tramavia - ") + GuideTitle);
    painter.drawText(text, Qt::AlignRight | Qt::AlignTop, QString::number(pageNumber));
    painter.restore();
}

} // namespace

bool writeGuideBook(const QString &path, const GuidePictures &pictures)
{
    bool written = false;
    QByteArray bytes;
    QList<PdfPageLink> links;
    {
    QBuffer pdf(&bytes);
    if (!pdf.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&pdf);
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Tramavia - ") + GuideTitle);
    writer.setCreator(QStringLiteral("Tramavia"));

    const QRectF area(QPointF(0, 0), writer.pageLayout().paintRectPixels(resolution).size());
    const QSizeF bodySize(area.width(), area.height() - mmToDots(footHeightMm));
    constexpr int firstBodyPage = 2; // after the title page
    GuideDocument guide(&writer, bodySize, firstBodyPage, pictures);
    if (!guide.missingPicture().isEmpty()) {
        std::fprintf(stderr, "the guide has no picture %s\n", qPrintable(guide.missingPicture()));
        return false;
    }
    links = guide.contentsLinks(marginMm * 72 / 25.4);

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paintTitlePage(painter, area);
    for (int page = 0; page < guide.pageCount(); ++page) {
        writer.newPage();
        painter.save();
        painter.translate(0, -page * bodySize.height());
        // A line that starts right at the page's end belongs to the next
        // page, one that ends right there to this one: each line is drawn on
        // one page only, so that the text read back from the PDF holds it
        // once.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, page * bodySize.height()), bodySize).adjusted(0, 1, 0, -1);
        painter.setClipRect(context.clip);
        guide.document().documentLayout()->draw(&painter, context);
        painter.restore();
        paintFoot(painter, QRectF(0, bodySize.height(), area.width(), mmToDots(footHeightMm)),
                  firstBodyPage + page);
    }
    written = painter.end();
    }
    // The writer has finished the document: the contents' links go in after
    // it, then the whole file is put in the guide's place as the program's
    // own files are, never through a link or a special file at that name. A
    // guide that failed halfway is not left behind for the build to ship.
    const QByteArray linked = written ? addPdfPageLinks(bytes, links) : QByteArray();
    const regularfile::Rewrite outcome = linked.isEmpty()
        ? regularfile::Rewrite::Failed
        : regularfile::rewrite(path, [&](QIODevice &file) { return file.write(linked) == linked.size(); });
    if (outcome == regularfile::Rewrite::NameRefused) {
        std::fprintf(stderr, "%s: a link or a special file stands at that name\n", qPrintable(path));
        return false;
    }
    if (outcome != regularfile::Rewrite::Done) {
        regularfile::removeName(path);
        return false;
    }
    return true;
}
