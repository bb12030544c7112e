/*
 * Defines columns and footers for four report grids and applies them to grids under a widget that
 * have none yet. kolon builds a column whose name is the view name followed by the field, with a
 * centred header; money columns also get the money format and right alignment. toplam builds a
 * "Toplam" sum footer. The definition list is built once and kept. GridKolonlariOlustur matches
 * grids by their view's name, falling back to the grid's name followed by "View".
 */
#include "app/shell/gridkolonlari.h"

#include "platform/format.h"
#include "widgets/grid.h"

namespace {

GridColumn kolon(const QString &gorunum, const char *alan, const char *baslik, int genislik, bool para = false)
{
    const QString field = QLatin1String(alan);
    // For example, view "grdPrimView" and field "TUTAR" give the column name "grdPrimViewTUTAR".
    GridColumn c = gridColumn(gorunum + field, field, QString::fromUtf8(baslik), genislik).centredHeader();
    if (para)
        c.format(format::ParaFormati).align(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

GridFooterItem toplam(const char *alan)
{
    return {QLatin1String(alan), GridFooterItem::Kind::Sum, format::ToplamFormati, QStringLiteral("Toplam")};
}

RaporGridi primGridi(const QString &gorunum)
{
    // Both bonus grids use this one layout and differ only in their view name.
    return {gorunum,
            {kolon(gorunum, "TIPI", "Tipi", 100), kolon(gorunum, "BELGE_NO", "Belge No", 100),
             kolon(gorunum, "TARIH", "Tarih", 100), kolon(gorunum, "CARI_KOD", "Cari Kod", 100),
             kolon(gorunum, "CARI_ISIM", "Cari İsim", 250), kolon(gorunum, "ACIKLAMA", "Açıklama", 150),
             kolon(gorunum, "TUTAR", "Tutar", 100, true), kolon(gorunum, "PRIM", "Prim", 100, true)},
            {toplam("TUTAR"), toplam("PRIM")}};
}

QList<RaporGridi> gridler()
{
    const QString pos = QStringLiteral("grdPlsSanalPOSView");
    const QString irsaliye = QStringLiteral("grdIrsaliyeView");
    // Besides its sum, the delivery-note list also has a footer that counts rows on TARIH,
    // labelled "Adet".
    return {
        primGridi(QStringLiteral("grdPrimView")),
        primGridi(QStringLiteral("grdPlsPrimView")),
        {pos,
         {kolon(pos, "cari_kod", "Cari Kod", 100), kolon(pos, "cari_isim", "Cari İsim", 300),
          kolon(pos, "PLASIYER_KODU", "Plasiyer", 100), kolon(pos, "ISLEMTARIHI", "Tarih", 140),
          kolon(pos, "BANKAADI", "Banka", 120), kolon(pos, "TAKSITSAYISI", "Taksit", 40),
          kolon(pos, "KARTUZERINDEKIISIM", "Kart Sahibi", 100), kolon(pos, "IS3D", "3D", 40),
          kolon(pos, "TUTAR", "Tutar", 80, true)},
         {toplam("TUTAR")}},
        {irsaliye,
         {kolon(irsaliye, "TARIH", "Tarih", 100), kolon(irsaliye, "FATIRS_NO", "Belge No", 100),
          kolon(irsaliye, "ACIK4", "Sevk Tipi", 200), kolon(irsaliye, "CARI_KODU", "Cari Kod", 140),
          kolon(irsaliye, "CARI_ISIM", "Cari İsim", 300), kolon(irsaliye, "ACIKLAMA", "Sevk No", 60),
          kolon(irsaliye, "FATKALEM_ADEDI", "Kalem Adedi", 50),
          kolon(irsaliye, "GENELTOPLAM", "Genel toplam", 120, true)},
         {toplam("GENELTOPLAM"),
          {QStringLiteral("TARIH"), GridFooterItem::Kind::Count, format::ToplamFormati, QStringLiteral("Adet")}}},
    };
}

QString gorunumAdi(const Grid &grid)
{
    const QString view = grid.tableView()->objectName();
    // For example, a grid named "grdPrim" whose view has no name is matched as "grdPrimView".
    return view.isEmpty() ? grid.objectName() + QStringLiteral("View") : view;
}

} // namespace

const QList<RaporGridi> &RaporGridleri()
{
    // The function-local static is built on the first call and shared by every later call.
    static const QList<RaporGridi> liste = gridler();
    return liste;
}

void GridKolonlariOlustur(QWidget &kok)
{
    QList<Grid *> adaylar = kok.findChildren<Grid *>();
    // findChildren returns only descendants, so a root that is itself a grid is added at the
    // front.
    if (auto *kendisi = qobject_cast<Grid *>(&kok))
        adaylar.prepend(kendisi);
    for (Grid *grid : std::as_const(adaylar)) {
        // A grid that already has columns is skipped. This lets the function run again on the
        // whole window and on each new page without adding columns twice.
        if (!grid->columnNames().isEmpty())
            continue;
        const QString ad = gorunumAdi(*grid);
        for (const RaporGridi &tanim : RaporGridleri()) {
            if (tanim.gorunum != ad)
                continue;
            grid->setColumns(tanim.kolonlar);
            for (const GridFooterItem &alt : tanim.altlar)
                grid->addFooter(alt);
        }
    }
}
