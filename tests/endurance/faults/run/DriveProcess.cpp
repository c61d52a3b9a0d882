/*
 * Runs the application below `drive` with the disk layer preloaded, and talks to it through its
 * standard input and output. Each question is one line and so is each answer, and run() ends with
 * a question so that it returns only when its lines are done. While waiting, an event loop keeps
 * timers and servers of this thread going.
 */
#include "endurance/faults/run/DriveProcess.h"

#include "platform/Failure.h"

#include <QEventLoop>

#include <csignal>

namespace {

// Far beyond drive's own limits, which explain more.
constexpr std::chrono::minutes answerLimit{3};

} // namespace

DriveProcess::DriveProcess(const QString& configFile, const QString& controlFile,
                           const QString& journal)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", FAULTY_DISK);
    environment.insert(DiskControl::variable, controlFile);
    if (!journal.isEmpty())
        environment.insert(JournalRecord::variable, journal);
    environment.insert("ASAN_OPTIONS",
                       environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    m_process.setProcessEnvironment(environment);
    m_process.start(DRIVE, {"--config", configFile, "-"});
    if (!m_process.waitForStarted(-1))
        throw Failure("cannot start drive: " + m_process.errorString());

    // The timer fires only while this thread handles events, which is while value() waits for an
    // answer.
    m_killer.setSingleShot(true);
    m_killer.setTimerType(Qt::PreciseTimer);
    m_killer.callOnTimeout(&m_process, &QProcess::kill);
}

// Waits for the end, so that the process changes no more files once the object is gone.
DriveProcess::~DriveProcess()
{
    m_process.kill();
    m_process.waitForFinished(-1);
}

// The lines must not print anything themselves, or value() would take that for its answer.
void DriveProcess::run(const QString& lines)
{
    m_process.write(lines.toUtf8() + '\n');
    value("running");
}

QString DriveProcess::value(const QString& path)
{
    m_process.write("print " + path.toUtf8() + '\n');

    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    limit.callOnTimeout(&loop, &QEventLoop::quit);
    limit.start(answerLimit);
    QObject::connect(&m_process, &QProcess::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
    // Any event may end the inner loop, so the conditions are checked anew each time.
    while (!m_process.canReadLine() && m_process.state() == QProcess::Running && limit.isActive())
        loop.exec();

    // An answer that has arrived counts even if the process has ended since.
    if (m_process.canReadLine())
        return m_process.readLine().chopped(1);
    // On Unix, QProcess gives the signal as the exit code after a crash. Only SIGKILL is a planned
    // end.
    if (m_process.exitStatus() == QProcess::CrashExit && m_process.exitCode() == SIGKILL)
        throw Killed();
    throw Failure("the application does not go on:\n" + m_process.readAllStandardError());
}
