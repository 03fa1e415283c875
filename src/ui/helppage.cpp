/*
 * Passes a help title and body to one replaceable handler, so callers need not know the screen
 * behind it.
 */
#include "ui/helppage.h"

namespace ui {

namespace {
std::function<void(const QString &, const QString &)> &handler()
{
    static std::function<void(const QString &, const QString &)> installed;
    return installed;
}
} // namespace

void showHelpPage(const QString &title, const QString &body)
{
    // With no handler installed, or an empty one, the request is dropped silently.
    if (handler())
        handler()(title, body);
}

void showHelpPage(HelpTopic topic)
{
    const HelpPage &page = helpPage(topic);
    showHelpPage(page.title, page.body());
}

void setHelpPageHandler(std::function<void(const QString &, const QString &)> newHandler)
{
    handler() = std::move(newHandler);
}

} // namespace ui
