#pragma once

#include "ui/screens.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class TfrmReferti;

// The year selection of the project archive: the user picks the calendar
// year whose file the project card screen works on. Choosing a year touches
// no file.
class TfrmMenuReferti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuReferti(QWidget *parent = nullptr);

    // The one project card screen, which Apri opens on the chosen year.
    void setCardScreen(TfrmReferti *cardScreen);
    void setCardScreen(ui::ScreenSource<TfrmReferti> cardScreen);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void btnApriPreventiviClick();
    void imgGuidaClick();

private:
    void formShow();
    TfrmReferti *cardScreen() const { return m_cardScreen ? m_cardScreen() : nullptr; }

    QLineEdit *m_year;
    QPushButton *m_open;
    QLabel *m_memory;
    ui::ScreenSource<TfrmReferti> m_cardScreen;
};
