/*
 * Builds the pieces two order dialogs share. It makes named line edits and lookup buttons, puts
 * caption-and-field pairs into a row, and gives a dialog its name, title, size and background
 * colour. It also makes a read-only grid that picks several rows, reads the listing request from
 * the search fields, and describes the grid columns. The helpers do not depend on one another.
 * Each widget is created with the given owner as its Qt parent, so the owner deletes it.
 */
#include "erp/pencereortak.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "widgets/grid.h"
#include "widgets/rowsetmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace erppencere {

QLineEdit *duzenleyici(QWidget *sahibi, const char *ad, int genislik)
{
    auto *e = new QLineEdit(sahibi);
    e->setObjectName(QString::fromLatin1(ad));
    // A fixed width keeps the field from stretching when the row layout grows.
    e->setFixedWidth(genislik);
    return e;
}

QToolButton *rehberDugmesi(QWidget *sahibi, const char *ad)
{
    auto *b = new QToolButton(sahibi);
    b->setObjectName(QString::fromLatin1(ad));
    b->setText(QStringLiteral("..."));
    // With no focus, Tab moves from field to field and skips the lookup button.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void etiketle(QWidget *sahibi, QHBoxLayout *satir, const QString &metin, QWidget *alan)
{
    auto *l = new QLabel(metin, sahibi);
    // The buddy makes the label's mnemonic move the focus to the field. The label goes in first,
    // so it sits to the left of the field.
    l->setBuddy(alan);
    satir->addWidget(l);
    satir->addWidget(alan);
}

void hazirla(QDialog &pencere, const AppContext &context, const char *ad, const QString &baslik, int genislik)
{
    pencere.setObjectName(QString::fromLatin1(ad));
    pencere.setWindowTitle(baslik);
    // Only the width varies between windows; every dialog starts 620 pixels high.
    pencere.resize(genislik, 620);
    QPalette palet = pencere.palette();
    palet.setColor(QPalette::Window, colorFromBgr(context.properties().P_FormColor()));
    pencere.setPalette(palet);
    // Without auto-fill the Window colour set in the palette would not be painted behind the child
    // widgets.
    pencere.setAutoFillBackground(true);
}

Grid *satirGridi(QWidget *sahibi)
{
    auto *grid = new Grid(sahibi);
    grid->setObjectName(QStringLiteral("grdStokView"));
    grid->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Whole rows are selected and Ctrl or Shift adds to the selection, so selectedRows reports
    // each picked row once.
    grid->tableView()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

QList<int> seciliKayitlar(const Grid &grid)
{
    QList<int> kayitlar;
    const QModelIndexList satirlar = grid.tableView()->selectionModel()->selectedRows();
    for (const QModelIndex &i : satirlar)
        kayitlar << grid.model()->recordOfRow(i.row());
    return kayitlar;
}

std::optional<acik::Istek> istekOku(QLineEdit *belgeNo, QLineEdit *cariKodu, const QComboBox *subeKodu,
                                    const QCheckBox *bakiyeIstekleri)
{
    acik::Istek istek;
    istek.subeKodu = subeKodu->currentText();
    // A typed order number wins: with both fields filled the request is SiparisNo and the customer
    // code is ignored. The branch code is set in every case.
    if (!belgeNo->text().isEmpty()) {
        istek.kaynak = acik::Kaynak::SiparisNo;
        istek.belgeNo = belgeNo->text();
    } else if (cariKodu->text().isEmpty()) {
        cariKodu->setFocus();
        return std::nullopt;
    } else {
        istek.kaynak = bakiyeIstekleri->isChecked() ? acik::Kaynak::BakiyeIstekleri : acik::Kaynak::Cari;
        istek.cariKodu = cariKodu->text();
    }
    return istek;
}

GridColumn kolon(const char *ad, const char *alan, const char *baslik, int genislik)
{
    // Names and fields are read as Latin-1 and captions as UTF-8, so Turkish letters in a caption
    // survive.
    return gridColumn(QString::fromLatin1(ad), QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik);
}

GridColumn sayiKolonu(const char *ad, const char *alan, const char *baslik, int genislik, const QString &bicim)
{
    GridColumn c = kolon(ad, alan, baslik, genislik);
    // An empty format leaves the column's default formatting in place.
    if (!bicim.isEmpty())
        c.format(bicim);
    return c.align(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace erppencere
