/*
 * Makes the labels, password entries and buttons of the access screens, each with its object name
 * and look already set. The label makers differ only in font and colour and share one helper.
 */
#include "shell/screens/shellstyle.h"

#include "art/look.h"

namespace shell {

namespace {
// The label is returned without a parent: the caller has to put it in a layout or otherwise take
// ownership.
QLabel *label(const QString &name, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(font);
    // palette() gives a copy to change, so it takes effect only when set back; WindowText is the
    // role a QLabel draws its text in.
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}
} // namespace

QLabel *titleLabel(const QString &name, const QString &text)
{
    return label(name, text, look::verdana(11, true), QColor(0x1F, 0x3A, 0x60));
}

QLabel *noticeLabel(const QString &name, const QString &text)
{
    return label(name, text, look::verdana(9), Qt::red);
}

QLabel *plainLabel(const QString &name, const QString &text)
{
    return label(name, text, look::verdana(9), Qt::black);
}

QLineEdit *passwordEntry(const QString &name, QWidget *parent)
{
    auto *entry = new QLineEdit(parent);
    entry->setObjectName(name);
    entry->setEchoMode(QLineEdit::Password);
    entry->setFont(look::verdana(14, true));
    entry->setMinimumHeight(30);
    return entry;
}

QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace shell
