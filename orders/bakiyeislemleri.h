#pragma once

#include "db/rowset.h"
#include "orders/sepetekle.h"

#include <QDate>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class AppContext;
namespace db {
class Connection;
}

// The statements and texts of the order-balance requests.
namespace bakiyeislem {
inline const QString SqlIslemInsert = QStringLiteral(
    "INSERT INTO tb_siparisbakiyeislem\n"
    "(cari_kod,islem_tarih,stok_kodu,siparis_no,kalan_miktar,islem,durum,ACIKLAMA,KAYITID,TERMINALNO)\n"
    "VALUES\n"
    "(:cari_kod,:islem_tarih,:stok_kodu,:siparis_no,:kalan_miktar,:islem,:durum,:ACIKLAMA,:KAYITID,:TERMINALNO)");
inline const QString SqlBakiyeIslemUpdate = QStringLiteral("UPDATE tb_siparisbakiyeislem\n"
                                                           "   SET durum ='K'\n"
                                                           "      ,kapatan_kullanici = :kapatan_kullanici\n"
                                                           "      ,kapatma_tarihi    = GETDATE()\n"
                                                           " WHERE inc_key_no=:inc_key_no");
inline const QString SqlSiparisBakiyeIslemleri = QStringLiteral("EXEC ap_SiparisBakiyeIslemleri");
inline const QString SqlPlsSiparisBakiye = QStringLiteral("EXEC ap_PlsSiparisBakiye :PLASIYERKODU,:SUBEKODU");
// The basket line of a balance moved into the basket (the add-to-basket dialog's insert).
inline const QString &SqlSepetInsert = SqlSepetEkle;

inline const QString Sevk = QStringLiteral("SEVK");
inline const QString Iptal = QStringLiteral("IPTAL");
inline const QString SepetNotu = QStringLiteral("Sipariş Bakiyeden");
inline const QString SepeteEklendiAciklamasi = QStringLiteral("Sepete eklendi.");
constexpr int AciklamaUzunlugu = 200;

inline const QString IslemSecilmeli = QStringLiteral("En az bir sipariş için işlem seçmelisiniz...");
inline const QString AciklamaGerekli = QStringLiteral("Açıklama kısmını doldurmalısınız...");
inline const QString KaydedilsinMi = QStringLiteral("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.");
inline const QString SepeteEklensinMi = QStringLiteral("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz");
inline const QString KapatilsinMi = QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz..");
inline const QString Kapatildi = QStringLiteral("İşlemler tamamlandı..");
inline const QString SecilenlerinTutari = QStringLiteral("Seçilenlerin Tutarı : ");
// "Sipariş Bakiyesi " + stock code + " Kodlu stok " + quantity + " adet olarak eklendi"
QString sepeteEklendi(const QString &stokKodu, double kalanMiktar);
} // namespace bakiyeislem

// One request about an open ERP order line.
struct BakiyeIstegi
{
    QString stokKodu;
    QString siparisNo; // the ERP order number (FISNO)
    double kalanMiktar = 0;
    QString islem; // "SEVK" or "IPTAL"
    QString aciklama;
};

// The order-balance requests, without widgets: the customer's (or his representative's) requests
// to ship or cancel open lines, a balance moved into the basket with its cancel request, head
// office's list of active requests and their closing, and the representatives' balance list.
class TBakiyeIslemleri
{
public:
    TBakiyeIslemleri(AppContext &context, db::Connection &dbSirket);

    // The first request in order that has an operation but no note ("Açıklama" is checked for that
    // one only); the message that refuses the requests, or none.
    static std::optional<QString> denetle(const QList<BakiyeIstegi> &satirlar);

    // Writes one active request per line with an operation, dated today, all or none.
    void kaydet(const QList<BakiyeIstegi> &satirlar);
    // A balance into the basket: its cancel request ("Sepete eklendi.") and the basket line with the
    // open quantity, all or none.
    void sepeteEkle(const QString &stokKodu, const QString &siparisNo, double kalanMiktar);

    std::shared_ptr<const db::RowSet> aktifIstekler();
    // Closes the listed requests (inc_key_no) in the name of the logged-in representative.
    void kapat(const QList<qint64> &istekler);

    std::shared_ptr<const db::RowSet> plasiyerBakiyeleri();

private:
    void istekYaz(const BakiyeIstegi &istek);

    AppContext &m_context;
    db::Connection &m_dbSirket;
};
