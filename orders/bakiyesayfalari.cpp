/*
 * Builds three list pages, each a grid under a row of buttons, with an "Excel'e Aktar" item in the
 * grid's pop-up menu. On "Yenile" each grid takes its rows whole, from TBakiyeIslemleri or from
 * TTakipListesi. The head-office page also acts on its rows. A double click hands a SEVK or IPTAL
 * request to the ERP service found among the context's services, and "İşlemleri Kapat" closes
 * every listed request. Both actions reload the list afterwards.
 */
#include "orders/bakiyesayfalari.h"

#include "app/cerceve/hizmet/erp.h"
#include "app/core/context.h"
#include "orders/arayuz.h"
#include "platform/format.h"
#include "widgets/excelexport.h"
#include "widgets/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Shared by every quantity column of the three grids; money and date columns use the format
// namespace's patterns instead.
const QString MiktarFormati = QStringLiteral(",0.;-,0.");
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

// The column name is the view name followed by ad, so "grdSipBakiyeView" and "Tarih" give
// "grdSipBakiyeViewTarih". The field is read as Latin-1 and the caption as UTF-8, since captions
// hold Turkish letters.
GridColumn sutun(const QString &gorunum, const char *ad, const char *alan, const char *baslik, int genislik)
{
    return gridColumn(gorunum + QLatin1String(ad), QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik);
}

// A page with its buttons in a row over a grid that exports through its pop-up menu.
QHBoxLayout *ustSatir(QWidget *sayfa, Grid *grid)
{
    // The grid gets stretch 1, so it takes all the height left under the button row. The caller
    // fills the returned row.
    auto *duzen = new QVBoxLayout(sayfa);
    auto *ust = new QHBoxLayout;
    duzen->addLayout(ust);
    duzen->addWidget(grid, 1);
    return ust;
}

} // namespace

TSiparisBakiyeIslemSayfasi::TSiparisBakiyeIslemSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QWidget(parent), m_context(context), m_islemler(context, dbSirket)
{
    // One name serves both as the table view's objectName and as the prefix of every column name.
    const QString v = QStringLiteral("grdSipBakiyeView");
    grdSipBakiye = arayuz::grid(this, QStringLiteral("grdSipBakiye"), v);
    grdSipBakiye->setColumns(
        {sutun(v, "CariKod", "cari_kod", "Cari Kod", 80), sutun(v, "CariIsim", "cari_isim", "Cari İsim", 220),
         sutun(v, "Tarih", "islem_tarih", "Tarih", 85), sutun(v, "StokKodu", "stok_kodu", "Stok Kodu", 110),
         sutun(v, "StokAdi", "stok_adi", "Stok Adı", 220), sutun(v, "SiparisNo", "siparis_no", "Sipariş No", 100),
         sutun(v, "KalanMiktar", "kalan_miktar", "Kalan Miktar", 80).format(MiktarFormati).align(Sag),
         sutun(v, "Islem", "islem", "İşlem", 60), sutun(v, "Not", "ACIKLAMA", "Not", 240)});
    QHBoxLayout *ust = ustSatir(this, grdSipBakiye);
    btnBakiyeIslem = arayuz::dugme(this, QStringLiteral("btnBakiyeIslem"), QStringLiteral("Yenile"));
    btnIslemKapat = arayuz::dugme(this, QStringLiteral("btnIslemKapat"), QStringLiteral("İşlemleri Kapat"));
    ust->addWidget(btnBakiyeIslem);
    ust->addWidget(btnIslemKapat);
    ust->addStretch(1);
    ppSipBakiye = arayuz::acilirMenu(this, grdSipBakiye, QStringLiteral("ppSipBakiye"));
    mmSipBakiyeExcel =
        arayuz::menuOgesi(ppSipBakiye, QStringLiteral("mmSipBakiyeExcel"), QStringLiteral("Excel'e Aktar"));
    sinir::baglan(mmSipBakiyeExcel, &QAction::triggered, this, [this] { SaveToExcel(*grdSipBakiye); });
    sinir::baglan(btnBakiyeIslem, &QPushButton::clicked, this, &TSiparisBakiyeIslemSayfasi::btnBakiyeIslemClick);
    sinir::baglan(btnIslemKapat, &QPushButton::clicked, this, &TSiparisBakiyeIslemSayfasi::btnIslemKapatClick);
    // The string the signal passes is ignored; the handler works from the record index alone.
    sinir::baglan(grdSipBakiye, &Grid::cellDoubleClicked, this,
                  [this](int record, const QString &) { grdSipBakiyeViewDblClick(record); });
}

void TSiparisBakiyeIslemSayfasi::btnBakiyeIslemClick()
{
    grdSipBakiye->setRowSet(m_islemler.aktifIstekler());
}

void TSiparisBakiyeIslemSayfasi::grdSipBakiyeViewDblClick(int record)
{
    // A negative record ends here with nothing done.
    if (record < 0)
        return;
    const db::RowSet &istekler = grdSipBakiye->rowSet();
    const QString islem = istekler.text(record, QStringLiteral("islem"));
    // Rows whose operation is neither SEVK nor IPTAL are ignored without a message.
    if (islem != bakiyeislem::Sevk && islem != bakiyeislem::Iptal)
        return;
    // The service is looked up on each double click. Without it, the user gets the ErpIslemYok
    // warning and the list is not reloaded.
    SiparisBakiyeIslemHizmeti *erp = m_context.hizmetler().bul<SiparisBakiyeIslemHizmeti>();
    if (!erp) {
        MesajGoster(ErpIslemYok, MesajDikkat);
        return;
    }
    const QString cari = istekler.text(record, QStringLiteral("cari_kod"));
    // Only the customer code reaches the ERP window, not the stock code or the order number. The
    // request stays active and stays listed until it is closed.
    if (islem == bakiyeislem::Sevk)
        erp->irsaliyeyeCevir(cari, true);
    else
        erp->siparisKapat(cari);
    btnBakiyeIslemClick();
}

void TSiparisBakiyeIslemSayfasi::btnIslemKapatClick()
{
    // An empty grid returns before the confirmation is asked.
    if (grdSipBakiye->rowCount() == 0)
        return;
    if (!SorguGoster(bakiyeislem::KapatilsinMi))
        return;
    QList<qint64> istekler;
    const db::RowSet &satirlar = grdSipBakiye->rowSet();
    // Every row in the grid's row set is collected, not a selection, so one confirmation closes
    // the whole list.
    for (int r = 0; r < satirlar.rowCount(); ++r)
        istekler.append(satirlar.integer(r, QStringLiteral("inc_key_no")));
    // If kapat throws, its transaction rolls back, and neither the message nor the reload happens.
    m_islemler.kapat(istekler);
    MesajGoster(bakiyeislem::Kapatildi, MesajOlumlu);
    btnBakiyeIslemClick();
}

TMusteriSiparisBakiyeSayfasi::TMusteriSiparisBakiyeSayfasi(AppContext &context, db::Connection &dbSirket,
                                                           QWidget *parent)
    : QWidget(parent), m_context(context), m_islemler(context, dbSirket)
{
    const QString v = QStringLiteral("grdMusSipBakView");
    grdMusSipBak = arayuz::grid(this, QStringLiteral("grdMusSipBak"), v);
    grdMusSipBak->setColumns(
        {sutun(v, "PlasiyerKodu", "PLASIYER_KODU", "Plasiyer Kodu", 70),
         sutun(v, "CariIsim", "cari_isim", "Cari İsim", 200), sutun(v, "Il", "IL", "İl", 80),
         sutun(v, "Ilce", "ILCE", "İlçe", 80), sutun(v, "SiparisNo", "fisno", "Siparis No", 90),
         sutun(v, "Tarih", "TARIH", "Tarih", 80), sutun(v, "StokKodu", "stok_kodu", "Stok Kodu", 110),
         sutun(v, "StokAdi", "stok_adi", "Stok Adı", 200), sutun(v, "UreticiKodu", "URETICI_KODU", "Üretici Kodu", 100),
         sutun(v, "Marka", "MARKA", "Marka", 90),
         sutun(v, "StokBakiye", "STOK_BAKIYE", "Stok Bakiye", 70).format(MiktarFormati).align(Sag),
         sutun(v, "Miktar", "miktar", "Sipariş Miktarı", 70).format(MiktarFormati).align(Sag),
         sutun(v, "SevkEdilen", "TESLIMMIK", "Sevk Edilen", 70).format(MiktarFormati).align(Sag),
         sutun(v, "KalanMiktar", "KALANMIK", "Kalan Miktar", 70).format(MiktarFormati).align(Sag),
         sutun(v, "KalanTutar", "KALANTUTAR", "Kalan Tutar", 100).format(format::ParaFormati).align(Sag)});
    // The footer sums the ordered, shipped and remaining quantities and the remaining amount,
    // shown in ToplamFormati.
    for (const char *alan : {"miktar", "TESLIMMIK", "KALANMIK", "KALANTUTAR"})
        grdMusSipBak->addFooter({QLatin1String(alan), GridFooterItem::Kind::Sum, format::ToplamFormati, QString()});
    QHBoxLayout *ust = ustSatir(this, grdMusSipBak);
    btnSiparisBakiye = arayuz::dugme(this, QStringLiteral("btnSiparisBakiye"), QStringLiteral("Yenile"));
    ust->addWidget(btnSiparisBakiye);
    ust->addStretch(1);
    ppMusSipBak = arayuz::acilirMenu(this, grdMusSipBak, QStringLiteral("ppMusSipBak"));
    mmMusSipBak = arayuz::menuOgesi(ppMusSipBak, QStringLiteral("mmMusSipBak"), QStringLiteral("Excel'e Aktar"));
    sinir::baglan(mmMusSipBak, &QAction::triggered, this, [this] { SaveToExcel(*grdMusSipBak); });
    sinir::baglan(btnSiparisBakiye, &QPushButton::clicked, this, &TMusteriSiparisBakiyeSayfasi::btnSiparisBakiyeClick);
}

void TMusteriSiparisBakiyeSayfasi::btnSiparisBakiyeClick()
{
    // Without an open session, "Yenile" does nothing and the grid keeps its previous rows.
    if (!m_context.OturumAcik)
        return;
    grdMusSipBak->setRowSet(m_islemler.plasiyerBakiyeleri());
}

TTakipKontrolSayfasi::TTakipKontrolSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QWidget(parent), m_context(context), m_liste(context, dbSirket)
{
    const QString v = QStringLiteral("grdTakipKontrolView");
    grdTakipKontrol = arayuz::grid(this, QStringLiteral("grdTakipKontrol"), v);
    grdTakipKontrol->setColumns(
        {sutun(v, "CariKod", "cari_kod", "Cari Kod", 80), sutun(v, "CariIsim", "cari_isim", "Cari İsim", 200),
         sutun(v, "StokKodu", "stok_kodu", "Stok Kodu", 110), sutun(v, "StokAdi", "stok_adi", "Stok Adı", 200),
         sutun(v, "UreticiKodu", "URETICI_KODU", "Üretici Kodu", 100),
         sutun(v, "PlasiyerKodu", "PLASIYER_KODU", "Plasiyer Kodu", 70),
         sutun(v, "KayitZamani", "KAYIT_ZAMANI", "Kayıt Zamanı", 115).format(format::TarihSaatFormati),
         sutun(v, "Marka", "marka", "Marka", 90),
         sutun(v, "StokBakiye", "STOK_BAKIYE", "Stok Bakiye", 70).format(MiktarFormati).align(Sag),
         sutun(v, "ListeFiyati", "LISTE_FIAT", "Liste Fiyatı", 90).format(format::ParaFormati).align(Sag)});
    QHBoxLayout *ust = ustSatir(this, grdTakipKontrol);
    btnTakipKontrol = arayuz::dugme(this, QStringLiteral("btnTakipKontrol"), QStringLiteral("Yenile"));
    ust->addWidget(btnTakipKontrol);
    ust->addStretch(1);
    ppTakipKontrol = arayuz::acilirMenu(this, grdTakipKontrol, QStringLiteral("ppTakipKontrol"));
    mmTakipKontrolExcel =
        arayuz::menuOgesi(ppTakipKontrol, QStringLiteral("mmTakipKontrolExcel"), QStringLiteral("Excel'e Aktar"));
    sinir::baglan(mmTakipKontrolExcel, &QAction::triggered, this, [this] { SaveToExcel(*grdTakipKontrol); });
    sinir::baglan(btnTakipKontrol, &QPushButton::clicked, this, &TTakipKontrolSayfasi::btnTakipKontrolClick);
}

void TTakipKontrolSayfasi::btnTakipKontrolClick()
{
    // Unlike the customer balances page, this page loads without checking for an open session.
    grdTakipKontrol->setRowSet(m_liste.temsilciListeleri());
}
