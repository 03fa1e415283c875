#include "records/programfolder.h"

#include <QCoreApplication>
#include <QFile>

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr char DescriptorFolder[] = "/proc/self/fd/";

// The bytes of the executable's folder, as the system names it.
QByteArray executableFolderBytes()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || length >= ssize_t(sizeof path))
        return QByteArray();
    const QByteArray exe(path, length);
    const qsizetype slash = exe.lastIndexOf('/');
    if (slash < 0)
        return QByteArray();
    return slash == 0 ? QByteArray("/") : exe.left(slash);
}

// A folder name that is not valid in the locale's encoding (a byte that is
// not UTF-8, from a stick written on an old system) has no text that maps
// back to the same bytes. The folder is then held open for the whole run and
// reached through this process's descriptor of it, a path of plain letters.
QString reachableFolder(const QByteArray &bytes)
{
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) == bytes)
        return text;
    const int descriptor = ::open(bytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return text;
    return QLatin1String(DescriptorFolder) + QString::number(descriptor);
}

} // namespace

QString executableFolder()
{
    // Qt's own answer loses such a folder (it comes back empty, and files
    // would be looked for in the working folder), so the bytes are read here.
    static const QString folder = [] {
        const QByteArray bytes = executableFolderBytes();
        return bytes.isEmpty() ? QCoreApplication::applicationDirPath() : reachableFolder(bytes);
    }();
    return folder;
}

QByteArray pathBytesForOtherPrograms(const QString &path)
{
    const QString folder = executableFolder();
    if (!folder.startsWith(QLatin1String(DescriptorFolder)))
        return QFile::encodeName(path);
    if (path != folder && !path.startsWith(folder + QLatin1Char('/')))
        return QFile::encodeName(path);
    // Another program's /proc/self is its own: it gets the folder's bytes.
    return executableFolderBytes() + QFile::encodeName(path.mid(folder.size()));
}
