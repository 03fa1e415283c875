// Saving a card over a shared folder, without a screen: which card the file
// holds afterwards, and what the user is asked.
#include "records/cardsave.h"
#include "records/staffrecord.h"

#include "recordfixtures.h"
#include "testfolder.h"

#include <QtTest>

using namespace StaffField;

using namespace Qt::StringLiterals;

namespace {

// The cards here differ in surname alone, so two cards built from the same surname compare equal
// and the tests can check a whole stored card against a fresh one.
StaffRecord card(const QString &surname)
{
    return staffCard({{Cognome, surname}});
}

void store(const QList<StaffRecord> &cards)
{
    writeStaffCards(cards);
}

// Takes a zero-based index, while the save takes a one-based position: the card saved at position
// 2 is read back with storedAt(1). A new handle is opened, so the answer comes from the file and
// not from the handle that saved.
StaffRecord storedAt(qint64 index)
{
    StaffFile file;
    file.Open();
    return file.ReadAt(index);
}

} // namespace

class TestCardSave : public QObject
{
    Q_OBJECT

private slots:
    void theFileDecidesWhetherTheUserIsAsked_data();
    void theFileDecidesWhetherTheUserIsAsked();
    void aSaveThatCameInWhileTheUserWasAskedIsAskedAboutToo();
    void aPositionOutsideTheFileIsAnAccessError_data();
    void aPositionOutsideTheFileIsAnAccessError();
};

void TestCardSave::theFileDecidesWhetherTheUserIsAsked_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<bool>("otherSavedMeanwhile");
    QTest::addColumn<bool>("shownKnown"); // the screen knows the card it showed
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("storedAtTwo");

    using S = CardSave<StaffRecord>;
    // Position 0 stands for a card not yet in the file. It is appended behind the three stored
    // ones, so the second card stays "Due".
    QTest::newRow("new card") << qint64(0) << false << false << false << 0 << int(S::Inserted) << "Due";
    QTest::newRow("unchanged card") << qint64(2) << false << true << false << 0 << int(S::Updated) << "Mio";
    QTest::newRow("changed, theirs taken") << qint64(2) << true << true << false << 1
                                           << int(S::ChangedMeanwhile) << "Loro";
    QTest::newRow("changed, mine saved over") << qint64(2) << true << true << true << 1
                                              << int(S::Updated) << "Mio";
    // With no card to compare against, the save cannot tell that "Loro" replaced "Due", so it
    // writes without a question.
    QTest::newRow("changed, nothing known of the card shown")
        << qint64(2) << true << false << false << 0 << int(S::Updated) << "Mio";
}

void TestCardSave::theFileDecidesWhetherTheUserIsAsked()
{
    QFETCH(qint64, position);
    QFETCH(bool, otherSavedMeanwhile);
    QFETCH(bool, shownKnown);
    QFETCH(bool, answer);
    QFETCH(int, questions);
    QFETCH(int, outcome);
    QFETCH(QString, storedAtTwo);

    TestFolder folder;
    store({card(QStringLiteral("Uno")), card(QStringLiteral("Due")), card(QStringLiteral("Tre"))});
    // Index 1 is position 2, the card about to be saved. The braces end this handle's life before
    // the save opens its own, as a writer shuts out other handles.
    if (otherSavedMeanwhile) {
        StaffFile file;
        file.Open(StaffFile::Access::Write);
        file.WriteAt(1, card(QStringLiteral("Loro")));
    }
    const std::optional<StaffRecord> shown =
        shownKnown ? std::optional<StaffRecord>(card(QStringLiteral("Due"))) : std::nullopt;
    int asked = 0;
    bool againSeen = false;
    const CardSave<StaffRecord> save = saveCardOrAsk(
        [] { return StaffFile(); }, position, card(u"Mio"_s), shown, [&](bool again) {
            againSeen = againSeen || again;
            ++asked;
            return answer;
        });

    QCOMPARE(asked, questions);
    // A row leads to one question at most, so the flag for a repeated question must stay false.
    QVERIFY(!againSeen);
    QCOMPARE(int(save.outcome), outcome);
    // The appended card answers its new one-based position: three cards stored, so 4.
    QCOMPARE(save.position, position == 0 ? qint64(4) : position);
    QCOMPARE(storedAt(1).value(Cognome), storedAtTwo);
    if (save.outcome == CardSave<StaffRecord>::ChangedMeanwhile)
        QCOMPARE(save.inFile, card(QStringLiteral("Loro")));
    QCOMPARE(storedAt(0), card(QStringLiteral("Uno")));
    QCOMPARE(storedAt(2), card(QStringLiteral("Tre")));
}

void TestCardSave::aSaveThatCameInWhileTheUserWasAskedIsAskedAboutToo()
{
    TestFolder folder;
    // The file already holds "Loro" while "Due" is given as the card shown, so the first question
    // comes at once.
    store({card(QStringLiteral("Uno")), card(QStringLiteral("Loro"))});
    int asked = 0;
    QList<bool> agains;
    const CardSave<StaffRecord> save = saveCardOrAsk(
        [] { return StaffFile(); }, 2, card(u"Mio"_s), std::optional<StaffRecord>(card(u"Due"_s)), [&](bool again) {
            // While the first question is up, a third person saves; the
            // second question knows it is the second.
            agains << again;
            // The first answer is yes, but by then the file holds "Terzo", which is not the "Loro"
            // the user agreed to replace, so a second question follows and is answered no. Opening
            // for writing in here also requires that the save holds no lock while it asks.
            if (++asked == 1) {
                StaffFile file;
                file.Open(StaffFile::Access::Write);
                file.WriteAt(1, card(QStringLiteral("Terzo")));
            }
            return asked == 1;
        });
    QCOMPARE(asked, 2);
    QCOMPARE(agains, (QList<bool>{false, true}));
    QCOMPARE(int(save.outcome), int(CardSave<StaffRecord>::ChangedMeanwhile));
    QCOMPARE(save.inFile, card(QStringLiteral("Terzo")));
    QCOMPARE(storedAt(1), card(QStringLiteral("Terzo")));
}

void TestCardSave::aPositionOutsideTheFileIsAnAccessError_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("past the end") << "4";
    QTest::newRow("no position") << "x";
    // A typed "0" must not pass for the position 0 that means a new card, or the save would
    // append.
    QTest::newRow("zero") << "0";
}

void TestCardSave::aPositionOutsideTheFileIsAnAccessError()
{
    QFETCH(QString, label);
    TestFolder folder;
    store({card(QStringLiteral("Uno")), card(QStringLiteral("Due")), card(QStringLiteral("Tre"))});
    // The raw bytes are kept, so a refused save that touched even padding would show.
    const QByteArray before = folder.read(QStringLiteral("Dipendenti.pro"));
    StaffFile file;
    QVERIFY_THROWS_EXCEPTION(ArchiveAccessError,
                             saveCard<StaffRecord>(file, cardPosition(label), card(QStringLiteral("Mio")), std::nullopt));
    QCOMPARE(folder.read(QStringLiteral("Dipendenti.pro")), before);
    // A blank label is the one that gives 0, the new card.
    QCOMPARE(cardPosition(QStringLiteral(" ")), qint64(0));
}

QTEST_GUILESS_MAIN(TestCardSave)
#include "tst_cardsave.moc"
