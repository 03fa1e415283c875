/*
 * Drives the running program by clicking its widgets, and checks which screens appear, in what
 * order and with what texts. Qt Test calls init() before each test row and cleanup() after it, so
 * a row begins with a new folder, a new scripted platform, a freshly written password store and a
 * program waiting at its login. Tests that go on from there use logIn() and clickPicture(), which
 * act on the screens held by m_screens. The scripted platform records opened addresses, modal
 * screens and message boxes, and gives a modal screen to the next queued handler if there is one.
 */
#include "art/programicon.h"
#include "attachments/screens/allegacartella.h"
#include "checks/screens/carta.h"
#include "checks/screens/codfisc.h"
#include "checks/screens/iban.h"
#include "checks/screens/partitaiva.h"
#include "costs/screens/menuriepilogopagamenti.h"
#include "costs/screens/rieppagamenti.h"
#include "projects/screens/calendario.h"
#include "projects/screens/creartf.h"
#include "projects/screens/expreferti.h"
#include "projects/screens/menureferti.h"
#include "projects/screens/progettiscaduti.h"
#include "projects/screens/referti.h"
#include "projects/screens/trovaprogetti.h"
#include "settings.h"
#include "shell/screens/application.h"
#include "shell/screens/avvio.h"
#include "shell/screens/cambiapassword.h"
#include "shell/screens/guida.h"
#include "shell/screens/info.h"
#include "shell/screens/password.h"
#include "shell/passwordstore.h"
#include "shell/screens/splash.h"
#include "staff/screens/anteprimaistruttore.h"
#include "staff/screens/darinnovare.h"
#include "staff/screens/expistruttori.h"
#include "staff/screens/istruttori.h"
#include "staff/screens/stampaistruttore.h"
#include "staff/screens/trovaistruttori.h"
#include "screendriver.h"
#include "everyscreen.h"
#include "testfolder.h"
#include "ui/helppage.h"
#include "ui/scriptedplatform.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

// The start-up, the start screen and the hand-overs between the single screens.
class TestStartScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test does not run a slot ending in _data as a test. It calls it to fill the table of the
    // slot named before the suffix, which then runs once for each row.
    void everyScreenHasItsCaption_data();
    void everyScreenHasItsCaption();
    void singleScreensAreMadeWhenFirstWanted();
    void loginThenTilesHandOverAndComeBack_data();
    void loginThenTilesHandOverAndComeBack();
    void pictureLinksOpenTheirAddresses();
    void helpOpensAFreshPageEachTime();
    void tileOfAnEmptyApplicationReturnsOnClose();
    void standardButtonsSpeakItalian();
    void exitAndWindowCloseEndTheProgram_data();
    void exitAndWindowCloseEndTheProgram();
    void everyHelpButtonOpensItsOwnPage();
    void cornerPicturesSitInTheirCorners();
    void windowIconIsSetOnceTheLoginIsDrawn();

private:
    // Takes the object name of a widget on the start screen and clicks its centre. A failed
    // QVERIFY2 leaves only this helper: the test is marked as failed, but the caller carries on
    // with its next statement.
    void clickPicture(const char *name)
    {
        auto *picture = m_screens->avvio()->findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY2(picture, name);
        QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
    }
    // Enters the password that init() stored, so the two literals must stay equal. The text is set
    // in one go, replacing whatever the entry held, and the click on the button then submits it.
    void logIn()
    {
        auto *entry = m_screens->password()->findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        entry->setText(QStringLiteral("parolainiziale"));
        QTest::mouseClick(m_screens->password()->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    }

    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<Screens> m_screens;
};

void TestStartScreen::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    // The store is written before the program starts. If writing fails, QVERIFY returns here,
    // m_screens stays null and Qt Test skips the test function for this row.
    QVERIFY(writeFirstPasswordStore(passwordStorePath(), QStringLiteral("parolainiziale")));
    m_screens = startProgram();
}

void TestStartScreen::cleanup()
{
    // The screens go first, while the platform and the folder they were started with still exist.
    // The order is the reverse of init().
    m_screens.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestStartScreen::everyScreenHasItsCaption_data()
{
    // The column holds a function instead of a widget, so a screen is built only when its own row
    // runs, after init() has prepared that row.
    QTest::addColumn<std::function<QWidget *()>>("make");
    QTest::addColumn<QString>("caption");
    for (const ProgramScreen &screen : everyScreen())
        QTest::newRow(screen.name) << screen.make << QString::fromUtf8(screen.caption);
}

void TestStartScreen::everyScreenHasItsCaption()
{
    QFETCH(std::function<QWidget *()>, make);
    QFETCH(QString, caption);
    // The test owns the new screen and deletes it on leaving, also when a comparison fails and
    // returns early.
    std::unique_ptr<QWidget> screen(make());
    QCOMPARE(screen->windowTitle(), caption);
    // The row's name doubles as the expected object name, so an entry of everyScreen() has to be
    // named exactly like the screen it makes.
    QCOMPARE(screen->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    // Even the narrow windows show their whole caption, beside the frame's
    // icon and up to three buttons.
    if (screen->layout())
        screen->layout()->activate();
    const QFontMetrics titleFont(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    // The allowance is four squares of 32 pixels, 128 in all. A caption that measures 200 pixels
    // in the title font therefore needs a screen at least 328 wide. On failure the actual width is
    // printed.
    QVERIFY2(screen->width() >= titleFont.horizontalAdvance(caption) + 4 * 32,
             qPrintable(QString::number(screen->width())));
}

void TestStartScreen::singleScreensAreMadeWhenFirstWanted()
{
    // Only the login screen exists, and shows, at first.
    QCOMPARE(m_screens->creationOrder(), QStringList{QStringLiteral("TfrmPassword")});
    QVERIFY(m_screens->password()->isVisible());
    QStringList others;
    // Searching the application's own windows also finds a screen that creationOrder() might not
    // report. The names are collected so that a failure lists the screens that were made too
    // early.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName().startsWith(QLatin1String("Tfrm")) && window != m_screens->password())
            others << window->objectName();
    }
    QVERIFY2(others.isEmpty(), qPrintable(others.join(u' ')));

    // Each screen comes into being when the user first goes there, once.
    logIn();
    clickPicture("imgArchivio");
    m_screens->menuReferti()->close();
    clickPicture("imgAnagrafica");
    QWidget *staffCard = m_screens->istruttori();
    // Closing must only hide the screen. The next click has to bring back the same object, which
    // the pointer comparison below proves; a screen deleted on close would leave staffCard
    // dangling.
    staffCard->close();
    clickPicture("imgAnagrafica");
    QCOMPARE(m_screens->istruttori(), staffCard);
    QVERIFY(staffCard->isVisible());
    // The staff screen was opened twice but stands in the list once, so the list records creations
    // and not visits.
    QCOMPARE(m_screens->creationOrder(),
             QStringList({QStringLiteral("TfrmPassword"), QStringLiteral("TfrmAvvio"), QStringLiteral("TfrmMenuReferti"), QStringLiteral("TfrmIstruttori")}));
}

void TestStartScreen::loginThenTilesHandOverAndComeBack_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("screen");
    // Three prefixes times three applications give nine rows. For example, "btn" makes the row
    // btnArchivio, which must lead to TfrmMenuReferti just as imgArchivio and infArchivio do.
    for (const char *suffix : {"img", "btn", "inf"}) {
        const QString prefix = QString::fromLatin1(suffix);
        QTest::addRow("%sAnagrafica", suffix) << prefix + QStringLiteral("Anagrafica") << "TfrmIstruttori";
        QTest::addRow("%sArchivio", suffix) << prefix + QStringLiteral("Archivio") << "TfrmMenuReferti";
        QTest::addRow("%sRiepilogo", suffix) << prefix + QStringLiteral("Riepilogo") << "TfrmMenuRiepilogoPagamenti";
    }
}

void TestStartScreen::loginThenTilesHandOverAndComeBack()
{
    QFETCH(QString, picture);
    QFETCH(QString, screen);
    logIn();
    TfrmAvvio *start = m_screens->avvio();
    QVERIFY(start->isVisible());
    QVERIFY(!m_screens->password()->isVisible());

    clickPicture(picture.toLatin1().constData());
    QWidget *application = nullptr;
    // The screen is looked up by object name among the existing windows, not through m_screens,
    // whose accessors could create it. If the click made nothing, the pointer stays null and the
    // check after the loop fails.
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        if (candidate->objectName() == screen)
            application = candidate;
    }
    QVERIFY(application);
    QVERIFY(application->isVisible());
    QVERIFY(!start->isVisible());

    // Closing the application's screen must hand control back: the start screen reappears and the
    // closed one is hidden, though the pointer to it is still used afterwards.
    application->close();
    QVERIFY(start->isVisible());
    QVERIFY(!application->isVisible());
}

void TestStartScreen::pictureLinksOpenTheirAddresses()
{
    logIn();
    clickPicture("imgSito");
    QCOMPARE(m_platform->openedUrls.size(), 1);
    QCOMPARE(m_platform->openedUrls.last(), QUrl(QString::fromUtf8(settings::webAddress)));

    clickPicture("imgInfo");
    clickPicture("imgCopyright");
    // No handler is queued, so both modal screens are merely recorded, in the order of the clicks,
    // and the start screen stays visible.
    QCOMPARE(m_platform->modalScreens, QStringList({QStringLiteral("TfrmInfo"), QStringLiteral("TfrmSplash")}));
    QVERIFY(m_screens->avvio()->isVisible());
}

void TestStartScreen::helpOpensAFreshPageEachTime()
{
    logIn();
    QStringList titles;
    // Reads the title, checks that the page has a text and closes it. A failed QVERIFY returns
    // from the lambda alone, which leaves the close button unpressed.
    const auto readPage = [&titles](QDialog &screen) {
        titles << screen.findChild<QLabel *>(QStringLiteral("lblTitolo"))->text();
        QVERIFY(!screen.findChild<QPlainTextEdit *>(QStringLiteral("txtGuida"))->toPlainText().isEmpty());
        QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    };
    m_platform->modalHandlers.enqueue(readPage);
    clickPicture("imgGuida");
    // Only one handler was queued and the first page used it up. This second page is recorded in
    // modalScreens but not read, which is why two screens are expected below and just one title.
    ui::showHelpPage(QStringLiteral("Altro argomento."), QStringLiteral("Testo."));
    QCOMPARE(m_platform->modalScreens, QStringList({QStringLiteral("TfrmGuida"), QStringLiteral("TfrmGuida")}));
    QCOMPARE(titles, QStringList{QStringLiteral("Uno sguardo a Tramavia.")});
}

void TestStartScreen::tileOfAnEmptyApplicationReturnsOnClose()
{
    logIn();
    clickPicture("imgRiepilogo");
    QVERIFY(m_screens->menuRiepilogoPagamenti()->isVisible());
    m_screens->menuRiepilogoPagamenti()->close();
    QVERIFY(m_screens->avvio()->isVisible());
    // The start screen's own close ends the program without a question.
    m_screens->avvio()->close();
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestStartScreen::standardButtonsSpeakItalian()
{
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A label may carry an ampersand marking its shortcut key. It is removed before comparing, so
    // "&No" and "No" both pass.
    QCOMPARE(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sì"));
    QCOMPARE(box.button(QMessageBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("No"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Annulla"));
}

void TestStartScreen::exitAndWindowCloseEndTheProgram_data()
{
    QTest::addColumn<bool>("byExitPicture");
    QTest::newRow("imgEsci") << true;
    QTest::newRow("window frame") << false;
}

void TestStartScreen::exitAndWindowCloseEndTheProgram()
{
    QFETCH(bool, byExitPicture);
    logIn();
    TfrmAvvio *start = m_screens->avvio();
    QVERIFY(start->isVisible());
    QVERIFY(endsTheProgram([&] {
        if (byExitPicture)
            clickPicture("imgEsci");
        else
            start->windowHandle()->close();
    }));
    // Without a question.
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestStartScreen::everyHelpButtonOpensItsOwnPage()
{
    logIn();
    QStringList titles;
    QStringList bodies;
    // Runs once for each help page that gets a handler. Title and text are appended together, so
    // the same index in both lists belongs to the same page.
    const auto readPage = [&](QDialog &help) {
        QCOMPARE(help.objectName(), QStringLiteral("TfrmGuida"));
        titles << control<QLabel>(help, QStringLiteral("lblTitolo"))->text();
        bodies << control<QPlainTextEdit>(help, QStringLiteral("txtGuida"))->toPlainText();
        click(help, QStringLiteral("btnChiudi"));
    };
    // Queues two handlers for a modal screen that has its own help button. With cmdEsporta, the
    // first handler receives the export screen and clicks its cmdGuida; that opens the help page
    // inside it, which takes the second handler. Both must be queued before the click that opens
    // the outer screen. The button's name is captured by value because the handler runs after this
    // lambda has returned.
    const auto helpOfModalScreen = [&](const QString &helpButton) {
        m_platform->modalHandlers.enqueue([helpButton](QDialog &screen) { click(screen, helpButton); });
        m_platform->modalHandlers.enqueue(readPage);
    };

    m_platform->modalHandlers.enqueue(readPage);
    clickPicture("imgGuida");

    clickPicture("imgAnagrafica");
    QWidget &staffCard = *m_screens->istruttori();
    m_platform->modalHandlers.enqueue(readPage);
    click(staffCard, QStringLiteral("cmdGuida"));
    helpOfModalScreen(QStringLiteral("cmdGuida"));
    click(staffCard, QStringLiteral("cmdEsporta"));
    staffCard.close();

    clickPicture("imgArchivio");
    QWidget &yearSelection = *m_screens->menuReferti();
    m_platform->modalHandlers.enqueue(readPage);
    click(yearSelection, QStringLiteral("imgGuida"));
    click(yearSelection, QStringLiteral("btnApriPreventivi"));
    QWidget &projectCard = *m_screens->referti();
    QVERIFY(projectCard.isVisible());
    m_platform->modalHandlers.enqueue(readPage);
    click(projectCard, QStringLiteral("cmdGuida"));
    helpOfModalScreen(QStringLiteral("cmdGuida"));
    click(projectCard, QStringLiteral("cmdEsporta"));
    projectCard.close();

    clickPicture("imgRiepilogo");
    QWidget &costSelection = *m_screens->menuRiepilogoPagamenti();
    // These four controls are combo boxes in spite of their prefix. Each gets its first entry
    // before btnVisualizza is clicked, and the check on boxes at the end confirms that no message
    // came up.
    for (const char *list : {"txtGiornoInizio", "txtMeseInizio", "txtGiornoFine", "txtMeseFine"})
        control<QComboBox>(costSelection, QString::fromLatin1(list))->setCurrentIndex(0);
    helpOfModalScreen(QStringLiteral("imgGuida"));
    click(costSelection, QStringLiteral("btnVisualizza"));

    // The titles must come in the order of the clicks. A mismatch returns here, so the index
    // accesses below run only when seven pages have been read.
    QCOMPARE(titles, (QStringList{QStringLiteral("Uno sguardo a Tramavia."),
                                  QStringLiteral("Applicazione Anagrafica Lavoratori."),
                                  QStringLiteral("Esportazione archivio lavoratori in Microsoft Excel."),
                                  QStringLiteral("Applicazione Archivio Progetti."),
                                  QStringLiteral("Applicazione Archivio Progetti."),
                                  QStringLiteral("Esportazione archivio progetti in Microsoft Excel."),
                                  QStringLiteral("Applicazione Riepilogo Costi.")}));
    // The project archive's two buttons share one page; every other page is
    // its own.
    QCOMPARE(bodies.at(3), bodies.at(4));
    // Seven texts were read. Without the shared one at index 4, six remain, and a set of six
    // proves that no two of them are equal.
    bodies.removeAt(4);
    QCOMPARE(QSet<QString>(bodies.cbegin(), bodies.cend()).size(), 6);
    QVERIFY(m_platform->boxes.isEmpty());
    // A handler left in the queue would mean that an expected modal screen never opened.
    QVERIFY(m_platform->modalHandlers.isEmpty());
}

void TestStartScreen::cornerPicturesSitInTheirCorners()
{
    TfrmAvvio &start = *m_screens->avvio();
    // Laid out as the user sees it.
    start.show();
    const int width = control(start, QStringLiteral("panAvvio"))->width();
    const int tilesTop = control(start, QStringLiteral("imgAnagrafica"))->geometry().top();
    const QRect info = control(start, QStringLiteral("imgInfo"))->geometry();
    const QRect help = control(start, QStringLiteral("imgGuida"))->geometry();
    // Each picture must lie above the tiles and within the outer quarter of the panel. With a
    // panel 800 wide, the info picture must end before 200 and the help picture begin after 600.
    QVERIFY(info.bottom() < tilesTop && info.right() < width / 4);
    QVERIFY(help.bottom() < tilesTop && help.left() > width * 3 / 4);
    // Nothing else of the panel lies over them.
    for (const QWidget *other : control(start, QStringLiteral("panAvvio"))->findChildren<QWidget *>(
             QString(), Qt::FindDirectChildrenOnly)) {
        // The two pictures are skipped because a rectangle always intersects itself.
        if (other->objectName() == u"imgInfo" || other->objectName() == u"imgGuida")
            continue;
        QVERIFY2(!other->geometry().intersects(info), qPrintable(other->objectName()));
        QVERIFY2(!other->geometry().intersects(help), qPrintable(other->objectName()));
    }
}

void TestStartScreen::windowIconIsSetOnceTheLoginIsDrawn()
{
    // The icon waits for the login screen to be drawn, then offers every
    // size, each drawn when asked for as the program's own picture.
    m_screens.reset();
    // The icon belongs to the whole application and outlives the screens, so the one set by an
    // earlier start is cleared. Otherwise the check for a null icon right after the new start
    // would fail.
    QApplication::setWindowIcon(QIcon());
    m_screens = startProgram();
    QVERIFY(QApplication::windowIcon().isNull());
    QVERIFY(QTest::qWaitForWindowExposed(m_screens->password()));
    // The icon may arrive a little after the window is exposed, so this check keeps the event loop
    // running and tries again until it holds or times out.
    QTRY_VERIFY(!QApplication::windowIcon().isNull());

    const QIcon icon = QApplication::windowIcon();
    QList<QSize> sizes;
    for (const int side : {16, 24, 32, 48, 64, 128, 256})
        sizes << QSize(side, side);
    QCOMPARE(icon.availableSizes(), sizes);
    for (const int side : {16, 48, 256}) {
        // QImage treats pictures of different formats as unequal even when they look the same, so
        // the pixmap is converted to a fixed format before the comparison.
        const QImage drawn = icon.pixmap(QSize(side, side)).toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn, programIconImage(side));
    }
    // Equal cache keys mean that the login window shows the application's icon itself, not another
    // one with the same look.
    QCOMPARE(m_screens->password()->windowIcon().cacheKey(), icon.cacheKey());
}

QTEST_MAIN(TestStartScreen)
#include "tst_startscreen.moc"
