#include "records/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString &folderOverride()
{
    static QString folder;
    return folder;
}

// A name in the folder that differs from `fileName` in letter case alone;
// empty when there is none. Of several, the first in the folder's sorted
// order, so every action picks the same one.
QString nameDifferingInCase(const QDir &folder, const QString &fileName)
{
    const QStringList names = folder.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return name;
    }
    return QString();
}

} // namespace

QString programFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    // The executable's folder is only known once the application object exists.
    if (QCoreApplication::instance())
        return executableFolder();
    return QDir::currentPath();
}

QString programFilePath(const QString &fileName)
{
    const QDir folder(programFolder());
    const QString exact = folder.filePath(fileName);
    if (QFileInfo::exists(exact) || QFileInfo(exact).isSymLink())
        return exact;
    const QString other = nameDifferingInCase(folder, fileName);
    return other.isEmpty() ? exact : folder.filePath(other);
}

void setProgramFolder(const QString &folder)
{
    folderOverride() = folder;
}
