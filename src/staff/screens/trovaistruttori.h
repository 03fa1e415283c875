#pragma once

#include "lists/screens/searchscreen.h"
#include "staff/staffsearch.h"

#include <functional>
#include <optional>
#include <vector>

// The staff search: finds staff cards on up to ten criteria, lists them, and
// hands the picked card to the staff card (mode "istruttori") or the picked
// person to the project card (mode "referti").
class TfrmTrovaIstruttori : public CriteriaSearchScreen
{
    Q_OBJECT
public:
    explicit TfrmTrovaIstruttori(QWidget *parent = nullptr);

    // lblMemory: "istruttori" (opened by the staff card) or "referti"
    // (opened by the project card to import its responsible person).
    using CriteriaSearchScreen::setMemory;

    // "istruttori": the picked card and its 1-based position.
    std::function<void(const StaffRecord &record, qint64 position)> onStaffPicked;
    // "referti": the picked person as "Cognome Nome" and the preferred contact.
    std::function<void(const QString &name, const QString &contact)> onResponsiblePicked;

    // btnCerca: lists the cards that meet the criteria.
    void SearchStaff();
    // Double-click on a line: the card the line was built from goes to the
    // caller, then the screen closes.
    void PickStaffLine(int row);

    // The ten criteria: entry, label and the field it is compared with.
    using Criterion = StaffSearchCriterion;
    static const std::vector<Criterion> &criteria() { return staffSearchCriteria(); }

protected:
    void scanArchive(const QStringList &entries, ResultLines &found) override;
    PickOutcome pickCard(qint64 index, const QString &line) override;
};
