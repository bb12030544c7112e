#pragma once

#include <QDateTime>

namespace db {

// The clock of the client and of GETDATE() in the reference database. Tests set it;
// otherwise it is the system clock (local time).
class Clock
{
public:
    static QDateTime now();
    static QDate today() { return now().date(); }
    static void setFixed(const QDateTime &moment); // an invalid moment returns to the system clock
    static bool isFixed();
};

} // namespace db
