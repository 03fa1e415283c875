#include "staff/trovaistruttori.h"

#include "lists/criteriapanel.h"
#include "lists/resultlistscreen.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString ModeStaffCard = QStringLiteral("istruttori");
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

QString StaffFullName(const StaffRecord &record)
{
    return Trim(record.value(StaffField::Cognome)) + QLatin1Char(' ')
        + Trim(record.value(StaffField::Nome));
}

QString StaffSearchLine(const StaffRecord &record)
{
    const auto field = [&](StaffField::Id id) { return Trim(record.value(id)); };
    return FitColumn(StaffFullName(record), 28)
        + QStringLiteral("  C.F. ") + FitColumn(field(StaffField::CodFisc), 16)
        + QStringLiteral("  Mans. ") + FitColumn(field(StaffField::Codice), 24)
        + QStringLiteral("  Tel. ") + FitColumn(field(StaffField::Recapito), 14)
        + QStringLiteral("  Note: ") + field(StaffField::Note);
}

const std::vector<TfrmTrovaIstruttori::Criterion> &TfrmTrovaIstruttori::criteria()
{
    static const std::vector<Criterion> table = {
        {"txtCognome", "Cognome:", StaffField::Cognome},
        {"txtNome", "Nome:", StaffField::Nome},
        {"txtCodice", "Mansione:", StaffField::Codice},
        {"txtCategoria", "Categoria:", StaffField::Categoria},
        {"txtCodFisc", "Codice fiscale:", StaffField::CodFisc},
        {"txtIva", "Partita IVA:", StaffField::Iva},
        {"txtFamiliari", "Giorni e orari disponibilità:", StaffField::Familiari},
        {"txtProdotti", "Equipaggiamento assegnato:", StaffField::Prodotti},
        {"txtAcquisto", "Tipo contratto:", StaffField::Acquisto},
        {"txtNote", "Note:", StaffField::Note},
    };
    return table;
}

QStringList StaffCriteriaFields(const StaffRecord &record)
{
    QStringList fields;
    for (const auto &criterion : TfrmTrovaIstruttori::criteria())
        fields.append(record.value(criterion.field));
    return fields;
}

void SearchStaffFile(const QStringList &entries, std::vector<ResultLine> &found)
{
    StaffFile file;
    file.Open();
    file.Scan([&](qint64 index, const StaffRecord &record) {
        if (MeetsCriteria(entries, StaffCriteriaFields(record)))
            found.push_back({StaffSearchLine(record), index});
        return true;
    });
    file.Close();
}

std::optional<StaffRecord> ReadStaffCard(qint64 index)
{
    StaffFile file;
    file.Open();
    if (index < 0 || index >= file.Count())
        return std::nullopt;
    StaffRecord record = file.ReadAt(index);
    file.Close();
    return record;
}

TfrmTrovaIstruttori::TfrmTrovaIstruttori(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTrovaIstruttori"));
    setWindowTitle(QStringLiteral(" Trova lavoratori in archivio"));

    QList<CriteriaPanel::Entry> entries;
    for (const Criterion &criterion : criteria())
        entries.append({QString::fromUtf8(criterion.entry), QString::fromUtf8(criterion.label)});
    m_criteria = new CriteriaPanel(entries, this);
    m_results = new ResultListScreen(QStringLiteral("Riepilogo lavoratori in archivio"),
                                     ResultListScreen::WithCountLine, this);
    m_results->hide();
    m_lblMemory = stateLabel("lblMemory", QString(), this);
    m_lblConta = stateLabel("lblConta", QStringLiteral("0"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_criteria);
    layout->addWidget(m_results);
    resize(900, 640);

    connect(m_criteria, &CriteriaPanel::searchRequested, this, &TfrmTrovaIstruttori::SearchStaff);
    connect(m_criteria, &CriteriaPanel::closeRequested, this, &QDialog::reject);
    connect(m_results, &ResultListScreen::pickRequested, this, &TfrmTrovaIstruttori::PickStaffLine);
    connect(m_results, &ResultListScreen::closeRequested, this, &QDialog::reject);
}

void TfrmTrovaIstruttori::setMemory(const QString &mode)
{
    m_lblMemory->setText(mode);
}

void TfrmTrovaIstruttori::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_results->resetFind();
    m_criteria->focusFirstEntry();
}

void TfrmTrovaIstruttori::done(int result)
{
    m_results->clearLines();
    m_criteria->hideWaitMessage();
    QDialog::done(result);
}

void TfrmTrovaIstruttori::SearchStaff()
{
    const QStringList entries = m_criteria->texts();
    m_lblConta->setText(QString::number(CountCriteria(entries)));
    std::vector<ResultLine> found;
    try {
        SearchStaffFile(entries, found);
    } catch (const ArchiveAccessError &) {
        // The lines found so far stay in the list, which stays hidden.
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

void TfrmTrovaIstruttori::PickStaffLine(int row)
{
    // Every line knows the card it was built from: the pick loads exactly
    // that card, even when other cards give the same line.
    try {
        const std::optional<StaffRecord> record =
            row < 0 ? std::nullopt : ReadStaffCard(m_results->model().recordIndexAt(row));
        const QString mode = Trim(m_lblMemory->text());
        if (record && mode == ModeStaffCard && onStaffPicked)
            onStaffPicked(*record, m_results->model().recordIndexAt(row) + 1);
        else if (record && mode == ModeProjectCard && onResponsiblePicked)
            onResponsiblePicked(StaffFullName(*record), Trim(record->value(StaffField::Recapito)));
    } catch (const ArchiveAccessError &) {
        // A failed pick only closes the screen.
    }
    accept();
}
