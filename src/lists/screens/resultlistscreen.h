#pragma once

#include "lists/resultlist.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

// The result panel (`panContainer`) shared by the search and listing screens:
// the find entry `txtTrova` with `btnTrova`, the sorted list `lstRecords` in
// Courier New, `btnStampa` that prints the list under the screen's title,
// `btnChiudi`, and the explanatory labels `lblRigo01` to `lblRigo03`. The
// screen that holds it fills the list and decides what a pick and a close do.
// The result list `lstRecords` over a model of lines: one fixed-pitch text
// line per item, black, never cut (items are 1600 wide, or as wide as the
// longest line), scrolled sideways, one selected line at most.
QListView *createResultListView(const ResultListModel &model, QWidget *parent);

class ResultListScreen : public QWidget
{
    Q_OBJECT
public:
    enum CountLine { WithoutCountLine, WithCountLine };

    // `reportTitle` heads the printed list. With a count line the panel also
    // holds `lblTrovate`, in dark cyan, above its buttons.
    explicit ResultListScreen(const QString &reportTitle, CountLine countLine = WithoutCountLine,
                              QWidget *parent = nullptr);

    ResultListModel &model() { return m_model; }
    const ResultListModel &model() const { return m_model; }
    void setLines(ResultLines lines);
    void setLines(const std::vector<ResultLine> &lines);
    void clearLines();

    // The line selected in the list, or -1.
    int selectedRow() const;
    void selectRow(int row);
    // The 0-based index of the card of the selected line, or -1.
    qint64 selectedRecordIndex() const;

    // What showing a list screen does: the last search key of the find is
    // emptied, the first line (if any) selected and `txtTrova` emptied.
    void resetFind();
    QString lastKey() const { return m_lastKey; }
    // Empties `txtTrova` and gives it the focus.
    void clearFindEntry();
    void focusFindEntry();
    // The count line `lblTrovate` (only with WithCountLine).
    void setCountLine(const QString &text);

    // btnTrovaClick and btnStampaClick.
    void findNext();
    void print();

signals:
    // A double-click on the list: the screen's own action on the selected
    // line (-1 when no line is selected).
    void pickRequested(int row);
    // btnChiudi.
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_reportTitle;
    QString m_lastKey;
    ResultListModel m_model;
    QLineEdit *m_txtTrova = nullptr;
    QPushButton *m_btnTrova = nullptr;
    QListView *m_lstRecords = nullptr;
    QLabel *m_lblTrovate = nullptr;
};
