/*
 * Turns stored staff records into rows of text for the export. One column table drives the grid's
 * column definitions, the byte ranges requested for each record and the order of the cells, so a
 * change to it reaches all three. Records are handled as stored bytes, and only the exported
 * fields are decoded.
 */
#include "staff/staffexport.h"

#include "records/cp1252.h"
#include "records/storedtext.h"
#include "records/texthelpers.h"

namespace {

using namespace StaffField;

// The exported columns. The first, colDipendente, joins Cognome and Nome.
constexpr FieldColumn StaffColumns[] = {
    {Cognome, "Cognome e nome", 250, false, 250, "colDipendente"},
    {CodFisc, "Codice fiscale", 150, false, 200},
    {DataNasc, "Data di nascita", 120, false, 200},
    {ComuneNasc, "Comune / Stato estero di nascita", 250, false, 250},
    {Iva, "Partita IVA", 150, true, 200},
    {Indirizzo, "Indirizzo di residenza", 250, false, 250},
    {ComuneRes, "Comune di residenza", 250, true, 250},
    {Recapito, "Recapito preferenziale", 200, false, 250},
    {TelCasa, "Tel. casa", 200, true, 200},
    {TelCel, "Tel. cellulare", 200, false, 200},
    {Email, "E-mail", 250, false, 250},
    {Categoria, "Categoria", 250, false, 250},
    {Qualifiche, "Qualifica principale", 250, false, 250},
    {Familiari, "Giorni e orari disponibilità", 300, false, 300},
    {Iban, "IBAN", 250, true, 300},
    {Intestatario, "Intestatario C/C", 250, false, 250},
    {Pagamento, "Modalità di pagamento", 250, false, 250},
    {Prodotti, "Equipaggiamento assegnato", 300, false, 300},
    {TipoDoc, "Tipo documento", 250, true, 250},
    {NumDoc, "Numero documento", 200, true, 250},
    {EnteRil, "Ente rilascio", 250, true, 250},
    {DataRil, "Data rilascio", 200, true, 200},
    {DataSca, "Data scadenza", 200, false, 200},
    {Codice, "Mansione", 250, true, 250},
    {Note, "Note", 300, true, 300},
};

// The joined column is recognised by its field alone, so a second column on Cognome would also
// come out as a full name.
bool isFullName(const FieldColumn &column)
{
    return column.field == Cognome;
}

} // namespace

QStringList staffExportCells(const RecordBytes &card)
{
    // Trims the stored bytes first, then decodes what is left from CP1252.
    const auto text = [&](StaffField::Id id) {
        const QByteArrayView stored = trimStored(StaffRecord::storedText(id, card));
        return fromCp1252(stored.data(), stored.size());
    };
    QStringList cells;
    for (const FieldColumn &column : StaffColumns) {
        // The blank is added even when one part is empty: "Rossi" without a name gives "Rossi "
        // with the blank at the end.
        if (isFullName(column))
            cells << text(Cognome) + QLatin1Char(' ') + text(Nome);
        else
            cells << text(StaffField::Id(column.field));
    }
    return cells;
}

void readStaffExportRows(qint64 first, qint64 count, std::vector<QStringList> &rows)
{
    // Nome has no row of its own in the table, yet the first cell needs it, so its range is added
    // by hand. With the 25 columns that makes 26 ranges; a further field used in staffExportCells
    // needs its range here too.
    std::vector<ByteRange> ranges = {rangeOf(StaffRecord::fields()[Nome])};
    for (const FieldColumn &column : StaffColumns)
        ranges.push_back(rangeOf(StaffRecord::fields()[column.field]));
    readExportRows(staffFilePath(), StaffRecord::Size, ranges, staffExportCells, first, count, rows);
}

QList<ExportColumn> staffExportColumns()
{
    return exportColumns<StaffRecord>(StaffColumns);
}
