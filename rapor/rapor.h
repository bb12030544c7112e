#pragma once

#include "rapor/sablon.h"
#include "rapor/veri.h"

#include <QImage>
#include <QPageLayout>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;

namespace rapor {

// A template filled with its data and laid out on pages, ready to be drawn: onto a preview image, a
// PDF file or a printer, always by the same drawing code.
//
//   rapor::RaporVerisi veri;
//   veri.kaynak(QStringLiteral("frxGecenSene"), satirlar).degisken(QStringLiteral("CariKod"), kod);
//   const rapor::Rapor rapor(rapor::Sablon::yukle(QStringLiteral("OncekiSeneHareket")), veri);
//   rapor.pdfYaz(yol);            // or RaporOnizle(rapor, this) of widgets/raporonizleme.h
//
// Laying out: the report title opens the first page; every page has the page header, the column
// header and, at its foot, the page footer; the data band is repeated for each row of its source
// with the group headers before the first and the group footers after the last row of each group;
// the summary follows the last row. A band that does not fit in what is left of a page starts the
// next one; a group header never stays alone at the foot of a page.
class Rapor
{
public:
    // Binds every name of the template to the data and lays the pages out. Throws RaporHatasi
    // (Veri) naming a field, source or variable the data lacks, with the template line that asks.
    Rapor(Sablon sablon, RaporVerisi veri);
    ~Rapor();
    Rapor(Rapor &&) noexcept;
    Rapor &operator=(Rapor &&) noexcept;

    const Sablon &sablon() const;
    int sayfaSayisi() const;
    // The template's paper and orientation, without margins (the template draws its own).
    QPageLayout sayfaDuzeni() const;

    // Draws page `sayfa` (0-based) with the painter's origin at the paper's top-left corner;
    // millimetres become pixels at the resolution of the painter's device.
    void sayfaCiz(QPainter &ressam, int sayfa) const;
    // The page on a white image of `dpi` dots per inch.
    QImage sayfaResmi(int sayfa, double dpi) const;

    // Pages `ilk` to `son` (0-based, -1: the last) onto a paged device: a QPdfWriter or a QPrinter.
    // Sets the device's paper and orientation. Throws RaporHatasi (Cikti) when the device can not be
    // painted on.
    void ciz(QPagedPaintDevice &aygit, int ilk = 0, int son = -1) const;
    // The whole report as an A4 (or A5) PDF file; throws RaporHatasi (Cikti) when it can not be written.
    void pdfYaz(const QString &yol) const;

private:
    struct Ic;
    std::unique_ptr<Ic> d;
};

} // namespace rapor
