/*
 * Keeps a statement or procedure name with its named parameters, hands them to a Connection to
 * run, and holds the last Result for reading. Names are stored without a leading ':' or '@' and
 * matched case-insensitively, so binding the same name twice replaces the earlier entry instead of
 * adding a second one. Each open or exec call runs the statement again and replaces the kept
 * result.
 */
#include "db/query.h"

namespace db {

namespace {

// Only one leading ':' or '@' is removed: '::x' keeps ':x'.
QString bareName(const QString &name)
{
    if (name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('@')))
        return name.mid(1);
    return name;
}

// Linear search for the first case-insensitive match, so 'Code' finds a parameter stored as
// 'CODE'; null when there is none.
Param *findParam(Params &params, const QString &name)
{
    for (Param &p : params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

} // namespace

const RowSet &Result::first() const
{
    // Static, so the returned reference stays valid when a result has no row sets, as after a
    // statement that only updates.
    static const RowSet empty;
    return rowSets.isEmpty() ? empty : rowSets.constFirst();
}

QVariant Result::output(const QString &name) const
{
    // Looks up the lower-cased bare name, so ':Total', '@total' and 'TOTAL' read the same entry;
    // an unknown name gives an invalid QVariant.
    return outputs.value(bareName(name).toLower());
}

Query::Query(Connection &connection, QString statement) : m_connection(connection), m_statement(std::move(statement))
{
}

void Query::setStatement(const QString &statement)
{
    m_statement = statement;
    // The bindings belong to the old text's markers, so they are dropped with it.
    m_params.clear();
}

Query &Query::bind(const QString &name, const QVariant &value, Type type)
{
    const QString bare = bareName(name);
    if (Param *p = findParam(m_params, bare)) {
        p->value = value;
        p->type = type;
    } else {
        m_params.append(Param{bare, type, Direction::Input, value});
    }
    return *this;
}

const RowSet &Query::open()
{
    m_result = m_connection.execute(m_statement, m_params, m_timeout);
    return m_result.first();
}

qint64 Query::exec()
{
    m_result = m_connection.execute(m_statement, m_params, m_timeout);
    return m_result.rowsAffected;
}

StoredProc::StoredProc(Connection &connection, QString name) : m_connection(connection), m_name(std::move(name))
{
}

StoredProc &StoredProc::addParam(const QString &name, Type type, Direction direction, const QVariant &value)
{
    const QString bare = bareName(name);
    if (Param *p = findParam(m_params, bare)) {
        p->type = type;
        p->direction = direction;
        p->value = value;
    } else {
        m_params.append(Param{bare, type, direction, value});
    }
    return *this;
}

StoredProc &StoredProc::setValue(const QString &name, const QVariant &value)
{
    const QString bare = bareName(name);
    // Unlike addParam, this never creates a parameter: a name not added before throws an Error of
    // kind Parameter.
    if (Param *p = findParam(m_params, bare))
        p->value = value;
    else
        throw Error(Error::Kind::Parameter, QStringLiteral("Parametre bulunamadı: @%1").arg(bare));
    return *this;
}

const RowSet &StoredProc::open()
{
    m_result = m_connection.callProcedure(m_name, m_params, m_timeout);
    return m_result.first();
}

void StoredProc::execProc()
{
    m_result = m_connection.callProcedure(m_name, m_params, m_timeout);
}

QVariant StoredProc::output(const QString &name) const
{
    return m_result.output(name);
}

} // namespace db
