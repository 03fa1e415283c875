#include "records/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // The executable's folder is only known once the application object exists.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString programFilePath(const QString &fileName)
{
    return QDir(programFolder()).filePath(fileName);
}

void setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}
