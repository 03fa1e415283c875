#pragma once

#include "lists/screens/criteriapanel.h"
#include "lists/screens/resultlistdialog.h"

#include <vector>

class QLabel;

// The frame of the two search screens: the criteria panel `panAvvio` first;
// btnCerca scans the screen's file for the cards that meet the criteria and
// shows their lines in the result panel `panContainer` with the count line.
// The hidden labels `lblMemory` (who opened the screen) and `lblConta` (how
// many criteria the last search had) keep the screen's state.
class CriteriaSearchScreen : public ResultListDialog
{
    Q_OBJECT
public:
    // lblMemory: the caller, which decides what a pick does.
    void setMemory(const QString &mode);

protected:
    // `memory` is lblMemory's first text.
    CriteriaSearchScreen(const QString &objectName, const QString &windowTitle,
                         const QList<CriteriaPanel::Entry> &entries, const QString &reportTitle,
                         const QString &memory, QWidget *parent);

    // The panel entries of a table of criteria: each names its `entry` and
    // `label`.
    template <class Criteria>
    static QList<CriteriaPanel::Entry> panelEntries(const Criteria &criteria)
    {
        QList<CriteriaPanel::Entry> entries;
        for (const auto &criterion : criteria)
            entries.append({QString::fromUtf8(criterion.entry), QString::fromUtf8(criterion.label)});
        return entries;
    }

    // lblMemory, trimmed.
    QString memory() const;
    // Its btnCerca asks for search() through the screen's own handler.
    CriteriaPanel *criteriaPanel() const { return m_criteria; }

    // btnCerca: lists the cards that meet the criteria. When the file cannot
    // be read the screen says so and stays on the criteria.
    void search();
    // Adds to `found` the lines of the cards of the screen's file that meet
    // the criteria `entries`. Throws ArchiveAccessError; the lines found
    // before the failure stay in `found`.
    virtual void scanArchive(const QStringList &entries, ResultLines &found) = 0;

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    CriteriaPanel *m_criteria = nullptr;
    QLabel *m_lblMemory = nullptr;
    QLabel *m_lblConta = nullptr;
};
