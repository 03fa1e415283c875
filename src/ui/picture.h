#pragma once

#include <QColor>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace ui {

// A picture the user can click, with the hand cursor. It never takes the
// focus, so clicking it leaves the field the user was in untouched. Screen
// readers see it as a button they can press.
class ClickablePicture : public QLabel
{
    Q_OBJECT
public:
    explicit ClickablePicture(const QString &objectName, QWidget *parent = nullptr);

    // What a click does; screen readers press the picture through this.
    void click();

signals:
    void clicked();
    void pressedChanged(bool pressed);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// Pictures drawn by the program itself: a rounded tile with a caption, and a
// round badge with a symbol.
QPixmap tilePicture(const QSize &size, const QColor &colour, const QString &caption);
QPixmap badgePicture(int diameter, const QColor &colour, const QString &symbol);
// The paper clip of the attachment buttons, which the style has no picture for.
QIcon paperClipPicture();

} // namespace ui
