#include "help/guidebook.h"

#include "art/look.h"
#include "art/programicon.h"
#include "help/helppages.h"
#include "settings.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

const QString GuideTitle = QStringLiteral("Guida all'utilizzo del software");
const QString ContentsTitle = QStringLiteral("Indice");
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

QString chapterHeading(int number, const HelpPage &page)
{
    return QString::number(number) + QStringLiteral(". ") + page.title;
}

// The pages after the title page, as a paginated document: the contents,
// then each help page as a chapter starting on a page of its own. The
// contents show a placeholder for each chapter's page, filled in once the
// layout knows the pages.
class GuideDocument
{
public:
    // The document's first page is the guide's page `firstPageNumber`.
    GuideDocument(QPaintDevice *device, const QSizeF &pageSize, int firstPageNumber)
        : m_firstPageNumber(firstPageNumber)
    {
        m_document.documentLayout()->setPaintDevice(device);
        m_document.setPageSize(pageSize);
        m_document.setDocumentMargin(0);
        QTextCursor cursor(&m_document);
        writeContents(cursor);
        for (int k = 0; k < helpPages().size(); ++k)
            writeChapter(cursor, k + 1, helpPages()[k]);
        fillContentsPages();
    }

    QTextDocument &document() { return m_document; }
    int pageCount() const { return m_document.pageCount(); }

private:
    void writeContents(QTextCursor &cursor)
    {
        cursor.setBlockFormat(blockFormat(Qt::AlignLeft, 8));
        cursor.insertText(ContentsTitle, headingFormat(20));

        QTextTableFormat table;
        table.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        table.setCellPadding(mmToPixels(1.5));
        table.setCellSpacing(0);
        table.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 88),
                                         QTextLength(QTextLength::PercentageLength, 12)});
        QTextTable *contents = cursor.insertTable(helpPages().size(), 2, table);
        for (int k = 0; k < helpPages().size(); ++k) {
            QTextCursor name = contents->cellAt(k, 0).firstCursorPosition();
            name.insertText(chapterHeading(k + 1, helpPages()[k]), textFormat(12));
            QTextCursor page = contents->cellAt(k, 1).firstCursorPosition();
            page.setBlockFormat(blockFormat(Qt::AlignRight, 0));
            page.insertText(QStringLiteral("0"), textFormat(12));
            page.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
            m_contentsPages.append(page);
        }
        cursor.movePosition(QTextCursor::End);
    }

    void writeChapter(QTextCursor &cursor, int number, const HelpPage &page)
    {
        cursor.insertBlock(blockFormat(Qt::AlignLeft, 8, true), headingFormat(18));
        m_chapterBlocks.append(cursor.block());
        cursor.insertText(chapterHeading(number, page), headingFormat(18));
        for (const QString &paragraph : page.paragraphs) {
            QTextBlockFormat text = blockFormat(Qt::AlignLeft, 3);
            text.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
            cursor.insertBlock(text, textFormat(11));
            cursor.insertText(paragraph, textFormat(11));
        }
    }

    // Chapters start on a page of their own, so the numbers written here do
    // not move them.
    void fillContentsPages()
    {
        for (int k = 0; k < m_chapterBlocks.size(); ++k)
            m_contentsPages[k].insertText(QString::number(pageNumberOf(m_chapterBlocks[k])), textFormat(12));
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
    QTextDocument m_document;
    QList<QTextCursor> m_contentsPages;
    QList<QTextBlock> m_chapterBlocks;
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

bool writeGuideBook(const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Tramavia - ") + GuideTitle);
    writer.setCreator(QStringLiteral("Tramavia"));

    const QRectF area(QPointF(0, 0), writer.pageLayout().paintRectPixels(resolution).size());
    const QSizeF bodySize(area.width(), area.height() - mmToDots(footHeightMm));
    constexpr int firstBodyPage = 2; // after the title page
    GuideDocument guide(&writer, bodySize, firstBodyPage);

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    paintTitlePage(painter, area);
    for (int page = 0; page < guide.pageCount(); ++page) {
        writer.newPage();
        painter.save();
        painter.translate(0, -page * bodySize.height());
        // A line that starts right at the page's end belongs to the next page.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, page * bodySize.height()), bodySize).adjusted(0, 0, 0, -1);
        painter.setClipRect(context.clip);
        guide.document().documentLayout()->draw(&painter, context);
        painter.restore();
        paintFoot(painter, QRectF(0, bodySize.height(), area.width(), mmToDots(footHeightMm)),
                  firstBodyPage + page);
    }
    return painter.end() && QFile(path).size() > 0;
}
