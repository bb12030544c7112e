#pragma once

#include "db/connection.h"

#include <QString>

// The statements of the ERP layer, run on the ERP connection (dbNetsis).
namespace erp::sql {

// The transaction commands of the ERP connection (the engine's own commands).
inline const QString IslemBaslat = QStringLiteral("BEGIN TRANSACTION");
inline const QString IslemTamamla = QStringLiteral("COMMIT TRANSACTION");
inline const QString IslemGeriAl = QStringLiteral("ROLLBACK TRANSACTION");

// The company opened for a branch: its sales-document parameters must be there.
inline const QString SubeParametresi = QStringLiteral("SELECT SUBE_KODU FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE_KODU");
// The branch flag of the price conditions (read through the ERP's query, the branch bound).
inline const QString KosulParametresi =
    QStringLiteral("SELECT ISNULL(C_YEDEK16,'H') as C_YEDEK16 FROM TBLSFATUPRM WHERE SUBE_KODU = :SUBE_KODU");

// What the ERP computes for a stock code on a line.
inline const QString StokKarti =
    QStringLiteral("SELECT STOK_KODU, SATIS_FIAT1, DOV_FIAT, KDV_ORANI FROM TB_STOKSABIT WHERE STOK_KODU = :STOK_KODU");
// The customer's price condition and its payment term.
inline const QString CariKosulu =
    QStringLiteral("SELECT c.KOSUL_KODU, ISNULL(k.VADE_GUN, 0) AS VADE_GUN FROM TB_CARISABIT c LEFT JOIN TB_KOSUL k "
                   "ON k.KOSUL_KODU = c.KOSUL_KODU WHERE c.CARI_KOD = :CARI_KOD");

// Numbering: the last number of a series and the documents already there.
inline const QString SeriSonNo =
    QStringLiteral("SELECT SONNO FROM TBLSERINO WHERE SUBE_KODU = :SUBE_KODU AND FTIRSIP = :FTIRSIP AND SERI = :SERI");
inline const QString SeriGuncelle = QStringLiteral(
    "UPDATE TBLSERINO SET SONNO = :SONNO WHERE SUBE_KODU = :SUBE_KODU AND FTIRSIP = :FTIRSIP AND SERI = :SERI");
inline const QString SeriEkle = QStringLiteral(
    "INSERT INTO TBLSERINO (SUBE_KODU, FTIRSIP, SERI, SONNO) VALUES (:SUBE_KODU, :FTIRSIP, :SERI, :SONNO)");
inline const QString SiparisVarMi =
    QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FATIRS_NO = :FATIRS_NO AND FTIRSIP = :FTIRSIP");
inline const QString IrsaliyeVarMi = QStringLiteral(
    "SELECT FATIRS_NO FROM TBLFATUIRS WHERE FATIRS_NO = :FATIRS_NO AND FTIRSIP = :FTIRSIP AND SUBE_KODU = :SUBE_KODU");

// The customer order written on save: head, extra fields, lines.
inline const QString SiparisBasiYaz = QStringLiteral(
    "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, SUBE_KODU, GENELTOPLAM, "
    "BRUTTUTAR, SAT_ISKT, KDV, KDV_DAHILMI, PLA_KODU, PROJE_KODU, NAKLIYE_TUTARI, FATKALEM_ADEDI, KAYITTARIHI, "
    "KAYITYAPANKUL) VALUES (:FATIRS_NO, :FTIRSIP, :CARI_KODU, :TARIH, 2, :ACIKLAMA, :SUBE_KODU, :GENELTOPLAM, "
    ":BRUTTUTAR, :SAT_ISKT, :KDV, :KDV_DAHILMI, :PLA_KODU, :PROJE_KODU, :NAKLIYE_TUTARI, :FATKALEM_ADEDI, "
    "GETDATE(), :KAYITYAPANKUL)");
inline const QString EkAlanYaz = QStringLiteral(
    "INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK1, ACIK2, ACIK3, ACIK4, ACIK5, ACIK6, ACIK7, "
    "ACIK8, ACIK9, ACIK10, ACIK11, ACIK12, ACIK13, ACIK14) VALUES (:SUBE_KODU, :FKOD, :FATIRSNO, :CKOD, :ACIK1, "
    ":ACIK2, :ACIK3, :ACIK4, :ACIK5, :ACIK6, :ACIK7, :ACIK8, :ACIK9, :ACIK10, :ACIK11, :ACIK12, :ACIK13, :ACIK14)");
inline const QString SiparisSatiriYaz = QStringLiteral(
    "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, "
    "STHAR_BF, STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, STHAR_FTIRSIP, "
    "STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_HTUR, STHAR_TESTAR, STHAR_ODEGUN, STRA_SIPKONT, FIRMA_DOVTUT, "
    "FIRMA_DOVMAL, KKMALF, L_YEDEK9, SUBE_KODU, DEPO_KODU, EKALAN1, VADE_TARIHI, KOSULKODU, STHAR_FIYAT, "
    "STHAR_LISTEFIAT, STHAR_DOVFIAT, STHAR_KDV, PLASIYER_KODU, PROJE_KODU) VALUES (:STOK_KODU, :FISNO, :MIKTAR, "
    ":MIKTAR2, 'C', :TARIH, :NF, :BF, :ISK1, :ISK2, :ISK3, :ISK4, :ISK5, :ISK6, :FTIRSIP, :CARI1, :CARI2, 'H', "
    ":TESTAR, :ODEGUN, :SIRA, 0, 0, 0, 0, :SUBE_KODU, :DEPO_KODU, :EKALAN1, :VADE_TARIHI, :KOSULKODU, :FIYAT, "
    ":LISTEFIAT, :DOVFIAT, :KDV, :PLASIYER_KODU, :PROJE_KODU)");

// The sales delivery note written on save: head, extra fields (the same statement, FKOD '3'),
// lines linked to their order lines, the order lines' delivered quantities and the stock leaving
// its warehouse.
inline const QString IrsaliyeBasiYaz = QStringLiteral(
    "INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, SAT_ISKT, KDV, "
    "GENELTOPLAM, KDV_DAHILMI, ACIKLAMA, KAYITTARIHI, KOSULKODU, FATKALEM_ADEDI, PLA_KODU) VALUES (:SUBE_KODU, "
    ":FTIRSIP, :FATIRS_NO, :CARI_KODU, :TARIH, 2, :BRUTTUTAR, :SAT_ISKT, :KDV, :GENELTOPLAM, :KDV_DAHILMI, "
    ":ACIKLAMA, GETDATE(), :KOSULKODU, :FATKALEM_ADEDI, :PLA_KODU)");
inline const QString IrsaliyeSatiriYaz = QStringLiteral(
    "INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, STHAR_BF, STHAR_KDV, "
    "STHAR_SATISK, STHAR_SATISK2, STRA_SATISK3, STRA_SATISK4, STRA_SATISK5, STRA_SATISK6, STHAR_FTIRSIP, "
    "STHAR_HTUR, STHAR_BGTIP, STHAR_ODEGUN, STHAR_SIPNUM, STRA_SIPKONT, STHAR_CARIKOD, STHAR_ACIKLAMA, "
    "PLASIYER_KODU, IRSALIYE_NO, IRSALIYE_TARIH, SUBE_KODU, DEPO_KODU, SIRA, EKALAN, VADE_TARIHI, PROJE_KODU) "
    "VALUES (:STOK_KODU, :FISNO, :MIKTAR, 'C', :TARIH, :NF, :BF, :KDV, :ISK1, :ISK2, :ISK3, :ISK4, :ISK5, :ISK6, "
    ":FTIRSIP, 'H', 'I', :ODEGUN, :SIPNUM, :SIPKONT, :CARI1, :CARI2, :PLASIYER_KODU, :IRSALIYE_NO, :TARIH2, "
    ":SUBE_KODU, :DEPO_KODU, :SIRA, :EKALAN, :VADE_TARIHI, :PROJE_KODU)");
// The order line delivered: only an open line of the customer with at least the quantity left.
inline const QString SiparisSatiriTeslim = QStringLiteral(
    "UPDATE TBLSIPATRA SET FIRMA_DOVTUT = FIRMA_DOVTUT + :MIKTAR WHERE FISNO = :SIPNUM AND STRA_SIPKONT = :SIPKONT "
    "AND STHAR_FTIRSIP = '6' AND STHAR_GCKOD = 'C' AND STHAR_HTUR = 'H' AND STHAR_ACIKLAMA = :CARI_KODU "
    "AND SUBE_KODU = :SUBE_KODU AND STHAR_GCMIK - FIRMA_DOVTUT >= :MIKTAR2 - 0.00001");
// The stock leaving warehouse 0-3 (its balance column chosen here, never from outside).
inline QString StokCikisi(int depo)
{
    return QStringLiteral("UPDATE TB_STOKBAKIYE SET BAKIYE%1 = BAKIYE%1 - :MIKTAR, CIKIS_MIK = CIKIS_MIK + :MIKTAR2 "
                          "WHERE STOK_ID = (SELECT STOK_ID FROM TB_STOKSABIT WHERE STOK_KODU = :STOK_KODU)")
        .arg(depo >= 0 && depo <= 3 ? depo : 0);
}

} // namespace erp::sql
