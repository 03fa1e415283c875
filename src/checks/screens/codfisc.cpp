#include "checks/screens/codfisc.h"

#include "checks/identifiers.h"
#include "checks/checktexts.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QLineEdit>

TfrmCodFisc::TfrmCodFisc(QWidget *parent)
    : CheckScreen({QStringLiteral("TfrmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
                   QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                   QStringLiteral("txtCodFisc"), 16, /*digitsOnly*/ false,
                   /*upperTrimOnRelease*/ true},
                  parent)
{
}

void TfrmCodFisc::setCodiceFiscale(const QString &code)
{
    entry()->setText(code);
}

void TfrmCodFisc::btnControllaClick()
{
    const QString code = UpperCase(entry()->text());
    if (code.size() != 16) {
        ui::warning(CheckTexts::CodiceFiscaleLength);
        focusEntry();
        return;
    }
    if (isValidCodiceFiscale(code))
        ui::information(CheckTexts::CodiceFiscaleValid);
    else
        ui::warning(CheckTexts::CodiceFiscaleWrong);
    accept();
}
