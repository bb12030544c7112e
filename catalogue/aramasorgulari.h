#pragma once

#include <QString>
#include <QStringList>

// The statements of the search page, its result grid, the column layout window and the supplier
// list window, in one place (the contract test runs every one of them against the reference
// database, see KatalogAramaSozlesmesi in aramasozlesmesi.h).
namespace arama {

// The two search procedures: the list view and the catalogue view (rows with their pictures).
inline const QString ListeYordami = QStringLiteral("ap_Liste");
inline const QString KatalogYordami = QStringLiteral("ap_ListeNew");

// The search itself, for one of the two procedure names above (never for outside text).
QString SqlListe(const QString &yordam);

// The search log row.
inline const QString SqlAramaLog = QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)\n"
                                                  "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)");

// The lists behind the criteria.
inline const QString SqlAnaKategori = QStringLiteral("EXEC ap_AnaKategori");
inline const QString SqlAltKategori = QStringLiteral("EXEC ap_AltKategori :KOD");
inline const QString SqlAracMarka = QStringLiteral("EXEC ap_AracMarka");
inline const QString SqlAracModel = QStringLiteral("EXEC ap_AracModel :MARKA");
inline const QString SqlMarka = QStringLiteral("EXEC ap_Marka");

// The supplier list window. Stored with the quotes of a doubled-quote literal ("''''", a text of
// one quote), it let empty supplier names through and showed them as a blank card; it compares
// with the empty text, as it was meant to.
inline const QString SqlTedarikciListesi =
    QStringLiteral("SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'')<>'' GROUP BY MARKA order by MARKA");

// The product-information panel's note.
inline const QString SqlStokBilgi = QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU");

// Hints of the result grid, asked each time a hint is shown.
inline const QString SqlStokNot = QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU");
inline const QString SqlTedarikciStok = QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI");
inline const QString SqlAcikSatinAlma = QStringLiteral(
    "SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
    "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='G') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
    "FIRMA_DOVMAL))\n"
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
    "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
    "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
    "GROUP BY STOK_KODU");
inline const QString SqlAcikMusteriSiparisi = QStringLiteral(
    "SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
    "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='C') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR (STHAR_MALFISK <> "
    "FIRMA_DOVMAL))\n"
    "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
    "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
    "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
    "GROUP BY STOK_KODU");

// The column layout: the keys read at start, for a dealer (tb_carisabit) or a representative
// (tb_plasiyer). The user's code is a bound parameter, never pasted between quotes.
QString SqlKolonDuzeni(bool plasiyer);
// The layout window's own reading and its save (the SET list in the window's order).
inline const QString SqlKolonAyarBayi = QStringLiteral("select * from tb_carisabit where cari_kod=:kodu");
inline const QString SqlKolonAyarPlasiyer = QStringLiteral("select * from tb_plasiyer where plasiyer_giris_kodu=:kodu");
QString SqlKolonKaydet(bool plasiyer);

// The keys the layout statement reads, in its order, and the keys the window saves, in its order
// (kl_baslik and kl_carpan first in both).
const QStringList &KolonDuzeniAnahtarlari();
const QStringList &KolonAyarKayitAnahtarlari();

} // namespace arama
