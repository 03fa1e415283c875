/*
 * Shows a panel where the user types a year, then passes that year's file path and title to the
 * project card screen. A hidden label says where closing leads: each fresh show sets it to
 * "avvio", and opening a valid year sets it to "referti" just before closing. The close handler
 * reads that label and goes either back to the start or on to the card, so both buttons leave
 * through the same close path.
 */
#include "projects/screens/menureferti.h"

#include "art/look.h"
#include "projects/screens/archivehelp.h"
#include "projects/projectcard.h"
#include "projects/screens/referti.h"
#include "records/texthelpers.h"
#include "ui/fieldediting.h"
#include "ui/picture.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These are the two values m_memory takes, and closeEvent compares its text with them. A third
// destination needs a value here and a branch there.
const QString ToStart = QStringLiteral("avvio");
const QString ToCard = QStringLiteral("referti");

} // namespace

TfrmMenuReferti::TfrmMenuReferti(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmMenuReferti"));
    setWindowTitle(ArchiveTexts::YearScreenTitle);
    resize(look::ScreenSize);
    setWindowState(Qt::WindowMaximized);

    QFrame *panel = ui::centredPanel(this, look::SteelBlue, QStringLiteral("panAnnoPreventivi"));
    panel->setFixedSize(560, 290);

    auto *heading = new QLabel(QStringLiteral("Archivio progetti:"), panel);
    heading->setObjectName(QStringLiteral("intAnnoPreventivi"));
    heading->setFont(look::verdanaPixels(22, true));
    heading->setStyleSheet(look::textColourStyle(look::TitleBlue));

    auto *yearCaption = new QLabel(QStringLiteral("Anno:"), panel);
    yearCaption->setObjectName(QStringLiteral("titAnnoPreventivi"));
    yearCaption->setFont(look::verdanaPixels(14));

    m_year = new QLineEdit(panel);
    m_year->setObjectName(QStringLiteral("txtAnnoPreventivi"));
    m_year->setMaxLength(4);
    m_year->setFont(look::verdanaPixels(16, true));
    m_year->setAlignment(Qt::AlignCenter);
    m_year->setFixedWidth(90);

    m_open = new QPushButton(QStringLiteral("Apri"), panel);
    m_open->setObjectName(QStringLiteral("btnApriPreventivi"));
    m_open->setFont(look::verdanaPixels(13, true));
    m_open->setMinimumWidth(90);
    // Enter on the focused button presses it.
    m_open->setAutoDefault(true);

    auto *info = new QLabel(QStringLiteral("In questo ambiente è possibile gestire i progetti pianificati "
                                           "dalla propria azienda."),
                            panel);
    info->setObjectName(QStringLiteral("lblInfo"));
    info->setFont(look::verdanaPixels(13));
    info->setWordWrap(true);
    info->setStyleSheet(look::textColourStyle(look::CaptionBlue));

    auto *help = new ui::PictureButton(QStringLiteral("imgGuida"), panel);
    help->setAccessibleName(QStringLiteral("Guida"));
    help->setPixmap(ui::badgePicture(40, look::HelpGreen, QStringLiteral("?")));
    auto *leave = new ui::PictureButton(QStringLiteral("imgEsci"), panel);
    leave->setAccessibleName(QStringLiteral("Esci"));
    leave->setPixmap(ui::badgePicture(40, look::FireBrick, QStringLiteral("X")));

    m_memory = new QLabel(ToStart, panel);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    auto *yearRow = new QHBoxLayout;
    yearRow->addWidget(yearCaption);
    yearRow->addWidget(m_year);
    yearRow->addWidget(m_open);
    yearRow->addStretch();

    auto *pictures = new QHBoxLayout;
    pictures->addWidget(help);
    pictures->addStretch();
    pictures->addWidget(leave);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(30, 26, 30, 20);
    layout->setSpacing(18);
    layout->addWidget(heading);
    layout->addLayout(yearRow);
    layout->addWidget(info);
    layout->addStretch();
    layout->addLayout(pictures);

    // Only digits are typed into the year; Enter moves on to Apri.
    auto *editing = new ui::FieldEditing(this, nullptr);
    editing->highlight(m_year);
    editing->digitsOnly(m_year);
    m_year->installEventFilter(this); // installed last, so it sees Enter first

    connect(m_open, &QPushButton::clicked, this, &TfrmMenuReferti::btnApriPreventiviClick);
    connect(help, &ui::PictureButton::clicked, this, &TfrmMenuReferti::imgGuidaClick);
    // Leaving needs no slot of its own: m_memory still holds "avvio" unless Apri has accepted a
    // year, so closeEvent takes the user back to the start.
    connect(leave, &ui::PictureButton::clicked, this, &QWidget::close);
    ui::pressOnKeys(this, help, {QKeySequence(Qt::Key_F1)});
    ui::pressOnKeys(this, leave, {QKeySequence(Qt::Key_Escape)});
}

void TfrmMenuReferti::setCardScreen(TfrmReferti *cardScreen)
{
    // Both overloads fill the same m_cardScreen, so the last call counts. This one wraps a screen
    // that already exists as a source, which lets cardScreen() treat the two cases alike.
    m_cardScreen = ui::existing(cardScreen);
}

void TfrmMenuReferti::setCardScreen(ui::ScreenSource<TfrmReferti> cardScreen)
{
    m_cardScreen = std::move(cardScreen);
}

bool TfrmMenuReferti::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_year && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the year only moves the focus; it takes a second Enter to press Apri.
            // Returning true uses the key up, so the same press doesn't also reach the line edit.
            m_open->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmMenuReferti::formShow()
{
    m_year->setText(yearTextOf(ui::today()));
    m_memory->setText(ToStart);
    m_year->setFocus();
}

void TfrmMenuReferti::btnApriPreventiviClick()
{
    const QString year = m_year->text();
    // A refused year returns before m_memory changes and before the card gets a path, so the
    // window stays open and leaving it still leads to the start.
    if (!isValidYearText(year)) {
        ui::warning(ArchiveTexts::FourDigitYear);
        m_year->setFocus();
        return;
    }
    if (TfrmReferti *card = cardScreen())
        card->setArchive(ProjectFilePath(year), archiveTitle(year));
    // This must come before close(), which runs closeEvent at once. Set afterwards, the label
    // would still read "avvio" and the user would land on the start instead of the card.
    m_memory->setText(ToCard);
    close();
}

void TfrmMenuReferti::imgGuidaClick()
{
    showArchiveHelp(this);
}

void TfrmMenuReferti::showEvent(QShowEvent *event)
{
    // Each visit starts on the current year; a window restored by the system
    // keeps what the user typed.
    if (!event->spontaneous())
        formShow();
    QWidget::showEvent(event);
}

void TfrmMenuReferti::closeEvent(QCloseEvent *event)
{
    const QString memory = Trim(m_memory->text());
    // In both branches the event is ignored, so Qt doesn't close the window itself and the ui call
    // makes the change of screen. With any other text the event stays accepted and the window
    // closes in the ordinary way.
    if (memory == ToStart) {
        event->ignore();
        ui::returnToStart(this);
    } else if (memory == ToCard) {
        event->ignore();
        ui::handOver(this, cardScreen());
    }
}
