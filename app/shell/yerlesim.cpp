/*
 * Saves and restores a window's layout in a per-name ini file in the user's settings: the ticks of
 * the check boxes listed in OnayKutulari and the column widths of the grids chosen by kolonlar.
 * Both directions open a fresh QSettings through ayarlar and build keys as "<widget or column
 * name>/<property>", so a restore reads exactly the keys a store wrote. Restore skips absent keys
 * and unusable widths; store writes every listed widget it finds and syncs at the end.
 */
#include "app/shell/yerlesim.h"

#include "widgets/grid.h"

#include <QCheckBox>
#include <QSettings>
#include <QWidget>

namespace {
const QString CheckedAnahtari = QStringLiteral("Checked");
const QString WidthAnahtari = QStringLiteral("Width");
const QString AramaGridi = QStringLiteral("grdArama");

std::unique_ptr<QSettings> ayarlar(const QString &ad)
{
    // An empty store name falls back to the organisation name as the file name, so the file always
    // has a name.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velmora"),
                                       ad.isEmpty() ? QStringLiteral("velmora") : ad);
}

QString anahtar(const QString &nesne, const QString &ozellik)
{
    return nesne + QLatin1Char('/') + ozellik;
}

// The grids whose columns keep their widths: the search grid with all its columns, and the grids
// that hold one of the single columns.
QList<std::pair<Grid *, QStringList>> kolonlar(const QWidget &pencere)
{
    QList<std::pair<Grid *, QStringList>> sonuc;
    QList<Grid *> gridler = pencere.findChildren<Grid *>();
    // findChildren does not return the widget it is called on, so a grid passed as the window
    // itself is added at the front.
    if (auto *kendisi = qobject_cast<Grid *>(const_cast<QWidget *>(&pencere)))
        gridler.prepend(kendisi);
    for (Grid *grid : std::as_const(gridler)) {
        QStringList adlar;
        // Only the search grid keeps every column; any other grid contributes only those Kolonlar
        // names it actually has, and a grid with none of them is dropped.
        if (grid->objectName() == AramaGridi) {
            adlar = grid->columnNames();
        } else {
            for (const QString &ad : PropertiesStore::Kolonlar()) {
                if (grid->hasColumn(ad))
                    adlar << ad;
            }
        }
        if (!adlar.isEmpty())
            sonuc.append({grid, adlar});
    }
    return sonuc;
}
} // namespace

PropertiesStore::PropertiesStore(QString ad) : m_ad(std::move(ad))
{
}

QString PropertiesStore::dosyaYolu() const
{
    return ayarlar(m_ad)->fileName();
}

const QStringList &PropertiesStore::OnayKutulari()
{
    static const QStringList adlar{QStringLiteral("chkKilit"), QStringLiteral("chkMesaj"), QStringLiteral("chkSes")};
    return adlar;
}

const QStringList &PropertiesStore::Kolonlar()
{
    static const QStringList adlar{QStringLiteral("grdv_katalog_adres"), QStringLiteral("grdv_katalog_Baslik")};
    return adlar;
}

void PropertiesStore::RestoreProperties(QWidget &pencere) const
{
    auto store = ayarlar(m_ad);
    for (const QString &ad : OnayKutulari()) {
        const QString key = anahtar(ad, CheckedAnahtari);
        // A key never stored leaves the box as it is instead of unticking it.
        if (!store->contains(key))
            continue;
        if (auto *kutu = pencere.findChild<QCheckBox *>(ad))
            kutu->setChecked(store->value(key).toBool());
    }
    for (const auto &[grid, adlar] : kolonlar(pencere)) {
        for (const QString &ad : adlar) {
            bool ok = false;
            // Keys are built from the column name alone, so a column of the same name in two grids
            // shares one stored width.
            const int genislik = store->value(anahtar(ad, WidthAnahtari)).toInt(&ok);
            // A missing or non-numeric value fails toInt, and zero or negative widths are ignored,
            // so a broken entry cannot collapse a column.
            if (ok && genislik > 0)
                grid->setColumnWidth(ad, genislik);
        }
    }
}

void PropertiesStore::StoreProperties(const QWidget &pencere) const
{
    auto store = ayarlar(m_ad);
    for (const QString &ad : OnayKutulari()) {
        if (auto *kutu = pencere.findChild<QCheckBox *>(ad))
            store->setValue(anahtar(ad, CheckedAnahtari), kutu->isChecked());
    }
    for (const auto &[grid, adlar] : kolonlar(pencere)) {
        for (const QString &ad : adlar)
            store->setValue(anahtar(ad, WidthAnahtari), grid->columnWidth(ad));
    }
    // Writes the file before returning instead of leaving it to the settings object's destruction.
    store->sync();
}
