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

using namespace Qt::StringLiterals;

namespace {

// Depends on the program folder in force when it is called, so it belongs inside a test, after
// init() has set up the temporary folder.
QString yearFile()
{
    return ProjectFilePath(QStringLiteral("2026"));
}

// Card positions follow the list order and start at 0; those positions are what onProjectPicked
// later reports as the index.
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
        // Only the index is kept, because it tells apart cards whose result lines look the same.
        // An empty list means that the callback never ran.
        screen.onProjectPicked = [this](const ProjectRecord &, qint64 index) { picks.append(index); };
        screen.show();
        // QApplication::focusWidget() gives a widget only while a window of the program is active;
        // the focus tests would otherwise compare against null.
        QApplication::setActiveWindow(&screen);
    }

    template <class T>
    T *child(const QString &name)
    {
        return control<T>(screen, name);
    }

    void type(const QString &entry, const QString &text)
    {
        // The keys go straight to the named entry, whichever widget has the focus, and add to the
        // text already there.
        QTest::keyClicks(child<QLineEdit>(entry), text);
    }

    void search() { QTest::mouseClick(child<QPushButton>(QStringLiteral("btnCerca")), Qt::LeftButton); }

    QStringList lines() { return resultLines(screen); }
    // Keeps the first word of a line only, so both "Ponte" and "Ponte nuovo" come back as "Ponte".
    QStringList names() { return firstWords(lines()); }
    void doubleClick(int row) { doubleClickResult(screen, row); }
};

// The file order is Ponte 0, Ponte nuovo 1, Scuola 2, Museo 3. It is deliberately not
// alphabetical, so a result row differs from a card index. Changing a card here affects the
// expected rows of criteriaSelectTheCards_data() and the file cut in the test of the vanished
// card.
QList<ProjectRecord> someProjects()
{
    return {
        projectCard({{ProjectField::Nome, QStringLiteral("Ponte")}, {ProjectField::DataInizio, QStringLiteral("05/03/2017")},
                     {ProjectField::Responsabile, QStringLiteral("Rossi Mario")}}),
        projectCard({{ProjectField::Nome, QStringLiteral("Ponte nuovo")}, {ProjectField::DataInizio, QStringLiteral("10/06/2026")},
                     {ProjectField::Responsabile, QStringLiteral("Bianchi Anna")}}),
        projectCard({{ProjectField::Nome, QStringLiteral("Scuola")}, {ProjectField::DataInizio, QStringLiteral("01/03/2026")},
                     {ProjectField::Responsabile, QStringLiteral("Rossi Mario")}}),
        projectCard({{ProjectField::Nome, QStringLiteral("Museo")}, {ProjectField::DataInizio, QStringLiteral("20/11/2017")}}),
    };
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one without the suffix. Tests share nothing but the folder holder, which is renewed each time.
class TestTrovaProgetti : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row, so no year file is left over
    // from the previous one.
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
    QCOMPARE(s.screen.windowTitle(), QString(QStringLiteral(" Trova progetti in archivio")));
    QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>(QStringLiteral("txtNome")));
    QVERIFY(s.child<QWidget>(QStringLiteral("effNome"))->isVisible());
    QVERIFY(s.child<QWidget>(QStringLiteral("panAvvio"))->isVisible());
    // panAvvio is the page with the criteria and panContainer the one with the results; a fresh
    // screen shows the first alone.
    QVERIFY(!s.child<QWidget>(QStringLiteral("panContainer"))->isVisible());
    QCOMPARE(s.child<QLabel>(QStringLiteral("lblMemory"))->text(), QString(QStringLiteral("referti")));
}

void TestTrovaProgetti::enterWalksTheCriteriaInTheirOrder()
{
    SearchScreen s;
    // txtNome stands at both ends, so the ten Return presses include the step from the last entry
    // back to the first.
    const QStringList order{QStringLiteral("txtNome"), QStringLiteral("txtCodice"), QStringLiteral("txtAmbito"), QStringLiteral("txtDescrizione"),
                            QStringLiteral("txtDataInizio"), QStringLiteral("txtDataScade"), QStringLiteral("txtStato"), QStringLiteral("txtResponsabile"),
                            QStringLiteral("txtObiettivi"), QStringLiteral("txtQuestioni"), QStringLiteral("txtNome")};
    for (int i = 0; i + 1 < order.size(); ++i) {
        QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>(order[i]));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>(QStringLiteral("txtNome")));
    // Return only moves the focus: even on the last entry it does not start the search, or the
    // results page would have replaced this one.
    QVERIFY(s.child<QWidget>(QStringLiteral("panAvvio"))->isVisible());
}

void TestTrovaProgetti::searchOnAYearWithoutFileCreatesNothing()
{
    ui::ScriptedPlatform platform;
    SearchScreen s;
    // The fresh folder has no year file. The search must treat that as zero cards, with the
    // results page shown and no message, unlike the file that cannot be opened in
    // searchFailureShowsTheAccessMessage().
    s.search();
    QVERIFY(s.lines().isEmpty());
    QCOMPARE(s.child<QLabel>(u"lblTrovate"_s)->text(),
             QString(u"Il presente riepilogo contiene 0 schede."_s));
    QVERIFY(!QFile::exists(yearFile()));
    QVERIFY(platform.boxes.isEmpty());
    QVERIFY(s.child<QWidget>(QStringLiteral("panContainer"))->isVisible());
}

void TestTrovaProgetti::criteriaSelectTheCards_data()
{
    QTest::addColumn<QStringList>("entries"); // entry name, text, ...
    QTest::addColumn<QStringList>("found");
    // The number of criteria in use, as shown by lblConta, not the number of cards found.
    QTest::addColumn<QString>("count");

    // The lines come sorted by name: Museo has index 3 in the file but is listed first.
    QTest::newRow("no criteria: every card")
        << QStringList{} << QStringList{QStringLiteral("Museo"), QStringLiteral("Ponte"), QStringLiteral("Ponte"), QStringLiteral("Scuola")} << "0";
    QTest::newRow("a year in the start date") << QStringList{QStringLiteral("txtDataInizio"), QStringLiteral("2017")}
                                              << QStringList{QStringLiteral("Museo"), QStringLiteral("Ponte")} << "1";
    // Dates are searched as plain text: "/03/" occurs in 05/03/2017 and 01/03/2026, but not in
    // 10/06/2026 or 20/11/2017.
    QTest::newRow("a month of any year") << QStringList{QStringLiteral("txtDataInizio"), QStringLiteral("/03/")}
                                         << QStringList{QStringLiteral("Ponte"), QStringLiteral("Scuola")} << "1";
    QTest::newRow("case of a to z folded") << QStringList{QStringLiteral("txtNome"), QStringLiteral("PONTE")}
                                           << QStringList{QStringLiteral("Ponte"), QStringLiteral("Ponte")} << "1";
    // The single "Ponte" expected here is "Ponte nuovo". The typed blank has to match too, and the
    // name "Ponte" has none after it.
    QTest::newRow("entries are not trimmed") << QStringList{QStringLiteral("txtNome"), QStringLiteral("ponte ")}
                                             << QStringList{QStringLiteral("Ponte")} << "1";
    // The letter "o" occurs in all four names, so it is the second criterion that narrows the
    // result to the two cards of Rossi Mario.
    QTest::newRow("two criteria must both occur")
        << QStringList{QStringLiteral("txtNome"), QStringLiteral("o"), QStringLiteral("txtResponsabile"), QStringLiteral("rossi")}
        << QStringList{QStringLiteral("Ponte"), QStringLiteral("Scuola")} << "2";
    // Three blanks in txtStato neither exclude Museo, which has no such text, nor raise the count
    // above 1.
    QTest::newRow("a blank entry is no criterion")
        << QStringList{QStringLiteral("txtNome"), QStringLiteral("museo"), QStringLiteral("txtStato"), QStringLiteral("   ")} << QStringList{QStringLiteral("Museo")} << "1";
}

void TestTrovaProgetti::criteriaSelectTheCards()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, found);
    QFETCH(QString, count);
    writeProjects(someProjects());
    SearchScreen s;
    // Entries hold pairs of widget name and text, hence the step of two; with an empty list
    // nothing is typed.
    for (int i = 0; i + 1 < entries.size(); i += 2)
        s.type(entries[i], entries[i + 1]);
    s.search();
    QCOMPARE(s.names(), found);
    QCOMPARE(s.child<QLabel>(QStringLiteral("lblConta"))->text(), count);
    QCOMPARE(s.child<QLabel>(QStringLiteral("lblTrovate"))->text(),
             QString(QStringLiteral("Il presente riepilogo contiene %1 schede.")).arg(found.size()));
}

void TestTrovaProgetti::everyEntryLooksInItsOwnField_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("field");
    const QList<QPair<QString, ProjectField::Id>> pairs{
        {QStringLiteral("txtNome"), ProjectField::Nome},
        {QStringLiteral("txtCodice"), ProjectField::Codice},
        {QStringLiteral("txtAmbito"), ProjectField::Ambito},
        {QStringLiteral("txtDescrizione"), ProjectField::Descrizione},
        {QStringLiteral("txtDataInizio"), ProjectField::DataInizio},
        {QStringLiteral("txtDataScade"), ProjectField::DataScade},
        {QStringLiteral("txtStato"), ProjectField::Stato},
        {QStringLiteral("txtResponsabile"), ProjectField::Responsabile},
        {QStringLiteral("txtObiettivi"), ProjectField::Obiettivi},
        {QStringLiteral("txtQuestioni"), ProjectField::Questioni}};
    for (const auto &[entry, field] : pairs)
        QTest::newRow(qPrintable(entry)) << entry << int(field);
}

// One card has the mark only in the field under test, the other has it in nearly all the remaining
// fields. An entry wired to a wrong field would therefore miss "Primo", and usually find "Secondo"
// instead.
void TestTrovaProgetti::everyEntryLooksInItsOwnField()
{
    QFETCH(QString, entry);
    QFETCH(int, field);
    ProjectRecord inField = projectCard({{ProjectField::Nome, QStringLiteral("Primo")}});
    ProjectRecord elsewhere = projectCard({{ProjectField::Nome, QStringLiteral("Secondo")}});
    for (int id = 0; id < ProjectRecord::FieldCount; ++id) {
        // Nome keeps "Secondo" free of the mark, so the line stays recognisable by its start.
        if (id != field && id != ProjectField::Nome && id != ProjectField::Terminato)
            elsewhere.setValue(ProjectField::Id(id), QStringLiteral("zq7"));
    }
    // The mark is appended rather than set, so that when Nome is the field under test the name
    // becomes "Primozq7" and the line still starts with "Primo".
    inField.setValue(ProjectField::Id(field), inField.value(ProjectField::Id(field)) + QStringLiteral("zq7"));
    writeProjects({elsewhere, inField});

    SearchScreen s;
    s.type(entry, QStringLiteral("ZQ7"));
    s.search();
    QCOMPARE(s.lines().size(), 1);
    QVERIFY(s.lines()[0].startsWith(QStringLiteral("Primo")));
}

void TestTrovaProgetti::resultLineHasTheFixedColumns()
{
    writeProjects({projectCard({{ProjectField::Nome, QStringLiteral("  Ristrutturazione della palestra comunale di via Roma")},
                                {ProjectField::Codice, QStringLiteral("PAL-01 ")},
                                {ProjectField::DataInizio, QStringLiteral("01/03/2026")},
                                {ProjectField::DataScade, QStringLiteral("30/09/2026")},
                                {ProjectField::Responsabile, QStringLiteral(" Rossi Mario ")},
                                {ProjectField::Recapito, QStringLiteral("333 1234567")}}),
                   projectCard({{ProjectField::Nome, QStringLiteral("Senza responsabile")},
                                {ProjectField::DataScade, QStringLiteral("30/09/2026")},
                                {ProjectField::Recapito, QStringLiteral("0471 123456")}})});
    SearchScreen s;
    s.search();
    const QStringList lines = s.lines();
    QCOMPARE(lines.size(), 2);
    // The name loses its leading blanks first and is then cut to 40 characters. The code is
    // trimmed and padded to 26, here 6 characters plus 20 blanks. The responsible person is
    // trimmed but not padded, so "Tel." has no fixed column.
    const QString full = QString(QStringLiteral("Ristrutturazione della palestra comunale"))
        + QStringLiteral("  Cod. PAL-01") + QString(20, u' ')
        + QStringLiteral("  Inizio: 01/03/2026")
        + QStringLiteral("  Scad. 30/09/2026")
        + QStringLiteral("  Rossi Mario")
        + QStringLiteral("  Tel. 333 1234567");
    QCOMPARE(lines[0], full);
    // 40 for the name, 33 for "  Cod. " with the padded code, 20 for the start date and 18 for the
    // due date make 111; two separating blanks bring the person to 113.
    QCOMPARE(lines[0].indexOf(QStringLiteral("Rossi")), 113);
    // With no responsible person four blanks stand before "Tel.".
    QVERIFY(lines[1].endsWith(QStringLiteral("  Scad. 30/09/2026    Tel. 0471 123456")));
}

void TestTrovaProgetti::pickBringsTheVeryCardOfTheLine()
{
    // Names that differ only after the 40th character give equal lines.
    const QString common = QStringLiteral("Manutenzione straordinaria degli impiant");
    QCOMPARE(common.size(), 40);
    writeProjects({projectCard({{ProjectField::Nome, QStringLiteral("Altro")}}),
                   projectCard({{ProjectField::Nome, common + QStringLiteral("i elettrici")}}),
                   projectCard({{ProjectField::Nome, common + QStringLiteral("i idraulici")}})});
    QList<qint64> picked;
    // A pick closes the screen, so each of the two equal lines needs a screen and a search of its
    // own.
    for (int row : {1, 2}) {
        SearchScreen s;
        s.search();
        QCOMPARE(s.lines()[1], s.lines()[2]);
        s.doubleClick(row);
        QVERIFY(!s.screen.isVisible());
        QCOMPARE(s.picks.size(), 1);
        picked << s.picks;
    }
    // Equal lines may come in either order, so only the set of indexes is checked. A lookup by the
    // text of the line would give the same index twice.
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
    s.type(QStringLiteral("txtNome"), QStringLiteral("scuola"));
    s.search();
    // Scuola has index 2. Cutting the file to two records after the search leaves indexes 0 and 1,
    // so the listed line points past the end when it is picked.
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
    // A fresh screen is in mode "referti", where a pick is handed over. With another value the
    // double click still closes the screen but the callback is not run.
    s.screen.setMemory(QStringLiteral("istruttori"));
    s.search();
    s.doubleClick(0);
    QVERIFY(!s.screen.isVisible());
    QVERIFY(s.picks.isEmpty());
}

void TestTrovaProgetti::searchFailureShowsTheAccessMessage()
{
    ui::ScriptedPlatform platform;
    // A folder with the name of the year file makes the path exist yet impossible to open as a
    // file, which separates this case from a missing file.
    QDir().mkdir(yearFile()); // no file can be opened there
    SearchScreen s;
    s.search();
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.boxes[0].kind, ui::BoxKind::Plain);
    QCOMPARE(platform.boxes[0].text,
             expected::accessDenied);
    // After the failure the criteria page stays in view instead of giving way to an empty result.
    QVERIFY(s.child<QWidget>(u"panAvvio"_s)->isVisible());
}

// Supplies main() with the QApplication that the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTrovaProgetti)
#include "tst_trovaprogetti.moc"
