/*
 * Writes a client installation's Ayarlar.ini from command-line options, optional name=value
 * secrets on standard input, and the values the existing file already holds. run parses the
 * options into Given and deciphers the existing file through readExisting. It merges given values
 * over kept ones and validates the result, then enciphers the secret values under the chosen
 * program key and saves. Finally it reads the file back through TProperties and refuses if any
 * value differs from what was meant. Every user error is thrown as Refusal, which kurulumCalistir
 * turns into an "Hata:" line and exit code 1; the --veritabani-sifirla path only rebuilds the
 * installation's SQLite database.
 */
#include "tools/kurulum/kurulum.h"

#include "app/core/settings.h"
#include "app/core/settingsini.h"
#include "companydb/demologins.h"
#include "companydb/referencedb.h"
#include "db/error.h"
#include "platform/crypto.h"
#include "support/guncelleme/guncelleme.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <optional>
#include <stdexcept>

namespace {

// SQL Server's own port: the installation's default when [Connect] has none.
const QString kSqlServerPort = QStringLiteral("1433");

// A refusal with the message the user sees.
class Refusal : public std::runtime_error
{
public:
    // The QString is kept beside the what() string because kurulumCalistir prints text, not
    // what().
    explicit Refusal(const QString &message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// The values given on the command line or on standard input; empty optionals are not given.
struct Given
{
    // An unset optional means the existing file's value is kept. A set but empty string overwrites
    // it: keep and keepPlain both return any engaged value as it is.
    std::optional<QString> server, localServer, port, engine, driver, database, user, password, terminal, mode,
        initialPassword, mailPassword, updateUser, updatePassword, updateServer, updateFolder, updateKey, programKey,
        companyWeb, mailServer, mailUser, mailRecipient;
};

// Secrets that may come on standard input instead of the command line, by their option names.
std::optional<QString> *secretSlot(Given &given, const QString &name)
{
    // The names match the command-line option names, so "sifre=..." on standard input fills the
    // same slot as --sifre.
    if (name == QLatin1String("sifre"))
        return &given.password;
    if (name == QLatin1String("kullanici"))
        return &given.user;
    if (name == QLatin1String("ilk-sifre"))
        return &given.initialPassword;
    if (name == QLatin1String("eposta-sifre"))
        return &given.mailPassword;
    if (name == QLatin1String("guncelleme-kullanici"))
        return &given.updateUser;
    if (name == QLatin1String("guncelleme-sifre"))
        return &given.updatePassword;
    if (name == QLatin1String("guncelleme-sunucu"))
        return &given.updateServer;
    if (name == QLatin1String("guncelleme-klasoru"))
        return &given.updateFolder;
    if (name == QLatin1String("program-anahtari"))
        return &given.programKey;
    // Any other name, including guncelleme-anahtari and the plain-text options, gives nullptr,
    // which readSecrets turns into a refusal.
    return nullptr;
}

// Reads to the end of input, and a later line for the same name replaces an earlier one. run calls
// this after filling Given from the options, so standard input overrides the command line.
void readSecrets(QTextStream &input, Given &given)
{
    QString line;
    while (input.readLineInto(&line)) {
        // Blank lines, including lines of spaces only, are skipped rather than refused.
        if (line.trimmed().isEmpty())
            continue;
        // With no '=' eq is -1, and a line starting with '=' has eq 0; both fail the eq > 0 test
        // and refuse with the format message rather than the unknown-name one.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = line.left(eq).trimmed();
        std::optional<QString> *slot = eq > 0 ? secretSlot(given, name) : nullptr;
        if (!slot)
            throw Refusal(eq > 0 ? QStringLiteral("standart girdide bilinmeyen ad: %1").arg(name)
                                 : QStringLiteral("standart girdideki satırlar \"ad=değer\" biçiminde olmalı"));
        // Only the line break goes; blanks may belong to a password.
        QString value = line.mid(eq + 1);
        // Only a trailing CR is removed, for input with Windows line endings; "sifre= x \r" gives
        // " x " with its spaces kept.
        if (value.endsWith(QLatin1Char('\r')))
            value.chop(1);
        *slot = value;
    }
}

QString randomProgramKey()
{
    // 62 letters and digits: exactly the characters isProgramKey accepts.
    static const QString symbols = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString key;
    // Each of the 16 positions is drawn uniformly from the system generator, so a generated key
    // always passes isProgramKey.
    for (int i = 0; i < 16; ++i)
        key += symbols.at(QRandomGenerator::system()->bounded(int(symbols.size())));
    return key;
}

bool isProgramKey(const QString &key)
{
    // Anchored at both ends, so only exactly 16 letters or digits match; a 17-character key or one
    // with a space fails.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{16}$"));
    return form.match(key).hasMatch();
}

int number(const QString &text, int low, int high, const QString &refusal)
{
    bool ok = false;
    // Trimmed first, so " 5 " reads as 5; a non-number and an out-of-range number get the same
    // refusal text.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        throw Refusal(refusal);
    return value;
}

// The enciphered values of an existing file, deciphered with its own key; a value that cannot
// be deciphered counts as missing (the tool then asks for it where it is needed).
struct Existing
{
    QString programKey;            // plain 16-character key, empty when there is none usable
    QHash<QString, QString> plain; // "Section/Key" -> deciphered value
    QStringList unreadable;        // keys whose value could not be deciphered
};

QString slotName(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

Existing readExisting(const IniFile &file)
{
    Existing existing;
    // The stored key is read through KodCoz. Only a result of the 16-character form is kept;
    // otherwise programKey stays empty and run generates a new key.
    const QString storedKey = file.value(ini::Kurulum, ini::ProgramKey);
    const QString plainKey = KodCoz(storedKey);
    if (isProgramKey(plainKey))
        existing.programKey = plainKey;
    // The phrase comes from the stored key, not the deciphered one; run derives its writing phrase
    // the same way from KodYaz of the chosen key.
    const QString phrase = ParolaUret(storedKey);
    // The first group is read with SifreCozAES and the second with SifreCoz3DES, matching how run
    // writes each value back.
    const QList<std::pair<QString, QString>> aesValues = {
        {ini::Connect, ini::Host},           {ini::Connect, ini::HostLocal}, {ini::Connect, ini::Port},
        {ini::Kurulum, ini::VarsayilanPort}, {ini::Kurulum, ini::EskiHost},  {ini::Kurulum, ini::YeniHost}};
    const QList<std::pair<QString, QString>> desValues = {
        {ini::Kurulum, ini::UserName}, {ini::Kurulum, ini::Password}, {ini::Kurulum, ini::Database}};
    auto take = [&](const QString &section, const QString &key, bool aes) {
        // An absent key lands in neither plain nor unreadable, so keep later treats it as empty.
        if (!file.contains(section, key))
            return;
        try {
            const QString stored = file.value(section, key);
            existing.plain.insert(slotName(section, key),
                                  aes ? SifreCozAES(stored, phrase) : SifreCoz3DES(stored, phrase));
        } catch (const CipherError &) {
            existing.unreadable << slotName(section, key);
        }
    };
    for (const auto &[section, key] : aesValues)
        take(section, key, true);
    for (const auto &[section, key] : desValues)
        take(section, key, false);
    return existing;
}

void addOptions(QCommandLineParser &parser)
{
    // The stdin names listed in the description must stay in step with secretSlot.
    parser.setApplicationDescription(
        QStringLiteral("Velmora istemcisinin bir kurulumu için \"Ayarlar.ini\" dosyasını yazar.\n"
                       "Şifreler komut satırında başka kullanıcılarca görülebilir; --gizli-girdi ile standart "
                       "girdiden \"ad=değer\" satırları olarak verin (adlar: sifre, kullanici, ilk-sifre, "
                       "eposta-sifre, guncelleme-kullanici, guncelleme-sifre, guncelleme-sunucu, guncelleme-klasoru, "
                       "program-anahtari)."));
    parser.addHelpOption();
    // Builds an option that takes a value; the flags demo, plasiyer, gizli-girdi and
    // veritabani-sifirla are built directly without one.
    const auto value = [](const char *name, const QString &description, const QString &valueName) {
        return QCommandLineOption(QString::fromLatin1(name), description, valueName);
    };
    parser.addOptions({
        value("klasor", QStringLiteral("Ayarlar.ini'nin klasörü (varsayılan: istemcinin klasörü)"),
              QStringLiteral("klasör")),
        QCommandLineOption(QStringLiteral("demo"),
                           QStringLiteral("Gömülü referans veritabanıyla kurulum: sqlite, bayi girişi, terminal 1")),
        QCommandLineOption(QStringLiteral("plasiyer"), QStringLiteral("Plasiyer girişi (--mod plasiyer)")),
        value("mod", QStringLiteral("Giriş modu: bayi ya da plasiyer"), QStringLiteral("mod")),
        value("motor", QStringLiteral("Veritabanı motoru: sqlite ya da odbc"), QStringLiteral("motor")),
        value("surucu", QStringLiteral("ODBC sürücüsünün adı (varsayılan: FreeTDS)"), QStringLiteral("ad")),
        value("sunucu", QStringLiteral("Veritabanı sunucusunun adresi"), QStringLiteral("adres")),
        value("yerel-sunucu", QStringLiteral("Sunucunun dağıtıcının iç ağındaki adresi (\"Local\" girişi)"),
              QStringLiteral("adres")),
        value("port", QStringLiteral("Sunucunun portu (varsayılan: 1433)"), QStringLiteral("port")),
        value("veritabani",
              QStringLiteral("Şirket veritabanının adı; sqlite için dosyanın yolu (boş: gömülü referans veritabanı)"),
              QStringLiteral("ad")),
        value("kullanici", QStringLiteral("Veritabanı kullanıcısı"), QStringLiteral("ad")),
        value("sifre", QStringLiteral("Veritabanı şifresi"), QStringLiteral("şifre")),
        value("terminal", QStringLiteral("Terminal numarası, 1 ile 12 arası (varsayılan: 1)"), QStringLiteral("no")),
        value("ilk-sifre", QStringLiteral("Değiştirilmesi zorunlu ilk şifre"), QStringLiteral("şifre")),
        value("eposta-sifre", QStringLiteral("Hata raporu e-posta hesabının şifresi"), QStringLiteral("şifre")),
        value("guncelleme-kullanici", QStringLiteral("Güncelleme sunucusunun kullanıcısı"), QStringLiteral("ad")),
        value("guncelleme-sifre", QStringLiteral("Güncelleme sunucusunun şifresi"), QStringLiteral("şifre")),
        value("guncelleme-sunucu",
              QStringLiteral("Güncelleme sunucusu, \"adres\" ya da \"adres:port\" (varsayılan port 21)"),
              QStringLiteral("adres")),
        value("guncelleme-klasoru",
              QStringLiteral("Güncelleme sunucusundaki sürüm klasörü (varsayılan: firma profil kodu)"),
              QStringLiteral("klasör")),
        value("guncelleme-anahtari",
              QStringLiteral("Sürümleri imzalayan dağıtıcının açık anahtarı (velmora-surum-imzala anahtar)"),
              QStringLiteral("base64")),
        value("program-anahtari",
              QStringLiteral("16 harf ya da rakamlık program anahtarı (varsayılan: dosyadaki ya da yeni üretilen)"),
              QStringLiteral("anahtar")),
        value("firma-web", QStringLiteral("Dağıtıcının web adresi"), QStringLiteral("adres")),
        value("eposta-sunucu",
              QStringLiteral(
                  "Hata raporu e-posta sunucusu, \"adres\" ya da \"adres:port\" (varsayılan port 587, STARTTLS)"),
              QStringLiteral("adres")),
        value("eposta-kullanici", QStringLiteral("Hata raporu e-posta hesabı (gönderen adresi)"),
              QStringLiteral("adres")),
        value("eposta-alici", QStringLiteral("Hata raporlarının gideceği adres"), QStringLiteral("adres")),
        QCommandLineOption(QStringLiteral("gizli-girdi"),
                           QStringLiteral("Gizli değerleri standart girdiden \"ad=değer\" satırları olarak oku")),
        QCommandLineOption(QStringLiteral("veritabani-sifirla"),
                           QStringLiteral("Kurulumun gömülü veritabanını demo durumuna getirir (yeniden kurar); "
                                          "Ayarlar.ini'ye dokunmaz. Yalnızca --klasor ile birlikte verilebilir.")),
    });
}

// Puts the database the installation in folder uses back to the demo company's state: the file the
// installation names, or the client's reference database when it names none (or there is no
// installation yet). The client builds the same database on its first start.
int resetDatabase(const QString &folder, QTextStream &output)
{
    // Checked before anything else so that a mistyped folder is refused instead of resetting the
    // reference database.
    if (!QFileInfo(folder).isDir())
        throw Refusal(QStringLiteral("klasör bulunamadı: %1").arg(QDir::toNativeSeparators(folder)));
    QString database;
    const QString settings = QDir(folder).filePath(ini::FileName);
    if (QFileInfo::exists(settings)) {
        // The installation is read only when Ayarlar.ini exists; without it database stays empty
        // and the client's reference path is used.
        const TProperties installation(folder);
        if (installation.databaseEngine() == db::Engine::Odbc)
            throw Refusal(QStringLiteral("kurulum bir ODBC veritabanı kullanıyor; yalnızca gömülü (sqlite) "
                                         "veritabanı sıfırlanabilir"));
        try {
            // The database name is stored enciphered, so reading it can throw CipherError, which
            // becomes a refusal naming the settings file.
            database = installation.databaseName().trimmed();
        } catch (const CipherError &) {
            throw Refusal(
                QStringLiteral("%1 içindeki veritabanı adı çözülemedi").arg(QDir::toNativeSeparators(settings)));
        }
    }
    // An empty or unset name means the client's reference database, the same one the client builds
    // on first start.
    const QString path = database.isEmpty() ? companydb::clientReferencePath() : database;
    try {
        companydb::createReferenceDatabase(path);
    } catch (const db::Error &e) {
        // Any database error becomes a refusal naming the path, so the caller still gets exit code
        // 1 and a message.
        throw Refusal(
            QStringLiteral("veritabanı kurulamadı (%1): %2").arg(QDir::toNativeSeparators(path), e.message()));
    }
    output << QStringLiteral("Veritabanı demo durumuna getirildi: %1").arg(QDir::toNativeSeparators(path)) << Qt::endl;
    return 0;
}

int run(const QStringList &arguments, const QString &defaultFolder, QTextStream &input, QTextStream &output,
        QTextStream &errors)
{
    QCommandLineParser parser;
    addOptions(parser);
    // QCommandLineParser expects the program name as the first element, so one is put in front of
    // the given arguments.
    if (!parser.parse(QStringList{QStringLiteral("velmora-kurulum")} + arguments)) {
        // When several options are unknown, only the first one is named in the refusal.
        if (!parser.unknownOptionNames().isEmpty())
            throw Refusal(QStringLiteral("bilinmeyen seçenek: %1").arg(parser.unknownOptionNames().constFirst()));
        throw Refusal(QStringLiteral("komut satırı hatalı (%1)").arg(parser.errorText()));
    }
    if (parser.isSet(QStringLiteral("help"))) {
        output << parser.helpText();
        return 0;
    }
    // The tool takes options only; any bare argument is refused rather than ignored.
    if (!parser.positionalArguments().isEmpty())
        throw Refusal(QStringLiteral("beklenmeyen argüman: %1").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(QStringLiteral("veritabani-sifirla"))) {
        // The reset writes no setting: an option that would be one is refused rather than ignored.
        for (const QString &name : parser.optionNames())
            if (name != QLatin1String("veritabani-sifirla") && name != QLatin1String("klasor"))
                throw Refusal(QStringLiteral("--veritabani-sifirla ile --%1 birlikte verilemez").arg(name));
        // Without --klasor the default folder's installation is reset.
        return resetDatabase(
            parser.isSet(QStringLiteral("klasor")) ? parser.value(QStringLiteral("klasor")) : defaultFolder, output);
    }

    Given given;
    // Unset options give nullopt, so keep and keepPlain fall back to the file's value later.
    auto option = [&parser](const char *name) -> std::optional<QString> {
        const QString n = QString::fromLatin1(name);
        if (!parser.isSet(n))
            return std::nullopt;
        return parser.value(n);
    };
    given.server = option("sunucu");
    given.localServer = option("yerel-sunucu");
    given.port = option("port");
    given.engine = option("motor");
    given.driver = option("surucu");
    given.database = option("veritabani");
    given.user = option("kullanici");
    given.password = option("sifre");
    given.terminal = option("terminal");
    given.mode = option("mod");
    given.initialPassword = option("ilk-sifre");
    given.mailPassword = option("eposta-sifre");
    given.updateUser = option("guncelleme-kullanici");
    given.updatePassword = option("guncelleme-sifre");
    given.updateServer = option("guncelleme-sunucu");
    given.updateFolder = option("guncelleme-klasoru");
    given.updateKey = option("guncelleme-anahtari");
    // Checked right away: guncelleme-anahtari is not a stdin name, so the command line is its only
    // source. The base64 must decode to exactly 32 bytes.
    if (given.updateKey && QByteArray::fromBase64(given.updateKey->trimmed().toLatin1()).size() != 32)
        throw Refusal(QStringLiteral("--guncelleme-anahtari 32 baytlık bir Ed25519 açık anahtarı (base64) olmalı"));
    given.programKey = option("program-anahtari");
    given.companyWeb = option("firma-web");
    given.mailServer = option("eposta-sunucu");
    given.mailUser = option("eposta-kullanici");
    given.mailRecipient = option("eposta-alici");
    // Read after the options so that stdin values replace command-line ones.
    if (parser.isSet(QStringLiteral("gizli-girdi")))
        readSecrets(input, given);

    const bool demo = parser.isSet(QStringLiteral("demo"));
    // --plasiyer is shorthand for --mod plasiyer. A --mod that differs after trimming and
    // lower-casing is refused, while "--mod Plasiyer" is accepted.
    if (parser.isSet(QStringLiteral("plasiyer"))) {
        if (given.mode && given.mode->trimmed().toLower() != QLatin1String("plasiyer"))
            throw Refusal(QStringLiteral("--plasiyer ile --mod %1 birlikte verilemez").arg(*given.mode));
        given.mode = QStringLiteral("plasiyer");
    }
    if (demo) {
        // Demo mode forces the embedded SQLite reference database, so any other engine is refused.
        if (given.engine && given.engine->trimmed().toLower() != ini::EngineSqlite)
            throw Refusal(QStringLiteral("--demo yalnızca gömülü referans veritabanıyla (sqlite) kullanılabilir"));
        if (given.database && !given.database->isEmpty())
            throw Refusal(QStringLiteral("--demo gömülü referans veritabanını kullanır; --veritabani verilemez"));
        given.engine = ini::EngineSqlite;
        // An empty string rather than nullopt, so keep writes an empty database name and replaces
        // whatever the file held.
        given.database = QString();
        // Mode, terminal and initial password are filled only when not given, so "--demo
        // --terminal 3" keeps terminal 3.
        if (!given.mode)
            given.mode = QStringLiteral("bayi");
        if (!given.terminal)
            given.terminal = QStringLiteral("1");
        // The demo company has a dealer who logs in with the initial password.
        if (!given.initialPassword)
            given.initialPassword = QString::fromUtf8(companydb::demo::IlkParola);
    }

    // The folder and what is already there.
    const QString folder = option("klasor").value_or(defaultFolder);
    // Checked before loading, since the settings path is built inside this folder.
    if (!QFileInfo(folder).isDir())
        throw Refusal(QStringLiteral("klasör bulunamadı: %1").arg(QDir::toNativeSeparators(folder)));
    const QString path = QDir(folder).filePath(ini::FileName);
    IniFile::Status status = IniFile::Status::Ok;
    // Only an Unreadable status stops the run; any other status goes on with what load returned.
    IniFile file = IniFile::load(path, &status);
    if (status == IniFile::Status::Unreadable)
        throw Refusal(QStringLiteral("%1 okunamadı").arg(QDir::toNativeSeparators(path)));
    const Existing existing = readExisting(file);
    // For enciphered values: a given value wins, otherwise the deciphered old one, and an empty
    // string when it was absent or unreadable.
    auto keep = [&](const std::optional<QString> &value, const QString &section, const QString &key) {
        return value ? *value : existing.plain.value(slotName(section, key));
    };
    // For plain [Kurulum] values: a given value wins, then the file's value, then the fallback
    // when the key is absent.
    auto keepPlain = [&](const std::optional<QString> &value, const QString &key, const QString &fallback) {
        if (value)
            return *value;
        return file.contains(ini::Kurulum, key) ? file.value(ini::Kurulum, key) : fallback;
    };

    // The values of the installation.
    const QString engine = keepPlain(given.engine, ini::Engine, ini::EngineSqlite).trimmed().toLower();
    if (engine != ini::EngineSqlite && engine != ini::EngineOdbc)
        throw Refusal(QStringLiteral("bilinmeyen veritabanı motoru \"%1\" (sqlite ya da odbc olmalı)").arg(engine));
    const bool odbc = engine == ini::EngineOdbc;

    QString modeText;
    if (given.mode) {
        modeText = given.mode->trimmed().toLower();
        if (modeText != QLatin1String("bayi") && modeText != QLatin1String("plasiyer"))
            throw Refusal(QStringLiteral("bilinmeyen giriş modu \"%1\" (bayi ya da plasiyer olmalı)").arg(*given.mode));
    } else {
        // A stored mode of "0" means plasiyer; any other value, including a missing one, means
        // bayi.
        modeText = file.value(ini::Kurulum, ini::GirisModu) == QLatin1String("0") ? QStringLiteral("plasiyer")
                                                                                  : QStringLiteral("bayi");
    }
    // Written as a number: plasiyer is 0 and bayi is 1, the same coding the branch above reads
    // back.
    const int mode = modeText == QLatin1String("plasiyer") ? 0 : 1;

    const QString terminalText = keepPlain(given.terminal, ini::TerminalNo, QStringLiteral("1"));
    // Terminal defaults to 1 and must be within 1 to 12, whether given or kept from the file.
    const int terminal =
        number(terminalText, 1, 12,
               QStringLiteral("terminal numarası 1 ile 12 arasında olmalı (verilen: %1)").arg(terminalText.trimmed()));

    const QString server = keep(given.server, ini::Connect, ini::Host).trimmed();
    const QString localServer = keep(given.localServer, ini::Connect, ini::HostLocal).trimmed();
    QString portText = keep(given.port, ini::Connect, ini::Port).trimmed();
    // ODBC always gets a port, 1433 when none is given or kept; SQLite gets no port unless one was
    // given or stored.
    if (portText.isEmpty() && odbc)
        portText = kSqlServerPort;
    // port stays empty when there is no port text, and the port entry is then neither written nor
    // checked on read-back.
    std::optional<int> port;
    if (!portText.isEmpty())
        port = number(portText, 1, 65535,
                      QStringLiteral("port 1 ile 65535 arasında bir sayı olmalı (verilen: %1)").arg(portText));
    QString database = keep(given.database, ini::Kurulum, ini::Database).trimmed();
    // The client may start from any folder: a database file is named by its full path.
    if (!odbc && !database.isEmpty())
        database = QFileInfo(database).absoluteFilePath();
    const QString user = keep(given.user, ini::Kurulum, ini::UserName);
    const QString password = keep(given.password, ini::Kurulum, ini::Password);
    // A given blank driver name also falls back to the default, not only an absent one.
    QString driver = keepPlain(given.driver, ini::Driver, ini::DefaultDriver).trimmed();
    if (driver.isEmpty())
        driver = ini::DefaultDriver;

    // All three missing ODBC values are collected so that one refusal names every one of them.
    if (odbc) {
        QStringList missing;
        if (server.isEmpty())
            missing << QStringLiteral("sunucu (--sunucu)");
        if (database.isEmpty())
            missing << QStringLiteral("veritabanı (--veritabani)");
        if (user.isEmpty())
            missing << QStringLiteral("kullanıcı (--kullanici)");
        if (!missing.isEmpty())
            throw Refusal(QStringLiteral("ODBC kurulumu için eksik: %1").arg(missing.join(QStringLiteral(", "))));
    } else if (!database.isEmpty() && !QFileInfo(database).absoluteDir().exists()) {
        // The file itself may be absent, but its folder must exist for a SQLite database path.
        throw Refusal(QStringLiteral("veritabanı dosyasının klasörü yok: %1").arg(QDir::toNativeSeparators(database)));
    }
    // A CR or LF in any value is refused before the file is touched; set enforces the same rule
    // for each value it writes.
    for (const QString *text :
         std::initializer_list<const QString *>{&server, &localServer, &database, &user, &password, &driver})
        if (text->contains(QLatin1Char('\n')) || text->contains(QLatin1Char('\r')))
            throw Refusal(QStringLiteral("değerler satır sonu içeremez"));

    QString programKey;
    QString keyNote;
    // Order of choice: a given key, which must be valid and is "korundu" when it equals the old
    // one; then the old readable key; then a fresh random one.
    if (given.programKey) {
        programKey = given.programKey->trimmed();
        if (!isProgramKey(programKey))
            throw Refusal(QStringLiteral("program anahtarı 16 harf ya da rakamdan oluşmalı"));
        keyNote = programKey == existing.programKey ? QStringLiteral("korundu") : QStringLiteral("verildi");
    } else if (!existing.programKey.isEmpty()) {
        programKey = existing.programKey;
        keyNote = QStringLiteral("korundu");
    } else {
        programKey = randomProgramKey();
        keyNote = QStringLiteral("yeni üretildi");
    }
    // Every enciphered value below is written with this phrase. A new key therefore re-enciphers
    // them all, and values that could not be deciphered are dropped.
    const QString storedKey = KodYaz(programKey);
    const QString phrase = ParolaUret(storedKey);

    // One warning on the error stream for each old value that could not be deciphered and is now
    // lost.
    for (const QString &key : existing.unreadable)
        errors << QStringLiteral("Uyarı: %1 değeri çözülemedi, yazılmadı.").arg(key) << Qt::endl;

    // Write: every enciphered value under the (possibly new) key, everything else kept.
    auto set = [&file](const QString &section, const QString &key, const QString &value) {
        // setValue returning false is refused with the same line-break message as the earlier
        // check.
        if (!file.setValue(section, key, value))
            throw Refusal(QStringLiteral("değerler satır sonu içeremez"));
    };
    auto setAes = [&](const QString &section, const QString &key, const QString &value) {
        set(section, key, SifreleAES(value, phrase));
    };
    set(ini::Kurulum, ini::ProgramKey, storedKey);
    set(ini::Kurulum, ini::UserName, Sifrele3DES(user, phrase));
    set(ini::Kurulum, ini::Password, Sifrele3DES(password, phrase));
    set(ini::Kurulum, ini::Database, Sifrele3DES(database, phrase));
    set(ini::Kurulum, ini::Engine, engine);
    set(ini::Kurulum, ini::Driver, driver);
    set(ini::Kurulum, ini::TerminalNo, QString::number(terminal));
    set(ini::Kurulum, ini::GirisModu, QString::number(mode));
    // An empty initial password clears the stored digest; otherwise its passwordDigest is stored,
    // and an unset option leaves the file's value.
    if (given.initialPassword)
        set(ini::Kurulum, ini::IlkSifreMD5,
            given.initialPassword->isEmpty() ? QString() : crypto::passwordDigest(*given.initialPassword));
    // These entries are written only when given and then stored through KodYaz; an unset option
    // keeps the file's entry untouched.
    if (given.mailPassword)
        set(ini::Kurulum, ini::EmailPass, KodYaz(*given.mailPassword));
    if (given.updateUser)
        set(ini::Kurulum, ini::GuncellemeKullanici, KodYaz(*given.updateUser));
    if (given.updatePassword)
        set(ini::Kurulum, ini::GuncellemeSifre, KodYaz(*given.updatePassword));
    if (given.updateServer)
        set(ini::Kurulum, guncelleme::ini::Sunucu, KodYaz(given.updateServer->trimmed()));
    if (given.updateFolder)
        set(ini::Kurulum, guncelleme::ini::Klasor, KodYaz(given.updateFolder->trimmed()));
    // The update key is stored as its trimmed base64 text, not enciphered.
    if (given.updateKey)
        set(ini::Kurulum, guncelleme::ini::Anahtar, given.updateKey->trimmed());
    if (given.companyWeb)
        set(ini::Kurulum, ini::FirmaWeb, given.companyWeb->trimmed());
    if (given.mailServer)
        set(ini::Kurulum, ini::MailSunucu, given.mailServer->trimmed());
    if (given.mailUser)
        set(ini::Kurulum, ini::MailKullanici, given.mailUser->trimmed());
    if (given.mailRecipient)
        set(ini::Kurulum, ini::MailAlici, given.mailRecipient->trimmed());
    // VarsayilanPort is written for ODBC, or when the old file had a readable one, and keeps that
    // old value. A fresh ODBC installation gets "1433".
    if (odbc || existing.plain.contains(slotName(ini::Kurulum, ini::VarsayilanPort)))
        setAes(ini::Kurulum, ini::VarsayilanPort,
               existing.plain.value(slotName(ini::Kurulum, ini::VarsayilanPort), kSqlServerPort));
    // EskiHost and YeniHost are re-enciphered only when they were readable before; unreadable ones
    // were warned about above and are left out.
    for (const QString &key : {ini::EskiHost, ini::YeniHost})
        if (existing.plain.contains(slotName(ini::Kurulum, key)))
            setAes(ini::Kurulum, key, existing.plain.value(slotName(ini::Kurulum, key)));
    // Written when non-empty or already present, so clearing an existing server stores an empty
    // value instead of leaving the old address.
    if (!server.isEmpty() || file.contains(ini::Connect, ini::Host))
        setAes(ini::Connect, ini::Host, server);
    if (!localServer.isEmpty() || file.contains(ini::Connect, ini::HostLocal))
        setAes(ini::Connect, ini::HostLocal, localServer);
    // The port was range-checked above, so writing QString::number normalises text such as " 1433"
    // to "1433".
    if (port)
        setAes(ini::Connect, ini::Port, QString::number(*port));

    // A failed save is refused before the read-back, so no success line is printed.
    if (!file.save(path))
        throw Refusal(QStringLiteral("%1 yazılamadı").arg(QDir::toNativeSeparators(path)));

    // Read back the way the client reads it (which moves an old address to the new one).
    QString expectedHost = server;
    // The expected host follows the client's move: with server "a", a readable EskiHost "a" and
    // YeniHost "b", the read-back host should be "b".
    if (!server.isEmpty() && server == existing.plain.value(slotName(ini::Kurulum, ini::EskiHost)) &&
        existing.plain.contains(slotName(ini::Kurulum, ini::YeniHost)))
        expectedHost = existing.plain.value(slotName(ini::Kurulum, ini::YeniHost));
    // The check reads the saved file through the client's own settings class, not through IniFile.
    const TProperties check(folder);
    bool same = check.installationIdentityValid() && check.terminalNo() == terminal && check.girisModu() == mode &&
                (check.databaseEngine() == db::Engine::Odbc) == odbc && check.ProgramKey() == storedKey;
    // These getters decipher values and may throw; any exception counts as a mismatch rather than
    // escaping.
    try {
        same = same && check.databaseUserName() == user && check.databasePassword() == password &&
               check.databaseName() == database && check.HostName() == expectedHost && (!port || check.Port() == *port);
    } catch (const std::exception &) {
        same = false;
    }
    // A mismatch after a successful save is refused, even though the file has already been
    // written.
    if (!same)
        throw Refusal(QStringLiteral("%1 yazıldı ama geri okunamadı").arg(QDir::toNativeSeparators(path)));

    output << QStringLiteral("Ayarlar yazıldı: %1").arg(QDir::toNativeSeparators(path)) << Qt::endl;
    // The summary names only the engine, driver, database path, mode, terminal and key note;
    // server details and passwords are never printed.
    if (odbc)
        output << QStringLiteral("  Veritabanı: ODBC (sürücü: %1), sunucu ve giriş bilgileri şifreli").arg(driver)
               << Qt::endl;
    else
        output << QStringLiteral("  Veritabanı: SQLite, %1")
                      .arg(database.isEmpty() ? QStringLiteral("gömülü referans veritabanı")
                                              : QDir::toNativeSeparators(database))
               << Qt::endl;
    output << QStringLiteral("  Giriş: %1, terminal %2").arg(modeText).arg(terminal) << Qt::endl;
    output << QStringLiteral("  Program anahtarı: %1").arg(keyNote) << Qt::endl;
    return 0;
}

} // namespace

// Only Refusal is caught here; any other exception thrown by run reaches the caller.
int kurulumCalistir(const QStringList &arguments, const QString &defaultFolder, QTextStream &input, QTextStream &output,
                    QTextStream &errors)
{
    try {
        return run(arguments, defaultFolder, input, output, errors);
    } catch (const Refusal &refusal) {
        errors << QStringLiteral("Hata: ") << refusal.text << Qt::endl;
        return 1;
    }
}
