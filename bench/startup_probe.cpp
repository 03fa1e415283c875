// Starts like the program and ends as soon as its first window has been
// drawn, printing the monotonic clock at that moment in nanoseconds.
//   startup_probe login   the program's own start-up: the login screen
//   startup_probe bare    a bare Qt window, for comparison
//   startup_probe text    the same bare window showing one line of text,
//                         which sets up the system's fonts as any text does
#include "shell/screens/application.h"
#include "shell/screens/password.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <memory>

#include <unistd.h>

namespace {

// Once the window's first paint is done, tells the time and leaves at once:
// what comes after the window is shown is not part of the start-up.
void exitAfterFirstPaint(QWidget *window)
{
    runAfterFirstPaint(window, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        _exit(0);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("login");
    // The program's own start begins as main.cpp's; the bare windows start
    // as any Qt program does, drawing the same way.
    if (mode == "login")
        prepareProcess();
    else
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication application(argc, argv);
    if (mode == "bare" || mode == "text") {
        auto *window = new QWidget;
        if (mode == "text")
            (new QLabel(QStringLiteral("Tramavia"), window))->move(10, 10);
        exitAfterFirstPaint(window);
        window->show();
        return application.exec();
    }
    QApplication::setApplicationName(QStringLiteral("Tramavia"));
    const std::unique_ptr<Screens> screens = startProgram();
    exitAfterFirstPaint(screens->password());
    return application.exec();
}
