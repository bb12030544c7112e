/*
 * Registers the finance module with the frame. kaydet wires the customer-choice and due-date
 * commands and puts the finance and return tabs in the work area. It also adds the account pages
 * to the representative and sales-support areas and offers five services built here. The classes
 * in the anonymous namespace implement those services by opening modal windows or reloading the
 * bank list. Objects handed to hizmetSun are moved there, so pointers and references to them are
 * taken first.
 */
#include "finance/modul.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/calismaalani.h"
#include "app/cerceve/hizmet/finans.h"
#include "app/cerceve/hizmet/katalog.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "finance/carihareketsayfasi.h"
#include "finance/carirapor.h"
#include "finance/finanslisteleri.h"
#include "finance/finanssayfasi.h"
#include "finance/frmfaturadetay.h"
#include "finance/frmvade.h"
#include "finance/iade.h"
#include "finance/musterisecimi.h"
#include "finance/musterisiparis.h"
#include "finance/ortak.h"
#include "finance/posraporu.h"
#include "finance/tahsilatsayfalari.h"
#include "finance/yaslandirmasayfasi.h"
#include "widgets/modalrunner.h"

#include <QPointer>

namespace {

// The open-order balance windows, as the product lists open them.
class SiparisBakiyePencereleri final : public SiparisBakiyeHizmeti
{
public:
    explicit SiparisBakiyePencereleri(AppContext &context) : m_context(context) {}

    // Opens every customer's balances of one product; fStokKodu must be set before runModal
    // because the window reads it in FormShow on its first show.
    void stokSiparisBakiyeleri(const QString &stokKodu) override
    {
        TfrmMusteriSiparis pencere(m_context.dataModul().dbSirket(), ustPencere());
        pencere.fStokKodu = stokKodu;
        runModal(pencere);
    }
    void cariSiparisBakiyeleri() override
    {
        // The window gets the user record by reference and reads the current customer code when it
        // is shown.
        TfrmMusteriSiparisCari pencere(m_context.dataModul().dbSirket(), m_context.user(), ustPencere());
        runModal(pencere);
    }

private:
    // Without a main window the dialog is opened with no parent.
    QWidget *ustPencere() const { return m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr; }

    AppContext &m_context;
};

// The invoice detail and e-document windows, as the lists of invoices open them.
class FaturaPencereleri final : public FaturaHizmeti
{
public:
    explicit FaturaPencereleri(AppContext &context) : m_context(context) {}

    void faturaGoster(const QString &faturaNo, const QString &cariKodu, const QDateTime &tarih,
                      const QString &cariIsim) override
    {
        // The invoice fields and the customer name are filled in before runModal so they are in
        // place when the window opens.
        TFrmFaturaDetay pencere(m_context, finans::ustPencere(m_context));
        pencere.FaturaNo = faturaNo;
        pencere.CariKodu = cariKodu;
        pencere.fTarih = tarih;
        pencere.edtCariIsim->setText(cariIsim);
        runModal(pencere);
    }
    void eBelgeGoster(const QString &uuid, const QString &tip) override
    {
        const TProperties &p = m_context.properties();
        TfrmBelge pencere(finans::ustPencere(m_context));
        // The e-document address is built from the EBelgeUrl and MusteriID settings together with
        // the document's uuid and type.
        pencere.fWeb = eBelgeAdresi(p.EBelgeUrl, p.MusteriID, uuid, tip);
        runModal(pencere);
    }

private:
    AppContext &m_context;
};

// The bank accounts list of the finance area, reloaded from elsewhere (the desk's "İşlemler").
class BankaHesaplari final : public BankaHesaplariHizmeti
{
public:
    explicit BankaHesaplari(TFinansSayfasi &finans) : m_finans(&finans) {}
    void bankaHesaplariniYenile() override
    {
        // The QPointer becomes null once the finance page is destroyed, so a reload after that
        // does nothing; a page without a bank part is skipped as well.
        if (m_finans && m_finans->banka())
            m_finans->banka()->tabBankaShow();
    }

private:
    QPointer<TFinansSayfasi> m_finans; // owned by the frame
};

class FinansModulu final : public Modul
{
public:
    QString ad() const override { return QStringLiteral("finans"); }
    QStringList gerekenler() const override { return {QStringLiteral("satis")}; }

    void kaydet(ModulKaydi &kayit) override
    {
        AppContext &context = kayit.context();
        auto secim = std::make_unique<TMusteriSecimi>(context);
        // s keeps pointing at the selection object after secim is moved into hizmetSun below; the
        // command lambdas capture this pointer.
        TMusteriSecimi *s = secim.get();
        QWidget *pencere = kayit.anaPencere().pencere();
        kayit.eylemIsle(eylem::CariSecim, pencere, [s] { s->ackCariSecimExecute(); });
        kayit.eylemIsle(eylem::MusteriBilgileri, pencere, [s] { s->MusteriBilgileriGoster(); });
        // The due-date command needs only the main window, captured by value.
        kayit.eylemIsle(eylem::Vade, pencere, [pencere] { VadeHesapla(pencere); });

        // The finance area: the statement and the ageing of the current customer.
        auto raporlar = std::make_unique<TCariRaporlari>(context);
        // r is taken before raporlar is moved into the service registry; both the finance page and
        // the regional ageing page receive this same object.
        TCariRaporlari &r = *raporlar;
        auto *finans = new TFinansSayfasi(context, r);
        kayit.sayfaKoy(sayfa::Finans, finans);
        // The representative's customer lookup clears the statement, also when he keeps the customer.
        QPointer<TCariHareketSayfasi> cariHareket = finans->cariHareket();
        // Holding the statement page through a QPointer means a customer choice after the page is
        // gone skips the clearing.
        s->CariHareketTemizle = [cariHareket] {
            if (cariHareket)
                cariHareket->CariHareketTemizle();
        };

        // The representative area's pages of the accounts; the desk's BA/BS list of every customer
        // on the finance area's query.
        PlasiyerAlaniHizmeti &plasiyer = kayit.gerekli<PlasiyerAlaniHizmeti>();
        plasiyer.sayfaEkle(icsayfa::ZiyaretListesi, QStringLiteral("Tahsilat Listesi"),
                           new TTahsilatListesiSayfasi(context));
        plasiyer.sayfaEkle(icsayfa::TahsilatAnalizi, QStringLiteral("Tahsilat ve İade Analizi"),
                           new TOdemeAnaliziSayfasi(context));
        plasiyer.sayfaEkle(icsayfa::BolgeYaslandirma, QStringLiteral("Bölge Yaşlandırma Listesi"),
                           new TBolgeYaslandirmaSayfasi(context, r));
        plasiyer.sayfaEkle(icsayfa::PlsSanalPos, QStringLiteral("Sanal POS Raporu"),
                           new TSanalPosRaporuSayfasi(context));
        // The BA/BS page works on the finance page's lists object, so it shares that page's query.
        kayit.gerekli<SatisDestekHizmeti>().sayfaEkle(icsayfa::BABSListesi, QStringLiteral("BA - BS"),
                                                      new TBABSDestekSayfasi(finans->listeler()));

        kayit.hizmetSun<MusteriSecimHizmeti>(std::move(secim));
        kayit.hizmetSun<SiparisBakiyeHizmeti>(std::make_unique<SiparisBakiyePencereleri>(context));
        kayit.hizmetSun<CariRaporHizmeti>(std::move(raporlar));
        kayit.hizmetSun<BankaHesaplariHizmeti>(std::make_unique<BankaHesaplari>(*finans));
        kayit.hizmetSun<FaturaHizmeti>(std::make_unique<FaturaPencereleri>(context));

        // Returns: the hidden tab that registers a request and opens the return page.
        kayit.sayfaKoy(sayfa::Iade, new TIadeSayfasi(context));
    }

    // The service is only looked up, not kept; ackCariSecimExecute asks for KatalogHizmeti again
    // each time it runs.
    void hazirla(ModulKaydi &kayit) override
    {
        // Choosing a customer clears the search first.
        kayit.gerekli<KatalogHizmeti>();
    }
};

} // namespace

// Each call makes a new, unregistered module object.
std::unique_ptr<Modul> finansModulu()
{
    return std::make_unique<FinansModulu>();
}
