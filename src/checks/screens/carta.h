#pragma once

#include "checks/screens/checkscreen.h"

// Checks a payment card number (Luhn) and names the kind of card. It only
// informs the user: nothing goes back to the caller.
class TfrmCarta : public CheckScreen
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget *parent = nullptr);

    // The card number to check, put into `txtNumero` before the window shows.
    void setNumeroCarta(const QString &number);
};
