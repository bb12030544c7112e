/*
 * Shows one invoice read-only in a dialog. Header fields and the line grid are on the first tab,
 * the totals and VAT on the second. FormShow fills them once, on the first show, from
 * m_hizmet.faturaOku, using FaturaNo, CariKodu and fTarih; the caller sets these before showing.
 * The invoice read then stays in m_fatura, and the print and e-document buttons work from it.
 * TfrmBelge is a small browser dialog that loads its fWeb address each time it is shown.
 */
#include "finance/frmfaturadetay.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "db/rowset.h"
#include "finance/ortak.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "rapor/rapor.h"
#include "rapor/sablon.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"
#include "widgets/modalrunner.h"
#include "widgets/raporonizleme.h"
#include "widgets/tarayici.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Right alignment used for every figure: money columns of the grid and number boxes.
const Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

// Every box of the dialog comes from here: read-only, named for lookup by object name, owned by
// ebeveyn; sayi right-aligns it for figures.
QLineEdit *kutu(QWidget *ebeveyn, const char *ad, bool sayi = false)
{
    auto *k = new QLineEdit(ebeveyn);
    k->setObjectName(QLatin1String(ad));
    k->setReadOnly(true);
    if (sayi)
        k->setAlignment(Sag);
    return k;
}

// Money field of the first row, formatted with ParaFormati; only row 0 of a header row set is ever
// read.
QString para(const db::RowSet &r, const char *alan)
{
    return format::number(r.real(0, QLatin1String(alan)), format::ParaFormati);
}

// A null date gives an empty string, so the box stays blank instead of showing a formatted default
// date.
QString tarih(const db::RowSet &r, const char *alan)
{
    return r.isNull(0, QLatin1String(alan)) ? QString() : format::date(r.date(0, QLatin1String(alan)));
}

} // namespace

// m_hizmet works on the company database connection and does every read and lookup of the dialog.
TFrmFaturaDetay::TFrmFaturaDetay(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_hizmet(context, context.dataModul().dbSirket())
{
    setObjectName(QStringLiteral("FrmFaturaDetay"));
    setWindowTitle(QStringLiteral("Fatura Detay"));
    resize(1000, 640);
    auto *ana = new QVBoxLayout(this);
    pgcFatura = new QTabWidget(this);
    pgcFatura->setObjectName(QStringLiteral("pgcFatura"));
    ana->addWidget(pgcFatura, 1);

    // Üst Bilgiler / Kalem Bilgileri
    auto *ust = new QWidget(pgcFatura);
    ust->setObjectName(QStringLiteral("tabUstBilgiler"));
    auto *ustDuzen = new QVBoxLayout(ust);
    auto *bilgiler = new QHBoxLayout;
    auto *sabit = new QGroupBox(QStringLiteral("Sabit Bilgiler"), ust);
    sabit->setObjectName(QStringLiteral("grpSabitBilgiler"));
    auto *sabitDuzen = new QFormLayout(sabit);
    edtNumara = kutu(sabit, "edtNumara");
    edtTarih = kutu(sabit, "edtTarih");
    edtCariKod = kutu(sabit, "edtCariKod");
    edtCariIsim = kutu(sabit, "edtCariIsim");
    edtTipi = kutu(sabit, "edtTipi");
    edtKdvDahil = kutu(sabit, "edtKdvDahil");
    edtOzelKod1 = kutu(sabit, "edtOzelKod1");
    edtOzelKod2 = kutu(sabit, "edtOzelKod2");
    edtAciklama = kutu(sabit, "edtAciklama");
    edtExpRefNo = kutu(sabit, "edtExpRefNo");
    edtKayitTarihi = kutu(sabit, "edtKayitTarihi");
    edtKosulKodu = kutu(sabit, "edtKosulKodu");
    sabitDuzen->addRow(QStringLiteral("Numara"), edtNumara);
    sabitDuzen->addRow(QStringLiteral("Tarih"), edtTarih);
    sabitDuzen->addRow(QStringLiteral("Cari Kod"), edtCariKod);
    sabitDuzen->addRow(QStringLiteral("Cari İsim"), edtCariIsim);
    sabitDuzen->addRow(QStringLiteral("Tipi"), edtTipi);
    sabitDuzen->addRow(QStringLiteral("KDV Dahil"), edtKdvDahil);
    sabitDuzen->addRow(QStringLiteral("Özel Kod1"), edtOzelKod1);
    sabitDuzen->addRow(QStringLiteral("Özel Kod2"), edtOzelKod2);
    sabitDuzen->addRow(QStringLiteral("Açıklama"), edtAciklama);
    sabitDuzen->addRow(QStringLiteral("Exp.Ref.No"), edtExpRefNo);
    sabitDuzen->addRow(QStringLiteral("K Tarihi"), edtKayitTarihi);
    sabitDuzen->addRow(QStringLiteral("Koşul Kodu"), edtKosulKodu);
    bilgiler->addWidget(sabit, 2);
    auto *ekGrup = new QGroupBox(ust);
    ekGrup->setObjectName(QStringLiteral("grpEkBilgiler"));
    auto *ekDuzen = new QFormLayout(ekGrup);
    // The four extra boxes are filled only when the invoice has an extra-information row.
    edtKoliAdedi = kutu(ekGrup, "edtKoliAdedi");
    edtKargo = kutu(ekGrup, "edtKargo");
    edtBakiyeTakip = kutu(ekGrup, "edtBakiyeTakip");
    edtIstenenSevk = kutu(ekGrup, "edtIstenenSevk");
    ekDuzen->addRow(QStringLiteral("Koli Adedi"), edtKoliAdedi);
    ekDuzen->addRow(QStringLiteral("Kargo"), edtKargo);
    ekDuzen->addRow(QStringLiteral("Bakiye Takip"), edtBakiyeTakip);
    ekDuzen->addRow(QStringLiteral("İstenen Sevk"), edtIstenenSevk);
    bilgiler->addWidget(ekGrup, 1);
    ustDuzen->addLayout(bilgiler);

    grdFaturaSatir = new Grid(ust);
    grdFaturaSatir->setObjectName(QStringLiteral("grdFaturaSatir"));
    grdFaturaSatir->tableView()->setObjectName(QStringLiteral("grdFaturaSatirView"));
    // The grid only displays the invoice lines; no cell can be edited.
    grdFaturaSatir->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Builds a column from the row-set field alan. The column's object name is the view's name
    // plus the field, e.g. "grdFaturaSatirView" + "STOK_KODU" gives "grdFaturaSatirViewSTOK_KODU".
    // baslik is the header text and genislik the width.
    const auto s = [](const char *alan, const QString &baslik, int genislik) {
        return gridColumn(QStringLiteral("grdFaturaSatirView") + QLatin1String(alan), QLatin1String(alan), baslik,
                          genislik);
    };
    // Inside the constructor this lambda hides the namespace helper para. It makes a money column:
    // a plain column plus ParaFormati and right alignment.
    const auto para = [&s](const char *alan, const QString &baslik, int genislik) {
        return s(alan, baslik, genislik).format(format::ParaFormati).align(Sag);
    };
    grdFaturaSatir->setColumns({
        s("STOK_KODU", QStringLiteral("Stok Kodu"), 110),
        s("STOK_ADI", QStringLiteral("Stok Adı"), 220),
        s("URETICI_KODU", QStringLiteral("Üretici Kodu"), 100),
        s("STHAR_GCMIK", QStringLiteral("Miktar"), 60).format(QStringLiteral(",0.;-,0.")).align(Sag),
        para("STHAR_BF", QStringLiteral("Brüt Fiyat"), 90),
        para("STHAR_NF", QStringLiteral("Net Fiyat"), 90),
        para("ISK1", QStringLiteral("1.İsk."), 60),
        para("STHAR_SATISK2", QStringLiteral("2.İsk."), 60),
        para("STRA_SATISK3", QStringLiteral("3.İsk."), 60),
        para("STRA_SATISK4", QStringLiteral("İsk 4"), 60),
        para("STRA_SATISK5", QStringLiteral("İsk 5"), 60),
        para("STRA_SATISK6", QStringLiteral("İsk 6"), 60),
        para("NETTUTAR", QStringLiteral("Net Tutar"), 100),
    });
    ustDuzen->addWidget(grdFaturaSatir, 1);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmFaturaSatir"));
    auto *kopyala = menu->addAction(QStringLiteral("Kopyala"));
    kopyala->setObjectName(QStringLiteral("mmKopyala"));
    // The action is also added to the grid with WidgetWithChildrenShortcut. Ctrl+C then copies
    // while focus is anywhere in the grid, its table view included, without the menu being open.
    kopyala->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    kopyala->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grdFaturaSatir->addAction(kopyala);
    auto *excel = menu->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("mmExcel"));
    // Needed for customContextMenuRequested to fire. For a scroll area such as the table view, Qt
    // reports the point in viewport coordinates, so the popup maps it through viewport().
    grdFaturaSatir->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(
        grdFaturaSatir->tableView(), &QWidget::customContextMenuRequested, this,
        [this, menu](const QPoint &p) { menu->popup(grdFaturaSatir->tableView()->viewport()->mapToGlobal(p)); });
    sinir::baglan(kopyala, &QAction::triggered, this, [this] {
        // An empty grid copies nothing: the clipboard keeps what it had.
        if (grdFaturaSatir->rowCount() == 0)
            return;
        // Only the focused cell's text is copied, not the whole row or selection.
        QApplication::clipboard()->setText(grdFaturaSatir->copyFocusedCell());
    });
    // Exports the invoice lines as the grid holds them.
    sinir::baglan(excel, &QAction::triggered, this, [this] { SaveToExcel(*grdFaturaSatir); });

    // Totals under the grid: the item count, the gross total and the grand total, filled by
    // FormShow.
    auto *toplamBar = new QHBoxLayout;
    lblToplamMiktar = new QLabel(ust);
    lblToplamMiktar->setObjectName(QStringLiteral("lblToplamMiktar"));
    lblToplamTutar = new QLabel(ust);
    lblToplamTutar->setObjectName(QStringLiteral("lblToplamTutar"));
    lblGenelToplam = new QLabel(ust);
    lblGenelToplam->setObjectName(QStringLiteral("lblGenelToplam"));
    toplamBar->addWidget(new QLabel(QStringLiteral("Top.Mik."), ust));
    toplamBar->addWidget(lblToplamMiktar);
    toplamBar->addStretch(1);
    toplamBar->addWidget(new QLabel(QStringLiteral("Toplam Tutar"), ust));
    toplamBar->addWidget(lblToplamTutar);
    toplamBar->addSpacing(20);
    toplamBar->addWidget(new QLabel(QStringLiteral("Genel Toplam"), ust));
    toplamBar->addWidget(lblGenelToplam);
    ustDuzen->addLayout(toplamBar);
    pgcFatura->addTab(ust, QStringLiteral("Üst Bilgiler / Kalem Bilgileri"));

    // Toplam Bilgileri
    auto *toplam = new QWidget(pgcFatura);
    toplam->setObjectName(QStringLiteral("tabToplamBilgileri"));
    auto *toplamDuzen = new QHBoxLayout(toplam);
    auto *sol = new QFormLayout;
    edtBrutToplam = kutu(toplam, "edtBrutToplam", true);
    edtSatirIskonto = kutu(toplam, "edtSatirIskonto", true);
    edtGenelIsk1 = kutu(toplam, "edtGenelIsk1", true);
    edtGenelIsk2 = kutu(toplam, "edtGenelIsk2", true);
    edtGenelIsk3 = kutu(toplam, "edtGenelIsk3", true);
    edtGenelIsk1Oran = kutu(toplam, "edtGenelIsk1Oran", true);
    edtGenelIsk2Oran = kutu(toplam, "edtGenelIsk2Oran", true);
    edtGenelIsk3Oran = kutu(toplam, "edtGenelIsk3Oran", true);
    edtAltMaliyet1 = kutu(toplam, "edtAltMaliyet1", true);
    edtAltMaliyet2 = kutu(toplam, "edtAltMaliyet2", true);
    edtVadeGun = kutu(toplam, "edtVadeGun", true);
    edtVadeTarih = kutu(toplam, "edtVadeTarih");
    // One discount row: the amount box takes twice the width of the rate box (stretch 2 to 1),
    // with the rate label between them.
    const auto iskontoSatiri = [toplam](QLineEdit *tutar, QLineEdit *oran) {
        auto *satir = new QHBoxLayout;
        satir->addWidget(tutar, 2);
        satir->addWidget(new QLabel(QStringLiteral("İsk %"), toplam));
        satir->addWidget(oran, 1);
        return satir;
    };
    sol->addRow(QStringLiteral("Brüt Toplam"), edtBrutToplam);
    sol->addRow(QStringLiteral("İsk. %"), edtSatirIskonto);
    sol->addRow(QStringLiteral("Genel İsk 1"), iskontoSatiri(edtGenelIsk1, edtGenelIsk1Oran));
    sol->addRow(QStringLiteral("Genel İsk 2"), iskontoSatiri(edtGenelIsk2, edtGenelIsk2Oran));
    sol->addRow(QStringLiteral("Genel İsk 3"), iskontoSatiri(edtGenelIsk3, edtGenelIsk3Oran));
    sol->addRow(QStringLiteral("Alt Maliyet 1"), edtAltMaliyet1);
    sol->addRow(QStringLiteral("Alt Maliyet 2"), edtAltMaliyet2);
    sol->addRow(QStringLiteral("Vade Gün"), edtVadeGun);
    sol->addRow(QStringLiteral("Vade Tarih"), edtVadeTarih);
    toplamDuzen->addLayout(sol, 1);
    auto *kdvGrup = new QGroupBox(QStringLiteral("KDV'ler Toplamı ve Genel Toplam"), toplam);
    kdvGrup->setObjectName(QStringLiteral("grpKdvToplam"));
    auto *kdvDuzen = new QFormLayout(kdvGrup);
    edtAraToplam = kutu(kdvGrup, "edtAraToplam", true);
    edtToplamKdv = kutu(kdvGrup, "edtToplamKdv", true);
    edtGenelToplamKdv = kutu(kdvGrup, "edtGenelToplamKdv", true);
    kdvDuzen->addRow(QStringLiteral("Ara Toplam"), edtAraToplam);
    kdvDuzen->addRow(QStringLiteral("Toplam KDV"), edtToplamKdv);
    kdvDuzen->addRow(QStringLiteral("Genel Toplam"), edtGenelToplamKdv);
    toplamDuzen->addWidget(kdvGrup, 1, Qt::AlignTop);
    pgcFatura->addTab(toplam, QStringLiteral("Toplam Bilgileri"));

    auto *dugmeler = new QHBoxLayout;
    btnKargom = new QPushButton(QStringLiteral("Kargom Nerede"), this);
    btnKargom->setObjectName(QStringLiteral("btnKargom"));
    btnKargom->hide();
    btnEBelge = new QPushButton(QStringLiteral("E-Belge Getir"), this);
    btnEBelge->setObjectName(QStringLiteral("btnEBelge"));
    // Stays hidden until FormShow finds that the invoice has an e-document.
    btnEBelge->hide();
    btnBasim = new QPushButton(QStringLiteral("Basım Yap"), this);
    btnBasim->setObjectName(QStringLiteral("btnBasim"));
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    dugmeler->addWidget(btnKargom);
    dugmeler->addWidget(btnEBelge);
    dugmeler->addStretch(1);
    dugmeler->addWidget(btnBasim);
    dugmeler->addWidget(btnTamam);
    ana->addLayout(dugmeler);

    // The dialog only displays, so the single button closes it with accept.
    sinir::baglan(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    sinir::baglan(btnBasim, &QPushButton::clicked, this, &TFrmFaturaDetay::btnBasimClick);
    sinir::baglan(btnEBelge, &QPushButton::clicked, this, &TFrmFaturaDetay::btnEBelgeClick);
}

void TFrmFaturaDetay::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // showEvent fires on every show, including a restore after minimising; the invoice is read
    // only on the first one.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    // FormShow runs through sinir::calistir with the dialog as its owner.
    sinir::calistir(this, [&] { FormShow(); });
}

void TFrmFaturaDetay::FormShow()
{
    // The result stays in m_fatura; print and the e-document lookup use it later, not the boxes.
    m_fatura = m_hizmet.faturaOku(FaturaNo, CariKodu, fTarih);
    // An invoice that is not found leaves every box and the grid empty and the e-document button
    // hidden.
    if (!m_fatura.bulundu()) {
        grdFaturaSatir->setFocus();
        return;
    }
    const db::RowSet &b = *m_fatura.baslik;
    edtNumara->setText(b.text(0, QStringLiteral("FATIRS_NO")));
    edtTarih->setText(tarih(b, "TARIH"));
    edtCariKod->setText(b.text(0, QStringLiteral("CARI_KODU")));
    // The header's TIPI is an integer; faturaTipiAdi turns it into the text shown.
    edtTipi->setText(faturaTipiAdi(int(b.integer(0, QStringLiteral("TIPI")))));
    edtKdvDahil->setText(b.text(0, QStringLiteral("KDV_DAHILMI")));
    edtOzelKod1->setText(b.text(0, QStringLiteral("KOD1")));
    edtOzelKod2->setText(b.text(0, QStringLiteral("KOD2")));
    edtAciklama->setText(b.text(0, QStringLiteral("ACIKLAMA")));
    edtKayitTarihi->setText(tarih(b, "KAYITTARIHI"));
    edtKosulKodu->setText(b.text(0, QStringLiteral("KOSULKODU")));

    // Filled from the integer FATKALEM_ADEDI of the header, not summed from the grid's quantities.
    lblToplamMiktar->setText(QString::number(b.integer(0, QStringLiteral("FATKALEM_ADEDI"))));
    // BRUTTUTAR and GENELTOPLAM each appear twice: once in the bar under the grid and once on the
    // totals tab.
    lblToplamTutar->setText(para(b, "BRUTTUTAR"));
    lblGenelToplam->setText(para(b, "GENELTOPLAM"));
    edtBrutToplam->setText(para(b, "BRUTTUTAR"));
    edtSatirIskonto->setText(para(b, "SAT_ISKT"));
    edtGenelIsk1->setText(para(b, "GEN_ISK1T"));
    edtGenelIsk2->setText(para(b, "GEN_ISK2T"));
    edtGenelIsk3->setText(para(b, "GEN_ISK3T"));
    // The discount rates are formatted with the money format as well.
    edtGenelIsk1Oran->setText(para(b, "GEN_ISK1O"));
    edtGenelIsk2Oran->setText(para(b, "GEN_ISK2O"));
    edtGenelIsk3Oran->setText(para(b, "GEN_ISK3O"));
    edtAltMaliyet1->setText(para(b, "FAT_ALTM1"));
    edtAltMaliyet2->setText(para(b, "FAT_ALTM2"));
    // Payment days use the same number pattern as the quantity column, not the money format.
    edtVadeGun->setText(format::number(b.real(0, QStringLiteral("ODEMEGUNU")), QStringLiteral(",0.;-,0.")));
    edtVadeTarih->setText(tarih(b, "ODEMETARIHI"));
    // The subtotal is derived, not read. For example, GENELTOPLAM 1180 and KDV 180 show 1000 as
    // Ara Toplam.
    const double genel = b.real(0, QStringLiteral("GENELTOPLAM"));
    const double kdv = b.real(0, QStringLiteral("KDV"));
    edtAraToplam->setText(format::number(genel - kdv, format::ParaFormati));
    edtToplamKdv->setText(para(b, "KDV"));
    edtGenelToplamKdv->setText(para(b, "GENELTOPLAM"));

    // The grid shows the invoice's lines through the columns set up in the constructor; their
    // field names must match the row set.
    grdFaturaSatir->setRowSet(m_fatura.satirlar);
    btnEBelge->setVisible(m_fatura.eBelgeVar());
    // On the first show these boxes are still empty, so an invoice without an extra row simply
    // leaves them blank.
    if (!m_fatura.ek->isEmpty()) {
        const db::RowSet &e = *m_fatura.ek;
        edtKoliAdedi->setText(e.text(0, QStringLiteral("ACIK1")));
        edtKargo->setText(e.text(0, QStringLiteral("ACIK2")));
        edtBakiyeTakip->setText(e.text(0, QStringLiteral("ACIK3")));
        edtIstenenSevk->setText(e.text(0, QStringLiteral("ACIK4")));
    }
    grdFaturaSatir->setFocus();
}

void TFrmFaturaDetay::btnBasimClick()
{
    // The invoice template FaturaSablonu is filled with the report data built from the invoice
    // read, then previewed with this dialog as parent.
    const rapor::Rapor rapor(rapor::Sablon::yukle(FaturaSablonu), m_hizmet.raporVerisi(m_fatura));
    RaporOnizle(rapor, this);
}

void TFrmFaturaDetay::btnEBelgeClick()
{
    // The click does nothing unless an invoice was found and its FTIRSIP header field is exactly
    // the text "1".
    if (!m_fatura.bulundu() || m_fatura.baslik->text(0, QStringLiteral("FTIRSIP")) != QLatin1String("1"))
        return;
    // The lookup key is the invoice number shown in edtNumara, that is, the header's FATIRS_NO.
    const EBelgeKimligi kimlik = m_hizmet.eBelgeBilgi(edtNumara->text());
    // A local dialog run modally; fWeb must be set before it is shown, because its showEvent loads
    // the address.
    TfrmBelge belge(this);
    belge.fWeb = m_hizmet.eBelgeAdresi(kimlik);
    runModal(belge);
}

TfrmBelge::TfrmBelge(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBelge"));
    setWindowTitle(QStringLiteral("e-Belge"));
    resize(1049, 921);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    // The browser fills the whole dialog, since the layout has zero margins.
    WebBrowser = new WebTarayici(QStringLiteral("WebBrowser"), this);
    duzen->addWidget(WebBrowser);
}

void TfrmBelge::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Unlike the invoice dialog, there is no once-guard: every show loads fWeb again.
    sinir::calistir(this, [&] { WebBrowser->yukle(fWeb); });
}
