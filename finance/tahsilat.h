#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class AppContext;
namespace db {
class Connection;
class RowSet;
} // namespace db

// Visits and collections without their widgets: the representative's visit record of a customer
// and day (TB_ZIYARET, one per customer and day), the collection notes (TB_TAHSILATLISTESI, any
// number), their totals, the visit list and the collection and return analysis. They are the
// representative's own records and are not posted to the ERP.

inline const QString SqlTahsilatGetir =
    QStringLiteral("SELECT * FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD=:CARIKOD AND TL_TARIH=:TARIH");
inline const QString SqlTahsilatEkle =
    QStringLiteral("INSERT INTO TB_TAHSILATLISTESI(TL_CARIKOD,TL_TARIH,TL_TAHSILATSEKLI,TL_VADE,TL_MIKTAR,TL_NOT,"
                   "TL_KAYDEDEN) VALUES(:CARIKOD,:TARIH,:TAHSILATSEKLI,:VADE,:MIKTAR,:NOT,:KAYDEDEN)");
inline const QString SqlTahsilatSil = QStringLiteral("delete from tb_tahsilatlistesi where tl_inckeyno=:inckeyno");
inline const QString SqlZiyaretGetir =
    QStringLiteral("SELECT * FROM TB_ZIYARET where cari_kod=:cari_kod and tarih=:tarih");
inline const QString SqlZiyaretEkle =
    QStringLiteral("INSERT INTO TB_ZIYARET (cari_kod,tarih,giristarih,cikistarih,notlar) "
                   "VALUES (:cari_kod,:tarih,:giristarih,:cikistarih,:notlar)");
inline const QString SqlZiyaretGuncelle =
    QStringLiteral("UPDATE TB_ZIYARET SET cikistarih=:cikistarih,notlar=:notlar WHERE cari_kod=:cari_kod "
                   "AND tarih=:tarih");
inline const QString SqlZiyaretListesi = QStringLiteral("EXEC ap_ZiyaretListesi :PLSKODU,:BAS,:BIT");
inline const QString SqlPlsOdemeAnalizi = QStringLiteral("EXEC ap_PlsOdemeAnalizi :PLASIYERKODU,:BAS,:BIT");

// The ways of payment, in the order of the window's list.
const QStringList &TahsilatSekilleri();
// "Çek" and "Senet" carry a due date of their own (and no choice at all leaves it free); every
// other way is due today.
bool kendiVadesiVar(const QString &tahsilatSekli);

// The lengths of the collection's columns.
constexpr int TahsilatNotUzunlugu = 200;

// A visit record as the window holds it: an existing row, or a new one kept unsaved until the
// window closes.
struct Ziyaret
{
    QString cariKod;
    QDate tarih;
    QDateTime giris;
    QDateTime cikis;
    QString notlar;
    bool yeni = false;
    bool degisti = false; // the exit time or the notes were changed
};

struct TahsilatGirisi
{
    QString cariKod;
    QString tahsilatSekli;
    QDate vade;
    double miktar = 0;
    QString not_;
};

// The totals of a day's collections: the count, the sum and the amount-weighted average due date
// (none when the amounts add up to 0: the average is undefined then).
struct TahsilatOzeti
{
    int adet = 0;
    double toplam = 0;
    std::optional<QDate> ortalamaVade;
};

class TTahsilatHizmeti
{
public:
    explicit TTahsilatHizmeti(AppContext &context);

    // The visit record of the customer and day; when there is none, a new one for that day with
    // now as the entry and exit time, not written yet.
    Ziyaret ziyaretAc(const QString &cariKod, const QDate &tarih);
    // Writes a new record (false, and nothing written, when the customer already has a visit
    // record for that day: one per customer and day) or the changes of an existing one.
    bool ziyaretKaydet(Ziyaret &ziyaret);

    // The collections of a customer on a day.
    std::shared_ptr<const db::RowSet> tahsilatlar(const QString &cariKod, const QDate &tarih);
    // Writes a collection under today's date, recorded by the logged-in representative.
    void tahsilatEkle(const TahsilatGirisi &giris);
    void tahsilatSil(qint64 inckeyno);
    // The totals, from `bugun` to each due date.
    static TahsilatOzeti ozet(const db::RowSet &tahsilatlar, const QDate &bugun);

    // The visits of the logged-in representative's customers (every one when his code is empty).
    db::RowSet ziyaretListesi(const QDate &bas, const QDate &bit);
    // The share of returns and of each way of payment in the sales of the months bas..bit; ISLEM
    // carries the procedure's code and ISLEM_ADI its caption.
    db::RowSet odemeAnalizi(int bas, int bit);
    // The caption of an analysis code ("IADEYUZDE" -> "İADE"); the code itself when unknown.
    static QString islemAdi(const QString &islem);

private:
    db::Connection &dbSirket() const;

    AppContext &m_context;
};
