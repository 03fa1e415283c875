/*
 * Qt Test cases that drive three dialogs (help, information, credits) through simulated mouse and
 * keyboard input and then read back widget state. Child widgets are looked up by object name, so
 * those names are part of what the tests depend on. Where a click opens something, a
 * ui::ScriptedPlatform is created before the dialog and its openedUrls list is compared with the
 * expected addresses. The data-driven tests choose their dialog through makeLinkScreen.
 */
#include "records/programfolder.h"
#include "settings.h"
#include "shell/screens/guida.h"
#include "shell/screens/info.h"
#include "shell/screens/splash.h"
#include "ui/scriptedplatform.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The information screen ("info") or the credits screen ("splash").
std::unique_ptr<QDialog> makeLinkScreen(const QString &screen)
{
    // No name is rejected: anything other than "info" yields the credits screen, so a mistyped
    // data row would test that one.
    if (screen == QLatin1String("info"))
        return std::make_unique<TfrmInfo>();
    return std::make_unique<TfrmSplash>();
}

} // namespace

// The help, information and credits screens and their links.
class TestHelpScreens : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its rows by the _data suffix. Rename both together, or QFETCH
    // finds no data.
    void linksHandTheirAddressToTheSystem_data();
    void linksHandTheirAddressToTheSystem();
    void helpPdfIsFoundInAFolderWithBlanks();
    void linkTurnsOrangeWhileHeld();
    void helpPageShowsItsTitleAndParagraphs();
    void helpTextIsReadWithTheArrows();
    void informationAndCreditsKeepTheirSize_data();
    void informationAndCreditsKeepTheirSize();
};

void TestHelpScreens::linksHandTheirAddressToTheSystem_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("url");
    // TolerantMode lets the blanks in the subject and body stand unescaped here; QUrl encodes them
    // while parsing.
    const QUrl mail(QStringLiteral("mailto:") + QString::fromUtf8(settings::contactEmail)
                        + QStringLiteral("?subject=Software Tramavia&body=Salve, desidererei avere le "
                                         "seguenti informazioni sul software in oggetto:"),
                    QUrl::TolerantMode);
    const QUrl web(QString::fromUtf8(settings::webAddress));
    // Values follow the column order: screen, control, url. On the information screen lnkWeb leads
    // to the mail address, on the credits screen to the web address.
    QTest::newRow("information link") << "info" << "lnkWeb" << mail;
    QTest::newRow("information picture") << "info" << "imgEmail" << mail;
    QTest::newRow("credits link") << "splash" << "lnkWeb" << web;
    QTest::newRow("credits picture") << "splash" << "imgWeb" << web;
}

void TestHelpScreens::linksHandTheirAddressToTheSystem()
{
    QFETCH(QString, screen);
    QFETCH(QString, control);
    QFETCH(QUrl, url);
    ui::ScriptedPlatform platform;
    const std::unique_ptr<QDialog> dialog = makeLinkScreen(screen);
    dialog->show();
    auto *clickable = dialog->findChild<QWidget *>(control);
    // A missing control ends the test here, before the click dereferences it.
    QVERIFY(clickable);
    QTest::mouseClick(clickable, Qt::LeftButton, {}, clickable->rect().center());
    // Comparing the whole list also fails if one click opens the address twice.
    QCOMPARE(platform.openedUrls, QList<QUrl>{url});
}

void TestHelpScreens::helpPdfIsFoundInAFolderWithBlanks()
{
    QTemporaryDir base;
    // Both path levels contain a blank, and mkpath creates the two of them. No Guida.pdf is
    // written there, since only the address is compared.
    const QString folder = base.filePath(QStringLiteral("Programmi condivisi/Tramavia 2"));
    QVERIFY(QDir().mkpath(folder));
    setProgramFolder(folder);
    ui::ScriptedPlatform platform;
    TfrmGuida screen;
    screen.show();
    for (const char *control : {"lnkWeb", "imgPDF"}) {
        auto *clickable = screen.findChild<QWidget *>(QString::fromLatin1(control));
        QTest::mouseClick(clickable, Qt::LeftButton, {}, clickable->rect().center());
    }
    const QUrl pdf = QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("Guida.pdf")));
    // One entry for each of the two clicks, link first and then picture.
    QCOMPARE(platform.openedUrls, QList<QUrl>({pdf, pdf}));
    // Replaces the folder before base goes out of scope and deletes the directory.
    setProgramFolder(QString());
}

void TestHelpScreens::linkTurnsOrangeWhileHeld()
{
    ui::ScriptedPlatform platform;
    TfrmSplash screen;
    screen.show();
    auto *link = screen.findChild<QLabel *>(QStringLiteral("lnkWeb"));
    auto *picture = screen.findChild<QWidget *>(QStringLiteral("imgWeb"));
    QVERIFY(link->styleSheet().contains(QStringLiteral("darkblue")));
    // Press and release are sent separately so the colour can be read in between. The picture is
    // pressed, yet it is the link's style that changes.
    QTest::mousePress(picture, Qt::LeftButton, {}, picture->rect().center());
    QVERIFY(link->styleSheet().contains(QStringLiteral("orange")));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, picture->rect().center());
    QVERIFY(link->styleSheet().contains(QStringLiteral("darkblue")));
}

void TestHelpScreens::helpPageShowsItsTitleAndParagraphs()
{
    TfrmGuida screen;
    QCOMPARE(screen.size(), QSize(670, 572));
    screen.setPage(QStringLiteral("Titolo."), QStringLiteral("Primo.\r\n\r\nSecondo."));
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), QStringLiteral("Titolo."));
    // Each "\r\n" becomes a single block break, so the page has three blocks, the middle one
    // empty.
    QCOMPARE(screen.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText(),
             QStringLiteral("Primo.\n\nSecondo."));
    QVERIFY(screen.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->isReadOnly());
}

// The arrows move a caret through the page, word by word and line by line,
// and type nothing into it.
void TestHelpScreens::helpTextIsReadWithTheArrows()
{
    TfrmGuida screen;
    screen.setPage(QStringLiteral("Titolo."), QStringLiteral("Primo paragrafo.\r\n\r\nSecondo."));
    screen.show();
    auto *body = screen.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"));
    body->setFocus();
    QCOMPARE(body->textCursor().position(), 0);
    QTest::keyClick(body, Qt::Key_Right, Qt::ControlModifier);
    QCOMPARE(body->textCursor().position(), 6); // after "Primo "
    // Two steps down: from block 0 to the empty block 1, then to block 2, "Secondo."
    QTest::keyClick(body, Qt::Key_Down);
    QTest::keyClick(body, Qt::Key_Down);
    QCOMPARE(body->textCursor().blockNumber(), 2);
    QTest::keyClick(body, Qt::Key_X);
    QCOMPARE(body->toPlainText(), QStringLiteral("Primo paragrafo.\n\nSecondo."));
}

void TestHelpScreens::informationAndCreditsKeepTheirSize_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("information") << "info";
    QTest::newRow("credits") << "splash";
}

void TestHelpScreens::informationAndCreditsKeepTheirSize()
{
    QFETCH(QString, screen);
    ui::ScriptedPlatform platform;
    const std::unique_ptr<QDialog> dialog = makeLinkScreen(screen);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // A single border: the window can be neither stretched nor shrunk.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QCOMPARE(dialog->size(), dialog->minimumSize());
    // QWidget::resize clamps to the minimum and maximum size, so asking for 200 more in width and
    // 100 more in height changes nothing.
    dialog->resize(dialog->width() + 200, dialog->height() + 100);
    QCOMPARE(dialog->size(), dialog->minimumSize());
}

// Supplies main() with the QApplication that widgets need. The .moc include follows because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestHelpScreens)
#include "tst_helpscreens.moc"
