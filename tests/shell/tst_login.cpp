/*
 * Drives the login and password change screens with simulated keys and clicks and checks the
 * message boxes, focus, visibility and stored password that result. Each test starts from a fresh
 * folder, a store holding a known first password and newly built windows, so no test sees
 * another's wrong tries. The scripted platform records the boxes the screens show and supplies a
 * clock that moves only when a test moves it. Both screens work on the same store and share one
 * count of wrong passwords, so several tests go from one screen to the other and back.
 */
#include "boxkindtext.h"
#include "settings.h"
#include "shell/screens/cambiapassword.h"
#include "shell/inifile.h"
#include "shell/screens/password.h"
#include "shell/passwordstore.h"
#include "screendriver.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// These texts are compared whole, so a change of one letter or blank in a screen's message makes
// the tests fail until it is repeated here.
const QString wrongPassword = QStringLiteral("Attenzione: password errata.");
const QString readingFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString changeFailure = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");
const QString oldWrong = QStringLiteral("Attenzione: vecchia password errata.");
const QString notConfirmed = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
const QString changed = QStringLiteral("Modifica della password completata con successo.");

} // namespace

// The login and password change screens as the user meets them.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this pair around each test function, and around each data row of a function
    // that has rows.
    void init();
    void cleanup();

    void noticeNamesTheFirstAccessPassword();
    void okFollowsTheTrimmedEntry();
    // Qt Test finds the rows by name: the slot ending in _data must keep the name of its test plus
    // that suffix.
    void rightPasswordInAnyCaseLeadsToTheStartScreen_data();
    void rightPasswordInAnyCaseLeadsToTheStartScreen();
    void wrongPasswordEmptiesTheEntry();
    void enterRunsTheLoginOnlyWithAnEntry();
    void wrongPasswordsInARowMakeEachTryWaitLonger();
    void wrongCurrentPasswordsOnTheChangeScreenCountAsWrongTries();
    void unreadableStoreShowsTheReadingMessage();
    void changeScreenWalksItsEntriesWithEnter();
    void changeScreenFlows();
    void changeThatCannotBeWrittenKeepsTheScreenOpen();
    void onlyEsciLeavesTheLoginScreen();
    void escLeavesAsTheExitButtonDoes();

private:
    // Looks the field up by its object name at any depth. A renamed field, or one of another type,
    // gives a null pointer here rather than a compile error.
    QLineEdit *entry(QWidget *screen, const char *name)
    {
        return screen->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    QPushButton *button(QWidget *screen, const char *name)
    {
        return screen->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // Typing goes in at the cursor and nothing is cleared first, so the field should be empty when
    // this is called; tests that must replace a text use setText instead.
    void typeInto(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<TfrmPassword> m_login;
    std::unique_ptr<TfrmCambiaPassword> m_change;
    std::unique_ptr<QWidget> m_start;
};

// The order matters: the folder must exist before the store is written, because the store lies
// inside it, and the platform stands before the screens are built. If a check fails here, Qt Test
// does not run the test function.
void TestLogin::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    QVERIFY(writeFirstPasswordStore(passwordStorePath(), QStringLiteral("parolainiziale")));
    m_login = std::make_unique<TfrmPassword>();
    m_change = std::make_unique<TfrmCambiaPassword>();
    m_start = std::make_unique<QWidget>();
    // The login screen gets plain pointers; the members of this class keep ownership of the two
    // other windows.
    m_login->setStartScreen(m_start.get());
    m_login->setChangeScreen(m_change.get());
    m_login->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_login.get()));
}

// The login screen goes first because it was handed pointers to the other two windows. The
// platform and the folder outlast all the windows.
void TestLogin::cleanup()
{
    m_login.reset();
    m_change.reset();
    m_start.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestLogin::noticeNamesTheFirstAccessPassword()
{
    auto *notice = m_login->findChild<QLabel *>(QStringLiteral("lblRigo04"));
    QVERIFY(notice);
    // The expected text is built from the settings constant, so the notice and the constant have
    // to change together.
    QCOMPARE(notice->text(), QStringLiteral("usare la password \"") + QString::fromUtf8(settings::firstAccessPassword)
                                 + QStringLiteral("\" (senza le virgolette)."));
    // Eleven characters cover the leading blank, the eight letters of the name, another blank and
    // the hyphen; whatever follows in the title is left open.
    QCOMPARE(m_login->windowTitle().left(11), QStringLiteral(" Tramavia -"));
    QCOMPARE(entry(m_login.get(), "txtPassword")->echoMode(), QLineEdit::Password);
}

void TestLogin::okFollowsTheTrimmedEntry()
{
    QLineEdit *password = entry(m_login.get(), "txtPassword");
    QPushButton *ok = button(m_login.get(), "cmdOK");
    QVERIFY(!ok->isEnabled());
    // Three blanks count as no entry: OK stays disabled and Enter does nothing, not even show a
    // box. One letter more enables OK, and deleting it brings back the blanks and the disabled
    // button.
    typeInto(password, QStringLiteral("   "));
    QVERIFY(!ok->isEnabled());
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(m_platform->boxes.isEmpty());
    QTest::keyClick(password, Qt::Key_A);
    QVERIFY(ok->isEnabled());
    QTest::keyClick(password, Qt::Key_Backspace);
    QVERIFY(!ok->isEnabled());
}

void TestLogin::rightPasswordInAnyCaseLeadsToTheStartScreen_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("as given") << "parolainiziale";
    // Outer blanks are dropped and letter case is ignored, so this row has to match the stored
    // "parolainiziale".
    QTest::newRow("capitals and blanks") << "  PAROLAiniziale ";
}

void TestLogin::rightPasswordInAnyCaseLeadsToTheStartScreen()
{
    QFETCH(QString, typed);
    typeInto(entry(m_login.get(), "txtPassword"), typed);
    QTest::mouseClick(button(m_login.get(), "cmdOK"), Qt::LeftButton);
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(m_start->isVisible());
    QVERIFY(!m_login->isVisible());
    // The entry is emptied on success too, so the password does not stay in the hidden window.
    QVERIFY(entry(m_login.get(), "txtPassword")->text().isEmpty());
}

void TestLogin::wrongPasswordEmptiesTheEntry()
{
    QLineEdit *password = entry(m_login.get(), "txtPassword");
    // The blank inside the word makes this wrong: only blanks at the ends are dropped, not those
    // in the middle.
    typeInto(password, QStringLiteral("parola iniziale"));
    QTest::mouseClick(button(m_login.get(), "cmdOK"), Qt::LeftButton);
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Warning);
    QCOMPARE(m_platform->lastBox().text, wrongPassword);
    QCOMPARE(m_platform->lastBox().buttons, QStringLiteral("OK|Cancel"));
    QVERIFY(password->text().isEmpty());
    QVERIFY(password->hasFocus());
    // OK goes back to disabled because it follows the entry, which has just been emptied.
    QVERIFY(!button(m_login.get(), "cmdOK")->isEnabled());
    QVERIFY(m_login->isVisible());
    QVERIFY(!m_start->isVisible());
}

void TestLogin::enterRunsTheLoginOnlyWithAnEntry()
{
    QLineEdit *password = entry(m_login.get(), "txtPassword");
    typeInto(password, QStringLiteral("parolainiziale"));
    // Enter in the field does the work of a click on OK; okFollowsTheTrimmedEntry covers Enter on
    // a blank entry.
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(m_start->isVisible());
}

void TestLogin::wrongPasswordsInARowMakeEachTryWaitLonger()
{
    QLineEdit *password = entry(m_login.get(), "txtPassword");
    // The screen's clock is the scripted one; a test moves it on.
    const auto wait = [this](int seconds) { m_platform->fixedTime = m_platform->fixedTime.addSecs(seconds); };
    // Makes one try and returns its message. The record is cleared first so the size counts this
    // try's boxes alone, and setText replaces what a refused try left in the field.
    const auto tryPassword = [&](const QString &typed) {
        m_platform->clear();
        password->setText(typed);
        QTest::keyClick(password, Qt::Key_Return);
        // No box, or more than one, gives a marker text that matches no expected message, so the
        // comparison in the caller fails and shows it.
        return m_platform->boxes.size() == 1 ? m_platform->lastBox().text : QStringLiteral("(no single box)");
    };
    const QString tooSoon = QStringLiteral("Attenzione: troppi tentativi con una password errata.\r\n\r\n"
                                           "Attendere ancora %1 prima di riprovare.");
    const QString waitStarts = QStringLiteral("Attenzione: password errata.\r\n\r\nPer proteggere l'accesso, "
                                              "il prossimo tentativo sarà possibile tra %1.");

    // The first two wrong passwords cost nothing; the third starts a wait of one second.
    QCOMPARE(tryPassword(u"prima"_s), wrongPassword);
    QCOMPARE(tryPassword(u"seconda"_s), wrongPassword);
    QCOMPARE(tryPassword(u"terza"_s), waitStarts.arg(u"1 secondo"_s));
    // Even the right password is not looked at before its time, and the entry stays for OK later.
    QCOMPARE(tryPassword(u"parolainiziale"_s), tooSoon.arg(u"1 secondo"_s));
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Warning);
    QCOMPARE(password->text(), QStringLiteral("parolainiziale"));
    QVERIFY(!m_start->isVisible());

    // Each further wrong password doubles the wait, up to half a minute.
    const QStringList waits = {u"2 secondi"_s, u"4 secondi"_s, u"8 secondi"_s, u"16 secondi"_s, u"30 secondi"_s, u"30 secondi"_s};
    // Starts at the one second set by the third wrong password. The refused try above did not
    // count: the next wrong one gives 2 seconds, not 4.
    int lastWait = 1;
    for (const QString &expected : waits) {
        // Moves the clock by exactly the wait last announced, which shows that a try is allowed at
        // the very moment the wait ends.
        wait(lastWait);
        QCOMPARE(tryPassword(u"sbagliata"_s), waitStarts.arg(expected));
        // Takes the number before the blank, so "16 secondi" gives 16 for the next round. Doubling
        // that would make 32, but the limit holds it at 30, and the last round shows that it stays
        // there.
        lastWait = expected.section(u' ', 0, 0).toInt();
    }
    // With 29 of the 30 seconds gone, the message must name the one second left, not the full
    // wait.
    wait(29);
    QCOMPARE(tryPassword(u"parolainiziale"_s), tooSoon.arg(u"1 secondo"_s));
    QVERIFY(!m_start->isVisible());

    // Once the wait is over, the right password opens the program.
    wait(1);
    m_platform->clear();
    // Enter alone is enough, since the refused try left the right password in the field.
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(m_start->isVisible());
}

void TestLogin::wrongCurrentPasswordsOnTheChangeScreenCountAsWrongTries()
{
    QLineEdit *password = entry(m_login.get(), "txtPassword");
    // First of three wrong tries, made on the login screen; the two on the change screen bring the
    // count to three and start the wait there.
    typeInto(password, QStringLiteral("prima"));
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(m_platform->lastBox().text, wrongPassword);

    QTest::mouseClick(button(m_login.get(), "btnCambiaPassword"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(m_change.get()));
    QLineEdit *old = entry(m_change.get(), "txtPasswordOld");
    // OK needs all three entries filled. These two stay as they are when the current password is
    // wrong, so only the old one is set again for each try.
    entry(m_change.get(), "txtPasswordNew")->setText(QStringLiteral("Nuova"));
    entry(m_change.get(), "txtConferma")->setText(QStringLiteral("Nuova"));
    QPushButton *ok = button(m_change.get(), "cmdOK");
    old->setText(QStringLiteral("seconda"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_platform->lastBox().text, oldWrong);
    old->setText(QStringLiteral("terza"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_platform->lastBox().text,
             QStringLiteral("Attenzione: vecchia password errata.\r\n\r\nPer proteggere l'accesso, "
                            "il prossimo tentativo sarà possibile tra 1 secondo."));
    // The change screen shows its messages in a plain box, where the login screen uses a warning
    // for the same refusal.
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Plain);

    // The right current password too must wait; the store stays as it was.
    old->setText(QStringLiteral("parolainiziale"));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_platform->lastBox().text,
             QStringLiteral("Attenzione: troppi tentativi con una password errata.\r\n\r\n"
                            "Attendere ancora 1 secondo prima di riprovare."));
    QVERIFY(m_change->isVisible());
    // This call asks the store directly and gets its answer during the wait, so the wait is kept
    // by the screens' path and not by this check. Asking does not end the wait either, as the next
    // try shows.
    QCOMPARE(checkAccessPassword(QStringLiteral("parolainiziale")), LoginResult::Right);

    // Back on the login screen the same wait holds.
    QTest::mouseClick(button(m_change.get(), "cmdEsci"), Qt::LeftButton);
    QVERIFY(m_login->isVisible());
    // The field is empty here because the wrong try at the start cleared it, so typing gives
    // exactly the right password.
    typeInto(password, QStringLiteral("parolainiziale"));
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(m_platform->lastBox().text,
             QStringLiteral("Attenzione: troppi tentativi con una password errata.\r\n\r\n"
                            "Attendere ancora 1 secondo prima di riprovare."));
    QVERIFY(!m_start->isVisible());
    m_platform->fixedTime = m_platform->fixedTime.addSecs(1);
    QTest::keyClick(password, Qt::Key_Return);
    QVERIFY(m_start->isVisible());
}

void TestLogin::unreadableStoreShowsTheReadingMessage()
{
    // Replaces the store written by init after the login screen was built, so the screen has to
    // read it when OK is clicked. The section and key are well formed; only the value cannot be
    // used as a verifier.
    m_folder->write(QStringLiteral("unins000.dll"), "[Accesso]\r\nValore=non un verificatore\r\n");
    QLineEdit *password = entry(m_login.get(), "txtPassword");
    typeInto(password, QStringLiteral("parolainiziale"));
    QTest::mouseClick(button(m_login.get(), "cmdOK"), Qt::LeftButton);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Plain);
    QCOMPARE(m_platform->lastBox().text, readingFailure);
    // Unlike after a wrong password, the entry is kept: the failure lies in the store, not in what
    // was typed.
    QCOMPARE(password->text(), QStringLiteral("parolainiziale"));
    QVERIFY(!m_start->isVisible());
}

void TestLogin::changeScreenWalksItsEntriesWithEnter()
{
    QTest::mouseClick(button(m_login.get(), "btnCambiaPassword"), Qt::LeftButton);
    QVERIFY(m_change->isVisible());
    QVERIFY(!m_login->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(m_change.get()));
    QLineEdit *old = entry(m_change.get(), "txtPasswordOld");
    QLineEdit *fresh = entry(m_change.get(), "txtPasswordNew");
    QLineEdit *confirm = entry(m_change.get(), "txtConferma");
    QVERIFY(old->hasFocus());
    // This widget marks the field being typed in: it shows while the old password has the focus
    // and hides once Enter moves on.
    QVERIFY(m_change->findChild<QWidget *>(QStringLiteral("effPasswordOld"))->isVisible());
    QTest::keyClicks(old, QStringLiteral("a"));
    QTest::keyClick(old, Qt::Key_Return);
    QVERIFY(fresh->hasFocus());
    QVERIFY(!m_change->findChild<QWidget *>(QStringLiteral("effPasswordOld"))->isVisible());
    QTest::keyClicks(fresh, QStringLiteral("b"));
    QTest::keyClick(fresh, Qt::Key_Return);
    QVERIFY(confirm->hasFocus());
    QTest::keyClicks(confirm, QStringLiteral("b"));
    QTest::keyClick(confirm, Qt::Key_Return);
    // From the last entry Enter goes round to the first, so the order is old, new, confirmation,
    // old.
    QVERIFY(old->hasFocus());
    QVERIFY(m_platform->boxes.isEmpty()); // Enter never runs the change
    QVERIFY(button(m_change.get(), "cmdOK")->isEnabled());
    QTest::keyClicks(confirm, QString());
    // One entry made of blanks is enough to disable OK, though the other two are filled.
    confirm->setText(QStringLiteral("  "));
    QVERIFY(!button(m_change.get(), "cmdOK")->isEnabled());
}

void TestLogin::changeScreenFlows()
{
    QTest::mouseClick(button(m_login.get(), "btnCambiaPassword"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(m_change.get()));
    QLineEdit *old = entry(m_change.get(), "txtPasswordOld");
    QLineEdit *fresh = entry(m_change.get(), "txtPasswordNew");
    QLineEdit *confirm = entry(m_change.get(), "txtConferma");
    QPushButton *ok = button(m_change.get(), "cmdOK");
    QVERIFY(!ok->isEnabled());

    old->setText(QStringLiteral("sbagliata"));
    fresh->setText(QStringLiteral("Nuova"));
    confirm->setText(QStringLiteral("Nuova"));
    // The focus is put elsewhere on purpose, so the check below shows that the screen itself moved
    // it back to the old password.
    confirm->setFocus();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_platform->lastBox().text, oldWrong);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Plain);
    QVERIFY(old->text().isEmpty());
    QVERIFY(old->hasFocus());
    QCOMPARE(fresh->text(), QStringLiteral("Nuova"));

    // A confirmation that differs: both entries emptied, the new one to type
    // again first.
    old->setText(QStringLiteral("PAROLAINIZIALE"));
    // The new entry still holds "Nuova". The confirmation is compared letter for letter, so
    // "nuova" is refused, although the login ignores case; the old password in capitals is
    // accepted.
    confirm->setText(QStringLiteral("nuova"));
    confirm->setFocus();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_platform->lastBox().text, notConfirmed);
    QVERIFY(fresh->text().isEmpty());
    QVERIFY(confirm->text().isEmpty());
    QVERIFY(fresh->hasFocus());
    QCOMPARE(old->text(), QStringLiteral("PAROLAINIZIALE"));

    // Outer blanks are dropped before comparing, so both entries count as "Nuova". The old
    // password is still in its field from the step before.
    fresh->setText(QStringLiteral(" Nuova"));
    confirm->setText(QStringLiteral("Nuova "));
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(m_platform->lastBox().text, changed);
    QVERIFY(!m_change->isVisible());
    QVERIFY(m_login->isVisible());
    QVERIFY(entry(m_login.get(), "txtPassword")->text().isEmpty());

    // The new password now opens the program in any letter case.
    QCOMPARE(checkAccessPassword(QStringLiteral("parolainiziale")), LoginResult::Wrong);
    typeInto(entry(m_login.get(), "txtPassword"), QStringLiteral("NUOVA"));
    QTest::mouseClick(button(m_login.get(), "cmdOK"), Qt::LeftButton);
    QVERIFY(m_start->isVisible());

    // Shown again, the change screen starts empty.
    m_change->show();
    QVERIFY(old->text().isEmpty());
    QVERIFY(fresh->text().isEmpty());
}

void TestLogin::changeThatCannotBeWrittenKeepsTheScreenOpen()
{
    // A store the program cannot read: the change fails and says so.
    QVERIFY(QFile::remove(passwordStorePath()));
    // A directory under the store's name cannot be opened as a file, whatever rights the test runs
    // with. The file has to be removed first, or mkdir would fail.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("unins000.dll")));
    QTest::mouseClick(button(m_login.get(), "btnCambiaPassword"), Qt::LeftButton);
    entry(m_change.get(), "txtPasswordOld")->setText(QStringLiteral("parolainiziale"));
    entry(m_change.get(), "txtPasswordNew")->setText(QStringLiteral("a"));
    entry(m_change.get(), "txtConferma")->setText(QStringLiteral("a"));
    QTest::mouseClick(button(m_change.get(), "cmdOK"), Qt::LeftButton);
    QCOMPARE(m_platform->lastBox().text, changeFailure);
    QVERIFY(m_change->isVisible());
    // The entries survive the failure, so the user can try again or leave with cmdEsci.
    QCOMPARE(entry(m_change.get(), "txtPasswordNew")->text(), QStringLiteral("a"));

    QTest::mouseClick(button(m_change.get(), "cmdEsci"), Qt::LeftButton);
    QVERIFY(!m_change->isVisible());
    QVERIFY(m_login->isVisible());
}

void TestLogin::onlyEsciLeavesTheLoginScreen()
{
    // A close button drawn by the window manager, or Alt+F4, is ignored.
    QVERIFY(!endsTheProgram([this] { m_login->windowHandle()->close(); }));
    QVERIFY(m_login->isVisible());
    // The line above closes through the window handle, this one through the widget; both ways must
    // be refused.
    QVERIFY(!endsTheProgram([this] { m_login->close(); }));
    QVERIFY(m_login->isVisible());

    QVERIFY(endsTheProgram([this] { QTest::mouseClick(button(m_login.get(), "cmdEsci"), Qt::LeftButton); }));
    QVERIFY(!m_login->isVisible());
    // Leaving asks nothing, and the refused closes showed no message either.
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestLogin::escLeavesAsTheExitButtonDoes()
{
    // On the change screen, from a field being typed in: the screen closes
    // as with Chiudi, and the login screen comes back.
    QTest::mouseClick(button(m_login.get(), "btnCambiaPassword"), Qt::LeftButton);
    // Key events and focus checks need the window active, and the switch from one screen to the
    // other may not have activated it yet.
    QApplication::setActiveWindow(m_change.get());
    QVERIFY(QTest::qWaitForWindowActive(m_change.get()));
    QLineEdit *old = entry(m_change.get(), "txtPasswordOld");
    QTest::keyClicks(old, QStringLiteral("parola"));
    // Text half typed does not hold the screen open, and the box check at the end of the test
    // shows that no question was asked on either screen.
    QTest::keyClick(old, Qt::Key_Escape);
    QVERIFY(!m_change->isVisible());
    QVERIFY(m_login->isVisible());
    QVERIFY(button(m_change.get(), "cmdEsci")->toolTip().contains(QStringLiteral("Esc")));

    // On the login screen it ends the program, as Esci does.
    QApplication::setActiveWindow(m_login.get());
    QVERIFY(QTest::qWaitForWindowActive(m_login.get()));
    QLineEdit *password = entry(m_login.get(), "txtPassword");
    QVERIFY(endsTheProgram([password] { QTest::keyClick(password, Qt::Key_Escape); }));
    QVERIFY(!m_login->isVisible());
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(button(m_login.get(), "cmdEsci")->toolTip().contains(QStringLiteral("Esc")));
}

// The class with Q_OBJECT sits in this source file and not in a header, so the moc output has to
// be included here, after the class.
QTEST_MAIN(TestLogin)
#include "tst_login.moc"
