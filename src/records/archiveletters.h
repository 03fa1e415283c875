#pragma once

#include <QList>
#include <QString>

// The archives hold Windows-1252 text, one byte per character. What the user
// types or pastes into a card is kept to characters the archive can hold, so
// that the card never shows what it does not store: a letter outside the code
// page becomes its nearest letter inside it (Ț -> T, Ș -> S, Ł -> L, ą -> a),
// a character with no such letter is left out, and the user is told which.

// Whether the archive can hold the character.
bool fitsArchive(QChar c);
// Whether it can hold every character of the text.
bool fitsArchive(const QString &text);

struct ArchiveLetters {
    struct Change {
        QString from; // the character as typed (two code units for one outside the BMP)
        QString to;   // what the archive holds in its place; empty when left out

        bool operator==(const Change &) const = default;
    };
    QString text;
    QList<Change> changes; // each different change once, in the order met
};

// The text with every character the archive cannot hold replaced or left out.
ArchiveLetters toArchiveLetters(const QString &text);

// What the hint bar says after such a change:
// "Attenzione: l'archivio non può conservare alcuni caratteri, cambiati così: Ț in T, → tolto."
QString archiveLettersHint(const QList<ArchiveLetters::Change> &changes);
