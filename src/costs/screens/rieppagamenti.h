#pragma once

#include "costs/costsummary.h"
#include "lists/resultlist.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListView;

// The cost summary of one selection: the scope title, the projects started in
// the interval (sorted by name), the total paid and the interval, with a find
// over the lines and a print of the whole summary. Created by the selection
// screen for each summary, shown modally, discarded when closed. The opener
// computes the summary before showing it, so that an archive that cannot be
// read never looks like a year that cost nothing; shown without that, the
// screen computes it as it shows.
class TfrmRiepPagamenti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepPagamenti(QWidget *parent = nullptr);

    // The selection the screen summarises when it is shown.
    void setSelection(const CostSummarySelection &selection);
    // Reads the archive and puts the summary on the screen; false, with
    // nothing put on it, when the archive could not be read.
    bool computeSummary();

signals:
    // One whole copy has gone to the printer.
    void copyPrinted();

public slots:
    // Closing empties the list.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void btnTrovaClick();
    void btnStampaClick();
    void imgGuidaClick();

private:
    // The panel takes the window's width, and the lines a font in which they
    // show whole, the amount paid at their end included.
    void fitToWindow();
    void formShow();
    void showSummary(CostSummary &summary); // takes the summary's lines
    int selectedRow() const;
    void selectRow(int row);

    std::optional<CostSummarySelection> m_selection;
    bool m_computed = false;
    QList<qint64> m_unreadableCards;
    ResultListModel m_lines;
    QListView *m_lstRecords = nullptr;
    class QFrame *m_panel = nullptr;
    QLabel *m_titTipologia = nullptr;
    QLabel *m_lblTotCosti = nullptr;
    QLabel *m_lblIntervallo = nullptr;
    QLabel *m_lblConta = nullptr;
    QLineEdit *m_txtTrova = nullptr;
};
