/*
 * Checks VersiyonBilgisi. With no argument it gives a four-part number that must equal
 * VELMORA_VERSION_TEXT, and reading this test's own executable gives the same value. A file
 * without version data, or a path that does not exist, gives an empty string.
 */
#include "platform/version.h"

#include "velmora_version.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

class TestVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownVersion()
    {
        const QString own = VersiyonBilgisi();
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$")).match(own).hasMatch());
        QCOMPARE(own, QStringLiteral(VELMORA_VERSION_TEXT));
        QCOMPARE(VersiyonBilgisi(QCoreApplication::applicationFilePath()), own);
    }

    void otherFileHasNone()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        QCOMPARE(VersiyonBilgisi(file.fileName()), QString());
        QCOMPARE(VersiyonBilgisi(QStringLiteral("/yok/boyle/bir/dosya")), QString());
    }
};

QTEST_GUILESS_MAIN(TestVersion)
#include "tst_version.moc"
