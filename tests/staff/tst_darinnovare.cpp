// The contracts due for renewal, listed on a real staff file at a fixed
// today (14/12/2026).
#include "staff/screens/darinnovare.h"

#include "pdftext.h"
#include "records/programfolder.h"
#include "records/texthelpers.h"
#include "recordfixtures.h"
#include "screendriver.h"
#include "testfolder.h"
#include "ui/scriptedplatform.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Drives the list of contracts whose warning day has come, feeding it cards saved in a per-test
// folder and a scripted platform that fixes today and records message boxes. A test that needs
// cards writes them before it opens the screen, then reads back the result lines, the boxes, the
// printed file or the record handed to onStaffPicked. Cards from contract() hold just the surname
// and the two values the due date rests on, so every other column of their lines is blank.
StaffRecord contract(const QString &surname, const QString &expiry, const QString &notice)
{
    return staffCard({{StaffField::Cognome, surname}, {StaffField::Scadenza, expiry},
                      {StaffField::Preavviso, notice}});
}

} // namespace

class TestDaRinnovare : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The folder comes first and, in cleanup(), goes last, so it is there for the platform's
        // whole life.
        m_folder.reset(new TestFolder);
        m_platform.reset(new ui::ScriptedPlatform);
        // All due days below are worked out from this date. A different fixed today fails here,
        // before the test body runs, and not as a puzzling wrong list.
        QCOMPARE(m_platform->fixedToday, QDate(2026, 12, 14));
    }
    void cleanup()
    {
        m_platform.reset();
        m_folder.reset();
    }

    void listsACardFromItsWarningDay_data();
    void listsACardFromItsWarningDay();
    void anUnreadableCardIsPassedOver();
    void anEmptyArchiveGivesAnEmptyList();
    void resultLineHasTheFixedColumns();
    void pickLoadsTheVeryCardOfTheLine();
    void printedListCarriesTheTitle();

private:
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<ui::ScriptedPlatform> m_platform;
};

void TestDaRinnovare::listsACardFromItsWarningDay_data()
{
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("listed");

    // A contract is listed once its expiry less the days of notice is today or earlier. 20/12 less
    // 6 is 14/12, today, so it is in; less 5 is 15/12, so it is out.
    QTest::newRow("warning day today") << "20/12/2026" << "6" << true;
    QTest::newRow("warning day tomorrow") << "20/12/2026" << "5" << false;
    // With no days of notice the warning day is the expiry itself.
    QTest::newRow("expiring today") << "14/12/2026" << "0" << true;
    QTest::newRow("expiring tomorrow") << "15/12/2026" << "0" << false;
    // There is no lower limit: the warning day here is 02/12/2019 and the contract still shows.
    QTest::newRow("long expired") << "01/01/2020" << "30" << true;
    // The expiry falls on 18/01/2028, so counting back 400 days crosses two year ends and must
    // still land exactly on today.
    QTest::newRow("400 days of notice") << formatDate(QDate(2026, 12, 14).addDays(400)) << "400"
                                        << true;
    QTest::newRow("399 days of notice") << formatDate(QDate(2026, 12, 14).addDays(400)) << "399"
                                        << false;
    // A short year has to be readable, since a card whose date cannot be read is left out.
    QTest::newRow("two-digit year") << "20/12/26" << "6" << true;
}

void TestDaRinnovare::listsACardFromItsWarningDay()
{
    QFETCH(QString, expiry);
    QFETCH(QString, notice);
    QFETCH(bool, listed);
    writeStaffCards({contract(QStringLiteral("Rossi"), expiry, notice)});

    TfrmDaRinnovare screen;
    QCOMPARE(screen.windowTitle(), QString(QStringLiteral(" Riepilogo contratti in scadenza o scaduti")));
    screen.show();
    // The list is filled by showing the screen alone; no search has to be started.
    QCOMPARE(resultLines(screen).size(), listed ? 1 : 0);
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestDaRinnovare::anUnreadableCardIsPassedOver()
{
    // The three bad cards stand between two good ones, so reading must go on past them. Secondo
    // and Quarto would be listed if a missing or bad notice counted as 0. Quinto is due because
    // 20/12 less 10 is 10/12.
    writeStaffCards({contract(QStringLiteral("Primo"), QStringLiteral("01/01/2020"), QStringLiteral("0")),
                     contract(QStringLiteral("Secondo"), QStringLiteral("01/01/2020"), QStringLiteral("")),     // no notice
                     contract(QStringLiteral("Terzo"), QStringLiteral("31/02/2026"), QStringLiteral("0")),      // no such date
                     contract(QStringLiteral("Quarto"), QStringLiteral("10/12/2026"), QStringLiteral("abc")),   // notice not a number
                     contract(QStringLiteral("Quinto"), QStringLiteral("20/12/2026"), QStringLiteral("10"))});
    TfrmDaRinnovare screen;
    screen.show();
    QCOMPARE(firstWords(resultLines(screen)), QStringList({QStringLiteral("Primo"), QStringLiteral("Quinto")}));
    QVERIFY(m_platform->boxes.isEmpty());
}

void TestDaRinnovare::anEmptyArchiveGivesAnEmptyList()
{
    TfrmDaRinnovare screen;
    screen.show();
    // The search box can take the focus only in the active window.
    QApplication::setActiveWindow(&screen);
    QVERIFY(resultLines(screen).isEmpty());
    QVERIFY(m_platform->boxes.isEmpty());
    // A list only reads: a missing file is not created.
    QVERIFY(!QFile::exists(programFilePath(u"Dipendenti.pro"_s)));
    // No criteria panel and no count line on this screen.
    QVERIFY(!screen.findChild<QWidget *>(QStringLiteral("panAvvio")));
    QVERIFY(!screen.findChild<QWidget *>(QStringLiteral("lblTrovate")));
    screen.findChild<QLineEdit *>(QStringLiteral("txtTrova"))->setFocus();
    // This is the first box of the test, as the list above was checked to be empty of them, so the
    // comparison allows exactly this one text.
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnTrova")), Qt::LeftButton);
    QCOMPARE(m_platform->boxTexts(),
             QStringList{QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")});
}

void TestDaRinnovare::resultLineHasTheFixedColumns()
{
    // Two values are too long for their columns: the phone has 16 characters and the total 15, and
    // both columns hold 12.
    writeStaffCards({staffCard({{StaffField::Cognome, QStringLiteral("Rossi")}, {StaffField::Nome, QStringLiteral("Mario")},
                                {StaffField::Recapito, QStringLiteral("333 1234567 casa")},
                                {StaffField::Scadenza, QStringLiteral("01/01/2020")}, {StaffField::Preavviso, QStringLiteral("0")},
                                {StaffField::Totale, QStringLiteral("123456789012345")}, {StaffField::Rata, QStringLiteral("1250,00")},
                                {StaffField::Acquisto, QStringLiteral("Tempo determinato")}})});
    TfrmDaRinnovare screen;
    screen.show();
    // The name is padded to 30 characters (11 and 19 spaces) and the instalment to 12 (7 and 5).
    // The phone is cut after the space that follows the number, hence the trailing space.
    const QString expected = QString(QStringLiteral("Rossi Mario")) + QString(19, u' ')
        + QStringLiteral("  Tel. 333 1234567 ")
        + QStringLiteral("  Scad. 01/01/2020")
        + QStringLiteral("  Tot. € 123456789012")
        + QStringLiteral("  Rata: € 1250,00") + QString(5, u' ')
        + QStringLiteral("  Tipo: Tempo determinato");
    QCOMPARE(resultLines(screen), QStringList{expected});
    // A blank record keeps every column at full width: 30 for the name, then 19, 18, 21 and 22
    // with their labels, and 8 for the last label, whose value is not padded.
    QCOMPARE(contractDueLine(StaffRecord()).size(), 118);
}

void TestDaRinnovare::pickLoadsTheVeryCardOfTheLine()
{
    // Cards 2 and 3 give the same line and differ elsewhere.
    StaffRecord twinA = contract(QStringLiteral("Verdi"), QStringLiteral("01/01/2020"), QStringLiteral("0"));
    // The copy is taken before either address is set, so the twins differ in nothing else.
    StaffRecord twinB = twinA;
    twinA.setValue(StaffField::Email, QStringLiteral("a@example.it"));
    twinB.setValue(StaffField::Email, QStringLiteral("b@example.it"));
    writeStaffCards({contract(QStringLiteral("Bianchi"), QStringLiteral("01/01/2020"), QStringLiteral("0")), twinA, twinB});

    QList<qint64> positions;
    // A pick closes the screen, so each twin's row gets a new one.
    for (int row : {1, 2}) {
        TfrmDaRinnovare screen;
        QList<QPair<StaffRecord, qint64>> picks;
        screen.onStaffPicked = [&](const StaffRecord &record, qint64 position) {
            picks.append({record, position});
        };
        // Opened as the staff card opens it.
        m_platform->modalHandlers.enqueue([&](QDialog &open) {
            QCOMPARE(firstWords(resultLines(open)), QStringList({QStringLiteral("Bianchi"), QStringLiteral("Verdi"), QStringLiteral("Verdi")}));
            doubleClickResult(open, row);
        });
        // The handler queued above runs inside this call, so it has to be queued first.
        ui::runModal(screen);
        QVERIFY(!screen.isVisible());
        QCOMPARE(picks.size(), 1);
        // Positions count cards from 1, so twinA is at 2. The record must be the one stored at the
        // position reported with it.
        QCOMPARE(picks[0].first, picks[0].second == 2 ? twinA : twinB);
        positions << picks[0].second;
    }
    // Which twin comes first in the list is left open; sorted, the two positions show that each
    // was reached once.
    std::sort(positions.begin(), positions.end());
    QCOMPARE(positions, QList<qint64>({2, 3}));
}

void TestDaRinnovare::printedListCarriesTheTitle()
{
    const QString pdf = m_folder->filePath(QStringLiteral("lista.pdf"));
    // The print dialogue takes its answer from this queue, so the path must be there before the
    // click.
    m_platform->printAnswers.enqueue(pdf);
    writeStaffCards({contract(QStringLiteral("Rossi"), QStringLiteral("01/01/2020"), QStringLiteral("0"))});
    TfrmDaRinnovare screen;
    screen.show();
    QTest::mouseClick(screen.findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
    // Checked before the skip below, so printing is still tested where the text tool is missing.
    QVERIFY(QFileInfo(pdf).size() > 0);
    if (!havePdfToText())
        QSKIP("pdftotext (poppler-utils) is not installed");
    const QString text = pdfText(pdf);
    QVERIFY(text.startsWith(QStringLiteral("Riepilogo contratti in scadenza o scaduti")));
    QVERIFY(text.contains(QStringLiteral("Scad. 01/01/2020")));
}

QTEST_MAIN(TestDaRinnovare)
#include "tst_darinnovare.moc"
