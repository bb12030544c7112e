#pragma once

#include <QString>

namespace testsupport {

// Marks the running test function as failed with the message (like QFAIL, but usable from
// callbacks deep inside the code under test, where a return from the test function is
// impossible). Outside a test function the message goes to qWarning.
void failNow(const QString &message);

} // namespace testsupport
