#pragma once

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <array>

// The order of a result list: character by character, the letters a to z
// taken as A to Z and every other character by its code (no locale rules); a
// line that begins another goes before it. The lists compare lines both as
// texts and as they hold them, one Windows-1252 byte a character; both forms
// take the weight of a character from listOrderWeight, so they cannot
// disagree.

// The weight of a character in the list's order: characters of equal weight
// compare equal.
constexpr char16_t listOrderWeight(char16_t code)
{
    return (code >= u'a' && code <= u'z') ? char16_t(code - (u'a' - u'A')) : code;
}

// Negative, zero or positive as a sorts before, with or after b.
int compareListText(const QString &a, const QString &b);

// The list's order on Windows-1252 bytes, without making texts of them:
// bytes compare as the weights of their characters.
class StoredListOrder
{
public:
    StoredListOrder() : m_places(placesOfBytes()) {}

    // The byte's place in the order, 0 to 255: a lower place sorts first,
    // equal places compare equal.
    quint8 place(char byte) const { return m_places[quint8(byte)]; }

    // Negative, zero or positive as a sorts before, with or after b, as
    // compareListText on their texts. The comparison starts at byte `from`,
    // where the bytes before it are known to be in equal places.
    int compare(QByteArrayView a, QByteArrayView b, qsizetype from = 0) const
    {
        const qsizetype common = std::min(a.size(), b.size());
        for (qsizetype i = from; i < common; ++i) {
            const quint8 pa = place(a[i]);
            const quint8 pb = place(b[i]);
            if (pa != pb)
                return pa < pb ? -1 : 1;
        }
        if (a.size() == b.size())
            return 0;
        return a.size() < b.size() ? -1 : 1;
    }

private:
    static const std::array<quint8, 256> &placesOfBytes();

    const std::array<quint8, 256> &m_places;
};
