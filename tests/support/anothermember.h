#pragma once

// What another member of a shared program folder can put in it: a link at a
// name the program writes, pointing to a file of the user who runs the
// program, or a FIFO. Where the tests run as root the link is made by an
// unprivileged account (uid 65534, through setpriv), as it would be on a
// real share; elsewhere, or without setpriv, by the test's own account.
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

// Links and FIFOs can be made here.
constexpr bool SpecialFilesPossible = true;

inline bool linkAsAnotherMember(const QString &target, const QString &link)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (geteuid() != 0 || setpriv.isEmpty()) {
        if (geteuid() == 0)
            qInfo("setpriv is missing: the link is made by the test's own account");
        return QFile::link(target, link);
    }
    // The shared folder lets every member make new names in it.
    const QString folder = QFileInfo(link).absolutePath();
    const QFile::Permissions rights = QFile::permissions(folder);
    QFile::setPermissions(folder, rights | QFile::WriteOther | QFile::ExeOther | QFile::ReadOther);
    const int status = QProcess::execute(
        setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                  QStringLiteral("--clear-groups"), QStringLiteral("ln"), QStringLiteral("-s"), target, link});
    QFile::setPermissions(folder, rights);
    if (status == 0)
        return true;
    qInfo("the unprivileged account could not reach the folder: the link is made by the test's own account");
    return QFile::link(target, link);
}

inline bool fifoAt(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

// A file outside the program folder that the link points to: the user's
// own, which nothing the program does may change.
struct VictimFile {
    QString path;
    QByteArray bytes = "ssh-ed25519 AAAA the user's own key\n";
};
