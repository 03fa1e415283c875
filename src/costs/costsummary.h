#pragma once

#include "lists/resultlines.h"
#include "records/recordranges.h"
#include "records/verdict.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The cost summary: which projects of one year's archive started within an
// interval, optionally only those of one scope, and how much has been paid
// for them. Checks, date building, computation and total formatting live here,
// without any window; the screens only feed texts in and show what comes out.

// What the selection screen hands to the computation.
struct CostSummarySelection {
    QString scope;       // the scope entry exactly as typed; blank means every scope
    QString startDate;   // dd/mm/yyyy, first day of the interval
    QString endDate;     // dd/mm/yyyy, last day of the interval
    QString archivePath; // the year's project file in the program's folder
};

struct SelectionOutcome {
    // Complete when there is no failure; otherwise it holds the date texts
    // built before the failing check (the screen's date labels show them).
    CostSummarySelection selection;
    // The first check that failed: its box and the entry that takes the focus.
    std::optional<Verdict> failure;
    bool ok() const { return !failure.has_value(); }
};

// Runs the checks of "Visualizza riepilogo" in their order and stops at the
// first that fails. The year is accepted only as exactly four digits 0-9 once
// trimmed, since it becomes part of a file name.
SelectionOutcome validateSelection(const QString &yearText, const QString &scopeText,
                                   const QString &startDay, const QString &startMonth,
                                   const QString &endDay, const QString &endMonth);

struct CostSummary {
    // One line per selected project, in file order, with the card's index.
    ResultLines lines;
    QString total = QStringLiteral("0,00");
    QString scopeTitle;
    // Empty when the archive could not be read to the end.
    QString intervalText;
    // The scope filter was active ("1" in the view's lblConta).
    bool scopeFiltered = false;
    // False when the archive could not be opened, created or read.
    bool archiveReadable = true;
    // 1-based positions of selected-scope cards whose start date or paid
    // total cannot be read: they are left out of the total, and a card with a
    // bad start date out of the list too.
    QList<qint64> unreadableCards;
};

// Reads the archive named in the selection, one card at a time, and builds
// the summary. `today` completes start dates written with a short year. It
// never shows anything; failures are described in the result.
CostSummary computeCostSummary(const CostSummarySelection &selection, const QDate &today);

// The bytes of each card the computation reads: those that choose a card and
// make its line, then, for the cards chosen, the paid total.
std::vector<ByteRange> costChoosingRanges();
std::vector<ByteRange> costTotalRanges();

// The pieces the computation and the screens share.
namespace CostSummaryText {
inline const QString AllScopes = QStringLiteral("Tutti gli ambiti");
inline const QString IntervalDesign = QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa");
inline const QString ArchiveNotAccessible =
    QStringLiteral("Attenzione: il file di archivio non risulta accessibile.");
inline const QString PrintOnEmptyList =
    QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
inline const QString PrintQuestion = QStringLiteral("Si vuole stampare il presente riepilogo?");
} // namespace CostSummaryText

// "01" to "31", the items of the day entries.
const QStringList &dayNames();
// "Gennaio" to "Dicembre", the items of the month entries.
const QStringList &monthNames();
// The two digits of a month name ("marzo " -> "03"), compared lower-cased and
// trimmed; empty for a text that names no month.
QString monthDigits(const QString &monthText);

// "Dal   01/03/2017   al   31/03/2017".
QString intervalTextOf(const QString &startDate, const QString &endDate);
// The total as the view shows it: the sum in the general number form, then
// normalised as an amount field is (1234.5 -> "1234,50").
QString formatCostTotal(double sum);
// The warning the view shows when some cards could not be counted.
QString unreadableCardsMessage(const QList<qint64> &positions);
