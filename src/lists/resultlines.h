#pragma once

#include "lists/largememory.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>
#include <vector>

// The lines of a result list held compactly: each line as its Windows-1252
// bytes, one byte a character, one after the other in a block, with the
// index of the card it was built from. Lines gathered apart are put
// together sharing their blocks, never copied. A hundred thousand lines take little
// more than their characters. A line with a character the code page lacks
// (never one built from a card) is kept as it is, beside the block.
class ResultLines
{
public:
    void append(QByteArrayView cp1252Text, qint64 recordIndex);
    void append(const QString &text, qint64 recordIndex);
    // Adds the lines of `source` from row `first` to `end` (excluded) after
    // these; the bytes are shared with `source`, not copied.
    void append(const ResultLines &source, qsizetype first, qsizetype end);
    void clear();

    qsizetype size() const { return qsizetype(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }
    QString text(qsizetype row) const;
    qint64 recordIndex(qsizetype row) const { return m_lines[size_t(row)].recordIndex; }
    // The length of the longest line, in characters.
    int longest() const { return m_longest; }

    // Puts the lines in the order of a result list (lists/listorder.h).
    void sortForList();
    // The row at which a line of that text would go in a sorted list: after
    // the lines that compare equal to it.
    qsizetype upperBound(const QString &text) const;
    // Moves the last line appended to `row`, keeping the others in order.
    void moveLastTo(qsizetype row);

private:
    struct Line {
        quint64 sortKey;  // the first characters, in list order, for quick sorting
        quint32 start;    // in its block, or in m_wide for a wide line
        quint32 length;   // bytes; WideLine marks a line kept as a QString
        qint64 recordIndex;
        quint32 block;    // in m_blocks
    };
    static constexpr quint32 WideLine = 0x80000000u;

    static quint64 sortKeyOf(QByteArrayView bytes);
    QByteArrayView bytesOf(const Line &line) const;

    // The bytes of lines one after the other, in memory that never moves.
    // Lists put together share blocks; only a list that holds a block alone
    // adds lines to it.
    class Block
    {
    public:
        explicit Block(qsizetype capacity);
        ~Block();
        Block(const Block &) = delete;
        Block &operator=(const Block &) = delete;

        const char *data() const { return m_data; }
        bool hasRoomFor(qsizetype bytes) const { return m_capacity - m_size >= bytes; }
        // Answers where the bytes start in the block.
        quint32 add(QByteArrayView bytes);

    private:
        char *m_data;
        qsizetype m_size = 0;
        qsizetype m_capacity;
    };
    // The block the next line goes to, with room for `bytes`.
    Block &blockFor(qsizetype bytes);

    // Lines are added to the last block.
    std::vector<std::shared_ptr<Block>> m_blocks;
    std::vector<QString> m_wide;
    std::vector<Line, LargeMemoryAllocator<Line>> m_lines;
    int m_longest = 0;
};

// A result line made in Windows-1252, one byte a character, with the column
// rule of the lists: fixed texts, fields fitted to a width, and the last
// field as it is.
class StoredLine
{
public:
    StoredLine &text(QByteArrayView fixed);
    // The text followed by blanks, cut to exactly `width` characters.
    StoredLine &fitted(QByteArrayView text, int width);
    // Two texts with one blank between them, fitted.
    StoredLine &fittedPair(QByteArrayView first, QByteArrayView second, int width);
    StoredLine &plain(QByteArrayView field) { return text(field); }

    QByteArrayView bytes() const { return QByteArrayView(m_bytes.data(), qsizetype(m_bytes.size())); }
    // Empties the line and keeps its room for the next one.
    void clear() { m_bytes.clear(); }

private:
    std::string m_bytes;
};
