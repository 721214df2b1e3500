/*
 * Gives up root for a test program when VANTORA_TEST_UNPRIVILEGED is set and the process runs as
 * root, and reports why when it cannot. dropRootIfAsked does the dropping and returns the reason
 * as text. dropRootForTests turns that text into a refusal to run under CI, or into a warning
 * elsewhere. A listing of the tests goes ahead either way.
 */
#include "testing/Privileges.h"

#include "testing/Unavailable.h"

#include <QByteArray>
#include <QtGlobal>

#include <grp.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace vantora::testing {

namespace {

// The reason comes from errno, so this must be called right after the failing call, before
// anything else can change errno.
QString failed(const char* call)
{
    return QStringLiteral("%1 failed: %2")
        .arg(QLatin1String(call), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

QString dropRootIfAsked()
{
    if (qEnvironmentVariableIsEmpty("VANTORA_TEST_UNPRIVILEGED") || !runningAsRoot())
        return QString();
    // The group and user ids are fixed numbers here, not looked up by name.
    constexpr gid_t nogroup = 65534;
    constexpr uid_t nobody = 65534;
    // setgroups and setgid need root, so they must come before setuid; after setuid the
    // supplementary groups and the group could no longer be given up.
    if (::setgroups(0, nullptr) != 0)
        return failed("setgroups");
    if (::setgid(nogroup) != 0)
        return failed("setgid(65534)");
    if (::setuid(nobody) != 0)
        return failed("setuid(65534)");
    // A zero from setuid is checked again against the effective id, so a process that still has
    // root reports it instead of running its permission tests as root.
    if (runningAsRoot())
        return QStringLiteral("the process still runs as root after setuid(65534)");
    // Temporary folders go where everybody may write.
    qputenv("TMPDIR", QByteArray("/tmp"));
    // HOME moves with TMPDIR, so whatever a test writes under its home lands where nobody may
    // write.
    qputenv("HOME", QByteArray("/tmp"));
    return QString();
}

bool dropRootForTests(int argc, char** argv)
{
    const QString why = dropRootIfAsked();
    if (why.isEmpty())
        return true;
    // Every argument after the program name is searched, so --gtest_list_tests anywhere lets a
    // listing run even under CI.
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strcmp(argv[i], "--gtest_list_tests") == 0;
    if (runningInCi() && !listing) {
        std::fprintf(stderr,
                     "CI=true: this test program checks file permissions and must run without root, "
                     "but it cannot give up root: %s\n",
                     qPrintable(why));
        return false;
    }
    std::fprintf(stderr, "This test program runs as root (%s); its tests of file permissions skip.\n",
                 qPrintable(why));
    return true;
}

} // namespace vantora::testing
