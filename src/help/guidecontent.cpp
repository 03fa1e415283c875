/*
 * Holds the written content of the printed guide: six chapters of Italian prose, steps and
 * figures, and the table of keys, built in memory as plain data with no layout in it. Small
 * helpers turn strings into blocks, one function for each chapter nests the blocks into titled
 * sections, and guideChapters() puts the chapters in order. guideKeys() flattens groups of keys
 * into rows of screen, key and effect. Both lists are made on the first call and shared from then
 * on. The guide's writer walks them in sequence, so order here decides chapter, section and figure
 * numbers, and the figure ids must match pictures it is given.
 */
#include "help/guidecontent.h"

#include "settings.h"

namespace {

// Makes one paragraph of running text. The writer inserts the text as it stands, not as HTML, so
// angle brackets or ampersands would print literally. A line feed inside it would be turned by Qt
// into a new paragraph block, so a text that needs two paragraphs is given as two calls.
GuideBlock P(const QString &text)
{
    // The fields go in the order kind, lines, picture. The text becomes a list of one line because
    // the writer joins the lines with blanks, and joining a single line gives back the same text.
    // The picture id stays empty, as it is read for picture blocks only.
    return {GuideBlock::Paragraph, {text}, {}};
}

// Makes one numbered list, an item for each string. The writer starts a new list for each such
// block, so numbering restarts at 1: a section with two steps, a figure and three more steps shows
// 1, 2, then 1, 2, 3. The numbers come from the list format and must not be typed into the
// strings. An empty list would print nothing.
GuideBlock S(const QStringList &steps)
{
    // Unlike the other two kinds, the lines here are kept apart and not joined: how the strings
    // are split is what the reader sees as separate steps.
    return {GuideBlock::Steps, steps, {}};
}

// Makes one figure from the id of a picture and its caption. The id is the key looked up in the
// pictures handed to the writer; when that gives a null image, writeGuideBook() prints the id and
// answers false, so one wrong id costs the whole guide. The caption must not carry a number: the
// writer puts "Figura 1. ", "Figura 2. " and so on before it, counting through all the chapters.
GuideBlock F(const QString &picture, const QString &caption)
{
    // The arguments come as id then caption, but the fields want the caption first, as the block's
    // only line, and the id last. Swapped, the caption would be looked up as a picture id and the
    // guide would not be written.
    return {GuideBlock::Picture, {caption}, picture};
}

// The first access password as the settings hold it, so that the guide prints the same value
// without a second copy of it in the text. It is filled in while the program's static objects are
// set up, and the chapters copy it when they are first built. For that reason guideChapters() must
// not be called first from another file's static initialiser, where this string could still be
// empty.
const QString Password = QString::fromUtf8(settings::firstAccessPassword);

// Chapter 1: what the program is, the ways to install it, the first access and the start screen.
// Its cross-references are plain words, not links: «Tutti i tasti» repeats the title that
// guidebook.cpp gives to the chapter of keys, so changing that title means changing this text too.
GuideChapter firstSteps()
{
    // The braces nest as chapter title, sections, then each section's title and its blocks.
    // Section numbers come from position, so «Che cos'è Tramavia» prints as 1.1 and «La schermata
    // di avvio» as 1.6. The figures here are numbers 1 to 6, from TfrmPassword to TfrmSplash. The
    // package and archive names with 1.0 in them are written out in the steps, while the title
    // page takes its version from the settings: changing the setting leaves these names as they
    // are.
    return {QStringLiteral("Per cominciare"), {
        {QStringLiteral("Che cos'è Tramavia"), {
            P(QStringLiteral("Tramavia serve a pianificare progetti di ogni genere seguendo i costi sostenuti e "
                             "l'avanzamento dei lavori, e a tenere l'anagrafica di chi ci lavora. Offre tre "
                             "applicazioni: l'Anagrafica Lavoratori, l'Archivio Progetti (un archivio per ogni "
                             "anno) e il Riepilogo costi.")),
            P(QStringLiteral("Tutti i dati stanno nella cartella del programma: Dipendenti.pro per i lavoratori, "
                             "un file «anno.prg» (per esempio 2026.prg) per i progetti di ogni anno, unins000.dll "
                             "per la password. Per questo Tramavia funziona anche da una chiavetta USB o da una "
                             "cartella condivisa in rete, e copiare la cartella basta a farne una copia di "
                             "sicurezza.")),
            P(QStringLiteral("Tutto si fa con la tastiera o con il mouse: Tab e Maiusc+Tab passano da un "
                             "controllo all'altro, Invio o la barra spaziatrice premono il pulsante che ha il "
                             "fuoco, Esc chiude la finestra, F1 apre la guida della finestra. I tasti di ogni "
                             "finestra sono nel capitolo «Tutti i tasti».")),
        }},
        {QStringLiteral("Installare su Linux"), {
            S({QStringLiteral("Procurarsi il pacchetto Debian, per esempio tramavia_1.0-1_amd64.deb."),
               QStringLiteral("Installarlo da un terminale con sudo apt-get install ./tramavia_1.0-1_amd64.deb (o con "
                              "il gestore dei pacchetti): apt installa anche ciò che serve al programma."),
               QStringLiteral("Avviare Tramavia dal menu delle applicazioni, tra i programmi per l'ufficio. Al primo "
                              "avvio ogni utente riceve una cartella del programma tutta sua, Tramavia nella "
                              "cartella personale (~/Tramavia): lì stanno i suoi dati e questa guida."),
               QStringLiteral("Un aggiornamento del pacchetto rinnova il programma e la guida e non tocca i dati. "
                              "Per disinstallare: sudo apt-get remove tramavia; i dati in ~/Tramavia restano.")}),
        }},
        {QStringLiteral("Installare su Windows"), {
            S({QStringLiteral("Aprire il programma di installazione di Tramavia per Windows (un file .exe)."),
               QStringLiteral("Seguire le pagine dell'installazione con Invio (Avanti) e scegliere la cartella: "
                              "meglio una cartella in cui l'utente può scrivere, per esempio nei Documenti, perché "
                              "i dati stanno accanto al programma."),
               QStringLiteral("Avviare Tramavia dal menu Start o dal collegamento sul desktop."),
               QStringLiteral("Per disinstallare: Impostazioni, App, Tramavia, Disinstalla. I file dei dati "
                              "(Dipendenti.pro, *.prg) non vengono cancellati.")}),
        }},
        {QStringLiteral("La cartella portatile: chiavetta o cartella condivisa"), {
            P(QStringLiteral("La versione portatile è una cartella che contiene il programma e i suoi dati, senza "
                             "installazione.")),
            S({QStringLiteral("Estrarre l'archivio della versione portatile (su Linux "
                              "Tramavia-1.0-portatile-x86_64.tar.gz): contiene la cartella Tramavia. Metterla sulla "
                              "chiavetta USB o nella cartella condivisa in rete."),
               QStringLiteral("Avviare il programma dalla cartella: tramavia.exe su Windows, Tramavia/tramavia su "
                              "Linux. Su Linux servono le librerie di Qt 6: sudo apt-get install libqt6widgets6 "
                              "libqt6printsupport6 libsodium23 qt6-translations-l10n xdg-utils."),
               QStringLiteral("Prima di togliere la chiavetta chiudere Tramavia: un salvataggio interrotto viene "
                              "comunque annullato alla successiva apertura, ma la scheda in corso va persa."),
               QStringLiteral("Chi lavora sulla stessa cartella condivisa usa gli stessi archivi e la stessa "
                              "password: vedere il capitolo «Lavorare con i colleghi».")}),
        }},
        {QStringLiteral("Il primo accesso e la password"), {
            P(QStringLiteral("All'avvio compare la schermata di accesso. Dopo ogni installazione la password di "
                             "primo accesso è «") + Password + QStringLiteral("».")),
            S({QStringLiteral("Digitare la password nel campo (il cursore vi si trova già)."),
               QStringLiteral("Premere Invio oppure fare clic su OK. Con la password giusta compare la "
                              "schermata di avvio; con una password sbagliata il programma lo dice e svuota il "
                              "campo."),
               QStringLiteral("Esci (Esc) chiude il programma.")}),
            F(QStringLiteral("TfrmPassword"), QStringLiteral("La schermata di accesso «Tramavia - Accesso».")),
            P(QStringLiteral("Cambiare la password subito dopo il primo accesso, perché quella di primo accesso è "
                             "scritta in questa guida:")),
            S({QStringLiteral("Nella schermata di accesso premere Tab fino a «Cambia Password» e premere Invio "
                              "(oppure fare clic sul pulsante)."),
               QStringLiteral("Digitare la vecchia password, la nuova e di nuovo la nuova per conferma, passando "
                              "da un campo all'altro con Tab."),
               QStringLiteral("Premere OK (Invio sul pulsante). Il programma conferma la modifica e torna alla "
                              "schermata di accesso, dove si entra con la nuova password."),
               QStringLiteral("Esc chiude la finestra senza cambiare nulla.")}),
            F(QStringLiteral("TfrmCambiaPassword"), QStringLiteral("La finestra «Modifica Password».")),
        }},
        {QStringLiteral("La schermata di avvio"), {
            P(QStringLiteral("La schermata di avvio mostra le tre applicazioni come riquadri con il loro nome. Si "
                             "apre un'applicazione facendo clic sul riquadro, oppure portandovi il fuoco con Tab o "
                             "con i tasti freccia e premendo Invio. Chiudendo un'applicazione si torna qui.")),
            F(QStringLiteral("TfrmAvvio"), QStringLiteral("La schermata di avvio «Tramavia».")),
            S({QStringLiteral("Anagrafica Lavoratori: le schede del personale."),
               QStringLiteral("Archivio Progetti: i progetti, un archivio per ogni anno."),
               QStringLiteral("Riepilogo costi: quanto si è versato per i progetti iniziati in un periodo."),
               QStringLiteral("In alto: Informazioni (indirizzo di posta per il supporto) e Guida (F1), che apre "
                              "la pagina di aiuto; da ogni pagina di aiuto il collegamento «Visualizza guida in "
                              "formato PDF» apre questa guida."),
               QStringLiteral("In basso: Riconoscimenti, il sito web ed Esci (Esc), che chiude il programma.")}),
            F(QStringLiteral("TfrmGuida"), QStringLiteral("La pagina di aiuto «Guida all'utilizzo del software».")),
            F(QStringLiteral("TfrmInfo"), QStringLiteral("La finestra «Informazioni su Tramavia».")),
            F(QStringLiteral("TfrmSplash"), QStringLiteral("La finestra dei riconoscimenti «Tramavia - "
                                                           "Pianificazione di progetti, costi e personale».")),
        }},
    }};
}

// Chapter 2: the workers' records, from filling in a card to printing and exporting. The section
// on attached files speaks for project cards as well, and the project chapter sends the reader
// back to it by title instead of repeating the steps, so a change to that procedure belongs here.
GuideChapter staffChapter()
{
    // Figures follow the count of the first chapter: TfrmIstruttori-nuova is number 7 and
    // TfrmExpIstruttori number 19. An id with an ending after the hyphen is a key of its own, so
    // TfrmTrovaIstruttori-criteri and TfrmTrovaIstruttori need two pictures, the filters and the
    // cards found. The shortcuts named in the first paragraph are listed again in guideKeys(), and
    // nothing but the wording ties the two, so they have to be changed together.
    return {QStringLiteral("Anagrafica Lavoratori"), {
        {QStringLiteral("La scheda di un nuovo lavoratore"), {
            P(QStringLiteral("Aprendo l'Anagrafica Lavoratori compare una scheda vuota, pronta per un nuovo "
                             "lavoratore. In alto ci sono i pulsanti: Nuovo (Ctrl+N), Salva (Ctrl+S), Trova "
                             "(Ctrl+F), Allegati, Anteprima, Stampa (Ctrl+P), i pulsanti di navigazione Prima, "
                             "Indietro, Avanti e Ultima (Alt+Home, Alt+Freccia sinistra, Alt+Freccia destra, "
                             "Alt+Fine), Esporta, Scadenze, Guida (F1) ed Esci (Esc). Tenendo il mouse su un pulsante compare cosa fa e il suo tasto.")),
            F(QStringLiteral("TfrmIstruttori-nuova"), QStringLiteral("Una scheda vuota nella finestra «Tramavia - "
                                                                     "Anagrafica Lavoratori».")),
            S({QStringLiteral("Se sullo schermo c'è già una scheda, premere Ctrl+N (o fare clic su Nuovo)."),
               QStringLiteral("Scrivere cognome e nome; Invio o Tab passano al campo seguente, Maiusc+Tab torna "
                              "indietro. Le date si scrivono gg/mm/aaaa; negli importi la virgola separa i "
                              "decimali e, lasciando il campo, l'importo viene scritto con due decimali."),
               QStringLiteral("Compilare almeno i campi obbligatori: cognome, nome, decorrenza e scadenza del "
                              "contratto e giorni di preavviso."),
               QStringLiteral("Premere Ctrl+S (o fare clic su Salva). Il programma conferma con «La scheda "
                              "corrente è stata inserita in archivio.» e il numero tra i pulsanti di navigazione "
                              "mostra la posizione della scheda."),
               QStringLiteral("Per modificare una scheda: mostrarla (con la navigazione o con Trova), cambiare i "
                              "campi e premere di nuovo Ctrl+S."),
               QStringLiteral("Il pulsante accanto all'indirizzo e-mail scrive un messaggio al lavoratore con il "
                              "programma di posta.")}),
            F(QStringLiteral("TfrmIstruttori"), QStringLiteral("Una scheda compilata nella finestra «Tramavia - "
                                                               "Anagrafica Lavoratori».")),
        }},
        {QStringLiteral("Controllare gli identificativi"), {
            P(QStringLiteral("Accanto al codice fiscale, alla partita IVA, al numero di carta di credito e all'IBAN "
                             "c'è un pulsante di controllo. Il controllo trova gli errori di battitura; non dice "
                             "se il numero appartiene davvero a quella persona.")),
            S({QStringLiteral("Portare il fuoco sul pulsante accanto al campo con Tab e premere Invio, oppure fare "
                              "clic sul pulsante."),
               QStringLiteral("Si apre la finestra del controllo con il valore della scheda già scritto; "
                              "correggerlo se serve."),
               QStringLiteral("Premere Invio (o fare clic su Controlla): un messaggio dice se il valore è valido; "
                              "per la partita IVA anche il Comune dell'ufficio che l'ha rilasciata, per la carta "
                              "il tipo."),
               QStringLiteral("Esc chiude la finestra senza controllare.")}),
            F(QStringLiteral("TfrmCodFisc"), QStringLiteral("La finestra «Controllo codice fiscale».")),
            F(QStringLiteral("TfrmPartitaIva"), QStringLiteral("La finestra «Controllo partita IVA».")),
            F(QStringLiteral("TfrmCarta"), QStringLiteral("La finestra «Controllo carta di credito».")),
            F(QStringLiteral("TfrmIban"), QStringLiteral("La finestra «Controllo IBAN».")),
        }},
        {QStringLiteral("Allegare file"), {
            P(QStringLiteral("A ogni scheda, di lavoratore o di progetto, si possono allegare tre file di qualsiasi "
                             "tipo (un contratto, una foto, un foglio di calcolo), ciascuno con una descrizione.")),
            S({QStringLiteral("Mostrare la scheda e premere il pulsante Allegati (Tab fino al pulsante e Invio, o "
                              "clic)."),
               QStringLiteral("Per ciascuno dei tre posti: premere il pulsante Sfoglia..., scegliere il file nella "
                              "finestra dei file e scrivere la descrizione."),
               QStringLiteral("Il pulsante Apri accanto a un allegato lo apre con il programma predefinito del "
                              "sistema; il pulsante con la croce toglie l'allegato dalla scheda (il file resta "
                              "dov'era)."),
               QStringLiteral("Premere Applica e chiudi (Annulla o Esc lascia tutto com'era), poi Ctrl+S sulla "
                              "scheda: gli allegati si memorizzano quando si salva la scheda.")}),
            P(QStringLiteral("La scheda ricorda il percorso dei file, non una loro copia: tenerli in una cartella "
                             "che tutti i colleghi raggiungono e che non si sposta.")),
            F(QStringLiteral("TfrmAllegaCartella"), QStringLiteral("La finestra «Allega file».")),
        }},
        {QStringLiteral("Trovare una scheda"), {
            S({QStringLiteral("Premere Ctrl+F (o fare clic su Trova)."),
               QStringLiteral("Scrivere uno o più filtri (cognome, nome, mansione, categoria, codice fiscale, "
                              "tipo di contratto...): bastano una o più parole consecutive del valore; i campi "
                              "lasciati in bianco non contano, quelli compilati si combinano. Invio o Tab passano "
                              "al campo seguente.")}),
            F(QStringLiteral("TfrmTrovaIstruttori-criteri"), QStringLiteral("I filtri della ricerca, finestra «Trova "
                                                                            "lavoratori in archivio».")),
            S({QStringLiteral("Premere Tab fino a Cerca e poi Invio, o fare clic su Cerca: l'elenco mostra le schede "
                              "trovate e quante sono."),
               QStringLiteral("Scegliere la riga con le frecce e premere Invio, o fare doppio clic: la scheda "
                              "compare nell'Anagrafica."),
               QStringLiteral("Il campo di ricerca sotto l'elenco e il pulsante Trova cercano parole nelle righe; "
                              "premendo di nuovo si passa alla riga seguente. Stampa stampa l'elenco.")}),
            F(QStringLiteral("TfrmTrovaIstruttori"), QStringLiteral("Le schede trovate, finestra «Trova lavoratori in "
                                                                    "archivio».")),
        }},
        {QStringLiteral("Contratti in scadenza"), {
            P(QStringLiteral("Ogni scheda ha la scadenza del contratto e i giorni di preavviso. Il riepilogo dei "
                             "contratti elenca i lavoratori il cui contratto scade entro il preavviso, o è già "
                             "scaduto.")),
            S({QStringLiteral("Premere il pulsante Scadenze della scheda (Tab e Invio, o clic)."),
               QStringLiteral("Ogni riga mostra cognome e nome, il recapito, la scadenza del contratto e il "
                              "compenso; le righe sono in ordine alfabetico."),
               QStringLiteral("Invio o doppio clic su una riga apre la scheda del lavoratore per rinnovare il "
                              "contratto: scrivere la nuova scadenza e premere Ctrl+S.")}),
            F(QStringLiteral("TfrmDaRinnovare"), QStringLiteral("La finestra «Riepilogo contratti in scadenza o "
                                                                "scaduti».")),
        }},
        {QStringLiteral("Stampare ed esportare"), {
            S({QStringLiteral("Stampa (Ctrl+P): nella finestra «Stampa scheda» premere Invio su Stampa (o fare clic): "
                              "si apre la finestra di stampa del sistema, dove si sceglie la stampante e il numero "
                              "di copie. Annulla o Esc lascia perdere."),
               QStringLiteral("Anteprima: nella finestra «Anteprima di stampa» premere Invio su Mostra anteprima (o "
                              "fare clic): la scheda compare come verrà stampata, pagina per pagina, e si può "
                              "stampare da lì."),
               QStringLiteral("Esporta: la finestra mostra le righe che verranno esportate; il pulsante Esporta "
                              "(Tab e Invio, o clic) scrive tutto l'archivio nel file Personale_Interno.xls nella cartella "
                              "del programma e propone di aprirlo. Il file viene sostituito a ogni esportazione: "
                              "per conservarlo, salvarlo dal foglio elettronico con un altro nome.")}),
            F(QStringLiteral("TfrmStampaIstruttore"), QStringLiteral("La finestra «Stampa scheda».")),
            F(QStringLiteral("TfrmAnteprimaIstruttore"), QStringLiteral("La finestra «Anteprima di stampa».")),
            F(QStringLiteral("TfrmExpIstruttori"), QStringLiteral("La finestra «Esporta archivio lavoratori in "
                                                                  "Microsoft Excel».")),
        }},
    }};
}

// Chapter 3: the yearly project archives. It follows the life of a project card: choosing the
// year, filling in the five sections, duplicating, writing the RTF document, going through overdue
// projects, then finding, attaching and exporting. The total paid that it explains is the amount
// that the next chapter's summary adds up.
GuideChapter projectChapter()
{
    // The long list of steps goes through the heading and the five sections in the order they are
    // named, and the five figures from TfrmReferti-Descrizione to TfrmReferti-Costi keep that
    // order, with the calendar and the choice of the person in charge placed after the section
    // that uses them. A section added to the card would need a step, a figure and a new count in
    // the title and the first paragraph. Figures here run from 20, TfrmMenuReferti, to 34,
    // TfrmExpReferti.
    return {QStringLiteral("Archivio Progetti"), {
        {QStringLiteral("Scegliere l'anno"), {
            S({QStringLiteral("Nella schermata di avvio aprire l'Archivio Progetti."),
               QStringLiteral("Il campo dell'anno propone l'anno in corso: lasciarlo o scrivere un altro anno di "
                              "quattro cifre."),
               QStringLiteral("Premere Invio nel campo dell'anno (o fare clic su Apri): compare la scheda di un nuovo progetto "
                              "dell'anno scelto. L'archivio di un anno nuovo si crea da solo al primo "
                              "salvataggio.")}),
            F(QStringLiteral("TfrmMenuReferti"), QStringLiteral("La scelta dell'anno, finestra «Tramavia - "
                                                                "Archivio progetti».")),
        }},
        {QStringLiteral("Un nuovo progetto nelle sue cinque sezioni"), {
            P(QStringLiteral("La scheda ha un'intestazione (nome, codice, ambito, terminato) e cinque sezioni, "
                             "come schede di un raccoglitore. Si passa da una sezione all'altra con Ctrl+Tab o "
                             "Ctrl+Pag giù (seguente), Ctrl+Maiusc+Tab o Ctrl+Pag su (precedente), o facendo clic "
                             "sul titolo della sezione.")),
            F(QStringLiteral("TfrmReferti-nuova"), QStringLiteral("La scheda di un nuovo progetto, finestra "
                                                                  "«Tramavia - Archivio progetti».")),
            S({QStringLiteral("Intestazione: scrivere nome, codice identificativo e ambito del progetto."),
               QStringLiteral("Descrizione progetto: descrizione, data di inizio e di scadenza, costo "
                              "preventivato, stato di avanzamento, responsabile e recapito, obiettivi, questioni "
                              "in sospeso, fasi previste."),
               QStringLiteral("Le date si prendono dal calendario: con il fuoco sul campo della data premere un "
                              "tasto qualsiasi (o fare clic): si apre il calendario; scegliere il giorno con le "
                              "frecce e premere Invio, oppure fare clic su Importa; Annulla o Esc chiude senza importare. Canc "
                              "svuota la data."),
               QStringLiteral("Il pulsante accanto al responsabile apre l'elenco dei lavoratori dell'Anagrafica: "
                              "Invio o doppio clic su un nome lo porta sulla scheda con il suo recapito."),
               QStringLiteral("Partecipanti e compiti: i membri del gruppo, le loro mansioni e il loro numero."),
               QStringLiteral("Materiali e strumenti: materiali, strumenti e tecniche di lavoro."),
               QStringLiteral("Registro attività: attività espletate e da svolgere."),
               QStringLiteral("Costi e pagamenti: costi previsti, pagamenti effettuati e da effettuare, totale "
                              "versato (è l'importo che somma il Riepilogo costi)."),
               QStringLiteral("Premere Ctrl+S. Se manca un campo obbligatorio (nome, codice, ambito, data di "
                              "inizio, data di scadenza, costo preventivato, totale versato) il programma lo dice, "
                              "porta avanti la sezione giusta e mette il cursore nel campo.")}),
            F(QStringLiteral("TfrmReferti-Descrizione"), QStringLiteral("La sezione Descrizione progetto.")),
            F(QStringLiteral("TfrmCalendario"), QStringLiteral("Il calendario, finestra «Importazione data».")),
            F(QStringLiteral("TfrmTrovaIstruttori-responsabile"), QStringLiteral("L'elenco dei lavoratori per "
                                                                                 "importare il responsabile.")),
            F(QStringLiteral("TfrmReferti-Partecipanti"), QStringLiteral("La sezione Partecipanti e compiti.")),
            F(QStringLiteral("TfrmReferti-Materiali"), QStringLiteral("La sezione Materiali e strumenti.")),
            F(QStringLiteral("TfrmReferti-Registro"), QStringLiteral("La sezione Registro attività.")),
            F(QStringLiteral("TfrmReferti-Costi"), QStringLiteral("La sezione Costi e pagamenti.")),
        }},
        {QStringLiteral("Duplicare un progetto"), {
            S({QStringLiteral("Mostrare il progetto da copiare (navigazione o Trova)."),
               QStringLiteral("Premere Duplica (Tab e Invio, o clic). La scheda diventa nuova, con gli stessi dati "
                              "e senza allegati; il programma lo dice."),
               QStringLiteral("Cambiare almeno nome e codice e premere Ctrl+S: la copia si aggiunge all'archivio, "
                              "l'originale resta com'era.")}),
        }},
        {QStringLiteral("La scheda in formato RTF"), {
            S({QStringLiteral("Mostrare il progetto e premere Stampa (Ctrl+P)."),
               QStringLiteral("Nella finestra premere Invio su Esporta e stampa (o fare clic) e rispondere Sì: il "
                              "programma scrive Scheda_Progetto.rtf nella cartella del programma."),
               QStringLiteral("Rispondere Sì alla domanda seguente per aprire il documento nel programma di "
                              "videoscrittura, dove si può ritoccare, stampare o salvare con un altro nome.")}),
            F(QStringLiteral("TfrmCreaRTF"), QStringLiteral("La finestra «Esporta scheda in RTF».")),
        }},
        {QStringLiteral("Progetti scaduti e non terminati"), {
            S({QStringLiteral("Premere Scaduti sulla scheda del progetto."),
               QStringLiteral("L'elenco mostra i progetti dell'anno con la data di scadenza passata e senza il "
                              "segno «terminato»."),
               QStringLiteral("Invio o doppio clic apre la scheda: segnare il progetto come terminato o spostarne "
                              "la scadenza, poi Ctrl+S.")}),
            F(QStringLiteral("TfrmProgettiScaduti"), QStringLiteral("La finestra «Riepilogo progetti scaduti non "
                                                                    "ultimati».")),
        }},
        {QStringLiteral("Trovare, allegare, esportare"), {
            S({QStringLiteral("Trova (Ctrl+F) cerca nei progetti dell'anno aperto: scrivere uno o più filtri (nome, "
                              "codice, ambito, descrizione...), Tab fino a Cerca e Invio; Invio o doppio clic su un "
                              "progetto trovato ne apre la scheda."),
               QStringLiteral("Allega file: tre file per scheda, come nell'Anagrafica (capitolo «Allegare file»)."),
               QStringLiteral("Esporta: scrive i progetti dell'anno aperto nel file Progetti.xls e propone di "
                              "aprirlo.")}),
            F(QStringLiteral("TfrmTrovaProgetti-criteri"), QStringLiteral("I filtri della ricerca dei progetti.")),
            F(QStringLiteral("TfrmTrovaProgetti"), QStringLiteral("I progetti trovati, finestra «Trova progetti in "
                                                                  "archivio».")),
            F(QStringLiteral("TfrmAllegaCartella-progetto"), QStringLiteral("Gli allegati di un progetto, "
                                                                            "finestra «Allega file».")),
            F(QStringLiteral("TfrmExpReferti"), QStringLiteral("La finestra «Esporta archivio progetti in "
                                                               "Microsoft Excel».")),
        }},
    }};
}

// Chapter 4: the cost summary, first choosing the period and reading the result, then searching
// and printing it. A project counts by its start date, with both ends of the period included: for
// a period from 1 March to 31 March, one started on 31 March is in and one started on 1 April is
// out, whenever it was paid.
GuideChapter costChapter()
{
    // The first section holds the chapter's two figures, 35 for the selection and 36 for the
    // summary, which are also the last of the guide: the chapters after it have text only. The
    // description of the list, by name with total and period at the foot, restates what the
    // summary screen shows, so a change to that screen has to reach this paragraph as well.
    return {QStringLiteral("Riepilogo costi"), {
        {QStringLiteral("Il riepilogo di un periodo"), {
            S({QStringLiteral("Nella schermata di avvio aprire il Riepilogo costi."),
               QStringLiteral("Scrivere l'anno (quattro cifre) e, se serve, l'ambito dei progetti; vuoto vuol dire "
                              "tutti gli ambiti."),
               QStringLiteral("Scegliere giorno e mese di inizio e di fine: con il fuoco su un elenco a cascata "
                              "le frecce cambiano la voce, F4 o Alt+Freccia giù apre l'elenco."),
               QStringLiteral("Premere Invio sul pulsante Visualizza riepilogo (o fare clic). Sono compresi i "
                              "progetti la cui data di inizio cade nel periodo, estremi inclusi.")}),
            F(QStringLiteral("TfrmMenuRiepilogoPagamenti"), QStringLiteral("La selezione, finestra «Tramavia - "
                                                                           "Riepilogo costi».")),
            P(QStringLiteral("Il riepilogo elenca per nome i progetti con stato, data di inizio e di scadenza, "
                             "responsabile e totale versato; in fondo il totale e il periodo.")),
            F(QStringLiteral("TfrmRiepPagamenti"), QStringLiteral("Il riepilogo, finestra «Tramavia - "
                                                                  "Visualizzazione riepilogo costi».")),
        }},
        {QStringLiteral("Cercare e stampare il riepilogo"), {
            S({QStringLiteral("Per trovare una voce: scrivere una o più parole nel campo di ricerca e premere Invio "
                              "(o Trova); ancora Invio passa alla voce seguente."),
               QStringLiteral("Per stampare: premere Stampa riepilogo, rispondere Sì e scegliere stampante e copie "
                              "nella finestra di stampa. La stampa è orizzontale, con ambito, elenco, totale, "
                              "periodo, data e ora."),
               QStringLiteral("Esc chiude il riepilogo e torna alla selezione.")}),
        }},
    }};
}

// Chapter 5: several people working on one shared folder. It explains the two situations a
// colleague's work can cause, an archive busy for a moment and a card saved by someone else in the
// meantime, and what each answer to the second one costs: Sì replaces the colleague's version, No
// drops one's own unsaved changes.
GuideChapter colleaguesChapter()
{
    // Two of the section titles quote, in guillemets, words the program shows on the screen, so
    // that a reader can find the message in the contents, where titles are printed as they stand.
    // They are separate copies of those words: when the message changes, the title has to be
    // changed by hand. The first chapter refers to this one by the opening words of its title.
    return {QStringLiteral("Lavorare con i colleghi su una cartella condivisa"), {
        {QStringLiteral("Come funziona"), {
            P(QStringLiteral("Più persone possono usare Tramavia dalla stessa cartella condivisa, ciascuna dal "
                             "proprio computer. Ogni salvataggio e ogni lettura prende l'archivio per un istante e "
                             "lo lascia subito; nessuno «blocca» l'archivio mentre guarda una scheda.")),
        }},
        {QStringLiteral("«L'archivio è in uso da parte di un altro utente»"), {
            P(QStringLiteral("Vuol dire che un collega sta salvando o leggendo lo stesso archivio e il programma "
                             "ha atteso qualche secondo che finisse. Non è successo nulla ai dati e la scheda sullo schermo è ancora lì: "
                             "attendere qualche secondo e ripetere l'operazione (per esempio premere di nuovo "
                             "Ctrl+S). Se il messaggio torna sempre, un collega ha forse il programma fermo su "
                             "un'operazione lunga, come un'esportazione: attendere che finisca.")),
        }},
        {QStringLiteral("«Un altro utente ne ha salvato in archivio una versione diversa»"), {
            P(QStringLiteral("Il programma lo chiede quando si salva una scheda che un collega ha salvato dopo che "
                             "la si era aperta. Rispondere Sì sostituisce la versione del collega con la propria; "
                             "rispondere No mostra la versione del collega e le proprie modifiche non salvate si "
                             "perdono. Se non si sa che cosa ha cambiato il collega, rispondere No, leggere la "
                             "scheda, rifare le proprie modifiche e salvare.")),
            P(QStringLiteral("Negli elenchi (ricerche, contratti in scadenza, progetti scaduti) una scheda che nel "
                             "frattempo è cambiata non viene aperta: il programma chiede di chiudere l'elenco e "
                             "riaprirlo.")),
        }},
    }};
}

// Chapter 6: which files to copy and how to put a copy back. The file names repeat those given in
// section 1.1, Dipendenti.pro, the yearly archives such as 2026.prg and unins000.dll. They are
// plain text in both places, so a renamed file has to be changed in both.
GuideChapter backupChapter()
{
    // The order of the steps matters to the reader's data: the program is closed before any file
    // is copied, and a «-journal» file travels with its archive, because it is what brings back an
    // archive left by an interrupted save. The endings are added to the whole archive name,
    // extension included: 2026.prg gives 2026.prg-journal, 2026.prg-journal-non-applicato and
    // 2026.prg-fine-danneggiata.
    return {QStringLiteral("Copie di sicurezza e ripristino"), {
        {QStringLiteral("Quali file copiare"), {
            P(QStringLiteral("I dati sono tutti nella cartella del programma (con il pacchetto Debian, ~/Tramavia): "
                             "Dipendenti.pro (lavoratori), un file "
                             "per anno come 2026.prg (progetti), unins000.dll (password). Gli allegati restano "
                             "dove sono stati scelti: copiare anche la loro cartella.")),
            S({QStringLiteral("Chiudere Tramavia (e chiedere ai colleghi di chiuderlo, se la cartella è "
                              "condivisa)."),
               QStringLiteral("Copiare i file Dipendenti.pro, tutti i *.prg e unins000.dll su un altro disco o "
                              "una chiavetta, in una cartella con la data, per esempio Tramavia-2026-12-14."),
               QStringLiteral("Se accanto a un archivio c'è un file con lo stesso nome e «-journal» in fondo (per "
                              "esempio 2026.prg-journal), copiarlo insieme all'archivio: è il giornale di un "
                              "salvataggio interrotto (per esempio da un computer spento a metà), e alla prima "
                              "apertura il programma lo usa per riportare l'archivio allo stato giusto.")}),
        }},
        {QStringLiteral("Ripristinare una copia"), {
            S({QStringLiteral("Chiudere Tramavia su tutti i computer."),
               QStringLiteral("Copiare i file della copia di sicurezza nella cartella del programma, al posto di "
                              "quelli presenti, insieme all'eventuale file «-journal» della copia."),
               QStringLiteral("Se nella cartella resta un file «-journal» che non appartiene all'archivio "
                              "ripristinato (per esempio lasciato da un salvataggio interrotto dopo la copia), il "
                              "programma non lo applica: lo mette da parte con il nome dell'archivio seguito da "
                              "«-journal-non-applicato» (per esempio 2026.prg-journal-non-applicato), lascia "
                              "l'archivio com'è e lo dice con un messaggio. Lo stesso fa con il file «-journal» "
                              "di una versione precedente del programma. Non serve fare altro; il file messo da "
                              "parte si può cancellare."),
               QStringLiteral("Avviare Tramavia e controllare le ultime schede.")}),
            P(QStringLiteral("Se un archivio finisce con una scheda scritta a metà (per esempio perché la copia si è "
                             "interrotta), al salvataggio seguente il programma ne conserva i byte in un file con "
                             "il nome dell'archivio seguito da «-fine-danneggiata» (per esempio "
                             "2026.prg-fine-danneggiata), scrive la nuova scheda al suo posto e lo dice con un "
                             "messaggio. Controllare le ultime schede; quel file si può conservare insieme alle "
                             "copie di sicurezza.")),
        }},
    }};
}

} // namespace

// Gives the chapters in printing order. The writer goes through this list twice, once to write the
// contents and once to write the chapters, and pairs the two by position alone. The list must
// therefore be the same on both passes, which a constant built once guarantees; a list that
// changed between the calls would put headings over the wrong text.
const QList<GuideChapter> &guideChapters()
{
    // The position is the chapter number: firstSteps() prints as 1 and backupChapter() as 6, and
    // the writer continues with the messages as 7, the keys as 8 and the help pages as 9. Moving a
    // chapter renumbers its sections and figures without further work, but not phrases that rely
    // on the order. A new chapter function has no effect until it is named here. Being local and
    // static, the list is built at the first call, after the password string above is ready in
    // normal use.
    static const QList<GuideChapter> chapters = {
        firstSteps(), staffChapter(), projectChapter(), costChapter(), colleaguesChapter(), backupChapter(),
    };
    // Handed out by reference, so nothing is copied and the chapters, sections and blocks stay
    // valid for as long as the program runs.
    return chapters;
}

// Gives the rows of the table of keys in printing order. The writer prints a screen's name only
// where it differs from the row before, so the rows of one screen must stand together: a group
// split in two would show its name twice, and two neighbouring groups with the same name would
// read as one.
const QList<GuideKey> &guideKeys()
{
    // The lambda is called on the spot, so that the list can be filled step by step and still be
    // constant afterwards. It runs once, at the first call of guideKeys().
    static const QList<GuideKey> keys = [] {
        // Flat rows, not groups: each one repeats its screen's name, and the writer finds the
        // groups again by comparing neighbours.
        QList<GuideKey> rows;
        // Adds one group of rows under a screen's name. The pairs are key first, effect second,
        // and swapping them would compile all the same, as both are plain strings. The braced list
        // lives only until the call ends, which is enough because its strings are turned into rows
        // before that.
        const auto add = [&](const QString &screen, std::initializer_list<std::pair<const char *, const char *>> list) {
            // The literals are plain bytes, and texts such as «Ctrl+Pag giù» or the euro sign need
            // more than ASCII, so they are decoded as UTF-8; the file has to stay in that
            // encoding. An empty list adds no rows, and the screen's name would then not appear at
            // all.
            for (const auto &[key, effect] : list)
                rows.append({screen, QString::fromUtf8(key), QString::fromUtf8(effect)});
        };
        // The general keys come first, so that the reader meets the common rule before the
        // exceptions. With the header in row 0 of the printed table, these five rows land in rows
        // 1 to 5, and the name is printed in row 1 only.
        add(QStringLiteral("Tutte le finestre"), {
            {"Tab, Maiusc+Tab", "Passa al controllo seguente o precedente"},
            {"Invio", "Preme il pulsante che ha il fuoco"},
            {"Barra spaziatrice", "Preme il pulsante o l'immagine che ha il fuoco"},
            {"F1", "Apre la pagina di aiuto della finestra, dove c'è il pulsante Guida"},
            {"Esc", "Chiude la finestra (come Esci, Chiudi o Annulla)"},
        });
        // Enter has a row here as well as in the group above because its effect depends on the
        // focus: on a button it presses, in a field of a card it moves on. The three samples for
        // pasting spell one amount, 1250 and a half, in three ways. The two literals of that
        // effect are joined by the compiler, so the blank at the end of the first one is needed.
        add(QStringLiteral("Campi delle schede"), {
            {"Invio", "Passa al campo seguente"},
            {"Ctrl+V", "Incolla; in un importo il valore incollato è letto come lo si scrive "
                       "(1.250,50, 1250.50 o € 1.250,50)"},
            {"Tasto decimale del tastierino", "Negli importi scrive la virgola dei decimali"},
        });
        // Esc is listed again although the general group has it, because here it ends the whole
        // program and not just one window. The same is said in the steps on the first access in
        // chapter 1.
        add(QStringLiteral("Accesso"), {
            {"Invio", "Entra con la password digitata (OK)"},
            {"Esc", "Chiude il programma (Esci)"},
        });
        // The key column names the place of the focus too, «Invio su OK»: the effect holds on that
        // button, and the steps in chapter 1 tell the reader to move between the fields with Tab.
        add(QStringLiteral("Modifica Password"), {
            {"Invio su OK", "Cambia la password"},
            {"Esc", "Chiude senza cambiare"},
        });
        // Arrows are listed beside Enter because chapter 1 offers both Tab and the arrows for
        // moving between the tiles, and the general group covers Tab alone.
        add(QStringLiteral("Schermata di avvio"), {
            {"Frecce", "Passano da un riquadro all'altro"},
            {"Invio", "Apre l'applicazione o la finestra del riquadro che ha il fuoco"},
            {"F1", "Guida"},
        });
        // One group for two windows that share these keys. Where they differ the effect says so in
        // brackets, as for Ctrl+P, which leads to the RTF document in the project archive. The
        // navigation keys are given here in the order first, previous, next, last, as in the text
        // of chapter 2.
        add(QStringLiteral("Anagrafica Lavoratori e Archivio Progetti"), {
            {"Ctrl+N", "Nuovo: scheda vuota"},
            {"Ctrl+S", "Salva la scheda"},
            {"Ctrl+F", "Trova"},
            {"Ctrl+P", "Stampa (nell'Archivio Progetti: scheda RTF)"},
            {"Alt+Home", "Prima scheda"},
            {"Alt+Freccia sinistra", "Scheda precedente"},
            {"Alt+Freccia destra", "Scheda seguente"},
            {"Alt+Fine", "Ultima scheda"},
            {"F1", "Guida"},
            {"Esc", "Esci: torna alla schermata di avvio"},
        });
        // The keys that only the project card has. The name differs from the one before as a whole
        // string, so it is printed as a new group although it is contained in it. The last two
        // rows belong together: any key in a date opens the calendar, and Canc and Backspace are
        // the exceptions that empty it.
        add(QStringLiteral("Archivio Progetti"), {
            {"Ctrl+Tab, Ctrl+Pag giù", "Sezione seguente"},
            {"Ctrl+Maiusc+Tab, Ctrl+Pag su", "Sezione precedente"},
            {"Un tasto qualsiasi in una data", "Apre il calendario"},
            {"Canc, Backspace in una data", "Svuota la data"},
        });
        // Where one row holds two keys, the effects follow in the same order, parted by a
        // semicolon: F1 opens the guide, Esc goes back to the start screen. The order in both
        // columns has to be kept together.
        add(QStringLiteral("Scelta dell'anno"), {
            {"Invio nell'anno", "Apre l'archivio dell'anno (Apri)"},
            {"F1, Esc", "Guida; torna alla schermata di avvio"},
        });
        // Moving with the arrows only changes the day shown as chosen; the date reaches the card
        // with Enter, and Esc leaves the card's date as it was.
        add(QStringLiteral("Calendario"), {
            {"Frecce, Pag su, Pag giù", "Cambiano giorno e mese"},
            {"Invio su un giorno", "Importa la data nella scheda"},
            {"Esc", "Chiude senza importare (Annulla)"},
        });
        // One group stands for the four check windows of section 2.2, tax code, VAT number, credit
        // card and IBAN, which answer to the same two keys.
        add(QStringLiteral("Controlli degli identificativi"), {
            {"Invio", "Controlla il valore"},
            {"Esc", "Chiude senza controllare"},
        });
        // Again Enter depends on the focus: on a row it opens the card, in the search field it
        // goes to the next row that holds the words. The key column has to name the place, or the
        // two rows would contradict each other.
        add(QStringLiteral("Ricerche ed elenchi"), {
            {"Frecce", "Scelgono la riga"},
            {"Invio su una riga", "Apre la scheda (come il doppio clic)"},
            {"Invio nel campo di ricerca", "Trova la riga seguente che contiene le parole"},
            {"Esc", "Chiude l'elenco"},
        });
        // These rows cover both windows of chapter 4: the drop-down lists and the button belong to
        // the selection, the search field to the summary. Since the same group serves both, Esc is
        // described just as closing, without saying where it leads.
        add(QStringLiteral("Riepilogo costi"), {
            {"Frecce in un elenco a cascata", "Cambiano giorno o mese"},
            {"F4, Alt+Freccia giù", "Aprono l'elenco a cascata"},
            {"Invio su Visualizza riepilogo", "Mostra il riepilogo"},
            {"Invio nel campo di ricerca", "Trova la voce seguente"},
            {"F1, Esc", "Guida; chiude"},
        });
        // The last group gathers the small windows with a single main button, so its effect names
        // the three outcomes. After the 45 rows before it, these two fill rows 46 and 47 of the
        // printed table.
        add(QStringLiteral("Esportazioni, stampa, allegati"), {
            {"Invio sul pulsante", "Esporta, stampa o sceglie il file"},
            {"F1, Esc", "Guida; chiude"},
        });
        // The number of rows sets the size of the table: the writer makes one row more than this
        // list holds, for the header, and puts row r of the list in row r + 1. A new key therefore
        // needs nothing but its line in a group above.
        return rows;
    }();
    // The same list for every caller, by reference; the writer keeps that reference while it fills
    // the table cell by cell.
    return keys;
}
