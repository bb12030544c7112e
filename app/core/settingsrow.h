#pragma once

#include "app/core/settings.h"
#include "db/connection.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The settings row of the company database (tb_ayarlar), read once after login.

inline const QString SqlAyarlarOku = QStringLiteral("select * from tb_ayarlar");

// What the main window applies from the settings row besides the fields of TProperties and TAyar.
struct AnaPencereAyarlari
{
    bool KatalogGoster = false;         // ISKATALOG: btnTaccat visible
    QString KatalogAdi;                 // KATALOG_NAME: caption of btnTaccat
    QString PrgBilgi;                   // PRG_BILGI: status panel 5
    std::optional<quint32> Renk1;       // RENK1 (blue-green-red); none when NULL: the default colour of StyleRenk1
    std::optional<quint32> Renk2;       // RENK2, likewise for StyleRenk2
    bool IadeAktif = false;             // IADE_AKTIF: btnIade visible
    bool PosExternal = false;           // SANALPOS_EXTERNAL: WebBrowserPos and btnPos hidden
    std::optional<QByteArray> PosResmi; // POS_IMAGE (PNG); none when NULL
    bool MusteriIsim = false;           // MUSTERIISIM = "E": pnlMusteriAdi shown
    bool YuruyenYazi = false;           // YURUYENYAZI = "E": ledHaber shown, tmrYuruyenYazi enabled
    bool AltBanner = false;             // ALTBANNER = "E": pnlFooter shown, tmrFooter started
    bool FiyatSekmesi = false;          // FIYATSEKMESI = "E": pnlIskonto shown
    bool UstBanner = false;             // USTBANNER = "E": tmrBannerLeft and tmrBannerRight started
};

// Every column the copy reads; all must be in the row set.
const QStringList &AyarSatiriSutunlari();

// Copies one settings row into the settings objects: a NULL text gives an empty text, a NULL
// Boolean false, a NULL number 0; columns compared with "E" are true exactly for "E";
// BANNER_TEKRAR is raised to at least 100 and copied into the three repetition fields;
// VTSUNUCU_PASSWORD is decoded with KodCoz. A missing column raises db::Error (Kind::Column)
// before anything is changed.
AnaPencereAyarlari AyarSatiriniUygula(const db::RowSet &rows, int row, TProperties &properties, TAyar &ayar);

// Reads the settings row on the company connection and copies it (AyarSatiriniUygula). No row:
// nothing changes and the answer is empty.
std::optional<AnaPencereAyarlari> AyarlariYukle(db::Connection &connection, TProperties &properties, TAyar &ayar);
