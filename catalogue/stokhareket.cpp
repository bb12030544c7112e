/*
 * Shows a product's stock movements for one fiscal year in a dialog. StokHareketHizmeti runs the
 * statements on the company connection: the years, the previous code, the product name, and two
 * stored procedures that receive the user's representative code or NULL. StokHareketPenceresi
 * builds the shared header and grid and fills them on the first show. After that it reruns the
 * subclass's sorgula when the year changes or the code is switched. Callers set fStokKodu and
 * fStokAdi before showing. TfrmStokHareket adds the customer header and opens TFrmStokHareketDetay
 * on a double click; TfrmTumStokHareket adds totals and colours each row by its direction.
 */
#include "catalogue/stokhareket.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/grid.h"
#include "widgets/modalrunner.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds an input text parameter; the name goes through fromLatin1, so parameter names must be
// plain ASCII.
db::Param metin(const char *ad, const QVariant &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

// Takes the first result set of a call, or an empty set when the statement returned none, so
// callers can test isEmpty instead of indexing into rowSets.
db::RowSet ilkSonuc(db::Result &&sonuc)
{
    return sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first());
}

// The customer's representative, or NULL (never an empty text) when he has none.
QVariant plasiyerKodu(const TProgramUser &u)
{
    // The null variant keeps the QString type, so the parameter stays a typed string null rather
    // than an invalid variant.
    return u.CariPlasiyerKodu.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(u.CariPlasiyerKodu);
}

void pencereRengi(QWidget &w, const AppContext &context)
{
    // The windows take the main window's colour as their own.
    QPalette p = w.palette();
    // The setting is turned into a QColor through colorFromBgr. Auto fill makes the widget paint
    // the Window role with it.
    p.setColor(QPalette::Window, colorFromBgr(context.properties().P_FormColor()));
    w.setPalette(p);
    w.setAutoFillBackground(true);
}

QLineEdit *saltOkunur(const char *ad, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    e->setReadOnly(true);
    return e;
}

// A non-empty format also right-aligns the column; a column without one keeps the default
// alignment. For example, "Fiyat" with para is right-aligned and "Tarih" is not.
GridColumn kolon(const char *ad, const char *alan, const char *baslik, int genislik, const QString &bicim = {})
{
    GridColumn c = gridColumn(QString::fromLatin1(ad), QString::fromLatin1(alan), QString::fromUtf8(baslik), genislik);
    if (!bicim.isEmpty())
        c.format(bicim).align(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

} // namespace

// --- StokHareketHizmeti ---

db::RowSet StokHareketHizmeti::yillar() const
{
    return ilkSonuc(m_dbSirket.execute(SqlStokYillari));
}

QString StokHareketHizmeti::oncekiKod(const QString &stokKodu) const
{
    const db::RowSet rs = ilkSonuc(m_dbSirket.execute(SqlOncekiKod, {metin("STKODU", stokKodu)}));
    // An empty result gives an empty text. btnOncekiClick then refuses to switch to the previous
    // code.
    return rs.isEmpty() ? QString() : rs.text(0, 0);
}

QString StokHareketHizmeti::stokAdi(const QString &stokKodu) const
{
    const db::RowSet rs = ilkSonuc(m_dbSirket.execute(SqlStokAdi, {metin("STKODU", stokKodu)}));
    return rs.isEmpty() ? QString() : rs.text(0, 0);
}

std::shared_ptr<db::RowSet> StokHareketHizmeti::cariHareketler(const QString &stokKodu, const QString &cariKodu,
                                                               const QString &yil) const
{
    // The representative code is passed as NULL when the user has none, and the year parameter
    // carries the combo's data (the company), not the visible year.
    const db::RowSet rs = ilkSonuc(m_dbSirket.execute(
        SqlCariStokHareket, {metin("STOKKODU", stokKodu), metin("CARIKOD", cariKodu), metin("YIL", yil),
                             metin("PLASIYERKODU", plasiyerKodu(m_context.user()))}));
    // The calculated field: the ERP keeps the first discount divided by 100,000.
    QStringList sutunlar = rs.columns();
    // The extra column is appended last, so its index is rs.columnCount(). Each row must receive
    // exactly one more cell after the copied ones, or the cells would shift into the next row.
    sutunlar << QStringLiteral("STHAR_SATISK1");
    auto sonuc = std::make_shared<db::RowSet>(sutunlar);
    // The copy has as many rows as the result, so space for them is reserved up front.
    sonuc->reserveRows(rs.rowCount());
    const int satisk = rs.column(QStringLiteral("STHAR_SATISK"));
    for (int r = 0; r < rs.rowCount(); ++r) {
        for (int c = 0; c < rs.columnCount(); ++c) {
            // Null cells stay null in the copy, so the detail window shows them empty instead of
            // as zero.
            if (rs.isNull(r, c))
                sonuc->appendNull();
            else
                sonuc->appendCell(rs.at(r, c));
        }
        // The added cell is the stored discount times 100,000. For example, a stored 0.0001
        // becomes 10.
        sonuc->appendCell(rs.real(r, satisk) * 100000.0);
    }
    return sonuc;
}

std::shared_ptr<db::RowSet> StokHareketHizmeti::tumHareketler(const QString &stokKodu, const QString &yil) const
{
    // The branch parameter is fixed at 0 and sent as an integer; the other three are text.
    return std::make_shared<db::RowSet>(ilkSonuc(
        m_dbSirket.execute(SqlTumStokHareket, {metin("STOKKODU", stokKodu),
                                               {QStringLiteral("SUBEKODU"), db::Type::Integer, db::Direction::Input, 0},
                                               metin("YIL", yil),
                                               metin("PLASIYERKODU", plasiyerKodu(m_context.user()))})));
}

// --- StokHareketPenceresi ---

StokHareketPenceresi::StokHareketPenceresi(AppContext &context, db::Connection &dbSirket, const QString &ad,
                                           const QString &baslik, QWidget *parent)
    : QDialog(parent), m_context(context), m_hizmet(context, dbSirket)
{
    setObjectName(ad);
    setWindowTitle(baslik);
    resize(1100, 560);
    auto *yerlesim = new QVBoxLayout(this);
    m_ust = new QFormLayout;
    edtStokKod = saltOkunur("edtStokKod", this);
    edtStokAdi = saltOkunur("edtStokAdi", this);
    cmbYil = new QComboBox(this);
    cmbYil->setObjectName(QStringLiteral("cmbYil"));
    edtOnceki = saltOkunur("edtOnceki", this);
    btnOnceki = new QPushButton(QStringLiteral("Önceki kodu ile sorgula"), this);
    btnOnceki->setObjectName(QStringLiteral("btnOnceki"));
    // With auto-default off, Enter in a field does not press this button.
    btnOnceki->setAutoDefault(false);
    m_ust->addRow(QStringLiteral("Stok Kodu"), edtStokKod);
    m_ust->addRow(QStringLiteral("Stok Adı"), edtStokAdi);
    m_ust->addRow(QStringLiteral("Yıl"), cmbYil);
    auto *onceki = new QHBoxLayout;
    onceki->addWidget(edtOnceki, 1);
    onceki->addWidget(btnOnceki);
    m_ust->addRow(QStringLiteral("Önceki Kodu"), onceki);
    yerlesim->addLayout(m_ust);
    grdStok = new Grid(this);
    grdStok->setObjectName(QStringLiteral("grdStok"));
    // Rows are selected whole and cells cannot be edited; the grid only displays and
    // double-clicks.
    grdStok->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdStok->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    yerlesim->addWidget(grdStok, 1);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setAutoDefault(false);
    alt->addWidget(btnTamam);
    yerlesim->addLayout(alt);
    // Tamam only accepts the dialog; nothing is saved.
    sinir::baglan(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    sinir::baglan(btnOnceki, &QPushButton::clicked, this, &StokHareketPenceresi::btnOncekiClick);
}

void StokHareketPenceresi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show. Showing the dialog again would otherwise connect the
    // combo signals once more, and each year change would then run the query several times.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

void StokHareketPenceresi::FormShow()
{
    // The base version does nothing. TfrmStokHareket fills the customer combo here, before the
    // first sorgula reads it.
    ustBilgiDoldur();
    edtStokKod->setText(fStokKodu);
    edtStokAdi->setText(fStokAdi);
    cmbYil->clear();
    const db::RowSet yillar = m_hizmet.yillar();
    for (int r = 0; r < yillar.rowCount(); ++r)
        cmbYil->addItem(yillar.text(r, QStringLiteral("YIL")), yillar.text(r, QStringLiteral("SIRKET")));
    edtOnceki->setText(m_hizmet.oncekiKod(fStokKodu));
    // The years come in descending order, so index 0 is the latest year.
    if (cmbYil->count() > 0)
        cmbYil->setCurrentIndex(0);
    // The connection is made after the combo is filled. The first query is the explicit call
    // below, and only the user's choices trigger new ones.
    sinir::baglan(cmbYil, &QComboBox::activated, this, [this] { sorgula(); });
    // With no years, currentData is invalid and secilenYil gives an empty text. The query still
    // runs with it.
    sorgula();
}

QString StokHareketPenceresi::sorguKodu() const
{
    // fGercekKod starts true, so queries use the current code until the button switches them to
    // the previous one.
    return fGercekKod ? edtStokKod->text() : edtOnceki->text();
}

QString StokHareketPenceresi::secilenYil() const
{
    return cmbYil->currentData().toString();
}

void StokHareketPenceresi::btnOncekiClick()
{
    // Without a previous code there is nothing to switch to, and the shadow and the query stay as
    // they are.
    if (edtOnceki->text().isEmpty())
        return;
    fGercekKod = !fGercekKod;
    // The code in use carries a shadow.
    QLineEdit *kullanilan = fGercekKod ? edtStokKod : edtOnceki;
    QLineEdit *diger = fGercekKod ? edtOnceki : edtStokKod;
    // setGraphicsEffect deletes the effect it replaces, so switching back and forth does not pile
    // up shadows.
    diger->setGraphicsEffect(nullptr);
    auto *golge = new QGraphicsDropShadowEffect(kullanilan);
    golge->setBlurRadius(8);
    golge->setOffset(2, 2);
    kullanilan->setGraphicsEffect(golge);
    sorgula();
}

// --- TfrmStokHareket ---

TfrmStokHareket::TfrmStokHareket(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : StokHareketPenceresi(context, dbSirket, QStringLiteral("TfrmStokHareket"),
                           QStringLiteral("Cari Bazda Stok Hareket"), parent)
{
    cmbCariKod = new QComboBox(this);
    cmbCariKod->setObjectName(QStringLiteral("cmbCariKod"));
    edtCariIsim = saltOkunur("edtCariIsim", this);
    // Rows 0 and 1 put the customer above the product, year and previous-code rows the base
    // constructor added.
    m_ust->insertRow(0, QStringLiteral("Cari Kodu"), cmbCariKod);
    m_ust->insertRow(1, QStringLiteral("Cari Adı"), edtCariIsim);
    // The base constructor named the grid grdStok; this window renames it.
    grdStok->setObjectName(QStringLiteral("cxGrid1"));
    const QString para = format::ParaFormati;
    grdStok->setColumns(
        {kolon("cxGrid1STHAR_TARIH", "STHAR_TARIH", "Tarih", 80), kolon("cxGrid1FISNO", "FISNO", "Belge No", 100),
         kolon("cxGrid1STHAR_HTUR", "STHAR_HTUR", "Tip", 40), kolon("cxGrid1STHAR_NF", "STHAR_NF", "Fiyat", 90, para),
         kolon("cxGrid1KDVLI", "KDVLI", "Kdv'li Fiyat", 90, para),
         kolon("cxGrid1STHAR_DOVTIP", "STHAR_DOVTIP", "Döviz Tipi", 70),
         kolon("cxGrid1STHAR_DOVFIAT", "STHAR_DOVFIAT", "Döviz Fiyat", 90, para),
         kolon("cxGrid1SUBE_KODU", "SUBE_KODU", "Şube Kodu", 70),
         kolon("cxGrid1CLC_GIRIS_MIK", "CLC_GIRIS_MIK", "Giriş Miktarı", 90, QStringLiteral(",0.##")),
         kolon("cxGrid1CLC_CIKIS_MIK", "CLC_CIKIS_MIK", "Çıkış Miktarı", 90, QStringLiteral(",0.##"))});
    pencereRengi(*this, context);
    sinir::baglan(grdStok, &Grid::cellDoubleClicked, this, [this] { cxGrid1DBTableView1DblClick(); });
}

void TfrmStokHareket::ustBilgiDoldur()
{
    const TProgramUser &u = m_context.user();
    cmbCariKod->clear();
    // Only the logged-in user's customer is offered, so the combo always has exactly that one
    // item.
    cmbCariKod->addItem(u.CariKodu);
    cmbCariKod->setCurrentIndex(0);
    edtCariIsim->setText(u.Cariisim);
    // This runs once, from the guarded first show, so choosing the customer triggers a single
    // query.
    sinir::baglan(cmbCariKod, &QComboBox::activated, this, [this] { sorgula(); });
}

void TfrmStokHareket::sorgula()
{
    // The customer code is the combo's text, not its data.
    grdStok->setRowSet(m_hizmet.cariHareketler(sorguKodu(), cmbCariKod->currentText(), secilenYil()));
}

void TfrmStokHareket::cxGrid1DBTableView1DblClick()
{
    const int kayit = grdStok->currentRecord();
    // Without a current record there is no line to show.
    if (grdStok->rowCount() == 0 || kayit < 0)
        return;
    // The detail reads the grid's row set, including STHAR_SATISK1, which cariHareketler added.
    TFrmStokHareketDetay detay(m_context, grdStok->rowSet(), kayit, this);
    runModal(detay);
}

// --- TfrmTumStokHareket ---

TfrmTumStokHareket::TfrmTumStokHareket(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : StokHareketPenceresi(context, dbSirket, QStringLiteral("TfrmTumStokHareket"), QStringLiteral("Stok Hareket"),
                           parent)
{
    const QString para = format::ParaFormati;
    const QString miktar = QStringLiteral(",0.##");
    grdStok->setColumns(
        {kolon("grdStokSTHAR_TARIH", "STHAR_TARIH", "Tarih", 80), kolon("grdStokFISNO", "FISNO", "Fiş No", 100),
         kolon("grdStokSTHAR_HTUR", "STHAR_HTUR", "Tipi", 40),
         kolon("grdStokSTHAR_NF", "STHAR_NF", "Fiyat", 90, QStringLiteral(",0.0000;-,0.0000")),
         kolon("grdStokKDVLI", "KDVLI", "Kdv'li Fiyat", 90, para),
         kolon("grdStokSTHAR_DOVTIP", "STHAR_DOVTIP", "Doviz Tipi", 70),
         kolon("grdStokSTHAR_DOVFIAT", "STHAR_DOVFIAT", "Döviz Fiyat", 90, para),
         kolon("grdStokDEPO_KODU", "DEPO_KODU", "Depo Kodu", 70),
         kolon("grdStokCLC_GIRIS_MIK", "CLC_GIRIS_MIK", "Giriş Miktarı", 90, miktar),
         kolon("grdStokCLC_CIKIS_MIK", "CLC_CIKIS_MIK", "Çıkış Miktarı", 90, miktar),
         kolon("grdStokACIKLAMA", "ACIKLAMA", "Açıklama", 200), kolon("grdStokBAKIYE", "BAKIYE", "Bakiye", 90, miktar),
         kolon("grdStokSTHAR_GCKOD", "STHAR_GCKOD", "G/C", 30).hidden()});
    // Totals for the two quantity columns and the balance are shown under the grid.
    for (const char *alan : {"CLC_CIKIS_MIK", "CLC_GIRIS_MIK", "BAKIYE"}) {
        GridFooterItem toplam;
        toplam.field = QString::fromLatin1(alan);
        toplam.format = QStringLiteral("#,##0.##");
        grdStok->addFooter(toplam);
    }
    // Incoming rows in StyleStokGiris, the others in StyleStokCikis.
    grdStok->setNamedStyle(QStringLiteral("StyleStokGiris"), {QColor(255, 191, 191), QColor(Qt::black), {}});
    grdStok->setNamedStyle(QStringLiteral("StyleStokCikis"), {QColor(193, 255, 193), QColor(Qt::black), {}});
    // The style is chosen per row from the hidden STHAR_GCKOD column. A "G" gives StyleStokGiris.
    // Any other value, null included, gives StyleStokCikis. The column is hidden but stays in the
    // row set, so it can still be read here.
    grdStok->setContentStyle([this](int kayit, const GridColumn &) {
        return grdStok->rowSet().text(kayit, QStringLiteral("STHAR_GCKOD")) == QLatin1String("G")
                   ? QStringLiteral("StyleStokGiris")
                   : QStringLiteral("StyleStokCikis");
    });
}

void TfrmTumStokHareket::sorgula()
{
    grdStok->setRowSet(m_hizmet.tumHareketler(sorguKodu(), secilenYil()));
}

// --- TFrmStokHareketDetay ---

TFrmStokHareketDetay::TFrmStokHareketDetay(AppContext &context, const db::RowSet &rs, int kayit, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TFrmStokHareketDetay"));
    setWindowTitle(QStringLiteral("Stok Hareket Detay"));
    pencereRengi(*this, context);
    auto *yerlesim = new QVBoxLayout(this);
    auto *alanlar = new QHBoxLayout;
    auto *sol = new QFormLayout;
    auto *sag = new QFormLayout;
    alanlar->addLayout(sol);
    alanlar->addLayout(sag);
    yerlesim->addLayout(alanlar);
    const QString para = format::ParaFormati;
    struct Alan
    {
        const char *alan;
        const char *baslik;
        QString bicim; // empty: text
    };
    const auto yaz = [&](QFormLayout *form, const Alan &a) {
        QString deger;
        const QString alan = QString::fromLatin1(a.alan);
        // A null shows empty. The value "tarih" is a marker for date formatting, not a number
        // pattern.
        if (rs.isNull(kayit, alan))
            deger = QString();
        else if (a.bicim == QLatin1String("tarih"))
            deger = format::date(rs.date(kayit, alan));
        else if (!a.bicim.isEmpty())
            deger = format::number(rs.real(kayit, alan), a.bicim);
        else
            deger = rs.text(kayit, alan);
        // Each field is named "edt" plus the field, for example edtSTHAR_NF.
        auto *e = new QLineEdit(deger, this);
        e->setObjectName(QStringLiteral("edt") + alan);
        e->setReadOnly(true);
        form->addRow(QString::fromUtf8(a.baslik), e);
    };
    for (const Alan &a :
         {Alan{"STHAR_NF", "Net Fiyat", para}, Alan{"STHAR_BF", "Brüt Fiyat", para},
          Alan{"STHAR_KDV", "KDV Oranı", QStringLiteral(",0;-,0")}, Alan{"PLASIYER_KODU", "Plasiyer Kodu", {}},
          Alan{"STHAR_ACIKLAMA", "Har.Açıklama", {}}, Alan{"STHAR_HTUR", "Har.Tipi", {}}, Alan{"FISNO", "Fiş No", {}},
          Alan{"IRSALIYE_NO", "İrsaliye No", {}}, Alan{"IRSALIYE_TARIH", "İrsaliye Tarihi", QStringLiteral("tarih")}})
        yaz(sol, a);
    // The right column holds the discounts and the payment day. STHAR_SATISK1 is the value that
    // cariHareketler calculates.
    for (const Alan &a : {Alan{"STHAR_SATISK1", "Sat. İsk.1 ", para}, Alan{"STHAR_SATISK2", "Sat. İsk.2", para},
                          Alan{"STRA_SATISK3", "Sat. İsk.3", para}, Alan{"STRA_SATISK4", "Sat. İsk.4", para},
                          Alan{"STRA_SATISK5", "Sat. İsk.5", para}, Alan{"STRA_SATISK6", "Sat. İsk.6", para},
                          Alan{"STHAR_MALFISK", "Mal Fazlası İsk.", para}, Alan{"STHAR_ODEGUN", "Ödeme Günü", {}}})
        yaz(sag, a);
    auto *alt = new QHBoxLayout;
    alt->addStretch(1);
    auto *tamam = new QPushButton(QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("btnTamam"));
    alt->addWidget(tamam);
    yerlesim->addLayout(alt);
    sinir::baglan(tamam, &QPushButton::clicked, this, &QDialog::accept);
}
