#include "projects/trovaprogetti.h"

#include "lists/criteriapanel.h"
#include "lists/resultlistscreen.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString ModeProjectCard = QStringLiteral("referti");

const QString AccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");

QLabel *stateLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->hide();
    return label;
}

} // namespace

QString ProjectResultLine(const ProjectRecord &record)
{
    const auto field = [&](ProjectField::Id id) { return Trim(record.value(id)); };
    return FitColumn(field(ProjectField::Nome), 40)
        + QStringLiteral("  Cod. ") + FitColumn(field(ProjectField::Codice), 26)
        + QStringLiteral("  Inizio: ") + FitColumn(field(ProjectField::DataInizio), 10)
        + QStringLiteral("  Scad. ") + FitColumn(field(ProjectField::DataScade), 10)
        + QStringLiteral("  ") + field(ProjectField::Responsabile)
        + QStringLiteral("  Tel. ") + field(ProjectField::Recapito);
}

const std::vector<TfrmTrovaProgetti::Criterion> &TfrmTrovaProgetti::criteria()
{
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
    QStringList fields;
    for (const auto &criterion : TfrmTrovaProgetti::criteria())
        fields.append(record.value(criterion.field));
    return fields;
}

void SearchProjectFile(const QString &path, const QStringList &entries,
                       std::vector<ResultLine> &found)
{
    ProjectFile file(Trim(path));
    file.Open();
    file.Scan([&](qint64 index, const ProjectRecord &record) {
        if (MeetsCriteria(entries, ProjectCriteriaFields(record)))
            found.push_back({ProjectResultLine(record), index});
        return true;
    });
    file.Close();
}

bool ProjectCardExists(const QString &path, qint64 index)
{
    ProjectFile file(Trim(path));
    file.Open();
    const bool exists = index >= 0 && index < file.Count();
    file.Close();
    return exists;
}

TfrmTrovaProgetti::TfrmTrovaProgetti(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTrovaProgetti"));
    setWindowTitle(QStringLiteral(" Trova progetti in archivio"));

    QList<CriteriaPanel::Entry> entries;
    for (const Criterion &criterion : criteria())
        entries.append({QString::fromUtf8(criterion.entry), QString::fromUtf8(criterion.label)});
    m_criteria = new CriteriaPanel(entries, this);
    m_results = new ResultListScreen(QStringLiteral("Riepilogo progetti in archivio"),
                                     ResultListScreen::WithCountLine, this);
    m_results->hide();
    // The project card is the only caller.
    m_lblMemory = stateLabel("lblMemory", ModeProjectCard, this);
    m_lblConta = stateLabel("lblConta", QStringLiteral("0"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_criteria);
    layout->addWidget(m_results);
    resize(900, 640);

    connect(m_criteria, &CriteriaPanel::searchRequested, this, &TfrmTrovaProgetti::SearchProjects);
    connect(m_criteria, &CriteriaPanel::closeRequested, this, &QDialog::reject);
    connect(m_results, &ResultListScreen::pickRequested, this, &TfrmTrovaProgetti::PickProjectLine);
    connect(m_results, &ResultListScreen::closeRequested, this, &QDialog::reject);
}

void TfrmTrovaProgetti::setFilePath(const QString &path)
{
    m_filePath = path;
}

void TfrmTrovaProgetti::setMemory(const QString &mode)
{
    m_lblMemory->setText(mode);
}

void TfrmTrovaProgetti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_results->resetFind();
    m_criteria->focusFirstEntry();
}

void TfrmTrovaProgetti::done(int result)
{
    m_results->clearLines();
    m_criteria->hideWaitMessage();
    QDialog::done(result);
}

void TfrmTrovaProgetti::SearchProjects()
{
    const QStringList entries = m_criteria->texts();
    m_lblConta->setText(QString::number(CountCriteria(entries)));
    std::vector<ResultLine> found;
    try {
        SearchProjectFile(m_filePath, entries, found);
    } catch (const ArchiveAccessError &) {
        m_results->setLines(std::move(found));
        ui::message(AccessMessage);
        return;
    }
    m_results->setLines(std::move(found));
    m_results->setCountLine(QStringLiteral("Il presente riepilogo contiene ")
                            + QString::number(m_results->model().count())
                            + QStringLiteral(" schede."));
    m_criteria->hide();
    m_results->show();
    m_results->clearFindEntry();
}

void TfrmTrovaProgetti::PickProjectLine(int row)
{
    // Every line knows the card it was built from: the pick brings exactly
    // that card, even when other cards give the same line.
    try {
        const qint64 index = row < 0 ? -1 : m_results->model().recordIndexAt(row);
        if (index >= 0 && Trim(m_lblMemory->text()) == ModeProjectCard
            && ProjectCardExists(m_filePath, index) && onProjectPicked)
            onProjectPicked(index);
    } catch (const ArchiveAccessError &) {
        // A failed pick only closes the screen.
    }
    accept();
}
