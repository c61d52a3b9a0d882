// Stands between a process and the C library's calls that change files, and lets them fail as on a
// full disk, or kills the process just before one of them.

#include "DiskControl.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#define REAL(function) reinterpret_cast<decltype(&(function))>(dlsym(RTLD_NEXT, #function))

namespace {

DiskControl* control = nullptr;

[[gnu::constructor]] void connectToParent()
{
    const int file = REAL(open)(std::getenv(DiskControl::variable), O_RDWR);
    void* memory = mmap(nullptr, sizeof *control, PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
    if (memory == MAP_FAILED)
        std::abort();
    close(file);
    control = static_cast<DiskControl*>(memory);
}

std::string pathOf(int file)
{
    char path[1024];
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const ssize_t length = control ? readlink(link.c_str(), path, sizeof path) : 0;
    return {path, size_t(length < 0 ? 0 : length)};
}

enum class Room { Enough, RunsOut, None };

Room roomFor(const char* call, const std::string& path, bool needsRoom = true)
{
    if (!control || !path.starts_with(control->folder))
        return Room::Enough;
    const int beyond = control->changes++ - control->strikesAt;
    const DiskControl::Fault fault = control->fault;
    if (fault == DiskControl::Fault::None || beyond < 0
        || (beyond > 0 && fault == DiskControl::Fault::Once))
        return Room::Enough;
    if (beyond == 0)
        std::snprintf(control->struck, sizeof control->struck, "%s %s", call, path.c_str());
    if (fault == DiskControl::Fault::Kill)
        raise(SIGKILL);
    if (!needsRoom)
        return Room::Enough;
    ++control->refusals;
    errno = ENOSPC;
    return beyond == 0 && fault == DiskControl::Fault::Full ? Room::RunsOut : Room::None;
}

bool refuses(const char* call, const std::string& path)
{
    return roomFor(call, path) != Room::Enough;
}

/// The write that fills the disk gets half of its bytes there.
ssize_t writeSome(int file, size_t size, const auto& write)
{
    const Room room = roomFor("write", pathOf(file));
    if (room == Room::Enough)
        return write(size);
    return room == Room::RunsOut && size > 1 ? write(size / 2) : -1;
}

} // namespace

// These are the calls that Qt, SQLite and the standard library use.
extern "C" {

int open64(const char* path, int flags, ...)
{
    const bool unnamed = (flags & O_TMPFILE) == O_TMPFILE;
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = unnamed || (flags & O_CREAT) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    const bool creates = unnamed || ((flags & O_CREAT) && access(path, F_OK) != 0);
    return creates && refuses("open", path) ? -1 : REAL(open64)(path, flags, mode);
}

ssize_t write(int file, const void* bytes, size_t size)
{
    return writeSome(file, size, [&](size_t count) { return REAL(write)(file, bytes, count); });
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset)
{
    return writeSome(file, size,
                     [&](size_t count) { return REAL(pwrite64)(file, bytes, count, offset); });
}

int fsync(int file)
{
    return refuses("sync", pathOf(file)) ? -1 : REAL(fsync)(file);
}

int fdatasync(int file)
{
    return refuses("sync", pathOf(file)) ? -1 : REAL(fdatasync)(file);
}

int mkdir(const char* path, mode_t mode) noexcept
{
    return access(path, F_OK) != 0 && refuses("mkdir", path) ? -1 : REAL(mkdir)(path, mode);
}

int rename(const char* from, const char* to) noexcept
{
    return refuses("rename", to) ? -1 : REAL(rename)(from, to);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    return refuses("link", to) ? -1 : REAL(linkat)(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) noexcept
{
    roomFor("remove", path, false);
    return REAL(unlink)(path);
}

int unlinkat(int folder, const char* name, int flags) noexcept
{
    roomFor("remove", *name == '/' ? name : pathOf(folder) + '/' + name, false);
    return REAL(unlinkat)(folder, name, flags);
}

int remove(const char* path) noexcept
{
    roomFor("remove", path, false);
    return REAL(remove)(path);
}

} // extern "C"
