// The Windows-1252 codec: every byte string survives a read and a write
// unchanged, and every text is written one byte per character, each byte
// reading back as its character or, for a character the code page lacks, "?".
#include "fuzzsupport.h"

#include "records/cp1252.h"

#include <QHash>

namespace {

// The character each byte reads as, and the byte of each such character.
const QHash<char16_t, char> &bytesByCharacter()
{
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        for (int b = 0; b < 256; ++b) {
            const QString c = fromCp1252(QByteArray(1, static_cast<char>(b)));
            t.insert(c.at(0).unicode(), static_cast<char>(b));
        }
        return t;
    }();
    return table;
}

void checkBytesRoundTrip(const QByteArray &bytes)
{
    const QString text = fromCp1252(bytes);
    FUZZ_CHECK(text.size() == bytes.size(), fuzz::printable(bytes));
    FUZZ_CHECK(toCp1252(text) == bytes, fuzz::printable(bytes));
    // Reading from a pointer and length is the same as reading the array.
    if (bytes.size() > 2)
        FUZZ_CHECK(fromCp1252(bytes.constData() + 1, bytes.size() - 2) == text.mid(1, bytes.size() - 2),
                   fuzz::printable(bytes));
}

// A character outside the basic plane (a surrogate pair) is one character.
qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

void checkTextWrite(const QString &text)
{
    const QByteArray bytes = toCp1252(text);
    FUZZ_CHECK(bytes.size() == characterCount(text), fuzz::printable(text));
    // Character by character: its own byte, or "?" when the code page has none.
    qsizetype at = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++at) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const auto known = bytesByCharacter().constFind(c.unicode());
        const char expected = !c.isSurrogate() && known != bytesByCharacter().constEnd() ? *known : '?';
        FUZZ_CHECK(bytes[at] == expected,
                   QStringLiteral("%1 at %2").arg(fuzz::printable(text), QString::number(i)));
    }
    // What was written reads back and writes again the same.
    FUZZ_CHECK(toCp1252(fromCp1252(bytes)) == bytes, fuzz::printable(text));
}

} // namespace

FUZZ_TARGET(input)
{
    checkBytesRoundTrip(input);
    checkTextWrite(fuzz::utf16Text(input));
    checkTextWrite(fuzz::typedText(input));
}
