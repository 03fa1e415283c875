#include "records/programfolder.h"

#include <QCoreApplication>
#include <QFile>

QString executableFolder()
{
    // Windows names files in UTF-16, which a QString holds whole.
    return QCoreApplication::applicationDirPath();
}

QByteArray pathBytesForOtherPrograms(const QString &path)
{
    return QFile::encodeName(path);
}
