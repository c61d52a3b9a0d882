/*
 * Runs one delivery from the command line and turns its result into the exit code, 0 if everything
 * arrived and 1 if something stayed behind.
 */
#include "uploader/Uploader.h"

#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Stands in for the uploader app: moves finished protocols to the landlord's inbox.");
    parser.addHelpOption();
    parser.addPositionalArgument("documents", "The tablet's documents directory.");
    parser.addPositionalArgument("inbox", "The folder that stands for the landlord's server.");
    parser.process(application);
    const QStringList folders = parser.positionalArguments();
    // showHelp ends the program with code 2, so both folders exist below.
    if (folders.size() != 2)
        parser.showHelp(2);
    return uploader::deliver(folders[0], folders[1]) ? 0 : 1;
}
