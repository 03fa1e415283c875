#pragma once

#include <QString>

class QWidget;

// Tells a screen reader user something the focus does not: where they are
// after a move to another card, what the hint bar now says. Qt 6.4 has no
// announcement event; each window has instead a notification object of its
// own, which takes the text as its name and is shown anew: readers speak a
// notification as it appears (Orca: "notifica", then the text), wherever the
// focus is, and leave the focus where it is.
namespace ui {

void announce(QWidget *screen, const QString &text);

// What the last announcement of the screen's window said; empty before the first.
QString lastAnnouncement(const QWidget *screen);

// "Scheda 3 di 10: Rossi Mario"; without a count "Scheda 3: Rossi Mario",
// without a name "Scheda 3 di 10".
QString cardAnnouncement(qint64 position, qint64 count, const QString &name);
// What a new, empty card is called.
QString newCardAnnouncement();

} // namespace ui
