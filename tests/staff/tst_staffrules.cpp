// The staff card's rules without a window: what a save checks and in which
// order, the boxes of the card's moves and saves, and which contract is due
// for renewal.
#include "boxkindtext.h"
#include "stafftexts.h"

#include "records/staffrecord.h"
#include "staff/contractsdue.h"
#include "staff/staffcard.h"

#include <QtTest>

#include <optional>

using namespace StaffField;

namespace {

// Both rules are handed this day as an argument, so the expected results stay the same whatever
// the computer's clock says.
const QDate today(2026, 12, 14);

// The texts go to setValue as they come, blanks included, so any trimming a test sees is not done
// here. The parameters follow the order of the data columns.
StaffRecord cardWith(const QString &surname, const QString &name, const QString &hiring,
                     const QString &expiry, const QString &notice)
{
    StaffRecord card;
    card.setValue(Cognome, surname);
    card.setValue(Nome, name);
    card.setValue(Decorrenza, hiring);
    card.setValue(Scadenza, expiry);
    card.setValue(Preavviso, notice);
    // The other fields hold texts: a save checks only these five.
    card.setValue(Email, QStringLiteral("m.rossi@example.org"));
    return card;
}

} // namespace

// A slot with a _data twin runs once per row of its table. The class has no fields, so nothing
// passes from one row to the next.
class TestStaffRules : public QObject
{
    Q_OBJECT

private slots:
    void aSaveStopsAtTheFirstCheckItFails_data();
    void aSaveStopsAtTheFirstCheckItFails();
    void aCompleteCardMayBeSaved_data();
    void aCompleteCardMayBeSaved();
    void theCardsBoxesSayWhatHappened();
    void aContractIsDueFromItsWarningDay_data();
    void aContractIsDueFromItsWarningDay();
};

// The rows climb through the checks: surname, name, hiring date given, expiry given, hiring date
// real, expiry real, expiry not before hiring, notice given. A row passes the checks above its
// own, so swapping two checks shows up as a wrong message.
void TestStaffRules::aSaveStopsAtTheFirstCheckItFails_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hiring");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<ui::BoxKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    using K = ui::BoxKind;
    // Each row also fails every later check: only the first one may speak.
    QTest::newRow("no surname") << "" << "" << "" << "" << "" << K::Warning
                                << expected::missingSurname << "txtCognome";
    // Everything but the surname is in order here: a blank and a tab alone count as no surname.
    QTest::newRow("a surname of blanks") << " \t " << "Mario" << "1/1/2026" << "2/1/2026" << "30"
                                         << K::Warning << expected::missingSurname << "txtCognome";
    QTest::newRow("no name") << "Rossi" << "  " << "" << "" << "" << K::Warning
                             << expected::missingName << "txtNome";
    QTest::newRow("no hiring date, and the expiry no date")
        << "Rossi" << "Mario" << " " << "31/02/2018" << "" << K::Warning
        << expected::missingHiringDate << "txtDecorrenza";
    // Both dates must be given before either is read as a date: the hiring date 31/02/2018 is
    // wrong too, yet the empty expiry speaks first.
    QTest::newRow("no expiry, and the hiring date no date")
        << "Rossi" << "Mario" << "31/02/2018" << "" << "" << K::Warning << expected::missingExpiry
        << "txtScadenza";
    // The message quotes the text without its outer blanks but otherwise as typed: 31/2/2018 does
    // not become 31/02/2018.
    QTest::newRow("the hiring date does not exist, said trimmed")
        << "Rossi" << "Mario" << " 31/2/2018 " << "31/02/2018" << "" << K::Plain
        << expected::hiringDateDoesNotExist.arg(QStringLiteral("31/2/2018")) << "txtDecorrenza";
    QTest::newRow("the hiring date is letters")
        << "Rossi" << "Mario" << "ieri" << "10/05/2017" << "" << K::Plain
        << expected::hiringDateDoesNotExist.arg(QStringLiteral("ieri")) << "txtDecorrenza";
    // 2019 is no leap year, so 29/02/2019 fails although its form is right.
    QTest::newRow("the expiry does not exist")
        << "Rossi" << "Mario" << "10/05/2017" << "29/02/2019" << "" << K::Plain
        << expected::expiryDoesNotExist.arg(QStringLiteral("29/02/2019")) << "txtScadenza";
    // The expiry is one day too early. As plain text "9/5/2017" would sort after "10/05/2017", so
    // the two must be compared as dates. The message names the expiry first, then the hiring date.
    QTest::newRow("the expiry before the hiring date, the focus left alone")
        << "Rossi" << "Mario" << "10/05/2017" << " 9/5/2017" << "" << K::Plain
        << expected::expiryBeforeHiring.arg(QStringLiteral("9/5/2017"), QStringLiteral("10/05/2017"))
        << "";
    QTest::newRow("a two-digit expiry year before the hiring date")
        << "Rossi" << "Mario" << "10/05/2017" << "9/5/17" << "" << K::Plain
        << expected::expiryBeforeHiring.arg(QStringLiteral("9/5/17"), QStringLiteral("10/05/2017"))
        << "";
    // Equal dates pass the order check, which lets this row reach the notice, the last check. Two
    // blanks count as empty.
    QTest::newRow("no notice days") << "Rossi" << "Mario" << "10/05/2017" << "10/05/2017" << "  "
                                    << K::Warning << expected::missingNotice << "txtPreavviso";
}

void TestStaffRules::aSaveStopsAtTheFirstCheckItFails()
{
    QFETCH(QString, surname);
    QFETCH(QString, name);
    QFETCH(QString, hiring);
    QFETCH(QString, expiry);
    QFETCH(QString, notice);
    QFETCH(ui::BoxKind, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    const auto verdict = checkStaffCardForSave(cardWith(surname, name, hiring, expiry, notice), today);

    // This must come first: on failure it leaves the function, and the lines below read through
    // the verdict.
    QVERIFY(verdict);
    QCOMPARE(verdict->kind, kind);
    QCOMPARE(verdict->message, message);
    QCOMPARE(verdict->focus, focus);
    QCOMPARE(verdict->section, QString());
}

void TestStaffRules::aCompleteCardMayBeSaved_data()
{
    QTest::addColumn<QString>("hiring");
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("notice");

    // A contract may expire on the day it starts, and "0" counts as a given notice.
    QTest::newRow("one day") << "10/05/2017" << "10/05/2017" << "0";
    QTest::newRow("a year, blanks around") << " 1/1/2026 " << " 31/12/2026 " << " 30 ";
    QTest::newRow("two-digit years") << "1/1/26" << "31/12/27" << "15";
    QTest::newRow("leap day") << "29/02/2024" << "28/02/2025" << "7";
    // The notice days are only needed, not read as a number here.
    QTest::newRow("notice not a number") << "1/1/2026" << "2/1/2026" << "trenta";
}

void TestStaffRules::aCompleteCardMayBeSaved()
{
    QFETCH(QString, hiring);
    QFETCH(QString, expiry);
    QFETCH(QString, notice);

    const auto verdict = checkStaffCardForSave(
        cardWith(QStringLiteral("Rossi"), QStringLiteral("Mario"), hiring, expiry, notice), today);

    // The condition keeps an empty verdict from being read, and a refused card shows its message
    // in the test log.
    QVERIFY2(!verdict, verdict ? qPrintable(verdict->message) : "");
}

void TestStaffRules::theCardsBoxesSayWhatHappened()
{
    const CardBoxes boxes = staffCardBoxes();

    // The parentheses around each expected box keep the comma inside its braces from splitting the
    // macro's arguments.
    QCOMPARE(boxes.emptyArchive, (CardBox{ui::BoxKind::Information, expected::emptyArchive}));
    QCOMPARE(boxes.inserted, (CardBox{ui::BoxKind::Information, expected::cardInserted}));
    QCOMPARE(boxes.updated, (CardBox{ui::BoxKind::Information, expected::cardUpdated}));
    QCOMPARE(boxes.moveFailed, (CardBox{ui::BoxKind::Error, expected::accessDenied}));
    QCOMPARE(boxes.saveFailed, (CardBox{ui::BoxKind::Error, expected::accessDenied}));
}

// The warning day is the expiry less the notice days, and a contract is due once that day has
// come: 13/01/2027 less 30 days is 14/12/2026, which is today.
void TestStaffRules::aContractIsDueFromItsWarningDay_data()
{
    QTest::addColumn<QString>("expiry");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<std::optional<bool>>("due");

    // An empty optional is a third answer, neither due nor not due, for a card whose expiry or
    // notice cannot be read.
    const std::optional<bool> unknown;
    // Today is 14/12/2026.
    QTest::newRow("warning day today") << "13/01/2027" << "30" << std::optional(true);
    QTest::newRow("warning day tomorrow") << "14/01/2027" << "30" << std::optional(false);
    // There is no lower limit: a contract that ran out years ago is still due.
    QTest::newRow("warning day long past") << "01/01/2020" << "0" << std::optional(true);
    QTest::newRow("no notice, expiring today") << "14/12/2026" << "0" << std::optional(true);
    QTest::newRow("no notice, expiring tomorrow") << "15/12/2026" << "0" << std::optional(false);
    QTest::newRow("two-digit year, blanks around") << " 13/1/27 " << " 30 " << std::optional(true);
    QTest::newRow("expiry no date") << "31/02/2027" << "30" << unknown;
    QTest::newRow("expiry empty") << "" << "30" << unknown;
    QTest::newRow("notice empty") << "13/01/2027" << "" << unknown;
    // Here the notice must be a whole number, while the save check lets even "trenta" through. A
    // saved card can therefore still give the unknown answer.
    QTest::newRow("notice not a whole number") << "13/01/2027" << "30,5" << unknown;
}

void TestStaffRules::aContractIsDueFromItsWarningDay()
{
    QFETCH(QString, expiry);
    QFETCH(QString, notice);
    QFETCH(std::optional<bool>, due);

    StaffRecord card;
    card.setValue(Cognome, QStringLiteral("Rossi"));
    card.setValue(Scadenza, expiry);
    card.setValue(Preavviso, notice);
    // The rule reads the encoded record, not the StaffRecord. The bytes are kept in a variable so
    // that the pointer from constData() stays valid during the call.
    const QByteArray stored = card.encode();

    QCOMPARE(isContractDue(RecordBytes(stored.constData()), today), due);
}

// This main makes an application object without a GUI, so the test can run where there is no
// display.
QTEST_GUILESS_MAIN(TestStaffRules)
#include "tst_staffrules.moc"
