/*
 * Gathers the machine facts sent at login by reading files under a chosen root: the first fixed
 * disk's serial, a processor-and-machine-id identity, and an operating-system product id. Every
 * read goes through yol and oku, so a missing or unreadable file yields empty bytes and, in turn,
 * an empty result. DiskSeriNo walks the collated list from sabitDiskler and tries the udev, sysfs
 * and by-id sources in that order for each disk. MakineKimligi and UrunKimligi both need a valid
 * /etc/machine-id. They emit only HMAC-SHA256 digests keyed by it over different purpose texts, so
 * the two ids differ although they share the source.
 */
#include "platform/machineid.h"

#include <QCollator>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

namespace {

// Puts the root in front of the absolute path: root "/tmp/x" with "/etc/machine-id" gives
// "/tmp/x/etc/machine-id", and cleanPath folds any doubled slash. An empty root leaves the real
// path.
QString yol(const QString &kok, const QString &path)
{
    return kok.isEmpty() ? path : QDir::cleanPath(kok + path);
}

// Reads at most limit bytes (1 MiB by default). A file that cannot be opened gives empty bytes,
// which every caller treats as "not found".
QByteArray oku(const QString &path, qint64 limit = 1 << 20)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(limit);
}

// Keeps only ASCII letters, digits and '-', so "  WD-ABC 123\n" becomes "WD-ABC123". A serial made
// only of other bytes becomes empty, and the caller moves on to the next source.
QString temizSeri(const QByteArray &raw)
{
    QString result;
    for (char c : raw) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-')
            result += QLatin1Char(c);
    }
    return result;
}

// Disks that are neither removable nor virtual (loop, ram, zram, device-mapper, md, optical, ...):
// only block devices backed by real hardware have a "device" link.
QStringList sabitDiskler(const QString &kok)
{
    // Name prefixes of virtual block devices; a prefix match also catches numbered names such as
    // "md0", "sr0" or "nbd1".
    static const QRegularExpression Sanal(QStringLiteral("^(loop|ram|zram|dm-|md|sr|fd|nbd)"));
    QDir block(yol(kok, QStringLiteral("/sys/block")));
    QStringList names = block.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    // Numeric collation orders "nvme2n1" before "nvme10n1", so the disk order, and with it the
    // first serial, depends only on the names.
    QCollator collator;
    collator.setNumericMode(true);
    std::sort(names.begin(), names.end(), collator);
    QStringList disks;
    for (const QString &name : std::as_const(names)) {
        if (Sanal.match(name).hasMatch())
            continue;
        // A removable attribute of "1" excludes the disk. A missing attribute reads as empty and
        // does not exclude it.
        if (oku(block.filePath(name + QStringLiteral("/removable"))).trimmed() == "1")
            continue;
        if (!QFileInfo::exists(block.filePath(name + QStringLiteral("/device"))))
            continue;
        disks << name;
    }
    return disks;
}

// Reads the disk's "major:minor" from sysfs, so "8:0" leads to /run/udev/data/b8:0, and returns
// that record's ID_SERIAL_SHORT cleaned by temizSeri. No dev file or no such line gives empty.
QString udevSeri(const QString &kok, const QString &disk)
{
    const QByteArray dev = oku(yol(kok, QStringLiteral("/sys/block/") + disk + QStringLiteral("/dev"))).trimmed();
    if (dev.isEmpty())
        return {};
    const QByteArray data = oku(yol(kok, QStringLiteral("/run/udev/data/b") + QString::fromLatin1(dev)));
    for (const QByteArray &line : data.split('\n')) {
        if (line.startsWith("E:ID_SERIAL_SHORT="))
            return temizSeri(line.mid(18));
    }
    return {};
}

QString sysfsSeri(const QString &kok, const QString &disk)
{
    const QString base = yol(kok, QStringLiteral("/sys/block/") + disk);
    for (const QString &attribute : {QStringLiteral("/serial"), QStringLiteral("/device/serial")}) {
        // The kernel's own serial attributes come first; the first non-empty cleaned value wins.
        const QString serial = temizSeri(oku(base + attribute).trimmed());
        if (!serial.isEmpty())
            return serial;
    }
    // SCSI inquiry page 0x80: a four-byte header, then the unit serial number.
    const QByteArray page = oku(base + QStringLiteral("/device/vpd_pg80"));
    if (page.size() > 4 && quint8(page.at(1)) == 0x80) {
        // Bytes 2 and 3 hold the big-endian length: a header 00 80 00 14 means 20 serial bytes
        // follow. mid clamps a length longer than the data.
        const int length = (quint8(page.at(2)) << 8) | quint8(page.at(3));
        return temizSeri(page.mid(4, length).trimmed());
    }
    return {};
}

// /dev/disk/by-id names are "<bus>-<model>_<serial>" and link to the disk itself ("../../sda").
QString byIdSeri(const QString &kok, const QString &disk)
{
    QDir byId(yol(kok, QStringLiteral("/dev/disk/by-id")));
    QStringList names = byId.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : std::as_const(names)) {
        // Skips partition links, wwn- and eui. names, and names without '_'. For the rest the
        // serial is the text after the last '_', so "ata-Model_X_S1234" gives "S1234".
        if (name.contains(QStringLiteral("-part")) || name.startsWith(QStringLiteral("wwn-")) ||
            name.contains(QStringLiteral("eui.")) || !name.contains(QLatin1Char('_')))
            continue;
        // Only the last component of the link target is compared with the disk name, so
        // "../../sda" matches "sda".
        const QString target = QFileInfo(byId.filePath(name)).symLinkTarget();
        if (QFileInfo(target).fileName() != disk)
            continue;
        const QString serial = temizSeri(name.section(QLatin1Char('_'), -1).toLatin1());
        if (!serial.isEmpty())
            return serial;
    }
    return {};
}

// The 128-bit machine id as raw bytes, or empty when it is missing or malformed.
QByteArray makineId(const QString &kok)
{
    // Lower-casing before the check also accepts upper-case hex. Anything other than exactly 32
    // hex digits after trimming gives empty.
    const QByteArray text = oku(yol(kok, QStringLiteral("/etc/machine-id"))).trimmed().toLower();
    static const QRegularExpression Hex(QStringLiteral("^[0-9a-f]{32}$"));
    if (!Hex.match(QString::fromLatin1(text)).hasMatch())
        return {};
    const QByteArray raw = QByteArray::fromHex(text);
    if (raw == QByteArray(16, '\0'))
        return {};
    return raw;
}

QByteArray anahtarliOzet(const QByteArray &machineId, const QByteArray &purpose)
{
    // HMAC-SHA256 with the machine id as the key and the purpose text as the message gives 32
    // bytes, and each purpose text gets its own digest.
    return QMessageAuthenticationCode::hash(purpose, machineId, QCryptographicHash::Sha256);
}

QString gruplar(const QByteArray &bytes, int groups, int digits)
{
    // Uses only the first groups*digits hex digits of the digest: 3 groups of 5 take 15 of the 64,
    // and the rest is dropped.
    const QString hex = QString::fromLatin1(bytes.toHex()).toUpper();
    QStringList parts;
    for (int i = 0; i < groups; ++i)
        parts << hex.mid(i * digits, digits);
    return parts.join(QLatin1Char('-'));
}

// The identification lines of the first processor: the x86 signature or the ARM part numbers.
QByteArray islemciKimligi(const QString &kok)
{
    static const QList<QByteArray> Alanlar = {
        "vendor_id",        "cpu family",  "model",    "model name",   "stepping", "cpu implementer",
        "cpu architecture", "cpu variant", "cpu part", "cpu revision", "processor"};
    const QByteArray info = oku(yol(kok, QStringLiteral("/proc/cpuinfo")));
    QByteArray identity;
    for (const QByteArray &line : info.split('\n')) {
        // Processor blocks in /proc/cpuinfo are separated by blank lines. Once something has been
        // collected, the first blank line ends the first block; leading blanks are skipped.
        if (line.trimmed().isEmpty()) {
            if (!identity.isEmpty())
                break; // the first processor's block is enough
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed().toLower();
        // The processor index is left out of the identity even though it is in the list.
        if (key == "processor" || !Alanlar.contains(key))
            continue;
        // Each kept field is added as "key=value\n" in file order, and that text is what gets
        // hashed.
        identity += key + '=' + line.mid(colon + 1).trimmed() + '\n';
    }
    return identity;
}

// Looks in /etc first and falls back to /usr/lib only when the first read is empty. One pair of
// surrounding quotes is stripped, so ID="debian" gives debian; a missing key gives empty.
QByteArray osRelease(const QString &kok, const QByteArray &key)
{
    QByteArray data = oku(yol(kok, QStringLiteral("/etc/os-release")));
    if (data.isEmpty())
        data = oku(yol(kok, QStringLiteral("/usr/lib/os-release")));
    for (const QByteArray &line : data.split('\n')) {
        // Matching "key=" as a prefix keeps "ID" from matching "ID_LIKE=" or "VERSION_ID=".
        if (line.startsWith(QByteArray(key + '='))) {
            QByteArray value = line.mid(key.size() + 1).trimmed();
            if (value.size() >= 2 && (value.startsWith('"') || value.startsWith('\'')))
                value = value.mid(1, value.size() - 2);
            return value;
        }
    }
    return {};
}

} // namespace

QString DiskSeriNo(const QString &kok)
{
    for (const QString &disk : sabitDiskler(kok)) {
        // Disks form the outer loop, so every source of an earlier disk is tried before any source
        // of a later disk.
        for (const auto &kaynak : {udevSeri, sysfsSeri, byIdSeri}) {
            const QString serial = kaynak(kok, disk);
            if (!serial.isEmpty())
                return serial;
        }
    }
    return {};
}

QString MakineKimligi(const QString &kok)
{
    const QByteArray cpu = islemciKimligi(kok);
    const QByteArray machine = makineId(kok);
    // Both parts are required; a missing part gives empty rather than a partial id.
    if (cpu.isEmpty() || machine.isEmpty())
        return {};
    const QByteArray cpuDigest = QCryptographicHash::hash(cpu, QCryptographicHash::Sha256);
    // Eight hex digits of the processor digest, then four 8-digit groups of the keyed digest: five
    // groups, 44 characters in all.
    return gruplar(cpuDigest, 1, 8) + QLatin1Char('-') +
           gruplar(anahtarliOzet(machine, QByteArrayLiteral("velmora makine kimligi")), 4, 8);
}

QString UrunKimligi(const QString &kok)
{
    const QByteArray machine = makineId(kok);
    // Everything except letters, digits, '.' and '_' is removed before upper-casing, so
    // "opensuse-leap" becomes "OPENSUSELEAP".
    static const QRegularExpression Yabanci(QStringLiteral("[^0-9A-Za-z._]"));
    const QString id = QString::fromLatin1(osRelease(kok, "ID")).remove(Yabanci).toUpper();
    const QString version = QString::fromLatin1(osRelease(kok, "VERSION_ID")).remove(Yabanci).toUpper();
    if (machine.isEmpty() || id.isEmpty())
        return {};
    const QString groups = gruplar(anahtarliOzet(machine, QByteArrayLiteral("velmora urun kimligi")), 3, 5);
    // An empty VERSION_ID is written as "0", which keeps the ID-VERSION-groups shape.
    return id + QLatin1Char('-') + (version.isEmpty() ? QStringLiteral("0") : version) + QLatin1Char('-') + groups;
}
