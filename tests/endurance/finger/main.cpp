/*
 * Makes one FingerRun from the seed and number of taps on the command line and prints its report.
 * A Failure from any step goes to the error stream and ends the program with 1.
 */
#include "drive/Offscreen.h"
#include "endurance/finger/FingerRun.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char* argv[])
try {
    offscreen::prepare();
    const QGuiApplication qt(argc, argv);
    // Has to follow the application object, which takes the locale from the environment; a decimal
    // comma could otherwise get into numbers that C functions read or write.
    std::setlocale(LC_NUMERIC, "C");

    QCommandLineParser parser;
    parser.setApplicationDescription("Taps at random through quartello's window.");
    parser.addHelpOption();
    parser.addOption({"seed", "Chooses the gestures.", "number", "1"});
    parser.addOption({"taps", "When to stop.", "number", "500"});
    parser.addOption({"verbose", "Prints each gesture and where it led."});
    parser.process(qt);

    const quint32 seed = parser.value("seed").toUInt();
    FingerRun run(seed);
    run.run(parser.value("taps").toInt(), [&](const QString& gesture) {
        // std::endl flushes, so the last gesture is still seen if the alarm ends the process.
        if (parser.isSet("verbose"))
            std::cout << gesture.toStdString() << std::endl;
    });
    std::cout << "seed " << seed << ": " << run.report().toStdString() << std::endl;
    return 0;
} catch (const Failure& failure) {
    std::cerr << failure.what() << std::endl;
    return 1;
}
