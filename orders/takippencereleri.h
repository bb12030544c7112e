#pragma once

#include "app/cerceve/hizmet/sepet.h"
#include "orders/takiplistesi.h"

#include <QDialog>

class AppContext;
class Grid;
class QLineEdit;
class QPushButton;
class SayiKutusu;
namespace db {
class Connection;
}

// "Takip Listesine Ekle": a product and the quantity the customer wants; "Takibe Ekle" writes it
// once (a product already watched is refused with a caution message, a quantity of 0 writes
// nothing) and closes.
class TfrmTakipListesiEkle : public QDialog
{
    Q_OBJECT

public:
    TfrmTakipListesiEkle(TTakipListesi &liste, const QString &fStokKodu, const QString &fStokAdi,
                         QWidget *parent = nullptr);

    QLineEdit *edtStokKodu;
    QLineEdit *edtStokAdi;
    SayiKutusu *numMiktar;
    QPushButton *btnTakibeEkle;
    QPushButton *btnIptal;

    void btnTakibeEkleClick();

private:
    TTakipListesi &m_liste;
};

// "Takip Listesi Gelenler": the watched products that are in stock again. Ticking "Onay" writes the
// tick at once; "Sepete Ekle" moves the ticked ones into the basket and off the list.
class TfrmTakipListesi : public QDialog
{
    Q_OBJECT

public:
    TfrmTakipListesi(TTakipListesi &liste, std::shared_ptr<const db::RowSet> gelenler, QWidget *parent = nullptr);

    Grid *grdTakip;
    QPushButton *btnEvet;
    QPushButton *btnHayir;

    void btnEvetClick();

private:
    TTakipListesi &m_liste;
};

// Opens the add dialog for a product of a list (the search grid, the order balances).
void TakipListesiEkleAc(AppContext &context, db::Connection &dbSirket, const QString &stokKodu, const QString &stokAdi,
                        QWidget *parent);

// The watch list as the program uses it: adding a product from any product list, and the check for
// arrivals every hour (tmrTakipListesi) and on "Takip Listesi Denetle" (btnTakipDenetle).
class TTakipListesiPencereleri final : public TakipListesiHizmeti
{
public:
    TTakipListesiPencereleri(AppContext &context, db::Connection &dbSirket);

    void takipListesineEkle(const QString &stokKodu) override;

    void tmrTakipListesiTimer() { takipDenetle(); }
    void btnTakipDenetleClick() { takipDenetle(); }
    // Shows the arrivals window when watched products are in stock; a database error of the check
    // is not reported (the next check tries again). A check while the window of the last one is
    // still open does nothing.
    void takipDenetle();

private:
    QWidget *ustPencere() const;

    AppContext &m_context;
    db::Connection &m_dbSirket;
    TTakipListesi m_liste;
    bool m_denetleniyor = false;
};
