#pragma once

#include <QPointer>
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

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void btnApriPreventiviClick();
    void imgGuidaClick();

private:
    void formShow();

    QLineEdit *m_year;
    QPushButton *m_open;
    QLabel *m_memory;
    QPointer<TfrmReferti> m_cardScreen;
};
