#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class ProjectRecord;
class StaffRecord;

// One attached file: its full path (empty when the slot is free) and a free
// description, which may be filled while the path is empty.
struct AttachmentSlot {
    QString path;
    QString description;
    bool operator==(const AttachmentSlot &) const = default;
};

// The three attachments of a staff or project card.
class AttachmentSet
{
public:
    static constexpr int SlotCount = 3;
    static constexpr int ValueCount = 2 * SlotCount;

    std::array<AttachmentSlot, SlotCount> items;

    // The names of the six values in record order: File01, File02, File03,
    // Desc01, Desc02, Desc03. A card's hidden labels are "lbl" + name.
    static const QStringList &valueNames();
    // The six values in record order (paths 1-3, then descriptions 1-3).
    QStringList toValues() const;
    // From the six values in record order; missing values are empty.
    static AttachmentSet fromValues(const QStringList &values);

    // The last six fields of either record.
    static AttachmentSet fromRecord(const StaffRecord &record);
    static AttachmentSet fromRecord(const ProjectRecord &record);
    void writeTo(StaffRecord &record) const;
    void writeTo(ProjectRecord &record) const;

    // Every path and description trimmed.
    AttachmentSet trimmed() const;

    bool operator==(const AttachmentSet &) const = default;
};

// The most characters of a path or a description either record keeps.
inline constexpr int AttachmentTextLength = 250;

// Why a file chosen to be attached cannot be, if it cannot: the archive
// would keep its path differently (a character the archive cannot hold, a
// path longer than it keeps), and the card would then open another file, or
// none. The message names what to do.
std::optional<QString> attachmentPathProblem(const QString &path);

// The card an attachment screen serves, as its hidden `lblMemory` names it.
enum class AttachmentOwner { StaffCard, ProjectCard };

// "istruttori" for the staff card, "referti" for the project card.
QString memoryText(AttachmentOwner owner);
