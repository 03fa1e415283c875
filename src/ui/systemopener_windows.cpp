#include "ui/systemopener.h"

#include <QFileInfo>

namespace ui {

bool systemWouldRun(const QString &path)
{
    // Windows runs by the ending alone; PATHEXT names the ones this machine adds.
    const QFileInfo file(path);
    if (hasRunnableEnding(file.fileName()))
        return true;
    const QString suffix = QLatin1Char('.') + file.suffix().toLower();
    const QStringList added = qEnvironmentVariable("PATHEXT").toLower().split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return file.suffix().size() > 0 && added.contains(suffix);
}

} // namespace ui
