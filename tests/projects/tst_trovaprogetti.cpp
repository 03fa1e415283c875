// The project search on a real year file in a temporary program folder.
#include "boxkindtext.h"
#include "projects/screens/trovaprogetti.h"

#include "records/programfolder.h"
#include "recordfixtures.h"
#include "screendriver.h"
#include "archivetexts.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

QString yearFile()
{
    return ProjectFilePath("2026");
}

void writeProjects(const QList<ProjectRecord> &projects)
{
    writeProjectCards(yearFile(), projects);
}

// The screen as the project card opens it.
struct SearchScreen {
    TfrmTrovaProgetti screen;
    QList<qint64> picks;

    SearchScreen()
    {
        // lblFile of the project card, blanks around included.
        screen.setFilePath(QStringLiteral("  ") + yearFile() + QStringLiteral(" "));
        screen.onProjectPicked = [this](const ProjectRecord &, qint64 index) { picks.append(index); };
        screen.show();
        QApplication::setActiveWindow(&screen);
    }

    template <class T>
    T *child(const QString &name)
    {
        return control<T>(screen, name);
    }

    void type(const QString &entry, const QString &text)
    {
        QTest::keyClicks(child<QLineEdit>(entry), text);
    }

    void search() { QTest::mouseClick(child<QPushButton>("btnCerca"), Qt::LeftButton); }

    QStringList lines() { return resultLines(screen); }
    QStringList names() { return firstWords(lines()); }
    void doubleClick(int row) { doubleClickResult(screen, row); }
};

QList<ProjectRecord> someProjects()
{
    return {
        projectCard({{ProjectField::Nome, "Ponte"}, {ProjectField::DataInizio, "05/03/2017"},
                     {ProjectField::Responsabile, "Rossi Mario"}}),
        projectCard({{ProjectField::Nome, "Ponte nuovo"}, {ProjectField::DataInizio, "10/06/2026"},
                     {ProjectField::Responsabile, "Bianchi Anna"}}),
        projectCard({{ProjectField::Nome, "Scuola"}, {ProjectField::DataInizio, "01/03/2026"},
                     {ProjectField::Responsabile, "Rossi Mario"}}),
        projectCard({{ProjectField::Nome, "Museo"}, {ProjectField::DataInizio, "20/11/2017"}}),
    };
}

} // namespace

class TestTrovaProgetti : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_folder.reset(new TestFolder); }
    void cleanup() { m_folder.reset(); }

    void showingPutsTheFocusOnTheName();
    void enterWalksTheCriteriaInTheirOrder();
    void searchOnAYearWithoutFileCreatesNothing();
    void criteriaSelectTheCards_data();
    void criteriaSelectTheCards();
    void everyEntryLooksInItsOwnField_data();
    void everyEntryLooksInItsOwnField();
    void resultLineHasTheFixedColumns();
    void pickBringsTheVeryCardOfTheLine();
    void pickOfACardNoLongerThereCopiesNothingAndClosesSilently();
    void pickInAnotherModeCopiesNothing();
    void searchFailureShowsTheAccessMessage();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestTrovaProgetti::showingPutsTheFocusOnTheName()
{
    SearchScreen s;
    QCOMPARE(s.screen.windowTitle(), QString(" Trova progetti in archivio"));
    QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>("txtNome"));
    QVERIFY(s.child<QWidget>("effNome")->isVisible());
    QVERIFY(s.child<QWidget>("panAvvio")->isVisible());
    QVERIFY(!s.child<QWidget>("panContainer")->isVisible());
    QCOMPARE(s.child<QLabel>("lblMemory")->text(), QString("referti"));
}

void TestTrovaProgetti::enterWalksTheCriteriaInTheirOrder()
{
    SearchScreen s;
    const QStringList order{"txtNome", "txtCodice", "txtAmbito", "txtDescrizione",
                            "txtDataInizio", "txtDataScade", "txtStato", "txtResponsabile",
                            "txtObiettivi", "txtQuestioni", "txtNome"};
    for (int i = 0; i + 1 < order.size(); ++i) {
        QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>(order[i]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>("txtNome"));
    QVERIFY(s.child<QWidget>("panAvvio")->isVisible());
}

void TestTrovaProgetti::searchOnAYearWithoutFileCreatesNothing()
{
    ui::ScriptedPlatform platform;
    SearchScreen s;
    s.search();
    QVERIFY(s.lines().isEmpty());
    QCOMPARE(s.child<QLabel>("lblTrovate")->text(),
             QString("Il presente riepilogo contiene 0 schede."));
    QVERIFY(!QFile::exists(yearFile()));
    QVERIFY(platform.boxes.isEmpty());
    QVERIFY(s.child<QWidget>("panContainer")->isVisible());
}

void TestTrovaProgetti::criteriaSelectTheCards_data()
{
    QTest::addColumn<QStringList>("entries"); // entry name, text, ...
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("count");

    QTest::newRow("no criteria: every card")
        << QStringList{} << QStringList{"Museo", "Ponte", "Ponte", "Scuola"} << "0";
    QTest::newRow("a year in the start date") << QStringList{"txtDataInizio", "2017"}
                                              << QStringList{"Museo", "Ponte"} << "1";
    QTest::newRow("a month of any year") << QStringList{"txtDataInizio", "/03/"}
                                         << QStringList{"Ponte", "Scuola"} << "1";
    QTest::newRow("case of a to z folded") << QStringList{"txtNome", "PONTE"}
                                           << QStringList{"Ponte", "Ponte"} << "1";
    QTest::newRow("entries are not trimmed") << QStringList{"txtNome", "ponte "}
                                             << QStringList{"Ponte"} << "1";
    QTest::newRow("two criteria must both occur")
        << QStringList{"txtNome", "o", "txtResponsabile", "rossi"}
        << QStringList{"Ponte", "Scuola"} << "2";
    QTest::newRow("a blank entry is no criterion")
        << QStringList{"txtNome", "museo", "txtStato", "   "} << QStringList{"Museo"} << "1";
}

void TestTrovaProgetti::criteriaSelectTheCards()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, found);
    QFETCH(QString, count);
    writeProjects(someProjects());
    SearchScreen s;
    for (int i = 0; i + 1 < entries.size(); i += 2)
        s.type(entries[i], entries[i + 1]);
    s.search();
    QCOMPARE(s.names(), found);
    QCOMPARE(s.child<QLabel>("lblConta")->text(), count);
    QCOMPARE(s.child<QLabel>("lblTrovate")->text(),
             QString("Il presente riepilogo contiene %1 schede.").arg(found.size()));
}

void TestTrovaProgetti::everyEntryLooksInItsOwnField_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("field");
    const QList<QPair<QString, ProjectField::Id>> pairs{
        {"txtNome", ProjectField::Nome},
        {"txtCodice", ProjectField::Codice},
        {"txtAmbito", ProjectField::Ambito},
        {"txtDescrizione", ProjectField::Descrizione},
        {"txtDataInizio", ProjectField::DataInizio},
        {"txtDataScade", ProjectField::DataScade},
        {"txtStato", ProjectField::Stato},
        {"txtResponsabile", ProjectField::Responsabile},
        {"txtObiettivi", ProjectField::Obiettivi},
        {"txtQuestioni", ProjectField::Questioni}};
    for (const auto &[entry, field] : pairs)
        QTest::newRow(qPrintable(entry)) << entry << int(field);
}

void TestTrovaProgetti::everyEntryLooksInItsOwnField()
{
    QFETCH(QString, entry);
    QFETCH(int, field);
    ProjectRecord inField = projectCard({{ProjectField::Nome, "Primo"}});
    ProjectRecord elsewhere = projectCard({{ProjectField::Nome, "Secondo"}});
    for (int id = 0; id < ProjectRecord::FieldCount; ++id) {
        if (id != field && id != ProjectField::Nome && id != ProjectField::Terminato)
            elsewhere.setValue(ProjectField::Id(id), "zq7");
    }
    inField.setValue(ProjectField::Id(field), inField.value(ProjectField::Id(field)) + "zq7");
    writeProjects({elsewhere, inField});

    SearchScreen s;
    s.type(entry, "ZQ7");
    s.search();
    QCOMPARE(s.lines().size(), 1);
    QVERIFY(s.lines()[0].startsWith("Primo"));
}

void TestTrovaProgetti::resultLineHasTheFixedColumns()
{
    writeProjects({projectCard({{ProjectField::Nome, "  Ristrutturazione della palestra comunale di via Roma"},
                                {ProjectField::Codice, "PAL-01 "},
                                {ProjectField::DataInizio, "01/03/2026"},
                                {ProjectField::DataScade, "30/09/2026"},
                                {ProjectField::Responsabile, " Rossi Mario "},
                                {ProjectField::Recapito, "333 1234567"}}),
                   projectCard({{ProjectField::Nome, "Senza responsabile"},
                                {ProjectField::DataScade, "30/09/2026"},
                                {ProjectField::Recapito, "0471 123456"}})});
    SearchScreen s;
    s.search();
    const QStringList lines = s.lines();
    QCOMPARE(lines.size(), 2);
    const QString full = QString("Ristrutturazione della palestra comunale")
        + "  Cod. PAL-01" + QString(20, ' ')
        + "  Inizio: 01/03/2026"
        + "  Scad. 30/09/2026"
        + "  Rossi Mario"
        + "  Tel. 333 1234567";
    QCOMPARE(lines[0], full);
    QCOMPARE(lines[0].indexOf("Rossi"), 113);
    // With no responsible person four blanks stand before "Tel.".
    QVERIFY(lines[1].endsWith("  Scad. 30/09/2026    Tel. 0471 123456"));
}

void TestTrovaProgetti::pickBringsTheVeryCardOfTheLine()
{
    // Names that differ only after the 40th character give equal lines.
    const QString common = "Manutenzione straordinaria degli impiant";
    QCOMPARE(common.size(), 40);
    writeProjects({projectCard({{ProjectField::Nome, "Altro"}}),
                   projectCard({{ProjectField::Nome, common + "i elettrici"}}),
                   projectCard({{ProjectField::Nome, common + "i idraulici"}})});
    QList<qint64> picked;
    for (int row : {1, 2}) {
        SearchScreen s;
        s.search();
        QCOMPARE(s.lines()[1], s.lines()[2]);
        s.doubleClick(row);
        QVERIFY(!s.screen.isVisible());
        QCOMPARE(s.picks.size(), 1);
        picked << s.picks;
    }
    std::sort(picked.begin(), picked.end());
    QCOMPARE(picked, QList<qint64>({1, 2}));

    SearchScreen s;
    s.search();
    s.doubleClick(0); // "Altro"
    QCOMPARE(s.picks, QList<qint64>{0});
}

void TestTrovaProgetti::pickOfACardNoLongerThereCopiesNothingAndClosesSilently()
{
    ui::ScriptedPlatform platform;
    writeProjects(someProjects());
    SearchScreen s;
    s.type("txtNome", "scuola");
    s.search();
    QFile::resize(yearFile(), 2 * ProjectRecord::Size);
    s.doubleClick(0);
    QVERIFY(!s.screen.isVisible());
    QVERIFY(s.picks.isEmpty());
    QVERIFY(platform.boxes.isEmpty());
}

void TestTrovaProgetti::pickInAnotherModeCopiesNothing()
{
    writeProjects(someProjects());
    SearchScreen s;
    s.screen.setMemory("istruttori");
    s.search();
    s.doubleClick(0);
    QVERIFY(!s.screen.isVisible());
    QVERIFY(s.picks.isEmpty());
}

void TestTrovaProgetti::searchFailureShowsTheAccessMessage()
{
    ui::ScriptedPlatform platform;
    QDir().mkdir(yearFile()); // no file can be opened there
    SearchScreen s;
    s.search();
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.boxes[0].kind, ui::BoxKind::Plain);
    QCOMPARE(platform.boxes[0].text,
             expected::accessDenied);
    QVERIFY(s.child<QWidget>("panAvvio")->isVisible());
}

QTEST_MAIN(TestTrovaProgetti)
#include "tst_trovaprogetti.moc"
