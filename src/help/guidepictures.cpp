/*
 * Fills a temporary program folder with example staff and project cards, then drives the real
 * screens through one long session and stores an image of each window under an id. The helper
 * functions find controls and windows by object name; whatever they cannot find becomes an
 * exception, which take() turns into false and a message. The steps depend on their order, because
 * each starts from the window and card the previous one left on view. The program folder is shared
 * by the whole process, so take() sets it before anything is written and resets it on both ways
 * out.
 */
#include "help/guidepictures.h"

#include "art/fontfamilies.h"
#include "records/programfolder.h"
#include "records/projectrecord.h"
#include "records/staffrecord.h"
#include "settings.h"
#include "shell/passwordstore.h"
#include "shell/screens/application.h"
#include "shell/screens/avvio.h"
#include "shell/screens/password.h"
#include "ui/picture.h"
#include "ui/scriptedplatform.h"

#include <QAbstractButton>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QMouseEvent>

#include <clocale>
#include <stdexcept>

namespace {

// Derives from std::runtime_error so that the one catch of std::exception in take() handles a
// failed step and an error thrown by the program alike.
struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being [[noreturn]], it lets shownWindow() end without a return value, and callers may use a
// pointer straight after the null check that leads here. The text travels as UTF-8 and is read
// back with fromStdString(), so accented letters survive.
[[noreturn]] void fail(const QString &what)
{
    throw StepFailure(what.toStdString());
}

// Builds a card from field and text pairs. A field that is not listed keeps whatever a new
// StaffRecord holds, so a card needs only the fields that matter to a picture.
StaffRecord staffCard(std::initializer_list<std::pair<StaffField::Id, const char *>> values)
{
    StaffRecord record;
    // The literals hold accented letters such as "Lunedì", hence fromUtf8() rather than a Latin-1
    // conversion.
    for (const auto &[field, text] : values)
        record.setValue(field, QString::fromUtf8(text));
    return record;
}

ProjectRecord projectCard(std::initializer_list<std::pair<ProjectField::Id, const char *>> values)
{
    ProjectRecord record;
    // Set explicitly because the list of overdue projects shows only unfinished ones, as the help
    // page for the archive describes it.
    record.setFinished(false);
    for (const auto &[field, text] : values)
        record.setValue(field, QString::fromUtf8(text));
    return record;
}

// Example cards that look like a small firm's: the contract of the first
// worker falls due within its notice, the second project is past its due date.
void writeExampleStaff()
{
    using namespace StaffField;
    // The cards are appended in alphabetical order of surname, so Bianchi comes first whether
    // cards are counted by position or by name. The staff pictures after cmdPrimo depend on that.
    StaffFile staff;
    staff.Open(StaffFile::Access::Write);
    // This is the fullest card and the only one with Iva, Carta and Iban, which the check windows
    // are opened on. The instalment agrees with the total: 32000,00 over twelve months is 2666,67.
    staff.Append(staffCard({
        {Cognome, "Bianchi"}, {Nome, "Giulia"}, {CodFisc, "BNCGLI85M41H501Z"}, {Sesso, "F"},
        {DataNasc, "01/08/1985"}, {ComuneNasc, "Roma"}, {ProvNasc, "RM"}, {Indirizzo, "Via dei Mille 12"},
        {Cap, "40121"}, {ComuneRes, "Bologna"}, {ProvRes, "BO"}, {Stato, "Coniugata"},
        {Familiari, "Lunedì-venerdì, 9-18"}, {Recapito, "Cellulare"}, {TelCel, "333 1234567"},
        {Email, "giulia.bianchi@example.it"}, {Qualifiche, "Architetto"}, {Iva, "07643520567"},
        {Carta, "4111111111111111"}, {Iban, "IT60X0542811101000000123456"}, {Intestatario, "Giulia Bianchi"},
        {Banca, "Banca di Bologna"}, {Prodotti, "Computer portatile, telefono"},
        {Pagamento, "Bonifico mensile"}, {TipoDoc, "Carta d'identità"}, {NumDoc, "CA12345BB"},
        {EnteRil, "Comune di Bologna"}, {DataRil, "15/03/2022"}, {DataSca, "01/08/2032"},
        {Codice, "Responsabile di cantiere"}, {Categoria, "Quadro"}, {Zona, "Primo"},
        {Acquisto, "Tempo determinato"}, {Decorrenza, "01/02/2026"}, {Scadenza, "31/01/2027"},
        {Preavviso, "60"}, {Totale, "32000,00"}, {Frazionamento, "Mensile"}, {Rata, "2666,67"},
    }));
    // Even the open-ended contract has an end date and a notice period, since the staff help page
    // names both among the compulsory fields.
    staff.Append(staffCard({
        {Cognome, "Esposito"}, {Nome, "Marco"}, {CodFisc, "SPSMRC90A01F839X"}, {Sesso, "M"},
        {DataNasc, "01/01/1990"}, {ComuneNasc, "Napoli"}, {ProvNasc, "NA"}, {Indirizzo, "Via Irnerio 5"},
        {Cap, "40126"}, {ComuneRes, "Bologna"}, {ProvRes, "BO"}, {TelCel, "347 7654321"},
        {Email, "marco.esposito@example.it"}, {Qualifiche, "Geometra"}, {Codice, "Tecnico di cantiere"},
        {Acquisto, "Tempo indeterminato"}, {Decorrenza, "01/09/2020"}, {Scadenza, "31/12/2030"},
        {Preavviso, "30"}, {Totale, "28000,00"}, {Frazionamento, "Mensile"}, {Rata, "2333,33"},
    }));
    // A sparse card, but with the compulsory fields filled. Its contract type, "Collaborazione",
    // does not contain "Tempo", so the search made in take() has a card to leave out.
    staff.Append(staffCard({
        {Cognome, "Ferrari"}, {Nome, "Lucia"}, {CodFisc, "FRRLCU78C45A944K"}, {Sesso, "F"},
        {ComuneRes, "Modena"}, {ProvRes, "MO"}, {TelCel, "339 1122334"}, {Qualifiche, "Contabile"},
        {Codice, "Amministrazione"}, {Acquisto, "Collaborazione"}, {Decorrenza, "01/01/2026"},
        {Scadenza, "31/12/2026"}, {Preavviso, "30"}, {Totale, "18000,00"},
    }));
    staff.Close();
}

void writeExampleProjects()
{
    using namespace ProjectField;
    // The year picks the archive, and take() types the same 2026 in the year selection and in the
    // cost summary. Changing it here means changing it there, and in the start dates of the cards.
    ProjectFile projects(ProjectFilePath(QStringLiteral("2026")));
    projects.Open(ProjectFile::Access::Write);
    // The figures agree with each other: 120.000 + 45.000 + 20.000 gives the estimate of
    // 185000,00, and the 112500,00 paid is about 61% of it, in line with "Lavori al 60%". The
    // three members are the three staff cards, so a renamed worker has to be renamed here too.
    projects.Append(projectCard({
        {Nome, "Nuova biblioteca di quartiere"}, {Codice, "BIB-2026-01"}, {Ambito, "Edilizia pubblica"},
        {Descrizione, "Ristrutturazione dell'ex mercato coperto in biblioteca con sala studio."},
        {DataInizio, "02/03/2026"}, {DataScade, "30/12/2026"}, {CostoPrev, "185000,00"},
        {Stato, "Lavori al 60%"}, {Responsabile, "Bianchi Giulia"}, {Recapito, "333 1234567"},
        {Obiettivi, "Apertura al pubblico entro dicembre."}, {Questioni, "Collaudo dell'impianto elettrico."},
        {Fasi, "Demolizioni, impianti, finiture, arredi."},
        {Membri, "Bianchi Giulia - direzione lavori\nEsposito Marco - cantiere\nFerrari Lucia - contabilità"},
        {TotMembri, "3"}, {Materiali, "Cartongesso, pavimenti in legno, scaffalature."},
        {Tecniche, "Cantiere per fasi, senza chiudere il quartiere."},
        {Espletate, "Demolizioni interne, impianto idraulico."}, {Svolgere, "Impianto elettrico, finiture."},
        {Costi, "Opere edili 120.000, impianti 45.000, arredi 20.000"},
        {Effettuati, "Acconto impresa edile, primo stato di avanzamento."},
        {Effettuare, "Saldo impianti, arredi."}, {TotCosti, "112500,00"},
    }));
    projects.Append(projectCard({
        {Nome, "Corso di sicurezza nei cantieri"}, {Codice, "FOR-2026-03"}, {Ambito, "Formazione"},
        {Descrizione, "Dodici ore di formazione per il personale di cantiere."}, {DataInizio, "12/01/2026"},
        {DataScade, "30/06/2026"}, {CostoPrev, "4800,00"}, {Stato, "Manca l'ultima lezione"},
        {Responsabile, "Esposito Marco"}, {Recapito, "347 7654321"}, {TotCosti, "3600,00"},
    }));
    projects.Append(projectCard({
        {Nome, "Rilievo del ponte sul canale"}, {Codice, "RIL-2026-02"}, {Ambito, "Edilizia pubblica"},
        {Descrizione, "Rilievo strutturale e relazione tecnica."}, {DataInizio, "15/04/2026"},
        {DataScade, "31/12/2026"}, {CostoPrev, "22000,00"}, {Stato, "Rilievo completato"},
        {Responsabile, "Ferrari Lucia"}, {TotCosti, "9800,00"},
    }));
    projects.Close();
}

// Looks through the children at every depth and never returns null: a missing name ends the
// session with a message naming both screen and control.
QWidget *control(QWidget *screen, const char *name)
{
    auto *widget = screen->findChild<QWidget *>(QString::fromLatin1(name));
    if (!widget)
        fail(QStringLiteral("%1 has no control %2").arg(screen->objectName(), QString::fromLatin1(name)));
    return widget;
}

// Activates a control the way its type allows. The handler has run by the time this returns, which
// the check for an opened screen in modal() relies on.
void click(QWidget *screen, const char *name)
{
    QWidget *widget = control(screen, name);
    // Delivers pending show and layout events first, so the widget has its final geometry before
    // its centre is worked out below.
    QApplication::processEvents();
    if (auto *picture = qobject_cast<ui::PictureButton *>(widget)) {
        picture->click();
        return;
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->click();
        return;
    }
    // Other widgets get a real press and release at their centre. sendEvent() delivers at once,
    // where postEvent() would only queue. The release carries Qt::NoButton as its button state
    // because that state describes the buttons still held after the event.
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// Finds a window the program opened by itself, for which the caller has no pointer. It also serves
// as a check that the previous step led to the expected screen.
QWidget *shownWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    }
    // Listing what is visible instead shows where the session stopped, for example a login window
    // still open.
    QStringList shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown << window->objectName();
    }
    fail(QStringLiteral("%1 is not on view (on view: %2)").arg(QString::fromLatin1(name), shown.join(QStringLiteral(", "))));
}

// Replaces the whole text without key events, so a field that reacts to keys does not react here;
// the date picker below is therefore opened with a key event.
void setText(QWidget *screen, const char *name, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(control(screen, name));
    if (!edit)
        fail(QStringLiteral("%1 is not an entry").arg(QString::fromLatin1(name)));
    edit->setText(text);
}

// The item is compared whole and with its case, so "01" is not found as "1". A text absent from
// the list gives index -1, which means no current item.
void choose(QWidget *screen, const char *name, const QString &item)
{
    auto *list = qobject_cast<QComboBox *>(control(screen, name));
    if (!list)
        fail(QStringLiteral("%1 is not a list").arg(QString::fromLatin1(name)));
    list->setCurrentIndex(list->findText(item));
}

} // namespace

QStringList GuidePictures::missingPrerequisites()
{
    // Gathers everything that is lacking instead of stopping at the first, so a machine can be set
    // up in one go. The QApplication must exist already, since the font and platform queries need
    // it.
    QStringList missing;
#ifdef Q_OS_UNIX
    // The screens are drawn as Italian users run them, under it_IT.UTF-8.
    if (!std::setlocale(LC_ALL, "it_IT.UTF-8"))
        missing << QStringLiteral("the locale it_IT.UTF-8 (Debian: locales, with it_IT.UTF-8 generated)");
#endif
    const QStringList families = QFontDatabase::families();
    for (const QString &family : {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}) {
        if (!families.contains(family))
            missing << QStringLiteral("the font %1 (Debian: fonts-liberation2, fonts-dejavu)").arg(family);
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        missing << QStringLiteral("Qt's offscreen platform (Debian: libqt6gui6)");
    return missing;
}

// Has to run before the QApplication is made, as the platform reads its settings at startup. With
// a dpr of 1, each logical pixel of a window becomes one pixel of its image.
bool GuidePictures::writeScreenSettings(const QString &path)
{
    QFile screen(path);
    // Nothing is written unless the file opens, and write() returns -1 on an error, so only a
    // positive count gives true.
    return screen.open(QIODevice::WriteOnly)
        && screen.write(R"({"windowFrameMargins": false, "screens": [{"name": "schermo", "x": 0, "y": 0,)"
                        R"( "width": 1280, "height": 800, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
               > 0;
}

// Each id must be used once: a repeated one would replace the image but appear twice in the order.
// That is why windows pictured more than once get suffixes such as "-nuova" or "-criteri".
void GuidePictures::keep(const QString &id, QWidget *window)
{
    QApplication::processEvents();
    m_pictures.insert(id, window->grab().toImage());
    m_order.append(id);
}

bool GuidePictures::take(QString *failure)
{
    // Declared before the platform and the screens, so it is destroyed after them and the folder
    // is removed only when nothing uses it.
    QTemporaryDir programFolder;
    setProgramFolder(programFolder.path());
    ui::ScriptedPlatform platform; // today is fixed, and no box waits for anyone
    try {
        // The same constant is typed into the login window below, so the two match whatever its
        // value.
        writeFirstPasswordStore(passwordStorePath(), QString::fromUtf8(settings::firstAccessPassword));
        writeExampleStaff();
        writeExampleProjects();
        prepareApplication();
        const std::unique_ptr<Screens> screens = createScreens();

        // Pictures a per-use screen while it is open over its caller.
        const auto modal = [&](const QString &id, QWidget *caller, const char *button,
                               const std::function<void(QDialog &)> &before = {}) {
            // The count before the click is compared with the count after it, to tell whether the
            // button opened a screen at all.
            const qsizetype shown = platform.modalScreens.size();
            // The handler must be queued before the click, because it has to run while the modal
            // screen is open, inside the click. The picture comes after `before`, so it shows the
            // results of what that step did.
            platform.modalHandlers.enqueue([&, id, before](QDialog &screen) {
                if (before)
                    before(screen);
                keep(id, &screen);
            });
            click(caller, button);
            if (platform.modalScreens.size() == shown)
                fail(QStringLiteral("%1 opened no screen").arg(QString::fromLatin1(button)));
            // Drops any handler left over, so it cannot act on the next screen.
            platform.modalHandlers.clear();
        };

        TfrmPassword *login = screens->password();
        login->show();
        keep(QStringLiteral("TfrmPassword"), login);
        click(login, "btnCambiaPassword");
        QWidget *change = shownWindow("TfrmCambiaPassword");
        keep(QStringLiteral("TfrmCambiaPassword"), change);
        // Closed with nothing typed, so the password stored above still opens the program.
        change->close();
        login = screens->password();
        login->show();
        setText(login, "txtPassword", QString::fromUtf8(settings::firstAccessPassword));
        click(login, "cmdOK");

        QWidget *start = shownWindow("TfrmAvvio");
        keep(QStringLiteral("TfrmAvvio"), start);
        modal(QStringLiteral("TfrmGuida"), start, "imgGuida");
        modal(QStringLiteral("TfrmInfo"), start, "imgInfo");
        modal(QStringLiteral("TfrmSplash"), start, "imgCopyright");

        click(start, "imgAnagrafica");
        QWidget *staff = shownWindow("TfrmIstruttori");
        keep(QStringLiteral("TfrmIstruttori-nuova"), staff);
        // The blank card is already pictured; the checks that follow need a card with data.
        click(staff, "cmdPrimo");
        keep(QStringLiteral("TfrmIstruttori"), staff);
        modal(QStringLiteral("TfrmCodFisc"), staff, "btnCodFisc");
        modal(QStringLiteral("TfrmPartitaIva"), staff, "btnIva");
        modal(QStringLiteral("TfrmCarta"), staff, "btnCarta");
        modal(QStringLiteral("TfrmIban"), staff, "btnIban");
        modal(QStringLiteral("TfrmAllegaCartella"), staff, "cmdFile");
        modal(QStringLiteral("TfrmTrovaIstruttori"), staff, "cmdTrova", [&](QDialog &search) {
            keep(QStringLiteral("TfrmTrovaIstruttori-criteri"), &search);
            // "Tempo" occurs in "Tempo determinato" and "Tempo indeterminato", the contract types
            // of the first two cards.
            setText(&search, "txtAcquisto", QStringLiteral("Tempo"));
            click(&search, "btnCerca");
        });
        modal(QStringLiteral("TfrmDaRinnovare"), staff, "cmdScaduti");
        modal(QStringLiteral("TfrmStampaIstruttore"), staff, "cmdStampa");
        modal(QStringLiteral("TfrmAnteprimaIstruttore"), staff, "cmdAnteprima");
        modal(QStringLiteral("TfrmExpIstruttori"), staff, "cmdEsporta");
        click(staff, "cmdEsci");

        start = shownWindow("TfrmAvvio");
        click(start, "imgArchivio");
        QWidget *year = shownWindow("TfrmMenuReferti");
        setText(year, "txtAnnoPreventivi", QStringLiteral("2026"));
        keep(QStringLiteral("TfrmMenuReferti"), year);
        click(year, "btnApriPreventivi");
        QWidget *project = shownWindow("TfrmReferti");
        keep(QStringLiteral("TfrmReferti-nuova"), project);
        click(project, "cmdPrimo");
        for (const char *section : {"Descrizione", "Partecipanti", "Materiali", "Registro", "Costi"}) {
            // "Costi" gives the button btnCosti_A and the id TfrmReferti-Costi. The temporary
            // string behind qPrintable() lives until click() returns.
            click(project, qPrintable(QStringLiteral("btn%1_A").arg(QString::fromLatin1(section))));
            keep(QStringLiteral("TfrmReferti-") + QString::fromLatin1(section), project);
        }
        click(project, "btnDescrizione_A");
        {
            // Repeats the pattern of modal(), which cannot serve here because a key opens this
            // screen, not a click.
            const qsizetype shown = platform.modalScreens.size();
            platform.modalHandlers.enqueue([&](QDialog &screen) { keep(QStringLiteral("TfrmCalendario"), &screen); });
            QWidget *date = control(project, "txtDataInizio");
            date->setFocus();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(date, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QApplication::sendEvent(date, &release);
            if (platform.modalScreens.size() == shown)
                fail(QStringLiteral("the start date opened no date picker"));
            platform.modalHandlers.clear();
        }
        modal(QStringLiteral("TfrmTrovaIstruttori-responsabile"), project, "impResponsabile");
        modal(QStringLiteral("TfrmTrovaProgetti"), project, "cmdTrova", [&](QDialog &search) {
            keep(QStringLiteral("TfrmTrovaProgetti-criteri"), &search);
            // Matches the "Edilizia pubblica" of the first and third projects, but not
            // "Formazione".
            setText(&search, "txtAmbito", QStringLiteral("Edilizia"));
            click(&search, "btnCerca");
        });
        modal(QStringLiteral("TfrmProgettiScaduti"), project, "cmdScaduti");
        modal(QStringLiteral("TfrmCreaRTF"), project, "cmdStampa");
        modal(QStringLiteral("TfrmExpReferti"), project, "cmdEsporta");
        modal(QStringLiteral("TfrmAllegaCartella-progetto"), project, "cmdFile");
        click(project, "cmdEsci");

        start = shownWindow("TfrmAvvio");
        click(start, "imgRiepilogo");
        QWidget *costs = shownWindow("TfrmMenuRiepilogoPagamenti");
        setText(costs, "txtAnno", QStringLiteral("2026"));
        // The whole year covers the three start dates, 12/01, 02/03 and 15/04, whose paid amounts
        // add up to 112500 + 3600 + 9800 = 125900.
        choose(costs, "txtGiornoInizio", QStringLiteral("01"));
        choose(costs, "txtMeseInizio", QStringLiteral("Gennaio"));
        choose(costs, "txtGiornoFine", QStringLiteral("31"));
        choose(costs, "txtMeseFine", QStringLiteral("Dicembre"));
        keep(QStringLiteral("TfrmMenuRiepilogoPagamenti"), costs);
        modal(QStringLiteral("TfrmRiepPagamenti"), costs, "btnVisualizza");
    } catch (const std::exception &error) {
        // The caller may pass null when it needs no reason. Pictures taken before the failing step
        // stay stored.
        if (failure)
            *failure = QString::fromStdString(error.what());
        setProgramFolder(QString());
        return false;
    }
    // The screens are gone by now, and the folder is deleted on return, so the path must not
    // outlive this call.
    setProgramFolder(QString());
    return true;
}
