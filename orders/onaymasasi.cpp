/*
 * Runs the order-approval desk's three database steps on the company connection: listing the
 * waiting orders, locking an order and unlocking it. Locking stores a salted hash of the password
 * with the reason and the current user's code. Unlocking first compares the typed password with
 * the stored hash.
 */
#include "orders/onaymasasi.h"

#include "app/core/context.h"
#include "app/core/user.h"
#include "orders/sorgu.h"
#include "platform/crypto.h"

using namespace onaymasasi;

TSiparisOnayMasasi::TSiparisOnayMasasi(AppContext &context, db::Connection &dbSirket)
    : m_context(context), m_dbSirket(dbSirket)
{
}

std::shared_ptr<const db::RowSet> TSiparisOnayMasasi::bekleyenler(bool kilitlilerGelmesin)
{
    // KILIT is either bound to "H", asking for free orders only, or sent as an empty value.
    return sorgu::satirlar(m_dbSirket, SqlBekleyenSiparis,
                           {kilitlilerGelmesin ? sorgu::metin(QStringLiteral("KILIT"), QStringLiteral("H"))
                                               : sorgu::bos(QStringLiteral("KILIT"))});
}

void TSiparisOnayMasasi::kilitle(qint64 siparisNo, const QString &sifre, const QString &sebep)
{
    sorgu::calistir(m_dbSirket, SqlKilitle,
                    {sorgu::metin(QStringLiteral("sifre"), crypto::saltedPasswordHash(sifre)),
                     sorgu::metin(QStringLiteral("aciklama"), sebep.left(KilitSebebiUzunlugu)),
                     sorgu::metin(QStringLiteral("kullanici"), m_context.user().KullaniciKodu),
                     sorgu::tamsayi(QStringLiteral("siparis_no"), siparisNo)});
}

bool TSiparisOnayMasasi::kilidiAc(qint64 siparisNo, const QString &sifre, const QString &saklananSifre)
{
    if (!crypto::saltedPasswordMatches(sifre, saklananSifre))
        return false;
    sorgu::calistir(m_dbSirket, SqlKilitAc, {sorgu::tamsayi(QStringLiteral("siparis_no"), siparisNo)});
    return true;
}
