#pragma once

namespace vantora {

// A test hook that makes a write of a catalogue file fail as a full disk would.
// Every writer of catalogue files asks it before each write: a record written
// by FileSlots, a block of a language copy, a rename into place. A run of
// records that FileSlots writes with one call asks once for each of its
// records, in their order, and fails as a whole at the first record that is to
// fail. It is off unless a test arms it; then it counts those writes and makes
// the chosen one (and, if asked, every later one) fail. A failing record still
// puts the first half of its bytes on disk, behind the records of its run
// before it, as a disk that fills up half-way does.
//
// The program runs on one thread; so do the tests that arm it.
class WriteFaults
{
public:
    // Makes write number n fail, counted from 1 at the next write; with
    // andLater, every write after it fails too. n = 0 only counts.
    static void arm(int n, bool andLater = false)
    {
        s_armed = true;
        s_count = 0;
        s_failAt = n;
        s_andLater = andLater;
    }
    static void disarm() { s_armed = false; }
    // The writes counted since arm().
    static int count() { return s_count; }

    // Counts one write; true when it is to fail.
    static bool failsNow()
    {
        if (!s_armed)
            return false;
        ++s_count;
        return s_failAt > 0 && (s_count == s_failAt || (s_andLater && s_count > s_failAt));
    }

    // Arms the hook for one scope and disarms it at the end.
    struct Scope
    {
        explicit Scope(int n, bool andLater = false) { arm(n, andLater); }
        ~Scope() { disarm(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

private:
    static inline bool s_armed = false;
    static inline bool s_andLater = false;
    static inline int s_count = 0;
    static inline int s_failAt = 0;
};

} // namespace vantora
