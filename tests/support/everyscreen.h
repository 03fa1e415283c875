/*
 * Pairs a name, a factory and an expected caption for each screen class, so a test can build a
 * screen without knowing its type. The template makeScreen supplies the factories, everyScreen()
 * holds them in one shared table, and addEveryScreenRow() turns that table into test data rows. No
 * widget exists until a test calls a factory, so the table can be read before there is a
 * QApplication, but the factories can't be called then. The rows carry only name and factory; a
 * test that needs the captions walks everyScreen() itself.
 */
#pragma once

// Every screen of the program, with the caption its window shows: the one
// list that the tests walking all screens share, so that a new screen is
// added once and every such test meets it.

#include "attachments/screens/allegacartella.h"
#include "checks/screens/carta.h"
#include "checks/screens/codfisc.h"
#include "checks/screens/iban.h"
#include "checks/screens/partitaiva.h"
#include "costs/screens/menuriepilogopagamenti.h"
#include "costs/screens/rieppagamenti.h"
#include "projects/screens/calendario.h"
#include "projects/screens/creartf.h"
#include "projects/screens/expreferti.h"
#include "projects/screens/menureferti.h"
#include "projects/screens/progettiscaduti.h"
#include "projects/screens/referti.h"
#include "projects/screens/trovaprogetti.h"
#include "shell/screens/avvio.h"
#include "shell/screens/cambiapassword.h"
#include "shell/screens/guida.h"
#include "shell/screens/info.h"
#include "shell/screens/password.h"
#include "shell/screens/splash.h"
#include "staff/screens/anteprimaistruttore.h"
#include "staff/screens/darinnovare.h"
#include "staff/screens/expistruttori.h"
#include "staff/screens/istruttori.h"
#include "staff/screens/stampaistruttore.h"
#include "staff/screens/trovaistruttori.h"

#include <QWidget>

#include <QtTest>

#include <functional>
#include <vector>

struct ProgramScreen {
    // Becomes the data row's name, so it should stay unique for a failure to point at one screen.
    const char *name;
    std::function<QWidget *()> make;
    // Starts with a space in every entry, which an exact comparison must keep. It does not
    // identify a screen: TfrmMenuReferti and TfrmReferti share one.
    const char *caption;
};

// Gives every screen class the same signature, returning the base pointer. A class fits only if it
// derives from QWidget and can be constructed without arguments.
template<typename Screen>
QWidget *makeScreen()
{
    // Created without a parent, so the caller owns the widget and has to delete it.
    return new Screen;
}

inline const std::vector<ProgramScreen> &everyScreen()
{
    // Built once, on the first call, and kept until the program ends, so the reference returned
    // stays valid.
    static const std::vector<ProgramScreen> screens = {
        {"TfrmPassword", makeScreen<TfrmPassword>, " Tramavia - Accesso"},
        {"TfrmAvvio", makeScreen<TfrmAvvio>, " Tramavia"},
        {"TfrmCambiaPassword", makeScreen<TfrmCambiaPassword>, " Modifica Password"},
        {"TfrmGuida", makeScreen<TfrmGuida>, " Guida all'utilizzo del software"},
        {"TfrmInfo", makeScreen<TfrmInfo>, " Informazioni su Tramavia"},
        {"TfrmSplash", makeScreen<TfrmSplash>, " Tramavia - Pianificazione di progetti, costi e personale"},
        {"TfrmIstruttori", makeScreen<TfrmIstruttori>, " Tramavia - Anagrafica Lavoratori"},
        {"TfrmPartitaIva", makeScreen<TfrmPartitaIva>, " Controllo partita IVA"},
        {"TfrmCodFisc", makeScreen<TfrmCodFisc>, " Controllo codice fiscale"},
        {"TfrmCarta", makeScreen<TfrmCarta>, " Controllo carta di credito"},
        {"TfrmIban", makeScreen<TfrmIban>, " Controllo IBAN"},
        {"TfrmAllegaCartella", makeScreen<TfrmAllegaCartella>, " Allega file"},
        {"TfrmTrovaIstruttori", makeScreen<TfrmTrovaIstruttori>, " Trova lavoratori in archivio"},
        {"TfrmDaRinnovare", makeScreen<TfrmDaRinnovare>, " Riepilogo contratti in scadenza o scaduti"},
        {"TfrmExpIstruttori", makeScreen<TfrmExpIstruttori>,
         " Esporta archivio lavoratori in Microsoft Excel"},
        {"TfrmStampaIstruttore", makeScreen<TfrmStampaIstruttore>, " Stampa scheda"},
        {"TfrmAnteprimaIstruttore", makeScreen<TfrmAnteprimaIstruttore>, " Anteprima di stampa"},
        {"TfrmMenuReferti", makeScreen<TfrmMenuReferti>, " Tramavia - Archivio progetti"},
        {"TfrmReferti", makeScreen<TfrmReferti>, " Tramavia - Archivio progetti"},
        {"TfrmCalendario", makeScreen<TfrmCalendario>, " Importazione data"},
        {"TfrmExpReferti", makeScreen<TfrmExpReferti>, " Esporta archivio progetti in Microsoft Excel"},
        {"TfrmProgettiScaduti", makeScreen<TfrmProgettiScaduti>, " Riepilogo progetti scaduti non ultimati"},
        {"TfrmTrovaProgetti", makeScreen<TfrmTrovaProgetti>, " Trova progetti in archivio"},
        {"TfrmCreaRTF", makeScreen<TfrmCreaRTF>, " Esporta scheda in RTF"},
        {"TfrmMenuRiepilogoPagamenti", makeScreen<TfrmMenuRiepilogoPagamenti>,
         " Tramavia - Riepilogo costi"},
        {"TfrmRiepPagamenti", makeScreen<TfrmRiepPagamenti>, " Tramavia - Visualizzazione riepilogo costi"},
    };
    return screens;
}

using MakeScreen = std::function<QWidget *()>;

// One row a screen, named after it, with its factory in the column "make":
// the _data() of the tests that walk every screen.
inline void addEveryScreenRow()
{
    // A test must fetch "make" with this same type, since QFETCH checks the column's type.
    QTest::addColumn<MakeScreen>("make");
    for (const ProgramScreen &screen : everyScreen())
        QTest::newRow(screen.name) << MakeScreen(screen.make);
}
