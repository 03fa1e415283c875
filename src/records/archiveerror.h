#pragma once

#include <QString>

#include <stdexcept>

// The failure of any access to an archive file: open, create, position, read,
// write or close. It carries the system's own error text, which the screens do
// not show, and the cause the user can act on, which they do.
class ArchiveAccessError : public std::runtime_error
{
public:
    enum class Cause {
        Access,            // the file cannot be opened, read or written
        InUse,             // another instance kept the file locked past the patience
        NoLocks,           // the folder's file system keeps no locks: no save there
        DiskFull,          // no room for the card or for its journal
        FolderNoNewFiles,  // the folder allows no new file, and a save needs its journal
        NotRegular,        // a link or a special file stands at a name the program writes
    };

    ArchiveAccessError(const QString &path, const QString &systemError, bool inUse = false);
    ArchiveAccessError(const QString &path, const QString &systemError, Cause cause,
                       QString name = {});
    QString path() const { return m_path; }
    QString systemError() const { return m_systemError; }
    // Another instance kept the file locked for longer than an action waits.
    bool inUse() const { return m_cause == Cause::InUse; }
    Cause cause() const { return m_cause; }
    // The file name the cause is about (NotRegular).
    QString name() const { return m_name; }

private:
    QString m_path;
    QString m_systemError;
    Cause m_cause = Cause::Access;
    QString m_name;
};

// What the screens tell the user when an archive cannot be opened, read or
// written: the system's own reason stays inside the error.
QString archiveAccessMessage();
// What they tell instead when another person's copy of the program kept the
// archive busy: nothing is wrong with the folder, and a moment later the
// action goes through.
QString archiveInUseMessage();
// The message of a failure whose cause the user can mend: a full disk, a
// folder without locks or without room for new files, a link or a special
// file in the folder. Empty for the causes every screen says in its own way
// (Access, InUse).
QString archiveCauseMessage(const ArchiveAccessError &error);
// A link or a special file at `name` (a file name of the program folder).
QString notRegularFileMessage(const QString &name);

// Said after an action that went through but found something the user must
// know of: a journal that did not belong to the archive, a damaged end. The
// records code notes them as it meets them; the screen that ran the action
// shows them (takeArchiveNotices()).
QString journalSetAsideMessage(const QString &keptAs);
QString oldJournalSetAsideMessage(const QString &keptAs);
QString damagedEndMessage(const QString &keptAs);
void noteForUser(const QString &message);
QStringList takeArchiveNotices();
