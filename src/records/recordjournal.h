#pragma once

#include <QByteArray>
#include <QString>

// The rollback journal of a record file, "<file>-journal" beside it, as
// databases keep one. Before a write changes the record file, the bytes it is
// going to replace and the file's size are put in the journal and made
// durable; once the write itself is durable the journal goes. A write that
// fails is undone from the bytes kept; a write cut short by a crash or a
// pulled stick is undone when the file is next opened, because its journal is
// still there. A journal that is itself incomplete was cut short before the
// record file was touched, so it is only removed.
//
// The journal holds, in this order: an 8-byte mark, the offset of the write,
// the file's size before it and the number of bytes kept (each 8 bytes, least
// significant first), the bytes kept, and a SHA-256 of everything before it.
//
// Every use runs under the record file's exclusive lock. Failures throw
// ArchiveAccessError.
class RecordJournal
{
public:
    explicit RecordJournal(const QString &dataPath);

    QString path() const { return m_path; }
    bool exists() const;

    // Writes `bytes` at `offset` of the open file `dataFd`, whole or not at
    // all: when it fails the file is as it was, or, when even that cannot be
    // done, the journal stays to undo the write at the next opening.
    void write(int dataFd, qint64 offset, const QByteArray &bytes);
    // At opening: a complete journal left by an interrupted write is played
    // back into `dataFd`; an incomplete or foreign one is removed.
    void recover(int dataFd);

private:
    struct Entry {
        qint64 offset = 0;
        qint64 oldSize = 0;
        QByteArray kept;
    };

    // Keeps the bytes of the file from `offset` on, `length` of them or fewer
    // where the file ends sooner, and the file's size, and makes the journal
    // durable. A journal that could not be completed is removed.
    void keep(int dataFd, qint64 offset, qint64 length);
    // Undoes a failed write that reached `touched` bytes from the offset:
    // the bytes kept go back, the file gets its old size again and is made
    // durable, then the journal goes.
    void rollBack(int dataFd, qint64 touched);

    static QByteArray encode(const Entry &entry);
    static bool decode(const QByteArray &bytes, Entry &entry);
    void restore(int dataFd, const Entry &entry, qint64 touched);
    void remove();
    [[noreturn]] void fail(const QString &reason) const;

    QString m_path;
    QString m_dataPath;
    Entry m_entry;
};
