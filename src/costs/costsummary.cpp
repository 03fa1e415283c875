#include "costs/costsummary.h"

#include "lists/resultlist.h"
#include "records/projectrecord.h"
#include "records/texthelpers.h"

namespace {

const QString TwoLineBreaks = QStringLiteral("\n\r\n\r");

const QString FourDigitYear =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
const QString PickStartDay = QStringLiteral(
    "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.");
const QString PickStartMonth = QStringLiteral(
    "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.");
const QString PickEndDay = QStringLiteral(
    "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.");
const QString PickEndMonth = QStringLiteral(
    "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.");
const QString NeedValidDate = QStringLiteral(
    "Per poter visualizzare il riepilogo \u00e8 necessario indicare una data valida.");
const QString NeedValidInterval = QStringLiteral(
    "Per poter visualizzare il riepilogo \u00e8 necessario indicare un intervallo di tempo valido.");

// The dates of the selection always carry a four-digit year, so the window of
// short years (which needs today) plays no part in reading them.
const QDate AnyToday(2000, 1, 1);

bool isFourDigitYear(const QString &yearText)
{
    const QString year = Trim(yearText);
    return year.size() == 4 && IsNumeric(year);
}

// Day + "/" + month digits + "/" + year; empty when the month is no month.
QString dateTextOf(const QString &day, const QString &month, const QString &year)
{
    const QString digits = monthDigits(month);
    if (digits.isEmpty())
        return QString();
    return Trim(day) + QLatin1Char('/') + digits + QLatin1Char('/') + year;
}

SelectionFailure failure(const QString &message, ui::BoxKind box, const QString &focus)
{
    return SelectionFailure{message, box, focus};
}

SelectionFailure missingDate(const QString &date, const QString &end, const QString &focus)
{
    return failure(QStringLiteral("Attenzione: la data ") + date + QLatin1Char(' ') + end
                       + QStringLiteral(" intervallo non esiste.") + TwoLineBreaks + NeedValidDate,
                   ui::BoxKind::Plain, focus);
}

} // namespace

const QStringList &dayNames()
{
    static const QStringList days = [] {
        QStringList list;
        for (int day = 1; day <= 31; ++day)
            list << QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
        return list;
    }();
    return days;
}

const QStringList &monthNames()
{
    static const QStringList months = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"), QStringLiteral("Maggio"), QStringLiteral("Giugno"),
        QStringLiteral("Luglio"), QStringLiteral("Agosto"), QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return months;
}

QString monthDigits(const QString &monthText)
{
    const QString wanted = LowerCaseAscii(Trim(monthText));
    for (int month = 1; month <= 12; ++month) {
        if (wanted == LowerCaseAscii(monthNames()[month - 1]))
            return QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    }
    return QString();
}

SelectionOutcome validateSelection(const QString &yearText, const QString &scopeText,
                                   const QString &startDay, const QString &startMonth,
                                   const QString &endDay, const QString &endMonth)
{
    SelectionOutcome outcome;
    CostSummarySelection &selection = outcome.selection;
    selection.scope = scopeText;

    if (!isFourDigitYear(yearText)) {
        outcome.failure = failure(FourDigitYear, ui::BoxKind::Warning, QStringLiteral("txtAnno"));
        return outcome;
    }
    const struct {
        const QString &text;
        const QString &message;
        const char *entry;
    } required[] = {
        {startDay, PickStartDay, "txtGiornoInizio"},
        {startMonth, PickStartMonth, "txtMeseInizio"},
        {endDay, PickEndDay, "txtGiornoFine"},
        {endMonth, PickEndMonth, "txtMeseFine"},
    };
    for (const auto &entry : required) {
        if (Trim(entry.text).isEmpty()) {
            outcome.failure = failure(entry.message, ui::BoxKind::Warning,
                                      QLatin1String(entry.entry));
            return outcome;
        }
    }

    const QString year = Trim(yearText);
    selection.startDate = dateTextOf(startDay, startMonth, year);
    const std::optional<QDate> start = ParseDate(selection.startDate, AnyToday);
    if (!start) {
        outcome.failure = missingDate(selection.startDate, QStringLiteral("di inizio"),
                                      QStringLiteral("txtGiornoInizio"));
        return outcome;
    }
    selection.endDate = dateTextOf(endDay, endMonth, year);
    const std::optional<QDate> end = ParseDate(selection.endDate, AnyToday);
    if (!end) {
        outcome.failure = missingDate(selection.endDate, QStringLiteral("di fine"),
                                      QStringLiteral("txtGiornoFine"));
        return outcome;
    }
    if (*start > *end) {
        outcome.failure = failure(
            QStringLiteral("Attenzione: la data di fine intervallo (") + selection.endDate
                + QStringLiteral(") non pu\u00f2 essere anteriore a quella di inizio intervallo (")
                + selection.startDate + QStringLiteral(").") + TwoLineBreaks + NeedValidInterval,
            ui::BoxKind::Plain, QString());
        return outcome;
    }
    selection.archivePath = ProjectFilePath(year);
    return outcome;
}

QString intervalTextOf(const QString &startDate, const QString &endDate)
{
    return QStringLiteral("Dal   ") + Trim(startDate) + QStringLiteral("   al   ") + Trim(endDate);
}

QString formatCostTotal(double sum)
{
    // The running total is kept as text in the general number form; the
    // amount normalisation then rounds away floating-point noise below the
    // fourth decimal and pads to two decimals.
    return NormalizeAmount(FormatGeneralNumber(sum));
}

QString costSummaryLine(const QString &nome, const QString &stato, const QString &dataInizio,
                        const QString &dataScade, const QString &responsabile,
                        const QString &totCosti)
{
    return FitColumn(Trim(nome), 40) + QStringLiteral("  Stato: ") + FitColumn(Trim(stato), 25)
        + QStringLiteral("  Inizio: ") + FitColumn(Trim(dataInizio), 10)
        + QStringLiteral("  Scad. ") + FitColumn(Trim(dataScade), 10) + QStringLiteral("  ")
        + FitColumn(Trim(responsabile), 30) + QStringLiteral("  Tot. versato: ") + Trim(totCosti);
}

QString unreadableCardsMessage(const QList<qint64> &positions)
{
    // A long list of positions is cut: the first ones are enough to start
    // correcting.
    constexpr int Shown = 20;
    QStringList numbers;
    for (qsizetype i = 0; i < positions.size() && i < Shown; ++i)
        numbers << QString::number(positions[i]);
    if (positions.size() > Shown)
        numbers << QStringLiteral("...");
    return QStringLiteral("Attenzione: alcune schede dell'archivio hanno una data di inizio o un "
                          "totale versato non validi e non sono state conteggiate nel totale "
                          "(schede n. ")
        + numbers.join(QStringLiteral(", ")) + QStringLiteral(").\r\n\r\n")
        + QStringLiteral("Per ottenere un riepilogo completo \u00e8 necessario correggerle "
                         "nell'archivio progetti.");
}

namespace {

// The interval and the scope filter of one pass.
struct CostFilter {
    bool scopeActive = false;
    QString scopeKey; // the entry as typed, a to z for A to Z
    QDate start;
    QDate end;

    bool inScope(const ProjectRecord &card) const
    {
        return !scopeActive
            || LowerCaseAscii(card.value(ProjectField::Ambito)).contains(scopeKey);
    }
};

} // namespace

CostSummary computeCostSummary(const CostSummarySelection &selection, const QDate &today)
{
    using namespace ProjectField;

    CostSummary summary;
    summary.scopeFiltered = !Trim(selection.scope).isEmpty();
    summary.scopeTitle = summary.scopeFiltered ? Trim(selection.scope) : CostSummaryText::AllScopes;

    CostFilter filter;
    filter.scopeActive = summary.scopeFiltered;
    filter.scopeKey = LowerCaseAscii(selection.scope);
    const std::optional<QDate> start = ParseDate(selection.startDate, today);
    const std::optional<QDate> end = ParseDate(selection.endDate, today);
    if (!start || !end)
        return summary; // no interval: nothing can be chosen
    filter.start = *start;
    filter.end = *end;

    double sum = 0;
    try {
        ProjectFile archive(selection.archivePath);
        archive.Open();
        archive.Scan([&](qint64 index, const ProjectRecord &card) {
            if (!filter.inScope(card))
                return true; // never parsed
            const std::optional<QDate> started = ParseDate(card.value(DataInizio), today);
            if (!started) {
                summary.unreadableCards << index + 1;
                return true;
            }
            if (*started < filter.start || *started > filter.end)
                return true;
            summary.lines << costSummaryLine(card.value(Nome), card.value(Stato),
                                             card.value(DataInizio), card.value(DataScade),
                                             card.value(Responsabile), card.value(TotCosti));
            const std::optional<double> paid = ParseAmountNumber(Trim(card.value(TotCosti)));
            if (!paid) {
                summary.unreadableCards << index + 1;
                return true;
            }
            sum += *paid;
            return true;
        });
        archive.Close();
    } catch (const ArchiveAccessError &) {
        // The lines read so far stay; the total of an archive that could not
        // be read to its end would be wrong, so it is none.
        summary.archiveReadable = false;
        summary.total = QStringLiteral("0,00");
        return summary;
    }

    summary.intervalText = intervalTextOf(selection.startDate, selection.endDate);
    summary.total = formatCostTotal(sum);
    return summary;
}
