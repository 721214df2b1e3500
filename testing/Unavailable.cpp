/*
 * Decides from CI whether a test that cannot do its work is failed or skipped.
 */
#include "testing/Unavailable.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace vantora::testing {

bool runningInCi()
{
    // Any case of "true" counts; unset, empty or "false" do not.
    return qEnvironmentVariable("CI").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void skipOrFail(const QString& reason)
{
    if (runningInCi())
        GTEST_FAIL() << "CI=true, so this test must run here: " << reason.toStdString();
    GTEST_SKIP() << reason.toStdString();
}

} // namespace vantora::testing
