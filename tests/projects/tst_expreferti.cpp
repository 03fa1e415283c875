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

namespace {

const QString ExportName = QStringLiteral("Progetti.xls");

ProjectRecord project(const QString &name, bool finished)
{
    ProjectRecord record;
    record.setValue(Nome, name);
    record.setValue(Codice, name.left(2).toUpper() + QStringLiteral("-01"));
    record.setValue(Ambito, QStringLiteral("Opere"));
    record.setValue(Descrizione, QStringLiteral("  Rifacimento \u201cdel\u201d ponte  "));
    record.setValue(DataInizio, QStringLiteral("05/03/2017"));
    record.setValue(DataScade, QStringLiteral("01/12/2017"));
    record.setValue(CostoPrev, QStringLiteral("1250,50"));
    record.setValue(Stato, QStringLiteral("Avviato"));
    record.setValue(Responsabile, QStringLiteral("Rossi Mario"));
    record.setValue(Recapito, QStringLiteral("333 1234567"));
    record.setValue(Obiettivi, QStringLiteral("Consegna < 30 giorni"));
    record.setValue(Questioni, QStringLiteral("Permessi & nulla osta"));
    record.setValue(TotMembri, QStringLiteral("4"));
    record.setValue(TotCosti, QStringLiteral("300,00"));
    record.setValue(Membri, QStringLiteral("non esportato"));
    record.setFinished(finished);
    return record;
}

void writeYear(const QString &year, const QList<ProjectRecord> &projects)
{
    writeProjectCards(ProjectFilePath(year), projects);
}

QStringList columnProperty(QTableView *grid, int role)
{
    QStringList values;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        values << grid->model()->headerData(c, Qt::Horizontal, role).toString();
    return values;
}

} // namespace

class TestExpReferti : public QObject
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

void TestExpReferti::gridShowsTheYearsCards()
{
    writeYear("2017", {project("Ponte", true), project("Strada", false)});
    TfrmExpReferti screen;
    QCOMPARE(screen.windowTitle(), QStringLiteral(" Esporta archivio progetti in Microsoft Excel"));
    screen.setFilePath(" " + ProjectFilePath("2017") + " ");
    screen.show();
    QTableView *grid = gridOf(screen);

    QCOMPARE(columnProperty(grid, Qt::DisplayRole),
             (QStringList{"N.", "Nome progetto", "Codice identificativo", "Ambito", "Descrizione sintetica",
                          "Data inizio", "Data scadenza", "Costo preventivato", "Stato avanzamento",
                          "Responsabile", "Recapito preferenziale", "Obiettivi finali", "Questioni in sospeso",
                          "Totale membri", "Totale versato", "Progetto terminato"}));
    QCOMPARE(columnProperty(grid, Qt::UserRole),
             (QStringList{"colNum", "colNome", "colCodice", "colAmbito", "colDescrizione", "colDataInizio",
                          "colDataScade", "colCostoPrev", "colStato", "colResponsabile", "colRecapito",
                          "colObiettivi", "colQuestioni", "colTotMembri", "colTotCosti", "colTerminato"}));
    QStringList editable;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->model()->flags(grid->model()->index(0, c)) & Qt::ItemIsEditable)
            editable << grid->model()->headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(editable, (QStringList{"Nome progetto", "Codice identificativo", "Costo preventivato",
                                    "Stato avanzamento", "Responsabile", "Recapito preferenziale",
                                    "Obiettivi finali", "Questioni in sospeso", "Totale membri",
                                    "Totale versato", "Progetto terminato"}));
    QCOMPARE(grid->columnWidth(4), 250);
    QCOMPARE(grid->columnWidth(15), 120);

    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(rowOf(grid, 0),
             (QStringList{"1", "Ponte", "PO-01", "Opere", "Rifacimento \u201cdel\u201d ponte", "05/03/2017",
                          "01/12/2017", "1250,50", "Avviato", "Rossi Mario", "333 1234567",
                          "Consegna < 30 giorni", "Permessi & nulla osta", "4", "300,00", "S\u00ec"}));
    QCOMPARE(rowOf(grid, 1).mid(0, 2), (QStringList{"2", "Strada"}));
    QCOMPARE(rowOf(grid, 1).last(), QStringLiteral("No"));
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestExpReferti::exportWritesTheYearAndOpensTheFile()
{
    writeYear("2017", {project("Ponte", true), project("Strada", false)});
    const QByteArray year = m_folder->read("2017.prg");
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath("2017"));
    screen.show();
    m_platform->questionAnswers << true << true;
    click(screen, "cmdEsporta");

    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->openedUrls, QList<QUrl>{QUrl::fromLocalFile(m_folder->filePath(ExportName))});
    const QByteArray written = m_folder->read(ExportName);
    QVERIFY(written.contains("<x:Name>Riepilogo Progetti</x:Name>"));
    const QByteArray header = "<tr>" + headerCell("Nome progetto", 250) + headerCell("Codice identificativo", 250)
        + headerCell("Ambito", 250) + headerCell("Descrizione sintetica", 300) + headerCell("Data inizio", 150)
        + headerCell("Data scadenza", 150) + headerCell("Costo preventivato", 200)
        + headerCell("Stato avanzamento", 250) + headerCell("Responsabile", 250)
        + headerCell("Recapito preferenziale", 200) + headerCell("Obiettivi finali", 350)
        + headerCell("Questioni in sospeso", 350) + headerCell("Totale membri", 150)
        + headerCell("Totale versato", 200) + headerCell("Progetto terminato", 150) + "</tr>";
    const QByteArray firstRow = "<tr>" + cell("Ponte") + cell("PO-01") + cell("Opere")
        + cell("Rifacimento \x93" "del\x94 ponte") + cell("05/03/2017") + cell("01/12/2017") + cell("1250,50")
        + cell("Avviato") + cell("Rossi Mario") + cell("333 1234567") + cell("Consegna &lt; 30 giorni")
        + cell("Permessi &amp; nulla osta") + cell("4") + cell("300,00") + cell("S\xec") + "</tr>";
    QVERIFY(written.contains("<table x:str>" + header + firstRow + "<tr>" + cell("Strada")));
    QVERIFY(written.endsWith(cell("No") + "</tr></table></body></html>"));
    QVERIFY(!written.contains("non esportato"));
    QCOMPARE(m_folder->read("2017.prg"), year);
}

void TestExpReferti::yearWithoutFileShowsAndExportsTenEmptyRows()
{
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath("2030"));
    screen.show();
    QVERIFY(!QFileInfo::exists(m_folder->filePath("2030.prg")));
    QTableView *grid = gridOf(screen);
    QCOMPARE(grid->model()->rowCount(), 10);
    QCOMPARE(rowOf(grid, 9), QStringList(16));

    m_platform->questionAnswers << true << false;
    click(screen, "cmdEsporta");
    const QByteArray written = m_folder->read(ExportName);
    QCOMPARE(written.count("<tr>"), 11);
    QCOMPARE(written.count(cell("")), 150);
    QVERIFY(m_platform->openedUrls.isEmpty());
}

void TestExpReferti::exportingAnotherYearReplacesTheFile()
{
    writeYear("2016", {project("Vecchio", false), project("Antico", false), project("Remoto", true)});
    writeYear("2017", {project("Nuovo", false)});
    for (const char *year : {"2016", "2017"}) {
        TfrmExpReferti screen;
        screen.setFilePath(ProjectFilePath(QLatin1String(year)));
        screen.show();
        m_platform->questionAnswers << true << false;
        click(screen, "cmdEsporta");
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
    QVERIFY(QDir(m_folder->path()).mkdir("2017.prg"));
    m_folder->write("Progetti.xls", "earlier");
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath("2017"));
    screen.show();
    QCOMPARE(gridOf(screen)->model()->rowCount(), 10);
    QCOMPARE(rowOf(gridOf(screen), 0), QStringList(16));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);

    m_platform->questionAnswers.enqueue(true);
    click(screen, "cmdEsporta");
    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    QCOMPARE(m_folder->read("Progetti.xls"), QByteArray("earlier"));
}

void TestExpReferti::failedExportShowsTheMessageAndKeepsTheFile()
{
    writeYear("2017", {project("Ponte", true)});
    // The export's name is taken by a folder, which no export may replace.
    QVERIFY(QDir(m_folder->path()).mkdir(ExportName));
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath("2017"));
    screen.show();
    m_platform->questionAnswers << true << true;
    click(screen, "cmdEsporta");

    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Plain);
    QCOMPARE(m_platform->lastBox().text,
             QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                            "Accertarsi che il file di Excel non sia gi\u00e0 aperto."));
    QVERIFY(m_platform->openedUrls.isEmpty());
    QVERIFY(QFileInfo(m_folder->filePath(ExportName)).isDir());
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"2017.prg"});
}

void TestExpReferti::helpPage()
{
    TfrmExpReferti screen;
    screen.setFilePath(ProjectFilePath("2017"));
    screen.show();
    QString title;
    QString body;
    ui::setHelpPageHandler([&](const QString &t, const QString &b) {
        title = t;
        body = b;
    });
    click(screen, "cmdGuida");
    ui::setHelpPageHandler(nullptr);
    QCOMPARE(title, QStringLiteral("Esportazione archivio progetti in Microsoft Excel."));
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
    writeYear("2016", {project("Vecchio", false)});
    writeYear("2017", {project("Ponte", true), project("Strada", false)});
    TfrmReferti card;
    card.setArchive(ProjectFilePath("2017"), QStringLiteral(" Archivio 2017"));
    card.show();
    QStringList names;
    bool closed = false;
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        QTableView *grid = gridOf(screen);
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            names << rowOf(grid, row).value(1);
        click(screen, "cmdEsci");
        closed = !screen.isVisible();
    });
    click(card, "cmdEsporta");
    QCOMPARE(m_platform->modalScreens, QStringList{"TfrmExpReferti"});
    QCOMPARE(names, (QStringList{"Ponte", "Strada"}));
    QVERIFY(closed);
    QVERIFY(m_platform->boxes.isEmpty());
}

QTEST_MAIN(TestExpReferti)
#include "tst_expreferti.moc"
