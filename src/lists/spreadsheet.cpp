#include "lists/spreadsheet.h"

#include "records/cp1252.h"
#include "records/programfolder.h"
#include "records/texthelpers.h"

#include <QIODevice>

namespace {

// Everything before the sheet name, from the html start tag into the
// workbook block.
constexpr char DocumentStart[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
    " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
    " xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook>"
    "<x:ExcelWorksheets>"
    "<x:ExcelWorksheet>"
    "<x:Name>";

// The selected sheet, pane 1 with active row 3, no protection; then the table.
constexpr char AfterSheetName[] =
    "</x:Name>"
    "<x:WorksheetOptions>"
    "<x:Selected/>"
    "<x:Panes>"
    "<x:Pane>"
    "<x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane>"
    "</x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions>"
    "</x:ExcelWorksheet>"
    "</x:ExcelWorksheets>"
    "</x:ExcelWorkbook>"
    "</xml><![endif]-->"
    "</head>"
    "<body>"
    "<table x:str>";

constexpr char DocumentEnd[] = "</table></body></html>";

constexpr char HeaderCellStart[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
// sdnum marks a data cell as text in the Italian number format "@": without
// it LibreOffice Calc reads 00123 as 123, "+39..." as a number, "=..." as a
// formula and 10,125 as ten thousand under an English profile. Other
// spreadsheet programs ignore the attribute. The header cells need no mark.
constexpr char CellStart[] = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
constexpr char CellEnd[] = "</td>";
constexpr char RowStart[] = "<tr>";
constexpr char RowEnd[] = "</tr>";

// Collects the document's bytes and hands them to the device in chunks: few
// writes even on an unbuffered file, and memory that does not grow with the
// number of rows.
class ChunkedWriter
{
public:
    explicit ChunkedWriter(QIODevice &device) : m_device(device) {}

    void add(const char *ascii) { m_pending.append(ascii); writeWhenFull(); }
    void add(const QString &text) { m_pending.append(toCp1252(text)); writeWhenFull(); }
    bool ok() const { return m_ok; }
    bool finish()
    {
        writePending();
        return m_ok;
    }

private:
    static constexpr qsizetype ChunkBytes = 64 * 1024;

    void writeWhenFull()
    {
        if (m_pending.size() >= ChunkBytes)
            writePending();
    }
    void writePending()
    {
        if (m_ok && !m_pending.isEmpty())
            m_ok = m_device.write(m_pending) == m_pending.size();
        m_pending.clear();
    }

    QIODevice &m_device;
    QByteArray m_pending;
    bool m_ok = true;
};

} // namespace

QString spreadsheetCellText(const QString &text)
{
    // A line break stays the CR LF it is on the card: to the reader, a
    // blank between the lines.
    QString cell = ExportedText(text).toHtmlEscaped();
    cell.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return cell;
}

bool writeSpreadsheet(QIODevice &device, const ExportTable &table)
{
    ChunkedWriter out(device);
    out.add(DocumentStart);
    out.add(table.sheetName.toHtmlEscaped());
    out.add(AfterSheetName);

    out.add(RowStart);
    for (const SpreadsheetColumn &column : table.columns) {
        out.add(HeaderCellStart);
        out.add(QString::number(column.width));
        out.add(">");
        out.add(column.title.toHtmlEscaped());
        out.add(CellEnd);
    }
    out.add(RowEnd);

    for (qsizetype r = 0; r < table.rowCount && out.ok(); ++r) {
        const QStringList cells = table.row(r);
        out.add(RowStart);
        for (qsizetype c = 0; c < table.columns.size(); ++c) {
            out.add(CellStart);
            out.add(spreadsheetCellText(cells.value(c)));
            out.add(CellEnd);
        }
        out.add(RowEnd);
    }

    out.add(DocumentEnd);
    return out.finish();
}

QString spreadsheetFilePath(const ExportTable &table)
{
    return programFilePath(table.fileName);
}

regularfile::Rewrite WriteSpreadsheetFile(const ExportTable &table)
{
    // Written beside the target and moved into its place only when whole, so
    // a failure never leaves a half file behind; a link or a special file at
    // the name is refused, so nothing outside the folder is ever written.
    return regularfile::rewrite(spreadsheetFilePath(table),
                                [&](QIODevice &device) { return writeSpreadsheet(device, table); });
}
