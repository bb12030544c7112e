/*
 * Shows a frameless, always-on-top alert window that fades in, waits, fades out, and then closes
 * and deletes itself. One QPropertyAnimation on windowOpacity serves both fades, and m_durum
 * decides what its finished signal leads to. After the fade-in the alert becomes Gorunuyor and
 * starts the single-shot wait timer, whose timeout begins the fade-out; after the fade-out it
 * closes. Each alert registers in a static list when built and leaves it in its destructor, and
 * yerlestir stacks a new alert above the earlier ones still visible.
 */
#include "widgets/masaustuuyarisi.h"

#include "platform/sinir.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Every alert that has been constructed and not yet destroyed, in order of construction; yerlestir
// reads it to stack the alerts.
QList<MasaustuUyarisi *> &acik()
{
    static QList<MasaustuUyarisi *> uyarilar;
    return uyarilar;
}

// Gap in pixels between two alerts, and between an alert and the screen's edge.
constexpr int Kenar = 8;

} // namespace

MasaustuUyarisi::MasaustuUyarisi(const QString &baslik, const QString &metin, std::function<void()> tiklaninca,
                                 const QPixmap &resim)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_tiklaninca(std::move(tiklaninca))
{
    setObjectName(QStringLiteral("MasaustuUyarisi"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#MasaustuUyarisi { background: #fdfdf4; border: 1px solid #8a8a7a; }"));
    setFixedSize(320, 96);
    if (m_tiklaninca)
        setCursor(Qt::PointingHandCursor);

    auto *yatay = new QHBoxLayout(this);
    yatay->setContentsMargins(10, 8, 10, 8);
    if (!resim.isNull()) {
        auto *img = new QLabel(this);
        img->setObjectName(QStringLiteral("imgUyari"));
        img->setPixmap(resim.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        yatay->addWidget(img, 0, Qt::AlignTop);
    }
    auto *dikey = new QVBoxLayout;
    m_baslik = new QLabel(baslik, this);
    m_baslik->setObjectName(QStringLiteral("lblBaslik"));
    QFont kalin = m_baslik->font();
    kalin.setBold(true);
    m_baslik->setFont(kalin);
    m_metin = new QLabel(metin, this);
    m_metin->setObjectName(QStringLiteral("lblMesaj"));
    m_metin->setWordWrap(true);
    m_metin->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dikey->addWidget(m_baslik);
    dikey->addWidget(m_metin, 1);
    yatay->addLayout(dikey, 1);

    m_animasyon = new QPropertyAnimation(this, "windowOpacity", this);
    m_bekleme = new QTimer(this);
    m_bekleme->setSingleShot(true);
    // a coarse timer may fire up to 5% early; the alert stays its full three seconds
    m_bekleme->setTimerType(Qt::PreciseTimer);
    m_bekleme->setInterval(GorunmeSuresi);
    sinir::baglan(m_bekleme, &QTimer::timeout, this, &MasaustuUyarisi::cikisaBasla);
    sinir::baglan(m_animasyon, &QPropertyAnimation::finished, this, [this] {
        if (m_durum == Durum::Giriyor) {
            m_durum = Durum::Gorunuyor;
            m_bekleme->start();
        } else if (m_durum == Durum::Cikiyor) {
            close();
        }
    });
    // Starts transparent so the window is not seen at full opacity before the fade-in begins.
    setWindowOpacity(0.0);
    acik().append(this);
}

MasaustuUyarisi::~MasaustuUyarisi()
{
    acik().removeAll(this);
}

MasaustuUyarisi *MasaustuUyarisi::goster(const QString &baslik, const QString &metin, std::function<void()> tiklaninca,
                                         const QPixmap &resim)
{
    auto *uyari = new MasaustuUyarisi(baslik, metin, std::move(tiklaninca), resim);
    uyari->show();
    return uyari;
}

QList<MasaustuUyarisi *> MasaustuUyarisi::acikUyarilar()
{
    return acik();
}

QString MasaustuUyarisi::baslik() const
{
    return m_baslik->text();
}

QString MasaustuUyarisi::metin() const
{
    return m_metin->text();
}

void MasaustuUyarisi::yerlestir()
{
    const QScreen *ekran = QGuiApplication::primaryScreen();
    const QRect alan = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
    // Above the alerts that are still there.
    int altKenar = alan.bottom() - Kenar;
    // Only alerts made before this one count, so a newer alert never moves an older one. Example:
    // with the usable area ending at y 1039, the first alert gets its bottom at 1031 and its top
    // at 936; the next one ends at 928 with its top at 833.
    for (const MasaustuUyarisi *diger : std::as_const(acik())) {
        if (diger == this)
            break;
        if (diger->isVisible())
            altKenar = qMin(altKenar, diger->geometry().top() - Kenar);
    }
    // QRect right() and bottom() are one less than left plus width, hence the +1 in both
    // coordinates.
    move(alan.right() - Kenar - width() + 1, altKenar - height() + 1);
}

void MasaustuUyarisi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    sinir::calistir(this, [this] {
        // A second show during the fade-in, or any show after the fade-in has finished, does not
        // restart the fade.
        if (m_durum != Durum::Giriyor || m_animasyon->state() == QAbstractAnimation::Running)
            return;
        yerlestir();
        m_animasyon->setDuration(GirisSuresi);
        m_animasyon->setStartValue(0.0);
        m_animasyon->setEndValue(1.0);
        m_animasyon->start();
    });
}

void MasaustuUyarisi::cikisaBasla()
{
    // A second call, from kapat or from the wait timer, leaves the running fade-out alone.
    if (m_durum == Durum::Cikiyor)
        return;
    m_durum = Durum::Cikiyor;
    m_bekleme->stop();
    // stop() does not emit finished, so an interrupted fade-in does not switch the state to
    // Gorunuyor.
    m_animasyon->stop();
    m_animasyon->setDuration(CikisSuresi);
    // Fades from the current opacity, so a close halfway through the fade-in, at 0.4, fades from
    // 0.4 to 0 over 500 ms.
    m_animasyon->setStartValue(windowOpacity());
    m_animasyon->setEndValue(0.0);
    m_animasyon->start();
}

void MasaustuUyarisi::kapat()
{
    cikisaBasla();
}

void MasaustuUyarisi::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    sinir::calistir(this, [this] {
        // The action runs once; the alert goes at once, without its fade.
        std::function<void()> eylem = std::exchange(m_tiklaninca, {});
        // Setting Cikiyor and stopping both the animation and the timer keeps the finished handler
        // and cikisaBasla from acting on the closed alert.
        m_durum = Durum::Cikiyor;
        m_animasyon->stop();
        m_bekleme->stop();
        close();
        if (eylem)
            eylem();
    });
}
