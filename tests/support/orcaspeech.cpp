/*
 * Turns a log that is still growing into a list of utterances. Each query first reads what was
 * added since the stored byte offset, keeps an unfinished last line for the next reading, and cuts
 * the spoken text out of the complete ones. The waits simply repeat that query while events run.
 */
#include "orcaspeech.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QtTest>

void OrcaSpeech::clear()
{
    // Moves the offset past what is already logged; otherwise those old utterances would turn up
    // after the clearing.
    readNewLines();
    m_said.clear();
}

QStringList OrcaSpeech::said()
{
    readNewLines();
    return m_said;
}

bool OrcaSpeech::waitUntil(const std::function<bool(const QStringList &)> &heard, int timeoutMs)
{
    return QTest::qWaitFor([&] { return heard(said()); }, timeoutMs);
}

bool OrcaSpeech::waitFor(const QString &words, int timeoutMs)
{
    return waitUntil([&](const QStringList &said) {
        return std::any_of(said.begin(), said.end(), [&](const QString &line) { return line.contains(words); });
    }, timeoutMs);
}

// Appends the utterances of the lines written since the last reading; a line
// still being written waits for its end.
void OrcaSpeech::readNewLines()
{
    QFile log(m_logFile);
    if (!log.open(QIODevice::ReadOnly))
        return;
    if (log.size() < m_readUpTo) { // written anew
        m_readUpTo = 0;
        m_partialLine.clear();
    }
    if (!log.seek(m_readUpTo))
        return;
    const QByteArray added = log.readAll();
    m_readUpTo += added.size();
    m_partialLine += QString::fromUtf8(added);
    const qsizetype lastEnd = m_partialLine.lastIndexOf(QLatin1Char('\n'));
    if (lastEnd < 0)
        return;
    // With "a\nb\nc" the lines are "a" and "b", while "c" waits for its newline.
    const QStringList lines = m_partialLine.left(lastEnd).split(QLatin1Char('\n'));
    m_partialLine = m_partialLine.mid(lastEnd + 1);
    static const QString marker = QStringLiteral("SPEECH OUTPUT: '");
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(marker);
        if (at < 0)
            continue;
        // The voice follows the closing quote: " voice=...", a dict or None.
        QString utterance = line.mid(at + marker.size());
        // The earliest match wins, as the voice's own text may hold quotes too: "l'ora'
        // voice=None" is cut at 5, giving "l'ora".
        qsizetype close = -1;
        for (const char *after : {"' voice=", "'{", "'None", "'["}) {
            const qsizetype found = utterance.lastIndexOf(QLatin1String(after));
            if (found >= 0 && (close < 0 || found < close))
                close = found;
        }
        if (close < 0)
            close = utterance.lastIndexOf(QLatin1Char('\''));
        if (close >= 0)
            utterance.truncate(close);
        m_said << utterance;
    }
}
