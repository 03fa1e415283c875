#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The help pages of the program. Every help button shows one of them, and the
// guide the build writes beside the program (Guida.pdf) prints all of them, so
// the screens and the printed guide always say the same thing.

enum class HelpTopic {
    Overview,      // the start screen
    Staff,         // the staff card
    Archive,       // the year selection and the project card
    CostSummary,   // the cost summary view
    StaffExport,   // the staff spreadsheet export
    ProjectExport, // the project spreadsheet export
};

struct HelpPage {
    HelpTopic topic;
    QString title;
    QStringList paragraphs;

    // The paragraphs as the help screen receives them, separated by an empty
    // line (CR LF CR LF).
    QString body() const;
};

// Every page, in the order of the printed guide.
const QList<HelpPage> &helpPages();
const HelpPage &helpPage(HelpTopic topic);
