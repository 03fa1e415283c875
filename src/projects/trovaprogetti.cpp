/*
 * Finds project cards in a year's file and turns each match into one line of text, then reads the
 * card again when its line is picked. The criteria table links the two sides of a search: the
 * entry panel is built from it, and the values compared with the entries are taken from the record
 * through it. The path set by setFilePath serves both the scan and the later pick, so it has to
 * stay the same between them.
 */
#include "projects/trovaprogetti.h"

#include "records/texthelpers.h"

namespace {

const QString ModeProjectCard = QStringLiteral("referti");

} // namespace

QString ProjectResultLine(const ProjectRecord &record)
{
    const auto field = [&](ProjectField::Id id) { return Trim(record.value(id)); };
    // This text is more than display: a pick builds it again from the file and compares it with
    // the listed line. It must therefore depend on the record alone; a date or a counter added
    // here would make unchanged cards look changed.
    return FitColumn(field(ProjectField::Nome), 40)
        + QStringLiteral("  Cod. ") + FitColumn(field(ProjectField::Codice), 26)
        + QStringLiteral("  Inizio: ") + FitColumn(field(ProjectField::DataInizio), 10)
        + QStringLiteral("  Scad. ") + FitColumn(field(ProjectField::DataScade), 10)
        + QStringLiteral("  ") + field(ProjectField::Responsabile)
        + QStringLiteral("  Tel. ") + field(ProjectField::Recapito);
}

const std::vector<TfrmTrovaProgetti::Criterion> &TfrmTrovaProgetti::criteria()
{
    // Built once, on the first call, and shared by reference afterwards. A row added here reaches
    // both the panel and the compared values.
    static const std::vector<Criterion> table = {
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

QStringList ProjectCriteriaFields(const ProjectRecord &record)
{
    return CriteriaFields(TfrmTrovaProgetti::criteria(), record);
}

void SearchProjectFile(const QString &path, const QStringList &entries,
                       std::vector<ResultLine> &found)
{
    ProjectFile file(Trim(path));
    CollectLines(
        file,
        [&](const ProjectRecord &record) {
            return MeetsCriteria(entries, ProjectCriteriaFields(record));
        },
        ProjectResultLine, found);
}

std::optional<ProjectRecord> ReadProjectCard(const QString &path, qint64 index)
{
    ProjectFile file(Trim(path));
    file.Open();
    // The index is 0-based: with 5 cards, 0 to 4 are read, while 5 or -1 gives no record.
    if (index < 0 || index >= file.Count())
        return std::nullopt;
    ProjectRecord record = file.ReadAt(index);
    file.Close();
    return record;
}

TfrmTrovaProgetti::TfrmTrovaProgetti(QWidget *parent)
    // The project card is the only caller.
    : CriteriaSearchScreen(QStringLiteral("TfrmTrovaProgetti"),
                           QStringLiteral(" Trova progetti in archivio"),
                           panelEntries(criteria()),
                           QStringLiteral("Riepilogo progetti in archivio"), ModeProjectCard,
                           parent)
{
}

void TfrmTrovaProgetti::setFilePath(const QString &path)
{
    m_filePath = path;
}

void TfrmTrovaProgetti::SearchProjects()
{
    search();
}

void TfrmTrovaProgetti::PickProjectLine(int row)
{
    pickLine(row);
}

void TfrmTrovaProgetti::scanArchive(const QStringList &entries, std::vector<ResultLine> &found)
{
    SearchProjectFile(m_filePath, entries, found);
}

ResultListDialog::PickOutcome TfrmTrovaProgetti::pickCard(qint64 index, const QString &line)
{
    // The card is read afresh, since the file may have changed after the list was made.
    const std::optional<ProjectRecord> record = ReadProjectCard(m_filePath, index);
    // A card that can no longer be read ends the pick here, silently.
    if (!record)
        return PickOutcome::CardGone;
    // Checked before the handover, so that a different card now standing at this index is not
    // opened in place of the listed one.
    if (!StillGivesLine(ProjectResultLine(*record), line))
        return PickOutcome::CardChanged;
    if (memory() == ModeProjectCard && onProjectPicked)
        onProjectPicked(*record, index);
    // Also the answer when the mode differs or no handler is set: the card was found unchanged,
    // though nobody received it.
    return PickOutcome::Picked;
}
