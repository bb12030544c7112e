/*
 * Turns a TProgramUser into the four basket parameters and binds them to a query.
 */
#include "app/core/user.h"

#include "db/query.h"

db::Params kullaniciParametreleri(const TProgramUser &user)
{
    using db::Direction;
    using db::Type;
    return {{QStringLiteral("CARIKOD"), Type::Text, Direction::Input, user.CariKodu},
            {QStringLiteral("PLASIYERMI"), Type::Text, Direction::Input, user.Plasiyermi},
            {QStringLiteral("PLASIYERKODU"), Type::Text, Direction::Input, user.PlasiyerKodu},
            {QStringLiteral("TERMINALNO"), Type::Integer, Direction::Input, user.TerninalNo}};
}

void kullaniciParametreleriniBagla(db::Query &query, const TProgramUser &user)
{
    // Rebuilds the list on each call and binds every entry by name and type, so the values are the
    // user's at that moment.
    for (const db::Param &param : kullaniciParametreleri(user))
        query.bind(param.name, param.value, param.type);
}
