#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

class AppContext;
class Grid;
class QPushButton;
namespace db {
class Connection;
class RowSet;
} // namespace db

// The small lists of the finance area without their widgets: the cheques and notes in the
// portfolio, the monthly BA/BS figures, the distributor's bank accounts and the earned points, each
// one call of the company database.

inline const QString SqlCekSenet = QStringLiteral("EXEC ap_CekSenet :CARIKOD");
inline const QString SqlBABS = QStringLiteral("EXEC ap_BABS :CARIKOD");
inline const QString SqlBankaBilgileri = QStringLiteral("EXEC ap_BankaBilgileri");
inline const QString SqlPuan = QStringLiteral("EXEC ap_Puan :CARIKOD");

class TFinansListeleri : public QObject
{
    Q_OBJECT

public:
    explicit TFinansListeleri(db::Connection &dbSirket);

    std::shared_ptr<const db::RowSet> evrak(const QString &cariKodu);
    // A customer's figures; every customer's with a null code (the sales support desk's list). The
    // finance area's "BA / BS" and the desk's "BA - BS" share the one list: whichever was read last
    // is what both show (babsYuklendi).
    void babsYukle(const QVariant &cariKodu);
    std::shared_ptr<const db::RowSet> sonBabs() const { return m_babs; }
    std::shared_ptr<const db::RowSet> banka();
    std::shared_ptr<const db::RowSet> puan(const QString &cariKodu);

Q_SIGNALS:
    void babsYuklendi();

private:
    std::shared_ptr<const db::RowSet> ac(const QString &cumle, const QString &parametre, const QVariant &deger);

    db::Connection &m_dbSirket;
    std::shared_ptr<const db::RowSet> m_babs;
};

// "Beklemedeki Evrak Listesi" (tabEvrakListesi): "Getir" (btnEvrakGetir) lists the customer's papers.
class TEvrakListesiSayfasi : public QWidget
{
    Q_OBJECT
public:
    TEvrakListesiSayfasi(AppContext &context, TFinansListeleri &listeler, QWidget *parent = nullptr);
    QPushButton *btnEvrakGetir;
    Grid *grdEvrak;
    void btnEvrakGetirClick();

private:
    AppContext &m_context;
    TFinansListeleri &m_listeler;
};

// "BA / BS" (tabBABS): the customer's figures, read each time the page is shown.
class TBABSSayfasi : public QWidget
{
    Q_OBJECT
public:
    TBABSSayfasi(AppContext &context, TFinansListeleri &listeler, QWidget *parent = nullptr);
    Grid *grdBABS;
    void tabBABSShow();

private:
    AppContext &m_context;
    TFinansListeleri &m_listeler;
};

// "BA - BS" of the sales support desk (tabBABSListesi): every customer's figures, read again by
// "Yenile" (btnBABS); its menu "Excel'e Aktar" (mmBABS) exports them.
class TBABSDestekSayfasi : public QWidget
{
    Q_OBJECT
public:
    TBABSDestekSayfasi(TFinansListeleri &listeler, QWidget *parent = nullptr);
    QPushButton *btnBABS;
    Grid *grdBABSListesi;
    void btnBABSClick();

private:
    TFinansListeleri &m_listeler;
};

// "Banka Hesapları" (tabBankaHesaplari): the bank accounts, read each time the page is shown.
class TBankaHesaplariSayfasi : public QWidget
{
    Q_OBJECT
public:
    TBankaHesaplariSayfasi(TFinansListeleri &listeler, QWidget *parent = nullptr);
    Grid *grdBanka;
    void tabBankaShow();

private:
    TFinansListeleri &m_listeler;
};

// "Kazanılan Puanlar" (tabPuan): "Getir" (BtnPuan) lists the customer's points with their sum.
class TPuanSayfasi : public QWidget
{
    Q_OBJECT
public:
    TPuanSayfasi(AppContext &context, TFinansListeleri &listeler, QWidget *parent = nullptr);
    QPushButton *BtnPuan;
    Grid *grdPuan;
    void BtnPuanClick();

private:
    AppContext &m_context;
    TFinansListeleri &m_listeler;
};

// The "Excel'e Aktar" menu of a list grid (the grid export).
void excelMenusuBagla(Grid *grid, QWidget *sahibi, const QString &menuAdi);
