/*
 * Starts the server from the command line: it reads the folders and options, sets the server up,
 * runs the "do" commands in the order given, prints the settings and enters the event loop. A
 * Failure before that ends the program with its message and exit code 1.
 */
#include "platform/Failure.h"
#include "server/LandlordServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
try {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Stands in for a landlord's server, on the loopback interface.\n"
        "Once it listens, it prints the four settings that a tablet needs to reach it.");
    parser.addHelpOption();
    parser.addPositionalArgument("folder", "What to serve, such as demo/.");
    parser.addPositionalArgument("state", "Where to keep the signing key and the status reports.");
    parser.addOption({"port", "The port; by default a free one.", "number", "0"});
    parser.addOption({"do", "A command of docs/SERVER.md; may be repeated.", "command"});
    parser.process(application);
    const QStringList folders = parser.positionalArguments();
    // showHelp() ends the program, so both folders can be read below.
    if (folders.size() != 2)
        parser.showHelp(2);

    LandlordServer server(folders[0], folders[1], parser.value("port").toUShort());
    for (const QString& command : parser.values("do"))
        server.command(command);
    // Printed after the commands have run, so whoever waits for these lines finds them applied.
    // The temporary stream flushes at the end of the statement, before exec() blocks.
    QTextStream(stdout) << "Domain=" << server.domain() << "\nDomainS=" << server.domain()
                        << "\nModuleKey=" << server.publicKey().toBase64()
                        << "\nUpdateKey=" << server.publicKey().toBase64() << '\n';
    return QCoreApplication::exec();
} catch (const Failure& failure) {
    QTextStream(stderr) << failure.message() << '\n';
    return 1;
}
