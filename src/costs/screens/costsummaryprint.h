#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QFont;
class QPrinter;

// The printed cost summary, drawn line by line on the printer's canvas at
// 1200 dots per inch, landscape, 200 device units (1/6 inch) from the edges.
// The pages are laid out first as positioned texts (testable without any
// printer) and then painted.

namespace CostPrint {
constexpr int Resolution = 1200;
constexpr int Margin = 200;

enum class Font {
    Title,   // Courier New 14 pt, bold, underlined
    Line,    // Courier New 10 pt (smaller when a line would not fit the width)
    Closing, // Courier New 12 pt, bold
    Stamp,   // Courier New 12 pt, bold, underlined
};

struct Text {
    Font font;
    int y; // top of the text, device units; it is drawn from x = Margin
    QString text;
    bool operator==(const Text &) const = default;
};

struct Page {
    QList<Text> texts;
};
} // namespace CostPrint

struct CostSummaryPrintData {
    QString scopeTitle;
    QStringList lines; // in list order
    QString total;
    QString intervalText;
    QDateTime printedAt;
};

// The pages of one copy. `pageHeight` is the printable height and
// `lineHeight` the height of "X" in the title font, both in device units.
// The title heads the first page only; the list continues on as many pages as
// it needs; the total, the interval and the date of printing follow the last
// line, on a new page when they would not fit above the bottom margin.
QList<CostPrint::Page> layoutCostSummaryPrint(const CostSummaryPrintData &data, int pageHeight,
                                              int lineHeight);

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString costPrintStamp(const QDateTime &printedAt);

// 1200 dpi and landscape.
void prepareCostSummaryPrinter(QPrinter &printer);
// The height of "X" in the title font on this printer, rounded.
int costPrintLineHeight(QPrinter &printer);
// The font of a kind of text. The list lines keep 10 points unless the
// widest of them would be cut at the right margin; then they shrink until it
// fits, all alike, so the columns stay aligned.
QFont costPrintFont(CostPrint::Font font, QPrinter &printer, const QStringList &lines = {});
// Prints `copies` copies of the summary, each stamped with the moment
// `clock` gives as it is drawn; `copyDone` follows each copy. On a printer
// every copy is a document of its own, and the printer's own copy count is
// set to 1 so that it does not make each of them n times over. A file holds
// one document, which a second one would replace: there the copies follow one
// another in the same document, each from a new page. False when the printer
// could not start or finish a document.
bool printCostSummaryCopies(QPrinter &printer, CostSummaryPrintData data, int copies,
                            const std::function<QDateTime()> &clock,
                            const std::function<void()> &copyDone = {});

// The number of copies the "Copie:" entry asks for: digits only, else 1; a
// number too large for a whole number, or 0, is 1 too.
int copiesFromEntry(const QString &entry);
