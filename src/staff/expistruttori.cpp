/*
 * Sets up a dialog that has just its object name and caption.
 */
#include "staff/expistruttori.h"

TfrmExpIstruttori::TfrmExpIstruttori(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmExpIstruttori"));
    setWindowTitle(QStringLiteral(" Esporta archivio lavoratori in Microsoft Excel"));
}
