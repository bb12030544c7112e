// The demo company's accounts: two fiscal years of account movements per dealer (a carried-over
// balance, sales invoices, returns, and payments by transfer, cheque, note, cash and card), the
// electronic documents of the invoices, and the representatives' visits and collection notes.

#include "companydb/demodata.h"
#include "companydb/sqlitefile.h"

#include <QStringList>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace companydb::detail {

namespace {

// Its own sequence of draws, so that the other demo data does not move when this one changes.
double kurus(double tutar)
{
    // Rounds to two decimals: 1234.5678 becomes 123456.78, rounds to 123457 and divides back to
    // 1234.57; every amount written to TBLCAHAR passes through it.
    return std::round(tutar * 100.0) / 100.0;
}

// Dates are stored as ISO text (yyyy-MM-dd), which sorts in date order.
QString tarih(const QDate &gun)
{
    return gun.toString(Qt::ISODate);
}

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// One account movement, gathered per dealer and sorted before it is written; each row fills either
// borc (carried balance, invoice) or alacak (return, payment) and leaves the other at 0.
struct Hareket
{
    QDate tarih;
    int sira = 0; // within a day: carried over, invoices, returns, payments
    QDate vade;
    QString belgeNo;
    // The HAREKET_TURU letter: 'A' carried over, 'B' sales invoice, 'C' return, and a payment
    // takes the letter of its Odeme.
    char tur = 'B';
    QString aciklama;
    double borc = 0;
    double alacak = 0;
};

// A way of payment: its movement letter, description, document-number prefix and maturity range in
// days.
struct Odeme
{
    char tur;
    const char *aciklama;
    const char *onEk;
    int vadeEnAz; // a cheque's or note's maturity after the day it was given
    // Zero means no maturity, so the payment falls due on the day it is made.
    int vadeEnCok;
};

// Ways of payment and how often the dealers use them.
const Odeme Havale{'H', "Havale ile tahsilat", "HVL", 0, 0};
const Odeme Cek{'G', "Çek tahsilatı", "ÇEK", 30, 90};
const Odeme Senet{'E', "Senet tahsilatı", "SNT", 30, 60};
const Odeme Nakit{'D', "Nakit tahsilat", "NKT", 0, 0};
const Odeme Kart{'K', "Kredi kartı tahsilatı", "KKT", 0, 0};

// Draws one value r between 0 and 1: cash dealers pay by card below 0.5, cash below 0.8, otherwise
// transfer; the others by transfer, cheque, note, cash and card in shares of 40, 25, 10, 10 and 15
// percent.
const Odeme &odemeSec(Zar &zar, bool pesin)
{
    const double r = zar.ondalik(0, 1);
    if (pesin)
        return r < 0.5 ? Kart : r < 0.8 ? Nakit : Havale;
    if (r < 0.40)
        return Havale;
    if (r < 0.65)
        return Cek;
    if (r < 0.75)
        return Senet;
    if (r < 0.85)
        return Nakit;
    return Kart;
}

// A dealer read from TB_CARISABIT; no is its 1-based position in code order, which picks the
// overdue and e-archive dealers, and vade is its condition's due days, 0 when it has none.
struct Bayi
{
    QString kod;
    QString plasiyer;
    int vade = 0;
    int no = 0;
};

std::vector<Bayi> bayileriOku(SqliteFile &file)
{
    // The LEFT JOIN keeps dealers without a condition row, and ifnull then gives them 0 due days,
    // so they are treated as cash dealers.
    Statement s(file, "SELECT c.cari_kod, c.PLASIYER_KODU, ifnull(k.VADE_GUN, 0) FROM TB_CARISABIT c "
                      "LEFT JOIN TB_KOSUL k ON k.KOSUL_KODU = c.KOSUL_KODU ORDER BY c.cari_kod");
    std::vector<Bayi> bayiler;
    while (s.next())
        bayiler.push_back({s.text(0), s.text(1), int(s.int64(2)), int(bayiler.size()) + 1});
    s.reset();
    return bayiler;
}

void hareketleriYaz(SqliteFile &file, Zar &zar, const std::vector<Bayi> &bayiler, const QDate &bugun)
{
    Statement hareket(file, "INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA, "
                            "BORC, ALACAK, PLASIYER_KODU) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    Statement ebelge(file, "INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, UUID, TIP) VALUES (?1, ?2, ?3, ?4)");
    // A fixed namespace, so a version 5 UUID depends only on dealer code and document number and
    // comes out the same on every run.
    const QUuid adAlani(QStringLiteral("6f1c2a84-3d0b-4c8e-9a57-0f2e7b1d4c93"));
    // Movements start on 1 January of the year before today's, so they span the previous and the
    // current fiscal year.
    const QDate bas(bugun.year() - 1, 1, 1);
    // Both counters run across all dealers, so document numbers never repeat; invoices and returns
    // share fatura.
    int fatura = 0;
    int odemeNo = 0;

    for (const Bayi &b : bayiler) {
        // The overdue dealers stopped paying about three months ago; cash dealers pay at once.
        const bool gecikmeli = b.no == 6 || b.no == 8 || b.no == 12;
        const bool pesin = b.vade == 0;
        // Credit dealers get at least 30 days: a condition of 15 days becomes 30, one of 60 stays
        // 60.
        const int vade = pesin ? 0 : std::max(30, b.vade);
        std::vector<Hareket> satirlar;

        // Appends a payment with sira 3, so it sorts after invoices and returns of the same day;
        // the 43rd payment, made by transfer, is numbered HVL000043.
        const auto ode = [&](const QDate &gun, double tutar) {
            const Odeme &o = odemeSec(zar, pesin);
            const QDate odemeVadesi = o.vadeEnCok > 0 ? gun.addDays(zar.arasi(o.vadeEnAz, o.vadeEnCok)) : gun;
            satirlar.push_back({gun, 3, odemeVadesi,
                                QStringLiteral("%1%2").arg(u(o.onEk)).arg(++odemeNo, 6, 10, QLatin1Char('0')), o.tur,
                                u(o.aciklama), 0, kurus(tutar)});
        };

        // The balance carried into the first year, paid in January.
        const double devir = kurus(zar.ondalik(3000, 15000));
        satirlar.push_back({bas, 0, bas, u("DEVİR"), 'A', u("Devir bakiyesi"), devir, 0});
        // The whole carried balance is paid 8 to 20 days into the first year.
        ode(bas.addDays(zar.arasi(8, 20)), devir);

        // An invoice every 6 to 16 days, starting 2 to 6 days into the first year and ending
        // before today.
        for (QDate gun = bas.addDays(zar.arasi(2, 6)); gun < bugun; gun = gun.addDays(zar.arasi(6, 16))) {
            const double tutar = kurus(zar.ondalik(1500, 22000));
            const QDate vadeGunu = gun.addDays(vade);
            // Invoice and return numbers are prefix, year and a 9-digit shared counter: the 42nd
            // document gives TVA, the year, then 000000042.
            satirlar.push_back({gun, 1, vadeGunu,
                                QStringLiteral("TVA%1%2").arg(gun.year()).arg(++fatura, 9, 10, QLatin1Char('0')), 'B',
                                u("Satış faturası"), tutar, 0});
            double kalan = tutar;
            // Now and then part of the goods comes back before the invoice falls due.
            if (!pesin && zar.olasilik(0.12)) {
                const QDate iadeGunu = gun.addDays(zar.arasi(3, 12));
                // A return that would fall on or after today is dropped, and the whole amount
                // stays due.
                if (iadeGunu < bugun) {
                    // 5 to 30 percent of the invoice: 10000 at 0.2 gives a return of 2000 and
                    // later a payment of 8000.
                    const double iade = kurus(tutar * zar.ondalik(0.05, 0.30));
                    satirlar.push_back(
                        {iadeGunu, 2, iadeGunu,
                         QStringLiteral("TVI%1%2").arg(iadeGunu.year()).arg(++fatura, 9, 10, QLatin1Char('0')), 'C',
                         u("İade faturası"), 0, iade});
                    kalan -= iade;
                }
            }
            // Paid only once due; an overdue dealer also leaves unpaid every invoice that fell due
            // within the last 100 days, so one due 50 days ago stays open and one due 150 days ago
            // was paid.
            const bool odenir = vadeGunu <= bugun && !(gecikmeli && vadeGunu > bugun.addDays(-100));
            if (odenir)
                ode(vadeGunu, kalan);
        }

        // Payments are appended next to their invoices, not in date order, so the rows are sorted
        // by date and then by sira; the stable sort keeps insertion order for equal keys.
        std::stable_sort(satirlar.begin(), satirlar.end(), [](const Hareket &a, const Hareket &c) {
            return a.tarih != c.tarih ? a.tarih < c.tarih : a.sira < c.sira;
        });
        for (const Hareket &h : satirlar) {
            hareket.bind(1, b.kod)
                .bind(2, tarih(h.tarih))
                .bind(3, tarih(h.vade))
                .bind(4, h.belgeNo)
                .bind(5, QString(QLatin1Char(h.tur)))
                .bind(6, h.aciklama)
                .bind(7, h.borc)
                .bind(8, h.alacak)
                .bind(9, b.plasiyer)
                .run();
            // Most invoices went out as e-invoices (or e-archive invoices to a few dealers).
            if ((h.tur == 'B' || h.tur == 'C') && zar.olasilik(0.85)) {
                // The e-document draw is made only for invoice and return rows and after sorting,
                // so the sequence of draws follows the written order.
                const QUuid uuid = QUuid::createUuidV5(adAlani, b.kod + QLatin1Char('/') + h.belgeNo);
                ebelge.bind(1, h.belgeNo)
                    .bind(2, b.kod)
                    .bind(3, uuid.toString(QUuid::WithoutBraces).toUpper())
                    .bind(4, b.no % 3 == 0 ? "EARSIV" : "EFATURA")
                    .run();
            }
        }
    }
}

// The representatives' visits of the last weeks (working days before today) and the collections
// they noted on about two visits of three.
void ziyaretleriYaz(SqliteFile &file, Zar &zar, const std::vector<Bayi> &bayiler, const QDate &bugun)
{
    Statement ziyaret(file, "INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar) "
                            "VALUES (?1, ?2, ?3, ?4, ?5)");
    Statement tahsilat(file, "INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, "
                             "TL_MIKTAR, TL_NOT, TL_KAYDEDEN) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    const QStringList notlar = {u("Yeni kampanya ürünleri tanıtıldı."), u("Stok durumu konuşuldu."),
                                u("Ödeme planı hatırlatıldı."), u("Sipariş alındı, sevkiyat takip edilecek."),
                                QString()};
    const QStringList sekiller = {u("Nakit"), u("Çek"), u("Senet"), u("Havale"), u("K.Kartı"), u("Taksitli K.Kartı"),
                                  u("Virman")};
    // Formats minutes after midnight as a timestamp: 605 gives the day's date followed by
    // 10:05:00.
    const auto saat = [](const QDate &gun, int dakika) -> QString {
        return gun.toString(Qt::ISODate) + QStringLiteral(" %1:%2:00")
                                               .arg(dakika / 60, 2, 10, QLatin1Char('0'))
                                               .arg(dakika % 60, 2, 10, QLatin1Char('0'));
    };
    for (const Bayi &b : bayiler) {
        std::vector<int> gunler;
        // Two to five distinct weekdays within the last 45 days; a weekend day or a repeated day
        // is drawn again.
        const int adet = zar.arasi(2, 5);
        while (int(gunler.size()) < adet) {
            const int geri = zar.arasi(1, 45);
            const QDate gun = bugun.addDays(-geri);
            if (gun.dayOfWeek() <= 5 && std::find(gunler.begin(), gunler.end(), geri) == gunler.end())
                gunler.push_back(geri);
        }
        // Largest offset first, so each dealer's visits are written oldest first.
        std::sort(gunler.begin(), gunler.end(), std::greater<>());
        for (const int geri : gunler) {
            const QDate gun = bugun.addDays(-geri);
            // Entry between 09:00 and 16:00 and exit 20 to 90 minutes later, so 17:30 at the
            // latest.
            const int giris = zar.arasi(9 * 60, 16 * 60);
            ziyaret.bind(1, b.kod)
                .bind(2, tarih(gun))
                .bind(3, saat(gun, giris))
                .bind(4, saat(gun, giris + zar.arasi(20, 90)))
                .bind(5, notlar.at(zar.arasi(0, int(notlar.size()) - 1)))
                .run();
            if (!zar.olasilik(0.67))
                continue;
            const int kalem = zar.arasi(1, 3);
            for (int k = 0; k < kalem; ++k) {
                const QString sekil = sekiller.at(zar.arasi(0, int(sekiller.size()) - 1));
                // Only cheques and notes get a maturity of 30 to 90 days; other collections fall
                // due on the day of the visit.
                const bool vadeli = sekil == u("Çek") || sekil == u("Senet");
                tahsilat.bind(1, b.kod)
                    .bind(2, tarih(gun))
                    .bind(3, sekil)
                    .bind(4, tarih(vadeli ? gun.addDays(zar.arasi(30, 90)) : gun))
                    .bind(5, double(zar.arasi(10, 300) * 50))
                    .bind(6, k == 0 ? u("Ziyarette teslim alındı.") : QString())
                    .bind(7, b.plasiyer)
                    .run();
            }
        }
    }
}

} // namespace

void demoFinansVerisiYaz(SqliteFile &file, quint32 tohum, const QDate &bugun)
{
    // Clears the four tables first, so running again replaces the data instead of adding to it.
    file.exec("DELETE FROM TBLCAHAR; DELETE FROM TB_EBELGE; DELETE FROM TB_ZIYARET; DELETE FROM TB_TAHSILATLISTESI;");
    // Mixing the seed with a constant gives this data its own sequence of draws from the same
    // tohum.
    Zar zar(tohum ^ 0x46494E41u);
    const std::vector<Bayi> bayiler = bayileriOku(file);
    // Both writers share one generator, so the visits' draws continue where the movements'
    // stopped; swapping the calls would change both.
    hareketleriYaz(file, zar, bayiler, bugun);
    ziyaretleriYaz(file, zar, bayiler, bugun);
}

} // namespace companydb::detail
