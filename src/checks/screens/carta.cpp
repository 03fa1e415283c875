#include "checks/screens/carta.h"

#include "checks/identifiers.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QLineEdit>

namespace {
const QString crlf = QStringLiteral("\r\n");
}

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
        ui::warning(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di "
                                   "premere il pulsante di controllo."));
        focusEntry();
        return;
    }
    const std::optional<int> firstDigit = cardKind(entry()->text());
    if (!firstDigit) {
        ui::warning(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + crlf + crlf
                    + QStringLiteral("Non è quindi possibile fornire informazioni relative al "
                                     "tipo di carta di credito."));
    } else {
        QString text = QStringLiteral("Il numero di carta di credito ") + trimmed
                       + QStringLiteral(" risulta valido.");
        // A number that passes but whose leading pair names no known kind
        // (32, 39...) is still reported as valid, without a kind, instead of
        // closing the window with no answer at all.
        if (const auto kind = cardKindName(*firstDigit, entry()->text()))
            text += crlf + crlf + QStringLiteral("La carta di credito è del tipo ") + *kind
                    + QLatin1Char('.');
        ui::information(text);
    }
    accept();
}
