#pragma once

#include <QDialog>

// Not built yet: an empty per-use window with its caption.
class TfrmAnteprimaIstruttore : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaIstruttore(QWidget *parent = nullptr);
};
