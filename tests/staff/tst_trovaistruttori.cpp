// The staff search in both modes, on a real staff file in a temporary
// program folder.
#include "boxkindtext.h"
#include "staff/screens/trovaistruttori.h"

#include "lists/resultlist.h"
#include "pdftext.h"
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

// One pick made in staff mode: the card handed over and its place in the staff file. Places count
// from 1, so the seventh card written comes back as position 7.
struct StaffPick {
    StaffRecord record;
    qint64 position;
};

// The screen as its callers open it: a mode, the two callbacks, shown.
struct SearchScreen {
    TfrmTrovaIstruttori screen;
    // Both lists start empty and grow by one entry per callback. A test can therefore check that
    // the right callback fired once and that the other one stayed silent.
    QList<StaffPick> staffPicks;
    QList<QPair<QString, QString>> responsiblePicks;

    // The mode is set and both callbacks are connected before the screen is shown, so nothing the
    // user does can come before them. The callbacks capture this object, which must therefore stay
    // in place as long as the screen lives.
    explicit SearchScreen(const QString &mode)
    {
        screen.setMemory(mode);
        screen.onStaffPicked = [this](const StaffRecord &record, qint64 position) {
            staffPicks.append({record, position});
        };
        screen.onResponsiblePicked = [this](const QString &name, const QString &contact) {
            responsiblePicks.append({name, contact});
        };
        screen.show();
        // Keyboard focus belongs to the active window. The tests that read
        // QApplication::focusWidget() depend on this activation.
        QApplication::setActiveWindow(&screen);
    }

    template <class T>
    T *child(const QString &name)
    {
        return control<T>(screen, name);
    }

    // Typed key by key; a text with letters that have no key of their own
    // (accented capitals) arrives as pasted.
    void type(const QString &entry, const QString &text)
    {
        // One character at 128 or above sends the whole text through insert(). "rOSS" is typed key
        // by key, while "ÈRC" is inserted in one go, including its plain letters.
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(child<QLineEdit>(entry), text);
        else
            child<QLineEdit>(entry)->insert(text);
    }

    // The search has finished when the click returns: the tests read the result lines straight
    // after this call, with no waiting.
    void search() { QTest::mouseClick(child<QPushButton>(QStringLiteral("btnCerca")), Qt::LeftButton); }

    QStringList lines() { return resultLines(screen); }
    // A result line starts with the surname, so its first word is enough to identify the card:
    // "Rossi Mario ..." gives "Rossi".
    QStringList surnames() { return firstWords(lines()); }
    void doubleClick(int row) { doubleClickResult(screen, row); }
};

// The two modes differ in what a pick reports: the staff mode gives the record with its position,
// the project mode only a name and a contact.
const QString ModeStaff = QStringLiteral("istruttori");
const QString ModeProject = QStringLiteral("referti");

// The cards are deliberately not in sorted order, so a sorted list can be told from the file
// order. "ross" occurs in both Rossi and Grossi, two cards share the category Operaio, and Èrcoli
// brings a capital outside a to z. Changing a card here shifts the expected lists of several
// tests, and Èrcoli must stay behind the first card for the test that shortens the file.
QList<StaffRecord> someStaff()
{
    return {
        staffCard({{StaffField::Cognome, QStringLiteral("Rossi")}, {StaffField::Nome, QStringLiteral("Mario")},
                   {StaffField::Categoria, QStringLiteral("Operaio")}}),
        staffCard({{StaffField::Cognome, QStringLiteral("Grossi")}, {StaffField::Nome, QStringLiteral("Anna")},
                   {StaffField::Categoria, QStringLiteral("Impiegata")}}),
        staffCard({{StaffField::Cognome, QStringLiteral("Bianchi")}, {StaffField::Nome, QStringLiteral("Luca")},
                   {StaffField::Categoria, QStringLiteral("Operaio")}}),
        staffCard({{StaffField::Cognome, QStringLiteral("Èrcoli")}, {StaffField::Nome, QStringLiteral("Elena")}}),
    };
}

} // namespace

class TestTrovaIstruttori : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around every test function and around every data row, so each row
    // starts with a fresh folder. Because cleanup() empties the pointer first, the old folder is
    // gone before the new one is built.
    void init() { m_folder.reset(new TestFolder); }
    void cleanup() { m_folder.reset(); }

    void showingPutsTheFocusOnTheSurname();
    void enterWalksTheCriteriaInTheirOrder();
    void searchWithoutCriteriaListsEveryCard();
    void searchOnAMissingFileCreatesNothing();
    void criteriaSelectTheCards_data();
    void criteriaSelectTheCards();
    void everyEntryLooksInItsOwnField_data();
    void everyEntryLooksInItsOwnField();
    void resultLineHasTheFixedColumns();
    void pickInStaffModeLoadsTheVeryCardOfTheLine();
    void pickInProjectModeGivesTheNameAndContact();
    void pickOfACardNoLongerThereCopiesNothingAndClosesSilently();
    void searchFailureShowsTheAccessMessage();
    void buttonsClose();
    void printedListCarriesTheTitle();

private:
    std::unique_ptr<TestFolder> m_folder;
};

void TestTrovaIstruttori::showingPutsTheFocusOnTheSurname()
{
    SearchScreen s(ModeStaff);
    QCOMPARE(s.screen.windowTitle(), QString(QStringLiteral(" Trova lavoratori in archivio")));
    QVERIFY(s.child<QWidget>(QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(!s.child<QWidget>(QStringLiteral("panContainer"))->isVisible());
    QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>(QStringLiteral("txtCognome")));
    QVERIFY(s.child<QWidget>(QStringLiteral("effCognome"))->isVisible());
    QCOMPARE(s.child<QLabel>(QStringLiteral("lblConta"))->text(), QString(QStringLiteral("0")));
    QVERIFY(!s.child<QLabel>(QStringLiteral("lblAttendere"))->isVisible());
}

void TestTrovaIstruttori::enterWalksTheCriteriaInTheirOrder()
{
    SearchScreen s(ModeStaff);
    // The first entry is repeated at the end to cover the wrap-around. Eleven names give ten
    // passes, and the tenth Enter goes from txtNote back to txtCognome.
    const QStringList order{QStringLiteral("txtCognome"), QStringLiteral("txtNome"), QStringLiteral("txtCodice"), QStringLiteral("txtCategoria"), QStringLiteral("txtCodFisc"),
                            QStringLiteral("txtIva"), QStringLiteral("txtFamiliari"), QStringLiteral("txtProdotti"), QStringLiteral("txtAcquisto"), QStringLiteral("txtNote"),
                            QStringLiteral("txtCognome")};
    for (int i = 0; i + 1 < order.size(); ++i) {
        QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>(order[i]));
        // The key is sent to whatever holds the focus, not to a named entry, so the walk really
        // follows the chain.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>(QStringLiteral("txtCognome")));
    QVERIFY(s.screen.isVisible());
    QVERIFY(s.child<QWidget>(QStringLiteral("panAvvio"))->isVisible()); // Enter never searches
}

void TestTrovaIstruttori::searchWithoutCriteriaListsEveryCard()
{
    writeStaffCards(someStaff());
    SearchScreen s(ModeStaff);
    // Press and release are sent separately because the waiting label has to be seen between them;
    // a single mouseClick would leave no moment to look. The release then completes the click and
    // runs the search.
    QTest::mousePress(s.child<QPushButton>(QStringLiteral("btnCerca")), Qt::LeftButton);
    QVERIFY(s.child<QLabel>(QStringLiteral("lblAttendere"))->isVisible());
    QTest::mouseRelease(s.child<QPushButton>(QStringLiteral("btnCerca")), Qt::LeftButton);

    // The list is sorted, not in file order. È sorts by its character code, after all plain
    // letters, so Èrcoli comes last and not between Bianchi and Grossi.
    QCOMPARE(s.surnames(), QStringList({QStringLiteral("Bianchi"), QStringLiteral("Grossi"), QStringLiteral("Rossi"), QStringLiteral("Èrcoli")}));
    QCOMPARE(s.child<QLabel>(QStringLiteral("lblTrovate"))->text(),
             QString(QStringLiteral("Il presente riepilogo contiene 4 schede.")));
    // lblConta counts the criteria in use, not the cards found, so it stays at 0 here although
    // four cards are listed.
    QCOMPARE(s.child<QLabel>(QStringLiteral("lblConta"))->text(), QString(QStringLiteral("0")));
    QVERIFY(!s.child<QWidget>(QStringLiteral("panAvvio"))->isVisible());
    QVERIFY(s.child<QWidget>(QStringLiteral("panContainer"))->isVisible());
    QCOMPARE(QApplication::focusWidget(), s.child<QLineEdit>(QStringLiteral("txtTrova")));
}

// No staff file is written first. A missing file counts as an empty one: the summary shows 0 cards
// and no message box appears. Searching must not create the file either, as opening it for writing
// would.
void TestTrovaIstruttori::searchOnAMissingFileCreatesNothing()
{
    ui::ScriptedPlatform platform;
    SearchScreen s(ModeStaff);
    s.search();
    QVERIFY(s.lines().isEmpty());
    QCOMPARE(s.child<QLabel>(u"lblTrovate"_s)->text(),
             QString(u"Il presente riepilogo contiene 0 schede."_s));
    QVERIFY(!QFile::exists(programFilePath(u"Dipendenti.pro"_s)));
    QVERIFY(platform.boxes.isEmpty());
}

void TestTrovaIstruttori::criteriaSelectTheCards_data()
{
    QTest::addColumn<QStringList>("entries"); // entry name, text, entry name, text...
    QTest::addColumn<QStringList>("found");
    // The number of criteria expected in lblConta, which does not depend on how many cards match.
    QTest::addColumn<QString>("count");

    QTest::newRow("case of a to z folded") << QStringList{QStringLiteral("txtCognome"), QStringLiteral("rOSS")}
                                           << QStringList{QStringLiteral("Grossi"), QStringLiteral("Rossi")} << "1";
    QTest::newRow("two criteria must both occur")
        << QStringList{QStringLiteral("txtCognome"), QStringLiteral("ross"), QStringLiteral("txtCategoria"), QStringLiteral("operaio")} << QStringList{QStringLiteral("Rossi")}
        << "2";
    // The name entry holds one blank. It is neither counted nor compared, so the result is the
    // same as for "ross" alone.
    QTest::newRow("a blank entry is no criterion")
        << QStringList{QStringLiteral("txtCognome"), QStringLiteral("ross"), QStringLiteral("txtNome"), QStringLiteral(" ")} << QStringList{QStringLiteral("Grossi"), QStringLiteral("Rossi")}
        << "1";
    // The trailing blank is part of the searched text, and the stored "Rossi" does not contain it.
    // The criterion still counts, hence 1 with an empty list.
    QTest::newRow("entries are not trimmed") << QStringList{QStringLiteral("txtCognome"), QStringLiteral("Rossi ")}
                                             << QStringList{} << "1";
    QTest::newRow("words inside the field") << QStringList{QStringLiteral("txtCategoria"), QStringLiteral("PERAI")}
                                            << QStringList{QStringLiteral("Bianchi"), QStringLiteral("Rossi")} << "1";
    // Only a to z are folded. The small è stays as it is and differs from the stored È, even
    // though "rc" would match.
    QTest::newRow("small e-grave does not find capital E-grave")
        << QStringList{QStringLiteral("txtCognome"), QStringLiteral("èrc")} << QStringList{} << "1";
    // È matches itself exactly, while the typed "RC" is folded to match the "rc" of Èrcoli.
    QTest::newRow("capital E-grave found as typed") << QStringList{QStringLiteral("txtCognome"), QStringLiteral("ÈRC")}
                                                    << QStringList{QStringLiteral("Èrcoli")} << "1";
}

void TestTrovaIstruttori::criteriaSelectTheCards()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, found);
    QFETCH(QString, count);
    writeStaffCards(someStaff());
    SearchScreen s(ModeStaff);
    // The list is read in pairs, entry name then text, so an entry of four strings fills two
    // fields.
    for (int i = 0; i + 1 < entries.size(); i += 2)
        s.type(entries[i], entries[i + 1]);
    s.search();
    QCOMPARE(s.surnames(), found);
    QCOMPARE(s.child<QLabel>(QStringLiteral("lblConta"))->text(), count);
}

void TestTrovaIstruttori::everyEntryLooksInItsOwnField_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("field");
    const QList<QPair<QString, StaffField::Id>> pairs{
        {QStringLiteral("txtCognome"), StaffField::Cognome},     {QStringLiteral("txtNome"), StaffField::Nome},
        {QStringLiteral("txtCodice"), StaffField::Codice},       {QStringLiteral("txtCategoria"), StaffField::Categoria},
        {QStringLiteral("txtCodFisc"), StaffField::CodFisc},     {QStringLiteral("txtIva"), StaffField::Iva},
        {QStringLiteral("txtFamiliari"), StaffField::Familiari}, {QStringLiteral("txtProdotti"), StaffField::Prodotti},
        {QStringLiteral("txtAcquisto"), StaffField::Acquisto},   {QStringLiteral("txtNote"), StaffField::Note}};
    // The field travels through the data table as a plain int and is cast back to StaffField::Id
    // where it is used.
    for (const auto &[entry, field] : pairs)
        QTest::newRow(qPrintable(entry)) << entry << int(field);
}

void TestTrovaIstruttori::everyEntryLooksInItsOwnField()
{
    QFETCH(QString, entry);
    QFETCH(int, field);
    // The word stands in the entry's field of the first card and in every
    // other field of the second.
    StaffRecord inField = staffCard({{StaffField::Cognome, QStringLiteral("Primo")}});
    StaffRecord elsewhere = staffCard({{StaffField::Cognome, QStringLiteral("Secondo")}});
    // The surname is left out as well, so the second card keeps "Secondo" and can be told from the
    // first in the result.
    for (int id = 0; id < StaffRecord::FieldCount; ++id) {
        if (id != field && id != StaffField::Cognome)
            elsewhere.setValue(StaffField::Id(id), QStringLiteral("zq7"));
    }
    // The word is appended, not set. For txtCognome the surname becomes "Primozq7", which still
    // starts with "Primo" as the last check needs; the other fields are empty before and become
    // just "zq7".
    inField.setValue(StaffField::Id(field), inField.value(StaffField::Id(field)) + QStringLiteral("zq7"));
    // The matching card is written second, so a search that merely returned the first card would
    // fail.
    writeStaffCards({elsewhere, inField});

    SearchScreen s(ModeStaff);
    s.type(entry, QStringLiteral("ZQ7"));
    s.search();
    QCOMPARE(s.lines().size(), 1);
    QVERIFY(s.lines()[0].startsWith(QStringLiteral("Primo")));
}

void TestTrovaIstruttori::resultLineHasTheFixedColumns()
{
    writeStaffCards({staffCard({{StaffField::Cognome, QStringLiteral("Rossi")}, {StaffField::Nome, QStringLiteral("Mario")},
                                {StaffField::CodFisc, QStringLiteral("RSSMRA80A01H501U")},
                                {StaffField::Codice, QStringLiteral("Idraulico")},
                                {StaffField::Recapito, QStringLiteral("333 1234567 ufficio")},
                                {StaffField::Note, QStringLiteral("  Disponibile il sabato")}}),
                     staffCard({{StaffField::Nome, QStringLiteral("Senza cognome")}})});
    SearchScreen s(ModeStaff);
    s.search();
    const QStringList lines = s.lines();
    QCOMPARE(lines.size(), 2);
    // A card without a surname starts with the blank and sorts first.
    QCOMPARE(lines[0].left(14), QString(QStringLiteral(" Senza cognome")));
    // The widths add up as follows: name 28 (11 letters and 17 blanks), tax code 16, job 24 (9 and
    // 15), phone 14. With the labels of 7, 8, 7 and 8 characters the note starts at 112. The phone
    // is cut to 14 characters, "333 1234567 uf", and the leading blanks of the note are dropped.
    const QString expected = QString(QStringLiteral("Rossi Mario")) + QString(17, u' ')
        + QStringLiteral("  C.F. RSSMRA80A01H501U")
        + QStringLiteral("  Mans. Idraulico") + QString(15, u' ')
        + QStringLiteral("  Tel. 333 1234567 uf")
        + QStringLiteral("  Note: Disponibile il sabato");
    QCOMPARE(lines[1], expected);
    QCOMPARE(lines[1].indexOf(QStringLiteral("Disponibile")), 112);
    // An empty card still gives all the padded columns and labels, so its line ends exactly where
    // the note would begin.
    QCOMPARE(staffSearchLine(staffCard({})).size(), 112);
}

void TestTrovaIstruttori::pickInStaffModeLoadsTheVeryCardOfTheLine()
{
    // Cards 2 and 3 give the same line; they differ in a field the line
    // does not show.
    const StaffRecord twinA = staffCard({{StaffField::Cognome, QStringLiteral("Verdi")}, {StaffField::Nome, QStringLiteral("Carlo")},
                                         {StaffField::Iban, QStringLiteral("IT60X0542811101000000123456")}});
    const StaffRecord twinB = staffCard({{StaffField::Cognome, QStringLiteral("Verdi")}, {StaffField::Nome, QStringLiteral("Carlo")},
                                         {StaffField::Iban, QStringLiteral("IT60X0542811101000000654321")}});
    QList<StaffRecord> cards{staffCard({{StaffField::Cognome, QStringLiteral("Bianchi")}}), twinA, twinB};
    for (int i = 0; i < 3; ++i)
        cards << staffCard({{StaffField::Cognome, QString(QStringLiteral("Zeta%1")).arg(i)}});
    // Bianchi, the two twins and three Zeta cards come before it, which makes this card number 7.
    cards << staffCard({{StaffField::Cognome, QStringLiteral("Settimo")}, {StaffField::Nome, QStringLiteral("Sette")}});
    writeStaffCards(cards);

    QList<StaffPick> picks;
    // A pick closes the screen, so each of the two equal lines gets a screen and a search of its
    // own.
    for (int row : {1, 2}) {
        SearchScreen s(ModeStaff);
        s.type(QStringLiteral("txtCognome"), QStringLiteral("verdi"));
        s.search();
        QCOMPARE(s.lines().size(), 2);
        QCOMPARE(s.lines()[0], s.lines()[1]);
        s.doubleClick(row - 1);
        QVERIFY(!s.screen.isVisible());
        QVERIFY(s.responsiblePicks.isEmpty());
        QCOMPARE(s.staffPicks.size(), 1);
        picks << s.staffPicks;
    }
    QVERIFY(picks[0].position != picks[1].position);
    // Which twin stands on which line is left open, since the lines are equal. What must hold is
    // that the record and the position belong together: position 2 goes with twinA, position 3
    // with twinB.
    for (const StaffPick &pick : picks)
        QCOMPARE(pick.record, pick.position == 2 ? twinA : twinB);

    SearchScreen s(ModeStaff);
    s.type(QStringLiteral("txtCognome"), QStringLiteral("settimo"));
    s.search();
    s.doubleClick(0);
    QCOMPARE(s.staffPicks.size(), 1);
    // The line is row 0 of the list but card 7 of the file, so the row number cannot be mistaken
    // for the position.
    QCOMPARE(s.staffPicks[0].position, 7);
    QCOMPARE(s.staffPicks[0].record.value(StaffField::Nome), QString(QStringLiteral("Sette")));
}

void TestTrovaIstruttori::pickInProjectModeGivesTheNameAndContact()
{
    writeStaffCards({staffCard({{StaffField::Cognome, QStringLiteral("Neri")}, {StaffField::Nome, QStringLiteral("Paola")}}),
                     staffCard({{StaffField::Cognome, QStringLiteral("Rossi")}, {StaffField::Nome, QStringLiteral("Mario")},
                                {StaffField::Recapito, QStringLiteral("333 1234567")}})});
    // The stored surname carries trailing blanks.
    QByteArray bytes = m_folder->read(QStringLiteral("Dipendenti.pro"));
    // Skips the whole first card, then goes to the surname within the second.
    const int surname = StaffRecord::Size + StaffRecord::fields()[StaffField::Cognome].offset;
    // The field begins with a length byte. It is set to 8 to cover "Rossi" and three blanks, and
    // exactly 8 bytes are replaced after it, so the file keeps its size and the following fields
    // keep their offsets.
    bytes[surname] = char(8);
    bytes.replace(surname + 1, 8, "Rossi   ");
    m_folder->write(QStringLiteral("Dipendenti.pro"), bytes);

    SearchScreen s(ModeProject);
    s.type(QStringLiteral("txtCognome"), QStringLiteral("rossi"));
    s.search();
    s.doubleClick(0);
    QVERIFY(!s.screen.isVisible());
    QVERIFY(s.staffPicks.isEmpty());
    QCOMPARE(s.responsiblePicks.size(), 1);
    // The blanks stored after the surname are gone: one single blank joins surname and name.
    QCOMPARE(s.responsiblePicks[0].first, QString(QStringLiteral("Rossi Mario")));
    QCOMPARE(s.responsiblePicks[0].second, QString(QStringLiteral("333 1234567")));
}

void TestTrovaIstruttori::pickOfACardNoLongerThereCopiesNothingAndClosesSilently()
{
    ui::ScriptedPlatform platform;
    writeStaffCards(someStaff());
    SearchScreen s(ModeStaff);
    // The list must be filled before the file is cut, so that it still shows lines whose cards no
    // longer exist.
    s.search();
    // The file loses its last cards while the list is shown.
    QFile::resize(programFilePath(QStringLiteral("Dipendenti.pro")), StaffRecord::Size);
    // Rows follow the sorted list, Bianchi, Grossi, Rossi, Èrcoli, counted from 0.
    const int rowOfErcoli = 3;
    s.doubleClick(rowOfErcoli);
    QVERIFY(!s.screen.isVisible());
    QVERIFY(s.staffPicks.isEmpty());
    QVERIFY(platform.boxes.isEmpty());
}

void TestTrovaIstruttori::searchFailureShowsTheAccessMessage()
{
    ui::ScriptedPlatform platform;
    // A folder with the file's name makes opening fail without relying on access rights. Unlike a
    // missing file, which passes silently, this must bring up one message box.
    QDir(m_folder->path()).mkdir(QStringLiteral("Dipendenti.pro")); // no file can be opened there
    SearchScreen s(ModeStaff);
    s.search();
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.boxes[0].kind, ui::BoxKind::Plain);
    QCOMPARE(platform.boxes[0].buttons, QString(QStringLiteral("OK")));
    QCOMPARE(platform.boxes[0].text,
             expected::accessDenied);
    // After the failure the criteria page stays in front, not an empty result page.
    QVERIFY(s.child<QWidget>(u"panAvvio"_s)->isVisible());
    QVERIFY(!s.child<QWidget>(u"panContainer"_s)->isVisible());
}

void TestTrovaIstruttori::buttonsClose()
{
    writeStaffCards(someStaff());
    {
        SearchScreen s(ModeStaff);
        QTest::mouseClick(s.child<QPushButton>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        QVERIFY(!s.screen.isVisible());
    }
    SearchScreen s(ModeStaff);
    s.search();
    QTest::mouseClick(s.child<QPushButton>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    QVERIFY(!s.screen.isVisible());
    QVERIFY(s.lines().isEmpty()); // closing empties the list
    QVERIFY(s.staffPicks.isEmpty());
}

void TestTrovaIstruttori::printedListCarriesTheTitle()
{
    ui::ScriptedPlatform platform;
    const QString pdf = m_folder->filePath(QStringLiteral("lista.pdf"));
    // The answer must be queued before the print button is clicked, because the click uses it as
    // the target of the printout.
    platform.printAnswers.enqueue(pdf);
    writeStaffCards(someStaff());
    SearchScreen s(ModeStaff);
    s.search();
    QTest::mouseClick(s.child<QPushButton>(QStringLiteral("btnStampa")), Qt::LeftButton);
    // Checked before the possible skip, so that writing the PDF is tested even where pdftotext is
    // not installed.
    QVERIFY(QFileInfo(pdf).size() > 0);
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString text = pdfText(pdf);
    QVERIFY(text.startsWith(QStringLiteral("Riepilogo lavoratori in archivio")));
    // The printout follows the sorted list, not the file, where Rossi is the first card.
    QVERIFY(text.indexOf(QStringLiteral("Bianchi Luca")) < text.indexOf(QStringLiteral("Rossi Mario")));
}

// Supplies main() with a QApplication, which the widgets need. The moc file has to be included
// after the class because Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(TestTrovaIstruttori)
#include "tst_trovaistruttori.moc"
