#pragma once

#include "db/connection.h"

#include <QColor>
#include <QString>
#include <functional>

class IniFile;

// The client's settings: the built-in values of TProperties, the file "Ayarlar.ini" in the
// program's folder (server address and port, the login window's remembered entries and the
// installation's own values in [Kurulum]) and the settings row of tb_ayarlar (settingsrow.h).
//
// No secret is compiled in. The company database login and name, the program key, the mail
// password and the update login come from the [Kurulum] section that the installation tool
// (velmora-kurulum) writes, in the same enciphered forms the server address and port have.
// Deciphered values are handed out only by the accessors marked so; they must never reach a log,
// a message, a report or a mail.

// Names of the settings file, its sections and keys.
namespace ini {
inline const QString FileName = QStringLiteral("Ayarlar.ini");

inline const QString Connect = QStringLiteral("Connect");
inline const QString Host = QStringLiteral("Host");
inline const QString HostLocal = QStringLiteral("Host_Local");
inline const QString Port = QStringLiteral("Port");

inline const QString Giris = QStringLiteral("Giris");
inline const QString BayiKodu = QStringLiteral("bayi_kodu");
inline const QString Terminal = QStringLiteral("Terminal");
inline const QString Local = QStringLiteral("local");
inline const QString PassChk = QStringLiteral("PassChk");
inline const QString Pass = QStringLiteral("Pass");

inline const QString Kurulum = QStringLiteral("Kurulum");
inline const QString ProgramKey = QStringLiteral("ProgramKey"); // KodYaz form of the 16-character key
inline const QString UserName = QStringLiteral("UserName");     // 3DES form
inline const QString Password = QStringLiteral("Password");     // 3DES form
inline const QString Database = QStringLiteral("Database");     // 3DES form (SQLite: the file; empty = reference)
inline const QString EmailPass = QStringLiteral("EmailPass");   // KodYaz form
inline const QString GuncellemeKullanici = QStringLiteral("GuncellemeKullanici"); // KodYaz form
inline const QString GuncellemeSifre = QStringLiteral("GuncellemeSifre");         // KodYaz form
inline const QString Engine = QStringLiteral("Engine");                           // "sqlite" or "odbc"
inline const QString Driver = QStringLiteral("Driver");                           // ODBC driver name
inline const QString TerminalNo = QStringLiteral("TerminalNo");                   // 1..12
inline const QString GirisModu = QStringLiteral("GirisModu");                     // 0 representative, 1 dealer
inline const QString IlkSifreMD5 = QStringLiteral("IlkSifreMD5");                 // digest of the initial password
inline const QString VarsayilanPort = QStringLiteral("VarsayilanPort"); // AES form; Port when [Connect] has none
inline const QString EskiHost = QStringLiteral("EskiHost");             // AES form; moved to YeniHost once
inline const QString YeniHost = QStringLiteral("YeniHost");             // AES form
inline const QString FirmaWeb = QStringLiteral("FirmaWeb");             // the distributor's web address
// The e-document viewer's address (its page "/home/index" is asked with MusteriId, uuid and Tip) and
// the distributor's address, telephone and fax lines printed on card payment receipts ("|" between
// lines); built-in values when the file has none.
inline const QString EBelgeAdresi = QStringLiteral("EBelgeAdresi");
inline const QString MakbuzAdresi = QStringLiteral("MakbuzAdresi");
// The error mail (the software maker's): server as "host" or "host:port" (587 when no port), the
// sender account (also the sender address) and the error-report mailbox; the password is EmailPass.
inline const QString MailSunucu = QStringLiteral("MailSunucu");
inline const QString MailKullanici = QStringLiteral("MailKullanici");
inline const QString MailAlici = QStringLiteral("MailAlici");
// "H" lets the error mail go without STARTTLS, and only to a server on this computer (a local relay);
// anything else requires STARTTLS.
inline const QString MailTLS = QStringLiteral("MailTLS");

inline const QString EngineSqlite = QStringLiteral("sqlite");
inline const QString EngineOdbc = QStringLiteral("odbc");
inline const QString DefaultDriver = QStringLiteral("FreeTDS");

// How a Boolean stands in the file: "-1" ticked, "0" not.
QString fromBool(bool value);
// "-1", "1" and any other non-zero number, and "True" read as true; "0" and "False" as false;
// anything else gives the default.
bool toBool(const QString &text, bool defaultValue = false);
} // namespace ini

// Colours are kept as 24-bit values in blue-green-red order (the lowest byte is red).
// What the settings store has to tell the user (a settings file it can not read) goes to the
// notifier the program installs (the shell shows it as a system message); without one it is
// written to the standard error stream. The store itself never shows a window.
using AyarUyarisi = std::function<void(const QString &baslik, const QString &metin)>;
AyarUyarisi setAyarUyarisi(AyarUyarisi uyari);

QColor colorFromBgr(quint32 bgr);
quint32 bgrFromColor(const QColor &color);

class TProperties
{
public:
    // programDir is the folder that holds "Ayarlar.ini". Sets the built-in values, reads the
    // installation's values, moves an old server address to the new one and writes the
    // registry alias of the database client (where there is a registry).
    explicit TProperties(QString programDir);

    const QString &programDir() const { return m_programDir; }
    QString iniPath() const;

    // Properties in their given order. The enciphered forms are returned as they are stored.
    const QString &UserName() const { return FUserName; }
    void setUserName(const QString &value) { FUserName = value; }
    const QString &Password() const { return FPassword; }
    void setPassword(const QString &value) { FPassword = value; }
    const QString &DataBase() const { return FDatabase; }
    void setDataBase(const QString &value) { FDatabase = value; }
    const QString &ProgramKey() const { return FProgramKey; }
    void setProgramKey(const QString &value) { FProgramKey = value; }
    const QString &POSKEY() const { return FPOSKey; }
    void setPOSKEY(const QString &value) { FPOSKey = value; }
    const QString &EmailPass() const { return FEmailPass; }
    void setEmailPass(const QString &value) { FEmailPass = value; }
    const QString &CompanyWeb() const { return FCompanyWeb; }
    void setCompanyWeb(const QString &value) { FCompanyWeb = value; }
    const QString &CompanyBr() const { return FCompanyBr; }
    void setCompanyBr(const QString &value) { FCompanyBr = value; }
    bool AracMarka() const { return FAracMarka; }
    void setAracMarka(bool value) { FAracMarka = value; }
    bool GirisResmi() const { return FGirisResmi; }
    void setGirisResmi(bool value) { FGirisResmi = value; }

    // The server: [Connect] Host_Local when LocalConnection is set, else Host, read from the
    // file at every call and deciphered (AES form); empty when missing. Raises CipherError on a
    // damaged value. Both give the same value.
    QString HostName() const;
    QString ServisHost() const;
    // [Connect] Port (or the installation's VarsayilanPort when missing), read at every call and
    // deciphered; raises CipherError on a damaged value and std::runtime_error when it is no
    // integer.
    int Port() const;
    bool LocalConnection() const { return FLocalConnection; }
    // Stores the value, then reads HostName and ServisHost once (a damaged value raises here).
    void setLocalConnection(bool value);

    const QString &P_Skin() const { return FP_Skin; }
    void setP_Skin(const QString &value) { FP_Skin = value; }
    quint32 P_FormColor() const { return FP_FormColor; }
    void setP_FormColor(quint32 value) { FP_FormColor = value; }
    quint32 P_FormTextColor() const { return FP_FormTextColor; }
    void setP_FormTextColor(quint32 value) { FP_FormTextColor = value; }
    quint32 P_TopBarColorStart() const { return FP_TopBarColorStart; }
    void setP_TopBarColorStart(quint32 value) { FP_TopBarColorStart = value; }
    quint32 P_TopBarColorStop() const { return FP_TopBarColorStop; }
    void setP_TopBarColorStop(quint32 value) { FP_TopBarColorStop = value; }
    quint32 P_TopBarTextColor() const { return FP_TopBarTextColor; }
    void setP_TopBarTextColor(quint32 value) { FP_TopBarTextColor = value; }
    quint32 P_TopBarButtonColorStart() const { return FP_TopBarButtonColorStart; }
    void setP_TopBarButtonColorStart(quint32 value) { FP_TopBarButtonColorStart = value; }
    quint32 P_TopBarButtonColorStop() const { return FP_TopBarButtonColorStop; }
    void setP_TopBarButtonColorStop(quint32 value) { FP_TopBarButtonColorStop = value; }
    quint32 P_NameBarColorStart() const { return FP_NameBarColorStar; }
    void setP_NameBarColorStart(quint32 value) { FP_NameBarColorStar = value; }
    quint32 P_NameBarColorStop() const { return FP_NameBarColorStop; }
    void setP_NameBarColorStop(quint32 value) { FP_NameBarColorStop = value; }
    quint32 P_NameBarTextColor() const { return FP_NameBarTextColor; }
    void setP_NameBarTextColor(quint32 value) { FP_NameBarTextColor = value; }
    quint32 P_HeaderTextColor() const { return FP_HeaderTextColor; }
    void setP_HeaderTextColor(quint32 value) { FP_HeaderTextColor = value; }
    quint32 P_GridFirstColor() const { return FP_GridFirstColor; }
    void setP_GridFirstColor(quint32 value) { FP_GridFirstColor = value; }
    quint32 P_GridNextColor() const { return FP_GridNextColor; }
    void setP_GridNextColor(quint32 value) { FP_GridNextColor = value; }
    quint32 P_GridCostCoulmn() const { return FP_GridCostCoulmn; }
    void setP_GridCostCoulmn(quint32 value) { FP_GridCostCoulmn = value; }
    quint32 P_GridKmpColor() const { return FP_GridKmpColor; }
    void setP_GridKmpColor(quint32 value) { FP_GridKmpColor = value; }
    quint32 P_GridActiveColor() const { return FP_GridActiveColor; }
    void setP_GridActiveColor(quint32 value) { FP_GridActiveColor = value; }
    quint32 P_GridActiveTextColor() const { return FP_GridActiveTextColor; }
    void setP_GridActiveTextColor(quint32 value) { FP_GridActiveTextColor = value; }
    quint32 P_ComponentsFocusColor() const { return FP_ComponentsFocusColor; }
    void setP_ComponentsFocusColor(quint32 value) { FP_ComponentsFocusColor = value; }
    quint32 P_GroupColor() const { return FP_GroupColor; }
    void setP_GroupColor(quint32 value) { FP_GroupColor = value; }

    // --- The installation (section [Kurulum]) ---

    // Deciphered values for the connection layer, the error mail and the updater. Never log them.
    QString databaseUserName() const; // UserName, 3DES form
    QString databasePassword() const; // Password, 3DES form
    QString databaseName() const;     // Database, 3DES form; SQLite: the file, empty = the reference database
    QString mailPassword() const;     // EmailPass, own codec
    QString updateUserName() const;   // GuncellemeKullanici, own codec
    QString updatePassword() const;   // GuncellemeSifre, own codec
    // The error mail's server ("host" or "host:port"), sender account and recipient mailbox.
    const QString &mailSunucu() const { return FMailSunucu; }
    const QString &mailKullanici() const { return FMailKullanici; }
    const QString &mailAlici() const { return FMailAlici; }
    bool mailTlsZorunlu() const { return FMailTLS != QLatin1String("H"); }

    db::Engine databaseEngine() const; // Odbc only for "odbc"; anything else is the embedded SQLite
    const QString &odbcDriver() const { return FDriver; }
    int terminalNo() const { return FTerminalNo; }
    int girisModu() const { return FGirisModu; } // 0 representative, 1 dealer
    // The installation identity is usable: a terminal number 1..12 and a login mode 0 or 1 were
    // read. Without it the program cannot log in.
    bool installationIdentityValid() const { return m_identityValid; }
    // True when the typed password is the installation's initial password (which forces a
    // password change); false when the installation names none.
    bool isInitialPassword(const QString &typedPassword) const;

    // --- The login window's remembered entries (section [Giris]) ---
    struct GirisHatirlatma
    {
        QString bayiKodu;
        bool local = false;
        bool sifreHatirla = false;
        QString sifre; // decoded; empty unless sifreHatirla
    };
    // Reads the entries; an unreadable file shows the system message once and gives the defaults.
    GirisHatirlatma girisOku() const;
    // After a successful login: the typed code and the terminal number.
    bool girisBasariYaz(const QString &bayiKodu, int terminal) const;
    // On closing the login window: the two ticks as "-1"/"0" and the password encoded with the
    // own codec when it is to be remembered, else an empty value.
    bool girisKapanisYaz(bool local, bool sifreHatirla, const QString &sifre) const;

    // --- Fields of the company and of the settings row (given names, read by every page) ---
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    QString KmpIskontosu;
    int SubeKodu = 0;
    int DepoKodu = 0;
    bool SanalPos = false;
    QString SanalPosUrl;
    bool DovizVisible = false;
    bool MuadilGelsin = false;
    bool MinSiparisGelsin = false;
    bool IsPlasiyerChange = false;
    bool SiparisLimitAktif = false;
    double SiparisLimitTutar = 0;
    QString SiparisLimitMesaj;
    bool KargoLimitAktif = false;
    double KargoLimitTutar = 0;
    QString KargoLimitMesaj;
    QString MesajBaslik;
    bool bWebMenu = false;
    QString FirmaUnvan;
    QString CepIsk;
    int EuroID = 0;
    int DolarID = 0;
    QString YonetimReg;
    QString YonetimKey;
    QString EkBilgi;
    QString Company;
    int BannerHeight = 0;
    int BannerWidth = 0;
    int WebBannerHeight = 0;
    int WebBannerWidth = 0;
    int FooterHeight = 0;
    int FooterWidth = 0;
    int StokDurum = 0;
    QString StokDurumCaption;
    QString StokDurumCaption1, StokDurumCaption2, StokDurumCaption3;
    bool FaturaKilit = false;
    QString FaturaMesaj;
    bool TumKilit = false;
    QString TumMesaj;
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
    bool IsIrsaliye = false;
    bool IsSepetSorgu = false;
    bool IsPrintCheck = false;
    bool IsHesapPassword = false;
    bool BakiyeTakibi = false;
    bool KalemNot = false;
    QString ProjeKodu;
    bool ProjeAktif = false;
    bool CokluCari = false;
    QString AktarimSirketi;
    QString AktarimTipi;
    QString DekSeriNo;
    bool AktarimAktif = false;
    bool MuadilVarYok = false;
    bool EkrarKarartma = false;
    bool MuadilUygulama = false;
    QString vtHostName;
    QString vtUserName;
    QString vtPassword; // decoded ERP password: never log it
    bool IrsaliyeOzelBasim = false;
    bool Yaslandirma = false;
    bool IsCokluSube = false;
    QString BankaMiCariMi;
    QString MusteriID;
    QString EBelgeUrl;    // the e-document viewer, ini EBelgeAdresi
    QString MakbuzAdresi; // three lines, ini MakbuzAdresi
    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    bool SanalPosYeni = false;
    QString SanalPOsUrl2;
    bool SiparisDegisim = false;
    bool SiparisIskontoDegistiremesin = false;
    bool MuadilCokluEkleme = false;
    bool PosExternal = false;
    bool IadeAktif = false;
    QString IadeUrl;
    bool KdvDahil = false;

private:
    void setBuiltInValues();
    void readInstallation(const IniFile &file);
    void moveOldHost(IniFile &file);
    void writeRegistryAlias() const;
    QString passPhrase() const;
    QString readIni(const QString &section, const QString &key, const QString &defaultValue) const;

    QString m_programDir;
    bool m_identityValid = false;

    QString FUserName;
    QString FPassword;
    QString FProgramKey;
    QString FPOSKey;
    QString FDatabase;
    QString FEmailPass;
    QString FCompanyWeb;
    QString FCompanyBr;
    bool FAracMarka = false;
    bool FGirisResmi = false;
    bool FLocalConnection = false;
    QString FP_Skin;
    quint32 FP_FormColor = 0;
    quint32 FP_TopBarColorStart = 0;
    quint32 FP_TopBarColorStop = 0;
    quint32 FP_NameBarColorStar = 0;
    quint32 FP_NameBarColorStop = 0;
    quint32 FP_HeaderTextColor = 0;
    quint32 FP_GridFirstColor = 0;
    quint32 FP_GridNextColor = 0;
    quint32 FP_GridCostCoulmn = 0;
    quint32 FP_GridKmpColor = 0;
    quint32 FP_GridActiveColor = 0;
    quint32 FP_GridActiveTextColor = 0;
    quint32 FP_ComponentsFocusColor = 0;
    quint32 FP_NameBarTextColor = 0;
    quint32 FP_GroupColor = 0;
    quint32 FP_TopBarButtonColorStart = 0;
    quint32 FP_TopBarButtonColorStop = 0;
    quint32 FP_FormTextColor = 0;
    quint32 FP_TopBarTextColor = 0;

    // The installation's values; the secrets stay in their stored forms.
    QString FGuncellemeKullanici;
    QString FGuncellemeSifre;
    QString FEngine;
    QString FDriver;
    int FTerminalNo = 0;
    int FGirisModu = 0;
    QString FIlkSifreMD5;
    QString FVarsayilanPort;
    QString FMailSunucu;
    QString FMailKullanici;
    QString FMailAlici;
    QString FMailTLS;
};

// Per-system options of the settings row.
class TAyar
{
public:
    QString websiteadresi;
    QString katalogAdresi;
    QString SeriNo;
    QString Versiyon;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool Yaslandirma = false;
    bool SiparisUyarisi = false;
    int YaziHizi = 0;
    bool WebOem = false;
    int BannerSure = 0;
    int BannerLeftTekrar = 0;
    int BannerRightTekrar = 0;
    int FootherTekrar = 0;
    bool FooterIsActive = false;
    int YYaziTekrar = 0;
    bool SiparisBakiyeGorunsun = false;
};

// --- Free functions of the settings store ---

// Reads a value from the named file in the given folder. A missing file or key gives the default.
// A file that cannot be read shows the system message "Ini dosyadan okunamadı" and leaves value
// unchanged; the result is then false.
bool IniOku(const QString &folder, const QString &fileName, const QString &section, const QString &key, QString &value,
            const QString &defaultValue = {});
// Writes one value into the named file in the given folder, keeping every other line. True on success.
bool IniYaz(const QString &folder, const QString &fileName, const QString &section, const QString &key,
            const QString &value);
// Writes a string value under the local machine's "SOFTWARE" + keyPath. Only where the system has
// a registry; elsewhere it does nothing and answers false.
bool RegistryYaz(const QString &keyPath, const QString &valueName, const QString &value);

// The program's own Base64-style codec (a 64-symbol alphabet of its own, no padding). It works on
// the text's Windows-1254 bytes, so Turkish letters survive a round trip; the decoder stops at the
// first symbol outside its alphabet and keeps what it has.
QString KodYaz(const QString &text);
QString KodCoz(const QString &text);

// The run-time pass phrase of a program key (in its KodYaz form): 16 upper-case hexadecimal digits.
QString ParolaUret(const QString &programKey);

// The two cipher forms of stored values: standard Base64 of the UTF-8 text enciphered under the
// MD5 digest of the pass phrase. Deciphering raises CipherError ("Invalid Base64 Character",
// "Invalid file format").
QString SifreleAES(const QString &text, const QString &passPhrase);
QString SifreCozAES(const QString &text, const QString &passPhrase);
QString Sifrele3DES(const QString &text, const QString &passPhrase);
QString SifreCoz3DES(const QString &text, const QString &passPhrase);
