#pragma once

#include "db/rowset.h"

#include <QWidget>

class AppContext;
class Grid;
class QAction;
class QMenu;
class QPushButton;
namespace db {
class Connection;
}

// The shipping lists: the open ERP order lines the warehouse can ship ("Sevke Hazır") and those it
// cannot ("Sevk Edilemeyen"), both on the sales support desk, and the delivery notes not invoiced
// yet of a representative's customers ("Bekleyen İrsaliyeler", his area). The database decides
// what is ready; the lists show it.
namespace sevk {
inline const QString SqlSevkeHazir = QStringLiteral("EXEC ap_SevkeHazirStok");
inline const QString SqlSevkEdilemeyen = QStringLiteral("EXEC ap_SevkEdilemeyenStok");
inline const QString SqlPlsIrsaliye = QStringLiteral("EXEC ap_PlsIrsaliye :PLASIYERKODU");
} // namespace sevk

class TSevkListeleri
{
public:
    explicit TSevkListeleri(db::Connection &dbSirket) : m_db(dbSirket) {}

    db::RowSet sevkeHazir() const;
    db::RowSet sevkEdilemeyen() const;
    // An empty code goes without a value (NULL): every customer's delivery notes.
    db::RowSet bekleyenIrsaliyeler(const QString &plasiyerKodu) const;

private:
    db::Connection &m_db;
};

// "Sevke Hazır" (tabSevkHazir) and "Sevk Edilemeyen" (tabSevkEdilemeyen): "Yenile" reloads the list
// while a user is logged in. A double click on a ready line opens the delivery note of its
// customer (the ERP module's window) and reloads the list afterwards, in every case.
class TSevkListesiSayfasi : public QWidget
{
    Q_OBJECT

public:
    enum class Tur { SevkeHazir, SevkEdilemeyen };
    TSevkListesiSayfasi(AppContext &context, db::Connection &dbSirket, Tur tur, QWidget *parent = nullptr);

    QPushButton *btnYenile; // btnSevkHazir / btnSevkEdilemeyen
    Grid *grdListe;         // grdSHSL / grdSOSL
    QMenu *ppListe;
    QAction *mmListeExcel;

    void btnYenileClick();
    void grdSHSLViewDblClick();

private:
    AppContext &m_context;
    TSevkListeleri m_listeler;
    Tur m_tur;
};

// "Bekleyen İrsaliyeler" (tabBekleyenIrsaliyeler) of the representatives' area: the frame's
// delivery-note columns; a double click opens the document.
class TBekleyenIrsaliyeSayfasi : public QWidget
{
    Q_OBJECT

public:
    TBekleyenIrsaliyeSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    QPushButton *btnPlasiyerIrsaliye;
    Grid *grdIrsaliye;

    void btnPlasiyerIrsaliyeClick();
    void grdIrsaliyeViewDblClick();

private:
    AppContext &m_context;
    TSevkListeleri m_listeler;
};
