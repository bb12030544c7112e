#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

class TProperties;

// The program's update from the installation's update server, without windows: the signed control
// file, the download of the files it lists (FTP through libcurl, TLS when the server offers it and
// required unless the server is on this computer), their check and their atomic replacement of
// the installed files. Nothing here is built in: the server, its folder, the login and the public
// key all come from the installation's settings.
namespace guncelleme {

// The control file and its signature in the server's folder.
inline const QString KontrolDosyasiAdi = QStringLiteral("VMupdate.inf");
inline const QString ImzaDosyasiAdi = QStringLiteral("VMupdate.sig");

// Keys of the section [Kurulum] of "Ayarlar.ini" (the login keys are TProperties' own).
namespace ini {
inline const QString Sunucu = QStringLiteral("GuncellemeSunucu");    // KodYaz form: "host" or "host:port"
inline const QString Klasor = QStringLiteral("GuncellemeKlasoru");   // KodYaz form; empty: the profile code
inline const QString Anahtar = QStringLiteral("GuncellemeAnahtari"); // base64 of the 32-byte public key
} // namespace ini

// What the user is told, in the wizard's words where it has them.
namespace mesaj {
inline const QString BaglantiYok = QStringLiteral("Sunucu veya güncelleme bağlantısı kurulamadı");
inline const QString YuklemeYapilamadi = QStringLiteral("Güncelleme yüklemesi yapılamadı");
inline const QString SunucudaYok = QStringLiteral("Sunucu da hiç bir güncelleme bulunamadı..");
inline const QString DosyaYok = QStringLiteral("Güncelleştirme için dosya bulunamadı.");
inline const QString Tanimsiz = QStringLiteral("Bu kurulumda güncelleme sunucusu tanımlı değil.");
inline const QString AnahtarYok =
    QStringLiteral("Bu kurulumda güncellemelerin imza anahtarı yok; güncelleme yapılmadı.");
inline const QString ImzaGecersiz = QStringLiteral("Güncelleme bilgisinin imzası doğrulanamadı; güncelleme yapılmadı.");
inline const QString KontrolBozuk = QStringLiteral("Güncelleme bilgisi okunamadı; güncelleme yapılmadı.");
inline const QString TlsYok =
    QStringLiteral("Güncelleme sunucusu şifreli bağlantı (TLS) sunmuyor; güncelleme yapılmadı.");
inline const QString DosyaBozuk =
    QStringLiteral("İndirilen dosya güncelleme bilgisindekiyle aynı değil (bozuk ya da değiştirilmiş): %1; "
                   "güncelleme yapılmadı.");
inline const QString DosyaIndirilemedi = QStringLiteral("Dosya indirilemedi: %1");
inline const QString Degistirilemedi =
    QStringLiteral("Program dosyası değiştirilemedi: %1; kurulu program olduğu gibi bırakıldı.");
inline const QString Vazgecildi = QStringLiteral("Güncelleme yarıda bırakıldı; kurulu program değişmedi.");
} // namespace mesaj

struct Ayarlar
{
    QString sunucu; // host name or address
    int port = 21;
    QString klasor; // the folder of this company's releases
    QString kullanici;
    QString sifre; // deciphered: never log or show it
    QByteArray acikAnahtar;

    bool tanimli() const { return !sunucu.isEmpty(); }
    // The server is this computer: the only case a plain connection is accepted.
    bool yerel() const;

    // The installation's update settings ([Kurulum] of the settings file; the folder defaults to
    // the company profile code).
    static Ayarlar oku(const TProperties &properties);
};

struct Dosya
{
    QString ad;       // a plain file name in the program's folder
    QByteArray ozet;  // SHA-256, lower-case hexadecimal
    qint64 boyut = 0; // bytes
};

// The control file: "surum=a.b.c.d", then one "dosya=<sha256> <bytes> <name>" line per file.
struct Kontrol
{
    QString surum;
    QList<Dosya> dosyalar;

    QByteArray yaz() const;
    // None when the text is not a well-formed control file (unknown lines, a name that leaves the
    // program's folder or names the settings file, a bad digest, a repeated name, no file).
    static std::optional<Kontrol> oku(const QByteArray &metin);
};

// a.b.c.d numerically greater than the other; a text that is not four numbers is never greater.
bool dahaYeni(const QString &surum, const QString &digeri);

// The result of a step: an empty hata is success; hata is the Turkish text for the user.
struct Sonuc
{
    QString hata;
    QString ayrinti; // the transfer's own words, for the wizard's details
    bool basarili() const { return hata.isEmpty(); }
};

// The distributor's side: writes the control file of the release in the folder (the named files,
// or every file of the folder when none is named) and its signature with the PEM private key.
Sonuc surumImzala(const QByteArray &gizliPem, const QString &surum, const QString &klasor, QStringList dosyalar = {});

class Istemci
{
public:
    explicit Istemci(Ayarlar ayarlar);

    // Fetches the control file and its signature and checks them against the installation's key.
    Sonuc kontrolAl(Kontrol &kontrol);

    // Progress: the current file's and the whole set's received bytes and their totals.
    using Ilerleme = std::function<void(qint64 dosyaAlinan, qint64 dosyaToplam, qint64 toplamAlinan, qint64 toplam)>;

    // Downloads every file into a temporary folder beside the program, checks each file's size and
    // digest, then puts them in place of the installed files by renaming (the old file is kept
    // until the new one stands in its place; any failure puts every old file back). The installed
    // program is left untouched by every failure.
    Sonuc guncelle(const Kontrol &kontrol, const QString &programKlasoru, const Ilerleme &ilerleme = {});

    // Asked during a transfer (from any thread): ends it as soon as possible.
    void vazgec() { m_vazgec = true; }

private:
    Sonuc indir(const QString &ad, qint64 enFazla, const std::function<bool(const QByteArray &)> &yaz,
                const std::function<void(qint64)> &ilerleme);

    Ayarlar m_ayarlar;
    std::atomic_bool m_vazgec{false};
};

} // namespace guncelleme
