/*
 * Provides the update service. The check before the login fetches the signed control file and only
 * records whether it names a newer version. The wizard, shown modally over the main window, does
 * the installing and then calls the restart action. The flag m_giristeBulunan ties the two
 * together: the check sets it and a finished install clears it.
 */
#include "support/guncellemehizmeti.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "platform/version.h"
#include "support/guncelleme/guncelleme.h"
#include "support/guncellemesihirbazi.h"
#include "widgets/modalrunner.h"

#include <QCoreApplication>
#include <QProcess>

TGuncellemeHizmeti::TGuncellemeHizmeti(AppContext &context, std::function<void()> yenidenBaslat)
    : m_context(context), m_yenidenBaslat(std::move(yenidenBaslat)), m_gecerliSurum(VersiyonBilgisi())
{
    // The default action waits for aboutToQuit and then starts the program's own file detached, so
    // nothing restarts unless the application actually quits.
    if (!m_yenidenBaslat) {
        m_yenidenBaslat = [] {
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp,
                             [] { QProcess::startDetached(QCoreApplication::applicationFilePath(), {}); });
        };
    }
}

bool TGuncellemeHizmeti::guncellemeSihirbazi()
{
    QWidget *ust = m_context.anaPencere() ? m_context.anaPencere()->pencere() : nullptr;
    TGuncellemeSihirbazi sihirbaz(guncelleme::Ayarlar::oku(m_context.properties()), m_context.programDir(),
                                  m_gecerliSurum, ust);
    runModal(sihirbaz);
    if (!sihirbaz.kuruldu())
        return false;
    // This is cleared so the frame stops reporting a newer version once that version has been
    // installed.
    m_giristeBulunan = false;
    m_yenidenBaslat();
    return true;
}

bool TGuncellemeHizmeti::girisOncesiKontrol()
{
    const guncelleme::Ayarlar ayarlar = guncelleme::Ayarlar::oku(m_context.properties());
    if (!ayarlar.tanimli())
        return false;
    guncelleme::Istemci istemci(ayarlar);
    guncelleme::Kontrol kontrol;
    // A server that cannot be reached or a control file that does not verify leaves the login
    // alone; the wizard after the login says why.
    if (istemci.kontrolAl(kontrol).basarili())
        m_giristeBulunan = guncelleme::dahaYeni(kontrol.surum, m_gecerliSurum);
    return false;
}
