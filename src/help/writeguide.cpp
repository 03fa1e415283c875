// Writes the printed guide, Guida.pdf, to the path given as argument: a step
// of the build, run without a display. The pictures are the program's own
// screens, drawn offscreen in the Italian locale; a machine that cannot draw
// them as a user sees them stops the build rather than ship a guide without.
#include "help/guidebook.h"
#include "help/guidepictures.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GUIDE_PDF\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings;
    const QString screen = settings.filePath(QStringLiteral("offscreen.json"));
    if (!settings.isValid() || !GuidePictures::writeScreenSettings(screen)) {
        std::fprintf(stderr, "Guida.pdf: cannot write the offscreen screen's settings\n");
        return 1;
    }
    // The guide's path is taken before the folder changes. The settings are
    // named from their own folder: the platform's arguments are split at
    // colons, and a Windows path has one after its drive letter.
    const QString path = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString folder = QDir::currentPath();
    if (!QDir::setCurrent(settings.path())) {
        std::fprintf(stderr, "Guida.pdf: cannot enter the folder of the screen's settings\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=offscreen.json");
    qputenv("LANG", "it_IT.UTF-8");
    qputenv("LC_ALL", "it_IT.UTF-8");
    QApplication application(argc, argv);
    // Windows removes no folder that is some program's current one.
    QDir::setCurrent(folder);

    const QStringList missing = GuidePictures::missingPrerequisites();
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "Guida.pdf: the pictures of the guide need what this machine lacks:\n");
        for (const QString &what : missing)
            std::fprintf(stderr, "  - %s\n", qPrintable(what));
        std::fprintf(stderr, "Install it (bash scripts/install-dependencies.sh) and build again.\n");
        return 1;
    }
    GuidePictures pictures;
    QString failure;
    if (!pictures.take(&failure)) {
        std::fprintf(stderr, "Guida.pdf: cannot take the pictures of the screens: %s\n", qPrintable(failure));
        return 1;
    }
    if (!writeGuideBook(path, pictures)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
