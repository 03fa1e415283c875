#pragma once

#include <QByteArray>
#include <QString>

// The Windows-1252 code page, one byte per character, as the record files and
// every exported file hold their text.

// A character the code page cannot represent becomes "?".
QByteArray toCp1252(const QString &text);
QString fromCp1252(const QByteArray &bytes);
QString fromCp1252(const char *bytes, qsizetype length);
// The character of one byte.
char16_t fromCp1252Byte(unsigned char byte);
