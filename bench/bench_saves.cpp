// Measures what a save costs now that every write goes through the rollback
// journal (the bytes replaced kept and synced, the card written and synced,
// the journal removed), and what the lock adds to an action that only reads.
#include "archivegenerator.h"

#include "records/projectrecord.h"
#include "records/staffrecord.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int CardsInFile = 100;

using Generator = void (*)(const QString &path, int count);

void staffArchive(const QString &path, int count)
{
    writeSyntheticStaffArchive(path, count);
}

void projectArchive(const QString &path, int count)
{
    writeSyntheticProjectArchive(path, count);
}

QString archiveOf(QTemporaryDir &folder, const QString &name, Generator generate)
{
    const QString path = folder.filePath(name);
    generate(path, CardsInFile);
    return path;
}

// The card screen's save over a stored card: one action, opened for writing.
template <class Record>
void saveOver(benchmark::State &state, Generator generate,
              Record (*make)(int, QRandomGenerator &), const QString &name)
{
    QTemporaryDir folder;
    const QString path = archiveOf(folder, name, generate);
    QRandomGenerator random(11);
    const Record card = make(7, random);
    qint64 index = 0;
    for (auto _ : state) {
        TypedRecordFile<Record> file(path);
        file.Open(RecordFile::Access::Write);
        file.WriteAt(index, card);
        file.Close();
        index = (index + 1) % CardsInFile;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_SaveStaffCard(benchmark::State &state)
{
    saveOver<StaffRecord>(state, &staffArchive, &syntheticStaffRecord,
                          QStringLiteral("Dipendenti.pro"));
}
BENCHMARK(BM_SaveStaffCard)->Unit(benchmark::kMillisecond);

void BM_SaveProjectCard(benchmark::State &state)
{
    saveOver<ProjectRecord>(state, &projectArchive, &syntheticProjectRecord,
                            QStringLiteral("2017.prg"));
}
BENCHMARK(BM_SaveProjectCard)->Unit(benchmark::kMillisecond);

void BM_AppendStaffCard(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Dipendenti.pro"));
    QRandomGenerator random(11);
    const StaffRecord card = syntheticStaffRecord(1, random);
    for (auto _ : state) {
        TypedRecordFile<StaffRecord> archive(path);
        archive.Open(RecordFile::Access::Write);
        archive.Append(card);
        archive.Close();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AppendStaffCard)->Unit(benchmark::kMillisecond);

// An action that reads one card, as a move on the card screen: opening with
// its shared lock and the look for a journal left behind, reading, closing.
void BM_ReadOneStaffCard(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = archiveOf(folder, QStringLiteral("Dipendenti.pro"), &staffArchive);
    qint64 seen = 0;
    for (auto _ : state) {
        TypedRecordFile<StaffRecord> file(path);
        file.Open();
        seen += file.ReadAt(seen % CardsInFile).value(StaffField::Cognome).size();
        file.Close();
    }
    benchmark::DoNotOptimize(seen);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadOneStaffCard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
