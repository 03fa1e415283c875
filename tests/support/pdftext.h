#pragma once

#include <QString>

// Whether pdftotext (poppler-utils) can be run to read printed documents back.
bool havePdfToText();

// The text of a PDF as `pdftotext -raw` reads it, in drawing order; pages are
// separated by form feeds.
QString pdfText(const QString &path);
