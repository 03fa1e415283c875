#pragma once

#include <QString>

#include <stdexcept>

// The failure of any access to an archive file: open, create, position, read,
// write or close. It carries the system's own error text, which the screens do
// not show (they show their fixed access message).
class ArchiveAccessError : public std::runtime_error
{
public:
    ArchiveAccessError(const QString &path, const QString &systemError, bool inUse = false);
    QString path() const { return m_path; }
    QString systemError() const { return m_systemError; }
    // Another instance kept the file locked for longer than an action waits.
    bool inUse() const { return m_inUse; }

private:
    QString m_path;
    QString m_systemError;
    bool m_inUse = false;
};

// What the screens tell the user when an archive cannot be opened, read or
// written: the system's own reason stays inside the error.
QString archiveAccessMessage();
// What they tell instead when another person's copy of the program kept the
// archive busy: nothing is wrong with the folder, and a moment later the
// action goes through.
QString archiveInUseMessage();
