// The project export screen on real year files in a temporary program
// folder: the grid, the export through its dialogue, its failures, and the
// project card's button that opens it on the card's year.
#include "boxkindtext.h"
#include "projects/screens/expreferti.h"

#include "projects/screens/referti.h"
#include "records/programfolder.h"
#include "recordfixtures.h"
#include "screendriver.h"
#include "spreadsheetcells.h"
#include "archivetexts.h"
#include "testfolder.h"
#include "ui/helppage.h"
#include "ui/scriptedplatform.h"

#include <QDir>
#include <QLabel>
#include <QTableView>
#include <QtTest>

using namespace ProjectField;

using namespace Qt::StringLiterals;

namespace {

// The name carries no year, so exports of different years land on the same file in the program
// folder and the later one replaces the earlier.
const QString ExportName = QStringLiteral("Progetti.xls");

// Fills the exported fields with fixed values; the caller chooses just the name and the finished
// flag. The code comes from the first two letters of the name, so "Ponte" gives "PO-01" and
// "Strada" gives "ST-01".
ProjectRecord project(const QString &name, bool finished)
{
    ProjectRecord record;
    record.setValue(Nome, name);
    record.setValue(Codice, name.left(2).toUpper() + QStringLiteral("-01"));
    record.setValue(Ambito, QStringLiteral("Opere"));
    // The outer blanks must be gone in both the grid and the export, and the curly quotes lie
    // outside ASCII, so this one value checks trimming and the export's character encoding
    // together.
    record.setValue(Descrizione, QStringLiteral("  Rifacimento “del” ponte  "));
    record.setValue(DataInizio, QStringLiteral("05/03/2017"));
    record.setValue(DataScade, QStringLiteral("01/12/2017"));
    record.setValue(CostoPrev, QStringLiteral("1250,50"));
    record.setValue(Stato, QStringLiteral("Avviato"));
    record.setValue(Responsabile, QStringLiteral("Rossi Mario"));
    record.setValue(Recapito, QStringLiteral("333 1234567"));
    // The "<" here and the "&" in the next value are markup characters: the grid must show them as
    // they are, while the exported HTML must escape them.
    record.setValue(Obiettivi, QStringLiteral("Consegna < 30 giorni"));
    record.setValue(Questioni, QStringLiteral("Permessi & nulla osta"));
    record.setValue(TotMembri, QStringLiteral("4"));
    record.setValue(TotCosti, QStringLiteral("300,00"));
    // Membri has no column on this screen. The text is distinctive so that the export test can
    // search the whole file for it and prove that the field stays out.
    record.setValue(Membri, QStringLiteral("non esportato"));
    record.setFinished(finished);
    return record;
}

// Writes a real year file at the path the screen itself will read, so the temporary program folder
// must already be in place when this is called.
void writeYear(const QString &year, const QList<ProjectRecord> &projects)
{
    writeProjectCards(ProjectFilePath(year), projects);
}

// Reads one header role across the columns from left to right. The display role gives the visible
// titles and the user role gives the internal column names, so one comparison checks both content
// and order.
QStringList columnProperty(QTableView *grid, int role)
{
    QStringList values;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        values << grid->model()->headerData(c, Qt::Horizontal, role).toString();
    return values;
}

} // namespace

// Each test function gets its own folder and scripted platform. A test queues the answers to
// coming questions first, then drives the screen, and finally reads the recorded boxes, the opened
// addresses and the files left in the folder.
class TestExpReferti : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, so no year file, export or queued answer
    // carries over from one test to the next.
    void init()
    {
        m_folder.reset(new TestFolder);
        m_platform.reset(new ui::ScriptedPlatform);
    }
    // Runs after each test function, failed ones included. The platform goes before the folder,
    // the reverse of the order in which init made them.
    void cleanup()
    {
        m_platform.reset();
        m_folder.reset();
    }

    void gridShowsTheYearsCards();
    void exportWritesTheYearAndOpensTheFile();
    void yearWithoutFileShowsAndExportsTenEmptyRows();
    void exportingAnotherYearReplacesTheFile();
    void unreadableYearIsReportedAndNotExported();
    void failedExportShowsTheMessageAndKeepsTheFile();
    void helpPage();
    void projectCardOpensTheScreenOnItsYear();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
};

// Checks the grid's columns first and its rows afterwards, with one finished and one unfinished
// card so that both texts of the last column appear.
void TestExpReferti::gridShowsTheYearsCards()
{
    writeYear(QStringLiteral("2017"), {project(QStringLiteral("Ponte"), true), project(QStringLiteral("Strada"), false)});
    TfrmExpReferti screen;
    QCOMPARE(screen.windowTitle(), QStringLiteral(" Esporta archivio progetti in Microsoft Excel"));
    // The blanks around the path are deliberate: the screen must strip them. If it looked for the
    // padded name it would find no file and show ten blank rows instead of the two cards.
    screen.setFilePath(QStringLiteral(" ") + ProjectFilePath(QStringLiteral("2017")) + QStringLiteral(" "));
    screen.show();
    QTableView *grid = gridOf(screen);

    QCOMPARE(columnProperty(grid, Qt::DisplayRole),
             (QStringList{QStringLiteral("N."), QStringLiteral("Nome progetto"), QStringLiteral("Codice identificativo"), QStringLiteral("Ambito"), QStringLiteral("Descrizione sintetica"),
                          QStringLiteral("Data inizio"), QStringLiteral("Data scadenza"), QStringLiteral("Costo preventivato"), QStringLiteral("Stato avanzamento"),
                          QStringLiteral("Responsabile"), QStringLiteral("Recapito preferenziale"), QStringLiteral("Obiettivi finali"), QStringLiteral("Questioni in sospeso"),
                          QStringLiteral("Totale membri"), QStringLiteral("Totale versato"), QStringLiteral("Progetto terminato")}));
    QCOMPARE(columnProperty(grid, Qt::UserRole),
             (QStringList{QStringLiteral("colNum"), QStringLiteral("colNome"), QStringLiteral("colCodice"), QStringLiteral("colAmbito"), QStringLiteral("colDescrizione"), QStringLiteral("colDataInizio"),
                          QStringLiteral("colDataScade"), QStringLiteral("colCostoPrev"), QStringLiteral("colStato"), QStringLiteral("colResponsabile"), QStringLiteral("colRecapito"),
                          QStringLiteral("colObiettivi"), QStringLiteral("colQuestioni"), QStringLiteral("colTotMembri"), QStringLiteral("colTotCosti"), QStringLiteral("colTerminato")}));
    // Editability is read from the first row. Five of the sixteen columns must be missing from the
    // result: the row number, Ambito, the description and the two dates.
    QStringList editable;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->model()->flags(grid->model()->index(0, c)) & Qt::ItemIsEditable)
            editable << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(editable, (QStringList{QStringLiteral("Nome progetto"), QStringLiteral("Codice identificativo"), QStringLiteral("Costo preventivato"),
                                    QStringLiteral("Stato avanzamento"), QStringLiteral("Responsabile"), QStringLiteral("Recapito preferenziale"),
                                    QStringLiteral("Obiettivi finali"), QStringLiteral("Questioni in sospeso"), QStringLiteral("Totale membri"),
                                    QStringLiteral("Totale versato"), QStringLiteral("Progetto terminato")}));
    // Column indexes count the row number as 0, so 4 is the description and 15 is the finished
    // flag.
    QCOMPARE(grid->columnWidth(4), 250);
    QCOMPARE(grid->columnWidth(15), 120);

    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(rowOf(grid, 0),
             (QStringList{QStringLiteral("1"), QStringLiteral("Ponte"), QStringLiteral("PO-01"), QStringLiteral("Opere"), QStringLiteral("Rifacimento “del” ponte"), QStringLiteral("05/03/2017"),
                          QStringLiteral("01/12/2017"), QStringLiteral("1250,50"), QStringLiteral("Avviato"), QStringLiteral("Rossi Mario"), QStringLiteral("333 1234567"),
                          QStringLiteral("Consegna < 30 giorni"), QStringLiteral("Permessi & nulla osta"), QStringLiteral("4"), QStringLiteral("300,00"), QStringLiteral("Sì")}));
    QCOMPARE(rowOf(grid, 1).mid(0, 2), (QStringList{QStringLiteral("2"), QStringLiteral("Strada")}));
    QCOMPARE(rowOf(grid, 1).last(), QStringLiteral("No"));
    QVERIFY(m_platform->boxes.isEmpty());
}

// Follows an export from the button to the bytes on disk, including the header widths, the row
// order and the encoding.
void TestExpReferti::exportWritesTheYearAndOpensTheFile()
{
    writeYear(QStringLiteral("2017"), {project(QStringLiteral("Ponte"), true), project(QStringLiteral("Strada"), false)});
    // Kept for the comparison at the end: exporting must leave the year file unchanged byte for
    // byte.
    const QByteArray year = m_folder->read(QStringLiteral("2017.prg"));
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath(QStringLiteral("2017")));
    screen.show();
    // The first yes lets the export go ahead and the second opens the finished file. Both must be
    // queued before the click, because the questions come up while it is being handled.
    m_platform->questionAnswers << true << true;
    click(screen, QStringLiteral("cmdEsporta"));

    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->openedUrls, QList<QUrl>{QUrl::fromLocalFile(m_folder->filePath(ExportName))});
    const QByteArray written = m_folder->read(ExportName);
    QVERIFY(written.contains("<x:Name>Riepilogo Progetti</x:Name>"));
    // The header has fifteen cells, one fewer than the grid has columns, because the row number is
    // not exported.
    const QByteArray header = "<tr>" + headerCell("Nome progetto", 250) + headerCell("Codice identificativo", 250)
        + headerCell("Ambito", 250) + headerCell("Descrizione sintetica", 300) + headerCell("Data inizio", 150)
        + headerCell("Data scadenza", 150) + headerCell("Costo preventivato", 200)
        + headerCell("Stato avanzamento", 250) + headerCell("Responsabile", 250)
        + headerCell("Recapito preferenziale", 200) + headerCell("Obiettivi finali", 350)
        + headerCell("Questioni in sospeso", 350) + headerCell("Totale membri", 150)
        + headerCell("Totale versato", 200) + headerCell("Progetto terminato", 150) + "</tr>";
    // The file is expected in Windows-1252, where the curly quotes are 0x93 and 0x94 and the
    // accented i is 0xEC. The literal is split after \x93 because "d" and "e" are hex digits too
    // and would otherwise be read as part of the escape.
    const QByteArray firstRow = "<tr>" + cell("Ponte") + cell("PO-01") + cell("Opere")
        + cell("Rifacimento \x93" "del\x94 ponte") + cell("05/03/2017") + cell("01/12/2017") + cell("1250,50")
        + cell("Avviato") + cell("Rossi Mario") + cell("333 1234567") + cell("Consegna &lt; 30 giorni")
        + cell("Permessi &amp; nulla osta") + cell("4") + cell("300,00") + cell("S\xec") + "</tr>";
    // Header, first row and the start of the second are matched as one run, which proves that
    // nothing stands between them and that the cards keep their file order.
    QVERIFY(written.contains(QByteArray("<table x:str>" + header + firstRow + "<tr>" + cell("Strada"))));
    QVERIFY(written.endsWith(QByteArray(cell("No") + "</tr></table></body></html>")));
    QVERIFY(!written.contains("non esportato"));
    QCOMPARE(m_folder->read(QStringLiteral("2017.prg")), year);
}

// A year that has no file yet is a normal case, unlike one that cannot be read: the grid shows
// blank rows and the export goes through.
void TestExpReferti::yearWithoutFileShowsAndExportsTenEmptyRows()
{
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath(QStringLiteral("2030")));
    screen.show();
    // Showing the screen must not create the missing year file as a side effect.
    QVERIFY(!QFileInfo::exists(m_folder->filePath(u"2030.prg"_s)));
    QTableView *grid = gridOf(screen);
    QCOMPARE(grid->model()->rowCount(), 10);
    // QStringList(16) is a list of sixteen empty strings, so even the row number is blank in these
    // filler rows.
    QCOMPARE(rowOf(grid, 9), QStringList(16));

    // Yes to the export but no to opening it: the file is written, yet no address may be opened.
    m_platform->questionAnswers << true << false;
    click(screen, QStringLiteral("cmdEsporta"));
    const QByteArray written = m_folder->read(ExportName);
    // One header row plus ten blank rows make 11, and ten rows of fifteen exported cells make 150.
    QCOMPARE(written.count("<tr>"), 11);
    QCOMPARE(written.count(cell("")), 150);
    QVERIFY(m_platform->openedUrls.isEmpty());
}

void TestExpReferti::exportingAnotherYearReplacesTheFile()
{
    writeYear(QStringLiteral("2016"), {project(QStringLiteral("Vecchio"), false), project(QStringLiteral("Antico"), false), project(QStringLiteral("Remoto"), true)});
    writeYear(QStringLiteral("2017"), {project(QStringLiteral("Nuovo"), false)});
    // The year with three cards goes first. If the shorter second export were appended, or written
    // over the start of the old file without cutting it, old rows would remain and the count would
    // exceed the header and one card.
    for (const char *year : {"2016", "2017"}) {
        TfrmExpReferti screen;
        screen.setFilePath(ProjectFilePath(QLatin1String(year)));
        screen.show();
        // Each export uses up two answers, so they are queued again for each year.
        m_platform->questionAnswers << true << false;
        click(screen, QStringLiteral("cmdEsporta"));
    }
    const QByteArray written = m_folder->read(ExportName);
    QCOMPARE(written.count("<tr>"), 2);
    QVERIFY(written.contains(cell("Nuovo")));
    QVERIFY(!written.contains("Vecchio"));
}

void TestExpReferti::unreadableYearIsReportedAndNotExported()
{
    // A folder in the year file's place cannot be opened as a file. The empty
    // grid must not pass for an empty year, nor replace the last export.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("2017.prg")));
    // Stands for the export of an earlier session; its content must survive the refused one.
    m_folder->write(QStringLiteral("Progetti.xls"), "earlier");
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath(QStringLiteral("2017")));
    screen.show();
    // The grid looks just like that of a year without a file, so the error box is what tells the
    // two cases apart.
    QCOMPARE(gridOf(screen)->model()->rowCount(), 10);
    QCOMPARE(rowOf(gridOf(screen), 0), QStringList(16));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);

    // The click may add one box, the same access message, which leaves no room for a question
    // before the refusal. With a yes queued, a question asked by mistake would be accepted and the
    // overwrite would show.
    m_platform->questionAnswers.enqueue(true);
    click(screen, QStringLiteral("cmdEsporta"));
    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    QCOMPARE(m_folder->read(u"Progetti.xls"_s), QByteArray("earlier"));
}

void TestExpReferti::failedExportShowsTheMessageAndKeepsTheFile()
{
    writeYear(QStringLiteral("2017"), {project(QStringLiteral("Ponte"), true)});
    // The export's name is taken by a folder, which no export may replace.
    QVERIFY(QDir(m_folder->path()).mkdir(ExportName));
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath(QStringLiteral("2017")));
    screen.show();
    // The second yes would open the file if the screen went on after the failure. The two boxes
    // are the export question and the failure message, so it must remain unused.
    m_platform->questionAnswers << true << true;
    click(screen, QStringLiteral("cmdEsporta"));

    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Plain);
    QCOMPARE(m_platform->lastBox().text,
             QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                            "Accertarsi che il file di Excel non sia già aperto."));
    QVERIFY(m_platform->openedUrls.isEmpty());
    QVERIFY(QFileInfo(m_folder->filePath(ExportName)).isDir());
    // The year file must be the sole file left: a failed export may not leave a partial or
    // temporary one behind.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("2017.prg")});
}

void TestExpReferti::helpPage()
{
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath(QStringLiteral("2017")));
    screen.show();
    QString title;
    QString body;
    // The handler captures local variables by reference, so it has to be removed again before this
    // function returns.
    ui::setHelpPageHandler([&](const QString &t, const QString &b) {
        title = t;
        body = b;
    });
    click(screen, QStringLiteral("cmdGuida"));
    ui::setHelpPageHandler(nullptr);
    QCOMPARE(title, QStringLiteral("Esportazione archivio progetti in Microsoft Excel."));
    // Paragraphs are separated by one blank line with CRLF endings. An empty piece or a stray line
    // feed inside a piece means that the text has extra or single line breaks.
    const QStringList paragraphs = body.split(QStringLiteral("\r\n\r\n"));
    QVERIFY(paragraphs.size() >= 2);
    for (const QString &paragraph : paragraphs)
        QVERIFY(!paragraph.isEmpty() && !paragraph.contains(QLatin1Char('\n')));
    QVERIFY(body.contains(QStringLiteral("Progetti.xls")));
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("panInfo"))->text(),
             QStringLiteral("Esportazione archivio in Microsoft Excel."));
}

void TestExpReferti::projectCardOpensTheScreenOnItsYear()
{
    // A second year with a different name in it, so that a screen opened on the wrong year would
    // be noticed.
    writeYear(QStringLiteral("2016"), {project(QStringLiteral("Vecchio"), false)});
    writeYear(QStringLiteral("2017"), {project(QStringLiteral("Ponte"), true), project(QStringLiteral("Strada"), false)});
    TfrmReferti card;
    card.setArchive(ProjectFilePath(QStringLiteral("2017")), QStringLiteral(" Archivio 2017"));
    card.show();
    QStringList names;
    bool closed = false;
    // Queued before the click because the export screen opens modally and the click does not
    // return until it is closed. The handler reads the grid and closes the screen while it is
    // still open, leaving the results in locals for the checks below.
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        QTableView *grid = gridOf(screen);
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            names << rowOf(grid, row).value(1);
        click(screen, QStringLiteral("cmdEsci"));
        closed = !screen.isVisible();
    });
    click(card, QStringLiteral("cmdEsporta"));
    QCOMPARE(m_platform->modalScreens, QStringList{QStringLiteral("TfrmExpReferti")});
    QCOMPARE(names, (QStringList{QStringLiteral("Ponte"), QStringLiteral("Strada")}));
    QVERIFY(closed);
    QVERIFY(m_platform->boxes.isEmpty());
}

QTEST_MAIN(TestExpReferti)
#include "tst_expreferti.moc"
