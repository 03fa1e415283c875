// The project RTF sheet: the bytes of the document, and the export window as
// the user meets it from the project card, on real files.
#include "boxkindtext.h"
#include "projects/screens/creartf.h"
#include "projects/projectcard.h"
#include "projects/screens/referti.h"
#include "projects/rtfsheet.h"
#include "records/programfolder.h"
#include "anothermember.h"
#include "fulldisk.h"
#include "rtfsheetrows.h"
#include "screendriver.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace ProjectField;

namespace {

const QString rtfName = QStringLiteral("Scheda_Progetto.rtf");
const QString confirmExport = QStringLiteral(
    "Questa procedura esporterà la scheda del progetto corrente in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?");
const QString openCreated =
    QStringLiteral("Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
const QString exportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il documento non sia già aperto.");

// Ends with "\par" and no blank, and each row adds its own "\par " in front. The code page
// declared here, 1252, is the one in which the values are expected.
const QByteArray documentStart =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil\\fcharset0 Verdana;}{\\f1\\fnil Verdana;}}"
    "{\\colortbl ;\\red0\\green0\\blue0;}"
    "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 SCHEDA RIEPILOGATIVA PROGETTO\\f1\\fs16"
    "\\par \\fs24 ________________________________________________"
    "\\par";

// The first row differs because it follows the title: \pard ends the centring set by \qc and \fs20
// sets 10 points, while the bold of the title is still on. Each later row needs \b again, since
// \b0 switched bold off after the label before it.
QByteArray rowPrefix(int row)
{
    const QByteArray start = row == 0 ? QByteArray("\\par \\pard\\f0\\fs20 ") : QByteArray("\\par \\b ");
    return start + SheetRows.at(row).first.toLatin1() + "\\b0\\f1  \\f0 ";
}

// The document of a card whose values need no escaping and whose line
// breaks are CR LF.
QByteArray plainDocument(const ProjectRecord &card)
{
    // The value goes in through toLatin1 with neither trimming nor escaping, so this is right only
    // for texts that need none and whose letters have the same byte in Latin-1 and windows-1252.
    QByteArray document = documentStart;
    for (int row = 0; row < SheetRows.size(); ++row) {
        document += rowPrefix(row)
            + card.value(SheetRows.at(row).second).toLatin1().replace("\r\n", "\\line\r\n");
        // The last row alone turns bold on again before its "\par", so the document ends in
        // "\b\par\par }".
        if (row == SheetRows.size() - 1)
            document += "\\b";
        document += "\\par";
    }
    return document + "\\par }";
}


} // namespace

// Each test starts from a new project card open on the year 2017 in an empty folder. Exports go
// through the card's Stampa button, and the scripted platform supplies the answers and records the
// boxes.
class TestCreaRtf : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyCardGivesTheWholeDocument();
    void everyRowShowsItsFieldInOrder();
    void valuesAreTrimmedEscapedAndCp1252_data();
    void valuesAreTrimmedEscapedAndCp1252();

    void exportWritesTheCardOnScreenAndOpensIt();
    void answersDecideWhatHappens_data();
    void answersDecideWhatHappens();
    void failedWriteIsReportedAndKeepsTheOldFile_data();
    void failedWriteIsReportedAndKeepsTheOldFile();
    void aLinkOrAFifoAtTheSheetsNameIsRefused_data();
    void aLinkOrAFifoAtTheSheetsNameIsRefused();
    void annullaAndOtherCallersWriteNothing();

private:
    template <class T = QWidget>
    T *control(const QString &name) const
    {
        // The leading :: picks the shared helper; without it the name would resolve to this member
        // itself.
        return ::control<T>(*m_card, name);
    }
    // Presses "Esporta e stampa" in the window that the card's Stampa opens;
    // `closed` tells whether the window was closed afterwards.
    void exportFromTheCard(bool *closed = nullptr)
    {
        // Queued before the click, because the click opens a modal window and returns only once
        // that has ended. The handler keeps a copy of the pointer, so the caller's variable must
        // still exist when it runs.
        m_platform->modalHandlers.enqueue([closed](QDialog &screen) {
            QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
            if (closed)
                *closed = !screen.isVisible();
        });
        QTest::mouseClick(control(QStringLiteral("cmdStampa")), Qt::LeftButton);
    }
    QString rtfPath() const { return m_folder->filePath(rtfName); }
    // Keeps only the boxes with Yes and No, leaving out plain messages and warnings.
    QStringList questionTexts() const
    {
        QStringList texts;
        for (const auto &box : m_platform->boxes) {
            if (box.buttons == QLatin1String("Yes|No"))
                texts << box.text;
        }
        return texts;
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<TfrmReferti> m_card;
};

void TestCreaRtf::init()
{
    // The folder and the platform come before the card, which is given a path in the program
    // folder and shown at once.
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    m_card = std::make_unique<TfrmReferti>();
    m_card->setArchive(ProjectFilePath(QStringLiteral("2017")), archiveTitle(QStringLiteral("2017")));
    m_card->show();
}

void TestCreaRtf::cleanup()
{
    // The window goes first, while the platform and the folder it was built on still exist.
    m_card.reset();
    m_platform.reset();
    m_folder.reset();
}

// Spells out the sheet of a new card. Three fields are not blank on it: TotMembri holds "0",
// CostoPrev and TotCosti hold "0,00".
void TestCreaRtf::emptyCardGivesTheWholeDocument()
{
    const QByteArray document = buildProjectRtf(newCardRecord());
    QByteArray expected = documentStart;
    for (int row = 0; row < SheetRows.size(); ++row) {
        const ProjectField::Id field = SheetRows.at(row).second;
        expected += rowPrefix(row);
        if (field == TotMembri)
            expected += "0";
        else if (field == CostoPrev || field == TotCosti)
            expected += "0,00";
        expected += row == SheetRows.size() - 1 ? "\\b\\par" : "\\par";
    }
    expected += "\\par }";
    QCOMPARE(document, expected);
}

void TestCreaRtf::everyRowShowsItsFieldInOrder()
{
    ProjectRecord card;
    // Each field holds its own name after "V-", so a value under the wrong label, or two rows
    // swapped, shows in the comparison. Annotazioni is then overwritten with two lines to bring in
    // a line break.
    for (int id = 0; id < ProjectRecord::FieldCount; ++id)
        card.setValue(Id(id), QStringLiteral("V-") + QString::fromLatin1(ProjectRecord::fields()[id].name));
    card.setValue(Annotazioni, QStringLiteral("prima riga\r\nseconda riga"));
    card.setFinished(true);

    const QByteArray document = buildProjectRtf(card);
    QCOMPARE(document, plainDocument(card));
    // The notes close the document: the first line, a line break (\line,
    // then CR LF), the second line.
    QVERIFY(document.endsWith(
        "Annotazioni:\\b0\\f1  \\f0 prima riga\\line\r\nseconda riga\\b\\par\\par }"));
    // The flag, the attachments and the position are not part of the sheet.
    for (const char *absent : {"V-File01", "V-Desc03", "V-Terminato", "S\xec"})
        QVERIFY2(!document.contains(absent), absent);
}

void TestCreaRtf::valuesAreTrimmedEscapedAndCp1252_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("plain") << "Ponte sul Po" << QByteArray("Ponte sul Po");
    // All the blanks and control characters around the text go, line breaks included, so no \line
    // is left at the end.
    QTest::newRow("blanks and controls around") << " \t Ponte\r\n " << QByteArray("Ponte");
    // Backslash and braces are RTF syntax and each gets a backslash in front; left bare, a brace
    // would open or close a group and a backslash would start a control word.
    QTest::newRow("backslash and braces") << "C:\\dati\\{bozza}" << QByteArray("C:\\\\dati\\\\\\{bozza\\}");
    QTest::newRow("accented letters") << "Attività è già" << QByteArray("Attivit\xe0 \xe8 gi\xe0");
    // These bytes lie between 80 and 9F, where windows-1252 has printable signs and Latin-1 does
    // not, so a Latin-1 conversion would fail this row.
    QTest::newRow("code page letters above 7F") << "€ 5 – “ok”" << QByteArray("\x80 5 \x96 \x93ok\x94");
    // Two letters outside the code page give two question marks, one for each.
    QTest::newRow("outside the code page") << "Progetto 中文" << QByteArray("Progetto ??");
    QTest::newRow("two lines") << "prima\r\nseconda" << QByteArray("prima\\line\r\nseconda");
    // LF, CR and CR LF all end as one "\line" followed by CR LF. A CR LF pair must count once, or
    // the row above would get two breaks.
    QTest::newRow("lone line feed") << "prima\nseconda" << QByteArray("prima\\line\r\nseconda");
    QTest::newRow("lone carriage return") << "prima\rseconda" << QByteArray("prima\\line\r\nseconda");
    QTest::newRow("empty line between") << "prima\n\nterza" << QByteArray("prima\\line\r\n\\line\r\nterza");
    // The three backslashes before "line" are the doubled one from the text and the one that
    // starts \line. Escaping therefore has to come before the breaks are put in, or the backslash
    // of \line would be doubled as well.
    QTest::newRow("backslash before a break") << "C:\\\r\nD:\\" << QByteArray("C:\\\\\\line\r\nD:\\\\");
    QTest::newRow("empty") << "" << QByteArray();
}

void TestCreaRtf::valuesAreTrimmedEscapedAndCp1252()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, written);
    // The conversion is checked alone first, then in a whole document. There the text searched for
    // runs on to the label of the next row, so nothing extra can stand between the value and the
    // end of its row.
    QCOMPARE(rtfValue(value), written);

    ProjectRecord card = newCardRecord();
    card.setValue(Descrizione, value);
    QVERIFY(buildProjectRtf(card).contains(QByteArray("\\par \\b Descrizione sintetica:\\b0\\f1  \\f0 " + written
                                           + "\\par\\par \\b Data inizio:")));
}

void TestCreaRtf::exportWritesTheCardOnScreenAndOpensIt()
{
    m_folder->write(rtfName, QByteArray(100000, 'x')); // an earlier, longer export
    QTest::keyClicks(control<QLineEdit>(QStringLiteral("txtNome")), QStringLiteral("Ponte {nuovo}"));
    auto *description = control<QLineEdit>(QStringLiteral("txtDescrizione"));
    QTest::keyClicks(description, QStringLiteral("Passerella "));
    // The accented letter is sent as a key event that carries its own text. It follows the blank
    // typed above, which is kept because it is now inside the value.
    QTest::sendKeyEvent(QTest::Click, description, Qt::Key_Egrave, QStringLiteral("è"), Qt::NoModifier);
    auto *notes = control<QPlainTextEdit>(QStringLiteral("txtAnnotazioni"));
    QTest::keyClicks(notes, QStringLiteral("prima"));
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, QStringLiteral("seconda"));

    bool checked = false;
    // A failed QCOMPARE in here leaves only the lambda, so the window's button is never pressed
    // and checked stays false, which the test verifies after the click.
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        QCOMPARE(screen.windowTitle(), QStringLiteral(" Esporta scheda in RTF"));
        auto *memory = screen.findChild<QLabel *>(QStringLiteral("lblMemory"));
        QCOMPARE(memory->text(), QStringLiteral("referti"));
        QVERIFY(!memory->isVisible());
        const QStringList lines = {QStringLiteral("Premere il pulsante in calce"), QStringLiteral("per esportare la scheda"),
                                   QStringLiteral("in un documento RTF."), QStringLiteral("Il testo del documento potrà quindi"),
                                   QStringLiteral("essere personalizzato prima di"), QStringLiteral("procedere alla stampa su carta.")};
        for (int line = 0; line < lines.size(); ++line) {
            // Padded to two digits, the names run from lblRigo01 to lblRigo06.
            const QString name = QStringLiteral("lblRigo%1").arg(line + 1, 2, 10, QLatin1Char('0'));
            QCOMPARE(screen.findChild<QLabel *>(name)->text(), lines.at(line));
        }
        QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("btnAnnulla"))->text(), QStringLiteral("Annulla"));
        QCOMPARE(screen.findChild<QPushButton *>(QStringLiteral("btnStampa"))->text(), QStringLiteral("Esporta e stampa"));
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
        checked = !screen.isVisible();
    });
    m_platform->questionAnswers << true << true;
    QTest::mouseClick(control(QStringLiteral("cmdStampa")), Qt::LeftButton);

    QVERIFY(checked);
    QCOMPARE(m_platform->modalScreens, QStringList{QStringLiteral("TfrmCreaRTF")});
    QCOMPARE(m_platform->boxTexts(), (QStringList{confirmExport, openCreated}));
    // Both boxes were questions, so no plain message came between them or after them.
    QCOMPARE(questionTexts().size(), 2);

    const QByteArray file = m_folder->read(rtfName);
    QVERIFY(file.startsWith(documentStart));
    QVERIFY(file.endsWith("Annotazioni:\\b0\\f1  \\f0 prima\\line\r\nseconda\\b\\par\\par }"));
    QVERIFY(file.contains("\\f0 Ponte \\{nuovo\\}\\par"));
    QVERIFY(file.contains("Descrizione sintetica:\\b0\\f1  \\f0 Passerella \xe8\\par"));
    QVERIFY(file.contains("Costo preventivato:\\b0\\f1  \\f0 0,00\\par"));
    // The earlier file was nothing but this letter and the new document has none, so a single one
    // would mean that old bytes were left.
    QVERIFY(!file.contains('x'));

    // Exactly one address is opened, and it is that of the file just written.
    QCOMPARE(m_platform->openedUrls, QList<QUrl>{QUrl::fromLocalFile(rtfPath())});
    // The card on screen, not the year's file, is the source.
    QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("2017.prg"))));
}

void TestCreaRtf::answersDecideWhatHappens_data()
{
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("questions");

    // Each row queues as many answers as the questions it expects. The export is opened in
    // neither, as that case has its own test.
    QTest::newRow("no to the export") << QList<bool>{false} << false << QStringList{confirmExport};
    QTest::newRow("no to opening") << QList<bool>{true, false} << true
                                   << QStringList{confirmExport, openCreated};
}

void TestCreaRtf::answersDecideWhatHappens()
{
    QFETCH(QList<bool>, answers);
    QFETCH(bool, written);
    QFETCH(QStringList, questions);

    // An earlier sheet is already there, so a refused export can be told from one that wrote
    // something.
    const QByteArray earlier = "{\\rtf1 vecchio}";
    m_folder->write(rtfName, earlier);
    QTest::keyClicks(control<QLineEdit>(QStringLiteral("txtNome")), QStringLiteral("Diga"));
    for (bool answer : answers)
        m_platform->questionAnswers << answer;
    bool closed = false;
    exportFromTheCard(&closed);

    QVERIFY(closed);
    QCOMPARE(m_platform->boxTexts(), questions);
    QVERIFY(m_platform->openedUrls.isEmpty());
    const QByteArray file = m_folder->read(rtfName);
    if (written)
        QVERIFY(file.contains("Nome progetto:\\b0\\f1  \\f0 Diga\\par"));
    else
        QCOMPARE(file, earlier);
}

void TestCreaRtf::failedWriteIsReportedAndKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("folderInThePlace");
    QTest::newRow("a folder holds the name") << true;
    QTest::newRow("the disk is full") << false;
}

void TestCreaRtf::failedWriteIsReportedAndKeepsTheOldFile()
{
    QFETCH(bool, folderInThePlace);
    if (!folderInThePlace && !FullDisk::Possible)
        QSKIP("This system cannot make a full disk for one process");
    const QByteArray earlier = "{\\rtf1 vecchio}";
    if (folderInThePlace)
        QVERIFY(QDir(m_folder->path()).mkdir(rtfName));
    else
        m_folder->write(rtfName, earlier);
    // Yes to the export, and a spare yes that would open the document if success were reported by
    // mistake.
    m_platform->questionAnswers << true << true;

    bool closed = false;
    {
        // The limit is made only in the disk row and ends with the block, so the files are read
        // back after it is gone.
        std::unique_ptr<FullDisk> limit;
        if (!folderInThePlace)
            limit = std::make_unique<FullDisk>();
        exportFromTheCard(&closed);
    }

    QVERIFY(closed);
    // The confirmation and then the failure message, with no question about opening.
    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->boxes.at(0).text, confirmExport);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Plain);
    QCOMPARE(m_platform->lastBox().buttons, QStringLiteral("OK"));
    QCOMPARE(m_platform->lastBox().text, exportFailed);
    QVERIFY(m_platform->openedUrls.isEmpty());
    // The earlier document is only replaced by a complete one; no temporary
    // file is left behind.
    if (folderInThePlace)
        QVERIFY(QFileInfo(rtfPath()).isDir());
    else
        QCOMPARE(m_folder->read(rtfName), earlier);
    // Hidden entries and folders are listed as well. The one expected name is the folder itself in
    // the first row and the old file in the second.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{rtfName});
}

void TestCreaRtf::annullaAndOtherCallersWriteNothing()
{
    // Annulla from the card: nothing asked, nothing written.
    bool closed = false;
    // The window must be closed and also rejected, which tells Annulla from a finished export.
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);
        closed = !screen.isVisible() && screen.result() == QDialog::Rejected;
    });
    // Annulla must end things before any question. With these answers waiting, a question asked by
    // mistake would go on to write the file and fail the checks below.
    m_platform->questionAnswers << true << true;
    QTest::mouseClick(control(QStringLiteral("cmdStampa")), Qt::LeftButton);
    QVERIFY(closed);
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(!QFile::exists(rtfPath()));

    // A window opened with any other context does nothing and stays open.
    TfrmCreaRTF screen;
    // The window gets a valid card, so the memory text is the only reason for it to do nothing.
    screen.setMemory(QStringLiteral("istruttori"));
    screen.setProjectCard(newCardRecord());
    screen.show();
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
    QVERIFY(screen.isVisible());
    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(!QFile::exists(rtfPath()));
}

// The generated main needs only the class declaration, so the two slots defined below it still
// run.
QTEST_MAIN(TestCreaRtf)
void TestCreaRtf::aLinkOrAFifoAtTheSheetsNameIsRefused_data()
{
    QTest::addColumn<bool>("link"); // else a FIFO
    QTest::newRow("a link to a file of the user") << true;
    QTest::newRow("a FIFO") << false;
}

// Another member of a shared folder put a link to the user's own file, or a
// FIFO, at the sheet's name: nothing is written through it, and the user
// learns why.
void TestCreaRtf::aLinkOrAFifoAtTheSheetsNameIsRefused()
{
    if (!SpecialFilesPossible)
        QSKIP("no link or FIFO can be put in a folder by an ordinary account here");
    QFETCH(bool, link);
    // The user's own file lives in a separate temporary folder, so a change to it can only come
    // through the link.
    QTemporaryDir home;
    const VictimFile victim{home.filePath(QStringLiteral(".bashrc"))};
    {
        // The block closes the file, and so writes its bytes out, before the link to it is made.
        QFile file(victim.path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(victim.bytes);
    }
    QVERIFY(link ? linkAsAnotherMember(victim.path, rtfPath()) : fifoAt(rtfPath()));
    m_platform->questionAnswers << true << true;

    exportFromTheCard();

    QCOMPARE(m_platform->boxes.size(), 2);
    // This refusal is a warning with a text of its own, unlike the plain message for a failed
    // write.
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Warning);
    QCOMPARE(m_platform->lastBox().text,
             QStringLiteral("Attenzione: nella cartella del programma, al posto del file "
                            "\"Scheda_Progetto.rtf\", c'è un collegamento o un file speciale.\r\n\r\n"
                            "Per proteggere i file dell'utente il programma non vi scrive: eliminarlo o "
                            "rinominarlo e riprovare."));
    QVERIFY(m_platform->openedUrls.isEmpty());
    QFile file(victim.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file behind the link must still hold its original bytes; in the FIFO row nothing leads
    // to it.
    QCOMPARE(file.readAll(), victim.bytes);
    // The link has to remain a link: replacing it with a new document would leave the user's file
    // whole but still fail here. In the FIFO row the expected answer is false.
    QCOMPARE(QFileInfo(rtfPath()).isSymLink(), link);
    // No new file left beside it either.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}

#include "tst_creartf.moc"
