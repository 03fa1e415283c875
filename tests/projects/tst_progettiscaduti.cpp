// The expired unfinished projects of a real year file at a fixed today
// (14/12/2026).
#include "projects/screens/progettiscaduti.h"

#include "pdftext.h"
#include "records/programfolder.h"
#include "recordfixtures.h"
#include "screendriver.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Sets just the fields that decide the listing: the name, the end date and the finished flag.
ProjectRecord project(const QString &name, const QString &end, bool finished = false)
{
    ProjectRecord record = projectCard({{ProjectField::Nome, name}, {ProjectField::DataScade, end}});
    record.setFinished(finished);
    return record;
}

void writeProjects(const QString &year, const QList<ProjectRecord> &projects)
{
    writeProjectCards(ProjectFilePath(year), projects);
}

// Takes the first word of each result line, so a project name used in these tests must be a single
// word to come back whole.
QStringList namesOf(QDialog &screen)
{
    return firstWords(resultLines(screen));
}

} // namespace

// The tests write a year file, open the list on it and compare the names shown. Folder and
// platform are renewed for each test function, and for each data row too.
class TestProgettiScaduti : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.reset(new TestFolder);
        m_platform.reset(new ui::ScriptedPlatform);
        // The dates in the tests are chosen around this day. If the platform's default changed,
        // the test would stop here rather than fail later with puzzling lists.
        QCOMPARE(m_platform->fixedToday, QDate(2026, 12, 14));
    }
    void cleanup()
    {
        m_platform.reset();
        m_folder.reset();
    }

    void listsUnfinishedProjectsPastTheirEnd_data();
    void listsUnfinishedProjectsPastTheirEnd();
    void aFlagThatIsNeitherYesNorNoIsNotListed();
    void anEarlierYearListsEveryUnfinishedCard();
    void anUnreadableEndDateIsPassedOver();
    void aYearWithoutFileGivesAnEmptyList();
    void pickBringsTheVeryCardOfTheLine();
    void printedListCarriesTheTitle();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
};

// The rows sit on both sides of the limit: with today at 14/12/2026 an end on the 13th is listed,
// while one on the 14th is not, since a project may still end today.
void TestProgettiScaduti::listsUnfinishedProjectsPastTheirEnd_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("listed");
    QTest::newRow("ended yesterday, not finished") << "13/12/2026" << false << true;
    QTest::newRow("ends today") << "14/12/2026" << false << false;
    QTest::newRow("ends tomorrow") << "15/12/2026" << false << false;
    QTest::newRow("ended, finished") << "01/03/2026" << true << false;
}

void TestProgettiScaduti::listsUnfinishedProjectsPastTheirEnd()
{
    QFETCH(QString, end);
    QFETCH(bool, finished);
    QFETCH(bool, listed);
    // With one card in the file, the number of lines alone answers whether it is listed.
    writeProjects(QStringLiteral("2026"), {project(QStringLiteral("Progetto"), end, finished)});
    TfrmProgettiScaduti screen;
    QCOMPARE(screen.windowTitle(), QString(QStringLiteral(" Riepilogo progetti scaduti non ultimati")));
    screen.setFilePath(ProjectFilePath(QStringLiteral("2026")));
    screen.show();
    QCOMPARE(namesOf(screen).size(), listed ? 1 : 0);
    QVERIFY(m_platform->boxes.isEmpty());
}

// An unfinished card is recognised by its stored No, not by the absence of a Yes, so a blank flag
// keeps "Vuoto" off the list although its date has passed.
void TestProgettiScaduti::aFlagThatIsNeitherYesNorNoIsNotListed()
{
    writeProjects(QStringLiteral("2026"), {project(QStringLiteral("Vuoto"), QStringLiteral("01/03/2026")), project(QStringLiteral("Aperto"), QStringLiteral("01/03/2026"))});
    // The first card's flag field holds nothing.
    QByteArray bytes = m_folder->read(QStringLiteral("2026.prg"));
    // The first record begins at byte 0, so the field's offset within the record is also its
    // position in the file. For a later card the size of the records before it would have to be
    // added.
    const int flag = ProjectRecord::fields()[ProjectField::Terminato].offset;
    // Three bytes replace three, so the second record keeps its place and can still be read.
    bytes.replace(flag, 3, QByteArray(3, '\0'));
    m_folder->write(QStringLiteral("2026.prg"), bytes);

    TfrmProgettiScaduti screen;
    screen.setFilePath(ProjectFilePath(QStringLiteral("2026")));
    screen.show();
    QCOMPARE(namesOf(screen), QStringList{QStringLiteral("Aperto")});
}

// All days of 2025 lie before the fixed today, so the date excludes nobody and just the finished
// "Secondo" drops out.
void TestProgettiScaduti::anEarlierYearListsEveryUnfinishedCard()
{
    writeProjects(QStringLiteral("2025"), {project(QStringLiteral("Primo"), QStringLiteral("31/12/2025")), project(QStringLiteral("Secondo"), QStringLiteral("15/06/2025"), true),
                           project(QStringLiteral("Terzo"), QStringLiteral("01/01/2025"))});
    TfrmProgettiScaduti screen;
    // The blanks around the path must be stripped, or the file would not be found and the list
    // would be empty.
    screen.setFilePath(QStringLiteral(" ") + ProjectFilePath(QStringLiteral("2025")) + QStringLiteral(" "));
    screen.show();
    QCOMPARE(namesOf(screen), QStringList({QStringLiteral("Primo"), QStringLiteral("Terzo")}));
}

// An empty date and the impossible 31/02/2026 both fail to give a day to compare. Such cards are
// skipped without a message, and the reading goes on to "Quarto" after them.
void TestProgettiScaduti::anUnreadableEndDateIsPassedOver()
{
    writeProjects(QStringLiteral("2026"), {project(QStringLiteral("Primo"), QStringLiteral("01/03/2026")), project(QStringLiteral("Secondo"), QStringLiteral("")),
                           project(QStringLiteral("Terzo"), QStringLiteral("31/02/2026")), project(QStringLiteral("Quarto"), QStringLiteral("30/11/2026"))});
    TfrmProgettiScaduti screen;
    screen.setFilePath(ProjectFilePath(QStringLiteral("2026")));
    screen.show();
    QCOMPARE(namesOf(screen), QStringList({QStringLiteral("Primo"), QStringLiteral("Quarto")}));
    QVERIFY(m_platform->boxes.isEmpty());
}

// A missing year gives an empty list without any box, and looking at it must not create the file.
void TestProgettiScaduti::aYearWithoutFileGivesAnEmptyList()
{
    TfrmProgettiScaduti screen;
    screen.setFilePath(ProjectFilePath(QStringLiteral("2027")));
    screen.show();
    QVERIFY(namesOf(screen).isEmpty());
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(!QFile::exists(ProjectFilePath(u"2027"_s)));
    QVERIFY(!screen.findChild<QWidget *>(u"panAvvio"_s));
}

void TestProgettiScaduti::pickBringsTheVeryCardOfTheLine()
{
    // The twins share name and end date, so their lines look alike and differ just in the notes. A
    // pick that searched by name would return the first twin for both lines.
    ProjectRecord twinA = project(QStringLiteral("Gemello"), QStringLiteral("01/03/2026"));
    ProjectRecord twinB = twinA;
    twinA.setValue(ProjectField::Annotazioni, QStringLiteral("primo gemello"));
    twinB.setValue(ProjectField::Annotazioni, QStringLiteral("secondo gemello"));
    writeProjects(QStringLiteral("2026"), {project(QStringLiteral("Altro"), QStringLiteral("01/03/2026")), twinA, twinB});

    QList<qint64> picked;
    for (int row : {1, 2}) {
        TfrmProgettiScaduti screen;
        screen.setFilePath(ProjectFilePath(QStringLiteral("2026")));
        // Record indexes count from 0 in file order: "Altro" is 0 and the twins are 1 and 2. The
        // callback must be set before the screen runs, as the pick happens inside runModal.
        screen.onProjectPicked = [&](const ProjectRecord &, qint64 index) { picked << index; };
        // Opened as the project card opens it.
        m_platform->modalHandlers.enqueue([&](QDialog &open) {
            // The handler runs while the screen is open. The double click must both report the
            // card and close the screen, which lets runModal return.
            QCOMPARE(namesOf(open), QStringList({QStringLiteral("Altro"), QStringLiteral("Gemello"), QStringLiteral("Gemello")}));
            doubleClickResult(open, row);
        });
        ui::runModal(screen);
        QVERIFY(!screen.isVisible());
    }
    // The order of two equal lines on the screen is left open, so the picks are sorted first. What
    // counts is that each twin comes up once: picking the same one twice would give 1, 1 or 2, 2.
    std::sort(picked.begin(), picked.end());
    QCOMPARE(picked, QList<qint64>({1, 2}));
}

void TestProgettiScaduti::printedListCarriesTheTitle()
{
    const QString pdf = m_folder->filePath(QStringLiteral("lista.pdf"));
    // The queued answer is the path the print goes to, so it must be there before the print button
    // is pressed.
    m_platform->printAnswers.enqueue(pdf);
    writeProjects(QStringLiteral("2026"), {project(QStringLiteral("Ponte"), QStringLiteral("01/03/2026"))});
    TfrmProgettiScaduti screen;
    screen.setFilePath(ProjectFilePath(QStringLiteral("2026")));
    screen.show();
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
    // Checked ahead of the skip below, so that a machine without the text tool still verifies that
    // a PDF was written.
    QVERIFY(QFileInfo(pdf).size() > 0);
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString text = pdfText(pdf);
    // The printed heading is worded differently from the window title, so the two are checked
    // separately.
    QVERIFY(text.startsWith(QStringLiteral("Riepilogo progetti non ultimati alla data di scadenza")));
    QVERIFY(text.contains(QStringLiteral("Ponte")));
}

QTEST_MAIN(TestProgettiScaduti)
#include "tst_progettiscaduti.moc"
