/*
 * Takes wall time and the process's memory, works out percentiles and prints figures against
 * limits. The memory figures are read from Linux's /proc, so they cover the whole process and not
 * one piece of work.
 */
#include "bench/support/Bench.h"

#include "platform/Failure.h"
#include "platform/files/Files.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <malloc.h>

#include <fstream>

namespace bench {
namespace {

double megabytesOf(const QString& figure)
{
    const QRegularExpression line(figure + R"(:\s*(\d+) kB)");
    return line.match(files::read("/proc/self/status")).captured(1).toDouble() / 1024;
}

} // namespace

double time(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double percentile(QList<double> samples, int percent)
{
    std::ranges::sort(samples);
    // Takes the nearest rank, rounded up: of 25 samples, 95 percent gives (2375 + 99) / 100 = 24,
    // which is index 23. It needs at least one sample and a percent from 1 to 100, or the index
    // leaves the list.
    return samples[(samples.size() * percent + 99) / 100 - 1];
}

double residentMemory()
{
    return megabytesOf("VmRSS");
}

double peakMemory()
{
    return megabytesOf("VmHWM");
}

void resetPeakMemory()
{
    // Memory that the allocator has kept would hide what the work needs.
    malloc_trim(0);
    // The flush makes a refused write show in the stream's state while the condition still tests
    // it.
    if (!(std::ofstream("/proc/self/clear_refs") << '5' << std::flush))
        throw Failure("cannot reset the peak of resident memory");
}

void report(const QString& what, double figure, double limit, const QString& unit,
            const QString& reference)
{
    const QString line = QString("%1 %2 %3 at most %4 %5  %6")
                             .arg(what, -62)
                             .arg(figure, 8, 'f', 2)
                             .arg(unit, -3)
                             .arg(limit, -4)
                             .arg(figure <= limit ? "met   " : "MISSED", reference);
    std::puts(line.trimmed().toUtf8());
    std::fflush(stdout);
}

} // namespace bench
