#pragma once

#include <cstdint>

/// One change of a file or a folder, or one sync, as the layer below a process records it in the
/// journal that a power cut is modelled from. Files and folders are named by their inode, which
/// stays while they are renamed. A record is followed by its name, its second name and its bytes.
struct JournalRecord {
    enum class Kind : std::uint8_t {
        /// `bytes` at `offset` of `node`.
        Write,
        /// `node` now has `offset` bytes.
        Truncate,
        /// `node` has the permissions `offset`.
        Mode,
        /// `node` is new, and is `name` in `folder`.
        Create,
        /// `node` is new, and has no name yet.
        Unnamed,
        /// `node` gets the further name `name` in `folder`.
        Link,
        /// `node` moves from `name` in `folder` to `toName` in `toFolder`, in place of what was
        /// there.
        Rename,
        /// `name` in `folder` is gone.
        Remove,
        /// What `node` holds is on the disk; for a folder, its names are.
        Sync,
    };

    /// The environment variable that names the journal. Without it, nothing is recorded.
    static constexpr auto variable = "FAULTY_DISK_JOURNAL";

    /// Of the whole record, with what follows it.
    std::uint32_t size;
    Kind kind;
    /// For Create: whether the new node is a folder.
    bool isFolder;
    std::uint16_t nameSize;
    std::uint16_t toNameSize;
    std::uint64_t node;
    std::uint64_t folder;
    std::uint64_t toFolder;
    std::int64_t offset;
};
