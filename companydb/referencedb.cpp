#include "companydb/referencedb.h"

#include <QStandardPaths>

namespace companydb {

QString defaultReferencePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/referans-sirket.db");
}

} // namespace companydb
