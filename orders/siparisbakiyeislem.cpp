/*
 * Shows the order-balance rows passed in as a grid, one row per row of bakiyeler, where the user
 * picks an operation and types a note for each line. Read-only cells keep raw numbers in
 * Qt::UserRole beside their formatted text, while the operation and note live in a combo box and a
 * line edit set as cell widgets. istekler() reads every row back into BakiyeIstegi values, and
 * both the running total and the save path use that list. Saving checks the list with
 * TBakiyeIslemleri::denetle, asks for confirmation, then writes it and accepts the dialog.
 */
#include "orders/siparisbakiyeislem.h"

#include "basket/stokdurumu.h"
#include "orders/arayuz.h"
#include "platform/format.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace bakiyeislem;

namespace {

// Display pattern shared by the Bakiye and KalanMiktar cells; the figures themselves stay
// unformatted in the cell data.
const QString MiktarFormati = QStringLiteral(",0.;-,0.");

// Builds a cell the user can select but not edit. A valid deger is stored under Qt::UserRole, so
// istekler() and the total read the number rather than parse display text. The default empty
// QVariant stores nothing.
QTableWidgetItem *hucre(const QString &metin, const QVariant &deger = {})
{
    auto *item = new QTableWidgetItem(metin);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (deger.isValid())
        item->setData(Qt::UserRole, deger);
    return item;
}

} // namespace

TfrmSiparisBakiyeIslem::TfrmSiparisBakiyeIslem(AppContext &context, db::Connection &dbSirket,
                                               const db::RowSet &bakiyeler, bool bakiyeGorunur, QWidget *parent)
    : QDialog(parent), m_context(context), m_dbSirket(dbSirket)
{
    setObjectName(QStringLiteral("TfrmSiparisBakiyeIslem"));
    setWindowTitle(QStringLiteral("Sipariş Bakiye İşlemleri"));
    auto *duzen = new QVBoxLayout(this);
    grdIslem = new QTableWidget(bakiyeler.rowCount(), SutunSayisi, this);
    grdIslem->setObjectName(QStringLiteral("grdIslem"));
    grdIslem->setHorizontalHeaderLabels(
        {QStringLiteral("Tarih"), QStringLiteral("Sipariş No"), QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"),
         QStringLiteral("Üretici Kodu"), QStringLiteral("Marka"), QStringLiteral("Durumu"), QStringLiteral("Bakiye"),
         QStringLiteral("Kalan Miktar"), QStringLiteral("İşlem"), QStringLiteral("Net Tutar"),
         QStringLiteral("Açıklama")});
    grdIslem->verticalHeader()->hide();
    // Bakiye shows only when the caller allows it. NetTutar is always hidden but still filled,
    // because the total under the grid sums it.
    grdIslem->setColumnHidden(Bakiye, !bakiyeGorunur);
    grdIslem->setColumnHidden(NetTutar, true);
    const QHash<QString, QIcon> durumlar = stokdurumu::ikonlar();
    // Every line of the balances page, the operation and the note empty.
    for (int r = 0; r < bakiyeler.rowCount(); ++r) {
        const auto metin = [&](const char *alan) { return bakiyeler.text(r, QString::fromLatin1(alan)); };
        const auto sayi = [&](const char *alan) { return bakiyeler.real(r, QString::fromLatin1(alan)); };
        grdIslem->setItem(
            r, Tarih,
            hucre(format::date(db::RowSet::toDateTime(bakiyeler.value(r, QStringLiteral("sthar_tarih"))).date())));
        grdIslem->setItem(r, SiparisNo, hucre(metin("fisno")));
        grdIslem->setItem(r, StokKodu, hucre(metin("stok_kodu")));
        grdIslem->setItem(r, StokAdi, hucre(metin("stok_Adi")));
        grdIslem->setItem(r, UreticiKodu, hucre(metin("URETICI_KODU")));
        grdIslem->setItem(r, Marka, hucre(metin("MARKA")));
        // The status cell has no text: the raw STOK_DURUM code goes into its data, and its icon
        // and tooltip go to the display. A code missing from the icon hash gets an empty icon.
        auto *durum = hucre(QString(), metin("STOK_DURUM"));
        durum->setIcon(durumlar.value(metin("STOK_DURUM")));
        durum->setToolTip(stokdurumu::ipucu(metin("STOK_DURUM")));
        grdIslem->setItem(r, Durumu, durum);
        grdIslem->setItem(r, Bakiye, hucre(format::number(sayi("STOK_BAKIYE"), MiktarFormati), sayi("STOK_BAKIYE")));
        grdIslem->setItem(r, KalanMiktar, hucre(format::number(sayi("kalanmik"), MiktarFormati), sayi("kalanmik")));
        grdIslem->setItem(r, NetTutar, hucre(format::money(sayi("NETTUTAR")), sayi("NETTUTAR")));
        auto *islem = new QComboBox(grdIslem);
        islem->setObjectName(QStringLiteral("cmbIslem%1").arg(r));
        // The first entry is blank with an empty-string value, so an untouched line reads back
        // with no operation.
        islem->addItem(QString(), QString());
        islem->addItem(QStringLiteral("İptal Et"), Iptal);
        islem->addItem(QStringLiteral("Sevk Et"), Sevk);
        grdIslem->setCellWidget(r, Islem, islem);
        // Any change of choice on any row recomputes the total label.
        sinir::baglan(islem, &QComboBox::currentIndexChanged, this, &TfrmSiparisBakiyeIslem::grdIslemDataChange);
        auto *aciklama = new QLineEdit(grdIslem);
        aciklama->setObjectName(QStringLiteral("edtAciklama%1").arg(r));
        aciklama->setMaxLength(AciklamaUzunlugu);
        grdIslem->setCellWidget(r, Aciklama, aciklama);
    }
    grdIslem->setColumnWidth(StokAdi, 220);
    grdIslem->setColumnWidth(Aciklama, 220);
    duzen->addWidget(grdIslem, 1);

    auto *alt = new QHBoxLayout;
    lblToplam = new QLabel(this);
    lblToplam->setObjectName(QStringLiteral("lblToplam"));
    alt->addWidget(lblToplam, 1);
    btnKaydet = arayuz::dugme(this, QStringLiteral("btnKaydet"), QStringLiteral("Kaydet"));
    btnIptal = arayuz::dugme(this, QStringLiteral("btnIptal"), QStringLiteral("İptal"));
    alt->addWidget(btnKaydet);
    alt->addWidget(btnIptal);
    duzen->addLayout(alt);
    sinir::baglan(btnKaydet, &QPushButton::clicked, this, &TfrmSiparisBakiyeIslem::btnSepeteEkleClick);
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 420);
    // Sets the label once at start. Every combo is still on the blank entry here, so it reads
    // 0.00.
    grdIslemDataChange();
}

void TfrmSiparisBakiyeIslem::islemSec(int satir, const QString &islem)
{
    auto *kutu = qobject_cast<QComboBox *>(grdIslem->cellWidget(satir, Islem));
    // findData returns -1 for an operation the combo does not offer, and qMax turns that into
    // index 0, the blank entry.
    kutu->setCurrentIndex(qMax(0, kutu->findData(islem)));
}

void TfrmSiparisBakiyeIslem::aciklamaYaz(int satir, const QString &aciklama)
{
    qobject_cast<QLineEdit *>(grdIslem->cellWidget(satir, Aciklama))->setText(aciklama);
}

// Builds one request per grid row in row order, including rows with no operation chosen.
// grdIslemDataChange depends on list index r matching grid row r.
QList<BakiyeIstegi> TfrmSiparisBakiyeIslem::istekler() const
{
    QList<BakiyeIstegi> liste;
    for (int r = 0; r < grdIslem->rowCount(); ++r) {
        BakiyeIstegi istek;
        istek.stokKodu = grdIslem->item(r, StokKodu)->text();
        istek.siparisNo = grdIslem->item(r, SiparisNo)->text();
        istek.kalanMiktar = grdIslem->item(r, KalanMiktar)->data(Qt::UserRole).toDouble();
        istek.islem = qobject_cast<QComboBox *>(grdIslem->cellWidget(r, Islem))->currentData().toString();
        istek.aciklama = qobject_cast<QLineEdit *>(grdIslem->cellWidget(r, Aciklama))->text();
        liste.append(istek);
    }
    return liste;
}

void TfrmSiparisBakiyeIslem::grdIslemDataChange()
{
    // What the lines chosen for shipping are worth; cancelled lines do not count.
    double toplam = 0;
    const QList<BakiyeIstegi> liste = istekler();
    // Example: two rows set to ship with hidden net amounts 100 and 250.5, plus a third set to
    // cancel, give SecilenlerinTutari followed by 350.50.
    for (int r = 0; r < liste.size(); ++r) {
        if (liste.at(r).islem == Sevk)
            toplam += grdIslem->item(r, NetTutar)->data(Qt::UserRole).toDouble();
    }
    lblToplam->setText(SecilenlerinTutari + format::number(toplam, QStringLiteral("0.00")));
}

void TfrmSiparisBakiyeIslem::btnSepeteEkleClick()
{
    const QList<BakiyeIstegi> liste = istekler();
    // Nothing is written unless the check reports no problem and the user confirms. The dialog
    // closes only after kaydet returns.
    if (const std::optional<QString> sorun = TBakiyeIslemleri::denetle(liste)) {
        MesajGoster(*sorun, MesajDikkat);
        return;
    }
    if (!SorguGoster(KaydedilsinMi))
        return;
    TBakiyeIslemleri(m_context, m_dbSirket).kaydet(liste);
    accept();
}
