/*
 * Builds the program's screens and sets up what the whole application shares. createScreens first
 * makes every screen, noting its class name in creationOrder, and then links them to each other by
 * pointer. prepareApplication sets the Italian language and locale, the help handler, the names
 * for screen readers and the window icon.
 */
#include "shell/application.h"

#include "art/programicon.h"
#include "costs/menuriepilogopagamenti.h"
#include "projects/menureferti.h"
#include "projects/referti.h"
#include "shell/avvio.h"
#include "shell/cambiapassword.h"
#include "shell/guida.h"
#include "shell/password.h"
#include "staff/istruttori.h"
#include "ui/accessiblenames.h"
#include "ui/helppage.h"
#include "ui/screens.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

Screens::Screens() = default;

Screens::~Screens()
{
    // The destructor's body runs before the members are destroyed, so the start screen is
    // withdrawn while frmAvvio still exists.
    ui::setStartScreen(nullptr);
}

namespace {

template <class Screen>
std::unique_ptr<Screen> create(QStringList &order)
{
    auto screen = std::make_unique<Screen>();
    order << QString::fromLatin1(Screen::staticMetaObject.className());
    return screen;
}

} // namespace

std::unique_ptr<Screens> createScreens()
{
    auto screens = std::make_unique<Screens>();
    QStringList &order = screens->creationOrder;
    screens->frmPassword = create<TfrmPassword>(order);
    screens->frmAvvio = create<TfrmAvvio>(order);
    screens->frmCambiaPassword = create<TfrmCambiaPassword>(order);
    screens->frmIstruttori = create<TfrmIstruttori>(order);
    screens->frmMenuReferti = create<TfrmMenuReferti>(order);
    screens->frmReferti = create<TfrmReferti>(order);
    screens->frmMenuRiepilogoPagamenti = create<TfrmMenuRiepilogoPagamenti>(order);

    // The links wait until all screens exist: the login and password change screens point to each
    // other, so neither could receive the other while being created.
    ui::setStartScreen(screens->frmAvvio.get());
    screens->frmMenuReferti->setCardScreen(screens->frmReferti.get());
    screens->frmPassword->setStartScreen(screens->frmAvvio.get());
    screens->frmPassword->setChangeScreen(screens->frmCambiaPassword.get());
    screens->frmCambiaPassword->setLoginScreen(screens->frmPassword.get());
    screens->frmAvvio->setApplications(screens->frmIstruttori.get(), screens->frmMenuReferti.get(),
                                       screens->frmMenuRiepilogoPagamenti.get());
    return screens;
}

void prepareApplication()
{
    // Set only after a successful load, so a repeated call installs no second translator, while a
    // failed load is tried again next time.
    static bool translated = false;
    auto *translator = translated ? nullptr : new QTranslator(qApp);
    if (translator && translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        translated = true;
    }
    // Governs each QLocale built without arguments from here on, whatever the regional settings of
    // the user's Windows.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    ui::setHelpPageHandler([](const QString &title, const QString &body) {
        showHelpScreen(title, body);
    });
    ui::nameControlsForScreenReaders();

    QIcon icon;
    // QPixmap needs a running GUI application, so the QApplication must exist before this function
    // is called. Each size is drawn separately, which spares QIcon from scaling one image to all
    // of them.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    QApplication::setWindowIcon(icon);
}
