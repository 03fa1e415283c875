#pragma once

#include <QDialog>

// Not built yet: an empty per-use window with its caption.
class TfrmStampaIstruttore : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmStampaIstruttore(QWidget *parent = nullptr);
};
