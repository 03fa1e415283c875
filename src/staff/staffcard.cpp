#include "staff/staffcard.h"

#include "records/recordfile.h"
#include "records/texthelpers.h"

namespace {

// The empty line between two sentences of a date message.
const QString dateMessageBreak = QStringLiteral("\n\r\n\r");

StaffSaveProblem warningAbout(const QString &message, const QString &focusField)
{
    return {ui::BoxKind::Warning, message, focusField};
}

QString missingDateMessage(const QString &which)
{
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di ")
        + which + QStringLiteral(" del contratto di assunzione.");
}

StaffSaveProblem dateDoesNotExist(const QString &which, const QString &trimmedText,
                                  const QString &focusField)
{
    return {ui::BoxKind::Plain,
            QStringLiteral("Attenzione: la data di ") + which + QStringLiteral(" del contratto ")
                + trimmedText + QStringLiteral(" non esiste.") + dateMessageBreak
                + QStringLiteral("Per poter salvare la scheda è necessario indicare una data "
                                 "valida nel formato gg/mm/aaaa."),
            focusField};
}

StaffSaveProblem intervalIsReversed(const QString &hiring, const QString &expiry)
{
    return {ui::BoxKind::Plain,
            QStringLiteral("Attenzione: la data di scadenza del contratto (") + expiry
                + QStringLiteral(") non può essere anteriore a quella di decorrenza (") + hiring
                + QStringLiteral(").") + dateMessageBreak
                + QStringLiteral("Per poter salvare la scheda è necessario indicare un "
                                 "intervallo di tempo valido."),
            QString()};
}

} // namespace

std::optional<StaffSaveProblem> checkStaffCardForSave(const StaffCardEntries &entries,
                                                      const QDate &today)
{
    const QString hiring = Trim(entries.decorrenza);
    const QString expiry = Trim(entries.scadenza);

    if (Trim(entries.cognome).isEmpty())
        return warningAbout(QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                           "indicare il cognome del lavoratore."),
                            QStringLiteral("txtCognome"));
    if (Trim(entries.nome).isEmpty())
        return warningAbout(QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                           "indicare il nome del lavoratore."),
                            QStringLiteral("txtNome"));
    if (hiring.isEmpty())
        return warningAbout(missingDateMessage(QStringLiteral("decorrenza")),
                            QStringLiteral("txtDecorrenza"));
    if (expiry.isEmpty())
        return warningAbout(missingDateMessage(QStringLiteral("scadenza")),
                            QStringLiteral("txtScadenza"));

    const std::optional<QDate> hiringDate = ParseDate(hiring, today);
    if (!hiringDate)
        return dateDoesNotExist(QStringLiteral("decorrenza"), hiring, QStringLiteral("txtDecorrenza"));
    const std::optional<QDate> expiryDate = ParseDate(expiry, today);
    if (!expiryDate)
        return dateDoesNotExist(QStringLiteral("scadenza"), expiry, QStringLiteral("txtScadenza"));
    if (*hiringDate > *expiryDate)
        return intervalIsReversed(hiring, expiry);

    if (Trim(entries.preavviso).isEmpty())
        return warningAbout(QStringLiteral("Attenzione: per salvare la scheda è necessario "
                                           "indicare i giorni di preavviso."),
                            QStringLiteral("txtPreavviso"));
    return std::nullopt;
}

CardBoxes staffCardBoxes()
{
    return {
        .emptyArchive = {ui::BoxKind::Information, emptyArchiveMessage()},
        .inserted = {ui::BoxKind::Information, cardInsertedMessage()},
        .updated = {ui::BoxKind::Information, cardUpdatedMessage()},
        .moveFailed = {ui::BoxKind::Error, archiveAccessMessage()},
        .saveFailed = {ui::BoxKind::Error, archiveAccessMessage()},
    };
}
