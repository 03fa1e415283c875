// Takes the README's pictures of the program as a user meets it: logs in,
// shows the start screen, a staff card and a project card filled with example
// data, and saves each window as a PNG into the folder given as argument.
// Runs without a display (offscreen, on a 1280 × 800 screen), in a temporary
// program folder.
#include "recordfixtures.h"
#include "records/programfolder.h"
#include "records/projectrecord.h"
#include "shell/screens/application.h"
#include "shell/screens/avvio.h"
#include "shell/screens/password.h"
#include "shell/passwordstore.h"
#include "settings.h"
#include "ui/scriptedplatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

void writeExampleStaffCard()
{
    using namespace StaffField;
    writeStaffCards({staffCard({
        {Cognome, QStringLiteral("Bianchi")}, {Nome, QStringLiteral("Giulia")},
        {CodFisc, QStringLiteral("BNCGLI85M41H501Z")}, {Sesso, QStringLiteral("F")},
        {DataNasc, QStringLiteral("01/08/1985")}, {ComuneNasc, QStringLiteral("Roma")},
        {ProvNasc, QStringLiteral("RM")}, {Indirizzo, QStringLiteral("Via dei Mille 12")},
        {Cap, QStringLiteral("40121")}, {ComuneRes, QStringLiteral("Bologna")}, {ProvRes, QStringLiteral("BO")},
        {Stato, QStringLiteral("Coniugata")}, {Familiari, QStringLiteral("Lunedì-venerdì, 9-18")},
        {Recapito, QStringLiteral("Cellulare")}, {TelCel, QStringLiteral("333 1234567")},
        {Email, QStringLiteral("giulia.bianchi@example.it")}, {Qualifiche, QStringLiteral("Architetto")},
        {Iban, QStringLiteral("IT60X0542811101000000123456")}, {Intestatario, QStringLiteral("Giulia Bianchi")},
        {Banca, QStringLiteral("Banca di Bologna")}, {Prodotti, QStringLiteral("Computer portatile, telefono")},
        {Pagamento, QStringLiteral("Bonifico mensile")}, {TipoDoc, QStringLiteral("Carta d'identità")},
        {NumDoc, QStringLiteral("CA12345BB")}, {EnteRil, QStringLiteral("Comune di Bologna")},
        {DataRil, QStringLiteral("15/03/2022")}, {DataSca, QStringLiteral("01/08/2032")},
        {Codice, QStringLiteral("Responsabile di cantiere")}, {Categoria, QStringLiteral("Quadro")},
        {Zona, QStringLiteral("Primo")}, {Acquisto, QStringLiteral("Tempo determinato")},
        {Decorrenza, QStringLiteral("01/02/2026")}, {Scadenza, QStringLiteral("31/01/2027")},
        {Preavviso, QStringLiteral("60")}, {Totale, QStringLiteral("32000,00")},
        {Frazionamento, QStringLiteral("Mensile")}, {Rata, QStringLiteral("2666,67")},
    })});
}

void writeExampleProjectCard()
{
    using namespace ProjectField;
    writeProjectCards(ProjectFilePath(QStringLiteral("2026")), {projectCard({
        {Nome, QStringLiteral("Nuova biblioteca di quartiere")},
        {Codice, QStringLiteral("BIB-2026-01")}, {Ambito, QStringLiteral("Edilizia pubblica")},
        {Descrizione, QStringLiteral("Ristrutturazione dell'ex mercato coperto in biblioteca con sala studio.")},
        {DataInizio, QStringLiteral("02/03/2026")}, {DataScade, QStringLiteral("30/11/2026")},
        {CostoPrev, QStringLiteral("185000,00")}, {Stato, QStringLiteral("Lavori al 60%")},
        {Responsabile, QStringLiteral("Bianchi Giulia")}, {Recapito, QStringLiteral("333 1234567")},
        {Obiettivi, QStringLiteral("Apertura al pubblico entro dicembre.")},
        {Questioni, QStringLiteral("Collaudo dell'impianto elettrico.")},
        {Fasi, QStringLiteral("Demolizioni, impianti, finiture, arredi.")},
        {TotCosti, QStringLiteral("112500,00")},
    })});
}

bool save(QWidget *window, const QDir &folder, const QString &name)
{
    QApplication::processEvents();
    const bool saved = window->grab().save(folder.filePath(name));
    std::printf("%s %s\n", saved ? "wrote" : "cannot write", qPrintable(folder.filePath(name)));
    return saved;
}

void click(QWidget *screen, const char *control)
{
    auto *widget = screen->findChild<QWidget *>(QString::fromLatin1(control));
    if (!widget)
        qFatal("no control %s", control);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

QWidget *shownWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    }
    qFatal("%s is not on view", name);
}

} // namespace

int main(int argc, char *argv[])
{
    // An offscreen screen of a common laptop's size, where the maximised
    // screens show as on a desktop.
    QTemporaryDir settings;
    QFile screen(settings.filePath(QStringLiteral("offscreen.json")));
    if (!screen.open(QIODevice::WriteOnly)
        || screen.write(R"({"windowFrameMargins": false, "screens": [{"name": "schermo", "x": 0, "y": 0,)"
                        R"( "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               < 0)
        qFatal("cannot write the screen settings");
    screen.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir programFolder;
    setProgramFolder(programFolder.path());
    ui::ScriptedPlatform platform; // a fixed today, and no box waits for a user
    writeFirstPasswordStore(passwordStorePath(), QString::fromUtf8(settings::firstAccessPassword));
    writeExampleStaffCard();
    writeExampleProjectCard();

    prepareApplication();
    const std::unique_ptr<Screens> screens = createScreens();
    screens->password()->show();
    screens->password()->findChild<QLineEdit *>(QStringLiteral("txtPassword"))
        ->setText(QString::fromUtf8(settings::firstAccessPassword));
    click(screens->password(), "cmdOK");

    bool saved = save(shownWindow("TfrmAvvio"), output, QStringLiteral("avvio.png"));

    click(shownWindow("TfrmAvvio"), "imgAnagrafica");
    QWidget *staff = shownWindow("TfrmIstruttori");
    click(staff, "cmdPrimo");
    saved &= save(staff, output, QStringLiteral("anagrafica.png"));
    staff->close();

    click(shownWindow("TfrmAvvio"), "imgArchivio");
    click(shownWindow("TfrmMenuReferti"), "btnApriPreventivi");
    QWidget *projects = shownWindow("TfrmReferti");
    click(projects, "cmdPrimo");
    saved &= save(projects, output, QStringLiteral("progetto.png"));
    return saved ? 0 : 1;
}
