#include "projects/archivehelp.h"

#include "projects/projectcard.h"

#include <QWidget>

void showArchiveHelp(QWidget *caller)
{
    // The help screen and its page for ArchiveTexts::HelpTitle are connected
    // here; until then the help buttons of the archive do nothing.
    Q_UNUSED(caller);
}
