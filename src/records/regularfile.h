#pragma once

#include <QFile>
#include <QString>

#include <functional>
#include <optional>

// The system's file calls for the files the program keeps in its folder,
// which other people sharing the folder may replace by anything: a link to a
// file of the user, a FIFO that would freeze the program, a device. Every
// file is opened without following a link and without waiting for a writer
// at the other end, and must turn out to be a regular file; files are
// created new and exclusively; a file is replaced by renaming a whole new
// one over its name, which never writes through what stood there.
//
// One file of calls for each system (regularfile.cpp for POSIX,
// regularfile_windows.cpp for Windows); the rules that use them hold no
// system call of their own.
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
    InUse,            // another program holds the file open or locked against this use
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
// Removes the name `path` (a link is removed, not what it points to). True
// when the name is gone, also when there was none; false with errno set.
bool removeName(const QString &path);
// The system's error number of the last call that failed (a C error number
// on every system).
int lastError();

// A descriptor these calls opened, closed on every path.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void close()
    {
        if (m_fd >= 0)
            closeFile(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// Writes all of `bytes` at `offset` (Windows moves the file's position with
// it: every reader seeks before it reads); answers how many reached the file. On a shortfall errno tells why (a write
// that took nothing is a full disk).
qint64 writeAt(int fd, const QByteArray &bytes, qint64 offset);
// Makes the data written so far, and the size it needs, durable.
bool flushData(int fd);
// The open file's size.
std::optional<qint64> sizeOf(int fd);
// Cuts the open file to `size` bytes.
bool truncateTo(int fd, qint64 size);
// Makes the names in the folder of `path` durable, where the system lets a
// program do so; some file systems cannot sync a folder, and they need not.
void syncFolderOf(const QString &path);
// Where the system cannot replace a file that is open (Windows), a
// replacement moves the old file aside first; one cut short between its two
// moves leaves the name empty and the old file aside. This puts it back and
// answers true; false where there was nothing to put back (always on POSIX,
// whose rename replaces a name in one step).
bool putBackInterruptedReplacement(const QString &path);

// For the two systems' own file calls: sets *refusal and *error where the
// caller asked for them, and errno.
void report(Refusal *refusal, int *error, Refusal why, int code);
// The refusal for a name that an exclusive creation found taken, or that
// could not be opened without following a link: what stands there, or Other.
Refusal takenBy(const QString &path);

// A name beside `path` that nothing holds yet: `path` + `suffix`, then with
// "-2", "-3", ... before the suffix ends.
QString freeNameBeside(const QString &path, const QString &suffix);

// Copies `length` bytes of `fd` from `offset` into a new file `path`, made
// exclusively and durable. False with errno set on failure (the new file is
// removed).
bool copyIntoNewFile(int fd, qint64 offset, qint64 length, const QString &path);

// The rights a new file takes, where the system has them (POSIX): a copy of
// an open file, `copy`, as readable as `source`, no more; a new version of
// the file at `path`, `fd`, the rights of the old one.
void keepRightsOfFile(int source, int copy);
void keepRightsAt(const QString &path, int fd);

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
