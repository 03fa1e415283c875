/*
 * Checks the text, date and amount helpers against tables of examples. Each _data slot declares
 * typed columns and adds named rows; the slot of the same name without the suffix then runs once
 * per row, fetches the columns by name and compares the helper's result with them. The date
 * formatting test has no table and compares directly. Some checks tie helpers together: formatted
 * numbers and dates must read back, and the padded exponent text that normalizing gives is also
 * one the amount parser must accept. No state passes between rows, and the date rules get today's
 * date as an argument, so results do not depend on the clock.
 */
#include "records/texthelpers.h"

#include <QTest>

#include <limits>
#include <optional>

// Qt Test finds the private slots through the meta-object and pairs a test with its table by name
// alone. Renaming one slot of a pair without the other leaves the test with no columns to fetch.
class TestTextHelpers : public QObject
{
    Q_OBJECT

private slots:
    void trimRemovesCodesUpTo32_data();
    void trimRemovesCodesUpTo32();
    void exportedTextKeepsOnlyWhatReadersTakeForText_data();
    void exportedTextKeepsOnlyWhatReadersTakeForText();
    void caseChangesOnlyAsciiLetters_data();
    void caseChangesOnlyAsciiLetters();
    void leftRightMidAreSafeOnAnyArguments_data();
    void leftRightMidAreSafeOnAnyArguments();
    void isNumericAcceptsOnlyDigitsZeroToNine_data();
    void isNumericAcceptsOnlyDigitsZeroToNine();
    void parseDateFollowsTheDateRule_data();
    void parseDateFollowsTheDateRule();
    void formatDateIsAlwaysDayMonthYear();
    void roundToRoundsHalvesAwayFromZero_data();
    void roundToRoundsHalvesAwayFromZero();
    void formatGeneralNumberWritesTheGeneralForm_data();
    void formatGeneralNumberWritesTheGeneralForm();
    void parseAmountNumberReadsOnlyAmountTexts_data();
    void parseAmountNumberReadsOnlyAmountTexts();
    void normalizeAmountGivesTheFieldText_data();
    void normalizeAmountGivesTheFieldText();
    void aPastedAmountIsReadAsPeopleWriteIt_data();
    void aPastedAmountIsReadAsPeopleWriteIt();
};

void TestTextHelpers::trimRemovesCodesUpTo32_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    // QCOMPARE treats a null and an empty QString as equal, so this row fixes the content of the
    // result but not which of the two comes back.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("only blanks") << QStringLiteral(" \t \r\n") << QString();
    // The blank between the letters stays: only the two ends are trimmed.
    QTest::newRow("blanks around") << QStringLiteral("  a b  ") << QStringLiteral("a b");
    QTest::newRow("control codes") << QStringLiteral("\x01\tRossi\r\n\x1f")
                                   << QStringLiteral("Rossi");
    QTest::newRow("nul characters") << QString(QChar(0)) + QLatin1Char('x') + QChar(0) << QStringLiteral("x");
    // No-break space (160) and DEL (127) are above 32: kept.
    QTest::newRow("no-break space kept") << QStringLiteral("\u00a0x\u00a0")
                                         << QStringLiteral("\u00a0x\u00a0");
    QTest::newRow("del kept") << QStringLiteral("\x7fx") << QStringLiteral("\x7fx");
}

void TestTextHelpers::trimRemovesCodesUpTo32()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(Trim(text), trimmed);
}

void TestTextHelpers::exportedTextKeepsOnlyWhatReadersTakeForText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("exported");
    QTest::newRow("plain text unchanged") << QStringLiteral("Forlì & figli <srl>") << QStringLiteral("Forlì & figli <srl>");
    QTest::newRow("trimmed") << QStringLiteral(" \x01Rossi\t\r\n") << QStringLiteral("Rossi");
    // Only the control codes go. The escape character is dropped, but the printable "[1m" that
    // followed it is ordinary text and stays, so a whole terminal sequence is not recognized as a
    // unit.
    QTest::newRow("inner control codes left out") << QStringLiteral("Ros\x01si\x07\x1b[1m\x08\x0b\x0c")
                                                  << QStringLiteral("Rossi[1m");
    QTest::newRow("nul inside left out") << QStringLiteral("a") + QChar(0) + QStringLiteral("b") << QStringLiteral("ab");
    QTest::newRow("delete and C1 controls left out") << QStringLiteral("a\x7f\u0085\u009fb") << QStringLiteral("ab");
    QTest::newRow("a tab is a blank") << QStringLiteral("colonna\tdue") << QStringLiteral("colonna due");
    // CR LF counts as one break, not two: the doubled CR LF before "cinque" gives two LFs, which
    // keeps the empty line, and not four. A lone CR also becomes an LF.
    QTest::newRow("line breaks of every kind one LF") << QStringLiteral("uno\r\ndue\rtre\nquattro\r\n\r\ncinque")
                                                     << QStringLiteral("uno\ndue\ntre\nquattro\n\ncinque");
    QTest::newRow("no-break space kept") << QStringLiteral("a\u00a0b") << QStringLiteral("a\u00a0b");
}

void TestTextHelpers::exportedTextKeepsOnlyWhatReadersTakeForText()
{
    QFETCH(QString, text);
    QFETCH(QString, exported);
    QCOMPARE(ExportedText(text), exported);
}

void TestTextHelpers::caseChangesOnlyAsciiLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("ascii") << QStringLiteral("rsS1 zA") << QStringLiteral("RSS1 ZA")
                           << QStringLiteral("rss1 za");
    // Full Unicode case mapping would turn the ß into SS and change the length of the text. Here
    // non-ASCII letters pass through both functions as they are, already upper case or not.
    QTest::newRow("accented letters unchanged")
        << QStringLiteral("àÈçß") << QStringLiteral("àÈçß") << QStringLiteral("àÈçß");
    QTest::newRow("mixed") << QStringLiteral("Città") << QStringLiteral("CITTà")
                           << QStringLiteral("città");
}

void TestTextHelpers::caseChangesOnlyAsciiLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QCOMPARE(UpperCase(text), upper);
    QCOMPARE(lowerCaseAscii(text), lower);
}

// The first column names the function to call. Only the mid rows use the start position; left and
// right rows carry 0 there as a filler.
void TestTextHelpers::leftRightMidAreSafeOnAnyArguments_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("result");
    // Qt Test stores a plain string literal as a QString decoded from UTF-8, so it fits a QString
    // column without a QStringLiteral.
    QTest::newRow("left 2") << "left" << 0 << 2 << "ab";
    QTest::newRow("left longer than text") << "left" << 0 << 10 << "abcde";
    QTest::newRow("left zero") << "left" << 0 << 0 << "";
    QTest::newRow("left negative") << "left" << 0 << -3 << "";
    QTest::newRow("right 2") << "right" << 0 << 2 << "de";
    QTest::newRow("right longer than text") << "right" << 0 << 10 << "abcde";
    QTest::newRow("right negative") << "right" << 0 << -1 << "";
    QTest::newRow("mid is 1-based") << "mid" << 2 << 3 << "bcd";
    QTest::newRow("mid first") << "mid" << 1 << 1 << "a";
    // Position 4 of "abcde" is the d, and only two characters remain, so a count of 10 gives "de"
    // instead of failing.
    QTest::newRow("mid fewer at the end") << "mid" << 4 << 10 << "de";
    QTest::newRow("mid last position") << "mid" << 5 << 1 << "e";
    QTest::newRow("mid past the end") << "mid" << 6 << 1 << "";
    QTest::newRow("mid far past the end") << "mid" << 1000 << 5 << "";
    // A start before 1 is taken as 1 and the count stays whole. Start 0 with count 2 gives "ab";
    // counting the missing position would have given only "a".
    QTest::newRow("mid before the start") << "mid" << 0 << 2 << "ab";
    QTest::newRow("mid negative start") << "mid" << -5 << 2 << "ab";
    QTest::newRow("mid zero count") << "mid" << 2 << 0 << "";
    QTest::newRow("mid negative count") << "mid" << 2 << -1 << "";
}

void TestTextHelpers::leftRightMidAreSafeOnAnyArguments()
{
    QFETCH(QString, function);
    QFETCH(int, from);
    QFETCH(int, n);
    QFETCH(QString, result);
    const QString text = QStringLiteral("abcde");
    // Any name other than left or right falls through to Mid, so a misspelled name in a row would
    // test Mid without notice.
    if (function == u"left")
        QCOMPARE(Left(text, n), result);
    else if (function == u"right")
        QCOMPARE(Right(text, n), result);
    else
        QCOMPARE(Mid(text, from, n), result);
}

void TestTextHelpers::isNumericAcceptsOnlyDigitsZeroToNine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    // Empty text counts as numeric because it holds no character that is not a digit. A caller
    // that needs at least one digit has to test for emptiness itself.
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("digits") << QStringLiteral("0123456789") << true;
    QTest::newRow("letter") << QStringLiteral("12a") << false;
    QTest::newRow("blank") << QStringLiteral(" 12") << false;
    QTest::newRow("sign") << QStringLiteral("-1") << false;
    QTest::newRow("comma") << QStringLiteral("1,5") << false;
    // The second character is an Arabic-Indic digit, for which QChar::isDigit is true. The row
    // therefore rules out a test by Unicode class in place of the range 0 to 9.
    QTest::newRow("other script digit") << QStringLiteral("1٣") << false;
}

void TestTextHelpers::isNumericAcceptsOnlyDigitsZeroToNine()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(IsNumeric(text), numeric);
}

void TestTextHelpers::parseDateFollowsTheDateRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("date"); // invalid QDate: no date

    // Two different values for today show that the missing year and the two-digit window follow
    // the argument.
    const QDate in2017(2017, 6, 15);
    const QDate in2026(2026, 3, 1);
    const QDate none;

    QTest::newRow("full date") << "31/12/2017" << in2017 << QDate(2017, 12, 31);
    QTest::newRow("one-digit day and month") << "1/2/2017" << in2017 << QDate(2017, 2, 1);
    QTest::newRow("spaces around slashes") << "01 / 02 / 2017" << in2017 << QDate(2017, 2, 1);
    QTest::newRow("leading and trailing spaces") << "  5/3/2017  " << in2017 << QDate(2017, 3, 5);
    QTest::newRow("no year is this year") << "25/12" << in2017 << QDate(2017, 12, 25);
    QTest::newRow("no year in 2026") << "25/12" << in2026 << QDate(2026, 12, 25);
    // Day and month may have up to four digits, leading zeros included; five digits are refused
    // further down even when the value would be a valid day.
    QTest::newRow("four-digit day and month") << "0001/0002/2017" << in2017 << QDate(2017, 2, 1);
    QTest::newRow("31 February") << "31/02/2017" << in2017 << none;
    QTest::newRow("29 February leap year") << "29/02/2016" << in2017 << QDate(2016, 2, 29);
    QTest::newRow("29 February common year") << "29/02/2017" << in2017 << none;
    // The year is filled in before the day is checked: 29/02 becomes 29/02/2026, and 2026 is no
    // leap year, so there is no date.
    QTest::newRow("29 February without year in 2026") << "29/02" << in2026 << none;
    QTest::newRow("iso form") << "2017-02-01" << in2017 << none;
    QTest::newRow("year in the middle") << "12/2017/01" << in2017 << none;
    QTest::newRow("empty") << "" << in2017 << none;
    QTest::newRow("only blanks") << "   " << in2017 << none;
    QTest::newRow("slash without year") << "25/12/" << in2017 << none;
    QTest::newRow("five-digit day") << "00001/02/2017" << in2017 << none;
    QTest::newRow("five-digit year") << "1/2/02017" << in2017 << none;
    QTest::newRow("text after the date") << "1/2/2017x" << in2017 << none;
    QTest::newRow("text before the date") << "x1/2/2017" << in2017 << none;
    QTest::newRow("tab is not a blank") << "\t1/2/2017" << in2017 << none;
    QTest::newRow("no separator") << "01 02 2017" << in2017 << none;
    QTest::newRow("dot separator") << "01.02.2017" << in2017 << none;
    QTest::newRow("sign") << "-1/2/2017" << in2017 << none;
    QTest::newRow("month 13") << "1/13/2017" << in2017 << none;
    QTest::newRow("day zero") << "0/1/2017" << in2017 << none;
    // QDate has no year 0, so four zeros cannot give a date, while the two-digit 00 below goes
    // through the window and becomes 2000.
    QTest::newRow("year zero") << "1/1/0000" << in2017 << none;
    QTest::newRow("year 9999") << "31/12/9999" << in2017 << QDate(9999, 12, 31);
    // The window applies to one or two digits only. Three digits are the year itself, so 201 stays
    // the year 201.
    QTest::newRow("three-digit year as written") << "1/1/201" << in2017 << QDate(201, 1, 1);
    // Two-digit years: the window starts at today's year minus 50.
    QTest::newRow("2017: 30 is 2030") << "1/1/30" << in2017 << QDate(2030, 1, 1);
    // 2017 minus 50 is 1967, so the window runs from 1967 to 2066. 67 is its first year and 66 its
    // last, which makes these two rows the edges where an error of one would show.
    QTest::newRow("2017: 67 is 1967") << "1/1/67" << in2017 << QDate(1967, 1, 1);
    QTest::newRow("2017: 66 is 2066") << "1/1/66" << in2017 << QDate(2066, 1, 1);
    QTest::newRow("2017: 1 is 2001") << "1/1/1" << in2017 << QDate(2001, 1, 1);
    QTest::newRow("2017: 00 is 2000") << "1/1/00" << in2017 << QDate(2000, 1, 1);
    // The same two edges for 2026: the window runs from 1976 to 2075, so 76 belongs to the old
    // century and 75 to the new one.
    QTest::newRow("2026: 76 is 1976") << "1/1/76" << in2026 << QDate(1976, 1, 1);
    QTest::newRow("2026: 75 is 2075") << "1/1/75" << in2026 << QDate(2075, 1, 1);
    QTest::newRow("2026: 26 is 2026") << "1/1/26" << in2026 << QDate(2026, 1, 1);
}

void TestTextHelpers::parseDateFollowsTheDateRule()
{
    QFETCH(QString, text);
    QFETCH(QDate, today);
    QFETCH(QDate, date);
    const std::optional<QDate> parsed = parseDate(text, today);
    // IsDate must agree with parseDate on every row, so a text accepted by one and refused by the
    // other fails here.
    QCOMPARE(IsDate(text, today), date.isValid());
    // An empty optional becomes an invalid QDate, which equals the invalid date in the rows
    // without a date. One comparison thus serves both kinds of row.
    QCOMPARE(parsed.value_or(QDate()), date);
}

void TestTextHelpers::formatDateIsAlwaysDayMonthYear()
{
    QCOMPARE(formatDate(QDate(2017, 3, 5)), QStringLiteral("05/03/2017"));
    QCOMPARE(formatDate(QDate(2017, 12, 31)), QStringLiteral("31/12/2017"));
    // The year is padded to four digits. Written as 201 it would still read back, but a year below
    // 100 written short would be moved by the two-digit window.
    QCOMPARE(formatDate(QDate(201, 1, 1)), QStringLiteral("01/01/0201"));
    QCOMPARE(formatDate(QDate()), QString());
    // What the program writes, it reads back as the same day.
    const QDate today(2017, 6, 15);
    // 1950 lies outside the window of 1967 to 2066 that belongs to this today. Written with two
    // digits it would come back as 2050, so the trip works only because the year is written in
    // full.
    QCOMPARE(parseDate(formatDate(QDate(1950, 7, 4)), today), QDate(1950, 7, 4));
}

void TestTextHelpers::roundToRoundsHalvesAwayFromZero_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("rounded");
    QTest::newRow("half up") << 2.5 << 0 << 3.0;
    QTest::newRow("below half") << 2.49 << 0 << 2.0;
    QTest::newRow("four decimals") << 12.34567 << 4 << 12.3457;
    QTest::newRow("already four decimals") << 12.345 << 4 << 12.345;
    // Half a unit of the fourth decimal becomes a whole one, 0.0001, while the next row, just
    // under half, drops to zero.
    QTest::newRow("smallest half") << 0.00005 << 4 << 0.0001;
    QTest::newRow("below smallest half") << 0.00004 << 4 << 0.0;
    // A negative n does not round to tens or hundreds: 12.5 with -2 gives 13, as with n = 0, where
    // rounding to hundreds would give 0.
    QTest::newRow("negative n gives factor 1") << 12.5 << -2 << 13.0;
    QTest::newRow("zero") << 0.0 << 4 << 0.0;
    // Scaled by 10000 this value is about 1E19, above the signed 64-bit limit of about 9.2E18, so
    // rounding by way of a 64-bit integer would overflow.
    QTest::newRow("large") << 999999999999999.0 << 4 << 999999999999999.0;
    // Negative values keep their value when no rounding is needed.
    QTest::newRow("-5") << -5.0 << 4 << -5.0;
    QTest::newRow("-0.5") << -0.5 << 4 << -0.5;
    QTest::newRow("-12.34") << -12.34 << 4 << -12.34;
    // Adding 0.5 and taking the floor would give -2 here; away from zero means -3.
    QTest::newRow("negative half") << -2.5 << 0 << -3.0;
    QTest::newRow("negative four decimals") << -12.34567 << 4 << -12.3457;
}

void TestTextHelpers::roundToRoundsHalvesAwayFromZero()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(double, rounded);
    // QCOMPARE allows doubles a small relative difference, so 12.3457 need not match to the last
    // bit. Where the expected value is 0.0 the result must be exactly zero.
    QCOMPARE(RoundTo(x, n), rounded);
}

void TestTextHelpers::formatGeneralNumberWritesTheGeneralForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("whole") << 100.0 << "100";
    QTest::newRow("decimal comma") << 12.5 << "12,5";
    QTest::newRow("no trailing zeros") << 12.3 << "12,3";
    // The sum is 0.30000000000000004 as a double; cut to 15 significant digits it is 0,3 again.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0,3";
    QTest::newRow("negative") << -1234.5 << "-1234,5";
    QTest::newRow("small") << 0.0001 << "0,0001";
    QTest::newRow("fifteen nines") << 999999999999999.0 << "999999999999999";
    QTest::newRow("15 significant digits") << 1234567.12345678 << "1234567,12345678";
    // Sixteen digits go in and fifteen come out: the last 6 rounds the 5 before it up to 6. The
    // zero before the comma does not count as significant.
    QTest::newRow("beyond 15 digits rounded") << 0.1234567890123456 << "0,123456789012346";
    // From 1E15 on the exponent form takes over, with no plus sign and no padding zeros in the
    // exponent; 999999999999999 above is still written out in full.
    QTest::newRow("1E15") << 1e15 << "1E15";
    QTest::newRow("1,5E20") << 1.5e20 << "1,5E20";
    // The form has to be chosen after rounding to 15 digits. The value itself is below 1E15, but
    // it rounds up to it, and choosing first would give a plain number of 16 digits.
    QTest::newRow("rounds up into exponent form") << 999999999999999.9 << "1E15";
    QTest::newRow("long mantissa") << 123456789012345678.0 << "1,23456789012346E17";
    QTest::newRow("negative exponent") << 0.00001 << "1E-5";
    QTest::newRow("negative in exponent form") << -2e16 << "-2E16";
    // The largest double is about 1.7976931348623157E308. Ordinary rounding to 15 digits gives
    // ...232E308, which is above the range and could not be read back, so the last digit is
    // expected to stay at 1.
    QTest::newRow("largest double stays readable")
        << std::numeric_limits<double>::max() << "1,79769313486231E308";
    QTest::newRow("most negative double stays readable")
        << -std::numeric_limits<double>::max() << "-1,79769313486231E308";
    // The next digit is a 4, so ordinary rounding already gives ...231 and the special case at the
    // limit is not needed.
    QTest::newRow("just below the rounding edge") << 1.797693134862314e308 << "1,79769313486231E308";
}

void TestTextHelpers::formatGeneralNumberWritesTheGeneralForm()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(formatGeneralNumber(value), text);
    // Whatever the program writes, it can read back.
    QVERIFY(parseAmountNumber(text).has_value());
}

void TestTextHelpers::parseAmountNumberReadsOnlyAmountTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("readable");
    // Rows that are not readable carry 0.0 as a filler that is not compared. The literals need
    // their decimal point, since Qt Test rejects an int in a double column.
    QTest::addColumn<double>("value");
    QTest::newRow("digits") << "007" << true << 7.0;
    QTest::newRow("comma") << "1250,75" << true << 1250.75;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("trailing comma") << "5," << true << 5.0;
    // Outer blanks are skipped and both signs are read: -1,5 times 10 to the power 2 is -150.
    QTest::newRow("blanks and signs") << "  -1,5E+2  " << true << -150.0;
    QTest::newRow("plus sign") << "+3" << true << 3.0;
    QTest::newRow("small exponent") << "1e-2" << true << 0.01;
    QTest::newRow("dot is no separator") << "12.5" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("thousands blank") << "1 000" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("only comma") << "," << false << 0.0;
    QTest::newRow("only sign") << "-" << false << 0.0;
    QTest::newRow("exponent without mantissa") << "E5" << false << 0.0;
    QTest::newRow("exponent without digits") << "1E" << false << 0.0;
    QTest::newRow("decimal exponent") << "1E1,5" << false << 0.0;
    // An exponent may be followed by exactly ",00", and only after a whole mantissa.
    // NormalizeAmount gives this very text for 1E15, so without the exception a field could not
    // read its own content.
    QTest::newRow("padded exponent form") << "1E15,00" << true << 1e15;
    QTest::newRow("padded negative exponent form") << " -2E16,00 " << true << -2e16;
    QTest::newRow("padding of one zero") << "1E15,0" << false << 0.0;
    QTest::newRow("padding after a decimal mantissa") << "1,5E15,00" << false << 0.0;
    // The value is beyond the largest double, about 1.8E308, and is refused rather than returned
    // as infinity.
    QTest::newRow("overflow") << "1E400" << false << 0.0;
    QTest::newRow("tab is not a blank") << "\t1" << false << 0.0;
    QTest::newRow("infinity word") << "inf" << false << 0.0;
}

void TestTextHelpers::parseAmountNumberReadsOnlyAmountTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, readable);
    QFETCH(double, value);
    const std::optional<double> number = parseAmountNumber(text);
    QCOMPARE(number.has_value(), readable);
    // The optional may be dereferenced only when it holds a value; for refused texts the check
    // above is the whole test.
    if (readable)
        QCOMPARE(*number, value);
}

void TestTextHelpers::normalizeAmountGivesTheFieldText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    // Empty and unreadable texts both end as "0,00", so the result alone does not tell a refused
    // entry from a real zero.
    QTest::newRow("empty") << "" << "0,00";
    QTest::newRow("12") << "12" << "12,00";
    QTest::newRow("0") << "0" << "0,00";
    QTest::newRow("007") << "007" << "7,00";
    QTest::newRow("12,5") << "12,5" << "12,50";
    QTest::newRow("12,50") << "12,50" << "12,50";
    QTest::newRow(",5") << ",5" << "0,50";
    QTest::newRow("1250,75") << "1250,75" << "1250,75";
    QTest::newRow("1250,5") << "1250,5" << "1250,50";
    // The number fits a double, but scaling it by 10000 for four decimals gives 2E308, above the
    // limit of about 1.8E308. The expected result is the zero of an unreadable text.
    QTest::newRow("2e304, not finite once read") << "2e304" << "0,00";
    // Two decimals are the minimum and four the maximum: 12,5 is padded to 12,50, 12,345 stays,
    // and 12,34567 is rounded to 12,3457.
    QTest::newRow("12,345") << "12,345" << "12,345";
    QTest::newRow("12,34567") << "12,34567" << "12,3457";
    QTest::newRow("1,2,3") << "1,2,3" << "0,00";
    QTest::newRow("abc") << "abc" << "0,00";
    QTest::newRow("fifteen nines") << "999999999999999" << "999999999999999,00";
    QTest::newRow("only blanks") << "   " << "0,00";
    QTest::newRow("blanks around") << "  12  " << "12,00";
    QTest::newRow("trailing comma") << "5," << "5,00";
    QTest::newRow("only comma") << "," << "0,00";
    QTest::newRow("dot") << "12.5" << "0,00";
    QTest::newRow("exponent") << "1,5E3" << "1500,00";
    QTest::newRow("rounded to zero") << "0,00004" << "0,00";
    QTest::newRow("smallest amount") << "0,00005" << "0,0001";
    QTest::newRow("ten to the 15th keeps the general form") << "1E15" << "1E15,00";
    // Normalizing a text that is already normalized must not change it, or the padding would grow
    // each time.
    QTest::newRow("ten to the 15th left again") << "1E15,00" << "1E15,00";
    // The mantissa already has a comma, so no ",00" is added; "1,5E15,00" is a text
    // parseAmountNumber refuses.
    QTest::newRow("decimal exponent form left again") << "1,5E15" << "1,5E15";
    QTest::newRow("negative whole") << "-5" << "-5,00";
    QTest::newRow("negative half") << "-0,5" << "-0,50";
    QTest::newRow("negative two decimals") << "-12,34" << "-12,34";
}

void TestTextHelpers::normalizeAmountGivesTheFieldText()
{
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QCOMPARE(NormalizeAmount(text), normalized);
}

void TestTextHelpers::aPastedAmountIsReadAsPeopleWriteIt_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("read");

    QTest::newRow("Italian with thousands") << "1.250,50" << "1250,50";
    // A single point followed by three digits separates thousands. With one or two digits after
    // it, as in 1250.50 and 12.5 below, it is the decimal point and becomes a comma.
    QTest::newRow("thousands only") << "1.250" << "1250";
    QTest::newRow("millions") << "1.250.000" << "1250000";
    QTest::newRow("decimal point, two digits") << "1250.50" << "1250,50";
    QTest::newRow("decimal point, one digit") << "12.5" << "12,5";
    QTest::newRow("euro sign and blank") << "€ 1.250,50" << "1250,50";
    QTest::newRow("euro sign after") << "1.250,50€" << "1250,50";
    QTest::newRow("non-breaking blank as thousands") << "1\u00a0250,50" << "1250,50";
    QTest::newRow("blanks around, from a spreadsheet cell") << "  1250,50\t\n" << "1250,50";
    // The text is passed on unchanged, and NormalizeAmount then turns it into "0,00"; the paste
    // step does not itself reject anything in these rows.
    QTest::newRow("three commas stay for the field to refuse") << "1,2,3" << "1,2,3";
    // Once a comma is present it is the decimal separator and the point is dropped, whatever the
    // number of digits between them.
    QTest::newRow("point and comma: the point is thousands") << "1.5,5" << "15,5";
    // More than one point cannot be decimal, so all are dropped, even though the groups here are
    // not three digits long.
    QTest::newRow("two points are thousands") << "1.2.3" << "123";
    QTest::newRow("point at the end") << "125." << "125";
    QTest::newRow("letters left for the field to refuse") << "abc" << "abc";
    QTest::newRow("empty") << "" << "";
}

void TestTextHelpers::aPastedAmountIsReadAsPeopleWriteIt()
{
    QFETCH(QString, pasted);
    QFETCH(QString, read);
    QCOMPARE(amountFromPaste(pasted), read);
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
