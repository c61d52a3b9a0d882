// Does one of the platform's file operations, for a test to cut the power afterwards:
//   power-subject write|replace|append PATH TEXT
//   power-subject folder|remove PATH
//   power-subject sql DATABASE STATEMENT...   each statement in a transaction of its own

#include "platform/Database.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>

int main(int argc, char* argv[])
try {
    const QCoreApplication qt(argc, argv);
    const QStringList arguments = qt.arguments().mid(1);
    const QString command = arguments.value(0);
    const QString path = arguments.value(1);
    const QByteArray text = arguments.value(2).toUtf8();
    if (command == "write") {
        // Written, but never synced.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush())
            throw Failure("cannot write " + path);
    } else if (command == "replace") {
        files::replace(path, text);
    } else if (command == "append") {
        files::append(path, text);
    } else if (command == "folder") {
        files::makeFolder(path);
    } else if (command == "remove") {
        files::remove(path);
    } else if (command == "sql") {
        Database database;
        database.open(path);
        for (const QString& statement : arguments.mid(2))
            database.transaction([&] { database.execute(statement); });
    } else {
        throw Failure("no such command: " + command);
    }
    return 0;
} catch (const Failure& failure) {
    std::cerr << qPrintable(failure.message()) << '\n';
    return 1;
}
