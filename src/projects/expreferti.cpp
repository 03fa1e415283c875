/*
 * Gives an otherwise empty dialog its object name and its caption.
 */
#include "projects/expreferti.h"

TfrmExpReferti::TfrmExpReferti(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmExpReferti"));
    setWindowTitle(QStringLiteral(" Esporta archivio progetti in Microsoft Excel"));
}
