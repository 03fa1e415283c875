#pragma once

#include <QList>
#include <QString>

// Every message the program can show, as the guide explains it: one entry a
// message, with the screen it belongs to, the text as the program shows it
// (taken from the program's own texts, with example values where a part
// varies), what causes it and what to do. A new message gets its entry here;
// the guide's test finds every message the program shows in this table.
struct GuideMessage {
    QString screen; // the group of the guide's chapter of messages
    QString text;
    QString cause;
    QString action;
};

const QList<GuideMessage> &guideMessages();
// The groups in the order of the chapter.
QStringList guideMessageScreens();
