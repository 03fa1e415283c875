#include "checks/screens/carta.h"

#include "checks/identifiers.h"
#include "checks/checktexts.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QLineEdit>

TfrmCarta::TfrmCarta(QWidget *parent)
    : CheckScreen({QStringLiteral("TfrmCarta"), QStringLiteral(" Controllo carta di credito"),
                   QStringLiteral("Immettere il numero di carta di credito e premere il pulsante "
                                  "di controllo."),
                   QStringLiteral("txtNumero"), 30, /*digitsOnly*/ true,
                   /*upperTrimOnRelease*/ true},
                  parent)
{
}

void TfrmCarta::setNumeroCarta(const QString &number)
{
    entry()->setText(number);
}

void TfrmCarta::btnControllaClick()
{
    const QString trimmed = Trim(entry()->text());
    if (trimmed.isEmpty()) {
        ui::warning(CheckTexts::CardNumberMissing);
        focusEntry();
        return;
    }
    const std::optional<int> firstDigit = cardKind(entry()->text());
    if (!firstDigit) {
        ui::warning(CheckTexts::CardNumberWrong);
    } else {
        // A number that passes but whose leading pair names no known kind
        // (32, 39...) is still reported as valid, without a kind, instead of
        // closing the window with no answer at all.
        const auto kind = cardKindName(*firstDigit, entry()->text());
        ui::information(kind ? CheckTexts::cardNumberValidOfKind(trimmed, *kind)
                             : CheckTexts::cardNumberValid(trimmed));
    }
    accept();
}
