#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

/// One synchronous connection to an SQLite file. Whatever fails throws a Failure.
class Database
{
public:
    /// Texts by column name.
    using Row = QHash<QString, QString>;

    Database();
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Closes the file that was open before. A missing file is created.
    void open(const QString& path);
    void close();

    /// Runs one statement with `values` bound to its question marks, and returns its rows.
    QList<Row> execute(const QString& statement, const QStringList& values = {});

    /// Keeps all that `work` writes, or none of it if it throws.
    void transaction(const std::function<void()>& work);

private:
    QSqlDatabase m_connection;
};
