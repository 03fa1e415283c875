#include "lists/screens/resultlistdialog.h"

#include "records/recordfile.h"
#include "ui/platform.h"

#include <QVBoxLayout>

ResultListDialog::ResultListDialog(const QString &objectName, const QString &windowTitle,
                                   const QString &reportTitle,
                                   ResultListScreen::CountLine countLine, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(windowTitle);
    m_results = new ResultListScreen(reportTitle, countLine, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_results);
    resize(900, 600);

    connect(m_results, &ResultListScreen::closeRequested, this, &QDialog::reject);
}

void ResultListDialog::fillList(const std::function<void(ResultLines &found)> &collect)
{
    m_results->resetFind();
    ResultLines found;
    bool complete = true;
    try {
        collect(found);
    } catch (const ArchiveAccessError &) {
        complete = false;
    }
    m_results->setLines(std::move(found));
    m_results->focusFindEntry();
    // An empty list reads as "nothing is due": it must not stand for an
    // archive that could not be read.
    for (const QString &notice : takeArchiveNotices())
        ui::warning(notice);
    if (!complete)
        ui::error(archiveAccessMessage());
}

void ResultListDialog::pickLine(int row)
{
    // Every line knows the card it was built from: the pick brings exactly
    // that card, even when other cards give the same line.
    try {
        const qint64 index = row < 0 ? -1 : m_results->model().recordIndexAt(row);
        if (index >= 0 && pickCard(index, m_results->model().lineAt(row)) == PickOutcome::CardChanged)
            ui::warning(ArchiveChangedMessage);
    } catch (const ArchiveAccessError &) {
        // A failed pick only closes the screen.
    }
    accept();
}

void ResultListDialog::done(int result)
{
    m_results->clearLines();
    QDialog::done(result);
}
