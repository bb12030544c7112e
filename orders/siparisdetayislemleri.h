#pragma once

#include "db/rowset.h"

#include <QString>
#include <memory>
#include <optional>

class AppContext;
namespace db {
class Connection;
}

// The statements and texts of the order-detail window.
namespace siparisdetay {
inline const QString SqlSiparis = QStringLiteral(
    "select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS "
    "ISKOSUL,siparis_no,cari_kodu,cari_isim,tarih,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,tb_siparis.kosul_"
    "kodu,ISNAKLIYE,\n"
    "tb_carisabit.plasiyer_kodu as "
    "kart_plasiyer_kodu,siparis_not,brut_toplam,tb_siparis.iskonto,CARICARPAN,SUBE_KODU,DEPO_KODU,NAKLIYE_TUTAR,\n"
    "(tb_siparis.iskonto-genel_isk1t-genel_isk2t-genel_isk3t) as satir_isk,(brut_toplam-tb_siparis.iskonto) as "
    "aratoplam,\n"
    "kdv,genel_toplam,vade,genel_isk1t,genel_isk2t,genel_isk3t,genel_isk1o,genel_isk2o\n"
    ",genel_isk3o,kayit_carikodu,SEVKTIPI,SEVKFIRMA from tb_siparis,tb_carisabit where siparis_no=:siparis_no\n"
    "and tb_siparis.cari_kodu=tb_carisabit.cari_kod");
inline const QString SqlSiparisDetay = QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no");
inline const QString SqlBakiye = QStringLiteral("SELECT case when sum(borc)>0 then sum(borc) else 0 end TBORC \n"
                                                ",case when sum(alacak)>0 then sum(alacak) else 0 end TALACAK \n"
                                                " from tblcahar where cari_kod=:cari_kod");
inline const QString SqlPuanHesap =
    QStringLiteral("select sum(netfiyat*miktar) nettoplam,sum(alis_fiat1*miktar) as alistoplam from "
                   "tb_siparisdetay,tb_stoksabit where siparis_no=:siparis_no \n"
                   "and tb_siparisdetay.stok_kodu=tb_stoksabit.stok_kodu");
inline const QString SqlPlasiyerler = QStringLiteral("EXEC ap_GetPlasiyer");
inline const QString SqlMuhasebeOnay =
    QStringLiteral("update tb_siparis set muhasebe_onay='E',onaylayan=:onaylayan where siparis_no=:siparis_no");
inline const QString SqlSiparisIptal = QStringLiteral(
    "update tb_siparis set onaylanmis='S',ONAYLAYAN =:ONAYLAYAN,ONAY_TARIH =GETDATE() where siparis_no=:siparis_no");
inline const QString SqlSatirSil = QStringLiteral("DELETE FROM tb_siparisdetay where inckeyno=:inckeyno");
inline const QString SqlSatirGuncelle = QStringLiteral("update  tb_siparisdetay set\n"
                                                       "     miktar=:miktar,\n"
                                                       "     ISK1 =:ISK1,\n"
                                                       "     ISK2 =:ISK2,\n"
                                                       "     ISK3 =:ISK3,\n"
                                                       "     ISK4 =:ISK4,\n"
                                                       "     ISK5 =:ISK5,\n"
                                                       "     ISK6 =:ISK6\n"
                                                       "where \n"
                                                       "    inckeyno =:inckeyno");
// The order's totals from its lines; the general discount factor is a bound value (genel_carpan),
// never a number written into the text.
inline const QString SqlAltToplam = QStringLiteral(
    "SELECT sum(brutfiyat*miktar) as Bruttutar,\n"
    "sum(miktar * brutfiyat * "
    "(1-(:genel_carpan)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))) as iskonto,\n"
    "sum(miktar * brutfiyat * "
    "(:genel_carpan)*(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100)*(kdv_orani/100)) as "
    "kdv,\n"
    "sum(miktar * brutfiyat * (1-(1-isk1/100)*(1-isk2/100)*(1-isk3/100)*(1-isk4/100)*(1-isk5/100)*(1-isk6/100))) as "
    "satiriskonto\n"
    " from tb_siparisdetay\n"
    "WHERE cari_kodu=:cari_kodu and siparis_no=:siparis_no");
// The recomputed totals written to the head (the window's head row posted).
inline const QString SqlToplamYaz = QStringLiteral(
    "update tb_siparis set brut_toplam=:brut_toplam,kdv=:kdv,genel_toplam=:genel_toplam,iskonto=:iskonto,"
    "genel_isk1t=:genel_isk1t,genel_isk2t=:genel_isk2t,genel_isk3t=:genel_isk3t where siparis_no=:siparis_no");
inline const QString SqlBekliyorMu =
    QStringLiteral("select siparis_no from tb_siparis where onaylanmis='H' and siparis_no=:siparis_no");

inline const QString Acilamadi = QStringLiteral("Sipariş Açılamadı : ");
inline const QString IslemTamamlanamadi = QStringLiteral("İşlem Tamamlanamadı..");
inline const QString SatirSilinsinMi = QStringLiteral("Satır silinecek eminmisiniz...");
inline const QString MuhasebeOnaylansinMi =
    QStringLiteral("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...");
inline const QString SiparisSilinsinMi = QStringLiteral("Sipariş Silinecek Eminmisiniz");
inline const QString AktarimYok =
    QStringLiteral("Netsis'e aktarım bu kurulumda kullanılamıyor: ERP bağlantısı kurulmamış.");
inline const QString YaslandirmaYok = QStringLiteral("Borç yaşlandırma listesi bu kurulumda kullanılamıyor.");
} // namespace siparisdetay

// What the window reads back of the totals statement.
struct HamToplamlar
{
    double brutTutar = 0;    // Bruttutar: the gross amount
    double iskonto = 0;      // every discount, the general ones included
    double kdv = 0;          // VAT after every discount
    double satirIskonto = 0; // the line discounts alone
};

// The head's totals as the window writes them.
struct SiparisToplamlari
{
    double brutToplam = 0;
    double iskonto = 0;
    double kdv = 0;
    double genelToplam = 0;
    double genelIsk1t = 0, genelIsk2t = 0, genelIsk3t = 0;
};

// The customer's account for the window's finance group.
struct CariBakiye
{
    double borc = 0;
    double alacak = 0;
    double bakiye = 0; // |borç - alacak|
};

// A line's new quantity and discounts (the line-edit dialog). The quantity is whole; a discount
// keeps its decimals (the sixth level holds levels 6, 7 and the extra discount compounded).
struct SatirDegisikligi
{
    qint64 inckeyno = 0;
    int miktar = 0;
    double isk[6] = {0, 0, 0, 0, 0, 0};
};

// One order for head office, without widgets: its head and lines, the customer's debt and credit,
// the profitability grade, deleting and changing lines with the totals recomputed and written in
// the same unit of work, the accounting approval and the cancellation.
class TSiparisDetayIslemleri
{
public:
    TSiparisDetayIslemleri(AppContext &context, db::Connection &dbSirket, qint64 siparisNo);

    qint64 siparisNo() const { return m_siparisNo; }

    std::shared_ptr<const db::RowSet> baslik();
    std::shared_ptr<const db::RowSet> satirlar();
    CariBakiye bakiye(const QString &kayitCariKodu);
    // The profitability grade of the order's lines; none when their net value is 0.
    std::optional<QString> puan();
    std::shared_ptr<const db::RowSet> plasiyerler();

    void muhasebeOnayla();
    void iptalEt();
    bool bekliyorMu();

    // Each writes the change and the recomputed totals of the head together, or nothing.
    SiparisToplamlari satirSil(const QString &cariKodu, qint64 inckeyno, const double genelOranlar[3]);
    SiparisToplamlari satirGuncelle(const QString &cariKodu, const SatirDegisikligi &degisiklik,
                                    const double genelOranlar[3]);
    SiparisToplamlari toplamlariYenile(const QString &cariKodu, const double genelOranlar[3]);

    // The grade of a net value and a purchase value: margin = (net - purchase) x 100 / net;
    // "H" up to 0, then "G" to 5, "F" to 10, "E" to 15, "D" to 20, "C" to 25, "B" to 30 (upper
    // bounds inclusive), "A" above; none for a net value of 0.
    static std::optional<QString> puanHarfi(double netToplam, double alisToplam);
    // The general discount factor (1 - o1/100)(1 - o2/100)(1 - o3/100).
    static double genelCarpan(const double genelOranlar[3]);
    // The head's totals from the statement's sums and the three general rates.
    static SiparisToplamlari toplamlar(const HamToplamlar &ham, const double genelOranlar[3]);

private:
    SiparisToplamlari yenidenHesaplaVeYaz(const QString &cariKodu, const double genelOranlar[3]);

    AppContext &m_context;
    db::Connection &m_dbSirket;
    qint64 m_siparisNo;
};
