#pragma once

#include "staff/screens/sheetwindow.h"

// " Stampa scheda": prints the staff card on screen, saved or not, as the
// one-page sheet through the print dialog. Created by the staff card for one
// use with the card it collected.
class TfrmStampaIstruttore : public StaffSheetWindow
{
    Q_OBJECT
public:
    explicit TfrmStampaIstruttore(QWidget *parent = nullptr);

protected:
    // Fills and prints the sheet; a cancelled print dialog prints nothing.
    // The window closes either way.
    void btnStampaClick() override;
};
