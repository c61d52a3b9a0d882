#include "platform/Database.h"

#include "platform/Failure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

Database::Database()
    : m_connection(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString()))
{
}

Database::~Database()
{
    // Qt lets go of a connection only when no handle to it is left.
    const QString name = m_connection.connectionName();
    m_connection = {};
    QSqlDatabase::removeDatabase(name);
}

void Database::open(const QString& path)
{
    close();
    m_connection.setDatabaseName(path);
    if (!m_connection.open())
        throw Failure(QString("cannot open %1: %2").arg(path, m_connection.lastError().text()));
    // A commit ends with the removal of the rollback journal. Unless that reaches the disk, a power
    // cut brings the journal back, and the next opening undoes the commit with it.
    execute("PRAGMA synchronous = EXTRA");
}

void Database::close()
{
    m_connection.close();
}

QList<Database::Row> Database::execute(const QString& statement, const QStringList& values)
{
    if (!m_connection.isOpen())
        throw Failure("the database is not open");
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    const auto check = [&] {
        if (query.lastError().isValid())
            throw Failure(QString("%1: %2").arg(statement, query.lastError().text()));
    };
    query.prepare(statement);
    check();
    // A default-made QString would arrive as NULL.
    for (const QString& value : values)
        query.addBindValue(value.isNull() ? QString("") : value);
    query.exec();
    check();

    const QSqlRecord columns = query.record();
    QList<Row> rows;
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columns.count(); ++column)
            row.insert(columns.fieldName(column), query.value(column).toString());
    }
    check();
    return rows;
}

void Database::transaction(const std::function<void()>& work)
{
    execute("BEGIN");
    try {
        work();
        execute("COMMIT");
    } catch (...) {
        m_connection.rollback();
        throw;
    }
}
