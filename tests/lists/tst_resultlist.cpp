// The column rule, the order, the criteria and the find-next of the result
// lists.
#include "lists/listorder.h"
#include "lists/resultlist.h"
#include "records/cp1252.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

// The lists keep a line either as a QString or as bytes of code page 1252, and both forms must
// sort, match and pad alike. So most rules here are checked on texts first and then on the stored
// bytes, and the model, the joined lists and the find-next are tested on top of them.
class TestResultList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and the one without
    // the ending runs once for each row. Renaming only one of them breaks the pair.
    void fitColumnPadsOrCutsToTheWidth_data();
    void fitColumnPadsOrCutsToTheWidth();
    void comparisonFoldsOnlyAToZ_data();
    void comparisonFoldsOnlyAToZ();
    void storedLinesCompareAsTheirTexts_data();
    void storedLinesCompareAsTheirTexts();
    void everyPairOfCodePageCharactersComparesAlikeInBothForms();
    void modelKeepsLinesSortedWithTheirCards();
    void compactLinesSortAsTheirTexts();
    void linesGatheredApartJoinInOrder();
    void listsSharingBytesKeepTheirOwnLines();
    void storedLinesFollowTheColumnRule();
    void criteriaCountOnlyEntriesWithMoreThanBlanks_data();
    void criteriaCountOnlyEntriesWithMoreThanBlanks();
    void findNextWalksWrapsAndKeeps_data();
    void findNextWalksWrapsAndKeeps();
    void findNextOnAnEmptyListAsksForTheMessage();
};

void TestResultList::fitColumnPadsOrCutsToTheWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("fitted");

    // "Rossi Mario" has 11 characters, so 17 blanks bring it to 28.
    QTest::newRow("shorter text padded") << "Rossi Mario" << 28
                                         << QString(QStringLiteral("Rossi Mario")) + QString(17, u' ');
    // The text has 30 characters; the cut drops the last two, "34", with no mark that something is
    // missing.
    QTest::newRow("longer text cut") << QString(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234")) << 28
                                     << QString(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ12"));
    QTest::newRow("exact width unchanged") << "0123456789" << 10 << "0123456789";
    QTest::newRow("empty text all blanks") << "" << 5 << "     ";
    // The leading blank counts as a character like the others: 4 characters and 2 blanks of
    // padding.
    QTest::newRow("blanks inside kept") << " a b" << 6 << " a b  ";
}

void TestResultList::fitColumnPadsOrCutsToTheWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, fitted);
    QCOMPARE(FitColumn(text, width), fitted);
    // Columns line up only when the result has exactly the asked width, whether it was padded or
    // cut.
    QCOMPARE(FitColumn(text, width).size(), width);
}

void TestResultList::comparisonFoldsOnlyAToZ_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // sign of the comparison

    // Only a to z are folded, to their capitals; any other character is placed by its code. The
    // codes in the comments below are hexadecimal.
    QTest::newRow("bianchi equals Bianchi") << "bianchi rosa" << "Bianchi rosa" << 0;
    QTest::newRow("Zanetti after bianchi") << "Zanetti" << "bianchi" << 1;
    QTest::newRow("Zanetti after Bianchi") << "Zanetti" << "Bianchi" << 1;
    // È is C8, beyond Z at 5A, so an accented initial goes after the whole unaccented alphabet.
    QTest::newRow("E-grave after every letter") << "Èrba" << "zzz" << 1;
    // Unfolded, a (61) would follow [ (5B); folded to A (41) it comes before.
    QTest::newRow("small a before [ (folded to A)") << "a" << "[" << -1;
    // The fold goes to capitals, so z counts as 5A and _ (5F) follows it. A fold to small letters
    // would turn this row round.
    QTest::newRow("underscore after z (by its code)") << "_" << "z" << 1;
    // The two keep their codes, E8 and C8, so they differ and the small one comes later.
    QTest::newRow("e-grave not folded to E-grave") << "è" << "È" << 1;
    QTest::newRow("blank before letters") << " Mario" << "Anna" << -1;
    QTest::newRow("prefix first") << "Ross" << "Rossi" << -1;
    QTest::newRow("equal texts") << "Rossi" << "Rossi" << 0;
}

void TestResultList::comparisonFoldsOnlyAToZ()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    // A comparison may return any positive or negative number; only its sign is promised, so only
    // the sign is compared.
    const auto sign = [](int x) { return (x > 0) - (x < 0); };
    QCOMPARE(sign(compareListText(a, b)), order);
    // Swapping the arguments must turn the sign round, or a sort using the comparison would have
    // no consistent order to follow.
    QCOMPARE(sign(compareListText(b, a)), -order);
}

void TestResultList::storedLinesCompareAsTheirTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order"); // sign of the comparison

    // Rows where the bytes in their own order would say otherwise: the
    // characters of 80 to 9F lie far up in the text order, and small a to z
    // go among the capitals.
    QTest::newRow("euro after a-grave") << "€uro" << "à euro" << 1;
    // The bytes are 80 and FF, but the characters are 20AC and 00FF, so the euro goes last.
    QTest::newRow("euro after y-diaeresis") << "€" << "ÿ" << 1;
    QTest::newRow("euro before trade mark") << "€" << "™" << -1;
    // Byte 9F stands for character 0178, which lies after 00FF.
    QTest::newRow("Y-diaeresis (9F) after y-diaeresis (FF)") << "Ÿ" << "ÿ" << 1;
    // Here bytes and characters agree: 85 and 89 stand for 2026 and 2030.
    QTest::newRow("per mille after ellipsis") << "‰" << "…" << 1;
    QTest::newRow("small a before [") << "a" << "[" << -1;
    QTest::newRow("small z before _") << "z" << "_" << -1;
    QTest::newRow("E-grave after small z") << "Èrba" << "zzz" << 1;
    QTest::newRow("a-grave after A-grave") << "à" << "À" << 1;
    QTest::newRow("mixed case equal") << "Rossi Mario" << "rOSSI mARIO" << 0;
    // The texts agree until the last character, where è (E8) meets E (45).
    QTest::newRow("accents kept apart from their letters") << "Perchè" << "PERCHE" << 1;
    QTest::newRow("prefix first") << "Caffè" << "caffè " << -1;
    // Lines that agree in their first sixteen characters, which the sort
    // holds in hand, and part later.
    QTest::newRow("apart after sixteen, accents") << "Bianchi Maria Grazia à"
                                                  << "BIANCHI MARIA GRAZIA À" << 1;
    // The first difference is the 21st character, past the sixteen, where € (20AC) meets e folded
    // to E (45).
    QTest::newRow("apart after sixteen, euro") << "Verdi Giuseppe 1813 €"
                                               << "verdi giuseppe 1813 e" << 1;
    // È is a capital in both texts on purpose: è would not fold to it and the lines would differ.
    QTest::newRow("equal to the end, mixed case") << "Zanetti Èlla Maria Rosa"
                                                  << "ZANETTI ÈLLA MARIA ROSA" << 0;
}

void TestResultList::storedLinesCompareAsTheirTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    const auto sign = [](int x) { return (x > 0) - (x < 0); };
    const QByteArray storedA = toCp1252(a);
    const QByteArray storedB = toCp1252(b);
    QCOMPARE(fromCp1252(storedA), a); // the row is made of the code page's characters
    QCOMPARE(fromCp1252(storedB), b);

    QCOMPARE(sign(compareListText(a, b)), order);
    QCOMPARE(sign(compareListText(b, a)), -order);
    // The stored form must give the same answer as the text comparison just above, in both
    // directions.
    const StoredListOrder stored;
    QCOMPARE(sign(stored.compare(storedA, storedB)), order);
    QCOMPARE(sign(stored.compare(storedB, storedA)), -order);

    // The sort of the stored lines, from either starting order, and the
    // place a line added by its text goes to agree with the comparison.
    for (const bool aFirst : {true, false}) {
        ResultLines lines;
        // The record index goes with the line and not with its place: a is 0 and b is 1 in either
        // starting order.
        lines.append(QByteArrayView(aFirst ? storedA : storedB), aFirst ? 0 : 1);
        lines.append(QByteArrayView(aFirst ? storedB : storedA), aFirst ? 1 : 0);
        lines.sortForList();
        // Lines that compare equal may stand either way round here, so the first text is checked
        // only when the order is decided.
        if (order != 0)
            QCOMPARE(lines.text(0), order < 0 ? a : b);
        // upperBound gives the place after the lines that are not greater. If a comes first that
        // is 1; if it comes last, or equals b, it is 2.
        QCOMPARE(lines.upperBound(a), order < 0 ? 1 : 2);
        QCOMPARE(lines.upperBound(b), order > 0 ? 1 : 2);
    }
}

void TestResultList::everyPairOfCodePageCharactersComparesAlikeInBothForms()
{
    const StoredListOrder stored;
    const auto sign = [](int x) { return (x > 0) - (x < 0); };
    // The loops cover 65,536 pairs, the zero byte among them, so the length has to come from the
    // view and not from a terminator.
    for (int x = 0; x < 256; ++x) {
        const char byteX = char(x);
        const QString textX = fromCp1252(&byteX, 1);
        for (int y = 0; y < 256; ++y) {
            const char byteY = char(y);
            const QString textY = fromCp1252(&byteY, 1);
            const int bytes = sign(stored.compare(QByteArrayView(&byteX, 1), QByteArrayView(&byteY, 1)));
            // QFAIL is used instead of QCOMPARE so that the message names the two bytes; a
            // comparison of signs would show only something like 1 and -1.
            if (bytes != sign(compareListText(textX, textY)))
                QFAIL(qPrintable(QStringLiteral("bytes %1 and %2 compare apart")
                                     .arg(x, 2, 16, QLatin1Char('0'))
                                     .arg(y, 2, 16, QLatin1Char('0'))));
        }
    }
}

void TestResultList::modelKeepsLinesSortedWithTheirCards()
{
    ResultListModel model;
    // The record index is the place in this unsorted input, so after the sort the rows carry 4, 1,
    // 3, 0, 2.
    model.setLines({{QStringLiteral("Zanetti"), 0}, {QStringLiteral("bianchi"), 1}, {QStringLiteral("Èlla"), 2}, {QStringLiteral("Bianco"), 3}, {QStringLiteral(" Anna"), 4}});
    QCOMPARE(model.texts(),
             QStringList({QStringLiteral(" Anna"), QStringLiteral("bianchi"), QStringLiteral("Bianco"), QStringLiteral("Zanetti"), QStringLiteral("Èlla")}));
    QCOMPARE(model.recordIndexAt(0), 4);
    QCOMPARE(model.recordIndexAt(3), 0);
    // A view reaches the record index through this role, and it must agree with recordIndexAt: row
    // 2 is Bianco, given as number 3.
    QCOMPARE(model.index(2).data(ResultListModel::RecordIndexRole).toLongLong(), 3);

    // The spy tells a real row insertion from a reset of the model, which would not emit
    // rowsInserted.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.addLine({QStringLiteral("Martini"), 9});
    QCOMPARE(inserted.count(), 1);
    // Martini goes between Bianco and Zanetti, which moves down to row 4.
    QCOMPARE(model.lineAt(3), QString(QStringLiteral("Martini")));
    QCOMPARE(model.recordIndexAt(3), 9);
    QCOMPARE(model.rowCount(), 6);
    // The length is in characters; bianchi, Zanetti and Martini have 7 each.
    QCOMPARE(model.longestLine(), 7);

    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

void TestResultList::compactLinesSortAsTheirTexts()
{
    // Letters of both cases, characters on either side of them, the euro
    // sign (byte 80, code 20AC), a control character and a character the
    // code page lacks (a line kept as it is); many lines share a long
    // beginning, so that the order is decided far into the line.
    const QString alphabet = QStringLiteral("aAbBzZ [_èÈ€\u0001");
    // The fixed seed gives the same 3000 lines at each run, so a failure can be repeated.
    QRandomGenerator random(17);
    std::vector<ResultLine> lines;
    for (int i = 0; i < 3000; ++i) {
        QString text = random.bounded(3) == 0 ? QStringLiteral("Cognome12") : QString();
        // The bound is drawn once, when the loop starts, and gives 0 to 11 characters. Empty lines
        // and repeated ones can therefore occur.
        for (int n = random.bounded(12); n > 0; --n)
            text += alphabet[random.bounded(alphabet.size())];
        // About one line in fifty gets a character outside the code page, so both kinds of line
        // are sorted together.
        if (random.bounded(50) == 0)
            text += QChar(0x4e2d);
        lines.push_back({text, i});
    }
    ResultListModel model;
    // The vector is not moved away, because the checks below use it to look up the text that
    // belongs to each record index.
    model.setLines(lines);
    QCOMPARE(model.count(), int(lines.size()));
    QStringList sortedTexts;
    for (int row = 0; row < model.count(); ++row) {
        const QString text = model.lineAt(row);
        // The record index is the place in the input, so this shows that text and index travelled
        // together through the sort.
        QCOMPARE(text, lines[size_t(model.recordIndexAt(row))].text);
        // Equal neighbours are allowed: "a" and "A" compare as 0.
        if (row > 0)
            QVERIFY2(compareListText(model.lineAt(row - 1), text) <= 0, qPrintable(text));
        sortedTexts << text;
    }
    QStringList given;
    for (const ResultLine &line : lines)
        given << line.text;
    // Both lists are put into QString's own order, so this comparison ignores the list's order and
    // finds only lines lost, doubled or changed.
    given.sort();
    sortedTexts.sort();
    QCOMPARE(sortedTexts, given);

    // A line added later goes after those that compare equal to it.
    model.addLine({QStringLiteral("Cognome12a"), 9999});
    // The new line is looked for by its index, 9999, which none of the 3000 others has (they end
    // at 2999). Its text could also have come from the generator.
    const int row = [&] {
        for (int r = 0; r < model.count(); ++r) {
            if (model.recordIndexAt(r) == 9999)
                return r;
        }
        return -1;
    }();
    QVERIFY(row >= 0);
    QVERIFY(row == 0 || compareListText(model.lineAt(row - 1), model.lineAt(row)) <= 0);
    // The line before may be equal but the one after must be strictly greater; the two checks
    // together put the new line behind its equals.
    QVERIFY(row + 1 == model.count() || compareListText(model.lineAt(row), model.lineAt(row + 1)) < 0);
}

void TestResultList::linesGatheredApartJoinInOrder()
{
    // Two threads' lines, each gathered run by run, put back in file order
    // run by run as a scan on several threads does: one run empty, one line
    // the code page lacks; lines added afterwards go on after them.
    const QStringList texts = {QStringLiteral("Rossi"), QStringLiteral("Èrcoli"), QStringLiteral("Verdi"), QStringLiteral("Cina 中"), QStringLiteral("Bianchi"),
                               QStringLiteral("Zeta"), QStringLiteral("Alfa"), QStringLiteral("Neri")};
    ResultLines first;
    ResultLines second;
    // The first list takes texts 0, 1 and 4, the second 2, 3 and 5, each with 100 plus its place
    // as record index.
    for (const qsizetype i : {0, 1, 4})
        first.append(texts[i], 100 + i);
    for (const qsizetype i : {2, 3, 5})
        second.append(texts[i], 100 + i);
    ResultLines joined;
    // The two numbers bound a run of rows, the second not included: 0, 2 copies rows 0 and 1, and
    // 2, 2 copies nothing.
    joined.append(first, 0, 2);
    joined.append(second, 0, 2);
    joined.append(second, 2, 2);
    // The runs have to be appended in file order, since the join only strings them together; this
    // one brings Bianchi back to place 4.
    joined.append(first, 2, 3);
    joined.append(second, 2, 3);
    joined.append(texts[6], 106);
    // This line is added from bytes and the one before from a text; both ways must lead to lines
    // that read alike.
    joined.append(QByteArrayView("Neri"), 107);

    QCOMPARE(joined.size(), texts.size());
    for (qsizetype row = 0; row < texts.size(); ++row) {
        QCOMPARE(joined.text(row), texts[row]);
        QCOMPARE(joined.recordIndex(row), 100 + row);
    }
    // Bianchi, with 7 characters, is the longest. The join must bring this figure along and not
    // only the lines.
    QCOMPARE(joined.longest(), 7);
    QCOMPARE(first.text(2), QStringLiteral("Bianchi")); // the sources keep their lines
    joined.sortForList();
    QCOMPARE(joined.text(0), QStringLiteral("Alfa"));
    QCOMPARE(joined.recordIndex(0), 106);
    // È is not folded to E and lies beyond Z, so Èrcoli ends up after Zeta.
    QCOMPARE(joined.text(texts.size() - 1), QStringLiteral("Èrcoli"));
}

void TestResultList::listsSharingBytesKeepTheirOwnLines()
{
    // A copy and a join share their source's bytes; lines any of them adds
    // afterwards leave the others' lines as they were.
    const auto textsOf = [](const ResultLines &lines) {
        QStringList texts;
        for (qsizetype row = 0; row < lines.size(); ++row)
            texts << lines.text(row);
        return texts;
    };
    ResultLines source;
    source.append(QByteArrayView("Rossi"), 1);
    // The copy is made while the source holds only Rossi, and so is the join below; what the
    // source gains later must show in neither.
    ResultLines copy = source;
    ResultLines joined;
    joined.append(source, 0, 1);
    // The three lists now grow in turn from the same beginning. If they wrote on into common
    // bytes, one's new line would overwrite another's.
    source.append(QByteArrayView("Verdi"), 2);
    copy.append(QByteArrayView("Bianchi"), 3);
    joined.append(QByteArrayView("Neri"), 4);
    // Clearing the copy must leave the source's bytes alone; the source is added to once more
    // afterwards to show it.
    copy.clear();
    source.append(QByteArrayView("Zeta"), 5);
    QCOMPARE(textsOf(source), QStringList({QStringLiteral("Rossi"), QStringLiteral("Verdi"), QStringLiteral("Zeta")}));
    QCOMPARE(textsOf(joined), QStringList({QStringLiteral("Rossi"), QStringLiteral("Neri")}));
    QVERIFY(copy.isEmpty());
}

void TestResultList::storedLinesFollowTheColumnRule()
{
    StoredLine line;
    // The pair is joined by one blank and then fitted as a whole: "Rossi Mario" is 11 characters,
    // padded to 14. An empty pair still fills its column with blanks.
    line.fittedPair("Rossi", "Mario", 14).text("|").fitted("abc", 5).text("|").fitted("123456", 3)
        .text("|").fittedPair("", "", 3).text("|").plain("fine");
    QCOMPARE(line.bytes().toByteArray(), QByteArray("Rossi Mario   |abc  |123|   |fine"));
    // After clear the same object builds another line, and nothing of the first may remain in it.
    line.clear();
    // The cut also falls on the joined pair: 7 characters, the blank and the first 2 of Alessandra
    // make 10.
    line.fittedPair("Bianchi", "Alessandra", 10);
    QCOMPARE(line.bytes().toByteArray(), QByteArray("Bianchi Al"));
}

// Entry and field are paired by position. Blank entries do not count, and each of the others must
// occur somewhere in its own field.
void TestResultList::criteriaCountOnlyEntriesWithMoreThanBlanks_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("met");

    // With nothing to look for, no card is turned away.
    QTest::newRow("no criteria: every card") << QStringList{QStringLiteral(""), QStringLiteral("  ")} << QStringList{QStringLiteral("Rossi"), QStringLiteral("x")}
                                             << 0 << true;
    // The entry is found inside the word, not only at its start.
    QTest::newRow("case folded") << QStringList{QStringLiteral("rOSS"), QStringLiteral("")} << QStringList{QStringLiteral("Grossi"), QStringLiteral("x")} << 1
                                 << true;
    QTest::newRow("both must occur") << QStringList{QStringLiteral("ross"), QStringLiteral("ops")} << QStringList{QStringLiteral("Rossi"), QStringLiteral("x")}
                                     << 2 << false;
    // The blank typed after the name is part of what is searched, and the field ends without one.
    QTest::newRow("entry untrimmed") << QStringList{QStringLiteral("Rossi "), QStringLiteral("")} << QStringList{QStringLiteral("Rossi"), QStringLiteral("")}
                                     << 1 << false;
    QTest::newRow("accents not folded") << QStringList{QStringLiteral("è"), QStringLiteral("")}
                                        << QStringList{QStringLiteral("CAFÈ"), QStringLiteral("")} << 1 << false;
    // Mario contains no blank, so this row would fail if the second entry were looked for.
    QTest::newRow("blank entry beside a real one") << QStringList{QStringLiteral("ross"), QStringLiteral(" ")}
                                                   << QStringList{QStringLiteral("Rossi"), QStringLiteral("Mario")} << 1 << true;
}

void TestResultList::criteriaCountOnlyEntriesWithMoreThanBlanks()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, fields);
    QFETCH(int, count);
    QFETCH(bool, met);
    QCOMPARE(countCriteria(entries), count);
    QCOMPARE(meetsCriteria(entries, fields), met);
    // The same criteria on the fields as stored.
    std::vector<QByteArray> stored;
    for (const QString &field : fields)
        stored.push_back(toCp1252(field));
    const StoredCriteria criteria(entries);
    QCOMPARE(int(criteria.places().size()), count);
    // The criteria ask for a field by its place, which is the position of the entry. A place past
    // the fields given is answered with an empty view.
    QCOMPARE(criteria.metBy([&](int place) {
        return place < int(stored.size()) ? QByteArrayView(stored[size_t(place)]) : QByteArrayView();
    }), met);
}

void TestResultList::findNextWalksWrapsAndKeeps_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("keys");     // the find entry at each click
    QTest::addColumn<QList<int>>("expected");  // the selected line after each click

    const QStringList lines{QStringLiteral("Bianchi Anna"), QStringLiteral("Rossi Mario"), QStringLiteral("Verdi Carlo"), QStringLiteral("Grossi Rita"),
                            QStringLiteral("ROSSINI LUCA")};
    // ROSSI is also found inside Grossi and ROSSINI, so the walk is 1, 3, 4, and the fourth click
    // starts over at 1.
    QTest::newRow("walks through the matches and wraps")
        << lines << -1 << QStringList{QStringLiteral("ROSSI"), QStringLiteral("ROSSI"), QStringLiteral("ROSSI"), QStringLiteral("ROSSI")}
        << QList<int>{1, 3, 4, 1};
    // The search goes round the list and comes back to the line it left, so the only match is
    // found again.
    QTest::newRow("a single match stays selected")
        << lines << -1 << QStringList{QStringLiteral("verdi"), QStringLiteral("verdi"), QStringLiteral("verdi")} << QList<int>{2, 2, 2};
    QTest::newRow("no match: selection stays") << lines << 3 << QStringList{QStringLiteral("zzz"), QStringLiteral("zzz")}
                                               << QList<int>{3, 3};
    QTest::newRow("no selection: first line selected") << lines << -1 << QStringList{QStringLiteral("zzz")}
                                                       << QList<int>{0};
    // After row 3, anna is looked for from the top and found at 0; rossi is then a new key again
    // and gives 1.
    QTest::newRow("a new key starts from the first line")
        << lines << -1 << QStringList{QStringLiteral("rossi"), QStringLiteral("rossi"), QStringLiteral("anna"), QStringLiteral("rossi")}
        << QList<int>{1, 3, 0, 1};
    // The first line itself is tested. A search that began after it would miss Bianchi Anna.
    QTest::newRow("the first line is tested at once for a new key")
        << lines << 4 << QStringList{QStringLiteral("bianchi")} << QList<int>{0};
    // The keys are compared without regard to case. Taken as a new key, ROSSI would give 1 again
    // and not 3.
    QTest::newRow("same key with other capitals goes on")
        << lines << -1 << QStringList{QStringLiteral("rossi"), QStringLiteral("ROSSI")} << QList<int>{1, 3};
    // "rossi " needs the blank, so ROSSINI LUCA is passed over and the walk goes 1, 3, 1.
    QTest::newRow("trailing blank only before a blank")
        << lines << -1 << QStringList{QStringLiteral("rossi "), QStringLiteral("rossi "), QStringLiteral("rossi ")} << QList<int>{1, 3, 1};
    QTest::newRow("empty key matches nothing") << lines << 2 << QStringList{QStringLiteral("")}
                                               << QList<int>{2};
    // è does not match È, so only row 1 is found, at the first click and at the second.
    QTest::newRow("accented capital not found by small")
        << QStringList{QStringLiteral("CAFÈ"), QStringLiteral("caffè")} << -1 << QStringList{QStringLiteral("è"), QStringLiteral("è")}
        << QList<int>{1, 1};
}

void TestResultList::findNextWalksWrapsAndKeeps()
{
    QFETCH(QStringList, lines);
    QFETCH(int, selected);
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, expected);

    // Nothing is kept between clicks inside the function. The caller holds the selection and the
    // last key and must hand both back, as this loop does.
    QString lastKey;
    QList<int> rows;
    for (const QString &key : keys) {
        const FindOutcome outcome = FindNextInList(lines, selected, key, lastKey);
        // The rows of the table all have lines, so a request for the message would be wrong here.
        QVERIFY(!outcome.listEmpty);
        selected = outcome.selectedRow;
        lastKey = outcome.lastKey;
        rows << selected;
    }
    QCOMPARE(rows, expected);
}

void TestResultList::findNextOnAnEmptyListAsksForTheMessage()
{
    const FindOutcome outcome = FindNextInList(QStringList(), -1, QStringLiteral("rossi"), QStringLiteral("verdi"));
    QVERIFY(outcome.listEmpty);
    QCOMPARE(outcome.selectedRow, -1);
    // The old key stays: a find that could not run does not replace "verdi" with "rossi".
    QCOMPARE(outcome.lastKey, QString(QStringLiteral("verdi")));
    QCOMPARE(FindOnEmptyListMessage,
             QString(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.")));
}

// A QCoreApplication is enough, because the model and the text functions are tested without any
// widget.
QTEST_GUILESS_MAIN(TestResultList)
#include "tst_resultlist.moc"
