// Measures the record layer: streaming a whole year of projects and the staff
// registry through scan, and turning one card into bytes and back.
#include "archivegenerator.h"

#include "records/projectrecord.h"
#include "records/recordfile.h"
#include "records/staffrecord.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr int ProjectsInYear = 2000; // about 125 MB, a busy year
constexpr int StaffCards = 10000;    // about 40 MB

// Both archive paths call this while they are being initialized, so the folder is constructed
// before them and destroyed after them. Its destructor removes the generated files when the
// program ends.
QTemporaryDir &workFolder()
{
    static QTemporaryDir folder;
    return folder;
}

// The archives are generated once per run and shared by the benchmarks.
const QString &projectYearPath()
{
    // The library may call a benchmark function several times while it looks for a fitting
    // iteration count. The static keeps the archive from being written again on each call, and the
    // callers ask for the path before their timed loops.
    static const QString path = [] {
        const QString p = workFolder().filePath(QStringLiteral("2017.prg"));
        writeSyntheticProjectArchive(p, ProjectsInYear);
        return p;
    }();
    return path;
}

const QString &staffArchivePath()
{
    static const QString path = [] {
        const QString p = workFolder().filePath(QStringLiteral("Dipendenti.pro"));
        writeSyntheticStaffArchive(p, StaffCards);
        return p;
    }();
    return path;
}

// Linux gives ru_maxrss in KiB, so 204800 is reported as 200. It is the highest value since the
// process started and never falls, so a benchmark's figure also includes the peaks of those run
// before it and of generating the archives.
double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Called after the timed loop, when the iteration count is final: 10 passes over 2000 cards count
// as 20,000 items. `records` is the number of cards handled in one iteration, which is 1 for the
// encode and decode benchmarks.
void reportThroughput(benchmark::State &state, qint64 records, qint64 recordSize)
{
    state.SetItemsProcessed(state.iterations() * records);
    state.SetBytesProcessed(state.iterations() * records * recordSize);
    state.counters["peakRSS_MB"] = peakResidentMegabytes();
}

// The year file as the search, expiry and cost screens read it: every card
// decoded, a field looked at.
void BM_ScanProjectYear(benchmark::State &state)
{
    const QString &path = projectYearPath();
    qint64 finished = 0;
    for (auto _ : state) {
        ProjectFile file(path);
        file.Open();
        file.scan([&](qint64, const ProjectRecord &card) {
            // Adds 0 or 1 for each card. The sum goes to DoNotOptimize below, so the compiler
            // cannot drop the reading as unused.
            finished += card.isFinished();
            return true;
        });
        file.Close();
    }
    benchmark::DoNotOptimize(finished);
    reportThroughput(state, ProjectsInYear, ProjectRecord::Size);
}
BENCHMARK(BM_ScanProjectYear)->Unit(benchmark::kMillisecond);

// The same file read without decoding: the cost of the file access alone.
void BM_ScanProjectYearBytesOnly(benchmark::State &state)
{
    const QString &path = projectYearPath();
    qint64 checksum = 0;
    for (auto _ : state) {
        // Opened with the same record size as the typed file above, so both benchmarks walk the
        // same cards and the difference between their times is the price of decoding.
        RecordFile file(path, ProjectRecord::Size);
        file.Open();
        file.scan([&](qint64, const QByteArray &bytes) {
            // Touches one byte of each card so that the bytes are used. The position must stay
            // below ProjectRecord::Size.
            checksum += bytes[6145];
            return true;
        });
        file.Close();
    }
    benchmark::DoNotOptimize(checksum);
    reportThroughput(state, ProjectsInYear, ProjectRecord::Size);
}
BENCHMARK(BM_ScanProjectYearBytesOnly)->Unit(benchmark::kMillisecond);

void BM_ScanStaffArchive(benchmark::State &state)
{
    const QString &path = staffArchivePath();
    qint64 seen = 0;
    for (auto _ : state) {
        TypedRecordFile<StaffRecord> file(path);
        file.Open();
        file.scan([&](qint64, const StaffRecord &card) {
            // Fetching a field's text makes the scan include the work of getting a value out of
            // the card.
            seen += card.value(StaffField::Scadenza).size();
            return true;
        });
        file.Close();
    }
    benchmark::DoNotOptimize(seen);
    reportThroughput(state, StaffCards, StaffRecord::Size);
}
BENCHMARK(BM_ScanStaffArchive)->Unit(benchmark::kMillisecond);

void BM_EncodeProjectRecord(benchmark::State &state)
{
    // The fixed seed and index give the same card here and in the decode benchmark, so the two
    // times concern the same content.
    QRandomGenerator random(3);
    const ProjectRecord card = syntheticProjectRecord(0, random);
    for (auto _ : state)
        benchmark::DoNotOptimize(card.encode());
    reportThroughput(state, 1, ProjectRecord::Size);
}
BENCHMARK(BM_EncodeProjectRecord);

void BM_DecodeProjectRecord(benchmark::State &state)
{
    QRandomGenerator random(3);
    // Encoded once before the loop, so that only decode is timed.
    const QByteArray bytes = syntheticProjectRecord(0, random).encode();
    for (auto _ : state)
        benchmark::DoNotOptimize(ProjectRecord::decode(bytes));
    reportThroughput(state, 1, ProjectRecord::Size);
}
BENCHMARK(BM_DecodeProjectRecord);

void BM_EncodeStaffRecord(benchmark::State &state)
{
    QRandomGenerator random(3);
    const StaffRecord card = syntheticStaffRecord(0, random);
    for (auto _ : state)
        benchmark::DoNotOptimize(card.encode());
    reportThroughput(state, 1, StaffRecord::Size);
}
BENCHMARK(BM_EncodeStaffRecord);

void BM_DecodeStaffRecord(benchmark::State &state)
{
    QRandomGenerator random(3);
    const QByteArray bytes = syntheticStaffRecord(0, random).encode();
    for (auto _ : state)
        benchmark::DoNotOptimize(StaffRecord::decode(bytes));
    reportThroughput(state, 1, StaffRecord::Size);
}
BENCHMARK(BM_DecodeStaffRecord);

} // namespace

// No application object is made here, as these benchmarks use no widgets.
BENCHMARK_MAIN();
