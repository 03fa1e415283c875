/*
 * Gives an otherwise empty dialog its object name and caption.
 */
#include "staff/stampaistruttore.h"

TfrmStampaIstruttore::TfrmStampaIstruttore(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmStampaIstruttore"));
    setWindowTitle(QStringLiteral(" Stampa scheda"));
}
