// The result panel shared by the list screens, driven as the user meets it.
#include "boxkindtext.h"
#include "lists/screens/resultlistscreen.h"
#include "pdftext.h"
#include "screendriver.h"
#include "ui/keyconventions.h"
#include "ui/scriptedplatform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Given out of order, with indices from 10 up, so that a row cannot be mistaken for a record
// index. Sorted, the rows carry 12, 13, 11 and 10.
std::vector<ResultLine> someLines()
{
    return {{QStringLiteral("Verdi Carlo"), 10}, {QStringLiteral("Rossi Mario"), 11}, {QStringLiteral("bianchi anna"), 12}, {QStringLiteral("Grossi Rita"), 13}};
}

// Holds a shown screen and its controls, found by object name. The screen owns the controls, so
// the pointers are valid as long as the panel lives and are not deleted here.
struct Panel {
    // Must stay the first member: members are initialised in the order of their declaration, and
    // the pointers below search this screen.
    ResultListScreen screen{QStringLiteral("Riepilogo di prova"), ResultListScreen::WithCountLine};
    QLineEdit *txtTrova = screen.findChild<QLineEdit *>(QStringLiteral("txtTrova"));
    QPushButton *btnTrova = screen.findChild<QPushButton *>(QStringLiteral("btnTrova"));
    QPushButton *btnStampa = screen.findChild<QPushButton *>(QStringLiteral("btnStampa"));
    QPushButton *btnChiudi = screen.findChild<QPushButton *>(QStringLiteral("btnChiudi"));
    QListView *lstRecords = screen.findChild<QListView *>(QStringLiteral("lstRecords"));

    // The window is shown and made active because keyboard focus, which several tests check, is
    // given only within an active window.
    Panel()
    {
        screen.resize(900, 500);
        screen.show();
        QApplication::setActiveWindow(&screen);
    }

    // Types the key and clicks Trova as a user would. The entry is cleared first, since typed
    // characters are added to what it holds.
    void find(const QString &key)
    {
        txtTrova->clear();
        QTest::keyClicks(txtTrova, key);
        QTest::mouseClick(btnTrova, Qt::LeftButton);
    }
};

} // namespace

// Most tests act on the real controls with mouse and keys, then read the screen's selection, its
// signals or the message boxes recorded by the scripted platform.
class TestResultListScreen : public QObject
{
    Q_OBJECT

private slots:
    void sharedControlsCarryTheirTexts();
    void listShowsSortedLinesInCourierNew();
    void aHundredThousandLinesLiveInTheModel();
    void longLinesScrollSideways();
    void enterInTheFindEntryOnlyMovesToTheButton();
    void theKeysTheLinesNameFindAndPick();
    void findWalksTheSelectionThroughTheList();
    void findOnAnEmptyListShowsTheMessage();
    void showingAgainForgetsTheLastKey();
    void doubleClickAsksForTheLineUnderTheMouse();
    void closeButtonAsksToClose();
    void printButtonPrintsTheTitleAndTheLinesInListOrder();
    void everyCopyAskedIsPrintedInPageOrder();
};

void TestResultListScreen::sharedControlsCarryTheirTexts()
{
    Panel panel;
    QCOMPARE(panel.screen.objectName(), QString(QStringLiteral("panContainer")));
    QCOMPARE(panel.btnTrova->text(), QString(QStringLiteral("Trova")));
    QCOMPARE(panel.btnStampa->text(), QString(QStringLiteral("Stampa")));
    QCOMPARE(panel.btnChiudi->text(), QString(QStringLiteral("Chiudi")));
    QCOMPARE(panel.screen.findChild<QLabel *>(QStringLiteral("lblRigo01"))->text(),
             QString(QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco da "
                     "cercare e premere il pulsante Trova.")));
    QCOMPARE(panel.screen.findChild<QLabel *>(QStringLiteral("lblRigo02"))->text(),
             QString(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                     "ricerca, premere di nuovo Trova con Invio o con un clic.")));
    QLabel *lblRigo03 = panel.screen.findChild<QLabel *>(QStringLiteral("lblRigo03"));
    QCOMPARE(lblRigo03->text(),
             QString(QStringLiteral("Per richiamare i dati di una scheda, selezionarla e premere Invio o fare doppio clic.")));
    // The colour is read from the palette, so the screen must set it there; one set through a
    // style sheet need not show up here.
    QCOMPARE(lblRigo03->palette().color(QPalette::WindowText), QColor(0xDC, 0x14, 0x3C));
    panel.screen.setCountLine(QStringLiteral("Il presente riepilogo contiene 4 schede."));
    QCOMPARE(panel.screen.findChild<QLabel *>(QStringLiteral("lblTrovate"))->text(),
             QString(QStringLiteral("Il presente riepilogo contiene 4 schede.")));

    ResultListScreen withoutCount(QStringLiteral("Titolo"));
    // Without the option the label does not exist at all; a hidden one would still be found.
    QVERIFY(!withoutCount.findChild<QLabel *>(QStringLiteral("lblTrovate")));
}

void TestResultListScreen::listShowsSortedLinesInCourierNew()
{
    Panel panel;
    panel.screen.setLines(someLines());
    QAbstractItemModel *model = panel.lstRecords->model();
    QCOMPARE(model->rowCount(), 4);
    // The small b is folded for the sort; by plain character codes this line would come last.
    QCOMPARE(model->index(0, 0).data().toString(), QString(QStringLiteral("bianchi anna")));
    QCOMPARE(model->index(1, 0).data().toString(), QString(QStringLiteral("Grossi Rita")));
    QCOMPARE(model->index(3, 0).data().toString(), QString(QStringLiteral("Verdi Carlo")));
    QCOMPARE(model->index(1, 0).data(ResultListModel::RecordIndexRole).toLongLong(), 13);
    // The font reports the family that was asked for, so the check holds even where Courier New is
    // not installed.
    QCOMPARE(panel.lstRecords->font().family(), QString(QStringLiteral("Courier New")));
    QCOMPARE(panel.lstRecords->font().pointSize(), 12);
    QCOMPARE(panel.lstRecords->palette().color(QPalette::Text), QColor(Qt::black));
}

void TestResultListScreen::aHundredThousandLinesLiveInTheModel()
{
    Panel panel;
    std::vector<ResultLine> lines;
    lines.reserve(100000);
    // The numbers run down while i runs up, so the sort has to turn the list round: the last line,
    // Cognome99999, has record index 0.
    for (int i = 0; i < 100000; ++i)
        lines.push_back({QStringLiteral("Cognome%1 Nome").arg(99999 - i, 5, 10, QChar(u'0')), i});
    panel.screen.setLines(std::move(lines));

    // One model behind the view, no widget per line, all lines one size.
    QVERIFY(qobject_cast<ResultListModel *>(panel.lstRecords->model()));
    // With this set the view measures one line and takes the others to be alike, which keeps a
    // list of this size quick to lay out.
    QVERIFY(panel.lstRecords->uniformItemSizes());
    QCOMPARE(panel.lstRecords->model()->rowCount(), 100000);
    QCOMPARE(panel.lstRecords->model()->index(0, 0).data().toString(), QString(QStringLiteral("Cognome00000 Nome")));

    panel.screen.selectRow(99999);
    QCOMPARE(panel.screen.selectedRecordIndex(), 0);
    // Selecting must also scroll: the last line has to lie at least partly inside the visible part
    // of the list.
    QVERIFY(panel.lstRecords->visualRect(panel.lstRecords->model()->index(99999, 0))
                .intersects(panel.lstRecords->viewport()->rect()));
}

void TestResultListScreen::longLinesScrollSideways()
{
    Panel panel;
    panel.screen.setLines({{QString(112, u'x') + QString(250, u'n'), 0}});
    // The view puts off its layout, so pending events have to run before its rectangles and scroll
    // range can be read.
    QApplication::processEvents();
    const QRect line = panel.lstRecords->visualRect(panel.lstRecords->model()->index(0, 0));
    QVERIFY(line.width() >= 1600);
    // The row must be as wide as its 362 characters, or the end of the text could not be reached
    // by scrolling.
    QVERIFY(line.width() >= QFontMetrics(panel.lstRecords->font()).horizontalAdvance(QString(362, u'x')));
    // A maximum above 0 means there is something to scroll to; the panel is only 900 wide and the
    // line at least 1600.
    QVERIFY(panel.lstRecords->horizontalScrollBar()->maximum() > 0);
}

void TestResultListScreen::enterInTheFindEntryOnlyMovesToTheButton()
{
    ui::ScriptedPlatform platform;
    Panel panel;
    panel.txtTrova->setFocus();
    QTest::keyClicks(panel.txtTrova, QStringLiteral("rossi"));
    QTest::keyClick(panel.txtTrova, Qt::Key_Return);
    // This needs the active window that Panel sets up; without one no widget has the focus.
    QCOMPARE(QApplication::focusWidget(), panel.btnTrova);
    // No find ran: on the empty list it would have shown its message.
    QVERIFY(platform.boxes.isEmpty());
    // The last key is still empty, the second sign that Enter started no search.
    QCOMPARE(panel.screen.lastKey(), QString());
}

// The lines above and below the list name Invio: from the find entry, Enter
// reaches Trova, each further Enter finds the next line, and Enter on the
// list picks the line the user is on.
void TestResultListScreen::theKeysTheLinesNameFindAndPick()
{
    ui::ScriptedPlatform platform;
    // Needed before the keys are sent: the test expects Return on the button to act as a click,
    // which a push button need not do by itself.
    ui::installKeyConventions();
    Panel panel;
    panel.screen.setLines(someLines()); // bianchi, Grossi, Rossi, Verdi
    QSignalSpy picks(&panel.screen, &ResultListScreen::pickRequested);
    panel.txtTrova->setFocus();
    QTest::keyClicks(panel.txtTrova, QStringLiteral("rossi"));
    // This first Return only moves to the button; the next one finds Grossi Rita at row 1, and the
    // one after that Rossi Mario at row 2.
    QTest::keyClick(panel.txtTrova, Qt::Key_Return);
    QTest::keyClick(panel.btnTrova, Qt::Key_Return);
    QCOMPARE(panel.screen.selectedRow(), 1);
    QTest::keyClick(panel.btnTrova, Qt::Key_Return);
    QCOMPARE(panel.screen.selectedRow(), 2);
    panel.lstRecords->setFocus();
    QTest::keyClick(panel.lstRecords, Qt::Key_Return);
    QCOMPARE(picks.count(), 1);
    // The signal carries the row in the list, 2, and not the record index of Rossi Mario, which is
    // 11.
    QCOMPARE(picks.first().first().toInt(), 2);
    QVERIFY(platform.boxes.isEmpty());
}

void TestResultListScreen::findWalksTheSelectionThroughTheList()
{
    ui::ScriptedPlatform platform;
    Panel panel;
    panel.screen.setLines(someLines()); // bianchi, Grossi, Rossi, Verdi
    // Filling the list selects nothing, so the first find starts without a selection.
    QCOMPARE(panel.screen.selectedRow(), -1);
    panel.find(QStringLiteral("ROSSI"));
    QCOMPARE(panel.screen.selectedRow(), 1);
    QTest::mouseClick(panel.btnTrova, Qt::LeftButton);
    QCOMPARE(panel.screen.selectedRow(), 2);
    QTest::mouseClick(panel.btnTrova, Qt::LeftButton);
    // Only rows 1 and 2 contain the key, so the third find wraps round to row 1.
    QCOMPARE(panel.screen.selectedRow(), 1);
    // Each find replaces the selection and does not add to it.
    QCOMPARE(panel.lstRecords->selectionModel()->selectedIndexes().size(), 1);
    panel.find(QStringLiteral("nessuno"));
    // A new key that occurs nowhere leaves the selection on row 1, and no message is shown for it.
    QCOMPARE(panel.screen.selectedRow(), 1);
    QVERIFY(platform.boxes.isEmpty());
}

void TestResultListScreen::findOnAnEmptyListShowsTheMessage()
{
    ui::ScriptedPlatform platform;
    Panel panel;
    panel.find(QStringLiteral("rossi"));
    // The size is checked first because the lines below read the first box. The platform records
    // it, so no real window waits for an answer.
    QCOMPARE(platform.boxes.size(), 1);
    QCOMPARE(platform.boxes[0].kind, ui::BoxKind::Plain);
    QCOMPARE(platform.boxes[0].buttons, QString(QStringLiteral("OK")));
    QCOMPARE(platform.boxes[0].text,
             QString(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")));
}

void TestResultListScreen::showingAgainForgetsTheLastKey()
{
    ui::ScriptedPlatform platform;
    Panel panel;
    panel.screen.setLines(someLines());
    panel.find(QStringLiteral("rossi"));
    // The find left the selection on row 1. The reset must clear both the remembered key and the
    // entry, and put the selection back on the first line.
    panel.screen.resetFind();
    QCOMPARE(panel.screen.lastKey(), QString());
    QCOMPARE(panel.txtTrova->text(), QString());
    QCOMPARE(panel.screen.selectedRow(), 0);
}

void TestResultListScreen::doubleClickAsksForTheLineUnderTheMouse()
{
    Panel panel;
    panel.screen.setLines(someLines());
    QSignalSpy picks(&panel.screen, &ResultListScreen::pickRequested);
    doubleClickResult(panel.screen, 2);
    QCOMPARE(picks.count(), 1);
    // The signal gives the row, while the line's record index, 11, is read from the screen's
    // selection; the double click must therefore select the line too.
    QCOMPARE(picks[0][0].toInt(), 2);
    QCOMPARE(panel.screen.selectedRecordIndex(), 11); // Rossi Mario
}

void TestResultListScreen::closeButtonAsksToClose()
{
    Panel panel;
    QSignalSpy closes(&panel.screen, &ResultListScreen::closeRequested);
    QTest::mouseClick(panel.btnChiudi, Qt::LeftButton);
    // The screen only sends the request, once for each click; closing is left to whoever listens.
    QCOMPARE(closes.count(), 1);
}

void TestResultListScreen::printButtonPrintsTheTitleAndTheLinesInListOrder()
{
    ui::ScriptedPlatform platform;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    // Queued before the click, since the print dialog is asked while the click is being handled.
    platform.printAnswers.enqueue(pdf);
    Panel panel;
    panel.screen.setLines(someLines());
    QTest::mouseClick(panel.btnStampa, Qt::LeftButton);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QVERIFY(platform.boxes.isEmpty());
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString text = pdfText(pdf);
    QVERIFY(text.contains(QStringLiteral("Riepilogo di prova")));
    const qsizetype bianchi = text.indexOf(QStringLiteral("bianchi anna"));
    const qsizetype grossi = text.indexOf(QStringLiteral("Grossi Rita"));
    const qsizetype rossi = text.indexOf(QStringLiteral("Rossi Mario"));
    const qsizetype verdi = text.indexOf(QStringLiteral("Verdi Carlo"));
    // Only the first index needs this check: a missing text gives -1, which would break the rising
    // chain below.
    QVERIFY(bianchi >= 0);
    QVERIFY(bianchi < grossi && grossi < rossi && rossi < verdi);
}

void TestResultListScreen::everyCopyAskedIsPrintedInPageOrder()
{
    // Skipped at the start, because everything this test checks is read from the text of the PDF.
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ui::ScriptedPlatform platform;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    // The answer names the file and asks for 2 copies.
    platform.printAnswers.enqueue({pdf, 2});
    Panel panel;
    std::vector<ResultLine> lines;
    for (int number = 1; number <= 100; ++number)
        lines.push_back({QStringLiteral("Riga %1").arg(number, 3, 10, QLatin1Char('0')), number});
    panel.screen.setLines(std::move(lines));
    QTest::mouseClick(panel.btnStampa, Qt::LeftButton);

    // Two pages a copy, each copy whole before the next.
    const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 4);
    // Pages 0 and 2 begin a copy and the page after each ends it. Printed page by page instead, as
    // 1, 1, 2, 2, page 1 would hold Riga 001 again and not Riga 100.
    for (int page : {0, 2}) {
        QVERIFY(pages[page].contains(QStringLiteral("Riga 001")));
        QVERIFY(pages[page + 1].contains(QStringLiteral("Riga 100")));
    }
}

// Widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestResultListScreen)
#include "tst_resultlistscreen.moc"
