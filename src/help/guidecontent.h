#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The chapters of the printed guide that a person reads to learn the program:
// installing, the first access, each application's tasks step by step with a
// picture of the screen at that step, working with colleagues and backups.
// The chapters of messages, keys and help pages are made from their own
// tables by the guide book.

struct GuideBlock {
    enum Kind { Paragraph, Steps, Picture };
    Kind kind = Paragraph;
    QStringList lines;  // the paragraph (one line), the steps in order, or the picture's caption
    QString picture;    // the picture's id (GuidePictures)
};

struct GuideSection {
    QString title;
    QList<GuideBlock> blocks;
};

struct GuideChapter {
    QString title;
    QList<GuideSection> sections;
};

const QList<GuideChapter> &guideChapters();

// One row of the table of keys.
struct GuideKey {
    QString screen;
    QString keys;
    QString effect;
};
const QList<GuideKey> &guideKeys();
