#pragma once

#include "app/core/altsistemler.h"

class AnaPencere;
class AppContext;
class TSanalPosSayfasi;
class TSepetSayfasi;

// The basket's pages as the program assembles them: the basket page and the POS page on the
// company connection, their hooks connected to the frame (showing a page, the overdue warning),
// to MusteriYukle and to the open-basket lookups. The frame takes the pages with sayfaKoy.
struct SepetSayfalari
{
    TSepetSayfasi *sepet = nullptr;
    TSanalPosSayfasi *pos = nullptr;
};
SepetSayfalari SepetSayfalariniKur(AppContext &context, AnaPencere &frame);

// The catalogue's service with SiparisEkleAc leading to the basket: the frame's one way into the
// add-to-basket dialog goes through the catalogue's slot, while the search page keeps its own
// operations. Installed over whatever the catalogue's slot holds (the search page, or the default).
class SepeteEklemeYonu : public KatalogHizmeti
{
public:
    SepeteEklemeYonu(KatalogHizmeti &arama, TSepetSayfasi &sepet) : m_arama(arama), m_sepet(sepet) {}

    bool kriterDolu() const override { return m_arama.kriterDolu(); }
    void aramayiTekrarla() override { m_arama.aramayiTekrarla(); }
    void temizle() override { m_arama.temizle(); }
    void SiparisEkleAc(const QString &stokKodu, const QString &kaynak) override;

private:
    KatalogHizmeti &m_arama;
    TSepetSayfasi &m_sepet;
};
