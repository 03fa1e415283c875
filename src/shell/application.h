#pragma once

#include <QStringList>

#include <memory>

class TfrmPassword;
class TfrmAvvio;
class TfrmCambiaPassword;
class TfrmIstruttori;
class TfrmMenuReferti;
class TfrmReferti;
class TfrmMenuRiepilogoPagamenti;

// The screens that live for the whole run, each in its program-wide slot.
// The per-use screens are created by the screen that opens them, for one
// use, and have no start-up instance.
struct Screens {
    Screens();
    ~Screens();
    Screens(const Screens &) = delete;
    Screens &operator=(const Screens &) = delete;

    // Created in the program's screen order; the login screen first, which
    // makes it the main window.
    std::unique_ptr<TfrmPassword> frmPassword;
    std::unique_ptr<TfrmAvvio> frmAvvio;
    std::unique_ptr<TfrmCambiaPassword> frmCambiaPassword;
    std::unique_ptr<TfrmIstruttori> frmIstruttori;
    std::unique_ptr<TfrmMenuReferti> frmMenuReferti;
    std::unique_ptr<TfrmReferti> frmReferti;
    std::unique_ptr<TfrmMenuRiepilogoPagamenti> frmMenuRiepilogoPagamenti;

    // The class names of the single screens, in the order they were created.
    QStringList creationOrder;
};

// Creates the single screens in order and wires their hand-overs.
std::unique_ptr<Screens> createScreens();

// Software rendering, the Italian translations of Qt's own dialogs, the help
// screen, the names screen readers say and the window icon: everything the
// program sets up before its screens exist.
void prepareApplication();
