/*
 * Checks the fixed-size project card byte by byte, then the year file that holds such cards one
 * after another. A card is a row of text fields at fixed offsets: setValue and encode lead to
 * bytes, decode and value lead back. The tests write offsets and expected bytes out as literals,
 * so a shift in the field table shows up as a failure and not as a silent change of format. The
 * last tests put cards through ProjectFile, whose indexes count from 0 while Append answers
 * positions from 1.
 */
#include "records/projectrecord.h"

#include "records/cp1252.h"
#include "testfolder.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

// Makes the field enum a metatype, the form in which the test tables hold it and QFETCH hands it
// back.
Q_DECLARE_METATYPE(ProjectField::Id)

using namespace Qt::StringLiterals;

namespace {

// Cuts out the full width of the field, closing zero and padding included. The place comes from
// the field table itself, so the checks that use this lean on the literal offsets tested
// separately.
QByteArray fieldBytes(const QByteArray &record, ProjectField::Id id)
{
    const FieldSpec &field = ProjectRecord::fields()[id];
    return record.mid(field.offset, field.width);
}

// Fills fields near the start and near the end of the record, so cards with different names differ
// in places far apart. "Ponte" gives the code "Pon" and the note "Note di Ponte".
ProjectRecord namedCard(const QString &name)
{
    ProjectRecord card;
    card.setValue(ProjectField::Nome, name);
    card.setValue(ProjectField::Codice, name.left(3));
    card.setValue(ProjectField::Annotazioni, QStringLiteral("Note di ") + name);
    return card;
}

} // namespace

class TestProjectRecord : public QObject
{
    Q_OBJECT

private slots:
    void fieldTableFollowsTheCardLayout_data();
    void fieldTableFollowsTheCardLayout();
    void finishedFlagIsWrittenInOneOfItsTwoForms_data();
    void finishedFlagIsWrittenInOneOfItsTwoForms();
    void finishedFlagIsReadFromItsTrimmedText_data();
    void finishedFlagIsReadFromItsTrimmedText();
    void textsAreCutToTheirMaximumWithTheZeroInTheLastByte_data();
    void textsAreCutToTheirMaximumWithTheZeroInTheLastByte();
    void textsComeBackAsTheyWereTyped_data();
    void textsComeBackAsTheyWereTyped();
    void aFieldWithoutZeroEndsAtItsWidth();
    void decodeOfRandomBytesStaysInsideEachField();
    void yearFilePathIsTheTrimmedYearInTheProgramFolder();
    void overwritingARecordLeavesTheOthersUntouched();
    void appendWritesOverATrailingFragment();
};

void TestProjectRecord::fieldTableFollowsTheCardLayout_data()
{
    QTest::addColumn<ProjectField::Id>("id");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::newRow("Nome") << ProjectField::Nome << "txtNome" << 0 << 121;
    QTest::newRow("CostoPrev") << ProjectField::CostoPrev << "txtCostoPrev" << 476 << 13;
    // Fields lie without gaps, so each offset is the previous one plus its width: 1144 + 5001 =
    // 6145 for Terminato, 6145 + 3 = 6148 for Membri, 6148 + 5001 = 11149 for TotMembri. Changing
    // one width moves all that follows and makes existing files unreadable.
    QTest::newRow("Fasi") << ProjectField::Fasi << "txtFasi" << 1144 << 5001;
    QTest::newRow("Terminato") << ProjectField::Terminato << "chkTerminato" << 6145 << 3;
    QTest::newRow("Membri") << ProjectField::Membri << "txtMembri" << 6148 << 5001;
    QTest::newRow("TotMembri") << ProjectField::TotMembri << "txtTotMembri" << 11149 << 5;
    QTest::newRow("Svolgere") << ProjectField::Svolgere << "txtSvolgere" << 31157 << 10001;
    QTest::newRow("TotCosti") << ProjectField::TotCosti << "txtTotCosti" << 56161 << 13;
    QTest::newRow("Annotazioni") << ProjectField::Annotazioni << "txtAnnotazioni" << 56174 << 5001;
    QTest::newRow("File01") << ProjectField::File01 << "lblFile01" << 61175 << 251;
    QTest::newRow("Desc03") << ProjectField::Desc03 << "lblDesc03" << 62430 << 251;
}

void TestProjectRecord::fieldTableFollowsTheCardLayout()
{
    QFETCH(ProjectField::Id, id);
    QFETCH(QString, control);
    QFETCH(int, offset);
    QFETCH(int, width);
    const FieldSpec &field = ProjectRecord::fields()[id];
    QCOMPARE(ProjectRecord::controlName(id), control);
    QCOMPARE(field.offset, offset);
    QCOMPARE(field.width, width);
    // One byte of the width is set aside for the closing zero: Nome is 121 bytes wide and takes
    // 120 characters.
    QCOMPARE(ProjectRecord::maxLength(id), width - 1);
}

void TestProjectRecord::finishedFlagIsWrittenInOneOfItsTwoForms_data()
{
    QTest::addColumn<QString>("flagText"); // null: a card never touched
    QTest::addColumn<QByteArray>("stored");
    // The length is given because the bytes contain a zero, at which a QByteArray built from the
    // bare literal would end.
    QTest::newRow("finished") << ProjectRecord::Finished << QByteArray("\x53\xec\x00", 3);
    QTest::newRow("not finished") << ProjectRecord::NotFinished << QByteArray("\x4e\x6f\x00", 3);
    // A null string, unlike an empty one, tells the test to leave the field alone. Such a card
    // must still be written as "No" and not as three zeros.
    QTest::newRow("new card") << QString() << QByteArray("No\0", 3);
    QTest::newRow("finished with blanks") << QStringLiteral(" Sì ") << QByteArray("S\xec\0", 3);
    QTest::newRow("any other text") << QStringLiteral("Forse") << QByteArray("No\0", 3);
}

void TestProjectRecord::finishedFlagIsWrittenInOneOfItsTwoForms()
{
    QFETCH(QString, flagText);
    QFETCH(QByteArray, stored);
    ProjectRecord card = namedCard(QStringLiteral("Ponte"));
    // Only a row that has a text sets the flag, so the new card is encoded with the field as the
    // constructor left it.
    if (!flagText.isNull())
        card.setValue(ProjectField::Terminato, flagText);
    const QByteArray bytes = card.encode();
    QCOMPARE(bytes.size(), ProjectRecord::Size);
    QCOMPARE(bytes.mid(6145, 3), stored);

    // The same state goes through the other entrance: isFinished reads the text, setFinished
    // writes it. For "Forse" the first answers false and the second must then give the same "No"
    // that encode made of the text itself.
    ProjectRecord viaSetter;
    viaSetter.setFinished(card.isFinished());
    QCOMPARE(viaSetter.encode().mid(6145, 3), stored);
}

void TestProjectRecord::finishedFlagIsReadFromItsTrimmedText_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("finished");
    QTest::newRow("Sì") << QByteArray("S\xec\0", 3) << QStringLiteral("Sì") << true;
    QTest::newRow("No") << QByteArray("No\0", 3) << QStringLiteral("No") << false;
    // All three bytes are used and no zero closes the text. The value keeps its blank, and the
    // blank is ignored just in deciding whether the card is finished.
    QTest::newRow("blank before Sì") << QByteArray(" S\xec", 3) << QStringLiteral(" Sì") << true;
    QTest::newRow("empty") << QByteArray(3, '\0') << QString() << false;
    QTest::newRow("other bytes") << QByteArray("XY\0", 3) << QStringLiteral("XY") << false;
}

void TestProjectRecord::finishedFlagIsReadFromItsTrimmedText()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, value);
    QFETCH(bool, finished);
    QByteArray bytes = namedCard(QStringLiteral("Ponte")).encode();
    // Three bytes replace three, so the fields behind stay at their offsets.
    bytes.replace(6145, 3, stored);
    const ProjectRecord card = ProjectRecord::decode(bytes);
    QCOMPARE(card.value(ProjectField::Terminato), value);
    QCOMPARE(card.isFinished(), finished);
    // Membri starts at 6148, right behind the flag. It must stay empty even when the flag has no
    // zero to end it.
    QCOMPARE(card.value(ProjectField::Membri), QString());
}

void TestProjectRecord::textsAreCutToTheirMaximumWithTheZeroInTheLastByte_data()
{
    QTest::addColumn<ProjectField::Id>("id");
    QTest::addColumn<int>("length");
    QTest::newRow("name at its maximum") << ProjectField::Nome << 120;
    QTest::newRow("name one longer") << ProjectField::Nome << 121;
    QTest::newRow("phases of 6000") << ProjectField::Fasi << 6000;
    QTest::newRow("activities at 10000") << ProjectField::Espletate << 10000;
    QTest::newRow("activities one longer") << ProjectField::Svolgere << 10001;
    QTest::newRow("total at 12") << ProjectField::TotCosti << 12;
    QTest::newRow("last field one longer") << ProjectField::Desc03 << 251;
}

void TestProjectRecord::textsAreCutToTheirMaximumWithTheZeroInTheLastByte()
{
    QFETCH(ProjectField::Id, id);
    QFETCH(int, length);
    const FieldSpec &field = ProjectRecord::fields()[id];
    // An over-long text loses its tail so that a zero still fits: for Nome, 121 characters are cut
    // to 120, and for Fasi, 6000 to 5000.
    const int kept = qMin(length, field.width - 1);
    ProjectRecord card;
    card.setValue(id, QString(length, u'w'));
    const QByteArray bytes = card.encode();
    QCOMPARE(bytes.size(), ProjectRecord::Size);
    // The rest of the width must be zeros, not leftovers. TotCosti with 12 characters in 13 bytes
    // has exactly one.
    QCOMPARE(fieldBytes(bytes, id),
             QByteArray(kept, 'w') + QByteArray(field.width - kept, '\0'));
    QCOMPARE(ProjectRecord::decode(bytes).value(id), QString(kept, u'w'));
    // The neighbours keep their own content.
    const ProjectRecord back = ProjectRecord::decode(bytes);
    // Terminato is passed over because encode writes "No" there even for an untouched card, which
    // matters for Fasi, the field just before it. The first condition keeps Desc03, the last
    // field, from asking for a neighbour.
    if (id + 1 < ProjectField::Count && id + 1 != ProjectField::Terminato)
        QCOMPARE(back.value(ProjectField::Id(id + 1)), QString());
}

void TestProjectRecord::textsComeBackAsTheyWereTyped_data()
{
    QTest::addColumn<ProjectField::Id>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    // Unlike the finished flag, an ordinary text keeps the blanks at both ends.
    QTest::newRow("blanks around") << ProjectField::Nome << "  Ponte sul fiume  "
                                   << QByteArray("  Ponte sul fiume  ");
    QTest::newRow("line breaks") << ProjectField::Fasi << "Fase 1\r\nFase 2\r\n"
                                 << QByteArray("Fase 1\r\nFase 2\r\n");
    QTest::newRow("italian letters") << ProjectField::Ambito << QStringLiteral("Città, è così")
                                     << QByteArray("Citt\xe0, \xe8 cos\xec");
    QTest::newRow("euro sign") << ProjectField::Costi << QStringLiteral("€ 12,50")
                               << QByteArray("\x80 12,50");
}

void TestProjectRecord::textsComeBackAsTheyWereTyped()
{
    QFETCH(ProjectField::Id, id);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    ProjectRecord card;
    card.setValue(id, text);
    const QByteArray bytes = card.encode();
    // One byte more than the text is compared, so the zero that ends it is checked as well.
    QCOMPARE(fieldBytes(bytes, id).left(stored.size() + 1), stored + '\0');
    QCOMPARE(ProjectRecord::decode(bytes).value(id), text);
}

void TestProjectRecord::aFieldWithoutZeroEndsAtItsWidth()
{
    QByteArray bytes(ProjectRecord::Size, '\0');
    // Codice covers bytes 121 to 151 and Ambito starts at 152. The 31 characters read back are one
    // more than setValue would keep: decode stops at the width, not at the writing maximum.
    bytes.replace(121, 31, QByteArray(31, 'C')); // Codice filled, no zero
    bytes.replace(152, 4, QByteArray("xyz\0", 4)); // Ambito right after
    bytes.replace(62430, 251, QByteArray(251, 'D')); // the record's last field
    // Desc03 ends at 62430 + 251 = 62681. With no zero in it, a reader that searched on for one
    // would run into the added text.
    const ProjectRecord card = ProjectRecord::decode(bytes + "beyond the record");
    QCOMPARE(card.value(ProjectField::Codice), QString(31, u'C'));
    QCOMPARE(card.value(ProjectField::Ambito), QStringLiteral("xyz"));
    QCOMPARE(card.value(ProjectField::Desc03), QString(251, u'D'));
    // A short buffer reads as zeros.
    QCOMPARE(ProjectRecord::decode(bytes.left(125)).value(ProjectField::Codice), QStringLiteral("CCCC"));
}

void TestProjectRecord::decodeOfRandomBytesStaysInsideEachField()
{
    // The seed is fixed, so a failing round fails again in the same way.
    QRandomGenerator random(7);
    for (int round = 0; round < 5; ++round) {
        QByteArray bytes(ProjectRecord::Size, Qt::Uninitialized);
        for (char &b : bytes)
            b = static_cast<char>(random.bounded(1, 256)); // no zero: every field is full
        // A single zero is put somewhere in the record and shortens the field it falls in, while
        // the others run to their full width. With the hole at 130, Codice (offset 121) must read
        // as 9 characters.
        const int hole = random.bounded(ProjectRecord::Size);
        bytes[hole] = '\0';
        const ProjectRecord card = ProjectRecord::decode(bytes);
        for (int id = 0; id < ProjectRecord::FieldCount; ++id) {
            const FieldSpec &field = ProjectRecord::fields()[id];
            const bool holeInside = hole >= field.offset && hole < field.offset + field.width;
            const int expected = holeInside ? hole - field.offset : field.width;
            // Terminato is held to the same rule: decode hands out whatever bytes it finds there
            // and does not turn them into one of the two forms.
            QCOMPARE(card.value(ProjectField::Id(id)),
                     fromCp1252(bytes.constData() + field.offset, expected));
        }
    }
}

void TestProjectRecord::yearFilePathIsTheTrimmedYearInTheProgramFolder()
{
    TestFolder folder;
    // The blanks around the year must not get into the file name, or " 2017 " and "2017" would be
    // two archives.
    QCOMPARE(ProjectFilePath(QStringLiteral(" 2017 ")), folder.filePath(QStringLiteral("2017.prg")));
    ProjectFile file(ProjectFilePath(QStringLiteral("2017")));
    file.Open();
    QCOMPARE(file.Count(), 0);
    file.Close();
    // Opening a year for reading counts 0 cards and leaves no empty file behind.
    QVERIFY(!QFileInfo::exists(folder.filePath(u"2017.prg"_s)));
}

void TestProjectRecord::overwritingARecordLeavesTheOthersUntouched()
{
    TestFolder folder;
    const QString path = ProjectFilePath(QStringLiteral("2017"));
    ProjectRecord changed = namedCard(QStringLiteral("Cambiato"));
    changed.setFinished(true);
    QByteArray before;
    {
        ProjectFile file(path);
        file.Open();
        QCOMPARE(file.Append(namedCard(QStringLiteral("Primo"))), 1);
        QCOMPARE(file.Append(namedCard(QStringLiteral("Secondo"))), 2);
        QCOMPARE(file.Append(namedCard(QStringLiteral("Terzo"))), 3);
        // The file is closed before its bytes are taken from disk, then opened again for the
        // overwrite, so the two snapshots enclose that one change.
        file.Close();
        before = folder.read(QStringLiteral("2017.prg"));
        file.Open();
        // Index 1 is the second card, the one Append called position 2.
        file.WriteAt(1, changed);
        QCOMPARE(file.ReadAt(1), changed);
        file.Close();
    }
    const QByteArray after = folder.read(QStringLiteral("2017.prg"));
    constexpr int size = ProjectRecord::Size;
    // The size must not change: an overwrite neither adds nor moves records. The three slices
    // below then cover the file completely.
    QCOMPARE(after.size(), 3 * size);
    QCOMPARE(after.left(size), before.left(size));
    QCOMPARE(after.mid(size, size), changed.encode());
    QCOMPARE(after.mid(2 * size), before.mid(2 * size));
}

void TestProjectRecord::appendWritesOverATrailingFragment()
{
    TestFolder folder;
    const QByteArray twoCards = namedCard(QStringLiteral("Uno")).encode()
        + namedCard(QStringLiteral("Due")).encode();
    // 500 bytes are far less than a card, as an interrupted write might leave them. They count as
    // no card and the scan does not visit them.
    folder.write(QStringLiteral("2018.prg"), twoCards + QByteArray(500, 'f'));
    ProjectFile file(ProjectFilePath(QStringLiteral("2018")));
    file.Open();
    QCOMPARE(file.Count(), 2);
    QStringList names;
    file.scan([&](qint64, const ProjectRecord &card) {
        names << card.value(ProjectField::Nome);
        return true;
    });
    QCOMPARE(names, (QStringList{QStringLiteral("Uno"), QStringLiteral("Due")}));
    QCOMPARE(file.Append(namedCard(QStringLiteral("Tre"))), 3);
    file.Close();
    // The third card starts where the fragment started. Had it been added behind the 500 bytes, it
    // and later cards would be out of step with the record size.
    QCOMPARE(folder.read(QStringLiteral("2018.prg")), twoCards + namedCard(QStringLiteral("Tre")).encode());
}

QTEST_GUILESS_MAIN(TestProjectRecord)
#include "tst_projectrecord.moc"
