#include "app/shell/yerlesim.h"

#include <QCheckBox>
#include <QSettings>
#include <QWidget>

namespace {
const QString CheckedAnahtari = QStringLiteral("Checked");

std::unique_ptr<QSettings> ayarlar(const QString &ad)
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("velmora"),
                                       ad.isEmpty() ? QStringLiteral("velmora") : ad);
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
        const QString anahtar = ad + QLatin1Char('/') + CheckedAnahtari;
        if (!store->contains(anahtar))
            continue;
        if (auto *kutu = pencere.findChild<QCheckBox *>(ad))
            kutu->setChecked(store->value(anahtar).toBool());
    }
}

void PropertiesStore::StoreProperties(const QWidget &pencere) const
{
    auto store = ayarlar(m_ad);
    for (const QString &ad : OnayKutulari()) {
        if (auto *kutu = pencere.findChild<QCheckBox *>(ad))
            store->setValue(ad + QLatin1Char('/') + CheckedAnahtari, kutu->isChecked());
    }
    store->sync();
}
