#pragma once

// Finding and working the controls of a screen as the user does, for the
// tests of the screens.
#include "findcontrol.h"
#include "ui/scriptedplatform.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QListView;
class QTableView;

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

// Runs `action` inside the application's event loop, as a user's click runs,
// and answers whether it asked the program to end.
bool endsTheProgram(const std::function<void()> &action);

// How far, in pixels, the centre of the named panel lies from the centre of
// the window once the window has `size` (a maximised window on a screen of
// that size).
int panelOffCentre(QWidget &window, const QString &panelName, const QSize &size);

// Whether the label shows its whole text in the room it has.
bool showsWholeText(const QLabel *label);

// The names of the highlight rectangles ("eff...") on view on the screen.
QStringList highlightsOnView(QWidget &screen);

// The export grid of an export screen ("grdRecords").
QTableView *gridOf(QWidget &screen);
// The texts of the grid's row, left to right.
QStringList rowOf(QTableView *grid, int row);

// The scripted platform whose boxes take the focus as real modal boxes do:
// while a box is up its window is the active one, so the field being edited
// loses the focus to another window. The screen under it is active again
// only when the test makes it so (as the window manager would).
class FocusTakingPlatform : public ui::ScriptedPlatform
{
public:
    void message(const QString &text) override;
    void dialog(ui::BoxKind kind, const QString &text) override;

private:
    void takeTheFocus();
};
