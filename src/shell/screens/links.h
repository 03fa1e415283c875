#pragma once

#include "ui/picture.h"

#include <QLabel>

// A link of the help, information and credits screens: dark blue, orange
// while the mouse button is held on it or on its picture.
class QDialog;
class QVBoxLayout;

class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    LinkLabel(const QString &name, const QString &text, QWidget *parent = nullptr);
    void setPressed(bool pressed);
    // The picture beside the link acts like the link, and is called by its text.
    void pairWith(ui::PictureButton *picture);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

// The frame the information and credits screens share: a large picture, a
// link with its picture beside it, and "Chiudi". Answers the link. Made
// after the screen's caption is set: the window is made wide enough for it.
LinkLabel *buildLinkScreen(QDialog *screen, const QPixmap &picture, const QString &pictureName,
                           const QString &linkPictureName, const QPixmap &linkPicture,
                           const QString &linkText);
