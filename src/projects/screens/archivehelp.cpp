/*
 * Opens the project archive's help page; the widget passed is not used.
 */
#include "projects/screens/archivehelp.h"

#include "ui/helppage.h"

#include <QWidget>

void showArchiveHelp(QWidget *)
{
    ui::showHelpPage(HelpTopic::Archive);
}
