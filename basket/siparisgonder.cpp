// Placing an order from the basket page: the checks, the shipping dialog, the payment path and
// the order itself.
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "basket/radyogrubu.h"
#include "basket/sanalpos.h"
#include "basket/sayikutusu.h"
#include "basket/sepetsayfasi.h"
#include "basket/siparisbilgi.h"
#include "basket/tarayici.h"
#include "db/query.h"
#include "widgets/grid.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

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

bool TSepetSayfasi::OdemeKontrol(const QString &cariKodu, double &tutar, bool nakliye)
{
    db::Query query(m_dbSirket, SqlOdemeyeYonlendir);
    query.bindText(QStringLiteral("CARIKOD"), cariKodu);
    query.bindReal(QStringLiteral("TUTAR"), numGenelToplam->value());
    query.bindBool(QStringLiteral("NAKLIYE"), nakliye);
    const db::RowSet &cevap = query.open();
    if (!cevap.isEmpty() && cevap.columnCount() >= 2 && db::RowSet::toBoolean(cevap.at(0, 0))) {
        tutar = cevap.at(0, 1).toDouble();
        return true;
    }
    tutar = 0;
    return false;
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
    TProgramUser &user = m_context.user();

    // Rights and limits as the database has them now.
    musteriYukle(user.CariKodu, user.TerninalNo);
    bool nakliye = false;

    if (!user.SiparisGecebilme) {
        MesajGoster(QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme Hakkınız bulunmamaktadır.."),
                    MesajDikkat);
        return;
    }
    const double genelToplam = numGenelToplam->value();
    if (user.Plasiyermi == QLatin1String("H") && ayarlar.SiparisLimitAktif && genelToplam < ayarlar.SiparisLimitTutar) {
        MesajGoster(ayarlar.SiparisLimitMesaj, MesajDikkat);
        return;
    }
    if (user.KargoLimitAktif && genelToplam < ayarlar.KargoLimitTutar) {
        nakliye = true;
        if (!SorguGoster(ayarlar.KargoLimitMesaj))
            return;
    }
    // Without a shipping place there is no branch or warehouse to send the order to.
    if (rdoSevkiyatYeri->itemIndex() < 0) {
        MesajGoster(QStringLiteral("Sipariş Kaydedilemedi"), MesajDikkat);
        return;
    }
    if (ayarlar.IsCokluSube &&
        !SorguGoster(QStringLiteral("Sipariş ") + rdoSevkiyatYeri->baslik(rdoSevkiyatYeri->itemIndex()) +
                     QStringLiteral(" geçilecek eminmisiniz?")))
        return;
    // Approval ticks are written the moment they are ticked: nothing waits to be posted here.
    if (kancalar.vadeKontrol)
        kancalar.vadeKontrol();
    if (ayarlar.FaturaKilit && user.Durumu == QLatin1String("B")) {
        MesajGoster(ayarlar.FaturaMesaj, MesajDikkat);
        return;
    }
    if (ayarlar.TumKilit && user.Durumu == QLatin1String("C")) {
        MesajGoster(ayarlar.TumMesaj, MesajDikkat);
        return;
    }
    if (genelToplam == 0) {
        MesajGoster(QStringLiteral("Sipariş geçmek için en az bir tane stok işaretlemelisiniz..."), MesajDikkat);
        return;
    }

    double odenecek = 0;
    if (OdemeKontrol(user.CariKodu, odenecek, nakliye)) {
        // The POS page is shown first with its one-shot mark, so that its own show registers no request.
        if (m_pos)
            m_pos->setPosEtiketi(1);
        if (kancalar.sayfaGoster)
            kancalar.sayfaGoster(QStringLiteral("tabSanalPOS"));
        else if (m_pos)
            m_pos->btnSanalPosClick();
        OdemeIstegi istek;
        istek.cariKod = user.CariKodu;
        istek.plasiyermi = user.Plasiyermi;
        istek.plasiyerKodu = user.PlasiyerKodu;
        istek.terminalNo = user.TerninalNo;
        istek.tumu = tumu();
        istek.siparisNot = edtNot->text();
        istek.gonderenId = user.plasiyer() ? user.PlasiyerKodu : user.CariKodu;
        istek.nakliye = nakliye;
        istek.subeKodu = subeKodu();
        istek.depoKodu = QString::number(depoKodu());
        istek.tutar = odenecek;
        const int odemeNo = OdemeIstekKaydet(m_dbSirket, istek);
        if (odemeNo != 0) {
            MesajGoster(QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), MesajOlumlu);
            if (m_pos)
                m_pos->odemeSayfasiniAc(odemeNo);
            else
                tarayici::sistemdeAc(QUrl(odemeSayfasiAdresi(ayarlar.SanalPosUrl, odemeNo)));
        }
        return;
    }

    if (!m_acik || GridSepet->rowCount() == 0)
        return;
    QString sevkTipi;
    QString bakiyeTakibi;
    if (!SiparisBilgiAl(sevkTipi, bakiyeTakibi))
        return;
    try {
        siparisKaydet(sevkTipi, bakiyeTakibi, nakliye);
    } catch (const std::exception &) {
        MesajGoster(QStringLiteral("Sipariş Kaydedilemedi"), MesajDikkat);
        return;
    }
    // The order is saved from here on: a failing reload must not tell the user otherwise (he
    // would send it again), so its error goes to the general error display.
    MesajGoster(QStringLiteral("Sipariş Başarıyla Kaydedildi"), MesajOlumlu);
    edtNot->clear();
    actSepetOpenExecute();
}

void TSepetSayfasi::siparisKaydet(const QString &sevkTipi, const QString &bakiyeTakibi, bool nakliye)
{
    const TProgramUser &user = m_context.user();
    db::Query qrySiparisKayit(m_dbSirket, SqlSiparisKaydetDepo);
    qrySiparisKayit.bindText(QStringLiteral("CARIKOD"), user.CariKodu);
    qrySiparisKayit.bindText(QStringLiteral("PLASIYERMI"), user.Plasiyermi);
    qrySiparisKayit.bindText(QStringLiteral("PLASIYERKODU"), user.PlasiyerKodu);
    qrySiparisKayit.bindInt(QStringLiteral("TERMINALNO"), user.TerninalNo);
    qrySiparisKayit.bindBool(QStringLiteral("TUMU"), tumu());
    qrySiparisKayit.bindText(QStringLiteral("SIPARISNOT"), edtNot->text());
    // SEVKTIPI carries the balance tracking, SEVKFIRMA the shipping type.
    qrySiparisKayit.bindText(QStringLiteral("SEVKTIPI"), bakiyeTakibi);
    qrySiparisKayit.bindText(QStringLiteral("SEVKFIRMA"), sevkTipi);
    qrySiparisKayit.bindText(QStringLiteral("GONDERENID"), user.plasiyer() ? user.PlasiyerKodu : user.CariKodu);
    qrySiparisKayit.bindBool(QStringLiteral("NAKLIYE"), nakliye);
    qrySiparisKayit.bindText(QStringLiteral("SUBEKODU"), subeKodu());
    qrySiparisKayit.bindInt(QStringLiteral("DEPOKODU"), depoKodu());
    qrySiparisKayit.exec();
}
