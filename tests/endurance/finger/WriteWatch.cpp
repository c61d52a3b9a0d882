/*
 * Puts a seccomp filter on all threads of the process, which makes the kernel hold each listed
 * call and report it. The thread in serve() reads the path from the caller's memory, adds it to a
 * shared list and lets the call go on. take() empties that list. The filter cannot be lifted, so
 * start() belongs at the beginning of a run and is meant to be called once.
 */
#include "endurance/finger/WriteWatch.h"

#include "platform/Failure.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <thread>

namespace writeWatch {
namespace {

// As a folder it means that the call takes none and starts from the working folder; as flags, that
// the call is reported whatever its arguments are.
constexpr int none = -1;

/// A system call that writes, and the positions of its arguments. One with two paths has two rows.
struct Call {
    quint32 number;
    int folder;
    int path;
    int openFlags = none;
};

constexpr Call calls[] = {
    {SYS_openat, 0, 1, 2},  {SYS_mkdirat, 0, 1},   {SYS_unlinkat, 0, 1},  {SYS_renameat, 0, 1},
    {SYS_renameat, 2, 3},   {SYS_renameat2, 0, 1}, {SYS_renameat2, 2, 3}, {SYS_linkat, 2, 3},
    {SYS_symlinkat, 1, 2},  {SYS_fchmodat, 0, 1},  {SYS_mknodat, 0, 1},   {SYS_truncate, none, 0},
#ifdef SYS_open // Newer processors have only the calls above.
    {SYS_open, none, 0, 1}, {SYS_creat, none, 0},  {SYS_mkdir, none, 0},  {SYS_rmdir, none, 0},
    {SYS_unlink, none, 0},  {SYS_rename, none, 0}, {SYS_rename, none, 1}, {SYS_link, none, 1},
    {SYS_symlink, none, 1}, {SYS_chmod, none, 0},
#endif
};

// Guards the list of paths, which the serving thread fills and take() empties from another thread.
QMutex mutex;
QStringList paths;

// Loads the call's number once and compares it with row after row; on a mismatch it jumps over
// that row's verdict. A verdict with flags loads these over the number, which does no harm, as
// each of its ways ends in a return. For two rows with one number the first decides.
std::vector<sock_filter> filter()
{
    const auto load = [](size_t at) {
        return sock_filter{BPF_LD | BPF_W | BPF_ABS, 0, 0, uint(at)};
    };
    const sock_filter report{BPF_RET, 0, 0, SECCOMP_RET_USER_NOTIF};
    const sock_filter pass{BPF_RET, 0, 0, SECCOMP_RET_ALLOW};

    std::vector<sock_filter> program{load(offsetof(seccomp_data, nr))};
    for (const Call& call : calls) {
        std::vector<sock_filter> verdict{report};
        if (call.openFlags != none) {
            // Arguments take eight bytes each, so the third one lies 16 bytes into them. The load
            // gets its low half on a little-endian processor, which is enough for the flags.
            // Opening just to read sets none of the tested bits and is let through without a
            // report.
            verdict = {load(offsetof(seccomp_data, args) + sizeof(quint64) * call.openFlags),
                       {BPF_JMP | BPF_JSET, 0, 1, O_WRONLY | O_RDWR | O_CREAT | O_TRUNC},
                       report,
                       pass};
        }
        program.push_back({BPF_JMP | BPF_JEQ, 0, quint8(verdict.size()), call.number});
        program.insert(program.end(), verdict.begin(), verdict.end());
    }
    program.push_back(pass);
    return program;
}

QString pathOf(const Call& call, const seccomp_notif& request)
{
    const QString process = QString("/proc/%1/").arg(request.pid);
    QFile memory(process + "mem");
    QByteArray name(PATH_MAX, '\0');
    // The read may end early at the edge of mapped memory, so one byte is enough here; the name
    // ends at its first zero byte.
    if (!memory.open(QIODevice::ReadOnly)
        || pread(memory.handle(), name.data(), PATH_MAX, off_t(request.data.args[call.path])) <= 0)
        return "(a path that could not be read)";

    // The cast brings back the sign of AT_FDCWD, which is negative, from the 64-bit argument.
    const int folder = call.folder == none ? AT_FDCWD : int(request.data.args[call.folder]);
    const QString base = folder == AT_FDCWD ? "cwd" : QString("fd/%1").arg(folder);
    // An absolute name comes through filePath() unchanged; a relative one is put behind the
    // folder.
    return QDir::cleanPath(
        QDir(QFile::symLinkTarget(process + base)).filePath(QFile::decodeName(name.constData())));
}

// The caller is held until it gets the answer. Nothing here may write, or it would wait for itself.
[[noreturn]] void serve(int listener)
{
    for (;;) {
        // The kernel demands a zeroed structure for each request and refuses a used one.
        seccomp_notif request{};
        if (ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0)
            continue;
        // Goes through all rows, so that a rename adds both its paths. They are in the list before
        // the caller goes on, so a take() after the call finds them.
        for (const Call& call : calls) {
            if (call.number == quint32(request.data.nr)) {
                const QMutexLocker lock(&mutex);
                paths += pathOf(call, request);
            }
        }
        seccomp_notif_resp answer{.id = request.id, .flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE};
        ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
}

} // namespace

void start()
{
    std::vector<sock_filter> instructions = filter();
    const sock_fprog program{quint16(instructions.size()), instructions.data()};
    // Covers threads that run already. The second flag has a thread that cannot join reported as
    // an error instead of by its number, which could be mistaken for the listener.
    const uint allThreads = SECCOMP_FILTER_FLAG_TSYNC | SECCOMP_FILTER_FLAG_TSYNC_ESRCH;
    // Without this the kernel refuses a filter from a process without privileges.
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    const long listener = syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                                  SECCOMP_FILTER_FLAG_NEW_LISTENER | allThreads, &program);
    if (listener < 0)
        throw Failure("the kernel does not report writes: " + qt_error_string());
    // The new thread inherits the filter. Writes of other threads made before it runs are held
    // until it serves them.
    std::thread(serve, int(listener)).detach();
}

QStringList take()
{
    const QMutexLocker lock(&mutex);
    return std::exchange(paths, {});
}

} // namespace writeWatch
