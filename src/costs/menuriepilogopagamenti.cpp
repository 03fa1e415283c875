#include "costs/menuriepilogopagamenti.h"

#include "ui/screens.h"

#include <QCloseEvent>

TfrmMenuRiepilogoPagamenti::TfrmMenuRiepilogoPagamenti(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmMenuRiepilogoPagamenti"));
    setWindowTitle(QStringLiteral(" Tramavia - Riepilogo costi"));
    resize(1016, 713);
}

// The close event is refused, so Qt does not close the window itself; ui::returnToStart takes over
// from there.
void TfrmMenuRiepilogoPagamenti::closeEvent(QCloseEvent *event)
{
    event->ignore();
    ui::returnToStart(this);
}
