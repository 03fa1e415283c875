// A program folder shared by several instances of the program, each a real
// process working the same record file through the program's own code.
#include "records/filelock.h"
#include "records/projectrecord.h"
#include "records/regularfile.h"
#include "records/staffrecord.h"
#include "fulldisk.h"
#include "sharedcards.h"
#include "testfolder.h"
#include "turnprobe.h" // the Windows one on Windows
#include "workerprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <QtEndian>
#include <QTest>

#include <memory>
#include <thread>


namespace {

// Chooses the record file a test row works on. The helpers below turn it into the worker's
// argument, a path and a record size, so one test body serves both files.
enum class Archive { Staff, Project };

QString kindOf(Archive archive)
{
    return archive == Archive::Staff ? QStringLiteral("staff") : QStringLiteral("project");
}

// Call it while a TestFolder exists, as the tests here do: the folder comes first, then the path
// is worked out.
QString pathOf(Archive archive)
{
    return archive == Archive::Staff ? staffFilePath() : ProjectFilePath(QStringLiteral("2026"));
}

qint64 recordSizeOf(Archive archive)
{
    return archive == Archive::Staff ? StaffRecord::Size : ProjectRecord::Size;
}

// The marks of the file's cards in file order; a card that is no marked card
// (a torn one) has an empty tag.
template <class Record>
QList<CardMark> marksIn(const QString &path)
{
    QList<CardMark> marks;
    TypedRecordFile<Record> file(path);
    file.Open();
    file.scan([&](qint64, const Record &record) {
        marks.append(markOf(record).value_or(CardMark{}));
        return true;
    });
    file.Close();
    return marks;
}

QList<CardMark> marksIn(Archive archive)
{
    return archive == Archive::Staff ? marksIn<StaffRecord>(pathOf(archive))
                                     : marksIn<ProjectRecord>(pathOf(archive));
}

// Numbers start at 1, so the card at position 2 carries number 3.
void storeMarkedCards(Archive archive, const QString &tag, int count)
{
    if (archive == Archive::Staff) {
        StaffFile file;
        file.Open(StaffFile::Access::Write);
        for (int number = 1; number <= count; ++number)
            file.Append(markedStaffCard(tag, number));
    } else {
        ProjectFile file(pathOf(archive));
        file.Open(ProjectFile::Access::Write);
        for (int number = 1; number <= count; ++number)
            file.Append(markedProjectCard(tag, number));
    }
}

// Reads the raw bytes past the record classes, because opening the file through them would undo an
// interrupted save and change what a test wants to look at. A failed open gives an empty array,
// the same as an empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString journalOf(Archive archive)
{
    return pathOf(archive) + QStringLiteral("-journal");
}

} // namespace

Q_DECLARE_METATYPE(Archive)

class TestSharedArchive : public QObject
{
    Q_OBJECT

private slots:
    void twoInstancesAppendingAtOnceKeepEveryCard_data();
    void twoInstancesAppendingAtOnceKeepEveryCard();
    void twoInstancesSavingAsFastAsTheyCanTakeTurns_data();
    void twoInstancesSavingAsFastAsTheyCanTakeTurns();
    void aWriterThatWaitsSavesBeforeTheOneItWaitedForSavesAgain();
    void aReaderNeverMeetsACardHalfSaved_data();
    void aReaderNeverMeetsACardHalfSaved();
    void aSaveKilledHalfWayIsUndoneAtTheNextOpening_data();
    void aSaveKilledHalfWayIsUndoneAtTheNextOpening();
    void twoReadersTurningWritersAtOnceBothSave_data();
    void twoReadersTurningWritersAtOnceBothSave();
    void killsAtRandomMomentsOfSavesAndRecoveriesLeaveEveryCardWhole_data();
    void killsAtRandomMomentsOfSavesAndRecoveriesLeaveEveryCardWhole();
};

void TestSharedArchive::twoInstancesAppendingAtOnceKeepEveryCard_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<int>("count");

    QTest::newRow("staff file") << Archive::Staff << 1000;
    QTest::newRow("project year file") << Archive::Project << 1000;
}

void TestSharedArchive::twoInstancesAppendingAtOnceKeepEveryCard()
{
    QFETCH(Archive, archive);
    QFETCH(int, count);

    TestFolder folder;
    const QString path = pathOf(archive);
    const QString countText = QString::number(count);
    // Both workers are created before either is waited for, so their appends can overlap.
    WorkerProcess first({QStringLiteral("append"), kindOf(archive), path, countText,
                         QStringLiteral("A")});
    WorkerProcess second({QStringLiteral("append"), kindOf(archive), path, countText,
                          QStringLiteral("B")});
    QVERIFY(first.finish());
    QVERIFY(second.finish());

    // Two appends landing on the same place would leave the file short. For the staff file, with
    // records of 4043 bytes, the size must be 2 * 1000 * 4043 = 8086000.
    QCOMPARE(QFileInfo(path).size(), 2 * count * recordSizeOf(archive));
    QVERIFY(!QFile::exists(journalOf(archive)));
    // Every card whole, each exactly once, each instance's in its own order.
    QHash<QString, int> lastNumber;
    for (const CardMark &mark : marksIn(archive)) {
        QVERIFY2(!mark.tag.isEmpty(), "a torn card");
        // An unknown tag counts as 0, so each instance must begin with 1. The order A1, B1, B2, A2
        // passes; a second A2 fails because 3 is expected.
        QCOMPARE(mark.number, lastNumber.value(mark.tag) + 1);
        lastNumber[mark.tag] = mark.number;
    }
    // The loop cannot notice cards missing from an instance's end, so the last numbers are checked
    // too.
    QCOMPARE(lastNumber.value(QStringLiteral("A")), count);
    QCOMPARE(lastNumber.value(QStringLiteral("B")), count);
}

void TestSharedArchive::twoInstancesSavingAsFastAsTheyCanTakeTurns_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<QString>("action");

    QTest::newRow("staff file: saves over one card") << Archive::Staff << "save";
    QTest::newRow("staff file: new cards") << Archive::Staff << "append";
    QTest::newRow("project year file: saves over one card") << Archive::Project << "save";
}

// Each instance saves again the moment its save is done, and waits for the
// other's lock a quarter of a second at the most: a save that has to wait
// gets the file as soon as the save it waits for is over, before that
// instance's next save. Not one save is refused.
void TestSharedArchive::twoInstancesSavingAsFastAsTheyCanTakeTurns()
{
    QFETCH(Archive, archive);
    QFETCH(QString, action);

    TestFolder folder;
    storeMarkedCards(archive, QStringLiteral("Z"), 1);
    const QString path = pathOf(archive);
    const auto worker = [&](const QString &tag) {
        QStringList arguments{action, kindOf(archive), path};
        if (action == QLatin1String("save"))
            arguments << QStringLiteral("0");
        return arguments << QStringLiteral("1000") << tag << QStringLiteral("patience=250");
    };
    WorkerProcess first(worker(QStringLiteral("A")));
    WorkerProcess second(worker(QStringLiteral("B")));
    QVERIFY2(first.finish(), qPrintable(first.output()));
    QVERIFY2(second.finish(), qPrintable(second.output()));
    QVERIFY(!QFile::exists(journalOf(archive)));
}


// This process saves; another instance starts a save and waits for the lock;
// this process ends its save and at once starts the next. The instance that
// waited saves in between, every time: a copy saving card after card never
// shuts another out. Each round lets go only once the other instance waits.
void TestSharedArchive::aWriterThatWaitsSavesBeforeTheOneItWaitedForSavesAgain()
{
    TestFolder folder;
    storeMarkedCards(Archive::Staff, QStringLiteral("Z"), 1);
    const QString path = pathOf(Archive::Staff);
    const int fd = regularfile::openRegular(path, regularfile::Use::ReadWrite, nullptr);
    QVERIFY(fd >= 0);
    const auto closeFile = qScopeGuard([fd] { regularfile::closeFile(fd); });
    FileLock lock(fd);

    for (int round = 1; round <= 10; ++round) {
        QVERIFY(lock.acquire(FileLock::Mode::Exclusive));
        WorkerProcess other({QStringLiteral("append"), kindOf(Archive::Staff), path,
                             QStringLiteral("1"), QStringLiteral("B"), QStringLiteral("patience=60000")});
        QVERIFY2(other.waitFor(QStringLiteral("ready")), qPrintable(other.state()));
        // It has started before "ready"; taking its turn is a few calls more.
        const QDeadlineTimer deadline(5000);
        while (!turnTakenByAnother(fd)) {
            QVERIFY2(other.isRunning(), qPrintable(other.output()));
            QVERIFY2(!deadline.hasExpired(), "the save that waits keeps no turn");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const qint64 cardsBefore = QFileInfo(path).size() / StaffRecord::Size;

        lock.release();
        QVERIFY(lock.acquire(FileLock::Mode::Exclusive));

        QCOMPARE(QFileInfo(path).size() / StaffRecord::Size, cardsBefore + 1);
        lock.release();
        QVERIFY2(other.finish(), qPrintable(other.output()));
    }
}

void TestSharedArchive::aReaderNeverMeetsACardHalfSaved_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<int>("saves");
    QTest::addColumn<int>("reads");

    QTest::newRow("staff file") << Archive::Staff << 200 << 3000;
    QTest::newRow("project year file") << Archive::Project << 200 << 3000;
}

void TestSharedArchive::aReaderNeverMeetsACardHalfSaved()
{
    QFETCH(Archive, archive);
    QFETCH(int, saves);
    QFETCH(int, reads);

    TestFolder folder;
    storeMarkedCards(archive, QStringLiteral("I"), 3);
    const QByteArray before = fileBytes(pathOf(archive));
    const qint64 size = recordSizeOf(archive);
    const QString path = pathOf(archive);

    // Two instances save the second card over and over, each its own two
    // versions of it, while a third reads it. On a busy machine one round of
    // reads can fall between two saves, or start only after the last: the
    // reader goes on while the savers still save, and the savers start again
    // when they ended before it saw a change.
    const auto saver = [&](const QString &tag) {
        return std::make_unique<WorkerProcess>(QStringList{
            QStringLiteral("save"), kindOf(archive), path, QStringLiteral("1"),
            QString::number(saves), tag});
    };
    int changesSeen = 0;
    for (int attempt = 0; attempt < 5 && changesSeen == 0; ++attempt) {
        const auto first = saver(QStringLiteral("A"));
        const auto second = saver(QStringLiteral("B"));
        QVERIFY2(first->waitFor(QStringLiteral("ready")), qPrintable(first->state()));
        QVERIFY2(second->waitFor(QStringLiteral("ready")), qPrintable(second->state()));
        int rounds = 0;
        do {
            WorkerProcess reader({QStringLiteral("read"), kindOf(archive), path,
                                  QStringLiteral("1"), QString::number(reads)});
            QVERIFY(reader.finish());
            const QStringList counts = reader.output().split(QLatin1Char(' '));
            QCOMPARE(counts.size(), 3);
            QCOMPARE(counts[0], QStringLiteral("0")); // torn cards read
            QCOMPARE(counts[1], QStringLiteral("0")); // failed reads
            changesSeen += counts[2].toInt();
        } while (changesSeen == 0 && ++rounds < 20 && (first->isRunning() || second->isRunning()));
        QVERIFY(first->finish());
        QVERIFY(second->finish());
    }
    QVERIFY2(changesSeen > 0, "the reader never saw the card change: nothing was tested");

    const QByteArray after = fileBytes(path);
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.left(size), before.left(size));
    QCOMPARE(after.mid(2 * size), before.mid(2 * size));
    const QList<CardMark> marks = marksIn(archive);
    QVERIFY(marks[1].tag == QLatin1String("A") || marks[1].tag == QLatin1String("B"));
}

void TestSharedArchive::aSaveKilledHalfWayIsUndoneAtTheNextOpening_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<qint64>("cut");
    QTest::addColumn<bool>("cardTorn"); // what the crash left before the opening
    QTest::addColumn<bool>("playbackCut"); // the first opening is killed inside the card too

    // The saved card is the third; the journal (its old and new bytes) is
    // written first, from byte 0.
    for (Archive archive : {Archive::Staff, Archive::Project}) {
        const qint64 size = recordSizeOf(archive);
        const QByteArray kind = kindOf(archive).toLatin1();
        QTest::newRow(QByteArray(kind + ": killed while writing the journal").constData())
            << archive << qint64(1000) << false << false;
        QTest::newRow(QByteArray(kind + ": killed at the end of the journal").constData())
            << archive << 2 * size << false << false;
        QTest::newRow(QByteArray(kind + ": killed inside the card").constData())
            << archive << 2 * size + size / 2 << true << false;
        QTest::newRow(QByteArray(kind + ": killed inside the card, then its playback killed inside it").constData())
            << archive << 2 * size + size / 2 << true << true;
    }
}

void TestSharedArchive::aSaveKilledHalfWayIsUndoneAtTheNextOpening()
{
    QFETCH(Archive, archive);
    QFETCH(qint64, cut);
    QFETCH(bool, cardTorn);
    QFETCH(bool, playbackCut);
    if (!FullDisk::Possible)
        QSKIP("This system cannot kill a writer at a given byte");

    TestFolder folder;
    storeMarkedCards(archive, QStringLiteral("I"), 4);
    const QByteArray before = fileBytes(pathOf(archive));

    WorkerProcess saver({QStringLiteral("killed-save"), kindOf(archive), pathOf(archive),
                         QStringLiteral("2"), QString::number(cut), QStringLiteral("K")});
    QVERIFY(!saver.finish());
    QVERIFY(saver.wasKilled());
    QVERIFY(QFile::exists(journalOf(archive)));
    QCOMPARE(fileBytes(pathOf(archive)) != before, cardTorn);
    if (playbackCut) {
        // The old card goes back from its first byte: cut a third of the way.
        const qint64 size = recordSizeOf(archive);
        WorkerProcess opener({QStringLiteral("killed-open"), kindOf(archive), pathOf(archive),
                              QString::number(2 * size + size / 3)});
        QVERIFY(!opener.finish());
        QVERIFY(opener.wasKilled());
        QVERIFY(QFile::exists(journalOf(archive)));
        QVERIFY(fileBytes(pathOf(archive)) != before);
    }

    const QList<CardMark> marks = marksIn(archive); // the next opening
    QCOMPARE(fileBytes(pathOf(archive)), before);
    QVERIFY(!QFile::exists(journalOf(archive)));
    QCOMPARE(marks.size(), 4);
    QCOMPARE(marks[2].tag, QStringLiteral("I"));
    QCOMPARE(marks[2].number, 3);
}

void TestSharedArchive::twoReadersTurningWritersAtOnceBothSave_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::newRow("staff file") << Archive::Staff;
    QTest::newRow("project year file") << Archive::Project;
}

// Two instances open the file to read, then both write through it: neither
// waits for a lock the other keeps only because it waits in turn.
void TestSharedArchive::twoReadersTurningWritersAtOnceBothSave()
{
    QFETCH(Archive, archive);
    TestFolder folder;
    storeMarkedCards(archive, QStringLiteral("I"), 3);
    const QString go = folder.filePath(QStringLiteral("go"));
    WorkerProcess first({QStringLiteral("open-then-save"), kindOf(archive), pathOf(archive),
                         QStringLiteral("1"), QStringLiteral("A"), go});
    WorkerProcess second({QStringLiteral("open-then-save"), kindOf(archive), pathOf(archive),
                          QStringLiteral("1"), QStringLiteral("B"), go});
    QVERIFY2(first.waitFor(QStringLiteral("opened")), qPrintable(first.state()));
    QVERIFY2(second.waitFor(QStringLiteral("opened")), qPrintable(second.state()));
    QFile(go).open(QIODevice::WriteOnly);

    QVERIFY(first.finish());
    QVERIFY(second.finish());
    QCOMPARE(first.output(), QStringLiteral("saved"));
    QCOMPARE(second.output(), QStringLiteral("saved"));
    const QList<CardMark> marks = marksIn(archive);
    QCOMPARE(marks.size(), 3);
    QVERIFY(marks[1].tag == QLatin1String("A") || marks[1].tag == QLatin1String("B"));
}

void TestSharedArchive::killsAtRandomMomentsOfSavesAndRecoveriesLeaveEveryCardWhole_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<int>("kills");
    QTest::newRow("staff file") << Archive::Staff << 120;
    QTest::newRow("project year file") << Archive::Project << 100;
}

// Real instances saving over cards and adding cards as fast as they can,
// and instances opening the file after a crash, each killed (SIGKILL) at a
// random moment. After every few kills the file is opened again: every card
// is a whole card, old or new, the file never loses a card it had, no
// journal stays and none was ever found not to belong to the file.
void TestSharedArchive::killsAtRandomMomentsOfSavesAndRecoveriesLeaveEveryCardWhole()
{
    QFETCH(Archive, archive);
    QFETCH(int, kills);
    TestFolder folder;
    storeMarkedCards(archive, QStringLiteral("I"), 4);
    QRandomGenerator random(26);
    qint64 cardsSeen = 4;
    int journalsLeft = 0;
    int recoveriesKilled = 0;

    int playbacksCut = 0;
    for (int kill = 1; kill <= kills; ++kill) {
        if (QFile::exists(journalOf(archive))) {
            // The next opening plays the journal back; the system kills it
            // in the middle of the card it puts back (the journal says
            // where, at byte 8, and how many bytes it puts back, at byte 24).
            const QByteArray journal = fileBytes(journalOf(archive));
            if (journal.size() >= 32 && qFromLittleEndian<qint64>(journal.constData() + 24) > 1) {
                const qint64 offset = qFromLittleEndian<qint64>(journal.constData() + 8);
                WorkerProcess opener({QStringLiteral("killed-open"), kindOf(archive), pathOf(archive),
                                      QString::number(offset + 1 + random.bounded(int(recordSizeOf(archive)) - 1))});
                opener.finish();
                playbacksCut += opener.wasKilled();
            }
        }
        const bool recovering = QFile::exists(journalOf(archive)) && random.bounded(2) == 0;
        QStringList arguments;
        if (recovering)
            arguments = {QStringLiteral("read"), kindOf(archive), pathOf(archive), QStringLiteral("0"),
                         QStringLiteral("100000")};
        else if (random.bounded(2) == 0)
            arguments = {QStringLiteral("save"), kindOf(archive), pathOf(archive),
                         QString::number(random.bounded(4)), QStringLiteral("100000"),
                         QStringLiteral("S%1").arg(kill)};
        else
            arguments = {QStringLiteral("append"), kindOf(archive), pathOf(archive),
                         QStringLiteral("100000"), QStringLiteral("A%1").arg(kill)};
        WorkerProcess worker(arguments);
        QVERIFY2(worker.waitFor(QStringLiteral("ready")), qPrintable(worker.state()));
        // A recovery is over within a few hundred microseconds of the start.
        QThread::usleep(recovering ? random.bounded(1000) : random.bounded(200, 20000));
        worker.kill();
        QVERIFY(worker.wasKilled());
        recoveriesKilled += recovering;
        journalsLeft += QFile::exists(journalOf(archive));

        if (kill % 4 != 0 && kill != kills)
            continue; // the next worker's opening plays the journal back, or is killed doing so
        const QList<CardMark> marks = marksIn(archive);
        QVERIFY(!QFile::exists(journalOf(archive)));
        QVERIFY(!QFileInfo::exists(journalOf(archive) + QStringLiteral("-non-applicato")));
        QCOMPARE(QFileInfo(pathOf(archive)).size() % recordSizeOf(archive), 0);
        QVERIFY2(marks.size() >= cardsSeen, qPrintable(QStringLiteral("%1 < %2").arg(marks.size()).arg(cardsSeen)));
        for (const CardMark &mark : marks)
            QVERIFY2(!mark.tag.isEmpty(), "a card torn");
        cardsSeen = marks.size();
    }
    qInfo("%d kills, %d of them leaving a journal, %d of them during an opening after a crash; "
          "%d more playbacks cut inside the card they put back",
          kills, journalsLeft, recoveriesKilled, playbacksCut);
    QVERIFY2(journalsLeft > 0, "no kill fell inside a save");
}

QTEST_GUILESS_MAIN(TestSharedArchive)
#include "tst_sharedarchive.moc"
