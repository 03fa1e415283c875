#include "checks/screens/iban.h"

#include "checks/checkverdicts.h"

#include <QLineEdit>

TfrmIban::TfrmIban(QWidget *parent)
    : CheckScreen({QStringLiteral("TfrmIban"), QStringLiteral(" Controllo IBAN"),
                   QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                   QStringLiteral("txtIban"), 27, /*digitsOnly*/ false,
                   /*upperTrimOnRelease*/ true, &ibanVerdict},
                  parent)
{
}

void TfrmIban::setIban(const QString &iban)
{
    entry()->setText(iban);
}
