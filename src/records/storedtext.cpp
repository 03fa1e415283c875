/*
 * Trims, converts and searches texts in their stored Windows-1252 form. A FoldedNeedle converts
 * and folds the searched text once, when built, so that occursIn only compares bytes for each
 * stored text.
 */
#include "records/storedtext.h"

#include "records/cp1252.h"

#include <algorithm>
#include <cstring>

QByteArrayView trimStored(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Without the cast, letters such as "à" (0xE0) would be negative where char is signed and be
    // trimmed as blanks.
    const auto trimmable = [](char byte) { return static_cast<unsigned char>(byte) <= 32; };
    while (begin < end && trimmable(text[begin]))
        ++begin;
    while (end > begin && trimmable(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

std::optional<QByteArray> toCp1252Exactly(const QString &text)
{
    QByteArray bytes = toCp1252(text);
    // A "?" stands for a character the code page lacks unless the text
    // itself had one there; a character beyond the basic plane is two code
    // units and one byte.
    if (bytes.size() != text.size())
        return std::nullopt;
    // Equal sizes let one index address the same character in both texts.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '?' && text[i] != u'?')
            return std::nullopt;
    }
    return bytes;
}

ShortStoredText::ShortStoredText(QByteArrayView stored)
    : m_size(std::min(stored.size(), Longest))
{
    // Only the first m_size characters are ever written, and view() shows no more than those.
    for (qsizetype i = 0; i < m_size; ++i)
        m_characters[size_t(i)] = fromCp1252Byte(static_cast<unsigned char>(stored[i]));
}

FoldedNeedle::FoldedNeedle(const QString &text)
{
    const std::optional<QByteArray> bytes = toCp1252Exactly(text);
    m_canOccur = bytes.has_value();
    if (!bytes)
        return;
    m_folded = *bytes;
    for (char &byte : m_folded)
        byte = foldAsciiLetter(byte);
}

bool FoldedNeedle::occursIn(QByteArrayView stored) const
{
    if (!m_canOccur)
        return false;
    const qsizetype length = m_folded.size();
    // An empty needle, also a default-built one, occurs in every text; past here there is a first
    // byte to look for.
    if (length == 0)
        return true;
    const char *needle = m_folded.constData();
    const char first = needle[0];
    // The bound keeps stored[at + i] inside the text: 3 bytes in 5 are tried at 0 to 2, and a
    // longer needle never enters the loop.
    for (qsizetype at = 0; at + length <= stored.size(); ++at) {
        if (foldAsciiLetter(stored[at]) != first)
            continue;
        qsizetype i = 1;
        while (i < length && foldAsciiLetter(stored[at + i]) == needle[i])
            ++i;
        if (i == length)
            return true;
    }
    return false;
}
