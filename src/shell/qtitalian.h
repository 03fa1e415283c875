#pragma once

class QObject;

// Qt's own dialogs in Italian: Qt's translations of them, and the texts those
// leave in English (the print dialog's "Pages" choice, its two-sided
// printing options and page-range messages, the file dialog's kinds of
// entry). Installed once, owned by `parent`.
void installItalianQtTranslations(QObject *parent);
