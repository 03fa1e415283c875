#pragma once

// Finding and working the controls of a screen as the user does, for the
// tests of the screens.
#include <QString>
#include <QStringList>
#include <QWidget>

class QListView;
class QTableView;

// The screen's control of that name; a test that names a missing control
// stops at once.
template <class T = QWidget>
T *control(QWidget &screen, const QString &name)
{
    T *found = screen.findChild<T *>(name);
    if (!found)
        qFatal("control %s not found", qPrintable(name));
    return found;
}

// A mouse click on the named control.
void click(QWidget &screen, const QString &name);

// The result list of a list screen ("lstRecords").
QListView *resultList(QWidget &screen);
// Its lines, top to bottom.
QStringList resultLines(QWidget &screen);
// Double-clicks the line at `row` of the result list, inside its text.
void doubleClickResult(QWidget &screen, int row);
// The first word of each line (the surname or the project's name).
QStringList firstWords(const QStringList &lines);

// The export grid of an export screen ("grdRecords").
QTableView *gridOf(QWidget &screen);
// The texts of the grid's row, left to right.
QStringList rowOf(QTableView *grid, int row);
