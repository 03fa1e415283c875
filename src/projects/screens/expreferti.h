#pragma once

#include "lists/screens/exportscreen.h"
#include "records/projectrecord.h"

// The texts of a project card in the exported columns: each field's stored
// text, trimmed; the finished flag as "Sì" or "No".
QStringList ProjectExportCells(const RecordBytes &card);
// Reads the exported cells of the cards of a year's file from `first` on,
// `count` at most. Throws ArchiveAccessError.
void ReadProjectExportRows(const QString &path, qint64 first, qint64 count,
                           std::vector<QStringList> &rows);
// The grid's exported columns, driven by the project record's field table.
QList<ExportColumn> ProjectExportColumns();

// All project cards of the year open on the project card, in a grid,
// exported on request to "Progetti.xls" in the program's folder. Opened per
// use from the project card; it only reads the year's file.
class TfrmExpReferti : public ExportScreen
{
    Q_OBJECT
public:
    explicit TfrmExpReferti(QWidget *parent = nullptr);

    // The open year's file (lblFile of the project card).
    void setFilePath(const QString &path);

protected:
    void fillGrid() override;

private:
    QString m_filePath;
};
