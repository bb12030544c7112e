/*
 * Adds one product to the basket, or changes the quantity of a line already in it. The constructor
 * lays out every field, many of them hidden; the stock code, the prices and the state boxes are
 * not filled here and hold whatever was put in them before showing. The first show runs FormShow,
 * which sets visibility from the search grid's columns, the settings and the user, and loads the
 * shared stock record. Discount and price follow each other as either is left. Accepting passes
 * through done and FormCloseQuery, which check quantity and discount before yaz updates or inserts
 * the line.
 */
#include "basket/siparisekle.h"

#include "platform/format.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "basket/sayikutusu.h"
#include "basket/stokbilgi.h"
#include "basket/stokdurumu.h"
#include "db/query.h"
#include "platform/sinir.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace {

// Price boxes carry the TL suffix; Para is the shared money format used by the discount box, and
// Adet the format of whole quantities.
const QString ParaTL = QStringLiteral(",0.00 TL;-,0.00 TL");
const QString &Para = format::ParaFormati;
const QString Adet = QStringLiteral(",0. ;-,0.");

// Rounds to two decimals with halves away from zero: 3.14159 gives 314.159, rounded to 314, so
// 3.14.
double yuvarla2(double deger)
{
    return std::round(deger * 100.0) / 100.0;
}

QLabel *etiket(const QString &ad, const QString &metin, QWidget *parent)
{
    auto *label = new QLabel(metin, parent);
    label->setObjectName(ad);
    return label;
}

// Each state code becomes an item with its icon, its hint as the text and the code as data, so
// durumSec can pick it by code; index -1 leaves the box blank until then.
QComboBox *durumKutusu(const QString &ad, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(ad);
    combo->setEnabled(false); // shows the state; the user does not choose it
    const QHash<QString, QIcon> ikonlar = stokdurumu::ikonlar();
    for (const QString &kod : stokdurumu::kodlar())
        combo->addItem(ikonlar.value(kod), stokdurumu::ipucu(kod), kod);
    combo->setCurrentIndex(-1);
    return combo;
}

// No focus as well as read-only, so Tab passes over the shown values to the fields the user fills.
SayiKutusu *saltOkunur(SayiKutusu *kutu)
{
    kutu->setReadOnly(true);
    kutu->setFocusPolicy(Qt::NoFocus);
    return kutu;
}

} // namespace

TfrmSiparisEkle::TfrmSiparisEkle(AppContext &context, db::Connection &dbSirket, AramaSutunlari sutunlar,
                                 QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_context(context), m_dbSirket(dbSirket),
      m_sutunlar(std::move(sutunlar))
{
    setObjectName(QStringLiteral("frmSiparisEkle"));
    setWindowTitle(QStringLiteral("Sipariş Ekle"));
    arayuzuKur();
}

void TfrmSiparisEkle::arayuzuKur()
{
    auto *dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("Panel2"));
    m_panel->setFrameShape(QFrame::StyledPanel);
    // The filters on the panel, the title and the picture feed eventFilter's dragging and the
    // picture click.
    m_panel->installEventFilter(this);
    dis->addWidget(m_panel);

    auto *ana = new QVBoxLayout(m_panel);
    lblBaslik = etiket(QStringLiteral("lblBaslik"), QStringLiteral("Sepete Ürün Ekleme"), m_panel);
    QFont baslikYazisi = lblBaslik->font();
    baslikYazisi.setBold(true);
    baslikYazisi.setPointSizeF(baslikYazisi.pointSizeF() * 1.3);
    lblBaslik->setFont(baslikYazisi);
    lblBaslik->installEventFilter(this);
    ana->addWidget(lblBaslik);

    auto *izgara = new QGridLayout;
    ana->addLayout(izgara);
    int satir = 0;
    // Each call puts a label and its field on the next grid row; satir is captured by reference,
    // so rows spanning both columns use satir++ directly to keep the count in step.
    auto ekle = [&](QWidget *sol, QWidget *sag) {
        izgara->addWidget(sol, satir, 0);
        izgara->addWidget(sag, satir, 1);
        ++satir;
    };

    lblStok = etiket(QStringLiteral("lblStok"), QStringLiteral("Stok Kodu  :"), m_panel);
    edtStokKodu = new QLineEdit(m_panel);
    edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
    edtStokKodu->setReadOnly(true);
    edtStokKodu->setFocusPolicy(Qt::NoFocus);
    ekle(lblStok, edtStokKodu);

    edtStokAdi = new QPlainTextEdit(m_panel);
    edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
    edtStokAdi->setReadOnly(true);
    edtStokAdi->setFocusPolicy(Qt::NoFocus);
    edtStokAdi->setMaximumHeight(48);
    izgara->addWidget(edtStokAdi, satir++, 0, 1, 2);

    lblListeFiyat = etiket(QStringLiteral("lblListeFiyat"), QStringLiteral("Liste Fiyatı  :"), m_panel);
    numListeFiat =
        saltOkunur(new SayiKutusu(QStringLiteral("numListeFiat"), ParaTL, SayiKutusu::Tur::Ondalik, m_panel));
    ekle(lblListeFiyat, numListeFiat);
    lblNetFiyat = etiket(QStringLiteral("lblNetFiyat"), QStringLiteral("Net Fiyatı  :"), m_panel);
    numNetFiat = saltOkunur(new SayiKutusu(QStringLiteral("numNetFiat"), ParaTL, SayiKutusu::Tur::Ondalik, m_panel));
    ekle(lblNetFiyat, numNetFiat);
    lblKDVliNetFiyat = etiket(QStringLiteral("lblKDVliNetFiyat"), QStringLiteral("KDV'li Net Fiyatı  :"), m_panel);
    numKDVliNetFiyat =
        saltOkunur(new SayiKutusu(QStringLiteral("numKDVliNetFiyat"), ParaTL, SayiKutusu::Tur::Ondalik, m_panel));
    ekle(lblKDVliNetFiyat, numKDVliNetFiyat);

    pnlDepo = etiket(QStringLiteral("pnlDepo"), QStringLiteral("Stok Durumu"), m_panel);
    cmbDurum = durumKutusu(QStringLiteral("cmbDurum"), m_panel);
    ekle(pnlDepo, cmbDurum);
    pnlDepo1 = etiket(QStringLiteral("pnlDepo1"), QStringLiteral("Stok Durumu 2"), m_panel);
    cmbDurum1 = durumKutusu(QStringLiteral("cmbDurum1"), m_panel);
    ekle(pnlDepo1, cmbDurum1);
    pnlDepo2 = etiket(QStringLiteral("pnlDepo2"), QStringLiteral("Stok Durumu 3"), m_panel);
    cmbDurum2 = durumKutusu(QStringLiteral("cmbDurum2"), m_panel);
    ekle(pnlDepo2, cmbDurum2);
    PnlFabrika = etiket(QStringLiteral("PnlFabrika"), QStringLiteral("Fabrika Stok"), m_panel);
    cmbDurumFabrika = new QComboBox(m_panel);
    cmbDurumFabrika->setObjectName(QStringLiteral("cmbDurumFabrika"));
    cmbDurumFabrika->setEnabled(false);
    const QHash<QString, QIcon> fabrika = stokdurumu::fabrikaIkonlari();
    // Factory stock has only two states, with "1" for present; FormShow reads this data to decide
    // whether the row is shown at all.
    cmbDurumFabrika->addItem(fabrika.value(QStringLiteral("1")), QStringLiteral("Var"), QStringLiteral("1"));
    cmbDurumFabrika->addItem(fabrika.value(QStringLiteral("0")), QStringLiteral("Yok"), QStringLiteral("0"));
    cmbDurumFabrika->setCurrentIndex(-1);
    ekle(PnlFabrika, cmbDurumFabrika);

    numMinSiparis =
        saltOkunur(new SayiKutusu(QStringLiteral("numMinSiparis"), Adet, SayiKutusu::Tur::TamSayi, m_panel));
    ekle(etiket(QStringLiteral("lblMinSiparis"), QStringLiteral("Min.Sip. Adedi  :"), m_panel), numMinSiparis);

    pnlKoli = new QFrame(m_panel);
    pnlKoli->setObjectName(QStringLiteral("pnlKoli"));
    auto *koliDuzen = new QHBoxLayout(pnlKoli);
    koliDuzen->setContentsMargins(0, 0, 0, 0);
    koliDuzen->addWidget(etiket(QStringLiteral("lblKoli"), QStringLiteral("Koli Adedi:"), pnlKoli));
    numKoli = saltOkunur(new SayiKutusu(QStringLiteral("numKoli"), Adet, SayiKutusu::Tur::TamSayi, pnlKoli));
    koliDuzen->addWidget(numKoli);
    pnlKoli->hide();
    izgara->addWidget(pnlKoli, satir++, 0, 1, 2);

    lblPuan = etiket(QStringLiteral("lblPuan"), QStringLiteral("Puan"), m_panel);
    numPuan = saltOkunur(new SayiKutusu(QStringLiteral("numPuan"), Adet, SayiKutusu::Tur::TamSayi, m_panel));
    ekle(lblPuan, numPuan);
    lblPuanDegeri = etiket(QStringLiteral("lblPuanDegeri"), QStringLiteral("Puan Degeri"), m_panel);
    numPuanDegeri =
        saltOkunur(new SayiKutusu(QStringLiteral("numPuanDegeri"), Adet, SayiKutusu::Tur::TamSayi, m_panel));
    ekle(lblPuanDegeri, numPuanDegeri);
    // The points rows start hidden; FormShow shows them by the PuanUygulamasi and PuanDeger
    // settings.
    for (QWidget *w : {static_cast<QWidget *>(lblPuan), static_cast<QWidget *>(numPuan),
                       static_cast<QWidget *>(lblPuanDegeri), static_cast<QWidget *>(numPuanDegeri)})
        w->hide();

    numMiktar = new SayiKutusu(QStringLiteral("numMiktar"), Adet, SayiKutusu::Tur::TamSayi, m_panel);
    ekle(etiket(QStringLiteral("lblMiktar"), QStringLiteral("Miktar  :"), m_panel), numMiktar);

    lblCep = etiket(QStringLiteral("lblCep"), QStringLiteral("Cep İskonto  :"), m_panel);
    numCepIsk = new SayiKutusu(QStringLiteral("numCepIsk"), Para, SayiKutusu::Tur::Ondalik, m_panel);
    ekle(lblCep, numCepIsk);
    lblFiyat = etiket(QStringLiteral("lblFiyat"), QStringLiteral("Fiyat"), m_panel);
    numFiyat = new SayiKutusu(QStringLiteral("numFiyat"), ParaTL, SayiKutusu::Tur::Ondalik, m_panel);
    ekle(lblFiyat, numFiyat);
    lblNOT = etiket(QStringLiteral("lblNOT"), QStringLiteral("Not  :"), m_panel);
    edtNot = new QLineEdit(m_panel);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    edtNot->setMaxLength(SatirNotUzunlugu);
    ekle(lblNOT, edtNot);
    lblOzelFiyat = etiket(QStringLiteral("lblOzelFiyat"), QStringLiteral("Özel Fiyat"), m_panel);
    numOzelFiyat = new SayiKutusu(QStringLiteral("numOzelFıyat"), ParaTL, SayiKutusu::Tur::Ondalik, m_panel);
    ekle(lblOzelFiyat, numOzelFiyat);
    // Discount, price, note and special price start hidden; FormShow shows each one by the user
    // and the settings.
    for (QWidget *w :
         {static_cast<QWidget *>(lblCep), static_cast<QWidget *>(numCepIsk), static_cast<QWidget *>(lblFiyat),
          static_cast<QWidget *>(numFiyat), static_cast<QWidget *>(lblNOT), static_cast<QWidget *>(edtNot),
          static_cast<QWidget *>(lblOzelFiyat), static_cast<QWidget *>(numOzelFiyat)})
        w->hide();
    // Each edit updates the other: leaving the discount recomputes the price, and leaving the
    // price recomputes the discount.
    sinir::baglan(numCepIsk, &QLineEdit::editingFinished, this, &TfrmSiparisEkle::numCepIskExit);
    sinir::baglan(numFiyat, &QLineEdit::editingFinished, this, &TfrmSiparisEkle::numFiyatExit);

    pnlResim = new QFrame(m_panel);
    pnlResim->setObjectName(QStringLiteral("pnlResim"));
    auto *resimDuzen = new QHBoxLayout(pnlResim);
    resimDuzen->setContentsMargins(0, 0, 0, 0);
    imgResim = new QLabel(pnlResim);
    imgResim->setObjectName(QStringLiteral("imgResim"));
    imgResim->setPixmap(stokdurumu::resimIkonu().pixmap(32, 32));
    imgResim->setCursor(Qt::PointingHandCursor);
    imgResim->installEventFilter(this);
    resimDuzen->addWidget(imgResim);
    pnlResim->hide();
    izgara->addWidget(pnlResim, satir++, 0, 1, 2);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    btnSepeteEkle = new QPushButton(QStringLiteral("Sepete Ekle"), m_panel);
    btnSepeteEkle->setObjectName(QStringLiteral("btnSepeteEkle"));
    // The default button, so Enter accepts; accept goes to the overridden done rather than closing
    // at once.
    btnSepeteEkle->setDefault(true);
    btnSepeteEkle->setAutoDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), m_panel);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    dugmeler->addWidget(btnSepeteEkle);
    dugmeler->addWidget(btnIptal);
    ana->addLayout(dugmeler);
    sinir::baglan(btnSepeteEkle, &QPushButton::clicked, this, &QDialog::accept);
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSiparisEkle::durumSec(QComboBox *combo, const QString &deger)
{
    // findData returns -1 for an unknown code, which blanks the box instead of keeping an older
    // state.
    combo->setCurrentIndex(combo->findData(deger));
}

void TfrmSiparisEkle::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show runs FormShow, so values typed before the dialog is hidden are not
    // reloaded.
    if (!m_gosterildi) {
        m_gosterildi = true;
        sinir::calistir(this, [this] { FormShow(); });
    }
}

void TfrmSiparisEkle::FormShow()
{
    using namespace aramasutunu;
    TStokBilgi &stok = m_context.stokBilgi();
    const TProgramUser &user = m_context.user();
    const TProperties &ayarlar = m_context.properties();

    // Prices and warehouses follow what the user may see in the search grid.
    const bool liste = m_sutunlar.gorunurMu(ListeFiyati);
    lblListeFiyat->setVisible(liste);
    numListeFiat->setVisible(liste);
    const bool net = m_sutunlar.gorunurMu(NetMaliyet);
    lblNetFiyat->setVisible(net);
    numNetFiat->setVisible(net);
    const bool kdvli = m_sutunlar.gorunurMu(KDVDahilMaliyet);
    lblKDVliNetFiyat->setVisible(kdvli);
    numKDVliNetFiyat->setVisible(kdvli);
    // The second and third warehouse rows show when either the state column or the balance column
    // of that warehouse is visible.
    const bool depo1 = m_sutunlar.gorunurMu(StokDurumu1) || m_sutunlar.gorunurMu(Bakiye1);
    cmbDurum1->setVisible(depo1);
    pnlDepo1->setVisible(depo1);
    const bool depo2 = m_sutunlar.gorunurMu(StokDurumu2) || m_sutunlar.gorunurMu(Bakiye2);
    cmbDurum2->setVisible(depo2);
    pnlDepo2->setVisible(depo2);
    // basligi gets the column and the label's current text, and each label takes the caption it
    // returns for that column.
    pnlDepo->setText(m_sutunlar.basligi(StokDurumu, pnlDepo->text()));
    pnlDepo1->setText(m_sutunlar.basligi(StokDurumu1, pnlDepo1->text()));
    pnlDepo2->setText(m_sutunlar.basligi(StokDurumu2, pnlDepo2->text()));

    // Factory stock only when the supplier has it, under the search grid's caption.
    if (cmbDurumFabrika->currentData().toString() != QLatin1String("1")) {
        PnlFabrika->hide();
        cmbDurumFabrika->hide();
    } else {
        PnlFabrika->setText(m_sutunlar.basligi(FabrikaStok, PnlFabrika->text()));
        const bool fabrika = m_sutunlar.gorunurMu(FabrikaStok);
        PnlFabrika->setVisible(fabrika);
        cmbDurumFabrika->setVisible(fabrika);
    }

    lblPuan->setVisible(ayarlar.PuanUygulamasi);
    numPuan->setVisible(ayarlar.PuanUygulamasi);
    lblPuanDegeri->setVisible(ayarlar.PuanDeger);
    numPuanDegeri->setVisible(ayarlar.PuanDeger);

    // Representatives always see the line note; customers see it only with the KalemNot setting.
    const bool notGorunur = user.plasiyer() || ayarlar.KalemNot;
    lblNOT->setVisible(notGorunur);
    edtNot->setVisible(notGorunur);
    lblOzelFiyat->setVisible(user.IsOzelFiyat);
    numOzelFiyat->setVisible(user.IsOzelFiyat);

    // The values read from stok below are those it holds after SepetKotrol has run on it with this
    // connection and user.
    SepetKotrol(stok, m_dbSirket, user);
    numCepIsk->setValue(stok.CepIsk);
    edtStokAdi->setPlainText(stok.StokAdi);
    edtNot->setText(stok.SatirNot);
    numOzelFiyat->setValue(stok.OzelFiyat);
    numMinSiparis->setValue(stok.MinSiparis);
    fKoliAdedi = stok.KoliAdedi;
    fBirim = stok.Birim;

    // Example: with MinSiparisGelsin on and MinSiparis 6 the quantity starts at 6, otherwise at 0;
    // an existing line replaces this below.
    numMiktar->setValue(ayarlar.MinSiparisGelsin ? stok.MinSiparis : 0);
    numKoli->setValue(stok.KoliAdedi);
    // A box size of 1 or less needs no box row.
    pnlKoli->setVisible(stok.KoliAdedi > 1);
    pnlResim->setVisible(stok.Image == 1);

    if (stok.StokDurum == QLatin1String("5YOK"))
        cmbDurum->setStyleSheet(QStringLiteral("QComboBox { background-color: rgb(255, 0, 0); color: white; }"));

    numMiktar->setFocus();

    // Yeni false means the product is already a basket line: its stored quantity is shown, and yaz
    // updates it by KayitNumarasi rather than inserting.
    if (!stok.Yeni) {
        lblBaslik->setText(QStringLiteral("Siparişi Güncelle"));
        btnSepeteEkle->setText(QStringLiteral("Sepeti Güncelle"));
        numMiktar->vurgula(true);
        numMiktar->setValue(stok.SiparisMiktar);
    }

    // The discount and price boxes open only for a representative allowed to give the discount, on
    // a product whose limit is above 0; the limit then follows the stock code label, as in "(10)".
    if (stok.IskontoKisit > 0 && user.plasiyer() && user.CepIsk) {
        for (QWidget *w : {static_cast<QWidget *>(lblCep), static_cast<QWidget *>(numCepIsk),
                           static_cast<QWidget *>(numFiyat), static_cast<QWidget *>(lblFiyat)})
            w->show();
        lblStok->setText(QStringLiteral("Stok Kodu  : (") + QString::number(stok.IskontoKisit) + QLatin1Char(')'));
    }

    // Example: net price 200 and discount 10 give (100 - 10) * 200 / 100 = 180.00. When the boxes
    // stay hidden, the discount written is still the stored CepIsk.
    numFiyat->setValue(yuvarla2((100.0 - numCepIsk->value()) * numNetFiat->value() / 100.0));
    // Selecting the quantity lets the first keystroke replace it.
    numMiktar->selectAll();
}

void TfrmSiparisEkle::numCepIskExit()
{
    numCepIsk->bicimle();
    // The same formula as at the end of FormShow, from the discount just left.
    numFiyat->setValue(yuvarla2((100.0 - numCepIsk->value()) * numNetFiat->value() / 100.0));
}

void TfrmSiparisEkle::numFiyatExit()
{
    numFiyat->bicimle();
    // A product without a net price has no discount to derive: the discount stays as it is.
    const double netFiyat = numNetFiat->value();
    if (netFiyat == 0)
        return;
    // Example: a price of 150 on a net price of 200 gives 100 - 150 * 100 / 200 = 25.00 percent.
    numCepIsk->setValue(yuvarla2(100.0 - numFiyat->value() * 100.0 / netFiyat));
}

void TfrmSiparisEkle::imgResimClick()
{
    // resimGoster is an optional callback; when it is unset the click does nothing.
    if (resimGoster)
        resimGoster(edtStokKodu->text(), edtStokAdi->toPlainText());
}

void TfrmSiparisEkle::done(int result)
{
    // Writing the line may fail: the dialog then stays open with what was typed.
    if (result == QDialog::Accepted) {
        bool yazildi = false;
        if (!sinir::calistir(this, [&] { yazildi = FormCloseQuery(); }) || !yazildi)
            return;
    }
    QDialog::done(result);
}

bool TfrmSiparisEkle::FormCloseQuery()
{
    const TStokBilgi &stok = m_context.stokBilgi();
    const TProgramUser &user = m_context.user();

    // The button is off while checking and writing so it cannot be pressed again meanwhile; the
    // guard turns it back on at every return.
    btnSepeteEkle->setEnabled(false);
    const auto etkinlestir = qScopeGuard([this] { btnSepeteEkle->setEnabled(true); });

    const double miktar = numMiktar->value();
    const double yukari = std::ceil(miktar);
    // Worked out before the checks but used only after them. Example with boxes of 12: a quantity
    // of 8 differs from 12, is no multiple of it and is at least half a box, so rounding up is
    // offered; 5 is under half a box and 24 is already whole boxes, so neither gets the offer.
    const bool koliOnerisi = fKoliAdedi >= 2 && miktar != fKoliAdedi && std::fmod(yukari, double(fKoliAdedi)) != 0 &&
                             miktar / fKoliAdedi >= 0.5;

    // A zero or negative quantity only returns focus, with no message.
    if (miktar <= 0) {
        numMiktar->setFocus();
        return false;
    }
    // A product without a minimum quantity has no multiple to keep.
    const double minimum = std::ceil(double(stok.MinSiparis));
    if (minimum > 0 && std::fmod(yukari, minimum) != 0) {
        numMiktar->setFocus();
        MesajGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), MesajDikkat);
        return false;
    }
    // Only users under CepIskKisit are held to the product's discount limit.
    if (user.CepIskKisit && numCepIsk->value() > stok.IskontoKisit) {
        MesajGoster(QStringLiteral("En Fazla Yapabileceğiniz iskonto ") + QString::number(stok.IskontoKisit) +
                        QStringLiteral(" dır."),
                    MesajDikkat);
        return false;
    }
    double yazilacak = miktar;
    if (koliOnerisi && SorguGoster(QStringLiteral("Ürünün Kolisi ") + QString::number(fKoliAdedi) + QLatin1Char(' ') +
                                   fBirim + QStringLiteral(" Koliye tamamlamak istermisiniz..")))
        yazilacak = std::ceil(miktar / fKoliAdedi) * fKoliAdedi;
    yaz(yazilacak);
    return true;
}

void TfrmSiparisEkle::yaz(double miktar)
{
    const TStokBilgi &stok = m_context.stokBilgi();
    const TProgramUser &user = m_context.user();
    // The values both statements share; the update adds the line key, and the insert adds the
    // customer and the stock code.
    const auto degerler = [&](db::Query &query) {
        query.bindReal(QStringLiteral("miktar"), miktar);
        query.bindText(QStringLiteral("plasiyermi"), user.Plasiyermi);
        query.bindText(QStringLiteral("plasiyer_kodu"), user.PlasiyerKodu);
        query.bindInt(QStringLiteral("terminal_no"), user.TerninalNo);
        query.bindReal(QStringLiteral("cep_isk"), numCepIsk->value());
        // The line is stamped with the representative's code for a representative, else with the
        // customer code.
        query.bindText(QStringLiteral("kayit_id"), user.plasiyer() ? user.PlasiyerKodu : user.CariKodu);
        query.bindText(QStringLiteral("sp_not"), edtNot->text());
        query.bindReal(QStringLiteral("OZELFIYAT"), numOzelFiyat->value());
    };
    if (!stok.Yeni) {
        db::Query qrySepetUpdate(m_dbSirket, SqlSepetUpdate);
        degerler(qrySepetUpdate);
        qrySepetUpdate.bindInt(QStringLiteral("inckeyno"), stok.KayitNumarasi);
        // The line may have gone while the dialog was open (the order was sent or the basket
        // emptied from another place): the quantity then becomes a new line instead of nothing.
        if (qrySepetUpdate.exec() != 0)
            return;
    }
    db::Query qrySepetInsert(m_dbSirket, SqlSepetInsert);
    qrySepetInsert.bindText(QStringLiteral("cari_kodu"), user.CariKodu);
    qrySepetInsert.bindText(QStringLiteral("stok_kodu"), edtStokKodu->text());
    degerler(qrySepetInsert);
    qrySepetInsert.exec();
}

bool TfrmSiparisEkle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto *fare = static_cast<QMouseEvent *>(event);
        // The press on the picture is consumed here and goes no further.
        if (watched == imgResim && fare->button() == Qt::LeftButton) {
            sinir::calistir(this, [this] { imgResimClick(); });
            return true;
        }
        // The window has no title bar: pressing on its background moves it.
        if ((watched == m_panel || watched == lblBaslik) && fare->button() == Qt::LeftButton && windowHandle()) {
            windowHandle()->startSystemMove();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
