#include "shell/screens/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    prepareProcess();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramavia"));
    // The desktop entry the installed program is started from (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("tramavia"));
    const std::unique_ptr<Screens> screens = startProgram();
    return application.exec();
}
