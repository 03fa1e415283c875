#pragma once

#include "lists/screens/resultlistdialog.h"
#include "staff/contractsdue.h"

#include <functional>
#include <optional>
#include <vector>

// The contracts due for renewal or expired, listed when the screen shows; a
// picked line brings its card onto the staff card.
class TfrmDaRinnovare : public ResultListDialog
{
    Q_OBJECT
public:
    explicit TfrmDaRinnovare(QWidget *parent = nullptr);

    // The picked card and its 1-based position.
    std::function<void(const StaffRecord &record, qint64 position)> onStaffPicked;

    void ListContractsDue();
    void PickContractLine(int row);

protected:
    void showEvent(QShowEvent *event) override;
    PickOutcome pickCard(qint64 index, const QString &line) override;
};
