/*
 * Shows the program's logo and a contact link that hands a prepared mail command to the system.
 */
#include "shell/screens/info.h"

#include "art/look.h"
#include "settings.h"
#include "shell/screens/links.h"
#include "ui/platform.h"

TfrmInfo::TfrmInfo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Tramavia"));
    // The caption is set above because buildLinkScreen measures it for the window's least width.
    LinkLabel *link = buildLinkScreen(
        this, ui::tilePicture(QSize(360, 90), look::SteelBlue, QStringLiteral("Tramavia")),
        QStringLiteral("imgLogo"), QStringLiteral("imgEmail"),
        ui::badgePicture(32, look::HintBlue, QStringLiteral("@")),
        QString::fromUtf8(settings::contactEmail));
    connect(link, &LinkLabel::clicked, this, &TfrmInfo::lnkWebClick);
}

// Builds the whole mailto command, subject and body included, inside one pair of double quotes.
// Being static, it can be called without a screen.
QString TfrmInfo::mailCommand()
{
    // Passed on as it stands: the blanks are not encoded.
    return QLatin1Char('"') + QStringLiteral("mailto:") + QString::fromUtf8(settings::contactEmail)
        + QStringLiteral("?subject=Software Tramavia&body=Salve, desidererei avere le seguenti "
                         "informazioni sul software in oggetto:")
        + QLatin1Char('"');
}

void TfrmInfo::lnkWebClick()
{
    TMisc::Open(mailCommand());
}
