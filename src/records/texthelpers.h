#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Text, date and amount helpers shared by every screen and record.
// Positions are 1-based, as everywhere in the program's screens.

// The text without leading and trailing characters whose codes are 0 to 32.
QString Trim(const QString &s);
// A field's text as every exported document (the spreadsheets and the RTF
// sheet) carries it: trimmed; each line break (CR LF, CR or LF) one LF, which
// each document writes in its own form; a tab one blank; every other control
// character (codes 0 to 31, 127 to 159) left out. No reader of either format
// takes a raw control character for text, and some stop reading at one.
QString ExportedText(const QString &s);
// The letters a to z turned into A to Z; every other character unchanged.
QString UpperCase(const QString &s);
// The letters A to Z turned into a to z; every other character unchanged.
QString lowerCaseAscii(const QString &s);
QString Left(const QString &s, int n);
QString Right(const QString &s, int n);
QString Mid(const QString &s, int from, int n);
// True when every character is 0 to 9; true for an empty text.
bool IsNumeric(const QString &s);

// Reads a date text with the program's fixed format (dd/mm/yyyy, day and month
// of one to four digits, optional year, two-digit years by the window that
// starts at today's year minus 50). Answers nothing when the text is no date.
std::optional<QDate> parseDate(QStringView s, const QDate &today);
bool IsDate(const QString &s, const QDate &today);
// dd/mm/yyyy, whatever the user's regional settings.
QString formatDate(const QDate &date);

// x × 10ⁿ + 0.5 truncated towards zero, divided by 10ⁿ, for x >= 0.
// Negative values round symmetrically (half away from zero), so that a
// negative amount that needs no rounding keeps its value.
double RoundTo(double x, int n);

// The general number form: decimal comma, no thousands separator, no trailing
// zeros, up to 15 significant digits, exponent form from 1E15 on.
QString formatGeneralNumber(double value);
// Reads a number as an amount field holds it: optional blanks, sign, digits
// with at most one decimal comma, optional exponent, optional blanks.
std::optional<double> parseAmountNumber(QStringView s);
// The text an amount field takes when it is left (12 -> 12,00, ,5 -> 0,50,
// 12,34567 -> 12,3457, anything unreadable -> 0,00).
QString NormalizeAmount(const QString &text);
// Whether NormalizeAmount reads the text as the amount written: an empty
// text, or a number it can round. Any other text it would turn into 0,00.
bool IsReadableAmount(const QString &text);
// A pasted amount read as people write amounts: the euro sign and blanks go,
// thousands dots go ("1.250,50", "1.250"), and a lone point followed by one
// or two digits is the decimal separator ("1250.50", "12.5"). What is left
// then meets the amount fields' typing filter like any typed text.
QString amountFromPaste(const QString &pasted);
