// The demo company's representative history: the web orders behind the last year's sales invoices
// and a few placed today (read after the invoices of demofatura.cpp and the demo orders, from what
// they wrote), the customers' catalogue searches of the last year, the bonus rates of one
// representative and the announcements for the representatives.

#include "companydb/demodata.h"
#include "companydb/sqlitefile.h"

#include "db/clock.h"

#include <QStringList>
#include <QTime>
#include <random>
#include <vector>

namespace companydb::detail {

namespace {

// The Turkish literals are UTF-8 in the source and are converted as such.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Turns minutes after midnight into a yyyy-MM-dd HH:mm:00 timestamp: 545 gives the day's date with
// 09:05:00.
QString an(const QDate &gun, int dakika)
{
    return gun.toString(Qt::ISODate) + QStringLiteral(" %1:%2:00")
                                           .arg(dakika / 60, 2, 10, QLatin1Char('0'))
                                           .arg(dakika % 60, 2, 10, QLatin1Char('0'));
}

// The minute of today a record may have at the latest: now, or the first minute when the clock is
// still before it.
int suAnkiDakika()
{
    // Minutes since midnight of the application clock's current time; 14:30 gives 870.
    const QTime t = db::Clock::now().time();
    return t.hour() * 60 + t.minute();
}

// An order head; its lines follow. Each transferred order has the ERP number W<14 digits>, counted
// on from those of the demo orders.
const char *const SiparisBasi = R"(INSERT INTO tb_siparis (cari_kodu, kayit_carikodu, tarih, plasiyermi, plasiyer_kodu,
    gonderen_id, terminal_no, kosul_kodu, siparis_not, brut_toplam, iskonto, kdv, genel_toplam, vade, SUBE_KODU,
    DEPO_KODU, SEVKTIPI, SEVKFIRMA, onaylanmis, onaylayan, onay_tarih, siparis_yanit, aktaran, entegre, entegre_no)
  VALUES (?1, ?1, ?2, ?3, ?4, ?5, 1, ?6, ?7, ?8, ?9, ?10, ?11, ?12, '0', 0, ?13, ?14, ?15, ?16, ?17, ?18, ?16, ?19, ?20))";

// The lines of a sales invoice as the lines of an order: quantities, prices and the two discounts of
// the customer's condition (the ERP keeps the first scaled down).
const char *const FaturaSatirlari = R"(INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, miktar,
    brutfiyat, netfiyat, kdv_orani, isk1, isk2, kayit_id)
  SELECT ?1, h.SIRA, ?2, h.STOK_KODU, h.STHAR_GCMIK, h.STHAR_BF, h.STHAR_NF, h.STHAR_KDV,
         round(h.STHAR_SATISK * 100000.0, 4), h.STHAR_SATISK2, ?3
  FROM TBLSTHAR h WHERE h.FISNO = ?4 AND h.STHAR_FTIRSIP = '1' AND h.SUBE_KODU = 0 ORDER BY h.SIRA)";

// An invoice head read from TBLFATUIRS and turned into an order; for today's orders only no, cari,
// tarih, plasiyer and kosul are filled, and the rest stay zero.
struct Fatura
{
    QString no;
    QString cari;
    QDate tarih;
    QString plasiyer;
    QString kosul;
    int vade = 0;
    double brut = 0;
    double iskonto = 0;
    double kdv = 0;
    double genel = 0;
};

void siparisleriYaz(SqliteFile &file, Zar &zar, const QDate &bugun)
{
    std::vector<Fatura> faturalar;
    {
        // Sales invoices (FTIRSIP '1') of branch 0 from the last 365 days, in date and then number
        // order, so the W numbers rise with the date; substr keeps the date part of TARIH.
        Statement s(file, R"(SELECT f.FATIRS_NO, f.CARI_KODU, substr(f.TARIH, 1, 10), c.PLASIYER_KODU, c.KOSUL_KODU,
            f.ODEMEGUNU, f.BRUTTUTAR, f.SAT_ISKT, f.KDV, f.GENELTOPLAM
          FROM TBLFATUIRS f JOIN TB_CARISABIT c ON c.cari_kod = f.CARI_KODU
          WHERE f.FTIRSIP = '1' AND f.SUBE_KODU = 0 AND f.TARIH >= ?1 ORDER BY f.TARIH, f.FATIRS_NO)");
        // The bound ISO string is compared as text, which orders like the dates it holds.
        s.bind(1, bugun.addDays(-365).toString(Qt::ISODate));
        while (s.next())
            faturalar.push_back({s.text(0), s.text(1), QDate::fromString(s.text(2), Qt::ISODate), s.text(3), s.text(4),
                                 int(s.int64(5)), s.real(6), s.real(7), s.real(8), s.real(9)});
        s.reset();
    }
    // Both statements are prepared once and rebound for every order, past and today's.
    Statement bas(file, SiparisBasi);
    Statement satirlar(file, FaturaSatirlari);
    // Incremented before use, so the first order gets W00000000100001.
    qint64 entegreNo = 100000;
    const QStringList sevkFirmalari = {u("ANLAŞMALI KARGO"), u("AMBAR")};
    for (const Fatura &f : faturalar) {
        // About one order in three was given through the representative.
        const bool plasiyerden = zar.olasilik(0.33);
        // Orders are placed between 08:00 and 11:00 on the invoice's day.
        const int dakika = zar.arasi(8 * 60, 11 * 60);
        // Back-dated orders are approved by MERKEZ 20 to 240 minutes after being placed, answered
        // with the invoice number and marked as transferred; gonderen_id is the representative
        // when he placed the order, otherwise the customer.
        bas.bind(1, f.cari)
            .bind(2, an(f.tarih, dakika))
            .bind(3, plasiyerden ? "E" : "H")
            .bind(4, plasiyerden ? f.plasiyer : QString(QLatin1String("")))
            .bind(5, plasiyerden ? f.plasiyer : f.cari)
            .bind(6, f.kosul)
            .bind(7, zar.olasilik(0.2) ? u("Acil gönderim rica olunur.") : QString(QLatin1String("")))
            .bind(8, f.brut)
            .bind(9, f.iskonto)
            .bind(10, f.kdv)
            .bind(11, f.genel)
            .bind(12, f.vade)
            .bind(13, zar.olasilik(0.75) ? "BVAR" : "BYOK")
            .bind(14, sevkFirmalari.at(zar.arasi(0, 1)))
            .bind(15, "E")
            .bind(16, "MERKEZ")
            .bind(17, an(f.tarih, dakika + zar.arasi(20, 240)))
            .bind(18, u("Faturalandı: ") + f.no)
            .bind(19, "E")
            .bind(20, QStringLiteral("W%1").arg(++entegreNo, 14, 10, QLatin1Char('0')))
            .run();
        // The head's row id becomes the siparis_no of its lines, so this must run right after the
        // head's insert; the lines are the invoice's TBLSTHAR rows, chosen by FISNO.
        satirlar.bind(1, file.lastInsertRowId())
            .bind(2, f.cari)
            .bind(3, plasiyerden ? f.plasiyer : f.cari)
            .bind(4, f.no)
            .run();
    }

    // Today: each representative's customer in good standing with the highest code orders again what
    // his last invoice held; the orders wait for approval.
    std::vector<Fatura> bugunku;
    {
        // For each representative, the highest-coded customer with an empty state and B2B access,
        // with his latest sales invoice by date and number; if that invoice is not of branch 0 the
        // join drops the customer, and customers without a representative are left out.
        Statement s(file, R"(SELECT f.FATIRS_NO, f.CARI_KODU, c.PLASIYER_KODU, c.KOSUL_KODU
          FROM TB_CARISABIT c
          JOIN TBLFATUIRS f ON f.CARI_KODU = c.cari_kod AND f.FTIRSIP = '1' AND f.SUBE_KODU = 0
          WHERE c.cari_kod = (SELECT max(d.cari_kod) FROM TB_CARISABIT d WHERE d.PLASIYER_KODU = c.PLASIYER_KODU
                                AND d.cari_durumu = '' AND d.B2B_AKTIF = 1)
            AND c.PLASIYER_KODU <> ''
            AND f.FATIRS_NO = (SELECT g.FATIRS_NO FROM TBLFATUIRS g WHERE g.CARI_KODU = c.cari_kod AND g.FTIRSIP = '1'
                               ORDER BY g.TARIH DESC, g.FATIRS_NO DESC LIMIT 1)
          ORDER BY c.PLASIYER_KODU)");
        while (s.next())
            bugunku.push_back({s.text(0), s.text(1), bugun, s.text(2), s.text(3)});
        s.reset();
    }
    // Totals come from the copied lines: brut sums quantity times gross price, kdv adds the VAT of
    // each rounded net line, genel is net plus VAT; two pieces at net 50 with 20 percent VAT give
    // 100 net, 20 VAT and 120 in total.
    Statement toplam(file, R"(UPDATE tb_siparis SET
        brut_toplam = (SELECT round(sum(miktar * brutfiyat), 2) FROM tb_siparisdetay WHERE siparis_no = ?1),
        kdv = (SELECT round(sum(round(miktar * netfiyat, 2) * kdv_orani / 100.0), 2) FROM tb_siparisdetay
               WHERE siparis_no = ?1),
        genel_toplam = (SELECT round(sum(round(miktar * netfiyat, 2) * (1.0 + kdv_orani / 100.0)), 2)
                        FROM tb_siparisdetay WHERE siparis_no = ?1)
      WHERE siparis_no = ?1)");
    // The discount is gross minus net, read from the totals just written, so it must run after
    // toplam: gross 125, total 120 and VAT 20 give 25.
    Statement iskonto(file, "UPDATE tb_siparis SET iskonto = round(brut_toplam - genel_toplam + kdv, 2) "
                            "WHERE siparis_no = ?1");
    // Read once, so all of today's orders are timed from the same minute.
    const int simdi = suAnkiDakika();
    for (size_t i = 0; i < bugunku.size(); ++i) {
        const Fatura &f = bugunku[i];
        // Every order at an odd index comes through the representative.
        const bool plasiyerden = i % 2 == 1;
        // Today's orders are written unapproved, with no approver, a null approval time and no ERP
        // number, and with zero amounts that toplam and iskonto then fill in from the lines.
        bas.bind(1, f.cari)
            .bind(2, an(bugun, qMax(0, simdi - 7 * int(i + 1))))
            .bind(3, plasiyerden ? "E" : "H")
            .bind(4, plasiyerden ? f.plasiyer : QString(QLatin1String("")))
            .bind(5, plasiyerden ? f.plasiyer : f.cari)
            .bind(6, f.kosul)
            .bind(7, QString(QLatin1String("")))
            .bind(8, 0.0)
            .bind(9, 0.0)
            .bind(10, 0.0)
            .bind(11, 0.0)
            .bind(12, 0)
            .bind(13, "BVAR")
            .bind(14, sevkFirmalari.at(0))
            .bind(15, "H")
            .bind(16, QString(QLatin1String("")))
            .bindNull(17)
            .bind(18, QString(QLatin1String("")))
            .bind(19, "H")
            .bind(20, QString(QLatin1String("")))
            .run();
        const qint64 no = file.lastInsertRowId();
        satirlar.bind(1, no).bind(2, f.cari).bind(3, plasiyerden ? f.plasiyer : f.cari).bind(4, f.no).run();
        toplam.bind(1, no).run();
        iskonto.bind(1, no).run();
    }
}

// The catalogue searches of every customer over the last year, a few a week, some today: quick
// searches by a product's code, a supplier with a main category, a vehicle; how many products each
// found.
void aramalariYaz(SqliteFile &file, Zar &zar, const QDate &bugun)
{
    QStringList kodlar;
    {
        // Up to 400 producer codes in product order serve as quick-search terms.
        Statement s(file, "SELECT URETICI_KODU FROM TB_STOKSABIT WHERE URETICI_KODU <> '' ORDER BY STOK_ID LIMIT 400");
        while (s.next())
            kodlar << s.text(0);
        s.reset();
    }
    QStringList markalar;
    {
        Statement s(file, "SELECT MARKA FROM TB_TEDARIKCI ORDER BY MARKA");
        while (s.next())
            markalar << s.text(0);
        s.reset();
    }
    QStringList cariler;
    {
        // Only customers with B2B access get searches.
        Statement s(file, "SELECT cari_kod FROM TB_CARISABIT WHERE B2B_AKTIF = 1 ORDER BY cari_kod");
        while (s.next())
            cariler << s.text(0);
        s.reset();
    }
    // Without codes or suppliers no search can be built, so none are written.
    if (kodlar.isEmpty() || markalar.isEmpty())
        return;
    const QStringList kelimeler = {u("FREN BALATASI"), u("YAĞ FİLTRESİ"), u("AMORTİSÖR"),  u("DEBRİYAJ SETİ"),
                                   u("TRİGER SETİ"),   u("BUJİ"),         u("SU POMPASI"), u("ROT BAŞI")};
    const QStringList gruplar = {u("FREN SİSTEMİ"), u("FİLTRELER"), u("SÜSPANSİYON"), u("MOTOR")};
    Statement arama(file, "INSERT INTO TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, KAYIT_ZAMANI) "
                          "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    const int simdi = suAnkiDakika();
    const auto yaz = [&](const QString &cari, const QDate &gun, int dakika) {
        QString kisit;
        int sonuc = 0;
        // Values below 5 give a search by product code, 5 to 7 a keyword with a supplier, and the
        // rest a supplier with a main category; each kind draws its own range of result counts.
        const int tur = zar.arasi(0, 9);
        if (tur < 5) {
            kisit = u("[Hızlı Arama]->{") + kodlar.at(zar.arasi(0, int(kodlar.size()) - 1)) + QStringLiteral("} ");
            // A code search finds nothing one time in ten, otherwise 1 to 4 products.
            sonuc = zar.olasilik(0.1) ? 0 : zar.arasi(1, 4);
        } else if (tur < 8) {
            kisit = u("[Hızlı Arama]->{") + kelimeler.at(zar.arasi(0, int(kelimeler.size()) - 1)) +
                    u("} [Tedarikçi]->{") + markalar.at(zar.arasi(0, int(markalar.size()) - 1)) + QStringLiteral("} ");
            sonuc = zar.arasi(0, 60);
        } else {
            kisit = u("[Tedarikçi]->{") + markalar.at(zar.arasi(0, int(markalar.size()) - 1)) +
                    u("} [Ana Ürün Grubu]->{") + gruplar.at(zar.arasi(0, int(gruplar.size()) - 1)) +
                    QStringLiteral("} ");
            sonuc = zar.arasi(5, 400);
        }
        arama.bind(1, cari)
            .bind(2, zar.olasilik(0.8) ? 1 : 2)
            .bind(3, kisit)
            .bind(4, sonuc)
            .bind(5, double(zar.arasi(0, 30)))
            .bind(6, an(gun, dakika))
            .run();
    };
    for (const QString &cari : std::as_const(cariler)) {
        // From about a year ago, shifted by up to 3 days, a search day every 2 to 6 days until
        // before today, with 1 to 3 searches between 08:00 and 18:59.
        for (QDate gun = bugun.addDays(-365 + zar.arasi(0, 3)); gun < bugun; gun = gun.addDays(zar.arasi(2, 6))) {
            const int adet = zar.arasi(1, 3);
            for (int a = 0; a < adet; ++a)
                yaz(cari, gun, zar.arasi(8 * 60, 19 * 60 - 1));
        }
        // About half the customers also search today, 5 to 120 minutes before now, clamped at
        // midnight.
        if (zar.olasilik(0.5))
            yaz(cari, bugun, qMax(0, simdi - zar.arasi(5, 120)));
    }
}

// Five announcements placed relative to today, with no draws.
void bildirimleriYaz(SqliteFile &file, const QDate &bugun)
{
    Statement b(file, "INSERT INTO TB_PLSBILDIRIM (BASLIK, ACIKLAMA, BASLAMA, BITIS, KAYIT_ZAMANI) "
                      "VALUES (?1, ?2, ?3, ?4, ?5)");
    const struct
    {
        const char *baslik;
        const char *aciklama;
        // bas and bit are days from today: -30 to 45 is running, -90 to -60 has ended, 20 to 50
        // has not begun; each is recorded at 09:00 of its first day.
        int bas;
        int bit;
    } satirlar[] = {
        {"Yıl sonu prim kampanyası",
         "Ay sonuna kadar yapılan tahsilatlarda prim oranı %0,5 yerine %1 olarak uygulanacaktır.", -30, 45},
        {"Fren grubu ürünlerinde fiyat değişikliği",
         "Pazartesi gününden itibaren fren balatası ve disklerinde liste fiyatları %6 artmaktadır; "
         "müşterilerinizi bilgilendiriniz.",
         -7, 30},
        {"Bölge toplantısı",
         "Bölge sorumlularının katılımıyla aylık değerlendirme toplantısı Cuma 09:30'da merkez "
         "ofiste yapılacaktır.",
         -1, 10},
        {"Sayım nedeniyle sevkiyat yapılmayacak", "Yıl sonu sayımı nedeniyle iki gün sevkiyat yapılmayacaktır.", -90,
         -60},
        {"Yeni tedarikçi tanıtımı", "Yeni tedarikçimizin ürünleri kataloğa eklenecektir.", 20, 50},
    };
    for (const auto &s : satirlar)
        b.bind(1, u(s.baslik))
            .bind(2, u(s.aciklama))
            .bind(3, bugun.addDays(s.bas).toString(Qt::ISODate))
            .bind(4, bugun.addDays(s.bit).toString(Qt::ISODate))
            .bind(5, an(bugun.addDays(s.bas), 9 * 60))
            .run();
}

// The sales delivery notes of the ERP orders' deliveries: each order delivered in part so far went
// out on one delivery note two days after the order (heads and their extra fields). Those of the
// last sixty days are not invoiced yet (TIPI 2, open): the representatives' pending delivery notes.
void irsaliyeleriYaz(SqliteFile &file, const QDate &bugun)
{
    // Today's ISO date replaces each {BUGUN} in the SQL text.
    const QString gun = bugun.toString(Qt::ISODate);
    // One delivery note per ERP order and customer (STHAR_ACIKLAMA holds the customer code), built
    // from outgoing lines with a quantity in FIRMA_DOVTUT whose date plus two days has come; the
    // number keeps the order number's digits after its first character, so W00000000100001 becomes
    // I00000000100001. It is dated two days after the first line, TIPI 2 within the last 60 days
    // and 1 before, and applies a flat 20 percent VAT to the net; rows breaking a uniqueness
    // constraint are skipped.
    file.exec(QStringLiteral(R"(INSERT OR IGNORE INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH,
        TIPI, BRUTTUTAR, SAT_ISKT, KDV, GENELTOPLAM, KDV_DAHILMI, KOD1, ACIKLAMA, KAYITTARIHI, KOSULKODU,
        FATKALEM_ADEDI, PLA_KODU)
      SELECT 0, '3', printf('I%014d', CAST(substr(t.FISNO, 2) AS INTEGER)), t.STHAR_ACIKLAMA, datetime(date(min(t.STHAR_TARIH), '+2 days')),
             CASE WHEN date(min(t.STHAR_TARIH), '+2 days') >= date('{BUGUN}', '-60 days') THEN 2 ELSE 1 END,
             round(sum(t.FIRMA_DOVTUT * t.STHAR_BF), 2),
             round(sum(t.FIRMA_DOVTUT * (t.STHAR_BF - t.STHAR_NF)), 2),
             round(sum(t.FIRMA_DOVTUT * t.STHAR_NF) * 0.2, 2),
             round(sum(t.FIRMA_DOVTUT * t.STHAR_NF) * 1.2, 2), 'H', c.PLASIYER_KODU, t.FISNO,
             datetime(date(min(t.STHAR_TARIH), '+2 days'), '+10 hours'), c.KOSUL_KODU, count(*), c.PLASIYER_KODU
      FROM TBLSIPATRA t
      JOIN TB_CARISABIT c ON c.cari_kod = t.STHAR_ACIKLAMA
      WHERE t.STHAR_GCKOD = 'C' AND t.FIRMA_DOVTUT > 0 AND date(t.STHAR_TARIH, '+2 days') <= date('{BUGUN}')
      GROUP BY t.FISNO, t.STHAR_ACIKLAMA, c.PLASIYER_KODU, c.KOSUL_KODU)")
                  .replace(QStringLiteral("{BUGUN}"), gun));
    // Extra fields for every delivery note (FTIRSIP '3'), so this must run after the heads are
    // inserted: ACIK1 holds the line count as text, the others fixed texts.
    file.exec(R"(INSERT OR IGNORE INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4)
      SELECT 0, '3', FATIRS_NO, CARI_KODU, CAST(FATKALEM_ADEDI AS TEXT), 'Yurtiçi Kargo', 'H', 'Aynı gün sevk'
      FROM TBLFATUIRS WHERE FTIRSIP = '3')");
}

} // namespace

void demoPlasiyerSiparisleriYaz(SqliteFile &file, quint32 tohum, const QDate &bugun)
{
    // A constant different from demoPlasiyerVerisiYaz's gives the orders their own sequence of
    // draws from the same tohum.
    Zar zar(tohum ^ 0x504C5353u);
    siparisleriYaz(file, zar, bugun);
}

void demoPlasiyerVerisiYaz(SqliteFile &file, quint32 tohum, const QDate &bugun)
{
    Zar zar(tohum ^ 0x504C5356u);
    // Only the searches draw from zar; the announcements and delivery notes depend on today and
    // the stored orders alone.
    aramalariYaz(file, zar, bugun);
    bildirimleriYaz(file, bugun);
    irsaliyeleriYaz(file, bugun);
    // The first representative has rates of his own for sales and collections.
    file.exec("INSERT OR REPLACE INTO TB_PRIMORAN (PLASIYER_KODU, BELGE_TIPI, ORAN) VALUES ('P01', 'SATIS', 3), "
              "('P01', 'TAHSILAT', 1)");
}

} // namespace companydb::detail
