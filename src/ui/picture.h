#pragma once

#include <QColor>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QLabel>
#include <QPixmap>

class QAbstractButton;

namespace ui {

// The one picture button of the program: a picture the user presses with the
// mouse (the hand cursor) or from the keyboard. It takes the focus with Tab in
// the screen's order, but not with a click, so clicking it leaves the field
// the user is in untouched (an amount typed is saved as typed). While it has
// the focus it shows a clear frame, and Space or Enter press it. Screen
// readers see a button named by its accessible name and described by its
// hint; pressed through them, it runs after their call has returned, so a
// screen it opens never holds the reader.
class PictureButton : public QLabel
{
    Q_OBJECT
public:
    explicit PictureButton(const QString &objectName, QWidget *parent = nullptr);

    // What a click does.
    void click();

signals:
    void clicked();
    void pressedChanged(bool pressed);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_spaceDown = false;
};

// Presses the button whenever one of the keys is pressed on `screen` (while
// the screen is the active window), and names the keys in the button's
// tooltip after its hint. A key that presses a hidden button does nothing.
void pressOnKeys(QWidget *screen, PictureButton *button, const QList<QKeySequence> &keys);
// The same for a push button: its caption stays as it is, the keys show in
// its tooltip after the tooltip it had, or after its caption.
void pressOnKeys(QWidget *screen, QAbstractButton *button, const QList<QKeySequence> &keys);

// The keys of the card screens' toolbars, the same on both cards: Ctrl+S
// saves, Ctrl+N a new card, Ctrl+F finds, Ctrl+P prints, Alt+Home, Alt+Left,
// Alt+Right and Alt+End move between cards (keys no field uses for editing),
// F1 opens the help and Esc leaves as Esci does. Buttons the screen lacks are
// passed over.
void pressCardToolsOnKeys(QWidget *screen);

// A toolbar's picture: the icon over its caption.
QPixmap toolPicture(const QIcon &icon, const QString &caption);

// Pictures drawn by the program itself: a rounded tile with a caption, and a
// round badge with a symbol.
QPixmap tilePicture(const QSize &size, const QColor &colour, const QString &caption);
QPixmap badgePicture(int diameter, const QColor &colour, const QString &symbol);
// The paper clip of the attachment buttons, which the style has no picture for.
QIcon paperClipPicture();

} // namespace ui
