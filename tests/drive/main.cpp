/*
 * Works a Tablet by a script that comes line by line from a file or from standard input. While
 * standard input is silent, the application goes on handling its events. The first Failure ends
 * the run with its message on standard error and exit code 1.
 */
#include "drive/Offscreen.h"
#include "drive/Script.h"
#include "drive/Tablet.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <fstream>
#include <iostream>
#include <poll.h>
#include <unistd.h>

namespace {

/// The application lives on while the next line of standard input is yet to come.
bool readLine(Tablet& tablet, std::istream& input, std::string& line)
{
    // The stream may have read several lines ahead, and poll() does not see those. So the buffer
    // is asked first, and the descriptor only when it is empty.
    if (&input == &std::cin && input.rdbuf()->in_avail() <= 0) {
        // Turns arriving input into an event, which ends the sleep in idle(). The end of the input
        // also makes poll() return, and getline() then reports it.
        const QSocketNotifier wakeUp(STDIN_FILENO, QSocketNotifier::Read);
        for (pollfd request{STDIN_FILENO, POLLIN, 0}; ::poll(&request, 1, 0) == 0;)
            tablet.idle();
    }
    return bool(std::getline(input, line));
}

void runLines(Tablet& tablet, std::istream& input, const QDir& folder, bool printsTimes)
{
    Script script(tablet, folder);
    std::string line;
    for (int number = 1; readLine(tablet, input, line); ++number) {
        const QString text = QString::fromStdString(line);
        QElapsedTimer wallClock;
        wallClock.start();
        script.runLine(text, number);
        const QString command = text.trimmed();
        // The clock starts after the line was read, so waiting for input does not count: 2500000
        // ns are printed as 2.50.
        if (printsTimes && !command.isEmpty() && !command.startsWith('#'))
            std::fprintf(stderr, "%d %.2f\n", number, double(wallClock.nsecsElapsed()) / 1e6);
    }
    tablet.finishOutsideWork();
}

} // namespace

int main(int argc, char* argv[])
try {
    // Gives std::cin a buffer of its own, which can be asked whether a line is waiting.
    std::ios::sync_with_stdio(false);
    offscreen::prepare();
    const QGuiApplication qt(argc, argv);
    // Must follow the application object, which on Unix takes the locale from the environment and
    // with it perhaps a decimal comma.
    std::setlocale(LC_NUMERIC, "C");

    QCommandLineParser parser;
    parser.setApplicationDescription("Runs quartello offscreen and works it by a script.");
    parser.addHelpOption();
    parser.addOption(
        {"config", "A settings file, instead of a throwaway home and server.", "file"});
    parser.addOption({"times", "Prints each line's number and milliseconds to standard error."});
    parser.addPositionalArgument("script", "A file, or - for standard input.");
    parser.process(qt);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QString path = parser.positionalArguments().first();
    std::ifstream file(path.toStdString());
    if (path != "-" && !file)
        throw Failure("cannot read " + path);
    if (parser.isSet("config") && !QFile::exists(parser.value("config")))
        throw Failure("there is no settings file " + parser.value("config"));

    const auto tablet = parser.isSet("config") ? std::make_unique<Tablet>(parser.value("config"))
                                               : std::make_unique<Tablet>();
    // For "-" the folder is the current one.
    runLines(*tablet, path == "-" ? std::cin : file, QFileInfo(path).dir(), parser.isSet("times"));
    return 0;
} catch (const Failure& failure) {
    std::cerr << failure.what() << std::endl;
    return 1;
}
