/*
 * Serves two catalogue pages. One lists the distributor's catalogues from ap_KatalogListesi and
 * loads the double-clicked entry's address into an embedded browser. The other loads the catalogue
 * address taken from the settings. Both turn a stored address into a URL through
 * KatalogListesiHizmeti::adres, which returns an empty URL for blank text, so neither page loads
 * anything in that case. The list page queries again on every showing; the electronic catalogue
 * page loads only on its first showing that has an address.
 */
#include "catalogue/kataloglar.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "platform/sinir.h"
#include "widgets/grid.h"
#include "widgets/tarayici.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

db::RowSet KatalogListesiHizmeti::kataloglar() const
{
    db::Result sonuc = m_dbSirket.execute(SqlKatalogListesi);
    // When the procedure returns no result set, an empty row set is returned, so the grid shows no
    // rows.
    return sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first());
}

QUrl KatalogListesiHizmeti::adres(const QString &kayitli)
{
    // Surrounding whitespace is dropped first, so an address made only of spaces counts as empty.
    const QString metin = kayitli.trimmed();
    if (metin.isEmpty())
        return {};
    // The address is the distributor's own; only what an address cannot carry is encoded (the
    // tolerant form keeps "%" sequences already there and the keys the address brings).
    return tarayici::adres(metin, {}, {});
}

TKatalogSayfasi::TKatalogSayfasi(db::Connection &dbSirket, QWidget *parent) : QWidget(parent), m_hizmet(dbSirket)
{
    setObjectName(QStringLiteral("tabKatalog"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    view_kataloglar = new Grid(splitter);
    view_kataloglar->setObjectName(QStringLiteral("view_kataloglar"));
    // katalogadres is hidden but stays in the row set, where the double click reads the address.
    view_kataloglar->setColumns(
        {gridColumn(QStringLiteral("katalogisim"), QStringLiteral("katalogisim"), QStringLiteral("Katalog Adresleri"),
                    260),
         gridColumn(QStringLiteral("katalogadres"), QStringLiteral("katalogadres"), QStringLiteral("katalogadres"), 200)
             .hidden()});
    view_kataloglar->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WebBrowserKatalog = new WebTarayici(QStringLiteral("WebBrowserKatalog"), splitter);
    splitter->addWidget(view_kataloglar);
    splitter->addWidget(WebBrowserKatalog);
    // The list keeps its width when the window grows; the browser takes the extra space.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 900});
    yerlesim->addWidget(splitter);
    // A double click and Enter in the list both open the current catalogue.
    sinir::baglan(view_kataloglar, &Grid::cellDoubleClicked, this, [this] { view_kataloglarDblClick(); });
    sinir::baglan(view_kataloglar, &Grid::enterPressed, this, [this] { view_kataloglarDblClick(); });
}

void TKatalogSayfasi::sayfaGosterildi()
{
    // This runs on every showing, so catalogues changed on the server appear without reopening the
    // page.
    view_kataloglar->setRowSet(m_hizmet.kataloglar());
}

void TKatalogSayfasi::view_kataloglarDblClick()
{
    const int kayit = view_kataloglar->currentRecord();
    // Nothing happens when there is no current record or the list is empty.
    if (kayit < 0 || view_kataloglar->rowCount() == 0)
        return;
    const QUrl adres =
        KatalogListesiHizmeti::adres(view_kataloglar->rowSet().text(kayit, QStringLiteral("katalogadres")));
    if (adres.isEmpty())
        return; // an empty address loads nothing
    WebBrowserKatalog->yukle(adres);
}

TTeccatSayfasi::TTeccatSayfasi(AppContext &context, QWidget *parent) : QWidget(parent), m_context(context)
{
    setObjectName(QStringLiteral("tabTeccat"));
    auto *yerlesim = new QVBoxLayout(this);
    yerlesim->setContentsMargins(0, 0, 0, 0);
    auto *ust = new QHBoxLayout;
    btnTeccatRefresh = new QPushButton(QStringLiteral("Sayfayı Yenile"), this);
    btnTeccatRefresh->setObjectName(QStringLiteral("btnTeccatRefresh"));
    ust->addWidget(btnTeccatRefresh);
    ust->addStretch(1);
    yerlesim->addLayout(ust);
    WebBrowserTeccat = new WebTarayici(QStringLiteral("WebBrowserTeccat"), this);
    yerlesim->addWidget(WebBrowserTeccat, 1);
    sinir::baglan(btnTeccatRefresh, &QPushButton::clicked, this, [this] { btnTeccatRefreshClick(); });
}

void TTeccatSayfasi::sayfaGosterildi()
{
    if (m_yuklendi)
        return;
    const QUrl adres = KatalogListesiHizmeti::adres(m_context.ayar().katalogAdresi);
    if (adres.isEmpty())
        return; // an empty catalogue address loads nothing
    // The flag is set only once an address exists, so a blank setting is tried again on the next
    // showing instead of being remembered as loaded.
    m_yuklendi = true;
    WebBrowserTeccat->yukle(adres);
}

void TTeccatSayfasi::btnTeccatRefreshClick()
{
    WebBrowserTeccat->yenile();
}
