// The card flow of both card screens without a screen: where each arrow
// leads from each position label, and what a move and a save do with a real
// archive in the program folder, for staff cards and project cards alike.
#include "boxkindtext.h"
#include "records/cardflow.h"
#include "records/filelock.h"
#include "records/projectrecord.h"
#include "records/staffrecord.h"

#include "recordfixtures.h"
#include "testfolder.h"
#include "workerprocess.h"

#include <QtTest>

#include <algorithm>

using namespace std::chrono_literals;

// Checks decideCardMove, moveCard and saveCardOnScreen by calling them directly and comparing the
// decision or outcome they return. For each test, a slot ending in _data fills the rows and the
// slot of the same name fetches one row at a time. The archive tests then pick StaffArchive or
// ProjectArchive and run one template member, so both record types meet the same checks. That
// member makes its TestFolder before it touches an archive, lets the flow work, and then compares
// the outcome with the file. Stored cards are told apart by their whole content, with names such
// as "Scheda 2" giving their place.
Q_DECLARE_METATYPE(CardMove)
Q_DECLARE_METATYPE(CardMoveDecision)

// Found by QCOMPARE through the argument's namespace.
char *toString(const CardMoveDecision &decision)
{
    // QCOMPARE frees the returned text with delete[], so each branch hands over its own qstrdup
    // copy and not a literal. The index is printed counted from 1, as the label counts: index 2
    // reads "card 3".
    switch (decision.kind) {
    case CardMoveDecision::Show:
        return qstrdup(QByteArray("card " + QByteArray::number(decision.index + 1)).constData());
    case CardMoveDecision::Stay:
        return qstrdup("stay");
    case CardMoveDecision::EmptyArchive:
        // Two empty decisions may differ just in clearPosition, so the text tells them apart;
        // otherwise a failed comparison would print the same words on both sides.
        return qstrdup(decision.clearPosition ? "empty archive, position cleared" : "empty archive");
    case CardMoveDecision::NoSuchCard:
        return qstrdup("no such card");
    }
    // Reached just for a value outside the enumerators. Leaving out a default label lets the
    // compiler warn when a new kind is not handled above.
    return qstrdup("?");
}

namespace {

// The decisions as the table below writes them.
CardMoveDecision card(qint64 position)
{
    // Positions count from 1 as on the label, indexes from 0 as in the file: card(3) holds index
    // 2.
    return {CardMoveDecision::Show, position - 1, false};
}
// Decisions that read no card carry index -1, which can't be mistaken for a card because indexes
// start at 0.
const CardMoveDecision stay{CardMoveDecision::Stay, -1, false};
const CardMoveDecision empty{CardMoveDecision::EmptyArchive, -1, false};
// Expected just for the next arrow on an archive without cards, where the position label is to be
// emptied as well.
const CardMoveDecision emptyCleared{CardMoveDecision::EmptyArchive, -1, true};
const CardMoveDecision noCard{CardMoveDecision::NoSuchCard, -1, false};

// One line per file size and position label, the four arrows across.
struct Ends {
    qint64 count;
    // The label is kept as text, not as a number, so that a row can hold blanks, letters or
    // nothing at all.
    const char *label;
    // Goes into the row's name and takes no part in the check.
    const char *what;
    CardMoveDecision first, previous, next, last;
};

// With cards in the file, first leads to card 1 and last to the final card, whatever the label.
// Previous from one past the end reaches the final card, but from further out finds none: with 3
// cards, "4" gives card 3 and "7" gives noCard. Next from the final card or beyond stays. A label
// that is empty, "0" or no number counts as a new card, from which previous and next both lead to
// card 1. With no cards, previous at "1" still stays, without the empty answer.
const Ends endsTable[] = {
    // count, label, what it is: first, previous, next, last
    {0, "", "new card", empty, empty, emptyCleared, empty},
    {0, "1", "card 1", empty, stay, emptyCleared, empty},
    {0, "2", "beyond the end", empty, empty, emptyCleared, empty},
    {0, "x", "not a number", empty, empty, emptyCleared, empty},

    {1, "", "new card", card(1), card(1), card(1), card(1)},
    {1, "1", "first and last", card(1), stay, stay, card(1)},
    {1, "2", "one beyond the end", card(1), card(1), stay, card(1)},
    {1, "7", "beyond the end", card(1), noCard, stay, card(1)},
    {1, "x", "not a number, as a new card", card(1), card(1), card(1), card(1)},

    {3, "", "new card", card(1), card(1), card(1), card(3)},
    {3, "1", "first", card(1), stay, card(2), card(3)},
    {3, "2", "middle", card(1), card(1), card(3), card(3)},
    {3, " 2 ", "middle, blanks around", card(1), card(1), card(3), card(3)},
    {3, "3", "last", card(1), card(2), stay, card(3)},
    {3, "4", "one beyond the end", card(1), card(3), stay, card(3)},
    {3, "7", "beyond the end", card(1), noCard, stay, card(3)},
    {3, "x", "not a number, as a new card", card(1), card(1), card(1), card(3)},
    {3, "0", "zero, as a new card", card(1), card(1), card(1), card(3)},
};

// Boxes that say which of them the flow picked; the screens' tests check
// each archive's own texts and kinds.
const CardBoxes testBoxes{
    .emptyArchive = {ui::BoxKind::Information, QStringLiteral("vuoto")},
    .inserted = {ui::BoxKind::Information, QStringLiteral("inserita")},
    .updated = {ui::BoxKind::Information, QStringLiteral("aggiornata")},
    .moveFailed = {ui::BoxKind::Error, QStringLiteral("lettura non riuscita")},
    .saveFailed = {ui::BoxKind::Plain, QStringLiteral("scrittura non riuscita")},
};

// What the tests name a box by.
QString boxName(const std::optional<CardBox> &box)
{
    // No box becomes an empty name, so rows write "" where nothing may be reported; QString treats
    // null and empty as equal.
    if (!box)
        return QString();
    // This box comes from the flow's own archiveInUseBox and not from the set of boxes handed to
    // it, so it is compared separately.
    if (*box == archiveInUseBox())
        return QStringLiteral("in use");
    if (*box == testBoxes.emptyArchive)
        return QStringLiteral("empty");
    if (*box == testBoxes.inserted)
        return QStringLiteral("inserted");
    if (*box == testBoxes.updated)
        return QStringLiteral("updated");
    if (*box == testBoxes.moveFailed)
        return QStringLiteral("move failed");
    if (*box == testBoxes.saveFailed)
        return QStringLiteral("save failed");
    // A box that matches none of the known ones keeps its text in the name, so the failed
    // comparison shows what turned up.
    return QStringLiteral("unknown box: ") + box->text;
}

// The two archives, as the flow meets them.
struct StaffArchive {
    using Record = StaffRecord;
    static QString fileName() { return QStringLiteral("Dipendenti.pro"); }
    // Gives a file object on which Open has still to be called. The flow receives this function,
    // not an open file, and so makes and opens the archive itself.
    static StaffFile open() { return StaffFile(); }
    static Record card(const QString &name) { return staffCard({{StaffField::Cognome, name}}); }
    static void store(const QList<Record> &cards) { writeStaffCards(cards); }
};

struct ProjectArchive {
    using Record = ProjectRecord;
    // Must name the same file that open and store reach through "2017"; the tests read the raw
    // bytes by this name to see whether the flow changed them.
    static QString fileName() { return QStringLiteral("2017.prg"); }
    static ProjectFile open() { return ProjectFile(ProjectFilePath(QStringLiteral("2017"))); }
    static Record card(const QString &name) { return projectCard({{ProjectField::Nome, name}}); }
    static void store(const QList<Record> &cards)
    {
        writeProjectCards(ProjectFilePath(QStringLiteral("2017")), cards);
    }
};

// Lets a table row carry the choice of archive as a value; each test slot turns it into the
// template argument.
enum class Archive { Staff, Project };

// Card number n lands at index n - 1. A count of 0 gives an empty list, which store turns into a
// file without cards, unlike a missing file.
template <class A>
QList<typename A::Record> numberedCards(int count)
{
    QList<typename A::Record> cards;
    for (int number = 1; number <= count; ++number)
        cards << A::card(QStringLiteral("Scheda %1").arg(number));
    return cards;
}

// Opens a file object of its own, so the record comes from what is stored and not from anything
// the flow still holds. The index counts from 0.
template <class A>
typename A::Record storedAt(qint64 index)
{
    auto file = A::open();
    file.Open();
    return file.ReadAt(index);
}

template <class A>
qint64 storedCount()
{
    auto file = A::open();
    file.Open();
    return file.Count();
}

// The form to compare with records read back, since the archive may keep a text trimmed or cut and
// the typed card would then differ.
template <class A>
typename A::Record asStoredCard(const QString &name)
{
    return asStored(A::card(name));
}

// The number in the name of a card ("Scheda 3" is 3), 0 for none.
template <class A>
int numberOf(const std::optional<typename A::Record> &record)
{
    if (!record)
        return 0;
    // Compares whole records, so a card with the right name but another field changed is not
    // recognised. Only numbers up to 9 are tried, which limits how many cards a test using this
    // can store.
    for (int number = 1; number <= 9; ++number) {
        if (*record == asStoredCard<A>(QStringLiteral("Scheda %1").arg(number)))
            return number;
    }
    // A card is there but is none of the numbered ones. As rows expect 0 or more, -1 fails the
    // comparison and isn't taken for "no card".
    return -1;
}

} // namespace

// Has to stand outside the unnamed namespace, because the macro specialises a Qt template at
// global scope. QFETCH and addColumn need it for this type.
Q_DECLARE_METATYPE(Archive)

class TestCardFlow : public QObject
{
    Q_OBJECT

private slots:
    void eachArrowFollowsThePositionAndTheCount_data();
    void eachArrowFollowsThePositionAndTheCount();
    void aMoveReadsTheCardOrSaysWhyNot_data();
    void aMoveReadsTheCardOrSaysWhyNot();
    void aSaveInsertsUpdatesOrMeetsAnotherPersonsSave_data();
    void aSaveInsertsUpdatesOrMeetsAnotherPersonsSave();
    void aCardSavedTwiceIsNotTakenForAnotherPersonsSave_data();
    void aCardSavedTwiceIsNotTakenForAnotherPersonsSave();
    void anArchiveThatCannotBeOpenedChangesNothing_data();
    void anArchiveThatCannotBeOpenedChangesNothing();
    void anArchiveKeptBusyByAnotherCopySaysItIsInUse_data();
    void anArchiveKeptBusyByAnotherCopySaysItIsInUse();

private:
    // These members are not slots, so Qt Test doesn't run them as tests by themselves. A failed
    // check returns just from the member, which is why the calling slots do nothing after the
    // call.
    template <class A>
    void move(int cards, const QString &label, CardMove arrow, int expectedCard,
              bool clearPosition, const QString &box);
    template <class A>
    void save(const QString &label, bool otherSavedMeanwhile, bool answer, int shownAfter,
              int storedPosition, const QString &box);
    template <class A>
    void saveTwice(const QString &typed);
    template <class A>
    void unopenable(bool saving);
    template <class A>
    void busy(bool saving);
};

// --- The decision --------------------------------------------------------------

void TestCardFlow::eachArrowFollowsThePositionAndTheCount_data()
{
    // Column names and types must match the QFETCH lines of the test, and the values of a row are
    // streamed in this same order.
    QTest::addColumn<CardMove>("move");
    QTest::addColumn<QString>("label");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<CardMoveDecision>("expected");

    const std::pair<CardMove, const char *> arrows[] = {
        {CardMove::First, "first"},
        {CardMove::Previous, "previous"},
        {CardMove::Next, "next"},
        {CardMove::Last, "last"},
    };
    for (const Ends &ends : endsTable) {
        // Must keep the order of the arrows array above, since one index picks both the arrow and
        // its expected decision.
        const CardMoveDecision expected[] = {ends.first, ends.previous, ends.next, ends.last};
        for (int arrow = 0; arrow < 4; ++arrow) {
            // One row for each arrow of each table line, named by its input so that a failure can
            // be found in the table. The format is printf style, and %lld fits the qint64 count.
            QTest::addRow("%lld cards, at \"%s\" (%s), %s", ends.count, ends.label, ends.what,
                          arrows[arrow].second)
                << arrows[arrow].first << QString::fromLatin1(ends.label) << ends.count
                << expected[arrow];
        }
    }
}

void TestCardFlow::eachArrowFollowsThePositionAndTheCount()
{
    QFETCH(CardMove, move);
    QFETCH(QString, label);
    QFETCH(qint64, count);
    QFETCH(CardMoveDecision, expected);

    const CardMoveDecision decision = decideCardMove(move, label, count);
    QCOMPARE(decision, expected);
    // Whatever the label, a card to read is one the file holds.
    if (decision.kind == CardMoveDecision::Show)
        QVERIFY(decision.index >= 0 && decision.index < count);
}

// --- A move on a real archive --------------------------------------------------------

void TestCardFlow::aMoveReadsTheCardOrSaysWhyNot_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<int>("cards"); // -1: no file yet
    QTest::addColumn<QString>("label");
    QTest::addColumn<CardMove>("move");
    QTest::addColumn<int>("expectedCard"); // the card shown afterwards, 0: none
    QTest::addColumn<bool>("clearPosition");
    QTest::addColumn<QString>("box");

    // Both archives get the same rows and expectations. A string literal streamed into a row is
    // stored as a QString, which suits the label and box columns.
    for (const auto &[archive, name] : {std::pair{Archive::Staff, "staff"},
                                        std::pair{Archive::Project, "project"}}) {
        QTest::addRow("%s: next reads the card after", name)
            << archive << 3 << "2" << CardMove::Next << 3 << false << "";
        QTest::addRow("%s: previous reads the card before", name)
            << archive << 3 << "3" << CardMove::Previous << 2 << false << "";
        QTest::addRow("%s: last from beyond the end", name)
            << archive << 3 << "7" << CardMove::Last << 3 << false << "";
        QTest::addRow("%s: previous from one beyond the end", name)
            << archive << 3 << "4" << CardMove::Previous << 3 << false << "";
        QTest::addRow("%s: previous from beyond the end is an access failure", name)
            << archive << 3 << "7" << CardMove::Previous << 0 << false << "move failed";
        // The decision here is to stay, so the outcome shows no card and no box, unlike previous
        // from the same label.
        QTest::addRow("%s: next from beyond the end does nothing", name)
            << archive << 3 << "7" << CardMove::Next << 0 << false << "";
        // A missing file behaves as one with 0 cards, so next reports the empty archive and also
        // asks for the position to be cleared.
        QTest::addRow("%s: next on a missing file", name)
            << archive << -1 << "2" << CardMove::Next << 0 << true << "empty";
        QTest::addRow("%s: first on an empty file", name)
            << archive << 0 << "" << CardMove::First << 0 << false << "empty";
    }
}

void TestCardFlow::aMoveReadsTheCardOrSaysWhyNot()
{
    QFETCH(Archive, archive);
    QFETCH(int, cards);
    QFETCH(QString, label);
    QFETCH(CardMove, move);
    QFETCH(int, expectedCard);
    QFETCH(bool, clearPosition);
    QFETCH(QString, box);

    // The this-> is needed: the fetched variable move hides the member function of the same name.
    if (archive == Archive::Staff)
        this->move<StaffArchive>(cards, label, move, expectedCard, clearPosition, box);
    else
        this->move<ProjectArchive>(cards, label, move, expectedCard, clearPosition, box);
}

template <class A>
void TestCardFlow::move(int cards, const QString &label, CardMove arrow, int expectedCard,
                        bool clearPosition, const QString &box)
{
    // Made before the cards are stored, so that they land in the folder the checks below read
    // from.
    TestFolder folder;
    // With -1 nothing is stored and no file exists; with 0 a file exists that holds no cards.
    if (cards >= 0)
        A::store(numberedCards<A>(cards));
    const QByteArray before = folder.read(A::fileName());

    const CardOutcome<typename A::Record> outcome = moveCard(&A::open, arrow, label, testBoxes);

    QCOMPARE(numberOf<A>(outcome.show), expectedCard);
    // The position counts from 1 and is 0 when no card is shown. With 3 cards, next from "2" reads
    // index 2, which is "Scheda 3", and reports position 3.
    QCOMPARE(outcome.position, qint64(expectedCard));
    QCOMPARE(outcome.clearPosition, clearPosition);
    QVERIFY(!outcome.saved);
    QCOMPARE(boxName(outcome.box), box);
    // A move only reads: a missing file stays missing.
    QCOMPARE(QFileInfo::exists(folder.filePath(A::fileName())), cards >= 0);
    QCOMPARE(folder.read(A::fileName()), before);
}

// --- A save on a real archive --------------------------------------------------------

void TestCardFlow::aSaveInsertsUpdatesOrMeetsAnotherPersonsSave_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("otherSavedMeanwhile"); // card 2 saved by another person
    QTest::addColumn<bool>("answer");              // to the question, when asked
    QTest::addColumn<int>("shownAfter");     // 0: the user's card stays; 2: theirs comes on screen
    QTest::addColumn<int>("storedPosition"); // where the user's card is in the file, 0: nowhere
    QTest::addColumn<QString>("box");

    // The answer matters just in the two rows with another person's save; in the others the
    // question may not be asked at all. False takes their card, true writes one's own over it.
    for (const auto &[archive, name] : {std::pair{Archive::Staff, "staff"},
                                        std::pair{Archive::Project, "project"}}) {
        QTest::addRow("%s: a new card is appended", name)
            << archive << "" << false << false << 0 << 4 << "inserted";
        QTest::addRow("%s: the card shown is written over", name)
            << archive << "2" << false << false << 0 << 2 << "updated";
        QTest::addRow("%s: another person's save, theirs taken", name)
            << archive << "2" << true << false << 2 << 0 << "";
        QTest::addRow("%s: another person's save, one's own written over it", name)
            << archive << "2" << true << true << 0 << 2 << "updated";
        // A position past the end is refused and not turned into an append: with 3 cards, saving
        // at "7" leaves the file as it was.
        QTest::addRow("%s: a position beyond the end", name)
            << archive << "7" << false << false << 0 << 0 << "save failed";
        // Saving is stricter than moving here: the arrows treat "x" as a new card, but a save
        // inserts just for the empty label of this table.
        QTest::addRow("%s: a label that is no position", name)
            << archive << "x" << false << false << 0 << 0 << "save failed";
    }
}

void TestCardFlow::aSaveInsertsUpdatesOrMeetsAnotherPersonsSave()
{
    QFETCH(Archive, archive);
    QFETCH(QString, label);
    QFETCH(bool, otherSavedMeanwhile);
    QFETCH(bool, answer);
    QFETCH(int, shownAfter);
    QFETCH(int, storedPosition);
    QFETCH(QString, box);

    if (archive == Archive::Staff)
        save<StaffArchive>(label, otherSavedMeanwhile, answer, shownAfter, storedPosition, box);
    else
        save<ProjectArchive>(label, otherSavedMeanwhile, answer, shownAfter, storedPosition, box);
}

template <class A>
void TestCardFlow::save(const QString &label, bool otherSavedMeanwhile, bool answer,
                        int shownAfter, int storedPosition, const QString &box)
{
    using Record = typename A::Record;
    TestFolder folder;
    A::store(numberedCards<A>(3));
    // The screen showed card 2 as it was before anyone saved it.
    const std::optional<Record> shown =
        label.isEmpty() ? std::nullopt : std::optional<Record>(storedAt<A>(1));
    // Kept in stored form, because the flow returns this card as read from the file and the two
    // are compared whole.
    const Record theirs = asStoredCard<A>(QStringLiteral("Loro"));
    // Writes index 1, which is card 2, after the screen's copy was read, so the file and that copy
    // now differ. The inner block ends the writer's file object before the flow opens the archive.
    if (otherSavedMeanwhile) {
        auto file = A::open();
        file.Open(RecordFile::Access::Write);
        file.WriteAt(1, theirs);
    }
    // Taken after the other person's save, so "unchanged" below means that their card is still in
    // the file.
    const QByteArray before = folder.read(A::fileName());
    const qint64 countBefore = storedCount<A>();
    const Record mine = A::card(QStringLiteral("Mia"));
    int asked = 0;

    // The reply is fixed and the calls are counted, so the test sees both whether the question
    // came up and what the reply led to. The bool passed in plays no part here.
    const CardOutcome<Record> outcome = saveCardOnScreen(&A::open, label, mine, shown, [&](bool) {
        ++asked;
        return answer;
    }, testBoxes);

    QCOMPARE(asked, otherSavedMeanwhile ? 1 : 0);
    QCOMPARE(boxName(outcome.box), box);
    QVERIFY(!outcome.clearPosition);
    // When theirs is taken, the outcome carries their card and its position for the screen, while
    // saved stays empty and the file keeps its bytes.
    if (shownAfter > 0) {
        QCOMPARE(outcome.show, std::optional<Record>(theirs));
        QCOMPARE(outcome.position, qint64(shownAfter));
    } else {
        QVERIFY(!outcome.show);
    }
    if (storedPosition > 0) {
        // The card on screen is now the stored one, at its position.
        QCOMPARE(outcome.saved, std::optional<Record>(asStored(mine)));
        QCOMPARE(outcome.position, qint64(storedPosition));
        QCOMPARE(storedAt<A>(storedPosition - 1), asStored(mine));
        // An insert goes from 3 cards to max(3, 4) = 4, while an update at position 2 stays at
        // max(3, 2) = 3.
        QCOMPARE(storedCount<A>(), std::max(countBefore, qint64(storedPosition)));
        // A neighbouring card is read as well, to catch a write that landed at the wrong place.
        QCOMPARE(storedAt<A>(0), asStoredCard<A>(QStringLiteral("Scheda 1")));
    } else {
        QVERIFY(!outcome.saved);
        QCOMPARE(folder.read(A::fileName()), before);
    }
}

void TestCardFlow::aCardSavedTwiceIsNotTakenForAnotherPersonsSave_data()
{
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<QString>("typed");

    // Texts the archive keeps otherwise than typed: trimmed, cut to the field.
    const QString blanks = QStringLiteral("Mia   ");
    // 304 characters in all, meant to exceed the name field of either archive.
    const QString tooLong = QStringLiteral("Mia ") + QString(300, QLatin1Char('x'));
    QTest::newRow("staff: trailing blanks") << Archive::Staff << blanks;
    QTest::newRow("staff: a text longer than its field") << Archive::Staff << tooLong;
    QTest::newRow("project: trailing blanks") << Archive::Project << blanks;
    QTest::newRow("project: a text longer than its field") << Archive::Project << tooLong;
}

void TestCardFlow::aCardSavedTwiceIsNotTakenForAnotherPersonsSave()
{
    QFETCH(Archive, archive);
    QFETCH(QString, typed);

    if (archive == Archive::Staff)
        saveTwice<StaffArchive>(typed);
    else
        saveTwice<ProjectArchive>(typed);
}

// A new card saved, then saved again unchanged as the screen remembered it.
template <class A>
void TestCardFlow::saveTwice(const QString &typed)
{
    using Record = typename A::Record;
    TestFolder folder;
    // With one card stored beforehand, the new one comes second: position 2, index 1.
    A::store(numberedCards<A>(1));
    const Record mine = A::card(typed);
    int asked = 0;
    // Shared by both saves, so a question from either one shows in the count.
    const auto ask = [&](bool) {
        ++asked;
        return false;
    };

    // The empty label together with no earlier card is how the screen presents a new card.
    const CardOutcome<Record> inserted =
        saveCardOnScreen(&A::open, QString(), mine, std::optional<Record>(), ask, testBoxes);
    QCOMPARE(boxName(inserted.box), QStringLiteral("inserted"));

    // The card last seen is inserted.saved, not mine. Passing the typed text would make the stored
    // "Mia" differ from "Mia   " and look like a change by somebody else.
    const CardOutcome<Record> again = saveCardOnScreen(
        &A::open, QString::number(inserted.position), mine, inserted.saved, ask, testBoxes);

    // Not the question of another person's save: no one else saved it.
    QCOMPARE(asked, 0);
    QCOMPARE(boxName(again.box), QStringLiteral("updated"));
    // Read after both saves, yet it must equal the first outcome too: saving the same card again
    // may not alter what is stored.
    QCOMPARE(inserted.saved, std::optional<Record>(storedAt<A>(1)));
    QCOMPARE(again.saved, std::optional<Record>(storedAt<A>(1)));
    // The second save went over the first, so the count is 2 and not 3.
    QCOMPARE(storedCount<A>(), qint64(2));
}

// --- Failures of the archive -----------------------------------------------------------

void TestCardFlow::anArchiveThatCannotBeOpenedChangesNothing_data()
{
    // These rows also serve the busy archive test, so changing a column here means changing the
    // QFETCH lines of both.
    QTest::addColumn<Archive>("archive");
    QTest::addColumn<bool>("saving");
    QTest::newRow("staff: move") << Archive::Staff << false;
    QTest::newRow("staff: save") << Archive::Staff << true;
    QTest::newRow("project: move") << Archive::Project << false;
    QTest::newRow("project: save") << Archive::Project << true;
}

void TestCardFlow::anArchiveThatCannotBeOpenedChangesNothing()
{
    QFETCH(Archive, archive);
    QFETCH(bool, saving);
    if (archive == Archive::Staff)
        unopenable<StaffArchive>(saving);
    else
        unopenable<ProjectArchive>(saving);
}

template <class A>
void TestCardFlow::unopenable(bool saving)
{
    using Record = typename A::Record;
    TestFolder folder;
    // A folder where the file should be.
    QVERIFY(QDir(folder.path()).mkdir(A::fileName()));

    // The save aims at card 2 and would agree to write over it, so nothing but the failure to open
    // stands in its way. Both branches give the same outcome type, which lets one set of checks
    // follow.
    const CardOutcome<Record> outcome =
        saving ? saveCardOnScreen(&A::open, QStringLiteral("2"), A::card(QStringLiteral("Mia")),
                                  std::optional<Record>(), [](bool) { return true; }, testBoxes)
               : moveCard(&A::open, CardMove::Last, QStringLiteral("2"), testBoxes);

    // The same obstacle is reported by a different box depending on whether the user was moving or
    // saving.
    QCOMPARE(boxName(outcome.box), saving ? QStringLiteral("save failed") : QStringLiteral("move failed"));
    QVERIFY(!outcome.show);
    QVERIFY(!outcome.saved);
    QVERIFY(!outcome.clearPosition);
    // The save may not have replaced the folder by a file of the same name.
    QVERIFY(QFileInfo(folder.filePath(A::fileName())).isDir());
}

void TestCardFlow::anArchiveKeptBusyByAnotherCopySaysItIsInUse_data()
{
    // The two tests differ in what blocks the archive, not in their cases, so the rows are taken
    // over whole.
    anArchiveThatCannotBeOpenedChangesNothing_data();
}

void TestCardFlow::anArchiveKeptBusyByAnotherCopySaysItIsInUse()
{
    QFETCH(Archive, archive);
    QFETCH(bool, saving);
    if (archive == Archive::Staff)
        busy<StaffArchive>(saving);
    else
        busy<ProjectArchive>(saving);
}

template <class A>
void TestCardFlow::busy(bool saving)
{
    using Record = typename A::Record;
    TestFolder folder;
    A::store(numberedCards<A>(3));
    const QByteArray before = folder.read(A::fileName());
    // Set before the flow meets the held file. It belongs to the process and not to one file
    // object, so it is changed again once the outcome is there.
    FileLock::setPatience(300ms);
    // Declared outside the block so that it outlives the holder and can be checked after the file
    // is free again.
    CardOutcome<Record> outcome;
    {
        // Another process holds the file, as a second copy of the program would. The end of the
        // block destroys this object, so the holder is gone before the file is read for the last
        // check.
        WorkerProcess holder({QStringLiteral("hold"), folder.filePath(A::fileName()),
                              QStringLiteral("exclusive")});
        // The flow may start only once the lock is reported as held; otherwise it could reach the
        // file first and succeed. The worker's state is printed if the word doesn't come.
        QVERIFY2(holder.waitFor(QStringLiteral("held")), qPrintable(holder.state()));
        outcome = saving ? saveCardOnScreen(&A::open, QStringLiteral("2"),
                                            A::card(QStringLiteral("Mia")), std::optional<Record>(),
                                            [](bool) { return true; }, testBoxes)
                         : moveCard(&A::open, CardMove::Next, QStringLiteral("2"), testBoxes);
    }
    FileLock::setPatience(0ms);

    QCOMPARE(boxName(outcome.box), QStringLiteral("in use"));
    // Reached only if the name matched, as a failed QCOMPARE returns, so there is a box to look
    // into. The cast gives QCOMPARE plain numbers it can print.
    QCOMPARE(int(outcome.box->kind), int(ui::BoxKind::Warning));
    QVERIFY(!outcome.show);
    QVERIFY(!outcome.saved);
    QCOMPARE(folder.read(A::fileName()), before);
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included after it because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCardFlow)
#include "tst_cardflow.moc"
