#include "help/helppages.h"
#include "pdftext.h"
#include "records/programfolder.h"
#include "screendriver.h"
#include "shell/screens/application.h"
#include "shell/screens/avvio.h"
#include "ui/helppage.h"
#include "ui/scriptedplatform.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

// The guide Guida.pdf that the build writes into the program folder: it holds
// every help page, and it is the file the help screens' link opens.
class TestGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void helpScreenAndGuideSayTheSame_data();
    void helpScreenAndGuideSayTheSame();
    void contentsGiveThePageOfEachChapter();

private:
    static QString oneLine(const QString &text) { return text.simplified(); }
    QStringList guidePages(const QString &path);
};

void TestGuide::initTestCase()
{
    if (!havePdfToText())
        QFAIL("pdftotext (poppler-utils) is needed to read the guide");
    setProgramFolder(QStringLiteral(TRAMAVIA_PROGRAM_DIR));
    prepareApplication();
}

void TestGuide::cleanupTestCase()
{
    setProgramFolder(QString());
}

QStringList TestGuide::guidePages(const QString &path)
{
    QStringList pages = pdfText(path).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

void TestGuide::helpScreenAndGuideSayTheSame_data()
{
    QTest::addColumn<HelpTopic>("topic");
    for (const HelpPage &page : helpPages())
        QTest::newRow(qPrintable(page.title)) << page.topic;
}

// The page a help button opens, as the user reads it on the help screen, is
// in the guide that the screen's link hands to the system.
void TestGuide::helpScreenAndGuideSayTheSame()
{
    QFETCH(HelpTopic, topic);
    ui::ScriptedPlatform platform;
    QString title, body;
    platform.modalHandlers.enqueue([&](QDialog &screen) {
        title = control<QLabel>(screen, QStringLiteral("lblTitolo"))->text();
        body = control<QPlainTextEdit>(screen, QStringLiteral("txtGuida"))->toPlainText();
        click(screen, QStringLiteral("lnkWeb"));
        screen.accept();
    });
    ui::showHelpPage(topic);
    QCOMPARE(platform.modalScreens, QStringList{QStringLiteral("TfrmGuida")});
    QCOMPARE(platform.openedUrls.size(), 1);

    const QString guide = platform.openedUrls.first().toLocalFile();
    QCOMPARE(QFileInfo(guide).canonicalFilePath(),
             QFileInfo(QStringLiteral(TRAMAVIA_PROGRAM_DIR "/Guida.pdf")).canonicalFilePath());
    const QString text = oneLine(pdfText(guide));
    QVERIFY2(text.contains(title), qPrintable(title));
    const QStringList paragraphs = body.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), helpPage(topic).paragraphs.size());
    for (const QString &paragraph : paragraphs)
        QVERIFY2(text.contains(oneLine(paragraph)), qPrintable(paragraph));
}

// The contents page lists every chapter with the page it starts on.
void TestGuide::contentsGiveThePageOfEachChapter()
{
    const QStringList pages = guidePages(QStringLiteral(TRAMAVIA_PROGRAM_DIR "/Guida.pdf"));
    QVERIFY(pages.size() >= 2 + helpPages().size());
    QVERIFY(pages[0].contains(QStringLiteral("Guida all'utilizzo del software")));
    QVERIFY(pages[1].contains(QStringLiteral("Indice")));

    for (int k = 0; k < helpPages().size(); ++k) {
        const QString heading = QString::number(k + 1) + QStringLiteral(". ") + helpPages()[k].title;
        const QRegularExpression entry(QRegularExpression::escape(heading) + QStringLiteral("\\s+(\\d+)"));
        const QRegularExpressionMatch found = entry.match(pages[1]);
        QVERIFY2(found.hasMatch(), qPrintable(heading));
        const int page = found.captured(1).toInt();
        QVERIFY2(page >= 3 && page <= pages.size(), qPrintable(heading));
        QVERIFY2(pages[page - 1].trimmed().startsWith(heading), qPrintable(heading));
        // Every page after the title page carries its number at the foot.
        QVERIFY(pages[page - 1].trimmed().endsWith(QString::number(page)));
    }
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
