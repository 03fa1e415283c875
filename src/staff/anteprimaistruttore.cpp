/*
 * Sets up the print preview dialog with its name and caption.
 */
#include "staff/anteprimaistruttore.h"

TfrmAnteprimaIstruttore::TfrmAnteprimaIstruttore(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAnteprimaIstruttore"));
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
}
