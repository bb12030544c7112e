#pragma once

#include "rapor/veri.h"

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <memory>

class AppContext;
namespace db {
class Connection;
class RowSet;
} // namespace db

// One ERP invoice or waybill of a customer without its widgets: the head, the extra fields and the
// lines read from the ERP's tables, the printed invoice's data, and the address of its electronic
// document. The amounts are the ERP's; the client computes only the subtotal (total - VAT), the
// displayed first discount and the total in words.

inline const QString SqlFatura =
    QStringLiteral("SELECT TB_CARISABIT.CARI_KOD,TB_CARISABIT.CARI_ISIM,TB_CARISABIT.ADRES1,TB_CARISABIT.IL,"
                   "dbo.kv_EBelge(FATIRS_NO,TB_CARISABIT.CARI_KOD) as EBELGEMI,\n"
                   "TB_CARISABIT.ILCE,dbo.TBLFATUIRS.GENELTOPLAM - dbo.TBLFATUIRS.KDV AS ARATOPLAM,TBLFATUIRS.* FROM "
                   "TBLFATUIRS,TB_CARISABIT \n"
                   "WHERE TB_CARISABIT.CARI_KOD =  TBLFATUIRS.CARI_KODU\n"
                   "AND FATIRS_NO=:NO AND CARI_KODU=:KOD\n"
                   "AND TARIH =:TARIH");
inline const QString SqlFaturaEk = QStringLiteral("SELECT  ACIK1,ACIK2,ACIK3,ACIK4  FROM TBLFATUEK\n"
                                                  "WHERE\n"
                                                  "SUBE_KODU=:SUBE_KODU AND\n"
                                                  "FKOD=:FKOD AND\n"
                                                  "FATIRSNO=:FATIRSNO AND\n"
                                                  "CKOD=:CKOD");
inline const QString SqlFaturaSatir = QStringLiteral(
    "SELECT  TBLSTHAR.STOK_KODU,STOK_ADI,URETICI_KODU,STHAR_GCMIK,STHAR_BF,STHAR_NF,STHAR_SATISK,STHAR_SATISK2,\n"
    "STRA_SATISK3,STRA_SATISK4,STRA_SATISK5,STRA_SATISK6,\n"
    "STHAR_GCMIK*STHAR_BF AS BRUT_TUTAR,\n"
    "STHAR_GCMIK*STHAR_NF AS NETTUTAR\n"
    "FROM VW_LISTE,TBLSTHAR WITH (NOLOCK) \n"
    "WHERE TBLSTHAR.STHAR_FTIRSIP =:FTIRSIP\n"
    "AND TBLSTHAR.STHAR_GCKOD = :GCKOD\n"
    "AND TBLSTHAR.STHAR_BGTIP = :BGTIP\n"
    "AND TBLSTHAR.FISNO = :FATIRS_NO\n"
    "AND TBLSTHAR.SUBE_KODU = :SUBEKODU\n"
    "AND TBLSTHAR.STHAR_ACIKLAMA=:CARIKOD\n"
    "AND VW_LISTE.STOK_KODU = TBLSTHAR.STOK_KODU\n"
    "ORDER BY TBLSTHAR.SIRA ");
inline const QString SqlEBelgeBilgi = QStringLiteral("EXEC ap_eBelgeBilgi :BELGENO");

// The report template of the printed invoice and its data sources.
inline const QString FaturaSablonu = QStringLiteral("FaturaReport");
inline const QString FaturaBasKaynagi = QStringLiteral("frxSiparis");
inline const QString FaturaSatirKaynagi = QStringLiteral("frxSiparisDetay");

// The line selection of a document type (FTIRSIP): in or out (GCKOD) and invoice or waybill
// (BGTIP); both empty for any other type.
struct FaturaSatirSecimi
{
    QString gcKod;
    QString bgTip;
};
FaturaSatirSecimi faturaSatirSecimi(const QString &ftirsip);

// The invoice kind (TIPI) as the window names it; empty for an unknown kind.
QString faturaTipiAdi(int tipi);

// The e-document viewer's page of a document: "/home/index" with MusteriId, uuid and Tip.
QUrl eBelgeAdresi(const QString &gorunturleyici, const QString &musteriId, const QString &uuid, const QString &tip);

// The total in words as the printed invoice carries it: "YALNIZ : " and TutarYaziyla in mode 0.
QString faturaYaziIle(double genelToplam);

struct FaturaBilgisi
{
    std::shared_ptr<const db::RowSet> baslik;   // one row, or none when the document was not found
    std::shared_ptr<const db::RowSet> ek;       // ACIK1..ACIK4
    std::shared_ptr<const db::RowSet> satirlar; // the lines with the calculated ISK1
    bool bulundu() const;
    bool eBelgeVar() const; // EBELGEMI > 0
};

struct EBelgeKimligi
{
    QString uuid;
    QString tip;
};

class TFaturaHizmeti
{
public:
    TFaturaHizmeti(AppContext &context, db::Connection &dbSirket);

    // The head, and when it is there, the lines and the extra fields.
    FaturaBilgisi faturaOku(const QString &faturaNo, const QString &cariKodu, const QDateTime &tarih);
    // ap_eBelgeBilgi for a document number: empty identifier and type when it has no row.
    EBelgeKimligi eBelgeBilgi(const QString &belgeNo);
    // The e-document address of the settings' viewer and customer number.
    QUrl eBelgeAdresi(const EBelgeKimligi &kimlik) const;
    // The printed invoice's data: the head, the lines and YaziIle.
    rapor::RaporVerisi raporVerisi(const FaturaBilgisi &fatura) const;

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
};
