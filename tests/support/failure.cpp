/*
 * Fails the running test function with the message, or only logs it when no test runs.
 */
#include "tests/support/failure.h"

#include <QTest>

namespace testsupport {

void failNow(const QString &message)
{
    if (QTest::currentTestFunction()) {
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        return;
    }
    qWarning("%s", qPrintable(message));
}

} // namespace testsupport
