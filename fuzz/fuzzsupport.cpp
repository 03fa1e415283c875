/*
 * Converts raw fuzz input into texts and ends the process when a property fails. The conversions
 * keep no state, while useUserLocale changes the C locale of the whole process, which is why the
 * targets call it from LLVMFuzzerInitialize, before the first input.
 */
#include "fuzzsupport.h"

#include "records/cp1252.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

void fail(const char *file, int line, const char *property, const QString &detail)
{
    const QByteArray message = QByteArray(file) + ':' + QByteArray::number(line)
        + ": property does not hold: " + property + '\n' + detail.toUtf8() + '\n';
    std::fputs(message.constData(), stderr);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

void useUserLocale()
{
    std::setlocale(LC_ALL, "");
}

QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

QString typedText(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

QString utf16Text(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size() / 2);
    // Pairs are little-endian: bytes 41 00 give U+0041. The bound on i + 1 drops an odd last byte.
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const auto low = static_cast<unsigned char>(bytes[i]);
        const auto high = static_cast<unsigned char>(bytes[i + 1]);
        text.append(QChar(static_cast<char16_t>(low | (high << 8))));
    }
    return text;
}

QString throughCodePage(const QString &text)
{
    return fromCp1252(toCp1252(text));
}

QString printable(const QString &text)
{
    QString shown;
    for (QChar c : text) {
        // The backslash is escaped too, as \x5c, so typed text that looks like an escape cannot be
        // mistaken for one.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'\\') {
            shown += QStringLiteral("\\x")
                + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        } else {
            shown += c;
        }
    }
    return u'"' + shown + u'"';
}

QString printable(const QByteArray &bytes)
{
    return printable(QString::fromLatin1(bytes));
}

} // namespace fuzz
