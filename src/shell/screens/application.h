#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmIstruttori;
class TfrmMenuReferti;
class TfrmReferti;
class TfrmMenuRiepilogoPagamenti;

// The screens that live for the whole run, each in its program-wide slot.
// The login screen is made first, which makes it the main window; every
// other single screen is made when it is first wanted, so the login screen
// appears without waiting for screens the user may never open. Once made, a
// screen lives until the program ends. The per-use screens are created by
// the screen that opens them, for one use, and have no start-up instance.
class Screens
{
public:
    Screens();
    ~Screens();
    Screens(const Screens &) = delete;
    Screens &operator=(const Screens &) = delete;

    TfrmPassword *password();
    TfrmAvvio *avvio();
    TfrmCambiaPassword *cambiaPassword();
    TfrmIstruttori *istruttori();
    TfrmMenuReferti *menuReferti();
    TfrmReferti *referti();
    TfrmMenuRiepilogoPagamenti *menuRiepilogoPagamenti();

    // The class names of the single screens made so far, in the order they
    // were made.
    QStringList creationOrder() const { return m_creationOrder; }

private:
    template <class Screen>
    Screen *made(std::unique_ptr<Screen> &slot, void (Screens::*wire)(Screen *) = nullptr);
    void wirePassword(TfrmPassword *screen);
    void wireAvvio(TfrmAvvio *screen);
    void wireMenuReferti(TfrmMenuReferti *screen);

    QStringList m_creationOrder;
    // Declared in the program's screen order: destroyed in the reverse one.
    std::unique_ptr<TfrmPassword> m_password;
    std::unique_ptr<TfrmAvvio> m_avvio;
    std::unique_ptr<TfrmCambiaPassword> m_cambiaPassword;
    std::unique_ptr<TfrmIstruttori> m_istruttori;
    std::unique_ptr<TfrmMenuReferti> m_menuReferti;
    std::unique_ptr<TfrmReferti> m_referti;
    std::unique_ptr<TfrmMenuRiepilogoPagamenti> m_menuRiepilogoPagamenti;
};

// Makes the login screen and wires the hand-overs to the screens made later.
std::unique_ptr<Screens> createScreens();

// What the program does before its application object exists: the system's
// font configuration read ahead of the first text, and drawing with the
// system's software renderer rather than the graphics hardware.
void prepareProcess();

// The Italian translations of Qt's own dialogs, the help screen and the
// names screen readers say: everything the program sets up after its
// application object and before its screens exist.
void prepareApplication();

// The start of the program after its application object: prepared, the
// login screen made and shown, and the window icon set once the login
// screen has been drawn.
std::unique_ptr<Screens> startProgram();

// Runs `action` once `window` has been drawn for the first time, just after
// the drawing, on the window's thread; never if the window goes first.
void runAfterFirstPaint(QWidget *window, std::function<void()> action);
