/*
 * Converts a project card between its text values and a fixed-size cp1252 record, and finds the
 * yearly file the cards belong to. One table gives the place and width of each field, and
 * encode(), decode() and storedText() all go by it, so reading and writing agree on the layout.
 * The finished flag is kept as text like the other values and is brought to one of its two forms
 * when written. A year is meant to pass isValidYearText() before ProjectFilePath(), which does not
 * check it.
 */
#include "records/projectrecord.h"

#include "records/cp1252.h"
#include "records/programfolder.h"
#include "records/texthelpers.h"

#include <cstring>

namespace {

using namespace std::string_view_literals;

// The card's fields in file order. Each field holds up to width − 1 bytes
// of text and a zero byte; the finished flag lies between Fasi and Membri.
constexpr std::array<FieldSpec, ProjectField::Count> ProjectFields = packedFields<ProjectField::Count>({
    {"Nome"sv, "txt"sv, 121},
    {"Codice"sv, "txt"sv, 31},
    {"Ambito"sv, "txt"sv, 51},
    {"Descrizione"sv, "txt"sv, 251},
    {"DataInizio"sv, "txt"sv, 11},
    {"DataScade"sv, "txt"sv, 11},
    {"CostoPrev"sv, "txt"sv, 13},
    {"Stato"sv, "txt"sv, 51},
    {"Responsabile"sv, "txt"sv, 51},
    {"Recapito"sv, "txt"sv, 51},
    {"Obiettivi"sv, "txt"sv, 251},
    {"Questioni"sv, "txt"sv, 251},
    {"Fasi"sv, "txt"sv, 5001},
    {"Terminato"sv, "chk"sv, 3},
    {"Membri"sv, "txt"sv, 5001},
    {"TotMembri"sv, "txt"sv, 5},
    {"Materiali"sv, "txt"sv, 5001},
    {"Tecniche"sv, "txt"sv, 5001},
    {"Espletate"sv, "txt"sv, 10001},
    {"Svolgere"sv, "txt"sv, 10001},
    {"Costi"sv, "txt"sv, 5001},
    {"Effettuati"sv, "txt"sv, 5001},
    {"Effettuare"sv, "txt"sv, 5001},
    {"TotCosti"sv, "txt"sv, 13},
    {"Annotazioni"sv, "txt"sv, 5001},
    {"File01"sv, "lbl"sv, 251},
    {"File02"sv, "lbl"sv, 251},
    {"File03"sv, "lbl"sv, 251},
    {"Desc01"sv, "lbl"sv, 251},
    {"Desc02"sv, "lbl"sv, 251},
    {"Desc03"sv, "lbl"sv, 251},
});

static_assert(fieldsArePacked(ProjectFields, ProjectRecord::Size));
// Rows are looked up by ProjectField::Id, so the table and the enum must keep the same order.
// These names sample both ends and the places around the flag, to stop the build when a row is
// moved or inserted on one side only.
static_assert(ProjectFields[ProjectField::Nome].name == "Nome"sv);
static_assert(ProjectFields[ProjectField::Terminato].name == "Terminato"sv);
static_assert(ProjectFields[ProjectField::Annotazioni].name == "Annotazioni"sv);
static_assert(ProjectFields[ProjectField::File01].name == "File01"sv);
static_assert(ProjectFields[ProjectField::Desc03].name == "Desc03"sv);

} // namespace

const std::array<FieldSpec, ProjectRecord::FieldCount> &ProjectRecord::fields()
{
    return ProjectFields;
}

QString ProjectRecord::controlName(ProjectField::Id id)
{
    // The id indexes the table unchecked, so it must be below Count. Nome gives "txtNome",
    // Terminato "chkTerminato".
    const FieldSpec &field = ProjectFields[id];
    return QLatin1String(field.controlPrefix.data(), field.controlPrefix.size())
        + QLatin1String(field.name.data(), field.name.size());
}

bool ProjectRecord::isFinished() const
{
    // Any text other than Finished, empty included, counts as not finished.
    return Trim(m_values[ProjectField::Terminato]) == Finished;
}

void ProjectRecord::setFinished(bool finished)
{
    m_values[ProjectField::Terminato] = finished ? Finished : NotFinished;
}

QByteArray ProjectRecord::encode() const
{
    // Zeros everywhere: every text ends with one, and the bytes after it are
    // left clean.
    QByteArray record(Size, '\0');
    for (int id = 0; id < FieldCount; ++id) {
        const FieldSpec &field = ProjectFields[id];
        // Every record holds one of the flag's two forms, whatever the text.
        const QString text = id == ProjectField::Terminato
            ? (isFinished() ? Finished : NotFinished)
            : m_values[id];
        // Cut after the conversion, since the width counts bytes: TotMembri, 5 wide, keeps at most
        // 4, and the zero already in the buffer ends it.
        const QByteArray bytes = toCp1252(text).left(field.width - 1);
        std::memcpy(record.data() + field.offset, bytes.constData(), bytes.size());
    }
    return record;
}

ProjectRecord ProjectRecord::decode(const QByteArray &bytes)
{
    // A short buffer reads as if the missing bytes were zeros.
    QByteArray record = bytes.left(Size);
    if (record.size() < Size)
        record.append(Size - record.size(), '\0');

    const RecordBytes whole(record.constData());
    ProjectRecord result;
    for (int id = 0; id < FieldCount; ++id) {
        // The view owns no bytes; they are turned into a QString while the record is still alive.
        const QByteArrayView text = storedText(ProjectField::Id(id), whole);
        result.m_values[id] = fromCp1252(text.data(), text.size());
    }
    return result;
}

QByteArrayView ProjectRecord::storedText(ProjectField::Id id, const RecordBytes &record)
{
    const FieldSpec &field = ProjectFields[id];
    const char *start = record.field(field);
    // A field with no zero byte ends at its width.
    const void *zero = std::memchr(start, '\0', size_t(field.width));
    // A zero in the first byte gives an empty text, and whatever follows the first zero is
    // ignored.
    return QByteArrayView(start, zero ? static_cast<const char *>(zero) - start : field.width);
}

QString ProjectFilePath(const QString &yearText)
{
    // Trimmed as in isValidYearText(), so " 2024 " passes there and leads to 2024.prg here.
    return programFilePath(Trim(yearText) + QStringLiteral(".prg"));
}

bool isValidYearText(const QString &text)
{
    const QString year = Trim(text);
    if (year.size() != 4)
        return false;
    for (QChar c : year) {
        // Compared with plain 0 to 9, so digits of other scripts are refused.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString fourDigitYearMessage()
{
    return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}
