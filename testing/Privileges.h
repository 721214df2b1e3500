#pragma once

namespace vantora::testing {

// Tests of read-only files and folders need the file permissions to count, which
// they do not for root. A test program marked unprivileged therefore gives up
// root at its start and runs as the user "nobody". Returns whether the process
// now runs without root.
bool dropRootIfAsked();
bool runningAsRoot();

} // namespace vantora::testing
