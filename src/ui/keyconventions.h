#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace ui {

// The keys every screen of the program answers the same way, whatever kind
// of window it is: Enter (or the keypad's Enter) on a focused push button
// presses it, as Space does. Installed once on the application, it serves
// every screen, the single ones as well as the dialogs.
void installKeyConventions();

// The arrow keys move the focus among the controls of a grid as they are
// laid out: Left and Right along a row, Up and Down along a column (rows of
// different lengths keep to the nearest column). The grid's owner is
// `parent`.
void arrowKeysMoveAmong(const QList<QList<QWidget *>> &rows, QObject *parent);

} // namespace ui
