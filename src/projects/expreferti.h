#pragma once

#include <QDialog>

// Not built yet: an empty per-use window with its caption.
class TfrmExpReferti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExpReferti(QWidget *parent = nullptr);
};
