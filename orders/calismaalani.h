#pragma once

#include "app/cerceve/adlar.h"
#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/calismaalani.h"

#include <QWidget>

class AppContext;
class QTabWidget;

// A page of the work area made of inner pages with tabs: the sales support desk (tabSatisDestek,
// pgcSatisDestek) and the representatives' area (tabPlasiyer, pgcPlasiyer). The frame's calls
// (CalismaSayfasi) go on to the inner pages; an inner page is told it is shown when it becomes the
// current one while the area shows, and when the area is shown with it current.
class TCalismaAlani : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    // sekmeAdi: the objectName of the inner tabs; ilkSayfa: the inner page shown after login
    // (empty: the first one).
    TCalismaAlani(AppContext &context, const SayfaAdi &ad, const QString &sekmeAdi, const QString &ilkSayfa,
                  QWidget *parent = nullptr);

    QTabWidget *sekmeler() const { return m_sekmeler; }
    void sayfaEkle(const QString &ad, const QString &baslik, QWidget *sayfa);
    void icSayfaGoster(const QString &ad);
    QString gosterilenIcSayfa() const;
    // The frame shows this area with that inner page current (without a frame: the area is visible).
    bool goruluyor(const QString &icSayfa) const;

    void sayfaGosterildi() override;
    void ayarlarUygula(const AnaPencereAyarlari &ayarlar) override;
    void ekranAyarlariUygula() override;
    void girisSonrasiYukle() override;
    void firmaEkranUyarla() override;
    void baslangicBitti() override;

private:
    bool alanGoruluyor() const;
    void icSayfayaBildir(int index);
    template <class F> void hepsine(F &&cagri);

    AppContext &m_context;
    SayfaAdi m_ad;
    QString m_ilkSayfa;
    QTabWidget *m_sekmeler;
};

// The area as a service of the program (SatisDestekHizmeti, PlasiyerAlaniHizmeti).
template <class Arayuz> class CalismaAlaniHizmetiUygulamasi final : public Arayuz
{
public:
    explicit CalismaAlaniHizmetiUygulamasi(TCalismaAlani &alan) : m_alan(alan) {}
    void sayfaEkle(const QString &ad, const QString &baslik, QWidget *sayfa) override
    {
        m_alan.sayfaEkle(ad, baslik, sayfa);
    }
    void icSayfaGoster(const QString &ad) override { m_alan.icSayfaGoster(ad); }
    QString gosterilenIcSayfa() const override { return m_alan.gosterilenIcSayfa(); }

private:
    TCalismaAlani &m_alan;
};
