#pragma once

#include "lists/resultlist.h"
#include "lists/resultlistscreen.h"

#include <QDialog>

#include <functional>
#include <vector>

// The frame of the per-use search and listing screens: a dialog holding the
// result panel `panContainer`. A double-click on a line hands the index of
// the card the line was built from to pickCard(), then the screen closes;
// btnChiudi closes it; closing empties the list.
class ResultListDialog : public QDialog
{
    Q_OBJECT
protected:
    // `reportTitle` heads the printed list.
    ResultListDialog(const QString &objectName, const QString &windowTitle,
                     const QString &reportTitle, ResultListScreen::CountLine countLine,
                     QWidget *parent);

    ResultListScreen *results() const { return m_results; }

    // What a listing screen does as it shows: the list filled with what
    // `collect` finds, the find reset and the find entry focused. A failing
    // archive ends the list silently; what was found before stays.
    void fillList(const std::function<void(ResultLines &found)> &collect);

    // A double-click on a line (-1: no line selected): the card of the line
    // goes to the caller through pickCard(), then the screen closes, also
    // when the card cannot be read.
    void pickLine(int row);
    // Hands the card at a 0-based index of the screen's file to the caller.
    // May throw ArchiveAccessError.
    virtual void pickCard(qint64 index) = 0;

    void done(int result) override;

private:
    ResultListScreen *m_results = nullptr;
};
