// Writes the first password store of an installation into the program
// folder given as argument, unless one is already there.
#include "settings.h"
#include "shell/passwordstore.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const QString path = QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("unins000.dll"));
    if (!writeFirstPasswordStore(path, QString::fromUtf8(settings::firstAccessPassword))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
