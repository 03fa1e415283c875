#include "checks/screens/partitaiva.h"

#include "checks/identifiers.h"
#include "records/texthelpers.h"
#include "ui/platform.h"

#include <QLineEdit>

namespace {
const QString crlf = QStringLiteral("\r\n");
}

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
        ui::warning(QStringLiteral(
            "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
        focusEntry();
        return;
    }
    if (isValidPartitaIva(number)) {
        QString text = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.");
        // A valid number whose office code is not in the table (000, 890...)
        // gets the first sentence only rather than a sentence naming no town.
        if (const auto office = partitaIvaOffice(number))
            text += crlf + crlf + QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ")
                    + *office + QLatin1Char('.');
        ui::information(text);
    } else {
        ui::warning(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!")
                    + crlf + crlf
                    + QStringLiteral("Non è quindi possibile fornire informazioni relative "
                                     "all'Ufficio IVA che lo ha rilasciato."));
    }
    accept();
}
