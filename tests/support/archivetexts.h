#pragma once

// The texts both archives show, written out as the user reads them. The tests
// compare the program's boxes with these, never with the constants the
// program builds them from, so that a changed word fails a test.
#include <QString>

namespace expected {

inline const QString accessDenied = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
inline const QString archiveInUse = QStringLiteral(
    "Attenzione: l'archivio è in uso da parte di un altro utente.\r\n\r\n"
    "Attendere qualche istante e riprovare.");
inline const QString emptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
inline const QString cardInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString cardUpdated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString changedMeanwhileQuestion = QStringLiteral(
    "Attenzione: dopo l'apertura di questa scheda un altro utente ne ha salvato in archivio una "
    "versione diversa.\r\n\r\n"
    "Salvare comunque le proprie modifiche al posto di quelle dell'altro utente?\r\n\r\n"
    "Rispondendo No, la scheda mostra la versione dell'altro utente e le proprie modifiche non "
    "salvate vanno perse.");

} // namespace expected
