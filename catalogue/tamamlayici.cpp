/*
 * Keeps complementary product groups and their member stock codes in the company database and
 * offers two dialogs over them. TamamlayiciHizmeti wraps every query and write, reading only the
 * first row set of each result. TfrmTamamlayiciUrun lists the groups returned for its stok_kodu; a
 * double click fetches that group's member codes, turns them into a quoted list, hands it to the
 * callback and closes. TfrmTamamlayici edits groups on the left and members on the right: the
 * current group row drives the member grid through detayAc. Its m_grupEkleniyor and m_uyeEkleniyor
 * flags mark "new" mode, so a save inserts instead of updating. Both dialogs load their data on
 * the first showEvent only.
 */
#include "catalogue/tamamlayici.h"

#include "app/core/context.h"
#include "app/core/utilities.h"
#include "catalogue/rehber.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "platform/sinir.h"
#include "widgets/grid.h"
#include "widgets/messages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a named input parameter of text type; the name is given as a Latin-1 C string.
db::Param metin(const char *ad, const QString &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

// Same as metin, but for an integer value carried as qint64.
db::Param tamsayi(const char *ad, qint64 deger)
{
    return {QString::fromLatin1(ad), db::Type::Integer, db::Direction::Input, deger};
}

// Moves out the first row set of the result, or returns an empty RowSet when the query produced
// none, so callers can loop over rowCount without checking.
db::RowSet ilkSonuc(db::Result &&sonuc)
{
    return sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first());
}

// Buttons are made with autoDefault off, so pressing Enter in the dialog's line edits does not
// click whichever button last had focus.
QPushButton *dugme(const char *ad, const QString &yazi, QWidget *parent)
{
    auto *b = new QPushButton(yazi, parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// --- TamamlayiciHizmeti ---

db::RowSet TamamlayiciHizmeti::gruplar(const QString &stokKodu) const
{
    // Rows of the groups query for one stock code; the product dialog reads aciklama and
    // tamamlayici_id from them.
    return ilkSonuc(m_dbSirket.execute(SqlTamamlayiciGruplari, {metin("stok_kodu", stokKodu)}));
}

QStringList TamamlayiciHizmeti::uyeler(qint64 tamamlayiciId) const
{
    // The stok_kodu of each member row, in query order; an id with no members gives an empty list.
    const db::RowSet rs = ilkSonuc(m_dbSirket.execute(SqlTamamlayiciUyeleri, {tamsayi("id", tamamlayiciId)}));
    QStringList kodlar;
    for (int r = 0; r < rs.rowCount(); ++r)
        kodlar << rs.text(r, QStringLiteral("stok_kodu"));
    return kodlar;
}

// Each code goes through TurkceHarfCevir, has its single quotes doubled and is wrapped in quotes.
// The result is joined inside parentheses with a leading space. If TurkceHarfCevir leaves them
// unchanged, AB and O'K give " ('AB','O''K')". An empty list gives " ()".
QString TamamlayiciHizmeti::aramaListesi(const QStringList &stokKodlari)
{
    QStringList parcalar;
    for (const QString &kod : stokKodlari) {
        QString k = TurkceHarfCevir(kod);
        k.replace(QLatin1Char('\''), QStringLiteral("''"));
        parcalar << QLatin1Char('\'') + k + QLatin1Char('\'');
    }
    return QStringLiteral(" (") + parcalar.join(QLatin1Char(',')) + QLatin1Char(')');
}

db::RowSet TamamlayiciHizmeti::grupListesi() const
{
    return ilkSonuc(m_dbSirket.execute(SqlTamamlayiciGrupListesi));
}

db::RowSet TamamlayiciHizmeti::detay(qint64 tamamlayiciId) const
{
    // Members and their names come from two separate queries on the same id and are joined here
    // rather than in SQL.
    const db::RowSet uyeler =
        ilkSonuc(m_dbSirket.execute(SqlTamamlayiciDetay, {tamsayi("tamamlayici_id", tamamlayiciId)}));
    const db::RowSet adlar =
        ilkSonuc(m_dbSirket.execute(SqlTamamlayiciStokAdi, {tamsayi("tamamlayici_id", tamamlayiciId)}));
    // The name of each member, found case-insensitively in the names' lookup (empty when missing).
    QHash<QString, QString> adHaritasi;
    // Keys are case-folded, so a member stored as "ab1" finds the name of "AB1"; if a code repeats
    // in the names, the later row wins.
    for (int r = 0; r < adlar.rowCount(); ++r)
        adHaritasi.insert(adlar.text(r, QStringLiteral("stok_kodu")).toCaseFolded(),
                          adlar.text(r, QStringLiteral("Stok_adi")));
    // The appendCell calls below must follow these four columns in this order, one cell each per
    // member row.
    db::RowSet sonuc({QStringLiteral("inckeyno"), QStringLiteral("tamamlayici_id"), QStringLiteral("stok_kodu"),
                      QStringLiteral("stok_adi")});
    sonuc.reserveRows(uyeler.rowCount());
    for (int r = 0; r < uyeler.rowCount(); ++r) {
        const QString kod = uyeler.text(r, QStringLiteral("stok_kodu"));
        sonuc.appendCell(uyeler.integer(r, QStringLiteral("inckeyno")));
        sonuc.appendCell(uyeler.integer(r, QStringLiteral("tamamlayici_id")));
        sonuc.appendCell(kod);
        // value() yields an empty string when no name row matched the code.
        sonuc.appendCell(adHaritasi.value(kod.toCaseFolded()));
    }
    return sonuc;
}

db::RowSet TamamlayiciHizmeti::stokAdlari(qint64 tamamlayiciId) const
{
    return ilkSonuc(m_dbSirket.execute(SqlTamamlayiciStokAdi, {tamsayi("tamamlayici_id", tamamlayiciId)}));
}

bool TamamlayiciHizmeti::grupKaydet(qint64 tamamlayiciId, const QString &aciklama)
{
    // A description of only spaces is refused with false and nothing is written; a non-blank one
    // is stored as typed, untrimmed.
    if (aciklama.trimmed().isEmpty())
        return false;
    // Id 0 means the group is new and is inserted; any other id updates that group's description.
    if (tamamlayiciId == 0)
        m_dbSirket.execute(SqlTamamlayiciGrupEkle, {metin("aciklama", aciklama)});
    else
        m_dbSirket.execute(SqlTamamlayiciGrupDegistir,
                           {metin("aciklama", aciklama), tamsayi("tamamlayici_id", tamamlayiciId)});
    return true;
}

void TamamlayiciHizmeti::grupSil(qint64 tamamlayiciId)
{
    // The members are removed before the group itself, so no member rows are left for a deleted
    // id.
    m_dbSirket.execute(SqlTamamlayiciGrupUyeleriniSil, {tamsayi("tamamlayici_id", tamamlayiciId)});
    m_dbSirket.execute(SqlTamamlayiciGrupSil, {tamsayi("tamamlayici_id", tamamlayiciId)});
}

bool TamamlayiciHizmeti::uyeKaydet(qint64 tamamlayiciId, qint64 inckeyno, const QString &stokKodu)
{
    if (stokKodu.isEmpty())
        return false;
    // A non-empty code that the stock query does not find is also refused, before anything is
    // written.
    if (ilkSonuc(m_dbSirket.execute(SqlTamamlayiciStokVar, {metin("stok_kodu", stokKodu)})).isEmpty())
        return false;
    // inckeyno 0 inserts a member into the group; otherwise only the code of that existing member
    // row is changed.
    if (inckeyno == 0)
        m_dbSirket.execute(SqlTamamlayiciUyeEkle,
                           {tamsayi("tamamlayici_id", tamamlayiciId), metin("stok_kodu", stokKodu)});
    else
        m_dbSirket.execute(SqlTamamlayiciUyeDegistir, {metin("stok_kodu", stokKodu), tamsayi("inckeyno", inckeyno)});
    return true;
}

void TamamlayiciHizmeti::uyeSil(qint64 inckeyno)
{
    m_dbSirket.execute(SqlTamamlayiciUyeSil, {tamsayi("inckeyno", inckeyno)});
}

// --- TfrmTamamlayiciUrun ---

TfrmTamamlayiciUrun::TfrmTamamlayiciUrun(db::Connection &dbSirket, std::function<void(const QString &)> ara,
                                         QWidget *parent)
    : QDialog(parent, Qt::Tool), m_hizmet(dbSirket), m_ara(std::move(ara))
{
    setObjectName(QStringLiteral("TfrmTamamlayiciUrun"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Ürün"));
    resize(420, 320);
    auto *yerlesim = new QVBoxLayout(this);
    view_kataloglar = new Grid(this);
    view_kataloglar->setObjectName(QStringLiteral("view_kataloglar"));
    // The id column is hidden but present, because the double click reads tamamlayici_id from the
    // current row.
    view_kataloglar->setColumns({gridColumn(QStringLiteral("view_kataloglaraciklama"), QStringLiteral("aciklama"),
                                            QStringLiteral("Tamamlayıcı Ürün"), 360),
                                 gridColumn(QStringLiteral("view_kataloglartamamlayici_id"),
                                            QStringLiteral("tamamlayici_id"), QStringLiteral("tamamlayici_id"), 60)
                                     .hidden()});
    view_kataloglar->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    yerlesim->addWidget(view_kataloglar);
    // A double click on a cell is the only action the dialog offers.
    sinir::baglan(view_kataloglar, &Grid::cellDoubleClicked, this, [this] { view_kataloglarDblClick(); });
}

void TfrmTamamlayiciUrun::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only the first show loads the list; later shows keep the rows already loaded.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

void TfrmTamamlayiciUrun::FormShow()
{
    // stok_kodu has to be set before the dialog is first shown, since it is read only here.
    view_kataloglar->setRowSet(m_hizmet.gruplar(stok_kodu));
}

void TfrmTamamlayiciUrun::view_kataloglarDblClick()
{
    const int kayit = view_kataloglar->currentRecord();
    // Nothing happens on an empty grid or when no row is current.
    if (view_kataloglar->rowCount() == 0 || kayit < 0)
        return;
    const QStringList uyeler =
        m_hizmet.uyeler(view_kataloglar->rowSet().integer(kayit, QStringLiteral("tamamlayici_id")));
    // A group without members leaves the dialog open and the callback uncalled.
    if (uyeler.isEmpty())
        return;
    // With no callback set the dialog is still accepted, just without passing the list on.
    if (m_ara)
        m_ara(TamamlayiciHizmeti::aramaListesi(uyeler));
    accept();
}

// --- TfrmTamamlayici ---

TfrmTamamlayici::TfrmTamamlayici(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QDialog(parent), m_context(context), m_hizmet(dbSirket)
{
    setObjectName(QStringLiteral("TfrmTamamlayici"));
    setWindowTitle(QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
    resize(1000, 560);
    auto *yerlesim = new QHBoxLayout(this);

    auto *sol = new QVBoxLayout;
    grdTamamlayici = new Grid(this);
    grdTamamlayici->setObjectName(QStringLiteral("grdTamamlayici"));
    grdTamamlayici->setColumns({gridColumn(QStringLiteral("grdTamamlayiciViewKod"), QStringLiteral("aciklama"),
                                           QStringLiteral("Tamamlayıcı Ürün Grubu"), 360)});
    grdTamamlayici->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sol->addWidget(grdTamamlayici, 1);
    auto *grupSatiri = new QHBoxLayout;
    edtAciklama = new QLineEdit(this);
    edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
    btnGrupBul = dugme("btnGrupBul", QStringLiteral("..."), this);
    grupSatiri->addWidget(edtAciklama, 1);
    grupSatiri->addWidget(btnGrupBul);
    sol->addLayout(grupSatiri);
    auto *grupDugmeleri = new QHBoxLayout;
    btnGrupEkle = dugme("btnGrupEkle", QStringLiteral("Yeni Grup"), this);
    btnGrupKaydet = dugme("btnGrupKaydet", QStringLiteral("Kaydet"), this);
    btnGrupSil = dugme("btnGrupSil", QStringLiteral("Sil"), this);
    grupDugmeleri->addWidget(btnGrupEkle);
    grupDugmeleri->addWidget(btnGrupKaydet);
    grupDugmeleri->addWidget(btnGrupSil);
    sol->addLayout(grupDugmeleri);
    // The group side and the member side share the width in the ratio 2 to 3.
    yerlesim->addLayout(sol, 2);

    auto *sag = new QVBoxLayout;
    grdDetay = new Grid(this);
    grdDetay->setObjectName(QStringLiteral("grdDetay"));
    grdDetay->setColumns({gridColumn(QStringLiteral("grdDetayViewStokKodu"), QStringLiteral("stok_kodu"),
                                     QStringLiteral("Stok Kodu"), 140),
                          gridColumn(QStringLiteral("grdDetayViewStokAdi"), QStringLiteral("stok_adi"),
                                     QStringLiteral("Stok Adi"), 320)});
    grdDetay->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sag->addWidget(grdDetay, 1);
    auto *uyeSatiri = new QHBoxLayout;
    edtStokKodu = new QLineEdit(this);
    edtStokKodu->setObjectName(QStringLiteral("edtStokKodu"));
    btnStokKoduBul = dugme("btnStokKoduBul", QStringLiteral("..."), this);
    uyeSatiri->addWidget(new QLabel(QStringLiteral("Stok Kodu"), this));
    uyeSatiri->addWidget(edtStokKodu, 1);
    uyeSatiri->addWidget(btnStokKoduBul);
    sag->addLayout(uyeSatiri);
    auto *uyeDugmeleri = new QHBoxLayout;
    btnDetayEkle = dugme("btnDetayEkle", QStringLiteral("Yeni Ürün"), this);
    btnDetayKaydet = dugme("btnDetayKaydet", QStringLiteral("Kaydet"), this);
    btnDetaySil = dugme("btnDetaySil", QStringLiteral("Sil"), this);
    uyeDugmeleri->addWidget(btnDetayEkle);
    uyeDugmeleri->addWidget(btnDetayKaydet);
    uyeDugmeleri->addWidget(btnDetaySil);
    sag->addLayout(uyeDugmeleri);
    yerlesim->addLayout(sag, 3);

    // Moving to another group leaves "new group" mode, copies its description into the edit and
    // reloads its members.
    sinir::baglan(grdTamamlayici, &Grid::currentRecordChanged, this, [this](int kayit) {
        m_grupEkleniyor = false;
        edtAciklama->setText(kayit >= 0 ? grdTamamlayici->rowSet().text(kayit, QStringLiteral("aciklama")) : QString());
        detayAc();
    });
    // Moving to another member row leaves "new member" mode and shows that row's code for editing.
    sinir::baglan(grdDetay, &Grid::currentRecordChanged, this, [this](int kayit) {
        m_uyeEkleniyor = false;
        edtStokKodu->setText(kayit >= 0 ? grdDetay->rowSet().text(kayit, QStringLiteral("stok_kodu")) : QString());
    });
    sinir::baglan(btnGrupBul, &QPushButton::clicked, this,
                  &TfrmTamamlayici::grdTamamlayiciViewKodPropertiesButtonClick);
    sinir::baglan(btnStokKoduBul, &QPushButton::clicked, this,
                  &TfrmTamamlayici::grdDetayViewStokKoduPropertiesButtonClick);
    sinir::baglan(btnGrupEkle, &QPushButton::clicked, this, &TfrmTamamlayici::btnGrupEkleClick);
    sinir::baglan(btnGrupKaydet, &QPushButton::clicked, this, &TfrmTamamlayici::btnGrupKaydetClick);
    sinir::baglan(btnGrupSil, &QPushButton::clicked, this, &TfrmTamamlayici::btnGrupSilClick);
    sinir::baglan(btnDetayEkle, &QPushButton::clicked, this, &TfrmTamamlayici::btnDetayEkleClick);
    sinir::baglan(btnDetayKaydet, &QPushButton::clicked, this, &TfrmTamamlayici::btnDetayKaydetClick);
    sinir::baglan(btnDetaySil, &QPushButton::clicked, this, &TfrmTamamlayici::btnDetaySilClick);
}

void TfrmTamamlayici::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // As in the product dialog, the group list is loaded on the first show only.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

void TfrmTamamlayici::FormShow()
{
    gruplariAc(0);
}

qint64 TfrmTamamlayici::gecerliGrup() const
{
    const int kayit = grdTamamlayici->currentRecord();
    // Returns 0 while a new group is being entered, when no row is current or the grid is empty;
    // callers treat 0 as "no saved group".
    if (m_grupEkleniyor || kayit < 0 || grdTamamlayici->rowCount() == 0)
        return 0;
    return grdTamamlayici->rowSet().integer(kayit, QStringLiteral("tamamlayici_id"));
}

void TfrmTamamlayici::gruplariAc(qint64 secilecek)
{
    // After reloading, the row whose id equals secilecek becomes current; the first row is the
    // fallback. For example, after a delete gruplariAc(0) lands on the first row unless some group
    // really has id 0.
    grdTamamlayici->setRowSet(m_hizmet.grupListesi());
    const db::RowSet &rs = grdTamamlayici->rowSet();
    for (int r = 0; r < rs.rowCount(); ++r) {
        if (rs.integer(r, QStringLiteral("tamamlayici_id")) == secilecek) {
            grdTamamlayici->setCurrentRecord(r);
            break;
        }
    }
    if (grdTamamlayici->currentRecord() < 0 && rs.rowCount() > 0)
        grdTamamlayici->setCurrentRecord(0);
    // The description and members are set here directly instead of being left to the
    // currentRecordChanged handler.
    m_grupEkleniyor = false;
    const int kayit = grdTamamlayici->currentRecord();
    edtAciklama->setText(kayit >= 0 ? rs.text(kayit, QStringLiteral("aciklama")) : QString());
    detayAc();
}

void TfrmTamamlayici::detayAc()
{
    // While a new group is being entered gecerliGrup gives 0, so the member grid shows the rows
    // for id 0.
    grdDetay->setRowSet(m_hizmet.detay(gecerliGrup()));
    m_uyeEkleniyor = false;
    const int kayit = grdDetay->currentRecord();
    edtStokKodu->setText(kayit >= 0 ? grdDetay->rowSet().text(kayit, QStringLiteral("stok_kodu")) : QString());
}

void TfrmTamamlayici::grdTamamlayiciViewKodPropertiesButtonClick()
{
    QString kod;
    // The picker returns the chosen code through kod; an empty kod means nothing was picked.
    TRehber::RehberCreate(m_context, rbTamamlayici, false, kod);
    if (kod.isEmpty())
        return;
    // The code is located in the group list: case-insensitive, a partial match.
    const db::RowSet &rs = grdTamamlayici->rowSet();
    for (int r = 0; r < rs.rowCount(); ++r) {
        // The first row whose id text starts with the code wins; with ids 12 and 1 in that order,
        // "1" selects 12. No match leaves the selection as it was.
        if (rs.text(r, QStringLiteral("tamamlayici_id")).startsWith(kod, Qt::CaseInsensitive)) {
            grdTamamlayici->setCurrentRecord(r);
            return;
        }
    }
}

void TfrmTamamlayici::grdDetayViewStokKoduPropertiesButtonClick()
{
    QString kod;
    // Only puts the picked code into the edit; nothing is saved until the member Kaydet button.
    TRehber::RehberCreate(m_context, rbStok, false, kod);
    if (!kod.isEmpty())
        edtStokKodu->setText(kod);
}

void TfrmTamamlayici::btnGrupEkleClick()
{
    // Enters "new group" mode and empties the member grid by loading the members of id 0.
    m_grupEkleniyor = true;
    edtAciklama->clear();
    edtAciklama->setFocus();
    grdDetay->setRowSet(m_hizmet.detay(0));
}

void TfrmTamamlayici::btnGrupKaydetClick()
{
    const qint64 id = gecerliGrup();
    // Outside "new group" mode a save needs a selected group, otherwise the click does nothing.
    if (!m_grupEkleniyor && id == 0)
        return;
    if (!m_hizmet.grupKaydet(id, edtAciklama->text()))
        return; // a group without a name is refused silently; the edit keeps it
    if (id != 0) {
        // An edited group is reselected by its own id after the reload.
        gruplariAc(id);
        return;
    }
    // The new group is the one with the highest number.
    qint64 yeni = 0;
    const db::RowSet gruplar = m_hizmet.grupListesi();
    // With ids 3, 7 and 5 in the list, yeni becomes 7 and that group is selected.
    for (int r = 0; r < gruplar.rowCount(); ++r)
        yeni = qMax(yeni, gruplar.integer(r, QStringLiteral("tamamlayici_id")));
    gruplariAc(yeni);
}

void TfrmTamamlayici::btnGrupSilClick()
{
    const qint64 id = gecerliGrup();
    // A delete needs a saved group and a yes to the question; the list is then reopened on its
    // first row.
    if (id == 0 || !SorguGoster(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return;
    m_hizmet.grupSil(id);
    gruplariAc(0);
}

void TfrmTamamlayici::btnDetayEkleClick()
{
    // Members can only be added to a saved group, so this also refuses while a new group's
    // description is still unsaved.
    if (gecerliGrup() == 0) {
        MesajGoster(QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), MesajDikkat);
        return;
    }
    m_uyeEkleniyor = true;
    edtStokKodu->clear();
    edtStokKodu->setFocus();
}

void TfrmTamamlayici::btnDetayKaydetClick()
{
    const qint64 grup = gecerliGrup();
    if (grup == 0) {
        MesajGoster(QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız..."), MesajDikkat);
        return;
    }
    const int kayit = grdDetay->currentRecord();
    qint64 inckeyno = 0;
    // Outside "new member" mode the save updates the current member row, identified by its
    // inckeyno; with no row current it does nothing.
    if (!m_uyeEkleniyor) {
        if (kayit < 0 || grdDetay->rowCount() == 0)
            return;
        inckeyno = grdDetay->rowSet().integer(kayit, QStringLiteral("inckeyno"));
    }
    // The code is trimmed before the empty and existence checks in uyeKaydet.
    if (!m_hizmet.uyeKaydet(grup, inckeyno, edtStokKodu->text().trimmed()))
        return; // empty or unknown code: refused silently, the edit keeps it
    detayAc();
}

void TfrmTamamlayici::btnDetaySilClick()
{
    const int kayit = grdDetay->currentRecord();
    // Nothing is deleted in "new member" mode or when no member row is current.
    if (m_uyeEkleniyor || kayit < 0 || grdDetay->rowCount() == 0)
        return;
    if (!SorguGoster(QStringLiteral("Kayıt silinecek eminmisiniz....")))
        return;
    m_hizmet.uyeSil(grdDetay->rowSet().integer(kayit, QStringLiteral("inckeyno")));
    // The member grid is reloaded so the deleted row disappears and the edit shows the new current
    // row.
    detayAc();
}
