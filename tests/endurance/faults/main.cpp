/*
 * Runs one kind of fault test, chosen on the command line, in as many threads as there are jobs.
 * Each thread gets the same seed and count and a job number of its own, by which the runs divide
 * the cases among themselves. The tallies are added up under a lock and printed once the last
 * thread has ended. The exit status is 0 only if no share threw, 1 if one did, and 2 for a wrong
 * call.
 */
#include "endurance/faults/run/Runs.h"

#include <QCommandLineParser>
#include <QThread>

#include <iostream>
#include <mutex>

namespace {

/// Prints what all shares have counted, and returns whether all of them passed.
bool runShares(Tally (*run)(const Share&), Share share)
{
    std::mutex mutex;
    Tally total;
    bool passed = true;
    const auto work = [&](const Share& part) {
        try {
            const Tally tally = run(part);
            const std::scoped_lock lock(mutex);
            for (const auto& [what, count] : tally.asKeyValueRange())
                total[what] += count;
        } catch (const std::exception& failure) {
            const std::scoped_lock lock(mutex);
            std::cerr << "FAILED " << failure.what() << std::endl;
            passed = false;
        }
    };

    std::vector<std::unique_ptr<QThread>> threads;
    // QThread::create copies `share`, so counting the job up here does not reach threads already
    // started. With jobs 3, they work as jobs 0, 1 and 2.
    for (; share.job < share.jobs; ++share.job)
        threads.emplace_back(QThread::create(work, share))->start();
    // After these waits no thread writes any more, so the totals are read below without the lock.
    for (const auto& thread : threads)
        thread->wait();
    for (const auto& [what, count] : total.asKeyValueRange())
        std::printf("%6d  %s\n", count, qPrintable(what));
    return passed;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication qt(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Shows that quartello loses nothing when it is killed, its power is cut or its disk is "
        "full.");
    parser.addHelpOption();
    parser.addPositionalArgument("fault", "kill, power or disk.");
    parser.addOption({"count",
                      "How many cases; by default 1,000 kills or power cuts, or every write.",
                      "number"});
    parser.addOption({"seed", "Chooses the cases.", "number", "1"});
    parser.addOption({"jobs", "How many tablets work at once.", "number", "1"});
    parser.process(qt);

    const QMap<QString, Tally (*)(const Share&)> runs{
        {"kill", runKills}, {"power", runPowerCuts}, {"disk", runFullDisks}};
    const QString fault = parser.positionalArguments().join(' ');
    // A count of 0 asks the disk run for every change.
    const Share share{.seed = parser.value("seed").toUInt(),
                      .count = parser.isSet("count") ? parser.value("count").toInt()
                               : fault == "disk"     ? 0
                                                     : 1000,
                      .job = 0,
                      .jobs = parser.value("jobs").toInt()};
    // This has to come before the lookup, which would yield a null function for an unknown name. A
    // number of jobs that does not parse reads as 0 and ends here too.
    if (!runs.contains(fault) || share.jobs < 1)
        parser.showHelp(2);
    return runShares(runs[fault], share) ? 0 : 1;
}
