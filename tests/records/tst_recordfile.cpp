/*
 * Checks the file of equal-sized records underneath the archives: opening, counting, reading,
 * overwriting, appending and scanning, and what happens when a write fails or another handle holds
 * the file. The tests set up a file as raw bytes, act through RecordFile, and compare the raw
 * bytes again afterwards. Two rules run through them: a refused action raises ArchiveAccessError
 * and leaves the file as it was, and bytes behind the last whole record are not a record. The
 * later tests cover the journal that makes a failed write reversible and the lock that readers
 * share and a writer holds alone.
 */
#include "records/recordfile.h"

#include "fulldisk.h"
#include "ordinaryrights.h"
#include "testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <chrono>
#include <optional>
#include <thread>


using namespace std::chrono_literals;

namespace {

// Ten bytes make the arithmetic easy to follow: record k starts at byte 10 * k. The limits in the
// table for failing writes are worked out from this size.
constexpr qint64 RecordSize = 10;

// Record k of a test file: ten bytes that tell which record they are.
QByteArray recordOf(char tag)
{
    return QByteArray(RecordSize, tag);
}

// One letter stands for one record: "ab" gives 20 bytes, ten of a and ten of b.
QByteArray records(const QByteArray &tags)
{
    QByteArray bytes;
    for (char tag : tags)
        bytes += recordOf(tag);
    return bytes;
}

// Runs an operation and answers the access error it raised.
template <class Operation>
std::optional<ArchiveAccessError> accessErrorOf(Operation operation)
{
    // Other exceptions are not caught here, so an error of the wrong kind fails the test instead
    // of passing for a refusal.
    try {
        operation();
    } catch (const ArchiveAccessError &error) {
        // The error is copied into the result, as the caught object does not outlive the handler.
        return error;
    }
    return std::nullopt;
}

// The bytes of every file of the folder, by name: what a failed action must
// leave exactly as it found.
QMap<QString, QByteArray> folderContents(const TestFolder &folder)
{
    // Names are part of the comparison, so a journal left beside the file counts as a difference
    // even when the file itself is intact.
    QMap<QString, QByteArray> contents;
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files))
        contents.insert(name, folder.read(name));
    return contents;
}

// While it lives, an action waits this long for another instance's lock.
class ShortPatience
{
public:
    // The wait is set for the whole process, not for one file. Tests therefore keep the object as
    // a local, whose destructor resets the wait on an early return from a failed check too.
    explicit ShortPatience(std::chrono::milliseconds wait) { FileLock::setPatience(wait); }
    // Zero has to bring back the ordinary wait and not mean "do not wait":
    // aLockLetGoWhileWaitingIsTaken runs after a test that ends here, and its reader must hold out
    // for some 300 ms.
    ~ShortPatience() { FileLock::setPatience(0ms); }
};

} // namespace

class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void aMissingFileReadsEmptyAndOnlyAWriterCreatesIt();
    void openLeavesAnExistingFileUntouched();
    void aDirectoryInPlaceOfTheFileIsAnAccessError();
    void aFileWithoutRightsIsAnAccessErrorAndStaysAsItWas();
    void countIgnoresATrailingPartialRecord();
    void appendWritesOverThePartialRecord();
    void appendAnswersOneBasedPositions();
    void writeAtRewritesOnlyItsRecord();
    void readAtAnswersTheRecordAtItsIndex();
    void indexesOutsideTheFileAreAccessErrors();
    void recordsOfTheWrongSizeAreRefused();
    void aFileThatIsNotOpenIsAnAccessError();
    void scanVisitsRecordsInOrderFromTheGivenIndex();
    void scanStopsWhenTheVisitorSaysSo();
    void scanCrossesItsReadBufferAndHandsOutIndependentRecords();
    void closeReleasesTheFileAndItOpensAgain();

    void aWriteThatFailsLeavesTheFileAsItWas_data();
    void aWriteThatFailsLeavesTheFileAsItWas();
    void aJournalThatIsNoJournalIsRemovedAndTheFileKept_data();
    void aJournalThatIsNoJournalIsRemovedAndTheFileKept();
    void readersShareTheFileAndAWriterHasItAlone();
    void aLockLetGoWhileWaitingIsTaken();
    void aReaderTurnedWriterWaitsForTheOtherReaders();
};

void TestRecordFile::aMissingFileReadsEmptyAndOnlyAWriterCreatesIt()
{
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("new.dat"));
    RecordFile file(path, RecordSize);
    // A missing file is no error for a reader: the handle counts as open and holds 0 records.
    file.Open();
    QVERIFY(file.isOpen());
    QCOMPARE(file.Count(), 0);
    file.Close();
    // Reading needs no write access and creates nothing; a save creates
    // the file.
    QVERIFY(!QFileInfo::exists(path));
    file.Open(RecordFile::Access::Write);
    QCOMPARE(file.Count(), 0);
    file.Close();
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestRecordFile::openLeavesAnExistingFileUntouched()
{
    TestFolder folder;
    // Two records and three stray bytes, 23 in all. Opening must not trim the stray ones.
    const QByteArray content = records("ab") + "xyz";
    folder.write(QStringLiteral("old.dat"), content);
    {
        RecordFile file(folder.filePath(QStringLiteral("old.dat")), RecordSize);
        file.Open();
        QCOMPARE(file.Count(), 2);
        file.Close();
    }
    QCOMPARE(folder.read(QStringLiteral("old.dat")), content);
}

void TestRecordFile::aDirectoryInPlaceOfTheFileIsAnAccessError()
{
    TestFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("2017.prg")));
    const QString path = folder.filePath(QStringLiteral("2017.prg"));
    RecordFile file(path, RecordSize);
    const auto error = accessErrorOf([&] { file.Open(); });
    QVERIFY(error.has_value());
    // The error names the file, which is what lets a caller tell the user where the trouble is.
    QCOMPARE(error->path(), path);
    QVERIFY2(!error->systemError().isEmpty(), "the system's reason travels with the error");
    QVERIFY(!file.isOpen());
    QVERIFY(QFileInfo(path).isDir());
}

void TestRecordFile::aFileWithoutRightsIsAnAccessErrorAndStaysAsItWas()
{
    const OrdinaryRights rights;
    // On Unix the superuser may write to a file whatever its mode. The refusal expected below
    // would then not come, so the test is skipped.
    if (!rights.apply())
        QSKIP("file modes do not apply here, so a file without rights cannot be made");
    TestFolder folder;
    const QByteArray content = records("abc");
    folder.write(QStringLiteral("locked.dat"), content);
    const QString path = folder.filePath(QStringLiteral("locked.dat"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    RecordFile file(path, RecordSize);
    // Reading needs no write access; an action that saves does.
    file.Open(RecordFile::Access::Read);
    QCOMPARE(file.Count(), 3);
    file.Close();
    // The handle has just read the same file without trouble, so the refusal is due to the access
    // asked for.
    const auto error = accessErrorOf([&] { file.Open(RecordFile::Access::Write); });
    QVERIFY(error.has_value());
    QVERIFY(!error->systemError().isEmpty());
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(folder.read(QStringLiteral("locked.dat")), content);
}

void TestRecordFile::countIgnoresATrailingPartialRecord()
{
    TestFolder folder;
    // Nine bytes are the longest remainder that is not yet a record: 39 bytes divided by 10 count
    // as 3.
    folder.write(QStringLiteral("f.dat"), records("abc") + QByteArray(RecordSize - 1, 'z'));
    RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
    file.Open();
    QCOMPARE(file.Count(), 3);
    // Index 3 points at bytes that do exist. They must be refused all the same, since no whole
    // record lies there.
    QVERIFY(accessErrorOf([&] { file.ReadAt(3); }).has_value());
}

void TestRecordFile::appendWritesOverThePartialRecord()
{
    TestFolder folder;
    const QByteArray whole = records("abc");
    // The file is 34 bytes long. The new record starts at 30 and covers the four stray bytes,
    // which gives 40. Starting at 34 would put it out of step with the record size.
    folder.write(QStringLiteral("f.dat"), whole + "zzzz");
    {
        RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
        file.Open();
        // The file was opened without asking for write access. Append must obtain that by itself.
        QCOMPARE(file.Append(recordOf('d')), 4);
        QCOMPARE(file.Count(), 4);
        file.Close();
    }
    QCOMPARE(folder.read(QStringLiteral("f.dat")), whole + recordOf('d'));
}

void TestRecordFile::appendAnswersOneBasedPositions()
{
    TestFolder folder;
    RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
    // No file exists yet and a reader's Open does not make one, so the first Append has to create
    // it.
    file.Open();
    QCOMPARE(file.Append(recordOf('a')), 1);
    QCOMPARE(file.Append(recordOf('b')), 2);
    QCOMPARE(file.Append(recordOf('c')), 3);
    file.Close();
    QCOMPARE(folder.read(QStringLiteral("f.dat")), records("abc"));
}

void TestRecordFile::writeAtRewritesOnlyItsRecord()
{
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("abc") + "zz");
    {
        RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
        file.Open();
        file.WriteAt(1, recordOf('X'));
        file.Close();
    }
    // An overwrite leaves the stray bytes at the end alone. Append is the operation that replaces
    // them.
    QCOMPARE(folder.read(QStringLiteral("f.dat")), records("aXc") + "zz");
}

void TestRecordFile::readAtAnswersTheRecordAtItsIndex()
{
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("abc"));
    RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
    file.Open();
    // The records are read out of order, so an implementation that followed the file's current
    // position and ignored the index would fail.
    QCOMPARE(file.ReadAt(2), recordOf('c'));
    QCOMPARE(file.ReadAt(0), recordOf('a'));
    QCOMPARE(file.ReadAt(1), recordOf('b'));
}

void TestRecordFile::indexesOutsideTheFileAreAccessErrors()
{
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("ab"));
    {
        RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
        file.Open();
        QVERIFY(accessErrorOf([&] { file.ReadAt(-1); }).has_value());
        QVERIFY(accessErrorOf([&] { file.ReadAt(2); }).has_value());
        QVERIFY(accessErrorOf([&] { file.WriteAt(-1, recordOf('X')); }).has_value());
        // Positions never change: writing past the last record is no append.
        QVERIFY(accessErrorOf([&] { file.WriteAt(2, recordOf('X')); }).has_value());
        // Index 5 would also leave a hole of three records between the old end and the new one.
        QVERIFY(accessErrorOf([&] { file.WriteAt(5, recordOf('X')); }).has_value());
        file.Close();
    }
    QCOMPARE(folder.read(QStringLiteral("f.dat")), records("ab"));
}

void TestRecordFile::recordsOfTheWrongSizeAreRefused()
{
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("ab"));
    {
        RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
        file.Open();
        // Eleven bytes at index 0 would spill into the first byte of the next record.
        QVERIFY(accessErrorOf([&] { file.WriteAt(0, QByteArray(RecordSize + 1, 'X')); })
                    .has_value());
        // Nine bytes would leave a partial record at the end, which would not be counted.
        QVERIFY(accessErrorOf([&] { file.Append(QByteArray(RecordSize - 1, 'X')); }).has_value());
        file.Close();
    }
    QCOMPARE(folder.read(QStringLiteral("f.dat")), records("ab"));
}

void TestRecordFile::aFileThatIsNotOpenIsAnAccessError()
{
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("ab"));
    RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
    // The file exists and has records, so the errors come from the missing Open alone.
    QVERIFY(accessErrorOf([&] { file.Count(); }).has_value());
    QVERIFY(accessErrorOf([&] { file.ReadAt(0); }).has_value());
    QVERIFY(accessErrorOf([&] { file.Append(recordOf('c')); }).has_value());
    QVERIFY(accessErrorOf([&] { file.scan([](qint64, const QByteArray &) { return true; }); })
                .has_value());
    // Close is the exception: on a handle that was not opened it does nothing, so cleaning up
    // needs no check beforehand.
    QVERIFY(!accessErrorOf([&] { file.Close(); }).has_value());
    QCOMPARE(folder.read(QStringLiteral("f.dat")), records("ab"));
}

void TestRecordFile::scanVisitsRecordsInOrderFromTheGivenIndex()
{
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("abcde") + "zz");
    RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
    file.Open();

    QList<qint64> indexes;
    QByteArray tags;
    // The first byte is enough to identify a record, as all ten are the same letter.
    const auto collect = [&](qint64 index, const QByteArray &record) {
        indexes << index;
        tags += record.left(1);
        return true;
    };
    file.scan(collect);
    QCOMPARE(indexes, (QList<qint64>{0, 1, 2, 3, 4}));
    QCOMPARE(tags, QByteArray("abcde"));

    indexes.clear();
    tags.clear();
    file.scan(collect, 3);
    QCOMPARE(indexes, (QList<qint64>{3, 4}));
    QCOMPARE(tags, QByteArray("de"));

    indexes.clear();
    // Starting right behind the last record is an empty scan and not an error, unlike ReadAt with
    // the same index.
    file.scan(collect, 5);
    QVERIFY(indexes.isEmpty());
}

void TestRecordFile::scanStopsWhenTheVisitorSaysSo()
{
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("abcde"));
    RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
    file.Open();
    QList<qint64> visited;
    file.scan([&](qint64 index, const QByteArray &) {
        visited << index;
        // The answer false comes at index 2, after that record was handed over. So the stopping
        // record is itself visited and 3 and 4 are not.
        return index < 2;
    });
    QCOMPARE(visited, (QList<qint64>{0, 1, 2}));
}

void TestRecordFile::scanCrossesItsReadBufferAndHandsOutIndependentRecords()
{
    // Records big enough that a scan of a few of them needs several reads,
    // the last one partial.
    constexpr qint64 bigSize = 300 * 1024;
    constexpr int count = 7;
    TestFolder folder;
    QByteArray content;
    for (int i = 0; i < count; ++i) {
        // A record is one letter with a digit as its last byte, so a scan that is off by a single
        // byte at a buffer boundary gives a different content.
        QByteArray record(bigSize, static_cast<char>('a' + i));
        record[bigSize - 1] = static_cast<char>('0' + i);
        content += record;
    }
    folder.write(QStringLiteral("big.dat"), content);

    RecordFile file(folder.filePath(QStringLiteral("big.dat")), bigSize);
    file.Open();
    QList<QByteArray> kept;
    file.scan([&](qint64 index, const QByteArray &record) {
        // Records 0, 2, 4 and 6 are kept and compared after the scan has ended. If the visitor
        // were given a view into a buffer that is filled again, the early ones would have changed
        // by then.
        if (index % 2 == 0)
            kept << record;
        return true;
    });
    QCOMPARE(kept.size(), 4);
    for (int k = 0; k < kept.size(); ++k)
        QCOMPARE(kept[k], content.mid(2 * k * bigSize, bigSize));
}

void TestRecordFile::closeReleasesTheFileAndItOpensAgain()
{
    TestFolder folder;
    RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
    file.Open();
    file.Append(recordOf('a'));
    file.Close();
    QVERIFY(!file.isOpen());
    // Callers may close a handle without knowing whether it is still open.
    file.Close(); // closing twice is harmless
    file.Open();
    QCOMPARE(file.Count(), 1);
    QCOMPARE(file.ReadAt(0), recordOf('a'));
}

void TestRecordFile::aWriteThatFailsLeavesTheFileAsItWas_data()
{
    // Ten records of ten bytes and a partial one of five: 105 bytes. A write
    // first puts the bytes it replaces in the journal beside the file (32
    // bytes of head, the bytes kept, 32 of checksum), so a limit below that
    // stops the journal itself.
    QTest::addColumn<int>("index"); // -1: append
    QTest::addColumn<int>("limit"); // the size past which no file may grow

    // Record 8 covers bytes 80 to 89, so five bytes are replaced before the limit of 85 stops the
    // write. The journal takes 32 + 10 + 32 = 74 bytes and still fits.
    QTest::newRow("overwrite cut inside the record") << 8 << 85;
    QTest::newRow("overwrite refused at its first byte") << 8 << 80;
    // The journal needs 74 bytes and may have 60, so the write must be given up before the file is
    // touched.
    QTest::newRow("overwrite with no room for the journal") << 8 << 60;
    // An append starts at byte 100, over the five stray bytes. Its journal keeps those five and
    // takes 32 + 5 + 32 = 69 bytes. Three bytes of the record go in before the limit.
    QTest::newRow("append cut inside the record") << -1 << 103;
    // The file had 105 bytes and reaches 108 before the failure. Putting back the old bytes is not
    // enough here: the file must also be cut to its former length.
    QTest::newRow("append that grew the file before failing") << -1 << 108;
    QTest::newRow("append on a full disk") << -1 << 100;
    // The limit of 40 is below the 69 bytes of the journal, so again the file itself is not
    // written to.
    QTest::newRow("append with no room for the journal") << -1 << 40;
}

void TestRecordFile::aWriteThatFailsLeavesTheFileAsItWas()
{
    QFETCH(int, index);
    QFETCH(int, limit);
    if (!FullDisk::Possible)
        QSKIP("This system cannot make a full disk for one process");

    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("abcdefghij") + "zzzzz");
    // Taken before the file is opened, so the comparison at the end covers everything the handle
    // did.
    const auto before = folderContents(folder);
    RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
    file.Open(RecordFile::Access::Write);
    std::optional<ArchiveAccessError> error;
    {
        // The block ends the limit's life right after the failing write, so the checks below do
        // not run under it.
        FullDisk fullDisk{rlim_t(limit)};
        error = accessErrorOf([&] {
            if (index < 0)
                file.Append(recordOf('N'));
            else
                file.WriteAt(index, recordOf('N'));
        });
    }
    QVERIFY(error.has_value());
    // The same handle must remain usable after the failure, and still see ten records.
    QCOMPARE(file.Count(), 10);
    file.Close();
    // The stray bytes must be back too, and no journal may be left in the folder.
    QCOMPARE(folderContents(folder), before);
}

void TestRecordFile::aJournalThatIsNoJournalIsRemovedAndTheFileKept_data()
{
    QTest::addColumn<QByteArray>("journal");

    QByteArray noise(300, Qt::Uninitialized);
    // The seed is fixed, so the noise is the same in every run.
    QRandomGenerator random(9);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QTest::newRow("random bytes") << noise;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("its mark and no more") << QByteArray("TRVJRNL1");
    // The head of a journal that would put the first record back, cut off
    // before its checksum: the write it announced never began.
    QByteArray torn("TRVJRNL1");
    // The numbers are stored as 8 raw bytes in the machine's own order. With the mark of 8 bytes
    // they make up the head of 32.
    for (qint64 number : {qint64(0), qint64(30), qint64(10)})
        torn += QByteArray(reinterpret_cast<const char *>(&number), 8);
    // These are the bytes that would overwrite the first record if the journal were believed. The
    // test would then read Q instead of a.
    torn += recordOf('Q');
    QTest::newRow("cut before its checksum") << torn;
}

void TestRecordFile::aJournalThatIsNoJournalIsRemovedAndTheFileKept()
{
    QFETCH(QByteArray, journal);

    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("abc"));
    // A journal is recognised by its name: that of the file with "-journal" added, in the same
    // folder.
    folder.write(QStringLiteral("f.dat-journal"), journal);
    RecordFile file(folder.filePath(QStringLiteral("f.dat")), RecordSize);
    // A plain reader's Open is enough to deal with a leftover journal. No save has to come first.
    file.Open();
    QCOMPARE(file.ReadAt(0), recordOf('a'));
    file.Close();
    QCOMPARE(folder.read(QStringLiteral("f.dat")), records("abc"));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("f.dat-journal"))));
}

void TestRecordFile::readersShareTheFileAndAWriterHasItAlone()
{
    // Two handles in one process lock each other out as two instances do.
    const ShortPatience patience(150ms);
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("ab"));
    const QString path = folder.filePath(QStringLiteral("f.dat"));

    RecordFile reader(path, RecordSize);
    RecordFile otherReader(path, RecordSize);
    RecordFile writer(path, RecordSize);
    reader.Open();
    otherReader.Open();
    QCOMPARE(otherReader.ReadAt(1), recordOf('b'));
    // Two readers got in side by side, but the writer waits out its 150 ms and gives up. It must
    // be left closed, so that it can try again below.
    QVERIFY(accessErrorOf([&] { writer.Open(RecordFile::Access::Write); }).has_value());
    QVERIFY(!writer.isOpen());
    // Both readers have to go: one shared lock still held would keep the writer out.
    reader.Close();
    otherReader.Close();

    writer.Open(RecordFile::Access::Write);
    QVERIFY(accessErrorOf([&] { reader.Open(); }).has_value());
    writer.Append(recordOf('c'));
    writer.Close();
    // The reader that was turned away opens with the same handle and sees the record added
    // meanwhile.
    reader.Open();
    QCOMPARE(reader.Count(), 3);
}

void TestRecordFile::aLockLetGoWhileWaitingIsTaken()
{
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("ab"));
    const QString path = folder.filePath(QStringLiteral("f.dat"));
    RecordFile writer(path, RecordSize);
    // The lock is taken before the thread starts, so the reader below is certain to find the file
    // held. From then until the join, the writer belongs to the thread.
    writer.Open(RecordFile::Access::Write);
    std::thread finishing([&] {
        std::this_thread::sleep_for(300ms);
        writer.WriteAt(1, recordOf('B'));
        writer.Close();
    });
    RecordFile reader(path, RecordSize);
    const auto error = accessErrorOf([&] { reader.Open(); });
    // The join comes before the first check. A failed check returns from the function, and
    // destroying a thread that was not joined ends the whole program.
    finishing.join();
    QVERIFY2(!error, error ? error->what() : "");
    // The new content shows that the reader got in after the write and not beside it.
    QCOMPARE(reader.ReadAt(1), recordOf('B'));
}

void TestRecordFile::aReaderTurnedWriterWaitsForTheOtherReaders()
{
    const ShortPatience patience(150ms);
    TestFolder folder;
    folder.write(QStringLiteral("f.dat"), records("ab"));
    const QString path = folder.filePath(QStringLiteral("f.dat"));
    RecordFile reader(path, RecordSize);
    RecordFile turned(path, RecordSize);
    reader.Open();
    turned.Open();
    // Both handles hold the file as readers. To append, this one needs it alone, and the other
    // reader does not let go within 150 ms.
    QVERIFY(accessErrorOf([&] { turned.Append(recordOf('c')); }).has_value());
    reader.Close();
    // The refusal left the handle open, so the same append succeeds once the other reader is gone.
    // Position 3 shows that the first attempt added nothing.
    QCOMPARE(turned.Append(recordOf('c')), 3);
    turned.Close();
    QCOMPARE(folder.read(QStringLiteral("f.dat")), records("abc"));
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
