/*
 * Turns a cost summary into pages of positioned texts and paints them on a printer.
 * printCostSummaryCopies stamps the time for each copy; the drawing step then asks for the line
 * height, lays the pages out and paints text by text. Layout works on plain numbers and needs no
 * printer, while fonts and line height are measured on the printer itself. Positions and margins
 * are device units, so prepareCostSummaryPrinter has to run before anything is measured or drawn.
 */
#include "costs/screens/costsummaryprint.h"

#include "art/fontfamilies.h"
#include "records/texthelpers.h"
#include "ui/report/report.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <cmath>

using namespace CostPrint;

QString costPrintStamp(const QDateTime &printedAt)
{
    return QStringLiteral("Stampa eseguita in data ") + formatDate(printedAt.date())
        + QStringLiteral(" alle ore ") + printedAt.time().toString(QStringLiteral("HH:mm:ss"));
}

QList<Page> layoutCostSummaryPrint(const CostSummaryPrintData &data, int pageHeight,
                                   int lineHeight)
{
    // With a page height of 9600 and h = 250, lines run from y = 750 while y stays below 8850: 33
    // on the first page, then 34 on each further page, which starts at 500 because it has no
    // title.
    const int h = lineHeight;
    QList<Page> pages(1);
    pages.last().texts.append(
        {Font::Title, h, QStringLiteral("Riepilogo costi - Ambito: ") + Trim(data.scopeTitle)});

    int y = 3 * h;
    for (const QString &line : data.lines) {
        if (y >= pageHeight - 3 * h) {
            pages.append(Page());
            y = 2 * h;
        }
        pages.last().texts.append({Font::Line, y, line});
        y += h;
    }

    // The closing block reaches down to y + 6h; rather than run past the
    // bottom margin, where the total would be cut off, it starts a new page.
    if (y + 6 * h > pageHeight - Margin) {
        pages.append(Page());
        y = h;
    }
    // The three texts sit at y + h, y + 3h and y + 5h, so the stamp ends at y + 6h, the reach
    // tested above. With h = 250 and a height of 9600, any y above 7900 moves the block.
    QList<Text> &closing = pages.last().texts;
    closing.append({Font::Closing, y + h, QStringLiteral("TOTALE COSTI:  ") + Trim(data.total)});
    closing.append({Font::Closing, y + 3 * h,
                    QStringLiteral("INTERVALLO SELEZIONATO: ") + Trim(data.intervalText)});
    closing.append({Font::Stamp, y + 5 * h, costPrintStamp(data.printedAt)});
    return pages;
}

void prepareCostSummaryPrinter(QPrinter &printer)
{
    // Both settings must be made before a painter begins on the printer, or they may have no
    // effect on the document.
    printer.setResolution(Resolution);
    printer.setPageOrientation(QPageLayout::Landscape);
}

namespace {

QFont courierNew(qreal points, bool bold, bool underline)
{
    QFont font{QString(look::family::CourierNew)};
    // Where the family is not installed, the hint asks for another typewriter face.
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

int drawingWidth(const QPrinter &printer)
{
    return printer.width() - 2 * Margin;
}

} // namespace

QFont costPrintFont(Font kind, QPrinter &printer, const QStringList &lines)
{
    switch (kind) {
    case Font::Title:
        return courierNew(14, true, true);
    case Font::Closing:
        return courierNew(12, true, false);
    case Font::Stamp:
        return courierNew(12, true, true);
    case Font::Line:
        break;
    }
    // Measured at the full 10 points first; with no lines the widest stays 0 and the size is kept.
    QFont font = courierNew(10, false, false);
    const QFontMetricsF metrics(font, &printer);
    qreal widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const qreal available = drawingWidth(printer);
    if (widest > available) {
        // Tenths of a point, rounded down, so the widest line ends inside.
        const qreal points = std::floor(10.0 * available / widest * 10.0) / 10.0;
        font.setPointSizeF(qMax<qreal>(points, 1.0));
    }
    return font;
}

int costPrintLineHeight(QPrinter &printer)
{
    const QFontMetricsF metrics(costPrintFont(Font::Title, printer), &printer);
    // The height a line of "X" takes in the font, as the canvas measures a
    // text: ascent plus descent.
    return qRound(metrics.height());
}

namespace {

// The pages of one copy, the first on the page the painter is on.
void drawCostSummaryCopy(QPainter &painter, QPrinter &printer, const CostSummaryPrintData &data)
{
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    const int width = printer.width();
    const int height = printer.height();
    const QList<Page> pages = layoutCostSummaryPrint(data, height, costPrintLineHeight(printer));
    // Worked out once per copy, since it measures every line of the list.
    const QFont lineFont = costPrintFont(Font::Line, printer, data.lines);
    for (qsizetype index = 0; index < pages.size(); ++index) {
        if (index > 0)
            printer.newPage();
        for (const Text &text : pages[index].texts) {
            painter.setFont(text.font == Font::Line ? lineFont
                                                    : costPrintFont(text.font, printer));
            const QRect area(QPoint(Margin, text.y), QPoint(width - Margin, height - Margin));
            painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text.text);
        }
    }
}

} // namespace

bool printCostSummaryCopies(QPrinter &printer, CostSummaryPrintData data, int copies,
                            const std::function<QDateTime()> &clock,
                            const std::function<void()> &copyDone)
{
    // Each copy on a printer is a document of its own, stamped when it prints.
    return report::printCopies(printer, copies, report::CopyJobs::JobPerCopy,
                               [&](QPainter &painter) {
                                   // The data came in by value, so the stamp changes only this
                                   // function's own copy.
                                   data.printedAt = clock();
                                   drawCostSummaryCopy(painter, printer, data);
                               },
                               copyDone);
}

int copiesFromEntry(const QString &entry)
{
    const QString digits = Trim(entry);
    if (digits.isEmpty() || !IsNumeric(digits))
        return 1;
    bool fits = false;
    // An entry of 99999999999 does not fit an int, so fits is false and one copy is printed.
    const int copies = digits.toInt(&fits);
    return fits && copies > 0 ? copies : 1;
}
