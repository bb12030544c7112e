#include "catalogue/muadil.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "catalogue/aramakolonlari.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"
#include "widgets/messages.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

db::Param metin(const char *ad, const QString &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

db::Param tamsayi(const char *ad, qint64 deger)
{
    return {QString::fromLatin1(ad), db::Type::Integer, db::Direction::Input, deger};
}

db::RowSet ilkSonuc(db::Result &&sonuc)
{
    return sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first());
}

// Upper-case typing, as the editor's criteria are stored.
void buyukHarf(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &t) {
        const QString buyuk = format::turkish().toUpper(t);
        if (buyuk != t) {
            const int yer = edit->cursorPosition();
            edit->setText(buyuk);
            edit->setCursorPosition(yer);
        }
    });
}

} // namespace

// --- MuadilHizmeti ---

db::RowSet MuadilHizmeti::grupUrunleri(const QString &muadilId) const
{
    const TProgramUser &u = m_context.user();
    return ilkSonuc(m_dbSirket.execute(
        SqlMuadilStok, {metin("CARIKOD", u.CariKodu),
                        metin("MUADILID", muadilId),
                        {QStringLiteral("ISPLASIYER"), db::Type::Boolean, db::Direction::Input, u.plasiyer()}}));
}

MuadilHizmeti::Ekleme MuadilHizmeti::miktarDenetle(qint64 miktar, qint64 minimum)
{
    // A minimum of 0 or less sets no multiple (the division would be undefined).
    if (minimum > 0 && miktar % minimum > 0)
        return Ekleme::KatDegil;
    if (miktar < 1)
        return Ekleme::Eksik;
    return Ekleme::Eklendi;
}

MuadilHizmeti::Ekleme MuadilHizmeti::sepeteEkle(const QString &stokKodu, qint64 miktar, qint64 minimum)
{
    const Ekleme denetim = miktarDenetle(miktar, minimum);
    if (denetim != Ekleme::Eklendi)
        return denetim;
    const TProgramUser &u = m_context.user();
    m_dbSirket.execute(SqlMuadilSepeteEkle,
                       {metin("cari_kodu", u.CariKodu), metin("stok_kodu", stokKodu), tamsayi("miktar", miktar),
                        metin("plasiyermi", u.Plasiyermi), metin("plasiyer_kodu", u.PlasiyerKodu),
                        tamsayi("terminal_no", u.TerninalNo), tamsayi("cep_isk", 0),
                        metin("kayit_id", u.plasiyer() ? u.PlasiyerKodu : u.CariKodu), metin("sp_not", QString()),
                        tamsayi("OZELFIYAT", 0)});
    return Ekleme::Eklendi;
}

db::RowSet MuadilHizmeti::markalar() const
{
    return ilkSonuc(m_dbSirket.execute(SqlMarkalar));
}

db::RowSet MuadilHizmeti::urunler(const QString &metinDegeri, const QString &marka, const QString &muadilId) const
{
    return ilkSonuc(m_dbSirket.execute(
        SqlHizliStok, {metin("METIN", metinDegeri), metin("MARKA", marka), metin("MUADILID", muadilId)}));
}

qint64 MuadilHizmeti::muadilYap(const QStringList &stokKodlari)
{
    const db::RowSet rs = ilkSonuc(m_dbSirket.execute(SqlYeniMuadilNo));
    const qint64 yeni = rs.isEmpty() || rs.isNull(0, 0) ? 0 : rs.integer(0, 0);
    // Each product is its own statement: a failure leaves those before it in the new group.
    for (const QString &kod : stokKodlari)
        m_dbSirket.execute(SqlMuadilYap, {tamsayi("MUID", yeni), metin("KOD", kod)});
    return yeni;
}

void MuadilHizmeti::muadildenCikar(const QStringList &stokKodlari)
{
    for (const QString &kod : stokKodlari)
        m_dbSirket.execute(SqlMuadildenCikar, {metin("KOD", kod)});
}

// --- TfrmMuadilSiparis ---

TfrmMuadilSiparis::TfrmMuadilSiparis(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QDialog(parent), m_context(context), m_hizmet(context, dbSirket)
{
    setObjectName(QStringLiteral("TfrmMuadilSiparis"));
    setWindowTitle(QStringLiteral("Muadil"));
    resize(1280, 420);
    auto *yerlesim = new QVBoxLayout(this);
    grdMuadilView = new QTableWidget(0, SutunSayisi, this);
    grdMuadilView->setObjectName(QStringLiteral("grdMuadilView"));
    const QStringList basliklar = {QStringLiteral("Resim"),
                                   QStringLiteral("Stok Kodu"),
                                   QStringLiteral("Stok Adı"),
                                   QStringLiteral("Marka"),
                                   QStringLiteral("ORJİNAL KODU"),
                                   QStringLiteral("Min Sip"),
                                   QStringLiteral("Koli Adet"),
                                   QStringLiteral("Stok Durum"),
                                   QStringLiteral("Durum 1"),
                                   QStringLiteral("Durum 2"),
                                   QStringLiteral("Bakiye"),
                                   QStringLiteral("Bakiye 1"),
                                   QStringLiteral("Bakiye 2"),
                                   QStringLiteral("Net Maliyet"),
                                   QStringLiteral("KDV'li Net Maliyet"),
                                   QStringLiteral("Miktar"),
                                   QString()};
    grdMuadilView->setHorizontalHeaderLabels(basliklar);
    grdMuadilView->verticalHeader()->hide();
    grdMuadilView->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMuadilView->setSelectionMode(QAbstractItemView::SingleSelection);
    grdMuadilView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMuadilView->setSortingEnabled(false);
    grdMuadilView->setContextMenuPolicy(Qt::CustomContextMenu);
    for (const auto &[sutun, genislik] : std::initializer_list<std::pair<int, int>>{
             {Resim, 44}, {StokKodu, 120}, {StokAdi, 260}, {Marka, 90}, {UreticiKodu, 110}, {Miktar, 80}, {Ekle, 40}})
        grdMuadilView->setColumnWidth(sutun, genislik);
    yerlesim->addWidget(grdMuadilView, 1);

    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    btnKapat = new QPushButton(QStringLiteral("Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    btnKapat->setAutoDefault(false);
    alt->addWidget(btnKapat);
    yerlesim->addLayout(alt);

    ppStokHareket = new QMenu(this);
    ppStokHareket->setObjectName(QStringLiteral("ppStokHareket"));
    QAction *hareket = ppStokHareket->addAction(QStringLiteral("Stok Hareket"));
    hareket->setObjectName(QStringLiteral("mmStokHareket"));
    QAction *cari = ppStokHareket->addAction(QStringLiteral("Cari Bazda Stok Hareket"));
    cari->setObjectName(QStringLiteral("CariBazdaStokHareket1"));

    sinir::baglan(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    sinir::baglan(grdMuadilView, &QTableWidget::cellDoubleClicked, this, &TfrmMuadilSiparis::grdMuadilViewCellDblClick);
    sinir::baglan(hareket, &QAction::triggered, this, &TfrmMuadilSiparis::mmStokHareketClick);
    sinir::baglan(cari, &QAction::triggered, this, &TfrmMuadilSiparis::CariBazdaStokHareket1Click);
    sinir::baglan(grdMuadilView, &QWidget::customContextMenuRequested, this,
                  [this](const QPoint &yer) { ppStokHareket->popup(grdMuadilView->viewport()->mapToGlobal(yer)); });
    m_durumSimgeleri = StokDurumSimgeleri();
    m_resimSimgesi = aramaSimgesi(QStringLiteral("resim"));
    sinir::baglan(grdMuadilView->verticalScrollBar(), &QScrollBar::valueChanged, this,
                  [this] { duzenleyicileriKur(); });
    grdMuadilView->viewport()->installEventFilter(this);
}

TfrmMuadilSiparis::~TfrmMuadilSiparis() = default;

bool TfrmMuadilSiparis::eventFilter(QObject *watched, QEvent *event)
{
    // A taller window shows more rows.
    if (watched == grdMuadilView->viewport() && event->type() == QEvent::Resize)
        sinir::calistir(this, [this] { duzenleyicileriKur(); });
    return QDialog::eventFilter(watched, event);
}

void TfrmMuadilSiparis::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

void TfrmMuadilSiparis::satirEkle(int satir, const db::RowSet &rs, int kayit)
{
    auto hucre = [this, satir](int sutun, const QString &yazi, const QVariant &deger,
                               Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter) {
        auto *item = new QTableWidgetItem(yazi);
        item->setData(Qt::UserRole, deger);
        item->setTextAlignment(hiza);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grdMuadilView->setItem(satir, sutun, item);
        return item;
    };
    const QString sayiBicimi = QStringLiteral(",0;-,0");
    const qint64 img = rs.integer(kayit, QStringLiteral("IMG"));
    QTableWidgetItem *resim = hucre(Resim, QString(), QString::number(img));
    if (img == 1)
        resim->setIcon(m_resimSimgesi);
    for (const auto &[sutun, alan] : std::initializer_list<std::pair<int, const char *>>{
             {StokKodu, "STOK_KODU"}, {StokAdi, "STOK_ADI"}, {Marka, "MARKA"}, {UreticiKodu, "URETICI_KODU"}}) {
        const QString t = rs.text(kayit, QLatin1String(alan));
        hucre(sutun, t, t);
    }
    for (const auto &[sutun, alan] :
         std::initializer_list<std::pair<int, const char *>>{{MinSiparis, "br1_payda"}, {KoliAdet, "br2_payda"}}) {
        const qint64 d = rs.integer(kayit, QLatin1String(alan));
        hucre(sutun, format::number(double(d), sayiBicimi), d, Qt::AlignCenter);
    }
    const QHash<QString, QIcon> &simgeler = m_durumSimgeleri;
    for (const auto &[sutun, alan] : std::initializer_list<std::pair<int, const char *>>{
             {StokDurum, "STOK_DURUM"}, {Durum1, "STOK_DURUM1"}, {Durum2, "STOK_DURUM2"}}) {
        const QString kod = rs.text(kayit, QLatin1String(alan));
        QTableWidgetItem *item = hucre(sutun, QString(), kod, Qt::AlignCenter);
        item->setIcon(simgeler.value(kod));
        item->setToolTip(StokDurumuIpucu(kod));
    }
    for (const auto &[sutun, alan] : std::initializer_list<std::pair<int, const char *>>{
             {Bakiye, "STOK_BAKIYE"}, {Bakiye1, "STOK_BAKIYE1"}, {Bakiye2, "STOK_BAKIYE2"}}) {
        const double d = rs.real(kayit, QLatin1String(alan));
        QTableWidgetItem *item = hucre(sutun, format::number(d, sayiBicimi), d, Qt::AlignRight | Qt::AlignVCenter);
        // In stock: light green with black text; otherwise red with white text.
        item->setBackground(d > 0 ? QColor(121, 255, 121) : QColor(255, 91, 91));
        item->setForeground(d > 0 ? QColor(Qt::black) : QColor(Qt::white));
    }
    for (const auto &[sutun, alan] : std::initializer_list<std::pair<int, const char *>>{
             {NetMaliyet, "NETMALIYET"}, {KDVNetMaliyet, "KDVNETMALIYET"}}) {
        const double d = rs.real(kayit, QLatin1String(alan));
        hucre(sutun, format::number(d, format::ParaFormati), d, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TfrmMuadilSiparis::duzenleyicileriKur()
{
    const int satirlar = grdMuadilView->rowCount();
    if (satirlar == 0)
        return;
    const int ilk = qMax(0, grdMuadilView->rowAt(0));
    int son = grdMuadilView->rowAt(grdMuadilView->viewport()->height() - 1);
    if (son < 0) // the rows end above the bottom, or the view is not laid out yet
        son = qMin(satirlar - 1, ilk + qMax(1, grdMuadilView->viewport()->height() /
                                                   qMax(1, grdMuadilView->verticalHeader()->defaultSectionSize())));
    for (int satir = ilk; satir <= son && satir < satirlar; ++satir)
        duzenleyiciKur(satir);
}

void TfrmMuadilSiparis::duzenleyiciKur(int satir)
{
    if (grdMuadilView->cellWidget(satir, Miktar))
        return;
    auto *miktar = new QSpinBox(grdMuadilView);
    miktar->setObjectName(QStringLiteral("grdMuadilViewColumnMiktar%1").arg(satir));
    miktar->setRange(0, 999999);
    miktar->setValue(0);
    miktar->setFrame(false);
    miktar->setAlignment(Qt::AlignRight);
    grdMuadilView->setCellWidget(satir, Miktar, miktar);
    auto *ekle = new QToolButton(grdMuadilView);
    ekle->setObjectName(QStringLiteral("grdMuadilViewColumnEkle%1").arg(satir));
    ekle->setText(QStringLiteral("+"));
    ekle->setToolTip(QStringLiteral("Sepete Ekle"));
    ekle->setAutoRaise(true);
    grdMuadilView->setCellWidget(satir, Ekle, ekle);
    sinir::baglan(ekle, &QToolButton::clicked, this, [this, satir] {
        grdMuadilView->setCurrentCell(satir, Ekle);
        grdMuadilViewColumnEklePropertiesButtonClick();
    });
}

void TfrmMuadilSiparis::FormShow()
{
    const db::RowSet rs = m_hizmet.grupUrunleri(fMuadilID);
    grdMuadilView->setUpdatesEnabled(false);
    grdMuadilView->setRowCount(0); // the quantities typed before go with their rows
    grdMuadilView->setRowCount(rs.rowCount());
    for (int r = 0; r < rs.rowCount(); ++r)
        satirEkle(r, rs, r);
    grdMuadilView->setUpdatesEnabled(true);
    if (rs.rowCount() > 0)
        grdMuadilView->setCurrentCell(0, StokKodu);
    duzenleyicileriKur();

    const auto sutunGoster = [this](int sutun, bool gorunur) { grdMuadilView->setColumnHidden(sutun, !gorunur); };
    sutunGoster(StokDurum, fKolonlar.stokDurumu);
    sutunGoster(Durum1, fKolonlar.stokDurumu1);
    sutunGoster(Durum2, fKolonlar.stokDurumu2);
    sutunGoster(Bakiye, fKolonlar.bakiye);
    sutunGoster(Bakiye1, fKolonlar.bakiye1);
    sutunGoster(Bakiye2, fKolonlar.bakiye2);
    sutunGoster(KoliAdet, fKoliAdetVisible);
    const auto baslik = [this](int sutun, const QString &metinDegeri) {
        grdMuadilView->horizontalHeaderItem(sutun)->setText(metinDegeri);
    };
    baslik(Bakiye, fKolonlar.bakiyeBasligi);
    baslik(Bakiye1, fKolonlar.bakiye1Basligi);
    baslik(Bakiye2, fKolonlar.bakiye2Basligi);
    ppStokHareket->findChild<QAction *>(QStringLiteral("mmStokHareket"))->setVisible(fStokHareketVisible);
}

qint64 TfrmMuadilSiparis::hucreSayisi(int satir, int sutun) const
{
    if (sutun == Miktar) {
        const auto *kutu = qobject_cast<const QSpinBox *>(grdMuadilView->cellWidget(satir, Miktar));
        return kutu ? kutu->value() : 0;
    }
    const QTableWidgetItem *item = grdMuadilView->item(satir, sutun);
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void TfrmMuadilSiparis::grdMuadilViewCellDblClick(int satir, int sutun)
{
    if (sutun != Resim || satir < 0)
        return;
    if (grdMuadilView->item(satir, Resim)->data(Qt::UserRole).toString() != QLatin1String("1"))
        return;
    if (UrunPencereleriHizmeti *pencereler = m_context.hizmetler().bul<UrunPencereleriHizmeti>())
        pencereler->resimGoster(grdMuadilView->item(satir, StokKodu)->text(),
                                grdMuadilView->item(satir, StokAdi)->text(), nullptr, -1);
}

void TfrmMuadilSiparis::grdMuadilViewColumnEklePropertiesButtonClick()
{
    const int satir = grdMuadilView->currentRow();
    if (satir < 0 || satir >= grdMuadilView->rowCount())
        return;
    const qint64 miktar = hucreSayisi(satir, Miktar);
    const qint64 minimum = hucreSayisi(satir, MinSiparis);
    const QString kod = grdMuadilView->item(satir, StokKodu)->text();
    switch (m_hizmet.sepeteEkle(kod, miktar, minimum)) {
    case MuadilHizmeti::Ekleme::KatDegil:
        grdMuadilView->setCurrentCell(satir, Miktar);
        duzenleyiciKur(satir);
        grdMuadilView->cellWidget(satir, Miktar)->setFocus();
        MesajGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), MesajDikkat);
        return;
    case MuadilHizmeti::Ekleme::Eksik:
        grdMuadilView->setCurrentCell(satir, Miktar);
        duzenleyiciKur(satir);
        grdMuadilView->cellWidget(satir, Miktar)->setFocus();
        return;
    case MuadilHizmeti::Ekleme::Eklendi:
        accept();
        return;
    }
}

void TfrmMuadilSiparis::mmStokHareketClick()
{
    const int satir = grdMuadilView->currentRow();
    UrunPencereleriHizmeti *pencereler = m_context.hizmetler().bul<UrunPencereleriHizmeti>();
    if (satir >= 0 && pencereler)
        pencereler->stokHareket(grdMuadilView->item(satir, StokKodu)->text());
}

void TfrmMuadilSiparis::CariBazdaStokHareket1Click()
{
    const int satir = grdMuadilView->currentRow();
    UrunPencereleriHizmeti *pencereler = m_context.hizmetler().bul<UrunPencereleriHizmeti>();
    if (satir >= 0 && pencereler)
        pencereler->cariStokHareket(grdMuadilView->item(satir, StokKodu)->text());
}

// --- TfrmStokMuadil ---

TfrmStokMuadil::TfrmStokMuadil(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QDialog(parent), m_hizmet(context, dbSirket)
{
    setObjectName(QStringLiteral("TfrmStokMuadil"));
    setWindowTitle(QStringLiteral("Muadil Stok Tanımlama"));
    resize(1200, 640);
    auto *yerlesim = new QVBoxLayout(this);
    auto *kriter = new QHBoxLayout;
    auto etiket = [this, kriter](const QString &metinDegeri, QWidget *w) {
        auto *l = new QLabel(metinDegeri, this);
        l->setBuddy(w);
        kriter->addWidget(l);
        kriter->addWidget(w);
    };
    edtHizli2 = new QLineEdit(this);
    edtHizli2->setObjectName(QStringLiteral("edtHizli2"));
    buyukHarf(edtHizli2);
    cmbMarka = new QComboBox(this);
    cmbMarka->setObjectName(QStringLiteral("cmbMarka"));
    cmbMarka->setMinimumWidth(160);
    edtMuadil = new QLineEdit(this);
    edtMuadil->setObjectName(QStringLiteral("edtMuadil"));
    buyukHarf(edtMuadil);
    btnSHBul = new QPushButton(QStringLiteral("Bul"), this);
    btnSHBul->setObjectName(QStringLiteral("btnSHBul"));
    btnSHBul->setAutoDefault(false);
    etiket(QStringLiteral("Hızlı Arama"), edtHizli2);
    etiket(QStringLiteral("Marka"), cmbMarka);
    etiket(QStringLiteral("Muadil id"), edtMuadil);
    kriter->addWidget(btnSHBul);
    kriter->addStretch(1);
    yerlesim->addLayout(kriter);

    grdMuadil = new Grid(this);
    grdMuadil->setObjectName(QStringLiteral("grdMuadil"));
    yerlesim->addWidget(grdMuadil, 1);
    grdMuadil->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMuadil->tableView()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdMuadil->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMuadil->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);

    pmMuadil = new QMenu(this);
    pmMuadil->setObjectName(QStringLiteral("pmMuadil"));
    QAction *yap = pmMuadil->addAction(QStringLiteral("Seçilenleri Muadil yap"));
    yap->setObjectName(QStringLiteral("mmSecilenMuadil"));
    QAction *cikar = pmMuadil->addAction(QStringLiteral("Seçilenleri Muadilden Çıkar"));
    cikar->setObjectName(QStringLiteral("SeilenleriMuadildenkar1"));
    QAction *excel = pmMuadil->addAction(QStringLiteral("Excel'e Aktar"));
    excel->setObjectName(QStringLiteral("ExceleAktar1"));

    sinir::baglan(btnSHBul, &QPushButton::clicked, this, &TfrmStokMuadil::btnSHBulClick);
    sinir::baglan(yap, &QAction::triggered, this, &TfrmStokMuadil::mmSecilenMuadilClick);
    sinir::baglan(cikar, &QAction::triggered, this, &TfrmStokMuadil::SeilenleriMuadildenkar1Click);
    sinir::baglan(excel, &QAction::triggered, this, &TfrmStokMuadil::ExceleAktar1Click);
    sinir::baglan(grdMuadil->tableView(), &QWidget::customContextMenuRequested, this,
                  [this](const QPoint &yer) { pmMuadil->popup(grdMuadil->tableView()->viewport()->mapToGlobal(yer)); });
}

void TfrmStokMuadil::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

void TfrmStokMuadil::FormShow()
{
    auto k = [](const char *ad, const char *alan, const char *baslik, int genislik) {
        return gridColumn(QString::fromLatin1(ad), QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik)
            .centredHeader();
    };
    QList<GridColumn> kolonlar;
    GridColumn resim = k("grdMuadilResim", "IMG", "Resim", 40);
    ResimKolonunuAyarla(resim, false);
    resim.width = 40;
    kolonlar << resim << k("grdMuadilStokKodu", "STOK_KODU", "Stok Kodu", 120)
             << k("grdMuadilStokAdi", "STOK_ADI", "Stok Adı", 400)
             << k("grdMuadilUreticiKodu", "URETICI_KODU", "Üretici Kodu", 80)
             << k("grdMuadilStokBakiye", "STOK_BAKIYE", "Stok Bakiye", 80)
             << k("grdMuadilSatis1", "SATIS1", "Satış Fiyat1", 100).format(format::ParaFormati)
             << k("grdMuadilMuadilKod", "MUADIL_KOD", "Muadil ID", 80) << k("grdMuadilMarka", "MARKA", "Marka", 80)
             << k("grdMuadilGrupKodu", "GRUP_KODU", "Grup Kodu", 60);
    for (int i = 1; i <= 5; ++i)
        kolonlar << gridColumn(QStringLiteral("grdMuadilKod%1").arg(i), QStringLiteral("KOD_%1").arg(i),
                               QStringLiteral("Kod %1").arg(i), 60)
                        .centredHeader();
    for (int i = 1; i <= 8; ++i)
        kolonlar << gridColumn(QStringLiteral("grdMuadilKull%1s").arg(i), QStringLiteral("KULL%1S").arg(i),
                               QStringLiteral("Kull%1s").arg(i), 60)
                        .centredHeader();
    grdMuadil->setColumns(kolonlar);

    cmbMarka->clear();
    cmbMarka->addItem(QString());
    const db::RowSet markalar = m_hizmet.markalar();
    for (int r = 0; r < markalar.rowCount(); ++r)
        cmbMarka->addItem(markalar.text(r, QStringLiteral("MARKA")));
    btnSHBulClick();
}

void TfrmStokMuadil::btnSHBulClick()
{
    const QString marka = cmbMarka->currentIndex() > 0 ? cmbMarka->currentText() : QString();
    grdMuadil->setRowSet(m_hizmet.urunler(edtHizli2->text(), marka, edtMuadil->text()));
}

QStringList TfrmStokMuadil::seciliKodlar() const
{
    QStringList kodlar;
    const QModelIndexList satirlar = grdMuadil->tableView()->selectionModel()->selectedRows();
    for (const QModelIndex &i : satirlar)
        kodlar << grdMuadil->rowSet().text(grdMuadil->model()->recordOfRow(i.row()), QStringLiteral("STOK_KODU"));
    return kodlar;
}

void TfrmStokMuadil::mmSecilenMuadilClick()
{
    const QStringList kodlar = seciliKodlar();
    if (kodlar.isEmpty() || !SorguGoster(QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz")))
        return;
    m_hizmet.muadilYap(kodlar);
    MesajGoster(QStringLiteral("Seçilen stoklar muadil yapıldı.."), MesajOlumlu);
    btnSHBulClick();
}

void TfrmStokMuadil::SeilenleriMuadildenkar1Click()
{
    const QStringList kodlar = seciliKodlar();
    if (kodlar.isEmpty() || !SorguGoster(QStringLiteral("Seçili stoklar muadillikten çıkarılacak eminmisiniz")))
        return;
    m_hizmet.muadildenCikar(kodlar);
    MesajGoster(QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."), MesajOlumlu);
    btnSHBulClick();
}

void TfrmStokMuadil::ExceleAktar1Click()
{
    SaveToExcel(*grdMuadil);
}
