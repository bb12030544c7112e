/*
 * Provides the query wrapper for three shipping lists and the two pages that show them.
 * TSevkListeleri runs a statement on the company connection and returns its rows.
 * TSevkListesiSayfasi builds one of two column sets from its Tur and reloads through the wrapper.
 * TBekleyenIrsaliyeSayfasi loads the delivery notes for the logged-in user's representative code.
 * Double clicks hand the chosen row to services looked up at run time, and a missing service is
 * reported with a message instead of a call.
 */
#include "orders/sevklisteleri.h"

#include "app/cerceve/hizmet/erp.h"
#include "app/cerceve/hizmet/finans.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "db/query.h"
#include "orders/arayuz.h"
#include "platform/format.h"
#include "widgets/excelexport.h"
#include "widgets/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

const QString MiktarToplami = QStringLiteral("###,##0");
const QString TutarToplami = QStringLiteral("###,##0.00");
const QString MiktarFormati = QStringLiteral(",0.;-,0.");
constexpr Qt::Alignment Sag = Qt::AlignRight | Qt::AlignVCenter;

// The column name is the view name plus the field, e.g. "grdSHSLView" and "kod1" give
// "grdSHSLViewkod1", so the two list pages get distinct column names.
GridColumn kolon(const QString &gorunum, const char *alan, const char *baslik, int genislik)
{
    const QString field = QLatin1String(alan);
    return gridColumn(gorunum + field, field, QString::fromUtf8(baslik), genislik).centredHeader();
}

// Quantity columns share width 70, whole-number format and right alignment.
GridColumn miktar(const QString &gorunum, const char *alan, const char *baslik)
{
    return kolon(gorunum, alan, baslik, 70).format(MiktarFormati).align(Sag);
}

// Opens a statement without parameters; the query object ends here, and the RowSet is returned by
// value.
db::RowSet calistir(db::Connection &c, const QString &sql)
{
    db::Query q(c, sql);
    return q.open();
}

} // namespace

db::RowSet TSevkListeleri::sevkeHazir() const
{
    return calistir(m_db, sevk::SqlSevkeHazir);
}

db::RowSet TSevkListeleri::sevkEdilemeyen() const
{
    return calistir(m_db, sevk::SqlSevkEdilemeyen);
}

db::RowSet TSevkListeleri::bekleyenIrsaliyeler(const QString &plasiyerKodu) const
{
    db::Query q(m_db, sevk::SqlPlsIrsaliye);
    // An empty code is bound as a null QVariant of text type, not as an empty string.
    q.bind(QStringLiteral("PLASIYERKODU"), plasiyerKodu.isEmpty() ? QVariant() : QVariant(plasiyerKodu),
           db::Type::Text);
    return q.open();
}

// --- Sevke Hazır / Sevk Edilemeyen ---

TSevkListesiSayfasi::TSevkListesiSayfasi(AppContext &context, db::Connection &dbSirket, Tur tur, QWidget *parent)
    : QWidget(parent), m_context(context), m_listeler(dbSirket), m_tur(tur)
{
    const bool hazir = tur == Tur::SevkeHazir;
    // The view name prefixes every column name built below.
    const QString v = hazir ? QStringLiteral("grdSHSLView") : QStringLiteral("grdSOSLView");
    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    btnYenile = arayuz::dugme(this, hazir ? QStringLiteral("btnSevkHazir") : QStringLiteral("btnSevkEdilemeyen"),
                              QStringLiteral("Yenile"));
    ust->addWidget(btnYenile);
    ust->addStretch(1);
    ana->addLayout(ust);
    grdListe = arayuz::grid(this, hazir ? QStringLiteral("grdSHSL") : QStringLiteral("grdSOSL"), v);
    grdListe->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ana->addWidget(grdListe, 1);

    QList<GridColumn> kolonlar{kolon(v, "kod1", "Bölge", 80),
                               kolon(v, "PLASIYER_KODU", "Plasiyer Kodu", 70),
                               kolon(v, "CARI_KOD", "Cari Kod", 90),
                               kolon(v, "cari_isim", "Cari İsim", 200),
                               kolon(v, "fisno", hazir ? "Siparis No" : "Sipariş No", 90),
                               kolon(v, "tarih", "Tarih", 80).format(format::TarihFormati),
                               kolon(v, "stok_kodu", "Stok Kodu", 110),
                               kolon(v, "stok_adi", "Stok Adı", 200),
                               kolon(v, "URETICI_KODU", "Üretici Kodu", 100),
                               kolon(v, "MARKA", "Marka", 90),
                               kolon(v, "GRUP_KODU", "Grup Kodu", 80),
                               kolon(v, "KOD_1", "Kod 1", 70),
                               kolon(v, "KOD_2", "Kod 2", 70),
                               kolon(v, "KOD_3", "Kod 3", 70)};
    // The column order differs by kind. The ready list adds status and stock balance before the
    // quantities and ends with the remaining amount. The other list adds the supplier order
    // quantity and a differently captioned remaining amount.
    if (hazir)
        kolonlar << kolon(v, "durumu", "Durumu", 70) << miktar(v, "BAKIYE", "Bakiye");
    kolonlar << miktar(v, "miktar", "Sipariş Miktarı") << miktar(v, "TESLIMMIK", "Sevk Edilen")
             << miktar(v, "KALANMIK", "Kalan Miktar");
    if (hazir) {
        kolonlar << kolon(v, "kalantutar", "Kalan Tutar", 100).format(format::ParaFormati).align(Sag);
    } else {
        kolonlar << miktar(v, "stok_satsipmik", "Satıcı Siparişi")
                 << kolon(v, "kalantutar", "Kalan Sip. Tutarı", 100).format(format::ParaFormati).align(Sag);
    }
    grdListe->setColumns(kolonlar);
    // Both kinds sum the three quantity columns and the remaining amount, since each of these
    // fields is in both column sets.
    for (const char *alan : {"miktar", "TESLIMMIK", "KALANMIK"})
        grdListe->addFooter({QLatin1String(alan), GridFooterItem::Kind::Sum, MiktarToplami, QString()});
    grdListe->addFooter({QStringLiteral("kalantutar"), GridFooterItem::Kind::Sum, TutarToplami, QString()});

    ppListe = arayuz::acilirMenu(this, grdListe, hazir ? QStringLiteral("ppSHSL") : QStringLiteral("ppSOSL"));
    mmListeExcel = arayuz::menuOgesi(ppListe, hazir ? QStringLiteral("mmSHSLExcel") : QStringLiteral("mmSOSLExcel"),
                                     QStringLiteral("Excel'e Aktar"));
    sinir::baglan(mmListeExcel, &QAction::triggered, this, [this] { SaveToExcel(*grdListe); });
    sinir::baglan(btnYenile, &QPushButton::clicked, this, &TSevkListesiSayfasi::btnYenileClick);
    // Only the ready list reacts to a double click.
    if (hazir)
        sinir::baglan(grdListe, &Grid::cellDoubleClicked, this, [this] { grdSHSLViewDblClick(); });
}

void TSevkListesiSayfasi::btnYenileClick()
{
    // Without an open session the grid keeps its rows.
    if (!m_context.OturumAcik)
        return;
    grdListe->setRowSet(m_tur == Tur::SevkeHazir ? m_listeler.sevkeHazir() : m_listeler.sevkEdilemeyen());
}

void TSevkListesiSayfasi::grdSHSLViewDblClick()
{
    const int kayit = grdListe->currentRecord();
    if (grdListe->rowCount() > 0 && kayit >= 0) {
        // The ERP service is looked up on each double click; when it is absent, ErpIslemYok is
        // shown instead.
        SiparisBakiyeIslemHizmeti *erp = m_context.hizmetler().bul<SiparisBakiyeIslemHizmeti>();
        if (erp)
            erp->irsaliyeyeCevir(grdListe->rowSet().text(kayit, QStringLiteral("CARI_KOD")), false);
        else
            MesajGoster(ErpIslemYok, MesajDikkat);
    }
    // The reload runs even when the grid was empty, no record was current or the service was
    // missing.
    btnYenileClick();
}

// --- Bekleyen İrsaliyeler ---

TBekleyenIrsaliyeSayfasi::TBekleyenIrsaliyeSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QWidget(parent), m_context(context), m_listeler(dbSirket)
{
    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    btnPlasiyerIrsaliye = arayuz::dugme(this, QStringLiteral("btnPlasiyerIrsaliye"), QStringLiteral("Yenile"));
    ust->addWidget(btnPlasiyerIrsaliye);
    ust->addStretch(1);
    ana->addLayout(ust);
    // The columns are the frame's, made with the main window.
    grdIrsaliye = arayuz::grid(this, QStringLiteral("grdIrsaliye"), QStringLiteral("grdIrsaliyeView"));
    grdIrsaliye->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ana->addWidget(grdIrsaliye, 1);
    sinir::baglan(btnPlasiyerIrsaliye, &QPushButton::clicked, this,
                  &TBekleyenIrsaliyeSayfasi::btnPlasiyerIrsaliyeClick);
    sinir::baglan(grdIrsaliye, &Grid::cellDoubleClicked, this, [this] { grdIrsaliyeViewDblClick(); });
}

void TBekleyenIrsaliyeSayfasi::btnPlasiyerIrsaliyeClick()
{
    if (!m_context.OturumAcik)
        return;
    // The user's representative code filters the list; an empty code reaches bekleyenIrsaliyeler
    // and is bound as NULL.
    grdIrsaliye->setRowSet(m_listeler.bekleyenIrsaliyeler(m_context.user().CariPlasiyerKodu));
}

void TBekleyenIrsaliyeSayfasi::grdIrsaliyeViewDblClick()
{
    const int kayit = grdIrsaliye->currentRecord();
    // There is nothing to open with an empty grid or no current record.
    if (grdIrsaliye->rowCount() == 0 || kayit < 0)
        return;
    const db::RowSet &rs = grdIrsaliye->rowSet();
    FaturaHizmeti *fatura = m_context.hizmetler().bul<FaturaHizmeti>();
    // Without an invoice service a message is shown and nothing opens; unlike the ready list, no
    // reload follows.
    if (!fatura) {
        MesajGoster(FaturaPenceresiYokMesaji, MesajDikkat);
        return;
    }
    // The document is identified by its number, customer code and date; the customer name is
    // passed along too.
    fatura->faturaGoster(rs.text(kayit, QStringLiteral("FATIRS_NO")), rs.text(kayit, QStringLiteral("CARI_KODU")),
                         rs.dateTime(kayit, QStringLiteral("TARIH")), rs.text(kayit, QStringLiteral("CARI_ISIM")));
}
