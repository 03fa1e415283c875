#pragma once

#include "records/staffrecord.h"
#include "ui/report/report.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The printed staff card, "Scheda Lavoratore": one A4 portrait page with a
// title bar, 41 framed rows of label and value and a footer with the moment of
// printing. It is filled from the card on screen, saved or not; the days of
// notice and the attachments are not printed.
namespace staffsheet {

inline const report::PageSetup Page{QPageSize::A4, QPageLayout::Portrait, 10};

constexpr int RowCount = 41;
// Row k (1-based) is a framed rectangle at (1, rowTopMm(k)) of 188 × 4.6 mm;
// its label text lies at x = 2, its value text at x = 44, 0.5 mm below the
// rectangle's top.
constexpr double rowTopMm(int row) { return 7 + 5 * (row - 1); }
constexpr double LabelLeftMm = 2;
constexpr double LabelWidthMm = 37.8;
constexpr double ValueLeftMm = 44;
constexpr double ValueWidthMm = 144;
constexpr double TextHeightMm = 3.5;

inline const QString Title = QStringLiteral("SCHEDA INFORMATIVA LAVORATORE");

// One row of the sheet: its label and the name of its value text, which is
// the name of the card's control it shows ("txtIstruttore" for the full name).
struct Row {
    QString label;
    QString valueName;
};
const QList<Row> &rows();

// The 41 values, in row order, from the card: each field trimmed; the name is
// surname, one blank, first name; each town is followed by one blank and its
// province.
QStringList values(const StaffRecord &card);

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString footerText(const QDateTime &printedAt);

} // namespace staffsheet

// FillStaffSheet and the preparation of the page: every label and value text
// in its place, the footer with the given moment.
report::PreparedReport PrepareStaffSheet(const StaffRecord &card, const QDateTime &printedAt);
