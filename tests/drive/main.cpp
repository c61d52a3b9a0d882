#include "drive/Offscreen.h"
#include "drive/Script.h"
#include "drive/Tablet.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <fstream>
#include <iostream>

namespace {

void runLines(Tablet& tablet, std::istream& input, const QDir& folder, bool printsTimes)
{
    Script script(tablet, folder);
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        const QString text = QString::fromStdString(line);
        QElapsedTimer wallClock;
        wallClock.start();
        script.runLine(text, number);
        const QString command = text.trimmed();
        if (printsTimes && !command.isEmpty() && !command.startsWith('#'))
            std::fprintf(stderr, "%d %.2f\n", number, double(wallClock.nsecsElapsed()) / 1e6);
    }
}

} // namespace

int main(int argc, char* argv[])
try {
    offscreen::prepare();
    const QGuiApplication qt(argc, argv);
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
    runLines(*tablet, path == "-" ? std::cin : file, QFileInfo(path).dir(), parser.isSet("times"));
    return 0;
} catch (const Failure& failure) {
    std::cerr << failure.what() << std::endl;
    return 1;
}
