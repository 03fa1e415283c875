#pragma once

#include <QString>

namespace ui {

// Whether the system's opener would run the file rather than open it in an
// application: a program, a script, a desktop entry or a shortcut. Each
// system has its own marks; the file-name endings all of them share are
// in systemopener.cpp.
bool systemWouldRun(const QString &path);

// The endings (lower case, without the dot) of files that some system runs
// when asked to open them.
bool hasRunnableEnding(const QString &fileName);

} // namespace ui
