#pragma once

#include "staff/screens/sheetwindow.h"

// " Anteprima di stampa": shows the staff card on screen, saved or not, as
// the one-page sheet in the print preview. Created by the staff card for one
// use with the card it collected.
class TfrmAnteprimaIstruttore : public StaffSheetWindow
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaIstruttore(QWidget *parent = nullptr);

protected:
    // Fills the sheet and shows the preview; the window closes when the
    // preview does.
    void btnStampaClick() override;
};
