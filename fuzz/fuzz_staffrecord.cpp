// The staff card's record: any bytes decode without reading outside the
// record, into trimmed texts no longer than their fields; a decoded card
// encodes and decodes back to itself; texts typed into a card come back as
// the code page and the field's width leave them.
#include "fuzzsupport.h"

#include "records/cp1252.h"
#include "records/staffrecord.h"
#include "records/texthelpers.h"

namespace {

using Id = StaffField::Id;

QString fieldName(int id)
{
    return StaffRecord::controlName(static_cast<Id>(id));
}

void checkLayout(const QByteArray &encoded, const QString &context)
{
    FUZZ_CHECK(encoded.size() == StaffRecord::Size, context);
    for (int id = 0; id < StaffRecord::FieldCount; ++id) {
        const FieldSpec &field = StaffRecord::fields()[id];
        const int length = static_cast<unsigned char>(encoded[field.offset]);
        FUZZ_CHECK(length <= field.width - 1, context + u' ' + fieldName(id));
        // Past the text the field is clean.
        for (int at = field.offset + 1 + length; at < field.offset + field.width; ++at)
            FUZZ_CHECK(encoded[at] == '\0', context + u' ' + fieldName(id));
    }
}

void checkDecodedBytes(const QByteArray &bytes)
{
    const StaffRecord card = StaffRecord::decode(bytes);
    const QString context = QStringLiteral("record of %1 bytes").arg(bytes.size());
    for (int id = 0; id < StaffRecord::FieldCount; ++id) {
        const QString value = card.value(static_cast<Id>(id));
        FUZZ_CHECK(value.size() <= StaffRecord::maxLength(static_cast<Id>(id)),
                   context + u' ' + fieldName(id));
        FUZZ_CHECK(Trim(value) == value, context + u' ' + fieldName(id) + u' ' + fuzz::printable(value));
    }
    const QByteArray encoded = card.encode();
    checkLayout(encoded, context);
    FUZZ_CHECK(StaffRecord::decode(encoded) == card, context);
    FUZZ_CHECK(StaffRecord::decode(encoded).encode() == encoded, context);
}

// The texts, one per field in file order, separated by 0x1F bytes.
void checkTypedCard(const QByteArray &input)
{
    const QList<QByteArray> texts = input.split('\x1f');
    StaffRecord card;
    for (int id = 0; id < StaffRecord::FieldCount && id < texts.size(); ++id)
        card.setValue(static_cast<Id>(id), fuzz::typedText(texts[id]));

    const QByteArray encoded = card.encode();
    checkLayout(encoded, QStringLiteral("typed card"));
    const StaffRecord stored = StaffRecord::decode(encoded);
    for (int id = 0; id < StaffRecord::FieldCount; ++id) {
        const Id field = static_cast<Id>(id);
        const QString typed = card.value(field);
        // Trimmed, through the code page, cut to the field, trimmed again.
        const QString expected =
            Trim(fuzz::throughCodePage(Trim(typed)).left(StaffRecord::maxLength(field)));
        FUZZ_CHECK(stored.value(field) == expected,
                   fieldName(id) + u' ' + fuzz::printable(typed) + QStringLiteral(" read back as ")
                       + fuzz::printable(stored.value(field)));
    }
}

} // namespace

FUZZ_TARGET(input)
{
    checkDecodedBytes(input);
    checkTypedCard(input);
}
