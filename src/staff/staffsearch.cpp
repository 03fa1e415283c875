/*
 * Searches the staff file on its stored bytes and builds the line shown for each card found. The
 * criteria table links each entry to a field; the scan tests the cards against the filled entries
 * and passes appendStaffSearchLine on to make the lines. The same builder serves staffSearchLine,
 * so a card read again later can be compared with the line it gave before.
 */
#include "staff/staffsearch.h"

#include "records/cp1252.h"
#include "records/texthelpers.h"

namespace {

// The fields that make the line.
constexpr StaffField::Id LineFields[] = {StaffField::Cognome, StaffField::Nome,
                                         StaffField::CodFisc, StaffField::Codice,
                                         StaffField::Recapito, StaffField::Note};

QByteArrayView trimmedText(const RecordBytes &card, StaffField::Id id)
{
    return trimStored(StaffRecord::storedText(id, card));
}

} // namespace

QString staffFullName(const StaffRecord &record)
{
    return Trim(record.value(StaffField::Cognome)) + QLatin1Char(' ')
        + Trim(record.value(StaffField::Nome));
}

// The widths and captions put the notes at offset 112: 28 + 7 + 16 + 8 + 24 + 7 + 14 + 8. Changing
// any of them shifts the columns after it.
void appendStaffSearchLine(StoredLine &line, const RecordBytes &card)
{
    const auto field = [&](StaffField::Id id) { return trimmedText(card, id); };
    line.fittedPair(field(StaffField::Cognome), field(StaffField::Nome), 28)
        .text("  C.F. ").fitted(field(StaffField::CodFisc), 16)
        .text("  Mans. ").fitted(field(StaffField::Codice), 24)
        .text("  Tel. ").fitted(field(StaffField::Recapito), 14)
        .text("  Note: ").plain(field(StaffField::Note));
}

// Encodes the record back to its stored form so that the line comes from the same code as in the
// scan. The encoded bytes stay in a local because RecordBytes is given a pointer into them.
QString staffSearchLine(const StaffRecord &record)
{
    const QByteArray stored = record.encode();
    StoredLine line;
    appendStaffSearchLine(line, RecordBytes(stored.constData()));
    return fromCp1252(line.bytes().data(), line.bytes().size());
}

const std::vector<StaffSearchCriterion> &staffSearchCriteria()
{
    static const std::vector<StaffSearchCriterion> table = {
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

void searchStaffFile(const QStringList &entries, ResultLines &found)
{
    const std::vector<StaffSearchCriterion> &table = staffSearchCriteria();
    const StoredCriteria criteria(entries);
    std::vector<ByteRange> ranges;
    for (const StaffField::Id id : LineFields)
        ranges.push_back(rangeOf(StaffRecord::fields()[id]));
    // Each place is an index into the criteria table, so the entries must come in the table's
    // order: place 2 is Mansione, compared with Codice. A field that is also in the line is simply
    // listed twice.
    for (const int place : criteria.places())
        ranges.push_back(rangeOf(StaffRecord::fields()[table[size_t(place)].field]));

    RecordFile file(staffFilePath(), StaffRecord::Size);
    collectLines(
        file, ranges,
        [&](const RecordBytes &card) {
            return criteria.metBy(
                [&](int place) { return trimmedText(card, table[size_t(place)].field); });
        },
        appendStaffSearchLine, found);
}

std::optional<StaffRecord> readStaffCard(qint64 index)
{
    StaffFile file;
    file.Open();
    // With five cards the indexes 0 to 4 are accepted; -1 and 5 give nothing. The count is taken
    // after opening, so it reflects the file at this moment.
    if (index < 0 || index >= file.Count())
        return std::nullopt;
    StaffRecord record = file.ReadAt(index);
    file.Close();
    return record;
}
