#pragma once

#include "db/connection.h"

namespace db {

// A statement on a connection, with parameters set by name before it is opened or executed
// (the shape every window uses: set the text, assign the parameters, open, read by name).
class Query
{
public:
    explicit Query(Connection &connection, QString statement = {});

    void setStatement(const QString &statement);
    const QString &statement() const { return m_statement; }
    void setTimeout(int seconds) { m_timeout = seconds; }

    // Parameter by name without the ':' prefix.
    Query &bind(const QString &name, const QVariant &value, Type type = Type::Text);
    Query &bindText(const QString &name, const QString &value) { return bind(name, value, Type::Text); }
    Query &bindInt(const QString &name, qint64 value) { return bind(name, value, Type::Integer); }
    Query &bindReal(const QString &name, double value) { return bind(name, value, Type::Real); }
    Query &bindBool(const QString &name, bool value) { return bind(name, value, Type::Boolean); }
    Query &bindDate(const QString &name, const QDate &value) { return bind(name, value, Type::Date); }
    Query &bindDateTime(const QString &name, const QDateTime &value) { return bind(name, value, Type::DateTime); }
    Query &bindNull(const QString &name, Type type = Type::Text) { return bind(name, QVariant(), type); }
    void clearBindings() { m_params.clear(); }

    // Runs the statement and keeps its first row set.
    const RowSet &open();
    // Runs a statement that returns no rows; the number of rows it touched.
    qint64 exec();

    const RowSet &rows() const { return m_result.first(); }
    const Result &result() const { return m_result; }

private:
    Connection &m_connection;
    QString m_statement;
    Params m_params;
    Result m_result;
    int m_timeout = DefaultCommandTimeout;
};

// A stored-procedure object: parameters created by name with '@', type and direction,
// outputs read after the call.
class StoredProc
{
public:
    StoredProc(Connection &connection, QString name);

    void setTimeout(int seconds) { m_timeout = seconds; }
    // The name may be given with or without '@'.
    StoredProc &addParam(const QString &name, Type type, Direction direction = Direction::Input,
                         const QVariant &value = {});
    StoredProc &setValue(const QString &name, const QVariant &value);

    const RowSet &open(); // runs and keeps the first row set
    void execProc();      // runs without expecting rows

    QVariant output(const QString &name) const;
    const RowSet &rows() const { return m_result.first(); }
    const Result &result() const { return m_result; }

private:
    Connection &m_connection;
    QString m_name;
    Params m_params;
    Result m_result;
    int m_timeout = DefaultCommandTimeout;
};

} // namespace db
