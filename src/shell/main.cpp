#include "shell/application.h"
#include "shell/systemfonts.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Before the application object, so that the fonts are ready when the
    // login screen is first laid out.
    shell::loadSystemFontConfiguration();
    // Draw with the system's software renderer rather than the graphics hardware.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tramavia"));
    // The desktop entry the installed program is started from (its icon and name).
    QGuiApplication::setDesktopFileName(QStringLiteral("tramavia"));
    const std::unique_ptr<Screens> screens = startProgram();
    return application.exec();
}
