#pragma once

#include "checks/screens/checkscreen.h"

// Checks a partita IVA and names the VAT office that issued it. It only
// informs the user: nothing goes back to the caller.
class TfrmPartitaIva : public CheckScreen
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget *parent = nullptr);

    // The number to check, put into `txtPartitaIva` before the window shows.
    void setPartitaIva(const QString &number);
};
