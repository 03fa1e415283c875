/*
 * Drives the year entry window through its own widgets and checks where the user ends up. Text is
 * typed or pasted into the field and a button pressed; then the tests read which of the start,
 * menu and card screens is visible, which path the card screen holds and which boxes were
 * recorded. An accepted year reaches the card screen as a file path, while a refused one leaves
 * the menu open and the card without a path. Setup connects the three screens and hands over from
 * start to menu, so each test begins with the menu on show.
 */
#include "boxkindtext.h"
#include "projects/screens/menureferti.h"
#include "projects/projectcard.h"
#include "projects/screens/referti.h"
#include "records/programfolder.h"
#include "projecttexts.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"
#include "ui/screens.h"

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

// The year selection of the project archive, wired to the card screen and a
// start screen as the program wires them.
class TestMenuReferti : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsTheCurrentYearOnEveryVisit();
    void apriOpensAnEmptyCardOnTheYearWithoutCreatingItsFile();
    void onlyFourDigitsNameAYear_data();
    void onlyFourDigitsNameAYear();
    void enterMovesToApriWithoutOpening();
    void closingBeforeApriReturnsToTheStartScreen();
    void cardScreenClosesToTheStartScreen();

private:
    // The widgets are found by object name. findChild returns null when the name doesn't match, so
    // renaming one in the form makes the tests dereference a null pointer.
    QLineEdit *year() const { return m_menu->findChild<QLineEdit *>(QStringLiteral("txtAnnoPreventivi")); }
    QPushButton *apri() const { return m_menu->findChild<QPushButton *>(QStringLiteral("btnApriPreventivi")); }
    // The label tells how far a visit has got: "avvio" while a year is awaited, "referti" once one
    // has been accepted.
    QString memory() const { return m_menu->findChild<QLabel *>(QStringLiteral("lblMemory"))->text(); }
    // Lists files and folders alike, so an empty result means that opening a year created neither.
    QStringList folderEntries() const
    {
        return QDir(m_folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }
    // The field already holds the current year and takes four characters, so it has to be cleared
    // before new digits can be typed.
    void openYear(const QString &text)
    {
        year()->clear();
        QTest::keyClicks(year(), text);
        QTest::mouseClick(apri(), Qt::LeftButton);
    }

    // The members are declared in the order in which they are built, so their implicit destruction
    // also takes the menu before the card and start screens it works with.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
    std::unique_ptr<QWidget> m_start;
    std::unique_ptr<TfrmReferti> m_card;
    std::unique_ptr<TfrmMenuReferti> m_menu;
};

// The card screen must be set on the menu before a test presses Apri, and the start screen must be
// registered before a test closes a screen and expects to return to it.
void TestMenuReferti::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_platform = std::make_unique<ui::ScriptedPlatform>();
    // Fixes the year offered by the field at 2026, whatever the machine's clock says.
    m_platform->fixedToday = QDate(2026, 12, 14);
    m_start = std::make_unique<QWidget>();
    ui::setStartScreen(m_start.get());
    m_card = std::make_unique<TfrmReferti>();
    m_menu = std::make_unique<TfrmMenuReferti>();
    m_menu->setCardScreen(m_card.get());
    m_start->show();
    ui::handOver(m_start.get(), m_menu.get());
}

// The menu goes first because it was given a plain pointer to the card. The registered start
// screen is cleared before its widget is deleted, so no dangling pointer stays behind for the next
// test.
void TestMenuReferti::cleanup()
{
    m_menu.reset();
    m_card.reset();
    ui::setStartScreen(nullptr);
    m_start.reset();
    m_platform.reset();
    m_folder.reset();
}

void TestMenuReferti::showsTheCurrentYearOnEveryVisit()
{
    QCOMPARE(m_menu->windowTitle(), QStringLiteral(" Tramavia - Archivio progetti"));
    QCOMPARE(year()->text(), QStringLiteral("2026"));
    QCOMPARE(memory(), QStringLiteral("avvio"));
    QCOMPARE(m_menu->focusWidget(), year());

    openYear(QStringLiteral("2017"));
    QCOMPARE(memory(), QStringLiteral("referti"));
    m_card->close();
    // The second visit reuses the same menu object, so the year 2017 typed before must be replaced
    // by the current year at the handover.
    ui::handOver(m_start.get(), m_menu.get());

    QCOMPARE(year()->text(), QStringLiteral("2026"));
    QCOMPARE(memory(), QStringLiteral("avvio"));
}

void TestMenuReferti::apriOpensAnEmptyCardOnTheYearWithoutCreatingItsFile()
{
    // The card screen still shows a card of an earlier visit.
    m_card->setArchive(ProjectFilePath(QStringLiteral("2016")), archiveTitle(QStringLiteral("2016")));
    // Leftovers are planted in the name and position fields. Both must be blank after the year is
    // opened, so setting a new path alone is not enough.
    m_card->findChild<QLineEdit *>(QStringLiteral("txtNome"))->setText(QStringLiteral("Vecchia scheda"));
    m_card->findChild<QLabel *>(QStringLiteral("lblPosizione"))->setText(QStringLiteral("4"));

    openYear(QStringLiteral("2017"));

    QVERIFY(m_platform->boxes.isEmpty());
    QVERIFY(m_card->isVisible());
    QVERIFY(!m_menu->isVisible());
    QVERIFY(!m_start->isVisible());
    QCOMPARE(m_card->windowTitle(), QStringLiteral(" Tramavia - Archivio progetti anno 2017"));
    QCOMPARE(m_card->filePath(), QDir(programFolder()).filePath(QStringLiteral("2017.prg")));
    QCOMPARE(m_card->findChild<QLineEdit *>(QStringLiteral("txtNome"))->text(), QString());
    QCOMPARE(m_card->findChild<QLabel *>(QStringLiteral("lblPosizione"))->text(), QString());
    QVERIFY(folderEntries().isEmpty());
}

// Typing and pasting take different routes: typed letters are dropped key by key, whereas pasted
// text is merely cut to four characters. The check behind Apri therefore has to refuse what a
// paste lets through.
void TestMenuReferti::onlyFourDigitsNameAYear_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("fieldText"); // what the field holds when Apri is pressed

    QTest::newRow("pasted ../x") << "../x" << true << "../x";
    // Seven characters are pasted and the first four stay, which leaves "../2" in the field.
    QTest::newRow("pasted ../2017, cut to four") << "../2017" << true << "../2";
    QTest::newRow("pasted blank and three digits") << " 201" << true << " 201";
    QTest::newRow("pasted letters") << "abcd" << true << "abcd";
    // These characters are Unicode digits, so a test such as QChar::isDigit would accept them; the
    // year needs the ASCII digits 0 to 9.
    QTest::newRow("pasted full-width digits") << "２０１７" << true << "２０１７";
    QTest::newRow("typed three digits") << "201" << false << "201";
    QTest::newRow("typed two digits") << "17" << false << "17";
    QTest::newRow("typed letters are dropped") << "ab/." << false << "";
}

void TestMenuReferti::onlyFourDigitsNameAYear()
{
    QFETCH(QString, entry);
    QFETCH(bool, pasted);
    QFETCH(QString, fieldText);

    year()->clear();
    if (pasted) {
        QGuiApplication::clipboard()->setText(entry);
        year()->paste();
    } else {
        QTest::keyClicks(year(), entry);
    }
    QCOMPARE(year()->text(), fieldText);

    QTest::mouseClick(apri(), Qt::LeftButton);

    QCOMPARE(m_platform->boxes.size(), 1);
    QCOMPARE(m_platform->lastBox().kind, ui::BoxKind::Warning);
    QCOMPARE(m_platform->lastBox().text, expected::fourDigitYear);
    QVERIFY(m_menu->isVisible());
    QVERIFY(!m_card->isVisible());
    QCOMPARE(memory(), QStringLiteral("avvio"));
    // The refused text must not reach the card screen even as a path, and the focus returns to the
    // field for another try.
    QCOMPARE(m_card->filePath(), QString());
    QCOMPARE(m_menu->focusWidget(), year());
    QVERIFY(folderEntries().isEmpty());

    // Four digits with the same route work, and name a file in the program's folder.
    year()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("2017"));
    year()->paste();
    QTest::mouseClick(apri(), Qt::LeftButton);
    QVERIFY(m_card->isVisible());
    // Compares the parent folder of the path, which would differ if the entry had led out of the
    // program folder.
    QCOMPARE(QFileInfo(m_card->filePath()).absolutePath(), QFileInfo(programFolder()).absoluteFilePath());
}

void TestMenuReferti::enterMovesToApriWithoutOpening()
{
    m_menu->activateWindow();
    // QApplication::focusWidget gives a widget of the active window, so the focus checks below
    // would fail if the window were not active yet.
    QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
    year()->setFocus();

    QTest::keyClick(year(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), apri());
    QVERIFY(m_menu->isVisible());
    QVERIFY(!m_card->isVisible());
    QCOMPARE(year()->text(), QStringLiteral("2026"));

    // Enter on the focused Apri presses it.
    QTest::keyClick(apri(), Qt::Key_Return);
    QVERIFY(m_card->isVisible());
    QCOMPARE(m_card->windowTitle(), QStringLiteral(" Tramavia - Archivio progetti anno 2026"));
}

// Covers both ways out, the window's own close and the exit image. The first hides the menu, so it
// must be handed over to again before the second.
void TestMenuReferti::closingBeforeApriReturnsToTheStartScreen()
{
    m_menu->close();
    QVERIFY(m_start->isVisible());
    QVERIFY(!m_menu->isVisible());
    QVERIFY(!m_card->isVisible());

    ui::handOver(m_start.get(), m_menu.get());
    QTest::mouseClick(m_menu->findChild<QWidget *>(QStringLiteral("imgEsci")), Qt::LeftButton);
    QVERIFY(m_start->isVisible());
    QVERIFY(!m_menu->isVisible());
}

// The card returns straight to the start screen; the menu it was opened from stays hidden.
void TestMenuReferti::cardScreenClosesToTheStartScreen()
{
    openYear(QStringLiteral("2017"));
    QTest::mouseClick(m_card->findChild<QWidget *>(QStringLiteral("cmdEsci")), Qt::LeftButton);
    QVERIFY(m_start->isVisible());
    QVERIFY(!m_card->isVisible());
    QVERIFY(!m_menu->isVisible());
}

QTEST_MAIN(TestMenuReferti)
#include "tst_menureferti.moc"
