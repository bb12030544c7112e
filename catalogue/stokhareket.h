#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class AppContext;
class Grid;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace db {
class Connection;
class RowSet;
} // namespace db

// A product's stock movements in one fiscal year: all of them, or those with the current customer;
// the fiscal years (each its company database) and the product's previous code.
inline const QString SqlStokYillari = QStringLiteral("SELECT SIRKET,YIL FROM TB_STOKTABLO ORDER BY YIL DESC");
inline const QString SqlOncekiKod = QStringLiteral("SELECT ONCEKI_KOD FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU");
inline const QString SqlStokAdi = QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU = :STKODU");
inline const QString SqlCariStokHareket =
    QStringLiteral("EXEC ap_GetCariStokHareket :STOKKODU,:CARIKOD,:YIL,:PLASIYERKODU");
inline const QString SqlTumStokHareket =
    QStringLiteral("EXEC ap_GetStokHareket :STOKKODU,:SUBEKODU,:YIL,:PLASIYERKODU");

class StokHareketHizmeti
{
public:
    StokHareketHizmeti(AppContext &context, db::Connection &dbSirket) : m_context(context), m_dbSirket(dbSirket) {}

    db::RowSet yillar() const;
    QString oncekiKod(const QString &stokKodu) const;
    QString stokAdi(const QString &stokKodu) const;
    // The movements with a customer, with STHAR_SATISK1 (the first discount as the ERP keeps it,
    // times 100,000) added.
    std::shared_ptr<db::RowSet> cariHareketler(const QString &stokKodu, const QString &cariKodu,
                                               const QString &yil) const;
    std::shared_ptr<db::RowSet> tumHareketler(const QString &stokKodu, const QString &yil) const;

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
};

// What both movement windows share: the header with the product, the fiscal year and the previous
// code, the switch between the current and the previous code, and the grid.
class StokHareketPenceresi : public QDialog
{
    Q_OBJECT
public:
    QString fStokKodu;
    QString fStokAdi;

    void FormShow();
    void btnOncekiClick();
    bool gercekKod() const { return fGercekKod; }

    QLineEdit *edtStokKod;
    QLineEdit *edtStokAdi;
    QComboBox *cmbYil;
    QLineEdit *edtOnceki;
    QPushButton *btnOnceki;
    QPushButton *btnTamam;
    Grid *grdStok;

protected:
    StokHareketPenceresi(AppContext &context, db::Connection &dbSirket, const QString &ad, const QString &baslik,
                         QWidget *parent);
    void showEvent(QShowEvent *event) override;
    QString sorguKodu() const;
    QString secilenYil() const;
    virtual void ustBilgiDoldur() {}
    virtual void sorgula() = 0;

    AppContext &m_context;
    StokHareketHizmeti m_hizmet;
    class QFormLayout *m_ust;

private:
    bool fGercekKod = true;
    bool m_gosterildi = false;
};

// "Cari Bazda Stok Hareket": the product's movements with the logged-in customer; a double click
// opens the movement's whole line.
class TfrmStokHareket : public StokHareketPenceresi
{
    Q_OBJECT
public:
    TfrmStokHareket(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    void cxGrid1DBTableView1DblClick();

    QComboBox *cmbCariKod;
    QLineEdit *edtCariIsim;

protected:
    void ustBilgiDoldur() override;
    void sorgula() override;
};

// "Stok Hareket": every movement of the product, incoming rows and outgoing rows in their colours.
class TfrmTumStokHareket : public StokHareketPenceresi
{
    Q_OBJECT
public:
    TfrmTumStokHareket(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

protected:
    void sorgula() override;
};

// "Stok Hareket Detay": one customer movement's whole line, read only.
class TFrmStokHareketDetay : public QDialog
{
    Q_OBJECT
public:
    TFrmStokHareketDetay(AppContext &context, const db::RowSet &hareketler, int kayit, QWidget *parent = nullptr);
};
