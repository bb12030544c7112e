/*
 * Provides the window where a user chooses which search grid columns are shown and sets the
 * caption and multiplier of the "Sizin Fiyatınız" column. Each column is a three-state check box
 * keyed by a settings column name; the middle state stands for the value 2, which every row starts
 * with. On its first showing the window reads the saved settings for the representative's user
 * code or the dealer's customer code. "Kaydet" writes back the caption, the multiplier, every
 * row's value and that code, emits kaydedildi and closes.
 */
#include "catalogue/kolonayar.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "catalogue/aramasorgulari.h"
#include "db/connection.h"
#include "platform/format.h"
#include "platform/sinir.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Number format used to show a stored kl_carpan in the multiplier edit.
const QString CarpanBicimi = QStringLiteral(",0.00;-,0.00");

struct SatirTanimi
{
    // The settings column and save parameter name; satirAdi also turns it into the check box's
    // object name.
    const char *anahtar;
    const char *baslik; // the discount rows take theirs from the settings
};

// The rows of the window, in its order.
const SatirTanimi Satirlar[] = {
    {"kl_resim", "Resim"},
    {"kl_stok_kodu", "Stok Kodu"},
    {"kl_stok_adi", "Ürün Adı"},
    {"kl_marka", "Marka"},
    {"kl_arac", "Araç"},
    {"kl_ureticikodu", "Üretici Kodu"},
    {"kl_muadil", "Muadil"},
    {"kl_stoknot", "Stok Not"},
    {"kl_tamamlayici", "Tamamlayıcı "},
    {"kl_birim", "Birim"},
    {"kl_min_siparisadet", "Min Sip. Adet"},
    {"KL_KOLIADEDI", "Koli Adet"},
    {"kl_stok_durumu", "Stok Durumu"},
    {"kl_bakiye", "Bakiye"},
    {"kl_kampanya", "Kampanya"},
    {"kl_liste_fiyati", "Liste Fiyatı"},
    {"kl_kampanya_fiyati", "Kampanya Fiyatı"},
    {"kl_dovizfiat", "Döviz Fiyatı"},
    {"kl_doviztipi", "Döviz Tipi"},
    {"kl_isk1", "İsk1"},
    {"kl_isk2", "İsk2"},
    {"kl_isk3", "İsk3"},
    {"kl_isk4", "İsk1"},
    {"kl_isk5", "Kmp"},
    {"kl_isk6", "İsk6"},
    {"kl_isk7", "İsk7"},
    {"kl_net_maliyet", "Net Maliyet"},
    {"kl_kdv_dahil_net_maliyet", "KDV Dahil Net Maliyet"},
    {"kl_sizin_fiyatiniz", "Sizin Fiyatınız"},
    {"kl_rafkodu", "Raf Kodu"},
};

// "kl_isk1" -> "st_isk1", "KL_KOLIADEDI" -> "st_koliadedi".
QString satirAdi(const QString &anahtar)
{
    // Drops the first three characters, whatever their case, and lowercases the rest.
    return QStringLiteral("st_") + anahtar.mid(3).toLower();
}

} // namespace

KolonAyarSatiri::KolonAyarSatiri(const QString &anahtar, const QString &baslik, QWidget *parent)
    : QCheckBox(baslik, parent), m_anahtar(anahtar)
{
    setObjectName(satirAdi(anahtar));
    // The box is tristate so that the value 2 can show as the half state; every row starts at 2
    // until FormShow loads the saved values.
    setTristate(true);
    setDeger(2);
}

int KolonAyarSatiri::deger() const
{
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::Unchecked:
        return 0;
    default:
        // The half state, and any state other than checked or unchecked, reads as 2.
        return 2;
    }
}

void KolonAyarSatiri::setDeger(int deger)
{
    // Any value other than 0 or 1 shows as the half state.
    setCheckState(deger == 1 ? Qt::Checked : deger == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
}

void KolonAyarSatiri::nextCheckState()
{
    // The half state is only where a row starts; the user ticks and unticks.
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

TfrmKolonAyar::TfrmKolonAyar(AppContext &context, db::Connection &baglanti, QWidget *parent)
    : QDialog(parent), m_context(context), m_baglanti(baglanti)
{
    setObjectName(QStringLiteral("TfrmKolonAyar"));
    setWindowTitle(QStringLiteral("Ayarlar"));
    auto *yerlesim = new QVBoxLayout(this);

    auto *fiyat = new QGroupBox(QString::fromUtf8("Sizin Fiyatınız"), this);
    fiyat->setObjectName(QStringLiteral("grpSizinFiyat"));
    auto *fl = new QGridLayout(fiyat);
    m_edtBaslik = new QLineEdit(fiyat);
    m_edtBaslik->setObjectName(QStringLiteral("edtBaslik"));
    m_numCarpan = new QLineEdit(fiyat);
    m_numCarpan->setObjectName(QStringLiteral("numCarpan"));
    m_numCarpan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fl->addWidget(new QLabel(QString::fromUtf8("Başlık Adı"), fiyat), 0, 0);
    fl->addWidget(m_edtBaslik, 0, 1);
    fl->addWidget(new QLabel(QString::fromUtf8("Çarpan"), fiyat), 1, 0);
    fl->addWidget(m_numCarpan, 1, 1);
    yerlesim->addWidget(fiyat);

    auto *kolonlar = new QGroupBox(QString::fromUtf8("Alanlar"), this);
    auto *kl = new QGridLayout(kolonlar);
    int i = 0;
    for (const SatirTanimi &t : Satirlar) {
        auto *satir = new KolonAyarSatiri(QString::fromLatin1(t.anahtar), QString::fromUtf8(t.baslik), kolonlar);
        m_satirlar << satir;
        // Rows fill columns of ten from top to bottom. The row at index 12 (kl_stok_durumu) goes
        // to grid row 2, column 1, and the 30 rows make three columns.
        kl->addWidget(satir, i % 10, i / 10);
        ++i;
    }
    yerlesim->addWidget(kolonlar);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto *kaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    kaydet->setObjectName(QStringLiteral("btnSepeteEkle"));
    auto *iptal = new QPushButton(QString::fromUtf8("İptal"), this);
    iptal->setObjectName(QStringLiteral("btnIptal"));
    dugmeler->addWidget(kaydet);
    dugmeler->addWidget(iptal);
    yerlesim->addLayout(dugmeler);
    sinir::baglan(kaydet, &QPushButton::clicked, this, &TfrmKolonAyar::btnSepeteEkleClick);
    sinir::baglan(iptal, &QPushButton::clicked, this, &TfrmKolonAyar::btnIptalClick);
}

void TfrmKolonAyar::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first showing, so hiding and showing the window again keeps the
    // user's unsaved choices.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

void TfrmKolonAyar::FormShow()
{
    const TProperties &p = m_context.properties();
    const QStringList iskontolar = {p.IskKolon1, p.IskKolon2, p.IskKolon3, p.IskKolon4,
                                    p.IskKolon5, p.IskKolon6, p.IskKolon7};
    // The seven discount rows are found by the object names st_isk1 to st_isk7 and take the
    // captions configured in the settings; a row that is not found is skipped.
    for (int i = 0; i < 7; ++i) {
        if (auto *satir = findChild<KolonAyarSatiri *>(QStringLiteral("st_isk%1").arg(i + 1)))
            satir->setText(iskontolar.at(i));
    }

    const TProgramUser &user = m_context.user();
    const bool plasiyer = user.plasiyer();
    const db::Params params{
        {QStringLiteral("kodu"), db::Type::Text, db::Direction::Input, plasiyer ? user.KullaniciKodu : user.CariKodu}};
    const db::Result sonuc =
        m_baglanti.execute(plasiyer ? arama::SqlKolonAyarPlasiyer : arama::SqlKolonAyarBayi, params);
    const db::RowSet &rs = sonuc.first();
    // With no saved row, the caption and multiplier stay empty and every row stays visible in its
    // starting half state.
    if (rs.isEmpty())
        return;
    m_edtBaslik->setText(rs.text(0, QStringLiteral("kl_baslik")));
    // A null multiplier leaves the edit empty rather than showing zero.
    if (!rs.isNull(0, QStringLiteral("kl_carpan")))
        m_numCarpan->setText(format::number(rs.real(0, QStringLiteral("kl_carpan")), CarpanBicimi));
    for (KolonAyarSatiri *satir : std::as_const(m_satirlar)) {
        switch (rs.integer(0, satir->anahtar())) {
        case 0:
            satir->setDeger(0);
            break;
        case 1:
            satir->setDeger(1);
            break;
        case 2:
            // Withheld by the distributor: not offered, and its 2 is written back as it is.
            satir->setDeger(2);
            satir->hide();
            break;
        // Any other stored value leaves the row at its starting 2 and visible.
        default:
            break;
        }
    }
}

void TfrmKolonAyar::btnSepeteEkleClick()
{
    const TProgramUser &user = m_context.user();
    const bool plasiyer = user.plasiyer();
    db::Params params;
    params << db::Param{QStringLiteral("kl_baslik"), db::Type::Text, db::Direction::Input, m_edtBaslik->text()};
    // Text that does not parse as a number is sent as a null multiplier.
    const std::optional<double> carpan = format::parseNumber(m_numCarpan->text());
    params << db::Param{QStringLiteral("kl_carpan"), db::Type::Real, db::Direction::Input,
                        carpan ? QVariant(*carpan) : QVariant()};
    // Every row is sent, hidden ones included, with its value from deger(), so rows the user never
    // touched keep 2.
    for (const KolonAyarSatiri *satir : std::as_const(m_satirlar))
        params << db::Param{satir->anahtar(), db::Type::Integer, db::Direction::Input, satir->deger()};
    // The code goes last, under the name kod, after the caption, the multiplier and the row
    // values.
    params << db::Param{QStringLiteral("kod"), db::Type::Text, db::Direction::Input,
                        plasiyer ? user.KullaniciKodu : user.CariKodu};
    // An error leaves the window open; the application's handler shows it.
    m_baglanti.execute(arama::SqlKolonKaydet(plasiyer), params);
    // kaydedildi is emitted only after execute has returned.
    Q_EMIT kaydedildi();
    accept();
}

void TfrmKolonAyar::btnIptalClick()
{
    reject();
}
