#pragma once

// What Qt 6.4 leaves unsaid to a screen reader and the program says:
// - a list reached with the focus says its current line, the first one when
//   none is current yet (Qt says only "list with 3 items", and the first
//   Down then speaks the second line);
// - a pick list says its value when it takes the focus and at each change.
namespace ui {

// Installed once, at start-up, for every screen.
void speakCurrentItems();

// The hint bar of a card screen is the screen's status bar to a reader, named
// by its text. A new text is announced unless it only repeats the description
// of the control with the focus, which the reader says already.
void hintBarChanged(QWidget *bar, const QString &text);

} // namespace ui
