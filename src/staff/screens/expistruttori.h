#pragma once

#include "lists/screens/exportscreen.h"
#include "records/staffrecord.h"

// The texts of a staff card in the exported columns: "Cognome e nome"
// (surname, one blank, name), then the 24 fields of the export, each trimmed.
QStringList StaffExportCells(const RecordBytes &card);
// Reads the exported cells of the cards of the staff file from `first` on,
// `count` at most. Throws ArchiveAccessError.
void ReadStaffExportRows(qint64 first, qint64 count, std::vector<QStringList> &rows);
// The grid's exported columns, driven by the staff record's field table.
QList<ExportColumn> StaffExportColumns();

// The whole staff registry in a grid, exported on request to
// "Personale_Interno.xls" in the program's folder. Opened per use from the
// staff card; it only reads Dipendenti.pro.
class TfrmExpIstruttori : public ExportScreen
{
    Q_OBJECT
public:
    explicit TfrmExpIstruttori(QWidget *parent = nullptr);

protected:
    void fillGrid() override;
};
