#pragma once

#include "tests/support/yerelsunucu.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

// An FTP server on the loopback interface for the update tests: Debian's pyftpdlib serving a
// folder read-only to one user, started by the fixture and stopped when it ends. It can drop the
// connection when a named file is asked for (a connection lost during an update).
namespace testsupport {

class YerelFtp
{
public:
    static QString python() { return QStringLiteral("/usr/bin/python3"); }

    // kes: the file name whose download drops the connection (empty: none).
    // adres: the address to listen on (the loopback unless told otherwise).
    YerelFtp(const QString &kok, const QString &kullanici, const QString &sifre, const QString &kes = {},
             const QString &adres = QStringLiteral("127.0.0.1"))
    {
        static const char *betik = R"(
import os, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
adres, port, kok, kullanici, sifre, kes = sys.argv[1:7]
yetki = DummyAuthorizer()
yetki.add_user(kullanici, sifre, kok, perm="elr")
class Isleyici(FTPHandler):
    def ftp_RETR(self, file):
        if kes and os.path.basename(file) == kes:
            self.close()
            return
        return FTPHandler.ftp_RETR(self, file)
Isleyici.authorizer = yetki
sunucu = FTPServer((adres, int(port)), Isleyici)
sunucu.serve_forever()
)";
        if (!QFile::exists(python())) {
            m_hata = QStringLiteral("no %1").arg(python());
            return;
        }
        for (int deneme = 0; deneme < 3 && !m_calisiyor; ++deneme) {
            {
                QTcpServer bos;
                if (!bos.listen(QHostAddress(adres), 0))
                    continue;
                m_port = bos.serverPort();
            }
            m_process.setProcessChannelMode(QProcess::SeparateChannels);
            m_process.start(python(), {QStringLiteral("-c"), QString::fromLatin1(betik), adres, QString::number(m_port),
                                       kok, kullanici, sifre, kes});
            if (!m_process.waitForStarted(5000)) {
                m_hata = m_process.errorString();
                return;
            }
            m_calisiyor = sunucuDinliyor(m_process, QHostAddress(adres), m_port, m_hata);
            if (!m_calisiyor)
                durdur();
        }
    }
    ~YerelFtp() { durdur(); }
    YerelFtp(const YerelFtp &) = delete;
    YerelFtp &operator=(const YerelFtp &) = delete;

    bool calisiyor() const { return m_calisiyor; }
    quint16 port() const { return m_port; }
    const QString &hata() const { return m_hata; }

private:
    void durdur()
    {
        sunucuyuDurdur(m_process);
        m_calisiyor = false;
    }

    QProcess m_process;
    quint16 m_port = 0;
    bool m_calisiyor = false;
    QString m_hata;
};

} // namespace testsupport
