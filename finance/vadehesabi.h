#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>

// The arithmetic of amount-weighted due dates, without widgets: the due-date calculator (TFrmVade)
// and the totals of the collection form (TfrmTahsilat) use it.
namespace vade {

// Whole days from `baz` to `vade`, the fraction cut towards zero (1.5 days count 1, -1.5 days -1).
// Counted on the calendar, so a leap day and a year's end count as the days they are.
qint64 gunFarki(const QDateTime &baz, const QDateTime &vade);

// To the nearest whole number, a half to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
qint64 yuvarla(double deger);

// The amount-weighted days: sum(days x amount) / sum(amounts), rounded as yuvarla() does. The
// sum of amounts must not be 0.
qint64 agirlikliGun(double gunTutar, double tutar);

} // namespace vade

// One entry of the due-date calculator (a row of qryVade).
struct VadeSatiri
{
    int INC_KEYNO = 0;    // entry number: 1, 2, ...; never reused while the calculator lives
    QDateTime VD_VADE;    // the payment's due date
    double VD_TUTAR = 0;  // its amount
    double VD_TOPLAM = 0; // sum of the amounts up to this row
    qint64 VD_GUN = 0;    // amount-weighted days from the base date up to this row
    QDate VD_ORTVADE;     // base date + VD_GUN
};

// The due-date calculator's table and accumulators: the running total S of the amounts and the sum
// W of days x amount, each row computed from the rows before it.
class VadeHesabi
{
public:
    explicit VadeHesabi(const QDate &bazTarihi = {});

    const QDate &bazTarihi() const { return m_baz; }
    // A new base date recomputes every row.
    void setBazTarihi(const QDate &baz);

    // Adds a payment when the amount is greater than 0 (the row appended, with the next entry
    // number); a zero or negative amount adds nothing. The new row, or null.
    const VadeSatiri *ekle(const QDateTime &vade, double tutar);
    // Deletes the row at `index` and recomputes the rows left, in order.
    void sil(int index);
    // Empties the table; the entry numbers go on from where they were.
    void temizle();

    const QList<VadeSatiri> &satirlar() const { return m_satirlar; }
    double toplam() const { return m_s; }          // S
    double gunTutarToplami() const { return m_w; } // W

private:
    void hesapla(VadeSatiri &satir); // the row arithmetic: S, W and the row's fields
    void yenidenHesapla();

    QDate m_baz;
    QList<VadeSatiri> m_satirlar;
    double m_s = 0;
    double m_w = 0;
    int m_sayac = 0;
};
