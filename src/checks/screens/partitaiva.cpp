#include "checks/screens/partitaiva.h"

#include "checks/checkverdicts.h"

#include <QLineEdit>

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent)
    : CheckScreen({QStringLiteral("TfrmPartitaIva"), QStringLiteral(" Controllo partita IVA"),
                   QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di "
                                  "controllo."),
                   QStringLiteral("txtPartitaIva"), 11, /*digitsOnly*/ true,
                   /*upperTrimOnRelease*/ false, &partitaIvaVerdict},
                  parent)
{
}

void TfrmPartitaIva::setPartitaIva(const QString &number)
{
    entry()->setText(number);
}
