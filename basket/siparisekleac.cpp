/*
 * Opens the add-to-basket dialog for one stock code. It fills the context's shared product record
 * and has the user confirm its warning and any open order balance. It refuses a product whose list
 * price is zero, then fills the dialog from the record and runs it modally. It also turns the
 * catalogue service, when present, into the search grid's column callbacks.
 */
#include "basket/siparisekleac.h"

#include "app/cerceve/hizmet/katalog.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "basket/sayikutusu.h"
#include "basket/siparisekle.h"
#include "basket/stokbilgi.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

AramaSutunlari aramaSutunlari(const AppContext &context)
{
    AramaSutunlari sutunlar;
    if (const KatalogHizmeti *katalog = context.hizmetler().bul<KatalogHizmeti>()) {
        // The lambdas keep the service pointer, so the service must outlive the returned columns.
        sutunlar.gorunur = [katalog](const QString &sutun) { return katalog->sutunGorunur(sutun); };
        sutunlar.baslik = [katalog](const QString &sutun) { return katalog->sutunBasligi(sutun); };
    }
    return sutunlar;
}

bool SiparisEkleAc(AppContext &context, db::Connection &dbSirket, const QString &stokKodu, const QString &kaynak,
                   QWidget *parent)
{
    // The record is shared through the context and filled in place, so the dialog and later
    // readers see this product.
    TStokBilgi &stok = context.stokBilgi();
    const TProgramUser &user = context.user();
    stok.StokKodu = stokKodu;
    stok.GonderimYeri = kaynak;
    BilgiGetir(stok, dbSirket, user);

    // An empty warning asks nothing; declining the question ends here without opening the dialog.
    if (!stok.Uyari.isEmpty() && !SorguGoster(stok.Uyari))
        return false;

    if (context.ayar().SiparisUyarisi) {
        const double bekleyen = SiparisKontrol(stok, dbSirket, user.CariKodu);
        // Only a positive balance asks; zero or negative passes silently.
        if (bekleyen > 0 &&
            !SorguGoster(QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede ") + miktarMetni(bekleyen) +
                         QStringLiteral(" adet bulunmakta. Tekrar sipariş geçmek istiyormusunuz...")))
            return false;
    }

    // An exact zero compare: any nonzero price, however small, passes.
    if (stok.ListeFiat == 0) {
        MesajGoster(QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız."),
                    MesajDikkat);
        return false;
    }

    TfrmSiparisEkle dialog(context, dbSirket, aramaSutunlari(context), parent);
    if (UrunPencereleriHizmeti *pencereler = context.hizmetler().bul<UrunPencereleriHizmeti>()) {
        dialog.resimGoster = [pencereler](const QString &kod, const QString &ad) {
            pencereler->resimGoster(kod, ad, nullptr, -1);
        };
    }
    dialog.edtStokKodu->setText(stok.StokKodu);
    dialog.numListeFiat->setValue(stok.ListeFiat);
    dialog.numNetFiat->setValue(stok.NetFiat);
    dialog.numKDVliNetFiyat->setValue(stok.KdvliNetFiyat);
    TfrmSiparisEkle::durumSec(dialog.cmbDurum, stok.StokDurum);
    TfrmSiparisEkle::durumSec(dialog.cmbDurum1, stok.StokDurum1);
    TfrmSiparisEkle::durumSec(dialog.cmbDurum2, stok.StokDurum2);
    TfrmSiparisEkle::durumSec(dialog.cmbDurumFabrika, QString::number(stok.FabrikaDurum));
    // The quantity starts at the record's, which the dialog's write replaces rather than adds to.
    dialog.numMiktar->setValue(stok.SiparisMiktar);
    return runModal(dialog) == QDialog::Accepted;
}
