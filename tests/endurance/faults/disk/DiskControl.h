#pragma once

#include <atomic>

/// How the disk below a process behaves. It lies in a file that both the process and its parent
/// have mapped.
struct DiskControl {
    enum class Fault { None, Once, Full, Kill };

    /// The environment variable that names the file.
    static constexpr auto variable = "FAULTY_DISK";

    /// Only what lies below this folder is watched.
    char folder[1024];
    /// Counts the calls that change a file or a folder.
    std::atomic<int> changes;

    std::atomic<Fault> fault;
    /// The fault begins with the call that finds `changes` at this number.
    std::atomic<int> strikesAt;
    /// Counts the calls that have failed.
    std::atomic<int> refusals;
    /// The call with which the fault began, and its path.
    char struck[1024];
};
