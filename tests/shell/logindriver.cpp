// Put into the real program with LD_PRELOAD, it logs in as a user would: it
// types the entry of TRAMAVIA_LOGIN_ENTRY into the login screen, presses OK
// and ends the program with a status that says what followed:
//   0  the start screen came up (the password store beside the program was read)
//   3  a message box came up instead; its text goes to the standard error
//   4  no login screen, or nothing at all, within half a minute
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

QWidget *visibleWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

void finish(int status, const QString &what)
{
    std::fprintf(stderr, "logindriver: %s\n", what.toLocal8Bit().constData());
    std::fflush(stderr);
    ::_exit(status);
}

void step()
{
    static QElapsedTimer clock;
    static bool typed = false;
    if (!clock.isValid())
        clock.start();
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        finish(3, box->text());
    if (visibleWindow("TfrmAvvio"))
        finish(0, QStringLiteral("start screen"));
    if (!typed) {
        if (QWidget *login = visibleWindow("TfrmPassword")) {
            auto *entry = login->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
            auto *ok = login->findChild<QAbstractButton *>(QStringLiteral("cmdOK"));
            if (!entry || !ok)
                finish(4, QStringLiteral("login screen without txtPassword or cmdOK"));
            entry->setText(qEnvironmentVariable("TRAMAVIA_LOGIN_ENTRY"));
            typed = true;
            // Queued: the box a click may bring up runs its own loop, in which
            // this timer must go on looking.
            QMetaObject::invokeMethod(ok, &QAbstractButton::click, Qt::QueuedConnection);
        }
    }
    if (clock.elapsed() > 30000)
        finish(4, typed ? QStringLiteral("nothing after OK") : QStringLiteral("no login screen"));
}

void startDriving()
{
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &step);
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)
