// Both cards at the desk, as a user on an Italian desktop meets them: what a
// field shows is what the archive keeps, typed or pasted, and no card with
// unsaved changes gives way without asking.
#include "everyscreen.h"
#include "recordfixtures.h"
#include "records/cp1252.h"
#include "records/projectrecord.h"
#include "records/staffrecord.h"
#include "screendriver.h"
#include "shell/screens/application.h"
#include "testfolder.h"
#include "ui/fieldediting.h"
#include "ui/scriptedplatform.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QtTest>

#include <functional>
#include <memory>

// Lets the answer travel as a column of a QTest table, as in leavingAChangedCardAsksFirst_data().
Q_DECLARE_METATYPE(ui::Answer)

using namespace Qt::StringLiterals;

namespace {

// Selects which screen, record type and file the helpers work on, so that one test body serves
// both cards.
enum class Card { Staff, Project };
// The three routes by which text reaches a field: Ctrl+V from the clipboard, one key event per
// character, or a single input method commit. Each takes another path through the widget, so a
// filter that catches one can miss another.
enum class Way { Pasted, Typed, Composed };

// Names the project archive. The card, the fixtures and the checks build their path from this one
// value, so they all look at the same file.
const QString yearText = QStringLiteral("2017");

// The tests compare box texts whole, so the wording and the CR LF breaks have to match the
// program's to the character.
const QString unsavedQuestion = QStringLiteral(
    "La scheda corrente contiene modifiche non ancora salvate in archivio.\r\n\r\n"
    "Salvarle prima di procedere?\r\n\r\n"
    "Sì: salva la scheda e procede. No: procede e le modifiche vanno perse. "
    "Annulla: resta sulla scheda corrente.");
const QString changedMeanwhileQuestion = QStringLiteral(
    "Attenzione: dopo l'apertura di questa scheda un altro utente ne ha salvato in archivio "
    "una versione diversa.\r\n\r\n"
    "Salvare comunque le proprie modifiche al posto di quelle dell'altro utente?\r\n\r\n"
    "Rispondendo No, la scheda mostra la versione dell'altro utente e le proprie modifiche "
    "non salvate vanno perse.");
// Differs from the first conflict question on purpose: the test must be able to tell that the
// second one speaks of a further change.
const QString changedAgainQuestion = QStringLiteral(
    "Attenzione: mentre questa domanda era aperta l'altro utente ha salvato di nuovo la scheda "
    "in archivio, con altre modifiche.\r\n\r\n"
    "Salvare comunque le proprie modifiche al posto della sua ultima versione?\r\n\r\n"
    "Rispondendo No, la scheda mostra l'ultima versione dell'altro utente e le proprie modifiche "
    "non salvate vanno perse.");
// Inserted stands for a new card and updated for one already in the archive; the tests tell the
// two kinds of save apart by these texts.
const QString insertedMessage = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString updatedMessage =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

QString lettersHint(const QString &changes)
{
    // The caller passes the list of changes already joined: "Ș in S" gives a hint ending in
    // "cambiati così: Ș in S." with the full stop added here.
    return QStringLiteral("Attenzione: l'archivio non può conservare alcuni caratteri, cambiati così: ") + changes
        + QLatin1Char('.');
}

// The text of a field of any kind, as the user sees it.
QString shownText(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return combo->currentText();
    // toPlainText() separates lines with a bare LF while the archive keeps CR LF, so a memo's text
    // cannot be compared with a stored value as it is.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        return memo->toPlainText();
    if (auto *label = qobject_cast<QLabel *>(field))
        return label->text();
    // A widget of another kind reads as empty text. everySectionFitsTheScreen() depends on this,
    // as it puts the text of whatever part it meets into its failure message.
    return {};
}

// Where keys go in a field: the combo's own line.
QWidget *keyTarget(QWidget *field)
{
    // The combo must be editable, because lineEdit() is null for one that is not.
    if (auto *combo = qobject_cast<QComboBox *>(field))
        return combo->lineEdit();
    return field;
}

// Each character as a key that types it, whatever the keyboard.
void typeText(QWidget *field, const QString &text)
{
    // The events go straight to the widget with key code 0 and the character as their text, so a
    // letter such as Ț that has no key code to look up can still be typed. Each event is handled
    // before the next is sent, so the field reacts to one letter at a time. The loop takes UTF-16
    // units, which means a character outside the basic plane would arrive in two halves.
    QWidget *target = keyTarget(field);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// The text as an input method commits it (dead keys, compose, a Romanian or
// Polish layout).
void composeText(QWidget *field, const QString &text)
{
    // The whole text arrives in one event, so the field has to deal with all its letters at once,
    // as in a paste and unlike typing.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(keyTarget(field), &commit);
}

// Goes through the real clipboard and the real shortcut, since setText() would bypass whatever the
// field does to a paste. The clipboard keeps the text afterwards.
void pasteText(QWidget *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(keyTarget(field), Qt::Key_V, Qt::ControlModifier);
}

void putIn(QWidget *field, Way way, const QString &text)
{
    // Focus comes as if by Tab, on which a QLineEdit selects its content, so the entry replaces
    // what stood there. A QPlainTextEdit makes no such selection and takes the entry at its
    // cursor, so a caller that wants the entry alone clears the field first.
    field->setFocus(Qt::TabFocusReason);
    switch (way) {
    case Way::Pasted: pasteText(field, text); break;
    case Way::Typed: typeText(field, text); break;
    case Way::Composed: composeText(field, text); break;
    }
}

// Ids travel through the test tables as plain int because each card has its own enum. An id
// therefore means something only together with its card, and the cast belongs in helpers like this
// one.
QString controlNameOf(Card card, int id)
{
    return card == Card::Staff ? StaffRecord::controlName(StaffField::Id(id))
                               : ProjectRecord::controlName(ProjectField::Id(id));
}

// The way back from controlNameOf(), by trying each id in turn. A name that no field has is a
// mistake in a test table, so qFatal() ends the run; it does not return, which is why nothing
// follows it.
int fieldIdOf(Card card, const QString &name)
{
    const int count = card == Card::Staff ? int(StaffRecord::FieldCount) : int(ProjectRecord::FieldCount);
    for (int id = 0; id < count; ++id) {
        if (controlNameOf(card, id) == name)
            return id;
    }
    qFatal("no field %s", qPrintable(name));
}

// Used to build entries that are sure to be too long for the field, whatever limit the record
// sets.
int maxLengthOf(Card card, int id)
{
    return card == Card::Staff ? StaffRecord::maxLength(StaffField::Id(id))
                               : ProjectRecord::maxLength(ProjectField::Id(id));
}

} // namespace

// Works the two cards and some smaller screens through real widgets, events and files. QTest calls
// init() and cleanup() around each data row, so a row starts with an empty archive and an empty
// record of boxes. A test usually fills the archive, opens a card with showCard(), queues the
// answers the platform will give, clicks, and then compares the boxes shown, the fields and the
// file. Each function ending in _data supplies the rows of its namesake.
class TestAtTheDesk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void whatAFieldShowsIsWhatASaveKeeps_data();
    void whatAFieldShowsIsWhatASaveKeeps();
    void aPasteIsTakenAsTypingIsTaken_data();
    void aPasteIsTakenAsTypingIsTaken();
    void theIbanCheckTakesTheIbanAsBanksPrintIt();
    void lettersTheArchiveCannotHoldBecomeTheirNearest_data();
    void lettersTheArchiveCannotHoldBecomeTheirNearest();
    void anAttachmentWhosePathCannotBeKeptIsRefused_data();
    void anAttachmentWhosePathCannotBeKeptIsRefused();
    void leavingAChangedCardAsksFirst_data();
    void leavingAChangedCardAsksFirst();
    void anUnsavedDuplicateIsNotDroppedSilently();
    void aClickIntoTheEmptyAmountSelectsIt_data();
    void aClickIntoTheEmptyAmountSelectsIt();
    void anAmountThatIsNoneIsSaidNotChanged_data();
    void anAmountThatIsNoneIsSaidNotChanged();
    void theSecondConflictQuestionSaysTheCardChangedAgain_data();
    void theSecondConflictQuestionSaysTheCardChangedAgain();
    void enterPressesTheFocusedPushButton_data();
    void enterPressesTheFocusedPushButton();
    void enterOnADayImportsIt();
    void enterOnOkChangesThePassword();
    void everySectionFitsTheScreen_data();
    void everySectionFitsTheScreen();
    void theListsShowAmountAndDueDateWithoutScrolling_data();
    void theListsShowAmountAndDueDateWithoutScrolling();
    void theCostSummaryIntroReadsInTwoLines();
    void theFocusLooksTheSameEverywhere_data();
    void theFocusLooksTheSameEverywhere();
    void theArrowsMoveAmongTheStartScreensTiles();

private:
    // The slot owns the window, and passing a separate one keeps two cards open at the same time,
    // as the conflict and reload tests need. Whatever the slot held before is destroyed.
    QWidget &showCard(Card card, std::unique_ptr<QWidget> &slot);
    // Opens the card in m_screen, the one that field() searches.
    QWidget &showCard(Card card) { return showCard(card, m_screen); }
    // Looks in m_screen, so showCard(card) must have run before; a window opened in another slot
    // needs control() with that window.
    QWidget *field(const QString &name) const { return control(*m_screen, name); }
    // Fills what a save needs, leaving `except` alone.
    void fillRequired(Card card, QWidget &screen, const QString &except = {});
    // Writes the file directly rather than through a card, so a test starts from known records.
    // The tests call it before they open the card.
    void storeCards(Card card, int count);
    // The number of the card on show, counted from 1, or empty while the card is new and not yet
    // stored.
    QString position(QWidget &screen) const { return control<QLabel>(screen, QStringLiteral("lblPosizione"))->text(); }
    // What the archive holds, decoded, of the last card.
    QString storedValue(Card card, int id) const;
    // Counts the records in the file, so a save that claims success without writing is found out.
    qint64 storedCount(Card card) const;

    // Members are destroyed in reverse order, so the screen would go before the platform that
    // answers it and the folder it works on. cleanup() keeps to the same order.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<QWidget> m_screen;
};

void TestAtTheDesk::initTestCase()
{
    // The keys every screen shares are the application's.
    prepareApplication();
}

void TestAtTheDesk::init()
{
    // A new folder for each row is what lets the tests expect exact counts, such as 0 after a
    // refused save or 2 after a duplicate.
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    // A fixed day keeps the results independent of the calendar. enterOnADayImportsIt() counts on
    // it: one step right from 14/12/2026 has to give 15/12/2026.
    m_platform->fixedToday = QDate(2026, 12, 14);
}

void TestAtTheDesk::cleanup()
{
    // A failed check returns from the test at once, leaving the card open in m_screen; it is
    // closed here in any case, before its platform and folder go.
    m_screen.reset();
    m_platform.reset();
    m_folder.reset();
}

QWidget &TestAtTheDesk::showCard(Card card, std::unique_ptr<QWidget> &slot)
{
    if (card == Card::Staff) {
        auto staff = std::make_unique<TfrmIstruttori>();
        // The window state is cleared first because a maximised window would take the size of the
        // test machine's screen instead of the geometry set next. Every test thus sees the card at
        // 1366 × 768.
        staff->setWindowState(Qt::WindowNoState);
        staff->setGeometry(0, 0, 1366, 768);
        slot = std::move(staff);
    } else {
        auto project = std::make_unique<TfrmReferti>();
        // The project card is told its file before it is shown, while the staff card needs no such
        // call.
        project->setArchive(ProjectFilePath(yearText), archiveTitle(yearText));
        project->setWindowState(Qt::WindowNoState);
        project->setGeometry(0, 0, 1366, 768);
        slot = std::move(project);
    }
    slot->show();
    // Focus, and with it highlights, shortcuts and Tab, works only in the active window.
    QApplication::setActiveWindow(slot.get());
    // QVERIFY returns without a value and so cannot stand in a function that returns a reference.
    // The failure is merely logged, and the test goes on.
    if (!QTest::qWaitForWindowActive(slot.get()))
        qWarning("the card's window is not active");
    return *slot;
}

void TestAtTheDesk::fillRequired(Card card, QWidget &screen, const QString &except)
{
    // The field named in except keeps what it has, so the entry under test is not overwritten.
    // With "txtNome" on a staff card just the surname is filled, and the test must supply the name
    // itself or the save lacks it.
    const auto fill = [&](const char *name, const QString &text) {
        const QString controlName = QString::fromLatin1(name);
        if (controlName == except)
            return;
        control<QLineEdit>(screen, controlName)->setText(text);
    };
    if (card == Card::Staff) {
        fill("txtCognome", QStringLiteral("Rossi"));
        fill("txtNome", QStringLiteral("Mario"));
        return;
    }
    // A project needs five fields where a staff card needs two. Both dates fall in the year of the
    // archive.
    fill("txtNome", QStringLiteral("Progetto"));
    fill("txtCodice", QStringLiteral("P-1"));
    fill("txtAmbito", QStringLiteral("Scuola"));
    fill("txtDataInizio", QStringLiteral("05/03/2017"));
    fill("txtDataScade", QStringLiteral("01/12/2017"));
}

void TestAtTheDesk::storeCards(Card card, int count)
{
    if (card == Card::Staff) {
        QList<StaffRecord> cards;
        // The number goes into the names, so record n, at index n - 1 in the file, can be
        // recognised later: the search in leavingAChangedCardAsksFirst() looks for "Cognome3" or
        // "Progetto 3" and then expects position 3.
        for (int n = 1; n <= count; ++n)
            cards << staffCard({{StaffField::Cognome, QStringLiteral("Cognome%1").arg(n)},
                                {StaffField::Nome, QStringLiteral("Nome%1").arg(n)},
                                {StaffField::Decorrenza, QStringLiteral("01/01/2026")},
                                {StaffField::Scadenza, QStringLiteral("31/12/2026")},
                                {StaffField::Preavviso, QStringLiteral("30")},
                                {StaffField::Totale, QStringLiteral("0,00")},
                                {StaffField::Rata, QStringLiteral("0,00")}});
        writeStaffCards(cards);
        return;
    }
    QList<ProjectRecord> cards;
    for (int n = 1; n <= count; ++n)
        cards << projectCard({{ProjectField::Nome, QStringLiteral("Progetto %1").arg(n)},
                              {ProjectField::Codice, QStringLiteral("P-%1").arg(n)},
                              {ProjectField::Ambito, QStringLiteral("Scuola")},
                              {ProjectField::DataInizio, QStringLiteral("05/03/2017")},
                              {ProjectField::DataScade, QStringLiteral("01/12/2017")},
                              {ProjectField::CostoPrev, QStringLiteral("0,00")},
                              {ProjectField::TotCosti, QStringLiteral("0,00")},
                              {ProjectField::TotMembri, QStringLiteral("0")}});
    writeProjectCards(ProjectFilePath(yearText), cards);
}

qint64 TestAtTheDesk::storedCount(Card card) const
{
    // Opens the file anew instead of asking the card, so the answer is what has really been
    // written.
    if (card == Card::Staff) {
        StaffFile file;
        file.Open();
        return file.Count();
    }
    ProjectFile file(ProjectFilePath(yearText));
    file.Open();
    return file.Count();
}

// Reads the last record, which is where a newly inserted card is found. Records count from 0, so
// there must be at least one. A test that needs another record calls ReadAt() itself.
QString TestAtTheDesk::storedValue(Card card, int id) const
{
    if (card == Card::Staff) {
        StaffFile file;
        file.Open();
        return file.ReadAt(file.Count() - 1).value(StaffField::Id(id));
    }
    ProjectFile file(ProjectFilePath(yearText));
    file.Open();
    return file.ReadAt(file.Count() - 1).value(ProjectField::Id(id));
}

// --- What a field shows is what a save keeps -----------------------------------

void TestAtTheDesk::whatAFieldShowsIsWhatASaveKeeps_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<int>("id");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("entry");

    // Adds five rows for one field: too long, pasted and typed; foreign letters, pasted and typed;
    // and blanks around and inside a pasted text.
    const auto addRows = [](Card card, int id) {
        const QString name = controlNameOf(card, id);
        const int limit = maxLengthOf(card, id);
        // Longer than the field, in the characters a field of any kind takes.
        QString longer;
        // Grows in steps of ten until it is at least 20 past the limit: a limit of 50 gives 70
        // characters, a limit of 16 gives 40.
        while (longer.size() < limit + 20)
            longer += QStringLiteral("1234567890");
        const QString foreign = QStringLiteral("Țurcanu Ștefan, Łukasz Wąs, Brașov");
        const QString blanks = QStringLiteral("  12 34  ");
        QTest::addRow("%s pasted longer", qPrintable(name)) << card << id << Way::Pasted << longer;
        QTest::addRow("%s typed longer", qPrintable(name)) << card << id << Way::Typed << longer;
        QTest::addRow("%s pasted foreign letters", qPrintable(name)) << card << id << Way::Pasted << foreign;
        QTest::addRow("%s typed foreign letters", qPrintable(name)) << card << id << Way::Typed << foreign;
        QTest::addRow("%s pasted with blanks", qPrintable(name)) << card << id << Way::Pasted << blanks;
    };
    // Both ends are included here, as Rata is the last field tested, whereas the project loop
    // below stops before Count.
    for (int id = StaffField::Cognome; id <= StaffField::Rata; ++id)
        addRows(Card::Staff, id);
    for (int id = 0; id < ProjectField::Count; ++id) {
        const QString name = ProjectRecord::controlName(ProjectField::Id(id));
        // Project fields kept in controls not named txt... are passed over, since the test puts
        // text in by key, paste or input method.
        if (name.startsWith(QLatin1String("txt")))
            addRows(Card::Project, id);
    }
    // Line breaks are kept as CR LF: each takes two of the field's characters.
    QString lines;
    // Each line is five characters in the memo but six in the archive, so the 2000 lines make
    // 10000 characters on screen and 12000 to keep. A limit checked on the screen text alone would
    // let too much through.
    for (int i = 0; i < 2000; ++i)
        lines += QStringLiteral("riga\n");
    QTest::addRow("txtFasi pasted lines") << Card::Project << int(ProjectField::Fasi) << Way::Pasted << lines;
}

// After a save that says it saved, a reload shows each field as the save
// left it, and that is what it showed (a staff card keeps no blanks around
// a text: those the save takes away, on screen too).
void TestAtTheDesk::whatAFieldShowsIsWhatASaveKeeps()
{
    QFETCH(Card, card);
    QFETCH(int, id);
    QFETCH(Way, way);
    QFETCH(QString, entry);

    QWidget &screen = showCard(card);
    const QString name = controlNameOf(card, id);
    // The field under test is left out, so that what it shows comes from the entry alone.
    fillRequired(card, screen, name);
    QWidget *target = field(name);
    // A field may open with content of its own, as the amounts do with "0,00", and the entry would
    // otherwise be mixed with it. Combos are not cleared.
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        edit->clear();
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(target))
        memo->clear();
    putIn(target, way, entry);
    // Read after the entry, when cuts and replaced letters are already on view. The test does not
    // judge those changes; it asks that what is shown now is what gets kept.
    const QString before = shownText(target);

    click(screen, QStringLiteral("cmdSalva"));
    const QString afterSave = shownText(target);
    // Saved means exactly one box with the inserted message. Anything else is treated as a refusal
    // and has to meet the conditions below.
    const bool saved = m_platform->boxTexts() == QStringList{insertedMessage};
    if (!saved) {
        // Said (a date that is none in a plain box), and nothing stored.
        QCOMPARE(m_platform->boxes.size(), 1);
        QVERIFY(m_platform->lastBox().text.startsWith(QLatin1String("Attenzione:")));
        QCOMPARE(storedCount(card), qint64(0));
        return;
    }
    // "  12 34  " must become "12 34" on a staff card as soon as it is saved, and stay as it is on
    // a project card. The blank in the middle is kept on both.
    if (card == Card::Staff)
        QCOMPARE(afterSave, before.trimmed());
    else
        QCOMPARE(afterSave, before);

    // A second window reads the file for itself, so the comparison cannot succeed merely because
    // the first window still holds the text in memory.
    std::unique_ptr<QWidget> again;
    QWidget &reloaded = showCard(card, again);
    // The file holds the one card just saved, so going to the last finds it.
    click(reloaded, QStringLiteral("cmdUltimo"));
    QCOMPARE(shownText(control(reloaded, name)), afterSave);
}

// --- A paste as typing ---------------------------------------------------------

void TestAtTheDesk::aPasteIsTakenAsTypingIsTaken_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hint");

    // Shared by the rows whose field holds 50 characters; the limit is part of the message, so
    // other lengths spell out their own.
    const QString cut50 = QStringLiteral("Attenzione: il campo contiene al massimo 50 caratteri; il testo in più non "
                                         "è stato inserito.");
    // The blanks must go before the length is counted: the printed form is longer than the 27
    // characters of the IBAN, and cutting first would lose its final digits. No hint is expected,
    // as nothing of value was dropped.
    QTest::newRow("IBAN as banks print it") << Card::Staff << "txtIban" << "IT09 K030 6909 6061 0000 0012 345"
                                            << "IT09K0306909606100000012345" << QString();
    QTest::newRow("codice fiscale in groups") << Card::Staff << "txtCodFisc" << "RSS MRA 80A01 H501U"
                                              << "RSSMRA80A01H501U" << QString();
    // Both the country letters and the blank go, leaving the 11 digits.
    QTest::newRow("partita IVA with its country") << Card::Staff << "txtIva" << "IT 12345678903"
                                                  << "12345678903" << QString();
    QTest::newRow("card number in groups") << Card::Staff << "txtCarta" << "4111 1111 1111 1111"
                                           << "4111111111111111" << QString();
    // 70 letters go in, the first 50 stay, and the hint reports the rest as not inserted.
    QTest::newRow("70 letters into Cognome") << Card::Staff << "txtCognome" << QString(70, QLatin1Char('a'))
                                             << QString(50, QLatin1Char('a')) << cut50;
    QTest::newRow("300 characters into Note")
        << Card::Staff << "txtNote" << QString(300, QLatin1Char('n')) << QString(250, QLatin1Char('n'))
        << QStringLiteral("Attenzione: il campo contiene al massimo 250 caratteri; il testo in più non è stato "
                          "inserito.");
    QTest::newRow("130 letters into the project's name")
        << Card::Project << "txtNome" << QString(130, QLatin1Char('p')) << QString(120, QLatin1Char('p'))
        << QStringLiteral("Attenzione: il campo contiene al massimo 120 caratteri; il testo in più non è stato "
                          "inserito.");
    // A count takes digits alone, so the word after the number is dropped.
    QTest::newRow("a participant count with words") << Card::Project << "txtTotMembri" << "12 persone" << "12"
                                                    << QString();
}

void TestAtTheDesk::aPasteIsTakenAsTypingIsTaken()
{
    QFETCH(Card, card);
    QFETCH(QString, name);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, hint);

    QWidget &screen = showCard(card);
    fillRequired(card, screen, name);
    putIn(field(name), Way::Pasted, pasted);
    QCOMPARE(shownText(field(name)), shown);
    // An empty hint column means that the bar is not looked at, unlike in the letters test, where
    // empty means that the bar must be empty.
    if (!hint.isEmpty())
        QCOMPARE(control<QLabel>(screen, QStringLiteral("panInfo"))->text(), hint);

    click(screen, QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(), QStringList{insertedMessage});
    // The row names the control, while the record is read by field id.
    const int id = fieldIdOf(card, name);
    QCOMPARE(storedValue(card, id), shown);
}

void TestAtTheDesk::theIbanCheckTakesTheIbanAsBanksPrintIt()
{
    QWidget &screen = showCard(Card::Staff);
    putIn(field(QStringLiteral("txtIban")), Way::Pasted, QStringLiteral("IT60 X054 2811 1010 0000 0123 456"));
    QString entry;
    // Queued before the click because the check opens as a modal dialog: the click does not return
    // until the dialog is done, so what happens inside has to be arranged beforehand.
    m_platform->modalHandlers.enqueue([&entry](QDialog &check) {
        entry = control<QLineEdit>(check, QStringLiteral("txtIban"))->text();
        click(check, QStringLiteral("btnControlla"));
    });
    click(screen, QStringLiteral("btnIban"));
    // The check opens with the card's IBAN, already without the blanks it was pasted with.
    QCOMPARE(entry, QStringLiteral("IT60X0542811101000000123456"));
    QCOMPARE(m_platform->boxTexts(), QStringList{QStringLiteral("L'IBAN digitato è VALIDO.")});

    // Pasted into the check as the bank prints it.
    TfrmIban check;
    check.show();
    putIn(control(check, QStringLiteral("txtIban")), Way::Pasted, QStringLiteral("IT60 X054 2811 1010 0000 0123 456"));
    // Drops the message of the first check; without this the list below would hold two entries.
    m_platform->clear();
    click(check, QStringLiteral("btnControlla"));
    QCOMPARE(m_platform->boxTexts(), QStringList{QStringLiteral("L'IBAN digitato è VALIDO.")});
}

// --- Letters outside the archive ------------------------------------------------

void TestAtTheDesk::lettersTheArchiveCannotHoldBecomeTheirNearest_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hint");

    // Typed letters are changed one by one and each change replaces the hint, so what remains is
    // the change of Ș, with that of Ț gone. The pasted and composed rows are changed in one go,
    // and their hint names each letter concerned.
    QTest::newRow("Romanian name typed") << Card::Staff << "txtCognome" << Way::Typed << "Țurcanu Ștefan"
                                         << "Turcanu Stefan" << lettersHint(QStringLiteral("Ș in S")); // the last key's
    QTest::newRow("Polish name pasted") << Card::Staff << "txtNome" << Way::Pasted << "Łukasz Wąs"
                                        << "Lukasz Was" << lettersHint(QStringLiteral("Ł in L, ą in a"));
    QTest::newRow("town composed") << Card::Staff << "txtComuneNasc" << Way::Composed << "Brașov" << "Brasov"
                                   << lettersHint(QStringLiteral("ș in s"));
    // The counterpart of the other rows: ì and à exist in the archive's character set, so the text
    // passes unchanged and the hint bar must stay empty.
    QTest::newRow("accents the archive holds stay") << Card::Staff << "txtComuneRes" << Way::Typed
                                                    << "Forlì, Città di Castello" << "Forlì, Città di Castello"
                                                    << QString();
    // Removing the arrow leaves the blanks on both sides of it, hence two in a row, and removing
    // the tick leaves one at the end. The staff save then takes that last one away, which the
    // stored value is compared with.
    QTest::newRow("a sign with no letter is left out")
        << Card::Staff << "txtNote" << Way::Pasted << "consegna → lunedì ✓" << "consegna  lunedì "
        << lettersHint(QStringLiteral("→ tolto, ✓ tolto"));
    // The ó of Łódź stays because the archive can hold it; the Ł before it and the ź after it are
    // replaced. Letters are judged singly, not by word.
    QTest::newRow("project name pasted") << Card::Project << "txtNome" << Way::Pasted << "Școala Łódź"
                                         << "Scoala Lódz"
                                        << lettersHint(QStringLiteral("Ș in S, Ł in L, ź in z"));
    // A memo with a line break: the letters change on both lines while the break between them
    // stays.
    QTest::newRow("project phases pasted") << Card::Project << "txtFasi" << Way::Pasted
                                           << "Avvio a Iași\nChiusura a Gdańsk" << "Avvio a Iasi\nChiusura a Gdansk"
                                           << lettersHint(QStringLiteral("ș in s, ń in n"));
}

void TestAtTheDesk::lettersTheArchiveCannotHoldBecomeTheirNearest()
{
    QFETCH(Card, card);
    QFETCH(QString, name);
    QFETCH(Way, way);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(QString, hint);

    QWidget &screen = showCard(card);
    fillRequired(card, screen, name);
    auto *hintBar = control<QLabel>(screen, QStringLiteral("panInfo"));
    // Whatever the bar said when the card was opened or filled would be taken for the hint of this
    // entry.
    hintBar->clear();
    putIn(field(name), way, entry);
    QCOMPARE(shownText(field(name)), shown);
    // Compared for the empty case too, so a warning about text that was not changed fails the
    // test.
    QCOMPARE(hintBar->text(), hint);

    click(screen, QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(), QStringList{insertedMessage});
    const int id = fieldIdOf(card, name);
    QString stored = storedValue(card, id);
    // The archive keeps line breaks as CR LF and the memo shows LF; they are made alike before
    // comparing.
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A staff save trims: "consegna  lunedì " on screen is stored as "consegna  lunedì". A project
    // keeps the text as shown.
    QCOMPARE(stored, card == Card::Staff ? shown.trimmed() : shown);
}

// --- Attachments ------------------------------------------------------------------

void TestAtTheDesk::anAttachmentWhosePathCannotBeKeptIsRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message"); // empty: accepted

    // Paths are refused rather than changed letter by letter like other text, because a path with
    // an s for the ș would point to a different folder.
    QTest::newRow("a folder named in Romanian")
        << "/home/ana/Documente/Brașov/contract.pdf"
        << QStringLiteral("Attenzione: il percorso del file scelto contiene caratteri che l'archivio non può "
                          "conservare (ș).\r\n\r\nRinominare il file o la cartella che lo contiene, oppure "
                          "scegliere un altro file.");
    // 6 characters of folder, 250 letters and 4 of extension make 260, over the limit of 250. A
    // path cut to fit would no longer lead to the file.
    QTest::newRow("a path longer than the archive keeps")
        << QStringLiteral("/dati/") + QString(250, QLatin1Char('d')) + QStringLiteral(".pdf")
        << QStringLiteral("Attenzione: il percorso del file scelto è più lungo dei 250 caratteri che l'archivio "
                          "può conservare.\r\n\r\nSpostare il file in una cartella dal percorso più breve, "
                          "oppure scegliere un altro file.");
    QTest::newRow("an Italian path") << "/home/anna/Città/contratto già firmato.pdf" << QString();
}

void TestAtTheDesk::anAttachmentWhosePathCannotBeKeptIsRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, message);

    TfrmAllegaCartella screen;
    screen.show();
    // Queued before the click, since the button asks for a file at once.
    m_platform->fileAnswers.enqueue({ui::FileChoice::Picked, path});
    click(screen, QStringLiteral("btnSfoglia01"));
    auto *file = control<QLineEdit>(screen, QStringLiteral("txtFile01"));
    if (message.isEmpty()) {
        // An accepted path must come without a box and stand in the field exactly as it was
        // chosen.
        QVERIFY(m_platform->boxes.isEmpty());
        QCOMPARE(file->text(), path);
        return;
    }
    QCOMPARE(m_platform->boxTexts(), QStringList{message});
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Warning);
    // After a refusal nothing of the path may be left in the field, where a later save could pick
    // it up.
    QCOMPARE(file->text(), QString());
}

// --- Leaving a changed card ---------------------------------------------------------

void TestAtTheDesk::leavingAChangedCardAsksFirst_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<ui::Answer>("answer");

    for (Card card : {Card::Staff, Card::Project}) {
        const char *cardName = card == Card::Staff ? "staff" : "project";
        // "window closed" is not a button: it matches none of the named actions in the test and
        // ends in the branch that closes the window itself.
        for (const char *action : {"Nuovo", "Avanti", "Trova", "Esci", "window closed"}) {
            QTest::addRow("%s, %s, Sì", cardName, action) << card << action << true << ui::Answer::Yes;
            QTest::addRow("%s, %s, No", cardName, action) << card << action << true << ui::Answer::No;
            QTest::addRow("%s, %s, Annulla", cardName, action) << card << action << true << ui::Answer::Cancel;
            // Unchanged rows queue Cancel so that a question asked without need would also stop
            // the action, and the row would fail at its end as well as at the box check.
            QTest::addRow("%s, %s, unchanged", cardName, action) << card << action << false << ui::Answer::Cancel;
        }
    }
}

void TestAtTheDesk::leavingAChangedCardAsksFirst()
{
    QFETCH(Card, card);
    QFETCH(QString, action);
    QFETCH(bool, changed);
    QFETCH(ui::Answer, answer);

    // Three cards give each action its own outcome: from card 1, Avanti leads to 2 and the search
    // to 3.
    storeCards(card, 3);
    QWidget &screen = showCard(card);
    click(screen, QStringLiteral("cmdPrimo"));
    QCOMPARE(position(screen), QStringLiteral("1"));
    const QString first = card == Card::Staff ? QStringLiteral("txtCognome") : QStringLiteral("txtNome");
    const QString storedFirst = shownText(field(first));
    if (changed) {
        field(first)->setFocus();
        // Typed with keys rather than set, so the card sees the change as it would see a user's.
        QTest::keyClicks(field(first), QStringLiteral(" bis"));
    }
    // Read back from the field, as the test makes no assumption about where the cursor stood when
    // " bis" was typed.
    const QString edited = shownText(field(first));
    // Queued for unchanged rows too, where no question may come to use it.
    m_platform->choiceAnswers.enqueue(answer);

    if (action == QLatin1String("Nuovo")) {
        click(screen, QStringLiteral("cmdNuovo"));
    } else if (action == QLatin1String("Avanti")) {
        click(screen, QStringLiteral("cmdAvanti"));
    } else if (action == QLatin1String("Trova")) {
        // Runs inside the search dialog while the click on Trova below is still waiting for it.
        m_platform->modalHandlers.enqueue([](QDialog &search) {
            // Not every search needs a button to fill its list; where there is one it is pressed
            // before the results are read.
            if (auto *cerca = search.findChild<QPushButton *>(QStringLiteral("btnCerca")))
                QTest::mouseClick(cerca, Qt::LeftButton);
            const QStringList lines = resultLines(search);
            int row = -1;
            for (int i = 0; i < lines.size(); ++i) {
                if (lines[i].startsWith(QLatin1String("Cognome3")) || lines[i].startsWith(QLatin1String("Progetto 3")))
                    row = i;
            }
            // Returns from this handler only. The failure is recorded, but the test carries on
            // after the click.
            QVERIFY(row >= 0);
            doubleClickResult(search, row);
        });
        click(screen, QStringLiteral("cmdTrova"));
    } else if (action == QLatin1String("Esci")) {
        click(screen, QStringLiteral("cmdEsci"));
    } else {
        screen.close();
    }

    // value(0) yields an empty string when no box was shown, so unchanged rows pass without a
    // separate branch.
    QCOMPARE(m_platform->boxTexts().value(0), changed ? unsavedQuestion : QString());
    if (changed) {
        // All three buttons have to be offered, and Enter has to mean saving, the answer that
        // loses nothing.
        QCOMPARE(m_platform->boxes.first().buttons, QStringLiteral("Yes|No|Cancel"));
        QCOMPARE(m_platform->boxes.first().defaultButton, QStringLiteral("Yes"));
    }
    // Sì saves first; the file holds the change.
    QCOMPARE(m_platform->boxTexts().mid(1),
             changed && answer == ui::Answer::Yes ? QStringList{updatedMessage} : QStringList());
    {
        // Reads the first record, the one edited, whereas storedValue() would give the last. After
        // No or Annulla it must still hold the old text.
        const int firstId = card == Card::Staff ? int(StaffField::Cognome) : int(ProjectField::Nome);
        QString storedNow;
        if (card == Card::Staff) {
            StaffFile file;
            file.Open();
            storedNow = file.ReadAt(0).value(StaffField::Id(firstId));
        } else {
            ProjectFile file(ProjectFilePath(yearText));
            file.Open();
            storedNow = file.ReadAt(0).value(ProjectField::Id(firstId));
        }
        QCOMPARE(storedNow, changed && answer == ui::Answer::Yes ? edited.trimmed() : storedFirst);
    }

    if (changed && answer == ui::Answer::Cancel) {
        // The user stays on the card, with the change.
        QVERIFY(screen.isVisible());
        // Annulla has to undo nothing and move nowhere: same position, and the typed text still in
        // the field.
        QCOMPARE(position(screen), QStringLiteral("1"));
        QCOMPARE(shownText(field(first)), edited);
        return;
    }
    // Otherwise the action goes on, as on an unchanged card.
    if (action == QLatin1String("Nuovo"))
        QCOMPARE(position(screen), QString());
    else if (action == QLatin1String("Avanti"))
        QCOMPARE(position(screen), QStringLiteral("2"));
    else if (action == QLatin1String("Trova"))
        QCOMPARE(position(screen), QStringLiteral("3"));
    else
        QVERIFY(!screen.isVisible());
}

// A duplicate is a new card with everything typed: Nuovo asks about it too.
void TestAtTheDesk::anUnsavedDuplicateIsNotDroppedSilently()
{
    storeCards(Card::Project, 1);
    QWidget &screen = showCard(Card::Project);
    click(screen, QStringLiteral("cmdPrimo"));
    click(screen, QStringLiteral("cmdDuplica"));
    // An empty position shows that the duplicate is a new card which the archive does not have
    // yet.
    QCOMPARE(position(screen), QString());
    // Leaves only the boxes that Nuovo brings up for the comparison below.
    m_platform->clear();
    m_platform->choiceAnswers.enqueue(ui::Answer::Yes);
    click(screen, QStringLiteral("cmdNuovo"));
    // The order matters: first the question, then the message of an insertion, not of an update,
    // because the duplicate must not overwrite its original.
    QCOMPARE(m_platform->boxTexts(), (QStringList{unsavedQuestion, insertedMessage}));
    QCOMPARE(storedCount(Card::Project), qint64(2));
    // The last record carries the name of the card it was copied from, so it is the duplicate that
    // was saved and not an empty card.
    QCOMPARE(storedValue(Card::Project, ProjectField::Nome), QStringLiteral("Progetto 1"));
    // Once the duplicate is stored, Nuovo still does its own work and leaves a blank card.
    QCOMPARE(shownText(field(QStringLiteral("txtNome"))), QString());
}

// --- Amounts ----------------------------------------------------------------------

void TestAtTheDesk::aClickIntoTheEmptyAmountSelectsIt_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("where"); // of the field's width
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("left");

    const QList<std::pair<Card, const char *>> fields = {
        {Card::Staff, "txtTotale"}, {Card::Staff, "txtRata"},
        {Card::Project, "txtCostoPrev"}, {Card::Project, "txtTotCosti"}};
    for (const auto &[card, name] : fields) {
        // Near the left edge, in the middle and near the right edge, because the spot clicked
        // decides where the cursor would land if the content were not selected.
        for (const double where : {0.05, 0.5, 0.97}) {
            QTest::addRow("%s clicked at %d%%, typed", name, int(where * 100))
                << card << name << where << false << "1250" << "1250,00";
            // The point that separates thousands goes and the decimal comma stays: "1.250,50"
            // becomes "1250,50".
            QTest::addRow("%s clicked at %d%%, pasted", name, int(where * 100))
                << card << name << where << true << "1.250,50" << "1250,50";
        }
    }
}

void TestAtTheDesk::aClickIntoTheEmptyAmountSelectsIt()
{
    QFETCH(Card, card);
    QFETCH(QString, name);
    QFETCH(double, where);
    QFETCH(bool, paste);
    QFETCH(QString, entry);
    QFETCH(QString, left);

    QWidget &screen = showCard(card);
    // The total stands in the costs section, which has to be opened before the field can be
    // clicked.
    if (card == Card::Project && name == QLatin1String("txtTotCosti"))
        click(screen, QStringLiteral("btnCosti_A"));
    auto *amount = control<QLineEdit>(screen, name);
    // The test is about a field still at its initial amount, so this is checked before the click.
    QCOMPARE(amount->text(), QStringLiteral("0,00"));
    // Elsewhere first, then a click into the field.
    field(card == Card::Staff ? QStringLiteral("txtCognome") : QStringLiteral("txtNome"))->setFocus();
    // If the click merely placed the cursor, the digits would mix with the zeros: "1250" typed in
    // front of "0,00" would read "12500,00".
    QTest::mouseClick(amount, Qt::LeftButton, {}, QPoint(int(amount->width() * where), amount->height() / 2));
    QVERIFY(amount->hasFocus());
    if (paste) {
        QApplication::clipboard()->setText(entry);
        QTest::keyClick(amount, Qt::Key_V, Qt::ControlModifier);
    } else {
        QTest::keyClicks(amount, entry);
    }
    // Leaving the field is what completes the amount, turning "1250" into "1250,00".
    QTest::keyClick(amount, Qt::Key_Tab);
    QCOMPARE(amount->text(), left);
}

void TestAtTheDesk::anAmountThatIsNoneIsSaidNotChanged_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addRow("staff total") << Card::Staff << "txtTotale" << "Compenso totale";
    QTest::addRow("project planned cost") << Card::Project << "txtCostoPrev" << "Costo preventivato";
}

void TestAtTheDesk::anAmountThatIsNoneIsSaidNotChanged()
{
    QFETCH(Card, card);
    QFETCH(QString, name);
    QFETCH(QString, caption);

    QWidget &screen = showCard(card);
    // With the required fields filled, the amount is the one thing that can stop the save.
    fillRequired(card, screen);
    auto *amount = control<QLineEdit>(screen, name);
    amount->setFocus();
    amount->selectAll();
    // With two commas the text could be read as more than one amount, so the field must not pick
    // one for the user.
    QTest::keyClicks(amount, QStringLiteral("1,250,50"));
    QTest::keyClick(amount, Qt::Key_Tab);
    // The text stays as typed, where the user can see and correct it, and the hint bar names it.
    QCOMPARE(amount->text(), QStringLiteral("1,250,50"));
    QCOMPARE(control<QLabel>(screen, QStringLiteral("panInfo"))->text(),
             QStringLiteral("Attenzione: \"1,250,50\" non è un importo valido; correggerlo prima di salvare la "
                            "scheda."));

    click(screen, QStringLiteral("cmdSalva"));
    // The box adds the field's caption, since at the time of saving the focus may be elsewhere.
    QCOMPARE(m_platform->boxTexts(),
             QStringList{QStringLiteral("Attenzione: il campo \"") + caption
                         + QStringLiteral("\" contiene \"1,250,50\", che non è un importo valido.\r\n\r\nPer "
                                          "poter salvare la scheda è necessario indicare un importo nella forma "
                                          "1250,50.")});
    QCOMPARE(storedCount(card), qint64(0));
    // The refusal brings the user back to the field to be corrected.
    QVERIFY(amount->hasFocus());
}

// --- Two people on one card -----------------------------------------------------------

void TestAtTheDesk::theSecondConflictQuestionSaysTheCardChangedAgain_data()
{
    QTest::addColumn<Card>("card");
    QTest::newRow("staff card") << Card::Staff;
    QTest::newRow("project card") << Card::Project;
}

void TestAtTheDesk::theSecondConflictQuestionSaysTheCardChangedAgain()
{
    QFETCH(Card, card);
    storeCards(card, 3);
    const QString note = card == Card::Staff ? QStringLiteral("txtNote") : QStringLiteral("txtStato");
    // The other user's window lives in this local slot and closes when the test returns, before
    // cleanup() removes the platform and the folder.
    std::unique_ptr<QWidget> otherSlot;
    QWidget &other = showCard(card, otherSlot);
    click(other, QStringLiteral("cmdPrimo"));
    // Both windows go to the second card, so there are neighbours on either side and a save to the
    // wrong record would show.
    click(other, QStringLiteral("cmdAvanti"));
    QWidget &mine = showCard(card);
    click(mine, QStringLiteral("cmdPrimo"));
    click(mine, QStringLiteral("cmdAvanti"));

    // Captures by reference. The queued call below runs inside the click on cmdSalva, while these
    // locals still exist.
    const auto otherSaves = [&](const QString &text) {
        control<QLineEdit>(other, note)->setText(text);
        click(other, QStringLiteral("cmdSalva"));
    };
    // B saves after A has opened the card, so A's copy is now out of date.
    otherSaves(QStringLiteral("Nota di B"));
    // Removes the message of B's first save, so that the list compared below begins with A's
    // question.
    m_platform->clear();

    control<QLineEdit>(mine, note)->setText(QStringLiteral("Nota di A"));
    // While A's first question is open, B saves again; A answers Sì to it,
    // and the second question is answered with Enter.
    m_platform->whileAsking.enqueue([&] { otherSaves(QStringLiteral("Nota di B, di nuovo")); });
    // One answer for two questions: the first gets Yes, and the second finds the queue empty and
    // falls back on its default button.
    m_platform->questionAnswers.enqueue(true);
    click(mine, QStringLiteral("cmdSalva"));

    // The message in the middle belongs to B, whose save ran while A's question was open. No such
    // message follows the second question, so A has written nothing.
    QCOMPARE(m_platform->boxTexts(), (QStringList{changedMeanwhileQuestion, updatedMessage, changedAgainQuestion}));
    // No is the default in both questions, so a hasty Enter cannot overwrite somebody else's work.
    QCOMPARE(m_platform->boxes[0].defaultButton, QStringLiteral("No"));
    QCOMPARE(m_platform->boxes[2].buttons, QStringLiteral("Yes|No"));
    QCOMPARE(m_platform->boxes[2].defaultButton, QStringLiteral("No"));
    // Enter keeps the other person's card, on screen and in the file.
    QCOMPARE(shownText(control(mine, note)), QStringLiteral("Nota di B, di nuovo"));
    const int noteId = card == Card::Staff ? int(StaffField::Note) : int(ProjectField::Stato);
    if (card == Card::Staff) {
        StaffFile file;
        file.Open();
        // Index 1 is the second card, the one both windows had open.
        QCOMPARE(file.ReadAt(1).value(StaffField::Id(noteId)), QStringLiteral("Nota di B, di nuovo"));
    } else {
        ProjectFile file(ProjectFilePath(yearText));
        file.Open();
        QCOMPARE(file.ReadAt(1).value(ProjectField::Id(noteId)), QStringLiteral("Nota di B, di nuovo"));
    }
}

// --- Enter ---------------------------------------------------------------------------

void TestAtTheDesk::enterPressesTheFocusedPushButton_data()
{
    QTest::addColumn<MakeScreen>("make");
    // Takes the program's own list of screens, so a screen added there is tested here without
    // another row.
    for (const ProgramScreen &screen : everyScreen())
        QTest::newRow(screen.name) << MakeScreen(screen.make);
}

void TestAtTheDesk::enterPressesTheFocusedPushButton()
{
    QFETCH(MakeScreen, make);
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    QApplication::setActiveWindow(screen.get());
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    for (QPushButton *button : screen->findChildren<QPushButton *>()) {
        // A hidden or disabled button cannot take the focus, and the check below would fail for no
        // good reason.
        if (!button->isVisibleTo(screen.get()) || !button->isEnabled())
            continue;
        // Only the press is looked at here, not what the screen does with it.
        QObject::disconnect(button, &QPushButton::clicked, nullptr, nullptr);
        // The spy comes after the disconnect, which cuts all receivers of the signal and would cut
        // the spy as well. With the screen's own handlers gone, a press cannot close the screen or
        // open another while the loop is still running.
        QSignalSpy presses(button, &QPushButton::clicked);
        button->setFocus(Qt::TabFocusReason);
        QVERIFY2(button->hasFocus(), qPrintable(button->objectName()));
        QTest::keyClick(button, Qt::Key_Return);
        QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
        // Return and the keypad's Enter are different keys, and each has to press the button
        // exactly once.
        QVERIFY2(presses.count() == 2, qPrintable(button->objectName() + QLatin1Char(' ') + button->text()));
    }
}

// Enter on the focused OK runs the change, as a click does: here against a
// folder with no password store.
void TestAtTheDesk::enterOnOkChangesThePassword()
{
    TfrmCambiaPassword screen;
    screen.show();
    QApplication::setActiveWindow(&screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    // The new password and its confirmation are the same, so the one thing left to object to is
    // the old password.
    for (const char *entry : {"txtPasswordOld", "txtPasswordNew", "txtConferma"})
        QTest::keyClicks(control(screen, QString::fromLatin1(entry)), QStringLiteral("segreta"));
    QWidget *ok = control(screen, QStringLiteral("cmdOK"));
    // A disabled button would swallow the key, and the missing box would then point to the wrong
    // cause.
    QVERIFY(ok->isEnabled());
    ok->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(m_platform->boxTexts(), QStringList{QStringLiteral("Attenzione: vecchia password errata.")});
}

void TestAtTheDesk::enterOnADayImportsIt()
{
    TfrmCalendario picker;
    // Tells the picker which date it is choosing; the callback gets the matching field back along
    // with the day.
    picker.setMemory(QStringLiteral("referti_datascade"));
    QString imported;
    picker.onDateImported = [&imported](ProjectField::Id field, const QString &date) {
        // A date reported for another field leaves the string empty, and the comparison at the end
        // fails.
        if (field == ProjectField::DataScade)
            imported = date;
    };
    picker.show();
    QApplication::setActiveWindow(&picker);
    QVERIFY(QTest::qWaitForWindowActive(&picker));
    // The arrows and Enter are handled by the table inside the calendar widget, so the keys must
    // go to that view and not to the calendar around it.
    auto *days = control<QCalendarWidget>(picker, QStringLiteral("calAppuntamenti"))->findChild<QTableView *>();
    QVERIFY(days);
    days->setFocus(Qt::TabFocusReason);
    // Moves from the fixed 14/12/2026 to the 15th, so the date imported is the one the keys chose
    // and not the one the picker opened with.
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Return);
    QCOMPARE(imported, QStringLiteral("15/12/2026"));
    // Enter must also end the picker as accepted, as choosing a day with the mouse would be
    // expected to.
    QCOMPARE(picker.result(), int(QDialog::Accepted));
}

// --- The project card on a 1366 × 768 screen ----------------------------------------------

namespace {

// Whether the control is on view whole: inside the window and not covered
// by the edge of a scrolled area.
bool wholeOnView(const QWidget *control)
{
    // Two tests are needed: the first finds a control that reaches past the window, the second one
    // clipped by a scrolled area inside it, where the visible region is smaller than the control.
    // Bounding rectangles are compared, so something covering just the middle would go unnoticed.
    const QRect inWindow(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    return control->isVisible() && control->window()->rect().contains(inWindow)
        && control->visibleRegion().boundingRect() == control->rect();
}

} // namespace

void TestAtTheDesk::everySectionFitsTheScreen_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<int>("height");
    // The window on a 1366 × 768 screen: whole, maximised under a title bar
    // and a panel, and so with fonts a quarter larger.
    for (const int height : {768, 700, 560}) {
        // Five sections at three heights make 15 rows.
        for (const char *tab :
             {"btnDescrizione_A", "btnPartecipanti_A", "btnMateriali_A", "btnRegistro_A", "btnCosti_A"})
            QTest::addRow("%s, 1366 x %d", tab, height) << tab << height;
    }
}

void TestAtTheDesk::everySectionFitsTheScreen()
{
    QFETCH(QString, tab);
    QFETCH(int, height);
    QWidget &screen = showCard(Card::Project);
    screen.resize(1366, height);
    // The window system may apply the new size later, and the measurements below are worth nothing
    // before it has.
    QTRY_COMPARE(screen.size(), QSize(1366, height));
    // The description section is the one on view when the card opens, so its button is not
    // pressed.
    if (tab != QLatin1String("btnDescrizione_A"))
        click(screen, tab);
    // Takes the name between the three letters in front and the two characters at the end:
    // "btnCosti_A" has 10 characters, so mid(3, 5) gives "Costi" and the section is "panCosti".
    const QString sectionName = QStringLiteral("pan") + tab.mid(3, tab.size() - 5);
    QWidget *section = control(screen, sectionName);
    // Lets pending layout and paint events run, so that the positions measured are final.
    QCoreApplication::processEvents();
    QVERIFY(wholeOnView(control(screen, QStringLiteral("panStrumenti"))));
    QVERIFY(wholeOnView(control(screen, QStringLiteral("shpInfo"))));
    QList<QWidget *> parts;
    for (QWidget *part : section->findChildren<QWidget *>()) {
        // Direct children only. The inner parts of a control, such as the line of a combo, are
        // left out, as they are covered by checking the control itself.
        if (part->isVisibleTo(section) && part->parentWidget() == section)
            parts << part;
    }
    // On the screen as it is the section shows whole, the text fields with
    // three lines at least; on a smaller one its own area scrolls.
    if (height == 768 || height == 700) {
        for (QWidget *part : std::as_const(parts)) {
            // A memo scrolls its own text, so it need not show whole; three lines are the least
            // that still allow reading and writing.
            if (auto *memo = qobject_cast<QPlainTextEdit *>(part))
                QVERIFY2(memo->visibleRegion().boundingRect().height() >= 3 * memo->fontMetrics().lineSpacing(),
                         qPrintable(part->objectName()));
            else
                QVERIFY2(wholeOnView(part), qPrintable(part->objectName() + QLatin1Char(' ') + shownText(part)));
        }
    }
    // Each field reached by Tab comes into view: whole, or three lines of text.
    for (QWidget *part : std::as_const(parts)) {
        // Labels and other parts that Tab does not stop at have no focus to bring them into view.
        if (!(part->focusPolicy() & Qt::TabFocus))
            continue;
        // In a section that scrolls, it is the arrival of the focus that must move the field into
        // view; the test does no scrolling itself.
        part->setFocus(Qt::TabFocusReason);
        if (auto *memo = qobject_cast<QPlainTextEdit *>(part))
            QVERIFY2(memo->visibleRegion().boundingRect().height() >= 3 * memo->fontMetrics().lineSpacing(),
                     qPrintable(part->objectName()));
        else
            QVERIFY2(wholeOnView(part), qPrintable(part->objectName()));
    }
    // Checked once more, because scrolling to the fields must not have carried the toolbar or the
    // information bar away.
    QVERIFY(wholeOnView(control(screen, QStringLiteral("panStrumenti"))));
    QVERIFY(wholeOnView(control(screen, QStringLiteral("shpInfo"))));
}

// --- The cost summary and the expired projects on a 1366 × 768 screen ----------------------

void TestAtTheDesk::theListsShowAmountAndDueDateWithoutScrolling_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("lastNeeded"); // the line's text up to its end must show
    // The expected ends of text match the card written by the test: its total of 1250,50 here and
    // its due date of 01/12/2017 in the next row.
    QTest::newRow("cost summary") << "TfrmRiepPagamenti" << "Tot. versato: 1250,50";
    QTest::newRow("expired projects") << "TfrmProgettiScaduti" << "Scad. 01/12/2017";
}

void TestAtTheDesk::theListsShowAmountAndDueDateWithoutScrolling()
{
    QFETCH(QString, screen);
    QFETCH(QString, lastNeeded);
    // A project of the longest name, state and responsible person the lines hold.
    writeProjectCards(ProjectFilePath(yearText),
                      {projectCard({{ProjectField::Nome, QString(40, QLatin1Char('N'))},
                                    {ProjectField::Codice, QString(26, QLatin1Char('C'))},
                                    {ProjectField::Stato, QString(25, QLatin1Char('S'))},
                                    {ProjectField::DataInizio, QStringLiteral("05/03/2017")},
                                    {ProjectField::DataScade, QStringLiteral("01/12/2017")},
                                    {ProjectField::Responsabile, QString(30, QLatin1Char('R'))},
                                    {ProjectField::Recapito, QStringLiteral("02 1234567")},
                                    {ProjectField::TotCosti, QStringLiteral("1250,50")}})});
    // Replaces the day set by init() with one after the due date of 01/12/2017, so the project
    // counts as expired.
    m_platform->fixedToday = QDate(2018, 1, 10);
    // Opened over a maximised card on a 1366 × 768 screen.
    QWidget card;
    card.setGeometry(0, 0, 1366, 768);
    card.show();
    // Declared after the card that becomes its parent, so it is destroyed first on any way out of
    // the test. The other way round the parent would delete the dialog and the pointer would
    // delete it again.
    std::unique_ptr<QDialog> list;
    if (screen == QLatin1String("TfrmRiepPagamenti")) {
        auto summary = std::make_unique<TfrmRiepPagamenti>();
        // The period covers the whole of 2017, so the project from March to December falls within
        // it.
        summary->setSelection({QString(), QStringLiteral("01/01/2017"), QStringLiteral("31/12/2017"),
                               ProjectFilePath(yearText)});
        list = std::move(summary);
    } else {
        auto expired = std::make_unique<TfrmProgettiScaduti>();
        expired->setFilePath(ProjectFilePath(yearText));
        list = std::move(expired);
    }
    // The flags are passed along because setParent() without them resets them, and the dialog
    // would end up as a panel inside the card instead of a window of its own.
    list->setParent(&card, list->windowFlags());
    // A maximised list would take the size of the machine's screen, so it gets the size to be
    // tested. A list that opens smaller keeps the size it chose.
    if (list->windowState() & Qt::WindowMaximized) {
        list->setWindowState(Qt::WindowNoState);
        list->setGeometry(0, 0, 1366, 768);
    }
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    const QStringList lines = resultLines(*list);
    // One card was written, so a missing line means that the date or the period shut it out, and
    // there would be nothing to measure.
    QCOMPARE(lines.size(), 1);
    const qsizetype end = lines.first().indexOf(lastNeeded);
    QVERIFY2(end >= 0, qPrintable(lines.first()));
    QListView *view = resultList(*list);
    // Measures the line from its start to the end of the needed text. What follows may run past
    // the edge, but the amount or the date may not.
    const int needed = view->fontMetrics().horizontalAdvance(lines.first().left(end + lastNeeded.size()));
    QCOMPARE(view->horizontalScrollBar()->value(), 0);
    // The 8 pixels allow for the margin around the text of an item, which the font metrics do not
    // include.
    QVERIFY2(needed + 8 <= view->viewport()->width(),
             qPrintable(QStringLiteral("%1 needed, %2 on view").arg(needed).arg(view->viewport()->width())));
    QVERIFY2(list->width() <= 1366, qPrintable(QString::number(list->width())));
    // Read as easily as a line of the card's fields.
    QVERIFY(view->font().pointSizeF() >= 8);
    list.reset();
}

void TestAtTheDesk::theCostSummaryIntroReadsInTwoLines()
{
    TfrmMenuRiepilogoPagamenti screen;
    screen.setWindowState(Qt::WindowNoState);
    screen.setGeometry(0, 0, 1366, 768);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    // The lines each label's text takes at the label's width: a text that
    // fits stays one line whatever the font's leading, one that does not
    // wraps onto more.
    const auto linesOf = [](const QLabel &label) {
        const QFontMetrics metrics = label.fontMetrics();
        const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        // The room is 100 lines tall, so the height never limits the text and only the label's
        // width decides where it wraps.
        const QRect room(0, 0, label.contentsRect().width(), 100 * metrics.lineSpacing());
        const int height = metrics.boundingRect(room, flags, label.text()).height();
        // Rounds to the nearest whole line, since the measured height can be a little less than
        // the line spacing times the lines. With a spacing of 20, a height of 17 gives 27 / 20 = 1
        // and a height of 37 gives 47 / 20 = 2. An empty text still counts as one line.
        return qMax(1, (height + metrics.lineSpacing() / 2) / metrics.lineSpacing());
    };
    int lines = 0;
    for (const char *name : {"lblInfo01", "Label1"}) {
        auto *label = control<QLabel>(screen, QString::fromLatin1(name));
        lines += linesOf(*label);
        QVERIFY(showsWholeText(label));
    }
    // The sum over both labels, so with at least one line each, neither may wrap.
    QCOMPARE(lines, 2);
}

void TestAtTheDesk::theFocusLooksTheSameEverywhere_data()
{
    QTest::addColumn<MakeScreen>("make");
    QTest::addColumn<QString>("field");
    QTest::newRow("the year") << MakeScreen(makeScreen<TfrmMenuReferti>) << "txtAnnoPreventivi";
    QTest::newRow("the VAT number check") << MakeScreen(makeScreen<TfrmPartitaIva>) << "txtPartitaIva";
    QTest::newRow("the fiscal code check") << MakeScreen(makeScreen<TfrmCodFisc>) << "txtCodFisc";
    QTest::newRow("the card number check") << MakeScreen(makeScreen<TfrmCarta>) << "txtNumero";
    QTest::newRow("the IBAN check") << MakeScreen(makeScreen<TfrmIban>) << "txtIban";
    // These two rows take fields further down the screen, so a frame that stays on the first field
    // would be noticed.
    QTest::newRow("an attachment's path") << MakeScreen(makeScreen<TfrmAllegaCartella>) << "txtFile02";
    QTest::newRow("an attachment's description") << MakeScreen(makeScreen<TfrmAllegaCartella>) << "txtDesc03";
}

// As on the cards: the field with the focus stands in its yellow frame.
void TestAtTheDesk::theFocusLooksTheSameEverywhere()
{
    QFETCH(MakeScreen, make);
    QFETCH(QString, field);
    std::unique_ptr<QWidget> screen(make());
    screen->show();
    QApplication::setActiveWindow(screen.get());
    QVERIFY(QTest::qWaitForWindowActive(screen.get()));
    control(*screen, field)->setFocus(Qt::TabFocusReason);
    // The frame is named after its field: "txtIban" without its first three letters gives
    // "effIban". Comparing the whole list also makes sure that no second frame is on view.
    QCOMPARE(highlightsOnView(*screen), QStringList{QStringLiteral("eff") + field.mid(3)});
}

void TestAtTheDesk::theArrowsMoveAmongTheStartScreensTiles()
{
    TfrmAvvio screen;
    screen.show();
    QApplication::setActiveWindow(&screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    control(screen, QStringLiteral("imgAnagrafica"))->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left,
                              Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}) {
        // Each key goes to the widget that has the focus at that moment, so every step starts
        // where the one before it ended.
        QTest::keyClick(QApplication::focusWidget(), key);
        visited << QApplication::focusWidget()->objectName();
    }
    // The path shows the edges as well as the moves: the third Right finds no tile further on and
    // stays on imgRiepilogo, and the last Up leaves the grid of tiles for imgInfo. Down and Up
    // pass through picture, button and information of a column in turn.
    QCOMPARE(visited, (QStringList{u"imgArchivio"_s, u"imgRiepilogo"_s, u"imgRiepilogo"_s, u"btnRiepilogo"_s, u"btnArchivio"_s,
                                   u"infArchivio"_s, u"infAnagrafica"_s, u"btnAnagrafica"_s, u"imgAnagrafica"_s, u"imgInfo"_s}));
}

QTEST_MAIN(TestAtTheDesk)
#include "tst_atthedesk.moc"
