#pragma once

// What another member of a shared program folder can put in it. Windows has
// no FIFO in a folder, and its symbolic links need a right ordinary accounts
// lack (QFile::link makes a shortcut, an ordinary file): the tests that put a
// link or a FIFO in the folder skip here (SpecialFilesPossible).
#include <QByteArray>
#include <QString>

constexpr bool SpecialFilesPossible = false;

inline bool linkAsAnotherMember(const QString &, const QString &)
{
    return false;
}

inline bool fifoAt(const QString &)
{
    return false;
}

// A file outside the program folder that the link points to: the user's
// own, which nothing the program does may change.
struct VictimFile {
    QString path;
    QByteArray bytes = "ssh-ed25519 AAAA the user's own key\n";
};
