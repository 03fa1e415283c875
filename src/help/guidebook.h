#pragma once

#include <QString>

class GuidePictures;

// The printed guide, "Guida.pdf": a title page, the contents (each entry a
// link to its page), the chapters that teach the program with the pictures of
// its screens, every message with its cause and what to do, every key, and
// the help pages of the screens. Laid out with Qt's text document into a PDF
// file, numbered at the foot. Needs a QGuiApplication (fonts). Answers false
// when the file cannot be written.
bool writeGuideBook(const QString &path, const GuidePictures &pictures);
