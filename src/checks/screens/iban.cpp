#include "checks/screens/iban.h"

#include "checks/identifiers.h"
#include "checks/checktexts.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QLineEdit>

TfrmIban::TfrmIban(QWidget *parent)
    : CheckScreen({QStringLiteral("TfrmIban"), QStringLiteral(" Controllo IBAN"),
                   QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                   QStringLiteral("txtIban"), 27, /*digitsOnly*/ false,
                   /*upperTrimOnRelease*/ true},
                  parent)
{
}

void TfrmIban::setIban(const QString &iban)
{
    entry()->setText(iban);
}

void TfrmIban::btnControllaClick()
{
    // Blanks inside the entry count toward the length.
    const QString iban = Trim(entry()->text());
    if (iban.size() != 27) {
        ui::warning(CheckTexts::IbanLength);
        focusEntry();
        return;
    }
    if (isValidIban(iban))
        ui::information(CheckTexts::IbanValid);
    else
        ui::warning(CheckTexts::IbanWrong);
    accept();
}
