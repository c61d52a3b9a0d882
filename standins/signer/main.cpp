/*
 * Turns the command line into one of four jobs: print the public key, or sign scripts, pictures or
 * an update package and write the result to a file. The three signing jobs share one helper, which
 * takes its key pair from the same kind of folder that `keys` reads, so the printed key matches
 * signatures made with that folder. The exit code is 0 when done, 1 after a Failure and 2 for a
 * wrong call.
 */
#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "signer/Signing.h"

#include <QCoreApplication>

#include <iostream>

namespace {

constexpr auto usage = R"(Usage:
  module-signer keys    KEY-FOLDER                 prints the tablets' ModuleKey or UpdateKey
  module-signer module  KEY-FOLDER SCRIPTS OUTPUT  signs a .js file, or a folder of them
  module-signer kit     KEY-FOLDER PICTURES OUTPUT signs a folder of pictures
  module-signer package KEY-FOLDER PACKAGE OUTPUT  signs an update package
The key pair is made in KEY-FOLDER on first use.
)";

void sign(const QByteArray& payload, const QString& keyFolder, const QString& output)
{
    // Comes before keysIn, so an empty payload neither makes a key pair nor replaces an existing
    // output.
    if (payload.isEmpty())
        throw Failure("There is nothing to sign");
    files::replace(output, signedModule::sign(payload, signing::keysIn(keyFolder).secretKey));
}

} // namespace

int main(int argc, char* argv[])
try {
    const QCoreApplication application(argc, argv);
    // Without the program name, words[0] is the command, and the sizes below count it too.
    const QStringList words = QCoreApplication::arguments().mid(1);
    if (words.size() == 2 && words[0] == "keys") {
        std::cout << signing::keysIn(words[1]).publicKey.toBase64().constData() << '\n';
    } else if (words.size() == 4 && words[0] == "module") {
        sign(signing::modulePayload(words[2]), words[1], words[3]);
    } else if (words.size() == 4 && words[0] == "kit") {
        sign(signing::kitPayload(words[2]), words[1], words[3]);
    } else if (words.size() == 4 && words[0] == "package") {
        sign(files::read(words[2]), words[1], words[3]);
    } else {
        std::cerr << usage;
        return 2;
    }
    return 0;
} catch (const Failure& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
