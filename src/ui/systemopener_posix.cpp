#include "ui/systemopener.h"

#include <QFileInfo>

namespace ui {

bool systemWouldRun(const QString &path)
{
    // A link counts by what it leads to as well as by its own name.
    const QFileInfo file(path);
    if (hasRunnableEnding(file.fileName()))
        return true;
    if (file.isSymLink() && hasRunnableEnding(file.symLinkTarget()))
        return true;
    // Any execute bit: the opener may start it as a program.
    const auto executable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return file.isFile() && (file.permissions() & executable);
}

} // namespace ui
