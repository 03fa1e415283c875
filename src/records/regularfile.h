#pragma once

#include <QFile>
#include <QString>

#include <functional>

// The system's file calls for the files the program keeps in its folder,
// which other people sharing the folder may replace by anything: a link to a
// file of the user, a FIFO that would freeze the program, a device. Every
// file is opened without following a link and without waiting for a writer
// at the other end, and must turn out to be a regular file; files are
// created new and exclusively; a file is replaced by renaming a whole new
// one over its name, which never writes through what stood there.
//
// POSIX; the rules that use these calls hold no system call of their own.
namespace regularfile {

// Why a name could not be used.
enum class Refusal {
    None,
    Missing,          // nothing by that name
    Link,             // a symbolic link stands at the name
    NotRegular,       // a FIFO, a device, a socket
    Folder,           // a folder (whatIsAt() only; opening one says NotRegular)
    DiskFull,         // no room on the disk, or over the user's quota or size limit
    FolderReadOnly,   // the folder allows no new file
    NoRights,         // the file may not be opened so
    Other,
};

// The refusal a system error number means.
Refusal refusalOf(int error);

enum class Use { Read, ReadWrite, ReadWriteCreate };

// Opens `path` without following a link and without blocking (the flag is
// cleared once open), and only when it is a regular file. Answers the
// descriptor, or -1 with `refusal` (and errno) set. ReadWriteCreate creates a
// missing file (mode 0666 less the umask), never through a link.
int openRegular(const QString &path, Use use, Refusal *refusal, int *error = nullptr);

// Creates `path` new (O_EXCL, no link followed), open for reading and
// writing with `mode`; -1 with `refusal` set otherwise (a name already taken
// is Link or NotRegular or Other, whatever stands there).
int createExclusive(const QString &path, unsigned mode, Refusal *refusal, int *error = nullptr);

// What stands at `path` now, not following a link: Missing, Link, Folder,
// NotRegular, None for a regular file.
Refusal whatIsAt(const QString &path);

// The identity of an open file and of a name: the same file when both match.
bool sameFile(int fd, const QString &path);

// Renames `from` to `to` in the same folder; `to` must not exist (no link
// or file there is replaced). False with errno set otherwise.
bool renameToNewName(const QString &from, const QString &to);

// Closes a descriptor these calls opened.
void closeFile(int fd);
// Removes the name `path` (a link is removed, not what it points to).
void removeName(const QString &path);
// The system's error number of the last call that failed.
int lastError();

// A name beside `path` that nothing holds yet: `path` + `suffix`, then with
// "-2", "-3", ... before the suffix ends.
QString freeNameBeside(const QString &path, const QString &suffix);

// Copies `length` bytes of `fd` from `offset` into a new file `path`, made
// exclusively and durable. False with errno set on failure (the new file is
// removed).
bool copyIntoNewFile(int fd, qint64 offset, qint64 length, const QString &path);

// A file written whole beside its name and then put in its place. Writing a
// new version of an export or of the password store goes through it: should
// anything fail, the old file stays as it was; should a link or a special
// file stand at the name, the name is refused and nothing is written
// anywhere else.
class Replacement
{
public:
    explicit Replacement(QString path);
    ~Replacement();
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    // Refuses a name held by anything but a regular file, then creates the
    // new file in the same folder. Unbuffered: a short write (a full disk)
    // shows in write() itself.
    bool open();
    QIODevice &device() { return m_file; }
    // Makes the new file durable and renames it over the name.
    bool commit();
    // Removes the new file; the old one stays.
    void cancel();
    Refusal refusal() const { return m_refusal; }

private:
    QString m_path;
    QString m_temporary;
    QFile m_file;
    Refusal m_refusal = Refusal::None;
};

// How a file of the folder was written anew.
enum class Rewrite {
    Done,
    Failed,      // nothing replaced: the old file, if any, is as it was
    NameRefused, // a link or a special file holds the name: nothing written
};

// Writes a new version of `path` through `write` (which answers false when a
// write falls short) and puts it in the file's place (Replacement).
Rewrite rewrite(const QString &path, const std::function<bool(QIODevice &device)> &write);

} // namespace regularfile
