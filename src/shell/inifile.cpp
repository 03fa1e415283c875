#include "shell/inifile.h"

#include "records/filelock.h"
#include "records/regularfile.h"
#include "records/texthelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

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
            // Never through a link, never waiting on a FIFO: only a regular
            // file of the folder is the store.
            regularfile::Refusal refusal = regularfile::Refusal::None;
            const int fd = regularfile::openRegular(
                path,
                mode == FileLock::Mode::Exclusive ? regularfile::Use::ReadWrite : regularfile::Use::Read,
                &refusal);
            if (fd < 0) {
                if (refusal != regularfile::Refusal::Missing)
                    return Failed;
                // A change cut short where a replacement takes two steps.
                if (regularfile::putBackInterruptedReplacement(path))
                    continue;
                return Missing;
            }
            const QIODevice::OpenMode openMode =
                mode == FileLock::Mode::Exclusive ? QIODevice::ReadWrite : QIODevice::ReadOnly;
            if (!m_file.open(fd, openMode, QFileDevice::AutoCloseHandle))
                return Failed;
            m_lock.attach(m_file.handle());
            if (!m_lock.acquire(mode))
                return Failed;
            if (!regularfile::sameFile(m_file.handle(), path))
                continue;
            m_contents = m_file.readAll();
            return m_file.error() == QFileDevice::NoError ? Locked : Failed;
        }
        return Failed;
    }

    const QByteArray &contents() const { return m_contents; }

private:
    void close()
    {
        m_lock.release();
        m_file.close();
    }

    QFile m_file;
    FileLock m_lock;
    QByteArray m_contents;
};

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
        result.insert(line.next, hasBreak ? QByteArray(entry + newline) : QByteArray(newline + entry + newline));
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
    // Written beside the store and renamed over it, never through a link.
    const QByteArray updated = withValue(file.contents(), section, key, *value);
    return regularfile::rewrite(m_path, [&](QIODevice &device) {
               return device.write(updated) == updated.size();
           })
        == regularfile::Rewrite::Done;
}
