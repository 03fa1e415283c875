/*
 * Scans a year's project file and writes each matching card as one line of text.
 * searchProjectFile() joins the byte ranges of the line with those of the criteria in use, tests
 * the stored bytes and hands matches to appendProjectResultLine(). projectResultLine() encodes a
 * record first, so both routes share one formatter. readProjectCard() fetches a single whole card.
 */
#include "projects/projectsearch.h"

#include "records/cp1252.h"
#include "records/texthelpers.h"

namespace {

using namespace ProjectField;

// Must name every field appendProjectResultLine() uses, since the search reads only the listed
// ranges and those of its criteria.
constexpr Id LineFields[] = {Nome, Codice, DataInizio, DataScade, Responsabile, Recapito};

} // namespace

void appendProjectResultLine(StoredLine &line, const RecordBytes &card)
{
    const auto field = [&](Id id) { return trimStored(ProjectRecord::storedText(id, card)); };
    // Fitted fields keep the columns aligned, with 10 characters for a gg/mm/aaaa date. The last
    // two are plain, so where "Tel." starts depends on the length of Responsabile.
    line.fitted(field(Nome), 40)
        .text("  Cod. ").fitted(field(Codice), 26)
        .text("  Inizio: ").fitted(field(DataInizio), 10)
        .text("  Scad. ").fitted(field(DataScade), 10)
        .text("  ").plain(field(Responsabile))
        .text("  Tel. ").plain(field(Recapito));
}

std::vector<ByteRange> projectResultLineRanges()
{
    std::vector<ByteRange> ranges;
    for (const Id id : LineFields)
        ranges.push_back(rangeOf(ProjectRecord::fields()[id]));
    return ranges;
}

QString projectResultLine(const ProjectRecord &record)
{
    // The local array keeps the encoded bytes alive while the line is built from a pointer to
    // them.
    const QByteArray stored = record.encode();
    StoredLine line;
    appendProjectResultLine(line, RecordBytes(stored.constData()));
    return fromCp1252(line.bytes().data(), line.bytes().size());
}

const std::vector<ProjectSearchCriterion> &projectSearchCriteria()
{
    // A criterion is identified by its position: place 4 is DataInizio. The entries passed to
    // searchProjectFile() must therefore follow this order.
    static const std::vector<ProjectSearchCriterion> table = {
        {"txtNome", "Nome progetto:", ProjectField::Nome},
        {"txtCodice", "Codice identificativo:", ProjectField::Codice},
        {"txtAmbito", "Ambito:", ProjectField::Ambito},
        {"txtDescrizione", "Descrizione sintetica:", ProjectField::Descrizione},
        {"txtDataInizio", "Data inizio (gg/mm/aaaa):", ProjectField::DataInizio},
        {"txtDataScade", "Data scadenza (gg/mm/aaaa):", ProjectField::DataScade},
        {"txtStato", "Stato avanzamento:", ProjectField::Stato},
        {"txtResponsabile", "Responsabile:", ProjectField::Responsabile},
        {"txtObiettivi", "Obiettivi finali:", ProjectField::Obiettivi},
        {"txtQuestioni", "Questioni in sospeso:", ProjectField::Questioni},
    };
    return table;
}

void searchProjectFile(const QString &path, const QStringList &entries, ResultLines &found)
{
    const std::vector<ProjectSearchCriterion> &table = projectSearchCriteria();
    const StoredCriteria criteria(entries);
    std::vector<ByteRange> ranges = projectResultLineRanges();
    for (const int place : criteria.places())
        ranges.push_back(rangeOf(ProjectRecord::fields()[table[size_t(place)].field]));

    RecordFile file(Trim(path), ProjectRecord::Size);
    collectLines(
        file, ranges,
        [&](const RecordBytes &card) {
            // The stored text up to its zero byte, as it is: not trimmed.
            return criteria.metBy([&](int place) {
                return ProjectRecord::storedText(table[size_t(place)].field, card);
            });
        },
        appendProjectResultLine, found);
}

std::optional<ProjectRecord> readProjectCard(const QString &path, qint64 index)
{
    ProjectFile file(Trim(path));
    file.Open();
    // With 3 cards, indexes 0 to 2 are read, while -1 and 3 give nothing.
    if (index < 0 || index >= file.Count())
        return std::nullopt;
    ProjectRecord record = file.ReadAt(index);
    file.Close();
    return record;
}
