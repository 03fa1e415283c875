// The project archive's rules without a window: which year texts name a file,
// which fields a save needs, the boxes of the card's moves and saves, how the
// multi-line texts are kept, what the keys of a date field do, which field the
// date picker fills, and which project has expired unfinished.
#include "boxkindtext.h"
#include "projecttexts.h"

#include "projects/expiredprojects.h"
#include "projects/projectcard.h"
#include "records/projectrecord.h"

#include <QtTest>

#include <optional>

using namespace ProjectField;

// QTest::addColumn() and QFETCH carry their values through Qt's meta-type system, so the project
// types used as columns are declared to it. The macro has to stand outside any namespace, hence
// the fully qualified names.
Q_DECLARE_METATYPE(ProjectField::Id)
Q_DECLARE_METATYPE(std::optional<ProjectField::Id>)
Q_DECLARE_METATYPE(DateKeyAction)

namespace {

// A fixed day, so that no result depends on the clock. The end dates in the expiry rows are
// counted from it.
const QDate today(2026, 12, 14);

// A card every required field of which holds a text.
ProjectRecord completeCard()
{
    // newCardRecord() already holds "0,00" in both amounts, so the five texts set below are enough
    // to meet the save check.
    ProjectRecord card = newCardRecord();
    card.setValue(Nome, QStringLiteral("Ponte"));
    card.setValue(Codice, QStringLiteral("PN-01"));
    card.setValue(Ambito, QStringLiteral("Opere"));
    card.setValue(DataInizio, QStringLiteral("01/02/2017"));
    card.setValue(DataScade, QStringLiteral("30/11/2017"));
    return card;
}

} // namespace

// Each slot is a test that Qt Test runs by itself. Where a slot has a twin ending in _data, the
// twin runs first to fill a table, and the test then runs once per row, fetching the columns by
// name.
class TestProjectRules : public QObject
{
    Q_OBJECT

private slots:
    void aYearNamesAFileOnlyAsFourDigits_data();
    void aYearNamesAFileOnlyAsFourDigits();
    void theYearOfTodayIsTheDefault();
    void theCardsTitleNamesTheYear();
    void aSaveNamesTheFirstEmptyFieldItNeeds_data();
    void aSaveNamesTheFirstEmptyFieldItNeeds();
    void aNewCardLacksOnlyWhatTheUserTypes();
    void aCompleteCardMayBeSaved();
    void theCardsBoxesSayWhatHappened();
    void multiLineTextsKeepCrLfInTheRecord_data();
    void multiLineTextsKeepCrLfInTheRecord();
    void theRecordsLineBreaksComeBackAsTheEditorsOwn_data();
    void theRecordsLineBreaksComeBackAsTheEditorsOwn();
    void aDateFieldsKeys_data();
    void aDateFieldsKeys();
    void thePickerFillsTheFieldItsMemoryNames_data();
    void thePickerFillsTheFieldItsMemoryNames();
    void theAmountPaidTakesTenCharactersWhileTyping();
    void eachSectionFocusesItsFirstField_data();
    void eachSectionFocusesItsFirstField();
    void aProjectHasExpiredUnfinishedAfterItsEndDate_data();
    void aProjectHasExpiredUnfinishedAfterItsEndDate();
};

void TestProjectRules::aYearNamesAFileOnlyAsFourDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("four digits") << "2017" << true;
    // Blanks at the ends are dropped before the digits are counted, so this names the same year as
    // "2017".
    QTest::newRow("four digits, blanks around") << "  2017 " << true;
    // Only the form is checked, not whether the year is a likely one.
    QTest::newRow("year zero") << "0000" << true;
    QTest::newRow("two digits") << "17" << false;
    QTest::newRow("five digits") << "20170" << false;
    QTest::newRow("empty") << "" << false;
    // Four characters long, but nothing is left once the blanks are dropped.
    QTest::newRow("blanks") << "    " << false;
    QTest::newRow("a letter") << "201a" << false;
    // This row and the two after it also have four characters, so a check of the length alone
    // would let them through.
    QTest::newRow("a sign") << "+201" << false;
    QTest::newRow("a blank inside") << "20 7" << false;
    // The year becomes part of a file name, so a text that could lead to another folder must be
    // refused.
    QTest::newRow("a path") << "../x" << false;
    // QChar::isDigit() is true for the digits of other scripts too. This row and the next hold the
    // check to the plain digits 0 to 9.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("٢٠١٧") << false;
    QTest::newRow("full-width digits") << QString::fromUtf8("２０１７") << false;
}

void TestProjectRules::aYearNamesAFileOnlyAsFourDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);

    QCOMPARE(isValidYearText(text), valid);
}

void TestProjectRules::theYearOfTodayIsTheDefault()
{
    QCOMPARE(yearTextOf(today), QStringLiteral("2026"));
    // A year below 1000 is padded to four places, 987 giving "0987", so that the default has the
    // form isValidYearText() asks for.
    QCOMPARE(yearTextOf(QDate(987, 3, 1)), QStringLiteral("0987"));
}

void TestProjectRules::theCardsTitleNamesTheYear()
{
    // The blanks around the year are dropped, while the one that opens the title belongs to the
    // title itself and stays.
    QCOMPARE(archiveTitle(QStringLiteral(" 2017 ")),
             QStringLiteral(" Tramavia - Archivio progetti anno 2017"));
}

void TestProjectRules::aSaveNamesTheFirstEmptyFieldItNeeds_data()
{
    // The field travels as an int and is turned back into an Id in the test, where its place in
    // the order of the checks is looked up.
    QTest::addColumn<int>("firstEmptied");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("section");

    // Every field from `firstEmptied` on is emptied: the first of them speaks.
    // The header's fields bring no section forward.
    QTest::newRow("name") << int(Nome) << expected::missingProjectName << "txtNome" << "";
    QTest::newRow("code") << int(Codice) << expected::missingProjectCode << "txtCodice" << "";
    QTest::newRow("scope") << int(Ambito) << expected::missingScope << "txtAmbito" << "";
    QTest::newRow("start date") << int(DataInizio) << expected::missingStartDate << "txtDataInizio"
                                << "Descrizione";
    QTest::newRow("due date") << int(DataScade) << expected::missingDueDate << "txtDataScade"
                              << "Descrizione";
    QTest::newRow("planned cost") << int(CostoPrev) << expected::missingPlannedCost
                                  << "txtCostoPrev" << "Descrizione";
    QTest::newRow("amount paid") << int(TotCosti) << expected::missingAmountPaid << "txtTotCosti"
                                 << "Costi";
}

void TestProjectRules::aSaveNamesTheFirstEmptyFieldItNeeds()
{
    QFETCH(int, firstEmptied);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, section);

    // The checks run in this order, whatever the order of the record.
    const QList<Id> order = {Nome, Codice, Ambito, DataInizio, DataScade, CostoPrev, TotCosti};
    // Starting from a card that passes, the only gaps are those made by the loop below.
    ProjectRecord card = completeCard();
    // Fields at odd places get blanks and a tab, the others an empty text, so both must count as
    // empty. For Ambito, at place 2, the loop empties places 2 to 6, and the message must be about
    // Ambito although four later fields are empty too.
    for (qsizetype i = order.indexOf(Id(firstEmptied)); i < order.size(); ++i)
        card.setValue(order[i], i % 2 ? QStringLiteral(" \t ") : QString());

    const auto verdict = checkProjectCardForSave(card);

    // The check returns an empty optional when the card may be saved. QVERIFY leaves the test when
    // it fails, so the lines below dereference only a verdict that exists.
    QVERIFY(verdict);
    QCOMPARE(verdict->kind, ui::BoxKind::Warning);
    QCOMPARE(verdict->message, message);
    QCOMPARE(verdict->focus, focus);
    QCOMPARE(verdict->section, section);
    // The verdict names its section by text. That text must be one sectionNamed() knows, or the
    // card could not bring the section forward.
    if (!section.isEmpty())
        QVERIFY(sectionNamed(section));
}

void TestProjectRules::aNewCardLacksOnlyWhatTheUserTypes()
{
    const ProjectRecord card = newCardRecord();

    // The amounts and the number of participants start with a value, so of the fields a save needs
    // a new card lacks just the typed texts and the dates. The check therefore stops at the name,
    // the first in its order.
    QCOMPARE(card.value(CostoPrev), QStringLiteral("0,00"));
    QCOMPARE(card.value(TotCosti), QStringLiteral("0,00"));
    QCOMPARE(card.value(TotMembri), QStringLiteral("0"));
    QVERIFY(!card.isFinished());
    QCOMPARE(checkProjectCardForSave(card)->message, expected::missingProjectName);
}

void TestProjectRules::aCompleteCardMayBeSaved()
{
    // No verdict means that nothing stands in the way of the save.
    QVERIFY(!checkProjectCardForSave(completeCard()));
}

void TestProjectRules::theCardsBoxesSayWhatHappened()
{
    const CardBoxes boxes = projectCardBoxes();

    // The extra parentheses are needed: without them the preprocessor would take the comma inside
    // the braces as one between macro arguments.
    QCOMPARE(boxes.emptyArchive, (CardBox{ui::BoxKind::Information, expected::emptyArchive}));
    QCOMPARE(boxes.inserted, (CardBox{ui::BoxKind::Information, expected::cardInserted}));
    QCOMPARE(boxes.updated, (CardBox{ui::BoxKind::Information, expected::cardUpdated}));
    QCOMPARE(boxes.moveFailed, (CardBox{ui::BoxKind::Error, expected::accessDenied}));
    // After a save the same text shows in a plain box.
    QCOMPARE(boxes.saveFailed, (CardBox{ui::BoxKind::Plain, expected::accessDenied}));
}

void TestProjectRules::multiLineTextsKeepCrLfInTheRecord_data()
{
    // The left column is the text as the editor holds it, the right one the text that goes into
    // the record.
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("record");

    QTest::newRow("one line") << "Avvio" << "Avvio";
    QTest::newRow("line feeds") << "Avvio\nChiusura\n" << "Avvio\r\nChiusura\r\n";
    // A pair that is already there must not grow into CR CR LF, as replacing each LF blindly would
    // make it.
    QTest::newRow("CR LF kept once") << "Avvio\r\nChiusura" << "Avvio\r\nChiusura";
    // QTextDocument marks the end of a paragraph with U+2029 and a soft line break with U+2028 in
    // its internal text. Both become the record's CR LF.
    QTest::newRow("paragraph separator") << QStringLiteral("Avvio\u2029Chiusura") << "Avvio\r\nChiusura";
    QTest::newRow("line separator") << QStringLiteral("Avvio\u2028Chiusura") << "Avvio\r\nChiusura";
    QTest::newRow("empty lines") << "\n\n" << "\r\n\r\n";
    // QPlainTextEdit::toPlainText() would turn this character into an ordinary space. The
    // conversion has to leave it alone.
    QTest::newRow("non-breaking space kept") << QStringLiteral("10\u00a0kg") << QStringLiteral("10\u00a0kg");
}

void TestProjectRules::multiLineTextsKeepCrLfInTheRecord()
{
    QFETCH(QString, document);
    QFETCH(QString, record);

    QCOMPARE(recordTextFromEditor(document), record);
}

void TestProjectRules::theRecordsLineBreaksComeBackAsTheEditorsOwn_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("editor");

    // The way back from the record: each CR LF becomes the single LF that the editor uses for a
    // new line.
    QTest::newRow("CR LF") << "Avvio\r\nChiusura\r\n" << "Avvio\nChiusura\n";
    QTest::newRow("no break") << "Avvio" << "Avvio";
    QTest::newRow("empty") << "" << "";
    // Only the pair is a line break; a lone CR stays as it was stored.
    QTest::newRow("lone CR") << "a\rb" << "a\rb";
}

void TestProjectRules::theRecordsLineBreaksComeBackAsTheEditorsOwn()
{
    QFETCH(QString, record);
    QFETCH(QString, editor);

    QCOMPARE(editorTextFromRecord(record), editor);
}

void TestProjectRules::aDateFieldsKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<DateKeyAction>("action");

    // The two keys that empty the field are the only ones here that change its text without the
    // calendar.
    QTest::newRow("Backspace empties") << int(Qt::Key_Backspace) << DateKeyAction::Clear;
    QTest::newRow("Delete empties") << int(Qt::Key_Delete) << DateKeyAction::Clear;
    QTest::newRow("Tab moves on") << int(Qt::Key_Tab) << DateKeyAction::PassOn;
    QTest::newRow("Shift Tab moves back") << int(Qt::Key_Backtab) << DateKeyAction::PassOn;
    // A modifier or lock key sends a key press of its own, so without these rows Shift would open
    // the calendar before the key it goes with. The first entry spells out std::pair, which fixes
    // the element type for the bare braces after it.
    for (const auto &[name, key] : {std::pair{"Shift", Qt::Key_Shift}, {"Control", Qt::Key_Control},
                                    {"Alt", Qt::Key_Alt}, {"AltGr", Qt::Key_AltGr},
                                    {"Meta", Qt::Key_Meta}, {"Caps Lock", Qt::Key_CapsLock},
                                    {"Num Lock", Qt::Key_NumLock}})
        QTest::addRow("%s alone does nothing here", name) << int(key) << DateKeyAction::PassOn;
    QTest::newRow("a digit opens the calendar") << int(Qt::Key_1) << DateKeyAction::OpenPicker;
    QTest::newRow("a letter opens the calendar") << int(Qt::Key_A) << DateKeyAction::OpenPicker;
    // Return, Space and the arrows have no special role in a date field: what neither empties it
    // nor is passed on opens the calendar.
    QTest::newRow("Enter opens the calendar") << int(Qt::Key_Return) << DateKeyAction::OpenPicker;
    QTest::newRow("Space opens the calendar") << int(Qt::Key_Space) << DateKeyAction::OpenPicker;
    QTest::newRow("an arrow opens the calendar") << int(Qt::Key_Left) << DateKeyAction::OpenPicker;
}

void TestProjectRules::aDateFieldsKeys()
{
    QFETCH(int, key);
    QFETCH(DateKeyAction, action);

    QCOMPARE(dateFieldKeyAction(key), action);
}

void TestProjectRules::thePickerFillsTheFieldItsMemoryNames_data()
{
    QTest::addColumn<QString>("memory");
    QTest::addColumn<std::optional<ProjectField::Id>>("field");

    // A test row stores each value under its own type, which must match the column's. So the empty
    // result is a typed variable rather than std::nullopt, and the fields are wrapped in
    // std::optional.
    const std::optional<ProjectField::Id> none;
    QTest::newRow("start date") << "referti_datainizio" << std::optional(DataInizio);
    QTest::newRow("due date") << "referti_datascade" << std::optional(DataScade);
    QTest::newRow("empty") << "" << none;
    // The match is exact: neither case nor blanks are forgiven, and a name that belongs to another
    // screen finds no field.
    QTest::newRow("upper case") << "REFERTI_DATAINIZIO" << none;
    QTest::newRow("a blank after") << "referti_datascade " << none;
    QTest::newRow("another screen's") << "istruttori_datanasc" << none;
}

void TestProjectRules::thePickerFillsTheFieldItsMemoryNames()
{
    QFETCH(QString, memory);
    QFETCH(std::optional<ProjectField::Id>, field);

    QCOMPARE(pickerTargetField(memory), field);
    // Where a field is found, the way back must give the same name, since the card opens the
    // picker with one function and reads its answer with the other.
    if (field)
        QCOMPARE(pickerMemoryFor(*field), memory);
}

void TestProjectRules::theAmountPaidTakesTenCharactersWhileTyping()
{
    // Typing stops two characters short of what the record holds, which leaves room for the
    // decimals added later: "12345678,5" has ten characters and becomes "12345678,50", which has
    // eleven.
    QCOMPARE(typingLimit(TotCosti), 10);
    QCOMPARE(ProjectRecord::maxLength(TotCosti), 12);
    QCOMPARE(typingLimit(CostoPrev), ProjectRecord::maxLength(CostoPrev));
    QCOMPARE(typingLimit(Nome), ProjectRecord::maxLength(Nome));
}

void TestProjectRules::eachSectionFocusesItsFirstField_data()
{
    // The columns take the enum values themselves, so a section is checked together with its name,
    // its caption and the field that gets the focus.
    QTest::addColumn<CardSection>("section");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<ProjectField::Id>("field");

    QTest::newRow("description") << CardSection::Descrizione << "Descrizione"
                                 << "Descrizione progetto" << Descrizione;
    QTest::newRow("participants") << CardSection::Partecipanti << "Partecipanti"
                                  << "Partecipanti e compiti" << Membri;
    QTest::newRow("materials") << CardSection::Materiali << "Materiali" << "Materiali e strumenti"
                               << Materiali;
    QTest::newRow("activity log") << CardSection::Registro << "Registro" << "Registro attività"
                                  << Espletate;
    QTest::newRow("costs") << CardSection::Costi << "Costi" << "Costi e pagamenti" << Costi;
}

void TestProjectRules::eachSectionFocusesItsFirstField()
{
    QFETCH(CardSection, section);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(ProjectField::Id, field);

    QCOMPARE(sectionName(section), name);
    // Name and section must lead to each other, and the field that gets the focus must lie in the
    // section it stands for; otherwise a tab would send the focus to a panel that is not shown.
    QCOMPARE(sectionNamed(name), std::optional(section));
    QCOMPARE(sectionCaption(section), caption);
    QCOMPARE(sectionFocusField(section), field);
    QCOMPARE(cardField(field).section, section);
}

void TestProjectRules::aProjectHasExpiredUnfinishedAfterItsEndDate_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<std::optional<bool>>("expired");

    // An empty optional means that the end date cannot be read, which is kept apart from "not
    // expired".
    const std::optional<bool> unknown;
    // Today is 14/12/2026.
    QTest::newRow("ended yesterday") << "13/12/2026" << false << std::optional(true);
    // The last day still belongs to the project: it expires only once the end date lies before
    // today.
    QTest::newRow("ends today") << "14/12/2026" << false << std::optional(false);
    QTest::newRow("ends tomorrow") << "15/12/2026" << false << std::optional(false);
    // A finished project does not count as expired, however long ago its end date was.
    QTest::newRow("ended yesterday, finished") << "13/12/2026" << true << std::optional(false);
    // Blanks at the ends, single digits and a short year must still be read as a date instead of
    // giving the unknown result.
    QTest::newRow("two-digit year, blanks around") << " 1/1/26 " << false << std::optional(true);
    // The form is right but February has no 31st day, so there is nothing to compare with today.
    QTest::newRow("end date no date") << "31/02/2026" << false << unknown;
    QTest::newRow("no end date") << "" << false << unknown;
}

void TestProjectRules::aProjectHasExpiredUnfinishedAfterItsEndDate()
{
    QFETCH(QString, end);
    QFETCH(bool, finished);
    QFETCH(std::optional<bool>, expired);

    // completeCard() brings an end date of its own, which the row's text replaces.
    ProjectRecord card = completeCard();
    card.setValue(DataScade, end);
    card.setFinished(finished);
    // The rule reads the encoded record, not a ProjectRecord. The bytes are kept in a named
    // variable so that the pointer taken from them stays valid during the call.
    const QByteArray stored = card.encode();

    QCOMPARE(isExpiredUnfinished(RecordBytes(stored.constData()), today), expired);
}

// No window is needed, so the program runs with a QCoreApplication and also works without a
// display. A test added here must not create widgets.
QTEST_GUILESS_MAIN(TestProjectRules)
#include "tst_projectrules.moc"
