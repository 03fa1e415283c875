/*
 * Asks for confirmation, then sends the card's sheet to a printer. The base window supplies the
 * layout, the stored card and the filling of the sheet; this class adds the Italian texts and the
 * printing step.
 */
#include "staff/screens/stampaistruttore.h"

#include <QPrinter>

TfrmStampaIstruttore::TfrmStampaIstruttore(QWidget *parent)
    : StaffSheetWindow({QStringLiteral("TfrmStampaIstruttore"), QStringLiteral(" Stampa scheda"),
                        QStringLiteral("Stampa scheda corrente"),
                        {QStringLiteral("Questa operazione provvederà a"),
                         QStringLiteral("stampare la scheda corrente su carta"),
                         QStringLiteral("con i dati immessi dall'utente."),
                         QStringLiteral("Premere il pulsante Stampa per"),
                         QStringLiteral("dare avvio alla stampa oppure"),
                         QStringLiteral("premere Annulla per annullare"),
                         QStringLiteral("l'operazione.")},
                        QStringLiteral("Stampa")},
                       parent)
{
}

void TfrmStampaIstruttore::btnStampaClick()
{
    // Filled before the print dialog opens, so the footer shows the moment of the click.
    const report::PreparedReport sheet = fillStaffSheet();
    QPrinter printer(QPrinter::HighResolution);
    // Either answer closes this window, so another try means opening it again.
    if (report::printWithDialog(sheet, printer))
        accept();
    else
        reject();
}
