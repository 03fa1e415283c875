#pragma once

#include "ui/report/report.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The printed list of the search and listing screens ("Riepilogo dati"): a
// titled band, the list's lines in Courier New, splitting across as many
// landscape A4 pages as they need, and a footer with the print date right
// after the last line.
namespace listreport {

// The template's page and sizes, in millimetres.
inline const report::PageSetup Page{QPageSize::A4, QPageLayout::Landscape, 10};
constexpr double TitleBandHeightMm = 8;
constexpr double FooterBandHeightMm = 8;
// One list line of Courier New 8 pt, and the band's end after the last line.
constexpr double LineHeightMm = report::unitsToMm(12.822);
constexpr double DataBandExtraMm = report::unitsToMm(10);

// "Stampa eseguita in data dd/mm/yyyy".
QString listReportFooterText(const QDate &printDate);

} // namespace listreport

// Lays the list out into prepared pages: the title on the first page, the
// lines in list order, the footer after the last line.
report::PreparedReport prepareListReport(const QString &title, const QStringList &lines,
                                         const QDate &printDate);

// Prepares the list with today's date and prints it through the print dialog;
// a cancelled dialog prints nothing and nothing is shown.
void PrintListReport(const QString &title, const QStringList &lines);
