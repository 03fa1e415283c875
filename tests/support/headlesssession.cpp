#include "headlesssession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long msSince(Clock::time_point start)
{
    return long(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// "NAME=value" sets a variable, "NAME" alone unsets it.
void applyEnvironment(const std::vector<std::string> &changes)
{
    for (const std::string &change : changes) {
        const auto equals = change.find('=');
        if (equals == std::string::npos)
            unsetenv(change.c_str());
        else
            setenv(change.substr(0, equals).c_str(), change.substr(equals + 1).c_str(), 1);
    }
}

// Starts the program in a process group of its own, so stop() can end it
// with all it starts, and tied to this process, so it dies with the test even
// when the test is killed. The write end of `pipeWrite` reaches it as file
// descriptor 3, where the servers write their display or address.
pid_t spawn(const std::vector<std::string> &argv, const std::vector<std::string> &environment, int pipeWrite)
{
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent)
        _exit(127);
    dup2(pipeWrite, 3); // the copy loses O_CLOEXEC, so it survives exec
    const int devnull = open("/dev/null", O_RDWR);
    dup2(devnull, STDIN_FILENO);
    dup2(devnull, STDOUT_FILENO);
    dup2(devnull, STDERR_FILENO);
    applyEnvironment(environment);
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// One line from the pipe; false on timeout or when the writer died.
bool readLine(int fd, std::string *line, int timeoutMs)
{
    const auto start = Clock::now();
    line->clear();
    for (;;) {
        const long left = timeoutMs - msSince(start);
        if (left <= 0)
            return false;
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, int(left)) <= 0)
            continue;
        char c;
        if (read(fd, &c, 1) <= 0)
            return false;
        if (c == '\n')
            return !line->empty();
        line->push_back(c);
    }
}

// The first line the program writes to file descriptor 3, within the time.
bool spawnAndReadLine(const std::vector<std::string> &argv, const std::vector<std::string> &environment,
                      pid_t *pid, std::string *line, int timeoutMs)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return false;
    *pid = spawn(argv, environment, fds[1]);
    close(fds[1]);
    const bool read = readLine(fds[0], line, timeoutMs);
    close(fds[0]);
    return read;
}

// Ends both process groups and reaps every child. As a child subreaper this
// process also inherits the helpers the bus started (at-spi-bus-launcher, the
// accessibility bus, at-spi2-registryd), so none is left, not even a zombie.
void endGroups(const std::vector<pid_t> &groups)
{
    for (pid_t group : groups)
        if (group > 0)
            kill(-group, SIGTERM);
    const auto start = Clock::now();
    bool killed = false;
    for (;;) {
        const pid_t reaped = waitpid(-1, nullptr, WNOHANG);
        if (reaped < 0 && errno == ECHILD)
            return;
        if (reaped > 0)
            continue;
        if (!killed && msSince(start) > 2000) {
            for (pid_t group : groups)
                if (group > 0)
                    kill(-group, SIGKILL);
            killed = true;
        }
        if (msSince(start) > 4000)
            return;
        usleep(5000);
    }
}

// The full path of the program in PATH; empty when it is not there.
std::string pathOf(const std::string &program)
{
    const char *path = getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    for (;;) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (access((dir + "/" + program).c_str(), X_OK) == 0)
            return dir + "/" + program;
        if (end == std::string::npos)
            return {};
        start = end + 1;
    }
}

bool inPath(const std::string &program)
{
    const char *path = getenv("PATH");
    const std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    for (;;) {
        const size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

} // namespace

bool HeadlessSession::toolsAvailable(std::string *missing)
{
    missing->clear();
    if (!inPath("Xvfb"))
        *missing += "Xvfb (package xvfb) ";
    if (!inPath("dbus-daemon"))
        *missing += "dbus-daemon (package dbus-daemon) ";
    if (access("/usr/libexec/at-spi-bus-launcher", X_OK) != 0)
        *missing += "at-spi-bus-launcher (package at-spi2-core) ";
    return missing->empty();
}

bool HeadlessSession::start(int timeoutMs)
{
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    char dir[] = "/tmp/tramavia-a11y-XXXXXX";
    if (!mkdtemp(dir)) {
        m_error = std::string("no temporary folder: ") + strerror(errno);
        return false;
    }
    m_runtimeDir = dir;
    if (!startXServer(timeoutMs) || !startSessionBus(timeoutMs)) {
        stop();
        return false;
    }
    setEnvironmentForQt();
    return true;
}

bool HeadlessSession::startXServer(int timeoutMs)
{
    // -displayfd: the server picks a free display and tells us its number,
    // so parallel tests never collide.
    std::string number;
    if (!spawnAndReadLine({"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp"}, {},
                          &m_xServer, &number, timeoutMs)) {
        m_error = "Xvfb reported no display in time";
        return false;
    }
    m_display = ":" + number;
    return true;
}

bool HeadlessSession::startSessionBus(int timeoutMs)
{
    // What the bus hands to the accessibility helpers it starts: a private
    // runtime folder puts the accessibility bus socket apart from other runs
    // (else it is ~/.cache/at-spi/bus for all of them); settings in memory keep
    // the user's desktop settings out and unchanged; without a display the
    // launcher publishes the bus address only on the session bus.
    const std::vector<std::string> environment = {"XDG_RUNTIME_DIR=" + m_runtimeDir, "GSETTINGS_BACKEND=memory",
                                                  "DISPLAY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"};
    if (!spawnAndReadLine({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=3"},
                          environment, &m_sessionBus, &m_busAddress, timeoutMs)) {
        m_error = "dbus-daemon printed no address in time";
        return false;
    }
    return true;
}

void HeadlessSession::setEnvironmentForQt() const
{
    applyEnvironment({
        "DISPLAY=" + m_display,
        "DBUS_SESSION_BUS_ADDRESS=" + m_busAddress,
        "XDG_RUNTIME_DIR=" + m_runtimeDir,
        "QT_QPA_PLATFORM=xcb",                 // the offscreen platform has no AT-SPI bridge
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",  // no desktop tells Qt a reader is on
        "AT_SPI_BUS_ADDRESS",                  // with it set, Qt 6.4's bridge never starts
    });
}

bool HeadlessSession::screenReaderAvailable()
{
    return inPath("orca");
}

bool HeadlessSession::startScreenReader(const std::string &logFile)
{
    // Orca reads its preferences folder's customizations at start: no speech
    // server (it logs each utterance all the same), no braille display to
    // look for, no echo of the keys pressed; the log written line by line, so
    // that each utterance can be read as soon as it is said.
    const std::string preferences = m_runtimeDir + "/orca";
    std::filesystem::create_directories(preferences);
    std::ofstream(preferences + "/orca-customizations.py") << "import orca.debug\n"
                                                              "if orca.debug.debugFile:\n"
                                                              "    orca.debug.debugFile.reconfigure(line_buffering=True)\n"
                                                              "import orca.settings\n"
                                                              "orca.settings.speechServerFactory = None\n"
                                                              "orca.settings.speechFactoryModules = []\n"
                                                              "orca.settings.enableBraille = False\n"
                                                              "orca.settings.enableKeyEcho = False\n";
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_error = std::string("no pipe: ") + strerror(errno);
        return false;
    }
    // Orca will not start while another Orca of the same user runs (it asks
    // pgrep), such as the Orca of a test running at the same time on its own
    // session: this one finds a pgrep of its own that sees none.
    const std::string tools = m_runtimeDir + "/bin";
    std::filesystem::create_directories(tools);
    std::ofstream(tools + "/pgrep") << "#!/bin/sh\nexit 1\n";
    std::filesystem::permissions(tools + "/pgrep", std::filesystem::perms::owner_all);
    const char *path = getenv("PATH");
    m_screenReader = spawn({pathOf("orca"), "--user-prefs", preferences, "--debug-file", logFile},
                           {"DISPLAY=" + m_display, "DBUS_SESSION_BUS_ADDRESS=" + m_busAddress,
                            "XDG_RUNTIME_DIR=" + m_runtimeDir, "XDG_DATA_HOME=" + m_runtimeDir,
                            "XDG_CONFIG_HOME=" + m_runtimeDir, "GSETTINGS_BACKEND=memory", "AT_SPI_BUS_ADDRESS",
                            "PATH=" + tools + ":" + (path ? path : "/usr/bin:/bin")},
                           fds[1]);
    close(fds[0]);
    close(fds[1]);
    if (m_screenReader < 0) {
        m_error = "Orca could not be started";
        return false;
    }
    return true;
}

void HeadlessSession::stop()
{
    endGroups({m_screenReader, m_sessionBus, m_xServer});
    m_screenReader = m_sessionBus = m_xServer = -1;
    if (!m_runtimeDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_runtimeDir, ignored);
        m_runtimeDir.clear();
    }
}
