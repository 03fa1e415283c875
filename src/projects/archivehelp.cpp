/*
 * Puts together the Italian help text of the project archive and shows it on the common help page
 * under the archive's help title.
 */
#include "projects/archivehelp.h"

#include "projects/projectcard.h"
#include "ui/helppage.h"

#include <QStringList>
#include <QWidget>

namespace {

// Each list item is one paragraph, written as several adjacent literals that the compiler joins
// without adding anything. A piece that ends in mid-sentence must therefore carry its own closing
// blank: "Scegliere l'anno " followed by "nella prima schermata" reads correctly only because of
// it.
QString archiveHelpBody()
{
    const QStringList paragraphs = {
        QStringLiteral("L'Archivio Progetti tiene un archivio separato per ogni anno. Scegliere l'anno "
                       "nella prima schermata (quattro cifre) e premere Apri: si apre la scheda di un "
                       "nuovo progetto dell'anno scelto."),
        QStringLiteral("Per registrare un progetto compilare la scheda e premere Salva. Sono obbligatori il "
                       "nome, il codice identificativo, l'ambito, la data di inizio, la data di scadenza, "
                       "il costo preventivato e il totale versato. Nuovo prepara una scheda vuota; Salva su "
                       "una scheda già registrata ne salva le modifiche."),
        QStringLiteral("Descrizione progetto: descrizione sintetica, date di inizio e di scadenza (scelte dal "
                       "calendario), costo preventivato, stato di avanzamento, responsabile con il suo "
                       "recapito, obiettivi finali, questioni in sospeso e fasi previste. Il responsabile si "
                       "può importare dall'archivio anagrafico dei lavoratori con il pulsante accanto al campo."),
        QStringLiteral("Partecipanti e compiti: i membri del gruppo di lavoro con le loro mansioni e il loro "
                       "numero. Materiali e strumenti: i materiali, gli strumenti e le tecniche di lavoro."),
        QStringLiteral("Registro attività: le attività già espletate e quelle ancora da svolgere. Costi e "
                       "pagamenti: l'elenco dei costi previsti, i pagamenti effettuati e da effettuare e il "
                       "totale versato, che alimenta il Riepilogo costi."),
        QStringLiteral("Un progetto concluso si segna come terminato. Il pulsante Scaduti elenca i progetti "
                       "dell'anno con la data di scadenza passata e non ancora terminati."),
        QStringLiteral("Duplica copia la scheda registrata in una nuova scheda da salvare. Trova cerca nei "
                       "progetti dell'anno: un doppio clic su un progetto trovato ne apre la scheda."),
        QStringLiteral("Ogni scheda può avere tre file allegati, con la loro descrizione, che si aprono con "
                       "il programma predefinito del sistema. La scheda si può esportare in un documento RTF "
                       "e l'archivio dell'anno in un file di Microsoft Excel."),
    };
    // The first CR LF ends the paragraph and the second leaves an empty line. join puts the
    // separator only between items, so eight paragraphs get seven separators and the text neither
    // starts nor ends with a blank line.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace

// The widget parameter is unnamed because it is not used: the page gets only a title and a body,
// and the body is built anew on each call.
void showArchiveHelp(QWidget *)
{
    ui::showHelpPage(ArchiveTexts::HelpTitle, archiveHelpBody());
}
