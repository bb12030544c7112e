// The demo company's invoices and what follows from its payments: for every invoice movement of the
// accounts an ERP invoice head with its extra fields and lines whose totals are the movement's
// amount, the receipts of the card payments, the cheques and notes given, and the customers' tax
// identities. Read after the accounts (demofinans.cpp), from the movements they wrote.

#include "companydb/demodata.h"
#include "companydb/sqlitefile.h"

#include <QStringList>
#include <random>
#include <vector>

namespace companydb::detail {

namespace {

// Turns the UTF-8 literals (Turkish names and notes) into QStrings without losing their letters.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Rounds to whole kuruş, half away from zero; the 0.5 also covers binary error: 19.99 × 100 is
// just below 1999, and 0.5 added before truncation still gives 1999.
qint64 kurusu(double tutar)
{
    return qint64(tutar * 100.0 + (tutar >= 0 ? 0.5 : -0.5));
}

// Back to lira for binding; amounts are computed in whole kuruş so the totals add up exactly.
double tl(qint64 kurus)
{
    return double(kurus) / 100.0;
}

struct Urun
{
    QString kod;
    qint64 liste = 0; // list price in kuruş
};

// isk1 and isk2 are the discount percentages of the customer's condition, 0 when no TB_KOSUL row
// matches its KOSUL_KODU.
struct Cari
{
    QString kod;
    QString isim;
    QString il;
    QString plasiyer;
    QString kosul;
    double isk1 = 0;
    double isk2 = 0;
};

// tutar is BORC + ALACAK, so it holds the movement's amount whichever side it was written on.
struct FaturaHareketi
{
    QString cari;
    QString tarih;
    QString vade;
    QString belgeNo;
    QString tur;
    QString aciklama;
    double tutar = 0;
};

// Up to 600 products with a positive price, in code order; the fixed order keeps the seeded picks
// giving the same products for the same data.
std::vector<Urun> urunleriOku(SqliteFile &file)
{
    Statement s(file,
                "SELECT STOK_KODU, SATIS_FIAT1 FROM TB_STOKSABIT WHERE SATIS_FIAT1 > 0 ORDER BY STOK_KODU LIMIT 600");
    std::vector<Urun> urunler;
    while (s.next())
        urunler.push_back({s.text(0), kurusu(s.real(1))});
    s.reset();
    return urunler;
}

std::vector<Cari> carileriOku(SqliteFile &file)
{
    Statement s(file, "SELECT c.cari_kod, c.cari_isim, c.il, c.PLASIYER_KODU, c.KOSUL_KODU, ifnull(k.ISK1, 0), "
                      "ifnull(k.ISK2, 0) FROM TB_CARISABIT c LEFT JOIN TB_KOSUL k ON k.KOSUL_KODU = c.KOSUL_KODU "
                      "ORDER BY c.cari_kod");
    std::vector<Cari> cariler;
    while (s.next())
        cariler.push_back({s.text(0), s.text(1), s.text(2), s.text(3), s.text(4), s.real(5), s.real(6)});
    s.reset();
    return cariler;
}

// Linear search; the returned pointer points into the vector and stays valid while it lives. On
// nullptr the callers skip the movement.
const Cari *cariBul(const std::vector<Cari> &cariler, const QString &kod)
{
    for (const Cari &c : cariler) {
        if (c.kod == kod)
            return &c;
    }
    return nullptr;
}

// The invoices: the head's total is the movement's amount with 20 % VAT in it; the lines' net
// amounts add up to the total without VAT to the kuruş (the last line, one piece, takes what the
// rounding of the others left).
void faturalariYaz(SqliteFile &file, Zar &zar, const std::vector<Cari> &cariler, const std::vector<Urun> &urunler)
{
    // Invoice ("B") and return ("C") movements are read into memory in insertion order before
    // anything is written.
    std::vector<FaturaHareketi> hareketler;
    {
        Statement s(file, "SELECT CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA, BORC + ALACAK "
                          "FROM TBLCAHAR WHERE HAREKET_TURU IN ('B', 'C') ORDER BY INCKEYNO");
        while (s.next())
            hareketler.push_back({s.text(0), s.text(1), s.text(2), s.text(3), s.text(4), s.text(5), s.real(6)});
        s.reset();
    }
    Statement bas(file, R"(INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR,
        SAT_ISKT, KDV, GENELTOPLAM, KDV_DAHILMI, KOD1, ACIKLAMA, KAYITTARIHI, KOSULKODU, FATKALEM_ADEDI, ODEMEGUNU,
        ODEMETARIHI, PLA_KODU)
      VALUES (0, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 'H', ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17))");
    Statement ek(file, "INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4) "
                       "VALUES (0, ?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    Statement satir(file, R"(INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF,
        STHAR_BF, STHAR_KDV, STHAR_SATISK, STHAR_SATISK2, STHAR_FTIRSIP, STHAR_HTUR, STHAR_BGTIP, STHAR_CARIKOD,
        STHAR_ACIKLAMA, PLASIYER_KODU, SUBE_KODU, SIRA)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 20, ?8, ?9, ?10, 'J', 'F', '', ?11, ?12, 0, ?13))");
    const QStringList kargolar = {u("Yurtiçi Kargo"), u("Aras Kargo"), u("MNG Kargo"), u("Kendi aracımız"),
                                  u("Müşteri teslim aldı")};
    // A movement whose customer isn't in TB_CARISABIT or whose amount is zero or less gets no
    // invoice.
    for (const FaturaHareketi &h : hareketler) {
        const Cari *cari = cariBul(cariler, h.cari);
        if (!cari || h.tutar <= 0)
            continue;
        // A return is written as FTIRSIP "2" with incoming lines ("G"); a sale as "1" with
        // outgoing lines ("C").
        const bool iade = h.tur == QLatin1String("C");
        const QString ftirsip = iade ? QStringLiteral("2") : QStringLiteral("1");
        const qint64 genel = kurusu(h.tutar);
        // VAT is 20/120 of the total, rounded to the nearest kuruş: genel 12345 gives (246900 +
        // 60) / 120 = 2058, so ara = 10287.
        const qint64 kdv = (genel * 20 + 60) / 120;
        const qint64 ara = genel - kdv;
        const double d1 = cari->isk1;
        const double d2 = cari->isk2;
        // The two discounts apply one after the other: 10 % and 5 % give 0.9 × 0.95 = 0.855.
        const double carpan = (1 - d1 / 100.0) * (1 - d2 / 100.0);

        // The lines: products and quantities, the net amount shared by list value.
        struct Kalem
        {
            const Urun *urun;
            qint64 miktar;
            qint64 net; // net price per piece, kuruş
        };
        std::vector<Kalem> kalemler;
        // If the remainder left for the last line is under one kuruş, the first attempt's lines
        // are dropped and a second attempt uses one product, which takes all of ara. If ara itself
        // is under 1, the invoice is written with no lines.
        for (int deneme = 0; deneme < 2 && kalemler.empty(); ++deneme) {
            const int adet = deneme == 0 ? zar.arasi(1, 6) : 1;
            qint64 agirlik = 0;
            for (int i = 0; i < adet; ++i) {
                // The same product may be picked twice. The urunler vector must not be empty,
                // which demoFaturaVerisiYaz checks.
                const Urun &urun = urunler[size_t(zar.arasi(0, int(urunler.size()) - 1))];
                // The last line has one piece, so the remainder becomes its unit price exactly.
                const qint64 miktar = i == adet - 1 ? 1 : zar.arasi(1, 12);
                kalemler.push_back({&urun, miktar, 0});
                agirlik += miktar * urun.liste;
            }
            qint64 dagitilan = 0;
            for (size_t i = 0; i + 1 < kalemler.size(); ++i) {
                Kalem &k = kalemler[i];
                // Each line's share of ara follows its list value: ara 10000, with 2 pieces at 500
                // and 1 at 1000, gives agirlik 2000. The first line's share is 5000, or 2500 a
                // piece, and the last line gets the remaining 5000.
                const double pay = double(ara) * double(k.miktar * k.urun->liste) / double(agirlik);
                // At least one kuruş a piece; rounding up here can take more than ara, which
                // leaves the last line below 1 and triggers the retry.
                k.net = std::max<qint64>(1, qint64(pay / double(k.miktar) + 0.5));
                dagitilan += k.net * k.miktar;
            }
            kalemler.back().net = ara - dagitilan;
            if (kalemler.back().net < 1)
                kalemler.clear();
        }
        qint64 brut = 0;
        int sira = 0;
        const QString tarih = h.tarih.left(10) + QStringLiteral(" 00:00:00");
        for (const Kalem &k : kalemler) {
            // The price before discounts is found by dividing the net price by carpan: a net of
            // 855 with carpan 0.855 gives 1000. The sum of brutFiyat × miktar becomes BRUTTUTAR,
            // and its difference from ara becomes SAT_ISKT.
            const qint64 brutFiyat = qint64(double(k.net) / carpan + 0.5);
            brut += brutFiyat * k.miktar;
            satir.bind(1, k.urun->kod)
                .bind(2, h.belgeNo)
                .bind(3, double(k.miktar))
                .bind(4, iade ? "G" : "C")
                .bind(5, h.tarih.left(10))
                .bind(6, tl(k.net))
                .bind(7, tl(brutFiyat))
                // The ERP keeps the first line discount scaled down; the window shows it × 100,000.
                .bind(8, d1 / 100000.0)
                .bind(9, d2)
                .bind(10, ftirsip)
                .bind(11, cari->kod)
                .bind(12, cari->plasiyer)
                .bind(13, ++sira)
                .run();
        }
        // Payment days run from the invoice date to the due date; returns get 0.
        const QDate gun = QDate::fromString(h.tarih.left(10), Qt::ISODate);
        const QDate vade = QDate::fromString(h.vade.left(10), Qt::ISODate);
        const int odemeGunu = iade ? 0 : int(gun.daysTo(vade));
        // TIPI is 4 for returns, 2 when payment is due after the invoice date and 1 otherwise.
        // KAYITTARIHI is a random time between 09:00 and 17:59 on the invoice date.
        bas.bind(1, ftirsip)
            .bind(2, h.belgeNo)
            .bind(3, cari->kod)
            .bind(4, tarih)
            .bind(5, iade ? 4 : (odemeGunu > 0 ? 2 : 1))
            .bind(6, tl(brut))
            .bind(7, tl(brut - ara))
            .bind(8, tl(kdv))
            .bind(9, tl(genel))
            .bind(10, cari->plasiyer)
            .bind(11, h.aciklama)
            .bind(12, h.tarih.left(10) + QStringLiteral(" %1:%2:00")
                                             .arg(zar.arasi(9, 17), 2, 10, QLatin1Char('0'))
                                             .arg(zar.arasi(0, 59), 2, 10, QLatin1Char('0')))
            .bind(13, cari->kosul)
            .bind(14, int(kalemler.size()))
            .bind(15, odemeGunu)
            .bind(16, vade.toString(Qt::ISODate) + QStringLiteral(" 00:00:00"))
            .bind(17, cari->plasiyer)
            .run();
        // ACIK1 is a number from 1 to 6 as text, ACIK2 a carrier and ACIK3 "E" about one time in
        // five. ACIK4 has the same-day note for sales and is empty for returns.
        ek.bind(1, ftirsip)
            .bind(2, h.belgeNo)
            .bind(3, cari->kod)
            .bind(4, QString::number(zar.arasi(1, 6)))
            .bind(5, kargolar.at(zar.arasi(0, int(kargolar.size()) - 1)))
            .bind(6, zar.olasilik(0.2) ? "E" : "H")
            .bind(7, iade ? QString() : u("Aynı gün sevk"))
            .run();
    }
}

// The receipts of the card payments and the cheques and notes the customers gave.
void odemeleriYaz(SqliteFile &file, Zar &zar, const std::vector<Cari> &cariler)
{
    // "K" movements become card receipts; the "G" and "E" movements become TB_CEKSENET rows with
    // their type copied to TUR.
    Statement s(file, "SELECT INCKEYNO, CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ALACAK FROM TBLCAHAR "
                      "WHERE HAREKET_TURU IN ('K', 'G', 'E') ORDER BY INCKEYNO");
    Statement makbuz(file, R"(INSERT INTO TB_POSMAKBUZ (CARI_KOD, PLASIYER_KODU, ISLEMTARIHI, BANKAADI, TAKSITSAYISI,
        KARTUZERINDEKIISIM, KARTNO, ONAYKODU, IPADRES, TUTAR, KOMISYON_ORANI, ISLEMNO, IS3D, BILDIRILDI)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, 1))");
    Statement evrak(file,
                    R"(INSERT INTO TB_CEKSENET (CARI_KOD, TUR, EVRAKNO, VADETARIH, ASIL_BORCLU, TUTAR, EVRAK_BILGI,
        SERINO, CIRO_TARIH, CIRO_ISIM) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10))");
    const QStringList bankalar = {u("Ziraat Bankası"), u("İş Bankası"), u("Garanti BBVA"), u("Yapı Kredi"),
                                  u("Akbank")};
    const QStringList adlar = {u("AHMET YILMAZ"),  u("MEHMET KAYA"), u("AYŞE DEMİR"),
                               u("MUSTAFA ÇELİK"), u("FATMA ŞAHİN"), u("HÜSEYİN ÖZTÜRK")};
    const QStringList cirolar = {u("Kuzey Rulman A.Ş."), u("Anadolu Filtre Ltd."), u("Marmara Yağ San.")};
    while (s.next()) {
        const Cari *cari = cariBul(cariler, s.text(1));
        if (!cari)
            continue;
        const QString tur = s.text(5);
        const double tutar = s.real(6);
        const QString gun = s.text(2).left(10);
        if (tur == QLatin1String("K")) {
            // Six in ten receipts are single payments; the others have 2 to 6 installments at 1.5
            // % commission each, so 3 installments give 4.5.
            const int taksit = zar.olasilik(0.6) ? 1 : zar.arasi(2, 6);
            makbuz.bind(1, cari->kod)
                .bind(2, cari->plasiyer)
                .bind(3, gun + QStringLiteral(" %1:%2:00")
                                   .arg(zar.arasi(9, 20), 2, 10, QLatin1Char('0'))
                                   .arg(zar.arasi(0, 59), 2, 10, QLatin1Char('0')))
                .bind(4, bankalar.at(zar.arasi(0, int(bankalar.size()) - 1)))
                .bind(5, taksit)
                .bind(6, adlar.at(zar.arasi(0, int(adlar.size()) - 1)))
                .bind(7, QStringLiteral("%1 %2** **** %3")
                             .arg(zar.arasi(4000, 5499))
                             .arg(zar.arasi(10, 99))
                             .arg(zar.arasi(0, 9999), 4, 10, QLatin1Char('0')))
                .bind(8, QStringLiteral("%1").arg(zar.arasi(0, 999999), 6, 10, QLatin1Char('0')))
                .bind(
                    9,
                    QStringLiteral("85.%1.%2.%3").arg(zar.arasi(96, 111)).arg(zar.arasi(0, 255)).arg(zar.arasi(1, 254)))
                .bind(10, tutar)
                .bind(11, taksit == 1 ? 0.0 : 1.5 * taksit)
                .bind(12, QStringLiteral("PS%1").arg(s.int64(0), 8, 10, QLatin1Char('0')))
                .bind(13, zar.olasilik(0.9) ? 1 : 0)
                .run();
            // Skips the TB_CEKSENET insert, so a card payment never becomes a cheque or note as
            // well.
            continue;
        }
        const bool cek = tur == QLatin1String("G");
        // Drawn before the binds, so this draw comes before those for the debtor, bank and serial
        // in the dice's sequence.
        const bool ciro = zar.olasilik(0.2);
        // The customer is the main debtor seven times in ten. A cheque carries a bank and a
        // seven-digit serial; other papers carry the customer's city and an empty serial.
        evrak.bind(1, cari->kod)
            .bind(2, tur)
            .bind(3, s.text(4))
            .bind(4, s.text(3).left(10))
            .bind(5, zar.olasilik(0.7) ? cari->isim : adlar.at(zar.arasi(0, int(adlar.size()) - 1)))
            .bind(6, tutar)
            .bind(7, cek ? bankalar.at(zar.arasi(0, int(bankalar.size()) - 1)) : cari->il)
            .bind(8, cek ? QStringLiteral("%1").arg(zar.arasi(0, 9999999), 7, 10, QLatin1Char('0')) : QString());
        // An endorsed paper gets a date 1 to 20 days after the payment and one of the endorsers;
        // otherwise CIRO_TARIH is NULL and the name is empty.
        if (ciro) {
            evrak.bind(9, QDate::fromString(gun, Qt::ISODate).addDays(zar.arasi(1, 20)).toString(Qt::ISODate))
                .bind(10, cirolar.at(zar.arasi(0, int(cirolar.size()) - 1)));
        } else {
            evrak.bindNull(9).bind(10, QString());
        }
        evrak.run();
    }
    s.reset();
}

// One row per customer. The tax office is named after the city, or MERKEZ when the city is empty.
// The number joins five digits with five zero-padded ones: 12345 and 42 give "1234500042".
void vergiKimlikleriniYaz(SqliteFile &file, Zar &zar, const std::vector<Cari> &cariler)
{
    Statement vergi(file, "INSERT INTO TB_CARIVERGI (CARI_KOD, VERGI_DAIRESI, VERGI_NO) VALUES (?1, ?2, ?3)");
    for (const Cari &c : cariler) {
        vergi.bind(1, c.kod)
            .bind(2, (c.il.isEmpty() ? u("MERKEZ") : c.il) + u(" VERGİ DAİRESİ"))
            .bind(3,
                  QStringLiteral("%1%2").arg(zar.arasi(10000, 99999)).arg(zar.arasi(0, 99999), 5, 10, QLatin1Char('0')))
            .run();
    }
}

} // namespace

void demoFaturaVerisiYaz(SqliteFile &file, quint32 tohum)
{
    // Lines are deleted first and only where FISNO matches an invoice number, so this must come
    // before TBLFATUIRS is emptied, or the subquery would find nothing.
    file.exec("DELETE FROM TBLSTHAR WHERE FISNO IN (SELECT FATIRS_NO FROM TBLFATUIRS); DELETE FROM TBLFATUIRS; "
              "DELETE FROM TBLFATUEK; DELETE FROM TB_POSMAKBUZ; DELETE FROM TB_CEKSENET; DELETE FROM TB_CARIVERGI;");
    // The seed is mixed with a constant, so these draws differ from those of the other generators
    // started from the same seed.
    Zar zar(tohum ^ 0x46415455u);
    const std::vector<Cari> cariler = carileriOku(file);
    const std::vector<Urun> urunler = urunleriOku(file);
    // The three writers share one dice, so the draws of each shift those of the later ones. With
    // no priced products, no invoices are written, but receipts, papers and tax identities still
    // are.
    if (!urunler.empty())
        faturalariYaz(file, zar, cariler, urunler);
    odemeleriYaz(file, zar, cariler);
    vergiKimlikleriniYaz(file, zar, cariler);
}

} // namespace companydb::detail
