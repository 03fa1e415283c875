#include "records/cp1252.h"

#include <array>

namespace {

// The characters of the bytes 80 to 9F. The five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D) stand for the control characters of the
// same number, so that they survive a read and a write unchanged.
constexpr std::array<char16_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t characterOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRange[byte - 0x80];
    return byte; // ASCII and 0xA0..0xFF coincide with Unicode
}

// The byte of a character, or '?' when the code page has none.
char byteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QByteArray toCp1252(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    const QChar *in = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = in[i];
        // A character outside the basic plane is one character, one "?".
        if (c.isHighSurrogate() && i + 1 < size && in[i + 1].isLowSurrogate())
            ++i;
        *out++ = c.isSurrogate() ? '?' : byteOf(c.unicode());
    }
    bytes.truncate(out - bytes.constData());
    return bytes;
}

char16_t fromCp1252Byte(unsigned char byte)
{
    return characterOf(byte);
}

QString fromCp1252(const char *bytes, qsizetype length)
{
    QString text(length, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < length; ++i)
        out[i] = QChar(characterOf(static_cast<unsigned char>(bytes[i])));
    return text;
}

QString fromCp1252(const QByteArray &bytes)
{
    return fromCp1252(bytes.constData(), bytes.size());
}
