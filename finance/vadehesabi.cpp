/*
 * Computes whole-day differences, half-to-even rounding and, in VadeHesabi, each row's running
 * total S, day-weighted sum W and average due date. Every row is derived from the rows before it,
 * so deleting a row or changing the base date zeroes S and W and replays hesapla over all rows in
 * order.
 */
#include "finance/vadehesabi.h"

#include <cmath>

namespace vade {

qint64 gunFarki(const QDateTime &baz, const QDateTime &vade)
{
    // Calendar days and the times of day apart, so that no time zone or clock change moves a day.
    constexpr qint64 GunMs = 24LL * 60 * 60 * 1000;
    // Example: base 1 Jan 00:00, due 3 Jan 12:00 gives 2 x GunMs plus 12 hours, 2.5 days, cut to
    // 2.
    const qint64 ms = (vade.date().toJulianDay() - baz.date().toJulianDay()) * GunMs +
                      (vade.time().msecsSinceStartOfDay() - baz.time().msecsSinceStartOfDay());
    return ms / GunMs; // integer division cuts towards zero
}

qint64 yuvarla(double deger)
{
    const double asagi = std::floor(deger);
    const double fark = deger - asagi;
    qint64 sonuc = qint64(asagi);
    // 2.5: floor 2, even, stays 2; -2.5: floor -3, odd, so it becomes -2.
    if (fark > 0.5 || (fark == 0.5 && sonuc % 2 != 0))
        ++sonuc;
    return sonuc;
}

qint64 agirlikliGun(double gunTutar, double tutar)
{
    return yuvarla(gunTutar / tutar);
}

} // namespace vade

VadeHesabi::VadeHesabi(const QDate &bazTarihi) : m_baz(bazTarihi)
{
}

void VadeHesabi::setBazTarihi(const QDate &baz)
{
    m_baz = baz;
    yenidenHesapla();
}

const VadeSatiri *VadeHesabi::ekle(const QDateTime &vadeTarihi, double tutar)
{
    if (!(tutar > 0))
        return nullptr;
    VadeSatiri satir;
    satir.INC_KEYNO = ++m_sayac;
    satir.VD_VADE = vadeTarihi;
    satir.VD_TUTAR = tutar;
    hesapla(satir);
    m_satirlar.append(satir);
    return &m_satirlar.constLast();
}

void VadeHesabi::sil(int index)
{
    if (index < 0 || index >= m_satirlar.size())
        return;
    m_satirlar.removeAt(index);
    yenidenHesapla();
}

void VadeHesabi::temizle()
{
    m_satirlar.clear();
    m_s = 0;
    m_w = 0;
}

void VadeHesabi::hesapla(VadeSatiri &satir)
{
    m_s += satir.VD_TUTAR;
    satir.VD_TOPLAM = m_s;
    const qint64 gun = vade::gunFarki(m_baz.startOfDay(), satir.VD_VADE);
    m_w += double(gun) * satir.VD_TUTAR;
    satir.VD_GUN = vade::agirlikliGun(m_w, m_s);
    satir.VD_ORTVADE = m_baz.addDays(satir.VD_GUN);
}

void VadeHesabi::yenidenHesapla()
{
    m_s = 0;
    m_w = 0;
    for (VadeSatiri &satir : m_satirlar)
        hesapla(satir);
}
