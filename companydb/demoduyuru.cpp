// The demo company's announcements, so that a fresh installation shows its banners, footer,
// scrolling text and notifications.

#include "companydb/demodata.h"
#include "companydb/sqlitefile.h"

#include <QDate>
#include <QFile>

namespace companydb::detail {

namespace {

// Reads a picture from the Qt resource directory; when the resource can't be opened it returns an
// empty byte array, so the row is still written, just without picture data.
QByteArray resim(const QString &ad)
{
    QFile dosya(QStringLiteral(":/companydb/resimler/") + ad);
    return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}

// The texts below are UTF-8 literals with Turkish letters; decoding them as UTF-8 keeps those
// letters intact in the stored strings.
QString u(const char *metin)
{
    return QString::fromUtf8(metin);
}

} // namespace

void demoDuyuruVerisiYaz(SqliteFile &file, const QDate &bugun)
{
    // Every announcement shares one window: for a bugun of day D it runs from D-10 at 00:00:00 to
    // D+60 at 23:59:59, so it is already active on D and stays so for two months.
    const QString baslama = bugun.addDays(-10).toString(Qt::ISODate) + QStringLiteral(" 00:00:00");
    const QString bitis = bugun.addDays(60).toString(Qt::ISODate) + QStringLiteral(" 23:59:59");
    // The last second of the day before bugun; used as the end of the expired banner, so that
    // banner starts with the others but is already over on bugun.
    const QString gecmis = bugun.addDays(-1).toString(Qt::ISODate) + QStringLiteral(" 23:59:59");

    // Prepared once and run once per banner; each run binds all eight parameters again.
    Statement banner(file, "INSERT INTO TB_BANNER (KONUM, BASLAMA_ZAMANI, BITIS_ZAMANI, RESIM, ARAMATEXT, MARKA, "
                           "LINK, ISLINK) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // konum is the side the banner is on ("L" or "R" below), and tur goes to ISLINK: the "W" row
    // carries a link and no search text, while the "A" rows carry a search text and no link.
    struct Satir
    {
        const char *konum, *dosya, *arama, *marka, *link, *tur;
        bool suresiDolmus;
    };
    // Five banners, three left and two right; the third reuses the second's picture and is the
    // only one ending before bugun.
    const Satir bannerlar[] = {
        {"L", "duyuru_sol1.jpg", "BALATA", "", "", "A", false},
        {"L", "duyuru_sol2.jpg", "FİLTRE", "", "", "A", false},
        {"L", "duyuru_sol2.jpg", "ESKİ KAMPANYA", "", "", "A", true},
        {"R", "duyuru_sag1.jpg", "", "", "https://katalog.tevraoto.example/kampanya?ay=mart&dil=tr", "W", false},
        {"R", "duyuru_sag2.jpg", "AMORTİSÖR", "", "", "A", false},
    };
    for (const Satir &s : bannerlar)
        banner.bind(1, s.konum)
            .bind(2, baslama)
            .bind(3, s.suresiDolmus ? gecmis : bitis)
            .bindBlob(4, resim(QLatin1String(s.dosya)))
            .bind(5, u(s.arama))
            .bind(6, u(s.marka))
            .bind(7, u(s.link))
            .bind(8, s.tur)
            .run();

    // Two footers in the same window: the first is a link ("W") with no search text, the second a
    // search ("A") for a product term with no link.
    Statement footer(file, "INSERT INTO TB_FOOTER (BASLAMA_ZAMANI, BITIS_ZAMANI, RESIM, ARAMATEXT, MARKA, LINK, "
                           "ISLINK) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    footer.bind(1, baslama)
        .bind(2, bitis)
        .bindBlob(3, resim(QStringLiteral("duyuru_alt1.jpg")))
        .bind(4, "")
        .bind(5, "")
        .bind(6, "https://www.tevraoto.example/iletisim")
        .bind(7, "W")
        .run();
    footer.bind(1, baslama)
        .bind(2, bitis)
        .bindBlob(3, resim(QStringLiteral("duyuru_alt2.jpg")))
        .bind(4, u("YAĞ FİLTRESİ"))
        .bind(5, "")
        .bind(6, "")
        .bind(7, "A")
        .run();

    Statement yazi(file, "INSERT INTO TB_YURUYENYAZI (YAZI, SURE, PLASIYER_KODU, CARI_KOD, BASLAMA_ZAMANI, "
                         "BITIS_ZAMANI, SIRA) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    // The fourth text is addressed to one customer code and the fifth to one representative code;
    // the first three carry neither.
    const struct
    {
        const char *metin;
        int sure;
        const char *plasiyer, *cari;
    } yazilar[] = {
        {"Mart ayı fren balatası kampanyası başladı: seçili ürünlerde %15 indirim!", 8, "", ""},
        {"Saat 16:00'ya kadar verilen siparişler aynı gün kargoda.", 6, "", ""},
        {"Yeni yağ ve filtre bakım setleri stoklarımızda.", 10, "", ""},
        {"Sayın bayimiz, vadesi gelen ödemeleriniz için temsilcinizle görüşebilirsiniz.", 7, "", "B0001"},
        {"Bölge hedefi: bu ay %80 tamamlandı, tebrikler!", 7, "P01", ""},
    };
    // SIRA numbers the texts 1 to 5 in array order, because it is pre-incremented before each
    // bind.
    int sira = 0;
    for (const auto &y : yazilar)
        yazi.bind(1, u(y.metin))
            .bind(2, y.sure)
            .bind(3, y.plasiyer)
            .bind(4, y.cari)
            .bind(5, baslama)
            .bind(6, bitis)
            .bind(7, ++sira)
            .run();

    // Three notifications: type "M" rows have no picture (NULL), the "R" row has one; YERI is "A",
    // "P" and "Q" in turn.
    Statement reklam(file, "INSERT INTO TB_REKLAM (TIP, ACIKLAMA, RESIM, YERI, PLASIYER_KODU, CARI_KOD, "
                           "BASLAMA_ZAMANI, BITIS_ZAMANI) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    reklam.bind(1, "M")
        .bind(2, u("Hoş geldiniz! Mart ayı kampanyalarımız başladı; ayrıntılar için banner resimlerine çift "
                   "tıklayınız."))
        .bindNull(3)
        .bind(4, "A")
        .bind(5, "")
        .bind(6, "B0020") // one dealer, so that the other logins start without a window
        .bind(7, baslama)
        .bind(8, bitis)
        .run();
    // Has empty representative and customer codes, unlike the login message, which names one
    // dealer.
    reklam.bind(1, "R")
        .bind(2, u("Nisan kampanya listesi"))
        .bindBlob(3, resim(QStringLiteral("duyuru_bildirim.png")))
        .bind(4, "P")
        .bind(5, "")
        .bind(6, "")
        .bind(7, baslama)
        .bind(8, bitis)
        .run();
    reklam.bind(1, "M")
        .bind(2, u("Sipariş hattımız cumartesi günleri de 09:00-13:00 arası açıktır."))
        .bindNull(3)
        .bind(4, "Q") // only through its queued display record (ap_GetMessage2)
        .bind(5, "")
        .bind(6, "")
        .bind(7, baslama)
        .bind(8, bitis)
        .run();
    // Reads back the INCKEYNO just given to the YERI = 'Q' row, so it must run after that insert;
    // each 'Q' row gets one record for terminal 1 of B0001, with GOSTERIM_ZAMANI left NULL.
    file.exec("INSERT INTO tb_reklamdetay (reklam_id, terminal_no, musteri_id, GOSTERIM_ZAMANI) "
              "SELECT INCKEYNO, 1, 'B0001', NULL FROM TB_REKLAM WHERE YERI = 'Q'");

    // Updates every row of tb_ayarlar and changes nothing if the table has no row.
    file.exec("UPDATE tb_ayarlar SET USTBANNER = 'E', ALTBANNER = 'E', YURUYENYAZI = 'E'");
}

} // namespace companydb::detail
