/*
 * Loads the current customer's VW_CARI row, copies its fields into the logged-in user and then
 * signals the context so that the frame refreshes. The overload without a connection passes the
 * data module's dbSirket to the other one, which does the work.
 */
#include "app/core/musteriyukle.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/user.h"
#include "db/query.h"

#include <QStringList>

const QStringList &MusteriYukleSutunlari()
{
    static const QStringList sutunlar = {
        QStringLiteral("cari_isim"), QStringLiteral("adres1"),        QStringLiteral("il"),
        QStringLiteral("ilce"),      QStringLiteral("tel1"),          QStringLiteral("cari_durumu"),
        QStringLiteral("AYNICARI"),  QStringLiteral("IS_KARGOLIMIT"), QStringLiteral("KOSUL_KODU"),
    };
    return sutunlar;
}

void MusteriYukle(AppContext &context, const QString &cariKodu, int terminalNo)
{
    MusteriYukle(context, context.dataModul().dbSirket(), cariKodu, terminalNo);
}

void MusteriYukle(AppContext &context, db::Connection &dbSirket, const QString &cariKodu, int terminalNo)
{
    Q_UNUSED(terminalNo)
    db::Query sorgu(dbSirket, SqlMusteriYukle);
    sorgu.bindText(QStringLiteral("cari_kod"), cariKodu);
    const db::RowSet &satir = sorgu.open();
    // Every expected column is looked up in the result before any value is read, so the check runs
    // whether or not a row came back.
    for (const QString &sutun : MusteriYukleSutunlari())
        (void)satir.column(sutun);

    TProgramUser &user = context.user();
    // With no row, every text field becomes empty and KargoLimitAktif false, while CariKodu still
    // takes the given code.
    const bool var = !satir.isEmpty();
    const auto metin = [&](const char *sutun) { return var ? satir.text(0, QString::fromLatin1(sutun)) : QString(); };
    user.CariKodu = cariKodu;
    user.Cariisim = metin("cari_isim");
    user.CariAdres = metin("adres1");
    user.CariIl = metin("il");
    user.CariIlce = metin("ilce");
    user.CariTel = metin("tel1");
    user.Durumu = metin("cari_durumu");
    user.AyniCari = metin("AYNICARI");
    user.KargoLimitAktif = var && satir.boolean(0, QStringLiteral("IS_KARGOLIMIT"));
    user.KosulKodu = metin("KOSUL_KODU");

    Q_EMIT context.musteriYuklendi();
}
