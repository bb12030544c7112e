#pragma once

#include "app/cerceve/calismasayfasi.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>

class AppContext;
class Grid;
class QComboBox;
class QDateEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
namespace db {
class Connection;
class RowSet;
struct Param;
} // namespace db

// The ready-made product lists: arrivals, the customer's best sellers, his purchases per supplier,
// his products that stand still, recent price changes and the critical stock report.
inline const QString SqlBugunGiren = QStringLiteral("EXEC ap_BUGUNGIREN :CARIKOD,:ILK,:SON");
inline const QString SqlCokSatan = QStringLiteral("EXEC ap_CokSatan :CARIKOD");
inline const QString SqlMarkaSatis = QStringLiteral("EXEC ap_CariMarkaAnaliz :CARIKOD,:STARTMONTH,:ENDMONTH");
inline const QString SqlMarkaSatisDetay = QStringLiteral("EXEC ap_CariMarkaAnalizDetay :CARIKOD,:STARTMONTH,:ENDMONTH");
inline const QString SqlHareketsizStok = QStringLiteral("EXEC ap_HareketsizStok :CARIKOD,:DAY");
inline const QString SqlFiyatDegisen = QStringLiteral("EXEC ap_FiyatiDegisen :CARIKOD,:DAY");
inline const QString SqlKritikStok = QStringLiteral("EXEC ap_KritikStok");

inline const QString TarihAraligiMesaji = QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz...");

class StokListeleriHizmeti
{
public:
    StokListeleriHizmeti(AppContext &context, db::Connection &dbSirket) : m_context(context), m_dbSirket(dbSirket) {}

    // Arrivals are asked for at most ten days (the end minus the start).
    static bool tarihAraligiUygun(const QDate &ilk, const QDate &son) { return ilk.daysTo(son) <= 10; }
    std::shared_ptr<db::RowSet> bugunGiren(const QDate &ilk, const QDate &son) const;
    std::shared_ptr<db::RowSet> cokSatan() const;
    std::shared_ptr<db::RowSet> markaSatis(int ilkAy, int sonAy) const;
    std::shared_ptr<db::RowSet> markaSatisDetay(int ilkAy, int sonAy) const;
    std::shared_ptr<db::RowSet> hareketsizStok(int gun) const;
    std::shared_ptr<db::RowSet> fiyatDegisen(int gun) const;
    std::shared_ptr<db::RowSet> kritikStok() const;

private:
    std::shared_ptr<db::RowSet> calistir(const QString &sql, const QList<db::Param> &p) const;

    AppContext &m_context;
    db::Connection &m_dbSirket;
};

// The stock tab tabStok: arrivals (active at start and refreshed whenever the tab shows), best
// sellers and the brand sales analysis.
class TStokSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT
public:
    TStokSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    void sayfaGosterildi() override; // tabStokShow
    void btnGetirClick();
    void btnEnCokSatanClick();
    void btnMarkaSatisClick();

    QTabWidget *pgcStok;
    QDateEdit *dtBaslangic;
    QDateEdit *dtBitis;
    QPushButton *btnGetir;
    Grid *grdBugun;
    QPushButton *btnEnCokSatan;
    Grid *grdEnCokSatan;
    QComboBox *cmbMarkaILK;
    QComboBox *cmbMarkaSon;
    QPushButton *btnMarkaSatis;
    Grid *grdSatisRaporu;

private:
    AppContext &m_context;
    StokListeleriHizmeti m_hizmet;
};

// "Hareketsiz Stok" and "Fiyatı Değişen Ürünler" of the representative area, "Kritik Stok Raporu"
// of the sales-support desk: a count of days (or none), a button and the list.
class TStokListesiSayfasi : public QWidget
{
    Q_OBJECT
public:
    enum class Tur { Hareketsiz, FiyatDegisen, KritikStok };
    TStokListesiSayfasi(AppContext &context, db::Connection &dbSirket, Tur tur, QWidget *parent = nullptr);

    void getir(); // btnHareketsizClick, btnDegisenGetirClick, btnKritikStokClick

    QSpinBox *gun = nullptr; // numGun, spnGUN
    QPushButton *btnGetir;   // btnHareketsiz, btnDegisenGetir, btnKritikStok
    Grid *grid;              // grdHareketsizStok, grdFiyatDegisen, grdKritikStok

private:
    AppContext &m_context;
    StokListeleriHizmeti m_hizmet;
    Tur m_tur;
};
