/*
 * Builds an empty dialog that has only an object name and caption.
 */
#include "costs/rieppagamenti.h"

TfrmRiepPagamenti::TfrmRiepPagamenti(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmRiepPagamenti"));
    setWindowTitle(QStringLiteral(" Tramavia - Visualizzazione riepilogo costi"));
}
