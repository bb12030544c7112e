/*
 * Builds the edit dialog for one order line: read-only product facts above, the quantity and six
 * discount boxes below, and a write on "Güncelle". The dialog does no database work itself. It
 * packs the entered values with the line's inckeyno into a SatirDegisikligi and hands them to the
 * writer function the caller gave. It then records in m_yazildi whether that call returned.
 */
#include "orders/sepetstokguncel.h"

#include "basket/sayikutusu.h"
#include "db/error.h"
#include "orders/arayuz.h"
#include "platform/format.h"
#include "widgets/messages.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The writer is moved in and kept until Güncelle; fIncKeyNo keeps the line's key, which no widget
// holds.
TfrmSepetStokGuncel::TfrmSepetStokGuncel(const Satir &satir, bool iskontoDegismez,
                                         std::function<void(const SatirDegisikligi &)> yaz, QWidget *parent)
    : QDialog(parent), fIncKeyNo(satir.inckeyno), m_yaz(std::move(yaz))
{
    setObjectName(QStringLiteral("TfrmSepetStokGuncel"));
    setWindowTitle(QStringLiteral("Stok Güncelleme"));
    auto *duzen = new QVBoxLayout(this);

    auto *urun = new QGroupBox(QStringLiteral("Ürün Bilgileri"), this);
    urun->setObjectName(QStringLiteral("grpUrunBilgileri"));
    auto *urunFormu = new QFormLayout(urun);
    edtStokKodu = new QLineEdit(satir.stokKodu, urun);
    edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
    edtStokAdi = new QLineEdit(satir.stokAdi, urun);
    edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
    numBrutFiat = new SayiKutusu(QStringLiteral("numBrutFiat"), format::ParaFormati, SayiKutusu::Tur::Ondalik, urun);
    numStokBakiye =
        new SayiKutusu(QStringLiteral("numStokBakiye"), QStringLiteral(",0.;-,0."), SayiKutusu::Tur::Ondalik, urun);
    numKoliAdedi =
        new SayiKutusu(QStringLiteral("numKoliAdedi"), QStringLiteral(",0.;-,0."), SayiKutusu::Tur::Ondalik, urun);
    numBrutFiat->setValue(satir.brutFiyat);
    numStokBakiye->setValue(satir.stokBakiye);
    numKoliAdedi->setValue(satir.koliAdedi);
    // The five product fields are display only; the static_cast works because SayiKutusu derives
    // from QLineEdit.
    for (QLineEdit *alan : {static_cast<QLineEdit *>(edtStokKodu), static_cast<QLineEdit *>(edtStokAdi),
                            static_cast<QLineEdit *>(numBrutFiat), static_cast<QLineEdit *>(numStokBakiye),
                            static_cast<QLineEdit *>(numKoliAdedi)})
        alan->setReadOnly(true);
    urunFormu->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
    urunFormu->addRow(QStringLiteral("Ürün Adı"), edtStokAdi);
    urunFormu->addRow(QStringLiteral("Brüt Fiyatı"), numBrutFiat);
    urunFormu->addRow(QStringLiteral("Stok Bakiye"), numStokBakiye);
    urunFormu->addRow(QStringLiteral("Koli Adedi"), numKoliAdedi);
    duzen->addWidget(urun);

    auto *siparis = new QGroupBox(QStringLiteral("Sipariş Miktarı"), this);
    siparis->setObjectName(QStringLiteral("grpSiparisMiktari"));
    auto *izgara = new QGridLayout(siparis);
    numMiktar =
        new SayiKutusu(QStringLiteral("numMiktar"), QStringLiteral(",0.;-,0."), SayiKutusu::Tur::TamSayi, siparis);
    numMiktar->setValue(satir.miktar);
    izgara->addWidget(new QLabel(QStringLiteral("Miktar"), siparis), 0, 0);
    izgara->addWidget(numMiktar, 0, 1);
    for (int i = 0; i < 6; ++i) {
        // A discount keeps its decimals: an untouched one is written back as it was.
        numISK[i] = new SayiKutusu(QStringLiteral("numISK%1").arg(i + 1), QStringLiteral(",0.##;-,0.##"),
                                   SayiKutusu::Tur::Ondalik, siparis);
        numISK[i]->setValue(satir.isk[i]);
        // iskontoDegismez disables all six discount boxes, but their shown values are still
        // written back on Güncelle.
        numISK[i]->setEnabled(!iskontoDegismez);
        // The discounts sit three per grid row in label/box pairs: i=4 goes to grid row 2, with
        // its label in column 2 and its box in column 3.
        izgara->addWidget(new QLabel(QStringLiteral("İsk %1").arg(i + 1), siparis), 1 + i / 3, (i % 3) * 2);
        izgara->addWidget(numISK[i], 1 + i / 3, (i % 3) * 2 + 1);
    }
    duzen->addWidget(siparis);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    btnGuncelle = arayuz::dugme(this, QStringLiteral("btnGuncelle"), QStringLiteral("Güncelle"));
    btnIptal = arayuz::dugme(this, QStringLiteral("btnIptal"), QStringLiteral("İptal"));
    dugmeler->addWidget(btnGuncelle);
    dugmeler->addWidget(btnIptal);
    duzen->addLayout(dugmeler);
    sinir::baglan(btnGuncelle, &QPushButton::clicked, this, &TfrmSepetStokGuncel::btnGuncelleClick);
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    numMiktar->setFocus();
}

void TfrmSepetStokGuncel::btnGuncelleClick()
{
    numMiktar->bicimle();
    SatirDegisikligi degisiklik;
    degisiklik.inckeyno = fIncKeyNo;
    // int() truncates toward zero, e.g. 12.7 would become 12.
    degisiklik.miktar = int(numMiktar->value());
    for (int i = 0; i < 6; ++i) {
        numISK[i]->bicimle();
        degisiklik.isk[i] = numISK[i]->value();
    }
    try {
        m_yaz(degisiklik);
        // m_yazildi is set only when the writer returns; a db::Error leaves it false.
        m_yazildi = true;
    } catch (const db::Error &) {
        // The writer's unit of work is rolled back: the line and the totals are as they were.
        MesajGoster(siparisdetay::IslemTamamlanamadi, MesajDikkat);
    }
    // The dialog is accepted even after a failed write, so the dialog result alone does not show
    // success; yazildi() does.
    accept();
}
