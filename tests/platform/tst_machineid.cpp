/*
 * Tests the disk-serial, machine-identity and product-identity functions against fake file-system
 * roots built in temporary folders, so each row controls exactly which sysfs, udev, proc and etc
 * files exist. Each function takes the root as an argument, and the last test calls them without
 * one to check that the real machine gives well-formed output or nothing. A fake tree is a
 * path-to-content map that the build helper turns into files and symbolic links under the root
 * before the function under test reads it. The identity tests change one input at a time to show
 * which inputs feed which group of the output.
 */
#include "platform/machineid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A fake file-system root: files by path, and symbolic links written as "->target".
using Tree = QMap<QString, QByteArray>;

// Creates every entry of tree under root, parent folders first; a "->" value becomes a symbolic
// link whose target text is written as given, so it may point at nothing that exists. Returns
// false at the first folder, link, open or short write that fails.
bool build(const QString &root, const Tree &tree)
{
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + it.key();
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        if (it.value().startsWith("->")) {
            if (!QFile::link(QString::fromLatin1(it.value().mid(2)), path))
                return false;
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

// A disk with hardware behind it: its device folder, its numbers and whether it is removable.
Tree disk(const QString &name, const QByteArray &numbers, bool removable = false)
{
    // The device numbers go into the dev file as "major:minor" plus a newline, the removable flag
    // is "1" or "0", and the model file makes the device folder exist.
    const QString base = QStringLiteral("/sys/block/") + name;
    return {{base + QStringLiteral("/dev"), numbers + '\n'},
            {base + QStringLiteral("/removable"), removable ? "1\n" : "0\n"},
            {base + QStringLiteral("/device/model"), "Disk\n"}};
}

// Merges two trees; when both hold the same path, b's content wins, as QMap::insert of a map
// replaces existing keys.
Tree operator+(Tree a, const Tree &b)
{
    a.insert(b);
    return a;
}

// Holds two processor entries; the tests change the second one and the clock speed to show that
// neither affects the identity.
const QByteArray CpuInfo =
    "processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n"
    "model name\t: Intel(R) Core(TM) i5-9500 CPU @ 3.00GHz\nstepping\t: 10\ncpu MHz\t\t: 3000.000\n\n"
    "processor\t: 1\nvendor_id\t: GenuineIntel\ncpu family\t: 6\nmodel\t\t: 158\n";
// A 32-character hexadecimal machine id; the error rows shorten or replace it to show what is
// refused.
const QByteArray MachineId = "3d1219c7c4c5404aaa1f6d2a48adfda4\n";

} // namespace

class TestMachineId : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void diskSerial_data();
    void diskSerial();
    void machineIdentity();
    void machineIdentityErrors_data();
    void machineIdentityErrors();
    void productId();
    void realMachineGivesWellFormedOrEmpty();
};

void TestMachineId::diskSerial_data()
{
    QTest::addColumn<Tree>("tree");
    QTest::addColumn<QString>("expected");

    // A binary inquiry page: a four-byte header, then the serial padded with blanks, which must be
    // stripped.
    const QByteArray pg80 = QByteArray("\x00\x80\x00\x0c", 4) + "  ZA1B2C3D  ";

    // The udev data file is named "b" plus the device numbers from the disk's dev file, here b8:0;
    // the serial is taken from its E:ID_SERIAL_SHORT line.
    QTest::newRow("udev serial") << disk(QStringLiteral("sda"), "8:0") +
                                        Tree{{QStringLiteral("/run/udev/data/b8:0"),
                                              "S:disk/by-id/x\nE:ID_MODEL=WDC\nE:ID_SERIAL_SHORT=WD-WCC4N1234567\n"}}
                                 << QStringLiteral("WD-WCC4N1234567");
    // Only ASCII letters, digits and '-' are kept: blanks, '_', '/', '.' and 'ş' are dropped, so "
    // S3Z1 NB0K_12/34.ş " becomes "S3Z1NB0K1234".
    QTest::newRow("only allowed characters")
        << disk(QStringLiteral("sda"), "8:0") +
               Tree{{QStringLiteral("/run/udev/data/b8:0"), "E:ID_SERIAL_SHORT=  S3Z1 NB0K_12/34.ş \n"}}
        << QStringLiteral("S3Z1NB0K1234");
    QTest::newRow("sysfs device serial") << disk(QStringLiteral("nvme0n1"), "259:0") +
                                                Tree{{QStringLiteral("/sys/block/nvme0n1/device/serial"),
                                                      "  S4EWNX0N123456     \n"}}
                                         << QStringLiteral("S4EWNX0N123456");
    QTest::newRow("virtio serial") << disk(QStringLiteral("vda"), "254:0") +
                                          Tree{{QStringLiteral("/sys/block/vda/serial"), "QM00001\n"}}
                                   << QStringLiteral("QM00001");
    QTest::newRow("inquiry page") << disk(QStringLiteral("sda"), "8:0") +
                                         Tree{{QStringLiteral("/sys/block/sda/device/vpd_pg80"), pg80}}
                                  << QStringLiteral("ZA1B2C3D");
    // The expected serial is the last '_'-separated field of the link for the whole disk; the
    // partition link and the wwn link, though present, must not change the result.
    QTest::newRow("by-id name")
        << disk(QStringLiteral("sda"), "8:0") +
               Tree{{QStringLiteral("/dev/disk/by-id/ata-Samsung_SSD_860_S3Z1NB0K123456X"), "->../../sda"},
                    {QStringLiteral("/dev/disk/by-id/ata-Samsung_SSD_860_S3Z1NB0K123456X-part1"), "->../../sda1"},
                    {QStringLiteral("/dev/disk/by-id/wwn-0x5002538e40a1b2c3"), "->../../sda"}}
        << QStringLiteral("S3Z1NB0K123456X");
    QTest::newRow("by-id of another disk is not taken")
        << disk(QStringLiteral("sda"), "8:0") +
               Tree{{QStringLiteral("/dev/disk/by-id/usb-Kingston_DT_ABC123"), "->../../sdb"}}
        << QString();
    // The tree lists sdb first, yet sda's serial is expected: disks are taken in name order.
    QTest::newRow("disks in name order")
        << disk(QStringLiteral("sdb"), "8:16") + disk(QStringLiteral("sda"), "8:0") +
               Tree{{QStringLiteral("/run/udev/data/b8:0"), "E:ID_SERIAL_SHORT=FIRST\n"},
                    {QStringLiteral("/run/udev/data/b8:16"), "E:ID_SERIAL_SHORT=SECOND\n"}}
        << QStringLiteral("FIRST");
    QTest::newRow("first disk without serial is passed over")
        << disk(QStringLiteral("sda"), "8:0") + disk(QStringLiteral("sdb"), "8:16") +
               Tree{{QStringLiteral("/run/udev/data/b8:0"), "E:ID_MODEL=X\n"},
                    {QStringLiteral("/run/udev/data/b8:16"), "E:ID_SERIAL_SHORT=SECOND\n"}}
        << QStringLiteral("SECOND");
    // The removable flag excludes sda, loop0 is a virtual device and zram0 has no dev file, so no
    // serial is found.
    QTest::newRow("removable and virtual disks are no fixed disks")
        << disk(QStringLiteral("sda"), "8:0", true) + disk(QStringLiteral("loop0"), "7:0") +
               Tree{{QStringLiteral("/run/udev/data/b8:0"), "E:ID_SERIAL_SHORT=USBSTICK\n"},
                    {QStringLiteral("/run/udev/data/b7:0"), "E:ID_SERIAL_SHORT=LOOP\n"},
                    {QStringLiteral("/sys/block/zram0/serial"), "ZRAM\n"}}
        << QString();
    QTest::newRow("no sysfs at all") << Tree{{QStringLiteral("/etc/hostname"), "pc\n"}} << QString();
}

void TestMachineId::diskSerial()
{
    QFETCH(Tree, tree);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(build(root.path(), tree));
    // The result is empty when no fixed disk yields a serial.
    QCOMPARE(DiskSeriNo(root.path()), expected);
}

void TestMachineId::machineIdentity()
{
    QTemporaryDir a;
    QVERIFY(
        build(a.path(), {{QStringLiteral("/proc/cpuinfo"), CpuInfo}, {QStringLiteral("/etc/machine-id"), MachineId}}));
    // The identity is five upper-case hex groups of eight, joined by '-'.
    const QString id = MakineKimligi(a.path());
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{8}){4}$")).match(id).hasMatch(), qPrintable(id));
    QCOMPARE(MakineKimligi(a.path()), id);                                  // stable
    QVERIFY(!id.contains(QStringLiteral("3D1219C7"), Qt::CaseInsensitive)); // the raw machine id stays home

    // Another machine id changes the machine groups, not the processor group.
    QTemporaryDir b;
    QVERIFY(build(b.path(), {{QStringLiteral("/proc/cpuinfo"), CpuInfo},
                             {QStringLiteral("/etc/machine-id"), "0123456789abcdef0123456789abcdef\n"}}));
    const QString other = MakineKimligi(b.path());
    // mid(9) skips the first group and its hyphen, leaving the four machine groups.
    QCOMPARE(other.left(8), id.left(8));
    QVERIFY(other.mid(9) != id.mid(9));

    // Another processor changes the first group; the clock speed and the other processors do not count.
    QTemporaryDir c;
    QByteArray amd = CpuInfo;
    amd.replace("GenuineIntel", "AuthenticAMD");
    QVERIFY(build(c.path(), {{QStringLiteral("/proc/cpuinfo"), amd}, {QStringLiteral("/etc/machine-id"), MachineId}}));
    QVERIFY(MakineKimligi(c.path()).left(8) != id.left(8));
    QCOMPARE(MakineKimligi(c.path()).mid(9), id.mid(9));

    QTemporaryDir d;
    QByteArray faster = CpuInfo;
    faster.replace("cpu MHz\t\t: 3000.000", "cpu MHz\t\t: 4100.000");
    faster.replace("processor\t: 1\nvendor_id\t: GenuineIntel", "processor\t: 1\nvendor_id\t: Other");
    QVERIFY(
        build(d.path(), {{QStringLiteral("/proc/cpuinfo"), faster}, {QStringLiteral("/etc/machine-id"), MachineId}}));
    // A different clock speed and a different second processor leave the whole identity unchanged.
    QCOMPARE(MakineKimligi(d.path()), id);

    // ARM processors identify themselves by part numbers.
    QTemporaryDir e;
    // An ARM entry has no vendor or model lines; its implementer and part lines must be enough for
    // a non-empty identity.
    QVERIFY(build(e.path(), {{QStringLiteral("/proc/cpuinfo"),
                              "processor\t: 0\nBogoMIPS\t: 48.00\nCPU implementer\t: 0x41\nCPU part\t: 0xd0c\n"},
                             {QStringLiteral("/etc/machine-id"), MachineId}}));
    QVERIFY(!MakineKimligi(e.path()).isEmpty());
}

void TestMachineId::machineIdentityErrors_data()
{
    QTest::addColumn<Tree>("tree");
    // Each row lacks one usable input, and the identity must then be empty rather than built from
    // what remains.
    QTest::newRow("no machine id") << Tree{{QStringLiteral("/proc/cpuinfo"), CpuInfo}};
    QTest::newRow("short machine id") << Tree{{QStringLiteral("/proc/cpuinfo"), CpuInfo},
                                              {QStringLiteral("/etc/machine-id"), "3d1219c7\n"}};
    // A machine id reading "uninitialized" counts as missing.
    QTest::newRow("uninitialised machine id")
        << Tree{{QStringLiteral("/proc/cpuinfo"), CpuInfo}, {QStringLiteral("/etc/machine-id"), "uninitialized\n"}};
    QTest::newRow("no cpuinfo") << Tree{{QStringLiteral("/etc/machine-id"), MachineId}};
    // A cpuinfo with no identifying lines gives no identity.
    QTest::newRow("cpuinfo without identification")
        << Tree{{QStringLiteral("/proc/cpuinfo"), "processor\t: 0\nflags\t: fpu\n"},
                {QStringLiteral("/etc/machine-id"), MachineId}};
}

void TestMachineId::machineIdentityErrors()
{
    QFETCH(Tree, tree);
    QTemporaryDir root;
    QVERIFY(build(root.path(), tree));
    QCOMPARE(MakineKimligi(root.path()), QString());
}

void TestMachineId::productId()
{
    QTemporaryDir a;
    QVERIFY(build(a.path(), {{QStringLiteral("/etc/machine-id"), MachineId},
                             {QStringLiteral("/etc/os-release"),
                              "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\nVERSION_ID=\"12\"\n"}}));
    // The product id is the os-release ID in upper case, its VERSION_ID without quotes, then three
    // groups of five hex digits.
    const QString id = UrunKimligi(a.path());
    QVERIFY2(QRegularExpression(QStringLiteral("^DEBIAN-12-[0-9A-F]{5}-[0-9A-F]{5}-[0-9A-F]{5}$")).match(id).hasMatch(),
             qPrintable(id));
    QCOMPARE(UrunKimligi(a.path()), id);
    // Not the machine identity's groups under another name.
    QVERIFY(!MakineKimligi(a.path()).contains(id.mid(10, 5)));

    // os-release may live in /usr/lib only.
    QTemporaryDir b;
    // Single quotes around ID are removed as well, and an unquoted version such as 24.04 is kept
    // whole.
    QVERIFY(build(b.path(), {{QStringLiteral("/etc/machine-id"), MachineId},
                             {QStringLiteral("/usr/lib/os-release"), "ID='ubuntu'\nVERSION_ID=24.04\n"}}));
    QVERIFY(UrunKimligi(b.path()).startsWith(QStringLiteral("UBUNTU-24.04-")));

    // Without os-release, or without a machine id, the product id is empty.
    QTemporaryDir c;
    QVERIFY(build(c.path(), {{QStringLiteral("/etc/machine-id"), MachineId}}));
    QCOMPARE(UrunKimligi(c.path()), QString());
    QTemporaryDir d;
    QVERIFY(build(d.path(), {{QStringLiteral("/etc/os-release"), "ID=debian\n"}}));
    QCOMPARE(UrunKimligi(d.path()), QString());
}

void TestMachineId::realMachineGivesWellFormedOrEmpty()
{
    // With no argument the functions read the real root; the serial may be empty but may hold only
    // letters, digits and '-'.
    const QString serial = DiskSeriNo();
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-Za-z-]*$")).match(serial).hasMatch());
    const QString id = MakineKimligi();
    // The real identity is either empty or in the five-group form.
    QVERIFY(id.isEmpty() || QRegularExpression(QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{8}){4}$")).match(id).hasMatch());
}

QTEST_GUILESS_MAIN(TestMachineId)
#include "tst_machineid.moc"
