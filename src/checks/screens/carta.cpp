#include "checks/screens/carta.h"

#include "checks/checkverdicts.h"

#include <QLineEdit>

TfrmCarta::TfrmCarta(QWidget *parent)
    : CheckScreen({QStringLiteral("TfrmCarta"), QStringLiteral(" Controllo carta di credito"),
                   QStringLiteral("Immettere il numero di carta di credito e premere il pulsante "
                                  "di controllo."),
                   QStringLiteral("txtNumero"), 30, /*digitsOnly*/ true,
                   /*upperTrimOnRelease*/ true, &cardNumberVerdict},
                  parent)
{
}

void TfrmCarta::setNumeroCarta(const QString &number)
{
    entry()->setText(number);
}
