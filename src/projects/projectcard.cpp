/*
 * Holds the layout tables and the small decisions behind the project card, from window title to
 * date picker. cardFields() is the central table: cardField() searches it, and
 * checkProjectCardForSave() uses that search to name the section where a missing value sits.
 * sectionName() and sectionNamed() undo each other, as do pickerMemoryFor() and
 * pickerTargetField() for the two date fields. The same goes for the two line break conversions
 * between record and editor. Nothing is remembered between calls except constant tables.
 */
#include "projects/projectcard.h"

#include "records/texthelpers.h"

#include <Qt>

using namespace ProjectField;

// --- Year selection ----------------------------------------------------------

QString yearTextOf(const QDate &today)
{
    // The width of 4 is a minimum: year 987 becomes "0987", while a longer year is not cut. An
    // invalid QDate has year 0 and gives "0000".
    return QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'));
}

QString archiveTitle(const QString &yearText)
{
    // The leading blank belongs to the title; only the year is trimmed, so " 2017 " and "2017"
    // give the same title.
    return QStringLiteral(" Tramavia - Archivio progetti anno ") + Trim(yearText);
}

// --- Card layout -------------------------------------------------------------

QString sectionName(CardSection section)
{
    // There is no default label, so a compiler that checks enum switches can warn about a section
    // added without a name. Only a value outside the enum reaches the empty return.
    switch (section) {
    case CardSection::Descrizione: return QStringLiteral("Descrizione");
    case CardSection::Partecipanti: return QStringLiteral("Partecipanti");
    case CardSection::Materiali: return QStringLiteral("Materiali");
    case CardSection::Registro: return QStringLiteral("Registro");
    case CardSection::Costi: return QStringLiteral("Costi");
    }
    return {};
}

QString sectionCaption(CardSection section)
{
    // These texts are for display only. The lookup in sectionNamed() compares sectionName(), so a
    // caption can be reworded without affecting it.
    switch (section) {
    case CardSection::Descrizione: return QStringLiteral("Descrizione progetto");
    case CardSection::Partecipanti: return QStringLiteral("Partecipanti e compiti");
    case CardSection::Materiali: return QStringLiteral("Materiali e strumenti");
    case CardSection::Registro: return QStringLiteral("Registro attività");
    case CardSection::Costi: return QStringLiteral("Costi e pagamenti");
    }
    return {};
}

std::optional<CardSection> sectionNamed(const QString &name)
{
    // The comparison is exact and case-sensitive: "Costi" is found, "costi" is not. A new section
    // must also be added to AllSections, or its name is never matched here.
    for (CardSection section : AllSections) {
        if (sectionName(section) == name)
            return section;
    }
    return std::nullopt;
}

ProjectField::Id sectionFocusField(CardSection section)
{
    // The unqualified names returned are record fields, not sections, because CardSection is a
    // scoped enum. Each one is the first field that cardFields() lists for its section, so moving
    // a field to another section means checking this switch too.
    switch (section) {
    case CardSection::Descrizione: return Descrizione;
    case CardSection::Partecipanti: return Membri;
    case CardSection::Materiali: return Materiali;
    case CardSection::Registro: return Espletate;
    case CardSection::Costi: return Costi;
    }
    return Descrizione;
}

const QList<CardField> &cardFields()
{
    using S = CardSection;
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // Header and attachment rows carry S::Descrizione only to fill the member; code must look at
    // the place before using the section.
    static const QList<CardField> fields = {
        {Nome, CardPlace::Header, S::Descrizione, QStringLiteral("Nome progetto:"), false},
        {Codice, CardPlace::Header, S::Descrizione, QStringLiteral("Codice identificativo:"), false},
        {Ambito, CardPlace::Header, S::Descrizione, QStringLiteral("Ambito:"), false},
        {Annotazioni, CardPlace::Header, S::Descrizione, QStringLiteral("Annotazioni:"), true},

        {Descrizione, CardPlace::Section, S::Descrizione, QStringLiteral("Descrizione sintetica:"), false},
        {DataInizio, CardPlace::Section, S::Descrizione, QStringLiteral("Data inizio:"), false},
        {DataScade, CardPlace::Section, S::Descrizione, QStringLiteral("Data scadenza:"), false},
        {CostoPrev, CardPlace::Section, S::Descrizione, QStringLiteral("Costo preventivato:"), false},
        {Stato, CardPlace::Section, S::Descrizione, QStringLiteral("Stato avanzamento:"), false},
        {Responsabile, CardPlace::Section, S::Descrizione, QStringLiteral("Responsabile:"), false},
        {Recapito, CardPlace::Section, S::Descrizione, QStringLiteral("Recapito preferenziale:"), false},
        {Obiettivi, CardPlace::Section, S::Descrizione, QStringLiteral("Obiettivi finali:"), false},
        {Questioni, CardPlace::Section, S::Descrizione, QStringLiteral("Questioni in sospeso:"), false},
        {Fasi, CardPlace::Section, S::Descrizione, QStringLiteral("Fasi previste:"), true},
        {Terminato, CardPlace::Section, S::Descrizione, QStringLiteral("Progetto terminato"), false},

        {Membri, CardPlace::Section, S::Partecipanti,
         QStringLiteral("Membri del team e compiti assegnati:"), true},
        {TotMembri, CardPlace::Section, S::Partecipanti, QStringLiteral("Totale partecipanti:"), false},

        {Materiali, CardPlace::Section, S::Materiali, QStringLiteral("Materiali e strumenti:"), true},
        {Tecniche, CardPlace::Section, S::Materiali, QStringLiteral("Tecniche di lavoro:"), true},

        {Espletate, CardPlace::Section, S::Registro, QStringLiteral("Attività espletate:"), true},
        {Svolgere, CardPlace::Section, S::Registro, QStringLiteral("Attività da svolgere:"), true},

        {Costi, CardPlace::Section, S::Costi, QStringLiteral("Elenco costi preventivati:"), true},
        {Effettuati, CardPlace::Section, S::Costi, QStringLiteral("Pagamenti effettuati:"), true},
        {Effettuare, CardPlace::Section, S::Costi, QStringLiteral("Pagamenti da effettuare:"), true},
        {TotCosti, CardPlace::Section, S::Costi,
         QStringLiteral("TOTALE IMPORTI VERSATI ALLA DATA ATTUALE:"), false},

        {File01, CardPlace::Attachment, S::Descrizione, {}, false},
        {File02, CardPlace::Attachment, S::Descrizione, {}, false},
        {File03, CardPlace::Attachment, S::Descrizione, {}, false},
        {Desc01, CardPlace::Attachment, S::Descrizione, {}, false},
        {Desc02, CardPlace::Attachment, S::Descrizione, {}, false},
        {Desc03, CardPlace::Attachment, S::Descrizione, {}, false},
    };
    // Each record field needs exactly one row. The count reveals a forgotten row in debug builds
    // only, and it stays equal if one field is listed twice while another is left out.
    Q_ASSERT(fields.size() == ProjectRecord::FieldCount);
    return fields;
}

const CardField &cardField(ProjectField::Id id)
{
    for (const CardField &field : cardFields()) {
        if (field.id == id)
            return field;
    }
    // An id without a row is a broken precondition, not an error the caller can handle: getting
    // here is undefined behaviour.
    Q_UNREACHABLE();
}

int typingLimit(ProjectField::Id id)
{
    return id == TotCosti ? 10 : ProjectRecord::maxLength(id);
}

ProjectRecord newCardRecord()
{
    // The two amounts start as non-empty text, so they already satisfy checkProjectCardForSave().
    // On an untouched new card the first field it reports is therefore Nome.
    ProjectRecord card;
    card.setValue(CostoPrev, QStringLiteral("0,00"));
    card.setValue(TotCosti, QStringLiteral("0,00"));
    card.setValue(TotMembri, QStringLiteral("0"));
    card.setFinished(false);
    return card;
}

QString recordTextFromEditor(const QString &documentText)
{
    QString text = documentText;
    // The document's own line and paragraph marks are the record's CR LF;
    // every other character, the non-breaking space included, stays.
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    // Existing CR LF pairs are folded to LF before every LF is expanded. Thus "a\r\nb\nc" first
    // becomes "a\nb\nc" and then "a\r\nb\r\nc"; without the first step the pair would turn into
    // "\r\r\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return text;
}

QString editorTextFromRecord(const QString &recordText)
{
    // The copy is needed because replace() edits the string in place and the parameter is const. A
    // CR or LF standing alone is left as it is.
    QString text = recordText;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// --- Saving --------------------------------------------------------------------

namespace {

struct RequiredField {
    ProjectField::Id id;
    QString what; // what the message asks for
};

} // namespace

std::optional<Verdict> checkProjectCardForSave(const ProjectRecord &card)
{
    // The order of the rows decides which message appears when several fields are empty. Each text
    // completes the sentence begun below, so it starts with its article and ends with the full
    // stop.
    static const RequiredField required[] = {
        {Nome, QStringLiteral("il nome del progetto.")},
        {Codice, QStringLiteral("il codice identificativo del progetto.")},
        {Ambito, QStringLiteral("l'ambito del progetto.")},
        {DataInizio, QStringLiteral("la data di inizio del progetto.")},
        {DataScade, QStringLiteral("la data di scadenza del progetto.")},
        {CostoPrev, QStringLiteral("il costo totale preventivato del progetto.")},
        {TotCosti, QStringLiteral("il totale degli importi versati alla data corrente.")},
    };
    for (const RequiredField &field : required) {
        // Only emptiness is tested, not whether a date or an amount makes sense: "0,00" passes, a
        // value made of blanks does not.
        if (!Trim(card.value(field.id)).isEmpty())
            continue;
        const CardField &place = cardField(field.id);
        // An empty DataScade yields the section "Descrizione" and an empty TotCosti yields
        // "Costi". Nome sits in the header, so its section text stays empty.
        return Verdict{
            ui::BoxKind::Warning,
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") + field.what,
            ProjectRecord::controlName(field.id),
            place.place == CardPlace::Section ? sectionName(place.section) : QString()};
    }
    return std::nullopt;
}

// --- Moves and saves ------------------------------------------------------------

CardBoxes projectCardBoxes()
{
    // Designated initializers must follow the order in which CardBoxes declares its members.
    return {
        .emptyArchive = {ui::BoxKind::Information, ArchiveTexts::EmptyArchive},
        .inserted = {ui::BoxKind::Information, ArchiveTexts::Inserted},
        .updated = {ui::BoxKind::Information, ArchiveTexts::Updated},
        .moveFailed = {ui::BoxKind::Error, ArchiveTexts::AccessDenied},
        .saveFailed = {ui::BoxKind::Plain, ArchiveTexts::AccessDenied},
    };
}

// --- Date fields and the date picker -------------------------------------------

DateKeyAction dateFieldKeyAction(int qtKey)
{
    // The default takes in digits and letters as well as Return, Escape and the arrows, so a key
    // that must keep its usual effect needs its own case. Qt reports Shift+Tab as Key_Backtab,
    // which is why it is listed beside Key_Tab.
    switch (qtKey) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return DateKeyAction::Clear;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return DateKeyAction::PassOn;
    default:
        return DateKeyAction::OpenPicker;
    }
}

QString pickerMemoryFor(ProjectField::Id dateField)
{
    // Pass a date field only: every id other than DataScade gets the start date's memory.
    return dateField == DataScade ? PickerMemory::DueDate : PickerMemory::StartDate;
}

std::optional<ProjectField::Id> pickerTargetField(const QString &memory)
{
    // The calendar keeps this text in a hidden label and asks here which field to fill. When the
    // answer is empty, its import button does nothing and the dialog stays open.
    if (memory == PickerMemory::StartDate)
        return DataInizio;
    if (memory == PickerMemory::DueDate)
        return DataScade;
    return std::nullopt;
}
