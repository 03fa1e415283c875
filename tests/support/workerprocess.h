#pragma once

// Another instance of the program working the same folder, for the tests of a
// shared folder: the worker program (archiveworker.cpp) in a process of its
// own. The test that uses it is built with tramavia_uses_archive_worker().
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>

class WorkerProcess
{
public:
    explicit WorkerProcess(const QStringList &arguments)
    {
        m_process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/" ARCHIVE_WORKER));
        m_process.setArguments(arguments);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
    }
    ~WorkerProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000))
            m_process.kill();
        m_process.waitForFinished(10000);
    }
    WorkerProcess(const WorkerProcess &) = delete;
    WorkerProcess &operator=(const WorkerProcess &) = delete;

    // Waits until the worker has printed the line ("ready", "held"); false
    // when it ended or took a minute first.
    bool waitFor(const QString &line)
    {
        const QByteArray wanted = line.toUtf8() + '\n';
        QDeadlineTimer deadline(LineWaitMs);
        for (;;) {
            readOutput();
            const qsizetype at = m_output.indexOf(wanted);
            if (at >= 0) {
                m_output.remove(0, at + wanted.size());
                return true;
            }
            if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime()))) {
                m_waited = LineWaitMs - deadline.remainingTime();
                return false;
            }
        }
    }

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // Kills the worker (SIGKILL), as a crash would, and waits for its end.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    // Ends the worker's wait on its input (a lock it holds goes).
    void closeInput() { m_process.closeWriteChannel(); }

    // Waits for the end; true when the worker ended by itself with code 0.
    bool finish()
    {
        m_process.waitForFinished(300000);
        readOutput();
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    // After finish(): the worker was killed rather than ending by itself.
    bool wasKilled() const { return m_process.exitStatus() == QProcess::CrashExit; }
    // What the worker printed after the lines waited for and after its
    // first line, "ready", trimmed.
    QString output() const
    {
        QByteArray text = m_output;
        if (text.startsWith("ready\n"))
            text.remove(0, 6);
        return QString::fromUtf8(text).trimmed();
    }

    // Why a wait failed, for the test's message: the worker's state and what
    // it printed.
    QString state() const
    {
        return QStringLiteral("state %1, error %2 (%3), exit %4/%5, printed \"%6\" after %7 ms")
            .arg(int(m_process.state()))
            .arg(int(m_process.error()))
            .arg(m_process.errorString())
            .arg(int(m_process.exitStatus()))
            .arg(m_process.exitCode())
            .arg(QString::fromUtf8(m_output))
            .arg(m_waited);
    }

private:
    static constexpr qint64 LineWaitMs = 60000;

    // Lines end in "\n" here whatever the system's text mode wrote.
    void readOutput()
    {
        m_output += m_process.readAllStandardOutput();
        m_output.replace("\r\n", "\n");
    }

    QProcess m_process;
    QByteArray m_output;
    qint64 m_waited = 0;
};
