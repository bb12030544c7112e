#include "referansfixture.h"

// Prices, the seven discount levels, net and VAT-inclusive cost and the stock states of the four
// warehouses, on a product of known values (ap_StokBilgiGetir, the product record of the
// add-to-basket dialog), and the open-order quantity of a product.

namespace {

const QString StokBilgi = QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD");
const QString Urun = QStringLiteral("TST-1000");

} // namespace

class TestFiyatStok : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void yediIskontoKatlanarak_data();
    void yediIskontoKatlanarak();
    void netFiyatKampanyasi();
    void dovizliListeFiyati();
    void musterisizListeFiyati();
    void urunBilgisiKolonlari();
    void stokDurumu_data();
    void stokDurumu();
    void dortDeponunDurumlari();
    void bekleyenSiparisMiktari();

private:
    db::RowSet bilgi(const QString &cari);

    std::unique_ptr<ReferansVeritabani> m_db;
};

void TestFiyatStok::initTestCase()
{
    m_db = std::make_unique<ReferansVeritabani>();
    // a product of round numbers from a supplier of its own: list price 1,000 TL, 20 % VAT,
    // main category FLT (condition A gives 5 % there, condition B as well)
    m_db->calistir(QStringLiteral("INSERT INTO TB_TEDARIKCI (MARKA, KISA_KOD, ACIKLAMA, TEMIN_GUN) "
                                  "VALUES ('TESTPAR', 'TST', 'Testpar Otomotiv', 4)"));
    m_db->calistir(QStringLiteral(
        "INSERT INTO TB_STOKSABIT (STOK_ID, STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, GRUP_KODU, KOD_1, OLCU_BR1, "
        "BR1_PAYDA, BR2_PAYDA, SATIS_FIAT1, KDV_ORANI, KRITIK_MIKTAR, ISKONTO_KISIT, UYARI, RESIM_ID, ARAMA_KOD) "
        "VALUES (900001, 'TST-1000', 'YAĞ FİLTRESİ TEST', 'T 1000', 'TESTPAR', 'FLT', 'FLT01', 'ADET', 2, 20, 1000, "
        "20, 4, 10, 'Emin misiniz?', 6, 'tst1000')"));
    m_db->calistir(QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_ID, BAKIYE0) VALUES (900001, 50)"));
}

void TestFiyatStok::init()
{
    m_db->calistir(QStringLiteral("DELETE FROM TB_KAMPANYA WHERE STOK_ID = 900001"));
    m_db->calistir(QStringLiteral("DELETE FROM TB_ISKONTO WHERE MARKA = 'TESTPAR'"));
    m_db->calistir(QStringLiteral("UPDATE TB_STOKSABIT SET SATIS_FIAT1 = 1000, DOVIZ_ID = 0, DOV_FIAT = 0, "
                                  "TEDARIK_DURUMU = '', KRITIK_MIKTAR = 4 WHERE STOK_ID = 900001"));
    m_db->calistir(QStringLiteral("UPDATE TB_STOKBAKIYE SET BAKIYE0 = 50, BAKIYE1 = 0, BAKIYE2 = 0, BAKIYE3 = 0 "
                                  "WHERE STOK_ID = 900001"));
}

db::RowSet TestFiyatStok::bilgi(const QString &cari)
{
    return m_db->satirlar(StokBilgi,
                          {metin(QStringLiteral("STOK_KODU"), Urun), metin(QStringLiteral("CARIKOD"), cari)});
}

void TestFiyatStok::yediIskontoKatlanarak_data()
{
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("hazirlik");
    QTest::addColumn<QList<double>>("oranlar");

    // B0001: condition A (10 + 5 + 0), A's discount for every supplier 5, FLT 5, no own discount
    QTest::newRow("A kosulu") << QStringLiteral("B0001") << QString() << QList<double>{10, 5, 0, 5, 0, 5, 0};
    // a row of A for this supplier replaces the row for every supplier
    QTest::newRow("tedarikci iskontosu")
        << QStringLiteral("B0001")
        << QStringLiteral("INSERT INTO TB_ISKONTO (KOSUL_KODU, MARKA, ISK4) VALUES ('A', 'TESTPAR', 12)")
        << QList<double>{10, 5, 0, 12, 0, 5, 0};
    // a percent campaign is the fifth level
    QTest::newRow("yuzde kampanyasi") << QStringLiteral("B0001")
                                      << QStringLiteral(
                                             "INSERT INTO TB_KAMPANYA (STOK_ID, KMP_TIPI, KMP_ORAN, BASLANGIC, BITIS) "
                                             "VALUES (900001, 2, 20, '2025-03-01', '2025-03-31')")
                                      << QList<double>{10, 5, 0, 5, 20, 5, 0};
    // a campaign that ended yesterday counts no more
    QTest::newRow("biten kampanya") << QStringLiteral("B0001")
                                    << QStringLiteral(
                                           "INSERT INTO TB_KAMPANYA (STOK_ID, KMP_TIPI, KMP_ORAN, BASLANGIC, BITIS) "
                                           "VALUES (900001, 2, 20, '2025-02-01', '2025-03-16')")
                                    << QList<double>{10, 5, 0, 5, 0, 5, 0};
    // B0007: condition B (8 + 3), B's supplier discount 3, FLT 5, and the dealer's own 2
    QTest::newRow("B kosulu ve cari iskontosu")
        << QStringLiteral("B0007") << QString() << QList<double>{8, 3, 0, 3, 0, 5, 2};
    // B0005: condition E, all three general discounts
    QTest::newRow("uc genel iskonto") << QStringLiteral("B0005") << QString() << QList<double>{12, 5, 2, 5, 0, 5, 0};
    // B0004: condition D, cash sale, nothing
    QTest::newRow("iskontosuz") << QStringLiteral("B0004") << QString() << QList<double>{0, 0, 0, 0, 0, 0, 0};
}

void TestFiyatStok::yediIskontoKatlanarak()
{
    QFETCH(QString, cari);
    QFETCH(QString, hazirlik);
    QFETCH(QList<double>, oranlar);
    if (!hazirlik.isEmpty())
        m_db->calistir(hazirlik);
    const db::RowSet rs = bilgi(cari);
    QCOMPARE(rs.rowCount(), 1);
    double net = 1000;
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(rs.real(0, QStringLiteral("ORAN%1").arg(i + 1)), oranlar.at(i));
        net *= 1.0 - oranlar.at(i) / 100.0;
    }
    QCOMPARE(rs.real(0, QStringLiteral("LISTE_FIAT")), 1000.0);
    DORT_HANE_ESIT(rs.real(0, QStringLiteral("NETMALIYET")), net);
    DORT_HANE_ESIT(rs.real(0, QStringLiteral("KDVNETMALIYET")), std::round(net * 10000) / 10000 * 1.2);
}

void TestFiyatStok::netFiyatKampanyasi()
{
    // a net-price campaign is the price: no other discount applies
    m_db->calistir(QStringLiteral("INSERT INTO TB_KAMPANYA (STOK_ID, KMP_TIPI, KMP_FIAT, BASLANGIC, BITIS) "
                                  "VALUES (900001, 1, 640, '2025-03-17', '2025-03-17')"));
    const db::RowSet rs = bilgi(QStringLiteral("B0001"));
    QCOMPARE(rs.integer(0, QStringLiteral("KAMPANYA")), 1);
    QCOMPARE(rs.real(0, QStringLiteral("NETMALIYET")), 640.0);
    QCOMPARE(rs.real(0, QStringLiteral("KDVNETMALIYET")), 768.0);
    QCOMPARE(rs.real(0, QStringLiteral("ORAN1")), 0.0);
    QCOMPARE(rs.real(0, QStringLiteral("ORAN5")), 36.0);
}

void TestFiyatStok::dovizliListeFiyati()
{
    // priced in euro: the list price is the euro price at the rate of TB_DOVIZ (id 2)
    m_db->calistir(
        QStringLiteral("UPDATE TB_STOKSABIT SET SATIS_FIAT1 = 0, DOVIZ_ID = 2, DOV_FIAT = 40 WHERE STOK_ID = 900001"));
    m_db->calistir(QStringLiteral("UPDATE TB_DOVIZ SET DOVIZ_DEGER = 36.125 WHERE DOVIZ_ID = 2"));
    const db::RowSet rs = bilgi(QStringLiteral("B0004"));
    QCOMPARE(rs.real(0, QStringLiteral("LISTE_FIAT")), 1445.0);
    QCOMPARE(rs.real(0, QStringLiteral("NETMALIYET")), 1445.0);
    // and the rate of the dollar is id 1, as the currency panel reads it
    QCOMPARE(m_db->deger(QStringLiteral("SELECT DOVIZ_DEGER FROM TB_DOVIZ WHERE DOVIZ_ID = :DOVIZ_ID"),
                         {tam(QStringLiteral("DOVIZ_ID"), 1)})
                 .toDouble(),
             32.45);
}

void TestFiyatStok::musterisizListeFiyati()
{
    // without a customer (or an unknown one) the product comes at its list price
    for (const QString &cari : {QString(), QStringLiteral("YOK-001")}) {
        const db::RowSet rs = bilgi(cari);
        QCOMPARE(rs.rowCount(), 1);
        QCOMPARE(rs.real(0, QStringLiteral("NETMALIYET")), 1000.0);
        QCOMPARE(rs.real(0, QStringLiteral("KDVNETMALIYET")), 1200.0);
    }
    // an unknown product: no row (the dialog keeps what it had)
    QCOMPARE(m_db->satirlar(StokBilgi, {metin(QStringLiteral("STOK_KODU"), QStringLiteral("YOK")),
                                        metin(QStringLiteral("CARIKOD"), QStringLiteral("B0001"))})
                 .rowCount(),
             0);
}

void TestFiyatStok::urunBilgisiKolonlari()
{
    // the columns the product record reads, with the product's packaging, limit, picture and warning;
    // the stock code is found whatever the case of its letters
    const db::RowSet rs = m_db->satirlar(StokBilgi, {metin(QStringLiteral("STOK_KODU"), QStringLiteral("tst-1000")),
                                                     metin(QStringLiteral("CARIKOD"), QStringLiteral("b0001"))});
    QCOMPARE(rs.rowCount(), 1);
    QCOMPARE(rs.text(0, QStringLiteral("STOK_ADI")), QStringLiteral("YAĞ FİLTRESİ TEST"));
    QCOMPARE(rs.integer(0, QStringLiteral("BR1_PAYDA")), 2);
    QCOMPARE(rs.integer(0, QStringLiteral("BR2_PAYDA")), 20);
    QCOMPARE(rs.integer(0, QStringLiteral("KISIT")), 10);
    QCOMPARE(rs.text(0, QStringLiteral("OLCU_BR1")), QStringLiteral("ADET"));
    QCOMPARE(rs.integer(0, QStringLiteral("IMG")), 1);
    QCOMPARE(rs.integer(0, QStringLiteral("TSTOKDURUM")), 0);
    QCOMPARE(rs.text(0, QStringLiteral("UYARI")), QStringLiteral("Emin misiniz?"));
    QCOMPARE(rs.real(0, QStringLiteral("ORAN1")), 10.0); // B0001's prices although typed in small letters
}

void TestFiyatStok::stokDurumu_data()
{
    QTest::addColumn<double>("bakiye");
    QTest::addColumn<QString>("tedarik");
    QTest::addColumn<QString>("durum");
    // critical quantity 4: above it in stock, from 4 down to a piece critical
    QTest::newRow("stokta") << 5.0 << QString() << QStringLiteral("1VAR");
    QTest::newRow("kritik sinirda") << 4.0 << QString() << QStringLiteral("2KRT");
    QTest::newRow("kritik yarim") << 0.5 << QStringLiteral("YOL") << QStringLiteral("2KRT");
    QTest::newRow("yok") << 0.0 << QString() << QStringLiteral("5YOK");
    QTest::newRow("eksi bakiye") << -2.0 << QString() << QStringLiteral("5YOK");
    QTest::newRow("yolda") << 0.0 << QStringLiteral("YOL") << QStringLiteral("3YOL");
    QTest::newRow("mal kabulde") << 0.0 << QStringLiteral("MAL") << QStringLiteral("3MAL");
    QTest::newRow("arayiniz") << 0.0 << QStringLiteral("ARA") << QStringLiteral("3ARA");
    QTest::newRow("siparisle") << 0.0 << QStringLiteral("SU") << QStringLiteral("4SU");
}

void TestFiyatStok::stokDurumu()
{
    QFETCH(double, bakiye);
    QFETCH(QString, tedarik);
    QFETCH(QString, durum);
    m_db->calistir(QStringLiteral("UPDATE TB_STOKBAKIYE SET BAKIYE0 = :B WHERE STOK_ID = 900001"),
                   {ondalik(QStringLiteral("B"), bakiye)});
    m_db->calistir(QStringLiteral("UPDATE TB_STOKSABIT SET TEDARIK_DURUMU = :T WHERE STOK_ID = 900001"),
                   {metin(QStringLiteral("T"), tedarik)});
    QCOMPARE(bilgi(QStringLiteral("B0001")).text(0, QStringLiteral("STOK_DURUM")), durum);
}

void TestFiyatStok::dortDeponunDurumlari()
{
    // each warehouse has its own state from its own balance; an empty one tells the supply state
    m_db->calistir(QStringLiteral("UPDATE TB_STOKBAKIYE SET BAKIYE0 = 12, BAKIYE1 = 3, BAKIYE2 = 0, BAKIYE3 = 9 "
                                  "WHERE STOK_ID = 900001"));
    m_db->calistir(QStringLiteral("UPDATE TB_STOKSABIT SET TEDARIK_DURUMU = 'YOL' WHERE STOK_ID = 900001"));
    const db::RowSet rs = bilgi(QStringLiteral("B0001"));
    QCOMPARE(rs.text(0, QStringLiteral("STOK_DURUM")), QStringLiteral("1VAR"));
    QCOMPARE(rs.text(0, QStringLiteral("STOK_DURUM1")), QStringLiteral("2KRT"));
    QCOMPARE(rs.text(0, QStringLiteral("STOK_DURUM2")), QStringLiteral("3YOL"));
    QCOMPARE(rs.real(0, QStringLiteral("STOK_BAKIYE")), 12.0);
    // the fourth warehouse reaches the lists
    const db::RowSet liste = m_db->satirlar(
        QStringLiteral(
            "EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,"
            ":TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"),
        {metin(QStringLiteral("METIN"), QStringLiteral("TST-1000")), metin(QStringLiteral("MARKA"), QString()),
         metin(QStringLiteral("CARIKOD"), QStringLiteral("B0001")), metin(QStringLiteral("ANAGRUP"), QString()),
         metin(QStringLiteral("ALTGRUP1"), QString()), metin(QStringLiteral("ALTGRUP2"), QString()),
         metin(QStringLiteral("ARACMARKA"), QString()), metin(QStringLiteral("ARACMODEL"), QString()),
         metin(QStringLiteral("MUADIL"), QString()), metin(QStringLiteral("TAMAMLAYICI"), QString()),
         metin(QStringLiteral("STOKDURUM"), QString()), bit(QStringLiteral("KMP"), false),
         bit(QStringLiteral("YENI"), false), bit(QStringLiteral("ISPLASIYER"), false)});
    QCOMPARE(liste.rowCount(), 1);
    QCOMPARE(liste.text(0, QStringLiteral("stok_durum3")), QStringLiteral("1VAR"));
    QCOMPARE(liste.real(0, QStringLiteral("stok_bakiye3")), 9.0);
    QCOMPARE(liste.real(0, QStringLiteral("stok_bakiye1")), 3.0);
}

void TestFiyatStok::bekleyenSiparisMiktari()
{
    const QString cumle = QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU");
    const db::Params params = {metin(QStringLiteral("STOKKODU"), Urun),
                               metin(QStringLiteral("CARIKODU"), QStringLiteral("B0010"))};
    QCOMPARE(m_db->deger(cumle, params).toDouble(), 0.0);
    // ERP orders: 10 ordered and 4 delivered leaves 6; a line delivered in full leaves nothing;
    // another customer's line is not his
    m_db->calistir(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, "
                                  "STHAR_ACIKLAMA, FIRMA_DOVTUT) "
                                  "VALUES ('TST-1000', 'S1', 10, 'C', '2025-03-01', 'B0010', 4), ('TST-1000', 'S2', 5, "
                                  "'C', '2025-03-02', 'B0010', 5), "
                                  "('TST-1000', 'S3', 7, 'C', '2025-03-02', 'B0011', 0)"));
    QCOMPARE(m_db->deger(cumle, params).toDouble(), 6.0);
    // web orders waiting for approval count; transferred ones are in the ERP already
    m_db->calistir(
        QStringLiteral("INSERT INTO tb_siparis (siparis_no, cari_kodu, onaylanmis) VALUES (900001, 'B0010', 'H'), "
                       "(900002, 'B0010', 'E')"));
    m_db->calistir(QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, stok_kodu, miktar) VALUES "
                                  "(900001, 'TST-1000', 0.5), (900002, 'TST-1000', 8)"));
    QCOMPARE(m_db->deger(cumle, params).toDouble(), 6.5);
}

QTEST_GUILESS_MAIN(TestFiyatStok)
#include "tst_fiyatstok.moc"
