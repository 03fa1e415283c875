#include "shell/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Draw with the system's software renderer rather than the graphics hardware.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramavia"));
    const std::unique_ptr<Screens> screens = startProgram();
    return application.exec();
}
