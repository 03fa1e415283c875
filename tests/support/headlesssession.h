#pragma once

#include <string>
#include <sys/types.h>

// A private X server (Xvfb) and a private session D-Bus for one test process:
// Qt's AT-SPI bridge exists only on the xcb platform, and it finds the
// accessibility bus through the session bus. start() must run before the
// QApplication exists, since it also sets the environment Qt reads then.
class HeadlessSession
{
public:
    HeadlessSession() = default;
    ~HeadlessSession() { stop(); }
    HeadlessSession(const HeadlessSession &) = delete;
    HeadlessSession &operator=(const HeadlessSession &) = delete;

    // False, with the reason in error(), when a server does not come up in time.
    bool start(int timeoutMs = 5000);
    // Starts the screen reader Orca on this session once start() has run, with
    // no speech server and no braille: what it would say goes to its debug log
    // at `logFile`, as "SPEECH OUTPUT: '...'" lines.
    bool startScreenReader(const std::string &logFile);
    // True when Orca is installed.
    static bool screenReaderAvailable();

    // Ends the servers and everything the bus started, and removes the temporary folder.
    void stop();

    const std::string &error() const { return m_error; }

    // True when Xvfb, dbus-daemon and at-spi-bus-launcher are installed;
    // otherwise `missing` names the packages to install.
    static bool toolsAvailable(std::string *missing);

private:
    bool startXServer(int timeoutMs);
    bool startSessionBus(int timeoutMs);
    void setEnvironmentForQt() const;

    pid_t m_xServer = -1;
    pid_t m_sessionBus = -1;
    pid_t m_screenReader = -1;
    std::string m_error;
    std::string m_display;
    std::string m_busAddress;
    std::string m_runtimeDir;
};
