#pragma once

#include "app/cerceve/adlar.h"
#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/calismaalani.h"

#include <QStringList>
#include <QWidget>

class AppContext;
class QTabWidget;

// A page of the work area made of inner pages with tabs: the sales support desk (tabSatisDestek,
// pgcSatisDestek) and the representatives' area (tabPlasiyer, pgcPlasiyer). The frame's calls
// (CalismaSayfasi) go on to the inner pages; an inner page is told it is shown when it becomes the
// current one while the area shows, and when the area is shown with it current.
class TCalismaAlani : public QWidget, public CalismaSayfasi, public CalismaAlaniHizmeti
{
    Q_OBJECT

public:
    // sekmeAdi: the objectName of the inner tabs; ilkSayfa: the inner page shown after login
    // (empty: the first one).
    TCalismaAlani(AppContext &context, const SayfaAdi &ad, const QString &sekmeAdi, const QString &ilkSayfa,
                  QWidget *parent = nullptr);

    QTabWidget *sekmeler() const { return m_sekmeler; }
    // The order of the inner pages by their names: a page added later still takes its place among
    // them; pages not named follow the named ones in the order they were added.
    void sayfaSirasi(const QStringList &adlar) { m_sira = adlar; }

    // CalismaAlaniHizmeti
    void sayfaEkle(const QString &ad, const QString &baslik, QWidget *sayfa) override;
    void icSayfaGoster(const QString &ad) override;
    QString gosterilenIcSayfa() const override;
    bool goruluyor(const QString &icSayfa) const override;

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
    QStringList m_sira;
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
    bool goruluyor(const QString &icSayfa) const override { return m_alan.goruluyor(icSayfa); }

private:
    TCalismaAlani &m_alan;
};
