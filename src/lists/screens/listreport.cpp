/*
 * Lays a list of text lines out between a grey title bar and a grey footer bar with the print
 * date, and prints the outcome. prepareListReport() takes the date as an argument and needs no
 * printer; PrintListReport() supplies today's date and the printer.
 */
#include "lists/screens/listreport.h"

#include "art/look.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QPrinter>

namespace listreport {

QString listReportFooterText(const QDate &printDate)
{
    return QStringLiteral("Stampa eseguita in data ") + formatDate(printDate);
}

} // namespace listreport

namespace {

report::Item greyBar(const QString &name, const QRectF &rectMm, const QString &text,
                     double pointSize)
{
    report::Item item = report::textItem(name, rectMm, text,
                                         {QString(look::family::Verdana), pointSize, true},
                                         Qt::AlignHCenter | Qt::AlignVCenter);
    item.fill = look::SlateGrey;
    item.color = Qt::white;
    return item;
}

} // namespace

report::PreparedReport prepareListReport(const QString &title, const QStringList &lines,
                                         const QDate &printDate)
{
    using namespace listreport;
    // Bands follow one another in the order they are added, so the footer has to be added after
    // the lines.
    report::BandLayout layout(Page);

    report::Band titleBand;
    titleBand.heightMm = TitleBandHeightMm;
    // The bar ends at 1 + 5 = 6 mm, leaving 2 mm of the 8 mm band as a gap before the first line.
    titleBand.items.append(greyBar(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5), title, 9));
    layout.addBand(titleBand);

    report::LinesBand data;
    data.name = QStringLiteral("txtRiepilogo");
    data.lines = lines;
    data.leftMm = 3;
    data.widthMm = 273;
    // LineHeightMm is measured for the 8 pt Courier New set below, so font and height have to
    // change together.
    data.lineHeightMm = LineHeightMm;
    data.extraHeightMm = DataBandExtraMm;
    data.font = {QString(look::family::CourierNew), 8, false};
    layout.addLinesBand(data);

    report::Band footer;
    footer.heightMm = FooterBandHeightMm;
    footer.items.append(greyBar(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5),
                                listReportFooterText(printDate), 8));
    layout.addBand(footer);

    return layout.prepare();
}

void PrintListReport(const QString &title, const QStringList &lines)
{
    const report::PreparedReport prepared = prepareListReport(title, lines, ui::today());
    QPrinter printer(QPrinter::HighResolution);
    report::printWithDialog(prepared, printer);
}
