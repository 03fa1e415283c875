/*
 * Builds a credits dialog by hand: a large picture, a row with the web badge and its link, and a
 * closing button. The link's click ends in lnkWebClick, which opens the address from the settings,
 * the same text the link displays.
 */
#include "shell/splash.h"

#include "settings.h"
#include "shell/links.h"
#include "ui/picture.h"
#include "ui/platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSplash::TfrmSplash(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    setWindowTitle(QStringLiteral(" Tramavia - Pianificazione di progetti, costi e personale"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgSplash"));
    // The blank line made by "\n\n" separates the program's name from its subtitle within the
    // tile.
    picture->setPixmap(ui::tilePicture(QSize(520, 260), QColor(0x5D, 0x85, 0xA6),
                                       QStringLiteral("Tramavia\n\nProgetti, costi e personale")));
    layout->addWidget(picture, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    auto *web = new ui::ClickablePicture(QStringLiteral("imgWeb"), this);
    web->setPixmap(ui::badgePicture(32, QColor(0x2E, 0x8B, 0x57), QStringLiteral("www")));
    auto *link = new LinkLabel(QStringLiteral("lnkWeb"), QString::fromUtf8(settings::webAddress), this);
    link->pairWith(web);
    connect(link, &LinkLabel::clicked, this, &TfrmSplash::lnkWebClick);
    row->addWidget(web);
    row->addWidget(link);
    // Takes the spare width, so badge and link stay together at the left.
    row->addStretch();
    layout->addLayout(row);

    auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("btnChiudi"));
    // Without this, Enter could press Chiudi, as buttons in a QDialog are auto-default.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void TfrmSplash::lnkWebClick()
{
    TMisc::Open(QString::fromUtf8(settings::webAddress));
}
