/*
 * Gives the staff sheet window the wording for a preview and the action of its button. The button
 * fills the sheet from the card, shows it in the report preview and then closes the dialog.
 */
#include "staff/screens/anteprimaistruttore.h"

TfrmAnteprimaIstruttore::TfrmAnteprimaIstruttore(QWidget *parent)
    : StaffSheetWindow({QStringLiteral("TfrmAnteprimaIstruttore"), QStringLiteral(" Anteprima di stampa"),
                        QStringLiteral("Anteprima di stampa"),
                        {QStringLiteral("Questa operazione consente di"),
                         QStringLiteral("visualizzare in anteprima i dati che"),
                         QStringLiteral("appariranno in stampa."),
                         QStringLiteral("Premere Mostra anteprima"),
                         QStringLiteral("per visualizzare il documento"),
                         QStringLiteral("sullo schermo prima di eseguire"),
                         QStringLiteral("la stampa su carta.")},
                        QStringLiteral("Mostra anteprima")},
                       parent)
{
}

void TfrmAnteprimaIstruttore::btnStampaClick()
{
    // This dialog is the preview's parent, so it is accepted after the call and not before.
    showReportPreview(fillStaffSheet(), this);
    accept();
}
