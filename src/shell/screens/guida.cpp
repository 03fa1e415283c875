/*
 * Shows one page of help text in a modal dialog, with a link that opens the same guide as a PDF
 * from the program's folder. showHelpScreen is the whole life of a screen: it builds one, fills it
 * through setPage, runs it and drops it. The texts set in the constructor only hold the place
 * until setPage replaces them.
 */
#include "shell/screens/guida.h"

#include "art/look.h"
#include "records/programfolder.h"
#include "shell/screens/links.h"
#include "ui/platform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmGuida::TfrmGuida(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(670, 572);

    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(QStringLiteral("Argomento della guida."), this);
    m_title->setObjectName(QStringLiteral("lblTitolo"));
    m_title->setFont(look::arial(16, true));
    m_title->setStyleSheet(look::textColourStyle(look::Crimson));
    layout->addWidget(m_title);

    m_body = new QPlainTextEdit(this);
    m_body->setObjectName(QStringLiteral("txtGuida"));
    m_body->setAccessibleName(QStringLiteral("Testo della guida"));
    // Has to come before the interaction flags are set: setReadOnly resets them to selection by
    // mouse alone, which would take the caret keys away again.
    m_body->setReadOnly(true);
    // A caret the arrows move, so a screen reader reads the page line by
    // line and word by word; the text stays read-only.
    m_body->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_body->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_body->setFont(look::verdana(12, true));
    // The stretch of 1 gives the page all the height that the title and the bottom row leave.
    layout->addWidget(m_body, 1);

    auto *bottom = new QHBoxLayout;
    auto *pdf = new ui::PictureButton(QStringLiteral("imgPDF"), this);
    pdf->setPixmap(ui::badgePicture(32, look::FireBrick, QStringLiteral("PDF")));
    auto *link = new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
    link->pairWith(pdf);
    connect(link, &LinkLabel::clicked, this, &TfrmGuida::lnkWebClick);
    auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("btnChiudi"));
    // Push buttons in a QDialog are auto-default, so without this Enter could press Chiudi and
    // close the page.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    bottom->addWidget(pdf);
    bottom->addWidget(link);
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

void TfrmGuida::setPage(const QString &title, const QString &body)
{
    m_title->setText(title);
    // Works on a copy, as body is const: "uno\r\ndue" is shown as "uno\ndue", while a lone "\r" is
    // not touched by the replacement.
    m_body->setPlainText(QString(body).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TfrmGuida::lnkWebClick()
{
    // The quotes are part of the command, so a folder name with blanks stays within one quoted
    // path.
    TMisc::Open(QLatin1Char('"') + programFilePath(QStringLiteral("Guida.pdf")) + QLatin1Char('"'));
}

void showHelpScreen(const QString &title, const QString &body, QWidget *parent)
{
    // Without a parent the active window takes that place, which may itself be null. The screen
    // lives on the stack, so it is gone when this function returns.
    TfrmGuida screen(parent ? parent : QApplication::activeWindow());
    screen.setPage(title, body);
    ui::runModal(screen);
}
