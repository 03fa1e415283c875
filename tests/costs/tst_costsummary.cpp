// The cost summary without windows: the checks of the selection and the
// computation over real year files.
#include "boxkindtext.h"
#include "costs/costsummary.h"
#include "records/projectrecord.h"
#include "ordinaryrights.h"
#include "testfolder.h"
#include "yearfixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// Every computeCostSummary call here gets this same date, so the results do not change with the
// day the tests run.
const QDate Today(2026, 12, 14);

// Builds a selection directly, without going through validateSelection, so the dates must already
// be written as dd/MM/yyyy. The path comes from ProjectFilePath, and the tests that use this make
// their TestFolder before calling it.
CostSummarySelection selection(const QString &scope, const QString &start, const QString &end,
                               const QString &year = QStringLiteral("2017"))
{
    return {scope, start, end, ProjectFilePath(year)};
}

// The names at the start of the summary lines.
QStringList namesOf(const CostSummary &summary)
{
    QStringList names;
    // The name column is 40 characters wide and padded with blanks, so "Zeta" comes back from
    // "Zeta" and 36 blanks. A name longer than 40 characters would come back cut, so tests that
    // compare names keep them short.
    for (qsizetype row = 0; row < summary.lines.size(); ++row)
        names << summary.lines.text(row).left(40).trimmed();
    return names;
}

// The order is line feed, then carriage return, twice. The messages are compared character by
// character, so the usual order would make the rows below fail.
const QString TwoBreaks = QStringLiteral("\n\r\n\r");
// Closes the messages about a date that does not exist. An interval that runs backwards has a
// closing sentence of its own.
const QString NeedDate = QStringLiteral(
    "Per poter visualizzare il riepilogo è necessario indicare una data valida.");

} // namespace

// Two groups of tests share this class. The first passes raw entries to validateSelection and
// looks at the failure or the selection that comes out. The second writes cards to a year file in
// a fresh TestFolder, runs computeCostSummary over it and compares lines, total, interval and the
// numbers of the unreadable cards. Qt Test runs a slot once for each row of the slot with the same
// name ending in _data, so the column names there must match the QFETCH names.
class TestCostSummary : public QObject
{
    Q_OBJECT

private slots:
    void selectionChecksRunInOrder_data();
    void selectionChecksRunInOrder();
    void validSelectionNamesTheYearFileAndTheDates();
    void monthsAreRecognisedLowerCasedAndTrimmed();

    void lineHasFixedColumnsThenTheAmountAsStored();
    void scopeFilter_data();
    void scopeFilter();
    void intervalIncludesBothEndsAndIgnoresTheDueDate_data();
    void intervalIncludesBothEndsAndIgnoresTheDueDate();
    void linesFollowTheFileOrder();
    void total_data();
    void total();
    void missingYearGivesAnEmptySummaryAndNoFile();
    void aYearInAFolderWithoutWriteAccessIsSummed();
    void unreadableCardsAreReportedAndTheRestCounted();
    void cardOutsideTheScopeIsNeverParsed();
    void archiveThatCannotBeOpenedGivesNoTotalAndNoInterval();
};

// From the "start day" row on, the entries before the failing one are valid, so each row gets one
// check further than the row before: day and month of the start, day and month of the end, then
// whether the two dates exist, then their order.
void TestCostSummary::selectionChecksRunInOrder_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("startDay");
    QTest::addColumn<QString>("startMonth");
    QTest::addColumn<QString>("endDay");
    QTest::addColumn<QString>("endMonth");
    QTest::addColumn<QString>("message");
    QTest::addColumn<ui::BoxKind>("kind");
    QTest::addColumn<QString>("focus");

    const QString fourDigits =
        QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    // A missing or malformed entry gives a Warning box. Entries that are all present but make an
    // impossible date or interval give a Plain one.
    const ui::BoxKind warning = ui::BoxKind::Warning;
    const ui::BoxKind plain = ui::BoxKind::Plain;

    // The year is checked before anything else, whatever the other entries hold.
    QTest::newRow("three digits") << "201" << "" << "" << "" << "" << fourDigits << warning << "txtAnno";
    QTest::newRow("empty year") << "" << "01" << "Marzo" << "31" << "Marzo" << fourDigits << warning << "txtAnno";
    // Four characters long, so a check of the length alone would let it through, and the year
    // becomes part of a file path.
    QTest::newRow("parent folder") << "../x" << "01" << "Marzo" << "31" << "Marzo" << fourDigits << warning << "txtAnno";
    // Four characters with the blanks, but only two digits once they are trimmed.
    QTest::newRow("short year padded to four") << "  17" << "01" << "Marzo" << "31" << "Marzo" << fourDigits << warning << "txtAnno";
    // The second character is a capital letter O, not a zero.
    QTest::newRow("letter in the year") << "2O17" << "01" << "Marzo" << "31" << "Marzo" << fourDigits << warning << "txtAnno";
    // Trimming takes blanks off the ends only, so this one stays and makes the year invalid.
    QTest::newRow("blank inside") << "2 17" << "01" << "Marzo" << "31" << "Marzo" << fourDigits << warning << "txtAnno";
    QTest::newRow("five digits") << "20170" << "01" << "Marzo" << "31" << "Marzo" << fourDigits << warning << "txtAnno";
    // These are digits for Unicode, and QChar::isDigit accepts them. The year must be written with
    // 0 to 9, as the file name is.
    QTest::newRow("arabic-indic digits") << QStringLiteral("٢٠١٧") << "01" << "Marzo" << "31" << "Marzo" << fourDigits << warning << "txtAnno";

    // An entry of blanks only counts as missing.
    QTest::newRow("start day") << "2017" << " " << "" << "" << ""
        << "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."
        << warning << "txtGiornoInizio";
    QTest::newRow("start month") << "2017" << "01" << "" << "" << ""
        << "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."
        << warning << "txtMeseInizio";
    QTest::newRow("end day") << "2017" << "01" << "Marzo" << "" << ""
        << "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."
        << warning << "txtGiornoFine";
    QTest::newRow("end month") << "2017" << "01" << "Marzo" << "31" << "  "
        << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."
        << warning << "txtMeseFine";

    // Both entries are valid by themselves, and only together do they name a day that does not
    // exist. The message quotes the date with the month as digits, and the focus goes to the day.
    QTest::newRow("31 April") << "2017" << "31" << "Aprile" << "30" << "Aprile"
        << QStringLiteral("Attenzione: la data 31/04/2017 di inizio intervallo non esiste.") + TwoBreaks + NeedDate
        << plain << "txtGiornoInizio";
    // monthDigits does not know the name, so no date can be composed and the message has nothing
    // between its two blanks. The focus goes to the day here too, although the month is the wrong
    // entry.
    QTest::newRow("no such month") << "2017" << "01" << "Marzolino" << "30" << "Aprile"
        << QStringLiteral("Attenzione: la data  di inizio intervallo non esiste.") + TwoBreaks + NeedDate
        << plain << "txtGiornoInizio";
    // The start, 01/02/2017, exists, so the check goes on to the end date. 2017 is not a leap
    // year; the same day in 2016 is accepted by validSelectionNamesTheYearFileAndTheDates.
    QTest::newRow("29 February of a common year") << "2017" << "01" << "Febbraio" << "29" << "Febbraio"
        << QStringLiteral("Attenzione: la data 29/02/2017 di fine intervallo non esiste.") + TwoBreaks + NeedDate
        << plain << "txtGiornoFine";
    // One day backwards is enough to fail. Both dates exist, and the message quotes the end date
    // before the start date.
    QTest::newRow("end before start") << "2017" << "15" << "Marzo" << "14" << "Marzo"
        << QStringLiteral("Attenzione: la data di fine intervallo (14/03/2017) non può essere anteriore a "
           "quella di inizio intervallo (15/03/2017).") + TwoBreaks
           + QStringLiteral("Per poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido.")
        << plain << "";
}

void TestCostSummary::selectionChecksRunInOrder()
{
    QFETCH(QString, year);
    QFETCH(QString, startDay);
    QFETCH(QString, startMonth);
    QFETCH(QString, endDay);
    QFETCH(QString, endMonth);
    QFETCH(QString, message);
    QFETCH(ui::BoxKind, kind);
    QFETCH(QString, focus);

    // The scope is the same in each row, because no row expects a message about it.
    const SelectionOutcome outcome =
        validateSelection(year, QStringLiteral("Sport"), startDay, startMonth, endDay, endMonth);
    // QVERIFY leaves the slot when it fails, so the lines below read the failure only when there
    // is one.
    QVERIFY(!outcome.ok());
    QCOMPARE(outcome.failure->message, message);
    QCOMPARE(outcome.failure->kind, kind);
    QCOMPARE(outcome.failure->focus, focus);
    QCOMPARE(outcome.failure->section, QString());
    // A refused selection carries no path, so a caller cannot open a year file with it by mistake.
    QVERIFY(outcome.selection.archivePath.isEmpty());
}

void TestCostSummary::validSelectionNamesTheYearFileAndTheDates()
{
    // The path expected below lies in this folder, so the folder is made before the entries are
    // validated.
    TestFolder folder;
    // Blanks around the year are not part of it; the same day at both ends
    // is an interval of one day.
    const SelectionOutcome outcome = validateSelection(
        QStringLiteral(" 2016 "), QStringLiteral(" sport"), QStringLiteral("29"),
        QStringLiteral("Febbraio"), QStringLiteral("29"), QStringLiteral("Febbraio"));
    QVERIFY(outcome.ok());
    // The scope keeps its leading blank, unlike the year, because the blank takes part in the
    // search: see the row "leading blank is searched for" in scopeFilter_data.
    QCOMPARE(outcome.selection.scope, QStringLiteral(" sport"));
    // 2016 is a leap year, so the 29th of February exists.
    QCOMPARE(outcome.selection.startDate, QStringLiteral("29/02/2016"));
    QCOMPARE(outcome.selection.endDate, QStringLiteral("29/02/2016"));
    // The file name is the trimmed year with .prg after it; the blanks typed around 2016 must not
    // get into the path.
    QCOMPARE(outcome.selection.archivePath, folder.filePath(QStringLiteral("2016.prg")));
    QCOMPARE(QFileInfo(outcome.selection.archivePath).absoluteDir(), QDir(folder.path()));
    QVERIFY(!QFile::exists(outcome.selection.archivePath)); // choosing creates nothing
}

void TestCostSummary::monthsAreRecognisedLowerCasedAndTrimmed()
{
    QCOMPARE(monthDigits(QStringLiteral("Gennaio")), QStringLiteral("01"));
    QCOMPARE(monthDigits(QStringLiteral("  DICEMBRE ")), QStringLiteral("12"));
    QCOMPARE(monthDigits(QStringLiteral("settembre")), QStringLiteral("09"));
    // The whole name is needed; a shortened one gives an empty string, which is how the date check
    // notices an unknown month.
    QCOMPARE(monthDigits(QStringLiteral("Sett")), QString());
    QCOMPARE(monthNames().size(), 12);
    QCOMPARE(dayNames().first(), QStringLiteral("01"));
    QCOMPARE(dayNames().last(), QStringLiteral("31"));
    // The list of days takes no account of the month, so it offers 31 for April as well. That is
    // why validateSelection must still check that the date exists.
    QCOMPARE(dayNames().size(), 31);
}

void TestCostSummary::lineHasFixedColumnsThenTheAmountAsStored()
{
    TestFolder folder;
    // Each field tries one rule of the line: a name over 40 characters is cut, blanks around the
    // date, the state and the amount are dropped, and a missing responsible still takes up its
    // column.
    Card longName;
    longName.nome = QStringLiteral("Progetto con un nome molto lungo che supera i quaranta");
    longName.ambito = QStringLiteral("Sport");
    longName.dataInizio = QStringLiteral(" 5/3/2017 ");
    longName.stato = QStringLiteral("  Avviato");
    longName.responsabile = QString();
    longName.totCosti = QStringLiteral(" 1250,75 ");
    writeYear(QStringLiteral("2017"), {longName});

    const CostSummary summary = computeCostSummary(
        selection(QString(), QStringLiteral("01/03/2017"), QStringLiteral("31/03/2017")), Today);
    QCOMPARE(summary.lines.size(), 1);
    // The widths are 40 for the name, 25 for the state (7 letters and 18 blanks), 10 for each date
    // and 30 for the responsible. The labels between them take 9, 10, 8, 2 and 16.
    const QString expected =
        QStringLiteral("Progetto con un nome molto lungo che sup")            // 40, cut
        + QStringLiteral("  Stato: ") + QStringLiteral("Avviato") + QString(18, u' ')
        + QStringLiteral("  Inizio: ") + QStringLiteral("5/3/2017  ")
        + QStringLiteral("  Scad. ") + QStringLiteral("31/12/2017")
        + QStringLiteral("  ") + QString(30, u' ')                            // no responsible
        + QStringLiteral("  Tot. versato: ") + QStringLiteral("1250,75");
    QCOMPARE(summary.lines.text(0), expected);
    // Columns and labels add up to 115 + 45 = 160 characters, so the amount starts at index 160
    // whatever the card holds. The amount has no fixed width, which is why it comes last.
    QCOMPARE(summary.lines.text(0).indexOf(QStringLiteral("1250,75")), 160);
    QCOMPARE(summary.total, QStringLiteral("1250,75"));
}

void TestCostSummary::scopeFilter_data()
{
    QTest::addColumn<QString>("scope");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("filtered");

    // In the order in which scopeFilter writes the cards, since the summary keeps the file order.
    const QStringList all = {QStringLiteral("Calcio"), QStringLiteral("Atletica"), QStringLiteral("Nuoto"), QStringLiteral("Museo")};
    QTest::newRow("no scope") << "" << all << "Tutti gli ambiti" << false;
    // Blanks alone mean no filter, although a blank next to a word does count in the search.
    QTest::newRow("blanks only") << "   " << all << "Tutti gli ambiti" << false;
    // The scope is looked for inside the card's text without regard to case, so "sport" finds
    // "Sport", "Attività sportive" and "SPORT estivo".
    QTest::newRow("any case, anywhere") << "sport" << QStringList{QStringLiteral("Calcio"), QStringLiteral("Atletica"), QStringLiteral("Nuoto")} << "sport" << true;
    // Only "Attività sportive" has a blank before the word. The other two begin with it, so
    // trimming the entry before the search would wrongly bring them in.
    QTest::newRow("leading blank is searched for") << " sport" << QStringList{QStringLiteral("Atletica")} << "sport" << true;
    // The card's scope is stored with the same blanks, and it is found because neither side is
    // trimmed for the search. Only the title loses them.
    QTest::newRow("title is trimmed") << " Cultura " << QStringList{QStringLiteral("Museo")} << "Cultura" << true;
    QTest::newRow("no such scope") << "Teatro" << QStringList{} << "Teatro" << true;
}

void TestCostSummary::scopeFilter()
{
    QFETCH(QString, scope);
    QFETCH(QStringList, names);
    QFETCH(QString, title);
    QFETCH(bool, filtered);

    TestFolder folder;
    writeYear(QStringLiteral("2017"), {
        {QStringLiteral("Calcio"), QStringLiteral("Sport"), QStringLiteral("10/03/2017"), QStringLiteral("1")},
        {QStringLiteral("Atletica"), QStringLiteral("Attività sportive"), QStringLiteral("11/03/2017"), QStringLiteral("2")},
        {QStringLiteral("Nuoto"), QStringLiteral("SPORT estivo"), QStringLiteral("12/03/2017"), QStringLiteral("4")},
        {QStringLiteral("Museo"), QStringLiteral(" Cultura "), QStringLiteral("13/03/2017"), QStringLiteral("8")},
    });
    // The interval covers all four start dates, 10 to 13 March, so the scope alone decides which
    // cards are listed.
    const CostSummary summary = computeCostSummary(
        selection(scope, QStringLiteral("01/03/2017"), QStringLiteral("31/03/2017")), Today);
    QCOMPARE(namesOf(summary), names);
    QCOMPARE(summary.scopeTitle, title);
    // Tells a real filter from the title "Tutti gli ambiti", so nobody needs to compare the title
    // text to find out.
    QCOMPARE(summary.scopeFiltered, filtered);
}

void TestCostSummary::intervalIncludesBothEndsAndIgnoresTheDueDate_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("total");

    // The amounts are powers of ten, so the total shows which cards were counted: 1 + 10 + 100 =
    // 111. The card that is only due in March would make it 1111, and the one of 1 April 10111.
    QTest::newRow("March") << "01/03/2017" << "31/03/2017"
                           << QStringList{QStringLiteral("Primo marzo"), QStringLiteral("Metà marzo"), QStringLiteral("Fine marzo")} << "111,00";
    QTest::newRow("one day") << "15/03/2017" << "15/03/2017" << QStringList{QStringLiteral("Metà marzo")} << "10,00";
    // The interval lies between the cards of 15 and 31 March and touches neither. An empty result
    // still has a total, written with two decimals.
    QTest::newRow("nothing starts") << "16/03/2017" << "30/03/2017" << QStringList{} << "0,00";
}

void TestCostSummary::intervalIncludesBothEndsAndIgnoresTheDueDate()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QStringList, names);
    QFETCH(QString, total);

    TestFolder folder;
    // Starts the day before the interval of the first row and is due inside it, so it would show
    // up if the due date were used in place of the start date.
    Card dueInMarch{QStringLiteral("Scade a marzo"), QStringLiteral("Sport"), QStringLiteral("28/02/2017"), QStringLiteral("1000")};
    dueInMarch.dataScade = QStringLiteral("15/03/2017");
    writeYear(QStringLiteral("2017"), {
        dueInMarch,
        {QStringLiteral("Primo marzo"), QStringLiteral("Sport"), QStringLiteral("01/03/2017"), QStringLiteral("1")},
        {QStringLiteral("Metà marzo"), QStringLiteral("Sport"), QStringLiteral("15/03/2017"), QStringLiteral("10")},
        {QStringLiteral("Fine marzo"), QStringLiteral("Sport"), QStringLiteral("31/03/2017"), QStringLiteral("100")},
        {QStringLiteral("Primo aprile"), QStringLiteral("Sport"), QStringLiteral("01/04/2017"), QStringLiteral("10000")},
    });
    const CostSummary summary = computeCostSummary(selection(QString(), start, end), Today);
    QCOMPARE(namesOf(summary), names);
    QCOMPARE(summary.total, total);
    // The dates are repeated as they were given, with three blanks on either side of each word
    // between them.
    QCOMPARE(summary.intervalText, QStringLiteral("Dal   ") + start + QStringLiteral("   al   ") + end);
}

void TestCostSummary::linesFollowTheFileOrder()
{
    TestFolder folder;
    // The file order differs from both likely sort orders: by name it would be alfa, Beta, Zeta,
    // and by start date Beta, Zeta, alfa.
    writeYear(QStringLiteral("2017"), {
        {QStringLiteral("Zeta"), QStringLiteral("Sport"), QStringLiteral("02/01/2017")},
        {QStringLiteral("alfa"), QStringLiteral("Sport"), QStringLiteral("03/01/2017")},
        {QStringLiteral("Beta"), QStringLiteral("Sport"), QStringLiteral("01/01/2017")},
    });
    const CostSummary summary = computeCostSummary(
        selection(QString(), QStringLiteral("01/01/2017"), QStringLiteral("31/12/2017")), Today);
    QCOMPARE(namesOf(summary), (QStringList{QStringLiteral("Zeta"), QStringLiteral("alfa"), QStringLiteral("Beta")}));
}

void TestCostSummary::total_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");

    QTest::newRow("padded to two decimals") << QStringList{QStringLiteral("1234,5")} << "1234,50";
    // As doubles, 0.1 + 0.2 gives 0.30000000000000004, which must not reach the text.
    QTest::newRow("floating-point noise disappears") << QStringList{QStringLiteral("0,1"), QStringLiteral("0,2")} << "0,30";
    // Two decimals are the least that is shown, not the most: a third one stays when it is not
    // zero.
    QTest::newRow("three decimals kept") << QStringList{QStringLiteral("10,125")} << "10,125";
    // The fifth decimal is rounded away: 1,23456 becomes 1,2346.
    QTest::newRow("rounded to four decimals") << QStringList{QStringLiteral("1,23456")} << "1,2346";
    QTest::newRow("blanks around amounts") << QStringList{QStringLiteral(" 12,25 "), QStringLiteral("1000")} << "1012,25";
    QTest::newRow("negative amount") << QStringList{QStringLiteral("-5,5"), QStringLiteral("10")} << "4,50";
    // 1E3 is read as 1000, and a total of this size is written out in full.
    QTest::newRow("exponent form") << QStringList{QStringLiteral("1E3"), QStringLiteral("0,5")} << "1000,50";
    QTest::newRow("whole sum") << QStringList{QStringLiteral("0,25"), QStringLiteral("0,75")} << "1,00";
    QTest::newRow("two cards of 4,00") << QStringList{QStringLiteral("4,00"), QStringLiteral("4,00")} << "8,00";
    // The exponent is followed by decimals, which an ordinary number parser would refuse. The
    // amount must still be read, and the total comes out in the same form.
    QTest::newRow("amount the field wrote in exponent form") << QStringList{QStringLiteral("1E15,00")} << "1E15,00";
}

void TestCostSummary::total()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);

    TestFolder folder;
    QList<Card> cards;
    // The cards differ only in their amount, and all start inside May, so each amount must give
    // one line and one term of the sum.
    for (const QString &amount : amounts)
        cards.append({QStringLiteral("Progetto"), QStringLiteral("Sport"), QStringLiteral("10/05/2017"), amount});
    writeYear(QStringLiteral("2017"), cards);
    const CostSummary summary = computeCostSummary(
        selection(QString(), QStringLiteral("01/05/2017"), QStringLiteral("31/05/2017")), Today);
    QCOMPARE(summary.lines.size(), amounts.size());
    QCOMPARE(summary.total, total);
    // Shows that each form in the rows above is read as a number, not skipped and reported.
    QVERIFY(summary.unreadableCards.isEmpty());
}

void TestCostSummary::missingYearGivesAnEmptySummaryAndNoFile()
{
    TestFolder folder;
    const QString path = folder.filePath(QStringLiteral("2031.prg"));
    // Without this check, the one at the end could not tell a file made by the computation from
    // one that was there before.
    QVERIFY(!QFile::exists(path));
    const CostSummary summary = computeCostSummary(
        selection(QStringLiteral("Sport"), QStringLiteral("01/01/2031"), QStringLiteral("31/12/2031"),
                  QStringLiteral("2031")), Today);
    QVERIFY(summary.lines.isEmpty());
    QCOMPARE(summary.total, QStringLiteral("0,00"));
    QCOMPARE(summary.intervalText, QStringLiteral("Dal   01/01/2031   al   31/12/2031"));
    // A year without a file counts as readable and empty: total 0,00 and the interval shown. This
    // is what sets it apart from an archive that cannot be opened, tested further down.
    QVERIFY(summary.archiveReadable);
    QVERIFY(!QFile::exists(path));
}

// A write-protected stick: the folder and its files may only be read.
void TestCostSummary::aYearInAFolderWithoutWriteAccessIsSummed()
{
    TestFolder folder;
    // The year file is written while the folder still accepts it; the rights are taken away
    // afterwards.
    writeYear(QStringLiteral("2017"), {{QStringLiteral("Progetto"), QStringLiteral("Sport"),
                                        QStringLiteral("10/05/2017"), QStringLiteral("12,50")}});
    const QString path = folder.filePath(QStringLiteral("2017.prg"));
    // File modes do not hold back a privileged user such as root. When apply() cannot change that,
    // the test is skipped, since it would pass without proving anything.
    const OrdinaryRights rights;
    if (!rights.apply())
        QSKIP("file modes cannot be made to apply here");
    QFile::setPermissions(path, QFile::ReadOwner);
    // The execute right stays because a folder's files cannot be reached without it. Without the
    // write right no file can be created in it, so reading the year must not depend on one.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    const CostSummary summary = computeCostSummary(
        selection(QString(), QStringLiteral("01/05/2017"), QStringLiteral("31/05/2017")), Today);
    // The rights come back before the first check. A failing check leaves the slot at once, and
    // files cannot be removed from a folder that is still write-protected.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(summary.archiveReadable);
    QCOMPARE(summary.lines.size(), 1);
    QCOMPARE(summary.total, QStringLiteral("12,50"));
}

void TestCostSummary::unreadableCardsAreReportedAndTheRestCounted()
{
    TestFolder folder;
    // The cards are numbered from 1 in file order. Numbers 2 and 4 have an amount that cannot be
    // read, and number 3 has a date that does not exist, since June has 30 days.
    writeYear(QStringLiteral("2017"), {
        {QStringLiteral("Primo"), QStringLiteral("Sport"), QStringLiteral("01/06/2017"), QStringLiteral("10")},
        {QStringLiteral("Importo illeggibile"), QStringLiteral("Sport"), QStringLiteral("02/06/2017"), QStringLiteral("abc")},
        {QStringLiteral("Data illeggibile"), QStringLiteral("Sport"), QStringLiteral("31/06/2017"), QStringLiteral("1000")},
        {QStringLiteral("Importo vuoto"), QStringLiteral("Sport"), QStringLiteral("03/06/2017"), QStringLiteral("")},
        {QStringLiteral("Ultimo"), QStringLiteral("Sport"), QStringLiteral("30/06/2017"), QStringLiteral("5,5")},
    });
    const CostSummary summary = computeCostSummary(
        selection(QString(), QStringLiteral("01/06/2017"), QStringLiteral("30/06/2017")), Today);
    // Cards after an unreadable one still count; a card in the interval is
    // listed even when its amount cannot be read, with its amount as stored.
    QCOMPARE(namesOf(summary), (QStringList{QStringLiteral("Primo"), QStringLiteral("Importo illeggibile"), QStringLiteral("Importo vuoto"), QStringLiteral("Ultimo")}));
    QVERIFY(summary.lines.text(1).endsWith(QStringLiteral("Tot. versato: abc")));
    // Only cards 1 and 5 count: 10 + 5,5 = 15,50. The 1000 of card 3 stays out, because without a
    // date it cannot be placed in the interval.
    QCOMPARE(summary.total, QStringLiteral("15,50"));
    // These are positions in the file, not rows of the summary: "Importo vuoto" is the third line
    // listed but card number 4.
    QCOMPARE(summary.unreadableCards, (QList<qint64>{2, 3, 4}));
    // Unreadable cards do not take away the interval; only an archive that cannot be opened does.
    QCOMPARE(summary.intervalText, QStringLiteral("Dal   01/06/2017   al   30/06/2017"));

    const QString message = unreadableCardsMessage(summary.unreadableCards);
    QVERIFY(message.startsWith(QStringLiteral("Attenzione: ")));
    QVERIFY(message.contains(QStringLiteral("(schede n. 2, 3, 4)")));
}

void TestCostSummary::cardOutsideTheScopeIsNeverParsed()
{
    TestFolder folder;
    // Shows the order of the steps: scope, then date, then amount. "Museo" fails on the scope, so
    // neither its date nor its amount is reported. "Fuori intervallo" has the right scope but
    // starts in July, so its amount is not reported either.
    writeYear(QStringLiteral("2017"), {
        {QStringLiteral("Museo"), QStringLiteral("Cultura"), QStringLiteral("non una data"), QStringLiteral("abc")},
        {QStringLiteral("Calcio"), QStringLiteral("Sport"), QStringLiteral("01/06/2017"), QStringLiteral("7")},
        {QStringLiteral("Fuori intervallo"), QStringLiteral("Sport"), QStringLiteral("01/07/2017"), QStringLiteral("abc")},
    });
    const CostSummary summary = computeCostSummary(
        selection(QStringLiteral("sport"), QStringLiteral("01/06/2017"), QStringLiteral("30/06/2017")),
        Today);
    QCOMPARE(namesOf(summary), QStringList{QStringLiteral("Calcio")});
    QCOMPARE(summary.total, QStringLiteral("7,00"));
    QVERIFY(summary.unreadableCards.isEmpty());
}

void TestCostSummary::archiveThatCannotBeOpenedGivesNoTotalAndNoInterval()
{
    TestFolder folder;
    // A folder where the year file should be: it can be neither opened nor
    // replaced.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("2017.prg")));
    const CostSummary summary = computeCostSummary(
        selection(QStringLiteral("Sport"), QStringLiteral("01/06/2017"), QStringLiteral("30/06/2017")),
        Today);
    QVERIFY(!summary.archiveReadable);
    QVERIFY(summary.lines.isEmpty());
    // The total reads the same as that of an empty year, so a caller must look at archiveReadable
    // to tell the two apart.
    QCOMPARE(summary.total, QStringLiteral("0,00"));
    QVERIFY(summary.intervalText.isEmpty());
    QCOMPARE(summary.scopeTitle, QStringLiteral("Sport"));
    // The folder is still there, so the attempt to open it did not put a file in its place.
    QVERIFY(QFileInfo(folder.filePath(QStringLiteral("2017.prg"))).isDir());
}

// This main starts no GUI application, so a test that needs fonts or windows cannot go in this
// class.
QTEST_GUILESS_MAIN(TestCostSummary)
#include "tst_costsummary.moc"
