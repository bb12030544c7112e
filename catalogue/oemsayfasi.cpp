/*
 * Builds the page that shows a product's OEM numbers: a caption row with the product's code and
 * name, and under it a grid of its OEM numbers beside a read-only text box. yukle sets the
 * captions and replaces the grid's rows with the result of ap_GetStokOEM. Each change of the
 * grid's current record, and each load, copies that record's BILGI text into the text box.
 */
#include "catalogue/oemsayfasi.h"

#include "app/core/utilities.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "platform/sinir.h"
#include "widgets/grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

db::RowSet OemHizmeti::oemNumaralari(const QString &stokKodu) const
{
    db::Result sonuc = m_dbSirket.execute(
        SqlStokOem, {{QStringLiteral("STOKKODU"), db::Type::Text, db::Direction::Input, TurkceHarfCevir(stokKodu)}});
    // A call that yields no row set gives an empty RowSet, so the grid is emptied rather than left
    // holding the last product's numbers. Otherwise only the first row set is used, and it is
    // moved out of the result.
    return sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first());
}

TOemSayfasi::TOemSayfasi(db::Connection &dbSirket, QWidget *parent) : QWidget(parent), m_hizmet(dbSirket)
{
    setObjectName(QStringLiteral("tabOemNumaralari"));
    auto *yerlesim = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    pnlStokKodu = new QLabel(QStringLiteral("Stok Kodu"), this);
    pnlStokKodu->setObjectName(QStringLiteral("pnlStokKodu"));
    pnlStokKodu->setFrameShape(QFrame::StyledPanel);
    pnlStokAdi = new QLabel(QStringLiteral("Stok Adı"), this);
    pnlStokAdi->setObjectName(QStringLiteral("pnlStokAdi"));
    pnlStokAdi->setFrameShape(QFrame::StyledPanel);
    ust->addWidget(pnlStokKodu, 1);
    ust->addWidget(pnlStokAdi, 3);
    yerlesim->addLayout(ust);
    auto *alt = new QHBoxLayout;
    grdOEM = new Grid(this);
    grdOEM->setObjectName(QStringLiteral("grdOEM"));
    grdOEM->setColumns({gridColumn(QStringLiteral("grdOEMViewBILGI"), QStringLiteral("BILGI"),
                                   QStringLiteral("Oem Numaraları"), 260)});
    // The grid only shows the numbers; the full text of the focused one is read in the text box
    // beside it.
    grdOEM->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    memOem = new QPlainTextEdit(this);
    memOem->setObjectName(QStringLiteral("memOem"));
    memOem->setReadOnly(true);
    alt->addWidget(grdOEM, 1);
    alt->addWidget(memOem, 1);
    yerlesim->addLayout(alt, 1);
    // This connection keeps the text box on the focused row as the user moves through the grid.
    sinir::baglan(grdOEM, &Grid::currentRecordChanged, this, [this] { memoGuncelle(); });
}

void TOemSayfasi::yukle(const QString &stokKodu, const QString &stokAdi)
{
    pnlStokKodu->setText(stokKodu);
    pnlStokAdi->setText(stokAdi);
    grdOEM->setRowSet(m_hizmet.oemNumaralari(stokKodu));
    // Called after the rows are replaced so the text box shows the new list's current record, or
    // goes empty.
    memoGuncelle();
}

void TOemSayfasi::basliklariTemizle()
{
    pnlStokKodu->clear();
    pnlStokAdi->clear();
}

void TOemSayfasi::memoGuncelle()
{
    const int kayit = grdOEM->currentRecord();
    // Both checks must pass before BILGI is read; a product with no OEM numbers leaves the grid
    // empty, so the text box is cleared.
    memOem->setPlainText(kayit >= 0 && grdOEM->rowCount() > 0 ? grdOEM->rowSet().text(kayit, QStringLiteral("BILGI"))
                                                              : QString());
}
