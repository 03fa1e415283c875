#include "checks/screens/partitaiva.h"

#include "checks/identifiers.h"
#include "checks/checktexts.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QLineEdit>

TfrmPartitaIva::TfrmPartitaIva(QWidget *parent)
    : CheckScreen({QStringLiteral("TfrmPartitaIva"), QStringLiteral(" Controllo partita IVA"),
                   QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di "
                                  "controllo."),
                   QStringLiteral("txtPartitaIva"), 11, /*digitsOnly*/ true,
                   /*upperTrimOnRelease*/ false},
                  parent)
{
}

void TfrmPartitaIva::setPartitaIva(const QString &number)
{
    entry()->setText(number);
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString number = UpperCase(entry()->text());
    if (number.size() != 11) {
        ui::warning(CheckTexts::PartitaIvaLength);
        focusEntry();
        return;
    }
    if (isValidPartitaIva(number)) {
        // A valid number whose office code is not in the table (000, 890...)
        // gets the first sentence only rather than a sentence naming no town.
        const auto office = partitaIvaOffice(number);
        ui::information(office ? CheckTexts::partitaIvaValidFrom(*office) : CheckTexts::PartitaIvaValid);
    } else {
        ui::warning(CheckTexts::PartitaIvaWrong);
    }
    accept();
}
