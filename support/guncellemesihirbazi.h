#pragma once

#include "support/guncelleme/guncelleme.h"

#include <QWizard>
#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QWizardPage;

// The update wizard ("Program Güncelleme"): checks the update server at once, shows the current
// and the new version and the files to load, then downloads, checks and installs them with the
// progress of the current file and of the whole set. Every failure leaves the installed program
// as it was and says why.
class TGuncellemeSihirbazi : public QWizard
{
    Q_OBJECT

public:
    TGuncellemeSihirbazi(guncelleme::Ayarlar ayarlar, QString programKlasoru, QString gecerliSurum,
                         QWidget *parent = nullptr);
    ~TGuncellemeSihirbazi() override;

    // The new version was installed.
    bool kuruldu() const { return m_kuruldu; }
    // The version the server offers (empty until the check succeeded).
    const QString &yeniSurum() const { return m_kontrol.surum; }

    void reject() override;

private:
    void kontrolEt();
    void yukle();
    // Runs the work off the window's thread and keeps the window answering meanwhile.
    void arkadaCalistir(const std::function<void()> &is);

    guncelleme::Istemci m_istemci;
    QString m_programKlasoru;
    QString m_gecerliSurum;
    guncelleme::Kontrol m_kontrol;
    bool m_yeniVar = false;
    bool m_kuruldu = false;
    bool m_yuklemeBitti = false; // the download and installation were tried
    bool m_calisiyor = false;
    bool m_kapatIstendi = false;

    QWizardPage *sayfaKontrol = nullptr;
    QWizardPage *sayfaYukleme = nullptr;
    QLabel *lblGecerliSurum = nullptr;
    QLabel *lblYeniSurum = nullptr;
    QLabel *lblDurum = nullptr;
    QListWidget *lstDosyalar = nullptr;
    QProgressBar *prgDosya = nullptr;
    QProgressBar *prgToplam = nullptr;
    QLabel *lblSonuc = nullptr;
};
