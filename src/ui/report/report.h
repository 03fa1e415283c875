#pragma once

#include "ui/platform.h"

#include <QColor>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;

// A small report layer: reports are laid out in millimetres as code (bands of
// positioned items, a band of text lines that may split across pages) into
// prepared pages, which are then painted on a printer or a preview. Tests read
// the prepared pages; the painter turns them into paper or PDF.
namespace report {

// Report units are 1/96 inch; templates measured in them convert with this.
constexpr double UnitsPerMm = 96.0 / 25.4;
constexpr double unitsToMm(double units) { return units / UnitsPerMm; }

struct Font {
    QString family;
    double pointSize = 8;
    bool bold = false;
};

// One thing drawn on a page. Positions are millimetres from the top left
// corner of the printable area (the page inside its margins).
struct Item {
    enum Kind { Text, Box, Line };
    Kind kind = Text;
    QRectF rect;          // a line runs from rect.topLeft() to rect.bottomRight()
    QString text;
    Font font;
    QColor color = Qt::black;
    QColor fill;          // invalid: no fill
    QColor frame;         // invalid: no frame
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    QString name;         // the template's name of the object ("txtTitolo")
};

Item textItem(const QString &name, const QRectF &rectMm, const QString &text, const Font &font,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

struct PageSetup {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double marginMm = 10;

    QPageLayout layout() const;
    // The printable area: the page inside its margins.
    QSizeF printableSizeMm() const;
};

struct PreparedPage {
    QList<Item> items;
};

struct PreparedReport {
    PageSetup page;
    QList<PreparedPage> pages;

    // Every item named `name`, on every page, in page order.
    QList<Item> itemsNamed(const QString &name) const;
};

// A band that is printed whole: when it does not fit in what is left of the
// page, it starts a new page. Its items are placed relative to the band's
// top left corner.
struct Band {
    double heightMm = 0;
    QList<Item> items;
};

// A band holding one text of many lines (a memo with word wrap off) that may
// split across pages between lines. Each line becomes one text item named
// `name`, of `lineHeightMm`, at `leftMm`, `widthMm` wide, starting at the
// band's top; `extraHeightMm` of empty band follows the last line.
struct LinesBand {
    QString name;
    QStringList lines;
    double leftMm = 0;
    double widthMm = 0;
    double lineHeightMm = 0;
    double extraHeightMm = 0;
    Font font;
    QColor color = Qt::black;
};

// Flows bands down the pages in the order they were added.
class BandLayout
{
public:
    explicit BandLayout(PageSetup page) : m_page(page) {}

    void addBand(const Band &band);
    void addLinesBand(const LinesBand &band);

    PreparedReport prepare() const;

private:
    struct Entry {
        bool splits = false;
        Band band;
        LinesBand lines;
    };
    PageSetup m_page;
    QList<Entry> m_entries;
};

// How copies go to a printer: all in one job, or each copy a job of its own.
enum class CopyJobs { OneJob, JobPerCopy };

// The one way the program prints copies: it paints each of them itself,
// because a PDF file and many printers make no copies of their own (the
// printer's own count is set to one). In a file the copies follow one
// another in one document; on a printer they go in one job or a job each.
// `paintCopy` paints one copy on the active painter; `copyDone` hears of each
// copy that has gone whole. False when the printer refused to start, to turn
// a page or to finish.
bool printCopies(QPrinter &printer, int copies, CopyJobs jobs,
                 const std::function<void(QPainter &painter)> &paintCopy,
                 const std::function<void()> &copyDone = {});

// Sets the printer to the report's paper, orientation and margins.
void setUpPrinter(QPrinter &printer, const PageSetup &page);
// Paints the prepared pages on a printer that is ready (after its dialog, or
// inside a print preview), keeping to the page range chosen in the dialog,
// as many times as the copies chosen there.
void paintReport(const PreparedReport &report, QPrinter &printer);

// Prints through the system print dialog: the printer is set to the report's
// page, the dialog lets the user pick printer, pages and copies, and a
// cancelled dialog prints nothing. Answers whether anything was printed.
inline bool printWithDialog(const PreparedReport &report, QPrinter &printer)
{
    setUpPrinter(printer, report.page);
    if (!ui::platform().printDialog(printer))
        return false;
    // The template fixes paper and orientation, whatever the dialog offered.
    setUpPrinter(printer, report.page);
    paintReport(report, printer);
    return true;
}

} // namespace report
