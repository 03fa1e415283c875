#pragma once

#include <QList>
#include <QString>

#include <optional>

// The checks of Italian identifiers offered beside the fields of the staff
// card. Plain functions on text: no windows, no boxes.

// --- Partita IVA -----------------------------------------------------------

// True for 11 digits whose last one is the check digit of the first ten
// (odd positions added as they are, even positions doubled with the digits of
// the double added).
bool isValidPartitaIva(const QString &number);

// The town of the VAT office that issued the number, read from characters 8
// to 10; nothing when the code is not one of the 104 offices.
std::optional<QString> partitaIvaOffice(const QString &number);

// --- Codice fiscale --------------------------------------------------------

// True for 16 characters whose last one is the check letter of the first 15.
// Only the check letter is verified, not the layout of the code; the first 15
// characters must be 0-9 or A-Z (capitals).
bool isValidCodiceFiscale(const QString &code);

// --- Payment card ----------------------------------------------------------

// The Luhn check on the digits among the first 20 characters of the entry:
// the first digit (3, 4, 5 or 6) of a number that passes, nothing for a
// wrong number (failed check, no digits, or another first digit).
std::optional<int> cardKind(const QString &entry);

// The kind of card for a number that passed `cardKind`: for the first digit 3
// it is read from the first two characters of the trimmed entry. Nothing when
// the first digit 3 is followed by a pair no kind is known for.
std::optional<QString> cardKindName(int firstDigit, const QString &entry);

// --- IBAN ------------------------------------------------------------------

// The digit string the IBAN remainder is taken of: blanks removed, letters
// a-z in capitals, the first "IBAN" removed, the first four characters moved
// to the end, and every letter A-Z written as its number 10-35. Any other
// character is left in place (and makes the IBAN invalid).
QString ibanDigits(const QString &text);

// One step of the remainder: the digits appended to the remainder so far,
// and the new remainder (the number read, mod 97).
struct Mod97Step {
    QString piece;
    QString remainder;
    bool operator==(const Mod97Step &) const = default;
};

// The remainder of a digit string divided by 97, piece by piece so that no
// number read has more than nine digits: 9 digits first, then 9 − n digits
// after a remainder of n digits. Empty for a text that is empty or holds a
// character other than 0-9.
QList<Mod97Step> mod97Steps(const QString &digits);
std::optional<int> mod97(const QString &digits);

// True when the remainder of the rearranged IBAN divided by 97 is 1.
bool isValidIban(const QString &text);
