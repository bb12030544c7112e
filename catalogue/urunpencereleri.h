#pragma once

#include "app/cerceve/hizmet/katalog.h"

#include <QWidget>
#include <functional>

class AppContext;
namespace db {
class Connection;
}

// The catalogue's windows for one product (pictures, equivalents, movements) as the other product
// lists open them; each window is created when opened and freed when closed.
class KatalogUrunPencereleri final : public UrunPencereleriHizmeti
{
public:
    // tamamlayiciAra: the search for a complementary group's products (the search page's).
    KatalogUrunPencereleri(AppContext &context, db::Connection &dbSirket,
                           std::function<void(const QString &)> tamamlayiciAra);

    void resimGoster(const QString &stokKodu, const QString &stokAdi, const std::shared_ptr<const db::RowSet> &liste,
                     int kayit) override;
    void muadilleriGoster(qint64 muadilKod, const MuadilKolonGorunumu &kolonlar) override;
    void tamamlayicilariGoster(const QString &stokKodu) override;
    void cariStokHareket(const QString &stokKodu) override;
    void stokHareket(const QString &stokKodu) override;

private:
    QWidget *ebeveyn() const;

    AppContext &m_context;
    db::Connection &m_dbSirket;
    std::function<void(const QString &)> m_tamamlayiciAra;
};

// The sales-support desk's page "İşlemler" (tabIslemler): the catalogue's editors for staff.
class TIslemlerSayfasi : public QWidget
{
    Q_OBJECT
public:
    TIslemlerSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    void btnMuadilClick();
    void btnTamamlayiciClick();
    void btnRobotClick();

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
};
