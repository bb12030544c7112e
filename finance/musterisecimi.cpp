/*
 * Chooses the customer the program works for and warns about that customer's state. A choice opens
 * a TRehber lookup whose restriction depends on whether the user is a representative, then loads
 * the chosen code with MusteriYukle. The overdue check runs a stored procedure and compares its S1
 * with the settings' lower limit. CariHareketTemizle is a callback assigned from outside and is
 * checked for emptiness before each call.
 */
#include "finance/musterisecimi.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/katalog.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "catalogue/rehber.h"
#include "db/query.h"
#include "finance/musteribilgi.h"
#include "platform/format.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

bool VadesiGecmisBorcGetir(db::Connection &dbSirket, const TProperties &ayarlar, const QString &cariKodu, double &tutar)
{
    db::Query sorgu(dbSirket, SqlVadeKontrolSistemi);
    sorgu.bindText(QStringLiteral("CARIKOD"), cariKodu);
    sorgu.bindInt(QStringLiteral("VADE"), ayarlar.Vade_GecmisGun);
    const db::RowSet &satirlar = sorgu.open();
    // No row gives no warning; only the first row's S1 is read.
    if (satirlar.isEmpty())
        return false;
    const double s1 = satirlar.real(0, QStringLiteral("S1"));
    // The comparison is strict: with Vade_AltLimit 100, an S1 of exactly 100 gives no warning and
    // tutar is left untouched.
    if (s1 > ayarlar.Vade_AltLimit) {
        tutar = s1;
        return true;
    }
    return false;
}

QString vadeUyarisi(double tutar, const QString &vadeMesaj)
{
    return QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + format::number(tutar, format::IpucuParaFormati) +
           QStringLiteral(" TL Dir.") + vadeMesaj;
}

TMusteriSecimi::TMusteriSecimi(AppContext &context) : m_context(context)
{
}

// Returns the code picked in the lookup, left empty when nothing was picked; zorunlu is passed
// straight through to RehberCreate.
QString TMusteriSecimi::rehber(bool zorunlu)
{
    const TProgramUser &user = m_context.user();
    QString kod;
    if (user.plasiyer()) {
        // The representative's restriction is SQL text the company database itself supplies (the
        // login answer's PLSKISIT): it is appended as it stands.
        TRehber::RehberCreate(m_context, rbCari, zorunlu, kod, rehberKisitlari(user.PlasiyerCariKisit));
    } else {
        // A dealer's lookup is limited by his AyniCari value.
        TRehber::RehberCreate(m_context, rbMusteri, zorunlu, kod, {RehberKisit::ayniCari(user.AyniCari)});
    }
    return kod;
}

void TMusteriSecimi::ackCariSecimExecute()
{
    // The search is cleared before the connection check, so it is cleared even when the check
    // fails and nothing else happens.
    m_context.hizmetler().gerekli<KatalogHizmeti>().temizle();
    if (!m_context.dataModul().BaglantiKontrol())
        return;

    if (m_context.user().plasiyer()) {
        const QString kod = rehber(false);
        if (!kod.isEmpty())
            MusteriYukle(m_context, kod, 1);
        // The statement is cleared whether or not a new customer was loaded.
        if (CariHareketTemizle)
            CariHareketTemizle();
        // The state of the customer now worked for: the previous one when the lookup was cancelled.
        const TProgramUser &user = m_context.user();
        if (user.faturaKilitli())
            MesajGoster(FaturaKilitliMesaji, MesajDikkat);
        else if (user.tumKilitli())
            MesajGoster(TumKilitliMesaji, MesajDikkat);
        // The overdue check runs after the lock message, for the customer now loaded.
        VadeKontrol();
    } else if (m_context.properties().CokluCari) {
        const QString kod = rehber(false);
        if (!kod.isEmpty())
            MusteriYukle(m_context, kod, 1);
    }
}

void TMusteriSecimi::VadeKontrol()
{
    const TProperties &ayarlar = m_context.properties();
    if (!ayarlar.Vade_UyariSistemi)
        return;
    double tutar = 0;
    if (!VadesiGecmisBorcGetir(m_context.dataModul().dbSirket(), ayarlar, m_context.user().CariKodu, tutar))
        return;
    MesajGoster(vadeUyarisi(tutar, ayarlar.Vade_Mesaj), MesajDikkat);
}

void TMusteriSecimi::MusteriBilgileriGoster()
{
    QWidget *parent = m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr;
    TfrmMusteriBilgi pencere(m_context.user(), parent);
    runModal(pencere);
}

std::optional<QString> TMusteriSecimi::giristeMusteriSec()
{
    // A dealer works for his own account, loaded at login: nothing to choose.
    if (!m_context.user().plasiyer())
        return m_context.user().CariKodu;
    const QString kod = rehber(true);
    // An empty code from the mandatory lookup becomes nullopt.
    if (kod.isEmpty())
        return std::nullopt;
    return kod;
}
