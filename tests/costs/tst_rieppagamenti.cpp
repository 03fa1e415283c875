// The cost summary view as the user meets it: what it shows, the find over
// its lines, printing, help and closing.
#include "boxkindtext.h"
#include "costs/screens/costsummaryprint.h"
#include "costs/screens/rieppagamenti.h"
#include "pdftext.h"
#include "screendriver.h"
#include "testfolder.h"
#include "ui/helppage.h"
#include "ui/scriptedplatform.h"
#include "yearfixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Builds the selection the way the screen expects it: scope, first and last day as text, and the
// year's archive. Left out, the scope is a null string, which selects all scopes.
CostSummarySelection marchOf2017(const QString &scope = QString())
{
    return {scope, QStringLiteral("01/03/2017"), QStringLiteral("31/03/2017"),
            ProjectFilePath(QStringLiteral("2017"))};
}

// Four projects of March 2017; in the view's order: Bianchi, Rossi A,
// Rossini, Verdi.
void writeMarch()
{
    // The cards are written out of name order so that the sorting shows. The costs 4, 1, 2 and 3
    // add up to 10, and to 8 without the one Cultura card, so a total tells which cards were
    // counted.
    writeYear(QStringLiteral("2017"), {
        {QStringLiteral("Verdi progetto"), QStringLiteral("Sport"), QStringLiteral("10/03/2017"), QStringLiteral("4")},
        {QStringLiteral("Rossi A progetto"), QStringLiteral("Sport"), QStringLiteral("11/03/2017"), QStringLiteral("1")},
        {QStringLiteral("Bianchi progetto"), QStringLiteral("Cultura"), QStringLiteral("12/03/2017"), QStringLiteral("2")},
        {QStringLiteral("Rossini progetto"), QStringLiteral("Sport"), QStringLiteral("13/03/2017"), QStringLiteral("3")},
    });
}

// Owns a summary screen and drives it like a user. Build it after the scripted platform, the test
// folder and the year's cards, since its constructor already shows the screen and so computes the
// summary. The screen object lives as long as the View, even once closed, which lets tests read
// its list afterwards.
struct View {
    std::unique_ptr<TfrmRiepPagamenti> screen;
    QListView *lstRecords = nullptr;
    QLineEdit *txtTrova = nullptr;

    explicit View(const CostSummarySelection &selection)
        : screen(std::make_unique<TfrmRiepPagamenti>())
    {
        // The selection has to be set before show(), because showing is what reads it.
        screen->setSelection(selection);
        screen->show(); // the summary is computed when the screen shows
        lstRecords = screen->findChild<QListView *>(QStringLiteral("lstRecords"));
        txtTrova = screen->findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    }

    QString label(const char *name) const { return screen->findChild<QLabel *>(QLatin1String(name))->text(); }
    QPushButton *button(const char *name) const { return screen->findChild<QPushButton *>(QLatin1String(name)); }
    int rows() const { return lstRecords->model()->rowCount(); }
    QString line(int row) const { return lstRecords->model()->index(row, 0).data().toString(); }
    // Returns -1 when nothing is selected, so "no selection" and "first line", row 0, stay
    // distinct.
    int selectedRow() const
    {
        const QModelIndexList rows = lstRecords->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    // Clears and retypes the entry for each search. The same text typed again still counts as the
    // same key, so calling this twice with one key moves on to the next match.
    void find(const QString &key)
    {
        txtTrova->clear();
        QTest::keyClicks(txtTrova, key);
        QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    }
    // The click runs through the question, the copies entry and the print dialog in one go, so the
    // scripted answers must be queued before this call.
    void print() { QTest::mouseClick(button("btnStampa"), Qt::LeftButton); }
};

// Counts page objects in the raw PDF without an outside tool. The lookahead skips "/Type /Pages",
// the page tree node, which would otherwise add to the count. Latin-1 turns each byte into one
// character, so binary streams do no harm. A file that cannot be opened gives -1, which matches no
// expected count.
int pdfPageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return int(QString::fromLatin1(pdf).count(page));
}

} // namespace

// Each test sets up the platform and the folder before its View, so the screen is destroyed first.
// The last search key outlives a screen, however: a test's first search should use a key other
// than the one searched before it, unless that carry-over is what it tests.
class TestRiepPagamenti : public QObject
{
    Q_OBJECT

private slots:
    void showsTheSummarySortedByName();
    void allScopesWhenNoScopeIsGiven();
    void unreadableCardsAreReportedAfterShowing();
    void findWalksThroughTheMatchingLines();
    void newKeyStartsAgainFromTheFirstLine();
    void enterInTheFindEntryFindsNothing();
    void lastKeyOutlivesTheScreen();
    void findAndPrintOnAnEmptyListShowTheirMessages();
    void printStopsOnNoOrCancel();
    void copiesEntryDecidesTheCopies_data();
    void copiesEntryDecidesTheCopies();
    void printedPagesFollowTheLayout();
    void helpOpensTheCostSummaryPage();
    void closingEmptiesTheList();
    void opensMaximisedWithItsPanelCentred();
};

void TestRiepPagamenti::showsTheSummarySortedByName()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    writeMarch();
    // The scope is given in lower case while the cards say "Sport": matching ignores case, and the
    // title shows the scope as entered.
    View view(marchOf2017(QStringLiteral("sport")));

    QCOMPARE(view.screen->windowTitle(), QStringLiteral(" Tramavia - Visualizzazione riepilogo costi"));
    QCOMPARE(view.rows(), 3);
    // The trailing blank in the expected text makes sure the name ends there. "Rossi A" comes
    // before "Rossini" because the blank after "Rossi" sorts before the "n".
    QVERIFY(view.line(0).startsWith(QStringLiteral("Rossi A progetto ")));
    QVERIFY(view.line(1).startsWith(QStringLiteral("Rossini progetto ")));
    QVERIFY(view.line(2).startsWith(QStringLiteral("Verdi progetto ")));
    QCOMPARE(view.label("titTipologia"), QStringLiteral("sport"));
    QCOMPARE(view.label("lblConta"), QStringLiteral("1"));
    // The three Sport cards cost 4 + 1 + 3 = 8; the Cultura card worth 2 is left out.
    QCOMPARE(view.label("lblTotCosti"), QStringLiteral("8,00"));
    QCOMPARE(view.label("lblIntervallo"), QStringLiteral("Dal   01/03/2017   al   31/03/2017"));
    // The lines are built as padded columns, which line up only in a fixed-pitch font.
    QCOMPARE(view.lstRecords->font().family(), QStringLiteral("Courier New"));
    QVERIFY(platform.boxes.isEmpty());
}

void TestRiepPagamenti::allScopesWhenNoScopeIsGiven()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    writeMarch();
    // A scope made of blanks counts as no scope. All four cards are listed, and the total is 4 + 1
    // + 2 + 3 = 10.
    View view(marchOf2017(QStringLiteral("   ")));
    QCOMPARE(view.rows(), 4);
    QCOMPARE(view.label("titTipologia"), QStringLiteral("Tutti gli ambiti"));
    QCOMPARE(view.label("lblConta"), QStringLiteral("0"));
    QCOMPARE(view.label("lblTotCosti"), QStringLiteral("10,00"));
}

void TestRiepPagamenti::unreadableCardsAreReportedAfterShowing()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    // The middle card's cost is a word and not a number. It is still listed, giving three rows,
    // but adds nothing to the total: 4 + 6 = 10.
    writeYear(QStringLiteral("2017"), {
        {QStringLiteral("Buono"), QStringLiteral("Sport"), QStringLiteral("10/03/2017"), QStringLiteral("4")},
        {QStringLiteral("Guasto"), QStringLiteral("Sport"), QStringLiteral("11/03/2017"), QStringLiteral("quattro")},
        {QStringLiteral("Dopo"), QStringLiteral("Sport"), QStringLiteral("12/03/2017"), QStringLiteral("6")},
    });
    View view(marchOf2017());
    QCOMPARE(view.rows(), 3);
    QCOMPARE(view.label("lblTotCosti"), QStringLiteral("10,00"));
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(int(platform.lastBox().kind), int(ui::BoxKind::Warning));
    // The box names the card by its position in the file, counted from 1. In the sorted view
    // "Guasto" comes third, after "Buono" and "Dopo", so the number 2 cannot be its row.
    QVERIFY(platform.lastBox().text.contains(QStringLiteral("(schede n. 2)")));
}

// The rows are Bianchi 0, Rossi A 1, Rossini 2, Verdi 3. Repeating a key continues after the last
// match and wraps at the end, so "ROSSI" visits 1, 2 and then 1 again. Upper case in the key
// matches mixed case in the lines.
void TestRiepPagamenti::findWalksThroughTheMatchingLines()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    writeMarch();
    View view(marchOf2017());
    QCOMPARE(view.selectedRow(), -1);

    view.find(QStringLiteral("ROSSI"));
    QCOMPARE(view.selectedRow(), 1);
    view.find(QStringLiteral("ROSSI"));
    QCOMPARE(view.selectedRow(), 2);
    view.find(QStringLiteral("ROSSI"));
    QCOMPARE(view.selectedRow(), 1); // round again

    // A single matching line stays selected.
    view.find(QStringLiteral("verdi"));
    // The search wraps round the whole list and comes back to the line it started from, so a
    // single match is found again instead of being lost.
    QCOMPARE(view.selectedRow(), 3);
    view.find(QStringLiteral("verdi"));
    QCOMPARE(view.selectedRow(), 3);

    // No match: the selection does not move and nothing is said.
    view.find(QStringLiteral("gialli"));
    QCOMPARE(view.selectedRow(), 3);
    QVERIFY(platform.boxes.isEmpty());
}

void TestRiepPagamenti::newKeyStartsAgainFromTheFirstLine()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    writeMarch();
    View view(marchOf2017());
    // Moves the selection to row 2 first. If a new key went on from there, the next search would
    // land on row 3 rather than row 0.
    view.find(QStringLiteral("rossini"));
    QCOMPARE(view.selectedRow(), 2);
    // "progetto" is in every line: a new key tests the first line itself.
    view.find(QStringLiteral("progetto "));
    QCOMPARE(view.selectedRow(), 0);
    view.find(QStringLiteral("progetto "));
    // The key is now the same as before, so row 0 is passed over and the next match is row 1.
    QCOMPARE(view.selectedRow(), 1);
}

// In a Qt dialog Enter normally presses the default button, which here could start a search or
// close the view. Neither may happen: the selection stays empty and the screen stays open.
void TestRiepPagamenti::enterInTheFindEntryFindsNothing()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    writeMarch();
    View view(marchOf2017());
    QTest::keyClicks(view.txtTrova, QStringLiteral("verdi"));
    QTest::keyClick(view.txtTrova, Qt::Key_Return);
    QCOMPARE(view.selectedRow(), -1);
    QVERIFY(view.screen->isVisible());
}

void TestRiepPagamenti::lastKeyOutlivesTheScreen()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    writeMarch();
    {
        View first(marchOf2017());
        first.find(QStringLiteral("progetto"));
        QCOMPARE(first.selectedRow(), 0);
        first.button("btnEsci")->click();
    }
    // In a later summary the same key goes on from the first line instead of
    // testing it.
    View second(marchOf2017());
    second.find(QStringLiteral("progetto"));
    // The new view starts without a selection, yet the remembered key makes the search skip row 0
    // and stop at row 1.
    QCOMPARE(second.selectedRow(), 1);
}

// No cards are written, so the list is empty. The exact pair of messages also shows that nothing
// is said about the absent year when the view opens, and that printing refuses an empty list
// before asking its yes-or-no question.
void TestRiepPagamenti::findAndPrintOnAnEmptyListShowTheirMessages()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    View view(marchOf2017());
    QCOMPARE(view.rows(), 0);
    view.find(QStringLiteral("qualcosa"));
    view.print();
    QCOMPARE(platform.boxTexts(), (QStringList{
        QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."),
        QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce.")}));
    QCOMPARE(int(platform.lastBox().kind), int(ui::BoxKind::Plain));
}

// Walks through the three places where printing can be called off, in the order the user meets
// them: the question, the number of copies and the print dialog.
void TestRiepPagamenti::printStopsOnNoOrCancel()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    writeMarch();
    View view(marchOf2017());
    QSignalSpy printed(view.screen.get(), &TfrmRiepPagamenti::copyPrinted);
    const QString pdf = folder.filePath(QStringLiteral("riepilogo.pdf"));
    // This answer is queued early and should stay unused through the first two attempts. As long
    // as it is still in the queue, the print dialog has not been reached.
    platform.printAnswers.enqueue(pdf);

    platform.questionAnswers.enqueue(false); // No
    view.print();
    QCOMPARE(platform.boxTexts(), QStringList{QStringLiteral("Si vuole stampare il presente riepilogo?")});
    QCOMPARE(platform.lastBox().buttons, QStringLiteral("Yes|No"));

    // Forgets the boxes recorded so far, so the next comparison starts from an empty list. The
    // queued print answer survives this call, as the count after the second attempt confirms.
    platform.clear();
    platform.questionAnswers.enqueue(true);
    // An empty optional stands for Cancel, unlike an empty or blank text, which is an entry and
    // prints one copy.
    platform.inputAnswers.enqueue(std::nullopt); // Cancel on the copies
    view.print();
    QCOMPARE(platform.boxTexts(), (QStringList{QStringLiteral("Si vuole stampare il presente riepilogo?"),
                                               QStringLiteral("Numero copie da stampare\nCopie:")}));
    QCOMPARE(platform.printAnswers.size(), 1); // no print dialog shown

    platform.printAnswers.clear();
    // An empty path stands for a cancelled print dialog. The queue being empty afterwards proves
    // that the dialog was asked this time.
    platform.printAnswers.enqueue(QString()); // the print dialog cancelled
    platform.questionAnswers.enqueue(true);
    platform.inputAnswers.enqueue(QStringLiteral("2"));
    view.print();
    QVERIFY(platform.printAnswers.isEmpty());
    // Checked once for all three attempts: the spy has been listening since before the first one,
    // so a copy printed in any of them would show here.
    QCOMPARE(printed.count(), 0);
    QVERIFY(!QFile::exists(pdf));
}

void TestRiepPagamenti::copiesEntryDecidesTheCopies_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("copies");
    // A number is taken as it is; letters or blanks fall back to one copy instead of stopping the
    // print.
    QTest::newRow("three") << "3" << 3;
    QTest::newRow("letters") << "tre" << 1;
    QTest::newRow("blanks") << "   " << 1;
}

void TestRiepPagamenti::copiesEntryDecidesTheCopies()
{
    QFETCH(QString, entry);
    QFETCH(int, copies);

    ui::ScriptedPlatform platform;
    TestFolder folder;
    writeMarch();
    View view(marchOf2017());
    QSignalSpy printed(view.screen.get(), &TfrmRiepPagamenti::copyPrinted);
    const QString pdf = folder.filePath(QStringLiteral("riepilogo.pdf"));
    platform.questionAnswers.enqueue(true);
    platform.inputAnswers.enqueue(entry);
    platform.printAnswers.enqueue(pdf);
    view.print();
    // The signal is expected once per copy, and the four lines fit on one page, so signals, copies
    // and pages must all agree.
    QCOMPARE(printed.count(), copies);
    // Printed to a file, every copy is in it, one page each.
    QCOMPARE(pdfPageCount(pdf), copies);
    // The signal and page counts above need no outside program, so they are tested even where this
    // row is then skipped.
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // pdftotext ends each page with a form feed. Splitting there leaves an empty piece after the
    // last page, which SkipEmptyParts drops so that the count is right.
    const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), copies);
    for (const QString &page : pages) {
        QVERIFY2(page.startsWith(QStringLiteral("Riepilogo costi - Ambito: Tutti gli ambiti")),
                 qPrintable(page));
        // The gap before the amount is matched loosely because text taken from a PDF need not keep
        // the exact number of blanks.
        QVERIFY2(page.contains(QRegularExpression(QStringLiteral("TOTALE COSTI:\\s+10,00"))), qPrintable(page));
    }
}

void TestRiepPagamenti::printedPagesFollowTheLayout()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    QList<Card> cards;
    // Two-digit numbers with a leading zero make name order equal number order, from 00 to 79. The
    // total is 80 times 1,5, which is 120.
    for (int i = 0; i < 80; ++i)
        cards.append({QStringLiteral("Progetto %1").arg(i, 2, 10, QLatin1Char('0')),
                      QStringLiteral("Sport"), QStringLiteral("20/03/2017"), QStringLiteral("1,5")});
    writeYear(QStringLiteral("2017"), cards);
    View view(marchOf2017());
    QCOMPARE(view.rows(), 80);

    const QString pdf = folder.filePath(QStringLiteral("riepilogo.pdf"));
    platform.questionAnswers.enqueue(true);
    platform.inputAnswers.enqueue(QStringLiteral("2"));
    platform.printAnswers.enqueue(pdf);
    view.print();

    // The pages the same printer lays out for the summary on screen.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The printer must be prepared before its height and line height are read below, since the
    // layout is calculated from both. The expected pages then come from the view's own labels and
    // lines.
    prepareCostSummaryPrinter(printer);
    CostSummaryPrintData data;
    data.scopeTitle = view.label("titTipologia");
    for (int row = 0; row < view.rows(); ++row)
        data.lines << view.line(row);
    data.total = view.label("lblTotCosti");
    data.intervalText = view.label("lblIntervallo");
    data.printedAt = platform.now();
    const QList<CostPrint::Page> pages =
        layoutCostSummaryPrint(data, printer.height(), costPrintLineHeight(printer));

    // Two copies in the file, the second from a page of its own.
    QVERIFY(pages.size() >= 3);
    QCOMPARE(pdfPageCount(pdf), 2 * pages.size());
    QCOMPARE(pages.first().texts.first().text, QStringLiteral("Riepilogo costi - Ambito: Tutti gli ambiti"));
    const QList<CostPrint::Text> &closing = pages.last().texts;
    // The closing texts are addressed from the end: the total is third from last and the print
    // time is last. Adding a text to the end of the layout shifts these positions.
    QCOMPARE(closing[closing.size() - 3].text, QStringLiteral("TOTALE COSTI:  120,00"));
    QCOMPARE(closing.last().text,
             QStringLiteral("Stampa eseguita in data 14/12/2026 alle ore 10:30:00"));
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QStringList printedPages = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(printedPages.size(), 2 * pages.size());
    // Tests the first and last page of each copy. With 3 pages a copy, the copies start at index 0
    // and 3 and end at 2 and 5. The cast on 0 gives both values in the braces the same type, which
    // the loop needs.
    for (const qsizetype first : {qsizetype(0), pages.size()}) {
        QVERIFY(printedPages[first].startsWith(QStringLiteral("Riepilogo costi - Ambito: Tutti gli ambiti")));
        QVERIFY(printedPages[first + pages.size() - 1].contains(
            QRegularExpression(QStringLiteral("TOTALE COSTI:\\s+120,00"))));
    }
}

void TestRiepPagamenti::helpOpensTheCostSummaryPage()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    QString title, body;
    // The handler writes into local variables by reference, so it has to be removed again before
    // the test ends; it is dropped right after the click. An empty summary is enough here, so no
    // cards are written.
    ui::setHelpPageHandler([&](const QString &t, const QString &b) {
        title = t;
        body = b;
    });
    View view(marchOf2017());
    QTest::mouseClick(view.screen->findChild<QLabel *>(QStringLiteral("imgGuida")), Qt::LeftButton);
    ui::setHelpPageHandler(nullptr);

    QCOMPARE(title, QStringLiteral("Applicazione Riepilogo Costi."));
    // Paragraphs are separated by one blank line: there must be at least four of them, and two
    // blank lines in a row are not allowed.
    QVERIFY(body.split(QStringLiteral("\r\n\r\n")).size() >= 4);
    QVERIFY(!body.contains(QStringLiteral("\r\n\r\n\r\n")));
}

// The list is read after closing, which works because the View still owns the hidden screen. The
// count of 4 beforehand shows that the later 0 is the work of the close.
void TestRiepPagamenti::closingEmptiesTheList()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    writeMarch();
    View view(marchOf2017());
    QCOMPARE(view.rows(), 4);
    QCOMPARE(view.button("btnEsci")->text(), QStringLiteral("Esci"));
    QTest::mouseClick(view.button("btnEsci"), Qt::LeftButton);
    QVERIFY(!view.screen->isVisible());
    QCOMPARE(view.rows(), 0);
}

void TestRiepPagamenti::opensMaximisedWithItsPanelCentred()
{
    ui::ScriptedPlatform platform;
    TestFolder folder;
    View view(marchOf2017());
    QVERIFY(view.screen->windowState() & Qt::WindowMaximized);
    QVERIFY(panelOffCentre(*view.screen, QStringLiteral("panRiepilogo"), QSize(1280, 960)) <= 2);
    // Everything the screen shows is on its panel.
    QWidget *panel = view.screen->findChild<QWidget *>(QStringLiteral("panRiepilogo"));
    // Centring the panel places the whole content only if the widgets sit inside it. One parented
    // to the screen itself would stay behind, and the message names it.
    for (const char *name : {"lstRecords", "txtTrova", "btnTrova", "btnStampa", "btnEsci", "lblTotCosti",
                             "lblIntervallo", "imgGuida"})
        QVERIFY2(panel->isAncestorOf(view.screen->findChild<QWidget *>(QString::fromLatin1(name))), name);
}

// Provides main() with a QApplication and runs the slots above. The moc include must follow the
// class, whose definition it needs.
QTEST_MAIN(TestRiepPagamenti)
#include "tst_rieppagamenti.moc"
