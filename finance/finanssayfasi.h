#pragma once

#include "app/cerceve/calismasayfasi.h"

#include <QWidget>

class AppContext;
class QTabWidget;
class TCariHareketSayfasi;
class TCariRaporlari;
class TYaslandirmaSayfasi;

// The finance area of the work area (tabFinans, opened by the toolbar's "Finans"): the page
// control pgcFinans with "Cari Hareket" (tabCariHareket) and "Yaşlandırma Hesaplama"
// (tabYaslandirma). Opening the area shows "Cari Hareket" when the rights leave it visible; a
// customer who must give his password for it and does not is sent back to the search.
class TFinansSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    TFinansSayfasi(AppContext &context, TCariRaporlari &raporlar, QWidget *parent = nullptr);

    QTabWidget *pgcFinans;
    TCariHareketSayfasi *cariHareket() const { return m_cariHareket; }
    TYaslandirmaSayfasi *yaslandirma() const { return m_yaslandirma; }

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
    TCariHareketSayfasi *m_cariHareket = nullptr;
    TYaslandirmaSayfasi *m_yaslandirma = nullptr;
    bool m_aciliyor = false;
};
