// The INI file on Windows. A change writes the new file beside the old one
// and flushes it with FlushFileBuffers. Windows replaces no file that is open,
// not even one opened with FILE_SHARE_DELETE, but it renames one: so, still
// holding the old file open and locked, the changing instance moves it aside
// to "<file>-replaced", moves the new file into its place (MoveFileExW with
// MOVEFILE_WRITE_THROUGH) and deletes the old one. Another instance waiting
// for the lock then finds the path naming another file and opens that, as on
// POSIX. A program that opened the file without FILE_SHARE_DELETE (an editor,
// a virus scanner) makes the change fail and the file stays as it was; a
// change cut short between the two moves leaves "<file>-replaced", which the
// next opening puts back. Paths go to the system in UTF-16.
#include "shell/inifile.h"

#include "records/filelock.h"
#include "records/texthelpers.h"

#include <QDir>
#include <QList>
#include <QUuid>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>

namespace {

struct Line {
    qsizetype start; // first byte of the line
    qsizetype end;   // one past the last byte before the line break
    qsizetype next;  // first byte of the following line
};

QList<Line> splitLines(const QByteArray &contents)
{
    QList<Line> lines;
    qsizetype start = 0;
    while (start < contents.size()) {
        qsizetype end = contents.indexOf('\n', start);
        const qsizetype next = end < 0 ? contents.size() : end + 1;
        if (end < 0)
            end = contents.size();
        if (end > start && contents.at(end - 1) == '\r')
            --end;
        lines.append({start, end, next});
        start = next;
    }
    return lines;
}

QString lineText(const QByteArray &contents, const Line &line)
{
    return QString::fromUtf8(contents.mid(line.start, line.end - line.start));
}

// "[Section]" -> "section"; anything else -> nothing.
std::optional<QString> sectionName(const QString &text)
{
    const QString trimmed = Trim(text);
    if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']')))
        return Trim(trimmed.mid(1, trimmed.size() - 2)).toLower();
    return std::nullopt;
}

// "key=value" -> key in lower case and the value.
std::optional<std::pair<QString, QString>> keyValue(const QString &text)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    return std::make_pair(Trim(text.left(equals)).toLower(), Trim(text.mid(equals + 1)));
}

struct Location {
    qsizetype sectionLine = -1; // index of the section header
    qsizetype lastLine = -1;    // last non-blank line of the section
    qsizetype keyLine = -1;     // index of the key's line
};

Location locate(const QByteArray &contents, const QList<Line> &lines, const QString &section,
                const QString &key)
{
    Location where;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = lineText(contents, lines[i]);
        if (const auto name = sectionName(text)) {
            inSection = (*name == section.toLower()) && where.sectionLine < 0;
            if (inSection)
                where.sectionLine = where.lastLine = i;
            continue;
        }
        if (!inSection)
            continue;
        if (!Trim(text).isEmpty())
            where.lastLine = i;
        const auto pair = keyValue(text);
        if (pair && pair->first == key.toLower() && where.keyLine < 0)
            where.keyLine = i;
    }
    return where;
}

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The old file while a change puts the new one in its place.
QString replacedPath(const QString &path)
{
    return path + QStringLiteral("-replaced");
}

// A change cut short between its two moves left the old file aside: it goes
// back, unless another file took the name meanwhile.
bool putBackReplaced(const QString &path)
{
    return MoveFileExW(nativePath(replacedPath(path)).c_str(), nativePath(path).c_str(),
                       MOVEFILE_WRITE_THROUGH);
}

bool pathExists(const QString &path)
{
    if (GetFileAttributesW(nativePath(path).c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

struct FileIdentity {
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
    bool operator==(const FileIdentity &) const = default;
};

std::optional<FileIdentity> identityOf(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information))
        return std::nullopt;
    return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                        information.nFileIndexLow};
}

// The file opened and locked for one action, and its contents. Changes
// replace the whole file with a new one, so a lock won on a file that was
// replaced while this instance waited is let go and the new file opened.
class LockedFile
{
public:
    enum State { Missing, Locked, Failed };

    ~LockedFile() { close(); }

    State open(const QString &path, FileLock::Mode mode)
    {
        // A handful of replacements in a row is already far more than two
        // people changing the password at the same moment.
        for (int attempt = 0; attempt < 16; ++attempt) {
            close();
            m_contents.clear();
            const bool writes = mode == FileLock::Mode::Exclusive;
            const HANDLE handle = CreateFileW(
                nativePath(path).c_str(), GENERIC_READ | (writes ? GENERIC_WRITE : 0),
                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle == INVALID_HANDLE_VALUE) {
                if (pathExists(path))
                    return Failed;
                if (putBackReplaced(path))
                    continue;
                return Missing;
            }
            m_fd = _open_osfhandle(intptr_t(handle), writes ? _O_RDWR : _O_RDONLY);
            if (m_fd < 0) {
                CloseHandle(handle);
                return Failed;
            }
            m_lock.attach(m_fd);
            if (!m_lock.acquire(mode))
                return Failed;
            if (!isStillAt(path))
                continue;
            return readAll() ? Locked : Failed;
        }
        return Failed;
    }

    const QByteArray &contents() const { return m_contents; }
    // The file read, when there was one.
    std::optional<FileIdentity> identity() const
    {
        return m_fd >= 0 ? identityOf(handle()) : std::nullopt;
    }

    void close()
    {
        m_lock.release();
        if (m_fd >= 0)
            _close(m_fd);
        m_fd = -1;
    }

private:
    HANDLE handle() const { return reinterpret_cast<HANDLE>(_get_osfhandle(m_fd)); }

    bool readAll()
    {
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(handle(), &size) || size.QuadPart > (qint64(1) << 30))
            return false;
        m_contents = QByteArray(qsizetype(size.QuadPart), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < m_contents.size()) {
            OVERLAPPED where{};
            where.Offset = DWORD(done);
            DWORD got = 0;
            if (!ReadFile(handle(), m_contents.data() + done, DWORD(m_contents.size() - done), &got,
                          &where)
                || got == 0)
                return false;
            done += got;
        }
        return true;
    }

    // The open file is still the one the path names.
    bool isStillAt(const QString &path) const
    {
        const HANDLE named = CreateFileW(nativePath(path).c_str(), 0,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (named == INVALID_HANDLE_VALUE)
            return false;
        const std::optional<FileIdentity> there = identityOf(named);
        CloseHandle(named);
        const std::optional<FileIdentity> here = identityOf(handle());
        return there && here && *there == *here;
    }

    int m_fd = -1;
    FileLock m_lock;
    QByteArray m_contents;
};

// Puts `contents` in place of the file at `path` that `file` holds locked
// (or of no file), whole or not at all.
bool replaceFile(const QString &path, LockedFile &file, const QByteArray &contents)
{
    const QString temporary = path + QStringLiteral(".")
        + QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".tmp");
    const std::wstring temporaryPath = nativePath(temporary);
    const HANDLE handle = CreateFileW(temporaryPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    qsizetype done = 0;
    bool written = true;
    while (written && done < contents.size()) {
        DWORD count = 0;
        written = WriteFile(handle, contents.constData() + done, DWORD(contents.size() - done),
                            &count, nullptr)
            && count > 0;
        done += count;
    }
    written = written && FlushFileBuffers(handle);
    CloseHandle(handle);
    if (!written) {
        DeleteFileW(temporaryPath.c_str());
        return false;
    }
    const std::wstring target = nativePath(path);
    const std::wstring aside = nativePath(replacedPath(path));
    constexpr DWORD Replace = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
    const bool hadFile = file.identity().has_value();
    if (hadFile && !MoveFileExW(target.c_str(), aside.c_str(), Replace)) {
        DeleteFileW(temporaryPath.c_str());
        return false;
    }
    if (!MoveFileExW(temporaryPath.c_str(), target.c_str(), Replace)) {
        if (hadFile)
            MoveFileExW(aside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        DeleteFileW(temporaryPath.c_str());
        return false;
    }
    // Open here and perhaps in other instances: Windows deletes it when the
    // last of them closes it.
    if (hadFile)
        DeleteFileW(aside.c_str());
    file.close();
    return true;
}

QByteArray lineBreakOf(const QByteArray &contents)
{
    return contents.contains("\r\n") || !contents.contains('\n') ? QByteArray("\r\n")
                                                                  : QByteArray("\n");
}

} // namespace

QString IniFile::valueIn(const QByteArray &contents, const QString &section, const QString &key)
{
    const QList<Line> lines = splitLines(contents);
    const Location where = locate(contents, lines, section, key);
    if (where.keyLine < 0)
        return {};
    return keyValue(lineText(contents, lines[where.keyLine]))->second;
}

QByteArray IniFile::withValue(const QByteArray &contents, const QString &section,
                              const QString &key, const QString &value)
{
    const QList<Line> lines = splitLines(contents);
    const Location where = locate(contents, lines, section, key);
    const QByteArray newline = lineBreakOf(contents);
    const QByteArray entry = key.toUtf8() + '=' + value.toUtf8();
    QByteArray result = contents;
    if (where.keyLine >= 0) {
        const Line &line = lines[where.keyLine];
        result.replace(line.start, line.end - line.start, entry);
    } else if (where.sectionLine >= 0) {
        const Line &line = lines[where.lastLine];
        const bool hasBreak = line.next > line.end;
        result.insert(line.next, hasBreak ? entry + newline : newline + entry + newline);
    } else {
        if (!result.isEmpty() && !result.endsWith('\n'))
            result += newline;
        result += '[' + section.toUtf8() + ']' + newline + entry + newline;
    }
    return result;
}

std::optional<QString> IniFile::read(const QString &section, const QString &key) const
{
    LockedFile file;
    switch (file.open(m_path, FileLock::Mode::Shared)) {
    case LockedFile::Missing:
        return QString();
    case LockedFile::Failed:
        return std::nullopt;
    case LockedFile::Locked:
        break;
    }
    return valueIn(file.contents(), section, key);
}

bool IniFile::write(const QString &section, const QString &key, const QString &value) const
{
    return update(section, key, [&](const QString &) { return std::optional<QString>(value); });
}

bool IniFile::update(const QString &section, const QString &key,
                     const std::function<std::optional<QString>(const QString &value)> &decide) const
{
    // The lock stays on the old file until the new one has replaced it.
    LockedFile file;
    if (file.open(m_path, FileLock::Mode::Exclusive) == LockedFile::Failed)
        return false;
    const std::optional<QString> value = decide(valueIn(file.contents(), section, key));
    if (!value)
        return true;
    return replaceFile(m_path, file, withValue(file.contents(), section, key, *value));
}
