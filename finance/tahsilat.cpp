/*
 * Service behind the collection window. It reads and writes one visit per customer and day, lists,
 * adds and deletes collection records, and sums them into a total with a weighted average due
 * date. It also fetches the representative's visit list and payment analysis. Every query runs on
 * the company connection, taken from the context on each call. A Ziyaret is first opened with
 * ziyaretAc and later passed to ziyaretKaydet, whose yeni and degisti flags choose between insert,
 * update or nothing.
 */
#include "finance/tahsilat.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/user.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/query.h"
#include "finance/ortak.h"
#include "finance/vadehesabi.h"

#include <QHash>
#include <cmath>

using finans::girdi;

const QStringList &TahsilatSekilleri()
{
    static const QStringList sekiller = {QStringLiteral("Nakit"),   QStringLiteral("Çek"),
                                         QStringLiteral("Senet"),   QStringLiteral("Havale"),
                                         QStringLiteral("K.Kartı"), QStringLiteral("Taksitli K.Kartı"),
                                         QStringLiteral("Virman")};
    return sekiller;
}

bool kendiVadesiVar(const QString &tahsilatSekli)
{
    // Çek and Senet carry their own due date, and so does any text that is not in the list; the
    // other known methods give false. For example, "Havale" gives false and "Elden" gives true.
    return !TahsilatSekilleri().contains(tahsilatSekli) || tahsilatSekli == QStringLiteral("Çek") ||
           tahsilatSekli == QLatin1String("Senet");
}

TTahsilatHizmeti::TTahsilatHizmeti(AppContext &context) : m_context(context)
{
}

db::Connection &TTahsilatHizmeti::dbSirket() const
{
    // Looked up on every call rather than kept, so each query uses the connection the context
    // holds at that moment.
    return m_context.dataModul().dbSirket();
}

Ziyaret TTahsilatHizmeti::ziyaretAc(const QString &cariKod, const QDate &tarih)
{
    db::Query sorgu(dbSirket(), SqlZiyaretGetir);
    sorgu.bindText(QStringLiteral("cari_kod"), cariKod).bindDate(QStringLiteral("tarih"), tarih);
    const db::RowSet &satir = sorgu.open();
    Ziyaret z;
    z.cariKod = cariKod;
    z.tarih = tarih;
    // No row yet: the visit is marked new, with entry and exit both set to now, and the first save
    // inserts it.
    if (satir.isEmpty()) {
        // The new visit belongs to the day the window shows.
        z.yeni = true;
        z.giris = db::Clock::now();
        z.cikis = z.giris;
        return z;
    }
    // Only the first row is read; any further rows for the same customer and day are ignored.
    z.giris = satir.dateTime(0, QStringLiteral("giristarih"));
    z.cikis = satir.dateTime(0, QStringLiteral("cikistarih"));
    z.notlar = satir.text(0, QStringLiteral("notlar"));
    return z;
}

bool TTahsilatHizmeti::ziyaretKaydet(Ziyaret &ziyaret)
{
    if (ziyaret.yeni) {
        // Checked again just before inserting, so a row that appeared after ziyaretAc is not
        // doubled. In that case false tells the caller nothing was written.
        db::Query var(dbSirket(), SqlZiyaretGetir);
        var.bindText(QStringLiteral("cari_kod"), ziyaret.cariKod).bindDate(QStringLiteral("tarih"), ziyaret.tarih);
        if (!var.open().isEmpty())
            return false;
        db::Query ekle(dbSirket(), SqlZiyaretEkle);
        // A null note is sent as an empty text rather than NULL.
        ekle.bindText(QStringLiteral("cari_kod"), ziyaret.cariKod)
            .bindDate(QStringLiteral("tarih"), ziyaret.tarih)
            .bindDateTime(QStringLiteral("giristarih"), ziyaret.giris)
            .bindDateTime(QStringLiteral("cikistarih"), ziyaret.cikis)
            .bindText(QStringLiteral("notlar"), ziyaret.notlar.isNull() ? QString(QLatin1String("")) : ziyaret.notlar);
        ekle.exec();
        // Once inserted, the visit counts as saved, and later changes take the update branch.
        ziyaret.yeni = false;
        ziyaret.degisti = false;
        return true;
    }
    if (ziyaret.degisti) {
        db::Query guncelle(dbSirket(), SqlZiyaretGuncelle);
        // The update writes only the exit time and the notes, keyed by customer and day; the entry
        // time stays as first stored.
        guncelle.bindDateTime(QStringLiteral("cikistarih"), ziyaret.cikis)
            .bindText(QStringLiteral("notlar"), ziyaret.notlar.isNull() ? QString(QLatin1String("")) : ziyaret.notlar)
            .bindText(QStringLiteral("cari_kod"), ziyaret.cariKod)
            .bindDate(QStringLiteral("tarih"), ziyaret.tarih);
        guncelle.exec();
        ziyaret.degisti = false;
    }
    // A visit that is neither new nor changed runs no query and still returns true.
    return true;
}

std::shared_ptr<const db::RowSet> TTahsilatHizmeti::tahsilatlar(const QString &cariKod, const QDate &tarih)
{
    db::Query sorgu(dbSirket(), SqlTahsilatGetir);
    sorgu.bindText(QStringLiteral("CARIKOD"), cariKod).bindDate(QStringLiteral("TARIH"), tarih);
    return std::make_shared<const db::RowSet>(sorgu.open());
}

void TTahsilatHizmeti::tahsilatEkle(const TahsilatGirisi &giris)
{
    // Null texts become empty ones, as in ziyaretKaydet.
    const auto metin = [](const QString &s) { return s.isNull() ? QString(QLatin1String("")) : s; };
    db::Query ekle(dbSirket(), SqlTahsilatEkle);
    // TARIH is always today by db::Clock, not a date from the entry. KAYDEDEN is the logged-in
    // user's PlasiyerKodu.
    ekle.bindText(QStringLiteral("CARIKOD"), giris.cariKod)
        .bindDate(QStringLiteral("TARIH"), db::Clock::today())
        .bindText(QStringLiteral("TAHSILATSEKLI"), metin(giris.tahsilatSekli))
        .bindDate(QStringLiteral("VADE"), giris.vade)
        .bindReal(QStringLiteral("MIKTAR"), giris.miktar)
        .bindText(QStringLiteral("NOT"), metin(giris.not_))
        .bindText(QStringLiteral("KAYDEDEN"), metin(m_context.user().PlasiyerKodu));
    ekle.exec();
}

void TTahsilatHizmeti::tahsilatSil(qint64 inckeyno)
{
    db::Query sil(dbSirket(), SqlTahsilatSil);
    sil.bindInt(QStringLiteral("inckeyno"), inckeyno);
    sil.exec();
}

TahsilatOzeti TTahsilatHizmeti::ozet(const db::RowSet &tahsilatlar, const QDate &bugun)
{
    TahsilatOzeti o;
    double gunTutar = 0;
    for (int r = 0; r < tahsilatlar.rowCount(); ++r) {
        const double miktar = tahsilatlar.real(r, QStringLiteral("TL_MIKTAR"));
        const QDateTime vadeGunu = tahsilatlar.dateTime(r, QStringLiteral("TL_VADE"));
        // Every row adds to the total and the count. Only rows with a due date add the day
        // difference vade::gunFarki gives from today's start, times the amount. For example, 100
        // with a difference of 10 plus 300 without a due date gives gunTutar 1000 and a total of
        // 400.
        o.toplam += miktar;
        // A collection without a due date is due today.
        if (vadeGunu.isValid())
            gunTutar += double(vade::gunFarki(bugun.startOfDay(), vadeGunu)) * miktar;
        ++o.adet;
    }
    // A total smaller than half a cent in size leaves ortalamaVade as TahsilatOzeti holds it.
    // Otherwise, with the example numbers, vade::agirlikliGun receives 1000 and 400, and the
    // average date is today plus the days it returns.
    if (o.adet > 0 && std::abs(o.toplam) >= 0.005)
        o.ortalamaVade = bugun.addDays(vade::agirlikliGun(gunTutar, o.toplam));
    return o;
}

db::RowSet TTahsilatHizmeti::ziyaretListesi(const QDate &bas, const QDate &bit)
{
    // PLSKODU is NULL for a user without a representative code.
    db::Result sonuc =
        dbSirket().execute(SqlZiyaretListesi, {girdi("PLSKODU", db::Type::Text, finans::plasiyerKoduDegeri(m_context)),
                                               girdi("BAS", db::Type::Date, bas), girdi("BIT", db::Type::Date, bit)});
    // A result with no row set gives an empty RowSet; otherwise the first set is moved out.
    return sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first());
}

QString TTahsilatHizmeti::islemAdi(const QString &islem)
{
    static const QHash<QString, QString> adlar = {
        {QStringLiteral("IADEYUZDE"), QStringLiteral("İADE")},
        {QStringLiteral("CEKODEMEYUZDE"), QStringLiteral("ÇEK TAHSİLATI")},
        {QStringLiteral("SENETODEMEYUZDE"), QStringLiteral("SENET TAHSİLATI")},
        {QStringLiteral("NAKITODEMEYUZDE"), QStringLiteral("NAKİT TAHSİLAT")},
        {QStringLiteral("HAVALEODEMEYUZDE"), QStringLiteral("HAVALE TAHSİLATI")},
        {QStringLiteral("KKARTIODEMEYUZDE"), QStringLiteral("K.KARTI TAHSİLATI")},
    };
    // The code is upper-cased before the lookup, and unknown codes come back unchanged. So
    // "cekodemeyuzde" gives ÇEK TAHSİLATI, while "DIGER" gives DIGER.
    return adlar.value(islem.toUpper(), islem);
}

db::RowSet TTahsilatHizmeti::odemeAnalizi(int bas, int bit)
{
    const db::Result sonuc = dbSirket().execute(
        SqlPlsOdemeAnalizi, {girdi("PLASIYERKODU", db::Type::Text, finans::plasiyerKoduDegeri(m_context)),
                             girdi("BAS", db::Type::Integer, bas), girdi("BIT", db::Type::Integer, bit)});
    const db::RowSet &satirlar = sonuc.first();
    // The codes are shown through their captions, as a value list of the column shows them.
    db::RowSet analiz({QStringLiteral("ISLEM"), QStringLiteral("ISLEM_ADI"), QStringLiteral("MIKTAR")});
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        const QString islem = satirlar.text(r, QStringLiteral("ISLEM"));
        analiz.appendText(islem);
        analiz.appendText(islemAdi(islem));
        analiz.appendReal(satirlar.real(r, QStringLiteral("MIKTAR")));
    }
    analiz.squeeze();
    return analiz;
}
