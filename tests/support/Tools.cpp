/*
 * Turns a failed start, a crash and a non-zero status alike into a Failure that carries the
 * program's output.
 */
#include "support/Tools.h"

#include "platform/Failure.h"

#include <QProcess>

QByteArray tools::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits without a time limit; a program that could not start yields false here.
    const bool ended = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
    const QByteArray output = process.readAllStandardOutput();
    if (!ended || process.exitCode() != 0)
        throw Failure(program + " failed: " + output + process.readAllStandardError());
    return output;
}

QString tools::pdfText(const QString& path)
{
    run("qpdf", {"--check", path});
    return QString(run("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"})).simplified();
}
