#pragma once

#include <QDialog>

// Not built yet: an empty per-use window with its caption.
class TfrmExpIstruttori : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmExpIstruttori(QWidget *parent = nullptr);
};
