#pragma once

#include <QDialog>

// Not built yet: an empty per-use window with its caption.
class TfrmCreaRTF : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCreaRTF(QWidget *parent = nullptr);
};
