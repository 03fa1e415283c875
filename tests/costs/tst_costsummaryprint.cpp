// The printed cost summary: the pages laid out before painting, the copies
// entry, and the fonts on a real (PDF) printer.
#include "costs/screens/costsummaryprint.h"
#include "jobprinter.h"
#include "pdftext.h"

#include <QFontMetricsF>
#include <algorithm>
#include <QGuiApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace CostPrint;

namespace {

// The numbers are padded to three digits, so "Progetto 003" names one line only. The title has
// blanks around it to show that printing trims it, and the hour, minute and second have one digit
// each to show that the stamp pads them.
CostSummaryPrintData someSummary(int lineCount)
{
    CostSummaryPrintData data;
    data.scopeTitle = QStringLiteral(" Sport ");
    for (int i = 0; i < lineCount; ++i)
        data.lines << QStringLiteral("Progetto %1").arg(i + 1, 3, 10, QLatin1Char('0'));
    data.total = QStringLiteral("1250,75");
    data.intervalText = QStringLiteral("Dal   01/03/2017   al   31/03/2017");
    data.printedAt = QDateTime(QDate(2017, 4, 5), QTime(9, 7, 3));
    return data;
}

// Counts only the lines of the list, so a page that holds just the closing block gives 0.
QList<int> lineCounts(const QList<Page> &pages)
{
    QList<int> counts;
    for (const Page &page : pages)
        counts << int(std::count_if(page.texts.cbegin(), page.texts.cend(),
                                    [](const Text &text) { return text.font == Font::Line; }));
    return counts;
}

QList<int> linePositions(const Page &page)
{
    QList<int> positions;
    for (const Text &text : page.texts) {
        if (text.font == Font::Line)
            positions << text.y;
    }
    return positions;
}

} // namespace

// The first tests check layoutCostSummaryPrint with plain numbers and no printer. The later ones
// use a QPrinter that writes PDF, for resolution, fonts and copies in one file, and a JobPrinter,
// which shows how many jobs the copies make.
class TestCostSummaryPrint : public QObject
{
    Q_OBJECT

private slots:
    void listFlowsOverPages_data();
    void listFlowsOverPages();
    void titleOnlyOnTheFirstPageAndLinesInOrder();
    void closingLinesFollowTheList();
    void copiesEntry_data();
    void copiesEntry();
    void printerIsLandscapeAt1200Dpi();
    void longLinesShrinkToFitTheWidth();
    void copiesInAFileFollowOneAnother();
    void copiesOnAPrinterAreAJobEach_data();
    void copiesOnAPrinterAreAJobEach();
};

void TestCostSummaryPrint::listFlowsOverPages_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QList<int>>("linesPerPage");
    QTest::addColumn<int>("closingPage");
    QTest::addColumn<int>("totalY");

    // Page height 2000, line height 100: the first page holds lines from 300
    // while y < 1700 (14 lines), later pages from 200 (15 lines). The closing
    // block needs y + 600 <= 1800.
    QTest::newRow("one line") << 1 << QList<int>{1} << 0 << 500;
    // Nine lines run from 300 to 1100, so y is 1200 after them and 1200 + 600 = 1800 just fits.
    // The total comes one blank line lower, at 1300.
    QTest::newRow("closing fits just") << 9 << QList<int>{9} << 0 << 1300;
    // One more line makes it 1300 + 600 = 1900, so the whole block moves to a new page and is not
    // split.
    QTest::newRow("closing moves to a new page") << 10 << QList<int>{10, 0} << 1 << 200;
    QTest::newRow("full first page") << 14 << QList<int>{14, 0} << 1 << 200;
    // The fifteenth line stands at 200 on the second page, y is 300 after it, and the total goes
    // to 400.
    QTest::newRow("one line over") << 15 << QList<int>{14, 1} << 1 << 400;
    // 44 is 14 + 15 + 15, which fills three pages exactly and leaves the fourth to the closing
    // block.
    QTest::newRow("three pages") << 44 << QList<int>{14, 15, 15, 0} << 3 << 200;
}

void TestCostSummaryPrint::listFlowsOverPages()
{
    QFETCH(int, lines);
    QFETCH(QList<int>, linesPerPage);
    QFETCH(int, closingPage);
    QFETCH(int, totalY);

    const QList<Page> pages = layoutCostSummaryPrint(someSummary(lines), 2000, 100);
    QCOMPARE(lineCounts(pages), linesPerPage);
    // The index is valid because the comparison above has already fixed the number of pages.
    const QList<Text> &closing = pages[closingPage].texts;
    QVERIFY(closing.size() >= 3);
    // The total is the third text from the end; the interval and the stamp come after it.
    const Text &total = closing[closing.size() - 3];
    QCOMPARE(total.text, QStringLiteral("TOTALE COSTI:  1250,75"));
    QCOMPARE(total.y, totalY);
    // Nothing runs below the bottom margin.
    for (const Page &page : pages) {
        for (const Text &text : page.texts)
            QVERIFY2(text.y + 100 <= 2000 - Margin, qPrintable(text.text));
    }
}

void TestCostSummaryPrint::titleOnlyOnTheFirstPageAndLinesInOrder()
{
    // Twenty lines split into 14 and 6.
    const CostSummaryPrintData data = someSummary(20);
    const QList<Page> pages = layoutCostSummaryPrint(data, 2000, 100);
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages[0].texts.first(),
             (Text{Font::Title, 100, QStringLiteral("Riepilogo costi - Ambito: Sport")}));
    for (const Text &text : pages[1].texts)
        QVERIFY(text.font != Font::Title);

    QCOMPARE(linePositions(pages[0]).first(), 300);
    // The fourteenth line: 300 + 13 * 100.
    QCOMPARE(linePositions(pages[0]).last(), 1600);
    QCOMPARE(linePositions(pages[1]).first(), 200);
    QStringList printed;
    for (const Page &page : pages) {
        for (const Text &text : page.texts) {
            if (text.font == Font::Line)
                printed << text.text;
        }
    }
    // Joined across the pages, the texts equal the input, so no line is lost or repeated at the
    // page break.
    QCOMPARE(printed, data.lines);
}

void TestCostSummaryPrint::closingLinesFollowTheList()
{
    const QList<Page> pages = layoutCostSummaryPrint(someSummary(3), 2000, 100);
    QCOMPARE(pages.size(), 1);
    const QList<Text> &texts = pages[0].texts;
    // The last line is at 500, so y is 600 after it.
    QCOMPARE(texts.mid(texts.size() - 3), (QList<Text>{
        {Font::Closing, 700, QStringLiteral("TOTALE COSTI:  1250,75")},
        {Font::Closing, 900, QStringLiteral("INTERVALLO SELEZIONATO: Dal   01/03/2017   al   31/03/2017")},
        {Font::Stamp, 1100, QStringLiteral("Stampa eseguita in data 05/04/2017 alle ore 09:07:03")},
    }));
}

void TestCostSummaryPrint::copiesEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("copies");

    QTest::newRow("default") << "1" << 1;
    QTest::newRow("three") << "3" << 3;
    QTest::newRow("blanks around") << " 2 " << 2;
    QTest::newRow("letters") << "due" << 1;
    QTest::newRow("blanks only") << "   " << 1;
    QTest::newRow("empty") << "" << 1;
    // QString::toInt would read this as 2, so the entry must be checked for digits before it is
    // converted.
    QTest::newRow("sign") << "+2" << 1;
    QTest::newRow("zero") << "0" << 1;
    // The digits are fine but the value does not fit an int, so it falls back to one copy as the
    // other invalid entries do.
    QTest::newRow("too large for a whole number") << "99999999999" << 1;
}

void TestCostSummaryPrint::copiesEntry()
{
    QFETCH(QString, entry);
    QFETCH(int, copies);
    QCOMPARE(copiesFromEntry(entry), copies);
}

void TestCostSummaryPrint::printerIsLandscapeAt1200Dpi()
{
    QPrinter printer(QPrinter::HighResolution);
    // Writing PDF needs no printer installed on the machine that runs the tests.
    printer.setOutputFormat(QPrinter::PdfFormat);
    prepareCostSummaryPrinter(printer);
    QCOMPARE(printer.resolution(), Resolution);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(printer.width() > printer.height());
    const int h = costPrintLineHeight(printer);
    // 14 points at 1200 dpi is about 233 units; a line is a little taller.
    QVERIFY2(h > 233 && h < 350, qPrintable(QString::number(h)));
}

void TestCostSummaryPrint::longLinesShrinkToFitTheWidth()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    prepareCostSummaryPrinter(printer);
    const int available = printer.width() - 2 * Margin;

    const QStringList shortLines = {QStringLiteral("Progetto breve")};
    QCOMPARE(costPrintFont(Font::Line, printer, shortLines).pointSizeF(), 10.0);

    // A summary line: 160 characters of columns, then the amount.
    const QStringList longLines = {QString(160, u'x') + QStringLiteral("1234567,89")};
    // The font is chosen from the lines to print: it stays at 10 points when they fit and gets
    // smaller when they do not.
    const QFont fitted = costPrintFont(Font::Line, printer, longLines);
    QVERIFY(fitted.pointSizeF() < 10.0);
    // The metrics are taken on the printer, because the width in its units depends on its
    // resolution.
    QVERIFY(QFontMetricsF(fitted, &printer).horizontalAdvance(longLines.first()) <= available);
}

void TestCostSummaryPrint::copiesInAFileFollowOneAnother()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("riepilogo.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Set as a caller might have left it. If it stayed at 3, the three copies drawn below could
    // come out as nine.
    printer.setCopyCount(3);
    prepareCostSummaryPrinter(printer);

    // Each copy carries the moment it was drawn.
    QDateTime moment(QDate(2017, 4, 5), QTime(9, 0, 0));
    int copiesDone = 0;
    // The first callback moves the clock on by a second before returning it, so the copies are
    // stamped 09:00:01, 09:00:02 and 09:00:03. The second counts the copies finished.
    QVERIFY(printCostSummaryCopies(printer, someSummary(3), 3,
                                   [&] { return moment = moment.addSecs(1); },
                                   [&] { ++copiesDone; }));
    QCOMPARE(copiesDone, 3);
    // The file holds the copies; the printer is not to multiply them again.
    QCOMPARE(printer.copyCount(), 1);
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    // pdftotext ends each page with a form feed, so the empty part after the last one is dropped.
    // Three lines fit on one page, so pages and copies are equal in number.
    const QStringList pages = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 3);
    for (int copy = 0; copy < 3; ++copy) {
        // The title at the top shows that each copy begins on a page of its own.
        QVERIFY2(pages[copy].startsWith(QStringLiteral("Riepilogo costi - Ambito: Sport")),
                 qPrintable(pages[copy]));
        QVERIFY2(pages[copy].contains(QStringLiteral("Progetto 003")), qPrintable(pages[copy]));
        const QString stamp = QStringLiteral("alle ore 09:00:0%1").arg(copy + 1);
        QVERIFY2(pages[copy].contains(stamp), qPrintable(pages[copy]));
    }
}

void TestCostSummaryPrint::copiesOnAPrinterAreAJobEach_data()
{
    QTest::addColumn<int>("copies");
    QTest::newRow("one copy") << 1;
    QTest::newRow("three copies") << 3;
}

void TestCostSummaryPrint::copiesOnAPrinterAreAJobEach()
{
    QFETCH(int, copies);

    JobPrinter printer;
    printer.setCopyCount(copies);
    prepareCostSummaryPrinter(printer);
    QDateTime moment(QDate(2017, 4, 5), QTime(9, 0, 0));
    int copiesDone = 0;

    QVERIFY(printCostSummaryCopies(printer, someSummary(3), copies,
                                   [&] { return moment = moment.addSecs(1); },
                                   [&] { ++copiesDone; }));

    // One job per copy: each has its own begin and end of painting, unlike the PDF, where the
    // copies are pages of one document.
    QCOMPARE(printer.jobs().size(), copies);
    QCOMPARE(copiesDone, copies);
    // Each job is one copy of one page, stamped when it printed; the printer
    // is not to make each of them n times over.
    QCOMPARE(printer.copyCount(), 1);
    for (int copy = 0; copy < copies; ++copy) {
        const PrintJob &job = printer.jobs()[copy];
        // A job starts with one page and newPage adds to it, so 1 means that no page was added for
        // the next copy.
        QCOMPARE(job.pages, 1);
        QCOMPARE(job.texts.first(), QStringLiteral("Riepilogo costi - Ambito: Sport"));
        QVERIFY2(job.texts.contains(QStringLiteral("Progetto 003")), qPrintable(job.texts.join(u'|')));
        // The stamp is the last text drawn, and its second differs for each job, so the time was
        // asked for anew and not taken once for all copies.
        QCOMPARE(job.texts.last(),
                 QStringLiteral("Stampa eseguita in data 05/04/2017 alle ore 09:00:0%1").arg(copy + 1));
    }
}

// Fonts and their metrics need a GUI application, so this test cannot use the main without one.
QTEST_MAIN(TestCostSummaryPrint)
#include "tst_costsummaryprint.moc"
