#pragma once

// The texts of the project archive's screens, written out as the user reads
// them (see archivetexts.h for those both archives share).
#include "archivetexts.h"

namespace expected {

inline const QString fourDigitYear =
    QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
inline const QString readyForNewCard = QStringLiteral("Pronto per archiviare una nuova scheda...");
inline const QString duplicateNeedsStoredCard = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
    "inserita in archivio.");
inline const QString duplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");

// What a save says when a field it needs is empty, in the order it checks them.
inline const QString missingProjectName =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del progetto.");
inline const QString missingProjectCode = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il codice identificativo del progetto.");
inline const QString missingScope =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'ambito del progetto.");
inline const QString missingStartDate = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data di inizio del progetto.");
inline const QString missingDueDate = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data di scadenza del progetto.");
inline const QString missingPlannedCost = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il costo totale preventivato del "
    "progetto.");
inline const QString missingAmountPaid = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il totale degli importi versati alla "
    "data corrente.");

} // namespace expected
