#pragma once

#include <QByteArray>
#include <QString>

// The rollback journal of a record file, "<file>-journal" beside it, as
// databases keep one. Before a write changes the record file, the bytes it is
// going to replace, the new bytes and the file's size are put in the journal
// and made durable; once the write itself is durable the journal goes. A
// write that fails is undone from the bytes kept; a write cut short by a
// crash or a pulled stick is undone when the file is next opened, because its
// journal is still there. A journal that is itself incomplete was cut short
// before the record file was touched, so it is only removed.
//
// A journal is played back only onto the file it was made for: the file must
// still have the size it had before the write, or any size up to the end of
// the record appended, and every byte of the record written must be the old
// byte or the new one. A journal that finds anything else (a backup copied
// back over the file, a journal brought from elsewhere or made by hand) is
// set aside under another name and the user is told; the file is not
// touched. Playback therefore never grows the file and never shrinks it by
// more than the one record appended.
//
// The journal holds, in this order: an 8-byte mark, the offset of the write,
// the file's size before it, the number of bytes kept and the number of new
// bytes (each 8 bytes, least significant first), the bytes kept, the new
// bytes, and a SHA-256 of everything before it. It is created new and
// exclusively, readable by its owner alone, and never through a link.
//
// Every use runs under the record file's exclusive lock. Failures throw
// ArchiveAccessError.
class RecordJournal
{
public:
    RecordJournal(const QString &dataPath, qint64 recordSize);

    QString path() const { return m_path; }
    // Anything at the journal's name, a link included.
    bool exists() const;

    // Writes `bytes` (one record) at `offset` of the open file `dataFd`,
    // whole or not at all: when it fails the file is as it was, or, when
    // even that cannot be done, the journal stays to undo the write at the
    // next opening.
    void write(int dataFd, qint64 offset, const QByteArray &bytes);
    // At opening: a complete journal left by an interrupted write of this
    // file is played back into `dataFd`; an incomplete one is removed; one
    // that does not belong to the file is set aside and noted for the user.
    // A link or a special file at the journal's name is refused.
    void recover(int dataFd);

    struct Entry {
        qint64 offset = 0;
        qint64 oldSize = 0;
        QByteArray kept;
        QByteArray written;
    };
    enum class Kind { Incomplete, Current, OldFormat };
    static QByteArray encode(const Entry &entry);
    static Kind decode(const QByteArray &bytes, Entry &entry);
    // Whether the journal `entry` was made for a file of records of
    // `recordSize` bytes that is now `size` bytes long and holds `covered`
    // where the write went (the bytes from the offset up to the record's end
    // or the file's, whichever comes first).
    static bool belongsTo(const Entry &entry, qint64 recordSize, qint64 size,
                          const QByteArray &covered);

private:
    // Keeps the bytes of the file from `offset` on, `length` of them or fewer
    // where the file ends sooner, the file's size and the new bytes, and
    // makes the journal durable. A journal that could not be completed is
    // removed.
    void keep(int dataFd, qint64 offset, const QByteArray &bytes);
    // Undoes a failed write that reached `touched` bytes from the offset:
    // the bytes kept go back, the file gets its old size again and is made
    // durable, then the journal goes.
    void rollBack(int dataFd, qint64 touched);

    void restore(int dataFd, const Entry &entry, qint64 touched);
    void setAside(QString (*message)(const QString &keptAs));
    void remove();
    [[noreturn]] void fail(int error) const;
    [[noreturn]] void refuseName() const;

    QString m_path;
    QString m_dataPath;
    qint64 m_recordSize;
    Entry m_entry;
};
