/*
 * Tests the report engine end to end through what a reader of the PDF sees. Each test builds its
 * rows with SQL over the reference database, loads a template either from the program's resources
 * or from XML text, and lays it out with Rapor. It writes the PDF into a temporary folder, reads
 * it back page by page through PdfMetni, and compares the text with figures computed here from the
 * same rows. Error tests instead expect a RaporHatasi of a given kind whose message names the
 * file, the line and the offending part. initTestCase must run first, because every test uses the
 * database and folder it opens.
 */
#include "app/core/utilities.h"
#include "platform/format.h"
#include "rapor/deger.h"
#include "rapor/hata.h"
#include "rapor/rapor.h"
#include "tests/companydb/referansfixture.h"
#include "tests/rapor/pdfmetni.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>
#include <map>

using namespace rapor;

namespace {

// Decodes a literal as UTF-8, so the Turkish letters written in this source reach QString
// unchanged.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// The columns of the example template's source, each with its expression over the reference
// database's account movements; a test leaves one out to see the error that names it.
const std::vector<std::pair<QString, QString>> &hareketSutunlari()
{
    // Built once on first call and shared by every test. BAKIYE is a running balance that restarts
    // per customer, ordered the same way as hareketler's ORDER BY, so each row's balance matches
    // the order in which rows are printed.
    static const std::vector<std::pair<QString, QString>> sutunlar{
        {s("CARI_KOD"), s("h.CARI_KOD")},
        {s("CARI_ISIM"), s("c.cari_isim")},
        {s("AY"), s("substr(h.TARIH, 1, 7)")},
        {s("TARIH"), s("h.TARIH")},
        {s("BELGE_NO"), s("h.BELGE_NO")},
        {s("ACIKLAMA"), s("h.ACIKLAMA")},
        {s("VADE_TARIHI"), s("h.VADE_TARIHI")},
        {s("BORC"), s("h.BORC")},
        {s("ALACAK"), s("h.ALACAK")},
        {s("BAKIYE"), s("SUM(h.BORC - h.ALACAK) OVER (PARTITION BY h.CARI_KOD ORDER BY h.TARIH, h.INCKEYNO)")},
    };
    return sutunlar;
}

// The template's lines, 1-based, to check that an error names the line that asks for the name.
QString sablonSatiri(const QString &sablonAdi, int satir)
{
    // Reads from the program's resources, not from disk, so it sees the same text that
    // Sablon::yukle(name) parses.
    QFile f(QStringLiteral(":/raporlar/") + sablonAdi + QStringLiteral(".xml"));
    // An unreadable template yields an empty line, and the caller's contains() check then fails
    // and prints the message.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QStringList satirlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    // Converts the 1-based number to an index; 0, a negative value such as hataSatiri's -1, or a
    // number past the end gives an empty string.
    return satir >= 1 && satir <= satirlar.size() ? satirlar.at(satir - 1) : QString();
}

// Pulls the line number out of an error message of the form "... satır N ..."; returns -1 when the
// message carries no line.
int hataSatiri(const QString &mesaj)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("satır (\\d+)")).match(mesaj);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Amounts are compared as printed text, so expected figures go through the same money format, and
// rounding to its decimals rather than raw doubles decides equality.
QString para(double x)
{
    return format::number(x, format::ParaFormati);
}

} // namespace

// Qt Test runs the private slots in the order they are declared; each slot ending in _data
// supplies the rows for the slot of the same name, which then runs once per row.
class TestRapor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void sayfaKirilimi_data();
    void sayfaKirilimi();
    void sayfaBasligiVeAltligiHerSayfada();
    void grupBasliklariVeToplamlari();
    void ozetVeriToplaminaEsit();
    void devredenVeSayfaToplamlari();
    void ifadelerVeKapsamlar();
    void turkceHarflerKorunur();
    void tutarYaziylaBasilir();
    void uzayanMetinSatiriBuyutur();
    void eksikAdHatasi_data();
    void eksikAdHatasi();
    void bozukSablonHatasi_data();
    void bozukSablonHatasi();
    void degerMetni_data();
    void degerMetni();
    void sablonlarProgramda_data();
    void sablonlarProgramda();
    void yaslandirmaRaporu();
    void kontrolFisi();
    void faturaIskontoVeYaziIle();
    void makbuzA5Yatay();
    void pdfYazilamazsaHata();

private:
    // eksikSutun leaves that column out of the SELECT to provoke a missing-name error;
    // aciklamaEki, when not empty, is appended to every description.
    db::RowSet hareketler(const QString &ilkCari, const QString &sonCari, const QString &eksikSutun = {},
                          const QString &aciklamaEki = {});
    db::RowSet ekstre(int adet);
    RaporVerisi ornekVerisi(const db::RowSet &satirlar);
    RaporVerisi ekstreVerisi(int adet);
    db::RowSet faturaBasi(const QString &eksik = {});
    db::RowSet faturaKalemleri();
    // Writes the report into the temporary folder as ad.pdf and returns the path; pdfYaz's errors
    // propagate to the caller.
    QString pdf(const Rapor &rapor, const QString &ad);

    // Opened once in initTestCase and shared by all tests, so no test may change its data.
    std::unique_ptr<ReferansVeritabani> m_db;
    // Holds every PDF and copied template for the whole run; it is removed when the test object
    // goes away.
    QTemporaryDir m_klasor;
};

void TestRapor::initTestCase()
{
    // An unusable temporary folder would make every pdf() call fail, so the run stops here
    // instead.
    QVERIFY(m_klasor.isValid());
    m_db = std::make_unique<ReferansVeritabani>();
}

db::RowSet TestRapor::hareketler(const QString &ilkCari, const QString &sonCari, const QString &eksikSutun,
                                 const QString &aciklamaEki)
{
    // Builds the select list from hareketSutunlari, skipping the column a test wants missing.
    QStringList secilenler;
    for (const auto &[ad, ifade] : hareketSutunlari()) {
        if (ad == eksikSutun)
            continue;
        // The suffix is bound as :EK instead of being spliced into the SQL, so quotes and Turkish
        // letters in it need no escaping.
        if (ad == QLatin1String("ACIKLAMA") && !aciklamaEki.isEmpty())
            secilenler << QStringLiteral("h.ACIKLAMA || :EK AS ACIKLAMA");
        else
            secilenler << ifade + QStringLiteral(" AS ") + ad;
    }
    // :EK is bound only when it is used, keeping the parameter list in step with the names the SQL
    // mentions.
    db::Params p{metin(s("ILK"), ilkCari), metin(s("SON"), sonCari)};
    if (!aciklamaEki.isEmpty())
        p.push_back(metin(s("EK"), aciklamaEki));
    // The ORDER BY keeps each customer's rows together and by month, which the example template's
    // customer and month groups and the tests' own group walks depend on.
    return m_db->satirlar(
        QStringLiteral("SELECT ") + secilenler.join(QStringLiteral(", ")) +
            QStringLiteral(" FROM TBLCAHAR h JOIN TB_CARISABIT c ON c.cari_kod = h.CARI_KOD "
                           "WHERE h.CARI_KOD BETWEEN :ILK AND :SON ORDER BY h.CARI_KOD, h.TARIH, h.INCKEYNO"),
        p);
}

// The statement's rows, numbered "R0001"... in BELGE_NO so that a test can see where a page breaks.
db::RowSet TestRapor::ekstre(int adet)
{
    // ROW_NUMBER uses the same ordering as ORDER BY, so the labels R0001, R0002… run down the rows
    // in printed order. With ADET 0 the set is empty.
    return m_db->satirlar(
        s("SELECT TARIH, printf('R%04d', ROW_NUMBER() OVER (ORDER BY CARI_KOD, TARIH, INCKEYNO)) AS BELGE_NO, "
          "VADE_TARIHI, BORC, ALACAK, "
          "SUM(BORC - ALACAK) OVER (ORDER BY CARI_KOD, TARIH, INCKEYNO) AS BAKIYE, ACIKLAMA "
          "FROM TBLCAHAR ORDER BY CARI_KOD, TARIH, INCKEYNO LIMIT :ADET"),
        {tam(s("ADET"), adet)});
}

RaporVerisi TestRapor::ornekVerisi(const db::RowSet &satirlar)
{
    RaporVerisi veri;
    // The source name "hareketler" is the one the example template asks for; eksikAdHatasi
    // registers a different name to see the error.
    veri.kaynak(s("hareketler"), satirlar)
        .degisken(s("FirmaUnvan"), s("TEVRA OTOMOTİV SAN. TİC. LTD.ŞTİ."))
        .degisken(s("Yazdiran"), s("MERKEZ"))
        .degisken(s("Baslangic"), QDate(2024, 3, 1))
        .degisken(s("Bitis"), QDate(2025, 3, 17))
        .degisken(s("YaziIle"), s("YALNIZ : SIFIR"));
    return veri;
}

RaporVerisi TestRapor::ekstreVerisi(int adet)
{
    const db::RowSet satirlar = ekstre(adet);
    // The totals cover only the rows actually fetched; with adet 0 all three variables become 0.
    double borc = 0, alacak = 0;
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        borc += satirlar.real(r, s("BORC"));
        alacak += satirlar.real(r, s("ALACAK"));
    }
    RaporVerisi veri;
    // The variables are added in this order, and sayfaKirilimi reads ToplamBorc back by its
    // position in that order.
    veri.kaynak(s("frxGecenSene"), satirlar)
        .degisken(s("FirmaUnvan"), s("TEVRA OTOMOTİV SAN. TİC. LTD.ŞTİ."))
        .degisken(s("CariKod"), s("B0001"))
        .degisken(s("CariIsim"), s("ÖZKAN OTO YEDEK PARÇA"))
        .degisken(s("CariAdres"), s("Sanayi Sitesi 4. Blok No: 12"))
        .degisken(s("CariIL"), s("İZMİR"))
        .degisken(s("CariILCE"), s("Bornova"))
        .degisken(s("CariTEL"), s("0232 000 00 00"))
        .degisken(s("ToplamBorc"), borc)
        .degisken(s("ToplamAlacak"), alacak)
        .degisken(s("Bakiye"), borc - alacak);
    return veri;
}

// The head of an invoice of B0002 (without the column `eksik`) and five of its lines.
db::RowSet TestRapor::faturaBasi(const QString &eksik)
{
    // Each entry ends in " AS NAME", which is how the filter below recognizes a column by its
    // result name.
    const QStringList sutunlar{s("cari_kod AS CARI_KOD"),  s("cari_isim AS CARI_ISIM"),
                               s("adres1 AS ADRES1"),      s("il AS IL"),
                               s("ilce AS ILCE"),          s("'F00000000001234' AS FATIRS_NO"),
                               s("'2025-03-10' AS TARIH"), s("1100.0 AS BRUTTUTAR"),
                               s("40.0 AS SAT_ISKT"),      s("5.0 AS GEN_ISK1O"),
                               s("0.0 AS GEN_ISK2O"),      s("0.0 AS GEN_ISK3O"),
                               s("8.0 AS GEN_ISK1T"),      s("0.0 AS GEN_ISK2T"),
                               s("0.0 AS GEN_ISK3T"),      s("1042.08 AS ARATOPLAM"),
                               s("208.42 AS KDV"),         s("1250.5 AS GENELTOPLAM")};
    QStringList secilen;
    for (const QString &sutun : sutunlar) {
        // A column is dropped only when its text ends in " AS " plus the name. For example, eksik
        // "KDV" removes "208.42 AS KDV" and keeps every other column.
        if (eksik.isEmpty() || !sutun.endsWith(s(" AS ") + eksik))
            secilen << sutun;
    }
    return m_db->satirlar(s("SELECT ") + secilen.join(s(", ")) + s(" FROM TB_CARISABIT WHERE cari_kod = 'B0002'"));
}

db::RowSet TestRapor::faturaKalemleri()
{
    // Every line carries the same constant first discount, 0.1, which faturaIskontoVeYaziIle
    // counts once per line across the five lines.
    return m_db->satirlar(s("SELECT h.STOK_KODU, s.STOK_ADI, h.STHAR_GCMIK, 0.1 AS STHAR_SATISK, 5.0 AS STHAR_SATISK2, "
                            "0.0 AS STRA_SATISK3, "
                            "0.0 AS STRA_SATISK4, h.STHAR_BF, h.STHAR_GCMIK * h.STHAR_BF AS BRUT_TUTAR "
                            "FROM TBLSTHAR h JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU "
                            "WHERE h.STHAR_CARIKOD = 'B0002' ORDER BY h.SIRA LIMIT 5"));
}

QString TestRapor::pdf(const Rapor &rapor, const QString &ad)
{
    // A name reused by a later test overwrites the earlier file in the same folder.
    const QString yol = m_klasor.filePath(ad + QStringLiteral(".pdf"));
    rapor.pdfYaz(yol);
    return yol;
}

void TestRapor::sayfaKirilimi_data()
{
    // The counts sit around the first page's capacity: empty, one row, room for the summary, a
    // full first page, one row over, and many pages.
    QTest::addColumn<int>("adet");
    QTest::newRow("satırsız") << 0;
    QTest::newRow("bir satır") << 1;
    QTest::newRow("ilk sayfa, özet de sığar") << 45;
    QTest::newRow("ilk sayfa dolar, özet ikinciye geçer") << 47;
    QTest::newRow("bir satır ikinci sayfaya taşar") << 48;
    QTest::newRow("çok satır") << 300;
}

// The statement's rows fill the first page under the title and every next page from the top; the
// page footer's room is kept free; the summary goes on when it no longer fits.
void TestRapor::sayfaKirilimi()
{
    QFETCH(int, adet);
    const Sablon sablon = Sablon::yukle(s("OncekiSeneHareket"));
    // The room for bands on a page: the printable height minus the page footer, which is reserved
    // on every page.
    const double govde = sablon.yaziAlani().height() - sablon.sayfaAltligi->yukseklik;
    const double satirBoyu = sablon.veri->yukseklik;
    // The first page loses the report title's height. The 1e-9 keeps a quotient that should be a
    // whole number, but comes out as 46.9999999, from losing a row.
    const int ilkSayfada = int(std::floor((govde - sablon.raporBasligi->yukseklik) / satirBoyu + 1e-9));
    const int sonrakilerde = int(std::floor(govde / satirBoyu + 1e-9));
    // A ceiling division for the rows left after the first page. For example, with ilkSayfada 47
    // and sonrakilerde 50, adet 300 gives 1 + (253 + 49) / 50 = 7 row pages.
    const int satirSayfasi = adet <= ilkSayfada ? 1 : 1 + (adet - ilkSayfada + sonrakilerde - 1) / sonrakilerde;
    // How many rows land on the last row page. In the same example that is 300 - 47 - 5 × 50 = 3.
    const int sondakiSatir = satirSayfasi == 1 ? adet : adet - ilkSayfada - (satirSayfasi - 2) * sonrakilerde;
    // The height used on the last row page: the title counts only when that page is also the
    // first.
    const double sonSayfaDolu = (satirSayfasi == 1 ? sablon.raporBasligi->yukseklik : 0) + sondakiSatir * satirBoyu;
    // The summary adds one more page only when it does not fit below the last rows in the
    // remaining body room.
    const int beklenen = satirSayfasi + (sonSayfaDolu + sablon.ozet->yukseklik <= govde + 1e-9 ? 0 : 1);

    const Rapor rapor(sablon, ekstreVerisi(adet));
    // The layout's page count is checked before the PDF, and then again in the PDF, so the two
    // cannot disagree.
    QCOMPARE(rapor.sayfaSayisi(), beklenen);
    const PdfMetni metin = PdfMetni::oku(pdf(rapor, QStringLiteral("kirilim%1").arg(adet)));
    QCOMPARE(metin.sayfaSayisi(), beklenen);

    // Every row once, on the page the rule puts it.
    for (int r = 1; r <= adet; ++r) {
        // Four digits with zero padding, matching the printf format in ekstre, so no label is a
        // prefix of another.
        const QString etiket = QStringLiteral("R%1").arg(r, 4, 10, QLatin1Char('0'));
        // The 0-based page for row r. With ilkSayfada 47 and sonrakilerde 50, r 48 and r 97 map to
        // page 1, and r 98 maps to page 2.
        const int sayfa = r <= ilkSayfada ? 0 : 1 + (r - ilkSayfada - 1) / sonrakilerde;
        QVERIFY2(metin.sayfa(sayfa).contains(etiket), qPrintable(etiket + QStringLiteral(" sayfa %1").arg(sayfa + 1)));
        // Counting over all pages catches a row printed twice, for example once before and once
        // after a page break.
        QCOMPARE(metin.tumu().count(etiket), 1);
    }
    // The summary (the totals under the amount columns) is on the last page, after the last row.
    const QString sonSayfa = metin.sayfa(beklenen - 1);
    // Index 7 is the eighth variable ekstreVerisi adds, ToplamBorc. Reordering those calls
    // silently changes what is checked here.
    const QString toplamBorc = para(ekstreVerisi(adet).degiskenler()[7].deger.toDouble());
    QVERIFY2(sonSayfa.contains(toplamBorc), qPrintable(toplamBorc));
    QCOMPARE(metin.tumu().count(s("Sayın")), 1); // the title only on the first page
}

void TestRapor::sayfaBasligiVeAltligiHerSayfada()
{
    const db::RowSet satirlar = hareketler(s("B0001"), s("B0010"));
    const Rapor rapor(Sablon::yukle(s("ornek")), ornekVerisi(satirlar));
    // At least four pages, so the header, footer and group checks cover several page breaks.
    QVERIFY(rapor.sayfaSayisi() >= 4);
    const PdfMetni metin = PdfMetni::oku(pdf(rapor, s("basliklar")));
    QCOMPARE(metin.sayfaSayisi(), rapor.sayfaSayisi());
    const int n = metin.sayfaSayisi();
    for (int i = 0; i < n; ++i) {
        const QString &sayfa = metin.sayfa(i);
        QVERIFY2(sayfa.contains(s("LTD.ŞTİ. - Cari Hareket Dökümü")), qPrintable(QString::number(i + 1)));
        QVERIFY2(sayfa.contains(s("Belge No")), qPrintable(QString::number(i + 1)));
        // The page number appears exactly once per page and with the final page count, so
        // numbering that runs per pass or repeats would fail.
        QCOMPARE(sayfa.count(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(n)), 1);
        QCOMPARE(sayfa.count(s("Sayfa toplamı")), 1);
        // The page footer is the page's last line.
        const QStringList satirlarListesi = sayfa.trimmed().split(QLatin1Char('\n'));
        QVERIFY(satirlarListesi.last().contains(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(n)));
        // The customer's group header repeats on a page that goes on with the customer.
        QVERIFY2(QRegularExpression(s("B00\\d\\d - ")).match(sayfa).hasMatch(), qPrintable(QString::number(i + 1)));
    }
    // The report title is printed once, unlike the page header.
    QCOMPARE(metin.tumu().count(s("CARİ HAREKET DÖKÜMÜ")), 1);
}

void TestRapor::grupBasliklariVeToplamlari()
{
    const db::RowSet satirlar = hareketler(s("B0001"), s("B0004"));
    // More than 40 rows makes sure several customers and months are present, so the group breaks
    // are actually exercised.
    QVERIFY(satirlar.rowCount() > 40);

    // The groups as the data holds them, in order: customers and their months.
    struct Toplam
    {
        QString ad;
        int adet = 0;
        double borc = 0, alacak = 0;
    };
    std::vector<Toplam> cariler, aylar;
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        const QString cari = satirlar.text(r, s("CARI_KOD"));
        const QString ay = satirlar.text(r, s("AY"));
        // A new customer also starts a new month group even when its first month equals the
        // previous row's month, because months are nested inside customers.
        if (cariler.empty() || cariler.back().ad != cari) {
            cariler.push_back({cari});
            aylar.push_back({ay});
        } else if (aylar.back().ad != ay) {
            aylar.push_back({ay});
        }
        // Each row counts toward both the current customer and the current month.
        for (Toplam *t : {&cariler.back(), &aylar.back()}) {
            ++t->adet;
            t->borc += satirlar.real(r, s("BORC"));
            t->alacak += satirlar.real(r, s("ALACAK"));
        }
    }

    const Rapor rapor(Sablon::yukle(s("ornek")), ornekVerisi(satirlar));
    const PdfMetni metin = PdfMetni::oku(pdf(rapor, s("gruplar")));
    QStringList cariAltliklari, ayAltliklari, ayBasliklari;
    // Splitting on form feeds as well as newlines treats all pages as one stream of lines.
    const QStringList hepsi = metin.tumu().split(QRegularExpression(s("[\n\f]")));
    for (const QString &satir : hepsi) {
        // Customer footers are told apart by " toplamı (", month footers by " ara toplamı"; the
        // page footer's "Sayfa toplamı:" matches neither, so it is not collected.
        if (satir.contains(s(" toplamı (")))
            cariAltliklari << satir.simplified();
        else if (satir.contains(s(" ara toplamı")))
            ayAltliklari << satir.simplified();
        else if (satir.trimmed().startsWith(s("Ay: ")))
            ayBasliklari << satir.simplified();
    }
    // Counts are compared first, so the index loops below cannot run past either list.
    QCOMPARE(cariAltliklari.size(), qsizetype(cariler.size()));
    for (size_t i = 0; i < cariler.size(); ++i) {
        const Toplam &t = cariler[i];
        const QString beklenen = QStringLiteral("%1 toplamı (%2 hareket) %3 %4 %5")
                                     .arg(t.ad)
                                     .arg(t.adet)
                                     .arg(para(t.borc), para(t.alacak), para(t.borc - t.alacak));
        QCOMPARE(cariAltliklari.at(qsizetype(i)), beklenen);
    }
    QCOMPARE(ayAltliklari.size(), qsizetype(aylar.size()));
    QCOMPARE(ayBasliklari.size(), qsizetype(aylar.size()));
    for (size_t i = 0; i < aylar.size(); ++i) {
        const Toplam &t = aylar[i];
        QCOMPARE(ayBasliklari.at(qsizetype(i)), s("Ay: ") + t.ad);
        QCOMPARE(ayAltliklari.at(qsizetype(i)),
                 QStringLiteral("%1 ara toplamı %2 %3").arg(t.ad, para(t.borc), para(t.alacak)));
    }
    // The customer's header shows the customer's name from its first row.
    QVERIFY(metin.tumu().contains(s("B0001 - ") + satirlar.text(0, s("CARI_ISIM"))));
}

void TestRapor::ozetVeriToplaminaEsit()
{
    const db::RowSet satirlar = hareketler(s("B0001"), s("B0030"));
    double borc = 0, alacak = 0;
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        borc += satirlar.real(r, s("BORC"));
        alacak += satirlar.real(r, s("ALACAK"));
    }
    const Rapor rapor(Sablon::yukle(s("ornek")), ornekVerisi(satirlar));
    const PdfMetni metin = PdfMetni::oku(pdf(rapor, s("ozet")));
    // Only the last page is searched, because the summary belongs after the final row.
    const QStringList ozet = metin.satirlar(metin.sayfaSayisi() - 1, s("GENEL TOPLAM"));
    QCOMPARE(ozet.size(), 1);
    QCOMPARE(ozet.first().simplified(), QStringLiteral("GENEL TOPLAM (%1 hareket) %2 %3 %4")
                                            .arg(satirlar.rowCount())
                                            .arg(para(borc), para(alacak), para(borc - alacak)));
}

// A page's footer sums its own rows; the next page's header carries the sum of all pages before it;
// the first page has nothing to carry and hides the text ({{#...}}).
void TestRapor::devredenVeSayfaToplamlari()
{
    const db::RowSet satirlar = hareketler(s("B0001"), s("B0012"));
    const Rapor rapor(Sablon::yukle(s("ornek")), ornekVerisi(satirlar));
    const PdfMetni metin = PdfMetni::oku(pdf(rapor, s("devreden")));
    QVERIFY(metin.sayfaSayisi() >= 3);
    // Captures the printed numbers with their thousands dots and decimal comma, which parseNumber
    // reads back.
    const QRegularExpression sayfaToplami(s("Sayfa toplamı: borç ([\\d.,]+) alacak ([\\d.,]+)"));
    const QRegularExpression devreden(s("Devreden borç: ([\\d.,]+)"));
    double birikim = 0, alacakToplami = 0;
    for (int i = 0; i < metin.sayfaSayisi(); ++i) {
        // A page's carried amount must equal the sum of all earlier page totals, so it is checked
        // before this page's total is added.
        const QRegularExpressionMatch d = devreden.match(metin.sayfa(i));
        if (i == 0) {
            QVERIFY(!d.hasMatch());
        } else {
            QVERIFY2(d.hasMatch(), qPrintable(QString::number(i + 1)));
            QCOMPARE(d.captured(1), para(birikim));
        }
        const QRegularExpressionMatch t = sayfaToplami.match(metin.sayfa(i));
        QVERIFY2(t.hasMatch(), qPrintable(QString::number(i + 1)));
        // A total that does not parse adds -1, which makes the final comparison fail instead of
        // stopping the loop.
        birikim += format::parseNumber(t.captured(1)).value_or(-1);
        alacakToplami += format::parseNumber(t.captured(2)).value_or(-1);
    }
    double borc = 0, alacak = 0;
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        borc += satirlar.real(r, s("BORC"));
        alacak += satirlar.real(r, s("ALACAK"));
    }
    // Comparing at money precision avoids failing on floating-point sums that differ only in far
    // digits.
    QCOMPARE(para(birikim), para(borc));
    QCOMPARE(para(alacakToplami), para(alacak));
}

// The expressions of a row and of a group footer, against the same figures computed here: running
// sums, group sums, counts, average, largest and smallest, row numbers and arithmetic.
void TestRapor::ifadelerVeKapsamlar()
{
    // The template tests every scope. In a row, TOPLAM(BORC) is the running sum, and the grup
    // scope gives the whole group's sum. In a group footer, TOPLAM is the group's sum and the
    // rapor scope is the whole report's. A division by zero is expected to print nothing; #ALACAK
    // shows its text when ALACAK is non-zero, and ^ALACAK when it is zero.
    const QByteArray xml = R"(<rapor ad="kapsam">
<grup alan="CARI_KOD"><grupAltligi yukseklik="5"><metin genislik="190" yukseklik="5">ALT {{CARI_KOD}} n={{SAYI()}}
t={{TOPLAM(BORC)|0.00}} o={{ORTALAMA(BORC)|0.00}} b={{ENBUYUK(BORC)|0.00}} k={{ENKUCUK(ALACAK)|0.00}}
r={{TOPLAM(BORC, rapor)|0.00}}</metin></grupAltligi></grup>
<veri kaynak="v" yukseklik="5"><metin genislik="190" yukseklik="5">SATIR {{SatirNo}}/{{GrupSatirNo}}
b={{TOPLAM(BORC)|0.00}} g={{TOPLAM(BORC - ALACAK, grup)|0.00}} x={{BORC * 2 - (ALACAK + 1) / 2|0.00}}
z=[{{BORC / 0}}]{{#ALACAK}} tahsilat{{/ALACAK}}{{^ALACAK}} fatura{{/ALACAK}}</metin></veri>
</rapor>)";
    // Two customers, so the group scope has to reset once between them.
    const db::RowSet satirlar = hareketler(s("B0003"), s("B0004"));
    RaporVerisi veri;
    veri.kaynak(s("v"), satirlar);
    const PdfMetni metin = PdfMetni::oku(pdf(Rapor(Sablon::metinden(xml, s("kapsam.xml")), veri), s("kapsam")));
    QStringList satirMetinleri, altMetinleri;
    const QStringList hepsi = metin.tumu().split(QRegularExpression(s("[\n\f]")));
    for (const QString &satir : hepsi) {
        if (satir.trimmed().startsWith(s("SATIR ")))
            satirMetinleri << satir.simplified();
        else if (satir.trimmed().startsWith(s("ALT ")))
            altMetinleri << satir.simplified();
    }
    // Every data row must produce exactly one SATIR line, on whatever page it lands.
    QCOMPARE(satirMetinleri.size(), satirlar.rowCount());
    auto f = [](double x) { return format::number(x, s("0.00")); };
    // These mirror the report's state: birikim over the whole report, and grup, grupBorc, enBuyuk,
    // enKucuk and grupSatiri per customer.
    double birikim = 0, grup = 0, grupBorc = 0, enBuyuk = 0, enKucuk = 0, toplam = 0;
    int grupSatiri = 0, alt = 0;
    // The report-scope total is summed in advance, because even the first group's footer is
    // expected to show the figure for all rows.
    for (int r = 0; r < satirlar.rowCount(); ++r)
        toplam += satirlar.real(r, s("BORC"));
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        const double borc = satirlar.real(r, s("BORC"));
        const double alacak = satirlar.real(r, s("ALACAK"));
        if (r == 0 || satirlar.text(r, s("CARI_KOD")) != satirlar.text(r - 1, s("CARI_KOD"))) {
            grupSatiri = 0;
            grup = grupBorc = 0;
            // The largest and smallest start from the group's first row instead of 0, so a group
            // whose values are all above zero still reports its real minimum.
            enBuyuk = borc;
            enKucuk = alacak;
            // The group's sum is known at its first row already.
            for (int q = r;
                 q < satirlar.rowCount() && satirlar.text(q, s("CARI_KOD")) == satirlar.text(r, s("CARI_KOD")); ++q)
                grup += satirlar.real(q, s("BORC")) - satirlar.real(q, s("ALACAK"));
        }
        birikim += borc;
        grupBorc += borc;
        enBuyuk = qMax(enBuyuk, borc);
        enKucuk = qMin(enKucuk, alacak);
        ++grupSatiri;
        // z=[] expects the division by zero to print as an empty value, and x= checks operator
        // precedence: for BORC 10 and ALACAK 3 it is 10 × 2 - (3 + 1) / 2 = 18.
        const QString beklenen =
            QStringLiteral("SATIR %1/%2 b=%3 g=%4 x=%5 z=[] %6")
                .arg(r + 1)
                .arg(grupSatiri)
                .arg(f(birikim), f(grup), f(borc * 2 - (alacak + 1) / 2), alacak != 0 ? s("tahsilat") : s("fatura"));
        QCOMPARE(satirMetinleri.at(r), beklenen);
        // The group ends at the last row or where the next row's customer differs, which is where
        // the report is expected to print the footer.
        const bool sonu =
            r + 1 == satirlar.rowCount() || satirlar.text(r, s("CARI_KOD")) != satirlar.text(r + 1, s("CARI_KOD"));
        if (sonu) {
            QCOMPARE(altMetinleri.at(alt++),
                     QStringLiteral("ALT %1 n=%2 t=%3 o=%4 b=%5 k=%6 r=%7")
                         .arg(satirlar.text(r, s("CARI_KOD")))
                         .arg(grupSatiri)
                         .arg(f(grupBorc), f(grupBorc / grupSatiri), f(enBuyuk), f(enKucuk), f(toplam)));
        }
    }
    // Exactly one footer per customer, two in all for B0003 to B0004.
    QCOMPARE(alt, 2);
}

void TestRapor::turkceHarflerKorunur()
{
    const QString harfler = s("ğüşıöçİĞÜŞÖÇ Ağaç Işık Çiğdem Öğütücü Şoför");
    // ekstreVerisi's variables are overwritten by name; degisken is called again with the same
    // names.
    RaporVerisi veri = ekstreVerisi(3);
    veri.degisken(s("FirmaUnvan"), harfler)
        .degisken(s("CariIsim"), s("İĞNECİ ÜŞÜMEZ ÇÖL"))
        .degisken(s("CariAdres"), s("O'Neil Cad. {{CariKod}} No:5"));
    const PdfMetni metin = PdfMetni::oku(pdf(Rapor(Sablon::yukle(s("OncekiSeneHareket")), veri), s("turkce")));
    QVERIFY2(metin.sayfa(0).contains(harfler), qPrintable(metin.sayfa(0)));
    QVERIFY(metin.sayfa(0).contains(s("İĞNECİ ÜŞÜMEZ ÇÖL")));
    // A value is printed as it is: quotes stay, braces in the data are not read as tags.
    QVERIFY(metin.sayfa(0).contains(s("O'Neil Cad. {{CariKod}} No:5")));
    // The template's own texts too.
    QVERIFY(metin.sayfa(0).contains(s("Açıklama")));
    QVERIFY(metin.sayfa(0).contains(s("Borç")));
}

void TestRapor::tutarYaziylaBasilir()
{
    const db::RowSet satirlar = hareketler(s("B0001"), s("B0002"));
    double borc = 0;
    for (int r = 0; r < satirlar.rowCount(); ++r)
        borc += satirlar.real(r, s("BORC"));
    // The amount in words may wrap in the summary, so it has to be long enough to be a real check
    // of the whole text.
    const QString yazi = s("YALNIZ : ") + TutarYaziyla(borc, 0);
    QVERIFY(yazi.size() > 20);
    RaporVerisi veri = ornekVerisi(satirlar);
    veri.degisken(s("YaziIle"), yazi);
    const PdfMetni metin = PdfMetni::oku(pdf(Rapor(Sablon::yukle(s("ornek")), veri), s("yaziile")));
    // Both sides are flattened, because the reader breaks a wrapped text into separate lines with
    // layout blanks.
    const QString son = PdfMetni::sade(metin.sayfa(metin.sayfaSayisi() - 1));
    QVERIFY2(son.contains(PdfMetni::sade(yazi)), qPrintable(yazi));
}

// A description too long for its column wraps; its band grows, so the same rows need more room.
void TestRapor::uzayanMetinSatiriBuyutur()
{
    // Long enough to exceed the description column, so the band has to grow to hold the wrapped
    // lines.
    const QString ek = s(" - bu açıklama sütuna sığmayacak kadar uzundur ve satırın yüksekliğini artırarak alt satıra "
                         "kaydırılmalıdır");
    const Sablon sablon = Sablon::yukle(s("ornek"));
    const Rapor kisa(sablon, ornekVerisi(hareketler(s("B0001"), s("B0003"))));
    const db::RowSet uzunSatirlar = hareketler(s("B0001"), s("B0003"), {}, ek);
    const Rapor uzun(sablon, ornekVerisi(uzunSatirlar));
    // Both reports use the same rows apart from the suffix, so extra pages can only come from
    // taller bands.
    QVERIFY2(uzun.sayfaSayisi() > kisa.sayfaSayisi(),
             qPrintable(QStringLiteral("%1 %2").arg(uzun.sayfaSayisi()).arg(kisa.sayfaSayisi())));
    const PdfMetni metin = PdfMetni::oku(pdf(uzun, s("uzun")));
    // Every word is printed; the text's end is on a line of its own below the row's other columns.
    const QString ilkSayfa = metin.sayfa(0);
    const QStringList sozcukler = ek.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &sozcuk : sozcukler)
        QVERIFY2(ilkSayfa.contains(sozcuk), qPrintable(sozcuk));
    const QString ilkBelge = uzunSatirlar.text(0, s("BELGE_NO"));
    // Every row gets the suffix, so the first match on page 0 is the first row's wrapped tail.
    const QStringList sonlar = metin.satirlar(0, s("kaydırılmalıdır"));
    QVERIFY(!sonlar.isEmpty());
    // The tail's line lacks the first row's document number, so the text wrapped below the row's
    // other columns instead of overflowing beside them.
    QVERIFY(!sonlar.first().contains(ilkBelge));
    // The row's own line still carries the start of its description, here its first 12 characters.
    QVERIFY(metin.satirlar(0, ilkBelge).first().contains(uzunSatirlar.text(0, s("ACIKLAMA")).left(12)));
}

void TestRapor::eksikAdHatasi_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("sablon");
    QTest::addColumn<QString>("ad");
    // Each case names a different kind of lookup: a data band field, a group field, a source name,
    // a variable, and a field of a second source.
    QTest::newRow("veri bandının alanı") << s("alan") << s("ornek") << s("BORC");
    QTest::newRow("grup alanı") << s("grup") << s("ornek") << s("AY");
    QTest::newRow("veri kaynağı") << s("kaynak") << s("ornek") << s("hareketler");
    QTest::newRow("değişken") << s("degisken") << s("OncekiSeneHareket") << s("CariKod");
    QTest::newRow("başka kaynağın alanı") << s("baskaKaynak") << s("FaturaReport") << s("KDV");
}

// A name the data lacks stops the report before any page is drawn, with the name, the template
// file and the line that asks for it.
void TestRapor::eksikAdHatasi()
{
    QFETCH(QString, durum);
    QFETCH(QString, sablon);
    QFETCH(QString, ad);
    RaporVerisi veri;
    // The data band's field and the group's field are both removed by dropping that column from
    // the SQL.
    if (durum == QLatin1String("alan") || durum == QLatin1String("grup")) {
        veri = ornekVerisi(hareketler(s("B0001"), s("B0001"), ad));
    } else if (durum == QLatin1String("kaynak")) {
        // The rows are correct, but they are registered under a name the template does not ask
        // for.
        veri.kaynak(s("hareketlerx"), hareketler(s("B0001"), s("B0001")));
    } else if (durum == QLatin1String("degisken")) {
        // Copies the complete statement data except the one variable being tested, so nothing else
        // can be the cause of the error.
        RaporVerisi tam = ekstreVerisi(2);
        for (const auto &k : tam.kaynaklar())
            veri.kaynak(k.ad, k.satirlar);
        for (const auto &d : tam.degiskenler()) {
            if (d.ad != ad)
                veri.degisken(d.ad, d.deger);
        }
    } else {
        // The invoice head lacks the named column, while the line items and the variable are
        // complete.
        veri.kaynak(s("frxSiparis"), faturaBasi(ad))
            .kaynak(s("frxSiparisDetay"), faturaKalemleri())
            .degisken(s("YaziIle"), s("YALNIZ : BİR TL"));
    }
    try {
        // The error is expected from the constructor alone, before pdfYaz is ever called.
        Rapor rapor(Sablon::yukle(sablon), veri);
        QFAIL("no error");
    } catch (const RaporHatasi &hata) {
        QCOMPARE(hata.tur(), RaporHatasi::Tur::Veri);
        // The name must appear in single quotes, so a bare substring of some other word in the
        // message cannot satisfy the check.
        QVERIFY2(hata.mesaj().contains(QLatin1Char('\'') + ad + QLatin1Char('\'')), qPrintable(hata.mesaj()));
        QVERIFY2(hata.mesaj().contains(sablon + QStringLiteral(".xml")), qPrintable(hata.mesaj()));
        const int satir = hataSatiri(hata.mesaj());
        // The line reported must be one in the template that actually mentions the name. An
        // unreadable line number gives -1 and an empty line, so this check fails.
        QVERIFY2(sablonSatiri(sablon, satir).contains(ad),
                 qPrintable(hata.mesaj() + QLatin1Char('\n') + sablonSatiri(sablon, satir)));
    }
}

void TestRapor::bozukSablonHatasi_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("satir");
    QTest::addColumn<QString>("parca");

    const QString bas = s("<rapor ad=\"bozuk\">\n<veri kaynak=\"v\" yukseklik=\"5\">\n");
    const QString son = s("\n</veri>\n</rapor>\n");
    QTest::newRow("kapanmayan eleman")
        << bas + s("<metin sol=\"0\" ust=\"0\" genislik=\"10\" yukseklik=\"5\">x\n</veri>\n</rapor>") << 4
        << s("satır 4");
    QTest::newRow("bilinmeyen eleman") << bas + s("<metinn sol=\"0\"/>") + son << 3 << s("<metinn>");
    QTest::newRow("sayı olmayan ölçü")
        << bas + s("<metin sol=\"0\" ust=\"0\" genislik=\"on\" yukseklik=\"5\">x</metin>") + son << 3
        << s("'genislik' bir sayı olmalı");
    QTest::newRow("bilinmeyen özellik") << bas + s("<metin genislik=\"10\" yukseklik=\"5\" hizaa=\"sag\">x</metin>") +
                                               son
                                        << 3 << s("bilinmeyen özellik 'hizaa'");
    QTest::newRow("eksik ölçü") << bas + s("<metin sol=\"0\" ust=\"0\" genislik=\"10\">x</metin>") + son << 3
                                << s("'yukseklik' özelliği eksik");
    QTest::newRow("kapanmayan bölüm") << bas + s("<metin genislik=\"10\" yukseklik=\"5\">{{#KOSUL}}Koşul</metin>") + son
                                      << 3 << s("KOSUL");
    QTest::newRow("kapanmayan etiket") << bas + s("<metin genislik=\"10\" yukseklik=\"5\">{{KOSUL</metin>") + son << 3
                                       << s("kapanmıyor");
    QTest::newRow("yarım ifade") << bas + s("<metin genislik=\"10\" yukseklik=\"5\">{{TOPLAM(BORC}}</metin>") + son << 3
                                 << s("')' bekleniyordu");
    QTest::newRow("bilinmeyen işlev") << bas + s("<metin genislik=\"10\" yukseklik=\"5\">{{TOPLA(BORC)}}</metin>") + son
                                      << 3 << s("bilinmeyen işlev TOPLA");
    // A third word that is not a scope is rejected as a wrong argument count for TOPLAM.
    QTest::newRow("bilinmeyen kapsam")
        << bas + s("<metin genislik=\"10\" yukseklik=\"5\">{{TOPLAM(BORC, yil)}}</metin>") + son << 3
        << s("TOPLAM 1 bağımsız değişken");
    QTest::newRow("parça etiketi") << bas + s("<metin genislik=\"10\" yukseklik=\"5\">{{> alt}}</metin>") + son << 3
                                   << s("desteklenmiyor");
    QTest::newRow("ikinci veri bandı") << bas + s("</veri>\n<veri kaynak=\"v\" yukseklik=\"5\">") + son << 4
                                       << s("ikinci kez");
    QTest::newRow("kaynaksız veri bandı")
        << s("<rapor>\n<veri yukseklik=\"5\"/>\n</rapor>") << 2 << s("'kaynak' özelliği eksik");
    QTest::newRow("yanlış renk") << bas + s("<cizgi genislik=\"10\" renk=\"mavimsi\"/>") + son << 3
                                 << s("'renk' bir renk olmalı");
    QTest::newRow("yanlış seçenek") << bas + s("<metin genislik=\"10\" yukseklik=\"5\" hiza=\"ortada\">x</metin>") + son
                                    << 3 << s("'hiza' şunlardan biri olmalı");
    QTest::newRow("olmayan resim") << bas + s("<resim genislik=\"10\" yukseklik=\"5\" dosya=\"yok.png\"/>") + son << 3
                                   << s("resim dosyası okunamadı");
    QTest::newRow("kök eleman") << s("<report>\n</report>") << 1 << s("kök eleman <rapor> olmalı");
    QTest::newRow("sayfaya sığmayan bantlar")
        << s("<rapor>\n<sayfaBasligi yukseklik=\"200\"/>\n<sayfaAltligi yukseklik=\"80\"/>\n</rapor>") << 1
        << s("sığmıyor");
}

void TestRapor::bozukSablonHatasi()
{
    QFETCH(QString, xml);
    QFETCH(int, satir);
    QFETCH(QString, parca);
    try {
        Sablon::metinden(xml.toUtf8(), s("bozuk.xml"));
        QFAIL("no error");
    } catch (const RaporHatasi &hata) {
        // Sablon and Veri are separate kinds, so callers can tell a broken template apart from
        // incomplete data.
        QCOMPARE(hata.tur(), RaporHatasi::Tur::Sablon);
        QVERIFY2(hata.mesaj().contains(s("bozuk.xml")), qPrintable(hata.mesaj()));
        QCOMPARE(hataSatiri(hata.mesaj()), satir);
        QVERIFY2(hata.mesaj().contains(parca), qPrintable(hata.mesaj()));
    }
}

void TestRapor::degerMetni_data()
{
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<QString>("bicim");
    QTest::addColumn<QString>("beklenen");
    // The part after ';' formats negatives; output uses '.' for thousands and ',' for decimals.
    QTest::newRow("para") << QVariant(1234.5) << s(",0.00;-,0.00") << s("1.234,50");
    QTest::newRow("para eksi") << QVariant(-0.5) << s(",0.00;-,0.00") << s("-0,50");
    // With this format a zero prints as an empty string, not as 0.
    QTest::newRow("toplam biçimi sıfır") << QVariant(0.0) << s("#,###.##") << QString();
    QTest::newRow("tam sayı biçimsiz") << QVariant(qint64(42)) << QString() << s("42");
    QTest::newRow("kesir biçimsiz") << QVariant(2.5) << QString() << s("2,5");
    // A text that reads as a number is formatted as a number; the next row shows that any other
    // text passes through unchanged.
    QTest::newRow("sayı metni") << QVariant(s("1234.5")) << s(",0.00") << s("1.234,50");
    QTest::newRow("sayı olmayan metin") << QVariant(s("ABC")) << s(",0.00") << s("ABC");
    QTest::newRow("tarih") << QVariant(QDate(2025, 3, 7)) << QString() << s("07.03.2025");
    QTest::newRow("tarih biçimli") << QVariant(QDate(2025, 3, 7)) << s("d mmmm yyyy") << s("7 Mart 2025");
    QTest::newRow("ISO tarih metni") << QVariant(s("2025-03-07")) << QString() << s("07.03.2025");
    QTest::newRow("ISO tarih saat metni") << QVariant(s("2025-03-07 14:05:00")) << QString() << s("07.03.2025 14:05");
    QTest::newRow("saat biçimi") << QVariant(s("2025-03-07 14:05:00")) << s("hh:nn") << s("14:05");
    // A number format on a date is ignored, and the date prints in its default form.
    QTest::newRow("tarihe sayı biçimi") << QVariant(QDate(2025, 3, 7)) << s(",0.00") << s("07.03.2025");
    QTest::newRow("tarih gibi olmayan metin") << QVariant(s("2025-03")) << QString() << s("2025-03");
    // An empty QVariant prints as empty text under any format.
    QTest::newRow("NULL") << QVariant() << s(",0.00") << QString();
}

void TestRapor::degerMetni()
{
    QFETCH(QVariant, deger);
    QFETCH(QString, bicim);
    QFETCH(QString, beklenen);
    QCOMPARE(rapor::degerMetni(deger, bicim), beklenen);
}

void TestRapor::sablonlarProgramda_data()
{
    QTest::addColumn<QString>("ad");
    QTest::addColumn<int>("kagit");
    QTest::addColumn<int>("yon");
    QTest::newRow("ornek") << s("ornek") << int(Kagit::A4) << int(Yon::Dikey);
    QTest::newRow("ekstre") << s("OncekiSeneHareket") << int(Kagit::A4) << int(Yon::Dikey);
    QTest::newRow("yaşlandırma") << s("YaslandirmaReport") << int(Kagit::A4) << int(Yon::Dikey);
    QTest::newRow("kontrol fişi") << s("SiparisReport") << int(Kagit::A4) << int(Yon::Dikey);
    QTest::newRow("fatura") << s("FaturaReport") << int(Kagit::A4) << int(Yon::Dikey);
    QTest::newRow("makbuz") << s("Makbuz") << int(Kagit::A5) << int(Yon::Yatay);
}

// Every template is compiled into the program and reads without an error; a file with the same
// text reads the same from a path.
void TestRapor::sablonlarProgramda()
{
    QFETCH(QString, ad);
    QFETCH(int, kagit);
    QFETCH(int, yon);
    const Sablon sablon = Sablon::yukle(ad);
    // sablon.ad is expected to equal the resource name passed in.
    QCOMPARE(sablon.ad, ad);
    QCOMPARE(int(sablon.kagit), kagit);
    QCOMPARE(int(sablon.yon), yon);
    // The template's pictures are read from the folder it is in.
    const QStringList dosyalar = QDir(s(":/raporlar")).entryList(QDir::Files);
    for (const QString &dosya : dosyalar) {
        // QFile::copy does not overwrite, and this slot runs once per data row, so an earlier copy
        // has to be removed first.
        QFile::remove(m_klasor.filePath(dosya));
        QVERIFY(QFile::copy(s(":/raporlar/") + dosya, m_klasor.filePath(dosya)));
    }
    const Sablon dosyadan = Sablon::yukle(m_klasor.filePath(ad + QStringLiteral(".xml")));
    QCOMPARE(dosyadan.ad, ad);
    // kaynakAdi keeps only the file name, not the folder, which is how error messages name the
    // template.
    QCOMPARE(dosyadan.kaynakAdi, ad + QStringLiteral(".xml"));
}

void TestRapor::yaslandirmaRaporu()
{
    // GUN counts the days from the due date to a fixed day, and TOPLAM is a running sum, so the
    // last row carries the total.
    const db::RowSet satirlar =
        m_db->satirlar(s("SELECT TARIH, BELGE_NO AS FISNO, ACIKLAMA, VADE_TARIHI AS VADE, BORC AS TUTAR, 0 AS ADAT, "
                         "CAST(julianday('2025-03-17') - julianday(VADE_TARIHI) AS INTEGER) AS GUN, "
                         "SUM(BORC) OVER (ORDER BY TARIH, INCKEYNO) AS TOPLAM "
                         "FROM TBLCAHAR WHERE CARI_KOD = 'B0008' AND BORC > 0 ORDER BY TARIH, INCKEYNO"));
    QVERIFY(satirlar.rowCount() > 3);
    const double toplam = satirlar.real(satirlar.rowCount() - 1, s("TOPLAM"));
    RaporVerisi veri;
    veri.kaynak(s("frxCariHareket"), satirlar)
        .degisken(s("FirmaUnvan"), s("TEVRA OTOMOTİV SAN. TİC. LTD.ŞTİ."))
        .degisken(s("CariKod"), s("B0008"))
        .degisken(s("CariIsim"), s("GECİKEN BAYİ"))
        .degisken(s("CariAdres"), s("Adres"))
        .degisken(s("CariIL"), s("ANKARA"))
        .degisken(s("CariILCE"), s("Çankaya"))
        .degisken(s("CariTEL"), s("0312"))
        .degisken(s("KOSUL"), s("K30"))
        .degisken(s("CariGun"), 47)
        .degisken(s("BorcToplami"), toplam)
        .degisken(s("OdemeTarihi"), QDate(2025, 2, 28));
    const PdfMetni metin = PdfMetni::oku(pdf(Rapor(Sablon::yukle(s("YaslandirmaReport")), veri), s("yaslandirma")));
    const QString son = metin.sayfa(metin.sayfaSayisi() - 1);
    QVERIFY(metin.sayfa(0).contains(s("Koşul :")));
    QVERIFY(metin.sayfa(0).contains(s("K30")));
    // first() assumes the line exists; a missing line makes the test abort here instead of
    // reporting a mismatch.
    QCOMPARE(metin.satirlar(metin.sayfaSayisi() - 1, s("Toplam Gecikme Günü")).first().simplified(),
             s("Toplam Gecikme Günü : 47"));
    QCOMPARE(metin.satirlar(metin.sayfaSayisi() - 1, s("Kabul Edilebilir")).first().simplified(),
             s("Kabul Edilebilir Ödeme Tarihi : 28.02.2025"));
    QVERIFY2(son.contains(para(toplam)), qPrintable(para(toplam)));
    // The dataset's TOPLAM field is printed as a field although TOPLAM is also the sum function.
    QVERIFY(metin.sayfa(0).contains(para(satirlar.real(0, s("TOPLAM")))));
}

void TestRapor::kontrolFisi()
{
    const db::RowSet kalemler =
        m_db->satirlar(s("SELECT h.STOK_KODU, s.URETICI_KODU, s.STOK_ADI, s.MARKA, h.STHAR_GCMIK, 'A-01' AS RAF_KODU, "
                         "'Acil gönderilecek' AS SATIRNOT, h.STHAR_GCMIK + 10 AS BAKIYE "
                         "FROM TBLSTHAR h JOIN TB_STOKSABIT s ON s.STOK_KODU = h.STOK_KODU "
                         "WHERE h.STHAR_CARIKOD = 'B0001' ORDER BY h.STOK_KODU"));
    // The number of rows is fixed by the reference data; the final check counts the note on every
    // row against it.
    QCOMPARE(kalemler.rowCount(), 60);
    const db::RowSet bas = m_db->satirlar(s(
        "SELECT 'IRS000000000001' AS FATIRS_NO, cari_kod AS CARI_KODU, '2025-03-17' AS TARIH, cari_isim AS CARI_ISIM, "
        "ilce || ' / ' || il AS CARI_ILILCE, adres1 AS CARI_ADRES, tel1 AS CARI_TEL, PLASIYER_KODU, "
        "'Not dört' AS ACIK4, 'Not sekiz' AS ACIK8, 'Not dokuz' AS ACIK9, 'Not on' AS ACIK10 "
        "FROM TB_CARISABIT WHERE cari_kod = 'B0001'"));
    RaporVerisi veri;
    veri.kaynak(s("frxIrsaliye"), bas)
        .kaynak(s("frxIrsaliyeDetay"), kalemler)
        .degisken(s("SiparisNumaralari"), s("S00005001 S00005002"))
        .degisken(s("SiparisTarihi"), QDateTime(QDate(2025, 3, 14), QTime(9, 45)))
        .degisken(s("Yazdiran"), s("MERKEZ"));
    const Rapor rapor(Sablon::yukle(s("SiparisReport")), veri);
    // At least two pages, so the per-page header check covers a repeated page header.
    QVERIFY(rapor.sayfaSayisi() >= 2);
    const PdfMetni metin = PdfMetni::oku(pdf(rapor, s("kontrol")));
    // The reader joins the letters of the spaced-out title and the blanks before the colons.
    for (int i = 0; i < metin.sayfaSayisi(); ++i) {
        const QString sayfa = PdfMetni::sade(metin.sayfa(i));
        QVERIFY(sayfa.contains(s("SİPARİŞ KONTROL FİŞİ")));
        QVERIFY(sayfa.contains(s("PLASİYER : ") + bas.text(0, s("PLASIYER_KODU"))));
        QVERIFY(sayfa.contains(s("SİPARİŞLER : S00005001 S00005002")));
        QVERIFY(sayfa.contains(s("Stok Kodu Miktar Stok Adı")));
        QVERIFY(sayfa.contains(QStringLiteral("Sayfa %1 / %2").arg(i + 1).arg(metin.sayfaSayisi())));
    }
    // These fields are checked only on the first page.
    QVERIFY(PdfMetni::sade(metin.sayfa(0)).contains(s("SAAT : 09:45")));
    QVERIFY(PdfMetni::sade(metin.sayfa(0)).contains(s("TARİH : 17.03.2025")));
    const QString son = metin.sayfa(metin.sayfaSayisi() - 1);
    QVERIFY(son.contains(s("NOTLAR:")));
    QVERIFY(son.contains(s("Not sekiz")));
    // Counting across all pages checks that no row is lost or printed twice at a page break.
    QCOMPARE(metin.tumu().count(s("Acil gönderilecek")), 60);
}

void TestRapor::faturaIskontoVeYaziIle()
{
    const db::RowSet bas = faturaBasi();
    const db::RowSet kalemler = faturaKalemleri();
    const QString yazi = s("YALNIZ : ") + TutarYaziyla(1250.5, 0);
    RaporVerisi veri;
    veri.kaynak(s("frxSiparis"), bas).kaynak(s("frxSiparisDetay"), kalemler).degisken(s("YaziIle"), yazi);
    const PdfMetni metin = PdfMetni::oku(pdf(Rapor(Sablon::yukle(s("FaturaReport")), veri), s("fatura")));
    // Five lines are expected to fit on one page, which the page number check below also relies
    // on.
    QCOMPARE(metin.sayfaSayisi(), 1);
    const QString sayfa = metin.sayfa(0);
    // The first discount is STHAR_SATISK × 100 000: 0.1 prints as 10.000,00.
    QCOMPARE(sayfa.count(s("10.000,00")), 5);
    QVERIFY(PdfMetni::sade(sayfa).contains(PdfMetni::sade(yazi)));
    QVERIFY(sayfa.contains(s("F00000000001234")));
    QVERIFY(sayfa.contains(s("10.03.2025")));
    // section(' ', -3) keeps the last three blank-separated words, so whatever precedes "TOPLAM :"
    // on that line is ignored.
    QCOMPARE(metin.satirlar(0, s("GENEL TOPLAM")).first().simplified().section(QLatin1Char(' '), -3),
             s("TOPLAM : 1.250,50"));
    QVERIFY(sayfa.contains(s("P09-FROI")));
    QVERIFY(sayfa.contains(s("Sayfa 1 / 1")));
}

// The receipt prints one row of its source on one A5 landscape page, all items on the page itself.
void TestRapor::makbuzA5Yatay()
{
    const db::RowSet makbuzlar = m_db->satirlar(
        s("SELECT '2025-03-15 11:20:00' AS ISLEMTARIHI, 'ISL-1' AS ISLEMNO, 'PRV-1' AS ONAYKODU, 'B0001' AS CARI_KOD, "
          "'Birinci' AS CARI_ISIM, 'AHMET YILMAZ' AS KARTUZERINDEKIISIM, '5400 **** **** 0001' AS KARTNO, 100.0 AS "
          "TUTAR, "
          "102.5 AS KOMISYONLUTUTAR, 1 AS TAKSITSAYISI, '10.0.0.1' AS IPADRES "
          "UNION ALL SELECT '2025-03-16 15:05:00', 'ISL-2', 'PRV-2', 'B0001', 'Birinci', 'AYŞE ÇELİK', "
          "'5400 **** **** 0002', 1234.5, 1265.36, 3, '10.0.0.2'"));
    RaporVerisi veri;
    // With the third argument 1, the page is expected to carry the second row's values and none of
    // the first row's.
    veri.kaynak(s("frxMakbuz"), makbuzlar, 1)
        .degisken(s("FirmaAdresi"), s("Organize Sanayi Bölgesi\nTel: 0232\nFaks: 0232"));
    const QString yol = pdf(Rapor(Sablon::yukle(s("Makbuz")), veri), s("makbuz"));
    const PdfMetni metin = PdfMetni::oku(yol);
    QCOMPARE(metin.sayfaSayisi(), 1);
    const QString sayfa = metin.sayfa(0);
    QVERIFY(sayfa.contains(s("Kredi Kartı Makbuzu")));
    QVERIFY(sayfa.contains(s("AYŞE ÇELİK")));
    QVERIFY(!sayfa.contains(s("AHMET YILMAZ")));
    QVERIFY(sayfa.contains(s("16.03.2025 15:05")));
    QVERIFY(sayfa.contains(s("1.234,50 TL")));
    QVERIFY(sayfa.contains(s("1.265,36 TL")));
    QVERIFY(PdfMetni::sade(sayfa).contains(
        s("Bu işlem ile 1.234,50 TL lik tutar 3 Taksit ile ilgili cari tarafından 10.0.0.2 Ip "
          "Adresinden Bağlanılarak")));
    QVERIFY(sayfa.contains(s("Organize Sanayi Bölgesi")));
    // "595 x 420 pts (A5)": A5, wider than high.
    const QString boy = PdfMetni::sayfaBoyu(yol);
    // The text before " pts" holds "width x height"; a landscape page has the first number larger
    // than the second.
    const QStringList olculer = boy.section(s(" pts"), 0, 0).split(s(" x "));
    QVERIFY2(boy.endsWith(s("(A5)")) && olculer.size() == 2 && olculer.at(0).toDouble() > olculer.at(1).toDouble(),
             qPrintable(boy));
}

void TestRapor::pdfYazilamazsaHata()
{
    const Rapor rapor(Sablon::yukle(s("OncekiSeneHareket")), ekstreVerisi(1));
    // The folders in this path do not exist inside the temporary folder, so writing the file has
    // to fail.
    const QString yol = m_klasor.filePath(s("olmayan/klasor/rapor.pdf"));
    try {
        rapor.pdfYaz(yol);
        QFAIL("no error");
    } catch (const RaporHatasi &hata) {
        // A failed write is its own kind, Cikti, and the message names the path that could not be
        // written.
        QCOMPARE(hata.tur(), RaporHatasi::Tur::Cikti);
        QVERIFY(hata.mesaj().contains(yol));
    }
}

// Creates the application object and runs every slot in order; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRapor)
#include "tst_rapor.moc"
