/*
 * Turns a dealer's rights row and a user's role into sets of boolean flags, and each set of flags
 * into a list of widget object names with the visibility they should get. CariYetkileriOku reads
 * one row of a RowSet into a CariYetkileri, and RolYetkileriHesapla derives a RolYetkileri from
 * two tests on TProgramUser plus three per-user options. The two nesneler methods share the helper
 * ekle, which turns one flag into entries for several widgets at once.
 */
#include "app/core/yetkiler.h"

#include "app/core/user.h"
#include "db/rowset.h"

namespace {

// Appends one entry per name, in the order given, all with the same visibility; the names are read
// as Latin-1 literals.
void ekle(QList<NesneGorunurlugu> &liste, std::initializer_list<const char *> adlar, bool gorunur)
{
    for (const char *ad : adlar)
        liste.append({QString::fromLatin1(ad), gorunur});
}

} // namespace

const QStringList &CariYetkiSutunlari()
{
    // A function-local static, built once on the first call and shared by every caller; its order
    // is the same as the order of the assignments in CariYetkileriOku.
    static const QStringList sutunlar = {
        QStringLiteral("SIPARIS_GECME"),     QStringLiteral("ARAMA_YAPSIN"),    QStringLiteral("HAREKET_GORME"),
        QStringLiteral("YASLANDIRMA_GORME"), QStringLiteral("POS_KULLANIM"),    QStringLiteral("BEKLEMEVRAK_GORME"),
        QStringLiteral("ENCOKSATAN_GORME"),  QStringLiteral("REPXPERT_GORME"),  QStringLiteral("RESIM_GOSTER"),
        QStringLiteral("MUADIL_GOSTER"),     QStringLiteral("MIKTAR_GOSTERME"),
    };
    return sutunlar;
}

CariYetkileri CariYetkileriOku(const db::RowSet &rows)
{
    // Every column is looked up before anything is read, so that a missing one leaves no half record.
    for (const QString &sutun : CariYetkiSutunlari())
        (void)rows.column(sutun);
    // Only row 0 is read; any further rows in the set are ignored.
    auto b = [&rows](const char *sutun) { return rows.boolean(0, QString::fromLatin1(sutun)); };
    CariYetkileri y;
    y.siparisGecme = b("SIPARIS_GECME");
    y.aramaYapsin = b("ARAMA_YAPSIN");
    y.hareketGorme = b("HAREKET_GORME");
    y.yaslandirmaGorme = b("YASLANDIRMA_GORME");
    y.posKullanim = b("POS_KULLANIM");
    y.beklemEvrakGorme = b("BEKLEMEVRAK_GORME");
    y.enCokSatanGorme = b("ENCOKSATAN_GORME");
    y.repxpertGorme = b("REPXPERT_GORME");
    y.resimGoster = b("RESIM_GOSTER");
    y.muadilGoster = b("MUADIL_GOSTER");
    // The column is a denial, so its value is turned round: MIKTAR_GOSTERME true gives
    // miktarGoster false, and nesneler then hides both balance columns.
    y.miktarGoster = !b("MIKTAR_GOSTERME");
    return y;
}

// Each right gives its entries whether it is on or off, so applying the whole list sets every
// listed widget explicitly in both directions (14 entries in all). siparisGecme and aramaYapsin
// switch no widget here.
QList<NesneGorunurlugu> CariYetkileri::nesneler() const
{
    QList<NesneGorunurlugu> liste;
    ekle(liste, {"tabCariHareket"}, hareketGorme);
    ekle(liste, {"btnYaslandirma"}, yaslandirmaGorme);
    ekle(liste, {"tabPos", "btnSanalPos"}, posKullanim);
    ekle(liste, {"tabEvrakListesi"}, beklemEvrakGorme);
    ekle(liste, {"tabEnCokSatan"}, enCokSatanGorme);
    ekle(liste, {"tabMarkaSatis"}, repxpertGorme);
    ekle(liste, {"grdAramaViewResim", "grdSepetViewResim"}, resimGoster);
    ekle(liste, {"grdAramaViewmuadil", "mmMuadilleriniGoster", "grdv_spt_Muadil"}, muadilGoster);
    ekle(liste, {"grdAramaViewBakiye", "Grdv_Spt_Bakiye"}, miktarGoster);
    return liste;
}

// Every flag is assigned from one of the two tests. Three of them also need a per-user option: for
// example, a representative without IsOzelFiyat gets ozelFiyatSutunu false. A user for whom both
// tests are false ends with every flag false.
RolYetkileri RolYetkileriHesapla(const TProgramUser &user)
{
    RolYetkileri r;
    const bool merkez = user.merkezKullanicisi();
    r.excelAktar = merkez;
    r.ciroEdilenSutunu = merkez;
    r.satisDestek = merkez;
    r.siparisOnayUyarisi = merkez && user.SiparisMessage;
    r.posUyarisi = merkez && user.PosMessage;
    r.uyariSesi = merkez;

    const bool plasiyer = user.plasiyer();
    r.plasiyerSayfasi = plasiyer;
    r.siparisIslemleri = plasiyer;
    r.siparisBakiyeMenuleri = plasiyer;
    r.stokListesiExcel = plasiyer;
    r.ciroTarihiSutunu = plasiyer;
    r.bugunBakiyeSutunu = plasiyer;
    r.musteriBilgileri = plasiyer;
    r.ozelFiyatSutunu = plasiyer && user.IsOzelFiyat;
    r.cariSecim = plasiyer;
    r.cepIskontoSutunu = plasiyer;
    r.stokHareketMenusu = plasiyer;
    r.plasiyerKisayollari = plasiyer;
    return r;
}

// As in CariYetkileri::nesneler, each flag gives entries in both states. siparisOnayUyarisi,
// posUyarisi, uyariSesi and plasiyerKisayollari give no entries.
QList<NesneGorunurlugu> RolYetkileri::nesneler() const
{
    QList<NesneGorunurlugu> liste;
    ekle(liste, {"mnItemArama_Excel", "mnItemSepet_Excel"}, excelAktar);
    ekle(liste, {"grdEvrakViewCiroAdi"}, ciroEdilenSutunu);
    ekle(liste, {"btnSatisDestek", "btnSipToIrs"}, satisDestek);
    ekle(liste, {"btnPlasiyer"}, plasiyerSayfasi);
    ekle(liste, {"btnSiparisIslem"}, siparisIslemleri);
    ekle(liste, {"mmSiparisBakiye", "mmSiparisBakiyeCari"}, siparisBakiyeMenuleri);
    ekle(liste, {"mmBugungiren", "mmEnCokSatan", "mmMarkaSatis"}, stokListesiExcel);
    ekle(liste, {"grdEvrakViewCiroTarih"}, ciroTarihiSutunu);
    ekle(liste, {"grdBugunViewBugunMiktar"}, bugunBakiyeSutunu);
    ekle(liste, {"actMusteriBilgileri", "btnMusteriBilgi"}, musteriBilgileri);
    ekle(liste, {"grdv_spt_OzelFiyat"}, ozelFiyatSutunu);
    ekle(liste, {"ackCariSecim"}, cariSecim);
    ekle(liste, {"grdv_spt_CepIsk"}, cepIskontoSutunu);
    ekle(liste, {"mmStokHareket"}, stokHareketMenusu);
    return liste;
}
