#pragma once

#include "app/cerceve/hizmet/erp.h"
#include "erp/erpkatmani.h"

#include <QString>
#include <functional>
#include <memory>

class AppContext;
namespace db {
class Connection;
class RowSet;
} // namespace db

// The statements and texts of the transfer of a web order to the ERP.
namespace erpaktarim {

inline const QString SqlSiparis = QStringLiteral(
    "select CAST((CASE WHEN ISNULL(TB_CARISABIT.KOSUL_KODU,'') = '' THEN 0 ELSE 1 END) AS BIT) AS "
    "ISKOSUL,siparis_no,plasiyermi,tb_siparis.plasiyer_kodu,muhasebe_onay,ISNAKLIYE,NAKLIYE_TUTAR,"
    "tb_carisabit.plasiyer_kodu as kart_plasiyer_kodu,siparis_not,CARICARPAN,SUBE_KODU,kayit_carikodu,SEVKTIPI,"
    "SEVKFIRMA from tb_siparis,tb_carisabit where siparis_no=:siparis_no and "
    "tb_siparis.cari_kodu=tb_carisabit.cari_kod");
inline const QString SqlSiparisKalemleri = QStringLiteral("EXEC ap_SiparisDetayKalem :siparis_no");
inline const QString SqlBekliyorMu =
    QStringLiteral("select siparis_no from tb_siparis where onaylanmis='H' and siparis_no=:siparis_no");
// The order marked as transferred (committed only after the ERP document is saved).
inline const QString SqlSiparisUpdate = QStringLiteral("UPDATE "
                                                       "  tb_siparis  "
                                                       "SET "
                                                       "  siparis_yanit = :siparis_yanit,"
                                                       "  onaylanmis = :onaylanmis,"
                                                       "  onay_tarih = GETDATE(),"
                                                       "  aktaran = :aktaran,"
                                                       "  entegre = :entegre,"
                                                       "  entegre_no = :entegre_no "
                                                       "WHERE "
                                                       "  siparis_no = :siparis_no");
// The ERP order already written for a web order (its number is the head's description).
inline const QString SqlErpSiparisi = QStringLiteral(
    "SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :ACIKLAMA AND CARI_KODU = :CARI_KODU");

inline const QString MuhasebeOnayiYok = QStringLiteral("Muhasebe Onayından sonra netsise çevirebilirsiniz....");
inline const QString KalemYok = QStringLiteral("Siparişte Kalem Bilgileri Bulunamadı");
inline const QString UstBilgiYok = QStringLiteral("Sipariş Üst Bilgileri Bulunamadı");
inline const QString BelgeNoHatali = QStringLiteral("Sipariş numarası 15 karakter olmalıdır.");
inline const QString AktarilsinMi = QStringLiteral("Sipariş Netsis'e Aktarılacak. Eminmisiniz");
inline const QString ZatenAktarilmis = QStringLiteral("Sipariş sisteme aktarılmış tekrar aktaramazsınız..");
inline const QString Aktarildi = QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...");
inline const QString BasimHatasi = QStringLiteral("Hata: ");
inline const QString IrsaliyeyeCevrilsinMi =
    QStringLiteral("Siparişi ve bakiyeleri irsaliyeye çevirmek istiyormusunuz?");
inline const QString IrsaliyeYok = QStringLiteral("İrsaliyeye çevirme bu kurulumda kullanılamıyor.");

// The stock code the ERP knows: the code cut before its first "_K".
QString erpStokKodu(const QString &stokKodu);

} // namespace erpaktarim

// The transfer of a waiting web order into a customer order of the ERP ("Netsis'e Aktar"): the
// checks, the question, the document, the order marked as transferred with the ERP number, the
// optional print and the offer of a delivery note. The company-database update is committed only
// after the ERP document is saved; a transfer repeated after a failure between the two finds the
// document the ERP already holds for the web order and finishes the marking with it.
class TErpSiparisAktarimi final : public ErpAktarimHizmeti
{
public:
    using KatmanUretici = std::function<std::unique_ptr<erp::ErpKatmani>()>;

    TErpSiparisAktarimi(AppContext &context, db::Connection &dbSirket, KatmanUretici uretici);

    Sonuc siparisiAktar(ErpSiparisAktarimi &aktarim) override;

private:
    // Steps from the kernel to the commit; false when an error was raised (already reported).
    bool aktar(ErpSiparisAktarimi &aktarim, const db::RowSet &bas, const db::RowSet &kalemler);

    AppContext &m_context;
    db::Connection &m_dbSirket;
    KatmanUretici m_uretici;
};
