// The staff export screen on a real registry in a temporary program folder:
// the grid, edits in it, the export through its dialogue, and the card's
// button that opens it.
#include "boxkindtext.h"
#include "staff/screens/expistruttori.h"

#include "records/programfolder.h"
#include "recordfixtures.h"
#include "screendriver.h"
#include "spreadsheetcells.h"
#include "staff/screens/istruttori.h"
#include "archivetexts.h"
#include "testfolder.h"
#include "ui/helppage.h"
#include "ui/scriptedplatform.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace StaffField;

using namespace Qt::StringLiterals;

namespace {

// Checks that what the export screen shows, and what is typed into it, ends up in an HTML table
// saved under an .xls name while the registry keeps its bytes. Cards go into the registry before a
// screen opens on it. Tests then read cells from the grid's model by internal column name, queue
// the yes or no answers before the click that asks for them, and compare the saved bytes. Two
// tests take the registry away, one before the screen opens and one after, and expect an error box
// and an untouched earlier export.
const QString ExportName = QStringLiteral("Personale_Interno.xls");

// Builds a card whose fields from CodFisc on hold the first three letters of the surname and the
// field's number, so "Rossi" gives "Ros" and the number. Cards that must be told apart by these
// fields need surnames that differ in those three letters.
StaffRecord card(const QString &surname, const QString &name)
{
    StaffRecord record;
    record.setValue(Cognome, surname);
    record.setValue(Nome, name);
    // Every field gets its own text, so that a column filled from the wrong
    // field shows.
    for (int id = CodFisc; id < Count; ++id)
        record.setValue(Id(id), surname.left(3) + QString::number(id));
    return record;
}

// Finds a column by the internal name the model keeps under Qt::UserRole, not by the heading the
// user reads, and gives -1 when no column has it. The names do not always match the headings:
// "colCodice" is headed "Mansione".
int columnNamed(QTableView *grid, const QString &name)
{
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        if (grid->model()->headerData(c, Qt::Horizontal, Qt::UserRole).toString() == name)
            return c;
    }
    return -1;
}

// Reads the text from the model, not from the painted grid, so the row need not be in view.
QString cellAt(QTableView *grid, int row, const QString &column)
{
    return grid->model()->index(row, columnNamed(grid, column)).data().toString();
}

// Opens the cell's editor as the user does, with a double click.
QLineEdit *openEditor(QTableView *grid, int row, int column)
{
    const QModelIndex index = grid->model()->index(row, column);
    // The click position is taken from where the cell is drawn, so the cell must be scrolled into
    // view before visualRect() is asked for it.
    grid->scrollTo(index);
    const QPoint centre = grid->visualRect(index).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
    // Gives null when the double click opened no editor, which is how the tests recognise a
    // read-only cell.
    return qobject_cast<QLineEdit *>(grid->indexWidget(index));
}

} // namespace

class TestExpIstruttori : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The registry and the exported file both live in this folder, so no test finds an export
        // left by another.
        m_folder.reset(new TestFolder);
        m_platform.reset(new ui::ScriptedPlatform);
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(), so the folder outlasts the platform.
        m_platform.reset();
        m_folder.reset();
    }

    void gridShowsEveryCardInFileOrder();
    void exportWritesTheGridAndOpensTheFile();
    void editsReachTheFileButNotTheRegistry_data();
    void editsReachTheFileButNotTheRegistry();
    void onlyTheEditableColumnsTakeEdits();
    void aLargeRegistryKeepsItsEditsWhileScrolled();
    void emptyRegistryShowsAndExportsTenEmptyRows();
    void answeringNoLeavesTheFileAlone();
    void unreadableRegistryIsReportedAndNotExported();
    void cardsLostAfterOpeningAreReportedAndNotExported_data();
    void cardsLostAfterOpeningAreReportedAndNotExported();
    void helpAndHints();
    void staffCardOpensTheScreenAndExitClosesIt();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
};

void TestExpIstruttori::gridShowsEveryCardInFileOrder()
{
    // The second card has no name on purpose, to show how the joined name column treats it.
    writeStaffCards({card(QStringLiteral("Rossi"), QStringLiteral("Mario")), card(QStringLiteral("Bianchi"), QStringLiteral("")), card(QStringLiteral("Verdi"), QStringLiteral("Anna"))});
    TfrmExpIstruttori screen;
    QCOMPARE(screen.windowTitle(), QStringLiteral(" Esporta archivio lavoratori in Microsoft Excel"));
    screen.show();
    QTableView *grid = gridOf(screen);
    QAbstractItemModel *model = grid->model();

    QStringList headers;
    for (int c = 0; c < model->columnCount(); ++c)
        headers << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{
        QStringLiteral("N."), QStringLiteral("Cognome e nome"), QStringLiteral("Codice fiscale"), QStringLiteral("Data di nascita"), QStringLiteral("Comune / Stato estero di nascita"),
        QStringLiteral("Partita IVA"), QStringLiteral("Indirizzo di residenza"), QStringLiteral("Comune di residenza"), QStringLiteral("Recapito preferenziale"), QStringLiteral("Tel. casa"),
        QStringLiteral("Tel. cellulare"), QStringLiteral("E-mail"), QStringLiteral("Categoria"), QStringLiteral("Qualifica principale"), QStringLiteral("Giorni e orari disponibilità"),
        QStringLiteral("IBAN"), QStringLiteral("Intestatario C/C"), QStringLiteral("Modalità di pagamento"), QStringLiteral("Equipaggiamento assegnato"),
        QStringLiteral("Tipo documento"), QStringLiteral("Numero documento"), QStringLiteral("Ente rilascio"), QStringLiteral("Data rilascio"), QStringLiteral("Data scadenza"), QStringLiteral("Mansione"),
        QStringLiteral("Note")}));
    // This is the column headed "Giorni e orari disponibilità", one of the wide ones; the export
    // gives it the same 300.
    QCOMPARE(grid->columnWidth(columnNamed(grid, QStringLiteral("colFamiliari"))), 300);
    QCOMPARE(grid->verticalHeader()->defaultSectionSize(), 21);
    QVERIFY(grid->alternatingRowColors());

    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(cellAt(grid, 0, QStringLiteral("colNum")), QStringLiteral("1"));
    // The number is the row's place in the file counted from 1, so row 2 shows 3.
    QCOMPARE(cellAt(grid, 2, QStringLiteral("colNum")), QStringLiteral("3"));
    QCOMPARE(cellAt(grid, 0, QStringLiteral("colDipendente")), QStringLiteral("Rossi Mario"));
    // The grid keeps the space that joins surname and name even when the name is empty. The export
    // drops it, as exportWritesTheGridAndOpensTheFile() checks.
    QCOMPARE(cellAt(grid, 1, QStringLiteral("colDipendente")), QStringLiteral("Bianchi "));
    // Every other column shows the card's field of the same name.
    for (int row = 0; row < 3; ++row) {
        // The cards are rebuilt without a name because the loop starts at CodFisc and compares
        // neither surname nor name.
        const StaffRecord stored = card(QStringList{QStringLiteral("Rossi"), QStringLiteral("Bianchi"), QStringLiteral("Verdi")}[row], QStringLiteral(""));
        for (int id = CodFisc; id < Count; ++id) {
            // The column name is the field's control name with its first three characters replaced
            // by "col". Fields without such a column are passed over, so this loop alone would not
            // notice a missing one; the list of headings above does.
            const QString column = QStringLiteral("col") + StaffRecord::controlName(Id(id)).mid(3);
            if (columnNamed(grid, column) >= 0)
                QCOMPARE(cellAt(grid, row, column), stored.value(Id(id)));
        }
    }
    // The number, the joined name and 24 single fields.
    QCOMPARE(model->columnCount(), 26);
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestExpIstruttori::exportWritesTheGridAndOpensTheFile()
{
    StaffRecord rossi = card(QStringLiteral("Rossi"), QStringLiteral("Mario"));
    // Characters that mean something in HTML must come out escaped, or the note would turn into
    // markup in the saved table.
    rossi.setValue(Note, QStringLiteral("Prende <b>ferie</b> & permessi"));
    // An accented letter in a card, to check how it is encoded in the file.
    rossi.setValue(ComuneNasc, QStringLiteral("Forlì"));
    writeStaffCards({rossi, card(QStringLiteral("Bianchi"), QStringLiteral(""))});
    // Kept from before the screen opens, to prove at the end that exporting leaves the registry as
    // it was.
    const QByteArray registry = m_folder->read(QStringLiteral("Dipendenti.pro"));

    TfrmExpIstruttori screen;
    screen.show();
    // The first answer agrees to the export, the second to opening the file afterwards. Both boxes
    // come up inside the click, so the answers must already be waiting.
    m_platform->questionAnswers << true << true;
    click(screen, QStringLiteral("cmdEsporta"));

    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->openedUrls, QList<QUrl>{QUrl::fromLocalFile(m_folder->filePath(ExportName))});
    const QByteArray written = m_folder->read(ExportName);
    QVERIFY(written.startsWith("<html xmlns:o="));
    QVERIFY(written.contains("<x:Name>Personale Interno</x:Name>"));

    // The "N." column is not exported, so the file has 25 columns against the grid's 26. Accented
    // letters are single bytes: \xe0 here, and \xec for the "ì" of "Forlì" below.
    const QByteArray header = "<tr>" + headerCell("Cognome e nome", 250) + headerCell("Codice fiscale", 200)
        + headerCell("Data di nascita", 200) + headerCell("Comune / Stato estero di nascita", 250)
        + headerCell("Partita IVA", 200) + headerCell("Indirizzo di residenza", 250)
        + headerCell("Comune di residenza", 250) + headerCell("Recapito preferenziale", 250)
        + headerCell("Tel. casa", 200) + headerCell("Tel. cellulare", 200) + headerCell("E-mail", 250)
        + headerCell("Categoria", 250) + headerCell("Qualifica principale", 250)
        + headerCell("Giorni e orari disponibilit\xe0", 300) + headerCell("IBAN", 300)
        + headerCell("Intestatario C/C", 250) + headerCell("Modalit\xe0 di pagamento", 250)
        + headerCell("Equipaggiamento assegnato", 300) + headerCell("Tipo documento", 250)
        + headerCell("Numero documento", 250) + headerCell("Ente rilascio", 250)
        + headerCell("Data rilascio", 200) + headerCell("Data scadenza", 200) + headerCell("Mansione", 250)
        + headerCell("Note", 300) + "</tr>";
    QByteArray firstRow = "<tr>" + cell("Rossi Mario") + cell("Ros" + QByteArray::number(CodFisc))
        + cell("Ros" + QByteArray::number(DataNasc)) + cell("Forl\xec");
    // The fields are listed in column order, which is why Codice comes right before the note. Note
    // itself is left out, as it has its own text, added after the loop.
    for (int id : {Iva, Indirizzo, ComuneRes, Recapito, TelCasa, TelCel, Email, Categoria, Qualifiche, Familiari,
                   Iban, Intestatario, Pagamento, Prodotti, TipoDoc, NumDoc, EnteRil, DataRil, DataSca, Codice})
        firstRow += cell("Ros" + QByteArray::number(id));
    firstRow += cell("Prende &lt;b&gt;ferie&lt;/b&gt; &amp; permessi") + "</tr>";
    // The name column of a card without a name holds the surname alone.
    const QByteArray secondRowStart = "<tr>" + cell("Bianchi") + cell("Bia" + QByteArray::number(CodFisc));
    // Compared as one unbroken run of bytes, so nothing may stand between the table tag, the
    // headings, the first row and the start of the second.
    QVERIFY(written.contains(QByteArray("<table x:str>" + header + firstRow + secondRowStart)));
    QVERIFY(written.endsWith("</tr></table></body></html>"));
    // One row of headings and two cards.
    QCOMPARE(written.count("<tr>"), 3);
    QCOMPARE(m_folder->read(QStringLiteral("Dipendenti.pro")), registry);
}

void TestExpIstruttori::editsReachTheFileButNotTheRegistry_data()
{
    QTest::addColumn<bool>("pressEnter");
    // The second case leaves the editor open, so the click on the export button has to bring the
    // typed text in by itself.
    QTest::newRow("edit confirmed with Enter") << true;
    QTest::newRow("edit still open when exporting") << false;
}

void TestExpIstruttori::editsReachTheFileButNotTheRegistry()
{
    QFETCH(bool, pressEnter);
    writeStaffCards({card(QStringLiteral("Rossi"), QStringLiteral("Mario")), card(QStringLiteral("Bianchi"), QStringLiteral("Luca"))});
    const QByteArray registry = m_folder->read(QStringLiteral("Dipendenti.pro"));
    TfrmExpIstruttori screen;
    screen.show();
    QTableView *grid = gridOf(screen);

    QLineEdit *editor = openEditor(grid, 1, columnNamed(grid, QStringLiteral("colIva")));
    QVERIFY(editor);
    // The editor opens with the stored text; unless that is selected, the typing would be added to
    // it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("01234567890"));
    if (pressEnter) {
        QTest::keyClick(editor, Qt::Key_Return);
        // The grid takes the text in once the key press has been handled.
        QCoreApplication::processEvents();
        QCOMPARE(cellAt(grid, 1, QStringLiteral("colIva")), QStringLiteral("01234567890"));
    }
    // Yes to the export and no to opening the file, so openedUrls must stay empty.
    m_platform->questionAnswers << true << false;
    click(screen, QStringLiteral("cmdEsporta"));

    // Without Enter this is the first look at the cell: the text must have reached the grid too,
    // not just the file.
    QCOMPARE(cellAt(grid, 1, QStringLiteral("colIva")), QStringLiteral("01234567890"));
    const QByteArray written = m_folder->read(ExportName);
    // The cells before it are checked along with the new value, which shows that the edit landed
    // in the right row and column.
    QVERIFY(written.contains(QByteArray(cell("Bianchi Luca") + cell("Bia" + QByteArray::number(CodFisc))
                             + cell("Bia" + QByteArray::number(DataNasc))
                             + cell("Bia" + QByteArray::number(ComuneNasc)) + cell("01234567890"))));
    // The old value must be gone from the file, not written beside the new one.
    QVERIFY(!written.contains(cell("Bia" + QByteArray::number(Iva))));
    QVERIFY(m_platform->openedUrls.isEmpty());
    QCOMPARE(m_folder->read(QStringLiteral("Dipendenti.pro")), registry);
}

void TestExpIstruttori::onlyTheEditableColumnsTakeEdits()
{
    writeStaffCards({card(QStringLiteral("Rossi"), QStringLiteral("Mario"))});
    TfrmExpIstruttori screen;
    screen.show();
    QTableView *grid = gridOf(screen);

    QStringList editable;
    for (int c = 0; c < grid->model()->columnCount(); ++c) {
        // Asks the model which cells it lets the user change; the double clicks below check that
        // the view obeys.
        if (grid->model()->flags(grid->model()->index(0, c)) & Qt::ItemIsEditable)
            editable << grid->model()->headerData(c, Qt::Horizontal, Qt::UserRole).toString();
    }
    QCOMPARE(editable, (QStringList{QStringLiteral("colIva"), QStringLiteral("colComuneRes"), QStringLiteral("colTelCasa"), QStringLiteral("colIban"), QStringLiteral("colTipoDoc"),
                                    QStringLiteral("colNumDoc"), QStringLiteral("colEnteRil"), QStringLiteral("colDataRil"), QStringLiteral("colCodice"), QStringLiteral("colNote")}));

    // Null means that the cell refused to open.
    QVERIFY(!openEditor(grid, 0, columnNamed(grid, QStringLiteral("colCodFisc"))));
    QVERIFY(!openEditor(grid, 0, columnNamed(grid, QStringLiteral("colNum"))));
    // An editable cell goes through the same helper, so the two nulls above cannot come from
    // clicks that miss. Its editor must start with the stored text.
    QLineEdit *editor = openEditor(grid, 0, columnNamed(grid, QStringLiteral("colNote")));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Ros%1").arg(Note));
}

void TestExpIstruttori::aLargeRegistryKeepsItsEditsWhileScrolled()
{
    // More cards than the grid reads at once: rows far apart come from the
    // registry as they are shown, and an edit outlives the rows read since.
    QList<StaffRecord> cards;
    // The number is padded to three digits, so row 0 holds "Cognome000" and row 699 "Cognome699",
    // and a row's surname tells where it should stand.
    for (int k = 0; k < 700; ++k)
        cards << card(QStringLiteral("Cognome%1").arg(k, 3, 10, QLatin1Char('0')), QStringLiteral("Nome"));
    writeStaffCards(cards);
    TfrmExpIstruttori screen;
    screen.show();
    QTableView *grid = gridOf(screen);
    QCOMPARE(grid->model()->rowCount(), 700);

    // The edit is made near the top, before the jump to the bottom makes the grid read other
    // cards.
    QLineEdit *editor = openEditor(grid, 3, columnNamed(grid, QStringLiteral("colIva")));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("99999999999"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    grid->scrollToBottom();
    // Drawing the viewport into a picture makes the bottom rows paint now, with no wait for a
    // paint event.
    grid->viewport()->grab();
    QCOMPARE(cellAt(grid, 699, QStringLiteral("colNum")), QStringLiteral("700"));
    QCOMPARE(cellAt(grid, 699, QStringLiteral("colDipendente")), QStringLiteral("Cognome699 Nome"));
    // A row between the two ends, asked for after the last one, so cards must also be found when
    // going backwards.
    QCOMPARE(cellAt(grid, 400, QStringLiteral("colDipendente")), QStringLiteral("Cognome400 Nome"));
    QCOMPARE(cellAt(grid, 3, QStringLiteral("colIva")), QStringLiteral("99999999999"));
    // The row below keeps its stored value: the edit belongs to one cell.
    QCOMPARE(cellAt(grid, 4, QStringLiteral("colIva")), QStringLiteral("Cog%1").arg(Iva));

    m_platform->questionAnswers << true << false;
    click(screen, QStringLiteral("cmdEsporta"));
    const QByteArray written = m_folder->read(ExportName);
    // One row of headings and 700 cards, including those that were never scrolled into view.
    QCOMPARE(written.count("<tr>"), 701);
    // The edited card is still exported under its own name, and the typed value is in the file as
    // well.
    QVERIFY(written.contains(cell("Cognome003 Nome")));
    QVERIFY(written.contains(cell("99999999999")));
    QVERIFY(written.contains(QByteArray(cell("Cognome699 Nome") + cell("Cog" + QByteArray::number(CodFisc)))));
}

void TestExpIstruttori::emptyRegistryShowsAndExportsTenEmptyRows()
{
    TfrmExpIstruttori screen;
    screen.show();
    QTableView *grid = gridOf(screen);
    // Opening the screen on a missing registry must not create one.
    QVERIFY(!QFileInfo::exists(m_folder->filePath(u"Dipendenti.pro"_s)));
    QCOMPARE(grid->model()->rowCount(), 10);
    // All 26 cells are blank, the number included, so these rows cannot be taken for cards.
    for (int row = 0; row < 10; ++row)
        QCOMPARE(rowOf(grid, row), QStringList(26));

    m_platform->questionAnswers << true << false;
    click(screen, QStringLiteral("cmdEsporta"));
    const QByteArray written = m_folder->read(ExportName);
    QCOMPARE(written.count("<tr>"), 11);
    // Ten rows of 25 cells, as the number column is not exported.
    QCOMPARE(written.count(cell("")), 250);
    QVERIFY(written.endsWith(QByteArray(cell("") + "</tr></table></body></html>")));
}

void TestExpIstruttori::answeringNoLeavesTheFileAlone()
{
    writeStaffCards({card(QStringLiteral("Rossi"), QStringLiteral("Mario"))});
    TfrmExpIstruttori screen;
    screen.show();
    click(screen, QStringLiteral("cmdEsporta")); // no answers queued: No
    // Just the question: after a No there is neither an offer to open the file nor an error.
    QCOMPARE(m_platform->boxes.size(), 1);
    QVERIFY(!QFileInfo::exists(m_folder->filePath(ExportName)));

    // The screen exports as often as asked.
    m_platform->questionAnswers << true << false << true << false;
    click(screen, QStringLiteral("cmdEsporta"));
    const QByteArray first = m_folder->read(ExportName);
    QVERIFY(first.contains(cell("Rossi Mario")));
    click(screen, QStringLiteral("cmdEsporta"));
    // The second export replaces the file; had it added to it, the bytes would differ.
    QCOMPARE(m_folder->read(ExportName), first);
    // One box from the refused export and two from each of the others.
    QCOMPARE(m_platform->boxes.size(), 5);
}

void TestExpIstruttori::unreadableRegistryIsReportedAndNotExported()
{
    // A folder in the registry's place cannot be opened as a file. The empty
    // grid must not pass for an empty registry, nor replace the last export.
    QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Dipendenti.pro")));
    // An earlier export with known content, so that any overwriting shows.
    m_folder->write(QStringLiteral("Personale_Interno.xls"), "earlier");
    TfrmExpIstruttori screen;
    screen.show();
    QTableView *grid = gridOf(screen);
    // The grid looks just as it does for an empty registry, so the error box is the only thing
    // that tells the user the difference.
    QCOMPARE(grid->model()->rowCount(), 10);
    QCOMPARE(rowOf(grid, 0), QStringList(26));
    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);

    // This yes is not used up. The total of two boxes below is the error on opening and the one on
    // exporting, with no question between them; the answer is there so that a question, if one
    // came, would not stop the export by itself.
    m_platform->questionAnswers.enqueue(true);
    click(screen, QStringLiteral("cmdEsporta"));
    QCOMPARE(m_platform->boxes.size(), 2);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    QCOMPARE(m_folder->read(u"Personale_Interno.xls"_s), QByteArray("earlier"));
}

void TestExpIstruttori::cardsLostAfterOpeningAreReportedAndNotExported_data()
{
    QTest::addColumn<bool>("scrolledFirst");
    // Here the loss is found while the rows are drawn, before the export is asked for.
    QTest::newRow("rows drawn, then export") << true;
    // Here nothing below the first rows has been drawn, so the export is the first to meet the
    // loss.
    QTest::newRow("export at once") << false;
}

void TestExpIstruttori::cardsLostAfterOpeningAreReportedAndNotExported()
{
    // The grid reads its cards as rows are drawn or exported. When the
    // registry has lost cards meanwhile, their rows must not be drawn or
    // exported as blanks: the loss is reported and the earlier export stays.
    QFETCH(bool, scrolledFirst);
    QList<StaffRecord> cards;
    for (int k = 0; k < 700; ++k)
        cards << card(QStringLiteral("Cognome%1").arg(k, 3, 10, QLatin1Char('0')), QStringLiteral("Nome"));
    writeStaffCards(cards);
    m_folder->write(ExportName, "earlier");
    TfrmExpIstruttori screen;
    screen.show();
    QTableView *grid = gridOf(screen);
    // The number of rows is known on opening, though most cards have not been read yet.
    QCOMPARE(grid->model()->rowCount(), 700);
    QVERIFY(m_platform->boxes.isEmpty());
    // Cuts the file at a card boundary: the first 100 cards stay whole and rows 100 to 699 of the
    // grid have nothing left behind them.
    QVERIFY(QFile::resize(staffFilePath(), 100 * StaffRecord::Size));

    if (scrolledFirst) {
        grid->scrollToBottom();
        // Draws the last rows, whose cards are gone, and so makes the grid try to read them.
        // Events are then handled so that a report posted during the drawing is counted.
        grid->viewport()->grab();
        QCoreApplication::processEvents();
        QCOMPARE(m_platform->boxes.size(), 1);
        QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
        QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    } else {
        // With the loss still unknown the export begins with its usual question, and only a yes
        // takes it as far as reading the cards.
        m_platform->questionAnswers.enqueue(true);
    }
    // Taken after the drawing, so that its error is not counted again for the export.
    const qsizetype boxesBefore = m_platform->boxes.size();
    click(screen, QStringLiteral("cmdEsporta"));
    QCoreApplication::processEvents();
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Error);
    // When the loss is already known, the export answers with the error alone, which makes one
    // box; otherwise the question comes first, which makes two.
    QCOMPARE(m_platform->lastBox().text, expected::accessDenied);
    // One error for the export, and no second one for the same loss.
    QCOMPARE(m_platform->boxes.size(), boxesBefore + (scrolledFirst ? 1 : 2));
    QCOMPARE(m_folder->read(ExportName), QByteArray("earlier"));
}

void TestExpIstruttori::helpAndHints()
{
    TfrmExpIstruttori screen;
    screen.show();
    QString title;
    QString body;
    // Takes the place of the help page, so the test gets the title and body as text. The handler
    // writes to local variables, so it is removed as soon as the click is over.
    ui::setHelpPageHandler([&](const QString &t, const QString &b) {
        title = t;
        body = b;
    });
    click(screen, QStringLiteral("cmdGuida"));
    ui::setHelpPageHandler(nullptr);
    QCOMPARE(title, QStringLiteral("Esportazione archivio lavoratori in Microsoft Excel."));
    // Paragraphs are parted by one blank line. A single line break inside one, or two blank lines
    // in a row, fails the check below.
    const QStringList paragraphs = body.split(QStringLiteral("\r\n\r\n"));
    QVERIFY(paragraphs.size() >= 2);
    for (const QString &paragraph : paragraphs)
        QVERIFY(!paragraph.isEmpty() && !paragraph.contains(QLatin1Char('\n')));
    QVERIFY(body.contains(QStringLiteral("Personale_Interno.xls")));

    // The hint line is a label in spite of its name, and before the mouse moves it shows what the
    // screen is for.
    auto *hintText = screen.findChild<QLabel *>(QStringLiteral("panInfo"));
    QCOMPARE(hintText->text(), QStringLiteral("Esportazione archivio in Microsoft Excel."));
    const QList<std::pair<const char *, QString>> hints = {
        {"cmdEsporta", QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
        {"cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci", QStringLiteral("Esci da questo ambiente di lavoro.")},
    };
    QTableView *grid = gridOf(screen);
    for (const auto &[name, hint] : hints) {
        QTest::mouseMove(screen.findChild<QWidget *>(QLatin1String(name)));
        QCOMPARE(hintText->text(), hint);
        // A move with no button held, built by hand and sent straight to the grid's viewport,
        // stands for the mouse leaving the button. The hint must then be empty; it does not go
        // back to the opening text. Doing this after each button also makes sure the next hint is
        // newly set.
        QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), grid->viewport()->mapToGlobal(QPointF(5, 5)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &over);
        QCOMPARE(hintText->text(), QString());
    }
}

void TestExpIstruttori::staffCardOpensTheScreenAndExitClosesIt()
{
    writeStaffCards({card(QStringLiteral("Rossi"), QStringLiteral("Mario")), card(QStringLiteral("Bianchi"), QStringLiteral("Luca"))});
    TfrmIstruttori staffCard;
    staffCard.show();
    // Filled while the export screen is open and checked after the click, because a failed check
    // inside the handler would leave only the handler, not the test.
    QStringList shown;
    bool closed = false;
    // Queued before the click, since opening the export screen runs the handler within that click.
    m_platform->modalHandlers.enqueue([&](QDialog &screen) {
        shown << cellAt(gridOf(screen), 0, QStringLiteral("colDipendente")) << cellAt(gridOf(screen), 1, QStringLiteral("colDipendente"));
        click(screen, QStringLiteral("cmdEsci"));
        // Read inside the handler, right after the exit button, so it is that button that has
        // closed the screen.
        closed = !screen.isVisible();
    });
    click(staffCard, QStringLiteral("cmdEsporta"));
    // Exactly one screen was opened, and it was the export screen.
    QCOMPARE(m_platform->modalScreens, QStringList{QStringLiteral("TfrmExpIstruttori")});
    QCOMPARE(shown, (QStringList{QStringLiteral("Rossi Mario"), QStringLiteral("Bianchi Luca")}));
    QVERIFY(closed);
    QVERIFY(m_platform->boxes.isEmpty());
}

QTEST_MAIN(TestExpIstruttori)
#include "tst_expistruttori.moc"
