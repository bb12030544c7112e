// Placing an order from the basket page: the checks, the shipping dialog, the payment path and
// the order itself.
#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "basket/radyogrubu.h"
#include "basket/sanalpos.h"
#include "basket/sayikutusu.h"
#include "basket/sepetsayfasi.h"
#include "basket/siparisbilgi.h"
#include "db/query.h"
#include "widgets/grid.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"
#include "widgets/tarayici.h"

#include <QLineEdit>

void TSepetSayfasi::LoadShippingPlaces(bool cokluSube)
{
    db::Query query(m_dbSirket, cokluSube ? SqlSubeler : SqlAyarSubesi);
    const db::RowSet &yerler = query.open();
    rdoSevkiyatYeri->temizle();
    for (int i = 0; i < yerler.rowCount(); ++i) {
        const QString depo = yerler.text(i, QStringLiteral("DEPO_KODU"));
        rdoSevkiyatYeri->ekle(yerler.text(i, QStringLiteral("SUBE_ADI")),
                              yerler.text(i, QStringLiteral("SUBE_KODU")) + depo,
                              int(yerler.integer(i, QStringLiteral("DEPO_KODU"))));
    }
    rdoSevkiyatYeri->setItemIndex(0);
    rdoSevkiyatYeri->setVisible(cokluSube);
}

void TSepetSayfasi::sevkiyatYerleriniYukle()
{
    LoadShippingPlaces(m_context.properties().IsCokluSube);
}

QString TSepetSayfasi::subeKodu() const
{
    // Branch codes are one character long; a longer one is cut to its first.
    return rdoSevkiyatYeri->deger(rdoSevkiyatYeri->itemIndex()).left(1);
}

int TSepetSayfasi::depoKodu() const
{
    return rdoSevkiyatYeri->etiket(rdoSevkiyatYeri->itemIndex());
}

bool TSepetSayfasi::SiparisBilgiAl(QString &sevkTipi, QString &bakiyeTakibi)
{
    TfrmSiparisBilgi bilgi(m_context, m_dbSirket, window());
    if (runModal(bilgi) != QDialog::Accepted)
        return false;
    sevkTipi = bilgi.sevkTipi();
    bakiyeTakibi = bilgi.bakiyeTakibi();
    return true;
}

void TSepetSayfasi::actHemenSiparisExecute()
{
    const TProperties &ayarlar = m_context.properties();
    const TProgramUser &user = m_context.user();

    // Rights and limits as the database has them now.
    musteriYukle(user.CariKodu, user.TerninalNo);

    const double genelToplam = numGenelToplam->value();
    if (const std::optional<QString> red = m_siparisVerme.onDenetim(genelToplam)) {
        MesajGoster(*red, MesajDikkat);
        return;
    }
    bool nakliye = false;
    if (m_siparisVerme.kargoUcretli(genelToplam)) {
        nakliye = true;
        if (!SorguGoster(ayarlar.KargoLimitMesaj))
            return;
    }
    // Without a shipping place there is no branch or warehouse to send the order to.
    if (rdoSevkiyatYeri->itemIndex() < 0) {
        MesajGoster(siparismesaji::Kaydedilemedi, MesajDikkat);
        return;
    }
    if (ayarlar.IsCokluSube &&
        !SorguGoster(QStringLiteral("Sipariş ") + rdoSevkiyatYeri->baslik(rdoSevkiyatYeri->itemIndex()) +
                     QStringLiteral(" geçilecek eminmisiniz?")))
        return;
    // Approval ticks are written the moment they are ticked: nothing waits to be posted here.
    m_context.hizmetler().gerekli<MusteriSecimHizmeti>().vadeKontrol();
    if (const std::optional<QString> red = m_siparisVerme.sonDenetim(genelToplam)) {
        MesajGoster(*red, MesajDikkat);
        return;
    }

    if (const std::optional<double> odenecek = m_siparisVerme.odemeTutari(genelToplam, nakliye)) {
        odemeyeYonlendir(*odenecek, nakliye);
        return;
    }

    if (!m_acik || GridSepet->rowCount() == 0)
        return;
    SiparisKaydi kayit;
    if (!SiparisBilgiAl(kayit.sevkTipi, kayit.bakiyeTakibi))
        return;
    kayit.tumu = tumu();
    kayit.siparisNot = edtNot->text();
    kayit.nakliye = nakliye;
    kayit.subeKodu = subeKodu();
    kayit.depoKodu = depoKodu();
    switch (m_siparisVerme.siparisKaydet(kayit)) {
    case TSiparisVerme::Sonuc::BaglantiYok:
        // The frame told the user and ends the program.
        return;
    case TSiparisVerme::Sonuc::Kaydedilemedi:
        MesajGoster(siparismesaji::Kaydedilemedi, MesajDikkat);
        actSepetOpenExecute();
        return;
    case TSiparisVerme::Sonuc::Kaydedildi:
        break;
    }
    // The order is saved from here on: a failing reload must not tell the user otherwise (he
    // would send it again), so its error goes to the general error display.
    MesajGoster(siparismesaji::Kaydedildi, MesajOlumlu);
    edtNot->clear();
    actSepetOpenExecute();
    katalogSonucunuTazele();
}

void TSepetSayfasi::odemeyeYonlendir(double tutar, bool nakliye)
{
    const TProgramUser &user = m_context.user();
    // The POS page is shown first with its one-shot mark, so that its own show registers no request.
    if (m_pos)
        m_pos->setPosEtiketi(1);
    if (AnaPencere *ana = m_context.anaPencere())
        ana->sayfayiGoster(sayfa::SanalPos);
    else if (m_pos)
        m_pos->btnSanalPosClick();
    OdemeIstegi istek;
    istek.cariKod = user.CariKodu;
    istek.plasiyermi = user.Plasiyermi;
    istek.plasiyerKodu = user.PlasiyerKodu;
    istek.terminalNo = user.TerninalNo;
    istek.tumu = tumu();
    istek.siparisNot = edtNot->text();
    istek.gonderenId = user.islemYapan();
    istek.nakliye = nakliye;
    istek.subeKodu = subeKodu();
    istek.depoKodu = QString::number(depoKodu());
    istek.tutar = tutar;
    const int odemeNo = OdemeIstekKaydet(m_dbSirket, istek);
    if (odemeNo == 0)
        return;
    MesajGoster(siparismesaji::PosaYonlendirme, MesajOlumlu);
    if (m_pos)
        m_pos->odemeSayfasiniAc(odemeNo);
    else
        tarayici::sistemdeAc(QUrl(odemeSayfasiAdresi(m_context.properties().SanalPosUrl, odemeNo)));
}
