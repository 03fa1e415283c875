/*
 * Turns stored project cards into the cells and columns of an export. One column table drives all
 * three functions, so the cells, the byte ranges read and the column descriptions keep the same
 * order. readProjectExportRows() passes projectExportCells() to the shared reader as the step that
 * converts a card.
 */
#include "projects/projectexport.h"

#include "records/cp1252.h"
#include "records/storedtext.h"
#include "records/texthelpers.h"

namespace {

using namespace ProjectField;

// The exported columns, named after their fields.
constexpr FieldColumn ProjectColumns[] = {
    {Nome, "Nome progetto", 250, true, 250},
    {Codice, "Codice identificativo", 200, true, 250},
    {Ambito, "Ambito", 250, false, 250},
    {Descrizione, "Descrizione sintetica", 250, false, 300},
    {DataInizio, "Data inizio", 150, false, 150},
    {DataScade, "Data scadenza", 150, false, 150},
    {CostoPrev, "Costo preventivato", 150, true, 200},
    {Stato, "Stato avanzamento", 250, true, 250},
    {Responsabile, "Responsabile", 250, true, 250},
    {Recapito, "Recapito preferenziale", 200, true, 200},
    {Obiettivi, "Obiettivi finali", 300, true, 350},
    {Questioni, "Questioni in sospeso", 300, true, 350},
    {TotMembri, "Totale membri", 150, true, 150},
    {TotCosti, "Totale versato", 150, true, 200},
    {Terminato, "Progetto terminato", 120, true, 150},
};

} // namespace

QStringList projectExportCells(const RecordBytes &card)
{
    QStringList cells;
    for (const FieldColumn &column : ProjectColumns) {
        // Trimming works on the stored bytes through a view; text is created only when the result
        // is decoded from Windows-1252.
        const QByteArrayView stored =
            trimStored(ProjectRecord::storedText(ProjectField::Id(column.field), card));
        cells << fromCp1252(stored.data(), stored.size());
    }
    return cells;
}

void readProjectExportRows(const QString &path, qint64 first, qint64 count,
                           std::vector<QStringList> &rows)
{
    // The ranges must cover every field projectExportCells() looks at. Both loop over the same
    // table, so a new column needs only its row there.
    std::vector<ByteRange> ranges;
    for (const FieldColumn &column : ProjectColumns)
        ranges.push_back(rangeOf(ProjectRecord::fields()[column.field]));
    readExportRows(path, ProjectRecord::Size, ranges, projectExportCells, first, count, rows);
}

QList<ExportColumn> projectExportColumns()
{
    return exportColumns<ProjectRecord>(ProjectColumns);
}
