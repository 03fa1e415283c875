#include "records/programfolder.h"

#include <QCoreApplication>

QString executableFolder()
{
    // Windows names files in UTF-16, which a QString holds whole.
    return QCoreApplication::applicationDirPath();
}
