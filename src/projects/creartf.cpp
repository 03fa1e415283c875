/*
 * Gives an otherwise empty dialog its object name and caption.
 */
#include "projects/creartf.h"

TfrmCreaRTF::TfrmCreaRTF(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCreaRTF"));
    setWindowTitle(QStringLiteral(" Esporta scheda in RTF"));
}
