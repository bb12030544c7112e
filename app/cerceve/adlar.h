#pragma once

#include <QString>

// The given names of the main window's pages, commands and timers, as the modules name them when
// they register (ModulKaydi). A name is a constant of its own type: a typed string does not pass.
template <class Tur> struct Ad
{
    explicit Ad(const char *ad) : metin(QString::fromLatin1(ad)) {}
    QString metin;
    bool operator==(const Ad &o) const { return metin == o.metin; }
};
struct SayfaTuru;
struct EylemTuru;
struct ZamanlayiciTuru;
using SayfaAdi = Ad<SayfaTuru>;
using EylemAdi = Ad<EylemTuru>;
using ZamanlayiciAdi = Ad<ZamanlayiciTuru>;

// The pages of pgcWorkArea, in their order.
namespace sayfa {
inline const SayfaAdi Arama{"tabArama"};
inline const SayfaAdi Sepet{"tabSepet"};
inline const SayfaAdi Siparis{"tabSiparis"};
inline const SayfaAdi Stok{"tabStok"};
inline const SayfaAdi Kampanya{"tabKampanya"};
inline const SayfaAdi Finans{"tabFinans"};
inline const SayfaAdi Teccat{"tabTeccat"};
inline const SayfaAdi Katalog{"tabKatalog"};
inline const SayfaAdi Plasiyer{"tabPlasiyer"};
inline const SayfaAdi SatisDestek{"tabSatisDestek"};
inline const SayfaAdi OemFiyatlar{"TabOemFiyatlar"};
inline const SayfaAdi OemWeb{"tabOemWeb"};
inline const SayfaAdi SanalPos{"tabSanalPOS"};
inline const SayfaAdi Iade{"TabIade"};
} // namespace sayfa

// The main window's commands: actions with their shortcuts, and the actions of the toolbar buttons
// that open a window (named after the button with "Click").
namespace eylem {
inline const EylemAdi Temizle{"actTemizle"};                     // F3
inline const EylemAdi Footer{"actFooter"};                       // F11
inline const EylemAdi Iskonto{"ackIskonto"};                     // F12
inline const EylemAdi Sepet{"actSepet"};                         // the basket button and Ctrl+S
inline const EylemAdi HizliArama{"ackHizliArama"};               // Ctrl+F
inline const EylemAdi Resim{"ackResim"};                         // Ctrl+R
inline const EylemAdi Calculator{"ackCalculator"};               // Ctrl+H
inline const EylemAdi SepetSecim{"ackSepetSecim"};               // Ctrl+M
inline const EylemAdi TumSepetSecim{"ackTumSepetSecim"};         // Ctrl+N
inline const EylemAdi MusteriSepetSecim{"ackMusteriSepetSecim"}; // Ctrl+B
inline const EylemAdi CariSecim{"ackCariSecim"};                 // Ctrl+F1, Ctrl+1, btnCariRehber
inline const EylemAdi MusteriBilgileri{"actMusteriBilgileri"};   // Ctrl+X, btnMusteriBilgi
inline const EylemAdi IstekSikayet{"btnIstekSikayetClick"};
inline const EylemAdi Help{"btnHelpClick"};
inline const EylemAdi RemoteDesktop{"btnRemoteDesktopClick"};
inline const EylemAdi PasswordChange{"btnPasswordChangeClick"};
inline const EylemAdi TakipDenetle{"btnTakipDenetleClick"};
inline const EylemAdi KisayolTuslari{"RzToolButton1Click"};
inline const EylemAdi Vade{"btnVadeClick"};
inline const EylemAdi SipToIrs{"btnSipToIrsClick"}; // "Sipariş İrsaliyeleştirme"
} // namespace eylem

// The main window's timers; each belongs to the module that registers its handler.
namespace zamanlayici {
inline const ZamanlayiciAdi TakipListesi{"tmrTakipListesi"};
inline const ZamanlayiciAdi Reklam{"tmrReklam"};
inline const ZamanlayiciAdi Reklam2{"tmrReklam2"};
inline const ZamanlayiciAdi SiparisOnay{"tmrSiparisOnay"};
inline const ZamanlayiciAdi YuruyenYazi{"tmrYuruyenYazi"};
inline const ZamanlayiciAdi BannerLeft{"tmrBannerLeft"};
inline const ZamanlayiciAdi BannerRight{"tmrBannerRight"};
inline const ZamanlayiciAdi Footer{"tmrFooter"};
inline const ZamanlayiciAdi Pos{"TimerPos"};
inline const ZamanlayiciAdi VersiyonKontrol{"TimerVersiyonKontrol"};
} // namespace zamanlayici
