#pragma once

#include <QString>

// The printed guide, "Guida.pdf": a title page, the contents, and every help
// page of the program as a chapter of its own, each starting on a new page,
// numbered at the foot. Laid out with Qt's text document into a PDF file.
// Needs a QGuiApplication (fonts). Answers false when the file cannot be written.
bool writeGuideBook(const QString &path);
