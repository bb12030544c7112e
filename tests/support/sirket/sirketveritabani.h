#pragma once

#include "tests/support/tempprogramdir.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>

class AppContext;
class TDataListeModul;
namespace db {
class Connection;
}

namespace testsupport {

// An installation of the client on a fresh copy of the reference company database, for every test
// that needs the company database (data-side and window tests alike):
//  - a temporary folder with a fresh copy of the reference database (companydb's demo company);
//  - a program folder whose "Ayarlar.ini" is written through the settings API as a dealer or a
//    representative installation of the embedded engine pointing at that copy, with the demo's
//    initial password as the installation's initial password;
//  - an AppContext on that program folder (no frame: anaPencere() is null until a test sets one).
//
//   testsupport::SirketVeritabani sirket;                  // dealer, terminal 1
//   QVERIFY(sirket.girisYap("B0001", "1234"));             // logged in, customer loaded
//   db::Query q(sirket.context().dataModul().dbSirket(), ...);
class SirketVeritabani
{
public:
    enum class Kurulum { Bayi, Plasiyer };

    // Dealer installations log in with login mode 1, representative installations with mode 0.
    explicit SirketVeritabani(Kurulum kurulum = Kurulum::Bayi, int terminalNo = 1);
    ~SirketVeritabani();
    SirketVeritabani(const SirketVeritabani &) = delete;
    SirketVeritabani &operator=(const SirketVeritabani &) = delete;

    bool isValid() const;
    AppContext &context() { return *m_context; }
    TDataListeModul &dataModul();
    TempProgramDir &programDir() { return m_programDir; }
    QString veritabaniYolu() const { return m_veritabani; }
    Kurulum kurulum() const { return m_kurulum; }
    int girisModu() const { return m_kurulum == Kurulum::Plasiyer ? 0 : 1; }

    // The database login and the server values written into the installation (the embedded engine
    // ignores them, but they stand in the connection text).
    static QString veritabaniKullanicisi();
    static QString veritabaniSifresi();
    static QString sunucu();
    static int port();

    // Writes the server's address and port into [Connect] (read afresh by every HostName()/Port()).
    void sunucuYaz(const QString &host, int port);

    // Writes one more installation value ([Kurulum] key = value, as the file stores it) and makes
    // a new context that reads it. The old context is gone afterwards.
    void kurulumDegeriYaz(const QString &key, const QString &value);
    // A new context on the same program folder (as a restart of the program would make).
    AppContext &yeniContext();

    // Logs in without the window, as the login window does on success: KullaniciGirisTest, then
    // KullaniciKodu, OturumAcik and, for dealers, MusteriYukle. True when the result was 0.
    bool girisYap(const QString &kullaniciKodu, const QString &sifre);

    // A connection of its own to the copy, for checking what the code under test wrote.
    std::unique_ptr<db::Connection> baglan() const;

private:
    void kurulumYaz(int terminalNo);

    Kurulum m_kurulum;
    QTemporaryDir m_veriKlasoru;
    TempProgramDir m_programDir;
    QString m_veritabani;
    QString m_parola;
    std::unique_ptr<AppContext> m_context;
};

} // namespace testsupport
