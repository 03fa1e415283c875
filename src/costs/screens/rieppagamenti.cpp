/*
 * Shows the summary of one selection in a dialog, where its lines can be searched and printed. The
 * caller sets the selection, has the summary computed and then runs the dialog; formShow computes
 * it only if that was not done before. The lines live in m_lines, which the list view, the find
 * and the print all use, while the scope, interval and total are kept in their labels and read
 * back from there for printing. Closing the dialog empties the lines.
 */
#include "costs/screens/rieppagamenti.h"

#include "art/look.h"
#include "costs/screens/costsummaryprint.h"
#include "lists/screens/resultlistscreen.h"
#include "ui/announcement.h"
#include "ui/fieldediting.h"
#include "ui/helppage.h"
#include "ui/picture.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <QVBoxLayout>

namespace {

// The last search key of the find: one for the whole run, so that a summary
// opened later goes on from the key used before.
QString &lastSearchKey()
{
    static QString key;
    return key;
}

QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Enter in the find entry presses nothing.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TfrmRiepPagamenti::TfrmRiepPagamenti(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmRiepPagamenti"));
    setWindowTitle(QStringLiteral(" Tramavia - Visualizzazione riepilogo costi"));
    // Nothing is resized on screen yet: Qt delivers the resize event when the dialog is about to
    // be shown, after m_panel and m_lstRecords have been set for fitToWindow.
    resize(look::ScreenSize);
    setWindowState(Qt::WindowMaximized);

    // Like every application screen: a panel of fixed size in the middle of
    // the window, on a gradient.
    QFrame *panel = ui::centredPanel(this, look::SteelBlue, QStringLiteral("panRiepilogo"));
    // The height stays at 660; the width is only a start, which fitToWindow replaces.
    panel->setFixedSize(look::PanelSize.width(), 660);
    m_panel = panel;

    auto *scopeCaption = namedLabel("lblTipologia", QStringLiteral("Riepilogo costi - Ambito:"), panel);
    scopeCaption->setFont(look::verdana(14, true));
    m_titTipologia = namedLabel("titTipologia", CostSummaryText::AllScopes, panel);
    m_titTipologia->setFont(look::verdana(14, true));
    m_titTipologia->setStyleSheet(look::textColourStyle(look::FireBrick));
    auto *help = new ui::PictureButton(QStringLiteral("imgGuida"), panel);
    help->setAccessibleName(QStringLiteral("Guida"));
    help->setPixmap(ui::badgePicture(36, look::HelpGreen, QStringLiteral("?")));

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(scopeCaption);
    titleRow->addWidget(m_titTipologia, 1);
    titleRow->addWidget(help);

    auto *findHint = namedLabel("lblRigo01",
        QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in elenco "
                       "da cercare e premere il pulsante Trova."), panel);
    auto *nextHint = namedLabel("lblRigo02",
        QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                       "ricerca, premere di nuovo Trova con Invio o con un clic."), panel);

    m_txtTrova = new QLineEdit(panel);
    m_txtTrova->setObjectName(QStringLiteral("txtTrova"));
    m_txtTrova->setAccessibleName(QStringLiteral("Testo da cercare"));
    auto *btnTrova = namedButton("btnTrova", QStringLiteral("Trova"), panel);
    auto *findRow = new QHBoxLayout;
    findRow->addWidget(m_txtTrova, 1);
    findRow->addWidget(btnTrova);

    // The view is built on m_lines, so replacing or clearing those lines is what changes the list.
    m_lstRecords = createResultListView(m_lines, panel);

    auto *intervalCaption = namedLabel("infIntervallo", QStringLiteral("Intervallo selezionato:"), panel);
    m_lblIntervallo = namedLabel("lblIntervallo", CostSummaryText::IntervalDesign, panel);
    m_lblIntervallo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *totalCaption = namedLabel("infTotKmPercorsi", QStringLiteral("Totale costi:"), panel);
    m_lblTotCosti = namedLabel("lblTotCosti", QStringLiteral("0,00"), panel);
    m_lblTotCosti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel *label : {intervalCaption, m_lblIntervallo, totalCaption, m_lblTotCosti})
        label->setFont(look::verdana(12, true));
    // Never shown: showSummary sets it to 1 when the summary is limited to a scope and to 0
    // otherwise.
    m_lblConta = namedLabel("lblConta", QStringLiteral("0"), panel);
    m_lblConta->hide();

    auto *figures = new QGridLayout;
    figures->addWidget(intervalCaption, 0, 0);
    figures->addWidget(m_lblIntervallo, 0, 1);
    figures->addWidget(totalCaption, 1, 0);
    figures->addWidget(m_lblTotCosti, 1, 1);
    figures->setColumnStretch(1, 1);

    auto *btnStampa = namedButton("btnStampa", QStringLiteral("Stampa riepilogo"), panel);
    auto *btnEsci = namedButton("btnEsci", QStringLiteral("Esci"), panel);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    buttons->addWidget(btnEsci);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(titleRow);
    layout->addWidget(findHint);
    layout->addWidget(nextHint);
    layout->addLayout(findRow);
    layout->addWidget(m_lstRecords, 1);
    layout->addLayout(figures);
    layout->addLayout(buttons);

    auto *editing = new ui::FieldEditing(this, nullptr);
    editing->highlight(m_txtTrova);
    m_txtTrova->installEventFilter(this);

    connect(btnTrova, &QPushButton::clicked, this, &TfrmRiepPagamenti::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmRiepPagamenti::btnStampaClick);
    // reject leads to done, where the lines are released.
    connect(btnEsci, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &ui::PictureButton::clicked, this, &TfrmRiepPagamenti::imgGuidaClick);
    ui::pressOnKeys(this, help, {QKeySequence(Qt::Key_F1)});
}

// To be called before computeSummary. It does not reset m_computed, so a window that already holds
// a summary would go on showing that one when opened: use a new window for each selection.
void TfrmRiepPagamenti::setSelection(const CostSummarySelection &selection)
{
    m_selection = selection;
}

namespace {

// A summary line up to the amount paid, and the amount.
constexpr int summaryLineLength = 160 + 12;
constexpr int panelSideGap = 8;
// The lines' font, and the least it becomes to keep them whole.
constexpr qreal linePoints = 12;
constexpr qreal leastLinePoints = 8;

} // namespace

// Fits the panel to the window's width and then picks the largest font, from 12 points down to 8
// in half points, in which a full line of 172 characters fits the list. Below 8 points it does not
// go, even if the lines are still too wide.
void TfrmRiepPagamenti::fitToWindow()
{
    // The room the background leaves inside its margins, less a gap to show
    // the gradient on either side.
    const QMargins margins = m_panel->parentWidget()->layout()->contentsMargins();
    m_panel->setFixedWidth(
        std::max(look::PanelSize.width(), width() - margins.left() - margins.right() - 2 * panelSideGap));
    // The list takes its new width only when the layout runs. Without this the viewport measured
    // below would still have the width from before the change.
    if (QLayout *layout = m_panel->layout())
        layout->activate();
    // Starts from 12 points each time, not from the current font, so the text grows again when the
    // window gets wider.
    QFont font = look::courierNew(int(linePoints));
    const int room = m_lstRecords->viewport()->width() - 8;
    // One M stands for any character because the font is fixed-width. With a room of 1300 pixels
    // an advance of 8 needs 1376 and is too wide, while 7 needs 1204 and ends the loop.
    while (font.pointSizeF() > leastLinePoints
           && QFontMetrics(font).horizontalAdvance(QLatin1Char('M')) * summaryLineLength > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    // An unchanged font is not set again, which spares the view a needless new layout at each
    // resize.
    if (font != m_lstRecords->font())
        m_lstRecords->setFont(font);
}

void TfrmRiepPagamenti::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    fitToWindow();
}

void TfrmRiepPagamenti::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    fitToWindow();
    // A show that comes from the window system, such as a restore after minimising, only fits the
    // width: no second announcement or warning.
    if (!event->spontaneous())
        formShow();
}

// Fills the window from the archive and reports whether it could. On false, for want of a
// selection or a readable archive, the labels and lines are left as they were and m_computed is
// not set.
bool TfrmRiepPagamenti::computeSummary()
{
    if (!m_selection)
        return false;
    CostSummary summary = computeCostSummary(*m_selection, ui::today());
    if (!summary.archiveReadable)
        return false;
    // Cards that could not be read do not make the summary fail. They are kept here because the
    // warning about them waits until formShow, when the window is opened.
    m_unreadableCards = summary.unreadableCards;
    showSummary(summary);
    m_computed = true;
    return true;
}

void TfrmRiepPagamenti::formShow()
{
    if (!m_selection)
        return;
    // The selection screen computes before it opens this window, so the computation is normally
    // skipped here. If it runs and fails, the window stays open behind the message with its
    // initial texts.
    if (!m_computed && !computeSummary()) {
        ui::message(CostSummaryText::ArchiveNotAccessible);
        return;
    }
    m_txtTrova->setFocus();
    // A reader says the field that has the focus; the period and the total
    // would go unheard.
    ui::announce(this, QStringLiteral("Intervallo selezionato: %1. Totale costi: %2")
                           .arg(m_lblIntervallo->text().simplified(), m_lblTotCosti->text()));
    // Comes last, after the focus is set and the figures have been announced.
    if (!m_unreadableCards.isEmpty())
        ui::warning(unreadableCardsMessage(m_unreadableCards));
}

void TfrmRiepPagamenti::showSummary(CostSummary &summary)
{
    m_titTipologia->setText(summary.scopeTitle);
    m_lblConta->setText(summary.scopeFiltered ? QStringLiteral("1") : QStringLiteral("0"));
    // The lines are moved out, which is why the summary is not const; the caller must not use
    // summary.lines afterwards.
    m_lines.setLines(std::move(summary.lines));
    m_lblTotCosti->setText(summary.total);
    // A summary that could not be read to its end keeps the design text.
    if (!summary.intervalText.isEmpty())
        m_lblIntervallo->setText(summary.intervalText);
}

// Each way of closing a QDialog passes here: Esci, Esc and the title bar's button all call reject,
// which calls done. m_computed stays true while the lines are gone, so the window serves for one
// showing.
void TfrmRiepPagamenti::done(int result)
{
    m_lines.clear();
    QDialog::done(result);
}

bool TfrmRiepPagamenti::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the find entry does nothing of its own: the find runs only
    // from its button.
    if (watched == m_txtTrova && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Gives -1 when no line is selected; btnTrovaClick passes that on as the place to search from.
int TfrmRiepPagamenti::selectedRow() const
{
    const QModelIndexList selected = m_lstRecords->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TfrmRiepPagamenti::selectRow(int row)
{
    const QModelIndex index = m_lines.index(row);
    // Moves the current item as well as the selection, so the arrow keys go on from the line that
    // was found, and drops any earlier selection.
    m_lstRecords->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    m_lstRecords->scrollTo(index);
}

void TfrmRiepPagamenti::btnTrovaClick()
{
    // The search gets the selected row and the key used last time, which is how a repeated Trova
    // can go on to the next match. The key it returns is stored only at the end, so a find on an
    // empty list leaves the former key in place.
    const FindOutcome outcome =
        FindNextInList(m_lines, selectedRow(), m_txtTrova->text(), lastSearchKey());
    if (outcome.listEmpty) {
        ui::message(FindOnEmptyListMessage);
        return;
    }
    // When the search ends on the row already selected, the selection and the scroll position are
    // left alone.
    if (outcome.selectedRow != selectedRow())
        selectRow(outcome.selectedRow);
    lastSearchKey() = outcome.lastKey;
}

// Asks in turn for a confirmation, the number of copies and the printer; saying no or cancelling
// at any step ends it before anything is printed.
void TfrmRiepPagamenti::btnStampaClick()
{
    if (m_lines.count() == 0) {
        ui::message(CostSummaryText::PrintOnEmptyList);
        return;
    }
    if (!ui::question(CostSummaryText::PrintQuestion))
        return;
    const std::optional<QString> copiesEntry = ui::platform().inputBox(
        QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), QStringLiteral("1"));
    // No value means the box was cancelled. An entry left empty is still a value and counts as one
    // copy.
    if (!copiesEntry)
        return;

    QPrinter printer(QPrinter::HighResolution);
    // Passes the number to the print dialog, where it may still be changed: with 3 entered here
    // and 2 chosen there, two copies are printed, since the count is read again after the dialog.
    printer.setCopyCount(copiesFromEntry(*copiesEntry));
    if (!ui::platform().printDialog(printer))
        return;
    // Done after the dialog, so that landscape and the resolution the layout counts in replace
    // whatever was chosen there.
    prepareCostSummaryPrinter(printer);

    const int copies = qMax(1, printer.copyCount());
    // Taken from what the window shows, so paper and screen agree. printedAt is left unset because
    // each copy gets its own time from the clock.
    CostSummaryPrintData data;
    data.scopeTitle = m_titTipologia->text();
    data.lines = m_lines.texts();
    data.total = m_lblTotCosti->text();
    data.intervalText = m_lblIntervallo->text();
    printCostSummaryCopies(printer, data, copies, [] { return ui::now(); },
                           [this] { emit copyPrinted(); });
}

// Reached by a click on the help picture and by F1, which the constructor ties to it.
void TfrmRiepPagamenti::imgGuidaClick()
{
    ui::showHelpPage(HelpTopic::CostSummary);
}
