// The spreadsheet writer byte for byte, its failures, and the export dialogue
// around it, on real files in a temporary program folder.
#include "boxkindtext.h"
#include "lists/spreadsheet.h"

#include "lists/screens/exportscreen.h"

#include "fulldisk.h"
#include "spreadsheetcells.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QBuffer>
#include <QDir>
#include <QtTest>

#include <optional>

namespace {

// The same name goes into the table and is used to look the file up in the test folder, so both
// sides of each check follow this one constant.
const QString FileName = QStringLiteral("Prova.xls");

// Builds an ExportTable whose row function holds its own copy of the rows, so the table stays
// usable after the argument is gone. rowCount is taken from the same list, and rows.at() accepts
// only indexes below it; a test that raises rowCount must also replace row.
ExportTable tableOf(const QList<SpreadsheetColumn> &columns, const QList<QStringList> &rows)
{
    ExportTable table;
    table.fileName = FileName;
    table.sheetName = QStringLiteral("Foglio Prova");
    table.columns = columns;
    table.rowCount = rows.size();
    table.row = [rows](qsizetype r) { return rows.at(r); };
    return table;
}

// The texts cover each conversion once: blanks and a tab to trim, ì and € that exist in
// windows-1252, the characters that HTML needs escaped, and α, which the code page lacks.
ExportTable smallTable()
{
    return tableOf({{QStringLiteral("Nome"), 250}, {QStringLiteral("Città"), 120}},
                   {{QStringLiteral("  Rossi\t"), QStringLiteral("Forlì €")},
                    {QStringLiteral("A & B <b>x</b> \"y\""), QStringLiteral("α")}});
}

// Everything up to the header row, the sheet name "Foglio Prova".
const QByteArray Prologue =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
    "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Foglio Prova</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane>"
    "<x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet>"
    "</x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";

// The accented title is spelled as its windows-1252 byte, \xe0. The hex escape ends there only
// because the next character, '<', is not a hex digit; a letter from a to f would be swallowed by
// it.
const QByteArray SmallHeader =
    "<tr><td style=\"text-align: left; font-weight: bold;\" width=250>Nome</td>"
    "<td style=\"text-align: left; font-weight: bold;\" width=120>Citt\xe0</td></tr>";

// Runs the writer into memory and returns the bytes, which other tests use as the reference for
// the file on disk. A failed write gives the text "(failed)", so a comparison cannot pass by
// matching an empty result.
QByteArray documentOf(const ExportTable &table)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!writeSpreadsheet(buffer, table))
        return "(failed)";
    return buffer.data();
}


// A table of many rows, so that the document spans many writes.
ExportTable largeTable(int rows)
{
    // The table starts with no rows, then gets a count and a function that makes each row when
    // asked, so no list of thousands of rows is kept. Both must be set together, since the
    // function from tableOf would still read the empty list.
    ExportTable table = tableOf({{QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}}, {});
    table.rowCount = rows;
    table.row = [](qsizetype r) {
        return QStringList{QStringLiteral("riga %1").arg(r), QString(40, QLatin1Char('x'))};
    };
    return table;
}

} // namespace

// Qt Test calls init and cleanup around each test and each data row, so files, queued answers and
// recorded boxes never pass from one row to the next. The slots ending in _data fill the table of
// rows for the test of the same name.
class TestSpreadsheet : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_folder.reset(new TestFolder);
        m_platform.reset(new ui::ScriptedPlatform);
    }
    void cleanup()
    {
        // Torn down in the reverse of the order in init: the platform goes before the folder.
        m_platform.reset();
        m_folder.reset();
    }

    void documentIsOneLineOfWindows1252Html();
    void tableWithoutRowsEndsAfterItsHeader();
    void cellTextIsTrimmedAndEscaped_data();
    void cellTextIsTrimmedAndEscaped();
    void missingCellsAreWrittenEmpty();
    void largeTableIsWrittenWhole();
    void fileIsReplacedWhole();
    void failedWriteKeepsThePreviousFile_data();
    void failedWriteKeepsThePreviousFile();
    void dialogueWritesAndOpensOnYes_data();
    void dialogueWritesAndOpensOnYes();
    void answeringNoFirstWritesNothing();
    void failedExportShowsOnlyTheFailureMessage_data();
    void failedExportShowsOnlyTheFailureMessage();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
};

void TestSpreadsheet::documentIsOneLineOfWindows1252Html()
{
    // Worked out by hand from smallTable: "  Rossi\t" loses its blanks, "Forlì €" becomes the
    // bytes EC, 20, 80, and α, which has no byte in the code page, becomes "?".
    const QByteArray expected = Prologue + SmallHeader
        + "<tr>" + cell("Rossi") + cell("Forl\xec \x80") + "</tr>"
        + "<tr>" + cell("A &amp; B &lt;b&gt;x&lt;/b&gt; &quot;y&quot;") + cell("?") + "</tr>"
        + "</table></body></html>";
    const QByteArray written = documentOf(smallTable());
    QCOMPARE(written, expected);
    // Data cells are marked as text for LibreOffice Calc; header cells are not.
    QVERIFY(written.contains("</tr><tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Rossi</td>"));
    // Two rows of two columns give 4 marks; the two header cells would make it 6 if they carried
    // the mark as well.
    QCOMPARE(written.count("sdnum=\"1040;0;@\""), 4);
    QVERIFY(!written.contains('\r'));
    QVERIFY(!written.contains('\n'));
    QVERIFY(written.endsWith("</html>"));

    // The same table now goes through the file, tying the bytes on disk to the same expected
    // document as the bytes in memory.
    QCOMPARE(WriteSpreadsheetFile(smallTable()), regularfile::Rewrite::Done);
    QCOMPARE(m_folder->read(FileName), expected);
}

void TestSpreadsheet::tableWithoutRowsEndsAfterItsHeader()
{
    ExportTable table = smallTable();
    // The row function could still supply its two rows, so this shows that rowCount alone decides
    // how many are written.
    table.rowCount = 0;
    QCOMPARE(documentOf(table), Prologue + SmallHeader + "</table></body></html>");
}

void TestSpreadsheet::cellTextIsTrimmedAndEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    // Qt Test stores a bare literal as a QString decoded from UTF-8, which suits the first column.
    // The second needs an explicit QByteArray, both to match its column type and to keep bytes
    // such as \xe8 as they are.
    QTest::newRow("blanks and a tab around") << "  Rossi\t" << QByteArray("Rossi");
    QTest::newRow("line breaks around, inner blanks kept") << "\r\nDe Luca \r\n" << QByteArray("De Luca");
    QTest::newRow("only blanks") << "   " << QByteArray();
    QTest::newRow("accented letter") << "è" << QByteArray("\xe8");
    // The euro sign is byte 80 in windows-1252 and has no place in Latin-1, so this row tells the
    // two encodings apart.
    QTest::newRow("euro sign") << "€ 10,00" << QByteArray("\x80 10,00");
    QTest::newRow("Greek letter") << "Ω" << QByteArray("?");
    QTest::newRow("markup is text") << "<td>" << QByteArray("&lt;td&gt;");
    QTest::newRow("ampersand") << "Rossi & figli" << QByteArray("Rossi &amp; figli");
    // The ampersand is escaped even where it already starts an entity: "&amp;" becomes
    // "&amp;amp;", which a reader shows as the five characters typed.
    QTest::newRow("an entity stays text") << "&amp;" << QByteArray("&amp;amp;");
    QTest::newRow("quotes") << "\"Il Ponte\" d'oro" << QByteArray("&quot;Il Ponte&quot; d'oro");
}

void TestSpreadsheet::cellTextIsTrimmedAndEscaped()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    const ExportTable table = tableOf({{QStringLiteral("T"), 1}}, {{text}});
    const QByteArray document = documentOf(table);
    const QByteArray header = "width=1>T</td></tr>";
    // The row begins right after the end of the only header cell. Comparing from there to the end
    // of the document also proves that nothing follows the single cell but the closing tags.
    const qsizetype rowStart = document.indexOf(header) + header.size();
    QCOMPARE(document.mid(rowStart), "<tr>" + cell(written) + "</tr></table></body></html>");
}

void TestSpreadsheet::missingCellsAreWrittenEmpty()
{
    // A row shorter than the header gets empty cells; extra texts are dropped.
    const ExportTable table =
        tableOf({{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}}, {{QStringLiteral("solo")}, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}});
    QVERIFY(documentOf(table).endsWith(QByteArray("<tr>" + cell("solo") + cell("") + "</tr>"
                                       + "<tr>" + cell("x") + cell("y") + "</tr></table></body></html>")));
}

void TestSpreadsheet::largeTableIsWrittenWhole()
{
    const int rows = 5000;
    const ExportTable table = largeTable(rows);
    QCOMPARE(WriteSpreadsheetFile(table), regularfile::Rewrite::Done);
    const QByteArray written = m_folder->read(FileName);
    // The header row opens with "<tr>" too, hence 5001 for 5000 rows.
    QCOMPARE(written.count("<tr>"), rows + 1);
    QVERIFY(written.contains(QByteArray("<tr>" + cell("riga 0") + cell(QByteArray(40, 'x')) + "</tr>")));
    QVERIFY(written.endsWith(QByteArray("<tr>" + cell("riga 4999") + cell(QByteArray(40, 'x'))
                             + "</tr></table></body></html>")));
    // File and memory must agree over the whole length, which would reveal a piece lost, repeated
    // or out of order between two writes.
    QCOMPARE(written, documentOf(table));
}

void TestSpreadsheet::fileIsReplacedWhole()
{
    // The old file is much longer than the new document, so any of its bytes left after the end
    // would break the comparison.
    m_folder->write(FileName, QByteArray(200000, 'v'));
    QCOMPARE(WriteSpreadsheetFile(smallTable()), regularfile::Rewrite::Done);
    QCOMPARE(m_folder->read(FileName), documentOf(smallTable()));
}

void TestSpreadsheet::failedWriteKeepsThePreviousFile_data()
{
    QTest::addColumn<int>("diskLimit");
    // The first write already fails, or one after many whole chunks.
    QTest::newRow("disk full at once") << 16;
    // A row takes about 160 bytes, so this limit is reached after some 1,200 of the 20000 rows,
    // when much of the document has already been written.
    QTest::newRow("disk full part-way") << 200000;
}

void TestSpreadsheet::failedWriteKeepsThePreviousFile()
{
    QFETCH(int, diskLimit);
    if (!FullDisk::Possible)
        QSKIP("This system cannot make a full disk for one process");
    const QByteArray previous = "precedente";
    m_folder->write(FileName, previous);
    {
        // The block ends the life of FullDisk before the checks below. The cast is needed because
        // braces refuse the narrowing from int to an unsigned rlim_t.
        FullDisk fullDisk{rlim_t(diskLimit)};
        QCOMPARE(WriteSpreadsheetFile(largeTable(20000)), regularfile::Rewrite::Failed);
    }
    QCOMPARE(m_folder->read(FileName), previous);
    // Only the old file may be listed, so a partial document under another name would fail here.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{FileName});
}

void TestSpreadsheet::dialogueWritesAndOpensOnYes_data()
{
    QTest::addColumn<bool>("open");
    QTest::newRow("opened") << true;
    QTest::newRow("not opened") << false;
}

void TestSpreadsheet::dialogueWritesAndOpensOnYes()
{
    QFETCH(bool, open);
    // The first answer agrees to the export, the second decides about opening the file.
    m_platform->questionAnswers << true << open;
    ExportArchive(smallTable());

    QCOMPARE(m_platform->boxTexts(),
             (QStringList{QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
                          "del numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"),
                          QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                          "Si vuole aprire il file di Excel?")}));
    for (const ui::ScriptedPlatform::Box &box : m_platform->boxes)
        QCOMPARE(box.buttons, QStringLiteral("Yes|No"));
    QCOMPARE(m_folder->read(FileName), documentOf(smallTable()));
    // The file is written in both rows; only the list of opened addresses depends on the second
    // answer, with one entry or none.
    const QList<QUrl> opened = open ? QList<QUrl>{QUrl::fromLocalFile(m_folder->filePath(FileName))}
                                    : QList<QUrl>{};
    QCOMPARE(m_platform->openedUrls, opened);
}

void TestSpreadsheet::answeringNoFirstWritesNothing()
{
    // The earlier file makes the refusal visible: any write would change its bytes.
    m_folder->write(FileName, "precedente");
    m_platform->questionAnswers << false;
    ExportArchive(smallTable());
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_folder->read(FileName), QByteArray("precedente"));
    QVERIFY(m_platform->openedUrls.isEmpty());
}

void TestSpreadsheet::failedExportShowsOnlyTheFailureMessage_data()
{
    QTest::addColumn<bool>("targetIsFolder");
    QTest::newRow("file name taken by a folder") << true;
    QTest::newRow("disk full") << false;
}

void TestSpreadsheet::failedExportShowsOnlyTheFailureMessage()
{
    QFETCH(bool, targetIsFolder);
    // Only the disk row needs FullDisk; the folder row runs on every system.
    if (!targetIsFolder && !FullDisk::Possible)
        QSKIP("This system cannot make a full disk for one process");
    if (targetIsFolder)
        QVERIFY(QDir(m_folder->path()).mkdir(FileName));
    // The second yes is there in case the success question appears after all: it would then open
    // the file, and the check on openedUrls would catch it.
    m_platform->questionAnswers << true << true;
    {
        // Left empty in the folder row, so that only the folder in the way can cause the failure.
        // In the other row the limit of 16 bytes ends with the block, before the checks.
        std::optional<FullDisk> fullDisk;
        if (!targetIsFolder)
            fullDisk.emplace(16);
        ExportArchive(smallTable());
    }

    // The opening question and the failure message; a success question would make a third box.
    QCOMPARE(m_platform->boxes.size(), 2);
    const ui::ScriptedPlatform::Box failure = m_platform->lastBox();
    QCOMPARE(failure.kind, ui::BoxKind::Plain);
    QCOMPARE(failure.buttons, QStringLiteral("OK"));
    // The breaks here are LF CR, while the questions use CR LF, and the comparison is exact.
    QCOMPARE(failure.text, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                          "Accertarsi che il file di Excel non sia già aperto."));
    QVERIFY(m_platform->openedUrls.isEmpty());
    // In the folder row the folder must survive the failed export; in the disk row nothing may
    // exist under the name. The listing below covers files only, so it is empty in both.
    QCOMPARE(QFileInfo(m_folder->filePath(FileName)).isDir(), targetIsFolder);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{});
}

QTEST_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
