/*
 * Turns bands measured in millimetres into pages of positioned items, and draws those pages on a
 * printer. BandLayout only records its bands; prepare() replays them through a fresh PageFlow,
 * which decides the page breaks, so preparing again starts from a clean first page. Painting is a
 * separate stage that reads the finished pages and scales them by the printer's resolution. Set up
 * the printer with the same PageSetup before painting, because paintReport takes origin and
 * resolution from the printer as it finds them.
 */
#include "ui/report/report.h"

#include <QFont>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>

namespace report {

namespace {

// Rounding of millimetre sums must not push the last line that fits onto the
// next page.
constexpr double fitTolerance = 1e-6;

// Shifts copies, so the caller's band keeps its own coordinates, relative to its top.
QList<Item> placed(const QList<Item> &items, double topMm)
{
    QList<Item> moved = items;
    for (Item &item : moved)
        item.rect.translate(0, topMm);
    return moved;
}

// There is at least one page from the start, so place() can rely on last(). With heights of zero
// or more, the cursor stays between 0 and the printable height.
class PageFlow
{
public:
    explicit PageFlow(const PageSetup &page) : m_height(page.printableSizeMm().height())
    {
        m_pages.append(PreparedPage());
    }

    double room() const { return m_height - m_cursor; }
    // Judged by the cursor, not by the items: a page holding only bands of zero height still
    // counts as empty.
    bool pageIsEmpty() const { return m_cursor <= 0; }

    void newPage()
    {
        m_pages.append(PreparedPage());
        m_cursor = 0;
    }

    void place(const QList<Item> &items) { m_pages.last().items += placed(items, m_cursor); }
    // The cap matters for a band taller than the page: on 277 mm, a band of 300 leaves the cursor
    // at 277 and no room, so the next band with any height opens a page.
    void advance(double heightMm) { m_cursor = qMin(m_cursor + heightMm, m_height); }

    void addBand(const Band &band)
    {
        // With 277 mm of height and the cursor at 270, a band of 7 stays and one of 8 moves on. A
        // band too tall for any page is placed on an empty one and runs over its end; without the
        // second test it would leave a blank page before it.
        if (band.heightMm > room() + fitTolerance && !pageIsEmpty())
            newPage();
        place(band.items);
        advance(band.heightMm);
    }

    void addLines(const LinesBand &band)
    {
        for (const QString &line : band.lines) {
            if (band.lineHeightMm > room() + fitTolerance && !pageIsEmpty())
                newPage();
            Item item;
            item.kind = Item::Text;
            item.name = band.name;
            item.rect = QRectF(band.leftMm, 0, band.widthMm, band.lineHeightMm);
            item.text = line;
            item.font = band.font;
            item.color = band.color;
            place({item});
            advance(band.lineHeightMm);
        }
        // The empty end of the band is cut at the page's end: it never pushes
        // anything onto a page of its own.
        advance(band.extraHeightMm);
    }

    QList<PreparedPage> pages() const { return m_pages; }

private:
    double m_height;
    double m_cursor = 0;
    QList<PreparedPage> m_pages;
};

QFont qFontOf(const Font &font, QPaintDevice *device)
{
    QFont qfont(font.family, -1, font.bold ? QFont::Bold : QFont::Normal);
    // The constructor takes whole points only, so the size is set here to keep fractions.
    qfont.setPointSizeF(font.pointSize);
    // Metrics of the printer, not of the screen.
    return QFont(qfont, device);
}

void paintItem(QPainter &painter, const Item &item, double dotsPerMm)
{
    const QRectF rect(item.rect.left() * dotsPerMm, item.rect.top() * dotsPerMm,
                      item.rect.width() * dotsPerMm, item.rect.height() * dotsPerMm);
    if (item.kind == Item::Line) {
        // A pen of width 0 is one device pixel wide at every resolution.
        painter.setPen(QPen(item.color, 0));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        return;
    }
    if (item.fill.isValid())
        painter.fillRect(rect, item.fill);
    if (item.frame.isValid()) {
        painter.setPen(QPen(item.frame, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    }
    if (item.kind != Item::Text || item.text.isEmpty())
        return;
    // Keeps this item's clip from cutting off the items painted after it.
    painter.save();
    // Word wrap is off: what does not fit is cut at the box's edge.
    painter.setClipRect(rect);
    painter.setFont(qFontOf(item.font, painter.device()));
    painter.setPen(item.color);
    painter.drawText(rect, int(item.alignment) | Qt::TextSingleLine, item.text);
    painter.restore();
}

} // namespace

Item textItem(const QString &name, const QRectF &rectMm, const QString &text, const Font &font,
              Qt::Alignment alignment)
{
    Item item;
    item.kind = Item::Text;
    item.name = name;
    item.rect = rectMm;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    return item;
}

QPageLayout PageSetup::layout() const
{
    return QPageLayout(QPageSize(size), orientation,
                       QMarginsF(marginMm, marginMm, marginMm, marginMm), QPageLayout::Millimeter);
}

QSizeF PageSetup::printableSizeMm() const
{
    // QPageSize gives A4 upright, 210 by 297; landscape swaps the sides, and margins of 10 then
    // leave 277 by 190.
    QSizeF paper = QPageSize(size).size(QPageSize::Millimeter);
    if (orientation == QPageLayout::Landscape)
        paper.transpose();
    return paper - QSizeF(2 * marginMm, 2 * marginMm);
}

QList<Item> PreparedReport::itemsNamed(const QString &name) const
{
    QList<Item> found;
    for (const PreparedPage &page : pages) {
        for (const Item &item : page.items) {
            if (item.name == name)
                found.append(item);
        }
    }
    return found;
}

void BandLayout::addBand(const Band &band)
{
    Entry entry;
    entry.band = band;
    m_entries.append(entry);
}

void BandLayout::addLinesBand(const LinesBand &band)
{
    Entry entry;
    entry.splits = true;
    entry.lines = band;
    m_entries.append(entry);
}

PreparedReport BandLayout::prepare() const
{
    PageFlow flow(m_page);
    for (const Entry &entry : m_entries) {
        if (entry.splits)
            flow.addLines(entry.lines);
        else
            flow.addBand(entry.band);
    }
    return PreparedReport{m_page, flow.pages()};
}

void setUpPrinter(QPrinter &printer, const PageSetup &page)
{
    printer.setFullPage(false);
    printer.setPageLayout(page.layout());
}

bool printCopies(QPrinter &printer, int copies, CopyJobs jobs,
                 const std::function<void(QPainter &)> &paintCopy,
                 const std::function<void()> &copyDone)
{
    copies = qMax(1, copies);
    printer.setCopyCount(1);
    // Output to a file stays one job, since beginning again on the same file would start it over.
    const bool jobPerCopy = jobs == CopyJobs::JobPerCopy && printer.outputFileName().isEmpty();
    QPainter painter;
    for (int copy = 0; copy < copies; ++copy) {
        // Three copies in one job make one begin() and two newPage() calls; a job per copy makes
        // three begin() and end() pairs.
        if (copy == 0 || jobPerCopy) {
            if (!painter.begin(&printer))
                return false;
        } else if (!printer.newPage()) {
            return false;
        }
        paintCopy(painter);
        if (jobPerCopy && !painter.end())
            return false;
        if (copyDone)
            copyDone();
    }
    // With a job per copy the painter is already inactive here; a single job is closed now, and
    // its result is the answer.
    return !painter.isActive() || painter.end();
}

void paintReport(const PreparedReport &report, QPrinter &printer)
{
    const int pageCount = int(report.pages.size());
    int first = 1;
    int last = pageCount;
    // A first page of 0 means no range was set. In a report of 3 pages, a range of 2 to 9 prints 2
    // and 3, and one starting at 5 paints nothing.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = qMax(1, printer.fromPage());
        last = qMin(pageCount, printer.toPage() > 0 ? printer.toPage() : pageCount);
    }
    // With full page off, the painter's origin is the corner of the margins.
    const double dotsPerMm = printer.resolution() / 25.4;
    printCopies(printer, printer.copyCount(), CopyJobs::OneJob, [&](QPainter &painter) {
        for (int number = first; number <= last; ++number) {
            // printCopies has already opened the page for the first one of each copy; turning here
            // too would put a blank sheet before it.
            if (number > first)
                printer.newPage();
            for (const Item &item : report.pages[number - 1].items)
                paintItem(painter, item, dotsPerMm);
        }
    });
}

} // namespace report
