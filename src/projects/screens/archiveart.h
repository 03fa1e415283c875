#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures of the project archive's screens, drawn by the program itself.

// A section tab: `selected` is the _B image (the section on view), otherwise
// the _A image (clickable).
QPixmap sectionTabPixmap(const QString &caption, bool selected);
