// The project card's record: any bytes decode without reading outside the
// record, into texts that hold no zero and fit their fields; encoding always
// ends each field with a zero and writes the finished flag in one of its two
// forms; a stored card reads back as it was stored.
#include "fuzzsupport.h"

#include "records/cp1252.h"
#include "records/projectrecord.h"

namespace {

using Id = ProjectField::Id;

QString fieldName(int id)
{
    return ProjectRecord::controlName(static_cast<Id>(id));
}

// Every field ends with a zero; past the text of a card whose texts hold no
// zero character, the field is clean.
void checkLayout(const ProjectRecord &card, const QByteArray &encoded, const QString &context)
{
    FUZZ_CHECK(encoded.size() == ProjectRecord::Size, context);
    for (int id = 0; id < ProjectRecord::FieldCount; ++id) {
        const FieldSpec &field = ProjectRecord::fields()[id];
        const QByteArray bytes = encoded.mid(field.offset, field.width);
        FUZZ_CHECK(bytes.endsWith('\0'), context + u' ' + fieldName(id));
        if (!card.value(ProjectField::Id(id)).contains(QChar(u'\0'))) {
            const qsizetype zero = bytes.indexOf('\0');
            FUZZ_CHECK(bytes.mid(zero).count('\0') == field.width - zero,
                       context + u' ' + fieldName(id));
        }
    }
    const QByteArray flag = encoded.mid(ProjectRecord::fields()[ProjectField::Terminato].offset, 3);
    FUZZ_CHECK(flag == QByteArray("S\xec\0", 3) || flag == QByteArray("No\0", 3),
               context + QStringLiteral(" flag ") + fuzz::printable(flag));
}

// What storing a card keeps of it: each text through the code page, cut to
// its field and ended at its first zero, the flag in one of its two forms.
void checkStored(const ProjectRecord &card, const ProjectRecord &stored, const QString &context)
{
    for (int id = 0; id < ProjectRecord::FieldCount; ++id) {
        const Id field = static_cast<Id>(id);
        QString expected = field == ProjectField::Terminato
            ? (card.isFinished() ? ProjectRecord::Finished : ProjectRecord::NotFinished)
            : fuzz::throughCodePage(card.value(field)).left(ProjectRecord::maxLength(field));
        if (const qsizetype zero = expected.indexOf(QChar(u'\0')); zero >= 0)
            expected.truncate(zero);
        FUZZ_CHECK(stored.value(field) == expected,
                   context + u' ' + fieldName(id) + u' ' + fuzz::printable(card.value(field))
                       + QStringLiteral(" read back as ") + fuzz::printable(stored.value(field)));
    }
    FUZZ_CHECK(stored.isFinished() == card.isFinished(), context);
}

void checkDecodedBytes(const QByteArray &bytes)
{
    const ProjectRecord card = ProjectRecord::decode(bytes);
    const QString context = QStringLiteral("record of %1 bytes").arg(bytes.size());
    for (int id = 0; id < ProjectRecord::FieldCount; ++id) {
        const QString value = card.value(static_cast<Id>(id));
        FUZZ_CHECK(value.size() <= ProjectRecord::fields()[id].width, context + u' ' + fieldName(id));
        FUZZ_CHECK(!value.contains(QChar(u'\0')), context + u' ' + fieldName(id));
        // The bytes up to the field's zero, read through the code page.
        const FieldSpec &field = ProjectRecord::fields()[id];
        const QByteArray raw = bytes.mid(field.offset, field.width);
        const qsizetype zero = raw.indexOf('\0');
        FUZZ_CHECK(value == fromCp1252(zero >= 0 ? raw.left(zero) : raw),
                   context + u' ' + fieldName(id));
    }
    const QByteArray encoded = card.encode();
    checkLayout(card, encoded, context);
    const ProjectRecord stored = ProjectRecord::decode(encoded);
    checkStored(card, stored, context);
    // Once stored, a card is stored the same way again.
    FUZZ_CHECK(stored.encode() == encoded, context);
}

// The texts, one per field in file order, separated by 0x1F bytes; a text
// may hold any character, a zero included.
void checkTypedCard(const QByteArray &input)
{
    const QList<QByteArray> texts = input.split('\x1f');
    ProjectRecord card;
    for (int id = 0; id < ProjectRecord::FieldCount && id < texts.size(); ++id)
        card.setValue(static_cast<Id>(id), fuzz::typedText(texts[id]));
    const QByteArray encoded = card.encode();
    checkLayout(card, encoded, QStringLiteral("typed card"));
    checkStored(card, ProjectRecord::decode(encoded), QStringLiteral("typed card"));
}

} // namespace

FUZZ_TARGET(input)
{
    checkDecodedBytes(input);
    checkTypedCard(input);
}
