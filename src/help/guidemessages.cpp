/*
 * Builds the guide's table of program messages: for each one, the heading it belongs under, the
 * text as the program words it, when it appears and what the reader should do. The text comes from
 * the program's own constants and message functions, or from running its real checks on small
 * example inputs, so new wording reaches the guide without being retyped. One function per heading
 * returns its rows. guideMessages joins them once and keeps the result, while guideMessageScreens
 * gives the headings in the same order. The explanations are typed by hand and must be kept in
 * step with the checks they describe.
 */
#include "help/guidemessages.h"

#include "attachments/attachmentset.h"
#include "checks/checkverdicts.h"
#include "costs/costsummary.h"
#include "lists/resultlist.h"
#include "lists/screens/exportscreen.h"
#include "projects/projectcard.h"
#include "projects/rtfsheet.h"
#include "records/archiveerror.h"
#include "records/archiveletters.h"
#include "records/cardflow.h"
#include "records/cardsave.h"
#include "shell/accesstexts.h"
#include "shell/loginwait.h"
#include "staff/staffcard.h"
#include "ui/fieldediting.h"
#include "ui/platform.h"

#include <QDate>

namespace {

// Each heading is spelled once here and used both in the rows and in guideMessageScreens, so the
// two compare equal. Typing a heading directly into a row would risk a spelling that matches
// nothing in the list.
const QString Access = QStringLiteral("Accesso e modifica della password");
// Holds the messages that belong to both cards. The examples under it use staff fields and their
// lengths, so a number shown in one of them is that staff field's limit, not one that holds for
// every field of both cards.
const QString Cards = QStringLiteral("Messaggi comuni alle due schede");
const QString Staff = QStringLiteral("Scheda lavoratore");
const QString Checks = QStringLiteral("Controlli di codice fiscale, partita IVA, carta di credito e IBAN");
// Also holds the four-digit year message, which the cost summary's selection shares. A row has a
// single heading, so the second place is named in the row's explanation instead of in a second
// row.
const QString Projects = QStringLiteral("Scelta dell'anno e scheda progetto");
const QString Rtf = QStringLiteral("Scheda in formato RTF");
const QString Lists = QStringLiteral("Ricerche ed elenchi");
const QString Export = QStringLiteral("Esportazione in Microsoft Excel");
const QString Costs = QStringLiteral("Riepilogo costi");
const QString Attachments = QStringLiteral("Allegati");
// Problems of the disk, the share and the files beside an archive go here rather than under a
// card, since their remedy lies in the folder and not in a field.
const QString Folder = QStringLiteral("La cartella del programma e i suoi archivi");

// Examples of the names a file set aside beside an archive takes.
const QString ExampleArchive = QStringLiteral("2026.prg");
// Made of the archive's name plus the suffix, here 2026.prg and -journal-non-applicato. Two rows
// of folderMessages use it and also spell the suffix out in their explanations, so a changed
// suffix has to be changed in all three places.
const QString ExampleJournalSetAside = QStringLiteral("2026.prg-journal-non-applicato");
// Follows the same pattern with the suffix -fine-danneggiata, which the last row of folderMessages
// repeats in its explanation.
const QString ExampleDamagedEnd = QStringLiteral("2026.prg-fine-danneggiata");

// The staff card's save check, run on an example card with one thing wrong.
QString staffSaveMessage(const StaffRecord &card)
{
    // The day is fixed instead of taken from the clock, so the same card gives the same text
    // whenever the table is built. It falls inside the example contract of staffCardWith, which
    // runs from 01/02/2026 to 31/01/2027; moving those dates means looking at this one too.
    const auto verdict = checkStaffCardForSave(card, QDate(2026, 12, 14));
    // A card that passes gives an empty string, not an error. If a rule is relaxed and an example
    // no longer fails, its row stays in the table with a blank message, so a blank is the sign
    // that the example needs changing.
    return verdict ? verdict->message : QString();
}

// Starts from a complete card and spoils a single field, so that the check has one thing to
// complain about. An empty value removes the field; another value replaces it. For example,
// Scadenza with 31/01/2025 leaves the start at 01/02/2026 and gives a contract that ends before it
// begins.
StaffRecord staffCardWith(StaffField::Id field, const QString &value)
{
    StaffRecord card;
    // These five values are the ones the examples rely on being acceptable. If the save check
    // comes to require a further field, it must be filled here as well, or that field's message
    // could take the place of the one each row means to show.
    card.setValue(StaffField::Cognome, QStringLiteral("Bianchi"));
    card.setValue(StaffField::Nome, QStringLiteral("Giulia"));
    card.setValue(StaffField::Decorrenza, QStringLiteral("01/02/2026"));
    // One day short of a year after the start, so the pair is in order until a caller replaces one
    // of the two dates.
    card.setValue(StaffField::Scadenza, QStringLiteral("31/01/2027"));
    card.setValue(StaffField::Preavviso, QStringLiteral("60"));
    // Has to come after the defaults: set earlier, the value would be overwritten by the default
    // for the same field, and the card would pass with nothing wrong.
    card.setValue(field, value);
    return card;
}

// The cost summary's selection check, run on an example selection.
QString selectionMessage(const QString &year, const QString &startDay, const QString &startMonth,
                         const QString &endDay, const QString &endMonth)
{
    // The second argument stays empty in every example, so the messages obtained here concern the
    // year, the days and the months. Days and months are passed as the text of the lists, such as
    // 01 and Gennaio, not as numbers.
    const SelectionOutcome outcome = validateSelection(year, QString(), startDay, startMonth, endDay, endMonth);
    // As with the staff card, a selection that is accepted yields an empty string, so each example
    // in costMessages has to stay one that is refused.
    return outcome.failure ? outcome.failure->message : QString();
}

// The project card's save check, run on a card where only `id` is empty.
QString requiredProjectField(ProjectField::Id id)
{
    using namespace ProjectField;
    // A new card for each call, so nothing filled for one field's example is left over in the
    // next.
    ProjectRecord card;
    // Lists the same seven fields for which projectMessages has a row. A field that becomes
    // required belongs in both places: if it is missing here, it is empty in every example and its
    // message may be returned in place of the one asked for.
    for (const Id filled : {Nome, Codice, Ambito, DataInizio, DataScade, CostoPrev, TotCosti}) {
        if (filled != id)
            card.setValue(filled, QStringLiteral("1"));
    }
    // The filler 1 is not a date, even in DataInizio and DataScade. The card therefore suits a
    // check for empty fields; a check of the date format placed before it would answer first and
    // change the text of these rows.
    const std::optional<Verdict> verdict = checkProjectCardForSave(card);
    // Calling this with an id outside the list above fills all seven fields, so the message
    // returned would not be about that id, and it would be empty if the check accepts the card.
    return verdict ? verdict->message : QString();
}

// Shared by the five staff rows and the seven project rows about an empty field. It promises that
// the cursor is already in the field, so it fits messages of a save that stops at one field, not
// those about a file or a whole list.
const QString FillAndSave = QStringLiteral(
    "Compilare il campo indicato (il cursore vi si trova già) e premere di nuovo Salva (Ctrl+S).");

// Covers both the access screen and the change of password. OldPasswordWrong appears twice, once
// bare and once through withWaitNotice, because the reader sees a longer text after repeated
// errors and has to find that one in the guide too.
QList<GuideMessage> accessMessages()
{
    // The values of a row go by position: heading, message, when it appears, what to do. All four
    // are given as strings, so two of them swapped would still compile. The numbers 8, 5 and 4 are
    // sample arguments, and the printed text is the one made for them. The file name unins000.dll
    // and the chapter title «Primo accesso» are typed into the explanations and do not follow a
    // change made elsewhere.
    return {
        {Access, AccessTexts::WrongPassword,
         QStringLiteral("La password digitata nella schermata di accesso non è quella in uso."),
         QStringLiteral("Digitare di nuovo la password, facendo attenzione a maiuscole e minuscole, e premere "
                        "Invio. Dopo l'installazione la password è quella di primo accesso indicata nel "
                        "capitolo «Primo accesso».")},
        {Access, wrongPasswordMessage(8),
         QStringLiteral("La password è stata sbagliata più volte di seguito. Per rendere difficile indovinarla "
                        "provando, dopo alcuni errori il programma fa attendere prima del tentativo seguente, "
                        "ogni volta un po' di più (al massimo qualche minuto)."),
         QStringLiteral("Attendere il tempo indicato, poi digitare la password con attenzione (maiuscole e "
                        "minuscole, tasto Bloc Maiusc) e premere Invio. Se non la si ricorda, chiederla a chi "
                        "l'ha cambiata.")},
        {Access, stillWaitingMessage(5),
         QStringLiteral("Si è premuto OK prima che finisse l'attesa imposta dopo le password sbagliate (nella "
                        "schermata di accesso o nella modifica della password)."),
         QStringLiteral("Attendere i secondi indicati e riprovare: il tentativo fatto durante l'attesa non conta "
                        "come errore.")},
        {Access, AccessTexts::StoreUnreadable,
         QStringLiteral("Il file della password (unins000.dll, nella cartella del programma) manca, è "
                        "danneggiato o non si può leggere."),
         QStringLiteral("Ripristinare il file da una copia di sicurezza della cartella oppure reinstallare il "
                        "programma (i dati restano: reinstallando si torna alla password di primo accesso).")},
        {Access, AccessTexts::OldPasswordWrong,
         QStringLiteral("Nella modifica della password, la vecchia password non è quella in uso."),
         QStringLiteral("Digitare la password con cui si è entrati nel programma nel primo campo e riprovare.")},
        {Access, withWaitNotice(AccessTexts::OldPasswordWrong, 4),
         QStringLiteral("Nella modifica della password la vecchia password è stata sbagliata più volte di "
                        "seguito: come nella schermata di accesso, il programma fa attendere prima del "
                        "tentativo seguente."),
         QStringLiteral("Attendere il tempo indicato, poi digitare nel primo campo la password con cui si è "
                        "entrati nel programma e premere OK.")},
        {Access, AccessTexts::ConfirmationDiffers,
         QStringLiteral("La nuova password e la sua conferma non sono uguali."),
         QStringLiteral("Digitare di nuovo la nuova password in entrambi i campi e premere OK.")},
        {Access, AccessTexts::ChangeFailed,
         QStringLiteral("Il file della password non si può leggere o scrivere (cartella di sola lettura, "
                        "file danneggiato)."),
         QStringLiteral("Controllare di poter scrivere nella cartella del programma; se il problema resta, "
                        "ripristinare il file unins000.dll da una copia o reinstallare il programma.")},
        {Access, AccessTexts::PasswordChanged,
         QStringLiteral("La nuova password è stata registrata."),
         QStringLiteral("Nulla: dal prossimo accesso vale la nuova password, per tutti quelli che usano la "
                        "stessa cartella.")},
    };
}

// Brings together messages about moving between cards, saving, conflicts with a colleague and text
// that does not fit the archive. The two questions about a colleague's version stay next to each
// other, the second after the first, because its explanation refers to the previous question.
QList<GuideMessage> cardMessages()
{
    // The star before fieldStorageProblem takes its result without testing it, so those three
    // examples must really be refused; unlike the save checks above, an accepted value here would
    // not give a harmless empty string. The too long surname is built as the field's limit plus 5
    // letters, so it stays too long if the limit changes. The last argument is true for the amount
    // and false for the two text fields. The hint about changed letters is made from the changes
    // that toArchiveLetters reports for Łukasz Dvořák, so the letters it names come from the
    // conversion itself.
    return {
        {Cards, cardInsertedMessage(),
         QStringLiteral("Una scheda nuova è stata salvata ed è ora l'ultima dell'archivio."),
         QStringLiteral("Nulla. Il numero tra i pulsanti di navigazione indica la sua posizione.")},
        {Cards, cardUpdatedMessage(),
         QStringLiteral("Le modifiche alla scheda visualizzata sono state salvate al posto di quelle precedenti."),
         QStringLiteral("Nulla.")},
        {Cards, emptyArchiveMessage(),
         QStringLiteral("Si è chiesto di scorrere le schede, ma l'archivio (o l'anno aperto) non ne contiene."),
         QStringLiteral("Compilare la prima scheda e premere Salva (Ctrl+S).")},
        {Cards, archiveAccessMessage(),
         QStringLiteral("Il programma non può leggere o scrivere il file dell'archivio: cartella di sola "
                        "lettura, chiavetta tolta, cartella condivisa non raggiungibile, disco pieno."),
         QStringLiteral("Controllare che la cartella del programma sia raggiungibile e che si abbiano i "
                        "permessi di scrittura (chiedere all'amministratore della rete), poi ripetere "
                        "l'operazione. Nessuna scheda viene danneggiata: una scrittura non riuscita viene "
                        "annullata.")},
        {Cards, archiveInUseMessage(),
         QStringLiteral("Un collega sta salvando o leggendo lo stesso archivio in quel momento, dalla "
                        "stessa cartella condivisa."),
         QStringLiteral("Attendere qualche secondo e ripetere l'operazione; i dati sul video restano come "
                        "erano. Vedere il capitolo «Lavorare con i colleghi».")},
        {Cards, cardChangedMeanwhileQuestion(),
         QStringLiteral("Mentre si modificava la scheda, un collega ha salvato una versione diversa della "
                        "stessa scheda."),
         QStringLiteral("Rispondere Sì per salvare la propria versione al posto di quella del collega; "
                        "rispondere No per vedere la versione del collega (le proprie modifiche non salvate "
                        "si perdono). Nel dubbio rispondere No, confrontare e modificare di nuovo.")},
        {Cards, cardChangedAgainQuestion(),
         QStringLiteral("Mentre la domanda precedente era aperta sullo schermo, il collega ha salvato di nuovo la "
                        "stessa scheda: la risposta data riguardava una versione che non è più quella in archivio."),
         QStringLiteral("Rispondere come alla domanda precedente, sapendo che ora si sostituirebbe l'ultima "
                        "versione del collega. Invio risponde No: la scheda mostra la versione del collega e le "
                        "proprie modifiche vanno perse.")},
        {Cards, unsavedChangesQuestion(),
         QStringLiteral("Si è chiesto di passare a un'altra scheda, di compilare una scheda nuova o di chiudere "
                        "la finestra mentre la scheda sullo schermo contiene modifiche non salvate."),
         QStringLiteral("Rispondere Sì per salvarle (se la scheda ha un errore compare il suo messaggio e si resta "
                        "sulla scheda), No per lasciarle perdere, Annulla (o Esc) per restare sulla scheda com'è.")},
        {Cards, *fieldStorageProblem(fieldCaption(QStringLiteral("Compenso totale: €")), QStringLiteral("mille euro"),
                                    StaffRecord::maxLength(StaffField::Totale), true),
         QStringLiteral("Si è premuto Salva con un importo che non si può leggere come cifra: lettere, due "
                        "virgole, un simbolo."),
         QStringLiteral("Scrivere l'importo con le sole cifre e la virgola dei decimali (per esempio 1250,50, "
                        "senza «€» e senza punti delle migliaia) e premere di nuovo Salva.")},
        {Cards, *fieldStorageProblem(QStringLiteral("Indirizzo"), QStringLiteral("Via Roma 1 ✓"),
                                    StaffRecord::maxLength(StaffField::Indirizzo), false),
         QStringLiteral("Il campo contiene un carattere che l'archivio non sa scrivere (per esempio un simbolo "
                        "o una lettera di un alfabeto diverso, arrivati incollando il testo da un altro programma)."),
         QStringLiteral("Sostituire il carattere con una lettera o un segno comune, oppure toglierlo, e premere di "
                        "nuovo Salva. Il cursore si trova già nel campo.")},
        {Cards, *fieldStorageProblem(QStringLiteral("Cognome"), QString(StaffRecord::maxLength(StaffField::Cognome) + 5, u'a'),
                                    StaffRecord::maxLength(StaffField::Cognome), false),
         QStringLiteral("Il testo del campo è più lungo di quanto l'archivio può conservare (per esempio perché "
                        "è stato incollato); salvandolo, la parte in più andrebbe persa."),
         QStringLiteral("Accorciare il testo fino al numero di caratteri indicato e premere di nuovo Salva.")},
        {Cards, ui::fieldLimitHint(StaffRecord::maxLength(StaffField::Cognome)),
         QStringLiteral("Compare nella barra dei suggerimenti in fondo alla finestra: si è scritto o incollato in "
                        "un campo più testo di quanto l'archivio ne può conservare, e la parte in più non è "
                        "entrata nel campo."),
         QStringLiteral("Controllare il campo: se manca qualcosa di importante, scriverlo in forma più breve.")},
        {Cards, archiveLettersHint(toArchiveLetters(QStringLiteral("Łukasz Dvořák")).changes),
         QStringLiteral("Compare nella barra dei suggerimenti: il testo scritto o incollato conteneva lettere che "
                        "l'archivio non sa scrivere; il programma le ha già cambiate nella lettera più vicina "
                        "(oppure tolte) e dice quali."),
         QStringLiteral("Nulla, se il testo va bene così; altrimenti correggerlo a mano prima di salvare.")},
        {Cards, ui::unreadableAmountHint(QStringLiteral("mille")),
         QStringLiteral("Compare nella barra dei suggerimenti quando si lascia un campo di importo con un testo "
                        "che non si può leggere come cifra."),
         QStringLiteral("Tornare nel campo e scrivere l'importo con le cifre e la virgola dei decimali, per "
                        "esempio 1250,50.")},
    };
}

// Unlike the card rows, these explain what the program did or refused to do with a file. The first
// three rows are saves that did not happen; the two about a set-aside journal and the one about a
// damaged end tell of something already done, so their advice is to check the last cards, not to
// repeat the save.
QList<GuideMessage> folderMessages()
{
    // Turns a cause into its message, so that the three rows below differ by the cause alone. The
    // parameter has the same name as the lambda and hides it inside the body.
    const auto cause = [](ArchiveAccessError::Cause cause) {
        // The error object is made by hand with the example archive's name and an empty second
        // argument, so the text for a full disk is obtained without a disk that is full.
        return archiveCauseMessage(ArchiveAccessError(ExampleArchive, QString(), cause));
    };
    // The names given to these messages are plain examples, not paths to files that exist. A new
    // cause needs its own row here, since nothing in this list goes through the causes by itself.
    return {
        {Folder, cause(ArchiveAccessError::Cause::DiskFull),
         QStringLiteral("Sul disco (o sulla chiavetta, o sulla cartella condivisa) non c'è più posto per la "
                        "scheda. Il salvataggio non è avvenuto e l'archivio è rimasto com'era."),
         QStringLiteral("Liberare spazio (svuotare il cestino, spostare file che non servono, chiedere "
                        "all'amministratore della rete) e premere di nuovo Salva: la scheda è ancora sullo "
                        "schermo.")},
        {Folder, cause(ArchiveAccessError::Cause::FolderNoNewFiles),
         QStringLiteral("Nella cartella si possono modificare i file che ci sono ma non crearne di nuovi. Per "
                        "salvare senza rischi il programma scrive prima, accanto all'archivio, un file "
                        "«-journal» con cui rimettere le cose a posto se il salvataggio si interrompe; qui non "
                        "può farlo, e non salva."),
         QStringLiteral("Chiedere all'amministratore della rete il permesso di creare file nella cartella del "
                        "programma, poi salvare di nuovo.")},
        {Folder, cause(ArchiveAccessError::Cause::NoLocks),
         QStringLiteral("La cartella è su un disco o su una condivisione di rete che non permette di riservare "
                        "un file per un istante. Senza questa protezione due colleghi che salvano insieme "
                        "potrebbero rovinare l'archivio, perciò il programma lì non salva."),
         QStringLiteral("Copiare la cartella del programma su un disco del computer o su una condivisione di rete "
                        "che lo permetta e usare il programma da lì; chiedere all'amministratore della rete "
                        "quale usare.")},
        {Folder, notRegularFileMessage(QStringLiteral("Progetti.xls")),
         QStringLiteral("Al posto di un file che il programma scrive (un archivio, un'esportazione, la scheda "
                        "RTF) c'è un collegamento a un altro file o un file di sistema. Scrivendoci si potrebbe "
                        "rovinare un altro file, perciò il programma non lo fa."),
         QStringLiteral("Eliminare o rinominare il file indicato nella cartella del programma (se non si sa che "
                        "cosa sia, chiedere all'amministratore) e ripetere l'operazione.")},
        {Folder, journalSetAsideMessage(ExampleJournalSetAside),
         QStringLiteral("Accanto all'archivio c'era un file «-journal», lasciato da un salvataggio interrotto, "
                        "che non appartiene all'archivio di adesso: di solito perché l'archivio è stato "
                        "ripristinato da una copia dopo l'interruzione. Applicarlo rovinerebbe l'archivio, perciò "
                        "il programma non lo usa e lo rinomina con il nome dell'archivio seguito da "
                        "«-journal-non-applicato»."),
         QStringLiteral("Nulla: l'archivio è quello ripristinato. Controllare le ultime schede; il file messo da "
                        "parte si può conservare per sicurezza o cancellare.")},
        {Folder, oldJournalSetAsideMessage(ExampleJournalSetAside),
         QStringLiteral("Accanto all'archivio c'era un file «-journal» scritto da una versione precedente del "
                        "programma, di cui non si può sapere se appartiene all'archivio. Il programma non lo "
                        "usa e lo rinomina con il nome dell'archivio seguito da «-journal-non-applicato»."),
         QStringLiteral("Controllare le ultime schede salvate prima dell'aggiornamento del programma e, se ne "
                        "manca una, compilarla di nuovo. Il file messo da parte si può poi cancellare.")},
        {Folder, damagedEndMessage(ExampleDamagedEnd),
         QStringLiteral("L'archivio finiva con una scheda scritta a metà (per esempio dopo una copia interrotta "
                        "o un disco tolto durante un salvataggio). Il programma ha salvato la nuova scheda al "
                        "suo posto, dopo averne conservato i byte in un file con il nome dell'archivio seguito "
                        "da «-fine-danneggiata»."),
         QStringLiteral("Controllare le ultime schede dell'archivio; se ne manca una, compilarla di nuovo. Il "
                        "file con la fine danneggiata serve solo a un tecnico e si può conservare con le copie "
                        "di sicurezza.")},
    };
}

// Two rows show paths that are refused when a file is chosen, and the third shows the question
// asked before an attachment that would run is opened. In guideMessages these rows come after
// those of the checks, although this function is defined earlier.
QList<GuideMessage> attachmentMessages()
{
    // Both path results are used without a test, so each path has to remain one that is refused.
    // The first depends on the letter Ł in a folder name, while the file name itself is ordinary.
    // The second puts AttachmentTextLength letters after /home/giulia/, which is 13 characters
    // long, and so exceeds that length by 13 whatever its value.
    return {
        {Attachments, *attachmentPathProblem(QStringLiteral("/home/giulia/Documenti/Łukasz/contratto.pdf")),
         QStringLiteral("Il nome del file scelto, o di una cartella del suo percorso, contiene lettere che "
                        "l'archivio non sa scrivere: salvato così, l'allegato aprirebbe un altro file o nessuno."),
         QStringLiteral("Rinominare il file o la cartella con lettere comuni (per esempio «L» al posto di «Ł»), "
                        "oppure copiarlo in un'altra cartella, e sceglierlo di nuovo con Sfoglia.")},
        {Attachments, *attachmentPathProblem(QStringLiteral("/home/giulia/") + QString(AttachmentTextLength, u'a')),
         QStringLiteral("Il percorso del file scelto (cartelle e nome) è più lungo di quanto l'archivio ne "
                        "può conservare."),
         QStringLiteral("Spostare il file in una cartella più vicina all'inizio del disco, oppure dargli un nome "
                        "più breve, e sceglierlo di nuovo con Sfoglia.")},
        {Attachments, ui::runnableFileQuestion(QStringLiteral("Documenti/fattura.pdf.exe")),
         QStringLiteral("L'allegato che si vuole aprire è un programma o uno script: il sistema lo eseguirebbe. "
                        "Un file arrivato per posta con un nome come «fattura.pdf.exe» può essere dannoso."),
         QStringLiteral("Rispondere No (è la risposta data da Invio) se non si sa con certezza che cosa fa il "
                        "file; rispondere Sì solo per un programma di cui ci si fida.")},
    };
}

// Each message comes from the save check run on a card with one field spoiled, so the rows follow
// the check's wording. The order goes from missing names to missing dates, then to wrong dates and
// at last to the notice days.
QList<GuideMessage> staffMessages()
{
    // The five rows with an empty value share FillAndSave; the three with a wrong date carry their
    // own advice, because there the field is filled and must be corrected. For 31/02/2026 the end
    // stays at 31/01/2027, and for 31/02/2027 the start stays at 01/02/2026, so the date named in
    // the explanation is the one at fault.
    return {
        {Staff, staffSaveMessage(staffCardWith(StaffField::Cognome, QString())),
         QStringLiteral("Si è premuto Salva senza il cognome."), FillAndSave},
        {Staff, staffSaveMessage(staffCardWith(StaffField::Nome, QString())),
         QStringLiteral("Si è premuto Salva senza il nome."), FillAndSave},
        {Staff, staffSaveMessage(staffCardWith(StaffField::Decorrenza, QString())),
         QStringLiteral("Manca la data di decorrenza del contratto."), FillAndSave},
        {Staff, staffSaveMessage(staffCardWith(StaffField::Scadenza, QString())),
         QStringLiteral("Manca la data di scadenza del contratto."), FillAndSave},
        {Staff, staffSaveMessage(staffCardWith(StaffField::Decorrenza, QStringLiteral("31/02/2026"))),
         QStringLiteral("La data di decorrenza non è una data del calendario (qui il 31 febbraio)."),
         QStringLiteral("Correggere la data nel formato gg/mm/aaaa e premere di nuovo Salva.")},
        {Staff, staffSaveMessage(staffCardWith(StaffField::Scadenza, QStringLiteral("31/02/2027"))),
         QStringLiteral("La data di scadenza non è una data del calendario."),
         QStringLiteral("Correggere la data nel formato gg/mm/aaaa e premere di nuovo Salva.")},
        {Staff, staffSaveMessage(staffCardWith(StaffField::Scadenza, QStringLiteral("31/01/2025"))),
         QStringLiteral("La scadenza del contratto viene prima della sua decorrenza."),
         QStringLiteral("Correggere una delle due date e premere di nuovo Salva.")},
        {Staff, staffSaveMessage(staffCardWith(StaffField::Preavviso, QString())),
         QStringLiteral("Mancano i giorni di preavviso con cui il riepilogo dei contratti avvisa della scadenza."),
         FillAndSave},
    };
}

// Each check's verdict, run on an example of each case.
QList<GuideMessage> checkMessages()
{
    // Used for a codice fiscale and a partita IVA of the wrong length, where typing again is
    // enough. The IBAN's length row has its own advice, as it must also mention the groups of
    // four.
    const QString typeAgain = QStringLiteral("Correggere il valore nel campo e premere di nuovo Controlla (Invio).");
    // The examples differ by as little as possible, so each reaches its own case. For
    // RSSMRA85T10A562 the character values add up to 122, and 122 modulo 26 is 18, the letter S;
    // ending in X it fails. In 12345670587 the first ten digits give 43, so the control digit is
    // 7, and digits eight to ten are the office 058. In 12345670009 they are 000 and the sum 31
    // asks for 9. The short IBAN has 26 characters; the grouped one has 27 once its spaces are
    // left out.
    return {
        {Checks, codiceFiscaleVerdict(QStringLiteral("RSSMRA85T10A562")).message,
         QStringLiteral("Il codice fiscale non ha 16 caratteri."), typeAgain},
        {Checks, codiceFiscaleVerdict(QStringLiteral("RSSMRA85T10A562S")).message,
         QStringLiteral("Il carattere di controllo del codice fiscale corrisponde."), QStringLiteral("Nulla.")},
        {Checks, codiceFiscaleVerdict(QStringLiteral("RSSMRA85T10A562X")).message,
         QStringLiteral("Il carattere di controllo non corrisponde: c'è un errore di battitura."),
         QStringLiteral("Confrontare il codice con il documento o la tessera sanitaria e correggerlo sulla scheda.")},
        {Checks, partitaIvaVerdict(QStringLiteral("1234567058")).message,
         QStringLiteral("La partita IVA non ha 11 cifre."), typeAgain},
        {Checks, partitaIvaVerdict(QStringLiteral("12345670009")).message,
         QStringLiteral("La cifra di controllo corrisponde; il codice dell'ufficio non è tra quelli noti."),
         QStringLiteral("Nulla.")},
        {Checks, partitaIvaVerdict(QStringLiteral("12345670587")).message,
         QStringLiteral("La cifra di controllo corrisponde e le cifre dell'ufficio indicano il Comune."),
         QStringLiteral("Nulla.")},
        {Checks, partitaIvaVerdict(QStringLiteral("12345670580")).message,
         QStringLiteral("La cifra di controllo non corrisponde."),
         QStringLiteral("Confrontare il numero con una fattura o un documento del lavoratore e correggerlo.")},
        {Checks, cardNumberVerdict(QString()).message,
         QStringLiteral("Si è premuto Controlla con il campo vuoto."),
         QStringLiteral("Digitare il numero della carta e premere Invio.")},
        {Checks, cardNumberVerdict(QStringLiteral("3200000000000002")).message,
         QStringLiteral("Il numero supera il controllo, ma le prime cifre non indicano un tipo di carta noto."),
         QStringLiteral("Nulla.")},
        {Checks, cardNumberVerdict(QStringLiteral("4111111111111111")).message,
         QStringLiteral("Il numero supera il controllo e le prime cifre indicano il tipo di carta."),
         QStringLiteral("Nulla.")},
        {Checks, cardNumberVerdict(QStringLiteral("4111111111111112")).message,
         QStringLiteral("Il numero non supera il controllo delle carte di credito (una cifra è sbagliata o manca)."),
         QStringLiteral("Confrontare il numero con la carta e correggerlo.")},
        {Checks, ibanVerdict(QStringLiteral("IT60X054281110100000012345")).message,
         QStringLiteral("L'IBAN non ha 27 caratteri (gli spazi tra i gruppi non contano)."),
         QStringLiteral("Scrivere l'IBAN italiano intero, 27 caratteri, anche a gruppi di quattro come lo "
                        "stampano le banche, e premere di nuovo Controlla.")},
        {Checks, ibanVerdict(QStringLiteral("IT60 X054 2811 1010 0000 0123 456")).message,
         QStringLiteral("Le cifre di controllo dell'IBAN corrispondono."), QStringLiteral("Nulla.")},
        {Checks, ibanVerdict(QStringLiteral("IT61X0542811101000000123456")).message,
         QStringLiteral("Le cifre di controllo non corrispondono."),
         QStringLiteral("Confrontare l'IBAN con quello indicato dalla banca e correggerlo.")},
    };
}

// Combines the year prompt, one row for each required field and the two messages of Duplica. The
// required fields follow the order in which requiredProjectField lists them, which makes the two
// lists easy to compare when a field is added.
QList<GuideMessage> projectMessages()
{
    using namespace ProjectField;
    // The second parameter says in which part of the card the field is found, because the same
    // explanation serves all seven fields and would otherwise not help the reader to find the
    // right one.
    const auto required = [](Id id, const QString &where) {
        // The message is obtained by running the save check, while the place is inserted between
        // brackets. For Codice with intestazione the explanation reads: Si è premuto Salva con il
        // campo vuoto (intestazione).
        return GuideMessage{Projects, requiredProjectField(id),
                            QStringLiteral("Si è premuto Salva con il campo vuoto (") + where + QStringLiteral(")."),
                            FillAndSave};
    };
    // The place given to each field is typed by hand. Moving a field to another section of the
    // card does not change it here, and the guide would send the reader to the old section.
    return {
        {Projects, ArchiveTexts::FourDigitYear,
         QStringLiteral("L'anno indicato non è di quattro cifre (per esempio «26» invece di «2026")
             + QStringLiteral("»). Lo stesso messaggio compare nella selezione del riepilogo costi."),
         QStringLiteral("Scrivere l'anno con quattro cifre e premere di nuovo Invio.")},
        required(Nome, QStringLiteral("intestazione")),
        required(Codice, QStringLiteral("intestazione")),
        required(Ambito, QStringLiteral("intestazione")),
        required(DataInizio, QStringLiteral("sezione Descrizione progetto")),
        required(DataScade, QStringLiteral("sezione Descrizione progetto")),
        required(CostoPrev, QStringLiteral("sezione Descrizione progetto")),
        required(TotCosti, QStringLiteral("sezione Costi e pagamenti")),
        {Projects, ArchiveTexts::DuplicateNeedsStoredCard,
         QStringLiteral("Si è premuto Duplica su una scheda nuova, non ancora salvata."),
         QStringLiteral("Salvare prima la scheda (Ctrl+S), oppure aprire con la navigazione o con Trova la "
                        "scheda da copiare, poi premere Duplica.")},
        {Projects, ArchiveTexts::Duplicated,
         QStringLiteral("La scheda visualizzata è diventata una scheda nuova, con gli stessi dati ma senza "
                        "allegati."),
         QStringLiteral("Modificare i dati che cambiano (almeno nome e codice) e premere Salva (Ctrl+S): la "
                        "copia viene aggiunta all'archivio, l'originale resta com'era.")},
    };
}

// Follows the export in the order the reader meets it: the question before writing, the question
// after a file was written, and the failure.
QList<GuideMessage> rtfMessages()
{
    // Scheda_Progetto.rtf is typed into the explanations and is not taken from the code that
    // writes the file, so a new file name must be changed here too. The advice to save under
    // another name matters because the next export replaces the file.
    return {
        {Rtf, rtfsheet::ConfirmExport,
         QStringLiteral("Si è premuto il pulsante di esportazione della scheda in RTF."),
         QStringLiteral("Rispondere Sì per scrivere il file Scheda_Progetto.rtf nella cartella del programma, "
                        "No per lasciar perdere.")},
        {Rtf, rtfsheet::OpenCreated,
         QStringLiteral("Il file Scheda_Progetto.rtf è stato scritto."),
         QStringLiteral("Rispondere Sì per aprirlo con il programma di videoscrittura; per conservarlo, "
                        "salvarlo da lì con un altro nome, perché la prossima esportazione lo sostituisce.")},
        {Rtf, rtfsheet::ExportFailed,
         QStringLiteral("Il file non si può scrivere: di solito è ancora aperto nel programma di "
                        "videoscrittura, oppure la cartella è di sola lettura."),
         QStringLiteral("Chiudere il documento Scheda_Progetto.rtf e ripetere l'esportazione.")},
    };
}

// Concerns the result lists. The row about Trova on an empty list also serves the cost summary,
// which its explanation says, so costMessages has no row of its own for it.
QList<GuideMessage> listMessages()
{
    // The second row advises opening the list again because its rows were gathered earlier: once a
    // colleague has changed the archive, the chosen row may no longer stand for the same card.
    return {
        {Lists, FindOnEmptyListMessage,
         QStringLiteral("Si è premuto Trova su un elenco vuoto (qui e nel riepilogo costi)."),
         QStringLiteral("Nulla da cercare: cambiare i filtri della ricerca o chiudere l'elenco.")},
        {Lists, ArchiveChangedMessage,
         QStringLiteral("Dopo che l'elenco è stato compilato, un collega ha modificato l'archivio e la "
                        "scheda della riga scelta non è più quella."),
         QStringLiteral("Chiudere l'elenco (Esc) e aprirlo di nuovo: mostrerà l'archivio com'è adesso.")},
    };
}

// One set of three texts serves both spreadsheets, the staff one and the project one, so the
// explanation after a successful export names both files.
QList<GuideMessage> exportMessages()
{
    // As with the RTF sheet, the file names are typed by hand. Progetti.xls is also the sample
    // name in a row of folderMessages, so a change of name touches both functions.
    return {
        {Export, SpreadsheetTexts::ExportQuestion,
         QStringLiteral("Si è premuto il pulsante di esportazione."),
         QStringLiteral("Rispondere Sì per scrivere il file, No per tornare indietro.")},
        {Export, SpreadsheetTexts::OpenQuestion,
         QStringLiteral("Il file Personale_Interno.xls o Progetti.xls è stato scritto nella cartella del programma."),
         QStringLiteral("Rispondere Sì per aprirlo nel foglio elettronico; per conservarlo salvarlo da lì con "
                        "un altro nome, perché la prossima esportazione lo sostituisce.")},
        {Export, SpreadsheetTexts::ExportFailed,
         QStringLiteral("Il file non si può scrivere: di solito è ancora aperto nel foglio elettronico."),
         QStringLiteral("Chiudere il file nel foglio elettronico e ripetere l'esportazione.")},
    };
}

// The first seven rows run the real selection check, each on a selection with one fault; the
// others take fixed texts, or a message made for sample card positions 3 and 7.
QList<GuideMessage> costMessages()
{
    // Shared by the four rows in which a day or a month was not chosen. The rows with a day that
    // does not exist or with the ends reversed need other advice, since there every list already
    // has a value.
    const QString pick = QStringLiteral("Scegliere il valore dall'elenco a cascata indicato e premere di nuovo "
                                        "Visualizza riepilogo.");
    // All selections use 2026 and leave everything but the fault acceptable. The start 31 Febbraio
    // is paired with a good end, and the end 31 Aprile with the good start 01 Gennaio, so the
    // message concerns the intended side. From 01 Luglio to 30 Giugno both days exist and just
    // their order is wrong. Correcting a second value in one of these rows is harmless, but
    // spoiling one could bring out a different message.
    return {
        {Costs, selectionMessage(QStringLiteral("2026"), QString(), QStringLiteral("Gennaio"),
                                 QStringLiteral("31"), QStringLiteral("Dicembre")),
         QStringLiteral("Manca il giorno di inizio."), pick},
        {Costs, selectionMessage(QStringLiteral("2026"), QStringLiteral("01"), QString(),
                                 QStringLiteral("31"), QStringLiteral("Dicembre")),
         QStringLiteral("Manca il mese di inizio."), pick},
        {Costs, selectionMessage(QStringLiteral("2026"), QStringLiteral("01"), QStringLiteral("Gennaio"),
                                 QString(), QStringLiteral("Dicembre")),
         QStringLiteral("Manca il giorno di fine."), pick},
        {Costs, selectionMessage(QStringLiteral("2026"), QStringLiteral("01"), QStringLiteral("Gennaio"),
                                 QStringLiteral("31"), QString()),
         QStringLiteral("Manca il mese di fine."), pick},
        {Costs, selectionMessage(QStringLiteral("2026"), QStringLiteral("31"), QStringLiteral("Febbraio"),
                                 QStringLiteral("31"), QStringLiteral("Dicembre")),
         QStringLiteral("Il giorno di inizio non esiste in quel mese (qui il 31 febbraio)."),
         QStringLiteral("Scegliere un giorno che esiste in quel mese e premere di nuovo Visualizza riepilogo.")},
        {Costs, selectionMessage(QStringLiteral("2026"), QStringLiteral("01"), QStringLiteral("Gennaio"),
                                 QStringLiteral("31"), QStringLiteral("Aprile")),
         QStringLiteral("Il giorno di fine non esiste in quel mese (qui il 31 aprile)."),
         QStringLiteral("Scegliere un giorno che esiste in quel mese e premere di nuovo Visualizza riepilogo.")},
        {Costs, selectionMessage(QStringLiteral("2026"), QStringLiteral("01"), QStringLiteral("Luglio"),
                                 QStringLiteral("30"), QStringLiteral("Giugno")),
         QStringLiteral("La fine dell'intervallo viene prima del suo inizio."),
         QStringLiteral("Correggere l'inizio o la fine e premere di nuovo Visualizza riepilogo.")},
        {Costs, CostSummaryText::ArchiveNotAccessible,
         QStringLiteral("L'archivio dell'anno indicato non si può leggere (cartella non raggiungibile o senza "
                        "permessi)."),
         QStringLiteral("Controllare che la cartella del programma sia raggiungibile, che l'anno sia giusto, e "
                        "riprovare.")},
        {Costs, unreadableCardsMessage({3, 7}),
         QStringLiteral("Alcune schede dell'anno hanno una data di inizio o un totale versato che non si "
                        "possono leggere (per esempio scritti da una versione molto vecchia); il totale "
                        "mostrato non le comprende."),
         QStringLiteral("Aprire nell'Archivio Progetti le schede indicate (numeri di posizione), correggere la "
                        "data di inizio o il totale versato, salvarle e rifare il riepilogo.")},
        {Costs, CostSummaryText::PrintOnEmptyList,
         QStringLiteral("Si è premuto Stampa riepilogo con un elenco vuoto."),
         QStringLiteral("Cambiare anno, ambito o intervallo in modo che qualche progetto sia compreso.")},
        {Costs, CostSummaryText::PrintQuestion,
         QStringLiteral("Si è premuto Stampa riepilogo."),
         QStringLiteral("Rispondere Sì per aprire la finestra di stampa, No per tornare al riepilogo.")},
    };
}

} // namespace

// Returns a reference to a table that lives until the program ends, so callers can keep it without
// copying. It should not be called while global objects are still being constructed, because the
// headings above are such objects and might not be ready.
const QList<GuideMessage> &guideMessages()
{
    // Built on the first call, which is when all the example checks run; later calls reuse the
    // result, and the language guarantees a single construction even if threads arrive together.
    // Texts are therefore fixed at that moment. The functions are joined in the order of
    // guideMessageScreens, and a new group has to be added to both.
    static const QList<GuideMessage> messages = accessMessages() + cardMessages() + folderMessages()
        + staffMessages() + checkMessages() + attachmentMessages() + projectMessages() + rtfMessages()
        + listMessages() + exportMessages() + costMessages();
    return messages;
}

// Gives the headings in the order of the guide, separately from the rows, so a caller can go
// through them without collecting them from the table and removing repeats.
QStringList guideMessageScreens()
{
    // Eleven headings for the eleven functions joined in guideMessages. If one is left out here,
    // its rows remain in the table, but code that goes heading by heading would not come across
    // them.
    return {Access, Cards, Folder, Staff, Checks, Attachments, Projects, Rtf, Lists, Export, Costs};
}
