#pragma once

#include <QDialog>

// The credits screen, with the program's web link.
class TfrmSplash : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget *parent = nullptr);

public slots:
    void lnkWebClick();
};
