#include "lists/resultlistdialog.h"

#include "records/recordfile.h"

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

    connect(m_results, &ResultListScreen::pickRequested, this, &ResultListDialog::pickLine);
    connect(m_results, &ResultListScreen::closeRequested, this, &QDialog::reject);
}

void ResultListDialog::fillList(const std::function<void(ResultLines &found)> &collect)
{
    m_results->resetFind();
    ResultLines found;
    try {
        collect(found);
    } catch (const ArchiveAccessError &) {
        // A list built while the screen opens stops silently; what was
        // found stays.
    }
    m_results->setLines(std::move(found));
    m_results->focusFindEntry();
}

void ResultListDialog::pickLine(int row)
{
    // Every line knows the card it was built from: the pick brings exactly
    // that card, even when other cards give the same line.
    try {
        const qint64 index = row < 0 ? -1 : m_results->model().recordIndexAt(row);
        if (index >= 0)
            pickCard(index);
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
