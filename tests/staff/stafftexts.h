#pragma once

// The texts of the staff card's save checks, written out as the user reads
// them (see archivetexts.h for those both archives share).
#include "archivetexts.h"

namespace expected {

inline const QString missingSurname = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il cognome del lavoratore.");
inline const QString missingName =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del lavoratore.");
inline const QString missingHiringDate = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data di decorrenza del contratto di "
    "assunzione.");
inline const QString missingExpiry = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data di scadenza del contratto di "
    "assunzione.");
inline const QString missingNotice = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso.");
// The date the user typed, trimmed, goes where the "%1" stands.
inline const QString hiringDateDoesNotExist = QStringLiteral(
    "Attenzione: la data di decorrenza del contratto %1 non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
inline const QString expiryDoesNotExist = QStringLiteral(
    "Attenzione: la data di scadenza del contratto %1 non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/aaaa.");
// The expiry, then the hiring date, as typed and trimmed.
inline const QString expiryBeforeHiring = QStringLiteral(
    "Attenzione: la data di scadenza del contratto (%1) non può essere anteriore a quella di "
    "decorrenza (%2).\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare un intervallo di tempo valido.");

} // namespace expected
