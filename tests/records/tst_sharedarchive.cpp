// A program folder shared by several instances of the program, each a real
// process working the same record file through the program's own code.
#include "records/projectrecord.h"
#include "records/staffrecord.h"
#include "fulldisk.h"
#include "sharedcards.h"
#include "testfolder.h"
#include "workerprocess.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include <memory>

namespace {

enum class Archive { Staff, Project };

QString kindOf(Archive archive)
{
    return archive == Archive::Staff ? QStringLiteral("staff") : QStringLiteral("project");
}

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
    file.Scan([&](qint64, const Record &record) {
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
    void aReaderNeverMeetsACardHalfSaved_data();
    void aReaderNeverMeetsACardHalfSaved();
    void aSaveKilledHalfWayIsUndoneAtTheNextOpening_data();
    void aSaveKilledHalfWayIsUndoneAtTheNextOpening();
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
    WorkerProcess first({QStringLiteral("append"), kindOf(archive), path, countText,
                         QStringLiteral("A")});
    WorkerProcess second({QStringLiteral("append"), kindOf(archive), path, countText,
                          QStringLiteral("B")});
    QVERIFY(first.finish());
    QVERIFY(second.finish());

    QCOMPARE(QFileInfo(path).size(), 2 * count * recordSizeOf(archive));
    QVERIFY(!QFile::exists(journalOf(archive)));
    // Every card whole, each exactly once, each instance's in its own order.
    QHash<QString, int> lastNumber;
    for (const CardMark &mark : marksIn(archive)) {
        QVERIFY2(!mark.tag.isEmpty(), "a torn card");
        QCOMPARE(mark.number, lastNumber.value(mark.tag) + 1);
        lastNumber[mark.tag] = mark.number;
    }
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
        QVERIFY(first->waitFor(QStringLiteral("ready")));
        QVERIFY(second->waitFor(QStringLiteral("ready")));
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

    // The saved card is the third; the journal is written first, from byte 0.
    for (Archive archive : {Archive::Staff, Archive::Project}) {
        const qint64 size = recordSizeOf(archive);
        const QByteArray kind = kindOf(archive).toLatin1();
        QTest::newRow((kind + ": killed while writing the journal").constData())
            << archive << qint64(1000) << false;
        QTest::newRow((kind + ": killed between the journal and the card").constData())
            << archive << 2 * size << false;
        QTest::newRow((kind + ": killed inside the card").constData()) << archive << 2 * size + size / 2 << true;
    }
}

void TestSharedArchive::aSaveKilledHalfWayIsUndoneAtTheNextOpening()
{
    QFETCH(Archive, archive);
    QFETCH(qint64, cut);
    QFETCH(bool, cardTorn);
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

    const QList<CardMark> marks = marksIn(archive); // the next opening
    QCOMPARE(fileBytes(pathOf(archive)), before);
    QVERIFY(!QFile::exists(journalOf(archive)));
    QCOMPARE(marks.size(), 4);
    QCOMPARE(marks[2].tag, QStringLiteral("I"));
    QCOMPARE(marks[2].number, 3);
}

QTEST_GUILESS_MAIN(TestSharedArchive)
#include "tst_sharedarchive.moc"
