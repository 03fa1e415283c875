#pragma once

#include <QList>
#include <QString>

#include <utility>

class QWidget;

// Screen readers say a control by its accessible name. Buttons with a caption
// have one already; fields, lists and picture buttons get theirs here, from
// what a sighted user reads beside them, in this order:
// - the label of the field by the program's naming convention, "lblCognome"
//   (or the title "titCognome") for "txtCognome", also for lst, chk and cbo
//   controls,
// - the label whose buddy the control is,
// - the label laid out just before it (its caption in a row, or above it in
//   a column),
// - the hint the screen shows in its hint bar for the control,
// - its tooltip.
// A control that already has an accessible name keeps it.
namespace ui {

// Names every control of the application as it is first polished (shown), so
// every screen, including the ones created later, is named without work of
// its own; panels read as panes and passwords stay unspoken. Installed once,
// at start-up.
void nameControlsForScreenReaders();

// Password fields never tell a screen reader their characters: the text
// events of a field that hides what is typed carry dots instead. Installed by
// nameControlsForScreenReaders(); on its own for the tests.
void keepPasswordsFromScreenReaders();

// Names the screen's controls that no label or hint names (a picture with no
// caption, a list): pairs of control name and what a reader says for it.
void setScreenReaderNames(QWidget *screen, const QList<std::pair<QString, QString>> &names);

// The name the control gets by the rules above; empty when none applies.
QString screenReaderName(const QWidget *control);

// Whether the control is one a screen reader user works (field, list, button,
// picture button) and so needs a name.
bool needsScreenReaderName(const QWidget *control);

} // namespace ui
