#pragma once

#include <QDialog>

// Not built yet: an empty per-use window with its caption.
class TfrmRiepPagamenti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepPagamenti(QWidget *parent = nullptr);
};
