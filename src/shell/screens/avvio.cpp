/*
 * Builds the start screen shown after the login and sends the user on from it. The constructor
 * first makes the pictures as named children of a white panel, then stacks them in three bands,
 * and last finds them again by name to set screen reader names, Tab order and arrow keys, so the
 * object names tie these steps together. A click on a tile asks the matching screen source for its
 * screen and hands over to it. The sources come from setApplications and are called only at the
 * click. Leaving by the exit picture or by closing the window ends the program.
 */
#include "shell/screens/avvio.h"

#include "art/look.h"
#include "art/programicon.h"
#include "settings.h"
#include "shell/screens/info.h"
#include "shell/screens/splash.h"
#include "ui/accessiblenames.h"
#include "ui/helppage.h"
#include "ui/keyconventions.h"
#include "ui/picture.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QColor startTop = look::SteelBlue;

// The panel's bands from the top, as the 995 × 692 panel is drawn: the title
// band, the three tiles and the bottom band, with their margins and the gaps
// between them and between their pictures.
constexpr QMargins panelMargins(0, 24, 0, 30);
// The widths of the bands add up to the panel's 995. The tiles take 60 + 3 × 250 + 2 × 60 + 65,
// and the bottom band 24 + 44 + 150 + 560 + 148 + 44 + 25. A change to one picture or gap needs an
// equal change elsewhere in its band.
constexpr QMargins titleBandMargins(24, 0, 31, 0);
constexpr int infoToIcon = 20;
constexpr int iconToTitle = 16;
constexpr int subtitleIndent = 2;
constexpr int titleToSubtitle = 2;
constexpr QSize titleSize(600, 60);
constexpr QSize subtitleSize(700, 30);
// The heights add up to 692: margin 24, titles 60 + 2 + 30, gap 54, a tile's column 250 + 20 + 44
// + 16 + 36, gap 82, bottom pictures 44 and margin 30.
constexpr int titleBandToTiles = 54;
constexpr QMargins tilesBandMargins(60, 0, 65, 0);
constexpr int tileGap = 60;
constexpr int tileToButton = 20;
constexpr int buttonToInfo = 16;
constexpr int tilesToBottomBand = 82;
constexpr QMargins bottomBandMargins(24, 0, 25, 0);
constexpr int copyrightToSite = 150;
constexpr int siteToExit = 148;

struct Tile {
    // Joined to "img", "btn" and "inf" for the object names of the tile's three pictures. The
    // constructor looks those names up, so a new suffix must be changed there too.
    const char *suffix;
    const char *caption;
    QColor colour;
    // The slot that all three pictures of the tile call.
    void (TfrmAvvio::*open)();
};

// The three applications, left to right.
const Tile tiles[] = {
    {"Anagrafica", "Anagrafica\nLavoratori", QColor(0x3A, 0x7C, 0xA5), &TfrmAvvio::imgAnagraficaClick},
    {"Archivio", "Archivio\nProgetti", QColor(0x4E, 0x9A, 0x5B), &TfrmAvvio::imgArchivioClick},
    {"Riepilogo", "Riepilogo\ncosti", QColor(0xC0, 0x7A, 0x2B), &TfrmAvvio::imgRiepilogoClick},
};

ui::PictureButton *picture(QWidget *panel, const QString &name, const QPixmap &pixmap)
{
    auto *image = new ui::PictureButton(name, panel);
    image->setPixmap(pixmap);
    // Fixed at the size of its pixmap, so the layouts share out spare room around the picture and
    // never stretch it.
    image->setFixedSize(pixmap.size());
    return image;
}

// The row comes back without a parent; the caller has to add it to another layout, which then owns
// it. With the spacing at 0, the gaps are just those added by hand, except where the caller sets a
// spacing of its own.
QHBoxLayout *band(const QMargins &margins)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(margins);
    row->setSpacing(0);
    return row;
}

} // namespace

TfrmAvvio::TfrmAvvio(QWidget *parent)
    : ui::GradientBackground(startTop, parent)
{
    setObjectName(QStringLiteral("TfrmAvvio"));
    setWindowTitle(QStringLiteral(" Tramavia"));
    // The size the window falls back to when it is no longer maximized.
    resize(look::ScreenSize);
    setWindowState(Qt::WindowMaximized);

    // The white panel in the middle of the gradient, in a scroll area: a
    // window smaller than the panel scrolls it.
    auto *page = new QWidget;
    auto *panel = new ui::SizedPanel(look::PanelSize, page);
    panel->setObjectName(QStringLiteral("panAvvio"));
    // A child widget lets its parent's background show through unless it fills its own, so the
    // white of the palette needs this to be seen.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    auto *centre = new QGridLayout(page);
    centre->setContentsMargins(0, 0, 0, 0);
    // The alignment keeps the panel at its own size in the middle of the cell; without it the
    // panel would be given the whole page.
    centre->addWidget(panel, 0, 0, Qt::AlignCenter);
    ui::scrollingContent(this, page);

    // The title and the subtitle take the room their texts need, at least
    // the room they are drawn with.
    auto *title = new QLabel(QStringLiteral("Tramavia"), panel);
    title->setObjectName(QStringLiteral("imgTitolo"));
    title->setFont(look::verdana(34, true));
    title->setStyleSheet(look::textColourStyle(look::TitleBlue));
    title->setMinimumSize(titleSize);
    auto *subtitle = new QLabel(QStringLiteral("Progetti, costi e personale sotto controllo"), panel);
    subtitle->setObjectName(QStringLiteral("imgSottotitolo"));
    subtitle->setFont(look::verdana(14));
    subtitle->setStyleSheet(look::textColourStyle(look::SteelBlue));
    subtitle->setMinimumSize(subtitleSize);
    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("imgIcona"));
    icon->setPixmap(QPixmap::fromImage(programIconImage(80)));

    // The pictures already have the panel as their parent, so this band can be filled before it is
    // placed in the panel's layout further down.
    QHBoxLayout *tilesBand = band(tilesBandMargins);
    tilesBand->setSpacing(tileGap);
    for (const Tile &tile : tiles)
        tilesBand->addLayout(buildTile(panel, QLatin1String(tile.suffix), QLatin1String(tile.caption), tile.colour, tile.open));

    ui::PictureButton *info =
        picture(panel, QStringLiteral("imgInfo"), ui::badgePicture(44, look::HintBlue, QStringLiteral("i")));
    connect(info, &ui::PictureButton::clicked, this, &TfrmAvvio::imgInfoClick);
    ui::PictureButton *help =
        picture(panel, QStringLiteral("imgGuida"), ui::badgePicture(44, look::HelpGreen, QStringLiteral("?")));
    connect(help, &ui::PictureButton::clicked, this, &TfrmAvvio::imgGuidaClick);
    ui::PictureButton *site =
        picture(panel, QStringLiteral("imgSito"),
                ui::tilePicture(QSize(560, 40), startTop, QString::fromUtf8(settings::webAddress)));
    connect(site, &ui::PictureButton::clicked, this, &TfrmAvvio::imgSitoClick);
    ui::PictureButton *copyright =
        picture(panel, QStringLiteral("imgCopyright"), ui::badgePicture(44, Qt::darkGray, QStringLiteral("©")));
    connect(copyright, &ui::PictureButton::clicked, this, &TfrmAvvio::imgCopyrightClick);
    ui::PictureButton *leave =
        picture(panel, QStringLiteral("imgEsci"), ui::badgePicture(44, look::FireBrick, QStringLiteral("X")));
    connect(leave, &ui::PictureButton::clicked, this, &TfrmAvvio::imgEsciClick);

    auto *titles = new QVBoxLayout;
    titles->setSpacing(titleToSubtitle);
    titles->addWidget(title, 0, Qt::AlignLeft);
    // A band of its own only to shift the subtitle 2 pixels to the right of the title.
    auto *indented = band(QMargins(subtitleIndent, 0, 0, 0));
    indented->addWidget(subtitle);
    titles->addLayout(indented);
    QHBoxLayout *titleBand = band(titleBandMargins);
    titleBand->addWidget(info, 0, Qt::AlignTop);
    titleBand->addSpacing(infoToIcon);
    titleBand->addWidget(icon, 0, Qt::AlignTop);
    titleBand->addSpacing(iconToTitle);
    titleBand->addLayout(titles);
    // addLayout() takes no alignment, and setAlignment() finds only layouts already in the row, so
    // this has to follow the line above.
    titleBand->setAlignment(titles, Qt::AlignTop);
    // Takes the spare width, which pushes the help picture to the right margin.
    titleBand->addStretch(1);
    titleBand->addWidget(help, 0, Qt::AlignTop);

    QHBoxLayout *bottomBand = band(bottomBandMargins);
    bottomBand->addWidget(copyright, 0, Qt::AlignVCenter);
    bottomBand->addSpacing(copyrightToSite);
    bottomBand->addWidget(site, 0, Qt::AlignVCenter);
    bottomBand->addSpacing(siteToExit);
    bottomBand->addWidget(leave, 0, Qt::AlignVCenter);
    // Spare width gathers at the right end, so the gaps between the three pictures stay as given.
    bottomBand->addStretch(1);

    // Made on the panel, this becomes its main layout and takes ownership of the bands added
    // below.
    auto *bands = new QVBoxLayout(panel);
    bands->setContentsMargins(panelMargins);
    bands->setSpacing(0);
    bands->addLayout(titleBand);
    bands->addSpacing(titleBandToTiles);
    bands->addLayout(tilesBand);
    bands->addSpacing(tilesToBottomBand);
    bands->addLayout(bottomBand);
    // Spare height goes under the last band and leaves the distances between the bands alone.
    bands->addStretch(1);

    // Keyed by object name. The three pictures of a tile open the same screen, so each gets a
    // wording of its own to be told apart by ear.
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
    // Each step links a control to the one before it, 13 links for the 14 names. They must be made
    // from front to back, because each call moves its second control to just behind the first, and
    // a later link could otherwise break an earlier one.
    for (qsizetype i = 1; i < readingOrder.size(); ++i)
        setTabOrder(findChild<QWidget *>(readingOrder[i - 1]), findChild<QWidget *>(readingOrder[i]));
    ui::pressOnKeys(this, findChild<ui::PictureButton *>(QStringLiteral("imgGuida")),
                    {QKeySequence(Qt::Key_F1)});

    // The arrows move as the screen is laid out: along the tiles' rows of
    // pictures, buttons and information pictures, and up and down a tile.
    QList<QList<QWidget *>> rows;
    // The first row has two controls and the others three. The names are the same 14 as in the Tab
    // order, so a control added to the screen belongs in both lists.
    for (const QStringList &row : {QStringList{u"imgInfo"_s, u"imgGuida"_s},
                                   QStringList{u"imgAnagrafica"_s, u"imgArchivio"_s, u"imgRiepilogo"_s},
                                   QStringList{u"btnAnagrafica"_s, u"btnArchivio"_s, u"btnRiepilogo"_s},
                                   QStringList{u"infAnagrafica"_s, u"infArchivio"_s, u"infRiepilogo"_s},
                                   QStringList{u"imgCopyright"_s, u"imgSito"_s, u"imgEsci"_s}}) {
        QList<QWidget *> controls;
        for (const QString &name : row)
            controls << findChild<QWidget *>(name);
        rows << controls;
    }
    ui::arrowKeysMoveAmong(rows, this);
}

// Moves the focus on each show the program makes itself. A spontaneous show comes from the window
// system, as when a minimized window is restored, and then the focus stays where the user left it.
void TfrmAvvio::showEvent(QShowEvent *event)
{
    ui::GradientBackground::showEvent(event);
    // After the login the keyboard starts on the first application.
    if (!event->spontaneous())
        findChild<QWidget *>(QStringLiteral("imgAnagrafica"))->setFocus(Qt::OtherFocusReason);
}

// A tile's column: its picture, its button under it and the information
// picture under that, centred.
QLayout *TfrmAvvio::buildTile(QWidget *panel, const QString &suffix, const QString &caption,
                              const QColor &colour, void (TfrmAvvio::*open)())
{
    // Connects the picture and gives it back, so that it can be made, connected and added to the
    // column in one expression.
    const auto clickOpens = [this, open](ui::PictureButton *image) {
        connect(image, &ui::PictureButton::clicked, this, open);
        return image;
    };
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    // With the suffix "Archivio" the three pictures become imgArchivio, btnArchivio and
    // infArchivio.
    column->addWidget(clickOpens(picture(panel, QStringLiteral("img") + suffix,
                                         ui::tilePicture(QSize(250, 250), colour, caption))));
    column->addSpacing(tileToButton);
    // As wide as the picture above, in the tile's colour with its brightness divided by 1.2.
    column->addWidget(clickOpens(picture(panel, QStringLiteral("btn") + suffix,
                                         ui::tilePicture(QSize(250, 44), colour.darker(120), QStringLiteral("Apri")))));
    column->addSpacing(buttonToInfo);
    // At 36 pixels this is much narrower than the 250 of the column, so it needs the centring that
    // the two above do without.
    column->addWidget(clickOpens(picture(panel, QStringLiteral("inf") + suffix,
                                         ui::badgePicture(36, colour, QStringLiteral("i")))),
                      0, Qt::AlignHCenter);
    return column;
}

// For screens that already exist: each is wrapped as a source and passed to the overload below, so
// the click handlers know only one form.
void TfrmAvvio::setApplications(QWidget *staffCard, QWidget *yearSelection, QWidget *costSummary)
{
    setApplications(ui::existing(staffCard), ui::existing(yearSelection), ui::existing(costSummary));
}

void TfrmAvvio::setApplications(ui::ScreenSource<QWidget> staffCard,
                                ui::ScreenSource<QWidget> yearSelection,
                                ui::ScreenSource<QWidget> costSummary)
{
    // Only stored here. Nothing is called until a tile is clicked, which lets the screens be made
    // as late as that.
    m_staffCard = std::move(staffCard);
    m_yearSelection = std::move(yearSelection);
    m_costSummary = std::move(costSummary);
}

void TfrmAvvio::imgAnagraficaClick()
{
    // The source is asked anew at each click. As long as setApplications has not been called it is
    // empty, and calling an empty function would throw, so null is passed on in its place.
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
    // Lives on the stack for this one use: it is gone when the function returns, well before the
    // parent it is given here.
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
    // The same setting is drawn on the site picture, so the text shown and the address opened stay
    // alike.
    TMisc::Open(QString::fromUtf8(settings::webAddress));
}

void TfrmAvvio::imgEsciClick()
{
    // Ends the event loop, after which exec() returns in main and the screens are destroyed there.
    QCoreApplication::quit();
}

void TfrmAvvio::closeEvent(QCloseEvent *event)
{
    // quit() asks the open windows to close, and one that refuses can stop it; accepting keeps
    // this screen from holding the program open.
    event->accept();
    QCoreApplication::quit();
}
