// Takes the README's pictures of the program as a user meets it: the start
// screen, a staff card and a project card with example data, the same
// pictures the guide Guida.pdf is made with, saved as PNG files into the
// folder given as argument. Runs without a display (offscreen, on a
// 1280 × 800 screen), in a temporary program folder.
#include "help/guidepictures.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    QTemporaryDir settings;
    const QString screen = settings.filePath(QStringLiteral("offscreen.json"));
    if (!GuidePictures::writeScreenSettings(screen))
        qFatal("cannot write the screen settings");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toLocal8Bit());
    QApplication application(argc, argv);
    const QDir output(QString::fromLocal8Bit(argv[1]));

    GuidePictures pictures;
    QString failure;
    if (!pictures.take(&failure)) {
        std::fprintf(stderr, "cannot take the pictures: %s\n", qPrintable(failure));
        return 1;
    }
    bool saved = true;
    for (const auto &[id, name] : {std::pair{"TfrmAvvio", "avvio.png"}, std::pair{"TfrmIstruttori", "anagrafica.png"},
                                   std::pair{"TfrmReferti-Descrizione", "progetto.png"}}) {
        const QString path = output.filePath(QString::fromLatin1(name));
        const bool written = pictures.picture(QString::fromLatin1(id)).save(path);
        std::printf("%s %s\n", written ? "wrote" : "cannot write", qPrintable(path));
        saved &= written;
    }
    return saved ? 0 : 1;
}
