#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads and rewrites one key of an INI-format file while leaving every other
// byte of the file as it was. Section and key names compare without regard
// to letter case, as INI readers do.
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

    // The same on the file's bytes, for the tests and the writer.
    static QString valueIn(const QByteArray &contents, const QString &section, const QString &key);
    static QByteArray withValue(const QByteArray &contents, const QString &section,
                                const QString &key, const QString &value);

private:
    QString m_path;
};
