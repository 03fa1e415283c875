#include "shell/screens/avvio.h"

#include "art/look.h"
#include "art/programicon.h"
#include "settings.h"
#include "shell/screens/info.h"
#include "shell/screens/splash.h"
#include "ui/accessiblenames.h"
#include "ui/helppage.h"
#include "ui/picture.h"
#include "ui/platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShowEvent>
#include <QLabel>

namespace {

const QColor startTop = look::SteelBlue;

ui::PictureButton *picture(QWidget *panel, const QString &name, const QPixmap &pixmap,
                              const QRect &place)
{
    auto *image = new ui::PictureButton(name, panel);
    image->setPixmap(pixmap);
    image->setGeometry(place);
    return image;
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent)
    : ui::GradientBackground(startTop, parent)
{
    setObjectName(QStringLiteral("TfrmAvvio"));
    setWindowTitle(QStringLiteral(" Tramavia"));
    resize(look::ScreenSize);
    setMinimumSize(look::ScreenSize);
    setWindowState(Qt::WindowMaximized);

    auto *panel = m_panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panAvvio"));
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setFixedSize(look::PanelSize);

    auto *title = new QLabel(QStringLiteral("Tramavia"), panel);
    title->setObjectName(QStringLiteral("imgTitolo"));
    title->setFont(look::verdana(34, true));
    title->setStyleSheet(look::textColourStyle(look::TitleBlue));
    title->setGeometry(184, 24, 600, 60);
    auto *subtitle = new QLabel(QStringLiteral("Progetti, costi e personale sotto controllo"), panel);
    subtitle->setObjectName(QStringLiteral("imgSottotitolo"));
    subtitle->setFont(look::verdana(14));
    subtitle->setStyleSheet(look::textColourStyle(look::SteelBlue));
    subtitle->setGeometry(186, 86, 700, 30);
    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("imgIcona"));
    icon->setPixmap(QPixmap::fromImage(programIconImage(80)));
    icon->setGeometry(88, 24, 80, 80);

    buildTile(panel, QStringLiteral("Anagrafica"), QStringLiteral("Anagrafica\nLavoratori"),
              QColor(0x3A, 0x7C, 0xA5), 60, &TfrmAvvio::imgAnagraficaClick);
    buildTile(panel, QStringLiteral("Archivio"), QStringLiteral("Archivio\nProgetti"),
              QColor(0x4E, 0x9A, 0x5B), 370, &TfrmAvvio::imgArchivioClick);
    buildTile(panel, QStringLiteral("Riepilogo"), QStringLiteral("Riepilogo\ncosti"),
              QColor(0xC0, 0x7A, 0x2B), 680, &TfrmAvvio::imgRiepilogoClick);

    connect(picture(panel, QStringLiteral("imgInfo"), ui::badgePicture(44, look::HintBlue, QStringLiteral("i")),
                    QRect(24, 24, 44, 44)),
            &ui::PictureButton::clicked, this, &TfrmAvvio::imgInfoClick);
    connect(picture(panel, QStringLiteral("imgGuida"), ui::badgePicture(44, look::HelpGreen, QStringLiteral("?")),
                    QRect(920, 24, 44, 44)),
            &ui::PictureButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    connect(picture(panel, QStringLiteral("imgSito"),
                    ui::tilePicture(QSize(560, 40), startTop, QString::fromUtf8(settings::webAddress)),
                    QRect(218, 620, 560, 40)),
            &ui::PictureButton::clicked, this, &TfrmAvvio::imgSitoClick);
    connect(picture(panel, QStringLiteral("imgCopyright"), ui::badgePicture(44, Qt::darkGray, QStringLiteral("©")),
                    QRect(24, 618, 44, 44)),
            &ui::PictureButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
    connect(picture(panel, QStringLiteral("imgEsci"), ui::badgePicture(44, look::FireBrick, QStringLiteral("X")),
                    QRect(926, 618, 44, 44)),
            &ui::PictureButton::clicked, this, &TfrmAvvio::imgEsciClick);

    ui::setScreenReaderNames(this, {
        {QStringLiteral("imgAnagrafica"), QStringLiteral("Anagrafica Lavoratori")},
        {QStringLiteral("btnAnagrafica"), QStringLiteral("Apri Anagrafica Lavoratori")},
        {QStringLiteral("infAnagrafica"), QStringLiteral("Anagrafica Lavoratori (icona informativa)")},
        {QStringLiteral("imgArchivio"), QStringLiteral("Archivio Progetti")},
        {QStringLiteral("btnArchivio"), QStringLiteral("Apri Archivio Progetti")},
        {QStringLiteral("infArchivio"), QStringLiteral("Archivio Progetti (icona informativa)")},
        {QStringLiteral("imgRiepilogo"), QStringLiteral("Riepilogo costi")},
        {QStringLiteral("btnRiepilogo"), QStringLiteral("Apri Riepilogo costi")},
        {QStringLiteral("infRiepilogo"), QStringLiteral("Riepilogo costi (icona informativa)")},
        {QStringLiteral("imgInfo"), QStringLiteral("Informazioni su Tramavia")},
        {QStringLiteral("imgGuida"), QStringLiteral("Guida")},
        {QStringLiteral("imgSito"), QStringLiteral("Sito web di Tramavia")},
        {QStringLiteral("imgCopyright"), QStringLiteral("Riconoscimenti")},
        {QStringLiteral("imgEsci"), QStringLiteral("Esci")},
    });

    // Tab goes as the eye reads: row by row, left to right.
    const QStringList readingOrder{
        QStringLiteral("imgInfo"), QStringLiteral("imgGuida"), QStringLiteral("imgAnagrafica"),
        QStringLiteral("imgArchivio"), QStringLiteral("imgRiepilogo"), QStringLiteral("btnAnagrafica"),
        QStringLiteral("btnArchivio"), QStringLiteral("btnRiepilogo"), QStringLiteral("infAnagrafica"),
        QStringLiteral("infArchivio"), QStringLiteral("infRiepilogo"), QStringLiteral("imgCopyright"),
        QStringLiteral("imgSito"), QStringLiteral("imgEsci")};
    for (qsizetype i = 1; i < readingOrder.size(); ++i)
        setTabOrder(findChild<QWidget *>(readingOrder[i - 1]), findChild<QWidget *>(readingOrder[i]));
    ui::pressOnKeys(this, findChild<ui::PictureButton *>(QStringLiteral("imgGuida")),
                    {QKeySequence(Qt::Key_F1)});
}

void TfrmAvvio::showEvent(QShowEvent *event)
{
    ui::GradientBackground::showEvent(event);
    // After the login the keyboard starts on the first application.
    if (!event->spontaneous())
        findChild<QWidget *>(QStringLiteral("imgAnagrafica"))->setFocus(Qt::OtherFocusReason);
}

void TfrmAvvio::buildTile(QWidget *panel, const QString &suffix, const QString &caption,
                          const QColor &colour, int left, void (TfrmAvvio::*open)())
{
    const auto connectClick = [this, open](ui::PictureButton *image) {
        connect(image, &ui::PictureButton::clicked, this, open);
    };
    connectClick(picture(panel, QStringLiteral("img") + suffix,
                         ui::tilePicture(QSize(250, 250), colour, caption), QRect(left, 170, 250, 250)));
    connectClick(picture(panel, QStringLiteral("btn") + suffix,
                         ui::tilePicture(QSize(250, 44), colour.darker(120), QStringLiteral("Apri")),
                         QRect(left, 440, 250, 44)));
    connectClick(picture(panel, QStringLiteral("inf") + suffix,
                         ui::badgePicture(36, colour, QStringLiteral("i")),
                         QRect(left + 107, 500, 36, 36)));
}

void TfrmAvvio::setApplications(QWidget *staffCard, QWidget *yearSelection, QWidget *costSummary)
{
    setApplications(ui::existing(staffCard), ui::existing(yearSelection), ui::existing(costSummary));
}

void TfrmAvvio::setApplications(ui::ScreenSource<QWidget> staffCard,
                                ui::ScreenSource<QWidget> yearSelection,
                                ui::ScreenSource<QWidget> costSummary)
{
    m_staffCard = std::move(staffCard);
    m_yearSelection = std::move(yearSelection);
    m_costSummary = std::move(costSummary);
}

void TfrmAvvio::imgAnagraficaClick()
{
    ui::handOver(this, m_staffCard ? m_staffCard() : nullptr);
}

void TfrmAvvio::imgArchivioClick()
{
    ui::handOver(this, m_yearSelection ? m_yearSelection() : nullptr);
}

void TfrmAvvio::imgRiepilogoClick()
{
    ui::handOver(this, m_costSummary ? m_costSummary() : nullptr);
}

void TfrmAvvio::imgInfoClick()
{
    TfrmInfo screen(this);
    ui::runModal(screen);
}

void TfrmAvvio::imgCopyrightClick()
{
    TfrmSplash screen(this);
    ui::runModal(screen);
}

void TfrmAvvio::imgGuidaClick()
{
    ui::showHelpPage(HelpTopic::Overview);
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(QString::fromUtf8(settings::webAddress));
}

void TfrmAvvio::imgEsciClick()
{
    QCoreApplication::quit();
}

void TfrmAvvio::resizeEvent(QResizeEvent *event)
{
    ui::GradientBackground::resizeEvent(event);
    m_panel->move(std::max(0, (width() - m_panel->width()) / 2),
                  std::max(0, (height() - m_panel->height()) / 2));
}

void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    event->accept();
    QCoreApplication::quit();
}
