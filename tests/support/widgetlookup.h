#pragma once

#include "tests/support/failure.h"

#include <QObject>
#include <QString>

namespace testsupport {

// The child of that objectName and type, or nullptr after failing the running test, so a test
// can write: auto *btn = findChildOrFail<QPushButton>(window, "btnTamam"); QVERIFY(btn);
template <class T> T *findChildOrFail(const QObject *parent, const QString &objectName)
{
    T *child = parent ? parent->findChild<T *>(objectName) : nullptr;
    if (!child) {
        failNow(QStringLiteral("no child \"%1\" of type %2 in %3")
                    .arg(objectName, QLatin1String(T::staticMetaObject.className()),
                         parent ? parent->objectName() : QStringLiteral("(null)")));
    }
    return child;
}

} // namespace testsupport
