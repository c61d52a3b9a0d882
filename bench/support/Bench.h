#pragma once

#include <QList>
#include <QString>

#include <functional>

/// Each benchmark program defines this.
void runBenchmark();

namespace bench {

/// Wall-clock milliseconds.
double time(const std::function<void()>& work);

double percentile(QList<double> samples, int percent);
inline double median(const QList<double>& samples)
{
    return percentile(samples, 50);
}

/// Megabytes of this process in memory: now, and at most since resetPeakMemory().
double residentMemory();
double peakMemory();
void resetPeakMemory();

/// Prints a figure beside its upper limit and whether it keeps to it. `reference` tells what it was
/// compared with in the same run.
void report(const QString& what, double figure, double limit, const QString& unit,
            const QString& reference = {});

} // namespace bench
