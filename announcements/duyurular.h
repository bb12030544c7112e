#pragma once

#include "announcements/bannerthread.h"
#include "app/cerceve/adlar.h"
#include "app/cerceve/hizmet/duyuru.h"
#include "app/cerceve/hizmet/duyurubandi.h"
#include "widgets/kayanyazi.h"

#include <QObject>
#include <QPointer>
#include <memory>

class AppContext;
class QLabel;
class QTimer;
namespace db {
class RowSet;
}

// The scrolling texts for the user: those for everybody and his own.
inline const QString SqlYuruyenYazi = QStringLiteral("EXEC ap_GetYuruyenYazi :PLAKODU,:CARIKOD");

// One picture position of the band (the first or second banner, the footer): its table, the row
// shown, the tick counter and the reload period, and its loader while one runs. While it loads its
// timer is off; the loader's end (on the main thread) puts the new table in place and starts the
// timer again. Destroying it stops a running loader and waits for it.
class BannerYeri : public QObject
{
    Q_OBJECT
public:
    BannerYeri(AppContext &context, DuyuruBandi::Yer yer, QObject *parent = nullptr);
    ~BannerYeri() override;

    // tmrBannerLeftTimer, tmrBannerRightTimer, tmrFooterTimer.
    void tick();
    // The double click on the position's picture.
    void ciftTiklandi();
    // The arrows: the next row (wrapping to the first), the previous one (staying on the first).
    void ileri();
    void geri();

    bool acik() const { return m_acik; }
    bool yukleniyor() const { return m_yukleyici != nullptr; }
    const BannerTablosu &tablo() const { return m_tablo; }
    int satir() const { return m_satir; }
    int sayac() const { return m_sayac; }
    int tekrar() const { return m_tekrar; }
    ZamanlayiciAdi zamanlayiciAdi() const;
    QString konum() const; // "L", "R"; empty for the footer

Q_SIGNALS:
    // A load ended and its table is in place.
    void yuklendi();

private:
    void yukle();
    void yuklemeBitti();
    void goster();
    QTimer *zamanlayici() const;
    QLabel *resimKutusu() const;
    DuyuruBandi *bant() const;

    AppContext &m_context;
    DuyuruBandi::Yer m_yer;
    BannerTablosu m_tablo;
    bool m_acik = false;
    int m_satir = 0;
    int m_sayac = 0;
    int m_tekrar = 0;
    std::unique_ptr<TBannerThread> m_yukleyici;
};

// The announcements of the main window: the three picture positions, the scrolling text, the
// contact card's chat link and the notifications (DuyuruHizmeti).
class TDuyurular : public QObject, public DuyuruHizmeti
{
    Q_OBJECT
public:
    explicit TDuyurular(AppContext &context, QObject *parent = nullptr);
    ~TDuyurular() override;

    // Connects the double clicks, the arrows and the contact link to the band's widgets (when the
    // frame has a band).
    void banttaBaglan();

    BannerYeri &bannerLeft() { return *m_bannerLeft; }
    BannerYeri &bannerRight() { return *m_bannerRight; }
    BannerYeri &footer() { return *m_footer; }

    // tmrYuruyenYaziTimer.
    void tmrYuruyenYaziTimer();
    // tmrReklamTimer, tmrReklam2Timer.
    void tmrReklamTimer();
    void tmrReklam2Timer();
    // The banner arrows "İleri" / "Geri" act on both banners, only when both have been loaded.
    void btnNextClick();
    void btnPriorClick();
    // The contact card's chat link.
    void temsilciCepTiklandi();

    // --- DuyuruHizmeti ---
    void girisBildirimiGoster() override;
    void webOnbellekTemizle() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Reads a notification of the source and shows it; the window records it when it closes.
    void bildirimGoster(int kaynak);

    AppContext &m_context;
    std::unique_ptr<BannerYeri> m_bannerLeft;
    std::unique_ptr<BannerYeri> m_bannerRight;
    std::unique_ptr<BannerYeri> m_footer;
    // The scrolling texts: the list read last, the text shown, whether the list was passed through
    // to its end, and the passes since it was read (0: never read).
    std::shared_ptr<const db::RowSet> m_yazilar;
    int m_yaziSatiri = 0;
    bool m_yaziSonu = false;
    int m_yaziTuru = 0;
    // The strip's scrolling (it goes with the frame's label).
    QPointer<KayanYazi> m_kayan;

public:
    KayanYazi *kayanYazi() const { return m_kayan; }
};
