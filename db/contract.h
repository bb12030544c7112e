#pragma once

#include "db/value.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The contract between the client and the company database: one record per statement text or
// procedure call the client sends. Every library that talks to the database lists its records in
// a plain function of its own (no registration at static-initialisation time: static libraries
// drop such objects), and one test runs every record against a fresh reference database.
namespace db::contract {

enum class CallForm {
    Statement, // a statement with colon-named parameters; "EXEC name :A,:B" is a statement too
    Procedure, // a stored-procedure object called by name with "@" parameters
};

struct Entry
{
    QString name; // where it is used, e.g. "TDataListeModul.KullaniciGirisTest"
    QString text; // the statement text, or the procedure's name for CallForm::Procedure
    CallForm form = CallForm::Statement;
    Params sample;       // parameter values that make a meaningful call on the demo data
    QStringList columns; // columns the client reads from the first row set
    QStringList outputs; // output parameters the client reads (CallForm::Procedure)
};

using Entries = QList<Entry>;

// Shorthands for the sample values.
inline Param text(const QString &name, const QString &value)
{
    return {name, Type::Text, Direction::Input, value};
}
inline Param integer(const QString &name, qint64 value)
{
    return {name, Type::Integer, Direction::Input, value};
}
inline Param boolean(const QString &name, bool value)
{
    return {name, Type::Boolean, Direction::Input, value};
}
inline Param real(const QString &name, double value)
{
    return {name, Type::Real, Direction::Input, value};
}
inline Param date(const QString &name, const QDate &value)
{
    return {name, Type::Date, Direction::Input, value};
}
// A parameter sent without a value (NULL).
inline Param null(const QString &name, Type type = Type::Text)
{
    return {name, type, Direction::Input, QVariant()};
}
// The columns the client reads, as plain names.
inline QStringList columns(std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << QString::fromLatin1(name);
    return list;
}

// A sample value that stands for a record of the reference database's demo company by its role:
// "bayi" (an ordinary dealer with basket lines), "temsilci" (his representative), "parolaOzeti" (the
// digest of the demo password), ... The contract test puts the demo value in its place, so that the
// product's libraries name roles and never the demo logins themselves.
inline QString ornek(const char *rol)
{
    return QStringLiteral("{ornek:") + QLatin1String(rol) + QLatin1Char('}');
}

} // namespace db::contract
