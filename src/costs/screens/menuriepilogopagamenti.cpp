/*
 * Collects a year, an optional scope and the two ends of an interval, then opens the summary for
 * them. Showing the window resets the entries; an event filter on the entries and the button moves
 * the focus on Enter, keeps the year labels in step and brings up the wait notice. A click on the
 * button has the entries checked by validateSelection, after which either the failure is reported
 * or the summary is computed and run as a modal window. Both ways end by hiding the wait notice.
 * Closing never really closes the window: it is refused and the start screen is asked for instead.
 */
#include "costs/screens/menuriepilogopagamenti.h"

#include "art/look.h"
#include "costs/screens/rieppagamenti.h"
#include "records/texthelpers.h"
#include "ui/accessiblenames.h"
#include "ui/fieldediting.h"
#include "ui/picture.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include <exception>

namespace {

// The panel's width at least, and its side margins.
constexpr int panelWidth = 900;
constexpr int panelMargin = 30;
// Left free on each side of the panel when fitPanelToIntro works out how far it may widen.
constexpr int windowGap = 20;

QLabel *namedLabel(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(look::verdana(11));
    return label;
}

// Qt keeps a child that was hidden explicitly out of sight when its parent is shown, so the label
// stays hidden until someone shows it.
QLabel *hiddenLabel(const char *name, QWidget *parent)
{
    QLabel *label = namedLabel(name, QString(), parent);
    label->hide();
    return label;
}

bool isEnterKey(int key)
{
    // Qt tells the main Return key from the Enter of the keypad; both count here.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Keys that move between controls rather than type.
bool isFocusKey(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Keys that open a pick list or move through its items, which all stay in
// the list: Down and Up, Alt+Down, F4, Space, the page keys, Home and End.
bool isListKey(int key)
{
    // Any key not named here, such as a letter or a digit, is swallowed by eventFilter, so the
    // type-ahead search of a combo box cannot change the choice.
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_F4:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

} // namespace

TfrmMenuRiepilogoPagamenti::TfrmMenuRiepilogoPagamenti(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmMenuRiepilogoPagamenti"));
    setWindowTitle(QStringLiteral(" Tramavia - Riepilogo costi"));
    // The window is still hidden here, so Qt holds the resize event back until it is about to be
    // shown. By then m_panel and m_intro are set, which resizeEvent needs through fitPanelToIntro.
    resize(look::ScreenSize);
    setWindowState(Qt::WindowMaximized);

    QFrame *panel = ui::centredPanel(this, look::SteelBlue, QStringLiteral("panRiepilogo"));
    panel->setFixedWidth(panelWidth);
    m_panel = panel;

    QLabel *info01 = namedLabel("lblInfo01",
        QStringLiteral("Questa applicazione consente di visualizzare lo storico dei versamenti "
                       "effettuati in un anno solare indicando, all'occorrenza, l'ambito di"), panel);
    QLabel *info01b = namedLabel("Label1",
        QStringLiteral("appartenenza dei progetti e specificando un intervallo di tempo."), panel);
    QLabel *info02 = namedLabel("lblInfo02",
        QStringLiteral("Compilare i campi sottostanti e premere il pulsante Visualizza riepilogo."),
        panel);
    info02->setFont(look::verdana(11, true));
    QLabel *field01 = namedLabel("lblCampo01",
        QStringLiteral("Indicare l'anno solare di interesse e l'ambito dei progetti da riepilogare."),
        panel);
    QLabel *field02 = namedLabel("lblCampo02",
        QStringLiteral("Per ottenere lo storico di tutti i versamenti effettuati, non indicare "
                       "nessun ambito."), panel);
    QLabel *field03 = namedLabel("lblCampo03",
        QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare."), panel);
    // Long sentences take a second line rather than run off the panel.
    for (QLabel *line : {info01, info01b, info02, field01, field02, field03})
        line->setWordWrap(true);
    // Kept because fitPanelToIntro measures this sentence, unwrapped, to choose the panel's width.
    m_intro = info01;

    m_txtAnno = new QLineEdit(panel);
    m_txtAnno->setObjectName(QStringLiteral("txtAnno"));
    m_txtAnno->setMaxLength(4);
    m_txtAnno->setFixedWidth(80);
    m_txtTipologia = new QLineEdit(panel);
    m_txtTipologia->setObjectName(QStringLiteral("txtTipologia"));
    m_txtTipologia->setMaxLength(50);
    for (QLineEdit *entry : {m_txtAnno, m_txtTipologia})
        entry->setFont(look::verdana(12, true));

    auto *yearRow = new QHBoxLayout;
    yearRow->setSpacing(10);
    yearRow->addWidget(namedLabel("titAnno", QStringLiteral("Anno:"), panel));
    yearRow->addWidget(m_txtAnno);
    yearRow->addSpacing(20);
    yearRow->addWidget(namedLabel("titAmbito", QStringLiteral("Ambito:"), panel));
    yearRow->addWidget(m_txtTipologia, 1);

    // The two ends of the interval: day and month picked from lists, the
    // year shown beside them as typed in the year entry.
    const auto intervalEnd = [&](const char *groupName, const QString &caption,
                                 QComboBox *&day, const char *dayName,
                                 QComboBox *&month, const char *monthName,
                                 QLabel *&year, const char *yearName) {
        auto *group = new QGroupBox(caption, panel);
        group->setObjectName(QLatin1String(groupName));
        // The pointers are references to the caller's members, so these assignments fill the
        // members themselves. pickList makes each list a child of the window; it is then handed to
        // the group, which owns it from there on.
        day = pickList(dayName, dayNames());
        month = pickList(monthName, monthNames());
        day->setParent(group);
        month->setParent(group);
        day->setMinimumWidth(70);
        month->setMinimumWidth(150);
        // The caption is only a placeholder: formShow calls mirrorYear, which replaces it with the
        // year on each visit.
        year = namedLabel(yearName, QStringLiteral("ANNO"), group);
        year->setFont(look::verdana(12, true));
        auto *row = new QHBoxLayout(group);
        row->setSpacing(10);
        row->addWidget(namedLabel("titGiorno", QStringLiteral("Giorno:"), group));
        row->addWidget(day);
        row->addSpacing(12);
        row->addWidget(namedLabel("titMese", QStringLiteral("Mese:"), group));
        row->addWidget(month);
        row->addSpacing(12);
        row->addWidget(year);
        row->addStretch(1);
        return group;
    };
    // The object names of the four lists are used again where the screen reader names are set, so
    // renaming one means changing it in both places.
    QGroupBox *startGroup = intervalEnd("grpInizio", QStringLiteral(" Data inizio intervallo: "),
                                        m_txtGiornoInizio, "txtGiornoInizio", m_txtMeseInizio,
                                        "txtMeseInizio", m_lblAnnoInizio, "lblAnnoInizio");
    QGroupBox *endGroup = intervalEnd("grpFine", QStringLiteral(" Data fine intervallo: "),
                                      m_txtGiornoFine, "txtGiornoFine", m_txtMeseFine,
                                      "txtMeseFine", m_lblAnnoFine, "lblAnnoFine");
    // One end above the other: side by side the two would not fit the panel
    // and the year of each would lie over its month.
    auto *intervalRow = new QVBoxLayout;
    intervalRow->addWidget(startGroup);
    intervalRow->addWidget(endGroup);

    m_btnVisualizza = new QPushButton(QStringLiteral("Visualizza riepilogo"), panel);
    m_btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
    // Enter on the focused button presses it.
    m_btnVisualizza->setAutoDefault(true);
    auto *btnEsci = new QPushButton(QStringLiteral("Esci"), panel);
    btnEsci->setObjectName(QStringLiteral("btnEsci"));
    for (QPushButton *button : {m_btnVisualizza, btnEsci})
        button->setFont(look::verdana(11, true));

    m_lblAttendere = namedLabel("lblAttendere",
        QStringLiteral("Caricamento riepilogo in corso. Attendere..."), panel);
    m_lblAttendere->setStyleSheet(look::textColourStyle(look::FireBrick));
    m_lblAttendere->hide();
    // These three are in no layout and are not shown by this class. btnVisualizzaClick writes the
    // dates of the last check and the archive path into them.
    m_lblDataInizio = hiddenLabel("lblDataInizio", panel);
    m_lblDataFine = hiddenLabel("lblDataFine", panel);
    m_lblFile = hiddenLabel("lblFile", panel);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_lblAttendere);
    buttons->addStretch(1);
    buttons->addWidget(m_btnVisualizza);
    buttons->addWidget(btnEsci);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(panelMargin, 24, panelMargin, 20);
    layout->setSpacing(12);
    // The two labels carry one sentence: no gap between them.
    auto *sentence = new QVBoxLayout;
    sentence->setSpacing(0);
    sentence->addWidget(info01);
    sentence->addWidget(info01b);
    layout->addLayout(sentence);
    layout->addWidget(info02);
    layout->addSpacing(8);
    layout->addWidget(field01);
    layout->addLayout(yearRow);
    layout->addWidget(field02);
    layout->addSpacing(8);
    layout->addWidget(field03);
    layout->addLayout(intervalRow);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // The order is the path Enter takes. The button must stay last, because eventFilter steps to
    // place + 1 without a bounds check, and the six entries must stay first, because mid(0, 6)
    // picks them out below.
    m_enterChain = {m_txtAnno, m_txtTipologia, m_txtGiornoInizio, m_txtMeseInizio,
                    m_txtGiornoFine, m_txtMeseFine, m_btnVisualizza};
    auto *editing = new ui::FieldEditing(this, nullptr);
    for (QWidget *entry : m_enterChain.mid(0, 6))
        editing->highlight(entry);
    editing->digitsOnly(m_txtAnno);
    // Installed after the field conventions, so this screen sees Enter first.
    for (QWidget *entry : m_enterChain.mid(0, 6))
        entry->installEventFilter(this);
    m_btnVisualizza->installEventFilter(this);

    connect(m_btnVisualizza, &QPushButton::clicked, this,
            &TfrmMenuRiepilogoPagamenti::btnVisualizzaClick);
    // The two day lists and the two month lists sit under the same captions.
    ui::setScreenReaderNames(this, {{QStringLiteral("txtGiornoInizio"), QStringLiteral("Giorno inizio")},
                                    {QStringLiteral("txtMeseInizio"), QStringLiteral("Mese inizio")},
                                    {QStringLiteral("txtGiornoFine"), QStringLiteral("Giorno fine")},
                                    {QStringLiteral("txtMeseFine"), QStringLiteral("Mese fine")}});
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    // Esc leaves as Esci does.
    ui::pressOnKeys(this, btnEsci, {QKeySequence(Qt::Key_Escape)});
}

QComboBox *TfrmMenuRiepilogoPagamenti::pickList(const char *name, const QStringList &items)
{
    // Not editable: a value can only be picked from the list, so a day or
    // month entry never holds anything but one of its items or nothing.
    auto *list = new QComboBox(this);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->addItems(items);
    // A combo box selects its first item by itself when items are added to an empty one. Going
    // back to -1 leaves nothing chosen, and currentText() then gives an empty string, which is how
    // a day or month not yet picked reaches validateSelection.
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(12);
    list->setFont(look::verdana(12, true));
    return list;
}

// Widens the panel so that the intro sentence stays on one line, as far as the window allows, but
// never below panelWidth. If the sentence wants 1100 and there is room for 1000, the panel gets
// 1000; if the room is only 700, it stays at 900. The panel's parent must have a layout, since its
// margins are read here.
void TfrmMenuRiepilogoPagamenti::fitPanelToIntro()
{
    const QMargins margins = m_panel->parentWidget()->layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right() - 2 * windowGap;
    const int wanted = m_intro->fontMetrics().horizontalAdvance(m_intro->text()) + 2 * panelMargin + 8;
    m_panel->setFixedWidth(std::max(panelWidth, std::min(wanted, room)));
}

void TfrmMenuRiepilogoPagamenti::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The room depends on the window's width, so the panel is fitted again at each resize, after
    // the base class has handled the event.
    fitPanelToIntro();
}

void TfrmMenuRiepilogoPagamenti::showEvent(QShowEvent *event)
{
    // Each visit starts afresh; a window restored by the system keeps what
    // the user picked.
    if (!event->spontaneous())
        formShow();
    QWidget::showEvent(event);
}

// Puts the entries back to their start: no day or month, no scope, the current year, and the wait
// notice away. showEvent calls it for a show made by the program, not for one that comes from the
// window system.
void TfrmMenuRiepilogoPagamenti::formShow()
{
    for (QComboBox *list : {m_txtGiornoInizio, m_txtMeseInizio, m_txtGiornoFine, m_txtMeseFine})
        list->setCurrentIndex(-1);
    m_txtTipologia->clear();
    // Padded with zeros to four digits, the most the entry accepts.
    m_txtAnno->setText(QStringLiteral("%1").arg(ui::today().year(), 4, 10, QLatin1Char('0')));
    // Setting the text from code causes neither a key release nor a loss of focus, the two events
    // that eventFilter mirrors the year on, so the labels are updated here.
    mirrorYear();
    m_lblAttendere->hide();
    // The year is already filled in, so the user starts at the scope.
    m_txtTipologia->setFocus();
}

void TfrmMenuRiepilogoPagamenti::closeEvent(QCloseEvent *event)
{
    // An ignored close event leaves the window open as far as Qt is concerned, so it is neither
    // hidden nor deleted by the close; returnToStart decides what is seen next. Esci, Esc and the
    // window's own close button all come through here.
    event->ignore();
    ui::returnToStart(this);
}

// The labels are for display only: btnVisualizzaClick takes the year from the entry.
void TfrmMenuRiepilogoPagamenti::mirrorYear()
{
    const QString year = Trim(m_txtAnno->text());
    m_lblAnnoInizio->setText(year);
    m_lblAnnoFine->setText(year);
}

bool TfrmMenuRiepilogoPagamenti::eventFilter(QObject *watched, QEvent *event)
{
    // The button is dealt with before the chain is searched, so its Enter is not taken for a move
    // to a next control and still reaches the button, which it presses. Only a mouse press shows
    // the notice here.
    if (watched == m_btnVisualizza) {
        // The wait notice shows as soon as the button is pressed, before the
        // click runs.
        if (event->type() == QEvent::MouseButtonPress)
            m_lblAttendere->show();
        return QWidget::eventFilter(watched, event);
    }

    const qsizetype place = m_enterChain.indexOf(static_cast<QWidget *>(watched));
    if (place < 0)
        return QWidget::eventFilter(watched, event);

    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (isEnterKey(key)) {
            // The button has already returned above, so place is at most 5 and the step ends at
            // most on the button, index 6. Returning true keeps Enter from the entry and from the
            // filters installed earlier.
            m_enterChain[place + 1]->setFocus(Qt::TabFocusReason);
            return true;
        }
        // The day and month lists are not typed into: a value is only
        // picked from the list, with the mouse or the list keys.
        if (qobject_cast<QComboBox *>(watched) && !isFocusKey(key) && !isListKey(key))
            return true;
    }
    // A filter sees a key press before the entry does: on the last key of 2024 the text would
    // still be 202. At the release the entry is up to date. Leaving the entry covers changes made
    // without keys, such as pasting with the mouse.
    if (watched == m_txtAnno
        && (event->type() == QEvent::KeyRelease || event->type() == QEvent::FocusOut))
        mirrorYear();
    return QWidget::eventFilter(watched, event);
}

// Checks the entries and goes on to the summary or to the failure message. The hidden date labels
// are emptied first and then filled with whatever the check gives, even when it fails, so they
// never keep the dates of an earlier attempt.
void TfrmMenuRiepilogoPagamenti::btnVisualizzaClick()
{
    m_lblDataInizio->clear();
    m_lblDataFine->clear();
    const SelectionOutcome outcome =
        validateSelection(m_txtAnno->text(), m_txtTipologia->text(),
                          m_txtGiornoInizio->currentText(), m_txtMeseInizio->currentText(),
                          m_txtGiornoFine->currentText(), m_txtMeseFine->currentText());
    m_lblDataInizio->setText(outcome.selection.startDate);
    m_lblDataFine->setText(outcome.selection.endDate);
    if (!outcome.ok()) {
        // The failure is read only on this branch, where ok() has returned false.
        reportFailure(*outcome.failure);
        return;
    }
    // Written only after a successful check, unlike the two dates.
    m_lblFile->setText(outcome.selection.archivePath);
    openSummary(outcome.selection);
}

void TfrmMenuRiepilogoPagamenti::reportFailure(const Verdict &failure)
{
    ui::show(failure, *this);
    // Hidden only once ui::show has returned; a mouse press on the button had brought the notice
    // up.
    m_lblAttendere->hide();
}

// Computes the summary before its window is shown, so an archive that cannot be read gives a
// message and no empty window. The wait notice is hidden at the end on every path, including after
// a std::exception.
void TfrmMenuRiepilogoPagamenti::openSummary(const CostSummarySelection &selection)
{
    try {
        // The window is a local object: it goes, with its lines, when the try block is left,
        // normally or by an exception.
        TfrmRiepPagamenti summary(this);
        // Must come before computeSummary, which returns false while no selection is set.
        summary.setSelection(selection);
        if (summary.computeSummary())
            ui::runModal(summary);
        else
            ui::message(CostSummaryText::ArchiveNotAccessible);
    } catch (const std::exception &) {
        // Covers failures thrown while computing and while the window runs; both give the message
        // used for an archive that is not accessible.
        ui::message(CostSummaryText::ArchiveNotAccessible);
    }
    // Whatever happened, the summary is over.
    m_lblAttendere->hide();
}
