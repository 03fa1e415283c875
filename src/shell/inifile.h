#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Reads and rewrites one key of an INI-format file while leaving every other
// byte of the file as it was. Section and key names compare without regard
// to letter case, as INI readers do.
//
// Other instances of the program may use the file at the same time: a read
// holds a shared lock on it (FileLock), a change an exclusive one from the
// read of the old value to the replacement of the file. A lock that another
// instance keeps too long makes the action fail.
class IniFile
{
public:
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    // The key's value, empty when the file, the section or the key is
    // missing; nothing when the file exists but cannot be read.
    std::optional<QString> read(const QString &section, const QString &key) const;
    // Sets the key, creating the file, the section or the key when missing.
    // The file is replaced atomically: on failure it stays as it was.
    bool write(const QString &section, const QString &key, const QString &value) const;
    // Reads the key (empty when the file, the section or the key is missing)
    // and hands it to `decide`, which answers the new value or nothing to
    // leave the file alone; no other instance reads or changes the file in
    // between. False when the file could not be read, locked or written.
    bool update(const QString &section, const QString &key,
                const std::function<std::optional<QString>(const QString &value)> &decide) const;

    // The same on the file's bytes, for the tests and the writer.
    static QString valueIn(const QByteArray &contents, const QString &section, const QString &key);
    static QByteArray withValue(const QByteArray &contents, const QString &section,
                                const QString &key, const QString &value);

private:
    QString m_path;
};
