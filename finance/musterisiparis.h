#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class Grid;
class TProgramUser;
namespace db {
class Connection;
}

// The open order balances: per product for every customer (TfrmMusteriSiparis), and per product for
// the current customer (TfrmMusteriSiparisCari). Both read the company database when shown.

inline const QString SqlStokMusteriSiparis = QStringLiteral("EXEC ap_StokMusteriSiparis :STOKKODU,:SUBEKODU");
inline const QString SqlMSiparisBak = QStringLiteral("EXEC ap_MSiparisBak :CARKODS,:ILKTARIH,:SONTARIH");

// The whole date range of the customer's balances.
inline const QDate MSiparisIlkTarih = QDate(1900, 1, 1);
inline const QDate MSiparisSonTarih = QDate(2050, 12, 31);

// "Müşteri Sipariş Bakiyeleri": every customer's open order lines of one product (fStokKodu), opened
// from the search grid. The menu item mmSec closes it.
class TfrmMusteriSiparis : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMusteriSiparis(db::Connection &dbSirket, QWidget *parent = nullptr);

    QString fStokKodu; // the product, set before the window is shown
    Grid *grid() const { return m_grid; }

    // Runs ap_StokMusteriSiparis for fStokKodu and branch 0 into the grid.
    void FormShow();

public Q_SLOTS:
    void mmSecClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    db::Connection &m_dbSirket;
    Grid *m_grid = nullptr;
    bool m_acildi = false;
};

// "Müşteri bazında sipariş bakiyeleri": the current customer's open order lines of every product,
// for representatives. "Tamam" closes it.
class TfrmMusteriSiparisCari : public QDialog
{
    Q_OBJECT

public:
    TfrmMusteriSiparisCari(db::Connection &dbSirket, const TProgramUser &user, QWidget *parent = nullptr);

    Grid *grid() const { return m_grid; }
    // Runs ap_MSiparisBak for the current customer over the whole date range into the grid.
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    db::Connection &m_dbSirket;
    const TProgramUser &m_user;
    Grid *m_grid = nullptr;
    bool m_acildi = false;
};
