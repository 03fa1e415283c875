#pragma once

#include "costs/costsummary.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The cost summary selection: the user types the year and, if wanted, the
// scope, picks the day and month of both ends of the interval and asks for
// the summary, which opens in its own screen over this one. Closing returns
// to the start screen.
class TfrmMenuRiepilogoPagamenti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogoPagamenti(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void btnVisualizzaClick();

private:
    void formShow();
    void mirrorYear();
    void reportFailure(const Verdict &failure);
    void openSummary(const CostSummarySelection &selection);
    QComboBox *pickList(const char *name, const QStringList &items);

    // The panel is as wide as the intro's first line, within the window, so
    // that the sentence reads in its two lines.
    void fitPanelToIntro();
    class QFrame *m_panel = nullptr;
    QLabel *m_intro = nullptr;
    QLineEdit *m_txtAnno = nullptr;
    QLineEdit *m_txtTipologia = nullptr;
    QComboBox *m_txtGiornoInizio = nullptr;
    QComboBox *m_txtMeseInizio = nullptr;
    QComboBox *m_txtGiornoFine = nullptr;
    QComboBox *m_txtMeseFine = nullptr;
    QLabel *m_lblAnnoInizio = nullptr;
    QLabel *m_lblAnnoFine = nullptr;
    QLabel *m_lblDataInizio = nullptr;
    QLabel *m_lblDataFine = nullptr;
    QLabel *m_lblFile = nullptr;
    QLabel *m_lblAttendere = nullptr;
    QPushButton *m_btnVisualizza = nullptr;
    // Enter moves along these, from the year to the button.
    QList<QWidget *> m_enterChain;
};
