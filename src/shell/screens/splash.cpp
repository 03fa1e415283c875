/*
 * Shows the credits picture with a link that opens the program's web address.
 */
#include "shell/screens/splash.h"

#include "art/look.h"
#include "settings.h"
#include "shell/screens/links.h"
#include "ui/platform.h"

TfrmSplash::TfrmSplash(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    setWindowTitle(QStringLiteral(" Tramavia - Pianificazione di progetti, costi e personale"));
    // Called after setWindowTitle, since the frame takes its least width from that caption. The
    // link it returns also answers for the picture beside it, so one connection serves both.
    LinkLabel *link = buildLinkScreen(
        this,
        ui::tilePicture(QSize(520, 260), look::SteelBlue,
                        QStringLiteral("Tramavia\n\nProgetti, costi e personale")),
        QStringLiteral("imgSplash"), QStringLiteral("imgWeb"),
        ui::badgePicture(32, look::HelpGreen, QStringLiteral("www")),
        QString::fromUtf8(settings::webAddress));
    connect(link, &LinkLabel::clicked, this, &TfrmSplash::lnkWebClick);
}

void TfrmSplash::lnkWebClick()
{
    TMisc::Open(QString::fromUtf8(settings::webAddress));
}
