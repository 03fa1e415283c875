#include "shell/loginwait.h"

#include "shell/accesstexts.h"

#include <algorithm>

namespace {

QString seconds(qint64 count)
{
    return count == 1 ? QStringLiteral("1 secondo") : QString::number(count) + QStringLiteral(" secondi");
}

} // namespace

qint64 LoginWait::waitAfter(int wrongInARow)
{
    if (wrongInARow < FreeTries)
        return 0;
    const int doublings = wrongInARow - FreeTries;
    // 2^5 is already past the longest wait; the shift never overflows.
    return doublings >= 5 ? LongestWaitSeconds : std::min(LongestWaitSeconds, qint64(1) << doublings);
}

qint64 LoginWait::secondsLeft(const QDateTime &now) const
{
    const qint64 wait = waitAfter(m_wrongInARow);
    if (wait == 0 || !m_lastWrong.isValid())
        return 0;
    const qint64 passedMs = m_lastWrong.msecsTo(now);
    const qint64 leftMs = std::clamp(wait * 1000 - passedMs, qint64(0), wait * 1000);
    return (leftMs + 999) / 1000;
}

void LoginWait::wrongPassword(const QDateTime &now)
{
    if (m_wrongInARow < 1000000)
        ++m_wrongInARow;
    m_lastWrong = now;
}

void LoginWait::rightPassword()
{
    m_wrongInARow = 0;
    m_lastWrong = QDateTime();
}

QString withWaitNotice(const QString &message, qint64 secondsToWait)
{
    if (secondsToWait <= 0)
        return message;
    return message + QStringLiteral("\r\n\r\nPer proteggere l'accesso, il prossimo tentativo sarà possibile tra ")
           + seconds(secondsToWait) + QLatin1Char('.');
}

QString wrongPasswordMessage(qint64 secondsToWait)
{
    return withWaitNotice(AccessTexts::WrongPassword, secondsToWait);
}

QString stillWaitingMessage(qint64 secondsLeft)
{
    return QStringLiteral("Attenzione: troppi tentativi con una password errata.\r\n\r\n"
                          "Attendere ancora ")
           + seconds(secondsLeft) + QStringLiteral(" prima di riprovare.");
}
