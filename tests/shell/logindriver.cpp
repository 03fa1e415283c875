// Put into the real program with LD_PRELOAD, it logs in as a user would: it
// types the entry of TRAMAVIA_LOGIN_ENTRY into the login screen, presses OK
// and ends the program with a status that says what followed:
//   0  the start screen came up (the password store beside the program was read)
//   3  a message box came up instead; its text goes to the standard error
//   4  no login screen, or nothing at all, within half a minute
// With TRAMAVIA_DRIVE=guide it goes on from the start screen: the help
// button, then the help screen's link to the guide; the address the program
// hands to the system's opener is caught, written to the standard output as
// "opened <encoded URL>", and the program ends with 0.
#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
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

// Stands in for the system's opener.
class Opener : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url)
    {
        std::printf("opened %s\n", url.toEncoded().constData());
        std::fflush(stdout);
        finish(0, QStringLiteral("handed to the opener"));
    }
};

bool drivingToTheGuide()
{
    return qEnvironmentVariable("TRAMAVIA_DRIVE") == QLatin1String("guide");
}

// Clicks a picture or link by its signal, queued, as a click's handler runs.
void clickLater(QObject *control)
{
    QMetaObject::invokeMethod(control, "clicked", Qt::QueuedConnection);
}

// The start screen is up: the help button, then the guide's link.
void goToTheGuide(QWidget *start)
{
    static bool helpPressed = false;
    if (auto *help = qobject_cast<QWidget *>(QApplication::activeModalWidget())) {
        if (QObject *link = help->findChild<QObject *>(QStringLiteral("lnkWeb"))) {
            clickLater(link);
            return;
        }
    }
    if (!helpPressed) {
        QObject *button = start->findChild<QObject *>(QStringLiteral("imgGuida"));
        if (!button)
            finish(4, QStringLiteral("start screen without imgGuida"));
        helpPressed = true;
        clickLater(button);
    }
}

void step()
{
    static QElapsedTimer clock;
    static bool typed = false;
    if (!clock.isValid())
        clock.start();
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        finish(3, box->text());
    if (QWidget *start = visibleWindow("TfrmAvvio")) {
        if (!drivingToTheGuide())
            finish(0, QStringLiteral("start screen"));
        goToTheGuide(start);
    }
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
    auto *opener = new Opener;
    opener->setParent(QCoreApplication::instance());
    QDesktopServices::setUrlHandler(QStringLiteral("file"), opener, "open");
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, &step);
    timer->start(50);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriving)

#include "logindriver.moc"
