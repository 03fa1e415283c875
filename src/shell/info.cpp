#include "shell/info.h"

#include "settings.h"
#include "shell/links.h"
#include "ui/picture.h"
#include "ui/platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmInfo::TfrmInfo(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmInfo"));
    setWindowTitle(QStringLiteral(" Informazioni su Tramavia"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *layout = new QVBoxLayout(this);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(ui::tilePicture(QSize(360, 90), QColor(0x5D, 0x85, 0xA6), QStringLiteral("Tramavia")));
    layout->addWidget(logo, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    auto *mail = new ui::ClickablePicture(QStringLiteral("imgEmail"), this);
    mail->setPixmap(ui::badgePicture(32, QColor(0x30, 0x30, 0xDD), QStringLiteral("@")));
    auto *link = new LinkLabel(QStringLiteral("lnkWeb"), QString::fromUtf8(settings::contactEmail), this);
    link->pairWith(mail);
    connect(link, &LinkLabel::clicked, this, &TfrmInfo::lnkWebClick);
    row->addWidget(mail);
    row->addWidget(link);
    row->addStretch();
    layout->addLayout(row);

    auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("btnChiudi"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

// Static, so the text can be had without a dialog. The surrounding quotes hold the command
// together, since subject and body contain blanks.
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
