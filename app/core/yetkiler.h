#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class RowSet;
}
class TProgramUser;

// What a widget of the frame or of a page becomes under a right: shown or hidden (a page: its tab
// shown or hidden), and for menu items also enabled or disabled.
struct NesneGorunurlugu
{
    QString nesneAdi; // objectName
    bool gorunur = true;
    bool operator==(const NesneGorunurlugu &other) const = default;
};

// A dealer's rights row (ap_CariYetkiGetir), as effects. Every member but miktarGoster is a grant
// named after its column; MIKTAR_GOSTERME is a denial and stands here turned round.
struct CariYetkileri
{
    bool siparisGecme = true;     // SIPARIS_GECME: SiparisGecebilme, orders may be placed
    bool aramaYapsin = true;      // ARAMA_YAPSIN: Aramayapsin, the catalogue may be searched
    bool hareketGorme = true;     // HAREKET_GORME: tabCariHareket has its tab; else "Finans" opens
                                  // "Banka Hesapları"
    bool yaslandirmaGorme = true; // YASLANDIRMA_GORME: btnYaslandirma visible
    bool posKullanim = true;      // POS_KULLANIM: tabPos has its tab, btnSanalPos visible
    bool beklemEvrakGorme = true; // BEKLEMEVRAK_GORME: tabEvrakListesi has its tab
    bool enCokSatanGorme = true;  // ENCOKSATAN_GORME: tabEnCokSatan has its tab
    bool repxpertGorme = true;    // REPXPERT_GORME: tabMarkaSatis has its tab
    bool resimGoster = true;      // RESIM_GOSTER: grdAramaViewResim, grdSepetViewResim visible
    bool muadilGoster = true;     // MUADIL_GOSTER: grdAramaViewmuadil, grdv_spt_Muadil visible;
                                  // mmMuadilleriniGoster visible and enabled
    bool miktarGoster = true;     // not MIKTAR_GOSTERME: grdAramaViewBakiye, Grdv_Spt_Bakiye visible

    // The widgets each right switches, in the order of the rights row. "Finans" opening the bank
    // accounts page when hareketGorme is off is the frame's own behaviour and not listed here.
    QList<NesneGorunurlugu> nesneler() const;

    bool operator==(const CariYetkileri &other) const = default;
};

// The columns of the rights row, in the order they are applied.
const QStringList &CariYetkiSutunlari();

// Reads the first row (all columns must be there; a missing one raises db::Error).
CariYetkileri CariYetkileriOku(const db::RowSet &rows);

// What the user's role opens besides the dealer rights: user type 2 (the back office),
// representatives, dealers. Everything is off for a dealer; the dealer's change of customer follows
// the option CokluCari and the count of linked accounts, which the frame asks itself.
struct RolYetkileri
{
    // Users of type 2.
    bool excelAktar = false;         // mnItemArama_Excel, mnItemSepet_Excel
    bool ciroEdilenSutunu = false;   // grdEvrakViewCiroAdi
    bool satisDestek = false;        // btnSatisDestek
    bool siparisOnayUyarisi = false; // tmrSiparisOnay, when SiparisMessage is also set
    bool posUyarisi = false;         // TimerPos, when PosMessage is also set
    bool uyariSesi = false;          // the alert sound is loaded

    // Representatives (Plasiyermi "E").
    bool plasiyerSayfasi = false;       // btnPlasiyer
    bool siparisIslemleri = false;      // btnSiparisIslem
    bool siparisBakiyeMenuleri = false; // mmSiparisBakiye, mmSiparisBakiyeCari
    bool stokListesiExcel = false;      // mmBugungiren, mmEnCokSatan, mmMarkaSatis
    bool ciroTarihiSutunu = false;      // grdEvrakViewCiroTarih
    bool bugunBakiyeSutunu = false;     // grdBugunViewBugunMiktar
    bool musteriBilgileri = false;      // actMusteriBilgileri, btnMusteriBilgi
    bool ozelFiyatSutunu = false;       // grdv_spt_OzelFiyat, when IsOzelFiyat is also set
    bool cariSecim = false;             // ackCariSecim (enabled and visible)
    bool cepIskontoSutunu = false;      // grdv_spt_CepIsk (hidden for dealers)
    bool stokHareketMenusu = false;     // mmStokHareket
    bool plasiyerKisayollari = false;   // the representatives' part of the key help

    // Widgets and actions with the state the role gives them (timers and the sound are not widgets
    // and are read from the members).
    QList<NesneGorunurlugu> nesneler() const;

    bool operator==(const RolYetkileri &other) const = default;
};

RolYetkileri RolYetkileriHesapla(const TProgramUser &user);
