/*
 * Provides a clickable text link and the dialog frame built around it. A click can start on the
 * label or on the picture paired with it, and both end in the label's clicked signal, so a screen
 * connects to that one signal only. setPressed holds the colour change for both.
 */
#include "shell/screens/links.h"

#include "art/look.h"
#include "ui/screens.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

LinkLabel::LinkLabel(const QString &name, const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setFont(look::tahoma(14));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setPressed(false);
}

void LinkLabel::setPressed(bool pressed)
{
    setStyleSheet(pressed ? QStringLiteral("color: orange;") : QStringLiteral("color: darkblue;"));
}

void LinkLabel::pairWith(ui::PictureButton *picture)
{
    // The text is read once, here; a later setText on the link would not rename the picture.
    picture->setAccessibleName(text());
    connect(picture, &ui::PictureButton::pressedChanged, this, &LinkLabel::setPressed);
    connect(picture, &ui::PictureButton::clicked, this, [this] {
        // Back to blue before the signal goes out, so the link does not stay orange while a
        // connected slot is still running.
        setPressed(false);
        emit clicked();
    });
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        setPressed(true);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The colour is restored wherever the button is let go, but the click counts only inside the
    // label: pressing, dragging off and releasing cancels it.
    setPressed(false);
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

LinkLabel *buildLinkScreen(QDialog *screen, const QPixmap &picture, const QString &pictureName,
                           const QString &linkPictureName, const QPixmap &linkPicture,
                           const QString &linkText)
{
    screen->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(screen);
    auto *image = new QLabel(screen);
    image->setObjectName(pictureName);
    image->setPixmap(picture);
    layout->addWidget(image, 0, Qt::AlignHCenter);

    auto *row = new QHBoxLayout;
    auto *linkImage = new ui::PictureButton(linkPictureName, screen);
    linkImage->setPixmap(linkPicture);
    auto *link = new LinkLabel(QStringLiteral("lnkWeb"), linkText, screen);
    link->pairWith(linkImage);
    row->addWidget(linkImage);
    row->addWidget(link);
    row->addStretch();
    layout->addLayout(row);

    auto *close = new QPushButton(QStringLiteral("Chiudi"), screen);
    close->setObjectName(QStringLiteral("btnChiudi"));
    // Keeps Enter from pressing Chiudi by auto-default, which QDialog would otherwise give this
    // button.
    close->setAutoDefault(false);
    QObject::connect(close, &QPushButton::clicked, screen, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
    // Never narrower than its caption, which the screen has set by now.
    layout->addStrut(ui::captionWidth(screen->windowTitle()));
    // Single border: the window keeps the size of what it shows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Left unconnected: the calling screen decides what a click opens.
    return link;
}
