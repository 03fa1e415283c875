#pragma once

#include "help/helppages.h"

#include <QString>

#include <functional>

namespace ui {

// Opens a fresh help screen with the page's title and body, modally, and
// discards it when it closes. Every help button of the program calls this.
void showHelpPage(const QString &title, const QString &body);
// The same with one of the program's help pages.
void showHelpPage(HelpTopic topic);

// The start-up code installs the help screen here.
void setHelpPageHandler(std::function<void(const QString &title, const QString &body)> handler);

} // namespace ui
