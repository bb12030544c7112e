/*
 * Builds the basket module. Registration creates the basket and POS pages on the company
 * connection, places them in the frame, offers them as services, and wires the POS timer and three
 * basket commands to them. Preparation requires the customer-choice service and follows the
 * catalogue's column layout. kaydet must run before hazirla, which uses the page stored in
 * m_sepet.
 */
#include "basket/modul.h"

#include "app/cerceve/hizmet/katalog.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/core/datalistemodul.h"
#include "basket/sanalpos.h"
#include "basket/sepetsayfasi.h"

namespace {

class SepetModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("sepet"); }

    void kaydet(ModulKaydi &kayit) override
    {
        AppContext &context = kayit.context();
        db::Connection &dbSirket = context.dataModul().dbSirket();
        m_sepet = new TSepetSayfasi(context, dbSirket);
        auto *pos = new TSanalPosSayfasi(context, dbSirket);
        m_sepet->setSanalPosSayfasi(pos);
        kayit.sayfaKoy(sayfa::Sepet, m_sepet);
        kayit.sayfaKoy(sayfa::SanalPos, pos);
        kayit.hizmetSun<SepetHizmeti>(m_sepet);
        kayit.hizmetSun<SanalPosHizmeti>(pos);
        // Each tick of the POS timer asks the database for a new payment to announce.
        kayit.zamanlayiciIsle(zamanlayici::Pos, pos, [pos] { pos->TimerPosTimer(); });

        TSepetSayfasi *s = m_sepet;
        // The lambdas capture the raw page pointer; the page is passed as the context object so
        // the wiring is tied to it.
        kayit.eylemIsle(eylem::SepetSecim, s, [s] { s->ackSepetSecimExecute(); });
        kayit.eylemIsle(eylem::TumSepetSecim, s, [s] { s->ackTumSepetSecimExecute(); });
        kayit.eylemIsle(eylem::MusteriSepetSecim, s, [s] { s->ackMusteriSepetSecimExecute(); });
    }

    void hazirla(ModulKaydi &kayit) override
    {
        // The overdue warning before an order comes from the customer choice.
        kayit.gerekli<MusteriSecimHizmeti>();
        // The user's column layout, read by the search page, also switches the basket's columns.
        TSepetSayfasi *s = m_sepet;
        // Every layout change walks each key the basket page declares and applies that key's value
        // from the new layout.
        kayit.gerekli<KatalogHizmeti>().kolonDuzeniIzle(s, [s](const KolonDuzeni &duzen) {
            for (const QString &anahtar : TSepetSayfasi::kolonDuzeniAnahtarlari())
                s->kolonDuzeniUygula(anahtar, duzen.deger(anahtar));
        });
    }

private:
    TSepetSayfasi *m_sepet = nullptr; // owned by the frame
};

} // namespace

std::unique_ptr<Modul> sepetModulu()
{
    return std::make_unique<SepetModulu>();
}
