#pragma once

class QWidget;

// Opens the help page of the project archive, titled "Applicazione Archivio
// Progetti.", over the calling screen. The year
// selection and the project card share it.
void showArchiveHelp(QWidget *caller);
