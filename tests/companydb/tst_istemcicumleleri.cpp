/*
 * Runs the client's statement texts against the reference database and checks that each one
 * executes with its bound parameters and returns the columns and the minimum row count the client
 * relies on. cumleCalisir_data lists the statements grouped by screen, and cumleCalisir swaps a
 * few starred marker values for catalogue codes read from the database before running each one.
 * Separate tests cover the single settings row and its full column set, a column-layout write that
 * is read back through the same keys, and the lookup windows, whose statements rehberler assembles
 * from a field list, a source, a folded filter, a restriction and an order. Every test uses the
 * one database opened in initTestCase.
 */
#include "referansfixture.h"

#include "velmora_version.h"

// Every statement text the client sends for the program's start, settings, login, rights, search,
// result grid, product record, column layout, lookups, basket, add-to-basket dialog, ordering,
// customer selection and the order error window runs against the reference database, with the
// parameters it carries, and gives the columns the client reads. Texts are as the client writes
// them; the few that pasted values into the text stand here in their bound form.

namespace {

struct Cumle
{
    QString metin;
    db::Params params;
    QStringList kolonlar; // columns the client reads (empty: a write or an unnamed column)
    int enAzSatir = 0;
};

// Wraps a brace list of db::Param in db::Params; the rows of cumleCalisir_data pass their
// parameters through it.
db::Params p(std::initializer_list<db::Param> liste)
{
    return db::Params(liste);
}

// The column-layout keys as one comma list with no spaces. It is used as-is for SELECT lists and
// split on commas for the update, so both stay in step when a key is added here.
QString kolonAnahtarlari()
{
    return QStringLiteral(
        "kl_baslik,kl_carpan,kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_TedarikciDurum,kl_birim,"
        "kl_min_siparisadet,kl_stok_durumu,kl_bakiye,kl_liste_fiyati,kl_ureticikodu,kl_stoknot,kl_isk1,kl_isk2,kl_isk3,"
        "kl_isk4,kl_isk5,kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_muadil,"
        "kl_tamamlayici,kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi,KL_KOLIADEDI");
}

// The layout save: every key "=:" the parameter of the same name.
std::pair<QString, db::Params> kolonGuncelle(const QString &tablo, const QString &anahtar, const QString &kod)
{
    const QStringList anahtarlar = kolonAnahtarlari().split(QLatin1Char(','));
    QStringList atamalar;
    db::Params params;
    for (const QString &a : anahtarlar) {
        atamalar << a + QStringLiteral("=:") + a;
        // kl_baslik is bound as text and kl_carpan as the decimal 1.4; every other key gets the
        // integer 1, except kl_bakiye, which gets 2 so that kolonDuzeniYazilipOkunur can tell one
        // integer key apart from the rest.
        if (a == QLatin1String("kl_baslik"))
            params << metin(a, QStringLiteral("FİYATIM"));
        else if (a == QLatin1String("kl_carpan"))
            params << ondalik(a, 1.4);
        else
            params << tam(a, a == QLatin1String("kl_bakiye") ? 2 : 1);
    }
    // The row key is bound as kod, a name none of the kl_ keys uses, so it cannot clash with the
    // assignment parameters.
    params << metin(QStringLiteral("kod"), kod);
    // Only the table and key column names are pasted into the text. For tb_carisabit it reads
    // "update tb_carisabit set kl_baslik=:kl_baslik, ..., KL_KOLIADEDI=:KL_KOLIADEDI WHERE
    // cari_kod=:kod".
    return {QStringLiteral("update %1 set %2 WHERE %3=:kod").arg(tablo, atamalar.join(QStringLiteral(", ")), anahtar),
            params};
}

} // namespace

class TestIstemciCumleleri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cumleCalisir_data();
    void cumleCalisir();
    void ayarSatiriTumKolonlariTasir();
    void kolonDuzeniYazilipOkunur();
    void rehberler_data();
    void rehberler();

private:
    std::unique_ptr<ReferansVeritabani> m_db;
};

void TestIstemciCumleleri::initTestCase()
{
    m_db = std::make_unique<ReferansVeritabani>();
}

void TestIstemciCumleleri::cumleCalisir_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<db::Params>("params");
    QTest::addColumn<QStringList>("kolonlar");
    QTest::addColumn<int>("enAzSatir");
    // ekle adds one data row. With no column list and a minimum of zero rows, a statement is only
    // run and never inspected, which is how the writes are listed.
    const auto ekle = [](const char *ad, const QString &metin, const db::Params &params,
                         const QStringList &kolonlar = {},
                         int enAzSatir = 0) { QTest::newRow(ad) << metin << params << kolonlar << enAzSatir; };
    // The dealer and the product shared by many rows below.
    const QString bayi = QStringLiteral("B0001");
    const QString urun = QStringLiteral("AKS-0986000018");

    // start and settings
    ekle("DovizKuruGetir", QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"),
         p({tam(QStringLiteral("DOVIZ_ID"), 2)}), {QStringLiteral("DOVIZ_DEGER")}, 1);
    // count(*) returns an unnamed column, so only the presence of one row is checked.
    ekle("AyniCariVarmi", QStringLiteral("select count(*) from VW_CARI where AYNICARI <> '' AND AYNICARI =:AYNIKOD"),
         p({metin(QStringLiteral("AYNIKOD"), QStringLiteral("OZKAN"))}), {}, 1);
    ekle("TemsilciBilgisiGoster", QStringLiteral("SELECT * FROM TB_PLSKAYIT WHERE KOD=:KOD"),
         p({metin(QStringLiteral("KOD"), QStringLiteral("P01"))}),
         {QStringLiteral("ACIKLAMA"), QStringLiteral("CEPTEL"), QStringLiteral("EMAIL")}, 1);
    ekle("AyarlariYukle", QStringLiteral("select * from tb_ayarlar"), {}, {QStringLiteral("VERSIYON")}, 1);
    // The shipping-place choice needs at least three branches, while the settings table must carry
    // the same three columns in its single row.
    ekle("sevkiyat yerleri subeler", QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_SUBELER"), {},
         {QStringLiteral("SUBE_KODU"), QStringLiteral("DEPO_KODU"), QStringLiteral("SUBE_ADI")}, 3);
    ekle("sevkiyat yeri ayarlar", QStringLiteral("SELECT SUBE_KODU,DEPO_KODU,SUBE_ADI FROM TB_AYARLAR"), {},
         {QStringLiteral("SUBE_KODU"), QStringLiteral("DEPO_KODU"), QStringLiteral("SUBE_ADI")}, 1);
    ekle("versiyon", QStringLiteral("select VERSIYON from tb_ayarlar"), {}, {QStringLiteral("VERSIYON")}, 1);

    // login, password window, customer
    ekle("MusteriYukle", QStringLiteral("select * from VW_CARI where cari_kod=:cari_kod"),
         p({metin(QStringLiteral("cari_kod"), bayi)}),
         {QStringLiteral("cari_isim"), QStringLiteral("adres1"), QStringLiteral("il"), QStringLiteral("ilce"),
          QStringLiteral("tel1"), QStringLiteral("cari_durumu"), QStringLiteral("AYNICARI"),
          QStringLiteral("IS_KARGOLIMIT"), QStringLiteral("KOSUL_KODU")},
         1);
    // Reads P02's password before the next row overwrites it; QTest runs data rows in the order
    // they are added here.
    ekle("temsilci sifresi", QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu"),
         p({metin(QStringLiteral("kodu"), QStringLiteral("P02"))}), {QStringLiteral("sifre")}, 1);
    ekle("temsilci sifre degisir",
         QStringLiteral("update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu"),
         p({metin(QStringLiteral("sifre"), md5(QStringLiteral("yeni"))),
            metin(QStringLiteral("kodu"), QStringLiteral("P02"))}));
    // Only the first and the twelfth of the twelve password columns are checked by name.
    ekle("bayi sifreleri",
         QStringLiteral("select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 "
                        "from tb_carisabit where cari_kod=:cari_kod"),
         p({metin(QStringLiteral("cari_kod"), QStringLiteral("B0002"))}),
         {QStringLiteral("sifre1"), QStringLiteral("sifre12")}, 1);
    // Overwrites B0002's twelfth password slot; "bayi sifreleri" above reads the slots before this
    // row runs.
    ekle("bayi sifre degisir", QStringLiteral("update tb_carisabit set sifre12=:sifre where cari_kod=:cari_kod"),
         p({metin(QStringLiteral("sifre"), md5(QStringLiteral("yeni"))),
            metin(QStringLiteral("cari_kod"), QStringLiteral("B0002"))}));
    // Rights are loaded for B0004 on terminal 1; tst_girisyetki checks that B0004's row applies to
    // every terminal.
    ekle("YetkiYukle", QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO"),
         p({metin(QStringLiteral("CARIKOD"), QStringLiteral("B0004")), tam(QStringLiteral("TERMINALNO"), 1)}),
         {QStringLiteral("SIPARIS_GECME"), QStringLiteral("MIKTAR_GOSTERME")}, 1);

    // search and its lists
    ekle("arama kaydi",
         QStringLiteral("INSERT INTO TB_ARAMA(KULLID,TERMINALNO,KISIT1,SONUC,AKTIFSURE)\n"
                        "VALUES(:KULLID,:TERMINALNO,:KISIT1,:SONUC,:AKTIFSURE)"),
         p({metin(QStringLiteral("KULLID"), bayi), tam(QStringLiteral("TERMINALNO"), 1),
            metin(QStringLiteral("KISIT1"), QStringLiteral("[Hızlı Arama]->{FREN} ")), tam(QStringLiteral("SONUC"), 12),
            ondalik(QStringLiteral("AKTIFSURE"), 75)}));
    // The minimum counts for categories, vehicle makes and brands depend on the size of the demo
    // catalogue; a smaller catalogue fails these rows.
    ekle("ap_AnaKategori", QStringLiteral("EXEC ap_AnaKategori"), {}, {}, 11);
    // The subcategory code is passed with its trailing % as the client sends it.
    ekle("ap_AltKategori", QStringLiteral("EXEC ap_AltKategori :KOD"),
         p({metin(QStringLiteral("KOD"), QStringLiteral("MTR%"))}), {}, 5);
    ekle("ap_AracMarka", QStringLiteral("EXEC ap_AracMarka"), {}, {}, 12);
    ekle("ap_AracModel", QStringLiteral("EXEC ap_AracModel :MARKA"),
         p({metin(QStringLiteral("MARKA"), QStringLiteral("FORD"))}), {}, 4);
    ekle("ap_Marka", QStringLiteral("EXEC ap_Marka"), {}, {QStringLiteral("MARKA")}, 40);
    ekle("tedarikci listesi",
         QStringLiteral("SELECT MARKA FROM VW_LISTE where ISNULL(MARKA,'''')<>'''' GROUP BY MARKA order by MARKA"), {},
         {QStringLiteral("MARKA")}, 40);
    // No minimum row count, since the product may have no extra information text.
    ekle("urun bilgisi", QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:STOKKODU"),
         p({metin(QStringLiteral("STOKKODU"), urun)}), {});

    // result grid hints
    ekle("ap_GetStokBilgi", QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"),
         p({metin(QStringLiteral("STOKKODU"), urun)}));
    ekle("ap_TedarikciStokAciklama", QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"),
         p({metin(QStringLiteral("STOKKODU"), urun), bit(QStringLiteral("PLASIYERMI"), true)}), {}, 1);
    // %1 is the movement code: G for the open purchase row and C for the open customer order row.
    // The other conditions keep branch 0 lines of type H that are not fully delivered, with
    // L_YEDEK9 = -1 choosing which quantity columns are compared, drop lines marked P in C_YEDEK6,
    // and GROUP BY gives one row per product.
    const QString siparisSatirlari =
        QStringLiteral("FROM TBLSIPATRA WHERE (TBLSIPATRA.SUBE_KODU = 0)\n"
                       "AND (STHAR_HTUR = 'H') AND (STHAR_GCKOD='%1') AND ((((STHAR_GCMIK > FIRMA_DOVTUT) OR "
                       "(STHAR_MALFISK <> FIRMA_DOVMAL))\n"
                       "AND(TBLSIPATRA.L_YEDEK9<>-1)) OR (((STHAR_GCMIK2 <> FIRMA_DOVTUT) OR (KKMALF <> "
                       "FIRMA_DOVMAL))AND(TBLSIPATRA.L_YEDEK9=-1)))\n"
                       "AND ( ISNULL(TBLSIPATRA.C_YEDEK6,  '' ) <> 'P') AND STOK_KODU=:STOKKODU\n"
                       "GROUP BY STOK_KODU");
    // The MAX and SUM columns have no names, so only the row count is checked; a row appears only
    // if the chosen product has an open incoming line.
    ekle("acik satin alma",
         QStringLiteral("SELECT MAX(STHAR_TARIH),SUM(STHAR_GCMIK-FIRMA_DOVTUT) ") +
             siparisSatirlari.arg(QLatin1Char('G')),
         p({metin(QStringLiteral("STOKKODU"), QStringLiteral("*ILK-YOLDA*"))}), {}, 1);
    // The same open-line filter for customer orders; the SUM is what was ordered minus what was
    // delivered.
    ekle("acik musteri siparisi",
         QStringLiteral("SELECT SUM(STHAR_GCMIK-FIRMA_DOVTUT) ") + siparisSatirlari.arg(QLatin1Char('C')),
         p({metin(QStringLiteral("STOKKODU"), QStringLiteral("*ILK-MUSTERI*"))}), {}, 1);

    // product record and add-to-basket dialog
    ekle("ap_StokBilgiGetir", QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"),
         p({metin(QStringLiteral("STOK_KODU"), urun), metin(QStringLiteral("CARIKOD"), bayi)}),
         {QStringLiteral("LISTE_FIAT"), QStringLiteral("NETMALIYET"), QStringLiteral("KDVNETMALIYET"),
          QStringLiteral("STOK_DURUM"), QStringLiteral("STOK_DURUM1"), QStringLiteral("STOK_DURUM2"),
          QStringLiteral("TSTOKDURUM"), QStringLiteral("STOK_ADI"), QStringLiteral("BR1_PAYDA"),
          QStringLiteral("KISIT"), QStringLiteral("OLCU_BR1"), QStringLiteral("BR2_PAYDA"), QStringLiteral("IMG"),
          QStringLiteral("UYARI")},
         1);
    // The basket check expects its columns but no rows, since B0001 need not already have the
    // product in the basket.
    ekle("SepetKotrol",
         QStringLiteral(
             "SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where stok_kodu=:stok_kodu\n"
             "and cari_kodu=:cari_kodu"),
         p({metin(QStringLiteral("stok_kodu"), urun), metin(QStringLiteral("cari_kodu"), bayi)}),
         {QStringLiteral("inckeyno"), QStringLiteral("miktar"), QStringLiteral("cep_isk"), QStringLiteral("kayit_id"),
          QStringLiteral("sp_not"), QStringLiteral("OZELFIYAT")});
    ekle("ap_BekleyenSiparisMiktar", QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU"),
         p({metin(QStringLiteral("STOKKODU"), urun), metin(QStringLiteral("CARIKODU"), bayi)}), {}, 1);
    // Adds a basket line for B0020 entered as representative P04 on terminal 1, with cep_isk 5 and
    // a note.
    ekle("sepete ekle",
         QStringLiteral(
             "insert into tb_sepet\n(cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,kayit_id,"
             "sp_not,OZELFIYAT)\nvalues\n(:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_"
             "isk,"
             ":kayit_id,:sp_not,:OZELFIYAT)"),
         p({metin(QStringLiteral("cari_kodu"), QStringLiteral("B0020")), metin(QStringLiteral("stok_kodu"), urun),
            ondalik(QStringLiteral("miktar"), 2), metin(QStringLiteral("plasiyermi"), QStringLiteral("E")),
            metin(QStringLiteral("plasiyer_kodu"), QStringLiteral("P04")), tam(QStringLiteral("terminal_no"), 1),
            ondalik(QStringLiteral("cep_isk"), 5), metin(QStringLiteral("kayit_id"), QStringLiteral("P04")),
            metin(QStringLiteral("sp_not"), QStringLiteral("Acele")), ondalik(QStringLiteral("OZELFIYAT"), 0)}));
    ekle("sepet satiri guncelle",
         QStringLiteral(
             "update tb_sepet set\n     miktar=:miktar,\n     cep_isk=:cep_isk,\n     plasiyermi=:plasiyermi,\n"
             "     plasiyer_kodu=:plasiyer_kodu,\n     terminal_no=:terminal_no,\n     kayit_id=:kayit_id,\n"
             "     sp_not =:sp_not,\n     OZELFIYAT =:OZELFIYAT\nwhere \n    inckeyno =:inckeyno"),
         p({ondalik(QStringLiteral("miktar"), 4), ondalik(QStringLiteral("cep_isk"), 0),
            metin(QStringLiteral("plasiyermi"), QStringLiteral("H")), metin(QStringLiteral("plasiyer_kodu"), QString()),
            tam(QStringLiteral("terminal_no"), 1), metin(QStringLiteral("kayit_id"), bayi),
            metin(QStringLiteral("sp_not"), QString()), ondalik(QStringLiteral("OZELFIYAT"), 0),
            tam(QStringLiteral("inckeyno"), 1)}));

    // column layout
    ekle("kolon duzeni bayi",
         QStringLiteral("SELECT ") + kolonAnahtarlari() + QStringLiteral(" from tb_carisabit where cari_kod=:kod"),
         p({metin(QStringLiteral("kod"), bayi)}), {QStringLiteral("kl_baslik"), QStringLiteral("KL_KOLIADEDI")}, 1);
    // The representative table carries the same kl_ keys, so one key list serves both layout
    // reads.
    ekle("kolon duzeni temsilci",
         QStringLiteral("SELECT ") + kolonAnahtarlari() +
             QStringLiteral(" from tb_plasiyer where plasiyer_giris_kodu=:kod"),
         p({metin(QStringLiteral("kod"), QStringLiteral("P01"))}),
         {QStringLiteral("kl_carpan"), QStringLiteral("kl_TedarikciDurum")}, 1);
    // select * must also return the layout keys; kl_baslik and kl_isk7 are the ends of that range.
    ekle("kolon ayari bayi", QStringLiteral("select * from tb_carisabit where cari_kod=:kodu"),
         p({metin(QStringLiteral("kodu"), bayi)}), {QStringLiteral("kl_baslik"), QStringLiteral("kl_isk7")}, 1);
    ekle("kolon ayari temsilci", QStringLiteral("select * from tb_plasiyer where plasiyer_giris_kodu=:kodu"),
         p({metin(QStringLiteral("kodu"), QStringLiteral("MERKEZ"))}),
         {QStringLiteral("kl_baslik"), QStringLiteral("kl_isk7")}, 1);

    // equivalents, complementary groups, movements, pictures, search words
    ekle("yeni muadil grubu", QStringLiteral("SELECT MAX(MUADILID) + 1 FROM TB_STOKSABIT"), {}, {}, 1);
    // Puts one product into group 999999; the next row sets the same product's MUADILID back to 0.
    ekle("muadil yap", QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=:MUID WHERE STOK_KODU =:KOD"),
         p({tam(QStringLiteral("MUID"), 999999), metin(QStringLiteral("KOD"), QStringLiteral("BYK-01000857"))}));
    ekle("muadilden cikar", QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID=0 WHERE STOK_KODU =:KOD"),
         p({metin(QStringLiteral("KOD"), QStringLiteral("BYK-01000857"))}));
    // The product code is resolved in cumleCalisir to one that belongs to a complementary group,
    // so at least one row comes back.
    ekle("urunun tamamlayici gruplari",
         QStringLiteral("select * from vw_tamamlayici_grupstok where stok_kodu=:stok_kodu"),
         p({metin(QStringLiteral("stok_kodu"), QStringLiteral("*TAMAMLAYICI*"))}),
         {QStringLiteral("aciklama"), QStringLiteral("tamamlayici_id")}, 1);
    ekle("tamamlayici gruplari", QStringLiteral("SELECT * FROM tb_tamamlayici_urun ORDER BY aciklama"), {},
         {QStringLiteral("tamamlayici_id"), QStringLiteral("aciklama")}, 1);
    // Complementary group 1 must have at least two member products for this row and the two that
    // follow.
    ekle("tamamlayici grubu",
         QStringLiteral("SELECT *  FROM tb_tamamlayici_urundetay where tamamlayici_id=:tamamlayici_id"),
         p({tam(QStringLiteral("tamamlayici_id"), 1)}), {QStringLiteral("stok_kodu"), QStringLiteral("tamamlayici_id")},
         2);
    ekle("tamamlayici adlari",
         QStringLiteral(
             "SELECT  tamamlayici_id,tb_tamamlayici_urundetay.stok_kodu,Stok_adi  FROM "
             "tb_tamamlayici_urundetay,tb_stoksabit "
             "where  tb_tamamlayici_urundetay.stok_kodu=tb_stoksabit.stok_kodu and tamamlayici_id=:tamamlayici_id"),
         p({tam(QStringLiteral("tamamlayici_id"), 1)}), {QStringLiteral("Stok_adi")}, 2);
    ekle("tamamlayici kodlari",
         QStringLiteral("select stok_kodu from tb_tamamlayici_urundetay where tamamlayici_id=:id"),
         p({tam(QStringLiteral("id"), 1)}), {QStringLiteral("stok_kodu")}, 2);
    ekle("stok var mi", QStringLiteral("select stok_kodu from tb_stoksabit where stok_kodu=:stok_kodu"),
         p({metin(QStringLiteral("stok_kodu"), urun)}), {QStringLiteral("stok_kodu")}, 1);
    // At least three company-year rows are expected, newest year first.
    ekle("stok yillari", QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC"), {},
         {QStringLiteral("SIRKET"), QStringLiteral("YIL")}, 3);
    ekle("onceki kod", QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU"),
         p({metin(QStringLiteral("STKODU"), urun)}), {QStringLiteral("ONCEKI_KOD")}, 1);
    // UPPER(RIGHT(DOSYAADI,3)) gives the upper-cased last three characters of the file name, for
    // example photo.jpg gives JPG, which the client reads as UZANTI.
    ekle("resim", QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"),
         p({metin(QStringLiteral("KOD"), QStringLiteral("*RESIMLI*"))}),
         {QStringLiteral("UZANTI"), QStringLiteral("BILGI")}, 1);
    ekle("arama kelimeleri", QStringLiteral("select * from tb_robot order by d_kelime"), {},
         {QStringLiteral("inckeyno"), QStringLiteral("d_kelime"), QStringLiteral("y_kelime")}, 1);
    ekle("arama kelimesi benzeri", QStringLiteral("select * from tb_robot where d_kelime like :d_kelime"),
         p({metin(QStringLiteral("d_kelime"), QStringLiteral("TRI%"))}), {QStringLiteral("y_kelime")}, 1);
    ekle("arama kelimesi", QStringLiteral("select * from tb_robot where d_kelime=:d_kelime"),
         p({metin(QStringLiteral("d_kelime"), QStringLiteral("radyator"))}), {QStringLiteral("y_kelime")}, 1);
    // No minimum row count, so an empty result passes and only the column is required.
    ekle("arama kelimesi no", QStringLiteral("select * from tb_robot where inckeyno=:inckeyno"),
         p({tam(QStringLiteral("inckeyno"), 0)}), {QStringLiteral("y_kelime")});

    // basket and ordering
    const db::Params sepetDegerleri = {metin(QStringLiteral("CARIKOD"), QStringLiteral("B0002")),
                                       metin(QStringLiteral("PLASIYERMI"), QStringLiteral("H")),
                                       metin(QStringLiteral("PLASIYERKODU"), QString()),
                                       tam(QStringLiteral("TERMINALNO"), 1), bit(QStringLiteral("TUMU"), false)};
    // The same five basket values are reused by ap_SepetDelete further down, so the basket is
    // listed before it is emptied.
    ekle("ap_Sepet", QStringLiteral("EXEC ap_Sepet :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"),
         sepetDegerleri, {QStringLiteral("INCKEYNO"), QStringLiteral("KDVLINETTOPLAM")}, 1);
    // Marks as approved B0002's lines that were entered by the dealer on terminal 1, matching them
    // on the empty representative code.
    ekle("tumunu onayla",
         QStringLiteral("update tb_sepet set sp_onay=:onay where cari_kodu=:cari_kodu\n"
                        "and plasiyermi=:plasiyermi and plasiyer_kodu=:plasiyer_kodu and terminal_no=:terminal_no"),
         p({tam(QStringLiteral("onay"), 1), metin(QStringLiteral("cari_kodu"), QStringLiteral("B0002")),
            metin(QStringLiteral("plasiyermi"), QStringLiteral("H")), metin(QStringLiteral("plasiyer_kodu"), QString()),
            tam(QStringLiteral("terminal_no"), 1)}));
    ekle("satir onayi", QStringLiteral("update tb_sepet set sp_onay=:sp_onay where inckeyno=:inckeyno"),
         p({tam(QStringLiteral("sp_onay"), 0), tam(QStringLiteral("inckeyno"), 1)}));
    // At least two shipping types must come back for B0002.
    ekle("ap_CariSepetSevkTipiGetir", QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP"),
         p({metin(QStringLiteral("CARIKOD"), QStringLiteral("B0002")), bit(QStringLiteral("TIP"), false)}),
         {QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"), QStringLiteral("SEVK_DETAY")}, 2);
    ekle("ap_OdemeyeYonlendir", QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE"),
         p({metin(QStringLiteral("CARIKOD"), QStringLiteral("B0002")), ondalik(QStringLiteral("TUTAR"), 1000),
            bit(QStringLiteral("NAKLIYE"), false)}),
         {}, 1);
    // Saves B0002's order as representative P01 to branch "0" and depot 0; the branch code is
    // bound as text and the depot as an integer.
    ekle("ap_SiparisKaydetDepo",
         QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,\n"
                        ":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU"),
         p({metin(QStringLiteral("CARIKOD"), QStringLiteral("B0002")),
            metin(QStringLiteral("PLASIYERMI"), QStringLiteral("E")),
            metin(QStringLiteral("PLASIYERKODU"), QStringLiteral("P01")), tam(QStringLiteral("TERMINALNO"), 1),
            bit(QStringLiteral("TUMU"), false), metin(QStringLiteral("SIPARISNOT"), QString()),
            metin(QStringLiteral("SEVKTIPI"), QString()), metin(QStringLiteral("SEVKFIRMA"), QStringLiteral("AMBAR")),
            metin(QStringLiteral("GONDERENID"), QStringLiteral("P01")), bit(QStringLiteral("NAKLIYE"), false),
            metin(QStringLiteral("SUBEKODU"), QStringLiteral("0")), tam(QStringLiteral("DEPOKODU"), 0)}));
    ekle("ap_SepetDeleteID", QStringLiteral("EXEC ap_SepetDeleteID :KEY"), p({tam(QStringLiteral("KEY"), -1)}));
    // Removes what is left of B0002's basket using the same five values that ap_Sepet listed.
    ekle("ap_SepetDelete", QStringLiteral("EXEC ap_SepetDelete :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU"),
         sepetDegerleri);

    // customer: overdue debt, order balances; the order error window
    ekle("ap_VadeKontrolSistemi", QStringLiteral("EXEC ap_VadeKontrolSistemi :CARIKOD,:VADE"),
         p({metin(QStringLiteral("CARIKOD"), QStringLiteral("B0008")), tam(QStringLiteral("VADE"), 30)}),
         {QStringLiteral("S1")}, 1);
    // Uses the first product that has a customer line ordered above what was delivered, in branch
    // 0, so at least one order line comes back.
    ekle("ap_StokMusteriSiparis", QStringLiteral("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU"),
         p({metin(QStringLiteral("STOKKODU"), QStringLiteral("*ILK-MUSTERI*")), tam(QStringLiteral("SUBEKODU"), 0)}),
         {QStringLiteral("STHAR_TARIH"), QStringLiteral("FISNO"), QStringLiteral("STOK_KODU"),
          QStringLiteral("CARI_ISIM"), QStringLiteral("STHAR_GCMIK"), QStringLiteral("TESLIMMIK"),
          QStringLiteral("KALANMIK")},
         1);
    ekle("ap_MSiparisBak", QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH"),
         p({metin(QStringLiteral("CARKODS"), bayi), tarih(QStringLiteral("ilktarih"), QDate(1900, 1, 1)),
            tarih(QStringLiteral("sontarih"), QDate(2050, 12, 31))}),
         {QStringLiteral("FISNO"), QStringLiteral("stok_Adi"), QStringLiteral("KALANMIK")}, 1);
    // bos binds KILIT as null.
    ekle("ap_BekleyenSiparis", QStringLiteral("EXEC ap_BekleyenSiparis :KILIT"), p({bos(QStringLiteral("KILIT"))}),
         {QStringLiteral("KILIT_SEBEP"), QStringLiteral("kilit_sifre")}, 1);
    // Puts order 8 back to ONAYLANMIS 'H'.
    ekle("tekrar dene", QStringLiteral("UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO"),
         p({tam(QStringLiteral("SIPARIS_NO"), 8)}));

    // the representative's reports, with the dates a fresh login sets
    const QDate bugun = ReferansVeritabani::simdi().date();
    // The year bounds come from the reference clock, so the reports cover January 1 to December 31
    // of that clock's year.
    const QDate yilBasi(bugun.year(), 1, 1);
    const QDate yilSonu(bugun.year(), 12, 31);
    // Both analysis procedures get the same one-day range, from today to today on the reference
    // clock.
    const db::Params analiz = p({metin(QStringLiteral("PLASIYERKODU"), QStringLiteral("P01")),
                                 tarih(QStringLiteral("BASLANGIC"), bugun), tarih(QStringLiteral("BITIS"), bugun)});
    ekle("ap_SiparisAnaliz", QStringLiteral("EXEC ap_SiparisAnaliz :PLASIYERKODU,:BASLANGIC,:BITIS"), analiz,
         {QStringLiteral("KOD1"), QStringLiteral("siparis_no"), QStringLiteral("PLSKODU"), QStringLiteral("cari_kod"),
          QStringLiteral("cari_isim"), QStringLiteral("tarih"), QStringLiteral("SEVKTIPI"), QStringLiteral("SEVKFIRMA"),
          QStringLiteral("entegre_no"), QStringLiteral("onaylanmis"), QStringLiteral("plasiyermi"),
          QStringLiteral("plasiyer_kodu"), QStringLiteral("genel_toplam"), QStringLiteral("siparis_not"),
          QStringLiteral("siparis_yanit")},
         1);
    ekle("ap_SiparisAnalizDetay", QStringLiteral("EXEC ap_SiparisAnalizDetay :PLASIYERKODU,:BASLANGIC,:BITIS"), analiz,
         {QStringLiteral("siparis_no"), QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"),
          QStringLiteral("CARI_KODU"), QStringLiteral("miktar"), QStringLiteral("STOK_DURUM"), QStringLiteral("ISK1"),
          QStringLiteral("ISK2"), QStringLiteral("ISK3"), QStringLiteral("ISK4"), QStringLiteral("ISK5"),
          QStringLiteral("ISK6"), QStringLiteral("KAYIT_ID"), QStringLiteral("GONDEREN_ID"), QStringLiteral("net_fiat"),
          QStringLiteral("nettutar"), QStringLiteral("kdvnettutar")},
         1);
    ekle("ap_PlasiyerBildirim", QStringLiteral("EXEC ap_PlasiyerBildirim"), {},
         {QStringLiteral("BASLIK"), QStringLiteral("ACIKLAMA")}, 1);
    // The bonus report is run with a null representative code over the whole year.
    ekle("ap_PlasiyerPrim", QStringLiteral("EXEC ap_PlasiyerPrim :PLASIYERKODU,:BASLAMA,:BITIS"),
         p({bos(QStringLiteral("PLASIYERKODU")), tarih(QStringLiteral("BASLAMA"), yilBasi),
            tarih(QStringLiteral("BITIS"), yilSonu)}),
         {QStringLiteral("TIPI"), QStringLiteral("BELGE_NO"), QStringLiteral("TARIH"), QStringLiteral("CARI_KOD"),
          QStringLiteral("CARI_ISIM"), QStringLiteral("ACIKLAMA"), QStringLiteral("TUTAR"), QStringLiteral("PRIM")},
         1);
    // Months 1 to 12 ask for the brand analysis of the full year for P02.
    ekle("ap_PlsMarkaAnaliz", QStringLiteral("EXEC ap_PlsMarkaAnaliz :PLASIYERKODU,:STARTMONTH,:ENDMONTH"),
         p({metin(QStringLiteral("PLASIYERKODU"), QStringLiteral("P02")), tam(QStringLiteral("STARTMONTH"), 1),
            tam(QStringLiteral("ENDMONTH"), 12)}),
         {QStringLiteral("marka"), QStringLiteral("satis_tutari")}, 1);
    ekle("ap_AramaSorgulama", QStringLiteral("ap_AramaSorgulama :PLAKODU,:BASTARIH,:BITTARIH"),
         p({metin(QStringLiteral("PLAKODU"), QStringLiteral("P03")), tarih(QStringLiteral("BASTARIH"), yilBasi),
            tarih(QStringLiteral("BITTARIH"), yilSonu)}),
         {QStringLiteral("KULLID"), QStringLiteral("cari_isim"), QStringLiteral("ZAMANI"), QStringLiteral("KISIT1"),
          QStringLiteral("SONUC")},
         1);
    ekle("ap_OnlineMusteri", QStringLiteral("EXEC ap_OnlineMusteri :PLASIYERKODU,:COMPANY"),
         p({metin(QStringLiteral("PLASIYERKODU"), QStringLiteral("P04")),
            metin(QStringLiteral("COMPANY"), QStringLiteral("Tevraoto"))}),
         {QStringLiteral("cari_kod"), QStringLiteral("cari_isim"), QStringLiteral("UIP"), QStringLiteral("UTERM"),
          QStringLiteral("UVERSIYON"), QStringLiteral("SORGU_SAYISI"), QStringLiteral("AKTIF_SURE"),
          QStringLiteral("UTIME"), QStringLiteral("PERIOD")});
}

void TestIstemciCumleleri::cumleCalisir()
{
    QFETCH(QString, metin);
    QFETCH(db::Params, params);
    QFETCH(QStringList, kolonlar);
    QFETCH(int, enAzSatir);
    // stand-ins for codes that depend on the generated catalogue
    for (db::Param &prm : params) {
        // Each value is compared as text; only the four starred markers trigger a lookup, and
        // every other value is bound unchanged.
        const QString v = prm.value.toString();
        QString sorgu;
        // Each lookup takes the smallest code that has what its statement needs: an incoming order
        // line, a customer line ordered above delivered, a complementary group member, or a
        // picture.
        if (v == QLatin1String("*ILK-YOLDA*"))
            sorgu = QStringLiteral("SELECT min(STOK_KODU) FROM TBLSIPATRA WHERE STHAR_GCKOD = 'G'");
        else if (v == QLatin1String("*ILK-MUSTERI*"))
            sorgu = QStringLiteral(
                "SELECT min(STOK_KODU) FROM TBLSIPATRA WHERE STHAR_GCKOD = 'C' AND STHAR_GCMIK > FIRMA_DOVTUT");
        else if (v == QLatin1String("*TAMAMLAYICI*"))
            sorgu = QStringLiteral("SELECT min(stok_kodu) FROM tb_tamamlayici_urundetay");
        else if (v == QLatin1String("*RESIMLI*"))
            sorgu = QStringLiteral("SELECT min(STOK_KODU) FROM TB_STOKSABIT WHERE RESIM_ID > 0");
        // An empty query means the value was not a marker and is left as it is.
        if (!sorgu.isEmpty())
            prm.value = m_db->deger(sorgu);
    }
    // Writes end here, because neither check below applies when no columns and no minimum are
    // given.
    const db::Result r = m_db->calistir(metin, params);
    if (!kolonlar.isEmpty() || enAzSatir > 0) {
        // Only the first result set is inspected.
        const db::RowSet &rs = r.first();
        for (const QString &k : kolonlar)
            QVERIFY2(rs.hasColumn(k), qPrintable(k));
        // The failure message shows the actual row count.
        QVERIFY2(rs.rowCount() >= enAzSatir, qPrintable(QString::number(rs.rowCount())));
    }
}

void TestIstemciCumleleri::ayarSatiriTumKolonlariTasir()
{
    // The settings table must hold exactly one row, since the client reads row 0 for every switch.
    const db::RowSet rs = m_db->satirlar(QStringLiteral("select * from tb_ayarlar"));
    QCOMPARE(rs.rowCount(), 1);
    // Names are separated by single spaces across the joined literal pieces; each piece except the
    // last ends in a space, and a missing one would join two names and fail hasColumn.
    const QStringList kolonlar =
        QStringLiteral(
            "ISK1NAME ISK2NAME ISK3NAME ISK4NAME ISK5NAME ISK6NAME ISK7NAME KMPISKONTOSU SANALPOS_ISACTIVE "
            "SANALPOS_WEB_ADRESYENI "
            "DOVIZ_ISVISIBLE MUADILGELSIN ISMINSIPARIS ISPLSCHANGE IS_SIPARISLIMIT SIPARIS_LIMITTUTAR "
            "SIPARIS_LIMITMESAJ "
            "IS_KARGOLIMIT KARGO_LIMITTUTAR KARGO_LIMITMESAJ CEPISKNAME PRG_BASLIK FATURA_KILIT FATURA_MESAJ TUM_KILIT "
            "TUM_MESAJ "
            "VADE_UYARI VADE_ALTLIMIT VADE_GECMISGUN VADE_MESAJ ISIRSALIYE ISSEPETSORGU ISPRINTCHECK HDOKUM_ISPASSWORD "
            "ISBAKIYETAKIBI ISKALEMNOT PROJE_KODU IS_PROJE COKLUCARI vtsunucu_dbase AKTARIM_TIPI DEK_SERINO IS_AKTARIM "
            "MUADILVARYOK EKRAN_KARARTMA MUADIL_AYRIEKRAN VTSUNUCU_ADRES VTSUNUCU_USER VTSUNUCU_PASSWORD "
            "IRSALIYE_OZELDIZAYN "
            "YASLANDIRMA IS_COKLUSUBE PUAN_AKTIF PUAN_URUN SIPARIS_DEGISIM SIPARIS_ISKONTODEGISTIREMESIN "
            "SANALPOS_EXTERNAL "
            "IADE_AKTIF IADEURL KDVDAHIL MUADILCOKLUEKLEME WEBADRESI teccat_adres SERINO VERSIYON SERIOTOGELSIN "
            "MUHASEBEONAY "
            "YASLANDIRMACIKSIN SIPARIS_UYARISI YAZIHIZI WEBOEM BANNER_SURE BANNER_TEKRAR ALTBANNER YAZI_TEKRAR "
            "ISSIPARISBAKIYE "
            "ISKATALOG KATALOG_NAME PRG_BILGI RENK1 RENK2 POS_IMAGE MUSTERIISIM YURUYENYAZI FIYATSEKMESI USTBANNER "
            "SUBE_KODU "
            "DEPO_KODU SUBE_ADI")
            .split(QLatin1Char(' '));
    for (const QString &k : kolonlar)
        QVERIFY2(rs.hasColumn(k), qPrintable(k));
    // the company of the demo, this program's version, switches as flags or as "E"/"H"
    QCOMPARE(rs.text(0, QStringLiteral("VERSIYON")), QStringLiteral(VELMORA_VERSION_TEXT));
    QVERIFY(rs.text(0, QStringLiteral("PRG_BASLIK")).startsWith(QStringLiteral("TEVRA OTO")));
    // IS_COKLUSUBE and COKLUCARI are read as flags, while SIPARIS_UYARISI and FIYATSEKMESI are
    // read as "E"/"H" text, matching how the client reads each one.
    QCOMPARE(rs.boolean(0, QStringLiteral("IS_COKLUSUBE")), true);
    QCOMPARE(rs.boolean(0, QStringLiteral("COKLUCARI")), true);
    QCOMPARE(rs.text(0, QStringLiteral("SIPARIS_UYARISI")), QStringLiteral("E"));
    QCOMPARE(rs.text(0, QStringLiteral("FIYATSEKMESI")), QStringLiteral("E"));
    QCOMPARE(rs.real(0, QStringLiteral("KARGO_LIMITTUTAR")), 1500.0);
    QCOMPARE(rs.integer(0, QStringLiteral("VADE_GECMISGUN")), 30);
    // POS_IMAGE is null in the demo settings.
    QVERIFY(rs.isNull(0, QStringLiteral("POS_IMAGE")));
}

void TestIstemciCumleleri::kolonDuzeniYazilipOkunur()
{
    // The same layout write runs for dealer B0009 and for representative P04, each keyed on its
    // own code column.
    for (const auto &[tablo, anahtar, kod] :
         {std::tuple{QStringLiteral("tb_carisabit"), QStringLiteral("cari_kod"), QStringLiteral("B0009")},
          std::tuple{QStringLiteral("tb_plasiyer"), QStringLiteral("plasiyer_giris_kodu"), QStringLiteral("P04")}}) {
        const auto [cumle, params] = kolonGuncelle(tablo, anahtar, kod);
        // Exactly one row must change, which also shows that the key value exists in that table.
        QCOMPARE(m_db->calistir(cumle, params).rowsAffected, 1);
        const db::RowSet rs = m_db->satirlar(QStringLiteral("SELECT ") + kolonAnahtarlari() +
                                                 QStringLiteral(" from %1 where %2=:kod").arg(tablo, anahtar),
                                             {metin(QStringLiteral("kod"), kod)});
        // The keys are read back through the same list: the title text, the decimal 1.4, kl_bakiye
        // at 2, and 1 for the rest, checked on kl_isk7.
        QCOMPARE(rs.text(0, QStringLiteral("kl_baslik")), QStringLiteral("FİYATIM"));
        QCOMPARE(rs.real(0, QStringLiteral("kl_carpan")), 1.4);
        QCOMPARE(rs.integer(0, QStringLiteral("kl_bakiye")), 2);
        QCOMPARE(rs.integer(0, QStringLiteral("kl_isk7")), 1);
    }
    // the dealer's multiplier is his own price in the search
    const QString kod =
        m_db->deger(
                QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' ORDER BY STOK_ID LIMIT 1"))
            .toString();
    // A search on that exact code for B0009 with every other filter empty and all three flags
    // false must give one row.
    const db::RowSet urun = m_db->satirlar(
        QStringLiteral(
            "EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
            ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"),
        {metin(QStringLiteral("METIN"), kod), metin(QStringLiteral("MARKA"), QString()),
         metin(QStringLiteral("CARIKOD"), QStringLiteral("B0009")), metin(QStringLiteral("ANAGRUP"), QString()),
         metin(QStringLiteral("ALTGRUP1"), QString()), metin(QStringLiteral("ALTGRUP2"), QString()),
         metin(QStringLiteral("ARACMARKA"), QString()), metin(QStringLiteral("ARACMODEL"), QString()),
         metin(QStringLiteral("MUADIL"), QString()), metin(QStringLiteral("TAMAMLAYICI"), QString()),
         metin(QStringLiteral("STOKDURUM"), QString()), bit(QStringLiteral("KMP"), false),
         bit(QStringLiteral("YENI"), false), bit(QStringLiteral("ISPLASIYER"), false)});
    QCOMPARE(urun.rowCount(), 1);
    // sizin_fiat is the VAT-inclusive net cost times the 1.4 multiplier written above, for example
    // 100.00 gives 140.00, compared to the kuruş.
    KURUS_ESIT(urun.real(0, QStringLiteral("sizin_fiat")), urun.real(0, QStringLiteral("KDVNETMALIYET")) * 1.4);
}

void TestIstemciCumleleri::rehberler_data()
{
    QTest::addColumn<QString>("alanlar");
    QTest::addColumn<QString>("kaynak");
    QTest::addColumn<QString>("filtreAlani");
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QString>("kisit");
    QTest::addColumn<QString>("sira");
    QTest::addColumn<int>("enAz");
    // Each source ends in "where 1=1", so the filter and the restriction can always be appended
    // with AND.
    QTest::newRow("rbCari") << QStringLiteral("cari_kod,cari_isim,tel1,il,ilce,BAKIYE_R,PLASIYER_KODU,Kosul_Kodu")
                            << QStringLiteral("VW_CARIBAKIYE where 1=1") << QStringLiteral("cari_isim")
                            << QStringLiteral("ozkan") << QStringLiteral("AND PLASIYER_KODU='P01'")
                            << QStringLiteral("cari_kod") << 2;
    QTest::newRow("rbStok") << QStringLiteral("stok_kodu,stok_adi,grup_kodu,kod_1,kod_2")
                            << QStringLiteral("vw_liste where 1=1") << QStringLiteral("stok_adi")
                            << QStringLiteral("debriyaj seti") << QString() << QStringLiteral("stok_kodu") << 1;
    // An empty filter adds no LIKE clause, so only the representative restriction narrows the open
    // baskets.
    QTest::newRow("rbPlsAcikSepet") << QStringLiteral("cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KALEMADET,TUTAR")
                                    << QStringLiteral("vw_pls_aciksepet where 1=1") << QStringLiteral("cari_kodu")
                                    << QString() << QStringLiteral("and plasiyer_kodu='P01'")
                                    << QStringLiteral("cari_kodu") << 1;
    QTest::newRow("rbMusteriAcikSepet") << QStringLiteral(
                                               "cari_kodu,cari_isim,ilce,il,PLASIYER_KODU,KAYITTARIH,KALEMADET,TUTAR")
                                        << QStringLiteral("vw_musteri_aciksepet where 1=1") << QStringLiteral("il")
                                        << QStringLiteral("istanbul") << QString() << QStringLiteral("cari_kodu") << 1;
    // Through the % on both sides, the filter b00 matches any dealer code containing it, and at
    // least ten pending orders must come back newest first.
    QTest::newRow("rbBekleyenSip") << QStringLiteral("sipno,cari_kod,cari_isim,Tarih")
                                   << QStringLiteral("VW_SIPARIS_TESLIM where 1=1") << QStringLiteral("cari_kod")
                                   << QStringLiteral("b00") << QString() << QStringLiteral("TARIH DESC") << 10;
    QTest::newRow("rbMusteriSiparis") << QStringLiteral("FATIRS_NO,CARI_KOD,CARI_ISIM,TARIH")
                                      << QStringLiteral("VW_MUSTERI_SIPARIS where 1=1") << QStringLiteral("CARI_ISIM")
                                      << QStringLiteral("otomotiv") << QString() << QStringLiteral("TARIH DESC") << 2;
    QTest::newRow("rbMuadil") << QStringLiteral("stok_kodu,stok_adi,grup_kodu,kod_1,kod_2,MUADIL_GRUP")
                              << QStringLiteral("vw_liste where 1=1") << QStringLiteral("stok_adi")
                              << QStringLiteral("su pompası") << QString() << QStringLiteral("MUADIL_GRUP") << 1;
    QTest::newRow("rbTamamlayici") << QStringLiteral("TAMAMLAYICI_ID,ACIKLAMA")
                                   << QStringLiteral("TB_TAMAMLAYICI_URUN WHERE 1=1") << QStringLiteral("ACIKLAMA")
                                   << QStringLiteral("bakim") << QString() << QStringLiteral("TAMAMLAYICI_ID") << 1;
    QTest::newRow("rbMusteri") << QStringLiteral("cari_kod,cari_isim,KOSUL_KODU") << QStringLiteral("VW_CARI where 1=1")
                               << QStringLiteral("cari_isim") << QString()
                               << QStringLiteral("AND AYNICARI <> '' AND AYNICARI ='OZKAN'")
                               << QStringLiteral("cari_kod") << 2;
    // An empty order adds no ORDER BY.
    QTest::newRow("rbMarka") << QStringLiteral("MARKA") << QStringLiteral("VW_MARKA where 1=1")
                             << QStringLiteral("MARKA") << QStringLiteral("celik") << QString() << QString() << 1;
}

void TestIstemciCumleleri::rehberler()
{
    QFETCH(QString, alanlar);
    QFETCH(QString, kaynak);
    QFETCH(QString, filtreAlani);
    QFETCH(QString, filtre);
    QFETCH(QString, kisit);
    QFETCH(QString, sira);
    QFETCH(int, enAz);
    // the lookup window's statement with its typed filter bound, the folding function on both sides
    QString cumle = QStringLiteral("select ") + alanlar + QStringLiteral(" from ") + kaynak;
    db::Params params;
    if (!filtre.isEmpty()) {
        cumle += QStringLiteral("\n and dbo.kv_EngChange(") + filtreAlani +
                 QStringLiteral(",'') LIKE dbo.kv_EngChange(:F,'')");
        // The % on both sides lets the typed text match anywhere in the field, and applying
        // kv_EngChange to both the column and the pattern compares them in the same form.
        params << metin(QStringLiteral("F"), QLatin1Char('%') + filtre + QLatin1Char('%'));
    }
    // The restriction is pasted in as text on its own line, the same way a PLSKISIT fragment from
    // the login is.
    if (!kisit.isEmpty())
        cumle += QLatin1Char('\n') + kisit;
    if (!sira.isEmpty())
        cumle += QStringLiteral(" ORDER BY ") + sira;
    const db::RowSet rs = m_db->satirlar(cumle, params);
    QVERIFY2(rs.rowCount() >= enAz, qPrintable(QString::number(rs.rowCount())));
    // alanlar has no spaces, so splitting it on commas gives exact column names for hasColumn.
    for (const QString &a : alanlar.split(QLatin1Char(',')))
        QVERIFY2(rs.hasColumn(a), qPrintable(a));
}

QTEST_GUILESS_MAIN(TestIstemciCumleleri)
#include "tst_istemcicumleleri.moc"
