#pragma once

#include <QDialog>
#include <QString>

class AppContext;
class QLabel;

// The distributor's own service port, probed beside the database server's port.
constexpr int KvzPortu = 10255;
// How long a probe waits for the connection (the port window runs two in a row).
constexpr int PortBeklemeMs = 3000;

// True when a TCP connection to host:port could be made within the wait; false on any error. No
// data is sent and the connection is closed again at once.
bool PortAcikmi(const QString &host, int port, int beklemeMs = PortBeklemeMs);

// "Port Kontrol": opened from the login window; on show it probes the server (HostName) at the
// service port and at the database port and shows a green or a red picture beside each.
class TfrmTransfer : public QDialog
{
    Q_OBJECT
public:
    // kvzPortu is the service port to probe (KvzPortu in the program).
    explicit TfrmTransfer(AppContext &context, QWidget *parent = nullptr, int kvzPortu = KvzPortu);

    bool kvzAcik() const { return m_kvzAcik; }
    bool sqlAcik() const { return m_sqlAcik; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void denetle();

    AppContext &m_context;
    int m_kvzPortu;
    bool m_kvzAcik = false;
    bool m_sqlAcik = false;
    QLabel *m_imgKVZON = nullptr;
    QLabel *m_imgKVZOFF = nullptr;
    QLabel *m_imgSQLON = nullptr;
    QLabel *m_imgSQLOFF = nullptr;
};
