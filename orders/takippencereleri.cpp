/*
 * Builds the two watch list dialogs and the object that opens them. The add dialog shows a
 * product's code and name read-only and asks for a whole-number quantity. The arrivals dialog
 * lists the arrived products in a grid whose tick column writes to the database on every change;
 * its button moves the ticked rows into the basket. TTakipListesiPencereleri owns a TTakipListesi
 * for the arrivals check and guards that check against running twice at once. Both dialogs run
 * modal and are centred on their parent's window.
 */
#include "orders/takippencereleri.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "basket/sayikutusu.h"
#include "basket/stokdurumu.h"
#include "db/error.h"
#include "orders/arayuz.h"
#include "platform/format.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QVBoxLayout>

using namespace takiplistesi;

namespace {

// Makes the dialog a tool window and places its centre on the centre of the parent's top-level
// window. With no parent, it keeps the position Qt gives it.
void ortala(QDialog &pencere)
{
    pencere.setWindowFlag(Qt::Tool);
    // Worked example: a parent at 0,0 sized 1200x800 has its centre at (599,399). A 420x150 dialog
    // has its centre at (209,74), so the dialog moves to (390,325).
    if (QWidget *ust = pencere.parentWidget())
        pencere.move(ust->window()->geometry().center() - pencere.rect().center());
}

} // namespace

TfrmTakipListesiEkle::TfrmTakipListesiEkle(TTakipListesi &liste, const QString &fStokKodu, const QString &fStokAdi,
                                           QWidget *parent)
    : QDialog(parent), m_liste(liste)
{
    setObjectName(QStringLiteral("TfrmTakipListesiEkle"));
    setWindowTitle(QStringLiteral("Takip Listesine Ekle"));
    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtStokKodu = new QLineEdit(fStokKodu, this);
    edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
    edtStokKodu->setReadOnly(true);
    edtStokAdi = new QLineEdit(fStokAdi, this);
    edtStokAdi->setObjectName(QStringLiteral("edtStokAdi"));
    edtStokAdi->setReadOnly(true);
    // The box takes whole numbers and starts at 0. It gets the focus at the end of the
    // constructor, so the user can type the quantity at once.
    numMiktar = new SayiKutusu(QStringLiteral("numMiktar"), QStringLiteral(",0.;-,0."), SayiKutusu::Tur::TamSayi, this);
    numMiktar->setValue(0);
    form->addRow(QStringLiteral("Stok Kodu"), edtStokKodu);
    form->addRow(QStringLiteral("Ürün Adı"), edtStokAdi);
    form->addRow(QStringLiteral("Miktar"), numMiktar);
    duzen->addLayout(form);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    btnTakibeEkle = arayuz::dugme(this, QStringLiteral("btnTakibeEkle"), QStringLiteral("Takibe Ekle"));
    btnIptal = arayuz::dugme(this, QStringLiteral("btnIptal"), QStringLiteral("İptal"));
    dugmeler->addWidget(btnTakibeEkle);
    dugmeler->addWidget(btnIptal);
    duzen->addLayout(dugmeler);
    sinir::baglan(btnTakibeEkle, &QPushButton::clicked, this, &TfrmTakipListesiEkle::btnTakibeEkleClick);
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 150);
    // resize must come before ortala, because ortala centres by the dialog's current rect; in the
    // other order it would centre the default size.
    ortala(*this);
    numMiktar->setFocus();
}

void TfrmTakipListesiEkle::btnTakibeEkleClick()
{
    numMiktar->bicimle();
    // Only ZatenVar keeps the dialog open after the warning; the user can then leave with İptal.
    if (m_liste.ekle(edtStokKodu->text(), numMiktar->value()) == TTakipListesi::Ekleme::ZatenVar) {
        MesajGoster(ZatenEklenmis, MesajDikkat);
        return;
    }
    // A quantity of 0 or less writes nothing; the dialog closes either way, as after an addition.
    accept();
}

// The rows are shown exactly as handed over and are not read again here. The tick column is the
// only one with a writer.
TfrmTakipListesi::TfrmTakipListesi(TTakipListesi &liste, std::shared_ptr<const db::RowSet> gelenler, QWidget *parent)
    : QDialog(parent), m_liste(liste)
{
    setObjectName(QStringLiteral("TfrmTakipListesi"));
    setWindowTitle(QStringLiteral("Takip Listesi Gelenler"));
    auto *duzen = new QVBoxLayout(this);
    grdTakip = arayuz::grid(this, QStringLiteral("grdTakip"), QStringLiteral("grdTakipView"));
    const QString v = QStringLiteral("grdTakipView");
    // The tick column is built on its own because its kind has to be set to CheckBox before it
    // joins the column list.
    GridColumn onay = gridColumn(v + QStringLiteral("Onay"), QStringLiteral("onay"), QStringLiteral("Onay"), 50);
    onay.kind = GridColumn::Kind::CheckBox;
    grdTakip->setColumns(
        {gridColumn(v + QStringLiteral("StokKodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 120),
         gridColumn(v + QStringLiteral("StokAdi"), QStringLiteral("stok_adi"), QStringLiteral("Stok Adı"), 240),
         gridColumn(v + QStringLiteral("Marka"), QStringLiteral("MARKA"), QStringLiteral("Marka"), 100),
         gridColumn(v + QStringLiteral("UreticiKodu"), QStringLiteral("URETICI_KODU"), QStringLiteral("Üretici Kodu"),
                    100),
         gridColumn(v + QStringLiteral("Miktar"), QStringLiteral("miktar"), QStringLiteral("Miktar"), 70)
             .format(format::ParaFormati)
             .align(Qt::AlignRight | Qt::AlignVCenter),
         gridColumn(v + QStringLiteral("StokDurum"), QStringLiteral("stok_durum"), QStringLiteral("Stok Durumu"), 80)
             .iconItems(stokdurumu::ikonlar()),
         onay});
    // The grid shares the list as handed over. The writer below finds inckeyno by record number in
    // the grid's own row set, so records must index this same list.
    grdTakip->setRowSet(std::move(gelenler));
    // The tick goes to the watch list the moment it is set.
    grdTakip->setColumnWriter(v + QStringLiteral("Onay"), [this](int record, int deger) {
        // A value of 1 is sent as true and any other value as false, so the database holds 1 or 0.
        m_liste.onayYaz(grdTakip->rowSet().integer(record, QStringLiteral("inckeyno")), deger == 1);
    });
    duzen->addWidget(grdTakip, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    btnEvet = arayuz::dugme(this, QStringLiteral("btnEvet"), QStringLiteral("Sepete Ekle"));
    btnHayir = arayuz::dugme(this, QStringLiteral("btnHayir"), QStringLiteral("Vazgeç"));
    dugmeler->addWidget(btnEvet);
    dugmeler->addWidget(btnHayir);
    duzen->addLayout(dugmeler);
    sinir::baglan(btnEvet, &QPushButton::clicked, this, &TfrmTakipListesi::btnEvetClick);
    sinir::baglan(btnHayir, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 320);
    ortala(*this);
}

void TfrmTakipListesi::btnEvetClick()
{
    // The transfer reads the arrivals from the database again, so a row counts only if its tick
    // was written there through the column writer. When nothing moves, a warning is shown and the
    // dialog stays open.
    if (m_liste.onaylilariSepeteAktar() == 0) {
        MesajGoster(OnayYok, MesajDikkat);
        return;
    }
    MesajGoster(SepeteEklendi, MesajOlumlu);
    accept();
}

// The TTakipListesi and the dialog live on the stack only until runModal returns; the rows are
// written by ekle during the modal run.
void TakipListesiEkleAc(AppContext &context, db::Connection &dbSirket, const QString &stokKodu, const QString &stokAdi,
                        QWidget *parent)
{
    TTakipListesi liste(context, dbSirket);
    TfrmTakipListesiEkle pencere(liste, stokKodu, stokAdi, parent);
    runModal(pencere);
}

TTakipListesiPencereleri::TTakipListesiPencereleri(AppContext &context, db::Connection &dbSirket)
    : m_context(context), m_dbSirket(dbSirket), m_liste(context, dbSirket)
{
}

// Gives null when the context has no main window; the dialogs then open without a parent, and
// ortala leaves their position alone.
QWidget *TTakipListesiPencereleri::ustPencere() const
{
    return m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr;
}

// An empty code opens nothing. Otherwise the product name is looked up first, empty when the view
// has no such code, and passed to the dialog for display.
void TTakipListesiPencereleri::takipListesineEkle(const QString &stokKodu)
{
    if (stokKodu.isEmpty())
        return;
    TakipListesiEkleAc(m_context, m_dbSirket, stokKodu, m_liste.stokAdi(stokKodu), ustPencere());
}

void TTakipListesiPencereleri::takipDenetle()
{
    // The flag is set before any database call, and the scope guard clears it on every way out,
    // the return in the catch included. A call that comes while the arrivals dialog is still open
    // in its modal loop therefore returns at once.
    if (m_denetleniyor)
        return;
    m_denetleniyor = true;
    const auto bitti = qScopeGuard([this] { m_denetleniyor = false; });
    std::shared_ptr<const db::RowSet> gelenler;
    try {
        gelenler = m_liste.gelenler();
    } catch (const db::Error &) {
        // The check is not reported: the next one (the timer keeps running) tries again.
        return;
    }
    // When nothing has arrived, no dialog opens and the check ends quietly.
    if (gelenler->isEmpty())
        return;
    TfrmTakipListesi pencere(m_liste, std::move(gelenler), ustPencere());
    runModal(pencere);
}
