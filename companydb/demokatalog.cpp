// The demo company's catalogue aids beyond the products themselves: further pictures of a few
// products (PNG and JPEG files made for the demo company), and the ERP's stock movements that the
// movement windows and stock lists read: purchases over two fiscal years with a few arrivals in the
// last days, and the movements a few products had under their previous code.

#include "companydb/demodata.h"
#include "companydb/sqlitefile.h"

#include <QFile>
#include <cmath>
#include <random>

namespace companydb::detail {

namespace {

// Its own sequence of draws, so that the other demo data does not move when this one changes.
QByteArray kaynakDosyasi(const QString &ad)
{
    QFile dosya(QStringLiteral(":/companydb/resimler/") + ad);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}

void resimler(SqliteFile &file)
{
    // The first products with a picture get two more: a front and a side view.
    const QByteArray on = kaynakDosyasi(QStringLiteral("paket_on.png"));
    const QByteArray yan = kaynakDosyasi(QStringLiteral("paket_yan.png"));
    if (on.isEmpty() || yan.isEmpty())
        return;
    Statement urunler(file, "SELECT STOK_KODU FROM TB_STOKSABIT WHERE RESIM_ID > 0 ORDER BY STOK_ID LIMIT 3");
    QStringList kodlar;
    while (urunler.next())
        kodlar << urunler.text(0);
    urunler.reset();
    Statement evrak(file, "INSERT INTO TB_STOKEVRAK (KOD, DOSYAADI, BILGI) VALUES (?1, ?2, ?3)");
    for (const QString &kod : std::as_const(kodlar)) {
        evrak.bind(1, kod).bind(2, kod + QStringLiteral("_ON.PNG")).bindBlob(3, on).run();
        evrak.bind(1, kod).bind(2, kod + QStringLiteral("_YAN.png")).bindBlob(3, yan).run();
    }
}

void hareketler(SqliteFile &file, Zar &zar, const QDate &bugun)
{
    // Purchases: every fourth product or so was bought one to three times in the last two years;
    // about one in a hundred arrived in the last ten days (the arrivals list).
    Statement urunler(file,
                      "SELECT s.STOK_KODU, s.ALIS_FIAT1, s.BR1_PAYDA, s.MARKA, s.ONCEKI_KOD, "
                      "CASE WHEN s.DOVIZ_ID > 0 THEN round(s.DOV_FIAT * ifnull(d.DOVIZ_DEGER, 0), 2) "
                      "ELSE s.SATIS_FIAT1 END FROM TB_STOKSABIT s LEFT JOIN TB_DOVIZ d ON d.DOVIZ_ID = s.DOVIZ_ID "
                      "ORDER BY s.STOK_ID");
    Statement fiyat(file,
                    "INSERT INTO TB_FIYATDEGISIM (STOK_KODU, TARIH, ESKI_FIAT, YENI_FIAT) VALUES (?1, ?2, ?3, ?4)");
    Statement giris(file, R"(INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF,
        STHAR_BF, STHAR_KDV, STHAR_FTIRSIP, STHAR_HTUR, STHAR_BGTIP, STHAR_CARIKOD, STHAR_ACIKLAMA, SUBE_KODU,
        DEPO_KODU, IRSALIYE_NO, IRSALIYE_TARIH, SIRA)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6, 20, ?7, ?8, 'F', ?9, ?10, 0, ?11, ?2, ?5, 1))");
    int fis = 0;
    while (urunler.next()) {
        const QString kod = urunler.text(0);
        const double alis = urunler.real(1);
        const int min = qMax<qint64>(1, urunler.int64(2));
        const QString marka = urunler.text(3);
        const QString onceki = urunler.text(4);
        const double liste = urunler.real(5);
        // Price changes: about two products in a hundred got a new list price in the last month,
        // some of them a change before that as well.
        if (liste > 0 && zar.olasilik(0.02)) {
            const double eski = std::round(liste * (0.85 + zar.arasi(0, 12) / 100.0) * 100.0) / 100.0;
            if (zar.olasilik(0.3)) {
                const double dahaEski = std::round(eski * 0.95 * 100.0) / 100.0;
                fiyat.bind(1, kod)
                    .bind(2, bugun.addDays(-zar.arasi(60, 300)).toString(Qt::ISODate))
                    .bind(3, dahaEski)
                    .bind(4, eski)
                    .run();
            }
            fiyat.bind(1, kod)
                .bind(2, bugun.addDays(-zar.arasi(0, 30)).toString(Qt::ISODate))
                .bind(3, eski)
                .bind(4, liste)
                .run();
        }
        auto yaz = [&](const QString &stok, const QDate &gun, char gc, double miktar, const QString &aciklama) {
            giris.bind(1, stok)
                .bind(2, QStringLiteral("A%1").arg(++fis, 8, 10, QLatin1Char('0')))
                .bind(3, miktar)
                .bind(4, gc == 'G' ? "G" : "C")
                .bind(5, gun.toString(Qt::ISODate))
                .bind(6, std::round(alis * 100.0) / 100.0)
                .bind(7, gc == 'G' ? "2" : "4")
                .bind(8, gc == 'G' ? "A" : "D")
                .bind(9, marka)
                .bind(10, aciklama)
                .bind(11, zar.arasi(0, 2))
                .run();
        };
        if (zar.olasilik(0.01)) {
            yaz(kod, bugun.addDays(-zar.arasi(0, 9)), 'G', double(min * zar.arasi(5, 40)), QStringLiteral("ALIM"));
        } else if (zar.olasilik(0.25)) {
            const int adet = zar.arasi(1, 3);
            for (int i = 0; i < adet; ++i)
                yaz(kod, bugun.addDays(-zar.arasi(11, 700)), 'G', double(min * zar.arasi(5, 40)),
                    QStringLiteral("ALIM"));
        }
        // A product whose code changed kept its older movements under the previous code.
        if (!onceki.isEmpty()) {
            const QDate eski = QDate(bugun.year() - 1, zar.arasi(1, 12), zar.arasi(1, 28));
            yaz(onceki, eski, 'G', double(min * zar.arasi(10, 30)), QStringLiteral("ALIM"));
            yaz(onceki, eski.addDays(zar.arasi(3, 30)), 'C', double(min * zar.arasi(1, 5)),
                QStringLiteral("DEPO ÇIKIŞ"));
        }
    }
    urunler.reset();
}

} // namespace

void demoKatalogVerisiYaz(SqliteFile &file, quint32 tohum, const QDate &bugun, bool resimlerVar)
{
    Zar zar(tohum ^ 0x6b61746bu);
    if (resimlerVar)
        resimler(file);
    hareketler(file, zar, bugun);
}

} // namespace companydb::detail
