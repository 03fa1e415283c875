/*
 * Checks Italian tax numbers, card numbers and IBANs by comparing the answers of the checking
 * functions with fixed tables of expected results. Some tests pass raw text to the low-level
 * functions and pin down check digits, office and card names and the remainder by 97. Another
 * passes user entries to the verdict functions and pins down the box kind, the exact message and
 * the field to focus. A _data slot fills a table, and the slot of the same name without that
 * suffix runs once per row. The class keeps no state between rows.
 */
#include "boxkindtext.h"
#include "checks/checkverdicts.h"
#include "checks/identifiers.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test finds these slots through the meta-object and pairs each test with its table by name.
// Renaming one therefore means renaming its _data partner, or QFETCH has no table to read. A
// failing QCOMPARE or QVERIFY returns from the slot at once, so the later checks of that row do
// not run.
class TestIdentifiers : public QObject
{
    Q_OBJECT

private slots:
    void eachCheckScreenAnswersWithAVerdict_data();
    void eachCheckScreenAnswersWithAVerdict();
    void partitaIvaCheckDigit_data();
    void partitaIvaCheckDigit();
    void partitaIvaOfficeFromCharactersEightToTen_data();
    void partitaIvaOfficeFromCharactersEightToTen();
    void officeTableHoldsExactly104Codes();

    void codiceFiscaleCheckLetter_data();
    void codiceFiscaleCheckLetter();

    void cardKindAndName_data();
    void cardKindAndName();
    void cardOfFirstDigitThreeNamedByLeadingPairOfTrimmedEntry_data();
    void cardOfFirstDigitThreeNamedByLeadingPairOfTrimmedEntry();

    void ibanValidity_data();
    void ibanValidity();
    void ibanDigitsRearrangeAndTurnLettersIntoNumbers();
    void ibanRemainderComputedPieceByPiece_data();
    void ibanRemainderComputedPieceByPiece();
    void ibanRemainderAgreesWithDigitByDigitDivision();
};

// The rejected rows cover separate causes: a sum that does not fit, a length other than 11, and a
// character that is not an ASCII digit.
void TestIdentifiers::partitaIvaCheckDigit_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("valid");

    // Digits in odd places count as they are, 1+3+5+7+0 = 16. Those in even places are doubled,
    // less 9 when above 9: 2, 4, 6, 0, 1 give 4+8+3+0+2 = 17. The sum 33 needs a last digit of 7
    // to reach 40.
    QTest::newRow("Torino example") << u"12345670017"_s << true;
    QTest::newRow("Bologna 2 example") << u"00000001206"_s << true;
    QTest::newRow("all zeros: sum 0") << u"00000000000"_s << true;
    QTest::newRow("real, office 001") << u"00488410010"_s << true;
    QTest::newRow("real, office 100") << u"00905811006"_s << true;
    QTest::newRow("real, office 036") << u"00159560366"_s << true;
    // The 9 in the tenth place doubles to 18 and becomes 9. Reducing with a remainder by 9 instead
    // of subtracting 9 would give 0 and reject this number.
    QTest::newRow("even digit 9 doubled to 9") << u"01234567897"_s << true;
    QTest::newRow("office 100") << u"02313821007"_s << true;

    QTest::newRow("last digit wrong") << u"12345670018"_s << false;
    QTest::newRow("two digits swapped") << u"21345670017"_s << false;
    // The 1 in the eighth place must count as 2, so 2+2 = 4 asks for a 6. Without doubling, 1+2 =
    // 3 would ask for this 7.
    QTest::newRow("even digit taken undoubled") << u"00000001207"_s << false;
    QTest::newRow("ten digits") << u"1234567001"_s << false;
    QTest::newRow("twelve digits") << u"123456700170"_s << false;
    QTest::newRow("letter inside") << u"1234567A017"_s << false;
    // Eleven characters long, so a length test alone would let it through.
    QTest::newRow("blank at end") << u"1234567001 "_s << false;
    QTest::newRow("empty") << QString() << false;
    // These are the digits of the valid 12345670017 in another script. Unicode classes them as
    // digits, so a test with QChar::isDigit would accept them where this row demands a refusal.
    QTest::newRow("arabic-indic digits") << u"١٢٣٤٥٦٧٠٠١٧"_s
                                         << false;
}

void TestIdentifiers::partitaIvaCheckDigit()
{
    QFETCH(QString, number);
    QFETCH(bool, valid);
    QCOMPARE(isValidPartitaIva(number), valid);
}

// The office code is read from characters 8 to 10, so in 00000001206 it is 120. Several rows, such
// as 00000000400, have a last digit that does not fit the sum and still expect an office: the
// lookup must not depend on the check digit.
void TestIdentifiers::partitaIvaOfficeFromCharactersEightToTen_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("office"); // empty: none

    QTest::newRow("001 first row") << u"12345670017"_s << u"Torino"_s;
    QTest::newRow("040 accented") << u"00000000400"_s << u"Forlì"_s;
    QTest::newRow("096") << u"00000000960"_s << u"Monza (Milano 2)"_s;
    QTest::newRow("097") << u"00000000970"_s << u"Prato (Firenze 2)"_s;
    QTest::newRow("099") << u"00000000990"_s << u"Chiavari (Genova 2)"_s;
    QTest::newRow("101") << u"00000001010"_s << u"Bologna 2"_s;
    QTest::newRow("102") << u"00000001020"_s << u"Napoli 2"_s;
    QTest::newRow("120 example") << u"00000001206"_s << u"Bologna 2"_s;
    QTest::newRow("121 last row") << u"00000001210"_s << u"Napoli 2"_s;
    // This number passes the check digit test above, yet no office has code 000. A valid number
    // therefore does not guarantee an office, and callers must handle the empty optional.
    QTest::newRow("000 not in table") << u"00000000000"_s << QString();
    QTest::newRow("103 not in table") << u"00000001030"_s << QString();
    QTest::newRow("119 not in table") << u"00000001190"_s << QString();
    QTest::newRow("122 not in table") << u"00000001220"_s << QString();
    QTest::newRow("890 not in table") << u"00000008900"_s << QString();
}

void TestIdentifiers::partitaIvaOfficeFromCharactersEightToTen()
{
    QFETCH(QString, number);
    QFETCH(QString, office);
    const std::optional<QString> found = partitaIvaOffice(number);
    // The two cases are kept apart so that an office found with an empty name is not mistaken for
    // no office. Each branch also puts the unexpected value, or "(none)", in the failure output.
    if (office.isEmpty())
        QVERIFY2(!found, qPrintable(found.value_or(QString())));
    else
        QCOMPARE(found.value_or(u"(none)"_s), office);
}

void TestIdentifiers::officeTableHoldsExactly104Codes()
{
    QStringList codes;
    // Tries every possible three-digit code in rising order, so the list comes out sorted and
    // without duplicates. The code is padded with zeros, 5 becoming 005, and set between seven
    // zeros and a final 0 to fill places 8 to 10 of 11.
    for (int code = 0; code <= 999; ++code) {
        const QString three = u"%1"_s.arg(code, 3, 10, QLatin1Char('0'));
        if (partitaIvaOffice(u"0000000"_s + three + u"0"_s))
            codes << three;
    }
    // 104 is the run 001 to 102 plus 120 and 121. The size is compared first because a failure
    // leaves the slot, which keeps first() and at(101) from reading a list that is too short.
    QCOMPARE(codes.size(), 104);
    QCOMPARE(codes.first(), u"001"_s);
    // The list is sorted without duplicates, so 001 at index 0 and 102 at index 101 leave no room
    // for a gap between them.
    QCOMPARE(codes.at(101), u"102"_s);
    QCOMPARE(codes.mid(102), (QStringList{u"120"_s, u"121"_s}));
}

void TestIdentifiers::codiceFiscaleCheckLetter_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");

    // Characters in odd places take their value from a special table in which both A and 0 count
    // 1, while in even places both count 0. Eight odd places give 8, and counting from A = 0 the
    // remainder of 8 by 26 is the letter I.
    QTest::newRow("example") << u"AAAAAA00A00A000I"_s << true;
    QTest::newRow("example ending in J") << u"AAAAAA00A00A000J"_s << false;
    QTest::newRow("Mario Rossi") << u"RSSMRA85T10A562S"_s << true;
    QTest::newRow("woman, day + 40") << u"MRARSS70A41F205Y"_s << true;
    QTest::newRow("Roma-born") << u"BNCGNN80A01H501T"_s << true;
    QTest::newRow("letter substitute for a digit") << u"RSSMRA85T10A56QT"_s << true;
    // Only the sum matters here. Z counts 23 in odd places and 25 in even ones, so 8*23 + 7*25 =
    // 359, whose remainder by 26 is 21, the letter V.
    QTest::newRow("all letters, pattern not checked") << u"ZZZZZZZZZZZZZZZV"_s << true;
    QTest::newRow("all digits") << u"000000000000000I"_s << true;

    QTest::newRow("check letter off by one") << u"RSSMRA85T10A562T"_s << false;
    QTest::newRow("odd and even swapped") << u"SRSMRA85T10A562S"_s << false;
    // This function wants capitals. The verdict test below expects the same code in small letters
    // to be valid, so raising the case belongs to the verdict function and not to this one.
    QTest::newRow("small letters") << u"rssmra85t10a562s"_s << false;
    QTest::newRow("blank among first 15") << u"RSSMRA85T10 562S"_s << false;
    QTest::newRow("accented letter") << u"RSSMRÀ85T10A562S"_s << false;
    QTest::newRow("fifteen characters") << u"RSSMRA85T10A562"_s << false;
    QTest::newRow("seventeen characters") << u"RSSMRA85T10A562SS"_s << false;
    QTest::newRow("empty") << QString() << false;
}

void TestIdentifiers::codiceFiscaleCheckLetter()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    QCOMPARE(isValidCodiceFiscale(code), valid);
}

void TestIdentifiers::cardKindAndName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("firstDigit"); // 0: wrong
    QTest::addColumn<QString>("kind");   // empty: none

    QTest::newRow("Visa") << u"4111111111111111"_s << 4 << u"Visa"_s;
    QTest::newRow("Visa 2") << u"4012888888881881"_s << 4 << u"Visa"_s;
    // The shortest passing entry in the table: 4 doubled is 8, plus 2 is 10. No minimum length is
    // applied at this level.
    QTest::newRow("42 is a Visa") << u"42"_s << 4 << u"Visa"_s;
    QTest::newRow("American Express") << u"378282246310005"_s << 3 << u"American Express"_s;
    QTest::newRow("American Express 34") << u"343434343434343"_s << 3 << u"American Express"_s;
    QTest::newRow("Diner's 30") << u"30569309025904"_s << 3 << u"Diner's Club / Carte Blanche"_s;
    QTest::newRow("Diner's 36") << u"36148900647913"_s << 3 << u"Diner's Club / Carte Blanche"_s;
    QTest::newRow("Diner's 38") << u"38520000023237"_s << 3 << u"Diner's Club / Carte Blanche"_s;
    QTest::newRow("JCB 35") << u"3530111333300000"_s << 3 << u"JCB"_s;
    QTest::newRow("JCB 35 again") << u"3566002020360505"_s << 3 << u"JCB"_s;
    QTest::newRow("MasterCard") << u"5555555555554444"_s << 5 << u"MasterCard"_s;
    QTest::newRow("MasterCard 2") << u"5105105105105100"_s << 5 << u"MasterCard"_s;
    QTest::newRow("Discover") << u"6011111111111117"_s << 6 << u"Discover"_s;
    QTest::newRow("Discover 2") << u"6011000990139424"_s << 6 << u"Discover"_s;
    QTest::newRow("blanks between groups") << u"4111 1111 1111 1111"_s << 4 << u"Visa"_s;
    QTest::newRow("hyphens between groups") << u"5555-5555-5555-4444"_s << 5 << u"MasterCard"_s;
    // The whole text would fail; its first 20 characters pass.
    QTest::newRow("digits after the 20th ignored") << u"4111 1111 1111 1111 5"_s << 4 << u"Visa"_s;
    // Sixteen digits and four blanks fill the 20 characters, so 1234 is never reached. The limit
    // counts characters and not digits.
    QTest::newRow("blanks up to the 20th") << u"4111111111111111    1234"_s << 4 << u"Visa"_s;
    // The 20th digit decides: the first 19 alone fail.
    QTest::newRow("20th character is the check digit") << u"41111111111111111115"_s << 4 << u"Visa"_s;
    QTest::newRow("the same 19 digits alone") << u"4111111111111111111"_s << 0 << QString();
    // The digits pass (6+2+2 = 10) and 3 is an accepted first digit, but 32 matches no card name.
    // A valid card can thus have no name.
    QTest::newRow("3 with no known pair") << u"3200000000000002"_s << 3 << QString();

    QTest::newRow("Visa, last digit wrong") << u"4111111111111112"_s << 0 << QString();
    QTest::newRow("passes but begins with 2") << u"2223000048400011"_s << 0 << QString();
    QTest::newRow("passes but begins with 7") << u"79927398713"_s << 0 << QString();
    // The sum 0 is a multiple of 10, so the refusal comes from the first digit and not from the
    // sum.
    QTest::newRow("single 0") << u"0"_s << 0 << QString();
    QTest::newRow("no digits") << u"abcd"_s << 0 << QString();
    QTest::newRow("empty") << QString() << 0 << QString();
}

void TestIdentifiers::cardKindAndName()
{
    QFETCH(QString, entry);
    QFETCH(int, firstDigit);
    QFETCH(QString, kind);

    const std::optional<int> answer = cardKind(entry);
    QCOMPARE(answer.value_or(0), firstDigit);
    // The name is asked for only when the number is accepted, since the first digit it needs is
    // the answer itself. For a refused entry the kind column is not compared.
    if (answer) {
        const std::optional<QString> name = cardKindName(*answer, entry);
        QCOMPARE(name.value_or(QString()), kind);
    }
}

void TestIdentifiers::cardOfFirstDigitThreeNamedByLeadingPairOfTrimmedEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("kind");

    for (const char *pair : {"30", "36", "38"})
        QTest::newRow(pair) << QString::fromLatin1(pair) << u"Diner's Club / Carte Blanche"_s;
    for (const char *pair : {"34", "37"})
        QTest::newRow(pair) << QString::fromLatin1(pair) << u"American Express"_s;
    for (const char *pair : {"31", "33", "35"})
        QTest::newRow(pair) << QString::fromLatin1(pair) << u"JCB"_s;
    // The last entry has no second digit, so no pair can match.
    for (const char *pair : {"32", "39", "3 "})
        QTest::newRow(pair) << QString::fromLatin1(pair) << QString();
    QTest::newRow("blanks before 37") << u"   37"_s << u"American Express"_s;
    // Blanks are trimmed at the ends only. The leading pair here is a 3 and a blank, not 37.
    QTest::newRow("3 then blank then 7") << u"3 7"_s << QString();
}

void TestIdentifiers::cardOfFirstDigitThreeNamedByLeadingPairOfTrimmedEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, kind);
    QCOMPARE(cardKindName(3, entry).value_or(QString()), kind);
    // The other first digits do not look at the text.
    QCOMPARE(cardKindName(4, entry).value_or(QString()), u"Visa"_s);
    // A first digit without a card name gives an empty optional, whatever the text.
    QVERIFY(!cardKindName(7, entry));
}

void TestIdentifiers::ibanValidity_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("Italian sample") << u"IT60X0542811101000000123456"_s << true;
    // The check digits end up last once the text is rearranged, so 61 in place of 60 raises the
    // remainder from 1 to 2. An IBAN is valid only when it leaves exactly 1.
    QTest::newRow("61 for 60") << u"IT61X0542811101000000123456"_s << false;
    QTest::newRow("small letters") << u"it60x0542811101000000123456"_s << true;
    QTest::newRow("blanks inside ignored") << u"IT60 X054 2811 1010 0000 0123 456"_s << true;
    QTest::newRow("IBAN prefix removed") << u"IBAN IT60X0542811101000000123456"_s << true;
    // Has 22 characters. The length of 27 is demanded by the verdict function, not by this one.
    QTest::newRow("British, length not checked") << u"GB82WEST12345698765432"_s << true;
    QTest::newRow("German") << u"DE89370400440532013000"_s << true;
    QTest::newRow("hyphen inside") << u"IT60X0542811101000000-23456"_s << false;
    QTest::newRow("accented letter") << u"IT60À0542811101000000123456"_s << false;
    QTest::newRow("two digits swapped") << u"IT60X0542811101000000124356"_s << false;
    QTest::newRow("national check letter changed") << u"IT60Y0542811101000000123456"_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << u"    "_s << false;
    // Shows that the remainder is the whole test at this level: no country code or minimum length
    // is required.
    QTest::newRow("1 alone leaves remainder 1") << u"1"_s << true;
}

void TestIdentifiers::ibanValidity()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidIban(text), valid);
}

void TestIdentifiers::ibanDigitsRearrangeAndTurnLettersIntoNumbers()
{
    // X = 33, I = 18, T = 29; "IT60" moved to the end.
    QCOMPARE(ibanDigits(u"IT60X0542811101000000123456"_s), u"330542811101000000123456182960"_s);
    QCOMPARE(ibanDigits(u"iban it60 x054"_s), u"33054182960"_s);
    // Only the first "IBAN" goes.
    QCOMPARE(ibanDigits(u"IBANIBAN"_s), u"18111023"_s);
    // With fewer than four characters, moving the first four to the end changes nothing, so A = 10
    // and Z = 35 stay in order.
    QCOMPARE(ibanDigits(u"AZ"_s), u"1035"_s);
    // A character that is neither letter nor digit is passed on as it is. The refusal comes later,
    // when the remainder is computed and finds a non-digit.
    QCOMPARE(ibanDigits(u"IT60-1"_s), u"-1182960"_s);
}

void TestIdentifiers::ibanRemainderComputedPieceByPiece_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QList<Mod97Step>>("steps");

    // Each remainder is written in front of the next digits, and the two together hold at most
    // nine digits, which fits a 32-bit integer. 330542811 leaves 82, 821010000 leaves 60,
    // 600012345 leaves 27 and 276182960 leaves 1. A step stores only the new digits, not the
    // remainder carried in.
    QTest::newRow("Italian sample: 9 digits, then 7 after two-digit remainders")
        << u"330542811101000000123456182960"_s
        << QList<Mod97Step>{{u"330542811"_s, u"82"_s}, {u"1010000"_s, u"60"_s},
                            {u"0012345"_s, u"27"_s}, {u"6182960"_s, u"1"_s}};
    // A remainder of 0 still takes one place, so eight new digits follow. Then 012345678 leaves 3,
    // and 3 before the last 9 makes 39.
    QTest::newRow("one-digit remainders take 8 digits")
        << u"000000000123456789"_s
        << QList<Mod97Step>{{u"000000000"_s, u"0"_s}, {u"12345678"_s, u"3"_s}, {u"9"_s, u"39"_s}};
    QTest::newRow("short last piece")
        << u"100000003123456789012"_s
        << QList<Mod97Step>{{u"100000003"_s, u"84"_s}, {u"1234567"_s, u"30"_s}, {u"89012"_s, u"47"_s}};
    QTest::newRow("nine nines fit one piece") << u"999999999"_s
                                             << QList<Mod97Step>{{u"999999999"_s, u"33"_s}};
    QTest::newRow("97 leaves 0") << u"97"_s << QList<Mod97Step>{{u"97"_s, u"0"_s}};
    QTest::newRow("empty") << QString() << QList<Mod97Step>{};
    // A bad character yields no steps at all, not the steps up to it.
    QTest::newRow("non-digit") << u"12a4"_s << QList<Mod97Step>{};
}

void TestIdentifiers::ibanRemainderComputedPieceByPiece()
{
    QFETCH(QString, digits);
    QFETCH(QList<Mod97Step>, steps);
    QCOMPARE(mod97Steps(digits), steps);
    // No steps must mean no remainder, which differs from a remainder of 0 as in the row for 97.
    // In the other branch -1 stands for a missing answer, because no real remainder is negative.
    if (steps.isEmpty())
        QVERIFY(!mod97(digits));
    else
        QCOMPARE(mod97(digits).value_or(-1), steps.last().remainder.toInt());
}

void TestIdentifiers::ibanRemainderAgreesWithDigitByDigitDivision()
{
    // The fixed seed repeats the same 500 numbers on each run, so a failure can be reproduced.
    QRandomGenerator random(97);
    for (int round = 0; round < 500; ++round) {
        QString digits;
        int expected = 0;
        // Lengths run from 1 to 60, covering single short pieces as well as numbers far too long
        // for a 64-bit integer.
        const int length = 1 + int(random.bounded(60));
        for (int i = 0; i < length; ++i) {
            const int d = int(random.bounded(10));
            digits += QChar(u'0' + d);
            // Long division one digit at a time. The value before the remainder is at most 96*10 +
            // 9 = 969, so it cannot overflow, and it shares no code with the function under test.
            expected = (expected * 10 + d) % 97;
        }
        const QList<Mod97Step> steps = mod97Steps(digits);
        QCOMPARE(mod97(digits).value_or(-1), expected);
        QString joined;
        for (const Mod97Step &step : steps) {
            QVERIFY(step.piece.size() >= 1 && step.piece.size() <= 9);
            joined += step.piece;
        }
        // Joined in order, the pieces must rebuild the input, which shows that no digit is lost,
        // repeated or mixed with a carried remainder.
        QCOMPARE(joined, digits);
    }
}

// The rows follow one pattern: a valid entry gives Information, a wrong one gives Warning with no
// focus, and an entry of unusable form gives Warning and names the field to return to. Messages
// are compared whole, so any change of wording, accent or line break must be made here too.
void TestIdentifiers::eachCheckScreenAnswersWithAVerdict_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<ui::BoxKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus"); // the entry when the text cannot be checked

    using K = ui::BoxKind;
    const QString crlf2 = u"\r\n\r\n"_s;
    QTest::newRow("IVA, a valid number and its office")
        << u"iva"_s << u"12345670017"_s << K::Information
        << u"Il numero di partita IVA digitato risulta VALIDO."_s + crlf2
               + u"E' stato rilasciato dall'Ufficio IVA del Comune di Torino."_s
        << QString();
    QTest::newRow("IVA, a wrong number") << u"iva"_s << u"12345670018"_s << K::Warning
        << u"Attenzione: il numero di partita IVA digitato risulta ERRATO!"_s + crlf2
               + u"Non è quindi possibile fornire informazioni relative all'Ufficio IVA che "
                 u"lo ha rilasciato."_s
        << QString();
    QTest::newRow("IVA, ten digits") << u"iva"_s << u"1234567001"_s << K::Warning
        << u"Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."_s
        << u"txtPartitaIva"_s;
    QTest::newRow("CF, valid in small letters") << u"cf"_s << u"rssmra85t10a562s"_s
        << K::Information << u"Il codice fiscale digitato è VALIDO."_s << QString();
    QTest::newRow("CF, wrong") << u"cf"_s << u"AAAAAA00A00A000J"_s << K::Warning
        << u"Attenzione: il codice fiscale digitato è ERRATO."_s << QString();
    QTest::newRow("CF, fifteen characters") << u"cf"_s << u"AAAAAA00A00A000"_s << K::Warning
        << u"Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."_s
        << u"txtCodFisc"_s;
    // The message quotes the number without the outer blanks of the entry.
    QTest::newRow("card, Visa quoted as typed") << u"card"_s << u" 4111111111111111 "_s
        << K::Information
        << u"Il numero di carta di credito 4111111111111111 risulta valido."_s + crlf2
               + u"La carta di credito è del tipo Visa."_s
        << QString();
    QTest::newRow("card, wrong") << u"card"_s << u"4111111111111112"_s << K::Warning
        << u"Attenzione: il numero digitato risulta ERRATO!"_s + crlf2
               + u"Non è quindi possibile fornire informazioni relative al tipo di carta di "
                 u"credito."_s
        << QString();
    QTest::newRow("card, blanks only") << u"card"_s << u"   "_s << K::Warning
        << u"Attenzione: immettere il numero di carta di credito prima di premere il pulsante di "
           u"controllo."_s
        << u"txtNumero"_s;
    QTest::newRow("IBAN, valid") << u"iban"_s << u"IT60X0542811101000000123456"_s << K::Information
        << u"L'IBAN digitato è VALIDO."_s << QString();
    QTest::newRow("IBAN, wrong") << u"iban"_s << u"IT61X0542811101000000123456"_s << K::Warning
        << u"Attenzione: l'IBAN digitato è ERRATO!"_s << QString();
    // The entry has 28 characters with its blanks, so the length must be counted after trimming.
    QTest::newRow("IBAN, 26 characters once trimmed") << u"iban"_s << u" IT60X054281110100000012345 "_s
        << K::Warning << u"Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."_s
        << u"txtIban"_s;
}

void TestIdentifiers::eachCheckScreenAnswersWithAVerdict()
{
    QFETCH(QString, check);
    QFETCH(QString, entry);
    QFETCH(ui::BoxKind, kind);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    // Any check name other than the first three falls through to the IBAN, so a new kind of check
    // needs its own branch here or its rows would be judged as IBANs.
    const Verdict verdict = check == u"iva"_s    ? partitaIvaVerdict(entry)
                            : check == u"cf"_s   ? codiceFiscaleVerdict(entry)
                            : check == u"card"_s ? cardNumberVerdict(entry)
                                                 : ibanVerdict(entry);

    QCOMPARE(verdict.kind, kind);
    QCOMPARE(verdict.message, message);
    QCOMPARE(verdict.focus, focus);
    QCOMPARE(verdict.section, QString());
}

// Runs the slots without creating an application object, so code tested here must not need one.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_APPLESS_MAIN(TestIdentifiers)
#include "tst_identifiers.moc"
