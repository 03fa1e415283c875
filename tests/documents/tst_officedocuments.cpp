// The exported documents as the user's office suite reads them: both
// spreadsheet exports and the RTF sheet, made by the screens from cards full
// of the texts that spreadsheet programs like to take for something else,
// opened in LibreOffice (headless, with a profile of its own) and saved as
// CSV and plain text, then compared cell for cell and line for line with the
// cards. LibreOffice reads numbers and dates after the locale it runs under,
// which is this program's locale: the suite runs this test under it_IT.UTF-8
// and under en_US.UTF-8.
#include "projects/screens/expreferti.h"
#include "projects/projectcard.h"
#include "projects/screens/referti.h"
#include "recordfixtures.h"
#include "records/texthelpers.h"
#include "rtfsheetrows.h"
#include "screendriver.h"
#include "staff/screens/expistruttori.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Texts that a spreadsheet program would read as numbers, dates, formulas or
// links, markup characters, letters of the code page, empty fields. Every
// exported column of every card gets each of them in turn (cut to the
// field's width where the record is narrower).
const QStringList HardTexts = {
    QStringLiteral("00000001206"),
    QStringLiteral("0612345678"),
    QStringLiteral("+393331234567"),
    QStringLiteral("0012345678"),
    QStringLiteral("00123"),
    QStringLiteral("1E5"),
    QStringLiteral("=SOMMA(A1:A3)"),
    QStringLiteral("=== urgente ==="),
    QStringLiteral("=HYPERLINK(\"http://www.tramavia.it\";\"clic\")"),
    QStringLiteral("1250,50"),
    QStringLiteral("10,125"),
    QStringLiteral("0,00"),
    QStringLiteral("-15"),
    QStringLiteral("1.250,50"),
    QStringLiteral("01/02/2017"),
    QStringLiteral("12:30"),
    QStringLiteral("3/4"),
    QStringLiteral("(123)"),
    QStringLiteral("50%"),
    QStringLiteral("VERO"),
    QStringLiteral("'0123"),
    QString(),
    QStringLiteral("Forlì, via dell'Università 3"),
    QStringLiteral("€ 1.250,50"),
    QStringLiteral("a < b > c & \"d\""),
    QStringLiteral("Niño Über “virgolette” – trattino"),
};

// The exported columns of the staff export after "Cognome e nome", in order.
const QList<StaffField::Id> StaffColumns = {
    StaffField::CodFisc, StaffField::DataNasc, StaffField::ComuneNasc, StaffField::Iva,
    StaffField::Indirizzo, StaffField::ComuneRes, StaffField::Recapito, StaffField::TelCasa,
    StaffField::TelCel, StaffField::Email, StaffField::Categoria, StaffField::Qualifiche,
    StaffField::Familiari, StaffField::Iban, StaffField::Intestatario, StaffField::Pagamento,
    StaffField::Prodotti, StaffField::TipoDoc, StaffField::NumDoc, StaffField::EnteRil,
    StaffField::DataRil, StaffField::DataSca, StaffField::Codice, StaffField::Note,
};
const QStringList StaffTitles = {
    QStringLiteral("Cognome e nome"), QStringLiteral("Codice fiscale"), QStringLiteral("Data di nascita"), QStringLiteral("Comune / Stato estero di nascita"),
    QStringLiteral("Partita IVA"), QStringLiteral("Indirizzo di residenza"), QStringLiteral("Comune di residenza"), QStringLiteral("Recapito preferenziale"),
    QStringLiteral("Tel. casa"), QStringLiteral("Tel. cellulare"), QStringLiteral("E-mail"), QStringLiteral("Categoria"), QStringLiteral("Qualifica principale"),
    QStringLiteral("Giorni e orari disponibilità"), QStringLiteral("IBAN"), QStringLiteral("Intestatario C/C"), QStringLiteral("Modalità di pagamento"),
    QStringLiteral("Equipaggiamento assegnato"), QStringLiteral("Tipo documento"), QStringLiteral("Numero documento"), QStringLiteral("Ente rilascio"),
    QStringLiteral("Data rilascio"), QStringLiteral("Data scadenza"), QStringLiteral("Mansione"), QStringLiteral("Note"),
};

// The exported columns of the project export before "Progetto terminato".
const QList<ProjectField::Id> ProjectColumns = {
    ProjectField::Nome, ProjectField::Codice, ProjectField::Ambito, ProjectField::Descrizione,
    ProjectField::DataInizio, ProjectField::DataScade, ProjectField::CostoPrev, ProjectField::Stato,
    ProjectField::Responsabile, ProjectField::Recapito, ProjectField::Obiettivi,
    ProjectField::Questioni, ProjectField::TotMembri, ProjectField::TotCosti,
};
const QStringList ProjectTitles = {
    QStringLiteral("Nome progetto"), QStringLiteral("Codice identificativo"), QStringLiteral("Ambito"), QStringLiteral("Descrizione sintetica"), QStringLiteral("Data inizio"),
    QStringLiteral("Data scadenza"), QStringLiteral("Costo preventivato"), QStringLiteral("Stato avanzamento"), QStringLiteral("Responsabile"),
    QStringLiteral("Recapito preferenziale"), QStringLiteral("Obiettivi finali"), QStringLiteral("Questioni in sospeso"), QStringLiteral("Totale membri"),
    QStringLiteral("Totale versato"), QStringLiteral("Progetto terminato"),
};

QString hardText(qsizetype index)
{
    return HardTexts.at(index % HardTexts.size());
}

// One card per hard text; card k gives column c the text k + c, so every
// column meets every text.
QList<StaffRecord> staffCards()
{
    QList<StaffRecord> cards;
    for (qsizetype k = 0; k < HardTexts.size(); ++k) {
        StaffRecord card;
        card.setValue(StaffField::Cognome, hardText(k));
        card.setValue(StaffField::Nome, hardText(k + 7));
        for (qsizetype c = 0; c < StaffColumns.size(); ++c)
            card.setValue(StaffColumns.at(c), hardText(k + c + 1));
        cards << card;
    }
    return cards;
}

QList<ProjectRecord> projectCards()
{
    QList<ProjectRecord> cards;
    for (qsizetype k = 0; k < HardTexts.size(); ++k) {
        ProjectRecord card = projectCard({});
        for (qsizetype c = 0; c < ProjectColumns.size(); ++c)
            card.setValue(ProjectColumns.at(c), hardText(k + c));
        card.setFinished(k % 2 == 1);
        cards << card;
    }
    return cards;
}

// Project cards for the RTF sheet: multi-line fields of several lines, an
// empty line among them, the characters RTF gives a meaning to, and the
// hard texts in the single-line fields; the last card is an empty new card.
QList<ProjectRecord> sheetCards()
{
    using namespace ProjectField;
    ProjectRecord full = projectCard({
        {Nome, QStringLiteral("Ponte {nuovo} sul fiume")},
        {Codice, QStringLiteral("00123")},
        {Ambito, QStringLiteral("Opere pubbliche")},
        {Descrizione, QStringLiteral("Rifacimento di C:\\dati\\ponte e “passerella”")},
        {DataInizio, QStringLiteral("05/03/2017")},
        {DataScade, QStringLiteral("01/12/2017")},
        {CostoPrev, QStringLiteral("1250,50")},
        {Stato, QStringLiteral("=== urgente ===")},
        {Responsabile, QStringLiteral("Nicolò D'Amico")},
        {Recapito, QStringLiteral("+393331234567")},
        {Obiettivi, QStringLiteral("=HYPERLINK(\"http://www.tramavia.it\";\"clic\")")},
        {Questioni, QStringLiteral("a < b > c & \"d\"")},
        {Fasi, QStringLiteral("Fase 1: demolizione\r\nFase 2: ricostruzione")},
        {Membri, QStringLiteral("Rossi: direzione lavori\r\nBianchi: sicurezza\r\nVerdi: collaudo")},
        {TotMembri, QStringLiteral("3")},
        {Materiali, QStringLiteral("Gru\r\n\r\nPonteggi (dopo una riga vuota)")},
        {Tecniche, QStringLiteral("=SOMMA(A1:A3)")},
        {Espletate, QStringLiteral("Sopralluogo è fatto\r\nProgetto esecutivo")},
        {Svolgere, QStringLiteral("Collaudo")},
        {Costi, QStringLiteral("Materiali € 800,00\r\nManodopera € 450,50")},
        {Effettuati, QStringLiteral("10,125")},
        {Effettuare, QStringLiteral("")},
        {TotCosti, QStringLiteral("1250,50")},
        {Annotazioni, QStringLiteral("Nota riga uno\r\nNota riga due")},
    });
    return {full, newCardRecord()};
}

// A CSV text as LibreOffice writes it: fields separated by commas, text in
// double quotes with a quote doubled, records one per line.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool atFieldStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (ch == u'"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == u'"' && atFieldStart) {
            quoted = true;
            atFieldStart = false;
        } else if (ch == u',') {
            row << field;
            field.clear();
            atFieldStart = true;
        } else if (ch == u'\n' || ch == u'\r') {
            if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
            atFieldStart = true;
        } else {
            field += ch;
            atFieldStart = false;
        }
    }
    if (!atFieldStart || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

QString readUtf8(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Counts compared items and reports each difference in the test log.
class Comparison
{
public:
    explicit Comparison(QString document) : m_document(std::move(document)) {}
    void compare(const QString &where, const QString &read, const QString &expected)
    {
        ++m_compared;
        if (read == expected)
            return;
        ++m_differences;
        if (m_differences <= ShownDifferences)
            qWarning().noquote() << m_document << where << "reads" << read << "instead of" << expected;
    }
    void report(const char *items) const
    {
        qInfo().noquote() << QStringLiteral("%1: %2 %3 compared, %4 differences")
                                 .arg(m_document, QString::number(m_compared), QLatin1String(items),
                                      QString::number(m_differences));
    }
    int compared() const { return m_compared; }
    int differences() const { return m_differences; }

private:
    // Enough to see what goes wrong without burying the log.
    static constexpr int ShownDifferences = 40;

    QString m_document;
    int m_compared = 0;
    int m_differences = 0;
};

} // namespace

class TestOfficeDocuments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void spreadsheetsReadBackCellForCell();
    void rtfSheetReadsBackLineForLine();
    void controlCharactersReadTheSameInEveryDocument();

private:
    // Converts the files with LibreOffice into `outDir` with the export filter.
    void convert(const QStringList &files, const QString &filter, const QString &outDir);
    void compareSheet(const QString &csvPath, const QStringList &titles,
                      const QList<QStringList> &rows);

    QString m_soffice;
    std::unique_ptr<QTemporaryDir> m_profile;
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
};

void TestOfficeDocuments::initTestCase()
{
    // The test command installs LibreOffice; without it this test fails
    // rather than pass unnoticed.
    m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!m_soffice.isEmpty(),
             "LibreOffice (soffice) is not installed: run scripts/install-dependencies.sh --tests");
    // A profile of its own: no earlier settings, and no clash with another
    // LibreOffice running at the same time.
    m_profile = std::make_unique<QTemporaryDir>();
    QVERIFY(m_profile->isValid());
    qInfo("LibreOffice reads the documents under %s", qgetenv("LANG").constData());
}

void TestOfficeDocuments::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
}

void TestOfficeDocuments::cleanup()
{
    m_platform.reset();
    m_folder.reset();
}

void TestOfficeDocuments::convert(const QStringList &files, const QString &filter,
                                  const QString &outDir)
{
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = {
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_profile->path()).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
        filter, QStringLiteral("--outdir"), outDir};
    arguments += files;
    soffice.start(m_soffice, arguments);
    QVERIFY2(soffice.waitForStarted(), qPrintable(soffice.errorString()));
    const bool finished = soffice.waitForFinished(10 * 60 * 1000);
    if (!finished)
        soffice.kill();
    const QByteArray output = soffice.readAll();
    QVERIFY2(finished, output.constData());
    QVERIFY2(soffice.exitStatus() == QProcess::NormalExit && soffice.exitCode() == 0,
             output.constData());
}

void TestOfficeDocuments::compareSheet(const QString &csvPath, const QStringList &titles,
                                       const QList<QStringList> &rows)
{
    const QString document = QFileInfo(csvPath).completeBaseName() + QStringLiteral(".xls");
    QVERIFY2(QFile::exists(csvPath), qPrintable(document + QStringLiteral(" was not converted")));
    const QList<QStringList> read = parseCsv(readUtf8(csvPath));
    QCOMPARE(read.size(), rows.size() + 1);

    Comparison comparison(document);
    for (qsizetype r = 0; r < read.size(); ++r) {
        const QStringList &expected = r == 0 ? titles : rows.at(r - 1);
        QVERIFY2(read.at(r).size() <= expected.size(), qPrintable(read.at(r).join(u'|')));
        for (qsizetype c = 0; c < expected.size(); ++c) {
            comparison.compare(QStringLiteral("row %1 column %2").arg(r + 1).arg(c + 1),
                               read.at(r).value(c), expected.at(c));
        }
    }
    comparison.report("cells");
    QCOMPARE(comparison.differences(), 0);
    QCOMPARE(comparison.compared(), int((rows.size() + 1) * titles.size()));
}

void TestOfficeDocuments::spreadsheetsReadBackCellForCell()
{
    const QString year = ProjectFilePath(QStringLiteral("2017"));
    writeStaffCards(staffCards());
    writeProjectCards(year, projectCards());

    // Both archives exported from their screens, as the user does.
    m_platform->questionAnswers << true << false << true << false;
    {
        TfrmExpIstruttori staffExport;
        staffExport.show();
        click(staffExport, QStringLiteral("cmdEsporta"));
    }
    {
        TfrmExpReferti projectExport;
        projectExport.setFilePath(year);
        projectExport.show();
        click(projectExport, QStringLiteral("cmdEsporta"));
    }
    QCOMPARE(m_platform->boxes.size(), 4);

    // The cards as the archives hold them, each text trimmed as the grids show it.
    QList<QStringList> staffRows;
    StaffFile staff;
    staff.Open();
    for (qint64 k = 0; k < staff.Count(); ++k) {
        const StaffRecord card = staff.ReadAt(k);
        QStringList row = {
            Trim(card.value(StaffField::Cognome) + u' ' + card.value(StaffField::Nome))};
        for (StaffField::Id field : StaffColumns)
            row << card.value(field);
        staffRows << row;
    }
    staff.Close();
    QList<QStringList> projectRows;
    ProjectFile projects(year);
    projects.Open();
    for (qint64 k = 0; k < projects.Count(); ++k) {
        const ProjectRecord card = projects.ReadAt(k);
        QStringList row;
        for (ProjectField::Id field : ProjectColumns)
            row << Trim(card.value(field));
        row << (card.isFinished() ? QStringLiteral("Sì") : QStringLiteral("No"));
        projectRows << row;
    }
    projects.Close();
    QCOMPARE(staffRows.size(), HardTexts.size());
    QCOMPARE(projectRows.size(), HardTexts.size());

    // Text kept exactly: UTF-8, every text cell quoted, cells as shown.
    const QString out = m_folder->filePath(QStringLiteral("letti"));
    convert({m_folder->filePath(QStringLiteral("Personale_Interno.xls")),
             m_folder->filePath(QStringLiteral("Progetti.xls"))},
            QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), out);
    compareSheet(out + QStringLiteral("/Personale_Interno.csv"), StaffTitles, staffRows);
    compareSheet(out + QStringLiteral("/Progetti.csv"), ProjectTitles, projectRows);
}

void TestOfficeDocuments::rtfSheetReadsBackLineForLine()
{
    const QString year = ProjectFilePath(QStringLiteral("2017"));
    const QList<ProjectRecord> cards = sheetCards();
    writeProjectCards(year, cards);

    // Each card shown on the project card screen and exported from its
    // Stampa button; every sheet is kept under a name of its own.
    TfrmReferti card;
    card.setArchive(year, archiveTitle(QStringLiteral("2017")));
    card.show();
    QStringList sheets;
    for (qsizetype k = 0; k < cards.size(); ++k) {
        ProjectFile file(year);
        file.Open();
        card.showCard(file, k);
        file.Close();
        m_platform->questionAnswers << true << false;
        m_platform->modalHandlers.enqueue([](QDialog &screen) {
            QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")),
                              Qt::LeftButton);
        });
        click(card, QStringLiteral("cmdStampa"));
        const QString sheet = m_folder->filePath(QStringLiteral("Scheda_Progetto_%1.rtf").arg(k + 1));
        QVERIFY(QFile::rename(m_folder->filePath(QStringLiteral("Scheda_Progetto.rtf")), sheet));
        sheets << sheet;
    }

    const QString out = m_folder->filePath(QStringLiteral("letti"));
    convert(sheets, QStringLiteral("txt:Text (encoded):UTF8,LF"), out);

    int lines = 0;
    int differences = 0;
    for (qsizetype k = 0; k < cards.size(); ++k) {
        // The title, the rule and an empty line; then for each row the
        // label with the first line of the value, the value's other lines
        // and an empty line.
        QStringList expected = {QStringLiteral("SCHEDA RIEPILOGATIVA PROGETTO"), QString(48, u'_'),
                                QString()};
        for (const auto &[label, field] : SheetRows) {
            const QStringList valueLines = Trim(cards.at(k).value(field)).split(QStringLiteral("\r\n"));
            expected << label + u' ' + valueLines.first();
            expected += valueLines.mid(1);
            expected << QString();
        }

        const QString name = QFileInfo(sheets.at(k)).completeBaseName();
        QStringList read = readUtf8(out + u'/' + name + QStringLiteral(".txt")).split(u'\n');
        if (!read.isEmpty() && read.last().isEmpty())
            read.removeLast(); // the end of the last line
        Comparison comparison(name + QStringLiteral(".rtf"));
        for (qsizetype line = 0; line < qMax(read.size(), expected.size()); ++line) {
            comparison.compare(QStringLiteral("line %1").arg(line + 1), read.value(line, QStringLiteral("(none)")),
                               expected.value(line, QStringLiteral("(none)")));
        }
        comparison.report("lines");
        lines += comparison.compared();
        differences += comparison.differences();
    }
    qInfo("RTF sheets: %d lines compared, %d differences", lines, differences);
    QCOMPARE(differences, 0);
}

void TestOfficeDocuments::controlCharactersReadTheSameInEveryDocument()
{
    // Texts pasted from a terminal or another program, with control
    // characters inside: a bell, an escape sequence, a backspace, a vertical
    // tab, a form feed, a delete, a tab; and a line break, which stays one.
    const QString pasted = QStringLiteral("Ros\x01si\x07 & figli\x1b[1m\x08 srl\x0b\x0c\x7f");
    const QString tabbed = QStringLiteral("colonna\tdue\x1f");
    const QString twoLines = QStringLiteral("riga\x02 uno\r\nriga\x1e due");
    const QString pastedRead = QStringLiteral("Rossi & figli[1m srl");
    const QString tabbedRead = QStringLiteral("colonna due");

    writeStaffCards({staffCard({{StaffField::Cognome, pasted}, {StaffField::Nome, tabbed}})});
    const QString year = ProjectFilePath(QStringLiteral("2017"));
    writeProjectCards(year, {projectCard({{ProjectField::Nome, pasted},
                                          {ProjectField::Descrizione, tabbed},
                                          {ProjectField::Annotazioni, twoLines}})});

    m_platform->questionAnswers << true << false << true << false << true << false;
    {
        TfrmExpIstruttori staffExport;
        staffExport.show();
        click(staffExport, QStringLiteral("cmdEsporta"));
    }
    {
        TfrmExpReferti projectExport;
        projectExport.setFilePath(year);
        projectExport.show();
        click(projectExport, QStringLiteral("cmdEsporta"));
    }
    {
        TfrmReferti card;
        card.setArchive(year, archiveTitle(QStringLiteral("2017")));
        card.show();
        ProjectFile file(year);
        file.Open();
        card.showCard(file, 0);
        file.Close();
        m_platform->modalHandlers.enqueue([](QDialog &screen) {
            QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
        });
        click(card, QStringLiteral("cmdStampa"));
    }
    QCOMPARE(m_platform->boxes.size(), 6);

    const QString out = m_folder->filePath(QStringLiteral("letti"));
    convert({m_folder->filePath(QStringLiteral("Personale_Interno.xls")),
             m_folder->filePath(QStringLiteral("Progetti.xls"))},
            QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), out);
    convert({m_folder->filePath(QStringLiteral("Scheda_Progetto.rtf"))},
            QStringLiteral("txt:Text (encoded):UTF8,LF"), out);

    const QList<QStringList> staff = parseCsv(readUtf8(out + QStringLiteral("/Personale_Interno.csv")));
    QCOMPARE(staff.size(), 2);
    QCOMPARE(staff.at(1).value(0), pastedRead + u' ' + tabbedRead);
    const QList<QStringList> projects = parseCsv(readUtf8(out + QStringLiteral("/Progetti.csv")));
    QCOMPARE(projects.size(), 2);
    QCOMPARE(projects.at(1).value(0), pastedRead);
    QCOMPARE(projects.at(1).value(3), tabbedRead);

    const QStringList sheet = readUtf8(out + QStringLiteral("/Scheda_Progetto.txt")).split(u'\n');
    QVERIFY2(sheet.contains(QStringLiteral("Nome progetto: ") + pastedRead), qPrintable(sheet.join(u'|')));
    QVERIFY2(sheet.contains(QStringLiteral("Descrizione sintetica: ") + tabbedRead), qPrintable(sheet.join(u'|')));
    const qsizetype notes = sheet.indexOf(QStringLiteral("Annotazioni: riga uno"));
    QVERIFY2(notes >= 0, qPrintable(sheet.join(u'|')));
    QCOMPARE(sheet.value(notes + 1), QStringLiteral("riga due"));

    // No control character but the line breaks reaches any of the files.
    for (const QString &name : {u"Personale_Interno.xls"_s, u"Progetti.xls"_s, u"Scheda_Progetto.rtf"_s}) {
        const QByteArray bytes = m_folder->read(name);
        for (const char byte : bytes) {
            const auto code = static_cast<unsigned char>(byte);
            QVERIFY2(code >= 0x20 ? code != 0x7f : (code == '\r' || code == '\n'),
                     qPrintable(name + QStringLiteral(" holds the control code %1").arg(code)));
        }
    }
}

QTEST_MAIN(TestOfficeDocuments)
#include "tst_officedocuments.moc"
