#pragma once

#include "app/cerceve/hizmet/destek.h"

#include <QString>
#include <functional>

class AppContext;

// The update service the frame and the login window use: the check before the login (which only
// notes a newer version: nobody has logged in yet) and the wizard that installs it.
class TGuncellemeHizmeti final : public GuncellemeHizmeti
{
public:
    // yenidenBaslat starts the updated program once this one has ended; empty: the program's own
    // file is started again when the application quits.
    explicit TGuncellemeHizmeti(AppContext &context, std::function<void()> yenidenBaslat = {});

    bool guncellemeSihirbazi() override;
    bool giristeYeniSurumBulundu() const override { return m_giristeBulunan; }

    // The check before the login: asks the update server (when the installation names one) for its
    // signed control file and notes whether it offers a newer version. Always lets the login go on.
    bool girisOncesiKontrol();

    // The running program's version (this program's compiled-in version unless set).
    void setGecerliSurum(const QString &surum) { m_gecerliSurum = surum; }

private:
    AppContext &m_context;
    std::function<void()> m_yenidenBaslat;
    QString m_gecerliSurum;
    bool m_giristeBulunan = false;
};
