#pragma once

#include "records/projectrecord.h"
#include "records/regularfile.h"

#include <QByteArray>
#include <QString>

// The RTF sheet of one project card ("SCHEDA RIEPILOGATIVA PROGETTO"): a
// centred title with a rule under it and 24 rows of a bold label and the
// card's value, written to Scheda_Progetto.rtf in the program's folder so the
// user can adjust and print it in any word processor. The finished flag, the
// attachments and the position are not part of it.
namespace rtfsheet {

inline const QString FileName = QStringLiteral("Scheda_Progetto.rtf");

inline const QString ConfirmExport = QStringLiteral(
    "Questa procedura esporterà la scheda del progetto corrente in un documento in formato RTF."
    "\r\n\r\nSi conferma la creazione del file?");
inline const QString OpenCreated =
    QStringLiteral("Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
inline const QString ExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il documento non sia già aperto.");

} // namespace rtfsheet

// The program's folder + "Scheda_Progetto.rtf".
QString projectRtfPath();

// A card value as the sheet writes it: without surrounding blanks and control
// characters; "\", "{" and "}" preceded by a backslash; each line break as
// \line and CR LF; Windows-1252 text, one byte per character ("?" for a
// character the code page lacks), as the header's code page says.
QByteArray rtfValue(const QString &text);

// The whole document for the card as the screen shows it.
QByteArray buildProjectRtf(const ProjectRecord &card);

// Replaces the file with the document. The old file is only replaced once the
// new one is complete; false when it could not be written whole (the folder
// is read-only, the disk is full...); NameRefused when a link or a special
// file holds the name, and then nothing is written anywhere.
regularfile::Rewrite writeProjectRtf(const QString &path, const QByteArray &document);
