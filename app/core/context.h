#pragma once

#include "app/core/hizmetler.h"
#include "app/core/yetkiler.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class AnaPencere;
class TAyar;
class TDataListeModul;
class TProgramUser;
class TProperties;
class TStokBilgi;

// The process-wide objects of one run, owned in one place and handed to the windows, so that a
// test can build a fresh context of its own. It shows no window: what the user must be told goes
// out as a signal (the frame answers it) or as an error.
class AppContext : public QObject
{
    Q_OBJECT
public:
    // programDir is the folder that holds "Ayarlar.ini" (the program's own folder in a real run).
    explicit AppContext(QString programDir);
    ~AppContext();

    const QString &programDir() const { return m_programDir; }

    // The settings object (built-in values, "Ayarlar.ini", the settings row) and the per-system
    // options of the settings row; both live as long as the context.
    TProperties &properties() { return *m_properties; }
    const TProperties &properties() const { return *m_properties; }
    TAyar &ayar() { return *m_ayar; }
    const TAyar &ayar() const { return *m_ayar; }

    // The logged-in user with the customer worked for, and the product in hand.
    TProgramUser &user() { return *m_user; }
    const TProgramUser &user() const { return *m_user; }
    TStokBilgi &stokBilgi() { return *m_stokBilgi; }

    // The data module with the connections dbSirket and dbNetsis.
    TDataListeModul &dataModul() { return *m_dataModul; }

    // The services the subsystems offer each other (hizmetler.h), registered by their modules.
    Hizmetler &hizmetler() { return m_hizmetler; }
    const Hizmetler &hizmetler() const { return m_hizmetler; }

    // The main window frame, once it exists (null in tests that run without it).
    AnaPencere *anaPencere() const { return m_anaPencere; }
    void setAnaPencere(AnaPencere *frame) { m_anaPencere = frame; }

    // Process-wide flags of the frame.
    bool OturumAcik = false;     // a user is logged in; closing must be confirmed
    bool SifreDegismeli = false; // the password typed at login was the initial one
    bool UygulamaAktif = false;  // the application has the input focus
    QByteArray UyariSesi;        // the alert sound, loaded for back-office users

    // The dealer's rights row read at start-up (YetkiYukle); none when the database has none or for
    // representatives, who never get one.
    std::optional<CariYetkileri> cariYetkileri;

    // Asked by the login window before it checks a login: the updater looks for a newer version and,
    // when it finds one, runs its wizard and answers true; the login window then closes without
    // logging in. Empty: no update step.
    std::function<bool()> GirisGuncellemeKontrol;

Q_SIGNALS:
    // The current customer was (re)loaded (MusteriYukle): the frame refreshes its name bar, status
    // bar and work area.
    void musteriYuklendi();
    // The company connection was lost and could not be made again (BaglantiKontrol): the frame
    // tells the user and ends the program.
    void baglantiKoptu();

private:
    QString m_programDir;
    std::unique_ptr<TProperties> m_properties;
    std::unique_ptr<TAyar> m_ayar;
    std::unique_ptr<TProgramUser> m_user;
    std::unique_ptr<TStokBilgi> m_stokBilgi;
    std::unique_ptr<TDataListeModul> m_dataModul;
    AnaPencere *m_anaPencere = nullptr;
    // Last, so that the services go before the objects they use.
    Hizmetler m_hizmetler;
};
