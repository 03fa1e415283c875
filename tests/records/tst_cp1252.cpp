/*
 * Checks the conversion between Unicode text and the single bytes of Windows-1252, in both
 * directions. fromCp1252 and toCp1252 are held to being exact inverses over the 256 byte values,
 * while a character with no byte becomes one question mark. toArchiveLetters works ahead of that
 * loss: it swaps such characters for near ones that do have a byte, or drops them, and reports
 * what it changed. The data functions supply the cases, and the function of the same name without
 * the suffix runs once for each row.
 */
#include "records/archiveletters.h"
#include "records/cp1252.h"

#include <QTest>

class TestCp1252 : public QObject
{
    Q_OBJECT

private slots:
    void highRangeFollowsTheCodePage_data();
    void highRangeFollowsTheCodePage();
    void everyByteSurvivesReadAndWrite();
    void asciiAndLatin1AreThemselves();
    void charactersOutsideTheCodePageBecomeQuestionMarks_data();
    void charactersOutsideTheCodePageBecomeQuestionMarks();
    void lettersOutsideTheCodePageBecomeTheirNearest_data();
    void lettersOutsideTheCodePageBecomeTheirNearest();
};

void TestCp1252::highRangeFollowsTheCodePage_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("character");
    // The Windows-1252 table for 80..9F; the five undefined bytes stand for
    // the control character of the same number.
    const int table[32][2] = {
        {0x80, 0x20AC}, {0x81, 0x0081}, {0x82, 0x201A}, {0x83, 0x0192},
        {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020}, {0x87, 0x2021},
        {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039},
        {0x8C, 0x0152}, {0x8D, 0x008D}, {0x8E, 0x017D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C},
        {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
        {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
        {0x9C, 0x0153}, {0x9D, 0x009D}, {0x9E, 0x017E}, {0x9F, 0x0178},
    };
    // A row is named after its byte in hexadecimal, so a failure shows which entry of the table is
    // wrong.
    for (const auto &entry : table)
        QTest::addRow("%02X", entry[0]) << entry[0] << entry[1];
}

void TestCp1252::highRangeFollowsTheCodePage()
{
    QFETCH(int, byte);
    QFETCH(int, character);
    const QByteArray bytes(1, static_cast<char>(byte));
    const QString text(QChar(static_cast<char16_t>(character)));
    QCOMPARE(fromCp1252(bytes), text);
    QCOMPARE(toCp1252(text), bytes);
}

void TestCp1252::everyByteSurvivesReadAndWrite()
{
    QByteArray all;
    // The counter is an int because an 8-bit one would wrap from 255 to 0 and the loop would not
    // end.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = fromCp1252(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(toCp1252(text), all);
    // The overload with pointer and length must stop after five bytes without looking for a zero.
    // Since one byte gives one character, bytes 10 to 14 match characters 10 to 14.
    QCOMPARE(fromCp1252(all.constData() + 10, 5), text.mid(10, 5));
}

void TestCp1252::asciiAndLatin1AreThemselves()
{
    const QString italian = QStringLiteral("Sì, è già così: perché?");
    QCOMPARE(toCp1252(italian), italian.toLatin1());
    QCOMPARE(toCp1252(QStringLiteral("Sì")), QByteArray("\x53\xec"));
    QCOMPARE(fromCp1252(QByteArray("\xe0\xff\xa0")), QStringLiteral("àÿ\u00a0"));
}

void TestCp1252::charactersOutsideTheCodePageBecomeQuestionMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("chinese") << QStringLiteral("Wang 王") << QByteArray("Wang ?");
    QTest::newRow("latin extended") << QStringLiteral("Āć") << QByteArray("??");
    // Byte 80 belongs to the euro sign, so the control character U+0080 has nowhere to go. U+0081
    // differs: its byte is undefined in the code page and stands for it.
    QTest::newRow("control 80 has no byte") << QStringLiteral("\u0080") << QByteArray("?");
    QTest::newRow("control 9F has no byte") << QStringLiteral("\u009f") << QByteArray("?");
    // The emoji takes two UTF-16 units, yet must give one question mark and not two.
    QTest::newRow("pair is one character")
        << QStringLiteral("a😀b") << QByteArray("a?b");
    // The x after the unpaired half must survive: a converter that skips two units on seeing a
    // high surrogate would swallow it.
    QTest::newRow("lone high surrogate") << QString(QChar(0xD800)) + QLatin1Char('x') << QByteArray("?x");
    QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) << QByteArray("?");
    // Here the pair is cut off by the end of the string, so looking for the second half must not
    // read past it.
    QTest::newRow("high surrogate at the end") << QLatin1Char('x') + QString(QChar(0xD83D))
                                               << QByteArray("x?");
}

void TestCp1252::charactersOutsideTheCodePageBecomeQuestionMarks()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toCp1252(text), bytes);
}

void TestCp1252::lettersOutsideTheCodePageBecomeTheirNearest_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("changes"); // "from>to", "from>" when left out

    QTest::newRow("Romanian, comma below") << u"Țurcanu Ștefan"_qs << u"Turcanu Stefan"_qs
                                           << QStringList{u"Ț>T"_qs, u"Ș>S"_qs};
    QTest::newRow("Romanian, cedilla") << u"Şcoală"_qs << u"Scoala"_qs << QStringList{u"Ş>S"_qs, u"ă>a"_qs};
    // The letter Ł occurs twice but is reported once, and ó stays because the code page holds it.
    QTest::newRow("Polish") << u"Łukasz Wąs, Łódź"_qs << u"Lukasz Was, Lódz"_qs
                            << QStringList{u"Ł>L"_qs, u"ą>a"_qs, u"ź>z"_qs};
    QTest::newRow("what the code page holds stays") << u"Città, Š, Ž, €, “ ”"_qs << u"Città, Š, Ž, €, “ ”"_qs
                                                    << QStringList{};
    // One character may become two, as the ligature does, so the text can grow. The superscript
    // two has a byte of its own and is left alone.
    QTest::newRow("compatibility forms") << u"ﬁne\u2009m²"_qs << u"fine m²"_qs
                                         << QStringList{u"ﬁ>fi"_qs, u"\u2009> "_qs};
    // Both signs are dropped but the blanks before them stay, which is why the kept text ends in
    // two blanks.
    QTest::newRow("a sign with no letter, outside the BMP too") << u"ok ✓ 😀"_qs << u"ok  "_qs
                                                                << QStringList{u"✓>"_qs, u"😀>"_qs};
}

void TestCp1252::lettersOutsideTheCodePageBecomeTheirNearest()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(QStringList, changes);
    const ArchiveLetters letters = toArchiveLetters(typed);
    QCOMPARE(letters.text, kept);
    QVERIFY(fitsArchive(letters.text));
    QStringList told;
    for (const ArchiveLetters::Change &change : letters.changes)
        told << change.from + QLatin1Char('>') + change.to;
    // Whole lists are compared, so the order of first appearance and the absence of repeats count
    // too.
    QCOMPARE(told, changes);
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
