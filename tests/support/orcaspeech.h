#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What Orca says, read from its debug log: each utterance it would hand to a
// speech server is a line "SPEECH OUTPUT: '...'".
class OrcaSpeech
{
public:
    explicit OrcaSpeech(QString logFile)
        : m_logFile(std::move(logFile))
    {
    }

    // Forgets what was said so far: the next waits look only at what follows.
    void clear();
    // Everything said since the last clear(), in order.
    QStringList said();
    // Waits, running the event loop (the program answers Orca's questions
    // meanwhile), until what was said since the last clear() satisfies
    // `heard`; false when the time runs out first.
    bool waitUntil(const std::function<bool(const QStringList &)> &heard, int timeoutMs);
    // Until an utterance contains `words`.
    bool waitFor(const QString &words, int timeoutMs);

    const QString &logFile() const { return m_logFile; }

private:
    void readNewLines();

    QString m_logFile;
    qint64 m_readUpTo = 0;
    QString m_partialLine;
    QStringList m_said;
};
