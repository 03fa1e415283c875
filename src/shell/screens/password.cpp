/*
 * Guards the program's entry: it checks the typed password and hands over to the start screen, or
 * opens the password change screen and comes back after it. cmdOKClick asks m_wait first, then
 * checkAccessPassword, and reports wrong and right tries back to m_wait. That same object is lent
 * to the change screen, so both screens share one wait. The window closes only once cmdEsciClick
 * has set m_leaving, and that close also quits the application.
 */
#include "shell/screens/password.h"

#include "records/texthelpers.h"
#include "shell/accesstexts.h"
#include "settings.h"
#include "shell/screens/cambiapassword.h"
#include "shell/loginwait.h"
#include "shell/passwordstore.h"
#include "shell/screens/shellstyle.h"
#include "ui/fieldediting.h"
#include "ui/picture.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmPassword::TfrmPassword(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmPassword"));
    setWindowTitle(QStringLiteral(" Tramavia - Accesso"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint);

    // Kept in one array because the lines are used twice: as labels, and joined with blanks into
    // the description of the password field.
    const QString lines[] = {
        QStringLiteral("E' possibile proteggere l'accesso al programma"),
        QStringLiteral("con una password di propria scelta."),
        QStringLiteral("Per il primo accesso dopo ogni installazione del software,"),
        QStringLiteral("usare la password \"") + QString::fromUtf8(settings::firstAccessPassword)
            + QStringLiteral("\" (senza le virgolette)."),
        QStringLiteral("Immettere la password e premere OK."),
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(shell::titleLabel(QStringLiteral("lblRigo01"), lines[0]));
    layout->addWidget(shell::titleLabel(QStringLiteral("lblRigo02"), lines[1]));
    layout->addSpacing(8);
    layout->addWidget(shell::noticeLabel(QStringLiteral("lblRigo03"), lines[2]));
    layout->addWidget(shell::noticeLabel(QStringLiteral("lblRigo04"), lines[3]));
    layout->addSpacing(8);
    layout->addWidget(shell::plainLabel(QStringLiteral("lblRigo05"), lines[4]));

    m_password = shell::passwordEntry(QStringLiteral("txtPassword"), this);
    m_password->setAccessibleName(QStringLiteral("Password"));
    // The field takes the focus as the screen opens, so a screen reader
    // reaches the lines above it only this way: it says them with the field.
    m_password->setAccessibleDescription(QStringList(std::begin(lines), std::end(lines)).join(QLatin1Char(' ')));
    layout->addWidget(m_password);
    m_editing = new ui::FieldEditing(this, nullptr);
    m_editing->highlight(m_password);

    auto *buttons = new QHBoxLayout;
    m_ok = shell::button(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    auto *change = shell::button(QStringLiteral("btnCambiaPassword"),
                                 QStringLiteral("Cambia Password"), this);
    auto *quit = shell::button(QStringLiteral("cmdEsci"), QStringLiteral("Esci"), this);
    buttons->addWidget(change);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(quit);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(change, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    connect(quit, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    // Esc leaves as Esci does, as from any login window.
    ui::pressOnKeys(this, quit, {QKeySequence(Qt::Key_Escape)});
    connect(m_password, &QLineEdit::textChanged, this, &TfrmPassword::updateOkEnabled);
    // returnPressed comes from the field whether or not OK is enabled, so the same test as in
    // updateOkEnabled is repeated here; otherwise Enter would submit an empty entry.
    connect(m_password, &QLineEdit::returnPressed, this, [this] {
        if (!Trim(m_password->text()).isEmpty())
            cmdOKClick();
    });

    m_ok->setEnabled(false);
    // Never narrower than 460: a hint of 400 by 260 gives 460 by 260, a wider hint is kept.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
}

void TfrmPassword::updateOkEnabled()
{
    // An entry of blanks alone leaves OK disabled, though the password is checked exactly as
    // typed, not trimmed.
    m_ok->setEnabled(!Trim(m_password->text()).isEmpty());
}

void TfrmPassword::cmdOKClick()
{
    // A try made too soon after wrong passwords is not looked at: the entry
    // stays, so OK once the wait is over tries it.
    if (const qint64 left = m_wait.secondsLeft(ui::now()); left > 0) {
        ui::warning(stillWaitingMessage(left));
        m_password->setFocus();
        return;
    }
    switch (checkAccessPassword(m_password->text())) {
    case LoginResult::StoreUnreadable:
        // A refusal text from the store takes precedence, with the general one as fallback. The
        // entry is kept and no wrong try is recorded, since the password was not judged.
        ui::message(passwordStoreRefusal().value_or(AccessTexts::StoreUnreadable));
        return;
    case LoginResult::Wrong:
        // Recorded before secondsLeft is read, so the message names the wait that this very try
        // brings.
        m_wait.wrongPassword(ui::now());
        ui::warning(wrongPasswordMessage(m_wait.secondsLeft(ui::now())));
        m_password->clear();
        m_password->setFocus();
        return;
    case LoginResult::Right:
        m_wait.rightPassword();
        // Emptied before the hand-over, so the password does not stay in the field of a screen
        // left behind.
        m_password->clear();
        ui::handOver(this, m_startScreen ? m_startScreen() : nullptr);
        return;
    }
}

void TfrmPassword::setChangeScreen(TfrmCambiaPassword *changeScreen)
{
    // Wraps the pointer as a source, so btnCambiaPasswordClick can call m_changeScreen the same
    // way whichever overload was used.
    m_changeScreen = ui::existing(changeScreen);
}

void TfrmPassword::btnCambiaPasswordClick()
{
    TfrmCambiaPassword *changeScreen = m_changeScreen ? m_changeScreen() : nullptr;
    if (changeScreen) {
        // Set on every click, before the screen is shown, because the source is called anew each
        // time. Both the callback and the wait point into this object, so it must outlive the
        // change screen's use of them.
        changeScreen->onClosed = [this] { showAgain(); };
        changeScreen->setLoginWait(&m_wait);
    }
    ui::handOver(this, changeScreen);
}

void TfrmPassword::cmdEsciClick()
{
    // Must be set before close(), which runs closeEvent at once; with the flag still false the
    // close would be refused.
    m_leaving = true;
    close();
}

void TfrmPassword::showAgain()
{
    m_password->clear();
    // show() brings showEvent with it, which centres the window and sets OK to match the entry
    // just emptied.
    show();
    activateWindow();
    m_password->setFocus();
}

void TfrmPassword::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui::centreOnScreen(this);
    updateOkEnabled();
    m_password->setFocus();
}

void TfrmPassword::closeEvent(QCloseEvent *event)
{
    // The window asks for no close button, but a window manager may draw one
    // anyway: only Esci leaves the login screen.
    if (!m_leaving) {
        event->ignore();
        return;
    }
    event->accept();
    // Quits explicitly, so the program ends here even if other windows still exist.
    QCoreApplication::quit();
}
