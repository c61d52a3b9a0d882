// Stands between a process and the C library's calls that change files, and lets them fail as on a
// full disk, or kills the process just before one of them. With a journal, it also records what
// each change and each sync did, so that a power cut can be modelled afterwards.

#include "DiskControl.h"
#include "Journal.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>

// Finds the next definition after this library's own, which is the C library's. Calling the
// function by its plain name would lead back into the wrapper below.
#define REAL(function) reinterpret_cast<decltype(&(function))>(dlsym(RTLD_NEXT, #function))

namespace {

// Null until connectToParent() is through. Calls that come earlier pass as unwatched.
DiskControl* control = nullptr;
int journal = -1;
mode_t creationMask = 0;

// Runs when the library is loaded, before main().
[[gnu::constructor]] void connectToParent()
{
    const int file = REAL(open)(std::getenv(DiskControl::variable), O_RDWR);
    void* memory = mmap(nullptr, sizeof *control, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    // This covers a failed open as well, since mmap() refuses the descriptor -1.
    if (memory == MAP_FAILED)
        std::abort();
    // The mapping outlives the descriptor.
    close(file);
    control = static_cast<DiskControl*>(memory);
    // Without the variable the journal stays at -1, and nothing is locked or recorded. O_APPEND
    // puts each record at the end of the file, whichever process writes it.
    if (const char* path = std::getenv(JournalRecord::variable))
        journal = REAL(open)(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    // No other thread runs yet that could create a file meanwhile.
    creationMask = umask(0);
    // The mask can be read only by setting it, so the old one is put back at once.
    umask(creationMask);
}

std::string pathOf(int file)
{
    char path[1024];
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    // readlink() adds no terminating null, hence the length. A failure gives an empty path.
    const ssize_t length = control ? readlink(link.c_str(), path, sizeof path) : 0;
    return {path, size_t(length < 0 ? 0 : length)};
}

/// A name relative to a folder, as the calls that end in "at" take it.
std::string pathAt(int folder, const char* name)
{
    return *name == '/' || folder == AT_FDCWD ? name : pathOf(folder) + '/' + name;
}

bool isWatched(const std::string& path)
{
    return control && path.starts_with(control->folder);
}

/// Held from a change until it is recorded, so that the journal has the order of the disk.
class Recording
{
public:
    Recording()
    {
        // The journal is opened once, before main(), so the destructor finds the same answer and
        // unlocks just what was locked here.
        if (journal >= 0)
            pthread_mutex_lock(&mutex);
    }
    ~Recording()
    {
        if (journal >= 0)
            pthread_mutex_unlock(&mutex);
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

    static bool wanted(const std::string& path) { return journal >= 0 && isWatched(path); }

    static void add(JournalRecord record, const std::string& name = {},
                    const std::string& toName = {}, const void* bytes = nullptr, size_t size = 0)
    {
        record.nameSize = std::uint16_t(name.size());
        record.toNameSize = std::uint16_t(toName.size());
        // The size covers the header, both names and the bytes, so a reader can step from record
        // to record. A name of 4 and a write of 100 bytes make it 104 more than the header.
        record.size = std::uint32_t(sizeof record + name.size() + toName.size() + size);
        // One writev() keeps the parts of a record together. It has no wrapper here, so writing
        // the journal is neither counted nor recorded itself.
        iovec parts[] = {{&record, sizeof record},
                         {const_cast<char*>(name.data()), name.size()},
                         {const_cast<char*>(toName.data()), toName.size()},
                         {const_cast<void*>(bytes), size}};
        // A record that a kill cuts short is dropped by the reader.
        std::ignore = writev(journal, parts, std::size(parts));
    }

private:
    // Recursive, so that a thread that holds it can enter a second wrapper without blocking
    // itself.
    static inline pthread_mutex_t mutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

using Kind = JournalRecord::Kind;

// The inode number identifies a file across renames and links; 0 means that it could not be found
// out.
std::uint64_t nodeOf(int file)
{
    struct stat status {
    };
    return fstat(file, &status) == 0 ? status.st_ino : 0;
}

std::uint64_t nodeAt(const std::string& path)
{
    struct stat status {
    };
    // Does not follow a symbolic link, because a rename moves the link and not its target.
    return lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

/// The folder's node and the name in it.
std::pair<std::uint64_t, std::string> placeOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    struct stat status {
    };
    // "/a/b.db" gives the folder "/a" and the name "b.db". For "/x" the part before the slash is
    // empty, so the root is named outright.
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    return {stat(folder.c_str(), &status) == 0 ? status.st_ino : 0, path.substr(slash + 1)};
}

void recordNew(const std::string& path, std::uint64_t node, bool isFolder, mode_t mode)
{
    const auto [folder, name] = placeOf(path);
    // In this record `offset` carries the permissions as the kernel grants them: 0666 under a mask
    // of 022 becomes 0644.
    Recording::add({.kind = Kind::Create,
                    .isFolder = isFolder,
                    .node = node,
                    .folder = folder,
                    .offset = mode & ~creationMask},
                   name);
}

void recordRemoval(const std::string& path)
{
    const auto [folder, name] = placeOf(path);
    Recording::add({.kind = Kind::Remove, .folder = folder}, name);
}

// RunsOut is for the call that fills the disk and may still get a part through; None is for a call
// that fails altogether.
enum class Room { Enough, RunsOut, None };

Room roomFor(const char* call, const std::string& path, bool needsRoom = true)
{
    if (!isWatched(path))
        return Room::Enough;
    // Each watched call takes its own number, even with several threads. With strikesAt 5, the
    // call that finds 5 gets 0 and is struck, earlier ones are negative and the next gets 1. Once
    // fails only the call at 0, Full that one and those after it.
    const int beyond = control->changes++ - control->strikesAt;
    const DiskControl::Fault fault = control->fault;
    if (fault == DiskControl::Fault::None || beyond < 0
        || (beyond > 0 && fault == DiskControl::Fault::Once))
        return Room::Enough;
    // Written before the kill. It lies in the shared mapping, so the parent can read it after the
    // process is gone.
    if (beyond == 0)
        std::snprintf(control->struck, sizeof control->struck, "%s %s", call, path.c_str());
    if (fault == DiskControl::Fault::Kill)
        raise(SIGKILL);
    // Stands after the kill: a removal succeeds on a full disk, yet it is counted and the process
    // can die just before it.
    if (!needsRoom)
        return Room::Enough;
    ++control->refusals;
    // A refused call never reaches the kernel, so the error is set here.
    errno = ENOSPC;
    return beyond == 0 && fault == DiskControl::Fault::Full ? Room::RunsOut : Room::None;
}

bool refuses(const char* call, const std::string& path)
{
    // What cannot be half done is refused when the disk runs out, too.
    return roomFor(call, path) != Room::Enough;
}

/// The write that fills the disk gets half of its bytes there. `offset` is negative for a write at
/// the file's position.
ssize_t writeSome(int file, const void* bytes, size_t size, off64_t offset, const auto& write)
{
    const std::string path = pathOf(file);
    const Room room = roomFor("write", path);
    // Half of a single byte would be a write of 0 bytes, which is no error. So it fails like a
    // write on a disk already full.
    if (room == Room::None || (room == Room::RunsOut && size <= 1))
        return -1;
    const Recording recording;
    // Of 4096 bytes 2048 get there and the caller sees a short write. Its next attempt meets
    // Room::None and fails.
    const ssize_t written = write(room == Room::RunsOut ? size / 2 : size);
    if (written > 0 && Recording::wanted(path)) {
        // Without an offset, the start follows from the position after the write: 300 after 100
        // bytes means 200. This also holds for a file opened to append.
        Recording::add({.kind = Kind::Write,
                        .node = nodeOf(file),
                        .offset = offset >= 0 ? offset : lseek64(file, 0, SEEK_CUR) - written},
                       {}, {}, bytes, size_t(written));
    }
    return written;
}

// Does not ask roomFor(), so a change of length is recorded but neither counted nor refused.
int resizing(int file, off64_t length, const auto& resize)
{
    const Recording recording;
    const int result = resize();
    if (result == 0 && Recording::wanted(pathOf(file)))
        Recording::add({.kind = Kind::Truncate, .node = nodeOf(file), .offset = length});
    return result;
}

int syncing(int file, const auto& sync)
{
    const std::string path = pathOf(file);
    if (refuses("sync", path))
        return -1;
    const Recording recording;
    const int result = sync();
    // A sync that was refused or failed leaves no record, so the journal vouches only for those
    // that succeeded.
    if (result == 0 && Recording::wanted(path))
        Recording::add({.kind = Kind::Sync, .node = nodeOf(file)});
    return result;
}

int renaming(const std::string& from, const std::string& to, const auto& rename)
{
    if (refuses("rename", to))
        return -1;
    const Recording recording;
    // The node and both places are looked up before the rename, after which the old name no longer
    // leads to the file.
    const std::uint64_t node = nodeAt(from);
    const auto [folder, name] = placeOf(from);
    const auto [toFolder, toName] = placeOf(to);
    const int result = rename();
    if (result == 0 && Recording::wanted(to)) {
        Recording::add({.kind = Kind::Rename, .node = node, .folder = folder, .toFolder = toFolder},
                       name, toName);
    }
    return result;
}

int removing(const std::string& path, const auto& remove)
{
    // The result can be ignored, as it is Enough whenever no room is needed. The call is there to
    // count and for the kill.
    roomFor("remove", path, false);
    const Recording recording;
    const int result = remove();
    if (result == 0 && Recording::wanted(path))
        recordRemoval(path);
    return result;
}

} // namespace

// These are the calls that Qt, SQLite and the standard library use.
extern "C" {

int open64(const char* path, int flags, ...)
{
    // O_TMPFILE shares a bit with O_DIRECTORY, so all of its bits must be set.
    const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
    std::va_list rest;
    va_start(rest, flags);
    // The caller passes a mode only with these flags; reading an argument that is not there would
    // be undefined.
    const mode_t mode = unnamed || (flags & O_CREAT) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    // Has to be asked before the open, after which a new file looks like an old one. Opening an
    // existing file is not counted.
    const bool creates = unnamed || ((flags & O_CREAT) && access(path, F_OK) != 0);
    if (creates && refuses("open", path))
        return -1;
    const Recording recording;
    const int file = REAL(open64)(path, flags, mode);
    if (file < 0 || !Recording::wanted(path))
        return file;
    // The file has no name yet. If linkat() gives it one later, a Link record with the same node
    // tells where.
    if (unnamed)
        Recording::add(
            {.kind = Kind::Unnamed, .node = nodeOf(file), .offset = mode & ~creationMask});
    else if (creates)
        recordNew(path, nodeOf(file), false, mode);
    else if ((flags & O_TRUNC) && (flags & O_ACCMODE) != O_RDONLY)
        Recording::add({.kind = Kind::Truncate, .node = nodeOf(file), .offset = 0});
    return file;
}

ssize_t write(int file, const void* bytes, size_t size)
{
    return writeSome(file, bytes, size, -1,
                     [&](size_t count) { return REAL(write)(file, bytes, count); });
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset)
{
    return writeSome(file, bytes, size, offset,
                     [&](size_t count) { return REAL(pwrite64)(file, bytes, count, offset); });
}

ssize_t pwrite(int file, const void* bytes, size_t size, off_t offset)
{
    // Goes through the wrapper above, so that the write is counted and recorded once.
    return pwrite64(file, bytes, size, offset);
}

int ftruncate64(int file, off64_t length) noexcept
{
    return resizing(file, length, [&] { return REAL(ftruncate64)(file, length); });
}

int ftruncate(int file, off_t length) noexcept
{
    return ftruncate64(file, length);
}

int fchmod(int file, mode_t mode) noexcept
{
    // Changes of permissions are recorded, but they take no number and cannot be refused.
    const Recording recording;
    const int result = REAL(fchmod)(file, mode);
    if (result == 0 && Recording::wanted(pathOf(file)))
        Recording::add({.kind = Kind::Mode, .node = nodeOf(file), .offset = mode});
    return result;
}

int chmod(const char* path, mode_t mode) noexcept
{
    const Recording recording;
    const int result = REAL(chmod)(path, mode);
    if (result == 0 && Recording::wanted(path))
        Recording::add({.kind = Kind::Mode, .node = nodeAt(path), .offset = mode});
    return result;
}

int fsync(int file)
{
    return syncing(file, [&] { return REAL(fsync)(file); });
}

int fdatasync(int file)
{
    return syncing(file, [&] { return REAL(fdatasync)(file); });
}

int mkdir(const char* path, mode_t mode) noexcept
{
    // For a folder that exists the real call just fails with EEXIST. It changes nothing and so
    // takes no number.
    if (access(path, F_OK) != 0 && refuses("mkdir", path))
        return -1;
    const Recording recording;
    const int result = REAL(mkdir)(path, mode);
    if (result == 0 && Recording::wanted(path))
        recordNew(path, nodeAt(path), true, mode);
    return result;
}

int rename(const char* from, const char* to) noexcept
{
    return renaming(from, to, [&] { return REAL(rename)(from, to); });
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    // The full paths serve the check and the journal; the real call gets its arguments unchanged.
    return renaming(pathAt(fromFolder, from), pathAt(toFolder, to),
                    [&] { return REAL(renameat)(fromFolder, from, toFolder, to); });
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to,
              unsigned int flags) noexcept
{
    return renaming(pathAt(fromFolder, from), pathAt(toFolder, to),
                    [&] { return REAL(renameat2)(fromFolder, from, toFolder, to, flags); });
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    const std::string path = pathAt(toFolder, to);
    if (refuses("link", path))
        return -1;
    const Recording recording;
    const int result = REAL(linkat)(fromFolder, from, toFolder, to, flags);
    if (result == 0 && Recording::wanted(path)) {
        const auto [folder, name] = placeOf(path);
        // Both names share one node, so the new name can be asked for it once the link exists.
        Recording::add({.kind = Kind::Link, .node = nodeAt(path), .folder = folder}, name);
    }
    return result;
}

int link(const char* from, const char* to) noexcept
{
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int unlink(const char* path) noexcept
{
    return removing(path, [&] { return REAL(unlink)(path); });
}

int unlinkat(int folder, const char* name, int flags) noexcept
{
    // The flags pass through, so this may also remove a folder; the record is the same.
    return removing(pathAt(folder, name), [&] { return REAL(unlinkat)(folder, name, flags); });
}

int rmdir(const char* path) noexcept
{
    return removing(path, [&] { return REAL(rmdir)(path); });
}

int remove(const char* path) noexcept
{
    return removing(path, [&] { return REAL(remove)(path); });
}

} // extern "C"
