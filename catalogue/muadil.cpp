/*
 * Holds the SQL calls for muadil groups (MuadilHizmeti) and the two windows built on them.
 * TfrmMuadilSiparis shows one group's products through MuadilModeli, takes a quantity per row in
 * MuadilCizici's spin box and sends one row to the basket from the "+" cell, closing as accepted
 * when the add succeeds. TfrmStokMuadil searches products by text, brand and muadil id, puts the
 * selected rows into a new group or takes them out of theirs, and then searches again. Both
 * windows build their contents in FormShow, which showEvent runs only on the first show, so
 * TfrmMuadilSiparis's fields (group id, column flags, captions) must be set before it is shown.
 */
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

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <array>
#include <functional>
#include <vector>

namespace {

// Builds an input text parameter; the name is taken as Latin-1.
db::Param metin(const char *ad, const QString &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

// Builds an input integer parameter, used for quantities, terminal number and group number.
db::Param tamsayi(const char *ad, qint64 deger)
{
    return {QString::fromLatin1(ad), db::Type::Integer, db::Direction::Input, deger};
}

// The first row set of a result, moved out; a statement that returns no row sets gives an empty
// RowSet, so callers read zero rows.
db::RowSet ilkSonuc(db::Result &&sonuc)
{
    return sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first());
}

// Upper-case typing, as the editor's criteria are stored.
void buyukHarf(QLineEdit *edit)
{
    // textEdited fires only on user edits, so the setText here does not trigger it again; the
    // cursor is put back because setText moves it to the end.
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
    // The group's rows are read for the user's account code, the group id and whether the user is
    // a plasiyer.
    const TProgramUser &u = m_context.user();
    return ilkSonuc(m_dbSirket.execute(
        SqlMuadilStok, {metin("CARIKOD", u.CariKodu),
                        metin("MUADILID", muadilId),
                        {QStringLiteral("ISPLASIYER"), db::Type::Boolean, db::Direction::Input, u.plasiyer()}}));
}

// The multiple check comes first: quantity 5 with minimum 4 gives 5 % 4 = 1, KatDegil; 8 gives 0
// and passes on to Eklendi; 0 passes the multiple check and is Eksik.
MuadilHizmeti::Ekleme MuadilHizmeti::miktarDenetle(qint64 miktar, qint64 minimum)
{
    // A minimum of 0 or less sets no multiple (the division would be undefined).
    if (minimum > 0 && miktar % minimum > 0)
        return Ekleme::KatDegil;
    // Reached for any quantity below 1, including with a minimum of 0, where 0 gives Eksik and 3
    // gives Eklendi.
    if (miktar < 1)
        return Ekleme::Eksik;
    return Ekleme::Eklendi;
}

// Nothing is written unless the quantity passes miktarDenetle; the denial is returned as is so the
// window can react.
MuadilHizmeti::Ekleme MuadilHizmeti::sepeteEkle(const QString &stokKodu, qint64 miktar, qint64 minimum)
{
    const Ekleme denetim = miktarDenetle(miktar, minimum);
    if (denetim != Ekleme::Eklendi)
        return denetim;
    const TProgramUser &u = m_context.user();
    // The record id is the plasiyer code for a plasiyer, else the account code; the pocket
    // discount, special price flag and note are sent as 0, 0 and empty.
    m_dbSirket.execute(SqlMuadilSepeteEkle,
                       {metin("cari_kodu", u.CariKodu), metin("stok_kodu", stokKodu), tamsayi("miktar", miktar),
                        metin("plasiyermi", u.Plasiyermi), metin("plasiyer_kodu", u.PlasiyerKodu),
                        tamsayi("terminal_no", u.TerninalNo), tamsayi("cep_isk", 0),
                        metin("kayit_id", u.plasiyer() ? u.PlasiyerKodu : u.CariKodu), metin("sp_not", QString()),
                        tamsayi("OZELFIYAT", 0)});
    // Eklendi is returned once execute comes back; the statement's result is not read.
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

// The new group number comes from SqlYeniMuadilNo; an empty or null answer gives 0, and that 0 is
// used for every product and returned.
qint64 MuadilHizmeti::muadilYap(const QStringList &stokKodlari)
{
    const db::RowSet rs = ilkSonuc(m_dbSirket.execute(SqlYeniMuadilNo));
    const qint64 yeni = rs.isEmpty() || rs.isNull(0, 0) ? 0 : rs.integer(0, 0);
    // Each product is its own statement: a failure leaves those before it in the new group.
    for (const QString &kod : stokKodlari)
        m_dbSirket.execute(SqlMuadilYap, {tamsayi("MUID", yeni), metin("KOD", kod)});
    return yeni;
}

// One statement per product, as in muadilYap; an empty list runs nothing.
void MuadilHizmeti::muadildenCikar(const QStringList &stokKodlari)
{
    for (const QString &kod : stokKodlari)
        m_dbSirket.execute(SqlMuadildenCikar, {metin("KOD", kod)});
}

// --- TfrmMuadilSiparis ---

// The rows of the group as the procedure gave them, and the quantity typed on each.
class MuadilModeli : public QAbstractTableModel
{
public:
    // Captions are indexed by column number, so their order must follow TfrmMuadilSiparis's column
    // constants; the last one is left empty for the add button column.
    explicit MuadilModeli(QObject *parent)
        : QAbstractTableModel(parent), m_durumSimgeleri(StokDurumSimgeleri()),
          m_resimSimgesi(aramaSimgesi(QStringLiteral("resim")))
    {
        m_basliklar = {QStringLiteral("Resim"),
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
        // -1 marks a column with no field of the row set; alan() and its readers turn it into
        // empty text or 0.
        m_alanlar.fill(-1);
    }

    // A new fill: the rows are taken as they are (no copy) and every quantity starts at 0.
    void doldur(db::RowSet satirlar)
    {
        using S = TfrmMuadilSiparis;
        // The reset brackets the swap of rows and quantities so views drop any open editor and
        // re-read every row.
        beginResetModel();
        m_satirlar = std::move(satirlar);
        static const std::initializer_list<std::pair<int, const char *>> alanlar = {
            {S::Resim, "IMG"},
            {S::StokKodu, "STOK_KODU"},
            {S::StokAdi, "STOK_ADI"},
            {S::Marka, "MARKA"},
            {S::UreticiKodu, "URETICI_KODU"},
            {S::MinSiparis, "br1_payda"},
            {S::KoliAdet, "br2_payda"},
            {S::StokDurum, "STOK_DURUM"},
            {S::Durum1, "STOK_DURUM1"},
            {S::Durum2, "STOK_DURUM2"},
            {S::Bakiye, "STOK_BAKIYE"},
            {S::Bakiye1, "STOK_BAKIYE1"},
            {S::Bakiye2, "STOK_BAKIYE2"},
            {S::NetMaliyet, "NETMALIYET"},
            {S::KDVNetMaliyet, "KDVNETMALIYET"}};
        m_alanlar.fill(-1);
        // Columns whose field name is looked up each fill; Miktar and Ekle have no field and stay
        // -1.
        for (const auto &[sutun, alan] : alanlar)
            m_alanlar[sutun] = m_satirlar.column(QLatin1String(alan));
        // One quantity per row, all 0, so miktar() and setData stay within the rows.
        m_miktarlar.assign(size_t(m_satirlar.rowCount()), 0);
        endResetModel();
    }

    // A flat table: children of a valid index have no rows or columns.
    int rowCount(const QModelIndex &ust = {}) const override { return ust.isValid() ? 0 : m_satirlar.rowCount(); }
    int columnCount(const QModelIndex &ust = {}) const override
    {
        return ust.isValid() ? 0 : TfrmMuadilSiparis::SutunSayisi;
    }

    qint64 miktar(int satir) const
    {
        // Rows outside the quantity list read 0, which is what the add handler then checks.
        return satir >= 0 && size_t(satir) < m_miktarlar.size() ? m_miktarlar[size_t(satir)] : 0;
    }

    // The cell's value as the procedure gave it (the quantity as typed; the picture flag as text).
    QVariant deger(int satir, int sutun) const
    {
        using S = TfrmMuadilSiparis;
        if (satir < 0 || satir >= m_satirlar.rowCount())
            return {};
        switch (sutun) {
        case S::Miktar:
            return miktar(satir);
        case S::Resim:
            return QString::number(tamSayi(satir, sutun));
        case S::MinSiparis:
        case S::KoliAdet:
            return tamSayi(satir, sutun);
        case S::Bakiye:
        case S::Bakiye1:
        case S::Bakiye2:
        case S::NetMaliyet:
        case S::KDVNetMaliyet:
            return gercek(satir, sutun);
        case S::Ekle:
            return {};
        default:
            return yazi(satir, sutun);
        }
    }

    QString metin(int satir, int sutun) const
    {
        using S = TfrmMuadilSiparis;
        // Counts and balances share this pattern via format::number; the two costs use
        // format::ParaFormati instead.
        static const QString sayiBicimi = QStringLiteral(",0;-,0");
        switch (sutun) {
        case S::StokKodu:
        case S::StokAdi:
        case S::Marka:
        case S::UreticiKodu:
            return yazi(satir, sutun);
        case S::MinSiparis:
        case S::KoliAdet:
            return format::number(double(tamSayi(satir, sutun)), sayiBicimi);
        case S::Bakiye:
        case S::Bakiye1:
        case S::Bakiye2:
            return format::number(gercek(satir, sutun), sayiBicimi);
        case S::NetMaliyet:
        case S::KDVNetMaliyet:
            return format::number(gercek(satir, sutun), format::ParaFormati);
        case S::Miktar:
            return QString::number(miktar(satir));
        default:
            return {};
        }
    }

    QVariant data(const QModelIndex &index, int rol) const override
    {
        using S = TfrmMuadilSiparis;
        if (!index.isValid() || index.row() >= m_satirlar.rowCount())
            return {};
        const int satir = index.row();
        const int sutun = index.column();
        switch (rol) {
        // The picture, status and add cells show no text: they are drawn by icon or by
        // MuadilCizici.
        case Qt::DisplayRole:
            return sutun == S::Resim || durumSutunu(sutun) || sutun == S::Ekle ? QVariant()
                                                                               : QVariant(metin(satir, sutun));
        case Qt::EditRole:
            // The quantity is handed to the editor as an int so the spin box can take it; other
            // columns give their display text.
            return sutun == S::Miktar ? QVariant(int(miktar(satir))) : QVariant(metin(satir, sutun));
        case Qt::UserRole:
            return deger(satir, sutun);
        case Qt::DecorationRole:
            if (sutun == S::Resim)
                return tamSayi(satir, sutun) == 1 ? QVariant(m_resimSimgesi) : QVariant();
            if (durumSutunu(sutun))
                return m_durumSimgeleri.value(yazi(satir, sutun));
            return {};
        case Qt::ToolTipRole:
            if (durumSutunu(sutun))
                return StokDurumuIpucu(yazi(satir, sutun));
            return sutun == S::Ekle ? QVariant(QStringLiteral("Sepete Ekle")) : QVariant();
        case Qt::BackgroundRole:
        case Qt::ForegroundRole: {
            if (!bakiyeSutunu(sutun))
                return {};
            // In stock: light green with black text; otherwise red with white text.
            const bool var = gercek(satir, sutun) > 0;
            if (rol == Qt::BackgroundRole)
                return QBrush(var ? QColor(121, 255, 121) : QColor(255, 91, 91));
            return QBrush(var ? QColor(Qt::black) : QColor(Qt::white));
        }
        case Qt::TextAlignmentRole:
            if (sutun == S::MinSiparis || sutun == S::KoliAdet || durumSutunu(sutun))
                return int(Qt::AlignCenter);
            if (bakiyeSutunu(sutun) || sutun == S::NetMaliyet || sutun == S::KDVNetMaliyet || sutun == S::Miktar)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    bool setData(const QModelIndex &index, const QVariant &deger, int rol) override
    {
        // Only an EditRole write to the quantity column of an existing row is taken; anything else
        // is refused with false.
        if (!index.isValid() || index.column() != TfrmMuadilSiparis::Miktar || rol != Qt::EditRole ||
            size_t(index.row()) >= m_miktarlar.size())
            return false;
        // Negative input is kept at 0: -3 is stored as 0.
        m_miktarlar[size_t(index.row())] = qMax<qint64>(0, deger.toLongLong());
        // DisplayRole, EditRole and UserRole are all reported because the quantity feeds all
        // three.
        Q_EMIT dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, Qt::UserRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid())
            return Qt::NoItemFlags;
        // The quantity is the only data cell that edits; the add button is pressed in its cell.
        if (index.column() == TfrmMuadilSiparis::Miktar)
            return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override
    {
        // Captions answer only for horizontal display on known columns; anything else goes to the
        // base class.
        if (yon == Qt::Horizontal && rol == Qt::DisplayRole && bolum >= 0 && bolum < m_basliklar.size())
            return m_basliklar.at(bolum);
        return QAbstractTableModel::headerData(bolum, yon, rol);
    }

    // Used by FormShow to put the balance captions it is given in place of the built-in ones.
    bool setHeaderData(int bolum, Qt::Orientation yon, const QVariant &deger, int rol = Qt::DisplayRole) override
    {
        if (yon != Qt::Horizontal || rol != Qt::DisplayRole || bolum < 0 || bolum >= m_basliklar.size())
            return false;
        m_basliklar[bolum] = deger.toString();
        Q_EMIT headerDataChanged(yon, bolum, bolum);
        return true;
    }

private:
    static bool durumSutunu(int sutun)
    {
        return sutun == TfrmMuadilSiparis::StokDurum || sutun == TfrmMuadilSiparis::Durum1 ||
               sutun == TfrmMuadilSiparis::Durum2;
    }
    static bool bakiyeSutunu(int sutun)
    {
        return sutun == TfrmMuadilSiparis::Bakiye || sutun == TfrmMuadilSiparis::Bakiye1 ||
               sutun == TfrmMuadilSiparis::Bakiye2;
    }
    // Any column beyond the map, or a negative one, reads as having no field.
    int alan(int sutun) const { return sutun >= 0 && sutun < int(m_alanlar.size()) ? m_alanlar[size_t(sutun)] : -1; }
    QString yazi(int satir, int sutun) const
    {
        const int a = alan(sutun);
        return a < 0 ? QString() : m_satirlar.text(satir, a);
    }
    qint64 tamSayi(int satir, int sutun) const
    {
        const int a = alan(sutun);
        return a < 0 ? 0 : m_satirlar.integer(satir, a);
    }
    double gercek(int satir, int sutun) const
    {
        const int a = alan(sutun);
        return a < 0 ? 0.0 : m_satirlar.real(satir, a);
    }

    db::RowSet m_satirlar;
    std::array<int, TfrmMuadilSiparis::SutunSayisi> m_alanlar{};
    std::vector<qint64> m_miktarlar;
    QStringList m_basliklar;
    QHash<QString, QIcon> m_durumSimgeleri;
    QIcon m_resimSimgesi;
};

namespace {

// The quantity cell's spin box, and the add button drawn in every row's last cell.
class MuadilCizici : public QStyledItemDelegate
{
public:
    MuadilCizici(QObject *parent, std::function<void(int satir)> ekle)
        : QStyledItemDelegate(parent), m_ekle(std::move(ekle))
    {
    }

    // Only the quantity column gets the spin box; other columns use the default editor, though
    // flags() lets no other column edit.
    QWidget *createEditor(QWidget *ust, const QStyleOptionViewItem &secenek, const QModelIndex &index) const override
    {
        if (index.column() != TfrmMuadilSiparis::Miktar)
            return QStyledItemDelegate::createEditor(ust, secenek, index);
        auto *kutu = new QSpinBox(ust);
        kutu->setObjectName(QStringLiteral("grdMuadilViewColumnMiktar"));
        kutu->setAutoFillBackground(true); // the cell's own text stays under it
        // The quantity cannot go below 0 or above 999999 from the box, matching setData's lower
        // limit.
        kutu->setRange(0, 999999);
        kutu->setFrame(false);
        kutu->setAlignment(Qt::AlignRight);
        // What is typed is the row's quantity at once: the add button reads it without the box
        // having to be closed first.
        auto *cizici = const_cast<MuadilCizici *>(this);
        // Each value change commits into the model through setModelData, so the row's quantity is
        // current while the box is still open.
        sinir::baglan(kutu, &QSpinBox::valueChanged, cizici, [cizici, kutu] { Q_EMIT cizici->commitData(kutu); });
        return kutu;
    }

    void paint(QPainter *ressam, const QStyleOptionViewItem &secenek, const QModelIndex &index) const override
    {
        if (index.column() != TfrmMuadilSiparis::Ekle) {
            QStyledItemDelegate::paint(ressam, secenek, index);
            return;
        }
        // The base paint draws background and selection; the button is then drawn over it with a
        // small inset.
        QStyledItemDelegate::paint(ressam, secenek, index); // the cell's background and selection
        const QWidget *widget = secenek.widget;
        QStyle *stil = widget ? widget->style() : QApplication::style();
        QStyleOptionButton dugme;
        dugme.initFrom(widget);
        dugme.rect = secenek.rect.adjusted(3, 2, -3, -2);
        dugme.text = QStringLiteral("+");
        dugme.state = QStyle::State_Enabled | QStyle::State_Raised;
        // The button looks pressed only for the cell on which the left button went down and has
        // not yet been released.
        if (m_basili == QPersistentModelIndex(index))
            dugme.state = QStyle::State_Enabled | QStyle::State_Sunken;
        stil->drawControl(QStyle::CE_PushButton, &dugme, ressam, widget);
    }

    bool editorEvent(QEvent *olay, QAbstractItemModel *model, const QStyleOptionViewItem &secenek,
                     const QModelIndex &index) override
    {
        if (index.column() != TfrmMuadilSiparis::Ekle)
            return QStyledItemDelegate::editorEvent(olay, model, secenek, index);
        switch (olay->type()) {
        // A left press only marks the cell; the action waits for the release.
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent *>(olay)->button() == Qt::LeftButton)
                m_basili = index;
            return false; // the view makes the cell current
        case QEvent::MouseButtonRelease: {
            const auto *fare = static_cast<QMouseEvent *>(olay);
            // The add runs only if the release is on the same cell, with the left button, inside
            // the cell: pressing and moving off cancels.
            const bool basildi = m_basili == QPersistentModelIndex(index) && fare->button() == Qt::LeftButton &&
                                 secenek.rect.contains(fare->position().toPoint());
            // Cleared on every release so a later release elsewhere cannot fire an old press.
            m_basili = QPersistentModelIndex();
            if (basildi)
                m_ekle(index.row());
            return basildi;
        }
        case QEvent::KeyPress: {
            const int tus = static_cast<QKeyEvent *>(olay)->key();
            // Space, Return and Enter on the add cell act like a click; other keys go on to the
            // view.
            if (tus != Qt::Key_Space && tus != Qt::Key_Return && tus != Qt::Key_Enter)
                return false;
            m_ekle(index.row());
            return true;
        }
        default:
            return false;
        }
    }

private:
    std::function<void(int satir)> m_ekle;
    QPersistentModelIndex m_basili;
};

} // namespace

TfrmMuadilSiparis::TfrmMuadilSiparis(AppContext &context, db::Connection &dbSirket, QWidget *parent)
    : QDialog(parent), m_context(context), m_hizmet(context, dbSirket), m_model(new MuadilModeli(this))
{
    setObjectName(QStringLiteral("TfrmMuadilSiparis"));
    setWindowTitle(QStringLiteral("Muadil"));
    resize(1280, 420);
    auto *yerlesim = new QVBoxLayout(this);
    grdMuadilView = new QTableView(this);
    grdMuadilView->setObjectName(QStringLiteral("grdMuadilView"));
    grdMuadilView->setModel(m_model);
    // The callback first makes the row's add cell current, because the button handler reads the
    // row from the current index.
    grdMuadilView->setItemDelegate(new MuadilCizici(grdMuadilView, [this](int satir) {
        grdMuadilView->setCurrentIndex(m_model->index(satir, Ekle));
        grdMuadilViewColumnEklePropertiesButtonClick();
    }));
    grdMuadilView->verticalHeader()->hide();
    grdMuadilView->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMuadilView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only the quantity cell edits: entered, typed into, or clicked.
    grdMuadilView->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                                   QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    grdMuadilView->setSortingEnabled(false);
    grdMuadilView->setContextMenuPolicy(Qt::CustomContextMenu);
    // Starting widths; FormShow later widens any visible column whose caption does not fit.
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

    // The context menu of the grid; its first action can be hidden by fStokHareketVisible in
    // FormShow.
    ppStokHareket = new QMenu(this);
    ppStokHareket->setObjectName(QStringLiteral("ppStokHareket"));
    QAction *hareket = ppStokHareket->addAction(QStringLiteral("Stok Hareket"));
    hareket->setObjectName(QStringLiteral("mmStokHareket"));
    QAction *cari = ppStokHareket->addAction(QStringLiteral("Cari Bazda Stok Hareket"));
    cari->setObjectName(QStringLiteral("CariBazdaStokHareket1"));

    sinir::baglan(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
    sinir::baglan(grdMuadilView, &QAbstractItemView::doubleClicked, this,
                  [this](const QModelIndex &index) { grdMuadilViewCellDblClick(index.row(), index.column()); });
    sinir::baglan(hareket, &QAction::triggered, this, &TfrmMuadilSiparis::mmStokHareketClick);
    sinir::baglan(cari, &QAction::triggered, this, &TfrmMuadilSiparis::CariBazdaStokHareket1Click);
    sinir::baglan(grdMuadilView, &QWidget::customContextMenuRequested, this,
                  [this](const QPoint &yer) { ppStokHareket->popup(grdMuadilView->viewport()->mapToGlobal(yer)); });
}

TfrmMuadilSiparis::~TfrmMuadilSiparis() = default;

void TfrmMuadilSiparis::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs once, on the first show; later shows keep the rows and quantities as they are.
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

int TfrmMuadilSiparis::satirSayisi() const
{
    return m_model->rowCount();
}

qint64 TfrmMuadilSiparis::miktar(int satir) const
{
    return m_model->miktar(satir);
}

void TfrmMuadilSiparis::FormShow()
{
    // The quantities typed before go with their rows (and an open quantity box with the reset).
    m_model->doldur(m_hizmet.grupUrunleri(fMuadilID));
    // The first row is made current on the code column, which is not editable, so no spin box
    // opens on show.
    if (m_model->rowCount() > 0)
        grdMuadilView->setCurrentIndex(m_model->index(0, StokKodu));

    // Status and balance columns follow fKolonlar and the box quantity column follows
    // fKoliAdetVisible; other columns are never hidden here.
    const auto sutunGoster = [this](int sutun, bool gorunur) { grdMuadilView->setColumnHidden(sutun, !gorunur); };
    sutunGoster(StokDurum, fKolonlar.stokDurumu);
    sutunGoster(Durum1, fKolonlar.stokDurumu1);
    sutunGoster(Durum2, fKolonlar.stokDurumu2);
    sutunGoster(Bakiye, fKolonlar.bakiye);
    sutunGoster(Bakiye1, fKolonlar.bakiye1);
    sutunGoster(Bakiye2, fKolonlar.bakiye2);
    sutunGoster(KoliAdet, fKoliAdetVisible);
    const auto baslik = [this](int sutun, const QString &metinDegeri) {
        m_model->setHeaderData(sutun, Qt::Horizontal, metinDegeri);
    };
    baslik(Bakiye, fKolonlar.bakiyeBasligi);
    baslik(Bakiye1, fKolonlar.bakiye1Basligi);
    baslik(Bakiye2, fKolonlar.bakiye2Basligi);
    // Every caption whole: a column is at least as wide as its caption.
    const QFontMetrics olcu(grdMuadilView->horizontalHeader()->font());
    for (int sutun = 0; sutun < SutunSayisi; ++sutun) {
        // The caption width plus 24 for padding: a caption 80 pixels wide asks for 104, and only a
        // narrower visible column is widened.
        const int gerekli = olcu.horizontalAdvance(m_model->headerData(sutun, Qt::Horizontal).toString()) + 24;
        if (!grdMuadilView->isColumnHidden(sutun) && grdMuadilView->columnWidth(sutun) < gerekli)
            grdMuadilView->setColumnWidth(sutun, gerekli);
    }
    // The action is found by its object name, set in the constructor; renaming one breaks the
    // other.
    ppStokHareket->findChild<QAction *>(QStringLiteral("mmStokHareket"))->setVisible(fStokHareketVisible);
}

qint64 TfrmMuadilSiparis::hucreSayisi(int satir, int sutun) const
{
    // The cell's model value as a number; the picture flag's text is parsed, and non-numeric text
    // gives 0.
    return m_model->deger(satir, sutun).toLongLong();
}

QString TfrmMuadilSiparis::hucreMetni(int satir, int sutun) const
{
    return m_model->deger(satir, sutun).toString();
}

void TfrmMuadilSiparis::grdMuadilViewCellDblClick(int satir, int sutun)
{
    // Only the picture column of an existing row reacts to a double click.
    if (sutun != Resim || satir < 0 || satir >= m_model->rowCount())
        return;
    if (hucreMetni(satir, Resim) != QLatin1String("1"))
        return;
    // Without a product window service the double click does nothing.
    if (UrunPencereleriHizmeti *pencereler = m_context.hizmetler().bul<UrunPencereleriHizmeti>())
        pencereler->resimGoster(hucreMetni(satir, StokKodu), hucreMetni(satir, StokAdi), nullptr, -1);
}

void TfrmMuadilSiparis::grdMuadilViewColumnEklePropertiesButtonClick()
{
    // The row is the current index's row, set just before by the delegate's callback when the "+"
    // is used.
    const int satir = grdMuadilView->currentIndex().row();
    if (satir < 0 || satir >= m_model->rowCount())
        return;
    // The typed quantity and the row's minimum order are read from the model, so miktarDenetle's
    // worked cases apply: 6 with a minimum of 4 returns KatDegil.
    const qint64 adet = hucreSayisi(satir, Miktar);
    const qint64 minimum = hucreSayisi(satir, MinSiparis);
    const QString kod = hucreMetni(satir, StokKodu);
    // Goes back to the row's quantity cell, opens its editor and gives it focus so the user can
    // correct the amount.
    const auto miktaraDon = [this, satir] {
        const QModelIndex hucre = m_model->index(satir, Miktar);
        grdMuadilView->setCurrentIndex(hucre);
        grdMuadilView->edit(hucre);
        if (QWidget *kutu = grdMuadilView->indexWidget(hucre))
            kutu->setFocus();
    };
    switch (m_hizmet.sepeteEkle(kod, adet, minimum)) {
    case MuadilHizmeti::Ekleme::KatDegil:
        miktaraDon();
        MesajGoster(QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda"), MesajDikkat);
        return;
    case MuadilHizmeti::Ekleme::Eksik:
        miktaraDon();
        return;
    case MuadilHizmeti::Ekleme::Eklendi:
        // A successful add closes the window as accepted; the caller can tell it from a Kapat,
        // which rejects.
        accept();
        return;
    }
}

void TfrmMuadilSiparis::mmStokHareketClick()
{
    const int satir = grdMuadilView->currentIndex().row();
    UrunPencereleriHizmeti *pencereler = m_context.hizmetler().bul<UrunPencereleriHizmeti>();
    // Needs a current row and the product window service; with either missing the action does
    // nothing.
    if (satir >= 0 && pencereler)
        pencereler->stokHareket(hucreMetni(satir, StokKodu));
}

void TfrmMuadilSiparis::CariBazdaStokHareket1Click()
{
    const int satir = grdMuadilView->currentIndex().row();
    UrunPencereleriHizmeti *pencereler = m_context.hizmetler().bul<UrunPencereleriHizmeti>();
    // Same rule as Stok Hareket, but asks the service for the movement by account.
    if (satir >= 0 && pencereler)
        pencereler->cariStokHareket(hucreMetni(satir, StokKodu));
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
    // Both typed criteria are upper-cased as they are typed; the brand comes from the list and is
    // not.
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
    // Several rows can be chosen at once, as grouping and ungrouping act on the whole selection.
    grdMuadil->tableView()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The grid is read-only; all changes go through the context menu.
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
    // The picture column is set up by ResimKolonunuAyarla, and its width is set to 40 again after
    // that call so 40 is what holds.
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
    // Five KOD_n columns, then eight KULLnS columns, each 60 wide.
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
    // An empty first item stands for no brand; btnSHBulClick sends an empty brand when it or
    // nothing is selected.
    cmbMarka->addItem(QString());
    const db::RowSet markalar = m_hizmet.markalar();
    for (int r = 0; r < markalar.rowCount(); ++r)
        cmbMarka->addItem(markalar.text(r, QStringLiteral("MARKA")));
    // The first search runs with empty criteria as soon as the grid is built.
    btnSHBulClick();
}

void TfrmStokMuadil::btnSHBulClick()
{
    // Index 0 (the empty item) and -1 both give an empty brand; any other index sends the item's
    // text.
    const QString marka = cmbMarka->currentIndex() > 0 ? cmbMarka->currentText() : QString();
    grdMuadil->setRowSet(m_hizmet.urunler(edtHizli2->text(), marka, edtMuadil->text()));
}

QStringList TfrmStokMuadil::seciliKodlar() const
{
    QStringList kodlar;
    // Each selected view row is mapped through recordOfRow to its record, so the codes match the
    // row set even if the grid's rows are in another order.
    const QModelIndexList satirlar = grdMuadil->tableView()->selectionModel()->selectedRows();
    for (const QModelIndex &i : satirlar)
        kodlar << grdMuadil->rowSet().text(grdMuadil->model()->recordOfRow(i.row()), QStringLiteral("STOK_KODU"));
    return kodlar;
}

void TfrmStokMuadil::mmSecilenMuadilClick()
{
    const QStringList kodlar = seciliKodlar();
    // An empty selection does nothing, and nothing is changed unless the user confirms.
    if (kodlar.isEmpty() || !SorguGoster(QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz")))
        return;
    // The new group number is not shown; the search that follows shows it in the Muadil ID column.
    m_hizmet.muadilYap(kodlar);
    MesajGoster(QStringLiteral("Seçilen stoklar muadil yapıldı.."), MesajOlumlu);
    btnSHBulClick();
}

void TfrmStokMuadil::SeilenleriMuadildenkar1Click()
{
    const QStringList kodlar = seciliKodlar();
    if (kodlar.isEmpty() || !SorguGoster(QStringLiteral("Seçili stoklar muadillikten çıkarılacak eminmisiniz")))
        return;
    // Each selected product is taken out of its group by its own statement, then the list is
    // searched again.
    m_hizmet.muadildenCikar(kodlar);
    MesajGoster(QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."), MesajOlumlu);
    btnSHBulClick();
}

void TfrmStokMuadil::ExceleAktar1Click()
{
    // Exports the grid as it stands, with the current search's rows.
    SaveToExcel(*grdMuadil);
}
