#include "lists/listorder.h"

#include "records/cp1252.h"

int compareListText(const QString &a, const QString &b)
{
    const qsizetype common = qMin(a.size(), b.size());
    const QChar *pa = a.constData();
    const QChar *pb = b.constData();
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t ca = listOrderWeight(pa[i].unicode());
        const char16_t cb = listOrderWeight(pb[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

const std::array<quint8, 256> &StoredListOrder::placesOfBytes()
{
    // Each byte's place is the rank of its character's weight among the
    // weights of all 256 bytes, so that places keep the weights' order in
    // one byte.
    static const std::array<quint8, 256> places = [] {
        std::array<char16_t, 256> weight{};
        for (int byte = 0; byte < 256; ++byte)
            weight[size_t(byte)] = listOrderWeight(fromCp1252Byte(quint8(byte)));
        std::array<char16_t, 256> sorted = weight;
        std::sort(sorted.begin(), sorted.end());
        std::array<quint8, 256> rank{};
        for (int byte = 0; byte < 256; ++byte) {
            const auto at = std::lower_bound(sorted.begin(), sorted.end(), weight[size_t(byte)]);
            rank[size_t(byte)] = quint8(at - sorted.begin());
        }
        return rank;
    }();
    return places;
}
