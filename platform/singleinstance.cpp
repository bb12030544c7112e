#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSharedMemory>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// The section: the identity (process id) of the last registered instance, then the count.
struct Bolum
{
    qint32 kimlik;
    qint32 sayi;
};
static_assert(sizeof(Bolum) == 8);

const QByteArray OneGelMesaji = QByteArrayLiteral("ONE_GEL\n");
constexpr int BaglantiBeklemeMs = 1000;

} // namespace

SingleInstance::SingleInstance(const QString &programPath, QObject *parent) : QObject(parent)
{
    // Per user as well: on a shared machine each user's session runs its own instance, as each
    // desktop session does where the section lives in the session's namespace.
    const QByteArray kaynak = anahtar(programPath).toUtf8() + ':' + QByteArray::number(uint(::getuid()));
    const QString ozet =
        QString::fromLatin1(QCryptographicHash::hash(kaynak, QCryptographicHash::Sha1).toHex().left(24));
    m_bolumAdi = QStringLiteral("velmora-tek-") + ozet;
    m_soketAdi = QStringLiteral("velmora-tek-") + ozet + QStringLiteral(".soket");
    m_bolum = std::make_unique<QSharedMemory>(m_bolumAdi);
}

SingleInstance::~SingleInstance()
{
    if (m_sunucu)
        m_sunucu->close();
    if (m_kayitli && m_bolum->isAttached() && m_bolum->lock()) {
        auto *bolum = static_cast<Bolum *>(m_bolum->data());
        if (bolum->sayi > 0)
            --bolum->sayi;
        m_bolum->unlock();
    }
    if (m_bolum->isAttached())
        m_bolum->detach(); // the last one out removes the section
}

QString SingleInstance::anahtar(const QString &programPath)
{
    QString key = programPath;
    key.remove(QLatin1Char('/'));
    key.remove(QLatin1Char('\\'));
    return key;
}

SingleInstance::Sonuc SingleInstance::kontrol(int izinVerilen)
{
    if (m_kayitli)
        return Sonuc::Devam;

    // A section that a crashed instance left behind has no one attached: attaching and detaching
    // again drops it, so that it is made anew below.
    if (m_bolum->attach())
        m_bolum->detach();

    const bool yeni = m_bolum->create(int(sizeof(Bolum)));
    if (!yeni) {
        if (m_bolum->error() != QSharedMemory::AlreadyExists) {
            m_hata = m_bolum->errorString();
            return Sonuc::Hata;
        }
        if (!m_bolum->attach())
            return Sonuc::ZatenCalisiyor; // exists but can not be opened: do not go on
    }
    if (!m_bolum->lock()) {
        m_hata = m_bolum->errorString();
        m_bolum->detach();
        return Sonuc::Hata;
    }

    // A new section comes zero-filled from the system: no identity, no instance.
    auto *bolum = static_cast<Bolum *>(m_bolum->data());
    // An instance that died without counting itself out is taken over.
    if (bolum->sayi >= izinVerilen && bolum->sayi > 0 && !yasiyor(bolum->kimlik))
        --bolum->sayi;

    Sonuc sonuc = Sonuc::ZatenCalisiyor;
    if (bolum->sayi < izinVerilen) {
        if (dinle()) {
            bolum->kimlik = qint32(::getpid());
            ++bolum->sayi;
            m_kayitli = true;
            sonuc = Sonuc::Devam;
        } else {
            m_hata = m_sunucu ? m_sunucu->errorString() : QString();
            sonuc = Sonuc::Hata;
        }
    } else {
        oneGelIste();
    }
    m_bolum->unlock();
    if (!m_kayitli)
        m_bolum->detach();
    return sonuc;
}

bool SingleInstance::dinle()
{
    if (!m_sunucu) {
        m_sunucu = new QLocalServer(this);
        m_sunucu->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_sunucu, &QLocalServer::newConnection, this, &SingleInstance::baglantiGeldi);
    }
    // A socket file of a crashed instance is in the way; the section's lock keeps the living
    // registered instance's file safe, since only a start that registers gets here.
    QLocalServer::removeServer(m_soketAdi);
    return m_sunucu->listen(m_soketAdi);
}

// The stored instance is alive when its process exists and its socket answers; a reused
// process id alone does not keep the next start out.
bool SingleInstance::yasiyor(qint32 pid) const
{
    if (pid <= 0)
        return false;
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_soketAdi);
    const bool answers = socket.waitForConnected(BaglantiBeklemeMs);
    socket.abort();
    return answers;
}

void SingleInstance::oneGelIste() const
{
    QLocalSocket socket;
    socket.connectToServer(m_soketAdi);
    if (!socket.waitForConnected(BaglantiBeklemeMs))
        return;
    socket.write(OneGelMesaji);
    socket.waitForBytesWritten(BaglantiBeklemeMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(BaglantiBeklemeMs);
}

void SingleInstance::baglantiGeldi()
{
    while (QLocalSocket *socket = m_sunucu->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only the one request is understood; anything else (or too much) is dropped.
            if (socket->bytesAvailable() > 64) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine())
                return;
            if (socket->readLine(64) == OneGelMesaji)
                Q_EMIT oneGelIstendi();
            socket->disconnectFromServer();
        });
    }
}
