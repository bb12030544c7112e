#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace db {

// Parameter types of the three call forms. A null QVariant is sent as NULL; an empty
// QString is sent as an empty text, never as NULL.
enum class Type { Text, Integer, Real, Boolean, Date, DateTime, Blob };

enum class Direction { Input, Output, InputOutput };

struct Param
{
    QString name; // without the ':' or '@' prefix; matched case-insensitively
    Type type = Type::Text;
    Direction direction = Direction::Input;
    QVariant value;
};

using Params = QList<Param>;

} // namespace db
