#include "checks/screens/codfisc.h"

#include "checks/checkverdicts.h"

#include <QLineEdit>

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : CheckScreen({QStringLiteral("TfrmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
                   QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                   QStringLiteral("txtCodFisc"), 16, /*digitsOnly*/ false,
                   /*upperTrimOnRelease*/ true, &codiceFiscaleVerdict},
                  parent)
{
}

void TfrmCodFisc::setCodiceFiscale(const QString &code)
{
    entry()->setText(code);
}
