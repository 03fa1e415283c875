// The printed list: prepared pages of the template and the PDF printed from
// them through the print dialog.
#include "lists/screens/listreport.h"
#include "pdftext.h"
#include "ui/scriptedplatform.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Line i reads "Riga 001", "Riga 002" and so on, the number padded with zeros to three digits, so
// the lines also sort in their own order up to 999. A count of 0 gives an empty list.
QStringList numberedLines(int count)
{
    QStringList lines;
    // Counting starts at 1 so that the number in a line is its place on paper: "Riga 053" is the
    // 53rd line printed.
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Riga %1  Rossi Mario  C.F. RSSMRA80A01H501U").arg(i, 3, 10,
                                                                                   QChar(u'0'));
    return lines;
}

// Copies the items of that name in the order the page holds them. A page without any gives an
// empty list, so the tests check the size before they index the result.
QList<report::Item> itemsOn(const report::PreparedPage &page, const QString &name)
{
    QList<report::Item> found;
    for (const report::Item &item : page.items) {
        if (item.name == name)
            found << item;
    }
    return found;
}

// A line with every run of blanks as one blank: text extraction from a PDF
// does not keep the padding of the columns.
QString oneBlank(QString line)
{
    // The pattern takes blanks only. Line ends and form feeds stay, and the PDF test needs both to
    // tell lines and pages apart.
    return line.replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
}

} // namespace

// The list is looked at in two stages. prepareListReport gives pages whose items can be measured
// in millimetres for a given date; PrintListReport goes on through the print dialog, which a
// scripted platform answers, and the resulting PDF is read back as text.
class TestListReport : public QObject
{
    Q_OBJECT

private slots:
    void hundredLinesFillTwoLandscapePages();
    void anEmptyListPrintsTitleAndFooterOnly();
    void longListsContinueOnFullPages();
    void printedPdfHoldsTheLines();
    void printingTwiceGivesTheSameContent();
    void cancelledDialogPrintsNothing();
};

void TestListReport::hundredLinesFillTwoLandscapePages()
{
    const QStringList lines = numberedLines(100);
    const report::PreparedReport prepared =
        prepareListReport(QStringLiteral("Riepilogo lavoratori in archivio"), lines, QDate(2026, 12, 14));

    QCOMPARE(prepared.page.orientation, QPageLayout::Landscape);
    // This area bounds the positions below: the title, 273 wide from 2, ends 2 mm short of its
    // right edge, and no item may pass its height of 190.
    QCOMPARE(prepared.page.printableSizeMm(), QSizeF(277, 190));
    QCOMPARE(prepared.pages.size(), 2);

    // The title once, at the top of the first page.
    const QList<report::Item> titles = prepared.itemsNamed(QStringLiteral("txtTitolo"));
    // A failed QCOMPARE leaves the test, so titles[0] is read only when there is a title.
    QCOMPARE(titles.size(), 1);
    QCOMPARE(itemsOn(prepared.pages[0], QStringLiteral("txtTitolo")).size(), 1);
    QCOMPARE(titles[0].text, QString(QStringLiteral("Riepilogo lavoratori in archivio")));
    QCOMPARE(titles[0].rect, QRectF(2, 1, 273, 5));
    QCOMPARE(titles[0].font.family, QString(QStringLiteral("Verdana")));
    QVERIFY(titles[0].font.bold);

    // The lines in list order, split between the pages, one line height apart.
    const QList<report::Item> firstPage = itemsOn(prepared.pages[0], QStringLiteral("txtRiepilogo"));
    const QList<report::Item> secondPage = itemsOn(prepared.pages[1], QStringLiteral("txtRiepilogo"));
    // The title takes the first 8 mm, so 53 lines of 3.392 end at 187.776; a 54th would end at
    // 191.168, past the 190 available. The other 47 go to the second page.
    QCOMPARE(firstPage.size(), 53);
    QCOMPARE(secondPage.size(), 47);
    QStringList printed;
    for (const report::Item &item : prepared.itemsNamed(QStringLiteral("txtRiepilogo")))
        printed << item.text;
    // Joined over both pages, the texts must equal the input, which rules out a line lost, doubled
    // or moved at the page break.
    QCOMPARE(printed, lines);
    QCOMPARE(firstPage[0].rect.top(), 8.0);
    QCOMPARE(firstPage[0].rect.left(), 3.0);
    QCOMPARE(firstPage[0].font.family, QString(QStringLiteral("Courier New")));
    QCOMPARE(firstPage[0].font.pointSize, 8.0);
    QVERIFY(qAbs(firstPage[1].rect.top() - firstPage[0].rect.top() - 3.392) < 0.001);
    QCOMPARE(secondPage[0].rect.top(), 0.0);
    for (const report::PreparedPage &page : prepared.pages) {
        // The small allowance is for rounding in the added line heights. Title and footer are held
        // to the same limit.
        for (const report::Item &item : page.items)
            QVERIFY2(item.rect.bottom() <= 190.0 + 1e-6, qPrintable(item.text));
    }

    // The footer once, after the 100th line, on the second page.
    const QList<report::Item> footers = itemsOn(prepared.pages[1], QStringLiteral("txtPagina"));
    QCOMPARE(footers.size(), 1);
    // One footer in the whole report and one on the second page together mean there is none on the
    // first.
    QCOMPARE(prepared.itemsNamed(QStringLiteral("txtPagina")).size(), 1);
    QCOMPARE(footers[0].text, QString(QStringLiteral("Stampa eseguita in data 14/12/2026")));
    QVERIFY(footers[0].rect.top() > secondPage.last().rect.bottom());
    QCOMPARE(prepared.pages[1].items.last().name, QString(QStringLiteral("txtPagina")));
}

void TestListReport::anEmptyListPrintsTitleAndFooterOnly()
{
    const report::PreparedReport prepared =
        prepareListReport(QStringLiteral("Riepilogo progetti in archivio"), {}, QDate(2026, 12, 14));
    QCOMPARE(prepared.pages.size(), 1);
    QCOMPARE(prepared.pages[0].items.size(), 2);
    QCOMPARE(prepared.pages[0].items[0].name, QString(QStringLiteral("txtTitolo")));
    QCOMPARE(prepared.pages[0].items[1].name, QString(QStringLiteral("txtPagina")));
    // The title band, the empty data band's 10 units, then the footer band.
    QVERIFY(qAbs(prepared.pages[0].items[1].rect.top() - (8 + 10 / 3.7795 + 2)) < 0.001);
}

void TestListReport::longListsContinueOnFullPages()
{
    const report::PreparedReport prepared =
        prepareListReport(QStringLiteral("Titolo"), numberedLines(200), QDate(2026, 12, 14));
    QCOMPARE(prepared.pages.size(), 4);
    // Without the title a page starts at 0 and takes 56 lines, ending at 189.952; a 57th would not
    // fit. The 200 lines fall as 53, 56, 56 and 35.
    QCOMPARE(itemsOn(prepared.pages[1], QStringLiteral("txtRiepilogo")).size(), 56);
    QCOMPARE(itemsOn(prepared.pages[2], QStringLiteral("txtRiepilogo")).size(), 56);
    QCOMPARE(itemsOn(prepared.pages[3], QStringLiteral("txtRiepilogo")).size(), 200 - 53 - 56 - 56);
    QCOMPARE(itemsOn(prepared.pages[3], QStringLiteral("txtPagina")).size(), 1);
}

void TestListReport::printedPdfHoldsTheLines()
{
    ui::ScriptedPlatform platform;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    // The answer must be queued before printing, because the dialog is asked inside
    // PrintListReport. An empty queue afterwards shows that it was.
    platform.printAnswers.enqueue(pdf);

    PrintListReport(QStringLiteral("Riepilogo contratti in scadenza o scaduti"), numberedLines(100));

    QVERIFY(platform.printAnswers.isEmpty());
    QVERIFY(platform.boxes.isEmpty());
    QVERIFY(QFile(pdf).size() > 0);
    // The skip comes after the checks that need no text, so they still run where the tool is
    // absent.
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString text = oneBlank(pdfText(pdf));
    // pdftotext closes each page with a form feed: two pages give two of them, and the split gives
    // a third, empty piece.
    QCOMPARE(text.count(QChar(u'\f')), 2);
    const QStringList pages = text.split(QChar(u'\f'));
    QVERIFY(pages[0].contains(QStringLiteral("Riepilogo contratti in scadenza o scaduti")));
    QVERIFY(!pages[1].contains(QStringLiteral("Riepilogo contratti")));
    const QStringList lines = numberedLines(100);
    QVERIFY(pages[0].contains(oneBlank(lines[0]) + QStringLiteral("\n")));
    QVERIFY(pages[0].contains(QStringLiteral("Riga 053")));
    QVERIFY(pages[1].contains(QStringLiteral("Riga 054")));
    QVERIFY(pages[1].contains(oneBlank(lines[99]) + QStringLiteral("\n")));
    QVERIFY(pages[1].contains(QStringLiteral("Stampa eseguita in data 14/12/2026")));
    // Both texts were found just above, so neither index is -1 and the comparison really tells
    // their order.
    QVERIFY(pages[1].indexOf(QStringLiteral("Riga 100")) < pages[1].indexOf(QStringLiteral("Stampa eseguita")));
}

void TestListReport::printingTwiceGivesTheSameContent()
{
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    ui::ScriptedPlatform platform;
    QTemporaryDir dir;
    // The answers are taken in turn, so the first print goes to 1.pdf and the second to 2.pdf.
    platform.printAnswers << dir.filePath(QStringLiteral("1.pdf")) << dir.filePath(QStringLiteral("2.pdf"));
    PrintListReport(QStringLiteral("Titolo"), numberedLines(3));
    PrintListReport(QStringLiteral("Titolo"), numberedLines(3));
    const QString first = oneBlank(pdfText(dir.filePath(QStringLiteral("1.pdf"))));
    // Without this count two empty extractions would pass as equal.
    QCOMPARE(first.count(QStringLiteral("Riga 001")), 1);
    QCOMPARE(oneBlank(pdfText(dir.filePath(QStringLiteral("2.pdf")))), first);
}

void TestListReport::cancelledDialogPrintsNothing()
{
    // A dialog that had already chosen a PDF file when the user cancelled it:
    // nothing may be painted into that file.
    struct CancellingPlatform : ui::ScriptedPlatform {
        QString pdf;
        bool printDialog(QPrinter &printer) override
        {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            // False is the dialog's answer for a cancel; the printer, though, is already set up to
            // write the file.
            return false;
        }
    } platform;
    QTemporaryDir dir;
    platform.pdf = dir.filePath(QStringLiteral("annullata.pdf"));
    PrintListReport(QStringLiteral("Titolo"), numberedLines(3));
    QVERIFY(platform.boxes.isEmpty());
    // Existence is tested, not size, because merely starting to paint would already create the
    // file.
    QVERIFY(!QFile::exists(platform.pdf));
}

QTEST_MAIN(TestListReport)
#include "tst_listreport.moc"
