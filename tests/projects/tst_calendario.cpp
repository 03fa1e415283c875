/*
 * Opens the date picker without the project card and checks what its buttons hand back. A test
 * sets the memory text that names the target field, attaches a callback in place of the card, and
 * clicks a button. Importa must report the field and the date once and close as accepted, or do
 * nothing at all when the memory is not one it knows. Annulla must close as rejected without
 * calling back.
 */
#include "projects/screens/calendario.h"
#include "ui/scriptedplatform.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace ProjectField;

// The date picker on its own: what Importa hands back for each lblMemory.
class TestCalendario : public QObject
{
    Q_OBJECT

private slots:
    void importaWritesTheNamedFieldInTenCharacters_data();
    void importaWritesTheNamedFieldInTenCharacters();
    void annullaHandsNothingBack();
};

void TestCalendario::importaWritesTheNamedFieldInTenCharacters_data()
{
    QTest::addColumn<QString>("memory");
    QTest::addColumn<QDate>("picked"); // invalid: the calendar is left on today
    QTest::addColumn<int>("field");    // -1: Importa neither writes nor closes
    QTest::addColumn<QString>("text");

    // No date is picked here, so the expected text is the scripted platform's fixedToday, 14
    // December 2026. Changing that date means changing this row.
    QTest::newRow("start date, today") << "referti_datainizio" << QDate() << int(DataInizio) << "14/12/2026";
    // 5 March has to come out as "05/03/2018": padded to ten characters, with the day first.
    QTest::newRow("start date, one-digit day and month")
        << "referti_datainizio" << QDate(2018, 3, 5) << int(DataInizio) << "05/03/2018";
    QTest::newRow("due date") << "referti_datascade" << QDate(2019, 10, 31) << int(DataScade) << "31/10/2019";
    // A single trailing blank is enough for no match, so the memory is compared exactly and not
    // trimmed.
    QTest::newRow("memory with a blank") << "referti_datascade " << QDate() << -1 << "";
    QTest::newRow("another screen's memory") << "istruttori" << QDate() << -1 << "";
}

void TestCalendario::importaWritesTheNamedFieldInTenCharacters()
{
    QFETCH(QString, memory);
    QFETCH(QDate, picked);
    QFETCH(int, field);
    QFETCH(QString, text);

    // The platform has to exist before the picker is built, because the calendar is expected to
    // show its fixedToday straight away.
    ui::ScriptedPlatform platform;
    TfrmCalendario picker;
    QCOMPARE(picker.windowTitle(), QStringLiteral(" Importazione data"));
    auto *calendar = picker.findChild<QCalendarWidget *>(QStringLiteral("calAppuntamenti"));
    QCOMPARE(calendar->selectedDate(), platform.fixedToday);
    picker.setMemory(memory);
    QCOMPARE(picker.findChild<QLabel *>(QStringLiteral("lblMemory"))->text(), memory);
    if (picked.isValid())
        calendar->setSelectedDate(picked);
    QList<std::pair<int, QString>> written;
    // Calls are collected in a list, not in a single variable, so a second call for the same click
    // would fail the comparison too.
    picker.onDateImported = [&written](ProjectField::Id target, const QString &date) {
        written.append({int(target), date});
    };
    picker.show();

    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("btnImportaData")), Qt::LeftButton);

    if (field < 0) {
        // With an unknown memory the window stays open, so no result is checked.
        QVERIFY(written.isEmpty());
        QVERIFY(picker.isVisible());
    } else {
        QCOMPARE(written, (QList<std::pair<int, QString>>{{field, text}}));
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }
}

void TestCalendario::annullaHandsNothingBack()
{
    ui::ScriptedPlatform platform;
    TfrmCalendario picker;
    // The memory is a valid one, so it is the button alone that keeps the callback from running.
    picker.setMemory(QStringLiteral("referti_datainizio"));
    bool written = false;
    picker.onDateImported = [&written](ProjectField::Id, const QString &) { written = true; };
    picker.show();

    QTest::mouseClick(picker.findChild<QPushButton *>(QStringLiteral("btnAnnulla")), Qt::LeftButton);

    QVERIFY(!written);
    QVERIFY(!picker.isVisible());
    QCOMPARE(picker.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestCalendario)
#include "tst_calendario.moc"
