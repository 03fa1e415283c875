/*
 * Checks that reading chosen byte ranges of fixed-size records gives what the same records hold in
 * memory. Random but repeatable bytes are built first, written to a file in a folder the tests
 * share, then read back through RecordRangeReader and compared with the array they came from or
 * with the decoded card. The reading is tried by whole records and by ranges, in one scan, by
 * chosen indices and in runs spread over threads. The last tests compare batched reads with single
 * calls, and searches in stored bytes with searches in decoded text. Tests reuse file names, so a
 * test writes its file before opening it.
 */
#include "records/cp1252.h"
#include "records/projectrecord.h"
#include "records/readring.h"
#include "records/recordranges.h"
#include "records/staffrecord.h"
#include "records/storedtext.h"
#include "records/texthelpers.h"

#include "testfolder.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <optional>

using Strategy = RecordRangeReader::Strategy;

namespace {

// Records of random bytes, as a file written by anything might hold: length
// bytes above their field's maximum, bytes after the text that are garbage,
// project fields with no zero byte at all. Some fields get a proper text.
QByteArray randomRecords(int count, int recordSize, quint32 seed)
{
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator random(seed);
    // The count is widened before the multiplication, so that large files don't overflow int. The
    // array can start uninitialized because the loop below writes each byte.
    QByteArray bytes(qsizetype(count) * recordSize, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Staff cards as the program stores them, except that some length bytes
// say more than the field holds and the bytes after the text are noise.
QByteArray staffRecords(int count, quint32 seed)
{
    QByteArray bytes = randomRecords(count, StaffRecord::Size, seed);
    // A second generator, seeded one higher, draws the length bytes from a sequence other than the
    // one that made the noise.
    QRandomGenerator random(seed + 1);
    for (int k = 0; k < count; ++k) {
        char *record = bytes.data() + qsizetype(k) * StaffRecord::Size;
        for (const FieldSpec &field : StaffRecord::fields()) {
            // Most length bytes within the field; some far above it.
            if (random.bounded(4) != 0)
                record[field.offset] = char(random.bounded(field.width));
        }
    }
    return bytes;
}

// Project cards whose texts end with a zero byte somewhere, or nowhere.
QByteArray projectRecords(int count, quint32 seed)
{
    QByteArray bytes = randomRecords(count, ProjectRecord::Size, seed);
    QRandomGenerator random(seed + 1);
    for (int k = 0; k < count; ++k) {
        char *record = bytes.data() + qsizetype(k) * ProjectRecord::Size;
        for (const FieldSpec &field : ProjectRecord::fields()) {
            // Three in four fields get a zero byte at a random position within their width. The
            // others keep their noise, which may hold a zero by chance or none at all.
            if (random.bounded(4) != 0)
                record[field.offset + random.bounded(field.width)] = '\0';
        }
    }
    return bytes;
}

} // namespace

// Qt Test fills the rows of a test from the slot of the same name ending in _data, so the two
// names must change together. The folder is a member and outlives the single tests.
class TestRecordRanges : public QObject
{
    Q_OBJECT

private slots:
    void staffFieldsReadByRangeAreTheDecodedCard_data();
    void staffFieldsReadByRangeAreTheDecodedCard();
    void projectFieldsReadByRangeAreTheDecodedCard_data();
    void projectFieldsReadByRangeAreTheDecodedCard();
    void chosenIndicesGiveTheSameBytesAsTheScan_data();
    void chosenIndicesGiveTheSameBytesAsTheScan();
    void scanKeepsToItsBoundsAndStopsWhenAsked();
    void aReadInsideAVisitLeavesTheVisitedBytesAlone();
    void aTrailingPartialRecordIsNeverRead();
    void indicesOutsideTheFileAreAccessErrors();
    void runsVisitEveryRecordOnceInFileOrder_data();
    void runsVisitEveryRecordOnceInFileOrder();
    void aFailedRunEndsTheScanAfterTheEarlierRuns();
    void rangesAreJoinedAndTheCheaperWayChosen();
    void ringReadsEqualReadCalls();
    void storedTextsTrimAndCompareAsTheirCharactersDo_data();
    void storedTextsTrimAndCompareAsTheirCharactersDo();
    void randomNeedlesOccurAsInTheirCharacters();

private:
    TestFolder m_folder;
};

void TestRecordRanges::staffFieldsReadByRangeAreTheDecodedCard_data()
{
    // The strategy travels as an int and is cast back by the tests that fetch it. Two other tests
    // take their rows from here too, so a row added here runs in all three.
    QTest::addColumn<int>("strategy");
    QTest::newRow("whole records") << int(Strategy::WholeRecords);
    QTest::newRow("ranges only") << int(Strategy::RangesOnly);
    QTest::newRow("cheapest") << int(Strategy::Cheapest);
}

void TestRecordRanges::staffFieldsReadByRangeAreTheDecodedCard()
{
    QFETCH(int, strategy);
    constexpr int Cards = 300;
    const QByteArray bytes = staffRecords(Cards, 7);
    m_folder.write(QStringLiteral("Dipendenti.pro"), bytes);

    // A handful of fields spread over the card, as a scan asks for them.
    const std::vector<StaffField::Id> ids = {StaffField::Cognome, StaffField::Nome,
                                             StaffField::Recapito, StaffField::Note,
                                             StaffField::Scadenza, StaffField::Preavviso,
                                             StaffField::Desc03};
    std::vector<ByteRange> ranges;
    // The field's id is its position in the table of fields, so the order of the ids and of the
    // table must agree.
    for (const StaffField::Id id : ids)
        ranges.push_back(rangeOf(StaffRecord::fields()[id]));

    RecordFile file(m_folder.filePath(QStringLiteral("Dipendenti.pro")), StaffRecord::Size);
    file.Open();
    RecordRangeReader reader(file, ranges, Strategy(strategy));
    // Mismatches are counted and compared after the scan, because QCOMPARE leaves its function
    // with a plain return, which a lambda returning bool can't do.
    int mismatches = 0;
    qint64 seen = 0;
    reader.scan([&](qint64 index, const RecordBytes &record) {
        // The expected card is decoded from the array in memory, not from the file, so a wrong
        // read can't spoil both sides of the comparison alike.
        const StaffRecord decoded =
            StaffRecord::decode(bytes.mid(index * StaffRecord::Size, StaffRecord::Size));
        // The stored text is converted and trimmed before the comparison. Each wrong field adds
        // one.
        for (const StaffField::Id id : ids)
            mismatches += Trim(fromCp1252(StaffRecord::storedText(id, record).toByteArray())) != decoded.value(id);
        ++seen;
        return true;
    });
    file.Close();
    // Without this count, a scan that visited nothing would pass with zero mismatches.
    QCOMPARE(seen, qint64(Cards));
    QCOMPARE(mismatches, 0);
}

void TestRecordRanges::projectFieldsReadByRangeAreTheDecodedCard_data()
{
    // Called directly, it adds its columns and rows to the table of this test.
    staffFieldsReadByRangeAreTheDecodedCard_data();
}

void TestRecordRanges::projectFieldsReadByRangeAreTheDecodedCard()
{
    QFETCH(int, strategy);
    constexpr int Cards = 40;
    const QByteArray bytes = projectRecords(Cards, 11);
    const QString path = m_folder.filePath(QStringLiteral("2017.prg"));
    m_folder.write(QStringLiteral("2017.prg"), bytes);

    const std::vector<ProjectField::Id> ids = {ProjectField::Nome, ProjectField::DataScade,
                                               ProjectField::Terminato, ProjectField::TotMembri,
                                               ProjectField::TotCosti, ProjectField::Desc03};
    std::vector<ByteRange> ranges;
    for (const ProjectField::Id id : ids)
        ranges.push_back(rangeOf(ProjectRecord::fields()[id]));

    RecordFile file(path, ProjectRecord::Size);
    file.Open();
    RecordRangeReader reader(file, ranges, Strategy(strategy));
    int mismatches = 0;
    qint64 seen = 0;
    reader.scan([&](qint64 index, const RecordBytes &record) {
        const ProjectRecord decoded =
            ProjectRecord::decode(bytes.mid(index * ProjectRecord::Size, ProjectRecord::Size));
        // Project texts are compared as converted, without the Trim that the staff test applies.
        for (const ProjectField::Id id : ids)
            mismatches += fromCp1252(ProjectRecord::storedText(id, record).toByteArray()) != decoded.value(id);
        ++seen;
        return true;
    });
    file.Close();
    QCOMPARE(seen, qint64(Cards));
    QCOMPARE(mismatches, 0);
}

void TestRecordRanges::chosenIndicesGiveTheSameBytesAsTheScan_data()
{
    staffFieldsReadByRangeAreTheDecodedCard_data();
}

void TestRecordRanges::chosenIndicesGiveTheSameBytesAsTheScan()
{
    QFETCH(int, strategy);
    // Twelve records make 0 to 11 the valid indices, so the 11 asked for below is the last card.
    const QByteArray bytes = projectRecords(12, 3);
    m_folder.write(QStringLiteral("2018.prg"), bytes);
    RecordFile file(m_folder.filePath(QStringLiteral("2018.prg")), ProjectRecord::Size);
    file.Open();
    // The ranges are deliberately out of order. The visitor addresses bytes by their offset in the
    // record, whichever strategy brought them in.
    const std::vector<ByteRange> ranges = {{100, 50}, {56161, 13}, {6145, 3}};
    RecordRangeReader reader(file, ranges, Strategy(strategy));

    // Out of order and with gaps, as a grid asks for the rows it shows.
    const std::vector<qint64> indices = {11, 2, 3, 4, 9, 0};
    std::vector<qint64> visited;
    reader.read(indices, [&](qint64 index, const RecordBytes &record) {
        visited.push_back(index);
        for (const ByteRange &range : ranges) {
            const QByteArray expected = bytes.mid(index * ProjectRecord::Size + range.offset, range.length);
            if (QByteArray(record.at(range.offset), range.length) != expected)
                return false;
        }
        return true;
    });
    file.Close();
    // The visits must come in the order asked for, 11 first and 0 last, not in the order of the
    // file.
    QCOMPARE(visited, indices);
}

void TestRecordRanges::scanKeepsToItsBoundsAndStopsWhenAsked()
{
    m_folder.write(QStringLiteral("Dipendenti.pro"), staffRecords(50, 5));
    RecordFile file(m_folder.filePath(QStringLiteral("Dipendenti.pro")), StaffRecord::Size);
    file.Open();
    for (const Strategy strategy : {Strategy::WholeRecords, Strategy::RangesOnly}) {
        RecordRangeReader reader(file, {{0, 51}}, strategy);
        std::vector<qint64> visited;
        reader.scan([&](qint64 index, const RecordBytes &) {
            visited.push_back(index);
            return true;
        }, 10, 14);
        // The bounds are half open: 10 is visited, 14 is not.
        QCOMPARE(visited, (std::vector<qint64>{10, 11, 12, 13}));

        visited.clear();
        // Without bounds the scan starts at record 0. The visitor notes the index before it
        // answers, so record 2, where it first returns false, is still in the list and record 3 is
        // not.
        reader.scan([&](qint64 index, const RecordBytes &) {
            visited.push_back(index);
            return index < 2;
        });
        QCOMPARE(visited, (std::vector<qint64>{0, 1, 2}));
    }
    file.Close();
}

void TestRecordRanges::aReadInsideAVisitLeavesTheVisitedBytesAlone()
{
    const QByteArray bytes = staffRecords(600, 13);
    m_folder.write(QStringLiteral("Dipendenti.pro"), bytes);
    RecordFile file(m_folder.filePath(QStringLiteral("Dipendenti.pro")), StaffRecord::Size);
    file.Open();
    // Both readers use the same file and strategy on one thread. Had they a buffer in common, the
    // inner scan would overwrite the record the outer one is still showing.
    RecordRangeReader outer(file, {{0, 51}}, Strategy::WholeRecords);
    RecordRangeReader inner(file, {{0, 51}}, Strategy::WholeRecords);
    int mismatches = 0;
    outer.scan([&](qint64 index, const RecordBytes &record) {
        // This constructor copies the 51 bytes. A view onto the record would change along with it
        // and hide the damage.
        const QByteArray before(record.at(0), 51);
        inner.scan([](qint64, const RecordBytes &) { return true; }, 300, 600);
        // Two conditions count as a mismatch: the bytes changed during the inner scan, or they
        // were not those of the file to begin with.
        mismatches += QByteArray(record.at(0), 51) != before
            || before != bytes.mid(index * StaffRecord::Size, 51);
        // Six outer visits, records 0 to 5, are enough, as each of them sets off an inner scan of
        // 300 records.
        return index < 5;
    });
    file.Close();
    QCOMPARE(mismatches, 0);
}

void TestRecordRanges::aTrailingPartialRecordIsNeverRead()
{
    // The 100 extra bytes are fewer than a staff card, so the file holds three whole records and a
    // remainder.
    m_folder.write(QStringLiteral("Dipendenti.pro"), staffRecords(3, 9) + QByteArray(100, 'x'));
    RecordFile file(m_folder.filePath(QStringLiteral("Dipendenti.pro")), StaffRecord::Size);
    file.Open();
    for (const Strategy strategy : {Strategy::WholeRecords, Strategy::RangesOnly}) {
        RecordRangeReader reader(file, {{0, StaffRecord::Size}}, strategy);
        qint64 seen = 0;
        // The comma operator counts the visit and then returns true, so the scan goes on.
        reader.scan([&](qint64, const RecordBytes &) { return ++seen, true; });
        QCOMPARE(seen, qint64(3));
    }
    file.Close();
}

void TestRecordRanges::indicesOutsideTheFileAreAccessErrors()
{
    m_folder.write(QStringLiteral("Dipendenti.pro"), staffRecords(2, 1));
    RecordFile file(m_folder.filePath(QStringLiteral("Dipendenti.pro")), StaffRecord::Size);
    file.Open();
    RecordRangeReader reader(file, {{0, 51}});
    const auto visitNothing = [](qint64, const RecordBytes &) { return true; };
    // With two records, index 2 is the first one past the end. It follows a valid index, so one
    // bad index among good ones is enough for the error.
    QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, reader.read({0, 2}, visitNothing));
    QVERIFY_THROWS_EXCEPTION(ArchiveAccessError, reader.read({-1}, visitNothing));
    // After the two errors the same reader must still serve valid indices, here in reverse order.
    // An exception would fail the test.
    reader.read({1, 0}, visitNothing);
    file.Close();
}

void TestRecordRanges::runsVisitEveryRecordOnceInFileOrder_data()
{
    QTest::addColumn<int>("strategy");
    QTest::addColumn<int>("threads");
    // Four thread counts with two strategies make eight rows. One thread is among them, so the run
    // order is also checked without any concurrency.
    for (const int threads : {1, 2, 3, 4}) {
        QTest::addRow("whole records, %d threads", threads) << int(Strategy::WholeRecords) << threads;
        QTest::addRow("ranges only, %d threads", threads) << int(Strategy::RangesOnly) << threads;
    }
}

void TestRecordRanges::runsVisitEveryRecordOnceInFileOrder()
{
    QFETCH(int, strategy);
    QFETCH(int, threads);
    // Several runs of either kind: a run of whole records is about 1 MiB.
    const QByteArray bytes = staffRecords(1301, 21);
    m_folder.write(QStringLiteral("Dipendenti.pro"), bytes);
    RecordFile file(m_folder.filePath(QStringLiteral("Dipendenti.pro")), StaffRecord::Size);
    file.Open();
    const std::vector<ByteRange> ranges = {{0, 51}, {2404, 15}};
    RecordRangeReader reader(file, ranges, Strategy(strategy));
    // This is called from several threads at once. It only reads the ranges and the array, which
    // don't change during the scan, so it takes no lock.
    const auto sameBytes = [&](qint64 index, const RecordBytes &record) {
        for (const ByteRange &range : ranges) {
            if (QByteArray(record.at(range.offset), range.length)
                != bytes.mid(index * StaffRecord::Size + range.offset, range.length))
                return false;
        }
        return true;
    };
    // What each run saw, and the runs each thread took.
    struct Seen {
        // Guards both maps while worker threads look up or add entries.
        std::mutex mutex;
        std::map<qint64, std::vector<qint64>> byRun;
        std::map<int, std::vector<qint64>> runsOf;
    };
    // Makes the function that the scan calls with a thread and a run, and which returns the
    // visitor for the records of that run.
    const auto visitInto = [&](Seen &seen) {
        return [&](int thread, qint64 run) -> RecordRangeReader::Visit {
            std::vector<qint64> *records = nullptr;
            {
                // The lock covers the map lookups alone. The pointer stays valid after it is
                // released, because inserting into a std::map doesn't move the elements already
                // there.
                const std::lock_guard lock(seen.mutex);
                seen.runsOf[thread].push_back(run);
                records = &seen.byRun[run];
            }
            // The pointer is captured by value, since the local variable is gone when the visitor
            // is called. The vector belongs to this run alone, so adding to it needs no lock.
            return [&, records](qint64 index, const RecordBytes &record) {
                // A record with wrong bytes is noted as -1, which makes the later comparison with
                // the expected indices fail.
                records->push_back(sameBytes(index, record) ? index : -1);
                return true;
            };
        };
    };
    // Makes the function called as runs end. It expects run numbers 0, 1, 2 and so on without
    // gaps, and appends what each run saw, so the joined list is in file order only if the runs
    // end in order.
    const auto joinInto = [](Seen &seen, std::vector<qint64> &all, qint64 &ended) {
        return [&](qint64 run) {
            QCOMPARE(run, ended++);
            all.insert(all.end(), seen.byRun[run].begin(), seen.byRun[run].end());
        };
    };
    // A thread may skip numbers that others took, but those it took itself must rise: 0, 2, 5
    // passes and 2, 0 doesn't.
    const auto takenInOrder = [](const Seen &seen) {
        for (const auto &[thread, runs] : seen.runsOf) {
            if (!std::is_sorted(runs.begin(), runs.end()))
                return false;
        }
        return true;
    };

    Seen scanned;
    std::vector<qint64> allScanned;
    qint64 runsEnded = 0;
    // Both bounds lie inside the file, so the first run starts after record 0 and the last ends
    // before record 1300.
    reader.scanInRuns(threads, visitInto(scanned), joinInto(scanned, allScanned, runsEnded), 5, 1298);
    std::vector<qint64> expected;
    for (qint64 index = 5; index < 1298; ++index)
        expected.push_back(index);
    QCOMPARE(allScanned, expected);
    // A single run would leave the joining of runs untested.
    QVERIFY(runsEnded > 1);
    QCOMPARE(runsEnded, qint64(scanned.byRun.size()));
    QVERIFY(takenInOrder(scanned));
    // There may be fewer threads than asked for, since one thread can take several runs before
    // another gets its first.
    QVERIFY(int(scanned.runsOf.size()) <= threads);

    // Each run, once visited, reads other ranges of every third record it
    // visited, on its own thread, with a second reader of the same file.
    const std::vector<ByteRange> otherRanges = {{600, 40}};
    RecordRangeReader again(file, otherRanges, Strategy(strategy));
    std::mutex mutex;
    std::map<qint64, int> threadOfRun;
    std::map<qint64, std::vector<qint64>> chosenInRun;
    std::map<qint64, std::vector<qint64>> rereadInRun;
    // Notes which thread visits the run and collects the indices divisible by three, as work for
    // the step that follows the run.
    const auto chooseEveryThird = [&](int thread, qint64 run) -> RecordRangeReader::Visit {
        std::vector<qint64> *chosen = nullptr;
        {
            const std::lock_guard lock(mutex);
            threadOfRun[run] = thread;
            chosen = &chosenInRun[run];
        }
        return [chosen](qint64 index, const RecordBytes &) {
            if (index % 3 == 0)
                chosen->push_back(index);
            return true;
        };
    };
    // Set from worker threads and read after the scan, hence atomic.
    std::atomic<bool> finishedElsewhere = false;
    const auto rereadChosen = [&](int thread, qint64 run) {
        const std::vector<qint64> *chosen = nullptr;
        std::vector<qint64> *rereadPtr = nullptr;
        {
            const std::lock_guard lock(mutex);
            // The step after a run must happen on the thread that visited it. The map lookup
            // throws if the run was never started.
            if (threadOfRun.at(run) != thread)
                finishedElsewhere = true;
            chosen = &chosenInRun.at(run);
            rereadPtr = &rereadInRun[run];
        }
        std::vector<qint64> &reread = *rereadPtr;
        // The reading happens outside the lock, so that threads don't wait for each other's file
        // access. The two vectors stay where they are while other runs are added to the maps.
        again.readVisited(*chosen, [&](qint64 index, const RecordBytes &record) {
            // Offset 600 belongs to the second reader's range. The first reader was not asked for
            // these bytes.
            const bool same = QByteArray(record.at(600), 40) == bytes.mid(index * StaffRecord::Size + 600, 40);
            reread.push_back(same ? index : -1);
            return true;
        });
    };
    std::vector<qint64> allReread;
    runsEnded = 0;
    // This call takes three functions: the first gives the visitor of a run, the second works on
    // the run once visited, and the last joins the results in run order. It has no bounds, so it
    // covers all 1301 records.
    reader.scanInRuns(threads, chooseEveryThird, rereadChosen, [&](qint64 run) {
        QCOMPARE(run, runsEnded++);
        allReread.insert(allReread.end(), rereadInRun[run].begin(), rereadInRun[run].end());
    });
    // From 0 to 1299 in steps of three, 434 indices, whatever the number of runs or threads.
    std::vector<qint64> everyThird;
    for (qint64 index = 0; index < 1301; index += 3)
        everyThird.push_back(index);
    QCOMPARE(allReread, everyThird);
    QVERIFY(!finishedElsewhere);
    file.Close();
}

void TestRecordRanges::aFailedRunEndsTheScanAfterTheEarlierRuns()
{
    m_folder.write(QStringLiteral("Dipendenti.pro"), staffRecords(1100, 23));
    RecordFile file(m_folder.filePath(QStringLiteral("Dipendenti.pro")), StaffRecord::Size);
    file.Open();
    // Runs of 256 records; the third fails at its 89th record.
    RecordRangeReader reader(file, {{0, 51}}, Strategy::RangesOnly);
    std::mutex mutex;
    std::map<qint64, int> seenInRun;
    std::vector<qint64> ended;
    const auto visitOf = [&](int, qint64 run) -> RecordRangeReader::Visit {
        return [&, run](qint64 index, const RecordBytes &) {
            // Run 2 starts at record 512, so record 600 is its 89th and 88 records are counted
            // before the error. The throw comes before the lock is taken.
            if (index == 600)
                throw ArchiveAccessError(file.path(), QStringLiteral("read failed"));
            // Unlike the per-run vectors of the test above, the counter is looked up and raised
            // under the lock, because each visit goes through the shared map.
            const std::lock_guard lock(mutex);
            ++seenInRun[run];
            return true;
        };
    };
    // The error thrown inside a visit must come out of scanInRuns itself, after the runs have been
    // reported.
    QVERIFY_THROWS_EXCEPTION(ArchiveAccessError,
                             reader.scanInRuns(2, visitOf, [&](qint64 run) { ended.push_back(run); }));
    // The failed run is reported too, after the two before it. A second thread may already have
    // begun run 3, but that run must not be reported, and its count is left unchecked because it
    // depends on timing.
    QCOMPARE(ended, (std::vector<qint64>{0, 1, 2}));
    QCOMPARE(seenInRun[0], 256);
    QCOMPARE(seenInRun[1], 256);
    QCOMPARE(seenInRun[2], 88);
    // The reader serves the next scan as before.
    int seen = 0;
    reader.scan([&](qint64, const RecordBytes &) { return ++seen, true; });
    QCOMPARE(seen, 1100);
    file.Close();
}

void TestRecordRanges::rangesAreJoinedAndTheCheaperWayChosen()
{
    // An empty file will do, since the checks concern the joined ranges and the chosen strategy,
    // not any content.
    m_folder.write(QStringLiteral("2019.prg"), QByteArray());
    RecordFile projects(m_folder.filePath(QStringLiteral("2019.prg")), ProjectRecord::Size);
    projects.Open();
    // Overlapping and touching ranges become one; far ones stay apart.
    RecordRangeReader reader(projects, {{56161, 13}, {10, 20}, {0, 15}, {30, 5}});
    // Sorted, 0 to 15 overlaps 10 to 30, which touches 30 to 35, so the three become one range of
    // 35 bytes. The range at 56161 stays by itself.
    QCOMPARE(reader.readRanges(), (std::vector<ByteRange>{{0, 35}, {56161, 13}}));
    // A few fields of a large card are read by themselves where the system
    // takes the reads in batches; where each read is a call of its own (on
    // Windows) whole cards cost less.
    QCOMPARE(reader.readsWholeRecords(), ReadRing::ofThisThread() == nullptr);
    // A range that covers the record leaves nothing to save by reading ranges.
    QVERIFY(RecordRangeReader(projects, {{0, ProjectRecord::Size}}).readsWholeRecords());
    projects.Close();

    m_folder.write(QStringLiteral("Dipendenti.pro"), QByteArray());
    RecordFile staff(m_folder.filePath(QStringLiteral("Dipendenti.pro")), StaffRecord::Size);
    staff.Open();
    // A staff card is small: reading it whole costs less than reading its
    // fields one by one.
    QVERIFY(RecordRangeReader(staff, {{2404, 15}}).readsWholeRecords());
    // Nothing in the file: nothing visited.
    bool visited = false;
    RecordRangeReader(staff, {{2404, 15}}).scan([&](qint64, const RecordBytes &) {
        // This is an assignment, not a comparison: it notes the visit and returns true.
        return visited = true;
    });
    QVERIFY(!visited);
    staff.Close();
}

void TestRecordRanges::ringReadsEqualReadCalls()
{
    const QByteArray bytes = randomRecords(1, 300000, 21);
    m_folder.write(QStringLiteral("data.bin"), bytes);
    QFile file(m_folder.filePath(QStringLiteral("data.bin")));
    QVERIFY(file.open(QIODevice::ReadOnly));

    // More reads than the ring holds at once, of every length.
    QRandomGenerator random(4);
    constexpr int Reads = 700;
    // Every read has a slot of 600 bytes, while lengths go from 1 to 599, so reads can't overlap
    // in memory. Both buffers start as zeros, so the gaps between reads match and the buffers can
    // be compared whole.
    QByteArray byRing(Reads * 600, '\0');
    QByteArray byCalls(Reads * 600, '\0');
    std::vector<PositionedRead> ringReads;
    std::vector<PositionedRead> callReads;
    for (int i = 0; i < Reads; ++i) {
        const int length = random.bounded(1, 600);
        // The offset stays below size minus length, so each of these reads ends inside the file.
        const qint64 offset = random.bounded(qint64(bytes.size() - length));
        ringReads.push_back({offset, length, byRing.data() + i * 600});
        callReads.push_back({offset, length, byCalls.data() + i * 600});
    }
    // The single calls are checked against the source bytes first, which makes them the measure
    // for the ring below.
    QCOMPARE(readEach(file.handle(), callReads), 0);
    for (int i = 0; i < Reads; ++i) {
        QCOMPARE(QByteArray(callReads[i].into, callReads[i].length),
                 bytes.mid(callReads[i].offset, callReads[i].length));
    }
    // A read beyond the end of the file fails either way.
    char beyond[8];
    // The read starts four bytes before the end and asks for eight, so half of it can't be filled.
    // A short read must count as a failure.
    const PositionedRead pastEnd{bytes.size() - 4, 8, beyond};
    QCOMPARE(readEach(file.handle(), {&pastEnd, 1}), -1);

    ReadRing *ring = ReadRing::ofThisThread();
    // Skipping ends the test here, but the checks of the single calls above have already run.
    if (!ring)
        QSKIP("This system offers no submission ring; the reads are made one call each.");
    // The counter keeps adding up, so the difference before and after is compared with the sum of
    // the lengths asked for.
    const qint64 before = ReadRing::bytesRead();
    QCOMPARE(ring->readAll(file.handle(), ringReads), 0);
    QCOMPARE(byRing, byCalls);
    qint64 asked = 0;
    for (const PositionedRead &read : ringReads)
        asked += read.length;
    QCOMPARE(ReadRing::bytesRead() - before, asked);
    QCOMPARE(ring->readAll(file.handle(), {&pastEnd, 1}), -1);
}

void TestRecordRanges::storedTextsTrimAndCompareAsTheirCharactersDo_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("needle");
    QTest::newRow("letters folded both ways") << QByteArray("  GRossi\t") << QStringLiteral("rOSS");
    QTest::newRow("a trailing blank is part of the needle") << QByteArray("Rossi") << QStringLiteral("Rossi ");
    // Byte c8 is È, and only ASCII letters are folded, so è must not find it. In such literals the
    // escape takes in every hex digit that follows: a letter from a to f straight after it would
    // become part of the byte.
    QTest::newRow("accented capitals are not folded") << QByteArray("\xc8lla") << QStringLiteral("èlla");
    QTest::newRow("accented letters as stored") << QByteArray("citt\xe0") << QStringLiteral("CITTà");
    QTest::newRow("euro sign") << QByteArray("Tot. \x80 12") << QStringLiteral("€ 1");
    // A character without a byte in this encoding must not be turned into a question mark and then
    // match the one stored here.
    QTest::newRow("a character no stored text holds") << QByteArray("Rossi?") << QStringLiteral("中");
    QTest::newRow("a question mark is itself") << QByteArray("Rossi?") << QStringLiteral("?");
    // Byte 81 has no printable character and stands for U+0081. The z next to it still folds.
    QTest::newRow("a byte that is a control character") << QByteArray("a\x81z") << QStringLiteral("\u0081Z");
    QTest::newRow("only blanks and controls") << QByteArray(" \x01\x1f ") << QStringLiteral(" ");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("x");
}

void TestRecordRanges::storedTextsTrimAndCompareAsTheirCharactersDo()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, needle);
    // The decoded text is the measure for both checks: trimming the bytes must equal trimming the
    // characters, and a search in the bytes must answer as a search in the characters does.
    const QString text = fromCp1252(stored);
    QCOMPARE(fromCp1252(trimStored(stored).toByteArray()), Trim(text));
    QCOMPARE(FoldedNeedle(needle).occursIn(stored),
             lowerCaseAscii(text).contains(lowerCaseAscii(needle)));
}

void TestRecordRanges::randomNeedlesOccurAsInTheirCharacters()
{
    // Few letters, so that needles often occur.
    const QString alphabet = QStringLiteral("aAbB èÈ€?\u0081");
    QRandomGenerator random(8);
    // Lengths go from 0 to the given longest, so empty texts and empty needles occur as well.
    const auto randomText = [&](int longest) {
        QString text;
        for (int i = random.bounded(longest + 1); i > 0; --i)
            text += alphabet[random.bounded(alphabet.size())];
        return text;
    };
    for (int i = 0; i < 2000; ++i) {
        const QString text = randomText(12);
        const QString needle = randomText(3);
        // The expected answer comes from the text before conversion, so a letter added to the
        // alphabet must have a byte of its own in the encoding. Otherwise the two sides would
        // search different texts.
        const QByteArray stored = toCp1252(text);
        QCOMPARE(FoldedNeedle(needle).occursIn(stored),
                 lowerCaseAscii(text).contains(lowerCaseAscii(needle)));
    }
}

// Runs the tests with a core application, without a window system. The moc file is included
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRecordRanges)
#include "tst_recordranges.moc"
