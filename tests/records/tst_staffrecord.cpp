/*
 * Checks the staff card's binary layout by turning cards into bytes and back, and by comparing the
 * results with offsets, widths and bytes written out by hand. The helpers build the expected bytes
 * of a field independently of the encoder, but take its position from the record's own field
 * table, so the table is itself checked against fixed numbers. Most tests work purely in memory on
 * a buffer of one record. The last one goes through a real file in a temporary folder, which must
 * exist before the staff file is opened.
 */
#include "records/staffrecord.h"

#include "records/cp1252.h"
#include "records/texthelpers.h"
#include "testfolder.h"

#include <QRandomGenerator>
#include <QTest>

// Lets the field id travel through the test tables: addColumn and QFETCH carry values by their
// meta type.
Q_DECLARE_METATYPE(StaffField::Id)

namespace {

// Cuts out the whole stored field, length byte included, so the result compares directly with what
// storedField builds.
QByteArray fieldBytes(const QByteArray &record, StaffField::Id id)
{
    const FieldSpec &field = StaffRecord::fields()[id];
    return record.mid(field.offset, field.width);
}

// A field as the file holds it: the length byte, the text, zeros.
QByteArray storedField(StaffField::Id id, const QByteArray &text)
{
    // The text must fit in width - 1 bytes: a longer one would make replace() grow the array past
    // the field's width. The zeros set here remain as padding after the text.
    QByteArray bytes(StaffRecord::fields()[id].width, '\0');
    bytes[0] = static_cast<char>(text.size());
    bytes.replace(1, text.size(), text);
    return bytes;
}

// The same seed gives the same bytes on every run, so a failing case can be repeated. The array
// starts uninitialized, which is fine because the loop writes every byte.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = static_cast<char>(random.bounded(256));
    return bytes;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows for the
// slot of the same name without that ending.
class TestStaffRecord : public QObject
{
    Q_OBJECT

private slots:
    void fieldTableFollowsTheCardLayout_data();
    void fieldTableFollowsTheCardLayout();
    void encodeWritesLengthPrefixedTexts_data();
    void encodeWritesLengthPrefixedTexts();
    void encodeFillsEveryFieldAtItsOffset();
    void decodeGivesBackWhatWasStored();
    void decodeTrimsTheStoredTexts();
    void decodeTakesAnOversizedLengthAsTheFieldsMaximum();
    void decodeOfRandomBytesStaysInsideEachField();
    void decodeOfAShortBufferReadsZeros();
    void appendAfterAPartialRecordLandsAtTheNextWholeRecord();
};

// Widths count the length byte, so a width of 51 holds 50 bytes of text. Neighbours must meet
// exactly: Preavviso at 2415 with width 4 ends where Totale starts, at 2419. Desc03 ends at 3792 +
// 251 = 4043, the size of the whole record.
void TestStaffRecord::fieldTableFollowsTheCardLayout_data()
{
    QTest::addColumn<StaffField::Id>("id");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::newRow("Cognome") << StaffField::Cognome << "txtCognome" << 0 << 51;
    QTest::newRow("Sesso") << StaffField::Sesso << "txtSesso" << 119 << 2;
    QTest::newRow("Iva") << StaffField::Iva << "txtIva" << 186 << 12;
    QTest::newRow("Familiari") << StaffField::Familiari << "txtFamiliari" << 360 << 251;
    QTest::newRow("Iban") << StaffField::Iban << "txtIban" << 1219 << 28;
    QTest::newRow("Pagamento") << StaffField::Pagamento << "txtPagamento" << 1662 << 121;
    QTest::newRow("Codice") << StaffField::Codice << "txtCodice" << 2209 << 31;
    QTest::newRow("Preavviso") << StaffField::Preavviso << "txtPreavviso" << 2415 << 4;
    QTest::newRow("Totale") << StaffField::Totale << "txtTotale" << 2419 << 16;
    QTest::newRow("Rata") << StaffField::Rata << "txtRata" << 2486 << 51;
    QTest::newRow("File01") << StaffField::File01 << "lblFile01" << 2537 << 251;
    QTest::newRow("Desc01") << StaffField::Desc01 << "lblDesc01" << 3290 << 251;
    QTest::newRow("Desc03") << StaffField::Desc03 << "lblDesc03" << 3792 << 251;
}

void TestStaffRecord::fieldTableFollowsTheCardLayout()
{
    QFETCH(StaffField::Id, id);
    QFETCH(QString, control);
    QFETCH(int, offset);
    QFETCH(int, width);
    const FieldSpec &field = StaffRecord::fields()[id];
    QCOMPARE(StaffRecord::controlName(id), control);
    QCOMPARE(field.offset, offset);
    QCOMPARE(field.width, width);
    QCOMPARE(StaffRecord::maxLength(id), width - 1);
}

// The stored column holds only the text bytes; the test adds length and padding. Totale is 16
// bytes wide, so the 18 characters lose their last three, ",00", and a character outside the code
// page becomes a question mark.
void TestStaffRecord::encodeWritesLengthPrefixedTexts_data()
{
    QTest::addColumn<StaffField::Id>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("Rossi") << StaffField::Cognome << "Rossi" << QByteArray("Rossi");
    QTest::newRow("empty") << StaffField::Nome << "" << QByteArray();
    QTest::newRow("60 characters cut to 50")
        << StaffField::Cognome << QString(60, u'x') << QByteArray(50, 'x');
    QTest::newRow("blanks removed") << StaffField::Email << "  a@b.it \t" << QByteArray("a@b.it");
    QTest::newRow("accented letter") << StaffField::ComuneNasc << QStringLiteral("Forlì")
                                     << QByteArray("Forl\xec");
    QTest::newRow("chinese character")
        << StaffField::Nome << QStringLiteral("Li 王") << QByteArray("Li ?");
    QTest::newRow("amount of 18 characters keeps 15")
        << StaffField::Totale << "999999999999999,00" << QByteArray("999999999999999");
    QTest::newRow("one-byte field") << StaffField::Sesso << "MF" << QByteArray("M");
}

void TestStaffRecord::encodeWritesLengthPrefixedTexts()
{
    QFETCH(StaffField::Id, id);
    QFETCH(QString, text);
    QFETCH(QByteArray, stored);
    StaffRecord record;
    record.setValue(id, text);
    const QByteArray bytes = record.encode();
    QCOMPARE(bytes.size(), StaffRecord::Size);
    QCOMPARE(fieldBytes(bytes, id), storedField(id, stored));
    // Decoding is compared with the stored bytes, not with the text that was set, because cut or
    // replaced characters don't come back: "Li 王" returns as "Li ?".
    QCOMPARE(StaffRecord::decode(bytes).value(id), Trim(fromCp1252(stored)));
}

void TestStaffRecord::encodeFillsEveryFieldAtItsOffset()
{
    // Every field carries its own name: a shifted or overlapping field shows.
    StaffRecord record;
    for (int id = 0; id < StaffRecord::FieldCount; ++id) {
        const FieldSpec &field = StaffRecord::fields()[id];
        record.setValue(StaffField::Id(id), QString::fromLatin1(field.name.data(), field.name.size()));
    }
    const QByteArray bytes = record.encode();
    // The literal is split after \x07 because C is a hexadecimal digit and would otherwise be read
    // as part of the escape.
    QCOMPARE(bytes.left(8), QByteArray("\x07" "Cognome"));
    QCOMPARE(bytes.mid(119, 2), QByteArray("\x01S"));
    QCOMPARE(bytes.mid(2415, 4), QByteArray("\x03Pre"));
    QCOMPARE(bytes.mid(2486, 5), QByteArray("\x04Rata"));
    QCOMPARE(bytes.mid(3792, 7), QByteArray("\x06" "Desc03"));
    QCOMPARE(bytes.right(1), QByteArray(1, '\0'));
    for (int id = 0; id < StaffRecord::FieldCount; ++id) {
        const auto field = StaffField::Id(id);
        // Names longer than their field are expected cut: Sesso keeps "S" and Preavviso keeps
        // "Pre".
        QCOMPARE(fieldBytes(bytes, field),
                 storedField(field, record.value(field).toLatin1().left(StaffRecord::maxLength(field))));
    }
}

void TestStaffRecord::decodeGivesBackWhatWasStored()
{
    StaffRecord record;
    record.setValue(StaffField::Cognome, QStringLiteral("D'Annunzio"));
    record.setValue(StaffField::DataNasc, QStringLiteral("12/03/1863"));
    record.setValue(StaffField::Totale, QStringLiteral("1250,50"));
    // The euro sign and the dash exist in code page 1252 but not in Latin-1, so a plain Latin-1
    // conversion would fail here.
    record.setValue(StaffField::Note, QStringLiteral("Prezzo € 5 – «nota»"));
    record.setValue(StaffField::Desc03, QStringLiteral("Ultimo"));
    QCOMPARE(StaffRecord::decode(record.encode()), record);
}

void TestStaffRecord::decodeTrimsTheStoredTexts()
{
    // Texts stored by another program with blanks and control characters
    // around them, in every field, as much as each field has room for.
    const QByteArray stored(" \tRossi \r\n");
    QByteArray bytes(StaffRecord::Size, '\0');
    for (int id = 0; id < StaffRecord::FieldCount; ++id) {
        const FieldSpec &field = StaffRecord::fields()[id];
        bytes.replace(field.offset, field.width,
                      storedField(StaffField::Id(id), stored.left(field.width - 1)));
    }
    const StaffRecord record = StaffRecord::decode(bytes);
    QCOMPARE(record.value(StaffField::Cognome), QStringLiteral("Rossi"));
    QCOMPARE(record.value(StaffField::Desc03), QStringLiteral("Rossi"));
    QCOMPARE(record.value(StaffField::Cap), QStringLiteral("Ros")); // five bytes: " \tRos"
    QCOMPARE(record.value(StaffField::Sesso), QString());           // one byte: " "
    for (int id = 0; id < StaffRecord::FieldCount; ++id) {
        const QString value = record.value(StaffField::Id(id));
        QVERIFY2(value == Trim(value), qPrintable(StaffRecord::controlName(StaffField::Id(id))));
    }
}

// A length byte larger than the field must be capped at width - 1, or the text would run into the
// following fields. Sesso claims 255 bytes but yields one, and DataNasc, which starts at 119 + 2 =
// 121, still reads its own text.
void TestStaffRecord::decodeTakesAnOversizedLengthAsTheFieldsMaximum()
{
    QByteArray bytes(StaffRecord::Size, '\0');
    bytes[119] = char(255); // Sesso: width 2, at most 1 byte of text
    bytes[120] = 'F';
    bytes.replace(121, 4, "\x03" "abc"); // DataNasc right after it
    bytes[0] = char(200); // Cognome: at most 50 bytes
    bytes.replace(1, 50, QByteArray(50, 'r'));
    bytes[51] = char(2); // Nome begins where Cognome's 50 bytes end
    bytes.replace(52, 2, "Al");
    const StaffRecord record = StaffRecord::decode(bytes);
    QCOMPARE(record.value(StaffField::Sesso), QStringLiteral("F"));
    QCOMPARE(record.value(StaffField::DataNasc), QStringLiteral("abc"));
    QCOMPARE(record.value(StaffField::Cognome), QString(50, u'r'));
    QCOMPARE(record.value(StaffField::Nome), QStringLiteral("Al"));
}

void TestStaffRecord::decodeOfRandomBytesStaysInsideEachField()
{
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QByteArray bytes = randomBytes(StaffRecord::Size, seed);
        const StaffRecord record = StaffRecord::decode(bytes);
        // Scramble every byte after each field's text, the next record
        // included: nothing read may change.
        QRandomGenerator random(seed + 1000);
        for (int id = 0; id < StaffRecord::FieldCount; ++id) {
            const FieldSpec &field = StaffRecord::fields()[id];
            // The byte is read as unsigned, since 200 in a signed char would be negative and qMin
            // would choose it. In a field 4 bytes wide, 200 becomes 3 and leaves nothing to
            // scramble, while 1 leaves the last two bytes.
            const int length = qMin<int>(quint8(bytes[field.offset]), field.width - 1);
            QVERIFY(record.value(StaffField::Id(id)).size() <= field.width - 1);
            for (int i = field.offset + 1 + length; i < field.offset + field.width; ++i)
                bytes[i] = static_cast<char>(random.bounded(256));
        }
        QCOMPARE(StaffRecord::decode(bytes + randomBytes(100, seed + 2000)), record);
    }
}

void TestStaffRecord::decodeOfAShortBufferReadsZeros()
{
    // The ten bytes end inside Cognome: its length of 5 takes "Rossi" and the rest is ignored.
    // Nome starts at byte 51, beyond the buffer, so it reads as empty.
    const StaffRecord record = StaffRecord::decode(QByteArray("\x05Rossi\x20Mar", 10));
    QCOMPARE(record.value(StaffField::Cognome), QStringLiteral("Rossi"));
    QCOMPARE(record.value(StaffField::Nome), QString());
    QCOMPARE(StaffRecord::decode(QByteArray()), StaffRecord());
}

// Three cards of 4043 bytes and 100 stray bytes make 12229 bytes. The stray bytes don't count as a
// card, and the new one overwrites them from 3 * 4043 = 12129, so the file ends at exactly four
// records.
void TestStaffRecord::appendAfterAPartialRecordLandsAtTheNextWholeRecord()
{
    TestFolder folder;
    // StaffFile is opened without a path, so this first makes sure that it will use the same file
    // the test writes and reads directly.
    QCOMPARE(staffFilePath(), folder.filePath(QStringLiteral("Dipendenti.pro")));
    const QByteArray threeCards = QByteArray(3 * StaffRecord::Size, 'k');
    folder.write(QStringLiteral("Dipendenti.pro"), threeCards + QByteArray(100, 'p'));

    StaffRecord card;
    card.setValue(StaffField::Cognome, QStringLiteral("Rossi"));
    {
        StaffFile file;
        file.Open();
        QCOMPARE(file.Count(), 3);
        // Append answers 4 for the fourth card, while ReadAt counts from zero and finds it at 3.
        QCOMPARE(file.Append(card), 4);
        QCOMPARE(file.ReadAt(3), card);
        file.Close();
    }
    const QByteArray bytes = folder.read(QStringLiteral("Dipendenti.pro"));
    QCOMPARE(bytes.size(), 4 * StaffRecord::Size);
    QCOMPARE(bytes.left(12129), threeCards);
    QCOMPARE(bytes.mid(12129, 6), QByteArray("\x05Rossi"));
    QCOMPARE(bytes.mid(12129), card.encode());
}

// The tests need no window system, so the main function creates only a core application. The moc
// output is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestStaffRecord)
#include "tst_staffrecord.moc"
