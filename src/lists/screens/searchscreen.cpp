/*
 * Runs a criteria search in one dialog that shows first the criteria panel, then the result panel.
 * search() passes the entered texts to the derived screen's scanArchive, moves the lines found
 * into the list and swaps the panels only if the scan succeeds. Two hidden labels hold the mode
 * and the number of criteria as text.
 */
#include "lists/screens/searchscreen.h"

#include "records/recordfile.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

QLabel *stateLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->hide();
    return label;
}

} // namespace

CriteriaSearchScreen::CriteriaSearchScreen(const QString &objectName, const QString &windowTitle,
                                           const QList<CriteriaPanel::Entry> &entries,
                                           const QString &reportTitle, const QString &memory,
                                           QWidget *parent)
    : ResultListDialog(objectName, windowTitle, reportTitle, ResultListScreen::WithCountLine,
                       parent)
{
    // The criteria come first; the result panel shows once a search is done.
    m_criteria = new CriteriaPanel(entries, this);
    // Position 0 puts the criteria above what the base dialog has laid out; the cast relies on
    // that layout being a QBoxLayout.
    qobject_cast<QBoxLayout *>(layout())->insertWidget(0, m_criteria);
    results()->hide();
    m_lblMemory = stateLabel("lblMemory", memory, this);
    m_lblConta = stateLabel("lblConta", QStringLiteral("0"), this);
    resize(900, 640);

    connect(m_criteria, &CriteriaPanel::closeRequested, this, &QDialog::reject);
}

void CriteriaSearchScreen::setMemory(const QString &mode)
{
    m_lblMemory->setText(mode);
}

QString CriteriaSearchScreen::memory() const
{
    return Trim(m_lblMemory->text());
}

void CriteriaSearchScreen::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    results()->resetFind();
    m_criteria->focusFirstEntry();
}

void CriteriaSearchScreen::done(int result)
{
    m_criteria->hideWaitMessage();
    ResultListDialog::done(result);
}

void CriteriaSearchScreen::search()
{
    const QStringList entries = m_criteria->texts();
    // Stored before the scan, so the count stands even when the scan fails.
    m_lblConta->setText(QString::number(countCriteria(entries)));
    ResultLines found;
    try {
        scanArchive(entries, found);
    } catch (const ArchiveAccessError &) {
        // The lines found so far stay in the list, which stays hidden.
        results()->setLines(std::move(found));
        ui::message(archiveAccessMessage());
        return;
    }
    for (const QString &notice : takeArchiveNotices())
        ui::warning(notice);
    // The lines must be in the model before the count line is written, because the number is read
    // from there.
    results()->setLines(std::move(found));
    results()->setCountLine(QStringLiteral("Il presente riepilogo contiene ")
                            + QString::number(results()->model().count())
                            + QStringLiteral(" schede."));
    m_criteria->hide();
    results()->show();
    // Comes after show(), so that the focus goes to an entry that is already visible.
    results()->clearFindEntry();
}
