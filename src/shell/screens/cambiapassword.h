#pragma once

#include <QWidget>

#include <functional>

class LoginWait;
class QLineEdit;
class QPushButton;

// Replaces the access password after checking the current one. It is reached
// only from the login screen, which shows itself again when this one closes.
class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

    // Called as the screen closes, its entries already emptied, before it
    // hides: the screen that opened it shows itself again.
    std::function<void()> onClosed;
    // The wait after wrong passwords that the login screen keeps: a wrong
    // current password here counts as a wrong try there, so this screen is
    // no quicker way to guess.
    void setLoginWait(LoginWait *wait) { m_wait = wait; }

public slots:
    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void updateOkEnabled();
    QLineEdit *entry(const QString &name, const QString &title, class QGridLayout *grid, int row);

    QLineEdit *m_old = nullptr;
    QLineEdit *m_new = nullptr;
    QLineEdit *m_confirm = nullptr;
    QPushButton *m_ok = nullptr;
    LoginWait *m_wait = nullptr;
};
