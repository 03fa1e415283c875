/*
 * Supplies the generic export screen with the project archive's titles, file name, help text and
 * columns, and feeds its grid from the file set by setFilePath, which must be called before the
 * grid is filled.
 */
#include "projects/screens/expreferti.h"

#include "help/helppages.h"
#include "records/texthelpers.h"

TfrmExpReferti::TfrmExpReferti(QWidget *parent)
    : ExportScreen({QStringLiteral("TfrmExpReferti"),
                    QStringLiteral(" Esporta archivio progetti in Microsoft Excel"),
                    QStringLiteral("Progetti.xls"), QStringLiteral("Riepilogo Progetti"),
                    helpPage(HelpTopic::ProjectExport).title,
                    helpPage(HelpTopic::ProjectExport).body(), projectExportColumns()},
                   parent)
{
}

void TfrmExpReferti::setFilePath(const QString &path)
{
    m_filePath = path;
}

void TfrmExpReferti::fillGrid()
{
    const QString path = Trim(m_filePath);
    // The reader captures its own copy of the trimmed path, so it doesn't depend on m_filePath
    // after this call.
    showArchive(path, ProjectRecord::Size, [path](qint64 first, qint64 count,
                                                  std::vector<QStringList> &rows) {
        readProjectExportRows(path, first, count, rows);
    });
}
