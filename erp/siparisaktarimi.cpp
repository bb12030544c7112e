/*
 * Transfers a waiting web order into an ERP customer order. siparisiAktar reads the order head and
 * lines, then runs the checks one after another with a message each, asks for confirmation and
 * checks again that the order is still waiting. It then hands over to aktar and may afterwards
 * offer the delivery-note conversion through a service found in the context. aktar opens a fresh
 * ERP layer from the factory and writes or finds the ERP document. It marks the web order inside a
 * transaction on the company connection. It closes the company and the kernel after either caught
 * error kind or after success. The returned Sonuc tells the caller whether the window stays open.
 */
#include "erp/siparisaktarimi.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/error.h"
#include "db/query.h"
#include "db/rowset.h"
#include "erp/erpsql.h"
#include "platform/sinir.h"
#include "widgets/messages.h"

namespace erpaktarim {

QString erpStokKodu(const QString &stokKodu)
{
    // Only the first "_K" counts: "ABC_K2_K3" gives "ABC", a code without "_K" comes back
    // unchanged, and "_K1" gives an empty code.
    const qsizetype k = stokKodu.indexOf(QStringLiteral("_K"));
    return k < 0 ? stokKodu : stokKodu.left(k);
}

} // namespace erpaktarim

using namespace erpaktarim;

TErpSiparisAktarimi::TErpSiparisAktarimi(AppContext &context, db::Connection &dbSirket, KatmanUretici uretici)
    : m_context(context), m_dbSirket(dbSirket), m_uretici(std::move(uretici))
{
}

ErpAktarimHizmeti::Sonuc TErpSiparisAktarimi::siparisiAktar(ErpSiparisAktarimi &aktarim)
{
    // Head and lines are read before any check so that every check can use them; either row set
    // may be empty.
    db::Query basSorgu(m_dbSirket, SqlSiparis);
    basSorgu.bindInt(QStringLiteral("siparis_no"), aktarim.siparisNo);
    const db::RowSet bas = basSorgu.open();
    db::Query kalemSorgu(m_dbSirket, SqlSiparisKalemleri);
    kalemSorgu.bindInt(QStringLiteral("siparis_no"), aktarim.siparisNo);
    const db::RowSet kalemler = kalemSorgu.open();

    // The approval check runs only when the setting is on and a head exists. A missing head is
    // reported later as UstBilgiYok, after the lines check.
    if (m_context.ayar().MuhasebeOnay && !bas.isEmpty() &&
        bas.text(0, QStringLiteral("muhasebe_onay")) == QLatin1String("H")) {
        MesajGoster(MuhasebeOnayiYok, MesajDikkat);
        return Sonuc::PencereKalsin;
    }
    if (kalemler.isEmpty()) {
        MesajGoster(KalemYok, MesajDikkat);
        return Sonuc::PencereKalsin;
    }
    // A number of another length is refused with a message (the ERP would cut or pad it).
    if (!aktarim.belgeNo.isEmpty() && aktarim.belgeNo.size() != erp::BelgeNoUzunlugu) {
        MesajGoster(BelgeNoHatali, MesajDikkat);
        return Sonuc::BelgeNoHatali;
    }
    if (aktarim.cariKodu.isEmpty() || bas.isEmpty()) {
        MesajGoster(UstBilgiYok, MesajDikkat);
        return Sonuc::PencereKalsin;
    }
    // Declining the question closes the window with nothing written.
    if (!SorguGoster(AktarilsinMi))
        return Sonuc::PencereKapansin;
    {
        // The waiting state is read again after the question, just before writing. An order no
        // longer waiting is refused instead of being transferred a second time.
        db::Query bekliyor(m_dbSirket, SqlBekliyorMu);
        bekliyor.bindInt(QStringLiteral("siparis_no"), aktarim.siparisNo);
        if (bekliyor.open().isEmpty()) {
            MesajGoster(ZatenAktarilmis, MesajDikkat);
            return Sonuc::PencereKapansin;
        }
    }
    // aktar has already reported its error, so the window only stays open.
    if (!aktar(aktarim, bas, kalemler))
        return Sonuc::PencereKalsin;

    // Offered only after a successful transfer. A missing service gives a message, but the
    // transfer stands.
    if (m_context.properties().IsIrsaliye && SorguGoster(IrsaliyeyeCevrilsinMi)) {
        if (SiparisBakiyeIslemHizmeti *irsaliye = m_context.hizmetler().bul<SiparisBakiyeIslemHizmeti>())
            irsaliye->irsaliyeyeCevir(aktarim.cariKodu, true);
        else
            MesajGoster(IrsaliyeYok, MesajDikkat);
    }
    return Sonuc::PencereKapansin;
}

bool TErpSiparisAktarimi::aktar(ErpSiparisAktarimi &aktarim, const db::RowSet &bas, const db::RowSet &kalemler)
{
    const TProperties &p = m_context.properties();
    // The web order number as text becomes the head's description. It is also the key for finding
    // an ERP order written by an earlier attempt.
    const QString webSiparisNo = QString::number(aktarim.siparisNo);
    const int subeKodu = bas.text(0, QStringLiteral("SUBE_KODU")).toInt();
    // Each transfer gets its own layer from the factory, closed again at the end of this call.
    std::unique_ptr<erp::ErpKatmani> katman = m_uretici();
    std::unique_ptr<erp::ErpBelgesi> belge;
    QString erpNo;

    try {
        katman->KernelCreate();
    } catch (const erp::ErpHatasi &hata) {
        // The KernelYokMesaji prefix is added only when the error text lacks it. This return comes
        // before any transaction and before any close call.
        MesajGoster(hata.metin().startsWith(erp::KernelYokMesaji) ? hata.metin() : erp::KernelYokMesaji + hata.metin(),
                    MesajDikkat);
        return false;
    }

    bool basari = false;
    try {
        // Everything up to islem.tamamla runs under islem; an error thrown before that point skips
        // tamamla.
        erp::BaglantiIslemi islem(m_dbSirket);
        try {
            katman->SirketCreate(subeKodu);
        } catch (const erp::ErpHatasi &hata) {
            MesajGoster(hata.metin(), MesajDikkat);
            // The error is rethrown after being shown, so the outer handler also reports it and
            // the layer is still closed below.
            throw;
        }

        // A transfer that failed after the ERP save left the ERP order behind: it is the document
        // of this order, and only the marking is left to do.
        erpNo = katman->sorguAlani(SqlErpSiparisi,
                                   {{QStringLiteral("ACIKLAMA"), db::Type::Text, db::Direction::Input, webSiparisNo},
                                    {QStringLiteral("CARI_KODU"), db::Type::Text, db::Direction::Input,
                                     bas.text(0, QStringLiteral("kayit_carikodu"))}},
                                   QStringLiteral("FATIRS_NO"));
        // A new document is built only when no ERP order carries this web order's number for the
        // customer.
        if (erpNo.isEmpty()) {
            // The series number is drawn only when the user left the number empty and the
            // automatic series setting is on.
            if (aktarim.belgeNo.isEmpty() && m_context.ayar().SeriOtomatik)
                aktarim.belgeNo = katman->sonrakiNumara(erp::BelgeTipi::MusteriSiparisi, aktarim.seriNo);
            const bool kosulParametresi =
                katman->sorguAlani(erp::sql::KosulParametresi,
                                   {{QStringLiteral("SUBE_KODU"), db::Type::Integer, db::Direction::Input, subeKodu}},
                                   QStringLiteral("C_YEDEK16")) == QLatin1String("E");
            // Conditions are used only when the branch parameter equals "E" and the customer's
            // card has a condition code (ISKOSUL is 1 for a non-empty KOSUL_KODU).
            const bool kosullu = kosulParametresi && bas.boolean(0, QStringLiteral("ISKOSUL"));

            belge = katman->yeniBelge(erp::BelgeTipi::MusteriSiparisi);
            erp::ErpBaslik &h = belge->baslik();
            h.belgeNo = aktarim.belgeNo;
            h.cariKodu = bas.text(0, QStringLiteral("kayit_carikodu"));
            h.tarih = aktarim.belgeTarihi;
            h.kdvDahil = p.KdvDahil;
            if (kosullu) {
                belge->kosullariHesapla();
                belge->kosullariUygula();
            } else {
                belge->duzFiyat(true);
                h.plasiyerKodu = bas.text(0, QStringLiteral("kart_plasiyer_kodu"));
            }
            if (p.IsPlasiyerChange && !aktarim.plasiyerKodu.isEmpty())
                h.plasiyerKodu = aktarim.plasiyerKodu;
            // The card's representative is written last, as the ERP always carried it.
            h.plasiyerKodu = bas.text(0, QStringLiteral("kart_plasiyer_kodu"));
            h.aciklama = webSiparisNo;
            h.ek[3] = bas.text(0, QStringLiteral("SEVKTIPI"));
            h.ek[4] = bas.text(0, QStringLiteral("SEVKFIRMA"));
            const QString not_ = bas.text(0, QStringLiteral("siparis_not"));
            // The note is split into three 100-character pieces and anything past 300 characters
            // is dropped. A 150-character note fills ek[8] and half of ek[9] and leaves ek[10]
            // empty.
            h.ek[8] = not_.mid(0, 100);
            h.ek[9] = not_.mid(100, 100);
            h.ek[10] = not_.mid(200, 100);
            // The customer code is written unless plasiyermi is "E", in which case the order's own
            // plasiyer_kodu is used.
            h.ek[11] = bas.text(0, QStringLiteral("plasiyermi")) != QLatin1String("E")
                           ? bas.text(0, QStringLiteral("kayit_carikodu"))
                           : bas.text(0, QStringLiteral("plasiyer_kodu"));
            if (bas.boolean(0, QStringLiteral("ISNAKLIYE"))) {
                h.ek[14] = QStringLiteral("NAKLİYE YAZILACAK");
                h.nakliyeTutari = bas.real(0, QStringLiteral("NAKLIYE_TUTAR"));
            }
            if (p.ProjeAktif)
                h.projeKodu = p.ProjeKodu;

            // A null multiplier counts as 1.0. Only the price is scaled: a price of 100 with
            // CARICARPAN 1.1 becomes 110, while the list and currency prices stay as calculated.
            const double cariCarpan =
                bas.isNull(0, QStringLiteral("CARICARPAN")) ? 1.0 : bas.real(0, QStringLiteral("CARICARPAN"));
            for (int i = 0; i < kalemler.rowCount(); ++i) {
                erp::ErpKalem &k = belge->kalemEkle(erpStokKodu(kalemler.text(i, QStringLiteral("stok_kodu"))));
                // kalemOku is asked for index i right after line i was added, so the calculated
                // values belong to the same line.
                const erp::ErpKalem hesap = belge->kalemOku(i, kosullu);
                k.miktar = kalemler.real(i, QStringLiteral("miktar"));
                k.depoKodu = int(kalemler.integer(i, QStringLiteral("DEPO_KODU")));
                k.fiyat = hesap.fiyat * cariCarpan;
                k.listeFiyati = hesap.listeFiyati;
                k.dovizFiyati = hesap.dovizFiyati;
                k.kdvOrani = kalemler.real(i, QStringLiteral("KDV_ORANI"));
                // The columns isk1 to isk6 fill isk[0] to isk[5].
                for (int n = 0; n < 6; ++n)
                    k.isk[size_t(n)] = kalemler.real(i, QStringLiteral("isk%1").arg(n + 1));
                k.brutFiyat = kalemler.real(i, QStringLiteral("brutfiyat"));
                k.ekAlan1 = kalemler.text(i, QStringLiteral("sp_not"));
                // Payment day and due date come only from the condition calculation; without
                // conditions they stay unset.
                if (kosullu) {
                    k.odemeGunu = hesap.odemeGunu;
                    k.vadeTarihi = hesap.vadeTarihi;
                }
                if (p.ProjeAktif)
                    k.projeKodu = p.ProjeKodu;
            }
            belge->kaydet();
            // The number is read from the head after kaydet.
            erpNo = h.belgeNo;
        }

        // The number bound here is the one found or the one just saved, so a transfer repeated
        // after a failed marking completes with the existing ERP order.
        db::Query guncelle(m_dbSirket, SqlSiparisUpdate);
        guncelle.bindText(QStringLiteral("siparis_yanit"), aktarim.cevap)
            .bindText(QStringLiteral("onaylanmis"), QStringLiteral("E"))
            .bindText(QStringLiteral("aktaran"), m_context.user().KullaniciKodu)
            .bindText(QStringLiteral("entegre"), QStringLiteral("E"))
            .bindText(QStringLiteral("entegre_no"), erpNo)
            .bindInt(QStringLiteral("siparis_no"), aktarim.siparisNo);
        guncelle.exec();
        islem.tamamla();
        // The caller's number changes only after the commit.
        aktarim.belgeNo = erpNo;
        basari = true;
        MesajGoster(Aktarildi, MesajOlumlu);

        // Printing happens after the commit, so a print failure cannot undo the transfer.
        if (aktarim.basim) {
            try {
                katman->yazdir(erp::BelgeTipi::MusteriSiparisi, erpNo, aktarim.cariKodu);
            } catch (const erp::ErpHatasi &hata) { // shown; the transfer stands
                MesajGoster(BasimHatasi + hata.metin(), MesajDikkat);
            }
        }
    } catch (const erp::ErpHatasi &hata) {
        // When a document was built, the caller gets back the number it carried, including one
        // drawn from the series.
        if (belge)
            aktarim.belgeNo = belge->baslik().belgeNo;
        sinir::bildir(nullptr, erp::ErpHatasi(erp::UyariMesaji.arg(hata.metin())));
    } catch (const db::Error &hata) {
        if (belge)
            aktarim.belgeNo = belge->baslik().belgeNo;
        sinir::bildir(nullptr, erp::ErpHatasi(erp::UyariMesaji.arg(hata.message())));
    }
    // The document is released before the company and the kernel are closed.
    belge.reset();
    katman->SirketClose();
    katman->KernelClose();
    return basari;
}
