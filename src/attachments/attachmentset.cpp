/*
 * Moves a set of attachments, each a path with a description, between its slots, a flat list of
 * texts and the fields of a staff or project record. The flat list is the common form: reading a
 * record collects its fields into one and splits that into slots, writing goes the other way. Both
 * directions rely on one order, all paths before all descriptions. A separate check tells whether
 * a chosen path fits the archive.
 */
#include "attachments/attachmentset.h"

#include "records/archiveletters.h"
#include "records/projectrecord.h"
#include "records/staffrecord.h"
#include "records/texthelpers.h"

const QStringList &AttachmentSet::valueNames()
{
    // The order must stay that of toValues and fromValues, since a name and its value are matched
    // only by position.
    static const QStringList names = {
        QStringLiteral("File01"), QStringLiteral("File02"), QStringLiteral("File03"),
        QStringLiteral("Desc01"), QStringLiteral("Desc02"), QStringLiteral("Desc03"),
    };
    return names;
}

QStringList AttachmentSet::toValues() const
{
    QStringList values;
    for (const AttachmentSlot &slot : items)
        values << slot.path;
    for (const AttachmentSlot &slot : items)
        values << slot.description;
    return values;
}

AttachmentSet AttachmentSet::fromValues(const QStringList &values)
{
    AttachmentSet set;
    for (int i = 0; i < SlotCount; ++i) {
        set.items[i].path = values.value(i);
        // Descriptions start after the last path: with three slots, slot 1 takes its path from
        // index 1 and its description from index 4. value() gives an empty text past the end, so a
        // short list leaves the remaining texts empty.
        set.items[i].description = values.value(SlotCount + i);
    }
    return set;
}

namespace {

// Both records keep the six values as their last fields, File01 first.
template <typename Record, typename FieldId>
AttachmentSet readAttachments(const Record &record, FieldId first)
{
    QStringList values;
    for (int i = 0; i < AttachmentSet::ValueCount; ++i)
        values << record.value(FieldId(first + i));
    return AttachmentSet::fromValues(values);
}

template <typename Record, typename FieldId>
void writeAttachments(const AttachmentSet &set, Record &record, FieldId first)
{
    const QStringList values = set.toValues();
    for (int i = 0; i < AttachmentSet::ValueCount; ++i)
        record.setValue(FieldId(first + i), values[i]);
}

// The loops above reach each field by adding to File01, so the six ids must stay consecutive in
// both records. A field inserted among them stops the build here.
static_assert(StaffField::Desc03 == StaffField::File01 + AttachmentSet::ValueCount - 1);
static_assert(ProjectField::Desc03 == ProjectField::File01 + AttachmentSet::ValueCount - 1);

} // namespace

AttachmentSet AttachmentSet::fromRecord(const StaffRecord &record)
{
    return readAttachments(record, StaffField::File01);
}

AttachmentSet AttachmentSet::fromRecord(const ProjectRecord &record)
{
    return readAttachments(record, ProjectField::File01);
}

void AttachmentSet::writeTo(StaffRecord &record) const
{
    writeAttachments(*this, record, StaffField::File01);
}

void AttachmentSet::writeTo(ProjectRecord &record) const
{
    writeAttachments(*this, record, ProjectField::File01);
}

AttachmentSet AttachmentSet::trimmed() const
{
    AttachmentSet set;
    for (int i = 0; i < SlotCount; ++i)
        set.items[i] = {Trim(items[i].path), Trim(items[i].description)};
    return set;
}

QString memoryText(AttachmentOwner owner)
{
    return owner == AttachmentOwner::StaffCard ? QStringLiteral("istruttori")
                                               : QStringLiteral("referti");
}

// Returns the message to show the user, or nullopt when the path can be kept. Unsuitable
// characters are reported before excess length, so a path with both problems gets only the first
// message.
std::optional<QString> attachmentPathProblem(const QString &path)
{
    const ArchiveLetters letters = toArchiveLetters(path);
    if (!letters.changes.isEmpty()) {
        QStringList characters;
        for (const ArchiveLetters::Change &change : letters.changes)
            characters << change.from;
        return QStringLiteral("Attenzione: il percorso del file scelto contiene caratteri che l'archivio non "
                              "può conservare (%1).\r\n\r\nRinominare il file o la cartella che lo "
                              "contiene, oppure scegliere un altro file.")
            .arg(characters.join(QStringLiteral(", ")));
    }
    // The length counts without surrounding blanks, and a path of exactly AttachmentTextLength
    // characters still passes.
    if (Trim(path).size() > AttachmentTextLength)
        return QStringLiteral("Attenzione: il percorso del file scelto è più lungo dei %1 caratteri "
                              "che l'archivio può conservare.\r\n\r\nSpostare il file in una cartella "
                              "dal percorso più breve, oppure scegliere un altro file.")
            .arg(AttachmentTextLength);
    return std::nullopt;
}
