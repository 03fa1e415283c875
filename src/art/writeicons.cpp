// Writes the program's icon files into a hicolor icon theme folder given as
// argument: NxN/apps/tramavia.png for each size a desktop asks for, and
// scalable/apps/tramavia.svg. A step of the build.
#include "art/programicon.h"

#include <QDir>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ICON_THEME_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (!theme.mkpath(folder) || !programIconImage(size).save(theme.filePath(folder + QStringLiteral("/tramavia.png")))) {
            std::fprintf(stderr, "cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    QSaveFile svg(theme.filePath(QStringLiteral("scalable/apps/tramavia.svg")));
    if (!theme.mkpath(QStringLiteral("scalable/apps")) || !svg.open(QIODevice::WriteOnly)
        || svg.write(programIconSvg()) < 0 || !svg.commit()) {
        std::fprintf(stderr, "cannot write the scalable icon\n");
        return 1;
    }
    return 0;
}
