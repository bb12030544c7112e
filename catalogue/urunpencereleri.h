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

// The catalogue's editors for head office, opened over the main window.
class KatalogTanimPencereleri final : public UrunTanimHizmeti
{
public:
    KatalogTanimPencereleri(AppContext &context, db::Connection &dbSirket);

    void muadilTanimla() override;
    void tamamlayiciTanimla() override;
    void robotKelimeleri() override;

private:
    QWidget *ebeveyn() const;

    AppContext &m_context;
    db::Connection &m_dbSirket;
};
