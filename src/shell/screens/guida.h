#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// The help screen: one page, a title and a body, filled by the help button
// that opened it.
class TfrmGuida : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget *parent = nullptr);
    void setPage(const QString &title, const QString &body);

public slots:
    void lnkWebClick();

private:
    QLabel *m_title;
    QPlainTextEdit *m_body;
};

// Opens a fresh help screen with the page, modally, and discards it.
void showHelpScreen(const QString &title, const QString &body, QWidget *parent = nullptr);
