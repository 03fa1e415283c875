#include "records/recordfile.h"

#include "testfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <optional>

#include <unistd.h>

namespace {

constexpr qint64 RecordSize = 10;

// Record k of a test file: ten bytes that tell which record they are.
QByteArray recordOf(char tag)
{
    return QByteArray(RecordSize, tag);
}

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
    try {
        operation();
    } catch (const ArchiveAccessError &error) {
        return error;
    }
    return std::nullopt;
}

} // namespace

class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    void openCreatesAMissingFileEmpty();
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
};

void TestRecordFile::openCreatesAMissingFileEmpty()
{
    TestFolder folder;
    const QString path = folder.filePath("new.dat");
    RecordFile file(path, RecordSize);
    file.Open();
    QVERIFY(file.isOpen());
    QCOMPARE(file.Count(), 0);
    file.Close();
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(QFileInfo(path).size(), 0);
}

void TestRecordFile::openLeavesAnExistingFileUntouched()
{
    TestFolder folder;
    const QByteArray content = records("ab") + "xyz";
    folder.write("old.dat", content);
    {
        RecordFile file(folder.filePath("old.dat"), RecordSize);
        file.Open();
        QCOMPARE(file.Count(), 2);
        file.Close();
    }
    QCOMPARE(folder.read("old.dat"), content);
}

void TestRecordFile::aDirectoryInPlaceOfTheFileIsAnAccessError()
{
    TestFolder folder;
    QVERIFY(QDir(folder.path()).mkdir("2017.prg"));
    const QString path = folder.filePath("2017.prg");
    RecordFile file(path, RecordSize);
    const auto error = accessErrorOf([&] { file.Open(); });
    QVERIFY(error.has_value());
    QCOMPARE(error->path(), path);
    QVERIFY2(!error->systemError().isEmpty(), "the system's reason travels with the error");
    QVERIFY(!file.isOpen());
    QVERIFY(QFileInfo(path).isDir());
}

void TestRecordFile::aFileWithoutRightsIsAnAccessErrorAndStaysAsItWas()
{
    if (geteuid() == 0)
        QSKIP("root ignores file modes, so a file without rights cannot be made");
    TestFolder folder;
    const QByteArray content = records("abc");
    folder.write("locked.dat", content);
    const QString path = folder.filePath("locked.dat");
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    RecordFile file(path, RecordSize);
    const auto error = accessErrorOf([&] { file.Open(); });
    QVERIFY(error.has_value());
    QVERIFY(!error->systemError().isEmpty());
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(folder.read("locked.dat"), content);
}

void TestRecordFile::countIgnoresATrailingPartialRecord()
{
    TestFolder folder;
    folder.write("f.dat", records("abc") + QByteArray(RecordSize - 1, 'z'));
    RecordFile file(folder.filePath("f.dat"), RecordSize);
    file.Open();
    QCOMPARE(file.Count(), 3);
    QVERIFY(accessErrorOf([&] { file.ReadAt(3); }).has_value());
}

void TestRecordFile::appendWritesOverThePartialRecord()
{
    TestFolder folder;
    const QByteArray whole = records("abc");
    folder.write("f.dat", whole + "zzzz");
    {
        RecordFile file(folder.filePath("f.dat"), RecordSize);
        file.Open();
        QCOMPARE(file.Append(recordOf('d')), 4);
        QCOMPARE(file.Count(), 4);
        file.Close();
    }
    QCOMPARE(folder.read("f.dat"), whole + recordOf('d'));
}

void TestRecordFile::appendAnswersOneBasedPositions()
{
    TestFolder folder;
    RecordFile file(folder.filePath("f.dat"), RecordSize);
    file.Open();
    QCOMPARE(file.Append(recordOf('a')), 1);
    QCOMPARE(file.Append(recordOf('b')), 2);
    QCOMPARE(file.Append(recordOf('c')), 3);
    file.Close();
    QCOMPARE(folder.read("f.dat"), records("abc"));
}

void TestRecordFile::writeAtRewritesOnlyItsRecord()
{
    TestFolder folder;
    folder.write("f.dat", records("abc") + "zz");
    {
        RecordFile file(folder.filePath("f.dat"), RecordSize);
        file.Open();
        file.WriteAt(1, recordOf('X'));
        file.Close();
    }
    QCOMPARE(folder.read("f.dat"), records("aXc") + "zz");
}

void TestRecordFile::readAtAnswersTheRecordAtItsIndex()
{
    TestFolder folder;
    folder.write("f.dat", records("abc"));
    RecordFile file(folder.filePath("f.dat"), RecordSize);
    file.Open();
    QCOMPARE(file.ReadAt(2), recordOf('c'));
    QCOMPARE(file.ReadAt(0), recordOf('a'));
    QCOMPARE(file.ReadAt(1), recordOf('b'));
}

void TestRecordFile::indexesOutsideTheFileAreAccessErrors()
{
    TestFolder folder;
    folder.write("f.dat", records("ab"));
    {
        RecordFile file(folder.filePath("f.dat"), RecordSize);
        file.Open();
        QVERIFY(accessErrorOf([&] { file.ReadAt(-1); }).has_value());
        QVERIFY(accessErrorOf([&] { file.ReadAt(2); }).has_value());
        QVERIFY(accessErrorOf([&] { file.WriteAt(-1, recordOf('X')); }).has_value());
        // Positions never change: writing past the last record is no append.
        QVERIFY(accessErrorOf([&] { file.WriteAt(2, recordOf('X')); }).has_value());
        QVERIFY(accessErrorOf([&] { file.WriteAt(5, recordOf('X')); }).has_value());
        file.Close();
    }
    QCOMPARE(folder.read("f.dat"), records("ab"));
}

void TestRecordFile::recordsOfTheWrongSizeAreRefused()
{
    TestFolder folder;
    folder.write("f.dat", records("ab"));
    {
        RecordFile file(folder.filePath("f.dat"), RecordSize);
        file.Open();
        QVERIFY(accessErrorOf([&] { file.WriteAt(0, QByteArray(RecordSize + 1, 'X')); })
                    .has_value());
        QVERIFY(accessErrorOf([&] { file.Append(QByteArray(RecordSize - 1, 'X')); }).has_value());
        file.Close();
    }
    QCOMPARE(folder.read("f.dat"), records("ab"));
}

void TestRecordFile::aFileThatIsNotOpenIsAnAccessError()
{
    TestFolder folder;
    folder.write("f.dat", records("ab"));
    RecordFile file(folder.filePath("f.dat"), RecordSize);
    QVERIFY(accessErrorOf([&] { file.Count(); }).has_value());
    QVERIFY(accessErrorOf([&] { file.ReadAt(0); }).has_value());
    QVERIFY(accessErrorOf([&] { file.Append(recordOf('c')); }).has_value());
    QVERIFY(accessErrorOf([&] { file.Scan([](qint64, const QByteArray &) { return true; }); })
                .has_value());
    QVERIFY(!accessErrorOf([&] { file.Close(); }).has_value());
    QCOMPARE(folder.read("f.dat"), records("ab"));
}

void TestRecordFile::scanVisitsRecordsInOrderFromTheGivenIndex()
{
    TestFolder folder;
    folder.write("f.dat", records("abcde") + "zz");
    RecordFile file(folder.filePath("f.dat"), RecordSize);
    file.Open();

    QList<qint64> indexes;
    QByteArray tags;
    const auto collect = [&](qint64 index, const QByteArray &record) {
        indexes << index;
        tags += record.left(1);
        return true;
    };
    file.Scan(collect);
    QCOMPARE(indexes, (QList<qint64>{0, 1, 2, 3, 4}));
    QCOMPARE(tags, QByteArray("abcde"));

    indexes.clear();
    tags.clear();
    file.Scan(collect, 3);
    QCOMPARE(indexes, (QList<qint64>{3, 4}));
    QCOMPARE(tags, QByteArray("de"));

    indexes.clear();
    file.Scan(collect, 5);
    QVERIFY(indexes.isEmpty());
}

void TestRecordFile::scanStopsWhenTheVisitorSaysSo()
{
    TestFolder folder;
    folder.write("f.dat", records("abcde"));
    RecordFile file(folder.filePath("f.dat"), RecordSize);
    file.Open();
    QList<qint64> visited;
    file.Scan([&](qint64 index, const QByteArray &) {
        visited << index;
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
        QByteArray record(bigSize, static_cast<char>('a' + i));
        record[bigSize - 1] = static_cast<char>('0' + i);
        content += record;
    }
    folder.write("big.dat", content);

    RecordFile file(folder.filePath("big.dat"), bigSize);
    file.Open();
    QList<QByteArray> kept;
    file.Scan([&](qint64 index, const QByteArray &record) {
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
    RecordFile file(folder.filePath("f.dat"), RecordSize);
    file.Open();
    file.Append(recordOf('a'));
    file.Close();
    QVERIFY(!file.isOpen());
    file.Close(); // closing twice is harmless
    file.Open();
    QCOMPARE(file.Count(), 1);
    QCOMPARE(file.ReadAt(0), recordOf('a'));
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
