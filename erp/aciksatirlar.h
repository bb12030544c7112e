#pragma once

#include "db/rowset.h"

#include <QString>
#include <QStringList>

class AppContext;
namespace db {
class Connection;
}

// The open lines of the ERP's customer orders, as the order-merge and order-closing windows list
// them, and what both windows check before they list: the order typed, the customer, the branch.
namespace acik {

// Where the lines come from.
enum class Kaynak {
    SiparisNo,       // one order (FISNO)
    Cari,            // every order of a customer
    BakiyeIstekleri, // a customer's lines that carry an active balance request (SEVK or IPTAL)
    Marka,           // every customer's lines of one brand (order closing by brand)
};

// The open-line statement of the order merge: the ERP's stock view for an order or a customer
// (run on the ERP connection), the company's product list with the "SEVK" requests (run on the
// company connection, the request's key first).
QString birlestirmeSorgusu(Kaynak kaynak);
// The same lines for order closing, all on the company connection with the product list and the
// order state first, in order and line order; with the requests, those asking "IPTAL".
QString kapatmaSorgusu(Kaynak kaynak);

inline const QString SqlSiparisUstBilgi =
    QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO = :BELGENO AND FTIRSIP='6'");
inline const QString SqlCari =
    QStringLiteral("SELECT CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS "
                   "ISKOSUL,CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD");
inline const QString SqlKapatmaCari =
    QStringLiteral("SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD");
inline const QString SqlMarka = QStringLiteral("SELECT MARKA FROM VW_MARKA WHERE MARKA =:MARKA ");
inline const QString SqlSubelerCoklu = QStringLiteral("SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU");
inline const QString SqlSubeTek = QStringLiteral("SELECT SUBE_KODU FROM TB_AYARLAR");
inline const QString SqlBakiyeIslemKapat = QStringLiteral("UPDATE tb_siparisbakiyeislem"
                                                          "   SET durum ='K'"
                                                          "      ,kapatan_kullanici = :kapatan_kullanici"
                                                          "      ,kapatma_tarihi    = GETDATE()"
                                                          " WHERE inc_key_no=:inc_key_no");

// The branches a document can be written for: every branch of TB_SUBELER when the company has
// several, otherwise the company's own.
QStringList subeKodlari(AppContext &context, db::Connection &dbSirket);

// The customer of an order number of the ERP (the whole number; empty when there is none).
QString siparisCarisi(db::Connection &baglanti, const QString &belgeNo);

// The open lines of a source. The parameters reach the statement bound; belgeNo, cariKodu or
// marka as the source needs.
struct Istek
{
    Kaynak kaynak = Kaynak::Cari;
    QString belgeNo;
    QString cariKodu;
    QString marka;
    QString subeKodu;
};
db::RowSet satirlar(db::Connection &baglanti, const QString &sorgu, const Istek &istek);

} // namespace acik
