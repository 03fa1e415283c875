/*
 * Runs the form that replaces the access password. Typing in the masked entries enables or
 * disables OK through updateOkEnabled, and cmdOKClick turns the outcome of changeAccessPassword
 * into a message and a choice of which entries to empty. Wrong tries go to a LoginWait owned
 * elsewhere, so no wait applies until setLoginWait has been called. Showing and closing both empty
 * the entries, and closeEvent then calls onClosed.
 */
#include "shell/screens/cambiapassword.h"

#include "records/texthelpers.h"
#include "shell/accesstexts.h"
#include "shell/loginwait.h"
#include "shell/passwordstore.h"
#include "shell/screens/shellstyle.h"
#include "ui/fieldediting.h"
#include "ui/picture.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmCambiaPassword"));
    setWindowTitle(QStringLiteral(" Modifica Password"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->addWidget(shell::titleLabel(QStringLiteral("lblRigo01"),
                                        QStringLiteral("Per cambiare la password, compilare i campi")));
    layout->addWidget(shell::titleLabel(QStringLiteral("lblRigo02"),
                                        QStringLiteral("sottostanti e premere il pulsante OK.")));
    layout->addSpacing(8);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    m_old = entry(QStringLiteral("txtPasswordOld"), QStringLiteral("Vecchia PW:"), grid, 0);
    m_new = entry(QStringLiteral("txtPasswordNew"), QStringLiteral("Nuova PW:"), grid, 1);
    m_confirm = entry(QStringLiteral("txtConferma"), QStringLiteral("Conferma nuova PW:"), grid, 2);
    // The labels made by entry have no parent until this call, which places the grid in the
    // window's layout and so makes the window their owner.
    layout->addLayout(grid);

    // The grid has placed the entries; now each gets its highlight, and Enter
    // walks the three of them without ever running the change.
    auto *editing = new ui::FieldEditing(this, nullptr);
    for (QLineEdit *field : {m_old, m_new, m_confirm})
        editing->highlight(field);
    editing->enterChain({m_old, m_new, m_confirm});

    auto *buttons = new QHBoxLayout;
    m_ok = shell::button(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    auto *close = shell::button(QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"), this);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(close);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    connect(close, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdEsciClick);
    // Esc closes the screen as Chiudi does.
    ui::pressOnKeys(this, close, {QKeySequence(Qt::Key_Escape)});
    // The entries start empty and send no textChanged for it, so the button has to be disabled by
    // hand.
    m_ok->setEnabled(false);
    // Measured last, once the layout is full: a hint 380 wide becomes 460, one 500 wide stays 500,
    // and the height is the hint's own.
    setFixedSize(sizeHint().expandedTo(QSize(460, 0)));
}

// Adds one labelled row; the label's name swaps the prefix, so txtPasswordOld gets lblPasswordOld.
// The connected slot uses m_ok unchecked, so no text may be set in a field before the constructor
// has made that button.
QLineEdit *TfrmCambiaPassword::entry(const QString &name, const QString &title, QGridLayout *grid,
                                     int row)
{
    grid->addWidget(shell::plainLabel(QStringLiteral("lbl") + name.mid(3), title), row, 0);
    QLineEdit *field = shell::passwordEntry(name, this);
    grid->addWidget(field, row, 1);
    connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOkEnabled);
    return field;
}

void TfrmCambiaPassword::updateOkEnabled()
{
    // Trim serves the test alone: an entry of blanks counts as empty, but cmdOKClick passes the
    // text on untrimmed.
    m_ok->setEnabled(!Trim(m_old->text()).isEmpty() && !Trim(m_new->text()).isEmpty()
                     && !Trim(m_confirm->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick()
{
    // Tested before changeAccessPassword is called, so a try during the wait is not checked at
    // all; the entries stay for a later OK.
    if (m_wait) {
        if (const qint64 left = m_wait->secondsLeft(ui::now()); left > 0) {
            ui::message(stillWaitingMessage(left));
            m_old->setFocus();
            return;
        }
    }
    const ChangeResult result = changeAccessPassword(m_old->text(), m_new->text(), m_confirm->text());
    // Both outcomes count as a right current password, even when the new one and its confirmation
    // do not match.
    if (m_wait && (result == ChangeResult::ConfirmationDiffers || result == ChangeResult::Done))
        m_wait->rightPassword();
    switch (result) {
    case ChangeResult::Failure:
        ui::message(passwordStoreRefusal().value_or(AccessTexts::ChangeFailed));
        return;
    case ChangeResult::CurrentWrong: {
        qint64 wait = 0;
        if (m_wait) {
            // Recorded first, so that secondsLeft already covers the wait this try causes; without
            // a LoginWait the notice gets 0.
            m_wait->wrongPassword(ui::now());
            wait = m_wait->secondsLeft(ui::now());
        }
        ui::message(withWaitNotice(AccessTexts::OldPasswordWrong, wait));
        m_old->clear();
        m_old->setFocus();
        return;
    }
    case ChangeResult::ConfirmationDiffers:
        ui::message(AccessTexts::ConfirmationDiffers);
        m_new->clear();
        m_confirm->clear();
        m_new->setFocus();
        return;
    case ChangeResult::Done:
        ui::message(AccessTexts::PasswordChanged);
        close();
        return;
    }
}

void TfrmCambiaPassword::cmdEsciClick()
{
    close();
}

void TfrmCambiaPassword::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui::centreOnScreen(this);
    m_old->clear();
    m_new->clear();
    m_confirm->clear();
    m_old->setFocus();
}

void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    // The opener shows first, then this screen hides.
    m_old->clear();
    m_new->clear();
    m_confirm->clear();
    // Unset unless an opener assigned it, and calling an empty std::function would throw.
    if (onClosed)
        onClosed();
    event->accept();
}
