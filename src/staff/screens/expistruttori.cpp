/*
 * Describes the staff export to the base export screen: target file, sheet name, help text and
 * columns. The grid is filled from the staff file itself, through its path, record size and row
 * reader.
 */
#include "staff/screens/expistruttori.h"

#include "help/helppages.h"

TfrmExpIstruttori::TfrmExpIstruttori(QWidget *parent)
    : ExportScreen({QStringLiteral("TfrmExpIstruttori"),
                    QStringLiteral(" Esporta archivio lavoratori in Microsoft Excel"),
                    QStringLiteral("Personale_Interno.xls"), QStringLiteral("Personale Interno"),
                    helpPage(HelpTopic::StaffExport).title,
                    helpPage(HelpTopic::StaffExport).body(), staffExportColumns()},
                   parent)
{
}

void TfrmExpIstruttori::fillGrid()
{
    showArchive(staffFilePath(), StaffRecord::Size, &readStaffExportRows);
}
