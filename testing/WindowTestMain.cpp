// Test entry for the tests of the windows' sizes, fonts and texts: see
// WindowDisplay.h. The private font configuration and the screen are made in a
// temporary folder before the application starts and removed at its end; an
// X server started here is stopped here.
#include "testing/Privileges.h"
#include "testing/WindowDisplay.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString g_displayProblem;
bool g_xServer = false;

// Only the DejaVu faces are known, and they answer the generic names and the
// design's own names alike: a name that the windows leave to the font system
// comes out in DejaVu Sans, a face far wider than the design's.
const char* const FontConfiguration = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>%1</cachedir>
  <match target="pattern">
    <test name="family" qual="any" compare="eq" ignore-blanks="true"><string>MS Sans Serif</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family" qual="any" compare="eq" ignore-blanks="true"><string>Courier</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family" qual="any" compare="eq" ignore-blanks="true"><string>Arial</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>sans-serif</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>monospace</string></test>
    <edit name="family" mode="assign" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)";

const char* const ScreenConfiguration =
    R"({ "screens": [ { "name": "VANTORA-1920x1080", "width": 1920, "height": 1080, "logicalDpi": 96 } ] })";

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A private X server of the screen's size; stopped when this goes.
class XServer
{
public:
    ~XServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }

    // The display it serves (":N"), or the reason it could not be started.
    bool start(QString& display, QString& problem)
    {
        int fds[2];
        if (::pipe(fds) != 0) {
            problem =
                QStringLiteral("no pipe for Xvfb: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        const std::string fd = std::to_string(fds[1]);
        const std::string screen = std::to_string(vantora::testing::ScreenWidth) + "x" +
                                   std::to_string(vantora::testing::ScreenHeight) + "x24";
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(fds[0]);
            // The server's own messages stay out of the test's output.
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (quiet >= 0)
                ::dup2(quiet, STDERR_FILENO);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                     "tcp", "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        if (m_pid < 0) {
            ::close(fds[0]);
            problem = QStringLiteral("Xvfb could not be started");
            return false;
        }
        // The server writes its display number once it takes connections.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        while (::poll(&wait, 1, 20000) > 0) {
            char c = 0;
            if (::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty()) {
            int status = 0;
            const bool ended = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
            if (ended)
                m_pid = -1;
            problem = ended && WIFEXITED(status) && WEXITSTATUS(status) == 127
                          ? QStringLiteral("Xvfb is not installed (scripts/install-deps.sh test installs it)")
                          : QStringLiteral("Xvfb did not start a display");
            return false;
        }
        display = QLatin1Char(':') + QString::fromStdString(number);
        return true;
    }

private:
    pid_t m_pid = -1;
};

bool listingOnly(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

} // namespace

namespace vantora::testing {

QString windowDisplayProblem()
{
    return g_displayProblem;
}

bool onXServer()
{
    return g_xServer;
}

} // namespace vantora::testing

int main(int argc, char** argv)
{
    if (!vantora::testing::dropRootForTests(argc, argv))
        return 1;
    // A test never reads or writes the settings of the user who runs it.
    qputenv("VANTORA_SETTINGS", QByteArray("/nonexistent/vantora-test-settings.ini"));

    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "No temporary folder for the font and screen configuration\n");
        return 1;
    }
    const QString fonts = folder.filePath(QStringLiteral("fonts.conf"));
    const QString screens = folder.filePath(QStringLiteral("screens.json"));
    if (!writeFile(
            fonts,
            QString::fromLatin1(FontConfiguration).arg(folder.filePath(QStringLiteral("cache"))).toUtf8()) ||
        !writeFile(screens, QByteArray(ScreenConfiguration))) {
        std::fprintf(stderr, "The font and screen configuration could not be written\n");
        return 1;
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(fonts));
    qunsetenv("FONTCONFIG_PATH");

    std::optional<XServer> server;
    const bool wantX = qEnvironmentVariable("VANTORA_TEST_DISPLAY") == QLatin1String("xvfb");
    if (wantX && !listingOnly(argc, argv)) {
        server.emplace();
        QString display;
        if (server->start(display, g_displayProblem)) {
            qputenv("DISPLAY", display.toLocal8Bit());
            qputenv("QT_QPA_PLATFORM", "xcb");
            qunsetenv("WAYLAND_DISPLAY");
            // The windows never reach the desktop session of whoever runs the
            // tests (its accessibility bus, its portals), nor start a bus of
            // their own for the private display.
            qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
            g_xServer = true;
        }
    }
    if (!g_xServer)
        qputenv("QT_QPA_PLATFORM", (QStringLiteral("offscreen:configfile=") + screens).toLocal8Bit());

    int status = 0;
    {
        QApplication app(argc, argv);
        // The program's dates follow the default locale (the language of its texts
        // sets it); a test starts from English, whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ::testing::InitGoogleTest(&argc, argv);
        status = RUN_ALL_TESTS();
    }
    return status;
}
