/*
 * Reads and writes the installation's ini file and supplies the codecs its values are stored in:
 * an own Base64-style codec with a private alphabet, and AES and 3DES keyed by a digest of a pass
 * phrase derived from the program key. TProperties reads the installation section once at
 * construction, moves an old server address, writes a client alias for the ODBC engine, then sets
 * built-in values. Host and port are read from the file and deciphered on every request. Write
 * helpers reload the file and never overwrite one that could not be read. Warnings go to a
 * replaceable handler or to standard error.
 */
#include "app/core/settings.h"

#include "app/core/settingsini.h"
#include "platform/crypto.h"

#include <QDir>
#include <QSettings>
#include <QStringDecoder>

#include <cstdio>
#include <stdexcept>

namespace {

#ifdef Q_OS_WIN
constexpr bool kHasRegistry = true;
#else
constexpr bool kHasRegistry = false;
#endif

// The own codec's alphabet: the 64 Base64 symbols in an order of our own.
constexpr char kAlphabet[] = "faSU4A+yZR2YOkTHz8IgdDePusWqV6bwXoF0KCrlB5vnMQ37cJ/iE1LxtmjN9pGh";
// 64 symbols plus the terminating null; a literal of any other length fails to compile.
static_assert(sizeof(kAlphabet) == 65);

// Fixed label of the pass-phrase derivation: changing it changes every installation's values.
constexpr char kPassPhraseLabel[] = "velmora/parola/v1";

const QString kIniUnreadable = QStringLiteral("Ini dosyadan okunamadı");
const QString kErrorTitle = QStringLiteral("Hata");

// Returns the position in the own alphabet, or -1 for any other character, non-ASCII ones
// included; KodCoz stops at the first -1.
int alphabetIndex(QChar c)
{
    if (c.unicode() > 0x7F)
        return -1;
    for (int i = 0; i < 64; ++i)
        if (kAlphabet[i] == char(c.unicode()))
            return i;
    return -1;
}

// Malformed UTF-8 raises CipherError, so deciphered bytes that are not valid text give an error
// instead of replacement characters.
QString decodeUtf8Strict(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw CipherError(crypto::InvalidFileFormat);
    return text;
}

AyarUyarisi &uyariYeri()
{
    // One handler for the whole program; it starts default-constructed, which ayarUyarisiVer
    // treats as no handler.
    static AyarUyarisi uyari;
    return uyari;
}

void ayarUyarisiVer(const QString &metin, const QString &baslik)
{
    // Without a handler the warning goes to standard error as title, colon, text.
    if (const AyarUyarisi &uyari = uyariYeri())
        uyari(baslik, metin);
    else
        std::fprintf(stderr, "%s: %s\n", qPrintable(baslik), qPrintable(metin));
}

QByteArray cipherKey(const QString &passPhrase)
{
    // AES and 3DES share this key: a digest of the pass phrase's Windows-1254 bytes.
    return crypto::keyDigest(crypto::toWindows1254(passPhrase));
}

// Reads the whole file once; an unreadable file shows the system message (once) and gives an
// empty file.
IniFile loadOrReport(const QString &path, IniFile::Status *status = nullptr)
{
    IniFile::Status s = IniFile::Status::Ok;
    IniFile file = IniFile::load(path, &s);
    if (s == IniFile::Status::Unreadable)
        ayarUyarisiVer(kIniUnreadable, kErrorTitle);
    if (status)
        *status = s;
    return file;
}

bool writeKeys(const QString &path, const QString &section, const QList<std::pair<QString, QString>> &values)
{
    IniFile::Status status = IniFile::Status::Ok;
    IniFile file = IniFile::load(path, &status);
    // Never replace a file that is there but could not be read.
    if (status == IniFile::Status::Unreadable)
        return false;
    // Stops at the first key that cannot be set; nothing is saved then, so the file on disk stays
    // as it was.
    for (const auto &[key, value] : values)
        if (!file.setValue(section, key, value))
            return false;
    return file.save(path);
}

} // namespace

AyarUyarisi setAyarUyarisi(AyarUyarisi uyari)
{
    // Returns the previous handler so that a caller can put it back; an empty handler restores the
    // standard-error output.
    std::swap(uyariYeri(), uyari);
    return uyari;
}

// ---------------------------------------------------------------------------------------------
// ini helpers

QString ini::fromBool(bool value)
{
    // True is written as -1 and false as 0; toBool reads both back.
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

bool ini::toBool(const QString &text, bool defaultValue)
{
    // Accepts true or false in any case and any integer, nonzero meaning true: " -1 " gives true,
    // "0" false, "yes" the default.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const qlonglong number = t.toLongLong(&ok);
    return ok ? number != 0 : defaultValue;
}

// Blue sits in the high byte: 0x0000FF gives red 255, green 0, blue 0. bgrFromColor packs the
// channels back the same way.
QColor colorFromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

quint32 bgrFromColor(const QColor &color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

// ---------------------------------------------------------------------------------------------
// Free functions

bool IniOku(const QString &folder, const QString &fileName, const QString &section, const QString &key, QString &value,
            const QString &defaultValue)
{
    IniFile::Status status = IniFile::Status::Ok;
    // Loads the whole file for a single key. An unreadable file is reported and leaves value
    // untouched.
    const IniFile file = IniFile::load(QDir(folder).filePath(fileName), &status);
    if (status == IniFile::Status::Unreadable) {
        ayarUyarisiVer(kIniUnreadable, kErrorTitle);
        return false;
    }
    value = file.value(section, key, defaultValue);
    return true;
}

bool IniYaz(const QString &folder, const QString &fileName, const QString &section, const QString &key,
            const QString &value)
{
    return writeKeys(QDir(folder).filePath(fileName), section, {{key, value}});
}

bool RegistryYaz(const QString &keyPath, const QString &valueName, const QString &value)
{
    // Without a registry nothing is written and the result is false.
    if constexpr (!kHasRegistry) {
        Q_UNUSED(keyPath);
        Q_UNUSED(valueName);
        Q_UNUSED(value);
        return false;
    } else {
        // keyPath is appended as it is, so it must begin with a backslash, as the alias path in
        // writeRegistryAlias does.
        QSettings registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE") + keyPath, QSettings::NativeFormat);
        if (!registry.isWritable())
            return false;
        registry.setValue(valueName, value);
        // sync writes now, so the status shows whether the value reached the registry.
        registry.sync();
        return registry.status() == QSettings::NoError;
    }
}

// Packs the Windows-1254 bytes into 6-bit groups, highest bits first, each mapped through the own
// alphabet; no padding characters are added. Example: two bytes give 16 bits, which become two
// full symbols plus a third made from the last 4 bits.
QString KodYaz(const QString &text)
{
    const QByteArray bytes = crypto::toWindows1254(text);
    QString out;
    out.reserve(bytes.size() * 4 / 3 + 2);
    quint32 accumulator = 0;
    int bits = 0;
    for (const char byte : bytes) {
        accumulator = (accumulator << 8) | quint8(byte);
        bits += 8;
        // While 6 or more bits wait, the top 6 become a symbol and are cleared, so the accumulator
        // never holds more than 13 bits.
        while (bits > 5) {
            bits -= 6;
            out += QLatin1Char(kAlphabet[(accumulator >> bits) & 0x3F]);
            accumulator &= (1u << bits) - 1;
        }
    }
    // Leftover bits are filled with zeros on the right to make one last symbol: a single byte
    // gives 6 bits, then 2 bits shifted up by 4.
    if (bits > 0)
        out += QLatin1Char(kAlphabet[(accumulator << (6 - bits)) & 0x3F]);
    return out;
}

// Reverses KodYaz: each symbol adds 6 bits and each full 8 bits become a byte, so the zero fill of
// the last symbol is dropped. Example: 3 symbols give 18 bits, which are 2 bytes with 2 bits
// discarded. Decoding stops silently at the first character outside the alphabet, giving a shorter
// result and no error.
QString KodCoz(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 3 / 4 + 1);
    quint32 accumulator = 0;
    int bits = 0;
    for (const QChar c : text) {
        const int index = alphabetIndex(c);
        if (index < 0)
            break;
        accumulator = (accumulator << 6) | quint32(index);
        bits += 6;
        if (bits > 7) {
            bits -= 8;
            bytes += char((accumulator >> bits) & 0xFF);
            accumulator &= (1u << bits) - 1;
        }
    }
    return crypto::fromWindows1254(bytes);
}

QString ParolaUret(const QString &programKey)
{
    // The program key is stored in the own codec. It is decoded, turned back into Windows-1254
    // bytes and used as the HMAC key over the fixed label.
    const QByteArray key = crypto::toWindows1254(KodCoz(programKey));
    const QByteArray mac = crypto::hmacSha256(key, QByteArray(kPassPhraseLabel));
    // The pass phrase is the first 8 bytes of the HMAC as 16 upper-case hex digits.
    return QString::fromLatin1(mac.left(8).toHex().toUpper());
}

QString SifreleAES(const QString &text, const QString &passPhrase)
{
    // Enciphers the UTF-8 bytes and Base64-encodes the result; the deciphering functions undo
    // these steps in reverse order.
    return crypto::base64Encode(crypto::aesEncipher(text.toUtf8(), cipherKey(passPhrase)));
}

QString SifreCozAES(const QString &text, const QString &passPhrase)
{
    return decodeUtf8Strict(crypto::aesDecipher(crypto::base64Decode(text), cipherKey(passPhrase)));
}

QString Sifrele3DES(const QString &text, const QString &passPhrase)
{
    return crypto::base64Encode(crypto::tripleDesEncipher(text.toUtf8(), cipherKey(passPhrase)));
}

QString SifreCoz3DES(const QString &text, const QString &passPhrase)
{
    return decodeUtf8Strict(crypto::tripleDesDecipher(crypto::base64Decode(text), cipherKey(passPhrase)));
}

// ---------------------------------------------------------------------------------------------
// TProperties

TProperties::TProperties(QString programDir) : m_programDir(std::move(programDir))
{
    // Order matters. The installation values are read first because passPhrase needs FProgramKey
    // and the alias needs the engine. The address move and the alias run only when the file was
    // read without error. Built-in values come last: they derive FPOSKey from the program key and
    // only fill the e-document and receipt addresses when the file left them empty.
    IniFile::Status status = IniFile::Status::Ok;
    IniFile file = loadOrReport(iniPath(), &status);
    readInstallation(file);
    if (status == IniFile::Status::Ok)
        moveOldHost(file);
    if (status == IniFile::Status::Ok && databaseEngine() == db::Engine::Odbc)
        writeRegistryAlias();
    setBuiltInValues();
}

QString TProperties::iniPath() const
{
    return QDir(m_programDir).filePath(ini::FileName);
}

void TProperties::setBuiltInValues()
{
    // Taken from the stored program key as it stands, not decoded.
    FPOSKey = FProgramKey.left(10);
    FCompanyBr = QStringLiteral("Tevraoto");
    FAracMarka = false;
    FGirisResmi = false;
    FLocalConnection = false;
    FP_Skin.clear();
    FP_FormColor = 0xF1F5F7;
    FP_TopBarColorStart = 0xFFA54A;
    FP_TopBarColorStop = 0xCD977B;
    FP_NameBarColorStar = 0xFFFFFF;
    FP_NameBarColorStop = 0xC8C8C8;
    FP_HeaderTextColor = 0x000000;
    FP_GridFirstColor = 0xFFFFFF;
    FP_GridNextColor = 0xB7FFFF;
    FP_GridCostCoulmn = 0xFBCD9F;
    FP_GridKmpColor = 0xC6FFC6;
    FP_GridActiveColor = 0x62362D;
    FP_GridActiveTextColor = 0xFFFFFF;
    FP_ComponentsFocusColor = 0xFFFFFF;
    FP_NameBarTextColor = 0x1D3038;
    FP_GroupColor = 0x9FAFD6;
    FP_TopBarButtonColorStart = 0xBFEDFF;
    FP_TopBarButtonColorStop = 0x52BAFF;
    FP_FormTextColor = 0x000000;
    FP_TopBarTextColor = 0x000000;

    MesajBaslik = QStringLiteral("TEVRA OTO");
    FirmaUnvan = QStringLiteral("TEVRA OTOMOTİV SAN. TİC. LTD.ŞTİ.");
    EuroID = 2;
    DolarID = 1;
    BannerHeight = 150;
    BannerWidth = 345;
    WebBannerHeight = 300;
    WebBannerWidth = 1200;
    FooterHeight = 60;
    FooterWidth = 1280;
    StokDurum = 1;
    StokDurumCaption = QStringLiteral("STOK DURUMU");
    MusteriID = QStringLiteral("22");
    // The installation's own values (read before) stand.
    if (EBelgeUrl.isEmpty())
        EBelgeUrl = QStringLiteral("https://ebelge.tevraoto.example");
    if (MakbuzAdresi.isEmpty())
        MakbuzAdresi = QStringLiteral("Ostim OSB 1234. Cad. No: 5 Yenimahalle / ANKARA\nTel: 0312 000 00 00\n"
                                      "Faks: 0312 000 00 01");
}

void TProperties::readInstallation(const IniFile &file)
{
    auto value = [&file](const QString &key) { return file.value(ini::Kurulum, key); };
    FProgramKey = value(ini::ProgramKey);
    FUserName = value(ini::UserName);
    FPassword = value(ini::Password);
    FDatabase = value(ini::Database);
    FEmailPass = value(ini::EmailPass);
    FGuncellemeKullanici = value(ini::GuncellemeKullanici);
    FGuncellemeSifre = value(ini::GuncellemeSifre);
    FEngine = value(ini::Engine);
    FDriver = value(ini::Driver);
    // Upper-cased once here; isInitialPassword compares it exactly with the result of
    // crypto::passwordDigest.
    FIlkSifreMD5 = value(ini::IlkSifreMD5).toUpper();
    FVarsayilanPort = value(ini::VarsayilanPort);
    FCompanyWeb = value(ini::FirmaWeb);
    if (const QString adres = value(ini::EBelgeAdresi).trimmed(); !adres.isEmpty())
        EBelgeUrl = adres;
    if (const QString adres = value(ini::MakbuzAdresi); !adres.isEmpty())
        MakbuzAdresi = adres.split(QLatin1Char('|')).join(QLatin1Char('\n'));
    FMailSunucu = value(ini::MailSunucu).trimmed();
    FMailKullanici = value(ini::MailKullanici).trimmed();
    FMailAlici = value(ini::MailAlici).trimmed();
    FMailTLS = value(ini::MailTLS).trimmed().toUpper();

    bool terminalOk = false;
    const int terminal = value(ini::TerminalNo).toInt(&terminalOk);
    // A missing or non-numeric terminal or login mode becomes 0. m_identityValid records whether
    // both are usable: terminal 1 to 12 and mode 0 or 1. Example: terminal 13 stays 13 in
    // FTerminalNo but marks the identity invalid.
    FTerminalNo = terminalOk ? terminal : 0;
    bool modeOk = false;
    const int mode = value(ini::GirisModu).toInt(&modeOk);
    FGirisModu = modeOk ? mode : 0;
    m_identityValid = terminalOk && terminal >= 1 && terminal <= 12 && modeOk && (mode == 0 || mode == 1);
}

void TProperties::moveOldHost(IniFile &file)
{
    // A one-time move of installations to a new server address; both values are stored enciphered.
    const QString oldHost = file.value(ini::Kurulum, ini::EskiHost);
    const QString newHost = file.value(ini::Kurulum, ini::YeniHost);
    // Runs only when both addresses are set and the current address still equals the old one,
    // compared as stored without deciphering, so later starts find the new address and do nothing.
    if (oldHost.isEmpty() || newHost.isEmpty())
        return;
    if (file.value(ini::Connect, ini::Host) != oldHost)
        return;
    if (file.setValue(ini::Connect, ini::Host, newHost))
        file.save(iniPath()); // a read-only installation keeps its old address; nothing to report
}

void TProperties::writeRegistryAlias() const
{
    if constexpr (!kHasRegistry)
        return;
    QString host;
    int port = 0;
    // Deciphering or a non-numeric port raises here.
    try {
        host = HostName();
        port = Port();
    } catch (const std::exception &) {
        return; // the login reports a damaged value; the alias is a convenience only
    }
    if (host.isEmpty())
        return;
    // Example: host srv and port 5000 give the name "srv,5000" with the value "DBMSSOCN,srv,5000".
    const QString name = host + QLatin1Char(',') + QString::number(port);
    RegistryYaz(QStringLiteral("\\Microsoft\\MSSQLServer\\Client\\ConnectTo"), name,
                QStringLiteral("DBMSSOCN,") + name);
}

QString TProperties::passPhrase() const
{
    return ParolaUret(FProgramKey);
}

QString TProperties::readIni(const QString &section, const QString &key, const QString &defaultValue) const
{
    // value starts as the default, so an unreadable file also gives the default.
    QString value = defaultValue;
    IniOku(m_programDir, ini::FileName, section, key, value, defaultValue);
    return value;
}

QString TProperties::HostName() const
{
    // The local flag chooses which stored address is used. It is read from the file on each call
    // and deciphered with AES, so a damaged value raises.
    const QString stored = readIni(ini::Connect, FLocalConnection ? ini::HostLocal : ini::Host, QString());
    return SifreCozAES(stored, passPhrase());
}

QString TProperties::ServisHost() const
{
    return HostName();
}

int TProperties::Port() const
{
    // The installation's default port is enciphered too, since it goes through the same
    // deciphering. Example: deciphered " 5000 " gives 5000, while "abc" raises.
    const QString stored = readIni(ini::Connect, ini::Port, FVarsayilanPort);
    const QString text = SifreCozAES(stored, passPhrase());
    bool ok = false;
    const int port = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error("Ayarlar.ini: Port değeri bir tamsayı değil");
    return port;
}

void TProperties::setLocalConnection(bool value)
{
    FLocalConnection = value;
    // Reading both once checks the chosen address at the moment it is chosen.
    (void)HostName();
    (void)ServisHost();
}

QString TProperties::databaseUserName() const
{
    // Deciphered on each call from the value kept at construction; the file is not read again.
    return SifreCoz3DES(FUserName, passPhrase());
}

QString TProperties::databasePassword() const
{
    return SifreCoz3DES(FPassword, passPhrase());
}

QString TProperties::databaseName() const
{
    return SifreCoz3DES(FDatabase, passPhrase());
}

QString TProperties::mailPassword() const
{
    // Mail and update credentials use only the own codec, with no key.
    return KodCoz(FEmailPass);
}

QString TProperties::updateUserName() const
{
    return KodCoz(FGuncellemeKullanici);
}

QString TProperties::updatePassword() const
{
    return KodCoz(FGuncellemeSifre);
}

db::Engine TProperties::databaseEngine() const
{
    // Trimmed and compared without regard to case; any other text, blank included, selects SQLite.
    return FEngine.trimmed().compare(ini::EngineOdbc, Qt::CaseInsensitive) == 0 ? db::Engine::Odbc : db::Engine::Sqlite;
}

bool TProperties::isInitialPassword(const QString &typedPassword) const
{
    // An empty stored digest means there is no initial password, so no typed password matches.
    return !FIlkSifreMD5.isEmpty() && crypto::passwordDigest(typedPassword) == FIlkSifreMD5;
}

TProperties::GirisHatirlatma TProperties::girisOku() const
{
    // Reads the file afresh on each call. The stored password is decoded only when the remember
    // flag is set; otherwise it stays empty.
    const IniFile file = loadOrReport(iniPath());
    GirisHatirlatma entries;
    entries.bayiKodu = file.value(ini::Giris, ini::BayiKodu);
    entries.local = ini::toBool(file.value(ini::Giris, ini::Local, QStringLiteral("False")));
    entries.sifreHatirla = ini::toBool(file.value(ini::Giris, ini::PassChk, QStringLiteral("False")));
    if (entries.sifreHatirla)
        entries.sifre = KodCoz(file.value(ini::Giris, ini::Pass));
    return entries;
}

bool TProperties::girisBasariYaz(const QString &bayiKodu, int terminal) const
{
    // Both keys go through one load and save, so if either fails the file stays as it was.
    return writeKeys(iniPath(), ini::Giris, {{ini::BayiKodu, bayiKodu}, {ini::Terminal, QString::number(terminal)}});
}

bool TProperties::girisKapanisYaz(bool local, bool sifreHatirla, const QString &sifre) const
{
    // When remembering is off, the password key is written empty, which erases any password
    // remembered earlier.
    return writeKeys(iniPath(), ini::Giris,
                     {{ini::Local, ini::fromBool(local)},
                      {ini::PassChk, ini::fromBool(sifreHatirla)},
                      {ini::Pass, sifreHatirla ? KodYaz(sifre) : QString()}});
}
