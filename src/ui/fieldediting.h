#pragma once

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace ui {

// The yellow rectangle behind a field that shows while the field has the
// focus. It is named "eff" + the field's name without "txt".
class HighlightRect : public QWidget
{
    Q_OBJECT
public:
    explicit HighlightRect(QWidget *parent = nullptr);
    // Places the rectangle 4 units around the field, behind it, hidden.
    void surround(QWidget *field);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The blue bar at the bottom of a card screen (`shpInfo`) with its one-line
// white text (`panInfo`).
class HintBar : public QFrame
{
    Q_OBJECT
public:
    explicit HintBar(const QString &readyMessage, QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);

    // At least the bar's own height; taller when its text needs it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QLabel *m_text;
};

// The editing conventions of the card screens, attached to fields by name:
// highlight on focus, hints, the Enter chain, key filters, text shaping on key
// release, "0" on leaving and amount normalisation on leaving. One instance
// serves a whole screen; it works on QLineEdit, editable QComboBox and
// QPlainTextEdit fields.
class FieldEditing : public QObject
{
    Q_OBJECT
public:
    FieldEditing(QWidget *screen, HintBar *hintBar);

    // Creates the field's "eff" rectangle beside it and shows it while the
    // field has the focus.
    HighlightRect *highlight(QWidget *field);
    // Shows the text in the hint bar while the mouse moves over the control;
    // it is the control's accessible description too.
    void hint(QWidget *control, const QString &text);
    // Empties the hint bar when the mouse moves over the area (background,
    // panels, shapes).
    void clearsHint(QWidget *area);
    // Enter moves to the next field of the chain, the last back to the first.
    void enterChain(const QList<QWidget *> &fields);
    // Only 0-9 (and "," for amounts), Backspace, Delete, Left and Right pass;
    // pasted text is not filtered.
    void digitsOnly(QWidget *field);
    // The amount filter. The keypad's decimal key types the decimal comma,
    // whatever the keyboard layout sends for it, and a paste (keys, menu,
    // middle button, a drop) is read as people write amounts
    // (amountFromPaste) and then filtered and limited as typing is.
    void amountKeys(QWidget *field);
    // After every key release the text becomes UpperCase(Trim(text)) or Trim(text).
    void upperTrimOnRelease(QWidget *field);
    void trimOnRelease(QWidget *field);
    // On leaving: an empty (trimmed) text becomes "0".
    void zeroWhenEmpty(QWidget *field);
    // On leaving: NormalizeAmount.
    void normalizeAmountOnExit(QWidget *field);
    // The most characters the user may type into the field. A text the
    // program puts in (a normalised amount, a stored card) shows whole,
    // however long; while it is longer than the limit, typing adds nothing.
    // Pasted text is not limited (keepsToArchive limits it on the cards).
    void typingLimit(QLineEdit *field, int limit);
    // A card field: whatever the user puts in, typed, pasted, dropped or
    // composed, is kept to what its archive field stores, so that the field
    // never shows what a save would not keep. Letters the archive cannot hold
    // become their nearest letter (the hint bar says which); digits-only and
    // amount fields take their characters only, as typing does; a field that
    // `dropsBlanks` takes none; and nothing goes in beyond `limit`
    // characters (a line break of a multi-line field counts two: it is
    // stored as CR LF), which the hint bar says too. A single-line field
    // takes the limit as its typing limit.
    void keepsToArchive(QWidget *field, int limit, bool dropsBlanks = false);
    // Puts a text into a field as the program does (a stored card, a reset):
    // shown whole, as it is.
    void putText(QWidget *field, const QString &text);

    HintBar *hintBar() const { return m_hintBar; }

    // The text of any kind of field the conventions support.
    static QString textOf(const QWidget *field);
    static void setTextOf(QWidget *field, const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Behaviour {
        QPointer<HighlightRect> highlight;
        QString hint;
        QPointer<QWidget> next; // Enter chain
        enum KeyFilter { NoFilter, Digits, Amount } keyFilter = NoFilter;
        enum Shaping { NoShaping, UpperTrim, TrimOnly } shaping = NoShaping;
        bool zeroWhenEmpty = false;
        bool normalizeAmount = false;
        bool clearsHint = false;
        int typingLimit = 0; // 0: the field's own maximum length
        int archiveLimit = 0; // keepsToArchive; 0: not kept
        bool dropsBlanks = false;
    };
    Behaviour &behaviourOf(QWidget *field);
    bool filterKey(QWidget *field, Behaviour &behaviour, class QKeyEvent *event);
    // An amount field's own answer to the event, true when it took it: the
    // keypad's decimal key and every way of pasting.
    bool handleAmountEntry(QLineEdit *edit, const Behaviour &behaviour, QEvent *event);
    // Puts the text into the field as if it were typed at the cursor.
    static void typeIntoAmount(QLineEdit *edit, const Behaviour &behaviour, const QString &text);
    void showAmountMenu(QLineEdit *edit, const QPoint &globalPosition);
    // The one highlight on view is the field's that has the focus.
    void followFocus(QWidget *now);
    // What of the text put in between `before` and `after` the field keeps;
    // what the user is told goes to the hint bar.
    QString fitInserted(const Behaviour &behaviour, const QString &before, const QString &inserted,
                        const QString &after, bool lineBreaksCountTwo);
    void fitLineEdit(QWidget *field, QLineEdit *edit);
    void fitMemo(QWidget *field, class QPlainTextEdit *memo, int position, int added);
    // An amount field left with a text the amount rule cannot read keeps it
    // and says so; true when the text was read.
    bool normalizeAmount(QWidget *field);

    QWidget *m_screen;
    HintBar *m_hintBar;
    QHash<QObject *, Behaviour> m_behaviours;
    // The text of each kept single-line field after its last change.
    QHash<QObject *, QString> m_lastTexts;
    // The change of each kept multi-line field still to be fitted.
    QHash<QObject *, QPair<int, int>> m_memoChanges;
    bool m_putting = false; // the program puts a text in
    bool m_fitting = false; // the conventions themselves change a text
};

// The hint bar's words when a field keeps only part of what was put in.
QString fieldLimitHint(int limit);
// ... and when an amount field is left with a text that is no amount.
QString unreadableAmountHint(const QString &text);

// The 112 province codes of the province fields, in their order.
const QStringList &provinceCodes();
// Makes the combo an editable province field: the codes, no entry selected,
// at most two characters typed.
void setUpProvinceField(QComboBox *combo);

} // namespace ui
