#pragma once

#include "checks/screens/checkscreen.h"

// Checks an IBAN of the Italian length by its remainder mod 97. It only
// informs the user: nothing goes back to the caller.
class TfrmIban : public CheckScreen
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget *parent = nullptr);

    // The IBAN to check, put into `txtIban` before the window shows.
    void setIban(const QString &iban);
};
