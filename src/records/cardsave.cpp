/*
 * Holds the parts of saving a card that do not depend on its record type: the questions put to the
 * user, the check of a single field before a save, and the reading of captions and positions from
 * screen labels. The functions keep no state and only return text or numbers; showing a box or
 * writing the file is left to the callers.
 */
#include "records/cardsave.h"

#include "records/archiveletters.h"
#include "records/texthelpers.h"

QString cardChangedMeanwhileQuestion()
{
    return QStringLiteral(
        "Attenzione: dopo l'apertura di questa scheda un altro utente ne ha salvato in archivio "
        "una versione diversa.\r\n\r\n"
        "Salvare comunque le proprie modifiche al posto di quelle dell'altro utente?\r\n\r\n"
        "Rispondendo No, la scheda mostra la versione dell'altro utente e le proprie modifiche "
        "non salvate vanno perse.");
}

QString cardChangedAgainQuestion()
{
    return QStringLiteral(
        "Attenzione: mentre questa domanda era aperta l'altro utente ha salvato di nuovo la scheda "
        "in archivio, con altre modifiche.\r\n\r\n"
        "Salvare comunque le proprie modifiche al posto della sua ultima versione?\r\n\r\n"
        "Rispondendo No, la scheda mostra l'ultima versione dell'altro utente e le proprie modifiche "
        "non salvate vanno perse.");
}

QString unsavedChangesQuestion()
{
    // The text explains three answers, so the box that shows it has to offer Yes, No and Cancel.
    return QStringLiteral(
        "La scheda corrente contiene modifiche non ancora salvate in archivio.\r\n\r\n"
        "Salvarle prima di procedere?\r\n\r\n"
        "Sì: salva la scheda e procede. No: procede e le modifiche vanno perse. "
        "Annulla: resta sulla scheda corrente.");
}

// Reports only the first problem found, in the order amount, letters, length; nullopt means the
// field can be stored as it is.
std::optional<QString> fieldStorageProblem(const QString &caption, const QString &text, int maxLength,
                                           bool isAmount)
{
    if (isAmount && !IsReadableAmount(text))
        return QStringLiteral("Attenzione: il campo \"%1\" contiene \"%2\", che non è un importo valido."
                              "\r\n\r\nPer poter salvare la scheda è necessario indicare un importo "
                              "nella forma 1250,50.")
            .arg(caption, Trim(text));
    if (!fitsArchive(text))
        return QStringLiteral("Attenzione: il campo \"%1\" contiene caratteri che l'archivio non può "
                              "conservare.\r\n\r\nPer poter salvare la scheda è necessario sostituirli.")
            .arg(caption);
    // The length is compared after the letters check because only then is each code unit exactly
    // one byte in the file, so size() is also the stored width. A text of exactly maxLength
    // passes.
    if (text.size() > maxLength)
        return QStringLiteral("Attenzione: il campo \"%1\" contiene %2 caratteri, ma l'archivio ne può "
                              "conservare al massimo %3.\r\n\r\nPer poter salvare la scheda è necessario "
                              "accorciarlo.")
            .arg(caption)
            .arg(text.size())
            .arg(maxLength);
    return std::nullopt;
}

QString fieldCaption(const QString &label)
{
    QString caption = label;
    // A label without a colon is kept whole, apart from the trimming.
    if (const qsizetype colon = caption.indexOf(u':'); colon >= 0)
        caption.truncate(colon);
    return Trim(caption);
}

qint64 cardPosition(const QString &label)
{
    const QString text = Trim(label);
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint64 position = text.toLongLong(&ok);
    // "0" gives -1 and not 0, so that only an empty label can lead saveCard() to append. Text that
    // is not a number, or is too large for 64 bits, also gives -1; decideCardMove() then treats it
    // as a new card.
    return ok && position > 0 ? position : -1;
}
