#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The look shared by the login and password change screens.
namespace shell {

QLabel *titleLabel(const QString &name, const QString &text);
QLabel *noticeLabel(const QString &name, const QString &text);
QLabel *plainLabel(const QString &name, const QString &text);
// A masked entry in the bold 14-point face of the password fields.
QLineEdit *passwordEntry(const QString &name, QWidget *parent);
QPushButton *button(const QString &name, const QString &caption, QWidget *parent);

} // namespace shell
