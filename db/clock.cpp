/*
 * One process-wide fixed moment, guarded by a mutex, replaces the system clock in now() while it
 * is valid. setFixed with an invalid QDateTime clears it.
 */
#include "db/clock.h"

#include <QMutex>

namespace db {

namespace {
QMutex clockMutex;
QDateTime fixedMoment;
} // namespace

QDateTime Clock::now()
{
    QMutexLocker lock(&clockMutex);
    return fixedMoment.isValid() ? fixedMoment : QDateTime::currentDateTime();
}

void Clock::setFixed(const QDateTime &moment)
{
    QMutexLocker lock(&clockMutex);
    fixedMoment = moment;
}

bool Clock::isFixed()
{
    QMutexLocker lock(&clockMutex);
    return fixedMoment.isValid();
}

} // namespace db
