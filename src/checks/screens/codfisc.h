#pragma once

#include "checks/screens/checkscreen.h"

// Checks the check letter of a codice fiscale. It only informs the user:
// nothing goes back to the caller.
class TfrmCodFisc : public CheckScreen
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget *parent = nullptr);

    // The code to check, put into `txtCodFisc` before the window shows.
    void setCodiceFiscale(const QString &code);
};
