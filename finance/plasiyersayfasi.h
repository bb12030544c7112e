#pragma once

#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/plasiyer.h"

#include <QWidget>
#include <functional>

class QTabWidget;

// The representative area of the work area (tabPlasiyer, opened by the toolbar's "Plasiyer",
// which representatives only see): the page control pgcPlasiyer. The subsystems add their reports
// as inner pages through PlasiyerSayfasiHizmeti; the area hands the frame's calls on to every
// inner page that takes them.
class TPlasiyerSayfasi : public QWidget, public CalismaSayfasi, public PlasiyerSayfasiHizmeti
{
    Q_OBJECT

public:
    explicit TPlasiyerSayfasi(QWidget *parent = nullptr);

    QTabWidget *pgcPlasiyer;

    // PlasiyerSayfasiHizmeti
    void sayfaEkle(const QString &ad, const QString &baslik, QWidget *sayfa) override;
    void acilisSayfasi(const QString &ad) override { m_acilis = ad; }

    // CalismaSayfasi: passed on to the inner pages; after login the area opens on its opening page.
    void sayfaGosterildi() override;
    void ayarlarUygula(const AnaPencereAyarlari &ayarlar) override;
    void ekranAyarlariUygula() override;
    void girisSonrasiYukle() override;
    void firmaEkranUyarla() override;
    void baslangicBitti() override;

private:
    void herSayfaya(const std::function<void(CalismaSayfasi &)> &cagri);

    QString m_acilis;
};
