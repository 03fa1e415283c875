/*
 * Holds the Italian help texts, one builder function for each topic, and hands them out as a list
 * or one by one. helpPages() runs the builders on its first call and keeps the result; helpPage()
 * searches that list, and body() joins a page's paragraphs for the help screen. Passages common to
 * several pages are kept once, in MoreInGuide and exportAnswerParagraph(), so a change to them
 * reaches each page that uses them.
 */
#include "help/helppages.h"

#include "settings.h"

namespace {

// Each page is short: what the screen is for, its tasks with their keys, and
// where the guide says the rest. Every step can be done from the keyboard.
const QString MoreInGuide = QStringLiteral(
    "Ogni operazione passo per passo, con le figure delle finestre, il significato di ogni messaggio e tutti i "
    "tasti sono nella guida completa Guida.pdf: premere Tab fino all'immagine PDF accanto al collegamento "
    "«Visualizza guida in formato PDF» e poi Invio, oppure fare clic sul collegamento.");

// The password paragraph is put together at run time from the settings constant, so the help shows
// the password the program is built with.
HelpPage overviewPage()
{
    // The braces fill topic, title and paragraphs in that order. A comma ends a paragraph, while
    // the quoted pieces inside one QStringLiteral are joined as they stand, so each piece that
    // breaks between words needs its space at the end.
    return {HelpTopic::Overview, QStringLiteral("Uno sguardo a Tramavia."), {
        QStringLiteral("Tramavia pianifica progetti di ogni genere seguendo costi e avanzamento dei lavori, e tiene "
                       "l'anagrafica di chi ci lavora. Tutti i dati stanno nella cartella del programma, che può "
                       "stare su una chiavetta o in una cartella condivisa; copiarla basta a farne una copia di "
                       "sicurezza."),
        QStringLiteral("Aprire un'applicazione: portare il fuoco sul suo riquadro con Tab o con le frecce e premere "
                       "Invio, oppure fare clic. Anagrafica Lavoratori: le schede del personale. Archivio Progetti: "
                       "i progetti, un archivio per anno. Riepilogo costi: quanto si è versato per i progetti "
                       "iniziati in un periodo."),
        QStringLiteral("Tasti: F1 apre questa pagina, Esc chiude una finestra, Esci chiude il programma. La password "
                       "si cambia dalla schermata di accesso con Cambia Password; dopo ogni installazione la "
                       "password di primo accesso è \"")
            + QString::fromUtf8(settings::firstAccessPassword) + QStringLiteral("\"."),
        MoreInGuide,
    }};
}

// Keys and compulsory fields are plain text here, with nothing tying them to the staff screen, so
// a change there has to be repeated by hand. The example staff cards used for the guide's pictures
// fill the same compulsory fields.
HelpPage staffPage()
{
    return {HelpTopic::Staff, QStringLiteral("Applicazione Anagrafica Lavoratori."), {
        QStringLiteral("Una scheda per ogni lavoratore. Nuova scheda: Ctrl+N, compilare i campi (Invio o Tab passa al "
                       "seguente; obbligatori cognome, nome, decorrenza e scadenza del contratto, giorni di "
                       "preavviso) e salvare con Ctrl+S. Una scheda mostrata si modifica e si salva allo stesso modo."),
        QStringLiteral("Scorrere le schede: Alt+Home la prima, Alt+Freccia sinistra la precedente, Alt+Freccia destra "
                       "la successiva, Alt+Fine l'ultima. Trovare una scheda: Ctrl+F, scrivere uno o più filtri, poi "
                       "Invio sulla riga trovata."),
        QStringLiteral("Controllare codice fiscale, partita IVA, carta di credito e IBAN: Tab fino al pulsante accanto "
                       "al campo e Invio, poi Invio nella finestra del controllo."),
        QStringLiteral("Con Tab e Invio sui pulsanti: Allegati (tre file per scheda, memorizzati con Ctrl+S), "
                       "Scadenze (i contratti che scadono entro il preavviso; Invio su una riga apre la scheda), "
                       "Anteprima, Stampa (anche Ctrl+P), Esporta (l'archivio in Excel). Esc torna alla schermata di "
                       "avvio."),
        MoreInGuide,
    }};
}

// Covers two windows, the choice of year and the project card. The five sections it mentions are
// the ones the guide's pictures step through, and the key that opens the calendar is how the
// picture of the date picker is obtained.
HelpPage archivePage()
{
    return {HelpTopic::Archive, QStringLiteral("Applicazione Archivio Progetti."), {
        QStringLiteral("Un archivio per ogni anno: scrivere l'anno (quattro cifre) e premere Invio. Compare la scheda "
                       "di un nuovo progetto dell'anno scelto."),
        QStringLiteral("Nuovo progetto: Ctrl+N, compilare l'intestazione e le cinque sezioni (Ctrl+Tab o Ctrl+Pag giù "
                       "la seguente, Ctrl+Maiusc+Tab o Ctrl+Pag su la precedente) e salvare con Ctrl+S. Obbligatori: "
                       "nome, codice, ambito, data di inizio, data di scadenza, costo preventivato, totale versato."),
        QStringLiteral("Le date si prendono dal calendario: un tasto qualsiasi nel campo della data lo apre, le frecce "
                       "scelgono il giorno, Invio lo importa. Il responsabile si importa dall'anagrafica con il "
                       "pulsante accanto al campo (Tab e Invio)."),
        QStringLiteral("Con Tab e Invio sui pulsanti: Duplica (copia la scheda salvata in una nuova), Allega file, "
                       "Scaduti (i progetti oltre la scadenza e non terminati), Esporta (l'anno in Excel). Ctrl+F "
                       "trova, Ctrl+P esporta la scheda in RTF, Alt+Home, Alt+Frecce e Alt+Fine scorrono le schede, "
                       "Esc torna alla schermata di avvio."),
        MoreInGuide,
    }};
}

// Describes the selection window first and then the summary it opens, so one topic serves both.
HelpPage costSummaryPage()
{
    return {HelpTopic::CostSummary, QStringLiteral("Applicazione Riepilogo Costi."), {
        QStringLiteral("Il riepilogo elenca i progetti di un anno iniziati in un periodo, con l'importo versato per "
                       "ciascuno e il totale in fondo."),
        QStringLiteral("Nella selezione: scrivere l'anno e, se serve, l'ambito (vuoto: tutti); scegliere giorno e mese "
                       "di inizio e di fine con le frecce negli elenchi a cascata; Tab fino a Visualizza riepilogo e "
                       "Invio."),
        QStringLiteral("Nel riepilogo: scrivere una o più parole nel campo di ricerca e premere Invio per trovare la "
                       "voce seguente che le contiene; Stampa riepilogo (Tab e Invio) stampa in orizzontale nel "
                       "numero di copie scelto; Esc chiude."),
        MoreInGuide,
    }};
}

// The two exports share the way they work; only the archive and the file differ.
QString exportAnswerParagraph()
{
    return QStringLiteral("Per esportare: Tab fino al pulsante del foglio elettronico e Invio (o clic), poi Sì. Al "
                          "termine, rispondendo Sì il file si apre subito con il programma predefinito. Esc chiude "
                          "la finestra.");
}

// The last paragraph joins the warning and MoreInGuide with +, not a comma, so this page has three
// paragraphs. The space closing the warning keeps the two sentences apart.
HelpPage staffExportPage()
{
    return {HelpTopic::StaffExport, QStringLiteral("Esportazione archivio lavoratori in Microsoft Excel."), {
        QStringLiteral("L'esportazione scrive tutto l'archivio dei lavoratori nel file Personale_Interno.xls nella "
                       "cartella del programma, che i programmi per ufficio aprono come foglio di lavoro. La tabella "
                       "mostra le righe che verranno esportate."),
        exportAnswerParagraph(),
        QStringLiteral("Il file viene sostituito a ogni esportazione: per conservarlo, salvarlo dal foglio "
                       "elettronico con un altro nome. ") + MoreInGuide,
    }};
}

// The file name carries no year, so exporting 2026 replaces an earlier export of 2025. That is why
// the warning here differs from the staff one and is not shared.
HelpPage projectExportPage()
{
    return {HelpTopic::ProjectExport, QStringLiteral("Esportazione archivio progetti in Microsoft Excel."), {
        QStringLiteral("L'esportazione scrive tutti i progetti dell'anno aperto nel file Progetti.xls nella cartella "
                       "del programma, che i programmi per ufficio aprono come foglio di lavoro. La tabella mostra le "
                       "righe che verranno esportate."),
        exportAnswerParagraph(),
        QStringLiteral("Il file viene sostituito a ogni esportazione, di qualunque anno: per conservarlo, salvarlo dal "
                       "foglio elettronico con un altro nome. ") + MoreInGuide,
    }};
}

} // namespace

// Separators go only between paragraphs: three paragraphs get two, a single one gets none, and an
// empty list gives an empty text.
QString HelpPage::body() const
{
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

const QList<HelpPage> &helpPages()
{
    // Built on first use, not at program start, because the builders read MoreInGuide, which must
    // be initialised before them. For the same reason other static initialisers should not call
    // this. The list is never changed afterwards, so references to its pages stay valid while the
    // program runs.
    static const QList<HelpPage> pages = {
        overviewPage(), staffPage(), archivePage(), costSummaryPage(), staffExportPage(), projectExportPage(),
    };
    return pages;
}

const HelpPage &helpPage(HelpTopic topic)
{
    // Iterates by reference because the function returns a reference to the element itself; a copy
    // would be gone on return.
    for (const HelpPage &page : helpPages()) {
        if (page.topic == topic)
            return page;
    }
    // Holds only while each HelpTopic value has a page in the list. A new topic needs its builder
    // added to helpPages() as well, since getting here is undefined behaviour, not a reported
    // error.
    Q_UNREACHABLE();
}
