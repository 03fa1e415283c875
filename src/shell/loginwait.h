#pragma once

#include <QDateTime>
#include <QString>

// Guessing the password is slowed down: after three wrong passwords in a row
// each further try has to wait, one second after the third, then twice as
// long after each one more, thirty seconds at most. A try made before its
// time is refused without the password being looked at. The times come from
// the caller's clock, so nothing here ever sleeps.
class LoginWait
{
public:
    static constexpr int FreeTries = 3;
    static constexpr qint64 LongestWaitSeconds = 30;

    // The wait that follows `wrongInARow` wrong passwords, in seconds.
    static qint64 waitAfter(int wrongInARow);

    // The whole seconds still to wait at `now` before a password is looked
    // at; 0 when it may be. A clock put back never makes the wait longer
    // than the one that was set.
    qint64 secondsLeft(const QDateTime &now) const;
    void wrongPassword(const QDateTime &now);
    void rightPassword();

    int wrongInARow() const { return m_wrongInARow; }

private:
    int m_wrongInARow = 0;
    QDateTime m_lastWrong;
};

// The box after a wrong password: "Attenzione: password errata." and, when a
// wait now starts, how long it is.
QString wrongPasswordMessage(qint64 secondsToWait);
// A message about a wrong password followed, when a wait now starts, by how
// long it is.
QString withWaitNotice(const QString &message, qint64 secondsToWait);
// The box for a try made while the wait lasts.
QString stillWaitingMessage(qint64 secondsLeft);
