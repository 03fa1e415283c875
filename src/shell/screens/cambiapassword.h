#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;
class TfrmPassword;

// Replaces the access password after checking the current one. It is reached
// only from the login screen and returns there when it closes.
class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(QWidget *parent = nullptr);

    void setLoginScreen(TfrmPassword *loginScreen) { m_loginScreen = loginScreen; }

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
    TfrmPassword *m_loginScreen = nullptr;
};
