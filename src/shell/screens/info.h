#pragma once

#include <QDialog>

// About the program, with the contact mail link.
class TfrmInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget *parent = nullptr);
    // The text handed to the mail program.
    static QString mailCommand();

public slots:
    void lnkWebClick();
};
