/*
 * Builds and drives the account statement page: a row of four buttons, the movement grid with its
 * spreadsheet menu, and three read-only total boxes under it. "Cari Hesap Getir" asks the
 * TCariHareketHizmeti held by TCariRaporlari for the logged-in customer's rows and totals, fills
 * the grid, then writes the totals and the balance box; an empty result clears the page instead.
 * The print and ageing buttons pass the current customer code to TCariRaporlari, and the
 * previous-year button leaves the customer to the service. A double click opens the row's
 * e-document or invoice through FaturaHizmeti when the installation has one. tabCariHareketShow
 * gates the page behind the password query and keeps a success in kilitAcik.
 */
#include "finance/carihareketsayfasi.h"

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/finans.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/rowset.h"
#include "finance/carirapor.h"
#include "finance/girdikutulari.h"
#include "finance/sifresorgu.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/excelexport.h"
#include "widgets/grid.h"
#include "widgets/messages.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace {

// A column's name is the view's object name followed by the field, so "EBELGE" becomes
// "grdCarihareketViewEBELGE". The double-click handler compares against these full names, so this
// prefix has to match the view's object name set in the constructor.
GridColumn sutun(const char *alan, const QString &baslik, int genislik)
{
    return gridColumn(QStringLiteral("grdCarihareketView") + QLatin1String(alan), QLatin1String(alan), baslik,
                      genislik);
}

// Money columns are 120 wide, use the money format and are right-aligned. They are built on sutun,
// so their names carry the same prefix.
GridColumn para(const char *alan, const QString &baslik)
{
    return sutun(alan, baslik, 120).format(format::ParaFormati).align(Qt::AlignRight | Qt::AlignVCenter);
}

// Each total box gets its own vertical layout inside its group box. The box is read-only and kept
// out of the focus chain, so it shows the values the page writes and cannot be typed into.
TutarKutusu *toplamKutusu(const char *ad, QGroupBox *grup)
{
    auto *kutu = new TutarKutusu(QLatin1String(ad), grup);
    kutu->setReadOnly(true);
    kutu->setFocusPolicy(Qt::NoFocus);
    auto *duzen = new QVBoxLayout(grup);
    duzen->addWidget(kutu);
    return kutu;
}

} // namespace

TCariHareketSayfasi::TCariHareketSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent)
    : QWidget(parent), m_context(context), m_raporlar(raporlar)
{
    setObjectName(QStringLiteral("tabCariHareket"));
    auto *ana = new QVBoxLayout(this);

    auto *dugmeler = new QHBoxLayout;
    // Creates a named button on this page and appends it to the button row, so the calls below set
    // the on-screen order from left to right.
    const auto dugme = [this, dugmeler](const char *ad, const QString &baslik) {
        auto *d = new QPushButton(baslik, this);
        d->setObjectName(QLatin1String(ad));
        dugmeler->addWidget(d);
        return d;
    };
    btnCariHesap = dugme("btnCariHesap", QStringLiteral("Cari Hesap Getir"));
    btnCariPrint = dugme("btnCariPrint", QStringLiteral("Cari Hesap Yazdır"));
    btnYaslandirma = dugme("btnYaslandirma", QStringLiteral("Yaşlandırma Hesapla"));
    btnOncekiSene = dugme("btnOncekiSene", QStringLiteral("Önceki Sene "));
    // The stretch after the buttons keeps them packed to the left.
    dugmeler->addStretch(1);
    ana->addLayout(dugmeler);

    grdCarihareket = new Grid(this);
    grdCarihareket->setObjectName(QStringLiteral("grdCarihareket"));
    grdCarihareket->tableView()->setObjectName(QStringLiteral("grdCarihareketView"));
    // Sorting is off so the rows stay in the order the procedure returned them, which is the order
    // the running BAKIYE column follows.
    grdCarihareket->setSortable(false);
    grdCarihareket->setHeaderHeight(40);
    grdCarihareket->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdCarihareket->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCarihareket->tableView()->horizontalHeader()->setSectionsMovable(false);
    grdCarihareket->tableView()->viewport()->setCursor(Qt::PointingHandCursor);
    // UUID and TIP are hidden columns. The double click reads those fields from the row set to
    // open the e-document.
    QList<GridColumn> sutunlar = {
        sutun("TARIH", QStringLiteral("Tarih"), 100).format(format::TarihFormati),
        sutun("BELGE_NO", QStringLiteral("Belge No"), 150),
        sutun("ACIKLAMA", QStringLiteral("Açıklama"), 300),
        sutun("PLASIYER_KODU", QStringLiteral("Plasiyer Kodu"), 90),
        sutun("VADE_TARIHI", QStringLiteral("Vade Tarihi"), 100).format(format::TarihFormati),
        para("BORC", QStringLiteral("Borç")),
        para("ALACAK", QStringLiteral("Alacak")),
        para("BAKIYE", QStringLiteral("Bakiye")),
        sutun("EBELGE", QStringLiteral("E-Belge"), 70).align(Qt::AlignCenter),
        sutun("UUID", QStringLiteral("UUID"), 80).hidden(),
        sutun("TIP", QStringLiteral("TIP"), 60).hidden(),
    };
    // Only the header text is centred; each column keeps its own data alignment.
    for (GridColumn &c : sutunlar)
        c.centredHeader();
    grdCarihareket->setColumns(sutunlar);
    ana->addWidget(grdCarihareket, 1);

    ppCariHareket = new QMenu(this);
    ppCariHareket->setObjectName(QStringLiteral("ppCariHareket"));
    mmCariHareket = ppCariHareket->addAction(QStringLiteral("Excel'e Aktar"));
    mmCariHareket->setObjectName(QStringLiteral("mmCariHareket"));
    grdCarihareket->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The request gives the click point in viewport coordinates, so it is mapped from the viewport
    // to screen coordinates before the menu pops up.
    sinir::baglan(grdCarihareket->tableView(), &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        ppCariHareket->popup(grdCarihareket->tableView()->viewport()->mapToGlobal(pos));
    });

    auto *toplamlar = new QHBoxLayout;
    toplamlar->addStretch(1);
    grpBorcToplami = new QGroupBox(QStringLiteral("Borç Toplamı"), this);
    grpBorcToplami->setObjectName(QStringLiteral("grpBorcToplami"));
    grpAlacakToplami = new QGroupBox(QStringLiteral("Alacak Toplamı"), this);
    grpAlacakToplami->setObjectName(QStringLiteral("grpAlacakToplami"));
    grpBakiye = new QGroupBox(QStringLiteral("Bakiye"), this);
    grpBakiye->setObjectName(QStringLiteral("grpBakiye"));
    numBorcToplami = toplamKutusu("numBorcToplami", grpBorcToplami);
    numAlacakToplami = toplamKutusu("numAlacakToplami", grpAlacakToplami);
    numBakiye = toplamKutusu("numBakiye", grpBakiye);
    // All three boxes share a minimum width of 160. They are added after the stretch, so they line
    // up on the right.
    for (QGroupBox *grup : {grpBorcToplami, grpAlacakToplami, grpBakiye}) {
        grup->setMinimumWidth(160);
        toplamlar->addWidget(grup);
    }
    ana->addLayout(toplamlar);

    sinir::baglan(btnCariHesap, &QPushButton::clicked, this, &TCariHareketSayfasi::btnCariHesapClick);
    sinir::baglan(btnCariPrint, &QPushButton::clicked, this, &TCariHareketSayfasi::btnCariPrintClick);
    sinir::baglan(btnYaslandirma, &QPushButton::clicked, this, &TCariHareketSayfasi::btnYaslandirmaClick);
    sinir::baglan(btnOncekiSene, &QPushButton::clicked, this, &TCariHareketSayfasi::btnOncekiSeneClick);
    sinir::baglan(mmCariHareket, &QAction::triggered, this, &TCariHareketSayfasi::mmCariHareketClick);
    sinir::baglan(grdCarihareket, &Grid::cellDoubleClicked, this, &TCariHareketSayfasi::grdCarihareketViewCellDblClick);
}

void TCariHareketSayfasi::btnCariHesapClick()
{
    // The wait display is shown only when there is a main window.
    AnaPencere *frame = m_context.anaPencere();
    if (frame)
        frame->beklemeGoster();
    // The scope guard hides the wait display on every way out, including the early return for an
    // empty statement.
    const auto gizle = qScopeGuard([frame] {
        if (frame)
            frame->beklemeGizle();
    });
    // The statement is always the logged-in user's customer code, not a code chosen on the page.
    const CariHareketSonucu sonuc = m_raporlar.cariHareket().cariHareket(m_context.user().CariKodu);
    // An empty statement clears the grid and zeroes the totals without a message.
    if (sonuc.satirlar->isEmpty()) {
        CariHareketTemizle();
        return;
    }
    grdCarihareket->setRowSet(sonuc.satirlar);
    // Whatever was read before an error stands.
    toplamlariYaz(sonuc.borc, sonuc.alacak);
    // The totals are written first and the error is shown afterwards, as a warning prefixed with
    // "Hata : ", so the partly read values stay on screen.
    if (!sonuc.ciktiHatasi.isEmpty())
        MesajGoster(hataMesaji(sonuc.ciktiHatasi), MesajDikkat);
}

void TCariHareketSayfasi::toplamlariYaz(double borc, double alacak)
{
    numBorcToplami->setDeger(borc);
    numAlacakToplami->setDeger(alacak);
    // The balance box's amount and its group-box title both come from cariBakiye, so the title is
    // set again for every statement.
    const CariBakiye bakiye = cariBakiye(borc, alacak);
    numBakiye->setDeger(bakiye.tutar);
    grpBakiye->setTitle(bakiye.baslik);
}

void TCariHareketSayfasi::CariHareketTemizle()
{
    grdCarihareket->clear();
    numBorcToplami->setDeger(0);
    numAlacakToplami->setDeger(0);
    numBakiye->setDeger(0);
}

void TCariHareketSayfasi::grdCarihareketViewCellDblClick(int record, const QString &sutunAdi)
{
    // An index outside the grid's rows, such as a negative one, does nothing.
    if (record < 0 || record >= grdCarihareket->rowCount())
        return;
    const db::RowSet &satirlar = grdCarihareket->rowSet();
    // A null service is treated as the invoice and e-document windows being absent from this
    // installation; each branch checks it only when it would open something.
    FaturaHizmeti *fatura = m_context.hizmetler().bul<FaturaHizmeti>();
    // This is the full column name built by sutun, not the bare field "EBELGE".
    if (sutunAdi == QLatin1String("grdCarihareketViewEBELGE")) {
        // Only a cell reading exactly "Getir" opens an e-document; any other cell in that column
        // is ignored silently.
        if (satirlar.text(record, QStringLiteral("EBELGE")) != QLatin1String("Getir"))
            return;
        if (!fatura) {
            MesajGoster(EBelgePenceresiYokMesaji, MesajDikkat);
            return;
        }
        fatura->eBelgeGoster(satirlar.text(record, QStringLiteral("UUID")),
                             satirlar.text(record, QStringLiteral("TIP")));
        return;
    }
    const QString tur = satirlar.text(record, QStringLiteral("HAREKET_TURU"));
    // In every other column, only movement types "B" and "C" lead to an invoice; other rows do
    // nothing, even when no service is installed.
    if (tur != QLatin1String("B") && tur != QLatin1String("C"))
        return;
    if (!fatura) {
        MesajGoster(FaturaPenceresiYokMesaji, MesajDikkat);
        return;
    }
    const TProgramUser &user = m_context.user();
    // The invoice is looked up by the row's BELGE_NO and TARIH and the current customer code. The
    // last argument is the customer's name with the settings' EkBilgi appended.
    fatura->faturaGoster(satirlar.text(record, QStringLiteral("BELGE_NO")), user.CariKodu,
                         satirlar.dateTime(record, QStringLiteral("TARIH")),
                         user.Cariisim + m_context.properties().EkBilgi);
}

void TCariHareketSayfasi::btnCariPrintClick()
{
    m_raporlar.CariHareketDokumYazdir(m_context.user().CariKodu);
}

void TCariHareketSayfasi::btnYaslandirmaClick()
{
    m_raporlar.YaslandirmaRaporu(m_context.user().CariKodu);
}

void TCariHareketSayfasi::btnOncekiSeneClick()
{
    // Unlike the other two buttons, no customer code is passed; the service takes the customer
    // from the logged-in user.
    m_raporlar.OncekiSeneYazdir();
}

void TCariHareketSayfasi::mmCariHareketClick()
{
    // Exports the grid as it is currently shown.
    SaveToExcel(*grdCarihareket);
}

bool TCariHareketSayfasi::tabCariHareketShow()
{
    // Returns true without asking when the user is not a bayi, the settings do not require a
    // password, or the page is already unlocked.
    if (!m_context.user().bayi() || !m_context.properties().IsHesapPassword || kilitAcik != 0)
        return true;
    // A failed or abandoned query returns false and leaves kilitAcik at 0, so the next show asks
    // again.
    if (!IslemSorgu(m_context, m_raporlar.cariHareket()))
        return false;
    // Marks the page as unlocked so later shows skip the query.
    kilitAcik = 1;
    return true;
}
