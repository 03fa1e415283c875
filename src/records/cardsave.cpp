#include "records/cardsave.h"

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

qint64 cardPosition(const QString &label)
{
    const QString text = Trim(label);
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const qint64 position = text.toLongLong(&ok);
    return ok && position > 0 ? position : -1;
}
