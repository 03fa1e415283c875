/*
 * Builds the Italian help texts as HelpPage values, one per HelpTopic, and hands them out by list
 * or by topic. A function without a name outside this file builds each page, helpPages() gathers
 * them into one list on its first call, and helpPage() searches that same list, so a topic looked
 * up alone and the full list give the same text. The list is constant once built, and callers
 * receive references into it, not copies. A page keeps its paragraphs apart; body() joins them
 * into one string on request.
 */
#include "help/helppages.h"

#include "settings.h"

namespace {

// The start screen's page: six paragraphs that go from the purpose of the program through the
// staff, project and cost applications to where the data is kept and how access works. As the
// other pages repeat parts of it in more detail, a change to one of the applications may need its
// text altered in both places.
HelpPage overviewPage()
{
    // The braces fill HelpPage in the order its members are declared: topic, title, paragraphs.
    // Each QStringLiteral is one paragraph; the quoted pieces inside it are joined with nothing
    // between them, so a piece that ends inside a sentence must carry its own space, as "sostenuti
    // e " does before "l'avanzamento". The last paragraph is put together from three parts so that
    // the first password comes from settings::firstAccessPassword and needs no second copy here;
    // fromUtf8 turns its bytes into a QString before the closing quotation mark and full stop are
    // added.
    return {HelpTopic::Overview, QStringLiteral("Uno sguardo a Tramavia."), {
        QStringLiteral("Tramavia serve a pianificare progetti di ogni genere seguendo i costi sostenuti e "
                       "l'avanzamento dei lavori. Si rivolge ad aziende, associazioni, enti pubblici e scuole."),
        QStringLiteral("L'Anagrafica Lavoratori raccoglie una scheda per ogni lavoratore, con dati personali, "
                       "recapiti, dati bancari, documento, contratto e compensi. Sulla scheda si possono "
                       "controllare codice fiscale, partita IVA, IBAN e carta di credito, allegare tre file, "
                       "cercare le schede, esportare l'archivio in Excel e stampare la scheda."),
        QStringLiteral("L'Archivio Progetti tiene un archivio per ogni anno: ogni progetto ha una scheda con "
                       "intestazione e cinque sezioni (descrizione, partecipanti e mansioni, materiali e "
                       "strumenti, registro delle attività, costi e pagamenti). Il responsabile si importa "
                       "dall'anagrafica; un progetto si segna come terminato, e quelli scaduti e non "
                       "terminati si vedono in un riepilogo. Le schede si duplicano, si cercano, hanno tre "
                       "allegati, si esportano in RTF e l'archivio in Excel."),
        QStringLiteral("Il Riepilogo costi elenca, per un anno, un ambito facoltativo e un intervallo di "
                       "giorni e mesi, i progetti iniziati nell'intervallo con l'importo pagato e il totale, "
                       "a video e su carta."),
        QStringLiteral("Tutti i dati stanno nella cartella del programma: Tramavia funziona anche da una "
                       "cartella condivisa in rete o da una chiavetta USB, e per farne una copia di sicurezza "
                       "basta copiare la cartella."),
        QStringLiteral("L'accesso è protetto da una password che si può cambiare dalla schermata di accesso. "
                       "Dopo ogni installazione la password di primo accesso è \"")
            + QString::fromUtf8(settings::firstAccessPassword) + QStringLiteral("\"."),
    }};
}

// The staff card's page, in ten paragraphs: first what a card holds, then contracts, attachments,
// saving and moving between cards, and last the checks, e-mail, search, printing and export.
HelpPage staffPage()
{
    // The five fields named here as needed for saving (surname, name, hiring date, next expiry,
    // days of notice) are plain text. Nothing links them to the card's own checks, so a change to
    // the required fields has to be repeated in this paragraph. The same goes for button names
    // such as Nuovo and Salva.
    return {HelpTopic::Staff, QStringLiteral("Applicazione Anagrafica Lavoratori."), {
        QStringLiteral("L'Anagrafica Lavoratori raccoglie una scheda per ogni dipendente o "
                       "collaboratore: dati anagrafici e di residenza, recapiti, coordinate "
                       "bancarie e carta di credito, documento di identità, mansione, categoria, "
                       "livello, tipo di contratto, compenso, equipaggiamento assegnato e note."),
        QStringLiteral("Ogni scheda riporta la data di assunzione e la prossima scadenza del "
                       "contratto, insieme ai giorni di preavviso con cui si desidera essere "
                       "avvisati del rinnovo."),
        QStringLiteral("Il riepilogo dei contratti in scadenza o scaduti elenca i lavoratori il "
                       "cui contratto scade entro i giorni di preavviso indicati o è già scaduto; "
                       "un doppio clic apre la scheda del lavoratore."),
        QStringLiteral("A ogni scheda si possono allegare fino a tre file di qualsiasi tipo, "
                       "ciascuno con una descrizione: gli allegati vengono memorizzati quando si "
                       "salva la scheda."),
        QStringLiteral("Il pulsante Nuovo prepara una scheda vuota; il pulsante Salva la inserisce "
                       "in archivio oppure salva le modifiche alla scheda visualizzata. Per "
                       "salvare sono necessari cognome, nome, data di assunzione, prossima "
                       "scadenza e giorni di preavviso."),
        QStringLiteral("I pulsanti di navigazione visualizzano la prima, la precedente, la "
                       "successiva e l'ultima scheda in archivio; il numero tra i pulsanti indica "
                       "la posizione della scheda visualizzata."),
        QStringLiteral("I pulsanti accanto ai campi controllano il codice fiscale, la partita "
                       "IVA, l'IBAN e il numero di carta di credito; per una partita IVA valida "
                       "viene indicato anche l'Ufficio IVA che l'ha rilasciata."),
        QStringLiteral("Il pulsante accanto all'indirizzo e-mail apre il programma di posta "
                       "predefinito con un nuovo messaggio indirizzato al lavoratore."),
        QStringLiteral("La ricerca trova i lavoratori in archivio combinando più filtri; basta "
                       "indicare anche solo una parte di ciascun valore."),
        QStringLiteral("Infine è possibile stampare la scheda corrente o visualizzarne "
                       "l'anteprima, ed esportare l'intero archivio in un file di Microsoft "
                       "Excel."),
    }};
}

// The page for both the year selection and the project card, in eight paragraphs. It follows the
// order of work: choose a year, fill in and save a card, then the sections of the card, finished
// and expired projects, copying, searching, attachments and export.
HelpPage archivePage()
{
    // Seven fields are listed as required, among them the estimated cost and the total paid. The
    // total paid matters beyond this page, because the text says that the cost summary draws on
    // it; the two pages should keep describing that amount in the same way.
    return {HelpTopic::Archive, QStringLiteral("Applicazione Archivio Progetti."), {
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
    }};
}

// The cost summary's page, in five paragraphs: what is listed, how to select it, what a row shows,
// the total with the search, and printing.
HelpPage costSummaryPage()
{
    // The text promises that both ends of the interval count: for 1 March to 31 May, a project
    // begun on 31 May is listed. The date that decides is the start date, not the expiry date, and
    // an empty "ambito" means no filter on it.
    return {HelpTopic::CostSummary, QStringLiteral("Applicazione Riepilogo Costi."), {
        QStringLiteral("Il riepilogo dei costi elenca i progetti di un anno solare iniziati in un intervallo di "
                       "tempo, con l'importo versato per ciascuno e il totale complessivo."),
        QStringLiteral("Per ottenerlo, nella schermata di selezione indicare l'anno e, se occorre, l'ambito dei "
                       "progetti (lasciandolo vuoto si riepilogano tutti gli ambiti); scegliere poi dagli elenchi a "
                       "cascata il giorno e il mese di inizio e di fine dell'intervallo e premere il pulsante "
                       "Visualizza riepilogo. Un progetto è compreso quando la sua data di inizio cade "
                       "nell'intervallo, estremi inclusi."),
        QStringLiteral("Ogni riga dell'elenco riporta il nome del progetto, lo stato di avanzamento, la data di "
                       "inizio, la data di scadenza, il responsabile e il totale versato fino a quel momento. Le "
                       "righe sono ordinate per nome."),
        QStringLiteral("In fondo alla schermata compaiono il totale dei costi dei progetti elencati e l'intervallo "
                       "selezionato. Per trovare una voce, scrivere una o più parole nel campo di ricerca e "
                       "premere Trova; premendo di nuovo Trova si passa alla voce successiva che le contiene."),
        QStringLiteral("Il pulsante Stampa riepilogo stampa su carta, in orientamento orizzontale, l'ambito, "
                       "l'elenco, il totale e l'intervallo, con la data e l'ora della stampa, nel numero di copie "
                       "indicato."),
    }};
}

// The two exports share the way they work; only the archive and the file differ.
QString exportAnswerParagraph()
{
    // Both export pages place this text as their second paragraph, so it must stay true of either
    // export and name neither an archive nor a file. It ends as a whole paragraph, since body()
    // sets an empty line on both sides of it.
    return QStringLiteral("Per esportare, fare clic sull'icona del foglio elettronico e confermare. Al termine, "
                          "rispondendo Sì alla domanda il file viene aperto subito con il programma predefinito.");
}

// The page for the staff export: what is written, the shared steps, then the fate of the file.
HelpPage staffExportPage()
{
    // The file name is typed into the text and is not taken from the export's settings, so
    // renaming the file means changing it here too. The advice to save under another name follows
    // from the file being replaced at each export.
    return {HelpTopic::StaffExport, QStringLiteral("Esportazione archivio lavoratori in Microsoft Excel."), {
        QStringLiteral("L'esportazione scrive l'intero archivio dei lavoratori in un file di foglio elettronico in "
                       "formato .XLS, che i più diffusi programmi per ufficio aprono come cartella di lavoro. La "
                       "tabella mostra una riga per ogni scheda in archivio, con i dati che verranno esportati."),
        exportAnswerParagraph(),
        QStringLiteral("Il file Personale_Interno.xls si trova nella cartella del programma e viene sostituito a ogni "
                       "esportazione: per conservarlo, salvarlo dal programma del foglio elettronico con un nome a "
                       "piacere."),
    }};
}

// The page for the project export, built like the staff one but limited to the year that is open.
HelpPage projectExportPage()
{
    // The words "di qualunque anno" carry a warning that the staff page does not need: one file
    // name serves for every year. After exporting 2023 and then 2024, Progetti.xls holds the 2024
    // projects alone.
    return {HelpTopic::ProjectExport, QStringLiteral("Esportazione archivio progetti in Microsoft Excel."), {
        QStringLiteral("L'esportazione scrive tutti i progetti dell'archivio dell'anno aperto in un file di foglio "
                       "elettronico in formato .XLS, che i più diffusi programmi per ufficio aprono come "
                       "cartella di lavoro. La tabella mostra una riga per ogni scheda in archivio, con i dati che "
                       "verranno esportati."),
        exportAnswerParagraph(),
        QStringLiteral("Il file Progetti.xls si trova nella cartella del programma e viene sostituito a ogni "
                       "esportazione, di qualunque anno: per conservarlo, salvarlo dal programma del foglio "
                       "elettronico con un nome a piacere."),
    }};
}

} // namespace

// Joins the paragraphs afresh at each call; nothing is stored in the page.
QString HelpPage::body() const
{
    // The separator goes between paragraphs, not after the last: three paragraphs get two
    // separators, one paragraph gets none, and an empty list gives an empty string.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

// Gives the one shared list, which lives until the program ends, so references to its pages can be
// kept.
const QList<HelpPage> &helpPages()
{
    // Built at the first call and not before, and C++ guarantees a single initialisation even if
    // two threads arrive together. The order here is the order of the chapters; it has no effect
    // on helpPage(), which compares topics.
    static const QList<HelpPage> pages = {
        overviewPage(), staffPage(), archivePage(), costSummaryPage(), staffExportPage(), projectExportPage(),
    };
    return pages;
}

// Finds a page by walking the list from the front, which is cheap for six entries. The reference
// returned points into the shared list.
const HelpPage &helpPage(HelpTopic topic)
{
    for (const HelpPage &page : helpPages()) {
        // The first match wins, so a second page with the same topic would be listed but not found
        // here.
        if (page.topic == topic)
            return page;
    }
    // Reaching this point is undefined behaviour, not an error the caller can catch. Each
    // HelpTopic value therefore needs a page in helpPages(): add the two together.
    Q_UNREACHABLE();
}
