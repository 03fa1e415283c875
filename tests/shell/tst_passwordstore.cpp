/*
 * Tests the access password kept in a small INI file: how an entry is folded before it is
 * compared, what login and change answer for good, missing and damaged stores, and how long wrong
 * entries make the user wait. Most tests write a store into a fresh TestFolder, call
 * checkAccessPassword or changeAccessPassword, and then compare both the answer and the bytes left
 * on disk. Those two functions take no path, so the folder must exist before they are called. The
 * locking tests use worker processes or a second handle on the same file to stand for another
 * running instance. The waiting tests pass the time in as an argument and never sleep.
 */
#include "shell/inifile.h"
#include "shell/loginwait.h"
#include "shell/passwordstore.h"
#include "fulldisk.h"
#include "records/filelock.h"
#include "testfolder.h"
#include "workerprocess.h"

#include <QDir>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;


namespace {

// The name under which the login and change functions look for their store in the test folder.
// They are given no path, so with another name here each store written below would count as
// missing. The contents are plain INI text.
const QString storeName = QStringLiteral("unins000.dll");

// Builds the smallest valid store: one section, one key and a verifier made on the spot. Tests
// that need the bytes for a later comparison read them back from the folder instead of calling
// this again, because the salt makes two verifiers of one password differ.
QByteArray storeWith(const QString &password)
{
    return "[Accesso]\r\nValore=" + makePasswordVerifier(password).toLatin1() + "\r\n";
}


} // namespace

// Qt Test runs the slots in the order declared and calls each one once per row of its _data
// partner, where there is one. The tests share no store, since each makes its own folder. What
// they do share is the static patience of FileLock, so the two tests that raise it bring it back
// to zero before they end.
class TestPasswordStore : public QObject
{
    Q_OBJECT

private slots:
    void canonicalFormFoldsLettersAndBlanks_data();
    void canonicalFormFoldsLettersAndBlanks();
    void loginAnswersFromTheStore_data();
    void loginAnswersFromTheStore();
    void missingStoreSectionOrKeyIsAWrongPassword_data();
    void missingStoreSectionOrKeyIsAWrongPassword();
    void storeThatCannotBeReadIsReported_data();
    void storeThatCannotBeReadIsReported();
    void changeChecksCurrentThenConfirmation();
    void twoChangesGiveTwoSaltsThatBothVerify();
    void changeKeepsTheRestOfTheFileByteForByte();
    void changeCreatesAMissingSection();
    void failedWriteLeavesTheOldStore();
    void firstStoreIsWrittenOnlyWhenMissing();
    void iniEditsTouchOnlyTheirLine_data();
    void iniEditsTouchOnlyTheirLine();
    void twoChangesAtOnceLeaveOneValidVerifier();
    void aStoreLockedTooLongByAnotherInstanceFailsAndStays();
    void whileAChangeDecidesNoOtherOpenCanLockTheStore();
    void aThousandWrongPasswordsWaitHalfAMinuteEach();
    void aClockPutBackNeverLengthensTheWait();
};

void TestPasswordStore::canonicalFormFoldsLettersAndBlanks_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("canonical");
    QTest::newRow("lower case") << "parola" << "PAROLA";
    // Spaces, tabs and line breaks all go from both ends, so an entry pasted with its line ending
    // still matches.
    QTest::newRow("blanks and tabs around") << " \tParola \r\n" << "PAROLA";
    QTest::newRow("inner blanks kept") << "due parole" << "DUE PAROLE";
    // The p, e and r are raised but the ò stays as typed. A plain QString::toUpper would give PERÒ
    // and fail this row.
    QTest::newRow("accented letters unchanged") << "però" << "PERò";
}

void TestPasswordStore::canonicalFormFoldsLettersAndBlanks()
{
    QFETCH(QString, entry);
    QFETCH(QString, canonical);
    QCOMPARE(canonicalPassword(entry), canonical);
}

void TestPasswordStore::loginAnswersFromTheStore_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("right");
    QTest::newRow("exact") << "parolainiziale" << true;
    QTest::newRow("other case") << "ParolaIniziale" << true;
    QTest::newRow("blanks around") << "  PAROLAINIZIALE  " << true;
    QTest::newRow("wrong") << "parolainiziali" << false;
    // Only blanks at the ends are dropped; one in the middle makes a different password.
    QTest::newRow("inner blank") << "parola iniziale" << false;
    // An empty entry is an ordinary wrong answer, not an error of its own.
    QTest::newRow("empty") << "" << false;
}

void TestPasswordStore::loginAnswersFromTheStore()
{
    QFETCH(QString, entry);
    QFETCH(bool, right);
    TestFolder folder;
    folder.write(storeName, storeWith(QStringLiteral("parolainiziale")));
    QCOMPARE(checkAccessPassword(entry), right ? LoginResult::Right : LoginResult::Wrong);
}

// Four ways of having no password stored. They must read as a wrong password and not as a damaged
// store, which is the answer storeThatCannotBeReadIsReported expects for a value of the wrong
// form.
void TestPasswordStore::missingStoreSectionOrKeyIsAWrongPassword_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("no store") << false << QByteArray();
    QTest::newRow("no section") << true << QByteArray("[Altro]\r\nValore=x\r\n");
    QTest::newRow("no key") << true << QByteArray("[Accesso]\r\nAltro=x\r\n");
    // A key with nothing after the equals sign counts as absent, although the line is there.
    QTest::newRow("empty value") << true << QByteArray("[Accesso]\r\nValore=\r\n");
}

void TestPasswordStore::missingStoreSectionOrKeyIsAWrongPassword()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, contents);
    TestFolder folder;
    if (exists)
        folder.write(storeName, contents);
    QCOMPARE(checkAccessPassword(QStringLiteral("x")), LoginResult::Wrong);
    // An empty entry must not match an absent or empty value, or a store without a password would
    // let in whoever types nothing.
    QCOMPARE(checkAccessPassword(QString()), LoginResult::Wrong);
    // A change cannot serve to set a first password: the current one is checked first and nothing
    // matches it. writeFirstPasswordStore is the way to create a store.
    QCOMPARE(changeAccessPassword(QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("a")),
             ChangeResult::CurrentWrong);
}

void TestPasswordStore::storeThatCannotBeReadIsReported_data()
{
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QByteArray>("contents");
    // The value is the very text typed below, yet the login must not accept it: a stored value is
    // never compared as plain text.
    QTest::newRow("plain text value") << false << QByteArray("[Accesso]\r\nValore=parolainiziale\r\n");
    QTest::newRow("other hash") << false << QByteArray("[Accesso]\r\nValore=$2y$10$abcdefghijkl\r\n");
    // The name exists but cannot be opened as a file, which has to be told apart from a store that
    // is not there.
    QTest::newRow("directory in its place") << true << QByteArray();
}

void TestPasswordStore::storeThatCannotBeReadIsReported()
{
    QFETCH(bool, directory);
    QFETCH(QByteArray, contents);
    TestFolder folder;
    if (directory)
        QVERIFY(QDir(folder.path()).mkdir(storeName));
    else
        folder.write(storeName, contents);
    QCOMPARE(checkAccessPassword(QStringLiteral("parolainiziale")), LoginResult::StoreUnreadable);
    QCOMPARE(changeAccessPassword(QStringLiteral("parolainiziale"), QStringLiteral("a"),
                                  QStringLiteral("a")),
             ChangeResult::Failure);
    // A refused change must leave the damaged file as it was. The row with a directory has no
    // bytes to compare.
    if (!directory)
        QCOMPARE(folder.read(storeName), contents);
}

void TestPasswordStore::changeChecksCurrentThenConfirmation()
{
    TestFolder folder;
    folder.write(storeName, storeWith(QStringLiteral("vecchia")));
    const QByteArray before = folder.read(storeName);

    // New password and confirmation agree here, so the wrong current password is the one reason to
    // refuse.
    QCOMPARE(changeAccessPassword(QStringLiteral("sbagliata"), QStringLiteral("nuova"), QStringLiteral("nuova")),
             ChangeResult::CurrentWrong);
    // Letter case counts in the confirmation.
    QCOMPARE(changeAccessPassword(QStringLiteral("VECCHIA"), QStringLiteral("Nuova"), QStringLiteral("nuova")),
             ChangeResult::ConfirmationDiffers);
    // Neither refusal may have touched the file, not even to write the same password under a new
    // salt.
    QCOMPARE(folder.read(storeName), before);

    // Blanks at the ends are ignored in all three entries: " Nuova" and "Nuova " count as the same
    // confirmation, while the Nuova and nuova of the step before do not.
    QCOMPARE(changeAccessPassword(QStringLiteral(" vecchia "), QStringLiteral(" Nuova"), QStringLiteral("Nuova ")),
             ChangeResult::Done);
    // The confirmation was strict about letter case, but the password it set is not: NUOVA and
    // nuova both open.
    QCOMPARE(checkAccessPassword(QStringLiteral("NUOVA")), LoginResult::Right);
    QCOMPARE(checkAccessPassword(QStringLiteral("nuova")), LoginResult::Right);
    QCOMPARE(checkAccessPassword(QStringLiteral("vecchia")), LoginResult::Wrong);
    // No readable trace of the password.
    QVERIFY(!folder.read(storeName).toUpper().contains("NUOVA"));
}

void TestPasswordStore::twoChangesGiveTwoSaltsThatBothVerify()
{
    TestFolder folder;
    folder.write(storeName, storeWith(QStringLiteral("uno")));
    QCOMPARE(changeAccessPassword(QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("due")),
             ChangeResult::Done);
    const QString first = IniFile::valueIn(folder.read(storeName), QStringLiteral("Accesso"), QStringLiteral("Valore"));
    // Changing to the password already in force is allowed, and it still writes a new verifier.
    QCOMPARE(changeAccessPassword(QStringLiteral("due"), QStringLiteral("due"), QStringLiteral("due")),
             ChangeResult::Done);
    const QString second = IniFile::valueIn(folder.read(storeName), QStringLiteral("Accesso"), QStringLiteral("Valore"));
    QVERIFY(isPasswordVerifier(first));
    QVERIFY(isPasswordVerifier(second));
    // The same password was set twice, so only a fresh salt for each change can make the two
    // values differ.
    QVERIFY(first != second);
    // The password was set as "due"; verifyPassword folds the entry itself, so its callers need
    // not do so first.
    QVERIFY(verifyPassword(first, QStringLiteral("DUE")));
    QVERIFY(verifyPassword(second, QStringLiteral("due")));
}

void TestPasswordStore::changeKeepsTheRestOfTheFileByteForByte()
{
    TestFolder folder;
    // The head stops right after the equals sign and the tail starts with the line break, so the
    // verifier is all that lies between them and all that may change.
    const QByteArray head = "; impostazioni\r\n[Setup]\r\nLang=it\r\n\r\n[Accesso]\r\nValore=";
    // The byte \xe8 is a Latin-1 letter and not valid UTF-8 where it stands. An edit that decoded
    // the file as UTF-8 and encoded it again would lose it.
    const QByteArray tail = "\r\nAltro = 1\r\n\r\n[Dopo]\r\nChiave=\xe8 valore\r\n";
    folder.write(storeName, head + makePasswordVerifier(QStringLiteral("pw")).toLatin1() + tail);
    QCOMPARE(changeAccessPassword(QStringLiteral("pw"), QStringLiteral("altra"), QStringLiteral("altra")),
             ChangeResult::Done);
    const QByteArray after = folder.read(storeName);
    QVERIFY(after.startsWith(head));
    QVERIFY(after.endsWith(tail));
    // The two checks above would also pass with an extra line in the middle, for example the old
    // value left beside the new one. Head and tail have five line breaks each, so the file must
    // still have ten.
    QCOMPARE(after.count('\n'), QByteArray(head + tail).count('\n'));
}

void TestPasswordStore::changeCreatesAMissingSection()
{
    TestFolder folder;
    const QByteArray other = "[Setup]\r\nLang=it\r\n";
    folder.write(storeName, other);
    // Calls the INI edit directly, because changeAccessPassword on a store without the section
    // answers CurrentWrong and never gets as far as writing.
    const QByteArray withStore = IniFile::withValue(other, QStringLiteral("Accesso"), QStringLiteral("Valore"),
                                                    makePasswordVerifier(QStringLiteral("pw")));
    QVERIFY(withStore.startsWith(QByteArray(other + "[Accesso]\r\nValore=$argon2id$")));
    folder.write(storeName, withStore);
    QCOMPARE(checkAccessPassword(QStringLiteral("PW")), LoginResult::Right);
}

void TestPasswordStore::failedWriteLeavesTheOldStore()
{
    // FullDisk needs help from the system; where there is none the test is skipped, not passed.
    if (!FullDisk::Possible)
        QSKIP("This system cannot make a full disk for one process");
    TestFolder folder;
    folder.write(storeName, storeWith(QStringLiteral("vecchia")));
    const QByteArray before = folder.read(storeName);
    {
        // The disk is full only inside this block. The checks after it run with the object gone,
        // so they see what the failed change really left.
        FullDisk fullDisk;
        QCOMPARE(changeAccessPassword(QStringLiteral("vecchia"), QStringLiteral("nuova"), QStringLiteral("nuova")),
                 ChangeResult::Failure);
    }
    QCOMPARE(folder.read(storeName), before);
    // The store must be the only file left: a half-written new copy beside it would show up in
    // this list.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{storeName});
    QCOMPARE(checkAccessPassword(QStringLiteral("vecchia")), LoginResult::Right);
}

void TestPasswordStore::firstStoreIsWrittenOnlyWhenMissing()
{
    TestFolder folder;
    const QString path = folder.filePath(storeName);
    QVERIFY(writeFirstPasswordStore(path, QStringLiteral("parolainiziale")));
    QCOMPARE(checkAccessPassword(QStringLiteral("parolainiziale")), LoginResult::Right);
    const QByteArray first = folder.read(storeName);
    // A store that is already there counts as success, but the new password is ignored and the
    // bytes stay the same. A caller therefore cannot tell from the result whether its password was
    // the one stored.
    QVERIFY(writeFirstPasswordStore(path, QStringLiteral("altra")));
    QCOMPARE(folder.read(storeName), first);
}

void TestPasswordStore::iniEditsTouchOnlyTheirLine_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // With no line to copy the style from, the breaks are CRLF.
    QTest::newRow("empty file") << QByteArray() << QByteArray("[Accesso]\r\nValore=v\r\n");
    // The section line keeps its spelling, while the key line is written again with the name as
    // passed in, so "valore = old" becomes "Valore=v". The file's LF breaks are kept.
    QTest::newRow("key replaced, case-insensitive names")
        << QByteArray("[accesso]\nvalore = old\nX=1\n") << QByteArray("[accesso]\nValore=v\nX=1\n");
    // The new key goes after the last line with text, before the blank line that parts the
    // sections, so that it does not end up next to [B].
    QTest::newRow("key added at the end of its section")
        << QByteArray("[Accesso]\r\nX=1\r\n\r\n[B]\r\nY=2\r\n")
        << QByteArray("[Accesso]\r\nX=1\r\nValore=v\r\n\r\n[B]\r\nY=2\r\n");
    // The missing break is added first, or the header would run on as "Y=2[Accesso]". Both it and
    // the new lines use LF, like the rest of this file.
    QTest::newRow("section appended after a last line with no break")
        << QByteArray("[B]\nY=2") << QByteArray("[B]\nY=2\n[Accesso]\nValore=v\n");
}

void TestPasswordStore::iniEditsTouchOnlyTheirLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QCOMPARE(IniFile::withValue(before, QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("v")),
             after);
    // Reads the result back with the names in other letter case: the lookup ignores case for
    // section and key alike.
    QCOMPARE(IniFile::valueIn(after, QStringLiteral("ACCESSO"), QStringLiteral("valore")), QStringLiteral("v"));
}

void TestPasswordStore::twoChangesAtOnceLeaveOneValidVerifier()
{
    // Two instances, each changing the password from the same old one to
    // its own new one at the same moment: one change is made, the other is
    // checked against the password the first has just set and refused.
    for (int round = 0; round < 2; ++round) {
        TestFolder folder;
        folder.write(storeName, storeWith(QStringLiteral("vecchia")));
        const QString go = folder.filePath(QStringLiteral("via"));
        const auto change = [&](const QString &newPassword) {
            return std::make_unique<WorkerProcess>(QStringList{
                QStringLiteral("change-password"), folder.path(), QStringLiteral("vecchia"),
                newPassword, go});
        };
        // Both processes are started before either is waited for, and the go file is written only
        // after both have said they are ready. The time a process takes to start thus does not
        // decide which change comes first.
        const auto first = change(QStringLiteral("prima"));
        const auto second = change(QStringLiteral("seconda"));
        QVERIFY2(first->waitFor(QStringLiteral("ready")), qPrintable(first->state()));
        QVERIFY2(second->waitFor(QStringLiteral("ready")), qPrintable(second->state()));
        folder.write(QStringLiteral("via"), QByteArray());
        QVERIFY(first->finish());
        QVERIFY(second->finish());

        const QStringList outcomes{first->output(), second->output()};
        // Two "done" would mean that the second change was checked against a value read before the
        // first one was written, and so overwrote it.
        QCOMPARE(outcomes.count(QStringLiteral("done")), 1);
        QCOMPARE(outcomes.count(QStringLiteral("current-wrong")), 1);
        // Either process may win, so the password to expect is taken from the outcome.
        const QString winner = outcomes[0] == QLatin1String("done") ? QStringLiteral("prima")
                                                                    : QStringLiteral("seconda");
        const QString stored =
            IniFile::valueIn(folder.read(storeName), QStringLiteral("Accesso"), QStringLiteral("Valore"));
        QVERIFY(isPasswordVerifier(stored));
        QVERIFY(verifyPassword(stored, winner));
        QCOMPARE(checkAccessPassword(QStringLiteral("vecchia")), LoginResult::Wrong);
        // No temporary file of either change may remain. The list comes sorted by name, which is
        // why the store stands before "via".
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList({storeName, QStringLiteral("via")}));
    }
}

void TestPasswordStore::aStoreLockedTooLongByAnotherInstanceFailsAndStays()
{
    // How long an attempt waits for a lock before it gives up. The holders below keep theirs until
    // told to stop, so a longer patience would only make the test slower.
    FileLock::setPatience(300ms);
    TestFolder folder;
    folder.write(storeName, storeWith(QStringLiteral("vecchia")));
    const QByteArray before = folder.read(storeName);
    {
        // Another instance in the middle of a change.
        WorkerProcess holder({QStringLiteral("hold"), folder.filePath(storeName),
                              QStringLiteral("exclusive")});
        // Without this wait the change could run before the lock is taken, and succeed.
        QVERIFY2(holder.waitFor(QStringLiteral("held")), qPrintable(holder.state()));
        QCOMPARE(changeAccessPassword(QStringLiteral("vecchia"), QStringLiteral("nuova"),
                                      QStringLiteral("nuova")),
                 ChangeResult::Failure);
        // A store that is locked must not be reported as a wrong password, since the entry was
        // never compared.
        QCOMPARE(checkAccessPassword(QStringLiteral("vecchia")), LoginResult::StoreUnreadable);
        // The holder must have ended before the next block, or its exclusive lock could spoil the
        // shared case.
        holder.closeInput();
        QVERIFY(holder.finish());
    }
    {
        // Another instance logging in: the login goes on, the change waits.
        WorkerProcess holder({QStringLiteral("hold"), folder.filePath(storeName),
                              QStringLiteral("shared")});
        QVERIFY2(holder.waitFor(QStringLiteral("held")), qPrintable(holder.state()));
        // Shared locks go together, so two instances can log in at once. The change needs the
        // store to itself and fails.
        QCOMPARE(checkAccessPassword(QStringLiteral("vecchia")), LoginResult::Right);
        QCOMPARE(changeAccessPassword(QStringLiteral("vecchia"), QStringLiteral("nuova"),
                                      QStringLiteral("nuova")),
                 ChangeResult::Failure);
        holder.closeInput();
        QVERIFY(holder.finish());
    }
    FileLock::setPatience(0ms);
    QCOMPARE(folder.read(storeName), before);
    // The same change now goes through, which shows that the lock alone made the earlier ones
    // fail.
    QCOMPARE(changeAccessPassword(QStringLiteral("vecchia"), QStringLiteral("nuova"),
                                  QStringLiteral("nuova")),
             ChangeResult::Done);
}

// From the read of the old value to the replacement of the file, the change
// keeps the store to itself: no other open of it, even to read, gets a lock.
void TestPasswordStore::whileAChangeDecidesNoOtherOpenCanLockTheStore()
{
    TestFolder folder;
    folder.write(storeName, storeWith(QStringLiteral("vecchia")));
    const QString path = folder.filePath(storeName);
    const QString verifier = makePasswordVerifier(QStringLiteral("nuova"));
    FileLock::setPatience(100ms);
    // The callback notes its findings here and they are checked after the update: QVERIFY leaves
    // the function around it with a bare return, which a lambda that returns a value cannot have.
    bool readRefused = false;
    bool sharedLockRefused = false;
    // update calls the lambda with its lock already held and writes what the lambda returns.
    // Attempts made inside it therefore fall between the read of the old value and the
    // replacement.
    const bool written = IniFile(path).update(
        QStringLiteral("Accesso"), QStringLiteral("Valore"), [&](const QString &) {
            readRefused = !IniFile(path).read(QStringLiteral("Accesso"), QStringLiteral("Valore"));
            QFile other(path);
            if (other.open(QIODevice::ReadOnly)) {
                // This is a second handle in the same process, and it must be refused as well. The
                // lock has to belong to the open file: a classic POSIX record lock belongs to the
                // process and would let this one through. Should the open itself fail, the flag
                // stays false and the test fails.
                FileLock lock(other.handle());
                sharedLockRefused = !lock.acquire(FileLock::Mode::Shared) && lock.failedForAnother();
            }
            return std::optional<QString>(verifier);
        });
    FileLock::setPatience(0ms);
    QVERIFY(written);
    QVERIFY(readRefused);
    QVERIFY(sharedLockRefused);
    QCOMPARE(checkAccessPassword(QStringLiteral("nuova")), LoginResult::Right);
}

void TestPasswordStore::aThousandWrongPasswordsWaitHalfAMinuteEach()
{
    LoginWait wait;
    QDateTime now(QDate(2026, 12, 14), QTime(10, 30));
    qint64 waited = 0;
    for (int k = 1; k <= 1000; ++k) {
        QCOMPARE(wait.secondsLeft(now), 0);
        wait.wrongPassword(now);
        const qint64 left = wait.secondsLeft(now);
        // The first two mistakes are free, then the wait doubles: k = 3 gives 1 second, 4 gives 2,
        // 7 gives 16. From k = 8 the shift stays at 5, and 32 is cut to 30. Without the inner
        // limit, k = 1000 would shift by 997 bits, which is undefined.
        QCOMPARE(left, k < 3 ? 0 : std::min<qint64>(30, qint64(1) << std::min(k - 3, 5)));
        // Half a second on, the wait is not over; at its end it is.
        if (left > 0)
            QCOMPARE(wait.secondsLeft(now.addMSecs(500)), left);
        // Moves the clock to the exact end of the wait, where the check at the top of the loop
        // expects zero.
        now = now.addSecs(left);
        waited += left;
    }
    // Mistakes 3 to 7 cost 31 seconds together and the other 993 cost 30 each: 29821 seconds, a
    // little over eight hours.
    QCOMPARE(waited, 1 + 2 + 4 + 8 + 16 + 30 * (1000 - 7));
    // A right password clears the count, so the next mistake is again a first one and costs
    // nothing.
    wait.rightPassword();
    wait.wrongPassword(now);
    QCOMPARE(wait.secondsLeft(now), 0);
}

void TestPasswordStore::aClockPutBackNeverLengthensTheWait()
{
    LoginWait wait;
    const QDateTime now(QDate(2026, 12, 14), QTime(10, 30));
    for (int k = 0; k < 4; ++k)
        wait.wrongPassword(now);
    QCOMPARE(wait.secondsLeft(now), 2);
    // The fourth mistake costs 2 seconds. Measured against a clock put back a day, the end of the
    // wait is 86402 seconds away, but the answer may not exceed the wait that was set.
    QCOMPARE(wait.secondsLeft(now.addDays(-1)), 2);
    QCOMPARE(wait.secondsLeft(now.addSecs(2)), 0);
}

// No widgets are used, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestPasswordStore)
#include "tst_passwordstore.moc"
