/*
 * Turns a staff card between its texts in memory and the fixed 4043-byte record of the staff file.
 * One table drives it all: StaffField::Id is the index into StaffFields, whose row gives the width
 * and offset that encode and storedText use and the name that controlName builds on. decode goes
 * through storedText for each field, so the length limit is applied in one place.
 */
#include "records/staffrecord.h"

#include "records/cp1252.h"
#include "records/programfolder.h"
#include "records/texthelpers.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace std::string_view_literals;

// The card's fields in file order, which is also the order of the Enter
// chain on the staff card. Each field is a length byte and up to
// width − 1 bytes of text.
constexpr std::array<FieldSpec, StaffField::Count> StaffFields = packedFields<StaffField::Count>({
    {"Cognome"sv, "txt"sv, 51},
    {"Nome"sv, "txt"sv, 51},
    {"CodFisc"sv, "txt"sv, 17},
    {"Sesso"sv, "txt"sv, 2},
    {"DataNasc"sv, "txt"sv, 11},
    {"ComuneNasc"sv, "txt"sv, 51},
    {"ProvNasc"sv, "txt"sv, 3},
    {"Iva"sv, "txt"sv, 12},
    {"Indirizzo"sv, "txt"sv, 51},
    {"Cap"sv, "txt"sv, 6},
    {"ComuneRes"sv, "txt"sv, 51},
    {"ProvRes"sv, "txt"sv, 3},
    {"Stato"sv, "txt"sv, 51},
    {"Familiari"sv, "txt"sv, 251},
    {"Recapito"sv, "txt"sv, 51},
    {"TelCasa"sv, "txt"sv, 51},
    {"TelCel"sv, "txt"sv, 51},
    {"TelUff"sv, "txt"sv, 51},
    {"Fax"sv, "txt"sv, 51},
    {"Email"sv, "txt"sv, 51},
    {"Qualifiche"sv, "txt"sv, 251},
    {"Professione"sv, "txt"sv, 51},
    {"Iban"sv, "txt"sv, 28},
    {"Intestatario"sv, "txt"sv, 51},
    {"Banca"sv, "txt"sv, 51},
    {"Carta"sv, "txt"sv, 51},
    {"ScadeCarta"sv, "txt"sv, 11},
    {"Prodotti"sv, "txt"sv, 251},
    {"Pagamento"sv, "txt"sv, 121},
    {"Note"sv, "txt"sv, 251},
    {"TipoDoc"sv, "txt"sv, 51},
    {"NumDoc"sv, "txt"sv, 51},
    {"EnteRil"sv, "txt"sv, 51},
    {"DataRil"sv, "txt"sv, 11},
    {"DataSca"sv, "txt"sv, 11},
    {"Codice"sv, "txt"sv, 31},
    {"Categoria"sv, "txt"sv, 51},
    {"Zona"sv, "txt"sv, 51},
    {"Acquisto"sv, "txt"sv, 51},
    {"Decorrenza"sv, "txt"sv, 11},
    {"Scadenza"sv, "txt"sv, 11},
    {"Preavviso"sv, "txt"sv, 4},
    {"Totale"sv, "txt"sv, 16},
    {"Frazionamento"sv, "txt"sv, 51},
    {"Rata"sv, "txt"sv, 51},
    {"File01"sv, "lbl"sv, 251},
    {"File02"sv, "lbl"sv, 251},
    {"File03"sv, "lbl"sv, 251},
    {"Desc01"sv, "lbl"sv, 251},
    {"Desc02"sv, "lbl"sv, 251},
    {"Desc03"sv, "lbl"sv, 251},
});

// The row order and widths are the file format: the 51 widths must add up to 4043, and changing
// one moves each field after it.
static_assert(fieldsArePacked(StaffFields, StaffRecord::Size));
// These samples catch a row added or dropped without the same change in StaffField::Id. Only the
// sampled positions are compared, so keep both lists in step by hand.
static_assert(StaffFields[StaffField::Cognome].name == "Cognome"sv);
static_assert(StaffFields[StaffField::Decorrenza].name == "Decorrenza"sv);
static_assert(StaffFields[StaffField::Rata].name == "Rata"sv);
static_assert(StaffFields[StaffField::File01].name == "File01"sv);
static_assert(StaffFields[StaffField::Desc03].name == "Desc03"sv);

} // namespace

const std::array<FieldSpec, StaffRecord::FieldCount> &StaffRecord::fields()
{
    return StaffFields;
}

QString StaffRecord::controlName(StaffField::Id id)
{
    const FieldSpec &field = StaffFields[id];
    return QLatin1String(field.controlPrefix.data(), field.controlPrefix.size())
        + QLatin1String(field.name.data(), field.name.size());
}

// setValue keeps texts as given, so a card holding " Rossi" differs under operator== from the one
// decoded out of its own record, which holds "Rossi".
QByteArray StaffRecord::encode() const
{
    // Bytes after a field's text stay zero, so equal stored texts give identical records.
    QByteArray record(Size, '\0');
    for (int id = 0; id < FieldCount; ++id) {
        const FieldSpec &field = StaffFields[id];
        // The cut comes after the conversion because the limit counts bytes, and after the trim so
        // that leading blanks take no room: " ROMA" in ProvRes (width 3) is stored as "RO".
        const QByteArray text = toCp1252(Trim(m_values[id])).left(field.width - 1);
        record[field.offset] = static_cast<char>(text.size());
        std::memcpy(record.data() + field.offset + 1, text.constData(), text.size());
    }
    return record;
}

StaffRecord StaffRecord::decode(const QByteArray &bytes)
{
    // A short buffer reads as if the missing bytes were zeros.
    QByteArray record = bytes.left(Size);
    if (record.size() < Size)
        record.append(Size - record.size(), '\0');

    // The padding above guarantees Size bytes, which storedText needs to reach the last field.
    const RecordBytes whole(record.constData());
    StaffRecord result;
    for (int id = 0; id < FieldCount; ++id) {
        const QByteArrayView text = storedText(StaffField::Id(id), whole);
        result.m_values[id] = Trim(fromCp1252(text.data(), text.size()));
    }
    return result;
}

QByteArrayView StaffRecord::storedText(StaffField::Id id, const RecordBytes &record)
{
    const FieldSpec &field = StaffFields[id];
    const char *bytes = record.field(field);
    // Through a signed char a length of 250 would read as −6 and give a negative size.
    const int stated = static_cast<unsigned char>(bytes[0]);
    // A length byte of 200 in Cap (width 6) yields 5 bytes. The view owns nothing and is valid
    // only while the record's bytes are.
    return QByteArrayView(bytes + 1, std::min(stated, field.width - 1));
}

QString staffFilePath()
{
    return programFilePath(QStringLiteral("Dipendenti.pro"));
}
