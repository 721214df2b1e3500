#pragma once

#include <QString>

namespace vantora::testing {

// Whether the tests run under continuous integration (the environment variable
// CI is "true"). There every test must be able to do its work: one that cannot
// set up what it needs (a print queue, a process without root) fails with the
// reason; elsewhere it may skip with the reason.
bool runningInCi();

// The reason a test cannot do its work, as the test reports it: under CI a
// failure, elsewhere a skip. Used as
//     if (!ready) return skipOrFail(reason);
void skipOrFail(const QString& reason);

} // namespace vantora::testing
