/*
 * Holds each line as a small record pointing into a byte block, so that sorting moves records
 * while the characters stay where they are. An appended text goes to the last block as
 * Windows-1252 bytes, or to m_wide when it has no exact conversion; the WideLine bit in the
 * record's length tells the two apart. Byte lines carry a key made of their first eight places,
 * which settles much of the sorting, but one wide line makes the whole list compare as texts. To
 * insert into a sorted list, ask upperBound first, then append, then call moveLastTo.
 */
#include "lists/resultlines.h"

#include "lists/listorder.h"
#include "records/cp1252.h"
#include "records/storedtext.h"

#include <algorithm>
#include <cstring>

namespace {

// Room is taken in large steps of address space, which costs no memory until
// it is written, so that the lines are never copied to a larger block as they
// grow.
constexpr qsizetype BytesRoomStep = qsizetype(64) << 20;
constexpr size_t LinesRoomStep = size_t(1) << 20;

// Grows to the largest of the need, twice the capacity and LinesRoomStep: from nothing, one line
// reserves 1,048,576 places, and the next growth 2,097,152. Doubling keeps regrowth rare when
// lines come one at a time.
template <class Items>
void makeRoom(Items &items, size_t more)
{
    if (items.size() + more <= items.capacity())
        return;
    items.reserve(std::max(items.size() + more, std::max(2 * items.capacity(), LinesRoomStep)));
}

} // namespace

// Maps with the parameter, not with m_capacity: m_data is declared first, so it is initialised
// before m_capacity has a value.
ResultLines::Block::Block(qsizetype capacity)
    : m_data(static_cast<char *>(largememory::map(size_t(capacity)))), m_capacity(capacity)
{
}

ResultLines::Block::~Block()
{
    largememory::unmap(m_data, size_t(m_capacity));
}

// Checks no bounds: blockFor must have found room for these bytes first.
quint32 ResultLines::Block::add(QByteArrayView bytes)
{
    const qsizetype start = m_size;
    std::memcpy(m_data + start, bytes.data(), size_t(bytes.size()));
    m_size += bytes.size();
    return quint32(start);
}

// Only the last block is considered, so room left in earlier ones stays unused. A block held by
// another list too is passed over, because its fill level lives in the block and an add here would
// change it for both. A line longer than 64 MiB gets a block of its own size.
ResultLines::Block &ResultLines::blockFor(qsizetype bytes)
{
    if (m_blocks.empty() || m_blocks.back().use_count() > 1 || !m_blocks.back()->hasRoomFor(bytes))
        m_blocks.push_back(std::make_shared<Block>(std::max(bytes, BytesRoomStep)));
    return *m_blocks.back();
}

void ResultLines::append(QByteArrayView cp1252Text, qint64 recordIndex)
{
    Block &block = blockFor(cp1252Text.size());
    // blockFor has to run before this, as it may push a block: the index stored here is that of
    // the last block, the one just written to.
    const Line line{sortKeyOf(cp1252Text), block.add(cp1252Text), quint32(cp1252Text.size()),
                    recordIndex, quint32(m_blocks.size() - 1)};
    makeRoom(m_lines, 1);
    m_lines.push_back(line);
    m_longest = std::max(m_longest, int(cp1252Text.size()));
}

void ResultLines::append(const QString &text, qint64 recordIndex)
{
    if (const std::optional<QByteArray> bytes = toCp1252Exactly(text)) {
        append(QByteArrayView(*bytes), recordIndex);
        return;
    }
    // For a wide line, start is an index into m_wide, taken before the push, and length holds only
    // the flag, not a count. The key can be 0 because sortForList reads no keys once m_wide has an
    // entry.
    m_lines.push_back({0, quint32(m_wide.size()), WideLine, recordIndex, 0});
    m_wide.push_back(text);
    m_longest = std::max(m_longest, int(text.size()));
}

void ResultLines::append(const ResultLines &source, qsizetype first, qsizetype end)
{
    // Each block of the source once among these blocks (a shared copy).
    std::vector<quint32> blockOf(source.m_blocks.size());
    for (size_t b = 0; b < source.m_blocks.size(); ++b) {
        const std::shared_ptr<Block> &block = source.m_blocks[b];
        const auto same = std::find(m_blocks.begin(), m_blocks.end(), block);
        // Taken before the push, which would invalidate the iterator. For a block not yet here it
        // equals the old size, the index the push gives it: blocks A, B here and B, C in the
        // source give 1 and 2.
        blockOf[b] = quint32(same - m_blocks.begin());
        if (same == m_blocks.end())
            m_blocks.push_back(block);
    }
    makeRoom(m_lines, size_t(std::max<qsizetype>(0, end - first)));
    for (qsizetype row = first; row < end; ++row) {
        Line line = source.m_lines[size_t(row)];
        if (line.length & WideLine) {
            line.start = quint32(m_wide.size());
            // line.start already holds the new index, so the old one is read from the source's
            // record again.
            m_wide.push_back(source.m_wide[source.m_lines[size_t(row)].start]);
        } else {
            line.block = blockOf[line.block];
            m_longest = std::max(m_longest, int(line.length));
        }
        m_lines.push_back(line);
    }
}

void ResultLines::clear()
{
    // Each block that no other list holds is unmapped here; a shared one lives on with its other
    // holders.
    m_blocks = {};
    m_wide = {};
    m_lines = {};
    m_longest = 0;
}

QString ResultLines::text(qsizetype row) const
{
    const Line &line = m_lines[size_t(row)];
    if (line.length & WideLine)
        return m_wide[line.start];
    const QByteArrayView bytes = bytesOf(line);
    return fromCp1252(bytes.data(), bytes.size());
}

// Letters differing only in case give the same key, so "ab" and "AB" share one. Equal keys do not
// prove equal lines: longer lines may differ after the eighth byte, so the sort has to look
// further.
quint64 ResultLines::sortKeyOf(QByteArrayView bytes)
{
    // The first eight places, the first one highest; a shorter line is
    // padded with the lowest place, so that a key that sorts before another
    // always belongs to a line that does.
    const StoredListOrder order;
    quint64 key = 0;
    for (qsizetype i = 0; i < 8; ++i)
        key = (key << 8) | (i < bytes.size() ? order.place(bytes[i]) : 0);
    return key;
}

// For byte lines only: a wide line's start is no block offset. The view points into the block, so
// reordering m_lines does not disturb it.
QByteArrayView ResultLines::bytesOf(const Line &line) const
{
    return QByteArrayView(m_blocks[line.block]->data() + line.start, line.length);
}

void ResultLines::sortForList()
{
    const auto textOf = [&](const Line &line) {
        return (line.length & WideLine) ? m_wide[line.start]
                                        : fromCp1252(bytesOf(line).data(), bytesOf(line).size());
    };
    if (!m_wide.empty()) {
        // A rare list with a line the code page lacks compares as texts.
        std::sort(m_lines.begin(), m_lines.end(), [&](const Line &a, const Line &b) {
            return compareListText(textOf(a), textOf(b)) < 0;
        });
        return;
    }
    // The first sixteen places of each line in hand, so that most
    // comparisons look at no line at all.
    struct Entry {
        quint64 first;
        quint64 second;
        quint32 line;
    };
    std::vector<Entry, LargeMemoryAllocator<Entry>> entries;
    entries.reserve(m_lines.size());
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const QByteArrayView bytes = bytesOf(m_lines[i]);
        // The second key covers bytes 8 to 15. A line of 11 bytes puts its last three places on
        // top, followed by five zeros; one of eight or fewer gets 0.
        entries.push_back({m_lines[i].sortKey,
                           sortKeyOf(bytes.size() > 8 ? bytes.sliced(8) : QByteArrayView()),
                           quint32(i)});
    }
    const StoredListOrder order;
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (a.second != b.second)
            return a.second < b.second;
        // Both keys are equal here, so the bytes they cover are in equal places and need no second
        // look. Lines of 20 and 30 bytes compare from byte 16 to 19, and if those agree too the
        // shorter goes first. Lines that compare equal end in no particular order.
        const QByteArrayView textA = bytesOf(m_lines[a.line]);
        const QByteArrayView textB = bytesOf(m_lines[b.line]);
        return order.compare(textA, textB, std::min<qsizetype>({16, textA.size(), textB.size()})) < 0;
    });
    // The lines put in their places where they are, one cycle of moves at a
    // time, without a second list.
    for (size_t place = 0; place < entries.size(); ++place) {
        // An entry's line is the present row of the record that belongs at this place. With C, A,
        // B the entries read 1, 2, 0: C is set aside, A moves to row 0, B to row 1, and C fills
        // row 2.
        if (entries[place].line == place)
            continue;
        const Line first = m_lines[place];
        size_t hole = place;
        while (entries[hole].line != place) {
            const size_t from = entries[hole].line;
            m_lines[hole] = m_lines[from];
            // Marks the place as settled, so that the outer loop passes over it later.
            entries[hole].line = quint32(hole);
            hole = from;
        }
        m_lines[hole] = first;
        entries[hole].line = quint32(hole);
    }
}

// Halving works only on a sorted list. For "b" among A, B, B, C it tries row 2, equal, then row 3,
// greater, and answers 3. The answer is 0 for an empty list and size() when no line sorts after
// the text.
qsizetype ResultLines::upperBound(const QString &text) const
{
    qsizetype low = 0;
    qsizetype high = size();
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (compareListText(text, this->text(middle)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// Needs at least one line, and a row from 0 to size() - 1. The lines from row on move down by one;
// with the last row nothing moves.
void ResultLines::moveLastTo(qsizetype row)
{
    std::rotate(m_lines.begin() + row, m_lines.end() - 1, m_lines.end());
}

StoredLine &StoredLine::text(QByteArrayView fixed)
{
    m_bytes.append(fixed.data(), size_t(fixed.size()));
    return *this;
}

// With width 5, "AB" gets three blanks and "ABCDEFG" becomes "ABCDE". The width must not be
// negative.
StoredLine &StoredLine::fitted(QByteArrayView text, int width)
{
    const qsizetype kept = std::min<qsizetype>(text.size(), width);
    m_bytes.append(text.data(), size_t(kept));
    if (kept < width)
        m_bytes.append(size_t(width - kept), ' ');
    return *this;
}

StoredLine &StoredLine::fittedPair(QByteArrayView first, QByteArrayView second, int width)
{
    // Cutting is measured from here, so the fields already in the line stay whole. "AB" and "CD"
    // give "AB C" at width 4 and "AB CD" with two blanks at width 7.
    const size_t start = m_bytes.size();
    m_bytes.append(first.data(), size_t(first.size())).append(1, ' ')
        .append(second.data(), size_t(second.size()));
    const size_t length = m_bytes.size() - start;
    if (length > size_t(width))
        m_bytes.resize(start + size_t(width));
    else
        m_bytes.append(size_t(width) - length, ' ');
    return *this;
}
