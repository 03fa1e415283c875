#pragma once

#include <QFrame>
#include <QPointer>
#include <QWidget>

#include <functional>
class QScrollArea;

// Hand-over between the single screens: the target is shown first and the
// source hidden afterwards, so that one application window is on view.
namespace ui {

void handOver(QWidget *from, QWidget *to);

// Answers a single screen, made at the first call: the single screens other
// than the login screen are made when they are first wanted.
template <class Screen>
using ScreenSource = std::function<Screen *()>;

// The source of a screen that already exists.
template <class Screen>
ScreenSource<Screen> existing(Screen *screen)
{
    return [guarded = QPointer<Screen>(screen)] { return guarded.data(); };
}

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget *window);

// The least width at which a window shows the whole of its caption in the
// title bar, beside the frame's icon and buttons. Narrow windows are made at
// least this wide.
int captionWidth(const QString &caption);

// The start screen every application screen returns to when it is closed.
void setStartScreen(QWidget *screen);
QWidget *startScreen();
// Shows the start screen, then hides the screen that is closing.
void returnToStart(QWidget *from);

// The make-up of an application screen: a gradient from `top` to white over
// the whole window and, in the middle of it, a white panel with rounded
// corners named `panelName`, which the caller sizes and fills.
QFrame *centredPanel(QWidget *window, const QColor &top, const QString &panelName);

// Fills the window with a scroll area holding `content`: on a window smaller
// than the content needs (a small or scaled screen, a larger font) the
// content scrolls instead of being cut. The scroll area takes no focus of
// its own and brings into view each control that takes it, however it came; the window's own
// background shows through wherever the content leaves it bare.
QScrollArea *scrollingContent(QWidget *window, QWidget *content);
// The same scroll area, to be placed by the caller: a part of a window that
// scrolls on its own while the rest stays in view.
QScrollArea *scrollingArea(QWidget *content);

// A panel drawn for a size: it keeps at least that size, grows when what it
// holds needs more, and never shrinks below what it holds, so a window
// smaller than the panel scrolls it (scrollingContent) rather than squeezing
// its controls over each other.
class SizedPanel : public QFrame
{
    Q_OBJECT
public:
    SizedPanel(const QSize &drawnFor, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize m_drawnFor;
};

// Paints a vertical gradient from `top` to white over the whole widget: the
// background of the start screen and of the card screens.
class GradientBackground : public QWidget
{
    Q_OBJECT
public:
    explicit GradientBackground(const QColor &top, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_top;
};

} // namespace ui
