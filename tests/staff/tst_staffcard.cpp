/*
 * Drives the staff card screen with real mouse and key events, then checks three things: the
 * message boxes raised, the texts and focus left on screen, and what the archive file holds. Each
 * test, and each data row, starts from its own folder, scripted platform and screen, so nothing
 * stored or typed carries over. Answers to questions and actions inside modal screens are queued
 * on the platform before the click that needs them, because the click runs the whole dialogue.
 * Small helpers read the screen and reopen the archive, so a test compares what the user sees with
 * what was really written.
 */
#include "boxkindtext.h"
#include "cardmoverows.h"
#include "recordfixtures.h"
#include "records/cardsave.h"
#include "records/filelock.h"
#include "records/staffrecord.h"
#include "screendriver.h"
#include "stafftexts.h"
#include "staff/screens/darinnovare.h"
#include "staff/screens/istruttori.h"
#include "staff/screens/trovaistruttori.h"
#include "testfolder.h"
#include "ui/picture.h"
#include "ui/screens.h"
#include "ui/scriptedplatform.h"
#include "workerprocess.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace StaffField;
using namespace std::chrono_literals;

namespace {

// The text is compared character by character, CR LF pairs included, so a change of wording in the
// screen has to be made here too. showLongInstalment also uses it to pick this question out of the
// recorded boxes.
const QString unsavedQuestion = QStringLiteral(
    "La scheda corrente contiene modifiche non ancora salvate in archivio.\r\n\r\n"
    "Salvarle prima di procedere?\r\n\r\n"
    "Sì: salva la scheda e procede. No: procede e le modifiche vanno perse. "
    "Annulla: resta sulla scheda corrente.");

// Builds a card whose surname, name, file and description carry its number, so a test can tell
// which card it got: number 2 gives "Cognome2", "Nome2" and "/dati/contratto 2.pdf". The remaining
// texts are the same for each number.
StaffRecord numberedCard(int number)
{
    StaffRecord record;
    record.setValue(Cognome, QStringLiteral("Cognome%1").arg(number));
    record.setValue(Nome, QStringLiteral("Nome%1").arg(number));
    record.setValue(Decorrenza, QStringLiteral("01/01/2026"));
    // With the platform's date fixed at 14/12/2026 this expiry is 17 days ahead, and the contracts
    // due screen is expected to list these cards when pickedCardIsShownAndNavigationGoesOn opens
    // it.
    record.setValue(Scadenza, QStringLiteral("31/12/2026"));
    record.setValue(Preavviso, QStringLiteral("30"));
    // One decimal on purpose: leaving an amount field would turn it into "1250,50", so seeing
    // "1250,5" on screen proves that loading a card does not rewrite its amounts.
    record.setValue(Totale, QStringLiteral("1250,5"));
    record.setValue(ProvRes, QStringLiteral("MI"));
    record.setValue(File01, QStringLiteral("/dati/contratto %1.pdf").arg(number));
    record.setValue(Desc03, QStringLiteral("Descrizione %1").arg(number));
    return record;
}

} // namespace

// The staff card screen as the user meets it: typing, saving into
// Dipendenti.pro, moving through the cards and the buttons beside the fields.
class TestStaffCard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and again for each row of
    // its data table.
    void init();
    void cleanup();

    // Qt Test runs private slots as tests in the order declared here. A slot ending in _data is
    // not a test of its own: it fills the table for the slot of the same name without the ending,
    // so the two names must change together.
    void newCardIsInsertedThenOverwritten();
    void saveStopsAtTheFirstFailedCheck_data();
    void saveStopsAtTheFirstFailedCheck();
    void saveAcceptsValidContractDates_data();
    void saveAcceptsValidContractDates();
    void movesFollowTheTableOfEnds_data();
    void movesFollowTheTableOfEnds();
    void movesFromBeyondTheEndOfAShorterFile_data();
    void movesFromBeyondTheEndOfAShorterFile();
    void newCardAsksAboutUnsavedEdits_data();
    void newCardAsksAboutUnsavedEdits();
    void pastedTextIsStoredWithoutDamage();
    void anAmountFromTheKeypadOrPastedIsSavedAsWritten_data();
    void anAmountFromTheKeypadOrPastedIsSavedAsWritten();
    void aCardAnotherPersonSavedMeanwhileIsNeverOverwrittenSilently_data();
    void aCardAnotherPersonSavedMeanwhileIsNeverOverwrittenSilently();
    void aSaveWhileAnotherCopyKeepsTheArchiveSaysItIsInUse();
    void archiveThatCannotBeOpenedChangesNothing_data();
    void archiveThatCannotBeOpenedChangesNothing();
    void typingFollowsTheFieldConventions();
    void enterWalksTheFieldsInRecordOrder();
    void fieldButtonsOpenTheirCheck_data();
    void fieldButtonsOpenTheirCheck();
    void emailButtonOpensAMailAddress_data();
    void emailButtonOpensAMailAddress();
    void hintsFollowTheMouse();
    void pickedCardIsShownAndNavigationGoesOn_data();
    void pickedCardIsShownAndNavigationGoesOn();
    void attachmentsComeBackFromTheirScreen();
    void closingReturnsToStartAndReopeningStartsANewCard();
    void saveWarningLeavesOnlyTheNewFocusHighlighted();
    void typingStopsAtTheLimitAfterALongerText();
    void storedTextsAreShownTrimmed();
    void checksAnswerOnTheWholeText_data();
    void checksAnswerOnTheWholeText();

private:
    // Looks in the main test screen alone. A test that opens a second screen or a modal one has to
    // search that one with findChild. The default type is enough for clicks and focus.
    template <class T = QWidget>
    T *find(const QString &name) const
    {
        return control<T>(*m_screen, name);
    }
    // For fields shown in a line edit. The two provinces are combo boxes, so they are reached
    // through find or text instead.
    QLineEdit *edit(Id id) const { return find<QLineEdit>(StaffRecord::controlName(id)); }
    // Reads a field whatever control shows it. The last branch casts without a check, so a control
    // that is neither a combo box nor a label must be a line edit; a new kind of control needs its
    // own branch before it.
    QString text(Id id) const
    {
        QWidget *control = find(StaffRecord::controlName(id));
        if (auto *combo = qobject_cast<QComboBox *>(control))
            return combo->currentText();
        if (auto *label = qobject_cast<QLabel *>(control))
            return label->text();
        return static_cast<QLineEdit *>(control)->text();
    }
    // The position counts from 1 and is empty while the card on screen has not been stored.
    // storedCard counts from 0, so position "2" belongs to storedCard(1).
    QString position() const { return find<QLabel>(QStringLiteral("lblPosizione"))->text(); }
    // The focus inside an editable combo box sits on its inner line edit, which does not carry the
    // field's name. The parent is taken in that case, so a province answers with its own control
    // name like any other field.
    QString focusName() const
    {
        QWidget *focus = QApplication::focusWidget();
        if (focus && qobject_cast<QComboBox *>(focus->parentWidget()))
            focus = focus->parentWidget();
        // A null string stands for no focus at all, which is also what QApplication reports while
        // none of its windows is active.
        return focus ? focus->objectName() : QString();
    }
    void click(const QString &name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    QStringList highlighted() const { return highlightsOnView(*m_screen); }
    // Fills just the two texts a new card lacks. The dates, the notice and the amounts come from
    // the new card's own defaults (today, "0" and "0,00"), which already pass the checks made on
    // saving.
    void fillValidCard(const QString &surname = QStringLiteral("Rossi"))
    {
        edit(Cognome)->setText(surname);
        edit(Nome)->setText(QStringLiteral("Mario"));
    }
    // Writes cards numbered 1 to count, so card n lies at index n - 1. A count of 0 still leaves
    // an archive file behind, one with no cards, which is a different case from no file.
    void storeCards(int count)
    {
        QList<StaffRecord> cards;
        for (int number = 1; number <= count; ++number)
            cards << numberedCard(number);
        writeStaffCards(cards);
    }
    // Shows a stored card whose instalment is longer than the 15 characters
    // that can be typed into it, and answers the instalment.
    QString showLongInstalment()
    {
        // The text has 40 characters and is no amount, so it can reach the field only from the
        // archive. Writing it this way replaces the archive with this single card.
        StaffRecord card = numberedCard(1);
        const QString longInstalment = QStringLiteral("in tre rate mensili da 400 euro ciascuna");
        card.setValue(Rata, longInstalment);
        writeStaffCards({card});
        // Whatever the card on screen held is dropped.
        m_platform->choiceAnswers.enqueue(ui::Answer::No);
        click(QStringLiteral("cmdPrimo"));
        // The question comes up only if the card on screen had unsaved edits. If it did not, the
        // queued No is still there and would answer some later question of the calling test.
        m_platform->choiceAnswers.clear();
        // Only this question is taken out of the record, so callers can count their own boxes from
        // zero while any unexpected box raised by the move still shows up.
        m_platform->boxes.removeIf([](const ui::ScriptedPlatform::Box &box) { return box.text == unsavedQuestion; });
        return longInstalment;
    }
    // Opens the archive anew on each call, so the count comes from the file on disk and not from
    // anything the screen remembers.
    qint64 storedCount()
    {
        StaffFile file;
        file.Open();
        return file.Count();
    }
    // Reads one card back from disk; the index counts from 0, one less than the position shown on
    // screen.
    StaffRecord storedCard(qint64 index)
    {
        StaffFile file;
        file.Open();
        return file.ReadAt(index);
    }

    // Built in this order and released in the reverse one: the screen works with the platform and
    // the folder, so both have to outlive it.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<TfrmIstruttori> m_screen;
};

// The order matters: the folder and the platform must be in place before the screen is created,
// because the screen reads the date and finds its archive through them. If a check fails in here,
// Qt Test skips the test function.
void TestStaffCard::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    // The source of the "14/12/2026" that tests expect as the default of both contract dates. It
    // also settles the year of a date typed without one, so the results do not depend on the day
    // the tests run.
    m_platform->fixedToday = QDate(2026, 12, 14);
    m_screen = std::make_unique<TfrmIstruttori>();
    // The test screen is smaller than the card: the window keeps its own size.
    m_screen->setWindowState(Qt::WindowNoState);
    // A fixed size keeps the layout the same on any desktop; hintsFollowTheMouse computes a mouse
    // position from it.
    m_screen->setGeometry(0, 0, 1016, 713);
    m_screen->show();
    // Without an active window QApplication reports no focus widget, and the tests that compare
    // focusName would fail for reasons unrelated to the card.
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
}

// Releases the screen first, while the platform and the folder it uses still exist.
void TestStaffCard::cleanup()
{
    m_screen.reset();
    m_platform.reset();
    m_folder.reset();
}

// Saves the same card twice. The first save finds no position and inserts; it leaves position 1 on
// screen, and because of that the second save overwrites card 1 instead of adding another.
void TestStaffCard::newCardIsInsertedThenOverwritten()
{
    // The archive must be missing at the start, so that the first save is shown to create it.
    QVERIFY(!QFile::exists(staffFilePath()));
    fillValidCard();
    // Typed with the focus still in the field: the toolbar does not take the
    // focus, so the amount is stored as typed, before any normalisation.
    edit(Totale)->setFocus();
    // Selects the default "0,00" so that the typed amount replaces it instead of being added to
    // it.
    edit(Totale)->selectAll();
    QTest::keyClicks(edit(Totale), QStringLiteral("12,5"));
    click(QStringLiteral("cmdSalva"));

    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Information);
    QCOMPARE(m_platform->lastBox().text, expected::cardInserted);
    QCOMPARE(position(), QStringLiteral("1"));
    // The click on the toolbar left the focus in the amount field. That explains the "12,5" found
    // in the file below: an amount gets its second decimal only when its field is left.
    QCOMPARE(focusName(), QStringLiteral("txtTotale"));
    // One card makes the file exactly one record long, so there is nothing before or after the
    // records.
    QCOMPARE(QFileInfo(staffFilePath()).size(), qint64(StaffRecord::Size));
    StaffRecord stored = storedCard(0);
    QCOMPARE(stored.value(Cognome), QStringLiteral("Rossi"));
    QCOMPARE(stored.value(Decorrenza), QStringLiteral("14/12/2026"));
    QCOMPARE(stored.value(Scadenza), QStringLiteral("14/12/2026"));
    QCOMPARE(stored.value(Preavviso), QStringLiteral("0"));
    QCOMPARE(stored.value(Totale), QStringLiteral("12,5"));
    QCOMPARE(stored.value(Rata), QStringLiteral("0,00"));

    edit(Nome)->setText(QStringLiteral("Giuseppe"));
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Information);
    QCOMPARE(m_platform->lastBox().text, expected::cardUpdated);
    QCOMPARE(position(), QStringLiteral("1"));
    // The length is still that of one record, which proves that the second save overwrote the card
    // and did not append a copy.
    QCOMPARE(QFileInfo(staffFilePath()).size(), qint64(StaffRecord::Size));
    QCOMPARE(storedCard(0).value(Nome), QStringLiteral("Giuseppe"));
}

// Lists the checks in the order the save makes them: surname, name, hiring date present, expiry
// present, hiring date real, expiry real, expiry not before hiring, notice. A new check needs a
// row at its place in this order, and the rows above it need a value that fails it.
void TestStaffCard::saveStopsAtTheFirstFailedCheck_data()
{
    // QFETCH finds a column by its name and type, so renaming one here means renaming the variable
    // in the test as well.
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hiring");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("focusBefore");
    QTest::addColumn<ui::BoxKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusAfter");

    // Well formed but impossible, since February has no 31st. It passes the checks for a missing
    // date and fails the later ones for a date that does not exist.
    const QString bad = QStringLiteral("31/02/2018");
    // Each row also fails every later check: only the first one may speak.
    QTest::newRow("surname of blanks") << "   " << "" << "" << "" << "" << "txtNote"
        << ui::BoxKind::Warning << expected::missingSurname << "txtCognome";
    QTest::newRow("name") << "Rossi" << " " << "" << "" << "" << "txtNote" << ui::BoxKind::Warning
        << expected::missingName << "txtNome";
    QTest::newRow("hiring date missing") << "Rossi" << "Mario" << " " << "" << "" << "txtNote"
        << ui::BoxKind::Warning << expected::missingHiringDate << "txtDecorrenza";
    // The hiring date is already impossible here, yet the missing expiry is reported: both dates
    // are checked for presence before either is checked against the calendar.
    QTest::newRow("expiry missing") << "Rossi" << "Mario" << bad << "" << "" << "txtNote"
        << ui::BoxKind::Warning << expected::missingExpiry << "txtScadenza";
    // Typed with a leading blank and quoted without it, so the message works on the trimmed text.
    QTest::newRow("hiring date does not exist") << "Rossi" << "Mario" << " 31/2/2018" << bad << ""
        << "txtNote" << ui::BoxKind::Plain << expected::hiringDateDoesNotExist.arg(QStringLiteral("31/2/2018"))
        << "txtDecorrenza";
    QTest::newRow("expiry does not exist") << "Rossi" << "Mario" << "10/05/2017" << bad << ""
        << "txtNote" << ui::BoxKind::Plain << expected::expiryDoesNotExist.arg(bad)
        << "txtScadenza";
    // As text "9/5/2017" sorts after "10/05/2017", as a date it is one day earlier; the row fails
    // if the two are compared as strings. This is also the one refusal that leaves the focus where
    // it was.
    QTest::newRow("expiry before hiring") << "Rossi" << "Mario" << "10/05/2017" << "9/5/2017" << ""
        << "txtNote" << ui::BoxKind::Plain
        << expected::expiryBeforeHiring.arg(QStringLiteral("9/5/2017"), QStringLiteral("10/05/2017")) << "txtNote";
    // Equal dates pass, so the notice is the first to fail. The focus has to be in it still,
    // because leaving an emptied notice turns it into "0" and the check would have nothing to
    // report.
    QTest::newRow("notice emptied, focus still in it") << "Rossi" << "Mario" << "10/05/2017"
        << "10/05/2017" << "  " << "txtPreavviso" << ui::BoxKind::Warning << expected::missingNotice
        << "txtPreavviso";
}

// Fills the five fields from the row, saves, and expects exactly one box. A second box would mean
// that the save went on after the first failed check.
void TestStaffCard::saveStopsAtTheFirstFailedCheck()
{
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(QString, hiring);
    QFETCH(QString, expiry);
    QFETCH(QString, notice);
    QFETCH(QString, focusBefore);
    QFETCH(ui::BoxKind, kind);
    QFETCH(QString, message);
    QFETCH(QString, focusAfter);

    edit(Cognome)->setText(surname);
    edit(Nome)->setText(name);
    edit(Decorrenza)->setText(hiring);
    edit(Scadenza)->setText(expiry);
    edit(Preavviso)->setText(notice);
    // Puts the focus on a known field first, so the comparison with focusAfter tells whether the
    // save moved it.
    find(focusBefore)->setFocus();
    click(QStringLiteral("cmdSalva"));

    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, kind);
    QCOMPARE(m_platform->lastBox().text, message);
    QCOMPARE(focusName(), focusAfter);
    // A refused save must not even create the archive, nor give the card a position.
    QVERIFY(!QFile::exists(staffFilePath()));
    QCOMPARE(position(), QString());
}

void TestStaffCard::saveAcceptsValidContractDates_data()
{
    QTest::addColumn<QString>("hiring");
    QTest::addColumn<QString>("expiry");

    // The boundary of the expiry check: a contract may end on the day it starts.
    QTest::newRow("equal dates") << "10/05/2017" << "10/05/2017";
    // Read as 25/12/2026 thanks to the fixed date, hence after the hiring date of 01/01/2026.
    QTest::newRow("expiry without a year is this year's") << "01/01/2026" << "25/12";
    QTest::newRow("one-digit day and month, blanks around") << " 1/2/2017" << "1/2/2017 ";
}

// Covers the accepting side of the date checks: one box, the one for an inserted card, and both
// dates in the file.
void TestStaffCard::saveAcceptsValidContractDates()
{
    QFETCH(QString, hiring);
    QFETCH(QString, expiry);

    fillValidCard();
    edit(Decorrenza)->setText(hiring);
    edit(Scadenza)->setText(expiry);
    click(QStringLiteral("cmdSalva"));

    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardInserted});
    const StaffRecord stored = storedCard(0);
    // Blanks around a date are dropped, but it is otherwise stored as typed: "25/12" gains no year
    // and "1/2/2017" no zeros.
    QCOMPARE(stored.value(Decorrenza), hiring.trimmed());
    QCOMPARE(stored.value(Scadenza), expiry.trimmed());
}

// Covers the four move buttons from a new card, from both ends and from the middle, over archives
// of 0, 1, 3 and 4 cards. Where expected is 0 the card and its edits must stay; positionAfter is
// listed separately because the position can change even then.
void TestStaffCard::movesFollowTheTableOfEnds_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("shown");  // 0: a new card typed but not saved
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected"); // the card shown afterwards, 0: unchanged
    QTest::addColumn<QString>("positionAfter");
    QTest::addColumn<bool>("emptyMessage");

    const QString first = QStringLiteral("cmdPrimo"), previous = QStringLiteral("cmdIndietro"),
                  next = QStringLiteral("cmdAvanti"), last = QStringLiteral("cmdUltimo");

    QTest::newRow("empty, new, first") << 0 << 0 << first << 0 << "" << true;
    QTest::newRow("empty, new, previous") << 0 << 0 << previous << 0 << "" << true;
    QTest::newRow("empty, new, next") << 0 << 0 << next << 0 << "" << true;
    QTest::newRow("empty, new, last") << 0 << 0 << last << 0 << "" << true;
    // The first card has nothing before it, so going back from it is silent, and that holds even
    // when the archive has been emptied.
    QTest::newRow("empty, at 1, previous says nothing") << 0 << 1 << previous << 0 << "1" << false;
    // Going on from position 1 does discover that there are no cards: the message appears and the
    // position is cleared, while the typed texts stay on screen.
    QTest::newRow("empty, at 1, next empties the position") << 0 << 1 << next << 0 << "" << true;
    QTest::newRow("empty, at 2, first") << 0 << 2 << first << 0 << "2" << true;

    // From an unsaved card both arrows lead to card 1, as the first button does; only the last
    // button differs.
    QTest::newRow("3, new, first") << 3 << 0 << first << 1 << "1" << false;
    QTest::newRow("3, new, previous") << 3 << 0 << previous << 1 << "1" << false;
    QTest::newRow("3, new, next") << 3 << 0 << next << 1 << "1" << false;
    QTest::newRow("3, new, last") << 3 << 0 << last << 3 << "3" << false;

    // Asking for the first card while on it is a real move: the stored card is shown again, so the
    // question is asked and the edits are dropped.
    QTest::newRow("3, at 1, first") << 3 << 1 << first << 1 << "1" << false;
    QTest::newRow("3, at 1, previous") << 3 << 1 << previous << 0 << "1" << false;
    QTest::newRow("3, at 1, next") << 3 << 1 << next << 2 << "2" << false;
    QTest::newRow("3, at 1, last") << 3 << 1 << last << 3 << "3" << false;
    // With a single card, going on from it changes nothing and raises no box, just like going back
    // from the first.
    QTest::newRow("1, at 1, next") << 1 << 1 << next << 0 << "1" << false;

    QTest::newRow("3, at 2, first") << 3 << 2 << first << 1 << "1" << false;
    QTest::newRow("3, at 2, previous") << 3 << 2 << previous << 1 << "1" << false;
    QTest::newRow("3, at 2, next") << 3 << 2 << next << 3 << "3" << false;
    QTest::newRow("3, at 2, last") << 3 << 2 << last << 3 << "3" << false;

    // Four cards, so that one step back (2) differs from a jump to the first (1) or to the last
    // (4).
    QTest::newRow("4, at 3, previous") << 4 << 3 << previous << 2 << "2" << false;
    QTest::newRow("3, at 3, first") << 3 << 3 << first << 1 << "1" << false;
    QTest::newRow("3, at 3, previous") << 3 << 3 << previous << 2 << "2" << false;
    QTest::newRow("3, at 3, next") << 3 << 3 << next << 0 << "3" << false;
    QTest::newRow("3, at 3, last") << 3 << 3 << last << 3 << "3" << false;
}

// Stores the cards, puts a card with an unsaved edit on screen, clicks one button and compares
// position, texts, boxes and the number of stored cards with the row.
void TestStaffCard::movesFollowTheTableOfEnds()
{
    QFETCH(int, cards);
    QFETCH(int, shown);
    QFETCH(QString, button);
    QFETCH(int, expected);
    QFETCH(QString, positionAfter);
    QFETCH(bool, emptyMessage);

    storeCards(cards);
    QString surnameBefore = QStringLiteral("Nuovo");
    if (shown > 0) {
        // Loads the card directly instead of through the buttons, which makes positions possible
        // that the archive does not have, such as card 2 over an empty one.
        m_screen->loadStaffCard(numberedCard(shown), shown);
        surnameBefore = numberedCard(shown).value(Cognome);
    } else {
        edit(Cognome)->setText(surnameBefore);
    }
    // Unsaved edits: a move that shows a card asks first; answered No, they
    // are dropped. Kept when nothing moves.
    edit(Nome)->setText(QStringLiteral("modificato"));
    // Queued in each row, although the question comes up only where a card is going to be shown;
    // in the other rows the answer is simply left in the queue.
    m_platform->choiceAnswers.enqueue(ui::Answer::No);

    click(button);

    QVERIFY(QFile::exists(staffFilePath()));
    // Moving must not write: the count is the same, whatever was edited on screen.
    QCOMPARE(storedCount(), qint64(cards));
    QCOMPARE(position(), positionAfter);
    if (expected > 0) {
        QCOMPARE(text(Cognome), numberedCard(expected).value(Cognome));
        QCOMPARE(text(Nome), numberedCard(expected).value(Nome));
    } else {
        QCOMPARE(text(Cognome), surnameBefore);
        QCOMPARE(text(Nome), QStringLiteral("modificato"));
    }
    // The expected boxes are built in the order they may appear and compared as a whole, so a
    // question asked when nothing moves fails the test as surely as a missing one.
    QStringList boxes;
    if (expected > 0)
        boxes << unsavedQuestion;
    if (emptyMessage)
        boxes << expected::emptyArchive;
    QCOMPARE(m_platform->boxTexts(), boxes);
    if (emptyMessage)
        QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Information);
}

void TestStaffCard::movesFromBeyondTheEndOfAShorterFile_data()
{
    // Shared rows, which must supply the four columns fetched in the test: shown, arrow, expected
    // and accessError.
    addMovesFromBeyondTheEndRows();
}

// The card shown was the last of a longer file, which is then replaced by a
// shorter one (another copy's archive, a backup put back).
void TestStaffCard::movesFromBeyondTheEndOfAShorterFile()
{
    QFETCH(int, shown);
    QFETCH(QString, arrow);
    QFETCH(int, expected);
    QFETCH(bool, accessError);

    // Reaching the last card by its button gives a position equal to the number of cards. The
    // archive is then swapped for one of three cards, while the screen keeps the old position.
    storeCards(shown);
    click(QStringLiteral("cmdUltimo"));
    QCOMPARE(position(), QString::number(shown));
    QVERIFY(QFile::remove(staffFilePath()));
    storeCards(3);
    // Taken after the swap, so the comparison at the end covers the move alone.
    const QByteArray before = m_folder->read(QStringLiteral("Dipendenti.pro"));
    edit(Nome)->setText(QStringLiteral("modificato"));
    // Dropped when a card is shown (the question answered No).
    m_platform->choiceAnswers.enqueue(ui::Answer::No);

    click(arrow);

    if (expected > 0) {
        QCOMPARE(position(), QString::number(expected));
        QCOMPARE(text(Cognome), numberedCard(expected).value(Cognome));
        QCOMPARE(text(Nome), numberedCard(expected).value(Nome));
    } else {
        // Where no card can be shown, the old position and the unsaved edit are both kept, so the
        // user loses nothing.
        QCOMPARE(position(), QString::number(shown));
        QCOMPARE(text(Cognome), numberedCard(shown).value(Cognome));
        QCOMPARE(text(Nome), QStringLiteral("modificato"));
    }
    // On an access error that box is the only one: the user is not asked about unsaved edits for a
    // move that cannot be made.
    if (accessError) {
        QCOMPARE(m_platform->boxes.size(), 1);
        QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
        QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    } else {
        QCOMPARE(m_platform->boxTexts(), expected > 0 ? QStringList{unsavedQuestion} : QStringList());
    }
    QCOMPARE(m_folder->read(QStringLiteral("Dipendenti.pro")), before);
}

void TestStaffCard::newCardAsksAboutUnsavedEdits_data()
{
    QTest::addColumn<ui::Answer>("answer");
    QTest::newRow("Sì: saved, then a new card") << ui::Answer::Yes;
    QTest::newRow("No: dropped, a new card") << ui::Answer::No;
    QTest::newRow("Annulla: the card stays") << ui::Answer::Cancel;
}

// Runs the new card button twice on card 2, first unchanged and then edited, and follows each of
// the three answers. The Cancel row ends early because the later part deals with the new card.
void TestStaffCard::newCardAsksAboutUnsavedEdits()
{
    QFETCH(ui::Answer, answer);
    storeCards(3);
    // Last and then back gives position 2 of 3, a card with neighbours on both sides.
    click(QStringLiteral("cmdUltimo"));
    click(QStringLiteral("cmdIndietro"));
    QCOMPARE(position(), QStringLiteral("2"));
    // A loaded card shows its texts as stored, amounts included.
    QCOMPARE(text(Totale), QStringLiteral("1250,5"));
    QCOMPARE(text(File01), QStringLiteral("/dati/contratto 2.pdf"));
    QCOMPARE(text(ProvRes), QStringLiteral("MI"));
    // Unchanged, it gives way without a word.
    click(QStringLiteral("cmdNuovo"));
    QVERIFY(m_platform->boxes.isEmpty());
    QCOMPARE(position(), QString());
    // The new card has cleared the position, so card 2 is reached again by way of the first.
    click(QStringLiteral("cmdPrimo"));
    click(QStringLiteral("cmdAvanti"));

    edit(Cognome)->setText(QStringLiteral("Cambiato"));
    edit(Iban)->setText(QStringLiteral("IT60X"));
    // Changes the province by its list index; the text expected for index 5 is "AQ", compared in
    // the Cancel branch.
    find<QComboBox>(QStringLiteral("txtProvNasc"))->setCurrentIndex(5);
    // Moves the focus away from the surname, so finding it there afterwards proves that the new
    // card put it there.
    edit(Note)->setFocus();
    m_platform->choiceAnswers.enqueue(answer);
    click(QStringLiteral("cmdNuovo"));

    QCOMPARE(m_platform->boxes.first().text, unsavedQuestion);
    QCOMPARE(m_platform->boxes.first().buttons, QStringLiteral("Yes|No|Cancel"));
    if (answer == ui::Answer::Cancel) {
        QCOMPARE(m_platform->boxes.size(), 1);
        QCOMPARE(position(), QStringLiteral("2"));
        QCOMPARE(text(Cognome), QStringLiteral("Cambiato"));
        QCOMPARE(text(ProvNasc), QStringLiteral("AQ"));
        // The whole record is compared: Cancel keeps the edits on screen and writes none of them.
        QCOMPARE(storedCard(1), numberedCard(2));
        return;
    }
    // Skips the question itself. Answering Yes adds the box of a normal save, answering No adds
    // nothing.
    QCOMPARE(m_platform->boxTexts().mid(1),
             answer == ui::Answer::Yes ? QStringList{expected::cardUpdated} : QStringList());
    QCOMPARE(storedCard(1).value(Cognome), answer == ui::Answer::Yes ? QStringLiteral("Cambiato")
                                                                     : QStringLiteral("Cognome2"));
    QCOMPARE(position(), QString());
    QCOMPARE(focusName(), QStringLiteral("txtCognome"));
    // Goes through the complete record, files and descriptions included, so a field left over from
    // the previous card is reported by its control name. Only the dates, the notice and the
    // amounts have a default.
    for (int id = 0; id < StaffRecord::FieldCount; ++id) {
        QString expected;
        if (id == Decorrenza || id == Scadenza)
            expected = QStringLiteral("14/12/2026");
        else if (id == Preavviso)
            expected = QStringLiteral("0");
        else if (id == Totale || id == Rata)
            expected = QStringLiteral("0,00");
        QVERIFY2(text(Id(id)) == expected, qPrintable(StaffRecord::controlName(Id(id))));
    }
    // An empty text alone would not tell an empty list entry from no choice at all; -1 means that
    // nothing is selected.
    for (const char *province : {"txtProvNasc", "txtProvRes"})
        QCOMPARE(find<QComboBox>(QString::fromLatin1(province))->currentIndex(), -1);

    m_platform->clear();
    fillValidCard(QStringLiteral("Quarto"));
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardInserted});
    // The old position 2 must be forgotten by now: the card is appended as the fourth and card 2
    // is not overwritten.
    QCOMPARE(position(), QStringLiteral("4"));
    QCOMPARE(storedCount(), qint64(4));
    QCOMPARE(storedCard(3).value(Cognome), QStringLiteral("Quarto"));
}

// Pastes into three fields, has the save refused for one of them, corrects it and saves. The
// overlong instalment, which nobody touches, has to come through unchanged.
void TestStaffCard::pastedTextIsStoredWithoutDamage()
{
    const QString longInstalment = showLongInstalment();
    QCOMPARE(text(Rata), longInstalment);

    // Pastes by the keyboard shortcut, so the text passes through the field's own input rules;
    // setText would go round them. Selecting first makes the paste replace the old text.
    auto paste = [this](Id id, const QString &pasted) {
        QApplication::clipboard()->setText(pasted);
        edit(id)->setFocus();
        edit(id)->selectAll();
        QTest::keyClick(edit(id), Qt::Key_V, Qt::ControlModifier);
    };
    // A paste keeps what typing would: digits only, no more than the field holds.
    paste(Iva, QStringLiteral("12A45"));
    // Sixty characters are cut to the 50 that the surname holds.
    paste(Cognome, QString(60, QLatin1Char('x')));
    // Made of characters allowed in an amount but not an amount as a whole, so the field takes it
    // and the save has to refuse it.
    paste(Totale, QStringLiteral("1,2,3"));
    QCOMPARE(text(Iva), QStringLiteral("1245"));
    QCOMPARE(text(Cognome), QString(50, QLatin1Char('x')));
    QCOMPARE(text(Totale), QStringLiteral("1,2,3"));

    // An amount that is none stops the save, named.
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(),
             QStringList{QStringLiteral("Attenzione: il campo \"Compenso totale\" contiene \"1,2,3\", che non è un "
                                        "importo valido.\r\n\r\nPer poter salvare la scheda è necessario indicare "
                                        "un importo nella forma 1250,50.")});
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Warning);
    QCOMPARE(focusName(), QStringLiteral("txtTotale"));
    const QByteArray before = m_folder->read(QStringLiteral("Dipendenti.pro"));

    m_platform->clear();
    edit(Totale)->setText(QStringLiteral("12,5"));
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardUpdated});
    // The refused save left the bytes in "before"; a difference shows that this save really wrote.
    QVERIFY(m_folder->read(QStringLiteral("Dipendenti.pro")) != before);
    QCOMPARE(QFileInfo(staffFilePath()).size(), qint64(StaffRecord::Size));
    const StaffRecord stored = storedCard(0);
    QCOMPARE(stored.value(Iva), QStringLiteral("1245"));
    QCOMPARE(stored.value(Cognome), QString(50, QLatin1Char('x')));
    QCOMPARE(stored.value(Totale), QStringLiteral("12,5"));
    // All 40 characters are still there, although typing allows 15 and the text is no amount: a
    // stored instalment that was not edited must not be cut or refused.
    QCOMPARE(stored.value(Rata), longInstalment);
}

// The rows fix how a point is read. With a decimal comma after it, or exactly three digits
// ("1.250"), it separates thousands and gives "1250,00"; with one or two digits after it ("12.5",
// "1250.50") it is the decimal sign and gives "12,50" and "1250,50".
void TestStaffCard::anAmountFromTheKeypadOrPastedIsSavedAsWritten_data()
{
    QTest::addColumn<QString>("way"); // "keypad": the entry typed there; "paste"
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("saved");

    QTest::newRow("keypad, its decimal key sending a point") << "keypad" << "1250.50" << "1250,50";
    QTest::newRow("keypad, its decimal key sending a comma") << "keypad" << "1250,50" << "1250,50";
    QTest::newRow("pasted 1.250,50") << "paste" << "1.250,50" << "1250,50";
    QTest::newRow("pasted 1250.50") << "paste" << "1250.50" << "1250,50";
    QTest::newRow("pasted with the euro sign") << "paste" << "€ 1.250,50" << "1250,50";
    QTest::newRow("pasted thousands only") << "paste" << "1.250" << "1250,00";
    QTest::newRow("pasted 12.5") << "paste" << "12.5" << "12,50";
}

// On the card itself, under the Italian locale: the amount is typed or
// pasted, the field left with Tab, the card saved.
void TestStaffCard::anAmountFromTheKeypadOrPastedIsSavedAsWritten()
{
    QFETCH(QString, way);
    QFETCH(QString, entry);
    QFETCH(QString, saved);

    fillValidCard();
    QLineEdit *totale = edit(Totale);
    totale->setFocus();
    totale->selectAll();
    if (way == QLatin1String("keypad")) {
        for (const QChar c : entry) {
            // Derives the key from the character: '5' has digit value 5 and gives Key_0 + 5, which
            // is Key_5. What is not a digit is either the point or the comma.
            const Qt::Key key = c.isDigit() ? Qt::Key(Qt::Key_0 + c.digitValue())
                                            : c == u'.' ? Qt::Key_Period : Qt::Key_Comma;
            // Sent one by one because the keypad modifier is the point of these rows: a point from
            // the keypad has to count as the decimal comma.
            QTest::sendKeyEvent(QTest::Click, totale, key, QString(c), Qt::KeypadModifier);
        }
    } else {
        QApplication::clipboard()->setText(entry);
        QTest::keyClick(totale, Qt::Key_V, Qt::ControlModifier);
    }
    // Leaving the field is what normalises the amount, so the comparison and the save have to come
    // after it.
    QTest::keyClick(totale, Qt::Key_Tab);
    QCOMPARE(text(Totale), saved);
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardInserted});
    QCOMPARE(storedCard(0).value(Totale), saved);
}

// One row for each answer to the question raised when the stored card is no longer the one that
// was loaded.
void TestStaffCard::aCardAnotherPersonSavedMeanwhileIsNeverOverwrittenSilently_data()
{
    QTest::addColumn<bool>("saveOwnVersion"); // the answer to the question

    QTest::newRow("the other person's card is taken") << false;
    QTest::newRow("one's own version is saved over it") << true;
}

// Two people have card 2 open on two screens over one folder. A adds a note
// and saves; B, whose screen still shows the card as it was, changes the fax
// and saves.
void TestStaffCard::aCardAnotherPersonSavedMeanwhileIsNeverOverwrittenSilently()
{
    QFETCH(bool, saveOwnVersion);
    storeCards(3);
    // The second screen, that of A. It shares the platform with the first, so its boxes are
    // recorded in the same list.
    TfrmIstruttori other;
    // Loaded before anything is saved, so both screens start from the same stored card.
    other.loadStaffCard(storedCard(1), 2);
    click(QStringLiteral("cmdPrimo"));
    click(QStringLiteral("cmdAvanti"));
    QCOMPARE(position(), QStringLiteral("2"));

    other.findChild<QLineEdit *>(StaffRecord::controlName(Note))->setText(QStringLiteral("Nota di A"));
    QTest::mouseClick(other.findChild<QWidget *>(QStringLiteral("cmdSalva")), Qt::LeftButton);
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardUpdated});
    // Drops A's box, so that the counts below concern B's save alone.
    m_platform->clear();

    edit(Fax)->setText(QStringLiteral("02 123456"));
    m_platform->questionAnswers.enqueue(saveOwnVersion);
    click(QStringLiteral("cmdSalva"));

    // Saving one's own version adds the confirmation; taking the other card ends without a further
    // box.
    QCOMPARE(m_platform->boxes.size(), saveOwnVersion ? 2 : 1);
    QCOMPARE(m_platform->boxes[0].buttons, QStringLiteral("Yes|No"));
    QCOMPARE(m_platform->boxes[0].text, expected::changedMeanwhileQuestion);
    const StaffRecord stored = storedCard(1);
    if (saveOwnVersion) {
        QCOMPARE(m_platform->boxes[1].text, expected::cardUpdated);
        QCOMPARE(stored.value(Fax), QStringLiteral("02 123456"));
        // The whole card is written, not just the edited fields: A's note is gone and the note B
        // had on screen is back.
        QCOMPARE(stored.value(Note), numberedCard(2).value(Note));
    } else {
        // B's screen shows A's card; nothing of B's reached the file.
        QCOMPARE(stored.value(Note), QStringLiteral("Nota di A"));
        QCOMPARE(stored.value(Fax), numberedCard(2).value(Fax));
        QCOMPARE(text(Note), QStringLiteral("Nota di A"));
        QCOMPARE(text(Fax), numberedCard(2).value(Fax));
    }
    QCOMPARE(position(), QStringLiteral("2"));
    // The cards on either side are compared whole, to show that the save touched card 2 alone.
    QCOMPARE(storedCard(0), numberedCard(1));
    QCOMPARE(storedCard(2), numberedCard(3));

    // Once settled, the card on screen is the stored one: the next save asks
    // nothing.
    m_platform->clear();
    edit(Cognome)->setText(QStringLiteral("Ancora"));
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardUpdated});
    QCOMPARE(storedCard(1).value(Cognome), QStringLiteral("Ancora"));
}

// Another process holds the archive while this one saves. The save must give up with a warning,
// leave the file as it was and keep the edit on screen for a later try.
void TestStaffCard::aSaveWhileAnotherCopyKeepsTheArchiveSaysItIsInUse()
{
    storeCards(2);
    click(QStringLiteral("cmdPrimo"));
    edit(Note)->setText(QStringLiteral("Modificata"));
    const QByteArray before = m_folder->read(QStringLiteral("Dipendenti.pro"));
    // This setting belongs to no single lock, so it stays in force until changed; it is set back
    // as soon as the refused save is over.
    FileLock::setPatience(300ms);
    {
        // A separate process, since the case is about two running copies of the program. Waiting
        // for "held" makes sure that the lock is in place before the click. The enclosing braces
        // end the worker before the second save, which needs the archive free.
        WorkerProcess holder({QStringLiteral("hold"), staffFilePath(), QStringLiteral("shared")});
        QVERIFY2(holder.waitFor(QStringLiteral("held")), qPrintable(holder.state()));
        click(QStringLiteral("cmdSalva"));
    }
    FileLock::setPatience(0ms);
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(int(m_platform->lastBox().kind), int(ui::BoxKind::Warning));
    QCOMPARE(m_platform->lastBox().text, expected::archiveInUse);
    QCOMPARE(m_folder->read(QStringLiteral("Dipendenti.pro")), before);

    // A moment later the same save goes through.
    m_platform->clear();
    // Nothing is typed again: the edit made before the refused save is still on screen and is what
    // gets stored now.
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardUpdated});
}

// Covers both kinds of save and the four moves, since each of them has to open the archive first.
void TestStaffCard::archiveThatCannotBeOpenedChangesNothing_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("button");

    QTest::newRow("save a new card") << 0 << "cmdSalva";
    QTest::newRow("save a shown card") << 2 << "cmdSalva";
    QTest::newRow("first") << 2 << "cmdPrimo";
    QTest::newRow("previous") << 2 << "cmdIndietro";
    QTest::newRow("next") << 2 << "cmdAvanti";
    QTest::newRow("last") << 2 << "cmdUltimo";
    QTest::newRow("next from a new card") << 0 << "cmdAvanti";
}

void TestStaffCard::archiveThatCannotBeOpenedChangesNothing()
{
    QFETCH(int, shown);
    QFETCH(QString, button);

    // A folder with the archive's name cannot be opened as a file. This makes the open fail
    // without relying on file permissions, which do not stop every account.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Dipendenti.pro")));
    if (shown > 0)
        m_screen->loadStaffCard(numberedCard(shown), shown);
    fillValidCard(QStringLiteral("Modificato"));
    // Collected after the edits, so the comparison at the end shows that they survived the failed
    // action.
    const StaffRecord before = m_screen->collectStaffCard();
    const QString positionBefore = position();

    click(button);

    // One box only: the failure is reported before the question about unsaved edits, for which no
    // answer has been queued.
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    QCOMPARE(position(), positionBefore);
    QCOMPARE(m_screen->collectStaffCard(), before);
    QVERIFY(QFileInfo(staffFilePath()).isDir());
}

// Goes through the typing rules in turn: digits only, amounts, reshaped texts, the highlight and
// the length limits. The parts share one screen and some rely on the focus or text left by the
// part before.
void TestStaffCard::typingFollowsTheFieldConventions()
{
    // Digits only: letters and signs are dropped, the editing keys work.
    for (Id id : {Iva, Carta, Preavviso}) {
        edit(id)->clear();
        edit(id)->setFocus();
        QTest::keyClicks(edit(id), QStringLiteral("1a2-3 b"));
        QCOMPARE(text(id), QStringLiteral("123"));
    }
    // Starting from "123": Backspace gives "12", Left goes between the two digits, Delete leaves
    // "1", the 7 makes "17", Right stays at the end and the 8 makes "178".
    QTest::keyClick(edit(Preavviso), Qt::Key_Backspace);
    QTest::keyClick(edit(Preavviso), Qt::Key_Left);
    QTest::keyClick(edit(Preavviso), Qt::Key_Delete);
    QTest::keyClicks(edit(Preavviso), QStringLiteral("7"));
    QTest::keyClick(edit(Preavviso), Qt::Key_Right);
    QTest::keyClicks(edit(Preavviso), QStringLiteral("8"));
    QCOMPARE(text(Preavviso), QStringLiteral("178"));
    // Emptied and left, the notice becomes "0".
    edit(Preavviso)->clear();
    // The notice has the focus because it comes last in the loop above; moving it elsewhere is
    // what triggers the "0".
    edit(Note)->setFocus();
    QCOMPARE(text(Preavviso), QStringLiteral("0"));

    // Amounts: digits and the comma; normalised when left, by Enter too.
    for (Id id : {Totale, Rata}) {
        edit(id)->setFocus();
        edit(id)->selectAll();
        // The letter and the closing point are dropped, which leaves "12,5". Enter then leaves the
        // field and completes it to "12,50".
        QTest::keyClicks(edit(id), QStringLiteral("1a2,5."));
        QCOMPARE(text(id), QStringLiteral("12,5"));
        QTest::keyClick(edit(id), Qt::Key_Return);
        QCOMPARE(text(id), QStringLiteral("12,50"));
    }
    // The instalment is the last field in the walk, so Enter has gone round to the first.
    QCOMPARE(focusName(), QStringLiteral("txtCognome"));

    // Shaping on key release.
    const struct {
        // Each row types into an empty field of the new card. Codes are put in capitals and lose
        // blanks, the e-mail address only loses blanks, and the surname keeps its closing blank,
        // since more of the name may follow.
        Id id;
        QString typed;
        QString shown;
    } shaped[] = {
        {CodFisc, QStringLiteral("rss"), QStringLiteral("RSS")},
        {Sesso, QStringLiteral("m"), QStringLiteral("M")},
        {Iban, QStringLiteral(" it60x "), QStringLiteral("IT60X")},
        {ProvNasc, QStringLiteral("mi"), QStringLiteral("MI")},
        {ProvRes, QStringLiteral("rm"), QStringLiteral("RM")},
        {Email, QStringLiteral("Mario@Rossi.it "), QStringLiteral("Mario@Rossi.it")},
        {Cognome, QStringLiteral("de rossi "), QStringLiteral("de rossi ")},
    };
    for (const auto &row : shaped) {
        // Uses find and not edit, because two of the rows are provinces, which are combo boxes.
        QWidget *field = find(StaffRecord::controlName(row.id));
        field->setFocus();
        QTest::keyClicks(field, row.typed);
        QVERIFY2(text(row.id) == row.shown, qPrintable(text(row.id)));
    }
    // Only a to z change case.
    QTest::sendKeyEvent(QTest::Click, edit(CodFisc), Qt::Key_Agrave, QStringLiteral("à"), Qt::NoModifier);
    // The accented letter is accepted but stays small behind the capitals typed earlier.
    QCOMPARE(text(CodFisc), QStringLiteral("RSSà"));

    // The highlight shows around the field that has the focus only.
    edit(Nome)->setFocus();
    QVERIFY(find(QStringLiteral("effNome"))->isVisible());
    QVERIFY(!find(QStringLiteral("effCognome"))->isVisible());
    edit(Cognome)->setFocus();
    QVERIFY(!find(QStringLiteral("effNome"))->isVisible());
    QVERIFY(find(QStringLiteral("effCognome"))->isVisible());

    // Every field takes while typing what its record field holds; the
    // instalment only as much as an amount field.
    for (int id = Cognome; id <= Rata; ++id) {
        auto *field = qobject_cast<QLineEdit *>(find(StaffRecord::controlName(Id(id))));
        if (!field)
            continue; // the province lists
        // The record has room for longer instalments, as the 40 characters in showLongInstalment
        // prove, so the limit for typing is given here and not taken from the record.
        const int limit = id == Rata ? 15 : StaffRecord::maxLength(Id(id));
        field->setFocus();
        field->clear();
        // One character more than fits, and the extra one must be dropped. The digit 1 is accepted
        // by each kind of field and is not changed by the shaping, so only the limit affects the
        // length.
        QTest::keyClicks(field, QString(limit + 1, QLatin1Char('1')));
        QVERIFY2(field->text().size() == limit, qPrintable(field->objectName()));
    }
    QVERIFY(m_platform->boxes.isEmpty());
}

// Presses Enter once for each field from the surname to the instalment and notes where the focus
// lands. The field order of the record is thus also the order on screen.
void TestStaffCard::enterWalksTheFieldsInRecordOrder()
{
    QStringList expected;
    for (int id = Cognome; id <= Rata; ++id)
        expected << StaffRecord::controlName(Id(id));
    // The last Enter leads from the instalment back to the surname.
    expected << QStringLiteral("txtCognome");

    // Begins with the focus a new card has by itself, without setting it; the comparison therefore
    // checks that too.
    QStringList walked{focusName()};
    for (int step = Cognome; step <= Rata; ++step) {
        // Sent to whichever control has the focus at that moment, so a field that does not pass
        // the focus on shows up as a repeated name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        walked << focusName();
    }
    QCOMPARE(walked, expected);
}

// The rows cover which screen opens and what it is given. For the fiscal code button the text
// decides: digits alone, after trimming, open the VAT number check; a single letter or an empty
// field opens the fiscal code check.
void TestStaffCard::fieldButtonsOpenTheirCheck_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("entry");

    QTest::newRow("fiscal code of digits is a VAT number")
        << "btnCodFisc" << int(CodFisc) << " 12345670017 " << "TfrmPartitaIva" << "txtPartitaIva";
    QTest::newRow("fiscal code") << "btnCodFisc" << int(CodFisc) << "RSSMRA80A01H501 "
                                 << "TfrmCodFisc" << "txtCodFisc";
    QTest::newRow("fiscal code with one letter") << "btnCodFisc" << int(CodFisc) << "1234567001X"
                                                 << "TfrmCodFisc" << "txtCodFisc";
    QTest::newRow("empty fiscal code") << "btnCodFisc" << int(CodFisc) << "  " << "TfrmCodFisc"
                                       << "txtCodFisc";
    QTest::newRow("VAT number") << "btnIva" << int(Iva) << " 1234567001" << "TfrmPartitaIva"
                                << "txtPartitaIva";
    QTest::newRow("card") << "btnCarta" << int(Carta) << "4111 1111 1111 1111 " << "TfrmCarta"
                          << "txtNumero";
    // Longer than the check screen's own entry takes from the keyboard.
    QTest::newRow("fiscal code of 13 digits, whole") << "btnCodFisc" << int(CodFisc) << "1234567001799"
                                                     << "TfrmPartitaIva" << "txtPartitaIva";
    QTest::newRow("card of 33 digits, whole") << "btnCarta" << int(Carta)
                                              << "411111111111111111151234567890123" << "TfrmCarta"
                                              << "txtNumero";
    QTest::newRow("IBAN") << "btnIban" << int(Iban) << " IT60X054281110100000012345" << "TfrmIban"
                          << "txtIban";
}

// Opens the check from its button and looks at it while it is up. The entry must hold the trimmed
// text of the field, and the field itself must be left alone.
void TestStaffCard::fieldButtonsOpenTheirCheck()
{
    QFETCH(QString, button);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, screen);
    QFETCH(QString, entry);

    edit(Id(field))->setText(typed);
    // Starts from a text that no row expects. If the entry is not found on the screen the
    // comparison fails, even in the row where the right answer is empty.
    QString entryText = QStringLiteral("(no entry)");
    m_platform->modalHandlers.enqueue([&](QDialog &check) {
        if (auto *line = check.findChild<QLineEdit *>(entry))
            entryText = line->text();
    });
    click(button);

    QCOMPARE(m_platform->modalScreens, QStringList{screen});
    QCOMPARE(entryText, typed.trimmed());
    QCOMPARE(text(Id(field)), typed); // nothing comes back into the card
    // A check screen that has been closed must not stay behind as a child of the card, or one more
    // would pile up with each click.
    QVERIFY(m_screen->findChildren<QDialog *>().isEmpty());
}

// The whole field counts as the recipient. Signs with a meaning of their own in a mail address
// link are encoded, "?" as %3F and "&" as %26, so the text after them cannot turn into a subject,
// a body or an attachment.
void TestStaffCard::emailButtonOpensAMailAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened"); // the address handed over, fully encoded

    QTest::newRow("address") << " mario.rossi@example.it " << "mailto:mario.rossi@example.it";
    QTest::newRow("no recipient") << "" << "mailto:";
    QTest::newRow("an attachment asked for stays part of the address")
        << "mario@example.it?attach=/home/anna/.ssh/id_rsa"
        << "mailto:mario@example.it%3Fattach%3D%2Fhome%2Fanna%2F.ssh%2Fid_rsa";
    QTest::newRow("more recipients and a body")
        << "a@example.it,b@example.it&body=ciao" << "mailto:a@example.it%2Cb@example.it%26body%3Dciao";
    QTest::newRow("quotes and blanks") << "\"Rossi\" <r@example.it>" << "mailto:%22Rossi%22%20%3Cr@example.it%3E";
}

void TestStaffCard::emailButtonOpensAMailAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);

    edit(Email)->setText(address);
    click(QStringLiteral("btnEmail"));
    QCOMPARE(m_platform->openedUrls.size(), 1);
    const QUrl url = m_platform->openedUrls.first();
    // Compared in encoded form, because the readable form of a URL could show an encoded sign as
    // the plain one and hide the difference.
    QCOMPARE(QString::fromLatin1(url.toEncoded()), opened);
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    // No query part means that the mail program gets a recipient and nothing else.
    QVERIFY(!url.hasQuery());
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestStaffCard::hintsFollowTheMouse()
{
    // Pairs the object name of each button with the exact hint expected for it. A new button with
    // a hint needs a line here to be covered.
    const QList<std::pair<QString, QString>> hints = {
        {QStringLiteral("cmdNuovo"), QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva la scheda corrente in archivio.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova una scheda in archivio.")},
        {QStringLiteral("cmdFile"), QStringLiteral("Allega file alla scheda corrente.")},
        {QStringLiteral("cmdAnteprima"), QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la scheda corrente.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima scheda in archivio.")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza la scheda precedente in archivio.")},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza la scheda successiva in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima scheda in archivio.")},
        {QStringLiteral("cmdEsporta"), QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdScaduti"), QStringLiteral("Visualizza il riepilogo dei contratti in scadenza o scaduti.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la guida in linea.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questa schermata di lavoro.")},
        {QStringLiteral("btnCodFisc"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnIva"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnEmail"), QStringLiteral("Invia una e-mail all'indirizzo indicato.")},
        {QStringLiteral("btnIban"), QStringLiteral("Controlla l'IBAN.")},
        {QStringLiteral("btnCarta"), QStringLiteral("Controlla il numero di carta di credito.")},
    };
    auto *hintText = find<QLabel>(QStringLiteral("panInfo"));

    QWidget *section = find(QStringLiteral("panAnagrafica"));
    // A spot four pixels in from the lower right corner of the panel, meant to lie on no control.
    // Moving the mouse there is how it leaves a button.
    const QPoint empty(section->width() - 4, section->height() - 4);
    for (const auto &[name, hint] : hints) {
        auto *button = find<ui::PictureButton>(name);
        // Reached with Tab, never taken by a click: the field stays.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(button);
        QCOMPARE(hintText->text(), hint);
        // The hint has to go when the mouse leaves. Clearing it after each button also keeps one
        // button's hint from being mistaken for the next one's.
        QTest::mouseMove(section, empty);
        QCOMPARE(hintText->text(), QString());
    }
}

// Two different screens can hand a card back, and the card screen has to treat the result in the
// same way.
void TestStaffCard::pickedCardIsShownAndNavigationGoesOn_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");

    QTest::newRow("search") << "cmdTrova" << "TfrmTrovaIstruttori";
    QTest::newRow("contracts due") << "cmdScaduti" << "TfrmDaRinnovare";
}

// Picks card 2 of 4 in a modal screen, then checks that its position came along with its texts by
// moving on from there.
void TestStaffCard::pickedCardIsShownAndNavigationGoesOn()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);

    storeCards(4);
    // The user lists the cards (the search on Cerca, the contracts due as
    // they open) and double-clicks the line of the second one.
    m_platform->modalHandlers.enqueue([](QDialog &picker) {
        // Only the search needs this click. The button is looked up and skipped where there is
        // none, so one handler serves both screens.
        if (auto *cerca = picker.findChild<QPushButton *>(QStringLiteral("btnCerca")))
            QTest::mouseClick(cerca, Qt::LeftButton);
        // The row is found by the surname at the start of its line, so the test does not depend on
        // how the list is sorted.
        const int row = firstWords(resultLines(picker)).indexOf(QStringLiteral("Cognome2"));
        // Must come before the double click, because indexOf answers -1 when there is no such
        // line. A failure here leaves the handler only, but the test is still marked as failed.
        QVERIFY(row >= 0);
        doubleClickResult(picker, row);
        QVERIFY(!picker.isVisible());
    });
    click(button);

    QCOMPARE(m_platform->modalScreens, QStringList{screen});
    QVERIFY(m_platform->boxes.isEmpty());
    QCOMPARE(position(), QStringLiteral("2"));
    QCOMPARE(m_screen->collectStaffCard(), numberedCard(2));
    // Reaching card 3 shows that the move starts from the picked card and not from where the
    // screen was before.
    click(QStringLiteral("cmdAvanti"));
    QCOMPARE(position(), QStringLiteral("3"));
    QCOMPARE(text(Cognome), QStringLiteral("Cognome3"));
}

// Opens the attachments screen twice, leaving it first by Annulla and then by Applica, to separate
// three states: the texts typed there, the card on screen and the card in the file.
void TestStaffCard::attachmentsComeBackFromTheirScreen()
{
    storeCards(1);
    click(QStringLiteral("cmdPrimo"));

    // Annulla leaves the card as it was.
    QStringList shownOnScreen;
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        for (const char *name : {"txtFile01", "txtDesc03"})
            shownOnScreen << screen.findChild<QLineEdit *>(QString::fromLatin1(name))->text();
        // Typed only to be thrown away: if Annulla wrote the texts back, the comparison of the
        // whole card below would fail.
        screen.findChild<QLineEdit *>(QStringLiteral("txtDesc02"))->setText(QStringLiteral("x"));
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    });
    click(QStringLiteral("cmdFile"));
    QCOMPARE(m_platform->modalScreens, QStringList{QStringLiteral("TfrmAllegaCartella")});
    QCOMPARE(shownOnScreen, (QStringList{QStringLiteral("/dati/contratto 1.pdf"), QStringLiteral("Descrizione 1")}));
    QCOMPARE(m_screen->collectStaffCard(), numberedCard(1));

    // Applica e chiudi writes the six texts back, trimmed; Salva stores them.
    m_platform->modalHandlers.enqueue([](QDialog &screen) {
        screen.findChild<QLineEdit *>(QStringLiteral("txtDesc02"))->setText(QStringLiteral("  busta paga  "));
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
    });
    click(QStringLiteral("cmdFile"));
    QCOMPARE(text(Desc02), QStringLiteral("busta paga"));
    QCOMPARE(text(File01), QStringLiteral("/dati/contratto 1.pdf"));
    // Applying changes the card on screen alone; the file gets the description with the next save.
    QCOMPARE(storedCard(0).value(Desc02), QString());
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(storedCard(0).value(Desc02), QStringLiteral("busta paga"));
    QCOMPARE(storedCard(0).value(Desc03), QStringLiteral("Descrizione 1"));
}

// Closing hides the screen object instead of destroying it, so the same object is shown again
// later. It must then come up as a new card, with no text, position or highlight of the card left
// behind.
void TestStaffCard::closingReturnsToStartAndReopeningStartsANewCard()
{
    QWidget start;
    // An empty widget stands in for the start screen, so the test can see whether it is brought
    // back.
    ui::setStartScreen(&start);
    storeCards(2);
    click(QStringLiteral("cmdUltimo"));
    QCOMPARE(position(), QStringLiteral("2"));
    edit(Nome)->setFocus();
    QCOMPARE(highlighted(), QStringList{QStringLiteral("effNome")});

    click(QStringLiteral("cmdEsci"));
    QVERIFY(start.isVisible());
    QVERIFY(!m_screen->isVisible());

    m_screen->show();
    QCOMPARE(position(), QString());
    QCOMPARE(text(Cognome), QString());
    QCOMPARE(text(Decorrenza), QStringLiteral("14/12/2026"));
    // The new card's focus is the only yellow field, not the one left before.
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    // The focus can arrive a little after the window becomes active, so this comparison is
    // repeated for a while instead of being made once.
    QTRY_COMPARE(focusName(), QStringLiteral("txtCognome"));
    QCOMPARE(highlighted(), QStringList{QStringLiteral("effCognome")});
    // The start widget is local to this test. The pointer is cleared so that later tests do not
    // find it pointing at a destroyed widget.
    ui::setStartScreen(nullptr);
}

void TestStaffCard::saveWarningLeavesOnlyTheNewFocusHighlighted()
{
    // A real box takes the focus while it is up; the save then moves the
    // focus to the field it names while the card is not the active window.
    FocusTakingPlatform boxes;
    // Only the name is filled in, so the save stops at the missing surname, which is a field other
    // than the one with the focus. The box is read from the local platform above, not from
    // m_platform.
    edit(Nome)->setText(QStringLiteral("Mario"));
    edit(Nome)->setFocus();
    QCOMPARE(highlighted(), QStringList{QStringLiteral("effNome")});

    click(QStringLiteral("cmdSalva"));
    QCOMPARE(boxes.boxTexts(),
             QStringList{expected::missingSurname});
    // The box took the activation away, so it is given back before the focus is read; until then
    // there may be no focus widget to compare.
    m_screen->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_screen.get()));
    QTRY_COMPARE(focusName(), QStringLiteral("txtCognome"));
    QCOMPARE(highlighted(), QStringList{QStringLiteral("effCognome")});
}

// Typing is limited to 15 characters in both amount fields, yet longer texts can get there by
// normalising or from the archive. They must be shown whole, take no further characters, and leave
// the limit as it was once replaced.
void TestStaffCard::typingStopsAtTheLimitAfterALongerText()
{
    // A normalised amount of 18 characters shows whole ...
    QLineEdit *total = edit(Totale);
    total->setFocus();
    total->selectAll();
    // Fifteen nines fill the field to its limit; leaving it appends ",00", which makes 18
    // characters.
    QTest::keyClicks(total, QString(15, QLatin1Char('9')));
    edit(Note)->setFocus();
    QCOMPARE(text(Totale), QStringLiteral("999999999999999,00"));

    // ... but typing adds nothing while the text is longer than 15 ...
    total->setFocus();
    // Puts the cursor at the end without selecting anything. With a selection the typed character
    // would replace text instead of trying to add to it.
    total->end(false);
    QTest::keyClicks(total, QStringLiteral("1"));
    QCOMPARE(text(Totale), QStringLiteral("999999999999999,00"));
    // ... and after the text is typed anew it holds 15 characters again.
    total->selectAll();
    QTest::keyClicks(total, QStringLiteral("12345678901234567890"));
    QCOMPARE(text(Totale), QStringLiteral("123456789012345"));

    // The same for a stored instalment longer than the 15 typed characters.
    QCOMPARE(text(Rata), showLongInstalment());
    QLineEdit *instalment = edit(Rata);
    instalment->setFocus();
    instalment->selectAll();
    // Eighteen characters, of which the first 15 remain: ten digits, the comma and four more
    // digits.
    QTest::keyClicks(instalment, QStringLiteral("1234567890,1234567"));
    QCOMPARE(text(Rata), QStringLiteral("1234567890,1234"));
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestStaffCard::storedTextsAreShownTrimmed()
{
    // A card whose texts another program stored with blanks around them.
    QByteArray bytes = numberedCard(1).encode();
    // Writes a text straight into the encoded record: the length byte at the field's offset, the
    // characters right after it. As many bytes are replaced as written, so the record keeps its
    // size. " Rossi " over "Cognome1" sets length 7 and leaves the old "1" behind it, outside the
    // text. The raw text must fit the field, or it would run into the next one.
    const auto storeRaw = [&bytes](Id id, const QByteArray &raw) {
        const FieldSpec &field = StaffRecord::fields()[id];
        bytes[field.offset] = char(raw.size());
        bytes.replace(field.offset + 1, raw.size(), raw);
    };
    storeRaw(Cognome, " Rossi ");
    storeRaw(Nome, "\tMario  ");
    storeRaw(File01, "  /dati/contratto.pdf ");
    // One encoded record is a complete archive, so the bytes can be written to the file as they
    // are.
    m_folder->write(QStringLiteral("Dipendenti.pro"), bytes);

    // The blanks are dropped on the way from the file to the screen; the tab before the name
    // counts as a blank too.
    click(QStringLiteral("cmdPrimo"));
    QCOMPARE(text(Cognome), QStringLiteral("Rossi"));
    QCOMPARE(text(Nome), QStringLiteral("Mario"));
    QCOMPARE(text(File01), QStringLiteral("/dati/contratto.pdf"));
    QCOMPARE(position(), QStringLiteral("1"));
}

// These texts are longer than a user could type into the check screens themselves. The rows make
// sure that the answer is about the full text of the card and not a shortened one.
void TestStaffCard::checksAnswerOnTheWholeText_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<ui::BoxKind>("kind");
    QTest::addColumn<QString>("answer");

    // Twelve to sixteen digits are no partita IVA, whatever the first eleven.
    QTest::newRow("fiscal code of 13 digits") << "btnCodFisc" << int(CodFisc) << "1234567001799"
        << ui::BoxKind::Warning
        << "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
    QTest::newRow("fiscal code of 16 digits") << "btnCodFisc" << int(CodFisc) << "1234567001700000"
        << ui::BoxKind::Warning
        << "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";
    // The first 20 characters decide: the 19 before the last fail the check,
    // the 20th makes it pass, and the 13 after it are not looked at; the
    // answer quotes the whole number.
    const QString card = QStringLiteral("41111111111111111115") + QStringLiteral("1234567890123");
    QTest::newRow("card of 33 digits") << "btnCarta" << int(Carta) << card << ui::BoxKind::Information
        << QStringLiteral("Il numero di carta di credito ") + card + QStringLiteral(" risulta valido.\r\n\r\n"
           "La carta di credito è del tipo Visa.");
    // The same twenty digits with 6 at the end instead of 5. In the usual Luhn sum for card
    // numbers the valid row adds up to 40 and this one to 41, and only a multiple of ten passes.
    QTest::newRow("card whose 20th digit is wrong") << "btnCarta" << int(Carta)
        << QStringLiteral("41111111111111111116") << ui::BoxKind::Warning
        << "Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
           "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.";
}

// Types the number on the card, opens the check and presses its button; the one box that results
// must carry the expected answer.
void TestStaffCard::checksAnswerOnTheWholeText()
{
    QFETCH(QString, button);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(ui::BoxKind, kind);
    QFETCH(QString, answer);

    edit(Id(field))->setFocus();
    QTest::keyClicks(edit(Id(field)), typed);
    // Confirms that the card's own field took the whole number from the keyboard, so a short
    // answer later on could only come from the check.
    QCOMPARE(text(Id(field)), typed);
    // Queued before the click, because the check screen is modal and its button has to be pressed
    // while it is open.
    m_platform->modalHandlers.enqueue([](QDialog &check) {
        QTest::mouseClick(check.findChild<QPushButton *>(QStringLiteral("btnControlla")), Qt::LeftButton);
    });
    click(button);

    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, kind);
    QCOMPARE(m_platform->lastBox().text, answer);
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestStaffCard)
#include "tst_staffcard.moc"
