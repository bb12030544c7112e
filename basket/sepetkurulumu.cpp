/*
 * Builds the basket page and the POS page on the company connection and hands the POS page to the
 * basket page. It then fills the basket page's hook slots with lambdas that reach the frame,
 * MusteriYukle, the lookup dialog and the search grid.
 */
#include "basket/sepetkurulumu.h"

#include "app/core/anapencere.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/user.h"
#include "basket/sanalpos.h"
#include "basket/sepetsayfasi.h"
#include "catalogue/rehber.h"
#include "widgets/grid.h"

SepetSayfalari SepetSayfalariniKur(AppContext &context, AnaPencere &frame)
{
    db::Connection &dbSirket = context.dataModul().dbSirket();
    SepetSayfalari sayfalar;
    sayfalar.sepet = new TSepetSayfasi(context, dbSirket);
    sayfalar.pos = new TSanalPosSayfasi(context, dbSirket);
    sayfalar.sepet->setSanalPosSayfasi(sayfalar.pos);

    TSepetSayfasi::Kancalar &k = sayfalar.sepet->kancalar;
    // The hooks capture frame and context by reference, so both must outlive the basket page's use
    // of its hooks.
    k.sayfaGoster = [&frame](const QString &sayfa) { frame.sayfaGoster(sayfa); };
    k.musteriYukle = [&context](const QString &cariKodu, int terminalNo) {
        MusteriYukle(context, cariKodu, terminalNo);
    };
    k.vadeKontrol = [&frame] { frame.altsistemler().musteriSecimi->vadeKontrol(); };
    k.acikSepetRehberi = [&context, &dbSirket, &frame](const AcikSepetRehberi &rehber) {
        RehberKisitlari kisitlar;
        // A representative's lookup is limited to his code, and a customer lookup to the customer
        // limits passed in. Any other kind, such as all open baskets, has no limit.
        if (rehber.tur == AcikSepetRehberi::PlasiyerAcikSepet)
            kisitlar << RehberKisit::plasiyer(rehber.plasiyerKodu);
        else if (rehber.tur == AcikSepetRehberi::MusteriAcikSepet)
            kisitlar = rehberKisitlari(rehber.cariKisitlari);
        QString deger;
        TRehber::RehberCreate(dbSirket, TRehberListType(rehber.tur), false, deger, kisitlar, &context.properties(),
                              frame.pencere());
        return deger;
    };
    // The add-to-basket dialog shows the prices and warehouses the user sees in the search grid,
    // under its captions; asked when the dialog opens, so the search page may come at any time.
    const auto aramaGridi = [&frame](const QString &sutun) -> Grid * {
        // The grid is looked up by object name on each call, not once here. A missing grid, or one
        // without the column, gives null.
        Grid *grid = frame.pencere()->findChild<Grid *>(QStringLiteral("grdArama"));
        return grid && grid->hasColumn(sutun) ? grid : nullptr;
    };
    k.aramaSutunlari.gorunur = [aramaGridi](const QString &sutun) {
        const Grid *grid = aramaGridi(sutun);
        // With no search grid or no such column, the column counts as visible and its caption is
        // empty.
        return !grid || grid->isColumnVisible(sutun);
    };
    k.aramaSutunlari.baslik = [aramaGridi](const QString &sutun) {
        const Grid *grid = aramaGridi(sutun);
        return grid ? grid->columnCaption(sutun) : QString();
    };
    return sayfalar;
}

void SepeteEklemeYonu::SiparisEkleAc(const QString &stokKodu, const QString &kaynak)
{
    // Only the dialog goes to the basket page. The search operations stay with m_arama.
    m_sepet.SiparisEkleAc(stokKodu, kaynak);
}
