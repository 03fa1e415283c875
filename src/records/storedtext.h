#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// Texts as the record files store them, Windows-1252 bytes, compared and cut
// without turning them into QStrings: one byte is one character, so the
// rules of the program's texts hold byte for byte.

// Without leading and trailing bytes 0 to 32, as Trim does with characters.
QByteArrayView trimStored(QByteArrayView text);

// The text in Windows-1252 when every character has a byte there; nothing
// otherwise (such a text occurs in no stored text).
std::optional<QByteArray> toCp1252Exactly(const QString &text);

// A short stored text (a date, a number) as characters, held on the stack,
// for the readers of dates and numbers; longer texts are cut.
class ShortStoredText
{
public:
    static constexpr qsizetype Longest = 64;
    explicit ShortStoredText(QByteArrayView stored);
    QStringView view() const { return QStringView(m_characters.data(), m_size); }

private:
    std::array<char16_t, Longest> m_characters;
    qsizetype m_size = 0;
};

// A text searched for in stored texts with the letters A to Z taken as a to
// z, as typed: blanks included, nothing else folded.
class FoldedNeedle
{
public:
    FoldedNeedle() = default;
    explicit FoldedNeedle(const QString &text);

    bool occursIn(QByteArrayView stored) const;

private:
    QByteArray m_folded;
    bool m_canOccur = true;
};

// The letters A to Z of Windows-1252 as a to z, every other byte as it is.
inline char foldAsciiLetter(char byte)
{
    return (byte >= 'A' && byte <= 'Z') ? char(byte - 'A' + 'a') : byte;
}
