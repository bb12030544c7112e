#pragma once

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QThread>

// What the fixtures of local servers (mail, FTP) share: waiting until the started server takes
// connections, and stopping it.
namespace testsupport {

// True once a connection to the port succeeds within ten seconds while the process runs; otherwise
// the process's error output goes into hata.
inline bool sunucuDinliyor(QProcess &surec, const QHostAddress &adres, quint16 port, QString &hata)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired() && surec.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(adres, port);
        if (probe.waitForConnected(200)) {
            probe.disconnectFromHost();
            return true;
        }
        QThread::msleep(50);
    }
    hata = QString::fromLocal8Bit(surec.readAllStandardError());
    return false;
}

inline void sunucuyuDurdur(QProcess &surec)
{
    if (surec.state() != QProcess::NotRunning) {
        surec.terminate();
        if (!surec.waitForFinished(5000)) {
            surec.kill();
            surec.waitForFinished(5000);
        }
    }
}

} // namespace testsupport
