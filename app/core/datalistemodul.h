#pragma once

#include "app/core/yetkiler.h"
#include "db/connection.h"

#include <QString>
#include <exception>
#include <memory>
#include <optional>

class AppContext;
class MaskeliBaglanti;
class TProperties;

// The company connection text, assembled part by part in this order with no other separators:
//   OnEk + user + Katalog + database + Sunucu + host + PortAyraci + port + Sifre + password
//   + Uygulama + application name
// A value holding a ';' (or starting with a quote, or with outer blanks) stands in double quotes
// with inner quotes doubled, so that no value can end its part early and add one of its own.
// The text carries the database password: it never reaches a log, a message, a window or an error
// text (BaglantiMetniniGizle gives the only form that may be shown).
namespace baglanti {
inline const QString OnEk =
    QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Auto Translate=False;User ID=");
inline const QString Katalog = QStringLiteral(";Initial Catalog=");
inline const QString Sunucu = QStringLiteral(";Data Source=");
inline const QString PortAyraci = QStringLiteral(",");
inline const QString Sifre = QStringLiteral(";Password=");
inline const QString Uygulama = QStringLiteral(";Application Name=");

inline const QString BannerUygulamasi = QStringLiteral("banner"); // the announcement workers' connections
inline const QString NetsisUygulamasi = QStringLiteral("B2B");    // the ERP connection

// Command and connection time-out of dbSirket and dbNetsis, in seconds.
constexpr int ZamanAsimi = 5;
} // namespace baglanti

// The values of the connection text, deciphered. The port is text: it stands in the text as it is.
struct BaglantiBilgisi
{
    QString kullanici;
    QString veritabani; // the embedded engine: the database file
    QString sunucu;
    QString port;
    QString sifre;
};

// The company connection's values from the settings. For the embedded engine an empty database name
// stands for the reference database at its default place, and a server address or port that cannot
// be read leaves its part empty (a file needs neither). For the server engine a damaged value raises
// the settings' error.
BaglantiBilgisi SirketBaglantiBilgisi(const TProperties &properties);

// The company connection text with the given application name.
QString SirketBaglantiMetni(const BaglantiBilgisi &bilgi, const QString &uygulamaAdi);
// The ERP connection text: the same form without the port part.
QString NetsisBaglantiMetni(const BaglantiBilgisi &bilgi);
// The client identity in the company connection's application name: "user.tTERMINAL.vVERSION".
QString IstemciKimligi(const QString &kullaniciKodu, int terminalNo, const QString &versiyon);
// The connection text with its password replaced by "***".
QString BaglantiMetniniGizle(const QString &metin);

// A connection for a connection text (engine and ODBC driver from the installation). Its errors
// never carry the text or the password. Background workers open their own with it: the text (e.g.
// BannerConnection) is made on the main thread, which reads the settings, and handed over.
std::unique_ptr<db::Connection> BaglantiOlustur(const QString &metin, db::Engine engine,
                                                const QString &odbcSurucu = QString());

// Connection-type errors, which the application-wide handler answers with BaglantiKontrol instead
// of the error window: the message contains one of the six texts below (case-sensitive), or the
// backend itself classified the error as a lost or failed connection.
const QStringList &BaglantiHatasiMetinleri();
bool HataKontrol(const QString &mesaj);
bool HataKontrol(const std::exception &hata);

// Result codes of KullaniciGirisTest.
enum GirisSonucu {
    GirisBasarili = 0,
    GirisBaglantiYok = 1,  // connecting failed
    GirisTanimHatasi = 2,  // SONUC 2
    GirisAnaMakinaYok = 3, // SONUC 3
    GirisSifreYanlis = 7,  // SONUC 7
    GirisTerminalYok = 8,  // the login procedure gave no row
    GirisBilinmeyen = -1,  // SONUC was NULL: never a success
};

inline const QString SqlLoginKontrol =
    QStringLiteral("EXEC ap_LoginKontrol :GIRISKODU,:PASS,:TERMINALNO,:ISPLASIYER,:ISKONTROL,:HDDID,:CPUID,:PRODUCTID");
inline const QString SqlCariYetkiGetir = QStringLiteral("EXEC ap_CariYetkiGetir :CARIKOD,:TERMINALNO");

// Columns of the login answer that each login mode reads; all must be there.
const QStringList &LoginBayiSutunlari();
const QStringList &LoginPlasiyerSutunlari();

// The start of the error text of an ERP connection that could not be made.
inline const QString NetsisBaglanamadiMesaji = QStringLiteral("Netsis Server'e bağlanamadı !...");

// The message of a lost company connection that could not be made again.
inline const QString BaglantiKoptuMesaji = QStringLiteral("Ana Makina ile bağlantı koptu. Daha sonra tekrar deneyiniz");

// The data module: the company connection dbSirket, through which every screen works, and the ERP
// connection dbNetsis. Owned by the context; shows no window and ends nothing itself: failures go
// out as errors or as the context's signals.
class TDataListeModul
{
public:
    explicit TDataListeModul(AppContext &context);
    ~TDataListeModul();
    TDataListeModul(const TDataListeModul &) = delete;
    TDataListeModul &operator=(const TDataListeModul &) = delete;

    // The same objects for the whole run (their connection text changes at login). Until the first
    // login attempt dbSirket is closed and every call on it raises a connection error.
    db::Connection &dbSirket();
    db::Connection &dbNetsis();

    // A connection of its own to the company database with dbSirket's text, not yet opened, for a
    // background worker: made here (the settings are read on this thread), opened and used by the
    // worker's thread alone.
    std::unique_ptr<db::Connection> isciBaglantisi() const;

    // The company connection text for a user code: the installation's values and the client identity
    // (user code, the logged-in user's terminal number, the program's version).
    QString SirketBaglantiMetni(const QString &kullaniciKodu) const;
    // The banner connection text: the company text with the application name "banner".
    void BannerConnection(QString &metin) const;
    QString BannerConnection() const;

    // The login check (user kind: the installation's login mode, 0 representative, 1 dealer; the
    // check flag asks the procedure not to log the attempt). First half: (re)connects dbSirket with
    // a fresh connection text; 1 when that fails. Second half: ap_LoginKontrol and the copy of its
    // answer into the logged-in user. Other errors are raised.
    int KullaniciGirisTest(const QString &kullaniciKodu, const QString &sifre, int kullaniciTuru, bool kontrol);

    // Closes dbSirket and opens it again with the same text. When that fails: OturumAcik cleared and
    // the context's baglantiKoptu() emitted (the frame shows the loss message and ends the
    // program); false.
    bool BaglantiKontrol();

    // The ERP connection: closed first when open, then opened with the ERP text of the settings row.
    // A failure raises a db::Error (not of the connection kind: the company connection is fine)
    // whose text is NetsisBaglanamadiMesaji followed by the (masked) error text.
    void NetsisBaglan();

    // The dealer's rights row for a customer and terminal (ap_CariYetkiGetir). Sets SiparisGecebilme
    // and Aramayapsin of the logged-in user, keeps the rights in the context and returns them; none
    // when the database has no row (both flags then stay true and everything keeps its design state).
    std::optional<CariYetkileri> YetkiYukle(const QString &cariKodu, int terminalNo);

private:
    AppContext &m_context;
    std::unique_ptr<MaskeliBaglanti> m_sirket;
    std::unique_ptr<MaskeliBaglanti> m_netsis;
};
