/*
 * Runs the catalogue search procedures against a demo reference database and checks each answer
 * against direct queries on the same tables. Every case builds a Kriter, often through kriter(),
 * and passes it to ara(), which binds all fourteen criteria by name into one EXEC statement.
 * kodlar() reduces an answer to its set of stock codes so cases can compare membership.
 * initTestCase must run first: it opens the database and lifts the result cap so counts equal
 * table counts. Several cases insert or change rows, and the database stays open and shared across
 * all cases.
 */
#include "referansfixture.h"

#include <QSet>

// The catalogue search (ap_Liste, ap_ListeNew) and the lists behind its criteria, called the way
// the search page calls them, checked against the tables of the demo catalogue.

namespace {

// Statement text shared by ap_Liste and ap_ListeNew; %1 receives the procedure name. Its parameter
// names and order must match the binding list built in ara().
const QString AramaCumlesi = QStringLiteral(
    "EXEC %1 :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,"
    ":STOKDURUM,:KMP,:YENI,:ISPLASIYER");

// One search page state: a text box, dropdown values and three switches, with a dealer code set by
// default.
struct Kriter
{
    // Empty strings stand for an unused criterion; cari defaults to the dealer whose prices and
    // marks most cases expect.
    QString metin, marka, cari = QStringLiteral("B0001"), ana, alt1, alt2, aracMarka, aracModel, muadil, tamamlayici,
                          durum;
    // kmp asks for campaign items only, yeni for new items only, and plasiyer searches as a sales
    // representative, who also sees hidden products.
    bool kmp = false, yeni = false, plasiyer = false;
};

// Shorthand for the common criteria, leaving vehicle, equivalent-group, complementary-list and
// stock-state fields empty and every switch off.
Kriter kriter(const QString &metin, const QString &marka = {}, const QString &cari = QStringLiteral("B0001"),
              const QString &ana = {}, const QString &alt1 = {})
{
    Kriter k;
    k.metin = metin;
    k.marka = marka;
    k.cari = cari;
    k.ana = ana;
    k.alt1 = alt1;
    return k;
}

} // namespace

class TestKatalogArama : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void parcaNumarasiParcasiBulunur_data();
    void parcaNumarasiParcasiBulunur();
    void adTurkceHarfleriKatlar();
    void oemNumarasiMuadilleriBulur();
    void kisaMetinStokKodununBasi();
    void tirnakVeYuzdeVeriOlarakKalir_data();
    void tirnakVeYuzdeVeriOlarakKalir();
    void tedarikciyeGore();
    void kategoriCiftineGore();
    void aracMarkaVeModeleGore();
    void stokDurumunaGore_data();
    void stokDurumunaGore();
    void saklananStokDurumuBakiyeyiIzler_data();
    void saklananStokDurumuBakiyeyiIzler();
    void kampanyaliVeYeniUrunler();
    void muadilGrubu();
    void tamamlayiciListesiVeriOlarakOkunur();
    void kriterlerBirlikteDaraltir();
    void sonucSiniriVeSira();
    void fiyatlarMusterininkidir();
    void bayiGizliUrunuGormez();
    void satinAlmaVeSepetIsaretleri();
    void katalogGorunumuResimleriylerDoner();
    void kriterListeleri();
    void urunNotuVeTedarikciStogu();
    void aramaDiziniGuncelKalir();

private:
    // Runs one search and returns all its rows; ap_Liste is the list view and ap_ListeNew the
    // picture catalogue.
    db::RowSet ara(const Kriter &k, const QString &yordam = QStringLiteral("ap_Liste"));
    // A set drops row order and duplicates, so membership and equality checks ignore both.
    QSet<QString> kodlar(const db::RowSet &rs);

    // Opened once in initTestCase and kept for every case, so rows a case adds or changes are
    // visible to the cases after it.
    std::unique_ptr<ReferansVeritabani> m_db;
    // The cap read from the settings row before it is lifted, kept so sonucSiniriVeSira can
    // restore and check it.
    int m_sinir = 0;
};

db::RowSet TestKatalogArama::ara(const Kriter &k, const QString &yordam)
{
    // Every field is sent, even when empty; text criteria go through metin and the three switches
    // through bit, each bound to its named placeholder.
    return m_db->satirlar(AramaCumlesi.arg(yordam),
                          {metin(QStringLiteral("METIN"), k.metin), metin(QStringLiteral("MARKA"), k.marka),
                           metin(QStringLiteral("CARIKOD"), k.cari), metin(QStringLiteral("ANAGRUP"), k.ana),
                           metin(QStringLiteral("ALTGRUP1"), k.alt1), metin(QStringLiteral("ALTGRUP2"), k.alt2),
                           metin(QStringLiteral("ARACMARKA"), k.aracMarka),
                           metin(QStringLiteral("ARACMODEL"), k.aracModel), metin(QStringLiteral("MUADIL"), k.muadil),
                           metin(QStringLiteral("TAMAMLAYICI"), k.tamamlayici),
                           metin(QStringLiteral("STOKDURUM"), k.durum), bit(QStringLiteral("KMP"), k.kmp),
                           bit(QStringLiteral("YENI"), k.yeni), bit(QStringLiteral("ISPLASIYER"), k.plasiyer)});
}

QSet<QString> TestKatalogArama::kodlar(const db::RowSet &rs)
{
    QSet<QString> s;
    // Reads the lowercase stok_kodu column that both search procedures return.
    for (int i = 0; i < rs.rowCount(); ++i)
        s.insert(rs.text(i, QStringLiteral("stok_kodu")));
    return s;
}

void TestKatalogArama::initTestCase()
{
    // Every later case relies on this connection, so this slot must run before them, as Qt Test's
    // initTestCase does.
    m_db = std::make_unique<ReferansVeritabani>();
    // whole answers, to compare them with the tables (the cap has a case of its own)
    m_sinir = m_db->deger(QStringLiteral("SELECT ARAMA_SINIR FROM tb_ayarlar")).toInt();
    // A high cap makes every answer whole, so the other cases can compare row counts to plain
    // COUNT queries.
    m_db->calistir(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = 100000"));
}

void TestKatalogArama::parcaNumarasiParcasiBulunur_data()
{
    // hangi names the column the fragment is cut from, bas and uzunluk its start and length after
    // separators are removed, and bicim what is typed between groups of three.
    QTest::addColumn<QString>("hangi");
    QTest::addColumn<int>("bas");
    QTest::addColumn<int>("uzunluk");
    QTest::addColumn<QString>("bicim");
    // a fragment of the manufacturer code, typed with or without its spaces, dots and dashes
    QTest::newRow("bosluksuz") << QStringLiteral("URETICI_KODU") << 2 << 7 << QString();
    QTest::newRow("noktali") << QStringLiteral("URETICI_KODU") << 1 << 8 << QStringLiteral(".");
    // Here the whole separator string is inserted, so a nine-character fragment "123456789" is
    // typed as "123- 456- 789".
    QTest::newRow("tireli ve bosluklu") << QStringLiteral("URETICI_KODU") << 0 << 9 << QStringLiteral("- ");
    QTest::newRow("stok kodu") << QStringLiteral("STOK_KODU") << 1 << 9 << QStringLiteral("-");
}

void TestKatalogArama::parcaNumarasiParcasiBulunur()
{
    QFETCH(QString, hangi);
    QFETCH(int, bas);
    QFETCH(int, uzunluk);
    QFETCH(QString, bicim);
    // a product of the "0 986 ..." style supplier
    const db::RowSet urun = m_db->satirlar(
        QStringLiteral("SELECT STOK_KODU, URETICI_KODU FROM TB_STOKSABIT WHERE URETICI_KODU LIKE '0 986%' "
                       "AND WEB_GOSTER = 'E' ORDER BY STOK_ID LIMIT 1 OFFSET 200"));
    // The demo catalogue must hold more than 200 such products, or there is nothing to search for.
    QCOMPARE(urun.rowCount(), 1);
    const QString kod = urun.text(0, QStringLiteral("STOK_KODU"));
    QString yalin = urun.text(0, hangi);
    // The column is stripped of spaces, dots and dashes before slicing, so bas and uzunluk count
    // only letters and digits.
    yalin.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    QString parca = yalin.mid(bas, uzunluk);
    // the way a dealer might type it: separators between groups of three
    if (!bicim.isEmpty()) {
        QString yazilan;
        for (int i = 0; i < parca.size(); ++i) {
            // A separator goes before every third character but never first: "1234567" with "."
            // becomes "123.456.7".
            if (i > 0 && i % 3 == 0)
                yazilan += bicim;
            yazilan += parca.at(i);
        }
        parca = yazilan;
    }
    // Lower-cased to match how a dealer types; the search must still find the product whose codes
    // are upper case.
    const db::RowSet rs = ara(kriter(parca.toLower()));
    QVERIFY2(kodlar(rs).contains(kod), qPrintable(parca));
    // every row found carries the fragment in one of its codes, OEM numbers or its name
    QString aranan = parca;
    // The expected match is checked on separator-free text on both sides, matching what the search
    // itself compares.
    aranan.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    for (int i = 0; i < rs.rowCount(); ++i) {
        // For each hit, counts one row only when the product's code, manufacturer code or name, or
        // one of its OEM numbers, holds the fragment once all three separators are removed.
        const QVariant var = m_db->deger(
            QStringLiteral(
                "SELECT count(*) FROM TB_STOKSABIT s WHERE s.STOK_KODU = :K AND "
                "(replace(replace(replace(s.STOK_KODU || '|' || s.URETICI_KODU || '|' || s.STOK_ADI, ' ', ''), '.', "
                "''), "
                "'-', '') LIKE '%' || :P || '%' OR EXISTS (SELECT 1 FROM TB_STOKOEM o WHERE o.STOK_ID = s.STOK_ID "
                "AND replace(replace(replace(o.OEM_NO, ' ', ''), '.', ''), '-', '') LIKE '%' || :P || '%'))"),
            {metin(QStringLiteral("K"), rs.text(i, QStringLiteral("stok_kodu"))), metin(QStringLiteral("P"), aranan)});
        QCOMPARE(var.toInt(), 1);
    }
}

void TestKatalogArama::adTurkceHarfleriKatlar()
{
    // "fren diski" in small letters finds "FREN DİSKİ ..." (i and İ are a pair); so does "FREN DISKI"
    // with a dotless I: names are keyed both ways, so a search takes I, ı, İ and i alike
    const db::RowSet rs = ara(kriter(QStringLiteral("fren diski")));
    QVERIFY(rs.rowCount() > 0);
    for (int i = 0; i < rs.rowCount(); ++i)
        QVERIFY(rs.text(i, QStringLiteral("stok_adi")).startsWith(QStringLiteral("FREN DİSKİ")));
    // Dotted, dotless, upper and lower forms of the same word must give identical counts.
    QCOMPARE(ara(kriter(QStringLiteral("FREN DISKI"))).rowCount(), rs.rowCount());
    QCOMPARE(ara(kriter(QStringLiteral("fren dıskı"))).rowCount(), rs.rowCount());
    // a supplier's name with Turkish letters
    const db::RowSet ted = ara(kriter(QString(), QStringLiteral("çeliksan")));
    QVERIFY(ted.rowCount() > 0);
    // Only the first row is checked, since every row carries the same supplier when MARKA is the
    // only criterion.
    QCOMPARE(ted.text(0, QStringLiteral("Marka")), QStringLiteral("ÇELİKSAN"));
}

void TestKatalogArama::oemNumarasiMuadilleriBulur()
{
    // an OEM number of a part made by several suppliers finds all of them
    const db::RowSet grup = m_db->satirlar(
        QStringLiteral("SELECT o.OEM_NO, s.MUADILID FROM TB_STOKOEM o JOIN TB_STOKSABIT s ON s.STOK_ID = o.STOK_ID "
                       "WHERE s.MUADILID > 0 AND s.WEB_GOSTER = 'E' ORDER BY s.STOK_ID LIMIT 1 OFFSET 50"));
    const QString oem = grup.text(0, QStringLiteral("OEM_NO"));
    const qint64 muadil = grup.integer(0, QStringLiteral("MUADILID"));
    const db::RowSet rs = ara(kriter(oem));
    const db::RowSet beklenen =
        m_db->satirlar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = :M AND WEB_GOSTER = 'E'"),
                       {tam(QStringLiteral("M"), muadil)});
    // At least two visible members, so finding them all shows the OEM search reaches beyond the
    // product that carries the number.
    QVERIFY(beklenen.rowCount() >= 2);
    for (int i = 0; i < beklenen.rowCount(); ++i)
        QVERIFY(kodlar(rs).contains(beklenen.text(i, QStringLiteral("STOK_KODU"))));
}

void TestKatalogArama::kisaMetinStokKodununBasi()
{
    // one or two characters are too short for a fragment: they match the start of the stock code
    const db::RowSet rs = ara(kriter(QStringLiteral("zr")));
    QVERIFY(rs.rowCount() > 0);
    for (int i = 0; i < rs.rowCount(); ++i)
        QVERIFY(rs.text(i, QStringLiteral("stok_kodu")).startsWith(QStringLiteral("ZRV-")));
}

void TestKatalogArama::tirnakVeYuzdeVeriOlarakKalir_data()
{
    QTest::addColumn<QString>("metin");
    // Each text is made of wildcard, quote or full-text operator characters that no product holds,
    // so any row found would show they were read as syntax.
    QTest::newRow("yuzde") << QStringLiteral("%");
    QTest::newRow("yuzdeler") << QStringLiteral("%%%");
    QTest::newRow("tirnak") << QStringLiteral("' OR '1'='1");
    QTest::newRow("cift tirnak") << QStringLiteral("\"FREN\" OR \"MOTOR\"");
    QTest::newRow("fts dili") << QStringLiteral("FREN* NOT DISK");
    QTest::newRow("alt cizgi") << QStringLiteral("___");
}

void TestKatalogArama::tirnakVeYuzdeVeriOlarakKalir()
{
    QFETCH(QString, metin);
    // no product carries these characters: nothing is found, and nothing fails
    QCOMPARE(ara(kriter(metin)).rowCount(), 0);
}

void TestKatalogArama::tedarikciyeGore()
{
    const db::RowSet rs = ara(kriter(QString(), QStringLiteral("zirve")));
    // Lower-case "zirve" must equal the stored 'ZİRVE', whose dotted İ the search folds onto i.
    const int adet = m_db->deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT WHERE MARKA = 'ZİRVE' "
                                                "AND WEB_GOSTER = 'E'"))
                         .toInt();
    QVERIFY(adet > 0);
    // Equal counts plus the per-row supplier check mean the search returns exactly the visible
    // products of that supplier.
    QCOMPARE(rs.rowCount(), adet);
    for (int i = 0; i < rs.rowCount(); ++i)
        QCOMPARE(rs.text(i, QStringLiteral("Marka")), QStringLiteral("ZİRVE"));
}

void TestKatalogArama::kategoriCiftineGore()
{
    // the client sends the main category's value with "%" and the sub category's value
    const db::RowSet rs =
        ara(kriter(QString(), QString(), QStringLiteral("B0001"), QStringLiteral("FRN%"), QStringLiteral("FRN02")));
    const int adet = m_db->deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT WHERE GRUP_KODU = 'FRN' AND "
                                                "KOD_1 = 'FRN02' AND WEB_GOSTER = 'E'"))
                         .toInt();
    QVERIFY(adet > 0);
    QCOMPARE(rs.rowCount(), adet);
    // Each hit's sub category is read back from the product table, so no row from another sub
    // category slips in.
    for (const QString &kod : kodlar(rs))
        QCOMPARE(m_db->deger(QStringLiteral("SELECT KOD_1 FROM TB_STOKSABIT WHERE STOK_KODU = :K"),
                             {metin(QStringLiteral("K"), kod)})
                     .toString(),
                 QStringLiteral("FRN02"));
    // the blank sub category item sends a single space: the main category alone
    const db::RowSet ana =
        ara(kriter(QString(), QString(), QStringLiteral("B0001"), QStringLiteral("SGT%"), QStringLiteral(" ")));
    const int anaAdet =
        m_db->deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT WHERE GRUP_KODU = 'SGT' AND WEB_GOSTER = 'E'"))
            .toInt();
    // Counted against GRUP_KODU 'SGT' alone, so every sub category of the main one must come back.
    QCOMPARE(ana.rowCount(), anaAdet);
}

void TestKatalogArama::aracMarkaVeModeleGore()
{
    Kriter k;
    k.aracMarka = QStringLiteral("RENAULT");
    k.aracModel = QStringLiteral("CLIO IV");
    const db::RowSet model = ara(k);
    const int adet =
        m_db->deger(QStringLiteral("SELECT count(DISTINCT s.STOK_ID) FROM TB_STOKSABIT s JOIN TB_STOKARAC sa ON "
                                   "sa.STOK_ID = s.STOK_ID JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID WHERE "
                                   "a.MARKA = 'RENAULT' AND a.MODEL = 'CLIO IV' AND s.WEB_GOSTER = 'E'"))
            .toInt();
    QVERIFY(adet > 0);
    QCOMPARE(model.rowCount(), adet);
    for (int i = 0; i < model.rowCount(); ++i)
        QVERIFY(model.text(i, QStringLiteral("arac_marka")).contains(QStringLiteral("RENAULT")));
    // the make alone: more rows, each fitting a RENAULT
    k.aracModel.clear();
    const db::RowSet marka = ara(k);
    QVERIFY(marka.rowCount() > model.rowCount());
    // QSet::contains with a set checks that every model hit is also a make-only hit.
    QVERIFY(kodlar(marka).contains(kodlar(model)));
}

void TestKatalogArama::stokDurumunaGore_data()
{
    QTest::addColumn<QString>("secim");
    QTest::addColumn<QString>("durum");
    // The selection code the client sends and the stored state it must yield; the number after S
    // does not always equal the state's leading digit, as S6 and S7 show.
    QTest::newRow("S1 var") << QStringLiteral("S1") << QStringLiteral("1VAR");
    QTest::newRow("S2 kritik") << QStringLiteral("S2") << QStringLiteral("2KRT");
    QTest::newRow("S3 tedarik") << QStringLiteral("S3") << QStringLiteral("3YOL");
    QTest::newRow("S4 siparisle") << QStringLiteral("S4") << QStringLiteral("4SU");
    QTest::newRow("S5 yok") << QStringLiteral("S5") << QStringLiteral("5YOK");
    QTest::newRow("S6 arayiniz") << QStringLiteral("S6") << QStringLiteral("3ARA");
    QTest::newRow("S7 mal kabul") << QStringLiteral("S7") << QStringLiteral("3MAL");
}

void TestKatalogArama::stokDurumunaGore()
{
    QFETCH(QString, secim);
    QFETCH(QString, durum);
    Kriter k;
    // A single supplier keeps the answer small while still holding products in every state.
    k.marka = QStringLiteral("AKSAN");
    k.durum = secim;
    const db::RowSet rs = ara(k);
    QVERIFY(rs.rowCount() > 0);
    for (int i = 0; i < rs.rowCount(); ++i)
        QCOMPARE(rs.text(i, QStringLiteral("stok_durum")), durum);
    // the blank item (a single space) filters nothing
    k.durum = QStringLiteral(" ");
    // Strictly more rows, so the blank item must also let through products of other states.
    QVERIFY(ara(k).rowCount() > rs.rowCount());
}

void TestKatalogArama::saklananStokDurumuBakiyeyiIzler_data()
{
    // a new product (code YDR-<n>, critical quantity 5, incoming from the supplier), then changes of
    // its balance and supply; the state the search filters on follows each of them
    QTest::addColumn<QStringList>("degisiklikler");
    QTest::addColumn<QString>("durum");
    // %1 is filled with the balance; :ID is bound later to the case's new product.
    const QString bakiye = QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_ID, BAKIYE0) VALUES (:ID, %1)");
    QTest::newRow("bakiyesiz urun") << QStringList() << QStringLiteral("3YOL");
    // 50 is above the critical quantity of 5, so the product counts as in stock.
    QTest::newRow("bakiye eklenir") << QStringList{bakiye.arg(50)} << QStringLiteral("1VAR");
    QTest::newRow("kritik miktarda") << QStringList{bakiye.arg(3)} << QStringLiteral("2KRT");
    // A balance equal to the critical quantity, 5, still counts as critical.
    QTest::newRow("bakiye azalir")
        << QStringList{bakiye.arg(50), QStringLiteral("UPDATE TB_STOKBAKIYE SET BAKIYE0 = 5 WHERE STOK_ID = :ID")}
        << QStringLiteral("2KRT");
    QTest::newRow("bakiye biter")
        << QStringList{bakiye.arg(50), QStringLiteral("UPDATE TB_STOKBAKIYE SET BAKIYE0 = 0 WHERE STOK_ID = :ID")}
        << QStringLiteral("3YOL");
    QTest::newRow("bakiye satiri silinir")
        << QStringList{bakiye.arg(50), QStringLiteral("DELETE FROM TB_STOKBAKIYE WHERE STOK_ID = :ID")}
        << QStringLiteral("3YOL");
    // Moving the row to :ID + 1 leaves this product with no balance and gives the second product
    // one.
    QTest::newRow("bakiye baska urune gecer")
        << QStringList{bakiye.arg(50), QStringLiteral("UPDATE TB_STOKBAKIYE SET STOK_ID = :ID + 1 WHERE STOK_ID = :ID")}
        << QStringLiteral("3YOL");
    // Balance 3 is critical against 5 but above the new critical quantity of 1.
    QTest::newRow("kritik miktar iner")
        << QStringList{bakiye.arg(3), QStringLiteral("UPDATE TB_STOKSABIT SET KRITIK_MIKTAR = 1 WHERE STOK_ID = :ID")}
        << QStringLiteral("1VAR");
    QTest::newRow("mal kabulde") << QStringList{QStringLiteral(
                                        "UPDATE TB_STOKSABIT SET TEDARIK_DURUMU = 'MAL' WHERE STOK_ID = :ID")}
                                 << QStringLiteral("3MAL");
    QTest::newRow("siparisle") << QStringList{QStringLiteral(
                                      "UPDATE TB_STOKSABIT SET TEDARIK_DURUMU = 'SU' WHERE STOK_ID = :ID")}
                               << QStringLiteral("4SU");
    QTest::newRow("arayiniz") << QStringList{QStringLiteral(
                                     "UPDATE TB_STOKSABIT SET TEDARIK_DURUMU = 'ARA' WHERE STOK_ID = :ID")}
                              << QStringLiteral("3ARA");
    // With no supply state and no balance, the product counts as absent rather than incoming.
    QTest::newRow("tedarik yok") << QStringList{QStringLiteral(
                                        "UPDATE TB_STOKSABIT SET TEDARIK_DURUMU = '' WHERE STOK_ID = :ID")}
                                 << QStringLiteral("5YOK");
}

void TestKatalogArama::saklananStokDurumuBakiyeyiIzler()
{
    QFETCH(QStringList, degisiklikler);
    QFETCH(QString, durum);
    // Static so that every data row gets fresh ids, since products inserted by earlier rows stay
    // in the database.
    static qint64 sira = 0;
    // Steps by two so each row's pair never overlaps: the first row uses 990202 and 990203, the
    // second 990204 and 990205.
    const qint64 id = 990200 + 2 * ++sira;
    const QString kod = QStringLiteral("YDR-%1").arg(id);
    const db::Param idParam = tam(QStringLiteral("ID"), id);
    // and a second one, where a balance may move to
    for (const qint64 urun : {id, id + 1})
        m_db->calistir(
            QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, MARKA, GRUP_KODU, KOD_1, "
                           "KRITIK_MIKTAR, TEDARIK_DURUMU, SATIS_FIAT1) VALUES (:ID, :K, 'DURUM DENEME', "
                           "'AKSAN', 'FRN', 'FRN01', 5, 'YOL', 10)"),
            {tam(QStringLiteral("ID"), urun), metin(QStringLiteral("K"), QStringLiteral("YDR-%1").arg(urun))});
    // Run in the listed order; order matters, for example the balance row must exist before it is
    // updated or moved.
    for (const QString &cumle : degisiklikler)
        m_db->calistir(cumle, {idParam});
    // kept as the lists compute it
    QCOMPARE(
        m_db->deger(QStringLiteral("SELECT DEPO_DURUMU FROM TB_STOKSABIT WHERE STOK_ID = :ID"), {idParam}).toString(),
        durum);
    QCOMPARE(m_db->deger(QStringLiteral("SELECT STOK_DURUM FROM VW_LISTE WHERE STOK_ID = :ID"), {idParam}).toString(),
             durum);
    // Checks the second product too, so a balance moved onto it updates its stored state as well.
    QCOMPARE(m_db->deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT s JOIN VW_LISTE v ON v.STOK_ID = s.STOK_ID "
                                        "WHERE s.STOK_ID = :ID + 1 AND v.STOK_DURUM = s.DEPO_DURUMU"),
                         {idParam})
                 .toInt(),
             1);
    // found by its state, through the state and together with its supplier, and by no other state
    Kriter k;
    // As a sales representative the new product is found regardless of how it is marked for
    // dealers.
    k.plasiyer = true;
    k.durum = durum;
    QVERIFY(kodlar(ara(k)).contains(kod));
    k.marka = QStringLiteral("AKSAN");
    QVERIFY(kodlar(ara(k)).contains(kod));
    // Picks a state the product is known not to have: 5YOK when the expectation is 1VAR, otherwise
    // 1VAR.
    k.durum = durum == QLatin1String("1VAR") ? QStringLiteral("5YOK") : QStringLiteral("1VAR");
    QVERIFY(!kodlar(ara(k)).contains(kod));
}

void TestKatalogArama::kampanyaliVeYeniUrunler()
{
    Kriter k;
    k.kmp = true;
    const db::RowSet kmp = ara(k);
    // campaigns running today (the fixed clock), not the ended or coming ones
    const int aktif =
        m_db->deger(
                QStringLiteral("SELECT count(*) FROM TB_KAMPANYA k JOIN TB_STOKSABIT s ON s.STOK_ID = k.STOK_ID "
                               "WHERE k.BASLANGIC <= '2025-03-17' AND k.BITIS >= '2025-03-17' AND s.WEB_GOSTER = 'E'"))
            .toInt();
    QVERIFY(aktif > 0);
    QCOMPARE(kmp.rowCount(), aktif);
    for (int i = 0; i < kmp.rowCount(); ++i) {
        // Every campaign hit must carry a positive campaign value and a description flag of 1.
        QVERIFY(kmp.integer(i, QStringLiteral("KAMPANYA")) > 0);
        QCOMPARE(kmp.integer(i, QStringLiteral("KMP_ACIKLAMA")), 1);
    }
    k.kmp = false;
    k.yeni = true;
    const db::RowSet yeni = ara(k);
    const int yeniAdet =
        m_db->deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT WHERE YENI = 'E' AND WEB_GOSTER = 'E'")).toInt();
    // The new-products switch alone returns exactly the visible products marked YENI.
    QCOMPARE(yeni.rowCount(), yeniAdet);
}

void TestKatalogArama::muadilGrubu()
{
    // The smallest group with at least three members, so the check covers more than a pair.
    const qint64 grup =
        m_db->deger(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 GROUP BY MUADILID "
                                   "HAVING count(*) >= 3 ORDER BY MUADILID LIMIT 1"))
            .toLongLong();
    Kriter k;
    k.muadil = QString::number(grup);
    // As representative, hidden members are included, matching a count that ignores WEB_GOSTER.
    k.plasiyer = true;
    const db::RowSet rs = ara(k);
    QCOMPARE(rs.rowCount(), m_db->deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT WHERE MUADILID = :M"),
                                        {tam(QStringLiteral("M"), grup)})
                                .toInt());
    for (int i = 0; i < rs.rowCount(); ++i) {
        QCOMPARE(rs.integer(i, QStringLiteral("muadil_kod")), grup);
        // Members carry marker 1 or 2 in the muadil column, and any other value fails the case.
        QVERIFY(rs.integer(i, QStringLiteral("muadil")) == 1 || rs.integer(i, QStringLiteral("muadil")) == 2);
    }
    // a code that is no group finds nothing (not everything)
    k.muadil = QStringLiteral("12; DROP TABLE tb_sepet");
    QCOMPARE(ara(k).rowCount(), 0);
}

void TestKatalogArama::tamamlayiciListesiVeriOlarakOkunur()
{
    const db::RowSet grup = m_db->satirlar(
        QStringLiteral("SELECT stok_kodu FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = 1 ORDER BY stok_kodu"));
    QVERIFY(grup.rowCount() >= 2);
    // the list text the client builds: " ('A','B')", quotes inside codes doubled
    QStringList parcalar;
    QSet<QString> beklenen;
    for (int i = 0; i < grup.rowCount(); ++i) {
        const QString kod = grup.text(i, QStringLiteral("stok_kodu"));
        beklenen.insert(kod);
        parcalar << QLatin1Char('\'') + QString(kod).replace(QLatin1Char('\''), QStringLiteral("''")) +
                        QLatin1Char('\'');
    }
    Kriter k;
    k.plasiyer = true;
    k.tamamlayici = QStringLiteral(" (") + parcalar.join(QLatin1Char(',')) + QLatin1Char(')');
    const db::RowSet rs = ara(k);
    // Set equality: exactly the group's codes come back, none more.
    QCOMPARE(kodlar(rs), beklenen);
    for (int i = 0; i < rs.rowCount(); ++i)
        QCOMPARE(rs.integer(i, QStringLiteral("tamamlayici")), 1);

    // a code with a quote is data: the product whose code holds it is found
    m_db->calistir(QStringLiteral("UPDATE TB_STOKSABIT SET STOK_KODU = 'TEST''KOD-1' WHERE STOK_ID = 3"));
    k.tamamlayici = QStringLiteral(" ('TEST''KOD-1')");
    const db::RowSet tirnakli = ara(k);
    QCOMPARE(tirnakli.rowCount(), 1);
    QCOMPARE(tirnakli.text(0, QStringLiteral("stok_kodu")), QStringLiteral("TEST'KOD-1"));
    // SQL in the list is only text that matches no code
    k.tamamlayici = QStringLiteral(" ('X') OR 1=1 --')");
    // Both texts contain list syntax followed by SQL; each must match no code and find nothing.
    QCOMPARE(ara(k).rowCount(), 0);
    k.tamamlayici = QStringLiteral(" ('X'); DELETE FROM tb_sepet; --')");
    QCOMPARE(ara(k).rowCount(), 0);
    // The basket still has rows, so the statement inside the list text did not delete them.
    QVERIFY(m_db->deger(QStringLiteral("SELECT count(*) FROM tb_sepet")).toInt() > 0);
}

void TestKatalogArama::kriterlerBirlikteDaraltir()
{
    Kriter k;
    k.metin = QStringLiteral("balata");
    k.marka = QStringLiteral("PİRAMİT");
    k.aracMarka = QStringLiteral("FIAT");
    const db::RowSet rs = ara(k);
    // The expected count applies the name, supplier and vehicle make together, with DISTINCT for
    // products fitting several FIAT vehicles.
    const int adet =
        m_db->deger(QStringLiteral("SELECT count(DISTINCT s.STOK_ID) FROM TB_STOKSABIT s JOIN TB_STOKARAC sa ON "
                                   "sa.STOK_ID = s.STOK_ID JOIN TB_ARAC a ON a.ARAC_ID = sa.ARAC_ID WHERE "
                                   "a.MARKA = 'FIAT' AND s.MARKA = 'PİRAMİT' AND s.STOK_ADI LIKE '%BALATA%' "
                                   "AND s.WEB_GOSTER = 'E'"))
            .toInt();
    QCOMPARE(rs.rowCount(), adet);
}

void TestKatalogArama::sonucSiniriVeSira()
{
    // a fragment found in thousands of codes stops at the cap of the settings row (200 in the demo),
    // in code order
    QCOMPARE(m_sinir, 200);
    m_db->calistir(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = :S"), {tam(QStringLiteral("S"), m_sinir)});
    // "000" occurs in far more codes than the cap, so the answer must be cut at exactly the cap.
    const db::RowSet rs = ara(kriter(QStringLiteral("000")));
    QCOMPARE(rs.rowCount(), m_sinir);
    for (int i = 1; i < rs.rowCount(); ++i)
        QVERIFY(rs.text(i - 1, QStringLiteral("stok_kodu")) < rs.text(i, QStringLiteral("stok_kodu")));
    m_db->calistir(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = 25"));
    QCOMPARE(ara(kriter(QStringLiteral("000"))).rowCount(), 25);
    // Lifts the cap again so later cases keep comparing whole answers.
    m_db->calistir(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = 100000"));
}

void TestKatalogArama::fiyatlarMusterininkidir()
{
    // the same product for two customers of different condition codes: the rows carry each one's
    // discounts, and the prices are those of ap_StokBilgiGetir
    const db::RowSet a = ara(kriter(QString(), QStringLiteral("BORAN"), QStringLiteral("B0001")));
    // B0001 and B0004 have different condition codes; with the same supplier both get the same
    // products in the same order.
    const db::RowSet d = ara(kriter(QString(), QStringLiteral("BORAN"), QStringLiteral("B0004")));
    QVERIFY(a.rowCount() > 0);
    QCOMPARE(a.rowCount(), d.rowCount());
    // Only the first twenty rows are checked, which keeps the per-row ap_StokBilgiGetir calls few.
    for (int i = 0; i < qMin(a.rowCount(), 20); ++i) {
        // Campaign rows are skipped, since their discounts do not follow the customer's condition
        // code.
        if (a.integer(i, QStringLiteral("KAMPANYA")) != 0)
            continue;
        QCOMPARE(a.real(i, QStringLiteral("oran1")), 10.0); // condition A
        QCOMPARE(d.real(i, QStringLiteral("oran1")), 0.0);  // condition D
        const db::RowSet tek =
            m_db->satirlar(QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD"),
                           {metin(QStringLiteral("STOK_KODU"), a.text(i, QStringLiteral("stok_kodu"))),
                            metin(QStringLiteral("CARIKOD"), QStringLiteral("B0001"))});
        QCOMPARE(tek.real(0, QStringLiteral("NETMALIYET")), a.real(i, QStringLiteral("netmaliyet")));
        QCOMPARE(tek.real(0, QStringLiteral("KDVNETMALIYET")), a.real(i, QStringLiteral("KDVNETMALIYET")));
        QCOMPARE(tek.real(0, QStringLiteral("LISTE_FIAT")), a.real(i, QStringLiteral("LISTE_FIAT")));
        // With no discount under condition D, B0004's net cost is above B0001's.
        QVERIFY(d.real(i, QStringLiteral("netmaliyet")) > a.real(i, QStringLiteral("netmaliyet")));
        // the customer's own price: his multiplier on the VAT-inclusive cost
        KURUS_ESIT(a.real(i, QStringLiteral("sizin_fiat")), a.real(i, QStringLiteral("KDVNETMALIYET")) * 1.35);
    }
    // foreign-currency products: the list price is the currency price at today's rate
    const db::RowSet eur = ara(kriter(QString(), QStringLiteral("BORAN")));
    QCOMPARE(eur.text(0, QStringLiteral("DOVIZ_ACIKLAMA")), QStringLiteral("EUR"));
    const double kur = m_db->deger(QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = 2")).toDouble();
    // Rounded to two decimals: a currency price of 10 at a rate of 35.123 gives a list price of
    // 351.23.
    KURUS_ESIT(eur.real(0, QStringLiteral("LISTE_FIAT")),
               std::round(eur.real(0, QStringLiteral("DOV_FIAT")) * kur * 100) / 100);
}

void TestKatalogArama::bayiGizliUrunuGormez()
{
    // WEB_GOSTER 'H' marks a product hidden from dealers; the first one by id is used.
    const QString gizli =
        m_db->deger(
                QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'H' ORDER BY STOK_ID LIMIT 1"))
            .toString();
    QVERIFY(!gizli.isEmpty());
    Kriter k;
    k.metin = gizli;
    // A dealer searching for its exact code gets nothing.
    QCOMPARE(ara(k).rowCount(), 0);
    k.plasiyer = true;
    // A representative gets exactly that one product and nothing else.
    QCOMPARE(kodlar(ara(k)), QSet<QString>{gizli});
}

void TestKatalogArama::satinAlmaVeSepetIsaretleri()
{
    // a product the dealer bought this year and last year, and has in his basket: "123"
    const QString kod =
        m_db->deger(QStringLiteral(
                        "SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' ORDER BY STOK_ID LIMIT 1 OFFSET 77"))
            .toString();
    // Records one sale of the product to dealer B0012 on the given day.
    const auto satis = [&](const QString &gun) {
        m_db->calistir(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, "
                                      "STHAR_CARIKOD) VALUES (:K, 1, 'C', :T, 'B0012')"),
                       {metin(QStringLiteral("K"), kod), metin(QStringLiteral("T"), gun)});
    };
    Kriter k;
    k.metin = kod;
    k.cari = QStringLiteral("B0012");
    // Clears earlier sales of this product to the dealer so the first check starts with no marks.
    m_db->calistir(QStringLiteral("DELETE FROM TBLSTHAR WHERE STHAR_CARIKOD = 'B0012' AND STOK_KODU = :K"),
                   {metin(QStringLiteral("K"), kod)});
    // No purchase and no basket item gives an empty mark.
    QCOMPARE(ara(k).text(0, QStringLiteral("STOKICON")), QString());
    satis(QStringLiteral("2024-06-01"));
    // A sale in the previous year adds "2".
    QCOMPARE(ara(k).text(0, QStringLiteral("STOKICON")), QStringLiteral("2"));
    satis(QStringLiteral("2025-02-01"));
    // A sale in the current year adds "1", and the digits come out in the order 1, 2, 3.
    QCOMPARE(ara(k).text(0, QStringLiteral("STOKICON")), QStringLiteral("12"));
    m_db->calistir(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar) VALUES ('B0012', :K, 1)"),
                   {metin(QStringLiteral("K"), kod)});
    // Putting the product in the dealer's basket adds "3".
    QCOMPARE(ara(k).text(0, QStringLiteral("STOKICON")), QStringLiteral("123"));
}

void TestKatalogArama::katalogGorunumuResimleriylerDoner()
{
    Kriter k;
    k.marka = QStringLiteral("KUZEY");
    const db::RowSet liste = ara(k);
    const db::RowSet katalog = ara(k, QStringLiteral("ap_ListeNew"));
    QVERIFY(katalog.rowCount() > 0);
    // The catalogue returns at most 100 rows, and up to that many the same rows as the list.
    QCOMPARE(katalog.rowCount(), qMin(liste.rowCount(), 100));
    // the same columns as the list, and the picture itself for rows that have one
    for (const QString &kolon : liste.columns())
        QVERIFY2(katalog.hasColumn(kolon), qPrintable(kolon));
    int resimli = 0;
    for (int i = 0; i < katalog.rowCount(); ++i) {
        // Same order and the same prices row by row, so the catalogue is the list with pictures
        // added.
        QCOMPARE(katalog.text(i, QStringLiteral("stok_kodu")), liste.text(i, QStringLiteral("stok_kodu")));
        QCOMPARE(katalog.real(i, QStringLiteral("netmaliyet")), liste.real(i, QStringLiteral("netmaliyet")));
        const QByteArray resim = katalog.value(i, QStringLiteral("STOK_IMG")).toByteArray();
        // IMG 1 marks a row that has a picture; any other value must come with a null STOK_IMG.
        if (katalog.integer(i, QStringLiteral("IMG")) == 1) {
            QVERIFY(resim.startsWith("\xFF\xD8")); // JPEG
            ++resimli;
        } else {
            QVERIFY(katalog.isNull(i, QStringLiteral("STOK_IMG")));
        }
    }
    // At least one KUZEY product in the demo data must have a picture.
    QVERIFY(resimli > 0);
}

void TestKatalogArama::kriterListeleri()
{
    const db::RowSet ana = m_db->satirlar(QStringLiteral("EXEC ap_AnaKategori"));
    // The counts below are those of the demo catalogue: 11 main categories, 5 FRN sub categories,
    // 4 RENAULT models and 40 suppliers.
    QCOMPARE(ana.rowCount(), 11);
    QCOMPARE(ana.columnCount() >= 2, true);
    const db::RowSet alt = m_db->satirlar(QStringLiteral("EXEC ap_AltKategori :KOD"),
                                          {metin(QStringLiteral("KOD"), QStringLiteral("FRN%"))});
    QCOMPARE(alt.rowCount(), 5);
    for (int i = 0; i < alt.rowCount(); ++i)
        QVERIFY(alt.at(i, 0).toString().startsWith(QStringLiteral("FRN")));
    const db::RowSet marka = m_db->satirlar(QStringLiteral("EXEC ap_AracMarka"));
    QVERIFY(marka.rowCount() >= 10);
    const db::RowSet model = m_db->satirlar(QStringLiteral("EXEC ap_AracModel :MARKA"),
                                            {metin(QStringLiteral("MARKA"), QStringLiteral("RENAULT"))});
    QCOMPARE(model.rowCount(), 4);
    const db::RowSet tedarikci = m_db->satirlar(QStringLiteral("EXEC ap_Marka"));
    // Names are collected so their positions can be compared below.
    QCOMPARE(tedarikci.rowCount(), 40);
    // in the Turkish alphabet: Ç after C, I before İ, Ş after S
    QStringList adlar;
    for (int i = 0; i < tedarikci.rowCount(); ++i)
        adlar << tedarikci.text(i, QStringLiteral("MARKA"));
    // indexOf returns -1 for a missing name, so each supplier named here must be in the list for
    // the order checks to mean anything.
    QVERIFY(adlar.indexOf(QStringLiteral("CEYLAN")) < adlar.indexOf(QStringLiteral("ÇELİKSAN")));
    QVERIFY(adlar.indexOf(QStringLiteral("ÇELİKSAN")) < adlar.indexOf(QStringLiteral("DEMTAŞ")));
    QVERIFY(adlar.indexOf(QStringLiteral("IRMAK")) < adlar.indexOf(QStringLiteral("İPEKYOL")));
    QVERIFY(adlar.indexOf(QStringLiteral("SARAÇ")) < adlar.indexOf(QStringLiteral("ŞAHİNPAR")));
}

void TestKatalogArama::urunNotuVeTedarikciStogu()
{
    // The first visible product, by code, that has a note.
    const QString notlu =
        m_db->deger(QStringLiteral("SELECT n.STOK_KODU FROM TBLSTOKBIL n JOIN TB_STOKSABIT s ON "
                                   "s.STOK_KODU = n.STOK_KODU WHERE s.WEB_GOSTER = 'E' ORDER BY n.STOK_KODU "
                                   "LIMIT 1"))
            .toString();
    const db::RowSet not_ =
        m_db->satirlar(QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"), {metin(QStringLiteral("STOKKODU"), notlu)});
    // ap_GetStokBilgi returns the note text unchanged.
    QCOMPARE(not_.text(0, QStringLiteral("BILGI")),
             m_db->deger(QStringLiteral("SELECT BILGI FROM TBLSTOKBIL WHERE STOK_KODU = :K"),
                         {metin(QStringLiteral("K"), notlu)})
                 .toString());
    const db::RowSet bulunan = ara(kriter(notlu));
    // Searching by the noted code may find other products too; only the noted one has STOKNOT 1.
    for (int i = 0; i < bulunan.rowCount(); ++i)
        QCOMPARE(bulunan.integer(i, QStringLiteral("STOKNOT")),
                 bulunan.text(i, QStringLiteral("stok_kodu")) == notlu ? 1 : 0);
    QVERIFY(kodlar(bulunan).contains(notlu));

    // The quantity is cast to integer so its text form has no decimals and can be searched for in
    // the descriptions.
    const db::RowSet urun = m_db->satirlar(QStringLiteral("SELECT STOK_KODU, CAST(TEDARIKCI_STOK AS INTEGER) AS ADET "
                                                          "FROM TB_STOKSABIT WHERE TEDARIKCI_STOK > 0 LIMIT 1"));
    const QString kod = urun.text(0, QStringLiteral("STOK_KODU"));
    const QString adet = urun.text(0, QStringLiteral("ADET"));
    // PLASIYERMI false asks for the dealer's wording, true for the representative's.
    const QString bayi = m_db->deger(QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"),
                                     {metin(QStringLiteral("STOKKODU"), kod), bit(QStringLiteral("PLASIYERMI"), false)})
                             .toString();
    const QString temsilci =
        m_db->deger(QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"),
                    {metin(QStringLiteral("STOKKODU"), kod), bit(QStringLiteral("PLASIYERMI"), true)})
            .toString();
    QVERIFY(bayi.startsWith(QStringLiteral("Tedarikçi stoğunda var")));
    // A dealer is told the supplier has stock but not how much.
    QVERIFY(!bayi.contains(adet));
    // A representative's text holds the quantity as a separate word, with a space on each side.
    QVERIFY2(temsilci.contains(QLatin1Char(' ') + adet + QLatin1Char(' ')), qPrintable(temsilci));
}

void TestKatalogArama::aramaDiziniGuncelKalir()
{
    // a product added, renamed, given an OEM number and removed later is found as it is now
    Kriter k;
    k.plasiyer = true;
    // A new visible product whose name and manufacturer code hold Turkish letters, dots and
    // spaces.
    m_db->calistir(QStringLiteral(
        "INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, GRUP_KODU, KOD_1, "
        "SATIS_FIAT1) VALUES (990001, 'YNİ-7001', 'KAPI KOLU İÇ', 'QX 77.01', 'AKSAN', 'KRS', 'KRS02', 99)"));
    // "QX 77.01" stripped of its space and dot, lower-cased.
    k.metin = QStringLiteral("qx7701");
    QCOMPARE(kodlar(ara(k)), QSet<QString>{QStringLiteral("YNİ-7001")});
    // The dotted İ of the code folds to i, and the dash is dropped from the typed text.
    k.metin = QStringLiteral("yni700");
    QCOMPARE(ara(k).rowCount(), 1);
    m_db->calistir(QStringLiteral(
        "UPDATE TB_STOKSABIT SET STOK_ADI = 'KAPI KOLU DIŞ', URETICI_KODU = 'QX 77.02' WHERE STOK_ID = 990001"));
    // After the rename, the old name and old manufacturer code must no longer match.
    k.metin = QStringLiteral("kolu iç");
    QCOMPARE(ara(k).rowCount(), 0);
    k.metin = QStringLiteral("kolu dış");
    QCOMPARE(ara(k).rowCount(), 1);
    k.metin = QStringLiteral("qx7701");
    QCOMPARE(ara(k).rowCount(), 0);
    // its note, complementary group and vehicles show in the row as they are added and taken away
    k.metin = QStringLiteral("yni-7001");
    // Before any note, complementary group or vehicle is attached, all three marks are empty.
    QCOMPARE(ara(k).integer(0, QStringLiteral("STOKNOT")), 0);
    QCOMPARE(ara(k).integer(0, QStringLiteral("tamamlayici")), 0);
    QCOMPARE(ara(k).text(0, QStringLiteral("arac_marka")), QString());
    m_db->calistir(
        QStringLiteral("INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES ('YNİ-7001', 'Sol ve sağ aynıdır.')"));
    m_db->calistir(
        QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (1, 'yni-7001')"));
    // Fits the product to whatever FIAT and FORD vehicles in TB_ARAC have one of the two models.
    m_db->calistir(QStringLiteral("INSERT INTO TB_STOKARAC (STOK_ID, ARAC_ID) SELECT 990001, ARAC_ID FROM TB_ARAC "
                                  "WHERE MARKA IN ('FIAT', 'FORD') AND MODEL IN ('DOBLO', 'FOCUS III')"));
    const db::RowSet isaretli = ara(k);
    QCOMPARE(isaretli.integer(0, QStringLiteral("STOKNOT")), 1);
    QCOMPARE(isaretli.integer(0, QStringLiteral("tamamlayici")), 1);
    // The fitted makes are joined with ", " into one text.
    QCOMPARE(isaretli.text(0, QStringLiteral("arac_marka")), QStringLiteral("FIAT, FORD"));
    m_db->calistir(QStringLiteral("DELETE FROM TBLSTOKBIL WHERE STOK_KODU = 'YNİ-7001'"));
    m_db->calistir(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE stok_kodu = 'YNİ-7001'"));
    // Only the FORD fittings are removed, so FIAT alone must remain.
    m_db->calistir(
        QStringLiteral("DELETE FROM TB_STOKARAC WHERE STOK_ID = 990001 AND ARAC_ID IN (SELECT ARAC_ID FROM TB_ARAC "
                       "WHERE MARKA = 'FORD')"));
    const db::RowSet sade = ara(k);
    QCOMPARE(sade.integer(0, QStringLiteral("STOKNOT")), 0);
    QCOMPARE(sade.integer(0, QStringLiteral("tamamlayici")), 0);
    QCOMPARE(sade.text(0, QStringLiteral("arac_marka")), QStringLiteral("FIAT"));

    m_db->calistir(QStringLiteral("INSERT INTO TB_STOKOEM (STOK_ID, OEM_NO) VALUES (990001, '5Z9 837 205')"));
    // The OEM number with its spaces removed, typed in small letters.
    k.metin = QStringLiteral("5z9837");
    QCOMPARE(ara(k).rowCount(), 1);
    m_db->calistir(QStringLiteral("DELETE FROM TB_STOKOEM WHERE STOK_ID = 990001"));
    QCOMPARE(ara(k).rowCount(), 0);
    // Once the product row is deleted, its name no longer matches.
    m_db->calistir(QStringLiteral("DELETE FROM TB_STOKSABIT WHERE STOK_ID = 990001"));
    k.metin = QStringLiteral("kolu dış");
    QCOMPARE(ara(k).rowCount(), 0);
    // Runs the integrity-check statement of the TB_STOKARA search table after all the additions,
    // renames and deletions above.
    m_db->calistir(QStringLiteral("INSERT INTO TB_STOKARA(TB_STOKARA) VALUES ('integrity-check')"));
}

// Builds the test executable without a GUI application object.
QTEST_GUILESS_MAIN(TestKatalogArama)
#include "tst_katalogarama.moc"
