/*
 * Fetches program updates over FTP with libcurl, checks them against a signed control file and
 * swaps them into the program folder. Ayarlar::oku reads the server, folder and public key from
 * the ini file. Istemci::kontrolAl downloads the control file and its signature, verifies the
 * signature and only then parses the text with Kontrol::oku. Istemci::guncelle takes that Kontrol,
 * downloads and checks every listed file beside the program, then renames them into place and
 * rolls back on failure. The atomic `m_vazgec` flag, read by the progress callback, lets another
 * thread cancel a running download. surumImzala is the publishing side: it hashes the files and
 * writes the control file and its signature.
 */
#include "support/guncelleme/guncelleme.h"

#include "app/core/settings.h"
#include "app/core/settingsini.h"
#include "support/guncelleme/imza.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace guncelleme {

namespace {

// The control file and its signature are small; anything larger is not ours.
constexpr qint64 KontrolEnFazla = 64 * 1024;
// The signature file is one base64 line plus a newline. The per-file cap of 1 GiB makes
// Kontrol::oku reject any line that lists a larger size.
constexpr qint64 ImzaEnFazla = 1024;
constexpr qint64 DosyaEnFazla = qint64(1) << 30;

// Deleter that frees the easy handle on every return path of indir.
struct CurlSil
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};

// Per-transfer state shared by the two callbacks. The pointers refer to indir's arguments and to
// m_vazgec, so they are valid only while curl_easy_perform runs.
struct Aktarim
{
    const std::function<bool(const QByteArray &)> *yaz = nullptr;
    const std::function<void(qint64)> *ilerleme = nullptr;
    qint64 alinan = 0;
    qint64 enFazla = 0;
    // Tells an oversized file apart from a failed write; both abort the transfer in the same way.
    bool fazla = false;
    const std::atomic_bool *vazgec = nullptr;
};

// A libcurl write callback: returning less than the bytes given makes curl stop with a write
// error. Example: enFazla 100, alinan 90 and a chunk of 20 gives 110 > 100, so `fazla` is set and
// none of the chunk is written.
size_t yazici(char *ptr, size_t size, size_t nmemb, void *userdata)
{
    auto *a = static_cast<Aktarim *>(userdata);
    const qint64 n = qint64(size * nmemb);
    if (a->alinan + n > a->enFazla) {
        a->fazla = true;
        return 0;
    }
    if (!(*a->yaz)(QByteArray(ptr, n)))
        return 0;
    a->alinan += n;
    // `ilerleme` may be an empty function, as kontrolAl passes, so it is tested before the call.
    if (*a->ilerleme)
        (*a->ilerleme)(a->alinan);
    return size_t(n);
}

// A nonzero return from the transfer-info callback aborts the transfer, so setting m_vazgec stops
// a download at curl's next progress call.
int ilerlemeci(void *userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Aktarim *>(userdata)->vazgec->load() ? 1 : 0;
}

// A plain file name in the program's folder, never the settings file, the control file or an
// old file kept during a replacement.
bool adGecerli(const QString &ad)
{
    // The name is 1 to 128 characters: letters, digits, dot, underscore and hyphen, with a letter
    // or digit first. This excludes slashes, "..", hidden names and the ".guncelleme-" work
    // folders. ".eski" is refused because guncelle uses that suffix for backups.
    static const QRegularExpression desen(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]{0,127}$"));
    if (!desen.match(ad).hasMatch() || ad.endsWith(QLatin1String(".eski"), Qt::CaseInsensitive))
        return false;
    // Compared without case, since on a case-insensitive file system a name in other case is the
    // same file.
    for (const QString &ayri : {::ini::FileName, KontrolDosyasiAdi, ImzaDosyasiAdi})
        if (ad.compare(ayri, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

// Exactly four dot-separated groups of 1 to 9 digits, so each fits in an int. "1.2.3" and
// "1.2.3.4.5" both give nullopt.
std::optional<QList<int>> surumSayilari(const QString &surum)
{
    static const QRegularExpression desen(QStringLiteral("^(\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})\\.(\\d{1,9})$"));
    const QRegularExpressionMatch m = desen.match(surum);
    if (!m.hasMatch())
        return std::nullopt;
    QList<int> sayilar;
    for (int i = 1; i <= 4; ++i)
        sayilar << m.captured(i).toInt();
    return sayilar;
}

// Percent-encodes each path segment separately and keeps the slashes; empty segments are dropped,
// so "a b//c/" becomes "a%20b/c".
QString kodla(const QString &yol)
{
    QStringList parcalar;
    for (const QString &parca : yol.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        parcalar << QString::fromLatin1(QUrl::toPercentEncoding(parca));
    return parcalar.join(QLatin1Char('/'));
}

} // namespace

// Loopback only: "localhost", "::1" or any 127.x.x.x, compared in lower case. indir relaxes its
// TLS demand for these hosts.
bool Ayarlar::yerel() const
{
    const QString host = sunucu.toLower();
    if (host == QLatin1String("localhost") || host == QLatin1String("::1"))
        return true;
    static const QRegularExpression dongu(QStringLiteral("^127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return dongu.match(host).hasMatch();
}

Ayarlar Ayarlar::oku(const TProperties &properties)
{
    const IniFile file = IniFile::load(properties.iniPath());
    Ayarlar a;
    QString sunucu = KodCoz(file.value(::ini::Kurulum, ini::Sunucu)).trimmed();
    // "host", "host:port", "[v6 address]" or "[v6 address]:port"
    if (sunucu.startsWith(QLatin1Char('['))) {
        const qsizetype kapanis = sunucu.indexOf(QLatin1Char(']'));
        if (kapanis > 0) {
            const QString port = sunucu.mid(kapanis + 2);
            if (sunucu.mid(kapanis + 1, 1) == QLatin1String(":") && port.toInt() > 0)
                a.port = port.toInt();
            sunucu = sunucu.mid(1, kapanis - 1);
        }
    } else if (const qsizetype iki = sunucu.lastIndexOf(QLatin1Char(':'));
               iki > 0 && sunucu.count(QLatin1Char(':')) == 1) {
        bool ok = false;
        const int port = sunucu.mid(iki + 1).toInt(&ok);
        if (ok && port > 0 && port < 65536)
            a.port = port;
        sunucu = sunucu.left(iki);
    }
    a.sunucu = sunucu;
    a.klasor = KodCoz(file.value(::ini::Kurulum, ini::Klasor)).trimmed();
    // An empty folder setting falls back to properties.CompanyBr().
    if (a.klasor.isEmpty())
        a.klasor = properties.CompanyBr();
    a.kullanici = properties.updateUserName();
    a.sifre = properties.updatePassword();
    // kontrolAl requires this to decode to exactly 32 bytes; a missing or malformed key fails
    // there with AnahtarYok.
    a.acikAnahtar = QByteArray::fromBase64(file.value(::ini::Kurulum, ini::Anahtar).trimmed().toLatin1());
    return a;
}

// The exact bytes that surumImzala signs: one "surum=" line, then "dosya=<digest> <size> <name>"
// for each file, each ending in '\n'.
QByteArray Kontrol::yaz() const
{
    QByteArray out = "surum=" + surum.toUtf8() + '\n';
    for (const Dosya &d : dosyalar)
        out += "dosya=" + d.ozet + ' ' + QByteArray::number(d.boyut) + ' ' + d.ad.toUtf8() + '\n';
    return out;
}

// Strict parser. Any unknown line, a second "surum=", a bad version, a digest that is not 64
// lowercase hex characters, a size outside 0 to 1 GiB, or a bad or repeated (case-insensitive)
// name rejects the whole text. CRLF endings and blank lines are accepted, and at least one file is
// required.
std::optional<Kontrol> Kontrol::oku(const QByteArray &metin)
{
    Kontrol k;
    QStringList adlar;
    static const QRegularExpression ozetDeseni(QStringLiteral("^[0-9a-f]{64}$"));
    for (QByteArray satir : metin.split('\n')) {
        if (satir.endsWith('\r'))
            satir.chop(1);
        if (satir.isEmpty())
            continue;
        const QString s = QString::fromUtf8(satir);
        if (s.startsWith(QLatin1String("surum="))) {
            if (!k.surum.isEmpty())
                return std::nullopt;
            k.surum = s.mid(6);
            if (!surumSayilari(k.surum))
                return std::nullopt;
            continue;
        }
        if (!s.startsWith(QLatin1String("dosya=")))
            return std::nullopt;
        const QStringList parcalar = s.mid(6).split(QLatin1Char(' '));
        if (parcalar.size() != 3)
            return std::nullopt;
        Dosya d;
        d.ozet = parcalar.at(0).toLatin1();
        bool ok = false;
        d.boyut = parcalar.at(1).toLongLong(&ok);
        d.ad = parcalar.at(2);
        if (!ozetDeseni.match(parcalar.at(0)).hasMatch() || !ok || d.boyut < 0 || d.boyut > DosyaEnFazla ||
            !adGecerli(d.ad) || adlar.contains(d.ad, Qt::CaseInsensitive))
            return std::nullopt;
        adlar << d.ad;
        k.dosyalar << d;
    }
    if (k.surum.isEmpty() || k.dosyalar.isEmpty())
        return std::nullopt;
    return k;
}

bool dahaYeni(const QString &surum, const QString &digeri)
{
    const auto a = surumSayilari(surum);
    const auto b = surumSayilari(digeri);
    if (!a)
        return false;
    if (!b)
        return true;
    return *a > *b;
}

// With an empty list, it takes every file in the folder except the control and signature files, in
// name order. Any name that adGecerli refuses (such as the settings file) then stops with an
// error. It writes the control file first, then the base64 signature.
Sonuc surumImzala(const QByteArray &gizliPem, const QString &surum, const QString &klasor, QStringList dosyalar)
{
    if (!surumSayilari(surum))
        return {QStringLiteral("Sürüm dört sayı olmalı (1.2.3.4): %1").arg(surum), {}};
    const QDir dizin(klasor);
    if (dosyalar.isEmpty()) {
        for (const QString &ad : dizin.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
            if (ad != KontrolDosyasiAdi && ad != ImzaDosyasiAdi)
                dosyalar << ad;
    }
    Kontrol kontrol;
    kontrol.surum = surum;
    for (const QString &ad : std::as_const(dosyalar)) {
        if (!adGecerli(ad))
            return {QStringLiteral("Bu ad bir güncelleme dosyasının adı olamaz: %1").arg(ad), {}};
        const std::optional<QByteArray> ozet = imza::dosyaOzeti(dizin.filePath(ad));
        if (!ozet)
            return {QStringLiteral("Dosya okunamadı: %1").arg(ad), {}};
        kontrol.dosyalar << Dosya{ad, *ozet, QFileInfo(dizin.filePath(ad)).size()};
    }
    if (kontrol.dosyalar.isEmpty())
        return {mesaj::DosyaYok, {}};
    const QByteArray metin = kontrol.yaz();
    const QByteArray imzasi = imza::imzala(gizliPem, metin);
    if (imzasi.isEmpty())
        return {QStringLiteral("Gizli anahtar okunamadı (Ed25519, PEM)."), {}};
    for (const auto &[ad, icerik] :
         {std::pair{KontrolDosyasiAdi, metin}, std::pair{ImzaDosyasiAdi, QByteArray(imzasi.toBase64() + '\n')}}) {
        QFile dosya(dizin.filePath(ad));
        if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate) || dosya.write(icerik) != icerik.size() ||
            !dosya.flush())
            return {QStringLiteral("Yazılamadı: %1").arg(dosya.fileName()), dosya.errorString()};
    }
    return {};
}

Istemci::Istemci(Ayarlar ayarlar) : m_ayarlar(std::move(ayarlar))
{
}

// One download through a fresh easy handle, streaming the data to `yaz`. call_once runs curl's
// global init exactly once even if several threads start downloads. Success returns an empty
// Sonuc.
Sonuc Istemci::indir(const QString &ad, qint64 enFazla, const std::function<bool(const QByteArray &)> &yaz,
                     const std::function<void(qint64)> &ilerleme)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, CurlSil> curl(curl_easy_init());
    if (!curl)
        return {mesaj::BaglantiYok, QStringLiteral("curl")};
    // A colon means an IPv6 literal, which needs brackets in a URL; other names are converted to
    // their ASCII (punycode) form.
    const QString host = m_ayarlar.sunucu.contains(QLatin1Char(':'))
                             ? QLatin1Char('[') + m_ayarlar.sunucu + QLatin1Char(']')
                             : QString::fromLatin1(QUrl::toAce(m_ayarlar.sunucu));
    const QByteArray url = QStringLiteral("ftp://%1:%2/%3/%4")
                               .arg(host)
                               .arg(m_ayarlar.port)
                               .arg(kodla(m_ayarlar.klasor), kodla(ad))
                               .toLatin1();
    const QByteArray kullanici = m_ayarlar.kullanici.toUtf8();
    const QByteArray sifre = m_ayarlar.sifre.toUtf8();
    Aktarim aktarim;
    aktarim.yaz = &yaz;
    aktarim.ilerleme = &ilerleme;
    aktarim.enFazla = enFazla;
    aktarim.vazgec = &m_vazgec;
    char hatalar[CURL_ERROR_SIZE] = {};
    CURL *c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    // A server elsewhere must speak TLS; one on this computer is asked for it and may refuse.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(m_ayarlar.yerel() ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    // The certificate and host name must verify, so TLS with an unverifiable certificate fails
    // rather than proceeding.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!kullanici.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, kullanici.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, sifre.constData());
    }
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &yazici);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &aktarim);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &ilerlemeci);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &aktarim);
    // Without this, curl never calls ilerlemeci, and cancelling would have no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    // Aborts a transfer that moves less than 1 byte per second for 30 seconds.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, hatalar);
    const CURLcode sonuc = curl_easy_perform(c);
    if (sonuc == CURLE_OK)
        return {};
    const QString ayrinti = QString::fromLatin1(hatalar[0] ? hatalar : curl_easy_strerror(sonuc));
    // Cancel is checked first, because the callback's abort also produces an error code. The size
    // overrun comes next, since it shows as a write error.
    if (m_vazgec)
        return {mesaj::Vazgecildi, ayrinti};
    if (aktarim.fazla)
        return {mesaj::DosyaBozuk.arg(ad), ayrinti};
    switch (sonuc) {
    case CURLE_USE_SSL_FAILED:
        return {mesaj::TlsYok, ayrinti};
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_FTP_COULDNT_RETR_FILE:
        return {mesaj::DosyaYok + QStringLiteral(" (") + ad + QLatin1Char(')'), ayrinti};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_OPERATION_TIMEDOUT:
        return {mesaj::BaglantiYok, ayrinti};
    default:
        return {mesaj::DosyaIndirilemedi.arg(ad), ayrinti};
    }
}

// Fails before any network access when the settings are undefined or the key is not 32 bytes. The
// signature is verified over the raw downloaded bytes before parsing, and `kontrol` is assigned
// only on full success.
Sonuc Istemci::kontrolAl(Kontrol &kontrol)
{
    if (!m_ayarlar.tanimli())
        return {mesaj::Tanimsiz, {}};
    if (m_ayarlar.acikAnahtar.size() != 32)
        return {mesaj::AnahtarYok, {}};
    QByteArray metin;
    const auto metneYaz = [&metin](const QByteArray &parca) {
        metin += parca;
        return true;
    };
    Sonuc sonuc = indir(KontrolDosyasiAdi, KontrolEnFazla, metneYaz, {});
    if (!sonuc.basarili()) {
        // Uses startsWith because indir appends " (name)" to DosyaYok.
        if (sonuc.hata.startsWith(mesaj::DosyaYok))
            sonuc.hata = mesaj::SunucudaYok;
        return sonuc;
    }
    QByteArray imza;
    sonuc = indir(ImzaDosyasiAdi, ImzaEnFazla,
                  [&imza](const QByteArray &parca) {
                      imza += parca;
                      return true;
                  },
                  {});
    if (!sonuc.basarili()) {
        if (sonuc.hata.startsWith(mesaj::DosyaYok))
            sonuc.hata = mesaj::ImzaGecersiz;
        return sonuc;
    }
    if (!imza::dogrula(m_ayarlar.acikAnahtar, metin, QByteArray::fromBase64(imza.trimmed())))
        return {mesaj::ImzaGecersiz, {}};
    const std::optional<Kontrol> okunan = Kontrol::oku(metin);
    if (!okunan)
        return {mesaj::KontrolBozuk, {}};
    kontrol = *okunan;
    return {};
}

// Resets m_vazgec, so a cancel made before this call is ignored. Nothing in the program folder
// changes until every file is downloaded and checked. The QTemporaryDir removes its folder, and
// whatever is left in it, when it goes out of scope.
Sonuc Istemci::guncelle(const Kontrol &kontrol, const QString &programKlasoru, const Ilerleme &ilerleme)
{
    m_vazgec = false;
    // Beside the program, so that putting a file in place is a rename within one file system.
    QTemporaryDir gecici(QDir(programKlasoru).filePath(QStringLiteral(".guncelleme-XXXXXX")));
    if (!gecici.isValid())
        return {mesaj::Degistirilemedi.arg(programKlasoru), gecici.errorString()};

    // Example: with files of 100 and 300 bytes, 50 bytes into the second one the callback gets
    // (50, 300, 150, 400).
    qint64 toplam = 0;
    for (const Dosya &d : kontrol.dosyalar)
        toplam += d.boyut;
    qint64 onceki = 0;
    for (const Dosya &d : kontrol.dosyalar) {
        QFile dosya(gecici.filePath(d.ad));
        if (!dosya.open(QIODevice::WriteOnly))
            return {mesaj::Degistirilemedi.arg(d.ad), dosya.errorString()};
        const auto yaz = [&dosya](const QByteArray &parca) { return dosya.write(parca) == parca.size(); };
        const auto dosyaIlerlemesi = [&](qint64 alinan) {
            if (ilerleme)
                ilerleme(alinan, d.boyut, onceki + alinan, toplam);
        };
        // The listed size is the download cap, so the server cannot send more than the control
        // file allows.
        Sonuc sonuc = indir(d.ad, d.boyut, yaz, dosyaIlerlemesi);
        // Flushing even after a failed download lets a disk error take the place of the download's
        // result.
        if (!dosya.flush())
            sonuc = {mesaj::Degistirilemedi.arg(d.ad), dosya.errorString()};
        dosya.close();
        if (!sonuc.basarili())
            return sonuc;
        // The digest is recomputed from the file on disk, so corruption in writing is also caught.
        if (dosya.size() != d.boyut || imza::dosyaOzeti(dosya.fileName()) != d.ozet)
            return {mesaj::DosyaBozuk.arg(d.ad), {}};
        onceki += d.boyut;
    }
    // A cancel that arrives after the last download is still honoured before the program folder is
    // touched.
    if (m_vazgec)
        return {mesaj::Vazgecildi, {}};

    // Each installed file steps aside (".eski") only for the new one to take its place; any
    // failure puts back every file already replaced.
    struct Yapilan
    {
        QString hedef;
        QString eski; // empty: the file is new
    };
    QList<Yapilan> yapilanlar;
    // Undoes in reverse order: removes each new file and renames its backup back; a file that did
    // not exist before is only removed.
    const auto geriAl = [&yapilanlar] {
        for (qsizetype i = yapilanlar.size() - 1; i >= 0; --i) {
            const Yapilan &y = yapilanlar.at(i);
            QFile::remove(y.hedef);
            if (!y.eski.isEmpty())
                QFile::rename(y.eski, y.hedef);
        }
    };
    const QDir klasor(programKlasoru);
    for (const Dosya &d : kontrol.dosyalar) {
        const QString yeni = gecici.filePath(d.ad);
        Yapilan y{klasor.filePath(d.ad), {}};
        if (QFile::exists(y.hedef)) {
            // The new file takes the permissions of the one it replaces, such as the executable
            // bit.
            QFile::setPermissions(yeni, QFile::permissions(y.hedef));
            y.eski = y.hedef + QStringLiteral(".eski");
            // A leftover backup from an earlier update is removed first, because QFile::rename
            // fails when the target exists.
            QFile::remove(y.eski);
            if (!QFile::rename(y.hedef, y.eski)) {
                geriAl();
                return {mesaj::Degistirilemedi.arg(d.ad), {}};
            }
        }
        // This file is not yet in yapilanlar, so its own backup is put back here before geriAl
        // handles the earlier files.
        if (!QFile::rename(yeni, y.hedef)) {
            if (!y.eski.isEmpty())
                QFile::rename(y.eski, y.hedef);
            geriAl();
            return {mesaj::Degistirilemedi.arg(d.ad), {}};
        }
        yapilanlar << y;
    }
    // The running program's old file may refuse to go on some systems; it then waits for the
    // next update, which removes it first.
    for (const Yapilan &y : std::as_const(yapilanlar))
        if (!y.eski.isEmpty())
            QFile::remove(y.eski);
    return {};
}

} // namespace guncelleme
