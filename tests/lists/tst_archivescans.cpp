// The scans that read only the fields they need, against the plain rule on
// fully decoded cards: the same cards found, in file order, with the same
// lines, on archives whose bytes hold what any program might have left there.
#include "costs/costsummary.h"
#include "lists/resultlist.h"
#include "projects/expiredprojects.h"
#include "projects/projectexport.h"
#include "projects/projectsearch.h"
#include "records/cp1252.h"
#include "records/texthelpers.h"
#include "staff/contractsdue.h"
#include "staff/staffexport.h"
#include "staff/staffsearch.h"

#include "testfolder.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// A fixed day handed to the scans and to parseDate, so results don't shift with the clock. The
// generated dates run from 1 January 2024 to 8 February 2028, so cards fall on both sides of it.
const QDate Today(2026, 12, 14);

// One hit: the card's zero-based place in the archive and its text. Comparing both catches a right
// line reported for the wrong card.
struct Found {
    qint64 index;
    QString line;
    bool operator==(const Found &) const = default;
};

// Copies the result list into plain values that QCOMPARE can match in order and in number.
QList<Found> foundIn(const ResultLines &lines)
{
    QList<Found> found;
    for (qsizetype i = 0; i < lines.size(); ++i)
        found.append({lines.recordIndex(i), lines.text(i)});
    return found;
}

// Qt Test finds this overload through the argument's namespace and prints the differing element
// with it. The caller frees the text with delete[], hence qstrdup.
char *toString(const Found &found)
{
    return qstrdup((QString::number(found.index) + u':' + found.line).toUtf8().constData());
}

// Texts of few letters, so that criteria often occur; dates right, wrong or
// half there.
class CardTexts
{
public:
    // The seed alone fixes the sequence, so a failing card turns up again at the same index in the
    // next run.
    explicit CardTexts(quint32 seed) : m_random(seed) {}

    // Length runs from 0 to longest inclusive, since bounded leaves out its upper limit. Blanks
    // can land at either end, which makes trimmed and untrimmed readings differ.
    QString word(int longest)
    {
        static const QString letters = QStringLiteral("aAbBrRsS èÈ/1");
        QString text;
        for (int n = m_random.bounded(longest + 1); n > 0; --n)
            text += letters[m_random.bounded(letters.size())];
        return text;
    }
    // Half of the draws are real dates. The rest split evenly between a day that doesn't exist, a
    // short random word (possibly empty) and a date with blanks around it and a two-digit year.
    QString date()
    {
        switch (m_random.bounded(6)) {
        case 0: return QStringLiteral("31/02/2026");
        case 1: return word(6);
        case 2: return QStringLiteral(" 3/4/26 ");
        default:
            return formatDate(QDate(2024, 1, 1).addDays(m_random.bounded(1500)));
        }
    }
    // Serves both the notice days of staff cards and the total costs of projects. "x", the empty
    // text and "1,5" are not whole numbers, so the notice check must drop those cards.
    QString number()
    {
        static const QStringList numbers = {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("400"), QStringLiteral(" 30"), QStringLiteral("x"), QStringLiteral(""), QStringLiteral("1,5"), QStringLiteral("99")};
        return numbers[m_random.bounded(numbers.size())];
    }
    // Gives 0 up to highest - 1; highest itself never comes out.
    int bounded(int highest) { return m_random.bounded(highest); }

private:
    // Each draw advances this state, so adding, removing or reordering a call changes every later
    // card of the archive.
    QRandomGenerator m_random;
};

// Staff cards as stored, then spoiled: bytes after the texts that are
// garbage, and length bytes that say more than the field holds.
QByteArray staffArchive(int count, quint32 seed)
{
    // One generator serves both texts and spoiling, so the whole archive follows from count and
    // seed.
    CardTexts texts(seed);
    QByteArray bytes;
    for (int k = 0; k < count; ++k) {
        StaffRecord card;
        for (int id = 0; id < StaffField::Count; ++id)
            card.setValue(StaffField::Id(id), texts.word(8));
        // Replaces the random word set by the loop above; otherwise hardly any card would have a
        // usable expiry and notice.
        card.setValue(StaffField::Scadenza, texts.date());
        card.setValue(StaffField::Preavviso, texts.number());
        QByteArray record = card.encode();
        for (const FieldSpec &field : StaffRecord::fields()) {
            // A field starts with its length byte, and its width counts that byte. The unsigned
            // cast keeps lengths above 127 from turning negative. It must be read before the
            // spoiling below overwrites it.
            const int length = static_cast<unsigned char>(record[field.offset]);
            // Fills what lies between the text and the field's end. With width 21 and length 8,
            // bytes 9 to 20 become garbage that a correct reader never looks at.
            for (int i = 1 + length; i < field.width; ++i)
                record[field.offset + i] = char(texts.bounded(256));
            // About one field in ten claims between width and 255 characters, though at most width
            // - 1 fit. The garbage before it is already in place, so a reader that trusts the
            // length runs through it and into the next field.
            if (texts.bounded(10) == 0)
                record[field.offset] = char(field.width + texts.bounded(256 - field.width));
        }
        bytes += record;
    }
    return bytes;
}

// Project cards as stored, then spoiled: garbage after the zero byte, and
// fields with no zero byte at all.
QByteArray projectArchive(int count, quint32 seed)
{
    CardTexts texts(seed);
    QByteArray bytes;
    for (int k = 0; k < count; ++k) {
        ProjectRecord card;
        // Dates, costs and the finished flag are left out here because they get values of their
        // own kind below.
        for (const ProjectField::Id id : {ProjectField::Nome, ProjectField::Codice, ProjectField::Ambito,
                                          ProjectField::Descrizione, ProjectField::Stato,
                                          ProjectField::Responsabile, ProjectField::Recapito,
                                          ProjectField::Obiettivi, ProjectField::Questioni,
                                          ProjectField::TotMembri})
            card.setValue(id, texts.word(10));
        card.setValue(ProjectField::DataInizio, texts.date());
        card.setValue(ProjectField::DataScade, texts.date());
        card.setValue(ProjectField::TotCosti, texts.number());
        card.setFinished(texts.bounded(2));
        QByteArray record = card.encode();
        for (const FieldSpec &field : ProjectRecord::fields()) {
            // Here the text ends at a zero byte. If the first zero lies at or past the field's
            // end, the loop below has nothing to fill.
            const qsizetype zero = record.indexOf('\0', field.offset);
            for (qsizetype i = zero + 1; i < field.offset + field.width; ++i)
                record[i] = char(texts.bounded(256));
            // About one field in twelve is filled to its last byte with A, B or C, so a reader has
            // to stop at the width. Dates and amounts are hit too, and become unreadable that way.
            if (texts.bounded(12) == 0) {
                for (int i = 0; i < field.width; ++i)
                    record[field.offset + i] = char('A' + texts.bounded(3));
            }
        }
        // Comes after the loop over the fields, which could otherwise overwrite this byte again.
        if (texts.bounded(8) == 0) // neither "Sì" nor "No"
            record[6145] = ' ';
        bytes += record;
    }
    return bytes;
}

// Cuts the archive into whole records and decodes each one in full. A card's position in the list
// equals its record index, which the tests rely on; a partial record at the end would be skipped.
template <class Record>
QList<Record> decodedCards(const QByteArray &bytes)
{
    QList<Record> cards;
    for (qsizetype at = 0; at + Record::Size <= bytes.size(); at += Record::Size)
        cards.append(Record::decode(bytes.mid(at, Record::Size)));
    return cards;
}

// Value as shown in lines and export rows, trimmed. Criteria are matched on card.value() instead,
// because blanks count there.
QString field(const StaffRecord &card, StaffField::Id id)
{
    return Trim(card.value(id));
}

QString field(const ProjectRecord &card, ProjectField::Id id)
{
    return Trim(card.value(id));
}

// Expected line for both the project search and the expired projects. The layout is written out
// here on purpose of comparison, so a changed column width or label must be changed here as well.
QString projectLine(const ProjectRecord &card)
{
    using namespace ProjectField;
    return FitColumn(field(card, Nome), 40) + QStringLiteral("  Cod. ") + FitColumn(field(card, Codice), 26)
        + QStringLiteral("  Inizio: ") + FitColumn(field(card, DataInizio), 10) + QStringLiteral("  Scad. ")
        + FitColumn(field(card, DataScade), 10) + QStringLiteral("  ") + field(card, Responsabile) + QStringLiteral("  Tel. ")
        + field(card, Recapito);
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around every test function and every data
// row. The slots ending in _data supply the rows for the function of the same name.
class TestArchiveScans : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void staffSearchFindsWhatTheDecodedCardsMeet_data();
    void staffSearchFindsWhatTheDecodedCardsMeet();
    void contractsDueAreThoseOfTheDecodedCards();
    void staffExportRowsAreTheDecodedCards();
    void projectSearchFindsWhatTheDecodedCardsMeet_data();
    void projectSearchFindsWhatTheDecodedCardsMeet();
    void expiredProjectsAreThoseOfTheDecodedCards();
    void projectExportRowsAreTheDecodedCards();
    void costSummaryIsThatOfTheDecodedCards_data();
    void costSummaryIsThatOfTheDecodedCards();

private:
    // Replaced for each test, so no test sees files left by another. The bytes and decoded cards
    // below are built once and only read afterwards.
    std::unique_ptr<TestFolder> m_folder;
    QByteArray m_staffBytes;
    QByteArray m_projectBytes;
    QList<StaffRecord> m_staff;
    QList<ProjectRecord> m_projects;
    // Full path of the project archive, not a year number; init sets it anew with each folder.
    QString m_year;
};

void TestArchiveScans::initTestCase()
{
    // Enough cards to be scanned in parts at once on a machine of two cores.
    m_staffBytes = staffArchive(600, 3);
    // Decoded from the spoiled bytes, not kept from the generator: what counts is how the full
    // decoder reads the damage.
    m_staff = decodedCards<StaffRecord>(m_staffBytes);
    m_projectBytes = projectArchive(520, 5);
    m_projects = decodedCards<ProjectRecord>(m_projectBytes);
}

// The project scans are given the path in m_year, while the staff scans take no path, so both
// files must be in place before a test starts.
void TestArchiveScans::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_folder->write(QStringLiteral("Dipendenti.pro"), m_staffBytes);
    m_year = m_folder->filePath(QStringLiteral("2026.prg"));
    m_folder->write(QStringLiteral("2026.prg"), m_projectBytes);
}

void TestArchiveScans::cleanup()
{
    m_folder.reset();
}

void TestArchiveScans::staffSearchFindsWhatTheDecodedCardsMeet_data()
{
    QTest::addColumn<QStringList>("entries");
    // Builds the ten search entries from pairs of place and text, leaving the others empty: {{0,
    // "rS"}} puts "rS" first and nine empty texts after it. Places must lie within 0 to 9, as
    // indexing does not grow the list.
    const auto entries = [](std::initializer_list<std::pair<int, QString>> set) {
        QStringList list(10);
        for (const auto &[place, text] : set)
            list[place] = text;
        return list;
    };
    QTest::newRow("no criteria") << entries({});
    QTest::newRow("surname, folded") << entries({{0, QStringLiteral("rS")}});
    QTest::newRow("two fields") << entries({{0, QStringLiteral("a")}, {3, QStringLiteral("b")}});
    QTest::newRow("notes with a blank") << entries({{9, QStringLiteral("a ")}});
    QTest::newRow("accented") << entries({{1, QStringLiteral("è")}});
    QTest::newRow("every entry") << entries({{0, QStringLiteral("a")}, {1, QStringLiteral("a")}, {2, QStringLiteral("a")}, {3, QStringLiteral("a")}, {4, QStringLiteral("a")},
                                             {5, QStringLiteral("a")}, {6, QStringLiteral("a")}, {7, QStringLiteral("a")}, {8, QStringLiteral("a")}, {9, QStringLiteral("a")}});
    QTest::newRow("a character no card holds") << entries({{2, QStringLiteral("中")}});
    QTest::newRow("only blanks") << entries({{4, QStringLiteral("  ")}});
}

void TestArchiveScans::staffSearchFindsWhatTheDecodedCardsMeet()
{
    QFETCH(QStringList, entries);
    using namespace StaffField;
    QList<Found> expected;
    for (qsizetype k = 0; k < m_staff.size(); ++k) {
        const StaffRecord &card = m_staff[k];
        QStringList fields;
        // Taking the fields in the order of the criteria keeps fields[i] beside entries[i], the
        // pairing that meetsCriteria compares.
        for (const auto &criterion : staffSearchCriteria())
            fields << card.value(criterion.field);
        if (!meetsCriteria(entries, fields))
            continue;
        expected.append({k, FitColumn(field(card, Cognome) + u' ' + field(card, Nome), 28)
                                + QStringLiteral("  C.F. ") + FitColumn(field(card, CodFisc), 16) + QStringLiteral("  Mans. ")
                                + FitColumn(field(card, Codice), 24) + QStringLiteral("  Tel. ")
                                + FitColumn(field(card, Recapito), 14) + QStringLiteral("  Note: ")
                                + field(card, Note)});
    }
    ResultLines found;
    searchStaffFile(entries, found);
    QCOMPARE(foundIn(found), expected);
}

void TestArchiveScans::contractsDueAreThoseOfTheDecodedCards()
{
    using namespace StaffField;
    QList<Found> expected;
    for (qsizetype k = 0; k < m_staff.size(); ++k) {
        const StaffRecord &card = m_staff[k];
        const std::optional<QDate> expiry = parseDate(card.value(Scadenza), Today);
        bool isNumber = false;
        // Notice in days, in base ten. Without isNumber a text such as "x" would count as 0 days.
        const int notice = Trim(card.value(Preavviso)).toInt(&isNumber, 10);
        // Due once the expiry less the notice is today or earlier. An expiry of 1 January 2027
        // with 30 days' notice gives 2 December 2026 and is listed; with 5 days it gives 27
        // December and is not.
        if (!expiry || !isNumber || expiry->addDays(-notice) > Today)
            continue;
        expected.append({k, FitColumn(field(card, Cognome) + u' ' + field(card, Nome), 30)
                                + QStringLiteral("  Tel. ") + FitColumn(field(card, Recapito), 12) + QStringLiteral("  Scad. ")
                                + FitColumn(field(card, Scadenza), 10) + QStringLiteral("  Tot. € ")
                                + FitColumn(field(card, Totale), 12) + QStringLiteral("  Rata: € ")
                                + FitColumn(field(card, Rata), 12) + QStringLiteral("  Tipo: ")
                                + field(card, Acquisto)});
    }
    // Guards against two nearly empty lists agreeing, should the generator change.
    QVERIFY(expected.size() > 20);
    ResultLines found;
    collectContractsDue(Today, found);
    QCOMPARE(foundIn(found), expected);
}

void TestArchiveScans::staffExportRowsAreTheDecodedCards()
{
    using namespace StaffField;
    std::vector<QStringList> rows;
    // Starting at card 5 shows that the offset is honoured: row 0 must be card 5 and row 299 card
    // 304.
    readStaffExportRows(5, 300, rows);
    QCOMPARE(rows.size(), size_t(300));
    const QList<ExportColumn> columns = staffExportColumns();
    for (int r = 0; r < 300; ++r) {
        const StaffRecord &card = m_staff[r + 5];
        // The first column joins two fields; the 24 listed below follow one to a column, in export
        // order.
        QStringList expected{field(card, Cognome) + u' ' + field(card, Nome)};
        for (const Id id : {CodFisc, DataNasc, ComuneNasc, Iva, Indirizzo, ComuneRes, Recapito,
                            TelCasa, TelCel, Email, Categoria, Qualifiche, Familiari, Iban,
                            Intestatario, Pagamento, Prodotti, TipoDoc, NumDoc, EnteRil, DataRil,
                            DataSca, Codice, Note})
            expected << field(card, id);
        QCOMPARE(rows[size_t(r)], expected);
    }
    // 1 joined column and 24 single ones, so the headings match the width of each row.
    QCOMPARE(columns.size(), 25);
}

void TestArchiveScans::projectSearchFindsWhatTheDecodedCardsMeet_data()
{
    // Also declares the "entries" column, so the row below can be added straight away. Project
    // entries are therefore ten as well.
    staffSearchFindsWhatTheDecodedCardsMeet_data();
    // Dates are searched as stored text, not as days: "31/02/2026" holds both "/2" and "2/" though
    // no such day exists.
    QTest::newRow("dates as text") << QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("/2"), QStringLiteral("2/"), QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
}

void TestArchiveScans::projectSearchFindsWhatTheDecodedCardsMeet()
{
    QFETCH(QStringList, entries);
    QList<Found> expected;
    for (qsizetype k = 0; k < m_projects.size(); ++k) {
        QStringList fields;
        // Untrimmed values in criteria order, as in the staff search.
        for (const auto &criterion : projectSearchCriteria())
            fields << m_projects[k].value(criterion.field);
        if (meetsCriteria(entries, fields))
            expected.append({k, projectLine(m_projects[k])});
    }
    ResultLines found;
    searchProjectFile(m_year, entries, found);
    QCOMPARE(foundIn(found), expected);
}

void TestArchiveScans::expiredProjectsAreThoseOfTheDecodedCards()
{
    QList<Found> expected;
    for (qsizetype k = 0; k < m_projects.size(); ++k) {
        const ProjectRecord &card = m_projects[k];
        const std::optional<QDate> end = parseDate(card.value(ProjectField::DataScade), Today);
        // A project ending today has not expired yet. The flag must read exactly "No", so cards
        // with a spoiled flag stay out even when their end date has passed.
        if (end && Today > *end && field(card, ProjectField::Terminato) == QStringLiteral("No"))
            expected.append({k, projectLine(card)});
    }
    QVERIFY(expected.size() > 3);
    ResultLines found;
    collectExpiredProjects(m_year, Today, found);
    QCOMPARE(foundIn(found), expected);
}

void TestArchiveScans::projectExportRowsAreTheDecodedCards()
{
    using namespace ProjectField;
    std::vector<QStringList> rows;
    // Reads the whole archive in one call, unlike the staff export test, which takes a part from
    // the middle.
    readProjectExportRows(m_year, 0, m_projects.size(), rows);
    QCOMPARE(rows.size(), size_t(m_projects.size()));
    for (qsizetype r = 0; r < m_projects.size(); ++r) {
        QStringList expected;
        for (const Id id : {Nome, Codice, Ambito, Descrizione, DataInizio, DataScade, CostoPrev,
                            Stato, Responsabile, Recapito, Obiettivi, Questioni, TotMembri,
                            TotCosti, Terminato})
            expected << field(m_projects[r], id);
        QCOMPARE(rows[size_t(r)], expected);
    }
}

void TestArchiveScans::costSummaryIsThatOfTheDecodedCards_data()
{
    QTest::addColumn<QString>("scope");
    // An empty scope stands for no restriction.
    QTest::newRow("every scope") << QString();
    QTest::newRow("one scope, folded") << QStringLiteral("A");
    // The scope is trimmed only to see whether it is empty, then matched with its blank: "r " is
    // found in "ar b" but not in "arb".
    QTest::newRow("scope with a blank") << QStringLiteral("r ");
}

void TestArchiveScans::costSummaryIsThatOfTheDecodedCards()
{
    QFETCH(QString, scope);
    using namespace ProjectField;
    // The same limits appear as QDate values in the check further down; change both together.
    const CostSummarySelection selection{scope, QStringLiteral("01/03/2024"),
                                         QStringLiteral("30/06/2026"), m_year};
    QStringList lines;
    QList<qint64> unreadable;
    double sum = 0;
    for (qsizetype k = 0; k < m_projects.size(); ++k) {
        const ProjectRecord &card = m_projects[k];
        // Scope comes first, so a card outside it is never reported as unreadable, whatever its
        // date holds.
        if (!Trim(scope).isEmpty() && !lowerCaseAscii(card.value(Ambito)).contains(lowerCaseAscii(scope)))
            continue;
        const std::optional<QDate> started = parseDate(card.value(DataInizio), Today);
        if (!started) {
            // Unreadable cards are numbered from one, unlike the zero-based indexes in Found.
            unreadable << k + 1;
            continue;
        }
        // Both limits belong to the period: a start on 1 March 2024 or 30 June 2026 is counted.
        if (*started < QDate(2024, 3, 1) || *started > QDate(2026, 6, 30))
            continue;
        // Added before the amount is parsed, so a card with an unreadable amount is still listed;
        // it adds nothing to the sum and is reported as unreadable.
        lines << FitColumn(field(card, Nome), 40) + QStringLiteral("  Stato: ") + FitColumn(field(card, Stato), 25)
                + QStringLiteral("  Inizio: ") + FitColumn(field(card, DataInizio), 10) + QStringLiteral("  Scad. ")
                + FitColumn(field(card, DataScade), 10) + QStringLiteral("  ") + FitColumn(field(card, Responsabile), 30)
                + QStringLiteral("  Tot. versato: ") + field(card, TotCosti);
        if (const std::optional<double> paid = parseAmountNumber(Trim(card.value(TotCosti))))
            sum += *paid;
        else
            unreadable << k + 1;
    }
    QVERIFY(!lines.isEmpty());
    const CostSummary summary = computeCostSummary(selection, Today);
    QStringList summaryLines;
    for (qsizetype row = 0; row < summary.lines.size(); ++row)
        summaryLines << summary.lines.text(row);
    QCOMPARE(summaryLines, lines);
    QCOMPARE(summary.unreadableCards, unreadable);
    // Totals are compared as formatted text, the form in which the summary holds them.
    QCOMPARE(summary.total, formatCostTotal(sum));
    QVERIFY(summary.archiveReadable);
}

// Runs on a core application without a display. The moc file is included after it because the
// Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestArchiveScans)
#include "tst_archivescans.moc"
