/*
 * Builds the project card screen from the cardFields() table and moves records between its widgets
 * and the year's file. Widgets are found through m_fields, so building, reading, filling and
 * checking follow the same table. Three things describe the card shown: the position label, empty
 * for a new card; m_shownCard, the stored record it came from; and m_cardPutOnScreen, the snapshot
 * that unsaved changes are measured against. They have to change together. Commands that would
 * replace the card first ask mayLeaveCard, and saves and moves end in showOutcome.
 */
#include "projects/screens/referti.h"

#include "art/look.h"
#include "attachments/screens/allegacartella.h"
#include "projects/screens/archiveart.h"
#include "projects/screens/archivehelp.h"
#include "projects/screens/calendario.h"
#include "projects/screens/creartf.h"
#include "projects/screens/expreferti.h"
#include "projects/screens/progettiscaduti.h"
#include "projects/screens/trovaprogetti.h"
#include "records/cardflow.h"
#include "records/texthelpers.h"
#include "staff/screens/trovaistruttori.h"
#include "ui/announcement.h"
#include "ui/fieldediting.h"
#include "ui/picture.h"
#include "ui/platform.h"
#include "ui/screens.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTextDocument>
#include <QShortcut>
#include <QVBoxLayout>

using namespace ProjectField;

namespace {

QFont fieldFont()
{
    return look::verdanaPixels(13, true);
}

QFont captionFont()
{
    return look::verdanaPixels(12);
}

// A white panel with rounded corners on the screen's gradient.
QFrame *whitePanel(const QString &name, QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setStyleSheet(look::whitePanelStyle(name, 6));
    return panel;
}

// The caption of a field, which names it to a screen reader too.
QLabel *caption(const QString &text, QWidget *parent, QWidget *field = nullptr)
{
    auto *label = new QLabel(text, parent);
    if (field)
        label->setBuddy(field);
    // Long captions take two lines rather than widen the whole section.
    label->setWordWrap(text.size() > 26);
    label->setMaximumWidth(190);
    label->setFont(captionFont());
    label->setStyleSheet(look::textColourStyle(look::CaptionBlue));
    return label;
}

// A section's grid asks for the height of its rows as they are, not for a
// height that follows its width: a scroll area then gives the section the
// room it has, and scrolls only when the rows need more (the wrapped
// captions would make it ask for its preferred height, and scroll at once).
class FixedRowsGrid : public QGridLayout
{
public:
    using QGridLayout::QGridLayout;
    bool hasHeightForWidth() const override { return false; }
};

// The least height of a section's own area: three lines of each of its text
// fields at least, whatever the window.
constexpr int sectionLeastHeight = 240;

} // namespace

TfrmReferti::TfrmReferti(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmReferti"));
    setWindowTitle(ArchiveTexts::YearScreenTitle);
    resize(look::ScreenSize);
    setWindowState(Qt::WindowMaximized);
    buildScreen();
    // Clearing needs the finished screen: it writes to the fields, the position label and the
    // section tabs that buildScreen creates.
    clearCard();
}

// --- Building the screen ---------------------------------------------------------

void TfrmReferti::buildScreen()
{
    // The card in a scroll area: a window smaller than the card needs, or a
    // larger font, scrolls it rather than squeezing or cutting its fields.
    auto *background = new ui::GradientBackground(look::SteelBlue);
    background->setObjectName(QStringLiteral("shpSfondo"));
    ui::scrollingContent(this, background);

    m_hintBar = new ui::HintBar(ArchiveTexts::ReadyMessage, background);
    // The hint bar and the editing helper come before the toolbar, header and sections, because
    // the methods that build those already register hints through m_editing.
    m_editing = new ui::FieldEditing(this, m_hintBar);

    auto *layout = new QVBoxLayout(background);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->setSpacing(8);
    layout->addWidget(buildToolbar());
    layout->addWidget(buildHeader());
    // The sections alone have a stretch factor, so spare height goes to them and not to the
    // toolbar or header.
    layout->addWidget(buildSections(), 1);
    layout->addWidget(m_hintBar);

    // The state labels: the year's file and the card's attachments.
    m_file = new QLabel(background);
    m_file->setObjectName(QStringLiteral("lblFile"));
    m_file->hide();
    for (const CardField &card : cardFields()) {
        if (card.place == CardPlace::Attachment)
            makeField(card, background);
    }

    // This runs after the attachment labels are made, when m_fields holds a widget for each entry
    // of the table. Called earlier, the lookups by field id would miss some of them.
    setUpFieldEditing();
    m_editing->clearsHint(background);
    ui::pressCardToolsOnKeys(this);
    bindSectionKeys();
}

void TfrmReferti::bindSectionKeys()
{
    // As in every tabbed window: Ctrl+Tab and Ctrl+PgDown bring the next
    // section forward, Ctrl+Shift+Tab and Ctrl+PgUp the one before.
    const auto bind = [this](const QKeySequence &key, int step) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, [this, step] {
            // Adding count before the remainder keeps a backward step from going negative: with
            // five sections, index 0 and step -1 give (0 - 1 + 5) % 5 = 4, the last one. The
            // stack's index can be used on AllSections because buildSections adds the pages in
            // that order.
            const int count = int(AllSections.size());
            showSection(AllSections[(m_sections->currentIndex() + step + count) % count]);
        });
    };
    bind(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    bind(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    // Qt reports Shift+Tab as Key_Backtab, and the Shift modifier may or may not come with it, so
    // both forms are bound.
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    bind(QKeySequence(Qt::CTRL | Qt::Key_Backtab), -1);
    bind(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    for (ui::PictureButton *tab : std::as_const(m_tabsA))
        tab->setToolTip(tab->accessibleName() + QStringLiteral(" (")
                        + QKeySequence(Qt::CTRL | Qt::Key_Tab).toString(QKeySequence::NativeText)
                        + QStringLiteral(", ")
                        + QKeySequence(Qt::CTRL | Qt::Key_PageDown).toString(QKeySequence::NativeText)
                        + QLatin1Char(')'));
}

ui::PictureButton *TfrmReferti::makeTool(const QString &name, const QIcon &icon,
                                            const QString &text, const QString &hint,
                                            void (TfrmReferti::*click)())
{
    // The tool starts without a parent. Adding it to the toolbar's layout makes the bar its parent
    // and owner, so a tool that is made but not added to a layout would leak.
    auto *tool = new ui::PictureButton(name);
    tool->setPixmap(ui::toolPicture(icon, text));
    tool->setAccessibleName(text);
    m_editing->hint(tool, hint);
    if (click)
        connect(tool, &ui::PictureButton::clicked, this, click);
    return tool;
}

QWidget *TfrmReferti::buildToolbar()
{
    QFrame *bar = whitePanel(QStringLiteral("panStrumenti"), nullptr);
    m_editing->clearsHint(bar);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(4);
    const auto icon = [this](QStyle::StandardPixmap which) { return style()->standardIcon(which); };
    const auto separator = [row] { row->addSpacing(18); };

    row->addWidget(makeTool(QStringLiteral("cmdNuovo"), icon(QStyle::SP_FileIcon), QStringLiteral("Nuovo"),
                            QStringLiteral("Predisponi la schermata per l'inserimento di una nuova scheda."),
                            &TfrmReferti::cmdNuovoClick));
    row->addWidget(makeTool(QStringLiteral("cmdDuplica"), icon(QStyle::SP_FileLinkIcon), QStringLiteral("Duplica"),
                            QStringLiteral("Prepara la schermata per la registrazione di una nuova scheda "
                                           "duplicando i dati correnti."),
                            &TfrmReferti::cmdDuplicaClick));
    row->addWidget(makeTool(QStringLiteral("cmdSalva"), icon(QStyle::SP_DialogSaveButton), QStringLiteral("Salva"),
                            QStringLiteral("Salva la scheda corrente in archivio."), &TfrmReferti::cmdSalvaClick));
    separator();
    row->addWidget(makeTool(QStringLiteral("cmdTrova"), icon(QStyle::SP_FileDialogContentsView),
                            QStringLiteral("Trova"), QStringLiteral("Trova una scheda in archivio."),
                            &TfrmReferti::cmdTrovaClick));
    // The attachment and export pictures are the staff card's own.
    row->addWidget(makeTool(QStringLiteral("cmdFile"), ui::paperClipPicture(), QStringLiteral("Allega file"),
                            QStringLiteral("Allega file alla scheda corrente."), &TfrmReferti::cmdFileClick));
    row->addWidget(makeTool(QStringLiteral("cmdStampa"), icon(QStyle::SP_FileDialogDetailedView),
                            QStringLiteral("Stampa"),
                            QStringLiteral("Stampa la scheda riepilogativa del progetto corrente."),
                            &TfrmReferti::cmdStampaClick));
    separator();
    row->addWidget(makeTool(QStringLiteral("cmdPrimo"), icon(QStyle::SP_MediaSkipBackward), QStringLiteral("Prima"),
                            QStringLiteral("Visualizza la prima scheda in archivio."), &TfrmReferti::cmdPrimoClick));
    row->addWidget(makeTool(QStringLiteral("cmdIndietro"), icon(QStyle::SP_ArrowLeft), QStringLiteral("Indietro"),
                            QStringLiteral("Visualizza la scheda precedente in archivio."),
                            &TfrmReferti::cmdIndietroClick));
    // This label is state as well as display. Its text is the 1-based position that saving and
    // moving start from, and an empty text marks a card that has no place in the archive yet.
    m_position = new QLabel(bar);
    m_position->setObjectName(QStringLiteral("lblPosizione"));
    m_position->setFont(look::verdanaPixels(16, true));
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setMinimumWidth(70);
    m_position->setStyleSheet(look::textColourStyle(look::CaptionBlue));
    row->addWidget(m_position);
    row->addWidget(makeTool(QStringLiteral("cmdAvanti"), icon(QStyle::SP_ArrowRight), QStringLiteral("Avanti"),
                            QStringLiteral("Visualizza la scheda successiva in archivio."),
                            &TfrmReferti::cmdAvantiClick));
    row->addWidget(makeTool(QStringLiteral("cmdUltimo"), icon(QStyle::SP_MediaSkipForward), QStringLiteral("Ultima"),
                            QStringLiteral("Visualizza l'ultima scheda in archivio."), &TfrmReferti::cmdUltimoClick));
    separator();
    row->addWidget(makeTool(QStringLiteral("cmdEsporta"), icon(QStyle::SP_ArrowDown), QStringLiteral("Esporta"),
                            QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
                            &TfrmReferti::cmdEsportaClick));
    row->addWidget(makeTool(QStringLiteral("cmdScaduti"), icon(QStyle::SP_MessageBoxWarning),
                            QStringLiteral("Scaduti"),
                            QStringLiteral("Visualizza il riepilogo dei progetti non ultimati alla data di scadenza."),
                            &TfrmReferti::cmdScadutiClick));
    row->addStretch();
    row->addWidget(makeTool(QStringLiteral("cmdGuida"), icon(QStyle::SP_DialogHelpButton), QStringLiteral("Guida"),
                            QStringLiteral("Visualizza la guida in linea."), &TfrmReferti::cmdGuidaClick));
    row->addWidget(makeTool(QStringLiteral("cmdEsci"), icon(QStyle::SP_DialogCloseButton), QStringLiteral("Esci"),
                            QStringLiteral("Esci da questa schermata di lavoro."), &TfrmReferti::cmdEsciClick));
    return bar;
}

// Chooses the widget by a fixed order of tests: the finished flag, then attachments, then
// multi-line texts, then plain line edits. An attachment therefore becomes a label even if the
// table marks it multi-line. Later code asks for the widget's class to know how to read or fill
// it, so a new kind of widget also needs a branch in fieldText and setFieldText.
QWidget *TfrmReferti::makeField(const CardField &card, QWidget *parent)
{
    const QString name = ProjectRecord::controlName(card.id);
    QWidget *widget = nullptr;
    if (card.id == Terminato) {
        m_terminato = new QCheckBox(card.caption, parent);
        m_terminato->setFont(captionFont());
        widget = m_terminato;
    } else if (card.place == CardPlace::Attachment) {
        // Attachment values live in hidden labels, so they travel with the card through fieldText
        // and setFieldText like other fields but can't be typed over.
        auto *label = new QLabel(parent);
        label->hide();
        widget = label;
    } else if (card.multiLine) {
        auto *memo = new QPlainTextEdit(parent);
        memo->setFont(fieldFont());
        // Tab moves on to the next field instead of putting a tab character into the text.
        memo->setTabChangesFocus(true);
        // However little room its section has, a text field shows three lines.
        memo->ensurePolished();
        // With a line spacing of 16, a frame of 1 and a document margin of 4, three lines need 48
        // + 2 + 8 = 58 pixels; the widget's own minimum is used if that is larger. The widget is
        // polished first so that the font metrics are those it will be drawn with.
        memo->setMinimumHeight(std::max(memo->minimumSizeHint().height(),
                                        3 * memo->fontMetrics().lineSpacing() + 2 * memo->frameWidth()
                                            + 2 * int(memo->document()->documentMargin())));
        widget = memo;
    } else {
        auto *edit = new QLineEdit(parent);
        edit->setFont(fieldFont());
        widget = edit;
    }
    widget->setObjectName(name);
    m_fields.insert(card.id, widget);
    return widget;
}

QWidget *TfrmReferti::buildHeader()
{
    QFrame *header = whitePanel(QStringLiteral("panTestata"), nullptr);
    m_editing->clearsHint(header);
    auto *grid = new QGridLayout(header);
    grid->setContentsMargins(14, 10, 14, 10);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    int row = 0;
    for (const CardField &card : cardFields()) {
        if (card.place != CardPlace::Header)
            continue;
        QWidget *widget = makeField(card, header);
        if (card.multiLine) {
            // The notes go into columns 2 and 3 and leave row alone, so the single-line fields
            // fill consecutive rows on the left wherever the notes stand in the table.
            grid->addWidget(caption(card.caption, header, widget), 0, 2, Qt::AlignLeft | Qt::AlignTop);
            // The notes keep to the height of the three fields beside them.
            widget->setMaximumHeight(96);
            grid->addWidget(widget, 0, 3, 3, 1);
        } else {
            grid->addWidget(caption(card.caption, header, widget), row, 0);
            grid->addWidget(widget, row, 1);
            ++row;
        }
    }
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 2);
    return header;
}

QWidget *TfrmReferti::buildSections()
{
    auto *area = new QWidget;
    m_editing->clearsHint(area);
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *tabs = new QHBoxLayout;
    tabs->setContentsMargins(8, 0, 8, 0);
    tabs->setSpacing(4);
    m_sections = new QStackedWidget(area);
    m_sections->setObjectName(QStringLiteral("panSezioni"));
    m_sections->setStyleSheet(QStringLiteral("QStackedWidget#panSezioni { background: white;"
                                             " border: 1px solid %1; border-radius: 6px; }")
                                  .arg(look::PanelBorder.name()));
    // The order of this loop fixes the page order in the stack, which the section shortcuts rely
    // on. The maps are keyed by the section's enum value instead, so they don't depend on that
    // order.
    for (CardSection section : AllSections) {
        const QString name = sectionName(section);
        const int key = static_cast<int>(section);

        // Each section has two tabs: the clickable _A picture for when it is in the background,
        // and the plain _B label for when it is in front. showSection decides which of the pair is
        // visible.
        auto *tabA = new ui::PictureButton(QStringLiteral("btn") + name + QStringLiteral("_A"), area);
        tabA->setPixmap(sectionTabPixmap(sectionCaption(section), false));
        tabA->setAccessibleName(sectionCaption(section));
        connect(tabA, &ui::PictureButton::clicked, this, [this, section] { showSection(section); });
        auto *tabB = new QLabel(area);
        tabB->setObjectName(QStringLiteral("btn") + name + QStringLiteral("_B"));
        tabB->setPixmap(sectionTabPixmap(sectionCaption(section), true));
        tabs->addWidget(tabA);
        tabs->addWidget(tabB);
        m_tabsA.insert(key, tabA);
        m_tabsB.insert(key, tabB);

        // A section taller than the room the window leaves it scrolls on its
        // own: the toolbar, the header and the hint bar stay in view.
        QWidget *panel = buildSectionPanel(section);
        QScrollArea *area = ui::scrollingArea(panel);
        area->setMinimumHeight(sectionLeastHeight);
        m_sections->addWidget(area);
        // The map keeps the scroll area, not the panel inside it, because the scroll area is the
        // stack's page and setCurrentWidget accepts only pages.
        m_panels.insert(key, area);
    }
    tabs->addStretch();
    column->addLayout(tabs);
    column->addWidget(m_sections, 1);
    return area;
}

// A section lays out its fields from the card's field table: short fields two
// to a row, long ones across the row, multi-line ones sharing the height.
QWidget *TfrmReferti::buildSectionPanel(CardSection section)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("pan") + sectionName(section));
    m_editing->clearsHint(panel);
    auto *grid = new FixedRowsGrid(panel);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(9);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    int row = 0;
    int halfColumn = 0; // 0: the next short field starts a row; 2: it goes beside the last one
    // Short, short, short, multi-line is laid out like this: the first two share row 0, the third
    // takes the left half of row 1, and the multi-line field closes that row and goes to row 2.
    for (const CardField &card : cardFields()) {
        if (card.place != CardPlace::Section || card.section != section)
            continue;
        QWidget *widget = makeField(card, panel);
        // The limit is inclusive: a field of 50 characters takes half a row, one of 51 the full
        // width.
        const bool isShort = !card.multiLine && card.id != Terminato && ProjectRecord::maxLength(card.id) <= 50;
        if (isShort) {
            QWidget *cell = widget;
            // The field and its import button are wrapped in one cell, so the grid still places a
            // single widget. The caption below stays tied to the field itself, not to the wrapper.
            if (card.id == Responsabile) {
                cell = new QWidget(panel);
                auto *pair = new QHBoxLayout(cell);
                pair->setContentsMargins(0, 0, 0, 0);
                pair->addWidget(widget, 1);
                auto *import = new ui::PictureButton(QStringLiteral("impResponsabile"), cell);
                import->setPixmap(ui::badgePicture(26, look::SteelBlue, QStringLiteral("↓")));
                m_editing->hint(import, QStringLiteral("Importa i dati dall'archivio anagrafico dei lavoratori."));
                connect(import, &ui::PictureButton::clicked, this, &TfrmReferti::impResponsabileClick);
                pair->addWidget(import);
            }
            grid->addWidget(caption(card.caption, panel, widget), row, halfColumn);
            grid->addWidget(cell, row, halfColumn + 1);
            if (halfColumn == 2) {
                halfColumn = 0;
                ++row;
            } else {
                halfColumn = 2;
            }
            continue;
        }
        // A field that needs the full width can't share a row whose left half is taken, so that
        // row is closed first; otherwise the two would overlap.
        if (halfColumn == 2) {
            halfColumn = 0;
            ++row;
        }
        // The check box shows its caption itself, so it gets no label and starts in the field
        // column.
        if (card.id == Terminato) {
            grid->addWidget(widget, row, 1, 1, 3, Qt::AlignLeft);
        } else if (card.multiLine) {
            grid->addWidget(caption(card.caption, panel, widget), row, 0, Qt::AlignTop | Qt::AlignLeft);
            grid->addWidget(widget, row, 1, 1, 3);
            grid->setRowStretch(row, 1);
        } else {
            grid->addWidget(caption(card.caption, panel, widget), row, 0);
            grid->addWidget(widget, row, 1, 1, 3);
        }
        ++row;
    }
    // A last row that is only half filled still counts as used. Without this, the stretch given to
    // the row after the fields would land on that row.
    if (halfColumn == 2)
        ++row;
    // Sections without a multi-line field keep their fields at the top.
    bool stretches = false;
    for (int r = 0; r < row; ++r)
        stretches = stretches || grid->rowStretch(r) > 0;
    if (!stretches)
        grid->setRowStretch(row, 1);
    return panel;
}

void TfrmReferti::setUpFieldEditing()
{
    for (const CardField &card : cardFields()) {
        QWidget *widget = field(card.id);
        // The key filter goes on each line edit, not just on the dates; eventFilter picks out the
        // two date fields by id and lets the keys of the others pass.
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            m_editing->highlight(edit);
            edit->installEventFilter(this); // date keys
        } else if (qobject_cast<QPlainTextEdit *>(widget)) {
            m_editing->highlight(widget);
        }
    }

    for (Id amount : {CostoPrev, TotCosti}) {
        // The unchecked cast holds only as long as the table keeps these fields single-line, since
        // makeField would otherwise build a QPlainTextEdit. The same goes for the participants and
        // the dates below.
        auto *edit = static_cast<QLineEdit *>(field(amount));
        edit->setAlignment(Qt::AlignRight);
        m_editing->amountKeys(edit);
        m_editing->normalizeAmountOnExit(edit);
    }
    auto *participants = static_cast<QLineEdit *>(field(TotMembri));
    participants->setAlignment(Qt::AlignCenter);
    m_editing->digitsOnly(participants);
    m_editing->zeroWhenEmpty(participants);

    for (Id date : {DataInizio, DataScade}) {
        auto *edit = static_cast<QLineEdit *>(field(date));
        // Read-only stops typing, not setText, so the picker and a loaded record can still fill
        // the field. Key presses still reach the filter, which turns them into clearing or opening
        // the calendar.
        edit->setReadOnly(true);
        m_editing->hint(edit, QStringLiteral("Premi un tasto qualsiasi per importare una data dal calendario."));
    }
    // Short fields keep a width that suits their contents.
    for (Id small : {DataInizio, DataScade, CostoPrev, TotCosti})
        field(small)->setMaximumWidth(170);
    participants->setMaximumWidth(80);

    // After the filters: what the amounts and the count keep of a paste
    // follows them. A stored or computed text shows whole.
    for (const CardField &card : cardFields()) {
        QWidget *widget = field(card.id);
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget))
            m_editing->keepsToArchive(widget, typingLimit(card.id));
    }
}

// --- Keys of the card's fields ---------------------------------------------------

bool TfrmReferti::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Count is the fallback for a line edit that isn't in m_fields; it matches neither date, so
    // its keys pass through untouched.
    const auto id = static_cast<Id>(m_fields.key(edit, Count));

    if (id == DataInizio || id == DataScade) {
        // Returning true uses the key up, so a key that clears the date or opens the calendar does
        // nothing else. PassOn returns false and the key goes its normal way.
        switch (dateFieldKeyAction(key->key())) {
        case DateKeyAction::Clear:
            edit->clear();
            return true;
        case DateKeyAction::OpenPicker:
            openDatePicker(id);
            return true;
        case DateKeyAction::PassOn:
            return false;
        }
    }
    return false;
}

void TfrmReferti::openDatePicker(ProjectField::Id dateField)
{
    TfrmCalendario picker(this);
    picker.setMemory(pickerMemoryFor(dateField));
    // The target comes from the picker, which derives it from the memory text set above, and not
    // from dateField directly. pickerMemoryFor therefore has to name the same field.
    picker.onDateImported = [this](Id target, const QString &dateText) { setFieldText(target, dateText); };
    ui::runModal(picker);
}

// --- The card and its record -------------------------------------------------------

QString TfrmReferti::fieldText(ProjectField::Id id) const
{
    QWidget *widget = field(id);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        // Unedited, a text goes back exactly as it was put on screen: every
        // stored byte, whatever its line breaks.
        if (!memo->document()->isModified())
            return m_memoTexts.value(id);
        // toRawText leaves Qt's own paragraph separators (U+2029) in the text instead of turning
        // them into newlines, so the conversion to record text sees the line structure as the
        // editor holds it.
        return recordTextFromEditor(memo->document()->toRawText());
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    // The finished check box ends up here and gives an empty string; code that needs its state
    // reads m_terminato instead.
    return {};
}

void TfrmReferti::setFieldText(ProjectField::Id id, const QString &text)
{
    QWidget *widget = field(id);
    if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        // The exact text is kept beside the editor's version, because the conversion for the
        // editor need not be reversible. fieldText hands this copy back until the user edits the
        // memo.
        m_memoTexts.insert(id, text);
        m_editing->putText(memo, editorTextFromRecord(text));
        // Clearing the flag comes after the text is put in, since replacing text can mark the
        // document as modified. A flag left set would make fieldText rebuild the text from the
        // editor instead of returning the stored one.
        memo->document()->setModified(false);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
}

ProjectRecord TfrmReferti::cardToRecord() const
{
    // The record starts fresh and gets only what the table lists, so a value without an entry in
    // cardFields() would not survive a load and save.
    ProjectRecord record;
    for (const CardField &card : cardFields()) {
        if (card.id == Terminato)
            record.setFinished(m_terminato->isChecked());
        else
            record.setValue(card.id, fieldText(card.id));
    }
    return record;
}

void TfrmReferti::putRecord(const ProjectRecord &record)
{
    // Attachment values are trimmed on their way in, while other texts go in as the record gives
    // them.
    for (const CardField &card : cardFields()) {
        if (card.id == Terminato)
            m_terminato->setChecked(record.isFinished());
        else if (card.place == CardPlace::Attachment)
            setFieldText(card.id, Trim(record.value(card.id)));
        else
            setFieldText(card.id, record.value(card.id));
    }
}

void TfrmReferti::clearCard()
{
    putRecord(newCardRecord());
    showSection(CardSection::Descrizione);
    m_position->clear();
    // An empty position and no stored record go together: they tell saveCard that this card does
    // not come from the archive.
    m_shownCard.reset();
    rememberCardOnScreen();
    // showSection has just moved the focus to the section's own field, so the focus on the name
    // has to be set after it.
    field(Nome)->setFocus();
}

void TfrmReferti::rememberCardOnScreen()
{
    // The snapshot is read back from the widgets, not copied from the record that was loaded.
    // Whatever the widgets or the trimming altered on the way in then doesn't count as a change by
    // the user.
    m_cardPutOnScreen = cardToRecord();
}

// True means the caller may replace the card. Yes depends on the save, so a refused or failed one
// keeps the card on screen; No leaves the edited fields as they are and relies on the caller to
// overwrite them; Cancel stays.
bool TfrmReferti::mayLeaveCard()
{
    if (!hasUnsavedChanges(cardToRecord(), m_cardPutOnScreen))
        return true;
    switch (ui::questionWithCancel(unsavedChangesQuestion())) {
    case ui::Answer::Yes:
        return saveCard();
    case ui::Answer::No:
        return true;
    case ui::Answer::Cancel:
        break;
    }
    return false;
}

bool TfrmReferti::refusesFieldStorage()
{
    // Stops at the first field with a problem, after warning and moving the focus there, so the
    // user deals with one at a time. True means the save must not go on.
    for (const CardField &card : cardFields()) {
        if (card.place == CardPlace::Attachment || card.id == Terminato)
            continue;
        // An amount as stored goes back as it was; one the user changed
        // must be one.
        const QString text = fieldText(card.id);
        // An old amount that no longer passes as a number, say "n.d.", gives false while it is
        // untouched and true once the user changes it to "n.d.1". For fields that are not amounts
        // it is false either way.
        const bool amountChanged =
            (card.id == CostoPrev || card.id == TotCosti) && text != m_cardPutOnScreen.value(card.id);
        const std::optional<QString> problem = fieldStorageProblem(
            fieldCaption(card.caption), text, ProjectRecord::maxLength(card.id), amountChanged);
        if (!problem)
            continue;
        ui::warning(*problem);
        // The section has to come forward before the focus is set, or the cursor would go to a
        // field on a hidden page. Header fields are in view anyway.
        if (card.place == CardPlace::Section)
            showSection(card.section);
        field(card.id)->setFocus();
        return true;
    }
    return false;
}

void TfrmReferti::showSection(CardSection section)
{
    // Hide before showing, so that the tab row never holds six tabs at once.
    const int chosen = static_cast<int>(section);
    // This pass hides the chosen section's _A tab and the _B tabs of the others. The chosen _B and
    // the remaining _A tabs are then shown, which leaves one tab for each section.
    for (CardSection each : AllSections) {
        const int key = static_cast<int>(each);
        if (each == section)
            m_tabsA.value(key)->hide();
        else
            m_tabsB.value(key)->hide();
    }
    m_tabsB.value(chosen)->show();
    for (CardSection each : AllSections) {
        if (each != section)
            m_tabsA.value(static_cast<int>(each))->show();
    }
    m_sections->setCurrentWidget(m_panels.value(chosen));
    // Changing section also moves the focus, so a caller that wants the cursor elsewhere must set
    // it after this call, as clearCard and refusesFieldStorage do.
    field(sectionFocusField(section))->setFocus();
}

void TfrmReferti::setArchive(const QString &filePath, const QString &title)
{
    // Only the path and title change here; the fields keep the previous card until showEvent
    // clears them. The archive should therefore be set before the screen is shown.
    m_file->setText(filePath);
    setWindowTitle(title);
}

QString TfrmReferti::filePath() const
{
    // The path is read from the label at each use, so a file object made after setArchive works on
    // the new year without anything else to refresh.
    return Trim(m_file->text());
}

void TfrmReferti::setResponsible(const QString &name, const QString &contact)
{
    setFieldText(Responsabile, name);
    setFieldText(Recapito, contact);
}

// --- Saving and duplicating ---------------------------------------------------------

void TfrmReferti::cmdNuovoClick()
{
    if (mayLeaveCard()) {
        clearCard();
        ui::announce(this, ui::newCardAnnouncement());
    }
}

void TfrmReferti::cmdSalvaClick()
{
    saveCard();
}

bool TfrmReferti::saveCard()
{
    // The record is taken once, before the checks, and that same copy is checked and saved. The
    // checks run from the card as a whole to the single fields, and either can end the save before
    // the file is touched.
    const ProjectRecord record = cardToRecord();
    if (const std::optional<Verdict> verdict = checkProjectCardForSave(record)) {
        ui::show(*verdict, *this, [this](const QString &section) {
            // A section name that isn't recognised leaves the current section in front.
            if (const std::optional<CardSection> named = sectionNamed(section))
                showSection(*named);
        });
        return false;
    }
    if (refusesFieldStorage())
        return false;

    // The file is passed as a factory, so it is built only when the save asks for it. m_shownCard
    // goes along as the record this card was loaded from or last saved as, and the question has a
    // second wording for when it is put again.
    const CardOutcome<ProjectRecord> outcome = saveCardOnScreen(
        [this] { return ProjectFile(filePath()); }, m_position->text(), record, m_shownCard,
        [](bool again) {
            return ui::questionDefaultNo(again ? cardChangedAgainQuestion() : cardChangedMeanwhileQuestion());
        },
        projectCardBoxes());
    showOutcome(outcome);
    // Success is judged by outcome.saved alone. By then showOutcome has updated the position and
    // the snapshot, which mayLeaveCard's callers count on when they go on after a Yes.
    return outcome.saved.has_value();
}

void TfrmReferti::cmdDuplicaClick()
{
    // Without a position there is no stored card to copy from: the screen already holds a new one.
    if (Trim(m_position->text()).isEmpty()) {
        ui::warning(ArchiveTexts::DuplicateNeedsStoredCard);
        return;
    }
    // Only the attachments are emptied; the other fields stay on screen and become the content of
    // the new card.
    for (const CardField &card : cardFields()) {
        if (card.place == CardPlace::Attachment)
            setFieldText(card.id, QString());
    }
    m_position->clear();
    m_shownCard.reset();
    // The duplicate is a new card with everything typed: leaving it asks.
    m_cardPutOnScreen = newCardRecord();
    showSection(CardSection::Descrizione);
    field(Nome)->setFocus();
    ui::information(ArchiveTexts::Duplicated);
}

// --- Navigation ----------------------------------------------------------------------

void TfrmReferti::showCard(ProjectFile &file, qint64 index)
{
    showPickedCard(file.ReadAt(index), index);
}

void TfrmReferti::move(CardMove cardMove)
{
    // The position label and file path are read inside the lambda, at each call. If the card gains
    // position 8 through the save below, the second call moves from 8 and not from the empty text
    // the first one saw.
    const auto moveNow = [this, cardMove] {
        return moveCard([this] { return ProjectFile(filePath()); }, cardMove, m_position->text(),
                        projectCardBoxes());
    };
    // This first result only tells whether there is a card to go to. Nothing on screen changes
    // until showOutcome, so returning after a Cancel leaves the current card as it was.
    CardOutcome<ProjectRecord> outcome = moveNow();
    // A move that shows no other card drops nothing.
    if (outcome.show && hasUnsavedChanges(cardToRecord(), m_cardPutOnScreen)) {
        if (!mayLeaveCard())
            return;
        // A save may have given the card a position: the move starts there.
        outcome = moveNow();
    }
    showOutcome(outcome);
}

void TfrmReferti::showOutcome(const CardOutcome<ProjectRecord> &outcome)
{
    // The screen is brought up to date first, and notices and the final box come last, so the user
    // reads them over the card they refer to.
    if (outcome.clearPosition)
        m_position->clear();
    if (outcome.show) {
        // outcome.position counts from 1 and showPickedCard takes an index from 0: position 5 goes
        // in as index 4, and the label shows 5 again.
        showPickedCard(*outcome.show, outcome.position - 1);
        announceCard(outcome.position, outcome.count);
    }
    if (outcome.saved) {
        // After a save the fields are left as they stand. Only the stored record, the position and
        // the snapshot move on, so the card counts as unchanged from here.
        m_shownCard = outcome.saved;
        m_position->setText(QString::number(outcome.position));
        rememberCardOnScreen();
    }
    for (const QString &notice : outcome.notices)
        ui::show(ui::BoxKind::Warning, notice);
    if (outcome.box)
        ui::show(outcome.box->kind, outcome.box->text);
}

void TfrmReferti::showPickedCard(const ProjectRecord &record, qint64 index)
{
    // The card as the list screen read it when it checked it against its line.
    putRecord(record);
    m_position->setText(QString::number(index + 1));
    // m_shownCard keeps the record as it was read, for the next save to work from, whereas the
    // snapshot below holds what the widgets give back. The two can differ, for example in
    // untrimmed attachment values.
    m_shownCard = record;
    rememberCardOnScreen();
}

void TfrmReferti::announceCard(qint64 position, qint64 count)
{
    // Callers that don't know the count pass 0. If the file can't be read, the card is still
    // announced, since a failure here shouldn't disturb a card already on screen.
    if (count <= 0) { // a card picked from a list: the count is read here
        try {
            ProjectFile file(filePath());
            file.Open();
            count = file.Count();
        } catch (const ArchiveAccessError &) {
            count = 0; // said without it
        }
    }
    ui::announce(this, ui::cardAnnouncement(position, count, fieldText(Nome)));
}

// --- The screens the card opens ------------------------------------------------------

void TfrmReferti::cmdTrovaClick()
{
    TfrmTrovaProgetti screen(this);
    screen.setFilePath(filePath());
    // The question about unsaved changes comes while the list is still open, and Cancel leaves the
    // card untouched. The list gives a 0-based index, so index 0 is announced as card 1.
    screen.onProjectPicked = [this](const ProjectRecord &record, qint64 index) {
        if (mayLeaveCard()) {
            showPickedCard(record, index);
            announceCard(index + 1, 0);
        }
    };
    ui::runModal(screen);
}

void TfrmReferti::cmdScadutiClick()
{
    TfrmProgettiScaduti screen(this);
    screen.setFilePath(filePath());
    // The pick goes through the same steps as in cmdTrovaClick, so a change to how a picked card
    // is taken over belongs in both.
    screen.onProjectPicked = [this](const ProjectRecord &record, qint64 index) {
        if (mayLeaveCard()) {
            showPickedCard(record, index);
            announceCard(index + 1, 0);
        }
    };
    ui::runModal(screen);
}

void TfrmReferti::cmdEsportaClick()
{
    TfrmExpReferti screen(this);
    screen.setFilePath(filePath());
    ui::runModal(screen);
}

// The RTF sheet is made from the card as it stands on screen, saved or not.
void TfrmReferti::cmdStampaClick()
{
    TfrmCreaRTF screen(this);
    // The export window acts only on this exact context; with another text its button would do
    // nothing.
    screen.setMemory(QStringLiteral("referti"));
    screen.setProjectCard(cardToRecord());
    ui::runModal(screen);
}

void TfrmReferti::cmdFileClick()
{
    // The attachments are taken from the screen, not from the file, so ones added but not yet
    // saved are there to edit again.
    const AttachmentSet current = AttachmentSet::fromRecord(cardToRecord()).trimmed();
    const std::optional<AttachmentSet> edited =
        editAttachments(current, AttachmentOwner::ProjectCard, this);
    if (!edited)
        return;
    // A blank record serves only to carry the edited set back to the field table. Just the
    // attachment labels are filled from it, so the typed fields keep their contents. Nothing is
    // written to the archive here: the change counts as unsaved until the card is saved.
    ProjectRecord applied;
    edited->writeTo(applied);
    for (const CardField &card : cardFields()) {
        if (card.place == CardPlace::Attachment)
            setFieldText(card.id, applied.value(card.id));
    }
}

void TfrmReferti::impResponsabileClick()
{
    TfrmTrovaIstruttori screen(this);
    screen.setMemory(QStringLiteral("referti"));
    // Picking a person overwrites both the responsible and the contact field; closing the list
    // without a pick leaves them alone.
    screen.onResponsiblePicked = [this](const QString &name, const QString &contact) {
        setResponsible(name, contact);
    };
    ui::runModal(screen);
}

void TfrmReferti::cmdGuidaClick()
{
    showArchiveHelp(this);
}

// --- Showing and closing -------------------------------------------------------------

void TfrmReferti::showEvent(QShowEvent *event)
{
    // Work on a year always starts on a new card; a window restored by the
    // system keeps its card.
    if (!event->spontaneous())
        clearCard();
    QWidget::showEvent(event);
}

void TfrmReferti::closeEvent(QCloseEvent *event)
{
    // The event is ignored in either case, so Qt doesn't close the window itself. If the user may
    // leave, returnToStart changes the screen; if not, the card simply stays open.
    event->ignore();
    if (mayLeaveCard())
        ui::returnToStart(this);
}
