// Measures the work on a large firm's archives: a staff registry of 100,000
// cards (404 MB) and a project year of 10,000 cards (627 MB), each figure
// beside a plain read of the same file in the same run (see measure.h).
#include "archivegenerator.h"
#include "measure.h"

#include "costs/costsummary.h"
#include "lists/screens/resultlistscreen.h"
#include "projects/expiredprojects.h"
#include "projects/projectsearch.h"
#include "projects/screens/expreferti.h"
#include "records/programfolder.h"
#include "records/projectrecord.h"
#include "records/recordfile.h"
#include "staff/contractsdue.h"
#include "staff/screens/expistruttori.h"
#include "staff/screens/trovaistruttori.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

// Every card of the synthetic archives is due or expired by this day.
const QDate Today(2026, 12, 14);

QStringList criteria(int entry, const QString &text)
{
    QStringList entries(10);
    if (entry >= 0)
        entries[entry] = text;
    return entries;
}

// --- Staff registry ------------------------------------------------------------------

void BM_StaffSearchMatchingNothing(benchmark::State &state)
{
    const QStringList entries = criteria(0, QStringLiteral("nessuno"));
    measureAgainstPlainRead(state, largeStaffFile(), [&] {
        ResultLines found;
        searchStaffFile(entries, found);
        benchmark::DoNotOptimize(found.size());
    });
}
BENCHMARK(BM_StaffSearchMatchingNothing)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StaffSearchMatchingEverything(benchmark::State &state)
{
    const QStringList entries = criteria(-1, QString());
    measureAgainstPlainRead(state, largeStaffFile(), [&] {
        ResultLines found;
        searchStaffFile(entries, found);
        benchmark::DoNotOptimize(found.size());
    });
}
BENCHMARK(BM_StaffSearchMatchingEverything)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same search through the screen: the button pressed, the list sorted
// and shown.
void BM_StaffSearchScreenEverything(benchmark::State &state)
{
    measureAgainstPlainRead(state, largeStaffFile(), [&] {
        TfrmTrovaIstruttori screen;
        screen.show();
        screen.SearchStaff();
        screen.findChild<QListView *>(QStringLiteral("lstRecords"))->viewport()->grab();
    });
}
BENCHMARK(BM_StaffSearchScreenEverything)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ContractsDue(benchmark::State &state)
{
    measureAgainstPlainRead(state, largeStaffFile(), [&] {
        ResultLines found;
        collectContractsDue(Today, found);
        benchmark::DoNotOptimize(found.size());
    });
}
BENCHMARK(BM_ContractsDue)->Unit(benchmark::kMillisecond)->Iterations(3);

// The export screen opened: its grid filled and its first rows drawn.
template <class Screen>
void openExportScreen(const std::function<void(Screen &)> &setUp = {})
{
    Screen screen;
    if (setUp)
        setUp(screen);
    screen.show();
    screen.template findChild<QTableView *>(QStringLiteral("grdRecords"))->viewport()->grab();
}

// Every row of the export screen's grid as the export writes it.
template <class Screen>
void readEveryExportRow(const std::function<void(Screen &)> &setUp = {})
{
    Screen screen;
    if (setUp)
        setUp(screen);
    screen.show();
    const ExportTable table = screen.exportTable();
    qsizetype cells = 0;
    for (qsizetype row = 0; row < table.rowCount; ++row)
        cells += table.row(row).size();
    benchmark::DoNotOptimize(cells);
}

void BM_StaffExportGrid(benchmark::State &state)
{
    measureAgainstPlainRead(state, largeStaffFile(),
                            [] { openExportScreen<TfrmExpIstruttori>(); });
}
BENCHMARK(BM_StaffExportGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StaffExportEveryRow(benchmark::State &state)
{
    measureAgainstPlainRead(state, largeStaffFile(),
                            [] { readEveryExportRow<TfrmExpIstruttori>(); });
}
BENCHMARK(BM_StaffExportEveryRow)->Unit(benchmark::kMillisecond)->Iterations(3);

// --- Project year --------------------------------------------------------------------

void BM_ProjectSearchMatchingNothing(benchmark::State &state)
{
    const QStringList entries = criteria(0, QStringLiteral("nessuno"));
    measureAgainstPlainRead(state, largeProjectFile(), [&] {
        ResultLines found;
        searchProjectFile(largeProjectFile(), entries, found);
        benchmark::DoNotOptimize(found.size());
    });
}
BENCHMARK(BM_ProjectSearchMatchingNothing)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProjectSearchMatchingEverything(benchmark::State &state)
{
    const QStringList entries = criteria(-1, QString());
    measureAgainstPlainRead(state, largeProjectFile(), [&] {
        ResultLines found;
        searchProjectFile(largeProjectFile(), entries, found);
        benchmark::DoNotOptimize(found.size());
    });
}
BENCHMARK(BM_ProjectSearchMatchingEverything)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ExpiredProjects(benchmark::State &state)
{
    measureAgainstPlainRead(state, largeProjectFile(), [&] {
        ResultLines found;
        collectExpiredProjects(largeProjectFile(), Today, found);
        benchmark::DoNotOptimize(found.size());
    });
}
BENCHMARK(BM_ExpiredProjects)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole year (every card listed and counted), and one month of the
// scope "scuola".
void BM_CostSummary(benchmark::State &state)
{
    const bool wholeYear = state.range(0) == 0;
    const CostSummarySelection selection{
        wholeYear ? QString() : QStringLiteral("scuola"),
        wholeYear ? QStringLiteral("01/01/2017") : QStringLiteral("01/03/2017"),
        wholeYear ? QStringLiteral("31/12/2017") : QStringLiteral("31/03/2017"),
        largeProjectFile()};
    measureAgainstPlainRead(state, largeProjectFile(), [&] {
        const CostSummary summary = computeCostSummary(selection, Today);
        benchmark::DoNotOptimize(summary.total);
    });
}
BENCHMARK(BM_CostSummary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the whole year's summary costs at least: the same bytes of every card,
// read the same way on the same threads (the ranges that choose a card, then
// its paid total), with nothing chosen, built or added.
void BM_CostSummaryReadsAlone(benchmark::State &state)
{
    measureAgainstPlainRead(state, largeProjectFile(), [] {
        RecordFile archive(largeProjectFile(), ProjectRecord::Size);
        archive.Open();
        RecordRangeReader choosing(archive, costChoosingRanges());
        RecordRangeReader totals(archive, costTotalRanges());
        const int threads = choosing.threadsFor(archive.Count());
        // Each thread's cards of the run it reads, and the paid totals it read.
        std::vector<std::vector<qint64>> chosen(static_cast<size_t>(threads));
        std::vector<qint64> totalsRead(static_cast<size_t>(threads));
        choosing.scanInRuns(
            threads,
            [&](int thread, qint64) -> RecordRangeReader::Visit {
                std::vector<qint64> &cards = chosen[size_t(thread)];
                cards.clear();
                return [&cards](qint64 index, const RecordBytes &) {
                    cards.push_back(index);
                    return true;
                };
            },
            [&](int thread, qint64) {
                totals.readVisited(chosen[size_t(thread)], [&, thread](qint64, const RecordBytes &) {
                    ++totalsRead[size_t(thread)];
                    return true;
                });
            },
            [](qint64) {});
        archive.Close();
        benchmark::DoNotOptimize(std::accumulate(totalsRead.begin(), totalsRead.end(), qint64(0)));
    });
}
BENCHMARK(BM_CostSummaryReadsAlone)->Unit(benchmark::kMillisecond)->Iterations(5);

void openProjectYear(TfrmExpReferti &screen)
{
    screen.setFilePath(largeProjectFile());
}

void BM_ProjectExportGrid(benchmark::State &state)
{
    measureAgainstPlainRead(state, largeProjectFile(),
                            [] { openExportScreen<TfrmExpReferti>(openProjectYear); });
}
BENCHMARK(BM_ProjectExportGrid)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProjectExportEveryRow(benchmark::State &state)
{
    measureAgainstPlainRead(state, largeProjectFile(),
                            [] { readEveryExportRow<TfrmExpReferti>(openProjectYear); });
}
BENCHMARK(BM_ProjectExportEveryRow)->Unit(benchmark::kMillisecond)->Iterations(5);

// --- Result list ---------------------------------------------------------------------

// The 100,000 lines of the staff search of everything, in file order: sorted
// into the list and shown, down to the last line and back.
void BM_SortAndShowResultLines(benchmark::State &state)
{
    ResultLines lines;
    searchStaffFile(criteria(-1, QString()), lines);
    ResultListScreen screen(QStringLiteral("Riepilogo"));
    screen.resize(1000, 600);
    screen.show();
    auto *view = screen.findChild<QListView *>(QStringLiteral("lstRecords"));
    ResultLines copy;
    measureAgainstPlainRead(
        state, largeStaffFile(),
        [&] {
            screen.setLines(std::move(copy));
            view->scrollToBottom();
            view->viewport()->grab();
            view->scrollToTop();
            view->viewport()->grab();
        },
        [&] {
            screen.clearLines();
            copy = lines;
        });
}
BENCHMARK(BM_SortAndShowResultLines)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setProgramFolder(benchFolder());
    // Made before any measuring starts.
    largeStaffFile();
    largeProjectFile();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
