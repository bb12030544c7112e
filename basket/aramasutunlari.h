#pragma once

#include <QString>
#include <functional>

// What the add-to-basket dialog reads of the search grid: whether a column the user may see is
// visible, and its caption. The search page hands these over (the program's wiring connects them
// to its grid); the dialog never reaches into the page. Unset: every column counts as visible and
// the dialog keeps its own captions.
struct AramaSutunlari
{
    std::function<bool(const QString &sutunAdi)> gorunur;
    std::function<QString(const QString &sutunAdi)> baslik;

    bool gorunurMu(const QString &sutunAdi) const { return gorunur ? gorunur(sutunAdi) : true; }
    QString basligi(const QString &sutunAdi, const QString &varsayilan) const
    {
        if (!baslik)
            return varsayilan;
        const QString metin = baslik(sutunAdi);
        return metin.isEmpty() ? varsayilan : metin;
    }
};

// The search grid's columns the dialog reads, by their given names.
namespace aramasutunu {
inline const QString ListeFiyati = QStringLiteral("grdAramaViewListeFiyati");
inline const QString NetMaliyet = QStringLiteral("grdAramaViewNetMaliyet");
inline const QString KDVDahilMaliyet = QStringLiteral("grdAramaViewKDVDahilMaliyet");
inline const QString StokDurumu = QStringLiteral("grdAramaViewStokDurumu");
inline const QString StokDurumu1 = QStringLiteral("grdAramaViewStokDurumu1");
inline const QString StokDurumu2 = QStringLiteral("grdAramaViewStokDurumu2");
inline const QString Bakiye1 = QStringLiteral("grdAramaViewBakiye1");
inline const QString Bakiye2 = QStringLiteral("grdAramaViewBakiye2");
inline const QString FabrikaStok = QStringLiteral("grdAramaViewFabrikaStok");
} // namespace aramasutunu
