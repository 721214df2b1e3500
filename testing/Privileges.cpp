#include "testing/Privileges.h"

#include <QByteArray>
#include <QtGlobal>

#include <grp.h>
#include <unistd.h>

namespace vantora::testing {

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

bool dropRootIfAsked()
{
    if (qEnvironmentVariableIsEmpty("VANTORA_TEST_UNPRIVILEGED") || !runningAsRoot())
        return !runningAsRoot();
    constexpr gid_t nogroup = 65534;
    constexpr uid_t nobody = 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(nogroup) != 0 || ::setuid(nobody) != 0)
        return false;
    // Temporary folders go where everybody may write.
    qputenv("TMPDIR", QByteArray("/tmp"));
    qputenv("HOME", QByteArray("/tmp"));
    return !runningAsRoot();
}

} // namespace vantora::testing
