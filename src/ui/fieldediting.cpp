/*
 * Gives the fields of a card screen their editing behaviour through one event filter. The set-up
 * methods record what each field wants in m_behaviours, and behaviourOf installs the filter the
 * first time a field is named; eventFilter then looks the field up and applies its rules to keys,
 * focus, mouse and paste events. Fields kept to the archive are also watched through their text
 * signals, which lead to fitLineEdit or fitMemo and from there to fitInserted. m_putting and
 * m_fitting mark changes made by the program, so that these are not fitted again. Messages for the
 * user end up in the shared HintBar.
 */
#include "ui/fieldediting.h"

#include "ui/spokencontrols.h"

#include "art/look.h"
#include "records/archiveletters.h"
#include "records/texthelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace ui {

namespace {

constexpr int highlightMargin = 4;
constexpr int hintBarHeight = 26;

// The name of a field without its control prefix ("txtCognome" -> "Cognome").
QString bareName(const QString &objectName)
{
    // At most one prefix goes, and names with other prefixes stay whole: "cboCitta" remains
    // "cboCitta".
    for (const char *prefix : {"txt", "chk", "lbl"}) {
        if (objectName.startsWith(QLatin1String(prefix)))
            return objectName.mid(3);
    }
    return objectName;
}

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A key that puts a character into the field (not a shortcut such as paste).
bool typesCharacter(const QKeyEvent *event)
{
    // With Ctrl or Meta held the key is a shortcut, which the typing limit must let through.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString text = event->text();
    return !text.isEmpty() && text.front().isPrint();
}

// The keypad's decimal key: a point on most layouts, a comma on some, and
// Delete with Num Lock off (which stays Delete).
bool isKeypadDecimal(const QKeyEvent *event)
{
    return (event->modifiers() & Qt::KeypadModifier)
        && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma);
}

bool isAmountCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
}

// Whether one more typed character would make the text longer than `limit`;
// a selection is replaced by what is typed.
bool typingWouldExceed(const QLineEdit *edit, int limit)
{
    // With a limit of 5 and "12345" in the field, a key is refused; with "45" selected, 5 - 2 = 3
    // is below 5 and the key passes, as it replaces the selection.
    return edit->text().size() - edit->selectedText().size() >= limit;
}

// Focus moves caused by a popup or by another window (a message box) do not
// mean that the user left the field.
bool leavesField(const QFocusEvent *event)
{
    return event->reason() != Qt::PopupFocusReason
        && event->reason() != Qt::ActiveWindowFocusReason;
}

// Moves over a field reach the area behind it too; only the area's own
// background empties the hint bar.
bool isOverAreaItself(QWidget *area, QEvent *event)
{
    // Entering is not moving: a window that appears under the pointer keeps
    // its ready message.
    if (event->type() != QEvent::MouseMove)
        return false;
    const QPoint position = static_cast<QMouseEvent *>(event)->position().toPoint();
    return area->childAt(position) == nullptr;
}

} // namespace

HighlightRect::HighlightRect(QWidget *parent)
    : QWidget(parent)
{
    // The rectangle reaches beyond the field, so mouse moves over that rim must pass to what lies
    // behind it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void HighlightRect::surround(QWidget *field)
{
    // Geometry is in the parent's coordinates, so the rectangle and the field need the same
    // parent, as does stackUnder. A field at (100, 50) of 200 x 24 gives a rectangle at (96, 46)
    // of 208 x 32.
    setGeometry(field->geometry().adjusted(-highlightMargin, -highlightMargin,
                                           highlightMargin, highlightMargin));
    stackUnder(field);
}

void HighlightRect::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(Qt::yellow));
    // The border fades from yellow into white.
    for (int i = 0; i < highlightMargin / 2; ++i) {
        // With a margin of 4 there are two rings: the outer has blue 1.0 (white), the inner 0.5
        // (pale yellow). A margin of 8 or more would take blue below 0, outside the range fromRgbF
        // accepts.
        const QColor shade = QColor::fromRgbF(1.0, 1.0, 1.0 - 0.5 * i);
        painter.setPen(shade);
        painter.drawRect(rect().adjusted(i, i, -i - 1, -i - 1));
    }
}

HintBar::HintBar(const QString &readyMessage, QWidget *parent)
    : QFrame(parent), m_text(new QLabel(readyMessage, this))
{
    setObjectName(QStringLiteral("shpInfo"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, look::HintBlue);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    m_text->setObjectName(QStringLiteral("panInfo"));
    m_text->setFont(look::tahoma(12));
    m_text->setPalette(colours);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->addWidget(m_text);
}

QSize HintBar::sizeHint() const
{
    // Only the height has a floor, since the width given here is 0: a hint 20 high becomes 26, one
    // 30 high stays 30.
    return QFrame::sizeHint().expandedTo(QSize(0, hintBarHeight));
}

QSize HintBar::minimumSizeHint() const
{
    return QFrame::minimumSizeHint().expandedTo(QSize(0, hintBarHeight));
}

QString HintBar::text() const
{
    return m_text->text();
}

void HintBar::setText(const QString &text)
{
    // Mouse moves set the same hint again and again; without this check each of them would also
    // call hintBarChanged.
    if (text == m_text->text())
        return;
    m_text->setText(text);
    hintBarChanged(this, text);
}

FieldEditing::FieldEditing(QWidget *screen, HintBar *hintBar)
    : QObject(screen), m_screen(screen), m_hintBar(hintBar)
{
    // The signal covers the whole application, so followFocus has to sort out the focus moves that
    // concern this screen.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { followFocus(now); });
}

void FieldEditing::followFocus(QWidget *now)
{
    // A focus that leaves for another window (a message box) keeps the
    // highlight; a focus that moves on this screen, also one set while a box
    // was up, leaves only the new field's highlight on view.
    if (!now || !(now == m_screen || m_screen->isAncestorOf(now)))
        return;
    for (auto it = m_behaviours.cbegin(); it != m_behaviours.cend(); ++it) {
        HighlightRect *rect = it.value().highlight;
        if (!rect)
            continue;
        // The keys are stored as QObject, but behaviourOf puts in widgets only, which makes the
        // cast valid.
        auto *field = static_cast<QWidget *>(it.key());
        // A field that contains the focused widget counts as focused too, as when an editable
        // combo's inner line edit has the focus.
        rect->setVisible(field == now || field->isAncestorOf(now));
    }
}

// Gives the field's entry, creating it on first use together with the event filter and the
// clean-up for when the field is destroyed. The reference points into the hash: use it at once,
// because adding another field may move the entries.
FieldEditing::Behaviour &FieldEditing::behaviourOf(QWidget *field)
{
    if (!m_behaviours.contains(field)) {
        field->installEventFilter(this);
        connect(field, &QObject::destroyed, this, [this, field] { m_behaviours.remove(field); });
    }
    return m_behaviours[field];
}

// The rectangle is created as a sibling of the field, so the field must already have its parent
// and its object name. It starts hidden and shows with the next focus change.
HighlightRect *FieldEditing::highlight(QWidget *field)
{
    auto *rect = new HighlightRect(field->parentWidget());
    rect->setObjectName(QStringLiteral("eff") + bareName(field->objectName()));
    rect->surround(field);
    behaviourOf(field).highlight = rect;
    return rect;
}

void FieldEditing::hint(QWidget *control, const QString &text)
{
    // Without tracking, a widget gets move events only while a mouse button is down, and the hint
    // would not show on plain hovering.
    control->setMouseTracking(true);
    behaviourOf(control).hint = text;
    // What the hint bar shows a sighted user, a screen reader says.
    control->setAccessibleDescription(text);
}

void FieldEditing::clearsHint(QWidget *area)
{
    area->setMouseTracking(true);
    behaviourOf(area).clearsHint = true;
}

void FieldEditing::enterChain(const QList<QWidget *> &fields)
{
    // The remainder closes the ring: with three fields, 0 leads to 1, 1 to 2, and 2 to (2 + 1) % 3
    // = 0. An empty list does nothing.
    for (int i = 0; i < fields.size(); ++i)
        behaviourOf(fields[i]).next = fields[(i + 1) % fields.size()];
}

void FieldEditing::digitsOnly(QWidget *field)
{
    // digitsOnly and amountKeys write the same setting, so the later call wins; the two release
    // shapings share one in the same way.
    behaviourOf(field).keyFilter = Behaviour::Digits;
}

void FieldEditing::amountKeys(QWidget *field)
{
    behaviourOf(field).keyFilter = Behaviour::Amount;
}

void FieldEditing::upperTrimOnRelease(QWidget *field)
{
    behaviourOf(field).shaping = Behaviour::UpperTrim;
}

void FieldEditing::trimOnRelease(QWidget *field)
{
    behaviourOf(field).shaping = Behaviour::TrimOnly;
}

void FieldEditing::zeroWhenEmpty(QWidget *field)
{
    behaviourOf(field).zeroWhenEmpty = true;
}

void FieldEditing::normalizeAmountOnExit(QWidget *field)
{
    behaviourOf(field).normalizeAmount = true;
}

void FieldEditing::typingLimit(QLineEdit *field, int limit)
{
    // The edit's own maximum would cut the texts the program puts in.
    field->setMaxLength(32767);
    // Enforced in eventFilter at each key press. A limit of 0 means no limit of its own.
    behaviourOf(field).typingLimit = limit;
}

// Sets up the fitting by kind of field: a line edit, or a combo's inner one, goes through
// fitLineEdit, a multi-line field through fitMemo. A combo that is not editable has no line edit
// and gets no fitting. Call it once per field, since each call adds its connections again.
void FieldEditing::keepsToArchive(QWidget *field, int limit, bool dropsBlanks)
{
    Behaviour &behaviour = behaviourOf(field);
    behaviour.archiveLimit = limit;
    behaviour.dropsBlanks = dropsBlanks;
    QLineEdit *edit = qobject_cast<QLineEdit *>(field);
    if (auto *combo = qobject_cast<QComboBox *>(field))
        edit = combo->lineEdit();
    if (edit) {
        // Not for a combo: eventFilter treats a field with a typing limit as a QLineEdit, which a
        // combo is not.
        if (edit == field)
            typingLimit(edit, limit);
        m_lastTexts.insert(edit, edit->text());
        // QLineEdit emits textEdited before textChanged, so fitLineEdit still finds the text from
        // before the edit here. The handler reads the field and not the signal's argument, because
        // a fit may have replaced the text in between.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { m_lastTexts.insert(edit, edit->text()); });
        connect(edit, &QLineEdit::textEdited, this, [this, field, edit] { fitLineEdit(field, edit); });
        connect(edit, &QObject::destroyed, this, [this, edit] { m_lastTexts.remove(edit); });
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(field)) {
        // This signal comes while the document is still changing, so the place is only noted here
        // and the fitting waits for textChanged. Pure deletions add nothing and are not noted.
        connect(memo->document(), &QTextDocument::contentsChange, this,
                [this, memo](int position, int, int added) {
                    if (!m_putting && !m_fitting && added > 0)
                        m_memoChanges.insert(memo, {position, added});
                });
        connect(memo, &QPlainTextEdit::textChanged, this, [this, field, memo] {
            // Taking the entry out means that a later textChanged without a noted insertion, such
            // as a change of the fitting itself, finds (0, 0) and does nothing.
            const auto change = m_memoChanges.take(memo);
            if (change.second > 0)
                fitMemo(field, memo, change.first, change.second);
        });
    }
}

void FieldEditing::putText(QWidget *field, const QString &text)
{
    // The flag is what keeps a multi-line field from fitting this text; a line edit sends no
    // textEdited for setText anyway. The earlier value is put back, so nested calls do not clear
    // it too soon.
    const bool wasPutting = std::exchange(m_putting, true);
    setTextOf(field, text);
    m_putting = wasPutting;
}

namespace {

int storedLength(QStringView text, bool lineBreaksCountTwo)
{
    // "a\nb" has 3 characters and counts 4 when line breaks count two.
    return int(text.size() + (lineBreaksCountTwo ? text.count(u'\n') : 0));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

QString FieldEditing::fitInserted(const Behaviour &behaviour, const QString &before, const QString &inserted,
                                  const QString &after, bool lineBreaksCountTwo)
{
    // Letters are converted before the filters and the length are applied, so both judge the
    // characters that would really be stored.
    const ArchiveLetters letters = toArchiveLetters(inserted);
    QString kept;
    for (const QChar c : letters.text) {
        if (behaviour.keyFilter == Behaviour::Digits && !isDigit(c))
            continue;
        if (behaviour.keyFilter == Behaviour::Amount && !isAmountCharacter(c))
            continue;
        if (behaviour.dropsBlanks && c.isSpace())
            continue;
        kept += c;
    }
    // With a limit of 10, 4 characters before and 3 after, 3 may go in: "abcdef" is kept as "abc".
    // If the surrounding text alone is over the limit, the room is 0 and nothing is kept.
    const int room = std::max(0, behaviour.archiveLimit - storedLength(before, lineBreaksCountTwo)
                                     - storedLength(after, lineBreaksCountTwo));
    bool cut = false;
    while (storedLength(kept, lineBreaksCountTwo) > room) {
        // A character made of a surrogate pair goes as a whole; cutting only its second half would
        // leave an invalid text.
        kept.chop(kept.size() >= 2 && kept.back().isLowSurrogate() ? 2 : 1);
        cut = true;
    }
    // Only one message fits in the bar, and changed letters come before a cut. Characters dropped
    // by a key filter or as blanks bring no message.
    if (m_hintBar && !letters.changes.isEmpty())
        m_hintBar->setText(archiveLettersHint(letters.changes));
    else if (m_hintBar && cut)
        m_hintBar->setText(fieldLimitHint(behaviour.archiveLimit));
    return kept;
}

// Finds what the user just put in by comparing the text with the one in m_lastTexts, and replaces
// only that part with what fitInserted keeps. From "12345" to "12ab345" with the cursor at 4, the
// suffix is "345", the prefix "12" and the insertion "ab".
void FieldEditing::fitLineEdit(QWidget *field, QLineEdit *edit)
{
    if (m_fitting || m_putting)
        return;
    const QString before = m_lastTexts.value(edit);
    const QString now = edit->text();
    // The text put in ends at the cursor; around it, what was there before.
    const qsizetype cursor = edit->cursorPosition();
    // The suffix may not reach back over the cursor. When "a" is typed in the middle of "aa", the
    // cursor at 2 allows a suffix of 1, so the insertion is found at position 1; without that
    // bound it would be found at 0 and the cursor would end up there.
    qsizetype suffix = 0;
    while (suffix < before.size() && suffix < now.size() - cursor
           && before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix])
        ++suffix;
    qsizetype prefix = 0;
    // The prefix stops where the suffix begins, in the old text and in the new, so repeated
    // characters are not counted twice.
    while (prefix < before.size() - suffix && prefix < now.size() - suffix && before[prefix] == now[prefix])
        ++prefix;
    const QString inserted = now.mid(prefix, now.size() - prefix - suffix);
    // Nothing was inserted, so this was a deletion, which needs no fitting.
    if (inserted.isEmpty())
        return;
    const QString head = now.left(prefix);
    const QString tail = now.right(suffix);
    const QString fitted = fitInserted(m_behaviours.value(field), head, inserted, tail, false);
    // An unchanged insertion is left alone, because setText would clear the field's undo history.
    if (fitted == inserted)
        return;
    const bool wasFitting = std::exchange(m_fitting, true);
    edit->setText(head + fitted + tail);
    edit->setCursorPosition(int(prefix + fitted.size()));
    m_fitting = wasFitting;
}

void FieldEditing::fitMemo(QWidget *field, QPlainTextEdit *memo, int position, int added)
{
    const QString text = memo->toPlainText();
    // A change that reaches the document's end counts its closing paragraph
    // mark, which the plain text does not hold.
    added = std::min(added, int(text.size()) - position);
    if (position < 0 || added <= 0)
        return;
    const QString inserted = text.mid(position, added);
    const QString fitted = fitInserted(m_behaviours.value(field), text.left(position), inserted,
                                       text.mid(position + added), true);
    if (fitted == inserted)
        return;
    const bool wasFitting = std::exchange(m_fitting, true);
    // Only the inserted range is selected and replaced, which leaves the text around it untouched;
    // the cursor then stands right after what was kept.
    QTextCursor cursor(memo->document());
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    cursor.insertText(fitted);
    memo->setTextCursor(cursor);
    m_fitting = wasFitting;
}

// An unreadable text stays in the field for the user to correct. It is checked first, so
// NormalizeAmount gets only texts that IsReadableAmount accepts.
bool FieldEditing::normalizeAmount(QWidget *field)
{
    const QString text = textOf(field);
    if (!IsReadableAmount(text)) {
        if (m_hintBar)
            m_hintBar->setText(unreadableAmountHint(Trim(text)));
        return false;
    }
    setTextOf(field, NormalizeAmount(text));
    return true;
}

QString fieldLimitHint(int limit)
{
    return QStringLiteral("Attenzione: il campo contiene al massimo %1 caratteri; il testo in più non "
                          "è stato inserito.")
        .arg(limit);
}

QString unreadableAmountHint(const QString &text)
{
    return QStringLiteral("Attenzione: \"%1\" non è un importo valido; correggerlo prima di salvare "
                          "la scheda.")
        .arg(text);
}

QString FieldEditing::textOf(const QWidget *field)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(field))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(field))
        return combo->currentText();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->toPlainText();
    return {};
}

void FieldEditing::setTextOf(QWidget *field, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(field)) {
        // A combo that is not editable can only select an entry: a text that matches none leaves
        // the selection as it was.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentText(text);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(field)) {
        memo->setPlainText(text);
    }
}

namespace {

// Replaces the text of a field after shaping, keeping the cursor where the
// user was typing.
void reshapeText(QWidget *field, const QString &shaped)
{
    // This runs after every key release, arrows included. Setting an equal text again would lose
    // the selection and the undo history each time.
    if (FieldEditing::textOf(field) == shaped)
        return;
    QLineEdit *edit = qobject_cast<QLineEdit *>(field);
    if (!edit) {
        if (auto *combo = qobject_cast<QComboBox *>(field))
            edit = combo->lineEdit();
    }
    if (edit) {
        // Trimming can leave the text shorter than the cursor position: "rossi " with the cursor
        // at 6 becomes "ROSSI" with the cursor at 5.
        const int cursor = qMin(edit->cursorPosition(), int(shaped.size()));
        edit->setText(shaped);
        edit->setCursorPosition(cursor);
    } else {
        FieldEditing::setTextOf(field, shaped);
    }
}

} // namespace

// True means the key is swallowed. Keys that are neither listed here, nor shortcuts, nor an
// accepted character are swallowed too, Enter among them, which is why eventFilter handles the
// Enter chain before it asks this method.
bool FieldEditing::filterKey(QWidget *, Behaviour &behaviour, QKeyEvent *event)
{
    if (behaviour.keyFilter == Behaviour::NoFilter)
        return false;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape: // closes a dialog, types nothing
        return false;
    default:
        break;
    }
    // Shortcuts such as paste are not typing: pasted text is not filtered.
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString typed = event->text();
    if (typed.size() == 1) {
        const QChar c = typed.front();
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return false;
        if (behaviour.keyFilter == Behaviour::Amount && c == QLatin1Char(','))
            return false;
    }
    return true; // discarded, key and character both
}

// Filters first and cuts afterwards, so dropped characters use up no room. With a limit of 10 and
// "1234" of which 2 are selected, the room is 10 - (4 - 2) = 8, since insert replaces the
// selection.
void FieldEditing::typeIntoAmount(QLineEdit *edit, const Behaviour &behaviour, const QString &text)
{
    QString typed;
    for (const QChar c : text) {
        if (isAmountCharacter(c))
            typed += c;
    }
    const int limit = behaviour.typingLimit > 0 ? behaviour.typingLimit : edit->maxLength();
    const qsizetype room = limit - (edit->text().size() - edit->selectedText().size());
    // The room is negative when the program put in a text longer than the limit; nothing is added
    // then.
    typed.truncate(std::max<qsizetype>(0, room));
    // Like a refused key, a paste that leaves nothing keeps the selection.
    if (!typed.isEmpty())
        edit->insert(typed);
}

void FieldEditing::showAmountMenu(QLineEdit *edit, const QPoint &globalPosition)
{
    QMenu *menu = edit->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // A copy, because popup returns at once and the Paste action runs later, when a reference into
    // the hash might no longer hold.
    const Behaviour behaviour = m_behaviours.value(edit);
    // The menu's own Paste, found by its (translated) text.
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction *action : menu->actions()) {
        // Compared by its beginning, as the entry's text may go on with its shortcut.
        if (!action->text().startsWith(pasteText))
            continue;
        action->setObjectName(QStringLiteral("edit-paste"));
        // The standard paste must be cut off first, or the clipboard would go in a second time,
        // unfiltered.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, edit, [edit, behaviour] {
            typeIntoAmount(edit, behaviour, amountFromPaste(QGuiApplication::clipboard()->text()));
        });
    }
    menu->popup(globalPosition);
}

bool FieldEditing::handleAmountEntry(QLineEdit *edit, const Behaviour &behaviour, QEvent *event)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isKeypadDecimal(key)) {
            // Taken here, before filterKey, which would discard the point some layouts send.
            typeIntoAmount(edit, behaviour, QStringLiteral(","));
            return true;
        }
        if (key->matches(QKeySequence::Paste)) {
            typeIntoAmount(edit, behaviour, amountFromPaste(clipboard->text()));
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // A click into the empty amount selects it, so that what is typed
        // replaces it wherever the click fell ("0,00" with 1250 typed at its
        // start would read as 12500).
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || Trim(edit->text()) != QStringLiteral("0,00"))
            return false;
        // The click is consumed after this; passed on, it would place the cursor and undo the
        // selection.
        edit->setFocus(Qt::MouseFocusReason);
        edit->selectAll();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the selection where the system keeps one.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        // The text goes in where the pointer is, not at the old cursor. Returning true keeps the
        // edit from pasting the selection once more by itself.
        edit->setCursorPosition(edit->cursorPositionAt(mouse->position().toPoint()));
        typeIntoAmount(edit, behaviour, amountFromPaste(clipboard->text(QClipboard::Selection)));
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!drop->mimeData()->hasText())
            return false;
        // A drop adds text at the pointer; a selection left in place would be replaced by it.
        edit->deselect();
        edit->setCursorPosition(edit->cursorPositionAt(drop->position().toPoint()));
        typeIntoAmount(edit, behaviour, amountFromPaste(drop->mimeData()->text()));
        drop->acceptProposedAction();
        edit->setFocus(Qt::MouseFocusReason);
        return true;
    }
    case QEvent::ContextMenu:
        showAmountMenu(edit, static_cast<QContextMenuEvent *>(event)->globalPos());
        return true;
    default:
        return false;
    }
}

// Applies the recorded rules in a fixed order: an amount field's own handling comes first, then
// for a key the Enter chain, the key filter and the typing limit. True swallows the event; false
// lets the field handle it as usual, so the focus and mouse cases add to the normal behaviour and
// do not replace it.
bool FieldEditing::eventFilter(QObject *watched, QEvent *event)
{
    auto found = m_behaviours.find(watched);
    if (found == m_behaviours.end())
        return false;
    QWidget *field = static_cast<QWidget *>(watched);
    Behaviour &behaviour = found.value();
    if (behaviour.keyFilter == Behaviour::Amount) {
        if (auto *edit = qobject_cast<QLineEdit *>(field); edit && handleAmountEntry(edit, behaviour, event))
            return true;
    }

    switch (event->type()) {
    case QEvent::FocusIn:
        if (behaviour.highlight)
            behaviour.highlight->show();
        break;
    case QEvent::FocusOut:
        if (!leavesField(static_cast<QFocusEvent *>(event)))
            break;
        if (behaviour.highlight)
            behaviour.highlight->hide();
        // Comes before the normalisation, so a field with both rules turns from empty to "0" and
        // is then read as an amount.
        if (behaviour.zeroWhenEmpty && Trim(textOf(field)).isEmpty())
            setTextOf(field, QStringLiteral("0"));
        if (behaviour.normalizeAmount)
            normalizeAmount(field);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Keeps the rectangle around the field when a layout moves or resizes it.
        if (behaviour.highlight)
            behaviour.highlight->surround(field);
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (behaviour.next && isEnterKey(key->key())) {
            behaviour.next->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (filterKey(field, behaviour, key))
            return true;
        // The cast relies on typingLimit being set for line edits only.
        if (behaviour.typingLimit > 0 && typesCharacter(key)
            && typingWouldExceed(static_cast<QLineEdit *>(field), behaviour.typingLimit))
            return true;
        break;
    }
    case QEvent::KeyRelease:
        // Shaping waits for the release because at the press the character is not in the text yet.
        if (behaviour.shaping == Behaviour::UpperTrim)
            reshapeText(field, UpperCase(Trim(textOf(field))));
        else if (behaviour.shaping == Behaviour::TrimOnly)
            reshapeText(field, Trim(textOf(field)));
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
        // A control's own hint comes before clearing. Entering is enough to show a hint, while
        // clearing needs a real move over the bare area.
        if (m_hintBar && !behaviour.hint.isEmpty())
            m_hintBar->setText(behaviour.hint);
        else if (m_hintBar && behaviour.clearsHint && isOverAreaItself(field, event))
            m_hintBar->setText(QString());
        break;
    default:
        break;
    }
    return false;
}

const QStringList &provinceCodes()
{
    static const QStringList codes = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT "
        "CZ EE EN FC FE FG FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS "
        "MT NA NO NU OG OR OT PA PC PD PE PG PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI "
        "SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE VI VR VT VV").split(QLatin1Char(' '));
    return codes;
}

// The order matters: the inner line edit exists only once the combo is editable, and the selection
// is cleared after the codes are added, because filling an empty combo selects its first entry.
void setUpProvinceField(QComboBox *combo)
{
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->clear();
    combo->addItems(provinceCodes());
    // No inline completion: the user may type any two characters.
    combo->setCompleter(nullptr);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    combo->lineEdit()->setMaxLength(2);
    combo->setFont(look::verdana(12, true));
}

} // namespace ui
