#include "shell/screens/shellstyle.h"

namespace shell {

namespace {
QLabel *label(const QString &name, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
    return label;
}
} // namespace

QLabel *titleLabel(const QString &name, const QString &text)
{
    return label(name, text, QFont(QStringLiteral("Verdana"), 11, QFont::Bold), QColor(0x1F, 0x3A, 0x60));
}

QLabel *noticeLabel(const QString &name, const QString &text)
{
    return label(name, text, QFont(QStringLiteral("Verdana"), 9), Qt::red);
}

QLabel *plainLabel(const QString &name, const QString &text)
{
    return label(name, text, QFont(QStringLiteral("Verdana"), 9), Qt::black);
}

QLineEdit *passwordEntry(const QString &name, QWidget *parent)
{
    auto *entry = new QLineEdit(parent);
    entry->setObjectName(name);
    entry->setEchoMode(QLineEdit::Password);
    entry->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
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
