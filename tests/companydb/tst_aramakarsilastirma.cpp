#include "referansfixture.h"

#include "companydb/sqlscripts.h"

#include <QDir>
#include <QFile>
#include <functional>

// The catalogue search finds its candidates another way than it did (the most selective criterion
// drives, the stock state comes from a kept column), but it must answer exactly as before: the same
// rows, in the same order, with the same columns and values. The procedures as they were are kept
// in eski_arama/ as the reference; both run on the demo catalogue for every criterion alone, every
// pair of them and some triples, in both views, with the usual caps and with a cap so small that
// almost every answer is cut (the order in which candidates are taken then decides the rows). The
// threshold under which a criterion counts as having few candidates is lowered too, so that on
// 5,000 products the search takes the ways it takes on a million.

namespace {

const QString Cumle = QStringLiteral(
    "EXEC %1 :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,:MUADIL,:TAMAMLAYICI,"
    ":STOKDURUM,:KMP,:YENI,:ISPLASIYER");

// One search's fourteen parameters, by name.
using Kriterler = QMap<QString, QVariant>;

Kriterler bosKriter()
{
    Kriterler k;
    for (const char *ad : {"METIN", "MARKA", "ANAGRUP", "ALTGRUP1", "ALTGRUP2", "ARACMARKA", "ARACMODEL", "MUADIL",
                           "TAMAMLAYICI", "STOKDURUM"})
        k.insert(QLatin1String(ad), QString(QLatin1String("")));
    k.insert(QStringLiteral("CARIKOD"), QStringLiteral("B0001"));
    for (const char *ad : {"KMP", "YENI", "ISPLASIYER"})
        k.insert(QLatin1String(ad), false);
    return k;
}

db::Params parametreler(const Kriterler &k)
{
    db::Params p;
    for (auto it = k.constBegin(); it != k.constEnd(); ++it)
        p << (it.value().typeId() == QMetaType::Bool ? bit(it.key(), it.value().toBool())
                                                     : metin(it.key(), it.value().toString()));
    return p;
}

// A criterion as the search page may send it: a name and what it sets.
struct Olcut
{
    QString ad;
    QMap<QString, QVariant> degerler;
};

} // namespace

Q_DECLARE_METATYPE(Kriterler)

class TestAramaKarsilastirma : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ayniCevap_data();
    void ayniCevap();
    void kesilenCevaplarSinanir();

private:
    void karsilastir(const Kriterler &k, const QString &yordam);
    QList<Olcut> olcutler();

    std::unique_ptr<ReferansVeritabani> m_db;
    int m_karsilastirilan = 0;
    int m_kesilen = 0;
};

void TestAramaKarsilastirma::initTestCase()
{
    m_db = std::make_unique<ReferansVeritabani>();
    // The reference: the procedures as they were, under their names with "eski_".
    const QDir klasor(QStringLiteral(VELMORA_ESKI_ARAMA));
    for (const QString &dosya : {QStringLiteral("ap_Liste"), QStringLiteral("ap_ListeNew")}) {
        QFile f(klasor.filePath(dosya + QStringLiteral(".sql")));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QList<companydb::detail::StoredObject> nesneler =
            companydb::detail::parseStoredObjects(dosya, QString::fromUtf8(f.readAll()));
        QCOMPARE(nesneler.size(), 1);
        m_db->calistir(QStringLiteral("INSERT INTO sys_procedures (name, params, body) VALUES (:N, :P, :B)"),
                       {metin(QStringLiteral("N"), QStringLiteral("eski_") + dosya),
                        metin(QStringLiteral("P"), nesneler.first().params),
                        metin(QStringLiteral("B"), nesneler.first().body)});
    }
}

QList<Olcut> TestAramaKarsilastirma::olcutler()
{
    auto deger = [this](const QString &cumle) { return m_db->deger(cumle).toString(); };
    // values taken from the demo catalogue: a part-number fragment, an equivalence group of three or
    // more, an OEM number of such a group, a complementary group's list as the client writes it
    QString uretici = deger(QStringLiteral("SELECT URETICI_KODU FROM TB_STOKSABIT WHERE URETICI_KODU LIKE '0 986%' "
                                           "ORDER BY STOK_ID LIMIT 1 OFFSET 40"));
    uretici.remove(QLatin1Char(' '));
    const QString muadil =
        deger(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE MUADILID > 0 GROUP BY MUADILID "
                             "HAVING count(*) >= 3 ORDER BY MUADILID LIMIT 1 OFFSET 5"));
    const QString oem = deger(QStringLiteral("SELECT o.OEM_NO FROM TB_STOKOEM o JOIN TB_STOKSABIT s ON s.STOK_ID = "
                                             "o.STOK_ID WHERE s.MUADILID > 0 ORDER BY o.STOK_ID LIMIT 1 OFFSET 30"));
    QStringList kodlar;
    const db::RowSet grup = m_db->satirlar(QStringLiteral(
        "SELECT stok_kodu FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = 2 ORDER BY stok_kodu DESC"));
    for (int i = 0; i < grup.rowCount(); ++i)
        kodlar << QLatin1Char('\'') + grup.text(i, 0) + QLatin1Char('\'');
    const QString liste = QStringLiteral(" (") + kodlar.join(QLatin1Char(',')) + QLatin1Char(')');
    // the same list with its first code twice and a code that is no product's
    const QString tekrarli = QStringLiteral(" (") + kodlar.value(0) + QLatin1Char(',') + kodlar.join(QLatin1Char(',')) +
                             QStringLiteral(",'YOK-0000')");

    return {
        {QStringLiteral("parca"), {{QStringLiteral("METIN"), uretici.mid(3, 6)}}},
        {QStringLiteral("kelime"), {{QStringLiteral("METIN"), QStringLiteral("fren")}}},
        {QStringLiteral("dar kelime"), {{QStringLiteral("METIN"), QStringLiteral("amortisör")}}},
        {QStringLiteral("oem"), {{QStringLiteral("METIN"), oem}}},
        {QStringLiteral("kisa"), {{QStringLiteral("METIN"), QStringLiteral("Zr")}}},
        {QStringLiteral("tedarikci"), {{QStringLiteral("MARKA"), QStringLiteral("ZİRVE")}}},
        {QStringLiteral("tedarikci 2"), {{QStringLiteral("MARKA"), QStringLiteral("çeliksan")}}},
        {QStringLiteral("ana"), {{QStringLiteral("ANAGRUP"), QStringLiteral("FRN%")}}},
        {QStringLiteral("alt"),
         {{QStringLiteral("ANAGRUP"), QStringLiteral("SUS%")}, {QStringLiteral("ALTGRUP1"), QStringLiteral("SUS01")}}},
        {QStringLiteral("bos alt"),
         {{QStringLiteral("ANAGRUP"), QStringLiteral("SGT%")}, {QStringLiteral("ALTGRUP1"), QStringLiteral(" ")}}},
        {QStringLiteral("alt 2"), {{QStringLiteral("ALTGRUP2"), QStringLiteral("OES")}}},
        {QStringLiteral("arac"), {{QStringLiteral("ARACMARKA"), QStringLiteral("RENAULT")}}},
        {QStringLiteral("arac model"),
         {{QStringLiteral("ARACMARKA"), QStringLiteral("fiat")},
          {QStringLiteral("ARACMODEL"), QStringLiteral("DOBLO")}}},
        {QStringLiteral("yalniz model"), {{QStringLiteral("ARACMODEL"), QStringLiteral("POLO")}}},
        {QStringLiteral("muadil"), {{QStringLiteral("MUADIL"), muadil}}},
        {QStringLiteral("gecersiz muadil"), {{QStringLiteral("MUADIL"), QStringLiteral("12; DROP TABLE x")}}},
        {QStringLiteral("tamamlayici"), {{QStringLiteral("TAMAMLAYICI"), liste}}},
        {QStringLiteral("tekrarli liste"), {{QStringLiteral("TAMAMLAYICI"), tekrarli}}},
        {QStringLiteral("kampanya"), {{QStringLiteral("KMP"), true}}},
        {QStringLiteral("yeni"), {{QStringLiteral("YENI"), true}}},
        {QStringLiteral("var"), {{QStringLiteral("STOKDURUM"), QStringLiteral("S1")}}},
        {QStringLiteral("kritik"), {{QStringLiteral("STOKDURUM"), QStringLiteral("S2")}}},
        {QStringLiteral("yolda"), {{QStringLiteral("STOKDURUM"), QStringLiteral("3YOL")}}},
        {QStringLiteral("arayiniz"), {{QStringLiteral("STOKDURUM"), QStringLiteral("S6")}}},
        {QStringLiteral("mal kabul"), {{QStringLiteral("STOKDURUM"), QStringLiteral("S7")}}},
        {QStringLiteral("bilinmeyen durum"), {{QStringLiteral("STOKDURUM"), QStringLiteral("S9")}}},
        {QStringLiteral("bos durum"), {{QStringLiteral("STOKDURUM"), QStringLiteral(" ")}}},
    };
}

void TestAramaKarsilastirma::ayniCevap_data()
{
    QTest::addColumn<Kriterler>("kriter");
    const QList<Olcut> liste = olcutler();
    auto ekle = [](const QString &ad, Kriterler k, bool plasiyer, const QString &cari) {
        k.insert(QStringLiteral("ISPLASIYER"), plasiyer);
        k.insert(QStringLiteral("CARIKOD"), cari);
        QTest::newRow(qPrintable(ad)) << k;
    };
    auto uygula = [](Kriterler k, const Olcut &o) {
        for (auto it = o.degerler.constBegin(); it != o.degerler.constEnd(); ++it)
            k.insert(it.key(), it.value());
        return k;
    };
    // each criterion alone, for a dealer and a representative
    for (const Olcut &o : liste) {
        ekle(o.ad, uygula(bosKriter(), o), false, QStringLiteral("B0001"));
        ekle(o.ad + QStringLiteral(" (temsilci)"), uygula(bosKriter(), o), true, QStringLiteral("B0004"));
    }
    // every pair of criteria that set different parameters
    for (qsizetype i = 0; i < liste.size(); ++i) {
        for (qsizetype j = i + 1; j < liste.size(); ++j) {
            bool ortak = false;
            for (const QString &ad : liste.at(i).degerler.keys())
                ortak = ortak || liste.at(j).degerler.contains(ad);
            if (ortak)
                continue;
            ekle(liste.at(i).ad + QStringLiteral(" + ") + liste.at(j).ad,
                 uygula(uygula(bosKriter(), liste.at(i)), liste.at(j)), (i + j) % 3 == 0, QStringLiteral("B0012"));
        }
    }
    // a few triples
    const QList<QStringList> ucluler = {
        {QStringLiteral("kelime"), QStringLiteral("tedarikci"), QStringLiteral("arac")},
        {QStringLiteral("parca"), QStringLiteral("tedarikci 2"), QStringLiteral("var")},
        {QStringLiteral("ana"), QStringLiteral("kampanya"), QStringLiteral("kritik")},
        {QStringLiteral("arac model"), QStringLiteral("yeni"), QStringLiteral("bos durum")},
        {QStringLiteral("alt"), QStringLiteral("arac"), QStringLiteral("yolda")},
        {QStringLiteral("tamamlayici"), QStringLiteral("kelime"), QStringLiteral("var")},
    };
    for (const QStringList &uclu : ucluler) {
        Kriterler k = bosKriter();
        for (const QString &ad : uclu)
            for (const Olcut &o : liste)
                if (o.ad == ad)
                    k = uygula(k, o);
        ekle(uclu.join(QStringLiteral(" + ")), k, false, QStringLiteral("B0009"));
    }
}

void TestAramaKarsilastirma::karsilastir(const Kriterler &k, const QString &yordam)
{
    const db::Params p = parametreler(k);
    const db::RowSet eski = m_db->satirlar(Cumle.arg(QStringLiteral("eski_") + yordam), p);
    const db::RowSet yeni = m_db->satirlar(Cumle.arg(yordam), p);
    QCOMPARE(yeni.columns(), eski.columns());
    QCOMPARE(yeni.rowCount(), eski.rowCount());
    for (int r = 0; r < eski.rowCount(); ++r)
        for (int c = 0; c < eski.columnCount(); ++c)
            QVERIFY2(yeni.at(r, c) == eski.at(r, c),
                     qPrintable(QStringLiteral("%1, row %2, %3: %4 instead of %5")
                                    .arg(yordam)
                                    .arg(r)
                                    .arg(eski.columnName(c), yeni.at(r, c).toString(), eski.at(r, c).toString())));
    ++m_karsilastirilan;
    if (eski.rowCount() > 0 && (eski.rowCount() == 7 || eski.rowCount() == 200 || eski.rowCount() == 100))
        ++m_kesilen;
}

void TestAramaKarsilastirma::ayniCevap()
{
    QFETCH(Kriterler, kriter);
    // the caps of the settings row (200 rows in the list, 100 in the catalogue view), then 7; the
    // threshold of few candidates as it stands (3,000: few in the demo), then 4 and 150
    for (const int esik : {0, 4, 150}) {
        if (esik > 0)
            m_db->calistir(
                QStringLiteral("INSERT OR REPLACE INTO sys_bilgi (anahtar, deger) VALUES ('arama_esigi', :E)"),
                {tam(QStringLiteral("E"), esik)});
        for (const int sinir : {0, 7}) {
            if (sinir > 0)
                m_db->calistir(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = :S, KATALOG_SINIR = :S"),
                               {tam(QStringLiteral("S"), sinir)});
            karsilastir(kriter, QStringLiteral("ap_Liste"));
            if (sinir > 0)
                karsilastir(kriter, QStringLiteral("ap_ListeNew"));
            if (sinir > 0)
                m_db->calistir(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = 200, KATALOG_SINIR = 100"));
        }
        if (esik > 0)
            m_db->calistir(QStringLiteral("DELETE FROM sys_bilgi WHERE anahtar = 'arama_esigi'"));
    }
}

void TestAramaKarsilastirma::kesilenCevaplarSinanir()
{
    // the table above is only worth something if many answers were cut by a cap
    QVERIFY2(m_karsilastirilan > 1000, qPrintable(QString::number(m_karsilastirilan)));
    QVERIFY2(m_kesilen > m_karsilastirilan / 4, qPrintable(QString::number(m_kesilen)));
}

QTEST_GUILESS_MAIN(TestAramaKarsilastirma)
#include "tst_aramakarsilastirma.moc"
