/*
 * Drives the real project card, TfrmReferti, with simulated clicks and keys and checks what it
 * shows, which boxes it raises and which bytes reach the yearly file. init() gives each test a new
 * folder, a scripted platform and a new card. The platform stands in for the user in boxes and
 * modal screens, so answers and handlers must be queued before the click or key that opens them.
 * writeCards() puts cards on disk behind the screen's back, while storedText() and fieldBytes()
 * read the raw file by the record's layout, so a result is not judged by the screen alone.
 */
#include "boxkindtext.h"
#include "attachments/screens/allegacartella.h"
#include "cardmoverows.h"
#include "projects/projectcard.h"
#include "projects/screens/referti.h"
#include "projects/screens/trovaprogetti.h"
#include "projecttexts.h"
#include "recordfixtures.h"
#include "records/cardsave.h"
#include "records/programfolder.h"
#include "screendriver.h"
#include "staff/screens/istruttori.h"
#include "staff/screens/trovaistruttori.h"
#include "testfolder.h"
#include "ui/fieldediting.h"
#include "ui/picture.h"
#include "ui/scriptedplatform.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextCursor>
#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace ProjectField;

namespace {

// The question about unsaved edits, compared as a whole text. It has three answers, which the
// tests queue in choiceAnswers, unlike the Yes|No question, which takes its answer from
// questionAnswers.
const QString unsavedQuestion = QStringLiteral(
    "La scheda corrente contiene modifiche non ancora salvate in archivio.\r\n\r\n"
    "Salvarle prima di procedere?\r\n\r\n"
    "Sì: salva la scheda e procede. No: procede e le modifiche vanno perse. "
    "Annulla: resta sulla scheda corrente.");

}

namespace {

// The yearly file is a plain row of records of this size with no header: card n starts at byte (n
// - 1) * RecordSize, and the file's size tells how many cards it holds.
constexpr qint64 RecordSize = ProjectRecord::Size;

const QString yearFile = QStringLiteral("2017.prg");

// A stored card as another session of the program would have saved it.
ProjectRecord storedCard(int number)
{
    // The number goes into the name and the code, so a test can tell from the screen which card it
    // got.
    ProjectRecord card = newCardRecord();
    card.setValue(Nome, QStringLiteral("Progetto %1").arg(number));
    card.setValue(Codice, QStringLiteral("P-%1").arg(number));
    card.setValue(Ambito, QStringLiteral("Ricerca"));
    card.setValue(DataInizio, QStringLiteral("01/02/2017"));
    card.setValue(DataScade, QStringLiteral("30/11/2017"));
    card.setValue(CostoPrev, QStringLiteral("1500,00"));
    card.setValue(TotCosti, QStringLiteral("250,50"));
    card.setValue(Fasi, QStringLiteral("Avvio\r\nChiusura"));
    // The blanks around this path and around Desc02 are there on purpose: the screen must drop
    // them when it shows the card.
    card.setValue(File01, QStringLiteral("  /tmp/piano %1.pdf  ").arg(number));
    card.setValue(Desc02, QStringLiteral(" preventivo "));
    // Even numbers are finished, odd ones are not. With the end date in 2017, cards 1 and 3 are
    // therefore expired and card 2 is not.
    card.setFinished(number % 2 == 0);
    return card;
}

// Returns the full width of the field as stored, with whatever follows the terminating zero. The
// index counts from 0, so card 8 is index 7.
QByteArray fieldBytes(const QByteArray &file, qint64 index, ProjectField::Id id)
{
    const FieldSpec &field = ProjectRecord::fields()[id];
    return file.mid(index * RecordSize + field.offset, field.width);
}

// The stored text of a field: its bytes up to the terminating zero.
QByteArray storedText(const QByteArray &file, qint64 index, ProjectField::Id id)
{
    const QByteArray bytes = fieldBytes(file, index, id);
    // A text that fills its field to the last byte has no terminating zero; then the whole width
    // is the text.
    const int end = bytes.indexOf('\0');
    return end < 0 ? bytes : bytes.left(end);
}

} // namespace

// The project card screen and its navigation, through the real screen on a
// real yearly file.
class TestReferti : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingAYearCreatesNoFileAndTheFirstSaveDoes();
    void newCardIsAppendedAndThenSavedInPlace();
    void eachRequiredFieldWarnsAndBringsItsSectionForward_data();
    void eachRequiredFieldWarnsAndBringsItsSectionForward();
    void tabsBringTheirSectionForward_data();
    void tabsBringTheirSectionForward();
    void duplicateNeedsAStoredCard();
    void duplicateOfAStoredCardIsAppendedAsANewCard();
    void blanksAroundANameAreKeptAndAroundAttachmentsDropped();
    void multiLineTextIsStoredWithCrLfAndCutAtItsMaximum();
    void finishedFlagBytes_data();
    void finishedFlagBytes();
    void movesAndTheirEnds_data();
    void movesAndTheirEnds();
    void movesFromBeyondTheEndOfAShorterFile_data();
    void movesFromBeyondTheEndOfAShorterFile();
    void movesOnAMissingFileCreateNothing();
    void datePickerWritesOnlyItsOwnField();
    void dateFieldKeys();
    void amountAndParticipantFields();
    void anAmountFromTheKeypadOrPastedIsSavedAsWritten();
    void aCardAnotherPersonSavedMeanwhileIsNeverOverwrittenSilently_data();
    void aCardAnotherPersonSavedMeanwhileIsNeverOverwrittenSilently();
    void unopenableFileShowsTheAccessMessage();
    void pickFromAListBringsTheCardOfTheYear_data();
    void pickFromAListBringsTheCardOfTheYear();
    void pickOfACardNoLongerReadableClosesSilently_data();
    void pickOfACardNoLongerReadableClosesSilently();
    void responsibleIsImportedFromTheStaffSearch();
    void multiLineFieldsAreSavedAsStored();
    void datePickerPagingMovesTheChosenDay_data();
    void datePickerPagingMovesTheChosenDay();
    void saveWarningLeavesOnlyTheNewFocusHighlighted();
    void toolPicturesAreTheStaffCardsOwn();
    void attachmentsAreEditedThroughTheAttachmentScreen();
    void hints_data();
    void hints();

private:
    // The type defaults to QWidget for callers that only click a control or ask whether it is
    // visible.
    template <class T = QWidget>
    T *control(const QString &name) const
    {
        // The leading :: is needed because this member has the same name as the free function and
        // would hide it.
        return ::control<T>(*m_card, name);
    }
    QLineEdit *edit(const QString &name) const { return control<QLineEdit>(name); }
    QPlainTextEdit *memo(const QString &name) const { return control<QPlainTextEdit>(name); }
    QString position() const { return control<QLabel>(QStringLiteral("lblPosizione"))->text(); }
    QStringList highlighted() const { return highlightsOnView(*m_card); }
    void click(const QString &name) const
    {
        QTest::mouseClick(control(name), Qt::LeftButton);
    }
    // Adds the cards to a file that is already there: after one saved card, writeCards(1) yields
    // card 2. A test that wants a shorter file has to remove the old one first. The numbering
    // inside the cards starts again from 1 on each call.
    void writeCards(int count) const
    {
        QList<ProjectRecord> cards;
        for (int n = 1; n <= count; ++n)
            cards << storedCard(n);
        writeProjectCards(m_folder->filePath(yearFile), cards);
    }
    // Brings up a stored card without using the arrows. The index counts from 0 while the position
    // on screen counts from 1, so showStored(2) shows "3".
    void showStored(qint64 index) const
    {
        ProjectFile file(m_folder->filePath(yearFile));
        file.Open();
        m_card->showCard(file, index);
    }
    // Presses a key in a date field and picks `date` in the calendar that opens.
    void pickDate(const QString &field, const QDate &date)
    {
        // Queued before the key press, because the calendar is modal and the press returns only
        // after it has closed. The date is captured by value, as the handler runs later.
        m_platform->modalHandlers.enqueue([date](QDialog &picker) {
            picker.findChild<QCalendarWidget *>(QStringLiteral("calAppuntamenti"))->setSelectedDate(date);
            QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("btnImportaData")),
                              Qt::LeftButton);
        });
        // Which letter is pressed does not matter: the field is read-only, and the key serves only
        // to open the calendar.
        QTest::keyClick(edit(field), Qt::Key_A);
    }
    // The seven required fields, filled as a user fills them.
    void fillRequired()
    {
        // Only five fields are filled in: both amounts start at "0,00" on a new card, which a save
        // accepts.
        QTest::keyClicks(edit(QStringLiteral("txtNome")), QStringLiteral("Ponte"));
        QTest::keyClicks(edit(QStringLiteral("txtCodice")), QStringLiteral("PN-01"));
        QTest::keyClicks(edit(QStringLiteral("txtAmbito")), QStringLiteral("Opere"));
        pickDate(QStringLiteral("txtDataInizio"), QDate(2017, 3, 5));
        pickDate(QStringLiteral("txtDataScade"), QDate(2017, 12, 1));
    }
    QByteArray yearBytes() const { return m_folder->read(yearFile); }

    // Declared in the order in which they are made. The card works on the folder and talks to the
    // platform, so it has to go before either of them.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<TfrmReferti> m_card;
};

void TestReferti::init()
{
    // The folder comes first, because the path that ProjectFilePath() gives below must lie inside
    // it. The platform has to be in place before the card can show a box.
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    m_card = std::make_unique<TfrmReferti>();
    m_card->setArchive(ProjectFilePath(QStringLiteral("2017")), archiveTitle(QStringLiteral("2017")));
    m_card->show();
}

void TestReferti::cleanup()
{
    // The reverse of init(): the card is destroyed while its platform and folder still exist.
    m_card.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestReferti::openingAYearCreatesNoFileAndTheFirstSaveDoes()
{
    QCOMPARE(m_card->filePath(), QDir(programFolder()).filePath(yearFile));
    // Setting the archive and showing the card must not leave an empty file behind for a year that
    // was only looked at.
    QVERIFY(!QFile::exists(m_folder->filePath(yearFile)));

    fillRequired();
    click(QStringLiteral("cmdSalva"));

    // Exactly one record: the save creates the file and writes the card at its start.
    QCOMPARE(yearBytes().size(), RecordSize);
    QCOMPARE(position(), QStringLiteral("1"));
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Information);
    QCOMPARE(m_platform->lastBox().text, expected::cardInserted);
    QCOMPARE(storedText(yearBytes(), 0, Nome), QByteArray("Ponte"));
    // The day picked was 5 March 2017. It is stored as day, month and year, with zeros in front.
    QCOMPARE(storedText(yearBytes(), 0, DataInizio), QByteArray("05/03/2017"));
    QCOMPARE(storedText(yearBytes(), 0, CostoPrev), QByteArray("0,00"));
    QCOMPARE(storedText(yearBytes(), 0, TotMembri), QByteArray("0"));
}

void TestReferti::newCardIsAppendedAndThenSavedInPlace()
{
    // With seven cards on disk the new one must become the eighth, which shows that the position
    // comes from the file and not from a count kept by the screen.
    writeCards(7);
    const QByteArray before = yearBytes();

    fillRequired();
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(position(), QStringLiteral("8"));
    QCOMPARE(yearBytes().size(), 8 * RecordSize);
    // Adding a card must not touch a single byte of those before it.
    QCOMPARE(yearBytes().left(7 * RecordSize), before);

    // The first save gave the card a position, so this one must replace record 8. If the position
    // were not kept, the file would grow to nine records.
    QTest::keyClicks(edit(QStringLiteral("txtStato")), QStringLiteral("in corso"));
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(position(), QStringLiteral("8"));
    QCOMPARE(yearBytes().size(), 8 * RecordSize);
    QCOMPARE(yearBytes().left(7 * RecordSize), before);
    QCOMPARE(storedText(yearBytes(), 7, Stato), QByteArray("in corso"));
    QCOMPARE(m_platform->boxTexts(), (QStringList{expected::cardInserted, expected::cardUpdated}));
}

void TestReferti::eachRequiredFieldWarnsAndBringsItsSectionForward_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("panel");

    // The card shows the participants section when Salva is pressed; the
    // header's fields leave it there.
    QTest::newRow("name of blanks") << "txtNome" << expected::missingProjectName << "panPartecipanti";
    QTest::newRow("code") << "txtCodice" << expected::missingProjectCode << "panPartecipanti";
    QTest::newRow("scope") << "txtAmbito" << expected::missingScope << "panPartecipanti";
    QTest::newRow("start date") << "txtDataInizio" << expected::missingStartDate << "panDescrizione";
    QTest::newRow("due date") << "txtDataScade" << expected::missingDueDate << "panDescrizione";
    QTest::newRow("planned cost cleared, not left")
        << "txtCostoPrev" << expected::missingPlannedCost << "panDescrizione";
    QTest::newRow("amount paid cleared, not left")
        << "txtTotCosti" << expected::missingAmountPaid << "panCosti";
}

void TestReferti::eachRequiredFieldWarnsAndBringsItsSectionForward()
{
    QFETCH(QString, field);
    QFETCH(QString, message);
    QFETCH(QString, panel);

    fillRequired();
    QLineEdit *emptied = edit(field);
    // Date fields are read-only and are emptied with Delete. The others are selected and erased as
    // a user would do it, and the name is then filled with blanks, which must count as empty too.
    if (emptied->isReadOnly()) {
        QTest::keyClick(emptied, Qt::Key_Delete);
    } else {
        QTest::keyClick(emptied, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(emptied, Qt::Key_Backspace);
        if (field == QLatin1String("txtNome"))
            QTest::keyClicks(emptied, QStringLiteral("   "));
    }
    // Moves to a section that holds none of the required fields, so that a change of panel can be
    // seen, and drops the boxes recorded so far.
    click(QStringLiteral("btnPartecipanti_A"));
    m_platform->clear();

    click(QStringLiteral("cmdSalva"));

    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Warning);
    QCOMPARE(m_platform->lastBox().text, message);
    QVERIFY(control(panel)->isVisible());
    // The card's own focusWidget() is used because it gives the child that has the focus within
    // the window even while the window is not the active one.
    QCOMPARE(m_card->focusWidget(), emptied);
    QCOMPARE(position(), QString());
    // The check comes before the file is opened, so a refused save does not create the year's
    // file.
    QVERIFY(!QFile::exists(m_folder->filePath(yearFile)));
}

void TestReferti::tabsBringTheirSectionForward_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("focusField");
    QTest::newRow("description") << "Descrizione" << "txtDescrizione";
    QTest::newRow("participants") << "Partecipanti" << "txtMembri";
    QTest::newRow("materials") << "Materiali" << "txtMateriali";
    QTest::newRow("activity log") << "Registro" << "txtEspletate";
    QTest::newRow("costs") << "Costi" << "txtCosti";
}

void TestReferti::tabsBringTheirSectionForward()
{
    QFETCH(QString, section);
    QFETCH(QString, focusField);

    // Start from another section, so that the click has something to change.
    click(section == QLatin1String("Costi") ? QStringLiteral("btnRegistro_A") : QStringLiteral("btnCosti_A"));
    // The names of buttons and panels are built from the section's name, so this test ties
    // together btn…_A, btn…_B and pan….
    click(QStringLiteral("btn") + section + QStringLiteral("_A"));

    for (const QString &each : {QStringLiteral("Descrizione"), QStringLiteral("Partecipanti"), QStringLiteral("Materiali"), QStringLiteral("Registro"), QStringLiteral("Costi")}) {
        // Each section has two buttons, of which one shows at a time: _B while the section is in
        // front, _A, the one to click, while it is not.
        const bool chosen = each == section;
        QCOMPARE(control(QStringLiteral("pan") + each)->isVisible(), chosen);
        QCOMPARE(control(QStringLiteral("btn") + each + QStringLiteral("_A"))->isVisible(), !chosen);
        QCOMPARE(control(QStringLiteral("btn") + each + QStringLiteral("_B"))->isVisible(), chosen);
    }
    QCOMPARE(m_card->focusWidget(), control(focusField));
}

void TestReferti::duplicateNeedsAStoredCard()
{
    // The card is complete but was never saved, so it has no position. The missing record is what
    // must stop the copy, not a missing field.
    fillRequired();
    m_platform->clear();

    click(QStringLiteral("cmdDuplica"));

    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Warning);
    QCOMPARE(m_platform->lastBox().text, expected::duplicateNeedsStoredCard);
    // After the warning the card must be as it was, with its texts kept and nothing written.
    QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Ponte"));
    QCOMPARE(position(), QString());
    QVERIFY(!QFile::exists(m_folder->filePath(yearFile)));
}

void TestReferti::duplicateOfAStoredCardIsAppendedAsANewCard()
{
    writeCards(3);
    click(QStringLiteral("cmdUltimo"));
    QCOMPARE(position(), QStringLiteral("3"));
    // Leaves the description section, so that the return to it after the copy can be seen.
    click(QStringLiteral("btnCosti_A"));
    const QByteArray before = yearBytes();

    click(QStringLiteral("cmdDuplica"));

    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Information);
    QCOMPARE(m_platform->lastBox().text, expected::duplicated);
    // The copy is a new card and has no position. If it kept the 3, the next save would overwrite
    // the card it was copied from.
    QCOMPARE(position(), QString());
    for (const char *label : {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"})
        QCOMPARE(control<QLabel>(QString::fromLatin1(label))->text(), QString());
    QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Progetto 3"));
    QVERIFY(control(QStringLiteral("panDescrizione"))->isVisible());
    QCOMPARE(m_card->focusWidget(), control(QStringLiteral("txtNome")));

    click(QStringLiteral("cmdSalva"));

    QCOMPARE(position(), QStringLiteral("4"));
    QCOMPARE(yearBytes().left(3 * RecordSize), before);
    // Read back through ProjectFile as a whole record, so that a field lost or altered by the copy
    // is noticed whichever it is.
    ProjectFile file(m_folder->filePath(yearFile));
    file.Open();
    ProjectRecord expected = storedCard(3);
    // The attachments are the one part that is not copied; the rest must equal card 3. ReadAt()
    // counts from 0, so 3 is the fourth card.
    for (Id attachment : {File01, File02, File03, Desc01, Desc02, Desc03})
        expected.setValue(attachment, QString());
    QCOMPARE(file.ReadAt(3), expected);
}

void TestReferti::blanksAroundANameAreKeptAndAroundAttachmentsDropped()
{
    fillRequired();
    // Selects the name that fillRequired() typed, so that the next keys replace it.
    QTest::keyClick(edit(QStringLiteral("txtNome")), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit(QStringLiteral("txtNome")), QStringLiteral("  Ponte sul fiume  "));
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(storedText(yearBytes(), 0, Nome), QByteArray("  Ponte sul fiume  "));

    writeCards(1); // card 2, whose attachments are stored with blanks around them
    // Leaves card 1 for a new one and then moves forward twice, to card 1 and to card 2, so the
    // added card is read from the file.
    click(QStringLiteral("cmdNuovo"));
    click(QStringLiteral("cmdAvanti"));
    click(QStringLiteral("cmdAvanti"));
    QCOMPARE(position(), QStringLiteral("2"));
    QCOMPARE(control<QLabel>(QStringLiteral("lblFile01"))->text(), QStringLiteral("/tmp/piano 1.pdf"));
    QCOMPARE(control<QLabel>(QStringLiteral("lblDesc02"))->text(), QStringLiteral("preventivo"));

    // Card 1 comes back from disk with its blanks, so they are kept both on saving and on showing.
    click(QStringLiteral("cmdPrimo"));
    QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("  Ponte sul fiume  "));
}

void TestReferti::multiLineTextIsStoredWithCrLfAndCutAtItsMaximum()
{
    fillRequired();
    QPlainTextEdit *phases = memo(QStringLiteral("txtFasi"));
    QTest::keyClicks(phases, QStringLiteral("Progetto"));
    QTest::keyClick(phases, Qt::Key_Return);
    QTest::keyClicks(phases, QStringLiteral("Cantiere"));
    QTest::keyClick(phases, Qt::Key_Return);
    QTest::keyClicks(phases, QStringLiteral("Collaudo"));
    // A long text pasted into the members field.
    const QString longText = QString(4999, QLatin1Char('m')) + QStringLiteral("è") + QString(1000, u'x');
    // 6000 characters go in: 4999 times m, one accented letter and 1000 times x. The editor may
    // hold more than the record, and the save does the cutting.
    memo(QStringLiteral("txtMembri"))->insertPlainText(longText);

    click(QStringLiteral("cmdSalva"));

    const QByteArray bytes = yearBytes();
    QCOMPARE(storedText(bytes, 0, Fasi), QByteArray("Progetto\r\nCantiere\r\nCollaudo"));
    // The raw bytes are needed here rather than storedText(), because the byte after the cut is
    // checked as well. The first 5000 characters fit, the x's are dropped, and byte 5000 is the
    // terminating zero.
    const QByteArray members = fieldBytes(bytes, 0, Membri);
    QCOMPARE(members.left(4999), QByteArray(4999, 'm'));
    // The accented letter sits right at the limit. In UTF-8 it would take two bytes and be cut in
    // half.
    QCOMPARE(members.at(4999), '\xE8'); // the 5000th byte, one byte per character
    QCOMPARE(members.at(5000), '\0');

    // Back on screen the line breaks are the editor's own.
    click(QStringLiteral("cmdNuovo"));
    click(QStringLiteral("cmdPrimo"));
    QCOMPARE(phases->toPlainText(), QStringLiteral("Progetto\nCantiere\nCollaudo"));
    // Three lines must be three blocks; a CR left over from the record could add empty ones.
    QCOMPARE(phases->document()->blockCount(), 3);
}

void TestReferti::finishedFlagBytes_data()
{
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QByteArray>("bytes");
    // The length is given because the value ends in a zero byte, at which a constructor that
    // measures the text itself would stop.
    QTest::newRow("finished") << true << QByteArray("\x53\xEC\x00", 3);
    QTest::newRow("not finished") << false << QByteArray("\x4E\x6F\x00", 3);
}

void TestReferti::finishedFlagBytes()
{
    QFETCH(bool, finished);
    QFETCH(QByteArray, bytes);

    fillRequired();
    if (finished)
        QTest::mouseClick(control(QStringLiteral("chkTerminato")), Qt::LeftButton);
    click(QStringLiteral("cmdSalva"));

    // Read at a fixed place in the file rather than through the field table, so the test also
    // fails if a change in the layout moves the flag.
    QCOMPARE(yearBytes().mid(6145, 3), bytes);
    // Shown again, the flag comes back as it was stored.
    click(QStringLiteral("cmdNuovo"));
    // The new card must clear the box first; otherwise the check after cmdPrimo could be met by a
    // tick left over from before.
    QVERIFY(!control<QCheckBox>(QStringLiteral("chkTerminato"))->isChecked());
    click(QStringLiteral("cmdPrimo"));
    QCOMPARE(control<QCheckBox>(QStringLiteral("chkTerminato"))->isChecked(), finished);
}

void TestReferti::movesAndTheirEnds_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("from"); // 0: a new card
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("expected"); // lblPosizione afterwards
    QTest::addColumn<bool>("emptyMessage");

    // On an empty year the four arrows behave alike: they say that the archive is empty and leave
    // the new card in place.
    QTest::newRow("first on an empty year") << 0 << 0 << "cmdPrimo" << "" << true;
    QTest::newRow("previous on an empty year") << 0 << 0 << "cmdIndietro" << "" << true;
    QTest::newRow("next on an empty year") << 0 << 0 << "cmdAvanti" << "" << true;
    QTest::newRow("last on an empty year") << 0 << 0 << "cmdUltimo" << "" << true;
    // A new card lies outside the row of stored ones, so next and previous both lead to card 1.
    QTest::newRow("next from a new card") << 5 << 0 << "cmdAvanti" << "1" << false;
    QTest::newRow("previous from a new card") << 5 << 0 << "cmdIndietro" << "1" << false;
    QTest::newRow("last from a new card") << 5 << 0 << "cmdUltimo" << "5" << false;
    QTest::newRow("first from a new card") << 5 << 0 << "cmdPrimo" << "1" << false;
    QTest::newRow("previous from card 3") << 5 << 3 << "cmdIndietro" << "2" << false;
    QTest::newRow("next from card 3") << 5 << 3 << "cmdAvanti" << "4" << false;
    QTest::newRow("first from card 3") << 5 << 3 << "cmdPrimo" << "1" << false;
    QTest::newRow("last from card 3") << 5 << 3 << "cmdUltimo" << "5" << false;
    // At either end the arrow stays where it is, with no box and no question.
    QTest::newRow("previous on card 1 does nothing") << 5 << 1 << "cmdIndietro" << "1" << false;
    QTest::newRow("next on the last card does nothing") << 5 << 5 << "cmdAvanti" << "5" << false;
}

void TestReferti::movesAndTheirEnds()
{
    QFETCH(int, cards);
    QFETCH(int, from);
    QFETCH(QString, arrow);
    QFETCH(QString, expected);
    QFETCH(bool, emptyMessage);

    writeCards(cards);
    if (from > 0)
        showStored(from - 1);
    // An edit: a move that shows a card asks first; answered No, it is dropped.
    QTest::keyClicks(edit(QStringLiteral("txtNome")), QStringLiteral(" (modificato)"));
    const QString nameBefore = edit(QStringLiteral("txtNome"))->text();
    // A move counts only if the position changes. From card 3 with cmdAvanti, "4" differs from
    // "3"; from a new card on an empty year both sides are the empty text, so nothing moves.
    const bool moves = expected != (from > 0 ? QString::number(from) : QString());
    // Queued for every row, though only a real move uses it. Where nothing moves, the answer is
    // left unused.
    m_platform->choiceAnswers.enqueue(ui::Answer::No);

    click(arrow);

    QCOMPARE(position(), expected);
    if (emptyMessage) {
        QCOMPARE(m_platform->boxes.size(), 1);
        QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Information);
        // The local variable `expected` does not get in the way: a name in front of :: is looked
        // up among namespaces, types and templates only.
        QCOMPARE(m_platform->lastBox().text, expected::emptyArchive);
    } else {
        // The question comes only when a card is about to be replaced. An arrow that leads nowhere
        // must not ask about edits it does not endanger.
        QCOMPARE(m_platform->boxTexts(), moves ? QStringList{unsavedQuestion} : QStringList());
    }
    // After a move the name is the stored one, so the edit is gone. Without a move the edit is
    // still in the field.
    if (moves)
        QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Progetto ") + expected);
    else
        QCOMPARE(edit(QStringLiteral("txtNome"))->text(), nameBefore);
}

void TestReferti::movesFromBeyondTheEndOfAShorterFile_data()
{
    addMovesFromBeyondTheEndRows();
}

// The card shown was the last of a longer year file, which is then replaced
// by a shorter one (another copy's archive, a backup put back).
void TestReferti::movesFromBeyondTheEndOfAShorterFile()
{
    // An `expected` of 0 in the rows means that no card is shown and the old one stays on screen.
    QFETCH(int, shown);
    QFETCH(QString, arrow);
    QFETCH(int, expected);
    QFETCH(bool, accessError);

    writeCards(shown);
    click(QStringLiteral("cmdUltimo"));
    QCOMPARE(position(), QString::number(shown));
    // The old file has to go first, because writeCards() would add to it instead of making it
    // shorter.
    QVERIFY(QFile::remove(m_folder->filePath(yearFile)));
    writeCards(3);
    const QByteArray before = yearBytes();
    QTest::keyClicks(edit(QStringLiteral("txtNome")), QStringLiteral(" (modificato)"));
    // Dropped when a card is shown (the question answered No).
    m_platform->choiceAnswers.enqueue(ui::Answer::No);

    click(arrow);

    if (expected > 0) {
        QCOMPARE(position(), QString::number(expected));
        QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Progetto %1").arg(expected));
    } else {
        // Without a card to show, the old position and the unsaved edit both stay, though the file
        // no longer reaches that far.
        QCOMPARE(position(), QString::number(shown));
        QCOMPARE(edit(QStringLiteral("txtNome"))->text(),
                 QStringLiteral("Progetto %1 (modificato)").arg(shown));
    }
    if (accessError) {
        QCOMPARE(m_platform->boxes.size(), 1);
        QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
        QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    } else {
        QCOMPARE(m_platform->boxTexts(), expected > 0 ? QStringList{unsavedQuestion} : QStringList());
    }
    // Moving only reads: even from a position past the end, the shorter file must not be filled up
    // or altered.
    QCOMPARE(yearBytes(), before);
}

void TestReferti::movesOnAMissingFileCreateNothing()
{
    // A year without a file is treated as an empty archive. Opening the file in order to read it
    // must not create it.
    click(QStringLiteral("cmdAvanti"));
    QVERIFY(!QFile::exists(m_folder->filePath(yearFile)));
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::emptyArchive});
}

void TestReferti::datePickerWritesOnlyItsOwnField()
{
    QLineEdit *start = edit(QStringLiteral("txtDataInizio"));
    QLineEdit *due = edit(QStringLiteral("txtDataScade"));
    // Both dates go through the same calendar, so each pick is followed by a look at the other
    // field as well.
    pickDate(QStringLiteral("txtDataInizio"), QDate(2018, 3, 5));
    QCOMPARE(start->text(), QStringLiteral("05/03/2018"));
    QCOMPARE(due->text(), QString());

    // Annulla leaves the empty due date empty.
    m_platform->modalHandlers.enqueue([](QDialog &picker) {
        QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    });
    QTest::keyClick(due, Qt::Key_5);
    QCOMPARE(due->text(), QString());

    // Importa without touching the calendar writes today, into the due date only.
    m_platform->modalHandlers.enqueue([](QDialog &picker) {
        // The label carries the name of the field the calendar was opened for, which decides where
        // the date is written.
        QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("lblMemory"))->text(),
                 QStringLiteral("referti_datascade"));
        QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("btnImportaData")), Qt::LeftButton);
    });
    QTest::keyClick(due, Qt::Key_Space);
    // Today comes from the scripted platform, not from the clock, so the expected date can be
    // written out.
    QCOMPARE(due->text(), QStringLiteral("14/12/2026"));
    QCOMPARE(start->text(), QStringLiteral("05/03/2018"));

    // Three key presses, three calendars: the cancelled one counts as well.
    QCOMPARE(m_platform->modalScreens, QStringList(3, QStringLiteral("TfrmCalendario")));
}

void TestReferti::dateFieldKeys()
{
    fillRequired();
    QLineEdit *due = edit(QStringLiteral("txtDataScade"));
    QVERIFY(due->isReadOnly());
    // fillRequired() has opened two calendars, so the list is emptied before checking that the
    // next keys open none.
    m_platform->modalScreens.clear();

    QTest::keyClick(due, Qt::Key_Tab);
    QTest::keyClick(due, Qt::Key_Shift);
    QVERIFY(m_platform->modalScreens.isEmpty());
    QCOMPARE(due->text(), QStringLiteral("01/12/2017"));

    QTest::keyClick(due, Qt::Key_Delete);
    QCOMPARE(due->text(), QString());
    QTest::keyClick(edit(QStringLiteral("txtDataInizio")), Qt::Key_Backspace);
    QCOMPARE(edit(QStringLiteral("txtDataInizio"))->text(), QString());
    QVERIFY(m_platform->modalScreens.isEmpty());

    // No handler is queued for this calendar, so nobody presses Importa in it.
    QTest::keyClick(due, Qt::Key_Q);
    QCOMPARE(m_platform->modalScreens, QStringList{QStringLiteral("TfrmCalendario")});
    QCOMPARE(due->text(), QString()); // the picker closed without Importa
}

void TestReferti::amountAndParticipantFields()
{
    // Amounts are put in order when their field loses the focus, and Qt sends focus events only
    // within an active window.
    m_card->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
    QLineEdit *cost = edit(QStringLiteral("txtCostoPrev"));
    QLineEdit *paid = edit(QStringLiteral("txtTotCosti"));
    QLineEdit *participants = edit(QStringLiteral("txtTotMembri"));
    QCOMPARE(cost->text(), QStringLiteral("0,00"));
    QCOMPARE(paid->text(), QStringLiteral("0,00"));
    QCOMPARE(participants->text(), QStringLiteral("0"));

    cost->setFocus();
    QTest::keyClick(cost, Qt::Key_A, Qt::ControlModifier);
    // Letters are dropped while typing, which leaves "12,34567". Leaving the field rounds it to
    // four decimals, giving "12,3457".
    QTest::keyClicks(cost, QStringLiteral("1x2a,3b4567"));
    QCOMPARE(cost->text(), QStringLiteral("12,34567"));
    edit(QStringLiteral("txtStato"))->setFocus();
    QCOMPARE(cost->text(), QStringLiteral("12,3457"));

    click(QStringLiteral("btnCosti_A"));
    paid->setFocus();
    QTest::keyClick(paid, Qt::Key_A, Qt::ControlModifier);
    // Thirteen characters are typed and the last three are refused. On leaving, "12345678,5" gets
    // its second decimal and grows to eleven characters, one more than could be typed.
    QTest::keyClicks(paid, QStringLiteral("12345678,5999"));
    QCOMPARE(paid->text(), QStringLiteral("12345678,5")); // ten characters from the keyboard
    memo(QStringLiteral("txtCosti"))->setFocus();
    QCOMPARE(paid->text(), QStringLiteral("12345678,50")); // shown whole, as the record keeps it
    // Longer than the ten typed characters, it takes no more from the keyboard.
    paid->setFocus();
    // Puts the cursor at the end with nothing selected; with a selection the 9 would replace text,
    // and the limit would not be tested.
    paid->end(false);
    QTest::keyClicks(paid, QStringLiteral("9"));
    QCOMPARE(paid->text(), QStringLiteral("12345678,50"));

    click(QStringLiteral("btnPartecipanti_A"));
    participants->setFocus();
    // Takes away the 0 the field starts with, so that only the typed digits are left.
    QTest::keyClick(participants, Qt::Key_Backspace);
    QTest::keyClicks(participants, QStringLiteral("a1b2"));
    QCOMPARE(participants->text(), QStringLiteral("12"));
    QTest::keyClick(participants, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(participants, Qt::Key_Delete);
    memo(QStringLiteral("txtMembri"))->setFocus();
    // Left empty, the count returns to "0", so a save does not meet a blank there.
    QCOMPARE(participants->text(), QStringLiteral("0"));
}

void TestReferti::anAmountFromTheKeypadOrPastedIsSavedAsWritten()
{
    m_card->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
    fillRequired();
    QLineEdit *cost = edit(QStringLiteral("txtCostoPrev"));
    cost->setFocus();
    cost->selectAll();
    QTest::keyClicks(cost, QStringLiteral("1500"), Qt::KeypadModifier);
    // The period key of the keypad is sent with the text "." and must arrive as the decimal comma:
    // 1500.75 becomes "1500,75".
    QTest::sendKeyEvent(QTest::Click, cost, Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
    QTest::keyClicks(cost, QStringLiteral("75"), Qt::KeypadModifier);

    click(QStringLiteral("btnCosti_A"));
    QLineEdit *paid = edit(QStringLiteral("txtTotCosti"));
    paid->setFocus();
    paid->selectAll();
    // In a pasted amount the dot separates thousands. It is dropped together with the currency
    // sign and the blank, which turns this into "1250,50". Reading the dot as the keypad's decimal
    // key would give another amount.
    QApplication::clipboard()->setText(QStringLiteral("€ 1.250,50"));
    QTest::keyClick(paid, Qt::Key_V, Qt::ControlModifier);
    // Takes the focus out of the amount, so that its text is in its final form before it is
    // compared.
    memo(QStringLiteral("txtCosti"))->setFocus();
    QCOMPARE(cost->text(), QStringLiteral("1500,75"));
    QCOMPARE(paid->text(), QStringLiteral("1250,50"));

    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->lastBox().text, expected::cardInserted);
    QCOMPARE(storedText(yearBytes(), 0, CostoPrev), QByteArray("1500,75"));
    QCOMPARE(storedText(yearBytes(), 0, TotCosti), QByteArray("1250,50"));
}

void TestReferti::aCardAnotherPersonSavedMeanwhileIsNeverOverwrittenSilently_data()
{
    QTest::addColumn<bool>("saveOwnVersion"); // the answer to the question

    QTest::newRow("the other person's card is taken") << false;
    QTest::newRow("one's own version is saved over it") << true;
}

// Two people have card 2 of the year open on two screens: A changes the
// state and saves, then B, still showing the card as it was, the amount paid.
void TestReferti::aCardAnotherPersonSavedMeanwhileIsNeverOverwrittenSilently()
{
    QFETCH(bool, saveOwnVersion);
    writeCards(3);
    // The second person's screen, on the same file. Both cards show their boxes through
    // m_platform, so the list is cleared between the two saves.
    TfrmReferti other;
    other.setArchive(ProjectFilePath(QStringLiteral("2017")), archiveTitle(QStringLiteral("2017")));
    other.show();
    {
        ProjectFile file(m_folder->filePath(yearFile));
        file.Open();
        other.showCard(file, 1);
    }
    // This screen must read card 2 before the other one saves; only then does it hold an outdated
    // copy.
    click(QStringLiteral("cmdPrimo"));
    click(QStringLiteral("cmdAvanti"));
    QCOMPARE(position(), QStringLiteral("2"));

    other.findChild<QLineEdit *>(QStringLiteral("txtStato"))->setText(QStringLiteral("Sospeso da A"));
    QTest::mouseClick(other.findChild<QWidget *>(QStringLiteral("cmdSalva")), Qt::LeftButton);
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardUpdated});
    m_platform->clear();

    edit(QStringLiteral("txtTotCosti"))->setText(QStringLiteral("999,00"));
    // True answers Yes, which saves the own version. False answers No, which takes the other
    // person's card.
    m_platform->questionAnswers.enqueue(saveOwnVersion);
    click(QStringLiteral("cmdSalva"));

    // Yes leads to a save and so to a second box that confirms it. No writes nothing, so the
    // question is the only box.
    QCOMPARE(m_platform->boxes.size(), saveOwnVersion ? 2 : 1);
    QCOMPARE(m_platform->boxes[0].buttons, QStringLiteral("Yes|No"));
    QCOMPARE(m_platform->boxes[0].text, expected::changedMeanwhileQuestion);
    const QByteArray bytes = yearBytes();
    if (saveOwnVersion) {
        QCOMPARE(m_platform->boxes[1].text, expected::cardUpdated);
        QCOMPARE(storedText(bytes, 1, TotCosti), QByteArray("999,00"));
        // The record is written as a whole, not field by field: with the own version the other
        // person's state is lost, because this screen still showed it empty.
        QCOMPARE(storedText(bytes, 1, Stato), QByteArray());
    } else {
        QCOMPARE(storedText(bytes, 1, Stato), QByteArray("Sospeso da A"));
        QCOMPARE(storedText(bytes, 1, TotCosti), QByteArray("250,50"));
        // The screen must show the other person's card after No. The own amount is dropped, and
        // the stored "250,50" is back.
        QCOMPARE(edit(QStringLiteral("txtStato"))->text(), QStringLiteral("Sospeso da A"));
        QCOMPARE(edit(QStringLiteral("txtTotCosti"))->text(), QStringLiteral("250,50"));
    }
    QCOMPARE(position(), QStringLiteral("2"));
    QCOMPARE(bytes.size(), 3 * RecordSize);

    // Once settled, the next save asks nothing.
    m_platform->clear();
    // Whichever answer was given, the screen and the file agree again, so this edit must not be
    // taken for a new conflict.
    edit(QStringLiteral("txtStato"))->setText(QStringLiteral("Chiuso"));
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardUpdated});
}

void TestReferti::unopenableFileShowsTheAccessMessage()
{
    // A folder that has the file's name cannot be opened as a file, whatever rights the user
    // running the test has.
    QVERIFY(QDir(m_folder->path()).mkdir(yearFile));
    fillRequired();
    m_platform->clear();

    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxes.size(), 1);
    // The same failure shows in a plain box after a save and, further down, in an error box after
    // a move.
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Plain);
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    QCOMPARE(position(), QString());
    QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Ponte"));

    m_platform->clear();
    click(QStringLiteral("cmdUltimo"));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Ponte"));
    // The failed attempts must not have replaced what stands in the file's place.
    QVERIFY(QFileInfo(m_folder->filePath(yearFile)).isDir());
}

void TestReferti::pickFromAListBringsTheCardOfTheYear_data()
{
    // Both lists hand the chosen card back in the same way, so one test covers them, given the
    // button and the screen it opens.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("search") << "cmdTrova" << "TfrmTrovaProgetti";
    QTest::newRow("expired projects") << "cmdScaduti" << "TfrmProgettiScaduti";
}

void TestReferti::pickFromAListBringsTheCardOfTheYear()
{
    QFETCH(QString, button);
    QFETCH(QString, screen);
    // Another year's file holds other cards: the lists read the open year's.
    writeProjectCards(ProjectFilePath(QStringLiteral("2016")), {storedCard(7)});
    writeCards(3); // cards 1 and 3 are unfinished and past their end date

    QStringList listed;
    m_platform->modalHandlers.enqueue([&listed](QDialog &list) {
        // Only the search has this button and must be started. The other list is read as it opens.
        if (auto *cerca = list.findChild<QPushButton *>(QStringLiteral("btnCerca")))
            QTest::mouseClick(cerca, Qt::LeftButton);
        const QStringList lines = resultLines(list);
        // The project's name stands in the first 40 characters of a line, followed by other
        // columns.
        for (const QString &line : lines)
            listed << line.left(40).trimmed();
        // The row is looked up by name, since its place in a list need not match the place in the
        // file: the expired projects leave out card 2, which is finished.
        const int row = listed.indexOf(QStringLiteral("Progetto 3"));
        // Inside a handler QVERIFY leaves only the handler. The test itself goes on, and is marked
        // as failed all the same.
        QVERIFY(row >= 0);
        doubleClickResult(list, row);
        QVERIFY(!list.isVisible());
    });
    // An edit that was not saved, so that picking a card has something to ask about.
    edit(QStringLiteral("txtNome"))->setText(QStringLiteral("modifica non salvata"));
    // The pick asks about the unsaved change; No drops it.
    m_platform->choiceAnswers.enqueue(ui::Answer::No);
    click(button);
    QCOMPARE(m_platform->boxTexts(), QStringList{unsavedQuestion});

    QCOMPARE(m_platform->modalScreens, QStringList{screen});
    QVERIFY(listed.contains(QStringLiteral("Progetto 1")));
    QVERIFY(!listed.contains(QStringLiteral("Progetto 7")));
    // The pick must give the card's place in the file, not its row in the list.
    QCOMPARE(position(), QStringLiteral("3"));
    QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Progetto 3"));
    QCOMPARE(memo(QStringLiteral("txtFasi"))->toPlainText(), QStringLiteral("Avvio\nChiusura"));
    QCOMPARE(control<QLabel>(QStringLiteral("lblFile01"))->text(), QStringLiteral("/tmp/piano 3.pdf"));
    QCOMPARE(m_platform->boxTexts(), QStringList{unsavedQuestion});

    // The card shown is the stored one: the arrows go on from it.
    click(QStringLiteral("cmdIndietro"));
    QCOMPARE(position(), QStringLiteral("2"));
}

void TestReferti::pickOfACardNoLongerReadableClosesSilently_data()
{
    // Uses the same rows. The screen column is filled as well, though this test does not fetch it.
    pickFromAListBringsTheCardOfTheYear_data();
}

void TestReferti::pickOfACardNoLongerReadableClosesSilently()
{
    QFETCH(QString, button);
    writeCards(3);
    const QString path = m_folder->filePath(yearFile);
    // The path is captured by reference, which holds because the handler runs during the click
    // below, while the variable still exists.
    m_platform->modalHandlers.enqueue([&path](QDialog &list) {
        if (auto *cerca = list.findChild<QPushButton *>(QStringLiteral("btnCerca")))
            QTest::mouseClick(cerca, Qt::LeftButton);
        QVERIFY(!resultLines(list).isEmpty());
        // The year's file goes away while the list is on view, and a folder
        // of the same name makes it unreadable.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        doubleClickResult(list, 0);
        QVERIFY(!list.isVisible());
    });
    edit(QStringLiteral("txtNome"))->setText(QStringLiteral("Ponte"));
    click(button);

    // Not even the question about the unsaved name appears: it must come only once there is a card
    // to show in place of the current one.
    QVERIFY(m_platform->boxes.isEmpty());
    QCOMPARE(position(), QString());
    QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Ponte"));
}

void TestReferti::responsibleIsImportedFromTheStaffSearch()
{
    // Two people, so that the search has one to leave out, and a phone number only for the one
    // that will be picked.
    writeStaffCards({staffCard({{StaffField::Cognome, QStringLiteral("Bianchi")},
                                {StaffField::Nome, QStringLiteral("Anna")}}),
                     staffCard({{StaffField::Cognome, QStringLiteral("Rossi")},
                                {StaffField::Nome, QStringLiteral("Maria")},
                                {StaffField::Recapito, QStringLiteral("333 1234567")}})});
    writeCards(2);
    click(QStringLiteral("cmdUltimo"));

    m_platform->modalHandlers.enqueue([](QDialog &search) {
        // Part of the surname in lower case is enough to find "Rossi".
        QTest::keyClicks(search.findChild<QLineEdit *>(QStringLiteral("txtCognome")), QStringLiteral("ross"));
        QTest::mouseClick(search.findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
        QCOMPARE(resultLines(search).size(), 1);
        doubleClickResult(search, 0);
        QVERIFY(!search.isVisible());
    });
    click(QStringLiteral("impResponsabile"));

    QCOMPARE(m_platform->modalScreens, QStringList{QStringLiteral("TfrmTrovaIstruttori")});
    // Surname and name are joined by a blank into the one field the card has for them.
    QCOMPARE(edit(QStringLiteral("txtResponsabile"))->text(), QStringLiteral("Rossi Maria"));
    QCOMPARE(edit(QStringLiteral("txtRecapito"))->text(), QStringLiteral("333 1234567"));
    // Only the two fields change: the card is neither saved nor moved.
    QCOMPARE(position(), QStringLiteral("2"));
    QCOMPARE(edit(QStringLiteral("txtNome"))->text(), QStringLiteral("Progetto 2"));
    QCOMPARE(storedText(yearBytes(), 1, Responsabile), QByteArray());
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestReferti::multiLineFieldsAreSavedAsStored()
{
    // Texts another session stored with every kind of line break and a
    // non-breaking space (A0).
    ProjectRecord card = storedCard(1);
    // Attachments are shown trimmed, so these are stored without blanks.
    card.setValue(File01, QStringLiteral("/tmp/piano 1.pdf"));
    card.setValue(Desc02, QStringLiteral("preventivo"));
    // One text mixes CR LF, lone LF, lone CR and LF CR. An editor cannot show these apart, so they
    // would be lost if the save took its text from the editor alone.
    card.setValue(Fasi, QStringLiteral("uno\u00a0due\r\ntre\nquattro\rcinque\n\rsei"));
    card.setValue(Annotazioni, QStringLiteral("prezzo\u00a0netto\n"));
    card.setValue(Costi, QStringLiteral("\r\n\r\nvoce"));
    writeProjectCards(m_folder->filePath(yearFile), {card});
    const QByteArray before = yearBytes();

    click(QStringLiteral("cmdPrimo"));
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(m_platform->boxTexts(), QStringList{expected::cardUpdated});
    // Byte for byte the same: a text the user did not touch must be written back as it was read,
    // not as the editor shows it.
    QCOMPARE(yearBytes(), before);

    // An edited text keeps its non-breaking spaces; its breaks are CR LF.
    QPlainTextEdit *notes = memo(QStringLiteral("txtAnnotazioni"));
    notes->setFocus();
    // The stored note ends in a line break, so the end of the text is an empty last line, and that
    // is where "ok" goes.
    notes->moveCursor(QTextCursor::End);
    QTest::keyClicks(notes, QStringLiteral("ok"));
    click(QStringLiteral("cmdSalva"));
    // Once edited, the note is written from the editor: its lone LF becomes CR LF, while the
    // non-breaking space stays one.
    QCOMPARE(storedText(yearBytes(), 0, Annotazioni), QByteArray("prezzo\xa0netto\r\nok"));
    // Editing one field must not cause the others to be rewritten. The phases keep their mixed
    // line breaks.
    QCOMPARE(storedText(yearBytes(), 0, Fasi), storedText(before, 0, Fasi));
}

void TestReferti::datePickerPagingMovesTheChosenDay_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("monthsBack");
    QTest::addColumn<QString>("written");
    QTest::newRow("to June, same day") << QDate(2026, 12, 14) << 6 << "14/06/2026";
    // November has no 31st, so the day falls back to the 30th. The next row does the same from 31
    // March 2024, to 29 February.
    QTest::newRow("to November, the month's last day") << QDate(2026, 12, 31) << 1 << "30/11/2026";
    QTest::newRow("to February of a leap year") << QDate(2024, 3, 31) << 1 << "29/02/2024";
}

void TestReferti::datePickerPagingMovesTheChosenDay()
{
    QFETCH(QDate, today);
    QFETCH(int, monthsBack);
    QFETCH(QString, written);
    // Set before the calendar opens, since it starts from the platform's today.
    m_platform->fixedToday = today;
    m_platform->modalHandlers.enqueue([monthsBack](QDialog &picker) {
        // The name Qt itself gives to the button for the previous month inside QCalendarWidget.
        // The handler depends on it, so it is checked before use.
        auto *previous = picker.findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
        QVERIFY(previous);
        for (int page = 0; page < monthsBack; ++page)
            QTest::mouseClick(previous, Qt::LeftButton);
        // No day is clicked. Turning the page alone must have moved the selection, or the date
        // written would be the old one.
        QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("btnImportaData")), Qt::LeftButton);
    });
    QTest::keyClick(edit(QStringLiteral("txtDataInizio")), Qt::Key_A);
    QCOMPARE(edit(QStringLiteral("txtDataInizio"))->text(), written);
}

void TestReferti::saveWarningLeavesOnlyTheNewFocusHighlighted()
{
    // For this test the boxes go to this platform instead of m_platform, which is why the count is
    // read from it.
    FocusTakingPlatform boxes;
    m_card->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
    // Gives another field the highlight first, so that it can be seen to go away when the focus
    // moves.
    edit(QStringLiteral("txtStato"))->setFocus();
    QCOMPARE(highlighted(), QStringList{QStringLiteral("effStato")});

    // The card is still empty, so the save stops at the name and wants the focus there.
    click(QStringLiteral("cmdSalva"));
    QCOMPARE(boxes.boxes.size(), 1);
    // The window may have lost its active state to the box. The focus returns by way of events,
    // hence the second wait and a comparison that is tried again.
    m_card->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_card.get()));
    QTRY_COMPARE(QApplication::focusWidget(), edit(QStringLiteral("txtNome")));
    // One name in the list means that the old highlight was taken off as well as the new one put
    // on.
    QCOMPARE(highlighted(), QStringList{QStringLiteral("effNome")});
}

void TestReferti::toolPicturesAreTheStaffCardsOwn()
{
    // The same picture button on both cards: the icon of the same action
    // over each card's caption.
    TfrmIstruttori staffCard;
    // Cuts only the icon out of the picture, as the captions of the two cards may differ: 32 by 32
    // pixels, centred, 2 below the top. On a picture 80 wide the cut starts at (80 - 32) / 2 = 24.
    // Both images are brought to one pixel format so that they can be compared.
    const auto iconOf = [](QWidget &screen, const QString &name) {
        const QImage tool = ::control<QLabel>(screen, name)->pixmap().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        return tool.copy((tool.width() - 32) / 2, 2, 32, 32);
    };
    for (const QString &name : {QStringLiteral("cmdFile"), QStringLiteral("cmdEsporta")}) {
        // The cast gives null unless the control really is a PictureButton, so these lines check
        // its type as well as its presence.
        QVERIFY(::control<ui::PictureButton>(staffCard, name));
        QVERIFY(control<ui::PictureButton>(name));
        QVERIFY2(iconOf(staffCard, name) == iconOf(*m_card, name), qPrintable(name));
    }
}

void TestReferti::attachmentsAreEditedThroughTheAttachmentScreen()
{
    writeCards(1);
    click(QStringLiteral("cmdPrimo"));
    m_platform->modalHandlers.enqueue([](QDialog &screen) {
        // The attachment screen gets the texts as the card shows them, without the blanks they
        // were stored with.
        QCOMPARE(screen.findChild<QLineEdit *>(QStringLiteral("txtFile01"))->text(),
                 QStringLiteral("/tmp/piano 1.pdf"));
        QCOMPARE(screen.findChild<QLineEdit *>(QStringLiteral("txtDesc02"))->text(), QStringLiteral("preventivo"));
        QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("lblMemory"))->text(), QStringLiteral("referti"));
        // The blanks typed here must be gone once the text is back on the card.
        screen.findChild<QLineEdit *>(QStringLiteral("txtDesc03"))->setText(QStringLiteral("  foto  "));
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnApplica")), Qt::LeftButton);
    });
    click(QStringLiteral("cmdFile"));
    QCOMPARE(control<QLabel>(QStringLiteral("lblDesc03"))->text(), QStringLiteral("foto"));

    // Annulla leaves the card as it was; nothing reaches the file before Salva.
    m_platform->modalHandlers.enqueue([](QDialog &screen) {
        screen.findChild<QLineEdit *>(QStringLiteral("txtDesc01"))->setText(QStringLiteral("scartata"));
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
    });
    click(QStringLiteral("cmdFile"));
    QCOMPARE(control<QLabel>(QStringLiteral("lblDesc01"))->text(), QString());
    // The description applied earlier is on the card but not yet in the file, where the field is
    // still empty.
    QCOMPARE(storedText(yearBytes(), 0, Desc03), QByteArray());

    click(QStringLiteral("cmdSalva"));
    QCOMPARE(storedText(yearBytes(), 0, Desc03), QByteArray("foto"));
    // The path was stored with blanks around it and is now written as the card shows it, so a save
    // also tidies attachments that nobody changed.
    QCOMPARE(storedText(yearBytes(), 0, File01), QByteArray("/tmp/piano 1.pdf"));
}

void TestReferti::hints_data()
{
    QTest::addColumn<QString>("controlName");
    QTest::addColumn<QString>("hint");
    QTest::newRow("new") << "cmdNuovo" << "Predisponi la schermata per l'inserimento di una nuova scheda.";
    QTest::newRow("save") << "cmdSalva" << "Salva la scheda corrente in archivio.";
    QTest::newRow("print, inert") << "cmdStampa" << "Stampa la scheda riepilogativa del progetto corrente.";
    QTest::newRow("export, inert") << "cmdEsporta" << "Esporta le schede in archivio in un file di Microsoft Excel.";
    QTest::newRow("import") << "impResponsabile" << "Importa i dati dall'archivio anagrafico dei lavoratori.";
    QTest::newRow("date") << "txtDataScade" << "Premi un tasto qualsiasi per importare una data dal calendario.";
}

void TestReferti::hints()
{
    QFETCH(QString, controlName);
    QFETCH(QString, hint);
    auto *bar = m_card->findChild<QLabel *>(QStringLiteral("panInfo"));
    // A new card starts with its own message in the bar. The hint has to replace it.
    QCOMPARE(bar->text(), expected::readyForNewCard);

    QWidget *target = control(controlName);
    // The event is built and sent by hand, so the result does not depend on where the real pointer
    // is. No button is held, as in plain hovering.
    QMouseEvent over(QEvent::MouseMove, QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &over);
    QCOMPARE(bar->text(), hint);

    // A panel has no hint of its own, so moving onto it must empty the bar rather than leave the
    // last hint or bring back the first message.
    QWidget *background = control(QStringLiteral("panDescrizione"));
    QMouseEvent away(QEvent::MouseMove, QPointF(1, 1), background->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(background, &away);
    QCOMPARE(bar->text(), QString());
}

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestReferti)
#include "tst_referti.moc"
