#pragma once

#include "records/cardflow.h"
#include "records/projectrecord.h"
#include "records/verdict.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// The rules of the project archive's year selection and card screen, free of
// any widget: which year texts name a file, which card fields a save needs,
// the boxes of its moves and saves, how multi-line texts are kept, which key
// of a date field does what, and which field the date picker fills. The
// arrows and the save follow the card flow of both cards (records/cardflow.h).

// --- Year selection ----------------------------------------------------------

// (Which year texts name a file: isValidYearText, records/projectrecord.h.)
// The year of `today` as four digits, the year screen's default.
QString yearTextOf(const QDate &today);
// The card screen's window title for the year (" Tramavia - Archivio progetti anno 2017").
QString archiveTitle(const QString &yearText);

namespace ArchiveTexts {
inline const QString YearScreenTitle = QStringLiteral(" Tramavia - Archivio progetti");
inline const QString FourDigitYear = fourDigitYearMessage();
inline const QString ReadyMessage = QStringLiteral("Pronto per archiviare una nuova scheda...");
inline const QString Inserted = cardInsertedMessage();
inline const QString Updated = cardUpdatedMessage();
inline const QString DuplicateNeedsStoredCard = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
    "inserita in archivio.");
inline const QString Duplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
inline const QString EmptyArchive = emptyArchiveMessage();
inline const QString AccessDenied = archiveAccessMessage();
} // namespace ArchiveTexts

// --- Card layout -------------------------------------------------------------

// The five sections of the card; the header is always visible.
enum class CardSection { Descrizione, Partecipanti, Materiali, Registro, Costi };
inline constexpr std::array<CardSection, 5> AllSections = {
    CardSection::Descrizione, CardSection::Partecipanti, CardSection::Materiali,
    CardSection::Registro, CardSection::Costi};

// "Descrizione", "Partecipanti"...: the section's panel is "pan" + name, its
// tab images "btn" + name + "_A" / "_B".
QString sectionName(CardSection section);
// The caption drawn on the section's tab images.
QString sectionCaption(CardSection section);
// The section of that name (sectionName), if any.
std::optional<CardSection> sectionNamed(const QString &name);
// The field that receives the focus when the section comes forward.
ProjectField::Id sectionFocusField(CardSection section);

// Where a record field shows on the card, with its caption and typing limit.
enum class CardPlace { Header, Section, Attachment };
struct CardField {
    ProjectField::Id id;
    CardPlace place;
    CardSection section; // meaningful for CardPlace::Section
    QString caption;
    bool multiLine;
};
// Every record field, in the order the card shows them.
const QList<CardField> &cardFields();
const CardField &cardField(ProjectField::Id id);
// What a single-line field accepts while typing: the record's maximum, except
// the amount paid, which takes 10 characters though the record holds 12.
int typingLimit(ProjectField::Id id);

// The card of a new project: empty texts, "0,00" in both amounts, "0"
// participants, not finished, no attachments.
ProjectRecord newCardRecord();

// Multi-line texts keep their line breaks as CR LF in the record; the editor
// works with LF. `documentText` is the editor's raw text
// (QTextDocument::toRawText), which keeps non-breaking spaces as they are.
QString recordTextFromEditor(const QString &documentText);
QString editorTextFromRecord(const QString &recordText);

// --- Saving --------------------------------------------------------------------

// The first of the seven fields a save needs that is empty once its
// surrounding blanks are gone, in the order they are checked: name, code,
// scope, start date, due date, planned cost, amount paid. The verdict's
// section is the one the field is on (none for the header's fields).
std::optional<Verdict> checkProjectCardForSave(const ProjectRecord &card);

// --- Moves and saves ------------------------------------------------------------

// The boxes of the card's moves and saves (CardBoxes). The access failure
// shows in an error box after a move but in a plain box after a save.
CardBoxes projectCardBoxes();

// --- Date fields and the date picker -------------------------------------------

enum class DateKeyAction {
    Clear,      // Backspace and Delete empty the field
    OpenPicker, // every other key opens the calendar
    PassOn,     // focus moves and lone modifier keys keep their usual meaning
};
DateKeyAction dateFieldKeyAction(int qtKey);

namespace PickerMemory {
inline const QString StartDate = QStringLiteral("referti_datainizio");
inline const QString DueDate = QStringLiteral("referti_datascade");
} // namespace PickerMemory

// The picker's lblMemory for a date field, and back (exact comparison; any
// other memory names no field).
QString pickerMemoryFor(ProjectField::Id dateField);
std::optional<ProjectField::Id> pickerTargetField(const QString &memory);
