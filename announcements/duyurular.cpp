/*
 * Drives the announcement band of the main window. Each BannerYeri owns one picture position: its
 * timer tick steps through the loaded table, and after a set number of ticks it stops the timer
 * and starts a TBannerThread. That thread's finished signal is queued back, swaps in the new table
 * and restarts the timer. TDuyurular owns the three positions, filters clicks on the band's
 * widgets, wires the arrow buttons, cycles the scrolling texts and shows notifications on its
 * timers. The band, its labels and its timers are looked up through the context's services on each
 * use, and each path returns quietly when they are absent.
 */
#include "announcements/duyurular.h"

#include "announcements/bildirim.h"
#include "announcements/webadresi.h"
#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/error.h"
#include "db/query.h"
#include "platform/sinir.h"
#include "widgets/kayanyazi.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

// --- BannerYeri ---

BannerYeri::BannerYeri(AppContext &context, DuyuruBandi::Yer yer, QObject *parent)
    : QObject(parent), m_context(context), m_yer(yer)
{
}

BannerYeri::~BannerYeri() = default; // a running loader is stopped and waited for by its own destructor

ZamanlayiciAdi BannerYeri::zamanlayiciAdi() const
{
    switch (m_yer) {
    case DuyuruBandi::Yer::BannerLeft:
        return zamanlayici::BannerLeft;
    case DuyuruBandi::Yer::BannerRight:
        return zamanlayici::BannerRight;
    case DuyuruBandi::Yer::Footer:
        break;
    }
    return zamanlayici::Footer;
}

QString BannerYeri::konum() const
{
    switch (m_yer) {
    case DuyuruBandi::Yer::BannerLeft:
        return QStringLiteral("L");
    case DuyuruBandi::Yer::BannerRight:
        return QStringLiteral("R");
    case DuyuruBandi::Yer::Footer:
        break;
    }
    // The empty position code is what makes the loader use the footer queries and its
    // TFooterThread name.
    return QString();
}

DuyuruBandi *BannerYeri::bant() const
{
    return m_context.hizmetler().bul<DuyuruBandi>();
}

QTimer *BannerYeri::zamanlayici() const
{
    DuyuruBandi *b = bant();
    return b ? b->bantZamanlayicisi(zamanlayiciAdi()) : nullptr;
}

QLabel *BannerYeri::resimKutusu() const
{
    DuyuruBandi *b = bant();
    return b ? b->resimKutusu(m_yer) : nullptr;
}

void BannerYeri::tick()
{
    // Before the first load, while m_acik is false, each tick starts a load. After it, a tick
    // shows the next row and asks for a reload once the counter reaches m_tekrar.
    bool yeniden = !m_acik;
    if (m_acik) {
        if (!m_tablo.empty())
            m_satir = (m_satir + 1) % int(m_tablo.size());
        goster();
        ++m_sayac;
        // m_tekrar becomes 1000 at the first reload and m_sayac restarts at 1. Each shown tick
        // then adds one, so the next reload comes after 999 more ticks.
        yeniden = m_sayac == m_tekrar;
    }
    if (!yeniden)
        return;
    // The reload: the timer rests until the loader has ended. A position with few pictures is read
    // again only every thousand ticks.
    if (QTimer *t = zamanlayici())
        t->stop();
    if (!m_acik || m_tablo.size() <= 4)
        m_tekrar = 1000;
    m_sayac = 1;
    yukle();
}

void BannerYeri::yukle()
{
    // At most one loader per position; a second call while one runs does nothing.
    if (m_yukleyici)
        return;
    const TProperties &p = m_context.properties();
    // The connection is built here on the main thread and handed over, and the thread opens it in
    // run.
    m_yukleyici = std::make_unique<TBannerThread>(
        BaglantiOlustur(m_context.dataModul().BannerConnection(), p.databaseEngine(), p.odbcDriver()), konum());
    // Queued, so yuklemeBitti runs on this object's thread even though finished is emitted from
    // the worker.
    connect(m_yukleyici.get(), &QThread::finished, this, &BannerYeri::yuklemeBitti, Qt::QueuedConnection);
    m_yukleyici->start(QThread::NormalPriority);
}

void BannerYeri::yuklemeBitti()
{
    // A stale or early signal is ignored: the table is taken only from a loader that has really
    // finished.
    if (!m_yukleyici || !m_yukleyici->isFinished())
        return;
    m_tablo = m_yukleyici->tabloyuAl();
    m_yukleyici.reset();
    m_acik = true;
    m_satir = 0;
    goster();
    // A timer with a zero interval is left stopped.
    if (QTimer *t = zamanlayici(); t && t->interval() > 0)
        t->start();
    Q_EMIT yuklendi();
}

void BannerYeri::goster()
{
    QLabel *kutu = resimKutusu();
    if (!kutu)
        return;
    if (m_tablo.empty())
        kutu->clear();
    else
        kutu->setPixmap(QPixmap::fromImage(m_tablo.at(size_t(m_satir)).RESIM));
    if (DuyuruBandi *b = bant())
        b->bantlariGuncelle();
}

void BannerYeri::ileri()
{
    if (!m_acik || m_tablo.empty())
        return;
    // Wraps around: with 3 rows, row 2 goes to 0.
    m_satir = (m_satir + 1) % int(m_tablo.size());
    goster();
}

void BannerYeri::geri()
{
    if (!m_acik || m_tablo.empty())
        return;
    // Does not wrap: row 0 stays 0.
    m_satir = std::max(0, m_satir - 1);
    goster();
}

void BannerYeri::ciftTiklandi()
{
    // A position being loaded (or never loaded) has nothing on show: the double click is passed
    // over and its timer left as the loader will leave it.
    if (!m_acik || yukleniyor())
        return;
    QTimer *t = zamanlayici();
    // Whether the timer was running is remembered, so a timer that was stopped stays stopped after
    // the action.
    const bool calisiyordu = t && t->isActive();
    if (t)
        t->stop();
    BannerAramaHizmeti *arama = m_context.hizmetler().bul<BannerAramaHizmeti>();
    bool arandi = false;
    if (!m_tablo.empty()) {
        const BannerSatiri &satir = m_tablo.at(size_t(m_satir));
        // ISLINK "A" searches with the text and brand when either one is set, and "W" opens the
        // stored link. Any other value only reaches the box emptying below.
        if (satir.ISLINK == QLatin1String("A") && (!satir.ARAMATEXT.isEmpty() || !satir.MARKA.isEmpty())) {
            if (arama) {
                if (AnaPencere *cerceve = m_context.anaPencere())
                    cerceve->sayfayiGoster(sayfa::Arama);
                arama->metinVeMarkaIleAra(satir.ARAMATEXT, satir.MARKA);
                arandi = true;
            }
        } else if (satir.ISLINK == QLatin1String("W") && !satir.LINK.isEmpty()) {
            // An empty address back from kayitliAdres means the link is not opened, and the user
            // gets a warning instead.
            const QUrl adres = duyuruadres::kayitliAdres(satir.LINK);
            if (adres.isEmpty())
                MesajGoster(duyuruadres::GecersizAdresMesaji, MesajUyari);
            else
                duyuruadres::ac(adres);
        }
    }
    if (t && calisiyordu)
        t->start();
    // The banners empty the two boxes in every case, the footer only after its own search.
    if (arama && (m_yer != DuyuruBandi::Yer::Footer || arandi))
        arama->hizliAramaKutulariniBosalt();
}

// --- TDuyurular ---

TDuyurular::TDuyurular(AppContext &context, QObject *parent)
    : QObject(parent), m_context(context),
      m_bannerLeft(std::make_unique<BannerYeri>(context, DuyuruBandi::Yer::BannerLeft)),
      m_bannerRight(std::make_unique<BannerYeri>(context, DuyuruBandi::Yer::BannerRight)),
      m_footer(std::make_unique<BannerYeri>(context, DuyuruBandi::Yer::Footer))
{
    setObjectName(QStringLiteral("TDuyurular"));
}

TDuyurular::~TDuyurular() = default;

void TDuyurular::banttaBaglan()
{
    DuyuruBandi *bant = m_context.hizmetler().bul<DuyuruBandi>();
    if (!bant)
        return;
    // Double clicks on all three picture boxes come to eventFilter, which maps each box back to
    // its position.
    for (const DuyuruBandi::Yer yer :
         {DuyuruBandi::Yer::BannerLeft, DuyuruBandi::Yer::BannerRight, DuyuruBandi::Yer::Footer})
        if (QLabel *kutu = bant->resimKutusu(yer))
            kutu->installEventFilter(this);
    if (QLabel *cep = bant->temsilciCep()) {
        cep->installEventFilter(this);
        cep->setCursor(Qt::PointingHandCursor);
        cep->setToolTip(QStringLiteral("Temsilcinize mesaj göndermek için tıklayınız"));
    }
    if (QLabel *yazi = bant->haberYazisi()) {
        // MarqueeStatus: yellow bold text on the dark strip.
        yazi->setObjectName(QStringLiteral("lblHaber"));
        yazi->setStyleSheet(QStringLiteral("QLabel { background: #353535; color: yellow; font-weight: bold; "
                                           "font-size: 21px; padding-left: 8px; }"));
        m_kayan = new KayanYazi(yazi);
    }
    // ok connects a banner arrow by name, if the band has it, to a TDuyurular handler; the footer
    // arrows go straight to the footer position.
    const auto ok = [&](const char *ad, void (TDuyurular::*isleyici)()) {
        if (QAbstractButton *dugme = bant->okDugmesi(QLatin1String(ad)))
            sinir::baglan(dugme, &QAbstractButton::clicked, this, isleyici);
    };
    ok("btnNext", &TDuyurular::btnNextClick);
    ok("btnPrior", &TDuyurular::btnPriorClick);
    if (QAbstractButton *dugme = bant->okDugmesi(QStringLiteral("btnFooterNext")))
        sinir::baglan(dugme, &QAbstractButton::clicked, m_footer.get(), &BannerYeri::ileri);
    if (QAbstractButton *dugme = bant->okDugmesi(QStringLiteral("btnFooterPrior")))
        sinir::baglan(dugme, &QAbstractButton::clicked, m_footer.get(), &BannerYeri::geri);
}

bool TDuyurular::eventFilter(QObject *watched, QEvent *event)
{
    bool islendi = false;
    sinir::calistir(this, [&] {
        DuyuruBandi *bant = m_context.hizmetler().bul<DuyuruBandi>();
        if (!bant)
            return;
        if (event->type() == QEvent::MouseButtonDblClick) {
            for (BannerYeri *yer : {m_bannerLeft.get(), m_bannerRight.get(), m_footer.get()}) {
                // A double click is handled only by the position whose box was clicked.
                if (watched == bant->resimKutusu(yer == m_bannerLeft.get()    ? DuyuruBandi::Yer::BannerLeft
                                                 : yer == m_bannerRight.get() ? DuyuruBandi::Yer::BannerRight
                                                                              : DuyuruBandi::Yer::Footer)) {
                    yer->ciftTiklandi();
                    islendi = true;
                }
            }
        } else if (event->type() == QEvent::MouseButtonRelease && watched == bant->temsilciCep() &&
                   static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            temsilciCepTiklandi();
            islendi = true;
        }
    });
    // Anything not handled in the lambda goes on to the base filter.
    return islendi || QObject::eventFilter(watched, event);
}

void TDuyurular::btnNextClick()
{
    // Both banners must be loaded so they move in step; while either one is unloaded, neither
    // moves.
    if (!m_bannerLeft->acik() || !m_bannerRight->acik())
        return;
    m_bannerLeft->ileri();
    m_bannerRight->ileri();
}

void TDuyurular::btnPriorClick()
{
    if (!m_bannerLeft->acik() || !m_bannerRight->acik())
        return;
    m_bannerLeft->geri();
    m_bannerRight->geri();
}

void TDuyurular::temsilciCepTiklandi()
{
    DuyuruBandi *bant = m_context.hizmetler().bul<DuyuruBandi>();
    QLabel *cep = bant ? bant->temsilciCep() : nullptr;
    // A contact label with no text has no one to chat with, so the click does nothing.
    if (!cep || cep->text().trimmed().isEmpty())
        return;
    // The chat page is the installation's setting; the messaging service's own page by default.
    QString sayfa;
    IniOku(m_context.programDir(), ini::FileName, duyuruadres::SohbetBolumu, duyuruadres::SohbetAnahtari, sayfa,
           duyuruadres::SohbetAdresi);
    duyuruadres::ac(duyuruadres::sohbetAdresi(cep->text(), sayfa));
}

void TDuyurular::tmrYuruyenYaziTimer()
{
    DuyuruBandi *bant = m_context.hizmetler().bul<DuyuruBandi>();
    QTimer *t = bant ? bant->bantZamanlayicisi(zamanlayici::YuruyenYazi) : nullptr;
    // The timer is stopped for the whole tick, so a slow read cannot let it fire again; it
    // restarts at the end whatever happened.
    if (t)
        t->stop();
    try {
        const int adet = m_yazilar ? m_yazilar->rowCount() : 0;
        if (m_yazilar) {
            // With 3 texts, the rows shown go 0, 1, 2. The next tick marks the end and leaves row
            // 2 on, and the tick after that starts again at 0.
            if (!m_yaziSonu) {
                if (m_yaziSatiri + 1 < adet)
                    ++m_yaziSatiri;
                else
                    m_yaziSonu = true; // past the last text, which stays on
            } else {
                m_yaziSatiri = 0;
                m_yaziSonu = false;
            }
        }
        if (!m_yazilar || m_yaziSonu || adet == 0) {
            // m_yaziTuru counts passes. The first tick (no list, count 0) reads the list. With
            // YYaziTekrar 2, the first end of the list raises the count from 1 to 2, and the
            // second end reads the list again.
            if (m_yaziTuru != 0 && m_yaziTuru != m_context.ayar().YYaziTekrar) {
                ++m_yaziTuru;
            } else {
                // The scroll speed is taken from the settings at each read, so a change applies
                // from the next read.
                if (m_kayan)
                    m_kayan->setGecikme(m_context.ayar().YaziHizi);
                const TProgramUser &user = m_context.user();
                db::Query q(m_context.dataModul().dbSirket(), SqlYuruyenYazi);
                q.bindText(QStringLiteral("PLAKODU"), user.plasiyer() ? user.PlasiyerKodu : QString(QLatin1String("")));
                q.bindText(QStringLiteral("CARIKOD"), user.plasiyer() ? QString(QLatin1String("")) : user.CariKodu);
                // The result is kept and shared as it is, and the rows are read by index on the
                // following ticks.
                m_yazilar = std::make_shared<const db::RowSet>(q.open());
                m_yaziSatiri = 0;
                m_yaziSonu = false;
                m_yaziTuru = 1;
            }
        }
        if (m_yazilar && m_yazilar->rowCount() > 0 && bant) {
            const QString yazi = m_yazilar->text(m_yaziSatiri, QStringLiteral("yazi"));
            if (QLabel *etiket = bant->haberYazisi()) {
                etiket->setText(yazi);
                etiket->setToolTip(yazi);
                if (m_kayan)
                    m_kayan->bastan();
            }
            bant->bantlariGuncelle();
            // A text without a period of its own stays a second rather than the timer firing
            // without pause.
            if (t)
                t->setInterval(std::max<qint64>(1, m_yazilar->integer(m_yaziSatiri, QStringLiteral("sure"))) * 1000);
        }
    } catch (const db::Error &) {
        // A tick that cannot read the list is skipped; the next one tries again.
    }
    if (t)
        t->start();
}

void TDuyurular::bildirimGoster(int kaynak)
{
    // The int is cast back to the enum; the callers in this class pass BildirimKaynagi values.
    const auto k = static_cast<BildirimKaynagi>(kaynak);
    const std::optional<Bildirim> bildirim = bildirimGetir(m_context.dataModul().dbSirket(), m_context.user(), k);
    if (!bildirim)
        return;
    const TProperties &p = m_context.properties();
    QWidget *ust = m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr;
    TfrmBildirim pencere(
        *bildirim, p.Company, p.MesajBaslik.isEmpty() ? QStringLiteral("TEVRA OTO") : p.MesajBaslik,
        [this, b = *bildirim] { bildirimKaydet(m_context.dataModul().dbSirket(), m_context.user(), b); }, ust);
    runModal(pencere);
}

void TDuyurular::girisBildirimiGoster()
{
    try {
        // At login a database failure is shown to the user, while the two timer paths swallow it.
        bildirimGoster(int(BildirimKaynagi::Giris));
    } catch (const db::Error &hata) {
        MesajGoster(QStringLiteral("Hata : ") + hata.message(), MesajDikkat);
    }
}

void TDuyurular::tmrReklamTimer()
{
    DuyuruBandi *bant = m_context.hizmetler().bul<DuyuruBandi>();
    QTimer *t = bant ? bant->bantZamanlayicisi(zamanlayici::Reklam) : nullptr;
    // Stopped so no tick comes while the notification is read and shown; it restarts once
    // bildirimGoster returns or throws db::Error.
    if (t)
        t->stop();
    try {
        bildirimGoster(int(BildirimKaynagi::Reklam));
    } catch (const db::Error &) {
        // Swallowed: the next tick asks again.
    }
    if (t)
        t->start();
}

void TDuyurular::tmrReklam2Timer()
{
    DuyuruBandi *bant = m_context.hizmetler().bul<DuyuruBandi>();
    QTimer *t = bant ? bant->bantZamanlayicisi(zamanlayici::Reklam2) : nullptr;
    // Same handling as tmrReklamTimer, with the queued-notification source.
    if (t)
        t->stop();
    try {
        bildirimGoster(int(BildirimKaynagi::Reklam2));
    } catch (const db::Error &) {
        // Swallowed: the next tick asks again.
    }
    if (t)
        t->start();
}

void TDuyurular::webOnbellekTemizle()
{
    // The embedded browser of this program uses Qt's off-the-record profile: its cache lives in
    // memory only and is gone with the program, so there is nothing on disk to clear at login.
}
