/*
 * Makes a label behave as a button, ties keyboard shortcuts to buttons and paints small pictures.
 * Mouse, Enter, Space, shortcuts and screen readers all end in the one clicked signal;
 * pressedChanged goes with the left mouse button and Space only. The shortcut functions create the
 * shortcuts first and then build the tooltip and the accessible description from the key names.
 * The painting functions at the end share no state and draw on transparent pixmaps.
 */
#include "ui/picture.h"

#include "art/look.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcut>

namespace ui {

namespace {

class PictureButtonAccessible : public QAccessibleWidget
{
public:
    explicit PictureButtonAccessible(PictureButton *picture)
        : QAccessibleWidget(picture, QAccessible::Button)
    {
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        // Queued: a modal screen the press opens must not run its loop
        // inside the reader's call.
        if (action == pressAction())
            QMetaObject::invokeMethod(static_cast<PictureButton *>(widget()), &PictureButton::click,
                                      Qt::QueuedConnection);
    }
};

// Qt asks the factory about objects of all kinds; null leaves those that are no PictureButton to
// the other factories and to Qt's own.
QAccessibleInterface *pictureButtonAccessible(const QString &, QObject *object)
{
    if (auto *picture = qobject_cast<PictureButton *>(object))
        return new PictureButtonAccessible(picture);
    return nullptr;
}

// The application's Enter filter serves QPushButton only, so this label has to know the key
// itself. Modifiers are not looked at.
bool pressesOnKey(const QKeyEvent *event)
{
    return !event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

} // namespace

PictureButton::PictureButton(const QString &objectName, QWidget *parent)
    : QLabel(parent)
{
    // The static makes the first button constructed install the factory, and later ones skip it;
    // the comma expression only supplies a value to store.
    static const bool accessible = (QAccessible::installFactory(pictureButtonAccessible), true);
    Q_UNUSED(accessible);
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAlignment(Qt::AlignCenter);
    // The hint of the button stays: the area under it does not see the move.
    setAttribute(Qt::WA_NoMousePropagation);
}

void PictureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit pressedChanged(true);
    QLabel::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        emit pressedChanged(false);
        // The widget that took the press also gets the release, wherever the pointer is by then.
        // Dragging off before letting go therefore ends the press without a click.
        if (rect().contains(event->position().toPoint()))
            emit clicked();
    }
    // The handler still uses the button after clicked, so a slot must not delete it directly.
    QLabel::mouseReleaseEvent(event);
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (pressesOnKey(event)) {
        click();
    } else if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        // Remembers that this button saw Space go down. A Space pressed elsewhere and released
        // here, after the focus moved, then does not click.
        m_spaceDown = true;
        emit pressedChanged(true);
    } else {
        QLabel::keyPressEvent(event);
    }
}

void PictureButton::keyReleaseEvent(QKeyEvent *event)
{
    // Space presses on release, as it does on every button.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && m_spaceDown) {
        // Cleared before the click, whose slots may run a whole modal screen before they return.
        m_spaceDown = false;
        emit pressedChanged(false);
        click();
        return;
    }
    QLabel::keyReleaseEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen frame(palette().color(QPalette::Highlight), 2);
    frame.setJoinStyle(Qt::MiterJoin);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so the path is moved in by 1: on a button 60 wide
    // it runs from 1 to 59 and the frame covers 0 to 60, with nothing cut off.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void PictureButton::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    update();
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    // Losing the focus with Space held gives up the press, so its release no longer clicks.
    m_spaceDown = false;
    QLabel::focusOutEvent(event);
    update();
}

// Emits whatever the button's state; callers that care whether it is shown and enabled test that
// first, as clickOnKeys does.
void PictureButton::click()
{
    emit clicked();
}

namespace {

// Clicks the button on each key, while it is shown and enabled; answers the
// keys' names as the tooltip shows them.
template <class Button>
QString clickOnKeys(QWidget *screen, Button *button, const QList<QKeySequence> &keys)
{
    QStringList names;
    for (const QKeySequence &key : keys) {
        auto *shortcut = new QShortcut(key, screen);
        // The screen owns the shortcut, but the connection ends with the button, so the lambda
        // never runs on a deleted one.
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
        names << key.toString(QKeySequence::NativeText);
    }
    return names.join(QStringLiteral(", "));
}

} // namespace

void pressOnKeys(QWidget *screen, PictureButton *button, const QList<QKeySequence> &keys)
{
    const QString names = clickOnKeys(screen, button, keys);
    // Read before the description is overwritten below. With the description "Salva", no name and
    // Ctrl+S, the name becomes "Salva" and the tooltip "Salva (Ctrl+S)". A second call would take
    // that whole text as its hint and append its keys after it.
    const QString hint = button->accessibleDescription().isEmpty() ? button->accessibleName()
                                                                    : button->accessibleDescription();
    // The name stays what it would be without the keys; a screen reader says
    // the keys with the description, as the tooltip shows them.
    if (button->accessibleName().isEmpty())
        button->setAccessibleName(hint.trimmed());
    button->setToolTip(hint + QStringLiteral(" (") + names + QLatin1Char(')'));
    button->setAccessibleDescription(button->toolTip());
}

void pressOnKeys(QWidget *screen, QAbstractButton *button, const QList<QKeySequence> &keys)
{
    const QString names = clickOnKeys(screen, button, keys);
    // A button with the text "Chiudi" and no tooltip gets "Chiudi (Esc)" for the Escape key.
    const QString hint = button->toolTip().isEmpty() ? button->text() : button->toolTip();
    button->setToolTip(hint + QStringLiteral(" (") + names + QLatin1Char(')'));
    button->setAccessibleDescription(button->toolTip());
}

void pressCardToolsOnKeys(QWidget *screen)
{
    // The names are object names, as passed to the PictureButton constructor; a button renamed
    // there loses its keys without any message.
    const QList<std::pair<const char *, QList<QKeySequence>>> tools = {
        {"cmdSalva", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
        {"cmdNuovo", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {"cmdTrova", {QKeySequence(Qt::CTRL | Qt::Key_F)}},
        {"cmdStampa", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
        {"cmdPrimo", {QKeySequence(Qt::ALT | Qt::Key_Home)}},
        {"cmdIndietro", {QKeySequence(Qt::ALT | Qt::Key_Left)}},
        {"cmdAvanti", {QKeySequence(Qt::ALT | Qt::Key_Right)}},
        {"cmdUltimo", {QKeySequence(Qt::ALT | Qt::Key_End)}},
        {"cmdGuida", {QKeySequence(Qt::Key_F1)}},
        {"cmdEsci", {QKeySequence(Qt::Key_Escape)}},
    };
    for (const auto &[name, keys] : tools) {
        if (auto *button = screen->findChild<PictureButton *>(QLatin1String(name)))
            pressOnKeys(screen, button, keys);
    }
}

QPixmap toolPicture(const QIcon &icon, const QString &caption)
{
    const QFont font = look::verdanaPixels(look::CaptionPixels);
    // The caption gets 4 pixels on each side, and the picture is at least 56 wide. A caption of 70
    // gives 78, with the icon at x = 23; one of 40 would give 48 and is raised to 56, with the
    // icon at 12.
    const int width = qMax(56, QFontMetrics(font).horizontalAdvance(caption) + 8);
    const int height = 54;

    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    icon.paint(&painter, QRect((width - 32) / 2, 2, 32, 32));
    painter.setFont(font);
    painter.setPen(QColor(0x2F, 0x4F, 0x6F));
    painter.drawText(QRect(0, 36, width, 16), Qt::AlignCenter, caption);
    return pixmap;
}

QPixmap tilePicture(const QSize &size, const QColor &colour, const QString &caption)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, size.height());
    fill.setColorAt(0, colour.lighter(130));
    fill.setColorAt(1, colour.darker(115));
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 14, 14);
    painter.fillPath(path, fill);
    painter.setPen(Qt::white);
    // The font grows with the tile but stops shrinking at 8: a height of 180 gives 20, while 60
    // would give 6 and gets 8.
    painter.setFont(look::verdana(qMax(8, size.height() / 9), true));
    painter.drawText(QRect(QPoint(0, 0), size).adjusted(8, 8, -8, -8),
                     Qt::AlignCenter | Qt::TextWordWrap, caption);
    return picture;
}

QPixmap badgePicture(int diameter, const QColor &colour, const QString &symbol)
{
    QPixmap picture(diameter, diameter);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    // One pixel stays free all round, so the smoothed edge of the circle is not cut off.
    painter.drawEllipse(1, 1, diameter - 2, diameter - 2);
    painter.setPen(Qt::white);
    painter.setFont(look::verdana(qMax(6, diameter / 3), true));
    painter.drawText(QRect(0, 0, diameter, diameter), Qt::AlignCenter, symbol);
    return picture;
}

QIcon paperClipPicture()
{
    QPixmap picture(28, 28);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x50, 0x90), 2, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Each radius is half its outline's width (11 / 2 and 5 / 2), which makes the ends full half
    // circles. The inner loop spans x 11 to 16 inside 8 to 19, leaving 3 on both sides.
    painter.drawRoundedRect(QRectF(8, 2, 11, 24), 5.5, 5.5);
    painter.drawRoundedRect(QRectF(11, 6, 5, 15), 2.5, 2.5);
    return QIcon(picture);
}

} // namespace ui
