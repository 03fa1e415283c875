// Measures the result lists: filling and sorting the list of a hundred
// thousand lines, showing and scrolling it, finding the last line, laying it
// out as a printed list, and searching a staff registry.
#include "archivegenerator.h"

#include "lists/screens/listreport.h"
#include "lists/resultlist.h"
#include "lists/screens/resultlistscreen.h"
#include "records/programfolder.h"
#include "staff/screens/trovaistruttori.h"

#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int ListLines = 100000;
constexpr int StaffCards = 10000;

// The lines of a large registry as the staff search builds them, in file
// order (not sorted).
const std::vector<ResultLine> &staffLines()
{
    // Built on the first call and then shared. The benchmarks fetch the lines before their timed
    // loops, so the building is not measured.
    static const std::vector<ResultLine> lines = [] {
        std::vector<ResultLine> built;
        built.reserve(ListLines);
        QRandomGenerator random(1);
        // Seed 1 is also the default of writeSyntheticStaffArchive, and one generator serves the
        // whole loop, so these are the cards that function would write. The index stored beside
        // each text is the card's position in the file.
        for (int i = 0; i < ListLines; ++i)
            built.push_back({staffSearchLine(syntheticStaffRecord(i, random)), i});
        return built;
    }();
    return lines;
}

void BM_FillAndSortList(benchmark::State &state)
{
    const std::vector<ResultLine> &lines = staffLines();
    for (auto _ : state) {
        // A new model each time makes every iteration fill and sort from nothing. The shared lines
        // are const, so they stay in file order for the next one.
        ResultListModel model;
        model.setLines(lines);
        benchmark::DoNotOptimize(model.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_FillAndSortList)->Unit(benchmark::kMillisecond);

void BM_ShowAndScrollList(benchmark::State &state)
{
    const std::vector<ResultLine> &lines = staffLines();
    ResultListScreen screen(QStringLiteral("Riepilogo"));
    screen.resize(1000, 600);
    screen.show();
    // The view is found by its object name and used at once, so the name here must match the one
    // the screen gives its list.
    auto *view = screen.findChild<QListView *>(QStringLiteral("lstRecords"));
    for (auto _ : state) {
        screen.setLines(lines);
        // Down to the last line and back, painting the visible lines.
        view->scrollToBottom();
        // grab() renders the viewport at once, so the painting is timed although no event loop
        // runs.
        view->viewport()->grab();
        view->scrollToTop();
        view->viewport()->grab();
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_ShowAndScrollList)->Unit(benchmark::kMillisecond);

void BM_FindLastLine(benchmark::State &state)
{
    ResultListModel model;
    model.setLines(staffLines());
    // The key comes from the model, not from staffLines(), because the last row after sorting is
    // another line than the last in file order.
    const QString key = model.lineAt(model.count() - 1);
    for (auto _ : state) {
        const FindOutcome outcome = FindNextInList(model, 0, key, QString());
        benchmark::DoNotOptimize(outcome.selectedRow);
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_FindLastLine)->Unit(benchmark::kMillisecond);

void BM_PrepareListReport(benchmark::State &state)
{
    ResultListModel model;
    model.setLines(staffLines());
    // Taken once before the loop, so that only the page layout is timed and not the sorting or the
    // copying out of texts.
    const QStringList texts = model.texts();
    for (auto _ : state) {
        const report::PreparedReport prepared =
            prepareListReport(QStringLiteral("Riepilogo"), texts, QDate(2026, 12, 14));
        benchmark::DoNotOptimize(prepared.pages.size());
    }
    state.SetItemsProcessed(state.iterations() * ListLines);
}
BENCHMARK(BM_PrepareListReport)->Unit(benchmark::kMillisecond);

void BM_SearchStaffRegistry(benchmark::State &state)
{
    QTemporaryDir folder;
    // searchStaffFile takes no path, so the program folder must point at the temporary one before
    // the registry is written and searched.
    setProgramFolder(folder.path());
    writeSyntheticStaffArchive(programFilePath(QStringLiteral("Dipendenti.pro")), StaffCards);
    const QStringList noCriteria(10);
    for (auto _ : state) {
        ResultLines found;
        searchStaffFile(noCriteria, found);
        benchmark::DoNotOptimize(found.size());
    }
    // The temporary folder is deleted on return, so the program folder must not go on naming it.
    setProgramFolder(QString());
    state.SetItemsProcessed(state.iterations() * StaffCards);
}
BENCHMARK(BM_SearchStaffRegistry)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The platform must be chosen before QApplication is constructed, which loads it. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
