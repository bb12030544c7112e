#pragma once

#include <QString>

// The machine's identity sent with every login (HDDID, CPUID, PRODUCTID). Each function gives an
// empty text on any error. `kok` is the file-system root the facts are read from ("" = "/"), so that
// tests can point them at a fake tree in a temporary folder.

// Serial number of the first fixed (non-removable, non-virtual) disk, disks taken in name order;
// the first non-empty serial wins. Read from udev's data (ID_SERIAL_SHORT), the sysfs attributes
// (serial, device/serial, device/vpd_pg80) or the /dev/disk/by-id names. Only 0-9, A-Z, a-z and "-"
// are kept.
QString DiskSeriNo(const QString &kok = {});

// Groups of upper-case hexadecimal digits joined by "-": a digest of the processor's identification
// in /proc/cpuinfo, then four groups derived from /etc/machine-id. The machine id itself is never
// sent: the groups are a keyed digest of it (as systemd recommends for ids that leave the machine).
QString MakineKimligi(const QString &kok = {});

// The operating system's product id: the distribution and its version from os-release, then three
// groups of five hexadecimal digits derived from /etc/machine-id ("DEBIAN-12-1A2B3-C4D5E-6F708").
QString UrunKimligi(const QString &kok = {});
