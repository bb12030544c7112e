/*
 * Probes two TCP ports on the configured server and shows each result as a picture. PortAcikmi
 * makes a blocking connection attempt and drops it at once. TfrmTransfer stacks an on and an off
 * picture in the same grid cell for each port. On every show it runs both probes in a row and then
 * makes exactly one picture of each pair visible; kvzAcik and sqlAcik keep the last results.
 */
#include "app/giris/portkontrol.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/giris/resimler.h"
#include "platform/sinir.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTcpSocket>
#include <QVBoxLayout>

bool PortAcikmi(const QString &host, int port, int beklemeMs)
{
    // A blank host or a port outside 1 to 65535 is refused without opening a socket. This also
    // keeps the quint16 conversion below from wrapping, where 70000 would become 4464.
    if (host.trimmed().isEmpty() || port <= 0 || port > 65535)
        return false;
    QTcpSocket socket;
    socket.connectToHost(host.trimmed(), quint16(port));
    // waitForConnected blocks the calling thread for up to beklemeMs. abort drops the connection
    // without a graceful close, so nothing is sent.
    const bool acik = socket.waitForConnected(beklemeMs);
    socket.abort();
    return acik;
}

namespace {

QLabel *resimEtiketi(const QString &ad, const QString &kaynak, QWidget *parent)
{
    // Each picture starts hidden; denetle makes one of each pair visible.
    auto *label = new QLabel(parent);
    label->setObjectName(ad);
    label->setPixmap(resim::ciz(kaynak, QSize(24, 24)));
    label->setFixedSize(24, 24);
    label->hide();
    return label;
}

} // namespace

TfrmTransfer::TfrmTransfer(AppContext &context, QWidget *parent, int kvzPortu)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_context(context), m_kvzPortu(kvzPortu)
{
    setObjectName(QStringLiteral("frmTransfer"));
    setWindowTitle(QStringLiteral("Port Kontrol"));
    setFixedSize(244, 168);

    auto *lblInternet = new QLabel(QStringLiteral("İnternet"), this);
    lblInternet->setObjectName(QStringLiteral("lblInternet"));
    auto *lblFirma = new QLabel(context.properties().MesajBaslik, this);
    lblFirma->setObjectName(QStringLiteral("lblFirma"));
    lblFirma->setWordWrap(true);
    auto *lblKVZ = new QLabel(QStringLiteral("KVZ Port"), this);
    lblKVZ->setObjectName(QStringLiteral("lblKVZPort"));
    auto *lblSQL = new QLabel(QStringLiteral("SQL Port"), this);
    lblSQL->setObjectName(QStringLiteral("lblSQLPort"));
    m_imgKVZON = resimEtiketi(QStringLiteral("imgKVZON"), resim::Acik, this);
    m_imgKVZOFF = resimEtiketi(QStringLiteral("imgKVZOFF"), resim::Kapali, this);
    m_imgSQLON = resimEtiketi(QStringLiteral("imgSQLON"), resim::Acik, this);
    m_imgSQLOFF = resimEtiketi(QStringLiteral("imgSQLOFF"), resim::Kapali, this);

    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    sinir::baglan(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout;
    grid->addWidget(lblInternet, 0, 0);
    grid->addWidget(lblKVZ, 0, 1);
    // ON and OFF share one cell, and after denetle only one of them is visible, so each port shows
    // a single picture.
    grid->addWidget(m_imgKVZON, 0, 2);
    grid->addWidget(m_imgKVZOFF, 0, 2);
    grid->addWidget(lblFirma, 1, 0);
    grid->addWidget(lblSQL, 1, 1);
    grid->addWidget(m_imgSQLON, 1, 2);
    grid->addWidget(m_imgSQLOFF, 1, 2);
    grid->setColumnStretch(0, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addWidget(btnTamam, 0, Qt::AlignHCenter);
}

void TfrmTransfer::showEvent(QShowEvent *event)
{
    // The probe runs on every show, not only the first, so reopening the window probes again. With
    // the default wait, the two probes can block for up to 6000 ms.
    QDialog::showEvent(event);
    denetle();
}

void TfrmTransfer::denetle()
{
    // A damaged address or port is a port that cannot be reached, not an error of this window.
    QString host;
    try {
        host = m_context.properties().HostName();
    } catch (const std::exception &) {
    }
    // When Port() throws, port stays 0, and PortAcikmi returns false for it without trying; an
    // empty host is refused the same way.
    int port = 0;
    try {
        port = m_context.properties().Port();
    } catch (const std::exception &) {
    }
    // The service port is probed even when reading the database port failed; both probes use the
    // same host.
    m_kvzAcik = PortAcikmi(host, m_kvzPortu);
    m_sqlAcik = PortAcikmi(host, port);
    m_imgKVZON->setVisible(m_kvzAcik);
    m_imgKVZOFF->setVisible(!m_kvzAcik);
    m_imgSQLON->setVisible(m_sqlAcik);
    m_imgSQLOFF->setVisible(!m_sqlAcik);
}
