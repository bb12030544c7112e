/*
 * Builds and runs the detail dialog for one order: read-only head fields, a finance panel, a line
 * grid, ERP document fields, an answer box and the action buttons. All database work goes through
 * a TSiparisDetayIslemleri that SiparisYukle creates. The head rows are held in m_baslik, and the
 * lines live in the grid's own row set. The caller sets SiparisNo before showing, and the first
 * show runs FormShow, which loads the order. Line deletes and edits write through the operations
 * object and then reload with yenile; approval, cancelling and a transfer that asks for it close
 * the dialog with accept.
 */
#include "orders/siparisdetay.h"

#include "app/cerceve/hizmet/erp.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "basket/sayikutusu.h"
#include "db/clock.h"
#include "db/error.h"
#include "orders/arayuz.h"
#include "orders/sepetstokguncel.h"
#include "platform/format.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace siparisdetay;

namespace {

// Upper bound on the answer text, enforced in edtCevap's textChanged handler rather than by the
// widget itself.
constexpr int CevapUzunlugu = 280;
const QString StyleKirmizi = QStringLiteral("StyleKirmizi");
// Prefix for every grid column's object name; sutun and the discount loops prepend it to the
// column's own name.
const QString V = QStringLiteral("cxGrid1DBTableView1");

// Creates a read-only line edit for head and finance values that are shown but never typed into.
QLineEdit *saltOkunur(QWidget *ust, const char *ad)
{
    auto *alan = new QLineEdit(ust);
    alan->setObjectName(QLatin1String(ad));
    alan->setReadOnly(true);
    return alan;
}

// Creates a read-only, right-aligned amount box in the shared money format, used for the balances
// and the order totals.
SayiKutusu *tutarKutusu(QWidget *ust, const char *ad)
{
    auto *kutu = new SayiKutusu(QLatin1String(ad), format::ParaFormati, SayiKutusu::Tur::Ondalik, ust);
    kutu->setReadOnly(true);
    kutu->setAlignment(Qt::AlignRight);
    return kutu;
}

// Builds a grid column: prefixed object name, Latin-1 field name, and UTF-8 title so Turkish
// captions survive.
GridColumn sutun(const char *ad, const char *alan, const char *baslik, int genislik)
{
    return gridColumn(V + QLatin1String(ad), QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik);
}

} // namespace

// arayuzuKur must run first, because the palette and edtCevap lines below use what it creates. The
// palette is taken from the parent's top-level window, not the parent itself.
TFrmSiparisDetay::TFrmSiparisDetay(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QDialog(parent), m_context(context), m_dbSirket(dbSirket)
{
    setObjectName(QStringLiteral("TFrmSiparisDetay"));
    setWindowTitle(QStringLiteral("Sipariş Detay"));
    arayuzuKur();
    // The window takes the main window's colour; the answer starts empty.
    if (parent)
        setPalette(parent->window()->palette());
    edtCevap->clear();
}

TFrmSiparisDetay::~TFrmSiparisDetay() = default;

void TFrmSiparisDetay::arayuzuKur()
{
    auto *duzen = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;

    auto *bilgi = new QGroupBox(QStringLiteral("Sipariş Bilgileri"), this);
    bilgi->setObjectName(QStringLiteral("grpSiparisBilgileri"));
    auto *bilgiFormu = new QFormLayout(bilgi);
    edtSipNo = saltOkunur(bilgi, "edtSipNo");
    edtCariKodu = saltOkunur(bilgi, "edtCariKodu");
    edtCariIsim = saltOkunur(bilgi, "edtCariIsim");
    edtTarih = saltOkunur(bilgi, "edtTarih");
    edtPlasiyer = saltOkunur(bilgi, "edtPlasiyer");
    edtPlasiyerKodu = saltOkunur(bilgi, "edtPlasiyerKodu");
    edtNot = saltOkunur(bilgi, "edtNot");
    // The item data "N" and "A" are what basligiGoster matches against the head's SEVKTIPI. The
    // combo is disabled, so it only displays the value.
    cmbSevkiyat = new QComboBox(bilgi);
    cmbSevkiyat->setObjectName(QStringLiteral("cmbSevkiyat"));
    cmbSevkiyat->addItem(QStringLiteral("NORMAL SEVKİYAT"), QStringLiteral("N"));
    cmbSevkiyat->addItem(QStringLiteral("ACİL SEVKİYAT"), QStringLiteral("A"));
    cmbSevkiyat->setEnabled(false);
    cmbSevkFirma = new QComboBox(bilgi);
    cmbSevkFirma->setObjectName(QStringLiteral("cmbSevkFirma"));
    cmbSevkFirma->setEnabled(false);
    edtSubeKodu = saltOkunur(bilgi, "edtSubeKodu");
    edtDepoKodu = saltOkunur(bilgi, "edtDepoKodu");
    auto *subeDepo = new QHBoxLayout;
    subeDepo->addWidget(edtSubeKodu);
    subeDepo->addWidget(edtDepoKodu);
    bilgiFormu->addRow(QStringLiteral("Sipariş No"), edtSipNo);
    bilgiFormu->addRow(QStringLiteral("Cari Kodu"), edtCariKodu);
    bilgiFormu->addRow(QStringLiteral("Cari İsim"), edtCariIsim);
    bilgiFormu->addRow(QStringLiteral("Tarih"), edtTarih);
    bilgiFormu->addRow(QStringLiteral("Plasiyer"), edtPlasiyer);
    bilgiFormu->addRow(QStringLiteral("Plasiyer Kodu"), edtPlasiyerKodu);
    bilgiFormu->addRow(QStringLiteral("Not:"), edtNot);
    bilgiFormu->addRow(QStringLiteral("Sevkiyat Tipi"), cmbSevkiyat);
    bilgiFormu->addRow(QStringLiteral("Sevk"), cmbSevkFirma);
    bilgiFormu->addRow(QStringLiteral("Şube / Depo"), subeDepo);
    ust->addWidget(bilgi, 2);

    auto *sag = new QVBoxLayout;
    auto *finans = new QGroupBox(QStringLiteral("Finans"), this);
    finans->setObjectName(QStringLiteral("grpFinans"));
    auto *finansFormu = new QFormLayout(finans);
    numBorc = tutarKutusu(finans, "numBorc");
    numAlacak = tutarKutusu(finans, "numAlacak");
    numBakiye = tutarKutusu(finans, "numBakiye");
    edtPuan = saltOkunur(finans, "edtPuan");
    btnRehber = arayuz::dugme(finans, QStringLiteral("btnRehber"), QStringLiteral("..."));
    btnRehber->setToolTip(QStringLiteral("Borç Yaşlandırma Listesi"));
    finansFormu->addRow(QStringLiteral("Borç"), numBorc);
    finansFormu->addRow(QStringLiteral("Alacak"), numAlacak);
    finansFormu->addRow(QStringLiteral("Bakiye"), numBakiye);
    auto *puan = new QHBoxLayout;
    puan->addWidget(edtPuan);
    puan->addWidget(btnRehber);
    finansFormu->addRow(QStringLiteral("PUAN"), puan);
    sag->addWidget(finans);

    auto *netsis = new QGroupBox(QStringLiteral("Netsis Bilgi Ekranı"), this);
    netsis->setObjectName(QStringLiteral("grpNetsis"));
    auto *netsisFormu = new QFormLayout(netsis);
    edtSiparisNo = new QLineEdit(netsis);
    edtSiparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
    // The document number takes at most 15 characters and the series one. Both travel to the ERP
    // transfer unchanged.
    edtSiparisNo->setMaxLength(15);
    dtSipTarih = new QDateEdit(netsis);
    dtSipTarih->setObjectName(QStringLiteral("dtSipTarih"));
    dtSipTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtSipTarih->setCalendarPopup(true);
    chkBasim = new QCheckBox(QStringLiteral("Basım"), netsis);
    chkBasim->setObjectName(QStringLiteral("chkBasim"));
    edtSeriNo = new QLineEdit(netsis);
    edtSeriNo->setObjectName(QStringLiteral("edtSeriNo"));
    edtSeriNo->setMaxLength(1);
    lblPlasiyerKodu = new QLabel(QStringLiteral("Plasiyer Kodu"), netsis);
    lblPlasiyerKodu->setObjectName(QStringLiteral("lblPlasiyerKodu"));
    cmbPlasiyerKodu = new QComboBox(netsis);
    cmbPlasiyerKodu->setObjectName(QStringLiteral("cmbPlasiyerKodu"));
    // Hidden until FormShow finds plasiyer change allowed. actTicariExecute sends a plasiyer code
    // only while this combo is visible.
    lblPlasiyerKodu->hide();
    cmbPlasiyerKodu->hide();
    auto *numara = new QHBoxLayout;
    numara->addWidget(edtSeriNo);
    numara->addWidget(edtSiparisNo, 1);
    netsisFormu->addRow(QStringLiteral("Sipariş No"), numara);
    netsisFormu->addRow(QStringLiteral("Tarih"), dtSipTarih);
    netsisFormu->addRow(QString(), chkBasim);
    netsisFormu->addRow(lblPlasiyerKodu, cmbPlasiyerKodu);
    sag->addWidget(netsis);
    ust->addLayout(sag, 1);
    duzen->addLayout(ust);

    // gridKur creates cxGrid1, so it must run before the grid is added to the layout.
    gridKur();
    duzen->addWidget(cxGrid1, 1);

    auto *alt = new QHBoxLayout;
    auto *cevap = new QGroupBox(QStringLiteral("Cevap"), this);
    cevap->setObjectName(QStringLiteral("grpCevap"));
    auto *cevapDuzeni = new QVBoxLayout(cevap);
    edtCevap = new QPlainTextEdit(cevap);
    edtCevap->setObjectName(QStringLiteral("edtCevap"));
    edtCevap->setMaximumHeight(70);
    // Truncates instead of blocking input. Example: pasting to 285 characters leaves the first 280
    // with the cursor at the end. The QSignalBlocker stops setPlainText from re-entering this
    // handler.
    sinir::baglan(edtCevap, &QPlainTextEdit::textChanged, this, [this] {
        const QString metin = edtCevap->toPlainText();
        if (metin.size() > CevapUzunlugu) {
            const QSignalBlocker sessiz(edtCevap);
            edtCevap->setPlainText(metin.left(CevapUzunlugu));
            edtCevap->moveCursor(QTextCursor::End);
        }
    });
    cevapDuzeni->addWidget(edtCevap);
    alt->addWidget(cevap, 2);

    auto *toplamlar = new QGroupBox(QStringLiteral("Alt Toplamlar"), this);
    toplamlar->setObjectName(QStringLiteral("grpAltToplamlar"));
    auto *toplamFormu = new QFormLayout(toplamlar);
    numBrutTutar = tutarKutusu(toplamlar, "numBrutTutar");
    numIskonto = tutarKutusu(toplamlar, "numIskonto");
    numAraToplam = tutarKutusu(toplamlar, "numAraToplam");
    numKDV = tutarKutusu(toplamlar, "numKDV");
    numGenelToplam = tutarKutusu(toplamlar, "numGenelToplam");
    toplamFormu->addRow(QStringLiteral("Brüt Tutar"), numBrutTutar);
    toplamFormu->addRow(QStringLiteral("İskonto"), numIskonto);
    toplamFormu->addRow(QStringLiteral("Ara Toplam"), numAraToplam);
    toplamFormu->addRow(QStringLiteral("KDV"), numKDV);
    toplamFormu->addRow(QStringLiteral("Genel Toplam"), numGenelToplam);
    alt->addWidget(toplamlar, 1);

    auto *dugmeler = new QVBoxLayout;
    btnSiparisSil = arayuz::dugme(this, QStringLiteral("btnSiparisSil"), QStringLiteral("Siparişi Sil"));
    btnMuhasebeOnay = arayuz::dugme(this, QStringLiteral("btnMuhasebeOnay"), QStringLiteral("Muhasebe Onay"));
    btnNetsisAktarim = arayuz::dugme(this, QStringLiteral("btnNetsisAktarim"), QStringLiteral("Netsis'e Aktar"));
    dugmeler->addWidget(btnSiparisSil);
    dugmeler->addWidget(btnMuhasebeOnay);
    dugmeler->addWidget(btnNetsisAktarim);
    dugmeler->addStretch(1);
    alt->addLayout(dugmeler);
    duzen->addLayout(alt);

    // The logic sits in the actions, which are added to the dialog. Each button only triggers its
    // action, so both routes reach the same handler.
    auto eylem = [this](const char *ad, const QString &baslik) {
        auto *a = new QAction(baslik, this);
        a->setObjectName(QLatin1String(ad));
        addAction(a);
        return a;
    };
    actSiparisSil = eylem("actSiparisSil", QStringLiteral("Siparişi Sil"));
    actMuhasebeOnay = eylem("actMuhasebeOnay", QStringLiteral("Muhasebe Onay"));
    actTicari = eylem("actTicari", QStringLiteral("Netsis'e Aktar"));
    sinir::baglan(actSiparisSil, &QAction::triggered, this, &TFrmSiparisDetay::actSiparisSilExecute);
    sinir::baglan(actMuhasebeOnay, &QAction::triggered, this, &TFrmSiparisDetay::actMuhasebeOnayExecute);
    sinir::baglan(actTicari, &QAction::triggered, this, &TFrmSiparisDetay::actTicariExecute);
    sinir::baglan(btnSiparisSil, &QPushButton::clicked, actSiparisSil, &QAction::trigger);
    sinir::baglan(btnMuhasebeOnay, &QPushButton::clicked, actMuhasebeOnay, &QAction::trigger);
    sinir::baglan(btnNetsisAktarim, &QPushButton::clicked, actTicari, &QAction::trigger);
    sinir::baglan(btnRehber, &QPushButton::clicked, this, &TFrmSiparisDetay::btnRehberClick);
    resize(1150, 700);
}

void TFrmSiparisDetay::gridKur()
{
    cxGrid1 = arayuz::grid(this, QStringLiteral("cxGrid1"), V);
    const QString miktar = QStringLiteral(",0.;-,0.");
    const QString oran = QStringLiteral(",0.##;-,0.##");
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    QList<GridColumn> sutunlar{
        sutun("SIRA", "SIRA", "Sira", 40),
        sutun("STOK_KODU", "stok_kodu", "Stok Kodu", 110),
        sutun("STOK_ADI", "stok_adi", "Ürün Adı", 200),
        sutun("SP_NOT", "sp_not", "Not", 100),
        sutun("MARKA", "marka", "Marka", 90),
        sutun("URETICI_KODU", "URETICI_KODU", "Üretici Kodu", 100),
        sutun("RAF_KODU", "RAF_KODU", "Raf Kodu", 60),
        sutun("BRUTFIYAT", "brutfiyat", "Brüt Fiyatı", 80).format(format::ParaFormati).align(sag),
        sutun("MIKTAR", "miktar", "Miktar", 55).format(miktar).align(sag)};
    // Three header-level discount columns, genel_isk1 to genel_isk3, then six line discounts, isk1
    // to isk6, all in the two-decimal percentage pattern.
    for (int i = 1; i <= 3; ++i)
        sutunlar << gridColumn(V + QStringLiteral("GENEL_ISK%1").arg(i), QStringLiteral("genel_isk%1").arg(i),
                               QStringLiteral("Genel %1 %").arg(i), 55)
                        .format(oran)
                        .align(sag);
    for (int i = 1; i <= 6; ++i)
        sutunlar << gridColumn(V + QStringLiteral("ISK%1").arg(i), QStringLiteral("isk%1").arg(i),
                               QStringLiteral("İsk%1 %").arg(i), 50)
                        .format(oran)
                        .align(sag);
    sutunlar << sutun("NETFIYAT", "netfiyat", "Net Fiyat", 80).format(QStringLiteral(",0.000;-,0.000")).align(sag)
             << sutun("NETTOPLAM", "nettoplam", "Net Toplam", 90).format(format::ParaFormati).align(sag)
             << sutun("STOK_BAKIYE", "stok_bakiye", "Stok Bakiye", 70).format(miktar).align(sag)
             // the amounts the footer sums: gross, after every discount, and its VAT
             << sutun("TUTAR", "tutar", "Tutar", 90).format(format::ParaFormati).align(sag)
             << sutun("ISKONTO_YAPILMIS_TUTAR", "iskonto_yapilmis_tutar", "İskontolu Tutar", 100)
                    .format(format::ParaFormati)
                    .align(sag)
             << sutun("KDV_TUTAR", "kdv_tutar", "Kdv Tutarı", 90).format(format::ParaFormati).align(sag);
    cxGrid1->setColumns(sutunlar);
    // The footer sums gross, discounted and VAT amounts over all loaded lines.
    for (const char *alan : {"tutar", "iskonto_yapilmis_tutar", "kdv_tutar"})
        cxGrid1->addFooter({QLatin1String(alan), GridFooterItem::Kind::Sum, QStringLiteral("#,##0.00"), QString()});
    // A line with a fourth-level discount stands out in red.
    cxGrid1->setNamedStyle(StyleKirmizi, GridStyle{QColor(255, 137, 138), QColor(), std::nullopt});
    // The test is per record and ignores the column, so a line with isk4 above zero is red across
    // every column.
    cxGrid1->setContentStyle([this](int record, const GridColumn &) {
        return satirlar().real(record, QStringLiteral("isk4")) > 0 ? StyleKirmizi : QString();
    });
    // Right-click menu on the grid whose only entry deletes the current line.
    ppSatir = arayuz::acilirMenu(this, cxGrid1, QStringLiteral("ppSatir"));
    mnSatirSil = arayuz::menuOgesi(ppSatir, QStringLiteral("mnSatirSil"), QStringLiteral("Satir Sil"));
    sinir::baglan(mnSatirSil, &QAction::triggered, this, &TFrmSiparisDetay::mnSatirSilClick);
    sinir::baglan(cxGrid1, &Grid::cellDoubleClicked, this, [this] { cxGrid1DBTableView1DblClick(); });
}

// FormShow runs on the first show only. It is handed to sinir::calistir rather than called inside
// the show event, and later re-shows do not reload the order.
void TFrmSiparisDetay::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

// Gives an empty row set while nothing is loaded, so callers can test isEmpty() instead of
// checking m_baslik for null.
const db::RowSet &TFrmSiparisDetay::baslik() const
{
    static const db::RowSet bos;
    return m_baslik ? *m_baslik : bos;
}

// The grid's row set is the only copy of the line data; record indexes in the grid index straight
// into it.
const db::RowSet &TFrmSiparisDetay::satirlar() const
{
    return cxGrid1->rowSet();
}

// Order matters: SiparisYukle creates m_islemler, which PlasiyerYukle then uses. The document date
// starts at the database clock's today.
void TFrmSiparisDetay::FormShow()
{
    const TProperties &p = m_context.properties();
    dtSipTarih->setDate(db::Clock::today());
    chkBasim->setChecked(p.IsPrintCheck);
    edtSeriNo->setText(m_context.ayar().SeriNo);
    SiparisYukle(SiparisNo);
    btnMuhasebeOnay->setVisible(m_context.ayar().MuhasebeOnay);
    if (p.IsPlasiyerChange) {
        PlasiyerYukle();
        lblPlasiyerKodu->show();
        cmbPlasiyerKodu->show();
    }
}

bool TFrmSiparisDetay::SiparisYukle(qint64 siparisNo)
{
    // A fresh operations object replaces any previous one before the queries run, so it exists
    // even when loading fails.
    m_islemler = std::make_unique<TSiparisDetayIslemleri>(m_context, m_dbSirket, siparisNo);
    try {
        m_baslik = m_islemler->baslik();
        basligiGoster();
        cxGrid1->setRowSet(m_islemler->satirlar());
        // An order without lines returns false with the head already shown. Branch, balance and
        // grade are filled only when lines exist.
        if (cxGrid1->rowCount() == 0)
            return false;
        fSubeKodu = baslik().text(0, QStringLiteral("SUBE_KODU"));
        GetBakiye();
        PuanHesapla();
        return true;
    } catch (const db::Error &hata) {
        MesajGoster(Acilamadi + hata.message(), MesajDikkat);
        return false;
    }
}

void TFrmSiparisDetay::basligiGoster()
{
    const db::RowSet &b = baslik();
    if (b.isEmpty())
        return;
    const auto metin = [&b](const char *alan) { return b.text(0, QString::fromLatin1(alan)); };
    const auto tutar = [&b](const char *alan) { return b.real(0, QString::fromLatin1(alan)); };
    edtSipNo->setText(metin("siparis_no"));
    edtCariKodu->setText(metin("cari_kodu"));
    edtCariIsim->setText(metin("cari_isim"));
    edtTarih->setText(format::dateTime(db::RowSet::toDateTime(b.value(0, QStringLiteral("tarih")))));
    edtPlasiyer->setText(metin("plasiyermi"));
    edtPlasiyerKodu->setText(metin("plasiyer_kodu"));
    edtNot->setText(metin("siparis_not"));
    // A shipment code the combo lacks is added with the code as its caption and selected. Example:
    // "K" becomes a third entry. An empty code gives index -1, which clears the selection.
    const QString sevkTipi = metin("SEVKTIPI");
    int secim = cmbSevkiyat->findData(sevkTipi);
    if (secim < 0 && !sevkTipi.isEmpty()) {
        cmbSevkiyat->addItem(sevkTipi, sevkTipi);
        secim = cmbSevkiyat->count() - 1;
    }
    cmbSevkiyat->setCurrentIndex(secim);
    cmbSevkFirma->clear();
    cmbSevkFirma->addItem(metin("SEVKFIRMA"));
    edtSubeKodu->setText(metin("SUBE_KODU"));
    edtDepoKodu->setText(metin("DEPO_KODU"));
    numBrutTutar->setValue(tutar("brut_toplam"));
    numIskonto->setValue(tutar("iskonto"));
    numAraToplam->setValue(tutar("aratoplam"));
    numKDV->setValue(tutar("kdv"));
    numGenelToplam->setValue(tutar("genel_toplam"));
}

void TFrmSiparisDetay::GetBakiye()
{
    // The balance is looked up by kayit_carikodu, which is not necessarily the cari_kodu shown in
    // edtCariKodu.
    const CariBakiye b = m_islemler->bakiye(baslik().text(0, QStringLiteral("kayit_carikodu")));
    numBorc->setValue(b.borc);
    numAlacak->setValue(b.alacak);
    numBakiye->setValue(b.bakiye);
}

void TFrmSiparisDetay::PuanHesapla()
{
    // An order with no grade shows an empty box.
    edtPuan->setText(m_islemler->puan().value_or(QString()));
}

void TFrmSiparisDetay::PlasiyerYukle()
{
    const auto plasiyerler = m_islemler->plasiyerler();
    cmbPlasiyerKodu->clear();
    for (int r = 0; r < plasiyerler->rowCount(); ++r) {
        const QString kod = plasiyerler->text(r, QStringLiteral("PLASIYER_KODU"));
        // The caption is "code - description" and the item data is the bare code, which
        // actTicariExecute sends.
        cmbPlasiyerKodu->addItem(
            kod + QStringLiteral(" - ") + plasiyerler->text(r, QStringLiteral("PLASIYER_ACIKLAMA")), kod);
    }
}

// Reads the head's genel_isk1o to genel_isk3o into the caller's three-slot array, or zeros when no
// head is loaded. Line writes are passed these rates along with the change.
void TFrmSiparisDetay::genelOranlar(double oranlar[3]) const
{
    for (int i = 0; i < 3; ++i)
        oranlar[i] = baslik().isEmpty() ? 0.0 : baslik().real(0, QStringLiteral("genel_isk%1o").arg(i + 1));
}

// Reloads head and lines after a write and keeps the current line if that index still exists. The
// debt, credit and balance boxes are not reloaded here.
void TFrmSiparisDetay::yenile()
{
    // The lines and the head as they stand now, and the grade of what is left.
    m_baslik = m_islemler->baslik();
    basligiGoster();
    const int odak = cxGrid1->currentRecord();
    cxGrid1->setRowSet(m_islemler->satirlar());
    if (odak >= 0 && odak < cxGrid1->rowCount())
        cxGrid1->setCurrentRecord(odak);
    PuanHesapla();
}

void TFrmSiparisDetay::mnSatirSilClick()
{
    const int kayit = cxGrid1->currentRecord();
    // Nothing happens without an operations object, with an empty grid, or with no current record.
    if (!m_islemler || cxGrid1->rowCount() == 0 || kayit < 0)
        return;
    if (!SorguGoster(SatirSilinsinMi))
        return;
    // The window shows the order as it is whatever the delete came to.
    const auto sonra = qScopeGuard([this] { sinir::calistir(this, [this] { yenile(); }); });
    double oranlar[3];
    genelOranlar(oranlar);
    // The line is identified by its inckeyno, together with the customer code and the header
    // discount rates.
    m_islemler->satirSil(edtCariKodu->text(), satirlar().integer(kayit, QStringLiteral("inckeyno")), oranlar);
}

void TFrmSiparisDetay::cxGrid1DBTableView1DblClick()
{
    // Line editing only works when SiparisDegisim is allowed and an order is loaded.
    if (!m_context.properties().SiparisDegisim || !m_islemler)
        return;
    const int kayit = cxGrid1->currentRecord();
    if (kayit < 0)
        return;
    const db::RowSet &s = satirlar();
    TfrmSepetStokGuncel::Satir satir;
    satir.inckeyno = s.integer(kayit, QStringLiteral("inckeyno"));
    satir.stokKodu = s.text(kayit, QStringLiteral("stok_kodu"));
    satir.stokAdi = s.text(kayit, QStringLiteral("stok_adi"));
    satir.brutFiyat = s.real(kayit, QStringLiteral("brutfiyat"));
    satir.stokBakiye = s.real(kayit, QStringLiteral("stok_bakiye"));
    // br1_payda is passed to the editor as the case quantity.
    satir.koliAdedi = s.real(kayit, QStringLiteral("br1_payda"));
    satir.miktar = s.real(kayit, QStringLiteral("miktar"));
    for (int i = 0; i < 6; ++i)
        satir.isk[i] = s.real(kayit, QStringLiteral("isk%1").arg(i + 1));
    const QString cariKodu = edtCariKodu->text();
    {
        // The editor writes nothing itself. Its callback applies each change through satirGuncelle
        // with the customer code captured when the editor opened.
        TfrmSepetStokGuncel pencere(
            satir, m_context.properties().SiparisIskontoDegistiremesin,
            [this, cariKodu](const SatirDegisikligi &degisiklik) {
                double oranlar[3];
                genelOranlar(oranlar);
                m_islemler->satirGuncelle(cariKodu, degisiklik, oranlar);
            },
            this);
        runModal(pencere);
    }
    yenile();
}

void TFrmSiparisDetay::actMuhasebeOnayExecute()
{
    // Acts only on a loaded order whose muhasebe_onay is "H".
    if (!m_islemler || baslik().isEmpty() || baslik().text(0, QStringLiteral("muhasebe_onay")) != QLatin1String("H"))
        return;
    // When aging is switched on and the service exists, its report for the customer appears before
    // the confirmation. Without the service this step is skipped silently.
    if (m_context.ayar().Yaslandirma) {
        if (YaslandirmaHizmeti *yaslandirma = m_context.hizmetler().bul<YaslandirmaHizmeti>())
            yaslandirma->yaslandirmaRaporu(baslik().text(0, QStringLiteral("kayit_carikodu")));
    }
    if (!SorguGoster(MuhasebeOnaylansinMi))
        return;
    m_islemler->muhasebeOnayla();
    // accept() runs only after muhasebeOnayla returns; an exception from it leaves the dialog
    // open.
    accept();
}

void TFrmSiparisDetay::actSiparisSilExecute()
{
    if (!m_islemler || !SorguGoster(SiparisSilinsinMi))
        return;
    // Cancels the whole order through iptalEt and closes the dialog with accept.
    m_islemler->iptalEt();
    accept();
}

void TFrmSiparisDetay::btnRehberClick()
{
    YaslandirmaHizmeti *yaslandirma = m_context.hizmetler().bul<YaslandirmaHizmeti>();
    if (!yaslandirma) {
        MesajGoster(YaslandirmaYok, MesajDikkat);
        return;
    }
    // Without a loaded head, the report uses the customer code from the edit box instead of
    // kayit_carikodu.
    yaslandirma->yaslandirmaRaporu(baslik().isEmpty() ? edtCariKodu->text()
                                                      : baslik().text(0, QStringLiteral("kayit_carikodu")));
}

bool TFrmSiparisDetay::SiparisBekliyorMu()
{
    // False whenever no order has been loaded.
    return m_islemler && m_islemler->bekliyorMu();
}

void TFrmSiparisDetay::actTicariExecute()
{
    ErpAktarimHizmeti *erp = m_context.hizmetler().bul<ErpAktarimHizmeti>();
    if (!erp) {
        MesajGoster(AktarimYok, MesajDikkat);
        return;
    }
    ErpSiparisAktarimi aktarim;
    aktarim.siparisNo = SiparisNo;
    aktarim.cariKodu = edtCariKodu->text();
    aktarim.belgeNo = edtSiparisNo->text();
    aktarim.seriNo = edtSeriNo->text();
    aktarim.belgeTarihi = dtSipTarih->date();
    aktarim.basim = chkBasim->isChecked();
    aktarim.cevap = edtCevap->toPlainText();
    // A plasiyer code is sent only when the combo is shown, not just created, so installations
    // without plasiyer change leave it unset.
    if (cmbPlasiyerKodu->isVisibleTo(this))
        aktarim.plasiyerKodu = cmbPlasiyerKodu->currentData().toString();
    const ErpAktarimHizmeti::Sonuc sonuc = erp->siparisiAktar(aktarim);
    // aktarim.belgeNo is copied back into the edit after the call, whatever the result.
    edtSiparisNo->setText(aktarim.belgeNo);
    // The service's result decides the window: close, focus the document number for correction, or
    // stay open as it is.
    switch (sonuc) {
    case ErpAktarimHizmeti::Sonuc::PencereKapansin:
        accept();
        break;
    case ErpAktarimHizmeti::Sonuc::BelgeNoHatali:
        edtSiparisNo->setFocus();
        break;
    case ErpAktarimHizmeti::Sonuc::PencereKalsin:
        break;
    }
}
