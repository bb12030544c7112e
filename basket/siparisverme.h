#pragma once

#include <QList>
#include <QString>
#include <optional>

class AppContext;
class TProgramUser;
namespace db {
class Connection;
}

// The statements of placing an order.
inline const QString SqlOdemeyeYonlendir = QStringLiteral("EXEC ap_OdemeyeYonlendir :CARIKOD,:TUTAR,:NAKLIYE");
inline const QString SqlSiparisKaydetDepo =
    QStringLiteral("EXEC ap_SiparisKaydetDepo :CARIKOD,:PLASIYERMI,:PLASIYERKODU,:TERMINALNO,:TUMU,:SIPARISNOT,\n"
                   ":SEVKTIPI,:SEVKFIRMA,:GONDERENID,:NAKLIYE,:SUBEKODU,:DEPOKODU");
// The approved lines an order is made of (the user's own, or all of the customer's), read before
// the order is saved: after a lost connection they tell whether the order was written.
inline const QString SqlOnayliSepetSatirlari =
    QStringLiteral("select inckeyno from tb_sepet where cari_kodu=:CARIKOD and sp_onay=1");
inline const QString SqlOnayliSepetSatirlariKullanici =
    QStringLiteral("select inckeyno from tb_sepet where cari_kodu=:CARIKOD and sp_onay=1 and plasiyermi=:PLASIYERMI "
                   "and plasiyer_kodu=:PLASIYERKODU and terminal_no=:TERMINALNO");

namespace siparismesaji {
inline const QString YetkiYok =
    QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır..");
inline const QString SatirYok = QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz...");
inline const QString Kaydedilemedi = QStringLiteral("Sipariş Kaydedilemedi");
inline const QString Kaydedildi = QStringLiteral("Sipariş Başarıyla Kaydedildi");
inline const QString PosaYonlendirme = QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz.");
} // namespace siparismesaji

// One order as the basket page sends it.
struct SiparisKaydi
{
    bool tumu = false; // "Tüm Sepet": every approved line of the customer, not only the user's
    QString siparisNot;
    QString sevkTipi;     // the shipping type (SEVKFIRMA)
    QString bakiyeTakibi; // the balance tracking (SEVKTIPI)
    bool nakliye = false; // the cargo fee applies
    QString subeKodu;
    int depoKodu = 0;
};

// Placing an order, without widgets: the rules the basket page checks in order, the payment path and
// the order written by ap_SiparisKaydetDepo. The page asks the questions and shows the messages.
class TSiparisVerme
{
public:
    TSiparisVerme(AppContext &context, db::Connection &dbSirket);

    // The checks before the shipping questions: the terminal's right to order, then the dealers'
    // order limit. The message of the first that refuses; none when the order may go on.
    std::optional<QString> onDenetim(double genelToplam) const;
    // The cargo fee applies: the customer pays cargo below the limit (the page asks first).
    bool kargoUcretli(double genelToplam) const;
    // The checks after the overdue warning: the account locks, then at least one approved line.
    std::optional<QString> sonDenetim(double genelToplam) const;

    // ap_OdemeyeYonlendir: the amount to pay by card first, when the customer pays before the order
    // is accepted; none otherwise.
    std::optional<double> odemeTutari(double genelToplam, bool nakliye) const;

    enum class Sonuc {
        Kaydedildi,    // the order exists
        Kaydedilemedi, // it does not: the basket is as it was
        BaglantiYok,   // the connection is lost and could not be made again (the program ends)
    };
    // Writes the order. A connection lost on the way is made again and the basket then tells
    // whether the order was written (its approved lines are gone) or not; other database errors
    // leave the basket as it was (the call is atomic). Errors of other kinds go to the caller.
    Sonuc siparisKaydet(const SiparisKaydi &kayit);

private:
    QList<qint64> onayliSatirlar(bool tumu) const;

    AppContext &m_context;
    db::Connection &m_dbSirket;
};
