#pragma once

#include "db/rowset.h"

#include <QString>
#include <memory>

class AppContext;
namespace db {
class Connection;
}

// The statements and texts of the order-approval desk and of the order lock.
namespace onaymasasi {
inline const QString SqlBekleyenSiparis = QStringLiteral("EXEC ap_BekleyenSiparis :KILIT");
inline const QString SqlKilitle =
    QStringLiteral("update tb_siparis set kilitli='E',kilit_sifre=:sifre,kilit_aciklama=:aciklama,"
                   "kilit_kullanici=:kullanici where siparis_no=:siparis_no");
inline const QString SqlKilitAc =
    QStringLiteral("update tb_siparis set kilitli='H',kilit_sifre='' where siparis_no=:siparis_no");

inline const QString SiparisKilitli = QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız...");
inline const QString Kilitlendi = QStringLiteral("Sipariş İşleme Kilitlenmiştir..");
inline const QString KilitAcildi = QStringLiteral("Sipariş Kilidi Açılmıştır..");
inline const QString SifreHatali = QStringLiteral("Girdiğiniz şifre hatalı");
inline const QString UyariBasligi = QStringLiteral("Uyari");
constexpr int KilitSebebiUzunlugu = 150;

// The states of an order on the desk (ONAYLANMIS) and their captions.
inline const QString Beklemede = QStringLiteral("H");
inline const QString Aktarildi = QStringLiteral("E");
inline const QString AktarimHatasi = QStringLiteral("X");
} // namespace onaymasasi

// The order-approval desk of the back office and the order lock, without widgets: the orders waiting
// for approval (with or without the locked ones), locking an order with a password and a reason,
// and unlocking it with the same password. The password is kept only as a salted hash
// (platform/crypto.h); the one typed to unlock is checked against it here.
class TSiparisOnayMasasi
{
public:
    TSiparisOnayMasasi(AppContext &context, db::Connection &dbSirket);

    std::shared_ptr<const db::RowSet> bekleyenler(bool kilitlilerGelmesin);

    void kilitle(qint64 siparisNo, const QString &sifre, const QString &sebep);
    // False (and nothing written) when the password is not the one the order was locked with.
    bool kilidiAc(qint64 siparisNo, const QString &sifre, const QString &saklananSifre);

    // "E" locked, "H" free: anything but "H" keeps the order shut.
    static bool kilitli(const QString &kilit) { return kilit != QLatin1String("H"); }

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
};
