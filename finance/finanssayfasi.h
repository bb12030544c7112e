#pragma once

#include "app/cerceve/calismasayfasi.h"

#include <QWidget>
#include <memory>

class AppContext;
class QTabWidget;
class TCariHareketSayfasi;
class TCariRaporlari;
class TYaslandirmaSayfasi;
class TEvrakListesiSayfasi;
class TBABSSayfasi;
class TBankaHesaplariSayfasi;
class TPuanSayfasi;
class TFinansListeleri;

// The finance area of the work area (tabFinans, opened by the toolbar's "Finans"): the page
// control pgcFinans with "Cari Hareket" (tabCariHareket), "Yaşlandırma Hesaplama"
// (tabYaslandirma), "Beklemedeki Evrak Listesi" (tabEvrakListesi), "BA / BS" (tabBABS), "Banka
// Hesapları" (tabBankaHesaplari) and "Kazanılan Puanlar" (tabPuan, only with PuanUygulamasi).
// Opening the area shows "Cari Hareket" when the rights leave it visible, else "Banka Hesapları";
// a customer who must give his password for the statement and does not is sent back to the search.
class TFinansSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    TFinansSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent = nullptr);
    ~TFinansSayfasi() override;

    QTabWidget *pgcFinans;
    TCariHareketSayfasi *cariHareket() const { return m_cariHareket; }
    TYaslandirmaSayfasi *yaslandirma() const { return m_yaslandirma; }
    TEvrakListesiSayfasi *evrak() const { return m_evrak; }
    TBABSSayfasi *babs() const { return m_babs; }
    TBankaHesaplariSayfasi *banka() const { return m_banka; }
    TPuanSayfasi *puan() const { return m_puan; }
    TFinansListeleri &listeler() const { return *m_listeler; }

    // The frame showed the area (btnFinans): the statement page's unlock mark goes back to 0 and
    // the first inner page the rights allow is shown.
    void sayfaGosterildi() override;
    void ekranAyarlariUygula() override;

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void icSayfaDegisti(int index);
    void cariHareketGosterildi();
    void musteriDegisti();

    AppContext &m_context;
    std::unique_ptr<TFinansListeleri> m_listeler;
    TCariHareketSayfasi *m_cariHareket = nullptr;
    TYaslandirmaSayfasi *m_yaslandirma = nullptr;
    TEvrakListesiSayfasi *m_evrak = nullptr;
    TBABSSayfasi *m_babs = nullptr;
    TBankaHesaplariSayfasi *m_banka = nullptr;
    TPuanSayfasi *m_puan = nullptr;
    bool m_aciliyor = false;
};
