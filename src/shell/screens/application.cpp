/*
 * Starts the program and owns its long-lived screens. Each accessor of Screens makes its screen at
 * the first call, wires it to the screens it leads to and then returns the same one. The wiring
 * passes functions rather than screens, so opening one screen does not build those behind it.
 * prepareProcess must run before the application object exists, and startProgram after it.
 */
#include "shell/screens/application.h"

#include "art/programicon.h"
#include "costs/screens/menuriepilogopagamenti.h"
#include "projects/screens/menureferti.h"
#include "projects/screens/referti.h"
#include "shell/screens/avvio.h"
#include "shell/screens/cambiapassword.h"
#include "shell/screens/guida.h"
#include "shell/screens/password.h"
#include "shell/qtitalian.h"
#include "shell/systemfonts.h"
#include "staff/screens/istruttori.h"
#include "ui/accessiblenames.h"
#include "ui/keyconventions.h"
#include "ui/helppage.h"
#include "ui/screens.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include <functional>

Screens::Screens() = default;

Screens::~Screens()
{
    // The body runs before the slots are destroyed, so the registered start screen is cleared
    // while it still exists.
    ui::setStartScreen(nullptr);
}

template <class Screen>
Screen *Screens::made(std::unique_ptr<Screen> &slot, void (Screens::*wire)(Screen *))
{
    if (!slot) {
        // The slot is filled before the wiring runs, so an accessor called from the wiring would
        // return this screen and not make a second one.
        slot = std::make_unique<Screen>();
        m_creationOrder << QString::fromLatin1(Screen::staticMetaObject.className());
        if (wire)
            (this->*wire)(slot.get());
    }
    return slot.get();
}

TfrmPassword *Screens::password()
{
    return made(m_password, &Screens::wirePassword);
}

TfrmAvvio *Screens::avvio()
{
    return made(m_avvio, &Screens::wireAvvio);
}

TfrmCambiaPassword *Screens::cambiaPassword()
{
    return made(m_cambiaPassword);
}

TfrmIstruttori *Screens::istruttori()
{
    return made(m_istruttori);
}

TfrmMenuReferti *Screens::menuReferti()
{
    return made(m_menuReferti, &Screens::wireMenuReferti);
}

TfrmReferti *Screens::referti()
{
    return made(m_referti);
}

TfrmMenuRiepilogoPagamenti *Screens::menuRiepilogoPagamenti()
{
    return made(m_menuRiepilogoPagamenti);
}

void Screens::wirePassword(TfrmPassword *screen)
{
    // These run when the login screen calls them, not now. Capturing this holds as long as the
    // screens do, because Screens owns them.
    screen->setStartScreen([this]() -> QWidget * { return avvio(); });
    screen->setChangeScreen([this] { return cambiaPassword(); });
}

void Screens::wireAvvio(TfrmAvvio *screen)
{
    ui::setStartScreen(screen);
    screen->setApplications([this]() -> QWidget * { return istruttori(); },
                            [this]() -> QWidget * { return menuReferti(); },
                            [this]() -> QWidget * { return menuRiepilogoPagamenti(); });
}

void Screens::wireMenuReferti(TfrmMenuReferti *screen)
{
    screen->setCardScreen([this] { return referti(); });
}

std::unique_ptr<Screens> createScreens()
{
    auto screens = std::make_unique<Screens>();
    screens->password();
    return screens;
}

namespace {

class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *window, std::function<void()> action)
        : QObject(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The filter sees the event before the window does, so the action can't run here. The
            // zero timer puts it off until the event loop is reached again, after the painting;
            // removing the filter first keeps a second paint from starting it twice. As the
            // timer's context and the window's child, this object takes the pending action with it
            // if the window is destroyed.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_action();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_action;
};

} // namespace

void runAfterFirstPaint(QWidget *window, std::function<void()> action)
{
    new AfterFirstPaint(window, std::move(action));
}

std::unique_ptr<Screens> startProgram()
{
    prepareApplication();
    std::unique_ptr<Screens> screens = createScreens();
    TfrmPassword *login = screens->password();
    // A desktop asks for the icon in every size as soon as it is set: it is
    // set once the login screen is there, which appears without waiting.
    runAfterFirstPaint(login, [] { QApplication::setWindowIcon(programIcon()); });
    // Shown only after the filter is in place, so the first paint can't be missed.
    login->show();
    return screens;
}

void prepareProcess()
{
    // Before the application object, so that the fonts are ready when the
    // login screen is first laid out.
    shell::loadSystemFontConfiguration();
    // Qt reads this attribute while the application object is being built; set later it would have
    // no effect.
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
}

void prepareApplication()
{
    installItalianQtTranslations(qApp);
    // Applies to QLocale objects default-constructed from here on, so it comes before the screens
    // are made.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    ui::setHelpPageHandler([](const QString &title, const QString &body) {
        showHelpScreen(title, body);
    });
    ui::nameControlsForScreenReaders();
    ui::installKeyConventions();

}
