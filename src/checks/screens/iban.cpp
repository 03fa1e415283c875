#include "checks/screens/iban.h"

#include "checks/identifiers.h"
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
    // Written as banks print it, in groups of four: the blanks are no part
    // of the 27 characters.
    QString iban = Trim(entry()->text());
    iban.remove(QLatin1Char(' '));
    if (iban.size() != 27) {
        ui::warning(QStringLiteral(
            "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."));
        focusEntry();
        return;
    }
    if (isValidIban(iban))
        ui::information(QStringLiteral("L'IBAN digitato \u00e8 VALIDO."));
    else
        ui::warning(QStringLiteral("Attenzione: l'IBAN digitato \u00e8 ERRATO!"));
    accept();
}
