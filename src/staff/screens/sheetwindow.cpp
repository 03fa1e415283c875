/*
 * Builds the confirmation window shown before a staff card is printed or previewed, and the
 * preview dialog for a finished report. The opener passes the texts to the constructor and the
 * card to setStaffCard; a click on the go-ahead button then runs the subclass's btnStampaClick,
 * which can call fillStaffSheet to turn the card into a PreparedReport. showReportPreview takes
 * such a report and paints it through ReportPreview for as long as that dialog is open.
 */
#include "staff/screens/sheetwindow.h"

#include "staff/screens/staffsheet.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QColor titleBrown(0x8B, 0x45, 0x13);

} // namespace

StaffSheetWindow::StaffSheetWindow(const Texts &texts, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(texts.screenName);
    setWindowTitle(texts.caption);
    // Caption only: the window is left with its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgStampa"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto *title = new QLabel(texts.title, this);
    title->setObjectName(QStringLiteral("lblTitolo"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The size is scaled from the label's own font, so the title follows the application font: 10
    // points become 12.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    QPalette titlePalette = title->palette();
    titlePalette.setColor(QPalette::WindowText, titleBrown);
    title->setPalette(titlePalette);

    auto *text = new QVBoxLayout;
    text->setSpacing(0);
    text->addWidget(title);
    text->addSpacing(8);
    for (int line = 0; line < texts.lines.size(); ++line) {
        auto *label = new QLabel(texts.lines.at(line), this);
        label->setObjectName(QStringLiteral("lblRigo%1").arg(line + 1, 2, 10, QLatin1Char('0')));
        text->addWidget(label);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(text);

    auto *btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    auto *btnStampa = new QPushButton(texts.goAheadCaption, this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnStampa);

    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addSpacing(12);
    column->addLayout(buttons);
    // The layout keeps the window at its size hint, so the user cannot resize it and longer texts
    // widen it by themselves.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Wide enough for the whole caption.
    column->addStrut(ui::captionWidth(windowTitle()));

    // Escape ends in the same reject, so leaving without going ahead has one result for the
    // caller.
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // The lambda defers the virtual call until a click, when the subclass is fully constructed;
    // btnStampaClick is pure virtual here and must not be called from this constructor.
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
}

report::PreparedReport StaffSheetWindow::fillStaffSheet() const
{
    // The clock is read at the call, not when the window opened, while the card stays as
    // setStaffCard left it. Without that call the sheet is filled from a default StaffRecord.
    return prepareStaffSheet(m_card, ui::now());
}

ReportPreview::ReportPreview(const report::PreparedReport &prepared, QPrinter *printer,
                             QWidget *parent)
    : QPrintPreviewDialog(printer, parent)
    , m_prepared(prepared)
{
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(QStringLiteral("Anteprima di stampa"));
    setWindowState(Qt::WindowMaximized);
    // The preview's own bar has no way out but the window frame: a close
    // button first on it, where a narrow window does not fold it away. Its
    // page overview is the preview's own.
    if (auto *bar = findChild<QToolBar *>()) {
        // Null when the bar has no actions; insertAction and insertSeparator then append instead
        // of inserting before it.
        QAction *first = bar->actions().value(0);
        auto *close = new QAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                  QStringLiteral("Chiudi"), bar);
        close->setObjectName(QStringLiteral("actChiudi"));
        bar->insertAction(first, close);
        // Inserted before the same action as the close button, the separator lands between the
        // two: close, separator, first.
        bar->insertSeparator(first);
        if (QWidget *button = bar->widgetForAction(close))
            button->setObjectName(QStringLiteral("btnChiudi"));
        connect(close, &QAction::triggered, this, &QDialog::reject);
    }
    // Qt emits this whenever it needs the pages again, so the slot must be repeatable; it reads
    // the dialog's own copy of the report and changes nothing in it.
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *target) {
        // The template fixes paper and orientation, for the preview and for
        // printing from it alike.
        report::setUpPrinter(*target, m_prepared.page);
        report::paintReport(m_prepared, *target);
    });
}

void showReportPreview(const report::PreparedReport &prepared, QWidget *parent)
{
    // The preview uses this printer without owning it. Declared first, it is destroyed after the
    // preview, as it must be.
    QPrinter printer(QPrinter::HighResolution);
    // Set before the preview is built, so that it starts from the report's paper and orientation
    // rather than the printer's defaults.
    report::setUpPrinter(printer, prepared.page);
    ReportPreview preview(prepared, &printer, parent);
    ui::runModal(preview);
}
