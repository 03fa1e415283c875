// Measures the cost summary over a busy year: every card streamed from the
// file, filtered, its line built and its amount added.
#include "archivegenerator.h"

#include "costs/costsummary.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int ProjectsInYear = 2000; // about 125 MB

const QString &yearPath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString p = folder.filePath(QStringLiteral("2017.prg"));
        writeSyntheticProjectArchive(p, ProjectsInYear);
        return p;
    }();
    return path;
}

void BM_CostSummaryOfAYear(benchmark::State &state)
{
    // The whole year, and one month of one scope word.
    const bool wholeYear = state.range(0) == 0;
    const CostSummarySelection selection{
        wholeYear ? QString() : QStringLiteral("a"),
        wholeYear ? QStringLiteral("01/01/2017") : QStringLiteral("01/03/2017"),
        wholeYear ? QStringLiteral("31/12/2017") : QStringLiteral("31/03/2017"), yearPath()};
    qsizetype lines = 0;
    for (auto _ : state) {
        const CostSummary summary = computeCostSummary(selection, QDate(2017, 12, 31));
        lines = summary.lines.size();
        benchmark::DoNotOptimize(summary.total);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["lines"] = double(lines);
    state.counters["peakRSS_MB"] = usage.ru_maxrss / 1024.0;
    state.SetItemsProcessed(state.iterations() * ProjectsInYear);
}
BENCHMARK(BM_CostSummaryOfAYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
