#pragma once

#include "shell/loginwait.h"
#include "ui/screens.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class TfrmCambiaPassword;

namespace ui {
class FieldEditing;
}

// The login screen, the program's main window: only the right password leads
// on to the start screen; leaving it ends the program.
class TfrmPassword : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPassword(QWidget *parent = nullptr);

    void setStartScreen(QWidget *startScreen) { m_startScreen = ui::existing(startScreen); }
    void setStartScreen(ui::ScreenSource<QWidget> startScreen) { m_startScreen = std::move(startScreen); }
    void setChangeScreen(TfrmCambiaPassword *changeScreen);
    void setChangeScreen(ui::ScreenSource<TfrmCambiaPassword> changeScreen)
    {
        m_changeScreen = std::move(changeScreen);
    }

public slots:
    void cmdOKClick();
    void btnCambiaPasswordClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void updateOkEnabled();
    // Shown again after the change screen closes: empty entry with the focus.
    void showAgain();

    QLineEdit *m_password;
    QPushButton *m_ok;
    ui::ScreenSource<QWidget> m_startScreen;
    ui::ScreenSource<TfrmCambiaPassword> m_changeScreen;
    ui::FieldEditing *m_editing;
    bool m_leaving = false; // Esci was pressed
    LoginWait m_wait;
};
