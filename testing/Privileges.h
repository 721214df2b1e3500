#pragma once

#include <QString>

namespace vantora::testing {

// Tests of read-only files and folders need the file permissions to count, which
// they do not for root. A test program marked unprivileged therefore gives up
// root at its start and runs as the user "nobody".

// Gives up root when the program is marked unprivileged and runs as root.
// Empty when it did, or had nothing to do; else why it could not.
QString dropRootIfAsked();
bool runningAsRoot();

// The start of a test program: gives up root when asked. When that fails, it
// says why on standard error; under CI=true the program must then not run its
// tests, and false is returned (a listing of the tests still goes ahead).
// Elsewhere the tests that need it skip.
bool dropRootForTests(int argc, char** argv);

} // namespace vantora::testing
