#pragma once

#include "app/core/anapencere.h"

#include <QStringList>
#include <QWidget>
#include <memory>

namespace testsupport {

// A stand-in for the main window frame that records what the code under test asked of it, for
// tests that run a window or a service without the real frame. Install it with
// context.setAnaPencere(&frame).
class AnaPencereKaydi final : public AnaPencere
{
public:
    // Made on first use, so that tests without a QApplication can use the recorder.
    QWidget *pencere() override
    {
        if (!m_pencere)
            m_pencere = std::make_unique<QWidget>();
        return m_pencere.get();
    }
    void sayfaGoster(const QString &sayfaAdi) override
    {
        m_sayfa = sayfaAdi;
        cagrilar << QStringLiteral("sayfaGoster:") + sayfaAdi;
    }
    QString gosterilenSayfa() const override { return m_sayfa; }
    void beklemeGoster() override
    {
        beklemeAcik = true;
        cagrilar << QStringLiteral("beklemeGoster");
    }
    void beklemeGizle() override
    {
        beklemeAcik = false;
        cagrilar << QStringLiteral("beklemeGizle");
    }
    int aktifSureDakika() const override { return 0; }
    void musteriYuklendi() override { cagrilar << QStringLiteral("musteriYuklendi"); }
    void SiparisEkleAc(const QString &stokKodu, const QString &kaynak) override
    {
        cagrilar << QStringLiteral("SiparisEkleAc:") + stokKodu + QLatin1Char(':') + kaynak;
    }
    void programiKapat() override { cagrilar << QStringLiteral("programiKapat"); }

    QStringList cagrilar;     // every call, in order
    bool beklemeAcik = false; // the wait window is showing

private:
    std::unique_ptr<QWidget> m_pencere;
    QString m_sayfa = QStringLiteral("tabArama");
};

} // namespace testsupport
