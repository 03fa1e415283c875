/*
 * Searches the staff file on decoded records, lists a line for each match and hands a picked card
 * to the opener. SearchStaffFile reads the values named by the criteria table and keeps the cards
 * that meet the entries. On a pick the card is read again by its index and its line rebuilt, and
 * only if that still agrees with the picked line does the mode choose the callback.
 */
#include "staff/trovaistruttori.h"

#include "records/texthelpers.h"

namespace {

const QString ModeStaffCard = QStringLiteral("istruttori");
const QString ModeProjectCard = QStringLiteral("referti");

} // namespace

QString StaffFullName(const StaffRecord &record)
{
    return Trim(record.value(StaffField::Cognome)) + QLatin1Char(' ')
        + Trim(record.value(StaffField::Nome));
}

// Both the scan and the pick build their lines here, so a change to the layout keeps the two
// comparable. The name, fiscal code, job and contact are fitted to set widths; the notes come last
// because their length is free.
QString StaffSearchLine(const StaffRecord &record)
{
    const auto field = [&](StaffField::Id id) { return Trim(record.value(id)); };
    return FitColumn(StaffFullName(record), 28)
        + QStringLiteral("  C.F. ") + FitColumn(field(StaffField::CodFisc), 16)
        + QStringLiteral("  Mans. ") + FitColumn(field(StaffField::Codice), 24)
        + QStringLiteral("  Tel. ") + FitColumn(field(StaffField::Recapito), 14)
        + QStringLiteral("  Note: ") + field(StaffField::Note);
}

// The table feeds both the panel's entries and the values compared with them, so moving a row
// moves both together. It is built on the first call and lives on, which keeps the returned
// reference valid.
const std::vector<TfrmTrovaIstruttori::Criterion> &TfrmTrovaIstruttori::criteria()
{
    static const std::vector<Criterion> table = {
        {"txtCognome", "Cognome:", StaffField::Cognome},
        {"txtNome", "Nome:", StaffField::Nome},
        {"txtCodice", "Mansione:", StaffField::Codice},
        {"txtCategoria", "Categoria:", StaffField::Categoria},
        {"txtCodFisc", "Codice fiscale:", StaffField::CodFisc},
        {"txtIva", "Partita IVA:", StaffField::Iva},
        {"txtFamiliari", "Giorni e orari disponibilità:", StaffField::Familiari},
        {"txtProdotti", "Equipaggiamento assegnato:", StaffField::Prodotti},
        {"txtAcquisto", "Tipo contratto:", StaffField::Acquisto},
        {"txtNote", "Note:", StaffField::Note},
    };
    return table;
}

QStringList StaffCriteriaFields(const StaffRecord &record)
{
    return CriteriaFields(TfrmTrovaIstruttori::criteria(), record);
}

void SearchStaffFile(const QStringList &entries, std::vector<ResultLine> &found)
{
    StaffFile file;
    CollectLines(
        file,
        [&](const StaffRecord &record) {
            return MeetsCriteria(entries, StaffCriteriaFields(record));
        },
        StaffSearchLine, found);
}

std::optional<StaffRecord> ReadStaffCard(qint64 index)
{
    StaffFile file;
    file.Open();
    // Valid indexes run from 0 to Count() - 1, so an empty file gives nothing for any index.
    if (index < 0 || index >= file.Count())
        return std::nullopt;
    StaffRecord record = file.ReadAt(index);
    file.Close();
    return record;
}

TfrmTrovaIstruttori::TfrmTrovaIstruttori(QWidget *parent)
    : CriteriaSearchScreen(QStringLiteral("TfrmTrovaIstruttori"),
                           QStringLiteral(" Trova lavoratori in archivio"),
                           panelEntries(criteria()),
                           QStringLiteral("Riepilogo lavoratori in archivio"), QString(), parent)
{
}

void TfrmTrovaIstruttori::SearchStaff()
{
    search();
}

void TfrmTrovaIstruttori::PickStaffLine(int row)
{
    pickLine(row);
}

void TfrmTrovaIstruttori::scanArchive(const QStringList &entries, std::vector<ResultLine> &found)
{
    SearchStaffFile(entries, found);
}

ResultListDialog::PickOutcome TfrmTrovaIstruttori::pickCard(qint64 index, const QString &line)
{
    const std::optional<StaffRecord> record = ReadStaffCard(index);
    // A card that can no longer be read ends the pick here, silently.
    if (!record)
        return PickOutcome::CardGone;
    // The index alone doesn't prove that this is still the card the user saw. If its job was
    // edited after the search, the rebuilt line differs and nothing is handed over; a change to a
    // field outside the line, such as the IBAN, goes unnoticed here and the fresh record is passed
    // on.
    if (!StillGivesLine(StaffSearchLine(*record), line))
        return PickOutcome::CardChanged;
    const QString mode = memory();
    // The position handed over is 1-based: index 0 becomes 1. If the mode matches neither name or
    // its callback is unset, nothing is called, yet the outcome is still Picked.
    if (mode == ModeStaffCard && onStaffPicked)
        onStaffPicked(*record, index + 1);
    else if (mode == ModeProjectCard && onResponsiblePicked)
        onResponsiblePicked(StaffFullName(*record), Trim(record->value(StaffField::Recapito)));
    return PickOutcome::Picked;
}
