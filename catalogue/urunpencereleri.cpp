/*
 * Implements the product-window and definition-window services by opening one dialog per call.
 * Each method builds the dialog on the stack under the main window, fills its public fields and
 * runs it with runModal. The dialog therefore lasts only for that call.
 */
#include "catalogue/urunpencereleri.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/yetkiler.h"
#include "catalogue/muadil.h"
#include "catalogue/resim.h"
#include "catalogue/robot.h"
#include "catalogue/stokhareket.h"
#include "catalogue/tamamlayici.h"
#include "db/rowset.h"
#include "platform/sinir.h"
#include "widgets/modalrunner.h"

#include <QGridLayout>
#include <QPushButton>

KatalogUrunPencereleri::KatalogUrunPencereleri(AppContext &context, db::Connection &dbSirket,
                                               std::function<void(const QString &)> tamamlayiciAra)
    : m_context(context), m_dbSirket(dbSirket), m_tamamlayiciAra(std::move(tamamlayiciAra))
{
}

QWidget *KatalogUrunPencereleri::ebeveyn() const
{
    // Without a main window the parent is null, and the dialog opens as a top-level window.
    AnaPencere *ana = m_context.anaPencere();
    return ana ? ana->pencere() : nullptr;
}

void KatalogUrunPencereleri::resimGoster(const QString &stokKodu, const QString &stokAdi,
                                         const std::shared_ptr<const db::RowSet> &liste, int kayit)
{
    TfrmResim pencere(m_dbSirket, ebeveyn());
    pencere.sStok = stokKodu;
    pencere.sIsim = stokAdi;
    pencere.fquery = liste;
    pencere.fkayit = kayit;
    runModal(pencere);
}

void KatalogUrunPencereleri::muadilleriGoster(qint64 muadilKod, const MuadilKolonGorunumu &kolonlar)
{
    TfrmMuadilSiparis pencere(m_context, m_dbSirket, ebeveyn());
    pencere.fMuadilID = QString::number(muadilKod);
    pencere.fKolonlar = kolonlar;
    // fKoliAdetVisible is set only when a KatalogHizmeti is registered; otherwise the dialog keeps
    // its own default.
    if (const KatalogHizmeti *katalog = m_context.hizmetler().bul<KatalogHizmeti>())
        pencere.fKoliAdetVisible = katalog->sutunGorunur(QStringLiteral("grdAramaViewKoliAdet"));
    // The search grid's own "Stok Hareket" follows the same right.
    pencere.fStokHareketVisible = RolYetkileriHesapla(m_context.user()).stokHareketMenusu;
    runModal(pencere);
}

void KatalogUrunPencereleri::tamamlayicilariGoster(const QString &stokKodu)
{
    // The window receives the search callback given to the constructor, so a double click on a
    // group there runs that search with the group's members.
    TfrmTamamlayiciUrun pencere(m_dbSirket, m_tamamlayiciAra, ebeveyn());
    pencere.stok_kodu = stokKodu;
    runModal(pencere);
}

void KatalogUrunPencereleri::cariStokHareket(const QString &stokKodu)
{
    TfrmStokHareket pencere(m_context, m_dbSirket, ebeveyn());
    pencere.fStokKodu = stokKodu;
    // The product name is read before the dialog opens, through a StokHareketHizmeti built for
    // this call only.
    pencere.fStokAdi = StokHareketHizmeti(m_context, m_dbSirket).stokAdi(stokKodu);
    runModal(pencere);
}

void KatalogUrunPencereleri::stokHareket(const QString &stokKodu)
{
    TfrmTumStokHareket pencere(m_context, m_dbSirket, ebeveyn());
    pencere.fStokKodu = stokKodu;
    pencere.fStokAdi = StokHareketHizmeti(m_context, m_dbSirket).stokAdi(stokKodu);
    runModal(pencere);
}

KatalogTanimPencereleri::KatalogTanimPencereleri(AppContext &context, db::Connection &dbSirket)
    : m_context(context), m_dbSirket(dbSirket)
{
}

QWidget *KatalogTanimPencereleri::ebeveyn() const
{
    // Follows the same parent rule as KatalogUrunPencereleri::ebeveyn: null when there is no main
    // window.
    return m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr;
}

void KatalogTanimPencereleri::muadilTanimla()
{
    TfrmStokMuadil pencere(m_context, m_dbSirket, ebeveyn());
    runModal(pencere);
}

void KatalogTanimPencereleri::tamamlayiciTanimla()
{
    TfrmTamamlayici pencere(m_context, m_dbSirket, ebeveyn());
    runModal(pencere);
}

void KatalogTanimPencereleri::robotKelimeleri()
{
    TfrmRobot pencere(m_context, m_dbSirket, ebeveyn());
    runModal(pencere);
}
