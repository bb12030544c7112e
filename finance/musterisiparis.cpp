/*
 * Two dialogs fill a grid from a stored procedure the first time they are shown. One lists every
 * customer's open order lines of a product; the other lists the current customer's lines over a
 * fixed date range. Each showEvent sets m_acildi on the first show and runs FormShow inside
 * sinir::calistir, so later shows keep the rows already loaded. The helpers miktar and tarih build
 * right-aligned and date-formatted columns that use the field name twice.
 */
#include "finance/musterisiparis.h"

#include "app/core/user.h"
#include "db/query.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/grid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

GridColumn miktar(const QString &alan, const QString &baslik, int genislik)
{
    return gridColumn(alan, alan, baslik, genislik).align(Qt::AlignRight | Qt::AlignVCenter);
}

GridColumn tarih(const QString &alan, const QString &baslik, int genislik)
{
    return gridColumn(alan, alan, baslik, genislik).format(format::TarihFormati);
}

} // namespace

TfrmMusteriSiparis::TfrmMusteriSiparis(db::Connection &dbSirket, QWidget *parent)
    : QDialog(parent), m_dbSirket(dbSirket)
{
    setObjectName(QStringLiteral("frmMusteriSiparis"));
    setWindowTitle(QStringLiteral("Müşteri Sipariş Bakiyeleri"));
    resize(900, 400);

    auto *ana = new QVBoxLayout(this);
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("grdMusteriSiparis"));
    m_grid->tableView()->setObjectName(QStringLiteral("grdMusteriSiparisView"));
    m_grid->setColumns(
        {tarih(QStringLiteral("STHAR_TARIH"), QStringLiteral("Tarih"), 90),
         gridColumn(QStringLiteral("FISNO"), QStringLiteral("FISNO"), QStringLiteral("Fiş No"), 100),
         gridColumn(QStringLiteral("STOK_KODU"), QStringLiteral("STOK_KODU"), QStringLiteral("Stok Kodu"), 120),
         gridColumn(QStringLiteral("CARI_ISIM"), QStringLiteral("CARI_ISIM"), QStringLiteral("Cari İsim"), 250),
         miktar(QStringLiteral("STHAR_GCMIK"), QStringLiteral("Sipariş Miktarı"), 100),
         miktar(QStringLiteral("TESLIMMIK"), QStringLiteral("Teslim Miktarı"), 100),
         miktar(QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), 100)});
    ana->addWidget(m_grid);

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("pmMusteriSiparis"));
    QAction *mmSec = menu->addAction(QStringLiteral("Kapat"));
    mmSec->setObjectName(QStringLiteral("mmSec"));
    sinir::baglan(mmSec, &QAction::triggered, this, &TfrmMusteriSiparis::mmSecClick);
    // The custom policy makes the view emit customContextMenuRequested; the lambda maps the
    // viewport position to screen coordinates for popup.
    m_grid->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    sinir::baglan(m_grid->tableView(), &QWidget::customContextMenuRequested, this,
                  [this, menu](const QPoint &pos) { menu->popup(m_grid->tableView()->viewport()->mapToGlobal(pos)); });
}

void TfrmMusteriSiparis::FormShow()
{
    db::Query sorgu(m_dbSirket, SqlStokMusteriSiparis);
    sorgu.bindText(QStringLiteral("STOKKODU"), fStokKodu);
    // The branch code is always bound as 0.
    sorgu.bindInt(QStringLiteral("SUBEKODU"), 0);
    db::RowSet satirlar = sorgu.open();
    // The row set is moved into the grid, replacing whatever rows it held.
    m_grid->setRowSet(std::move(satirlar));
}

void TfrmMusteriSiparis::mmSecClick()
{
    // The only menu item, "Kapat", closes the dialog as accepted.
    accept();
}

void TfrmMusteriSiparis::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Because of this guard, showing the same dialog object again after it was hidden does not run
    // the query a second time.
    if (!m_acildi) {
        m_acildi = true;
        sinir::calistir(this, [this] { FormShow(); });
    }
}

// m_user is held by reference, so the user record must outlive the dialog; its CariKodu is read in
// FormShow, not here.
TfrmMusteriSiparisCari::TfrmMusteriSiparisCari(db::Connection &dbSirket, const TProgramUser &user, QWidget *parent)
    : QDialog(parent), m_dbSirket(dbSirket), m_user(user)
{
    setObjectName(QStringLiteral("frmMusteriSiparisCari"));
    setWindowTitle(QStringLiteral("Müşteri bazında sipariş bakiyeleri"));
    resize(900, 400);

    auto *ana = new QVBoxLayout(this);
    m_grid = new Grid(this);
    m_grid->setObjectName(QStringLiteral("grdMusteriSiparisCari"));
    m_grid->tableView()->setObjectName(QStringLiteral("grdMusteriSiparisCariView"));
    m_grid->setColumns(
        {tarih(QStringLiteral("sthar_tarih"), QStringLiteral("Tarihi"), 90),
         gridColumn(QStringLiteral("stok_kodu"), QStringLiteral("stok_kodu"), QStringLiteral("Stok Kodu"), 120),
         gridColumn(QStringLiteral("stok_Adi"), QStringLiteral("stok_Adi"), QStringLiteral("Stok Adı"), 250),
         miktar(QStringLiteral("STHAR_GCMIK"), QStringLiteral("Sipariş Miktarı"), 100),
         miktar(QStringLiteral("TESLIMMIK"), QStringLiteral("Gönderilen Miktar"), 100),
         miktar(QStringLiteral("KALANMIK"), QStringLiteral("Kalan Miktar"), 100)});
    ana->addWidget(m_grid);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    dugmeler->addWidget(btnTamam);
    ana->addLayout(dugmeler);
    // "Tamam" closes this window as accepted.
    sinir::baglan(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmMusteriSiparisCari::FormShow()
{
    db::Query sorgu(m_dbSirket, SqlMSiparisBak);
    sorgu.bindText(QStringLiteral("CARKODS"), m_user.CariKodu);
    // The two header constants are bound as the range, so the user never picks dates here.
    sorgu.bindDate(QStringLiteral("ILKTARIH"), MSiparisIlkTarih);
    sorgu.bindDate(QStringLiteral("SONTARIH"), MSiparisSonTarih);
    db::RowSet satirlar = sorgu.open();
    m_grid->setRowSet(std::move(satirlar));
}

void TfrmMusteriSiparisCari::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_acildi) {
        m_acildi = true;
        sinir::calistir(this, [this] { FormShow(); });
    }
}
