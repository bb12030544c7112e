/*
 * Builds a complete client installation for tests: a temporary copy of the reference company
 * database, a program folder whose Ayarlar.ini points at it, and an AppContext on that folder. The
 * constructor must run in order: copy the database, derive m_parola from the program key, write
 * the ini, then make the context that reads it. kurulumDegeriYaz() and yeniContext() replace the
 * context, so references taken from context() or dataModul() before those calls no longer hold.
 */
#include "tests/support/sirket/sirketveritabani.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "companydb/demologins.h"
#include "companydb/referencedb.h"
#include "db/connection.h"
#include "platform/crypto.h"
#include "tests/support/failure.h"

#include <QDir>

namespace testsupport {

namespace {

// The test installation's program key (16 letters and digits).
const QString kProgramAnahtari = QStringLiteral("Tst4Sirket9Kurlm");

} // namespace

SirketVeritabani::SirketVeritabani(Kurulum kurulum, int terminalNo)
    : m_kurulum(kurulum), m_veriKlasoru(QDir::tempPath() + QStringLiteral("/velmora-sirket-XXXXXX"))
{
    // When a folder is missing, the constructor stops before the context is made, so isValid()
    // reports false and context() must not be used.
    if (!m_veriKlasoru.isValid() || !m_programDir.isValid()) {
        failNow(QStringLiteral("SirketVeritabani: no temporary folder"));
        return;
    }
    m_veritabani = m_veriKlasoru.filePath(QStringLiteral("sirket.db"));
    companydb::copyFreshReferenceDatabase(m_veritabani);
    // m_parola is the key for every encrypted ini value below, so it must be set before
    // kurulumYaz().
    m_parola = ParolaUret(KodYaz(kProgramAnahtari));
    kurulumYaz(terminalNo);
    // The context is made last because it reads the ini just written.
    yeniContext();
}

SirketVeritabani::~SirketVeritabani() = default;

bool SirketVeritabani::isValid() const
{
    // Both the context and the database copy must exist; a failed copy leaves the file absent.
    return m_context && QFileInfo::exists(m_veritabani);
}

TDataListeModul &SirketVeritabani::dataModul()
{
    return m_context->dataModul();
}

QString SirketVeritabani::veritabaniKullanicisi()
{
    return QStringLiteral("b2b_istemci");
}

QString SirketVeritabani::veritabaniSifresi()
{
    // Characters that a careless text assembly or masking would trip over.
    return QStringLiteral("Gizli;Şifre=9");
}

QString SirketVeritabani::sunucu()
{
    return QStringLiteral("127.0.0.1");
}

int SirketVeritabani::port()
{
    return 1433;
}

void SirketVeritabani::kurulumYaz(int terminalNo)
{
    const QString klasor = m_programDir.path();
    // Each failed write fails the test but the remaining keys are still written, so one report
    // names each key that went wrong.
    auto yaz = [&](const QString &section, const QString &key, const QString &value) {
        if (!IniYaz(klasor, ini::FileName, section, key, value))
            failNow(QStringLiteral("SirketVeritabani: cannot write %1/%2").arg(section, key));
    };
    // The stored program key is the same encoded value m_parola was derived from.
    yaz(ini::Kurulum, ini::ProgramKey, KodYaz(kProgramAnahtari));
    // Login, password and database path are stored 3DES-encrypted under m_parola, the [Connect]
    // values further down AES-encrypted.
    yaz(ini::Kurulum, ini::UserName, Sifrele3DES(veritabaniKullanicisi(), m_parola));
    yaz(ini::Kurulum, ini::Password, Sifrele3DES(veritabaniSifresi(), m_parola));
    yaz(ini::Kurulum, ini::Database, Sifrele3DES(m_veritabani, m_parola));
    yaz(ini::Kurulum, ini::Engine, ini::EngineSqlite);
    yaz(ini::Kurulum, ini::TerminalNo, QString::number(terminalNo));
    // Dealers store 1 and representatives 0, the mode girisYap() later passes on.
    yaz(ini::Kurulum, ini::GirisModu, QString::number(girisModu()));
    // The installation's initial password is the digest of the demo company's initial password.
    yaz(ini::Kurulum, ini::IlkSifreMD5, crypto::passwordDigest(QString::fromLatin1(companydb::demo::IlkParola)));
    yaz(ini::Connect, ini::Host, SifreleAES(sunucu(), m_parola));
    yaz(ini::Connect, ini::Port, SifreleAES(QString::number(port()), m_parola));
}

void SirketVeritabani::sunucuYaz(const QString &host, int port)
{
    // The port is only written when the host write succeeded; either failure gives the same
    // report.
    if (!IniYaz(m_programDir.path(), ini::FileName, ini::Connect, ini::Host, SifreleAES(host, m_parola)) ||
        !IniYaz(m_programDir.path(), ini::FileName, ini::Connect, ini::Port,
                SifreleAES(QString::number(port), m_parola)))
        failNow(QStringLiteral("SirketVeritabani: cannot write the server"));
}

void SirketVeritabani::kurulumDegeriYaz(const QString &key, const QString &value)
{
    if (!IniYaz(m_programDir.path(), ini::FileName, ini::Kurulum, key, value))
        failNow(QStringLiteral("SirketVeritabani: cannot write Kurulum/%1").arg(key));
    // A new context is made even after a failed write, so the caller always gets a fresh context.
    yeniContext();
}

AppContext &SirketVeritabani::yeniContext()
{
    // The old context is destroyed before the new one is built, so two contexts on the same folder
    // never exist together.
    m_context.reset();
    m_context = std::make_unique<AppContext>(m_programDir.path());
    // The user's terminal number is copied from the installation settings, as read by the new
    // context.
    m_context->user().TerninalNo = m_context->properties().terminalNo();
    return *m_context;
}

bool SirketVeritabani::girisYap(const QString &kullaniciKodu, const QString &sifre)
{
    const int sonuc = dataModul().KullaniciGirisTest(kullaniciKodu, sifre, girisModu(), false);
    // Any result other than GirisBasarili leaves the user, the session flag and the customer
    // untouched.
    if (sonuc != GirisBasarili)
        return false;
    TProgramUser &user = m_context->user();
    user.KullaniciKodu = kullaniciKodu;
    m_context->OturumAcik = true;
    // Only dealer installations load the customer, under the logged-in code and the user's
    // terminal number.
    if (m_kurulum == Kurulum::Bayi)
        MusteriYukle(*m_context, kullaniciKodu, user.TerninalNo);
    return true;
}

std::unique_ptr<db::Connection> SirketVeritabani::baglan() const
{
    // The connection opens the database copy directly with the embedded engine and does not go
    // through the context or the ini.
    db::ConnectionOptions options;
    options.engine = db::Engine::Sqlite;
    options.sqlitePath = m_veritabani;
    auto connection = db::Connection::create(options);
    connection->open();
    return connection;
}

} // namespace testsupport
