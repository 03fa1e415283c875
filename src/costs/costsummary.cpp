#include "costs/costsummary.h"

#include "lists/resultlines.h"
#include "lists/resultlist.h"
#include "records/cp1252.h"
#include "records/projectrecord.h"
#include "records/storedtext.h"
#include "records/texthelpers.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

const QString PickStartDay = QStringLiteral(
    "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.");
const QString PickStartMonth = QStringLiteral(
    "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.");
const QString PickEndDay = QStringLiteral(
    "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.");
const QString PickEndMonth = QStringLiteral(
    "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.");
const QString NeedValidDate = QStringLiteral(
    "Per poter visualizzare il riepilogo è necessario indicare una data valida.");
const QString NeedValidInterval = QStringLiteral(
    "Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido.");

// The dates of the selection always carry a four-digit year, so the window of
// short years (which needs today) plays no part in reading them.
const QDate AnyToday(2000, 1, 1);

// Day + "/" + month digits + "/" + year; empty when the month is no month.
QString dateTextOf(const QString &day, const QString &month, const QString &year)
{
    const QString digits = monthDigits(month);
    if (digits.isEmpty())
        return QString();
    return Trim(day) + QLatin1Char('/') + digits + QLatin1Char('/') + year;
}

Verdict failure(const QString &message, ui::BoxKind box, const QString &focus)
{
    return Verdict{box, message, focus, {}};
}

Verdict missingDate(const QString &date, const QString &end, const QString &focus)
{
    return failure(QStringLiteral("Attenzione: la data ") + date + QLatin1Char(' ') + end
                       + QStringLiteral(" intervallo non esiste.") + ParagraphBreak::LfCr + NeedValidDate,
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
    const QString wanted = lowerCaseAscii(Trim(monthText));
    for (int month = 1; month <= 12; ++month) {
        if (wanted == lowerCaseAscii(monthNames()[month - 1]))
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

    if (!isValidYearText(yearText)) {
        outcome.failure =
            failure(fourDigitYearMessage(), ui::BoxKind::Warning, QStringLiteral("txtAnno"));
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
    const std::optional<QDate> start = parseDate(selection.startDate, AnyToday);
    if (!start) {
        outcome.failure = missingDate(selection.startDate, QStringLiteral("di inizio"),
                                      QStringLiteral("txtGiornoInizio"));
        return outcome;
    }
    selection.endDate = dateTextOf(endDay, endMonth, year);
    const std::optional<QDate> end = parseDate(selection.endDate, AnyToday);
    if (!end) {
        outcome.failure = missingDate(selection.endDate, QStringLiteral("di fine"),
                                      QStringLiteral("txtGiornoFine"));
        return outcome;
    }
    if (*start > *end) {
        outcome.failure = failure(
            QStringLiteral("Attenzione: la data di fine intervallo (") + selection.endDate
                + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (")
                + selection.startDate + QStringLiteral(").") + ParagraphBreak::LfCr
                + NeedValidInterval,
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
    return NormalizeAmount(formatGeneralNumber(sum));
}

namespace {

// The line up to its last piece, the paid total, from stored texts.
void appendCostLineStart(StoredLine &line, QByteArrayView nome, QByteArrayView stato,
                         QByteArrayView dataInizio, QByteArrayView dataScade,
                         QByteArrayView responsabile)
{
    line.fitted(trimStored(nome), 40).text("  Stato: ").fitted(trimStored(stato), 25)
        .text("  Inizio: ").fitted(trimStored(dataInizio), 10)
        .text("  Scad. ").fitted(trimStored(dataScade), 10).text("  ")
        .fitted(trimStored(responsabile), 30).text("  Tot. versato: ");
}

} // namespace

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
        + numbers.join(QStringLiteral(", ")) + QStringLiteral(").") + ParagraphBreak::CrLf
        + QStringLiteral("Per ottenere un riepilogo completo è necessario correggerle "
                         "nell'archivio progetti.");
}

namespace {

using namespace ProjectField;

// The interval and the scope filter of one pass, on the cards' stored bytes.
struct CostFilter {
    bool scopeActive = false;
    FoldedNeedle scopeKey; // the entry as typed
    QDate start;
    QDate end;
    QDate today;

    bool inScope(const RecordBytes &card) const
    {
        return !scopeActive || scopeKey.occursIn(ProjectRecord::storedText(Ambito, card));
    }
    std::optional<QDate> startOf(const RecordBytes &card) const
    {
        return parseDate(ShortStoredText(ProjectRecord::storedText(DataInizio, card)).view(),
                         today);
    }
};

QByteArrayView textOf(const RecordBytes &card, Id id)
{
    return ProjectRecord::storedText(id, card);
}

std::vector<ByteRange> rangesOf(std::initializer_list<Id> ids)
{
    std::vector<ByteRange> ranges;
    for (const Id id : ids)
        ranges.push_back(rangeOf(ProjectRecord::fields()[id]));
    return ranges;
}

// What one thread finds in the runs it reads: the complete lines of the
// cards chosen, with their paid totals as read (none where the text is no
// amount), and the cards whose start date cannot be read.
//
// A run is read in two steps on its thread: the fields a card needs to be
// chosen, and those of its line, for every card of the run; then the paid
// total, which lies far away in the card, for the cards chosen only.
struct CostsFound {
    ResultLines lines;
    std::vector<std::optional<double>> paid;
    QList<qint64> badStart; // 1-based

    qsizetype size() const { return lines.size(); }

    void startRun()
    {
        m_chosen.clear();
        m_lineStarts.clear();
        m_startEnds.clear();
    }

    void consider(const CostFilter &filter, qint64 index, const RecordBytes &card)
    {
        if (!filter.inScope(card))
            return; // never parsed
        const std::optional<QDate> started = filter.startOf(card);
        if (!started) {
            badStart << index + 1;
            return;
        }
        if (*started < filter.start || *started > filter.end)
            return;
        m_line.clear();
        appendCostLineStart(m_line, textOf(card, Nome), textOf(card, Stato),
                            textOf(card, DataInizio), textOf(card, DataScade),
                            textOf(card, Responsabile));
        m_chosen.push_back(index);
        const QByteArrayView lineStart = m_line.bytes();
        m_lineStarts.append(lineStart.data(), size_t(lineStart.size()));
        m_startEnds.push_back(qsizetype(m_lineStarts.size()));
    }

    // Reads the paid totals of the cards the run chose and completes their
    // lines, in file order.
    void finishRun(RecordRangeReader &totals)
    {
        size_t card = 0;
        totals.readVisited(m_chosen, [&](qint64 index, const RecordBytes &record) {
            const qsizetype from = card == 0 ? 0 : m_startEnds[card - 1];
            const QByteArrayView lineStart(m_lineStarts.data() + from,
                                           m_startEnds[card] - from);
            const QByteArrayView paidText = trimStored(textOf(record, TotCosti));
            m_line.clear();
            m_line.text(lineStart).plain(paidText);
            lines.append(m_line.bytes(), index);
            paid.push_back(parseAmountNumber(ShortStoredText(paidText).view()));
            ++card;
            return true;
        });
    }

private:
    // The run being read: the cards chosen and their lines up to the total.
    std::vector<qint64> m_chosen;
    std::string m_lineStarts; // keeps its room from one run to the next
    std::vector<qsizetype> m_startEnds;
    StoredLine m_line;
};

} // namespace

std::vector<ByteRange> costChoosingRanges()
{
    return rangesOf({Nome, Ambito, DataInizio, DataScade, Stato, Responsabile});
}

std::vector<ByteRange> costTotalRanges()
{
    return rangesOf({TotCosti});
}

CostSummary computeCostSummary(const CostSummarySelection &selection, const QDate &today)
{
    CostSummary summary;
    summary.scopeFiltered = !Trim(selection.scope).isEmpty();
    summary.scopeTitle = summary.scopeFiltered ? Trim(selection.scope) : CostSummaryText::AllScopes;

    CostFilter filter;
    filter.scopeActive = summary.scopeFiltered;
    filter.scopeKey = FoldedNeedle(selection.scope);
    filter.today = today;
    const std::optional<QDate> start = parseDate(selection.startDate, today);
    const std::optional<QDate> end = parseDate(selection.endDate, today);
    if (!start || !end)
        return summary; // no interval: nothing can be chosen
    filter.start = *start;
    filter.end = *end;

    // The lines read before a failure stay; the total of an archive that
    // could not be read to its end would be wrong, so it is none.
    const auto unreadable = [&summary] {
        summary.archiveReadable = false;
        summary.total = QStringLiteral("0,00");
        return summary;
    };
    // On several threads at once, each thread's finds in its own lists; the
    // lines and the total are put together afterwards in file order, so that
    // the total never depends on which thread read which card.
    RecordFile archive(selection.archivePath, ProjectRecord::Size);
    double sum = 0;
    QList<qint64> unreadableCards;
    try {
        archive.Open();
        RecordRangeReader choosing(archive, costChoosingRanges());
        RecordRangeReader totals(archive, costTotalRanges());
        const int threads = choosing.threadsFor(archive.Count());
        ResultsOfRuns<CostsFound> found(threads);
        // Room for a thread's share of the paid totals at once: grown step by
        // step, each step would copy them to memory written for the first time.
        for (int thread = 0; thread < threads; ++thread)
            found.ofThread(thread).paid.reserve(size_t(archive.Count() / threads + 1));
        choosing.scanInRuns(
            threads,
            [&](int thread, qint64 run) -> RecordRangeReader::Visit {
                CostsFound &into = found.startRun(thread, run);
                into.startRun();
                return [&](qint64 index, const RecordBytes &card) {
                    into.consider(filter, index, card);
                    return true;
                };
            },
            [&](int thread, qint64) { found.ofThread(thread).finishRun(totals); },
            [&](qint64 run) {
                const auto part = found.of(run);
                for (qsizetype row = part.first; row < part.end; ++row) {
                    if (const std::optional<double> paid = part.results.paid[size_t(row)])
                        sum += *paid;
                    else
                        unreadableCards << part.results.lines.recordIndex(row) + 1;
                }
                summary.lines.append(part.results.lines, part.first, part.end);
            });
        for (const CostsFound &thread : found.byThread())
            unreadableCards += thread.badStart;
        archive.Close();
    } catch (const ArchiveAccessError &) {
        return unreadable();
    }
    // In file order, as one pass finds them.
    summary.unreadableCards = unreadableCards;
    std::sort(summary.unreadableCards.begin(), summary.unreadableCards.end());

    summary.intervalText = intervalTextOf(selection.startDate, selection.endDate);
    summary.total = formatCostTotal(sum);
    return summary;
}
