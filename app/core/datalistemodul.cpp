/*
 * Builds and opens the run's two database connections, the company one and the ERP one, and reads
 * the login answer and the dealer's rights over the company connection. Connection texts are
 * assembled from the settings, with each value quoted where it must be. Both connections are
 * MaskeliBaglanti objects whose error messages show the text and the password masked. The data
 * module keeps both objects for its whole life and only sets their texts again. The company text
 * is set by KullaniciGirisTest; until then it is empty and queries on the connection fail.
 */
#include "app/core/datalistemodul.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "companydb/referencedb.h"
#include "db/connectiontext.h"
#include "db/query.h"
#include "platform/crypto.h"
#include "platform/machineid.h"
#include "platform/version.h"

#include <QCoreApplication>
#include <stdexcept>

namespace {

const QString kParolaMaskesi = QStringLiteral("***");

// The error's message without the connection text or its password in it. Drivers quote the
// connection string in some of their messages; this is the one place those messages pass.
QString maskele(QString mesaj, const QString &metin)
{
    // Before the first kur the text is empty and the message passes through unchanged.
    if (metin.isEmpty())
        return mesaj;
    // The whole text is masked first and then the password on its own, for messages that quote
    // only the password.
    mesaj.replace(metin, BaglantiMetniniGizle(metin));
    const QString parola = db::connectionTextValue(metin, QStringLiteral("Password"));
    if (!parola.isEmpty())
        mesaj.replace(parola, kParolaMaskesi);
    return mesaj;
}

// A value stands in the text as it is. One that would end its part early (a ';') or be misread (a
// leading quote, outer blanks) is written in double quotes with inner quotes doubled, as the OLE DB
// form allows: no typed user code or password can add a part of its own to the text.
QString parca(const QString &deger)
{
    // For example, abc stays as it is, while p;w"d becomes "p;w""d" and a value with a leading
    // blank is also quoted; a quote inside a plain value is left alone.
    const bool duz = !deger.contains(QLatin1Char(';')) && !deger.startsWith(QLatin1Char('"')) &&
                     !deger.startsWith(QLatin1Char('\'')) && deger.trimmed() == deger;
    if (duz)
        return deger;
    return QLatin1Char('"') + QString(deger).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

// True only for an SQLite installation with no database name; SirketBaglantiBilgisi then points at
// the default reference file, and KullaniciGirisTest creates it before opening.
bool bosVeritabaniAdi(const TProperties &properties)
{
    return properties.databaseEngine() == db::Engine::Sqlite && properties.databaseName().trimmed().isEmpty();
}

} // namespace

// A connection whose text is set (and set again) at run time; the object itself stays, so that
// whoever holds dbSirket keeps holding the right one. Errors leave it with the connection text and
// the password masked.
class MaskeliBaglanti final : public db::Connection
{
public:
    // The old inner connection is dropped first, so a failed kur leaves none and later calls raise
    // "not set up". The text is stored before create, so even create's error is masked with it. An
    // empty driver name falls back to ini::DefaultDriver.
    void kur(const QString &metin, db::Engine engine, const QString &surucu)
    {
        if (m_ic)
            m_ic->close();
        m_ic.reset();
        m_metin = metin;
        m_engine = engine;
        try {
            m_ic = db::Connection::create(db::connectionOptions(
                metin, engine, surucu.isEmpty() ? ini::DefaultDriver : surucu, baglanti::ZamanAsimi));
        } catch (const db::Error &hata) {
            throw maskeli(hata);
        }
    }
    const QString &metin() const { return m_metin; }

    // Without a successful kur, open raises a connection-kind error rather than doing nothing.
    void open() override
    {
        if (!m_ic)
            throw db::Error(db::Error::Kind::Connection, QStringLiteral("Veritabanı bağlantısı kurulmadı"));
        try {
            m_ic->open();
        } catch (const db::Error &hata) {
            throw maskeli(hata);
        }
    }
    void close() override
    {
        if (m_ic)
            m_ic->close();
    }
    bool isOpen() const override { return m_ic && m_ic->isOpen(); }
    db::Engine engine() const override { return m_engine; }
    void interrupt() override
    {
        if (m_ic)
            m_ic->interrupt();
    }

    // A watch on the first rows set on this connection applies to the one inside.
    db::Result execute(const QString &statement, const db::Params &params, int timeoutSeconds) override
    {
        try {
            db::Connection &c = ic();
            // Handed on before every statement, because kur may have replaced the inner connection
            // since the watch was set.
            c.watchFirstRows(m_firstRows);
            return c.execute(statement, params, timeoutSeconds);
        } catch (const db::Error &hata) {
            throw maskeli(hata);
        }
    }
    db::Result callProcedure(const QString &name, const db::Params &params, int timeoutSeconds) override
    {
        try {
            db::Connection &c = ic();
            c.watchFirstRows(m_firstRows);
            return c.callProcedure(name, params, timeoutSeconds);
        } catch (const db::Error &hata) {
            throw maskeli(hata);
        }
    }

private:
    // Shared by execute and callProcedure; an unset connection raises a connection-kind error,
    // which is also masked on its way out.
    db::Connection &ic()
    {
        if (!m_ic)
            throw db::Error(db::Error::Kind::Connection, QStringLiteral("Veritabanı bağlantısı kapalı"));
        return *m_ic;
    }
    // Only the message changes; the kind and the SQL state are kept, so callers can still tell
    // connection errors apart.
    db::Error maskeli(const db::Error &hata) const
    {
        return db::Error(hata.kind(), maskele(hata.message(), m_metin), hata.sqlState());
    }

    QString m_metin;
    db::Engine m_engine = db::Engine::Sqlite;
    std::unique_ptr<db::Connection> m_ic;
};

// --- The connection texts ---------------------------------------------------------------------

BaglantiBilgisi SirketBaglantiBilgisi(const TProperties &properties)
{
    BaglantiBilgisi bilgi;
    bilgi.kullanici = properties.databaseUserName();
    bilgi.sifre = properties.databasePassword();
    bilgi.veritabani = properties.databaseName();
    // Under ODBC the host and port are required, and an error reading them goes up to the caller.
    if (properties.databaseEngine() == db::Engine::Odbc) {
        bilgi.sunucu = properties.HostName();
        bilgi.port = QString::number(properties.Port());
        return bilgi;
    }
    // An empty name means the default reference database file.
    if (bilgi.veritabani.trimmed().isEmpty())
        bilgi.veritabani = companydb::defaultReferencePath();
    // A file needs neither address nor port: an installation without them still logs in.
    try {
        bilgi.sunucu = properties.HostName();
    } catch (const std::exception &) {
    }
    try {
        bilgi.port = QString::number(properties.Port());
    } catch (const std::exception &) {
    }
    return bilgi;
}

QString SirketBaglantiMetni(const BaglantiBilgisi &bilgi, const QString &uygulamaAdi)
{
    // The host and port are joined by the separator and quoted as one value; the caller's
    // application name (the client identity at login) is quoted too.
    return baglanti::OnEk + parca(bilgi.kullanici) + baglanti::Katalog + parca(bilgi.veritabani) + baglanti::Sunucu +
           parca(bilgi.sunucu + baglanti::PortAyraci + bilgi.port) + baglanti::Sifre + parca(bilgi.sifre) +
           baglanti::Uygulama + parca(uygulamaAdi);
}

QString NetsisBaglantiMetni(const BaglantiBilgisi &bilgi)
{
    // Unlike the company text, there is no port and the application part is the fixed
    // NetsisUygulamasi, not passed through parca.
    return baglanti::OnEk + parca(bilgi.kullanici) + baglanti::Katalog + parca(bilgi.veritabani) + baglanti::Sunucu +
           parca(bilgi.sunucu) + baglanti::Sifre + parca(bilgi.sifre) + baglanti::Uygulama + baglanti::NetsisUygulamasi;
}

QString IstemciKimligi(const QString &kullaniciKodu, int terminalNo, const QString &versiyon)
{
    // For example, user K01 on terminal 3 with version 2.4 gives K01.t3.v2.4.
    return kullaniciKodu + QStringLiteral(".t") + QString::number(terminalNo) + QStringLiteral(".v") + versiyon;
}

QString BaglantiMetniniGizle(const QString &metin)
{
    return db::maskedConnectionText(metin);
}

std::unique_ptr<db::Connection> BaglantiOlustur(const QString &metin, db::Engine engine, const QString &odbcSurucu)
{
    // kur may raise a masked error; the unique_ptr then frees the half-built object.
    auto yeni = std::make_unique<MaskeliBaglanti>();
    yeni->kur(metin, engine, odbcSurucu);
    return yeni;
}

// --- Connection-type errors -------------------------------------------------------------------

const QStringList &BaglantiHatasiMetinleri()
{
    static const QStringList metinler = {
        QStringLiteral("Parametre nesnesi hatalı tanımlanmış."),
        QStringLiteral("cannot perform this operation on a closed dataset"),
        QStringLiteral("[DBNETLIB][Connection"),
        QStringLiteral("Bağlantı başarısız oldu"),
        QStringLiteral("Socket Error # 10053"),
        QStringLiteral("Socket Error # 10054"),
    };
    return metinler;
}

bool HataKontrol(const QString &mesaj)
{
    // Plain substring search, case-sensitive: a message counts if any listed text appears anywhere
    // in it.
    for (const QString &metin : BaglantiHatasiMetinleri()) {
        if (mesaj.contains(metin, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool HataKontrol(const std::exception &hata)
{
    // A db::Error counts by its connection flag or by its text. Any other exception is judged by
    // what() read as UTF-8.
    if (const auto *dbHata = dynamic_cast<const db::Error *>(&hata))
        return dbHata->isConnectionError() || HataKontrol(dbHata->message());
    return HataKontrol(QString::fromUtf8(hata.what()));
}

// --- The login answer -------------------------------------------------------------------------

const QStringList &LoginBayiSutunlari()
{
    // The columns the dealer answer must carry; KullaniciGirisTest checks them all before reading
    // any.
    static const QStringList sutunlar = {
        QStringLiteral("SONUC"),         QStringLiteral("CARIDURUM"), QStringLiteral("PLSKODU"),
        QStringLiteral("IS_KARGOLIMIT"), QStringLiteral("BYEDEK"),    QStringLiteral("FYEDEK"),
        QStringLiteral("SYEDEK"),        QStringLiteral("IADEYETKI"),
    };
    return sutunlar;
}

const QStringList &LoginPlasiyerSutunlari()
{
    // The representative answer's columns, checked the same way before any user field changes.
    static const QStringList sutunlar = {
        QStringLiteral("SONUC"),        QStringLiteral("NETSISADI"),
        QStringLiteral("NETSISFIFRE"),  QStringLiteral("KULLANICITIPI"),
        QStringLiteral("PLSKISIT"),     QStringLiteral("PLSKODU"),
        QStringLiteral("ISK_ISACTIVE"), QStringLiteral("ISKKISIT_ISACTIVE"),
        QStringLiteral("BYEDEK"),       QStringLiteral("FYEDEK"),
        QStringLiteral("SYEDEK"),       QStringLiteral("SIPARIS_MESSAGE"),
        QStringLiteral("POS_MESSAGE"),  QStringLiteral("ISOZELFIYAT"),
        QStringLiteral("IADEYETKI"),
    };
    return sutunlar;
}

// --- The data module --------------------------------------------------------------------------

TDataListeModul::TDataListeModul(AppContext &context)
    : m_context(context), m_sirket(std::make_unique<MaskeliBaglanti>()), m_netsis(std::make_unique<MaskeliBaglanti>())
{
}

TDataListeModul::~TDataListeModul() = default;

// Always the same object, even after kur, so references taken early stay valid.
db::Connection &TDataListeModul::dbSirket()
{
    return *m_sirket;
}

db::Connection &TDataListeModul::dbNetsis()
{
    return *m_netsis;
}

QString TDataListeModul::SirketBaglantiMetni(const QString &kullaniciKodu) const
{
    // The application part carries the client identity, using the user's current terminal number
    // and the program version.
    return ::SirketBaglantiMetni(SirketBaglantiBilgisi(m_context.properties()),
                                 IstemciKimligi(kullaniciKodu, m_context.user().TerninalNo, VersiyonBilgisi()));
}

void TDataListeModul::BannerConnection(QString &metin) const
{
    // Same company settings, but the application part is the fixed BannerUygulamasi, with no user
    // or terminal in it.
    metin = ::SirketBaglantiMetni(SirketBaglantiBilgisi(m_context.properties()), baglanti::BannerUygulamasi);
}

QString TDataListeModul::BannerConnection() const
{
    QString metin;
    BannerConnection(metin);
    return metin;
}

// Returns GirisBaglantiYok when the connection fails, GirisTerminalYok when the login query gives
// no row, otherwise SONUC, or GirisBilinmeyen when SONUC is NULL. kullaniciTuru 0 means a
// representative.
int TDataListeModul::KullaniciGirisTest(const QString &kullaniciKodu, const QString &sifre, int kullaniciTuru,
                                        bool kontrol)
{
    const TProperties &properties = m_context.properties();
    // Damaged settings are not a failed connection: their error goes up.
    const QString metin = SirketBaglantiMetni(kullaniciKodu);
    const bool referans = bosVeritabaniAdi(properties);

    try {
        if (m_sirket->isOpen())
            m_sirket->close();
        // Set again on each attempt, because the text holds the typed user code.
        m_sirket->kur(metin, properties.databaseEngine(), properties.odbcDriver());
        // The wait window paints before the (possibly long) connect; user input waits.
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Creates the reference database at the file named in the text's Initial Catalog before
        // open needs it.
        if (referans)
            companydb::ensureReferenceDatabase(db::connectionTextValue(metin, QStringLiteral("Initial Catalog")));
        m_sirket->open();
    } catch (const db::Error &) {
        return GirisBaglantiYok;
    }

    TProgramUser &user = m_context.user();
    const bool plasiyer = kullaniciTuru == 0;
    db::Query sorgu(*m_sirket, SqlLoginKontrol);
    // The password goes to the query only as crypto::passwordDigest's digest, with the machine's
    // disk, CPU and product identities alongside.
    sorgu.bindText(QStringLiteral("GIRISKODU"), kullaniciKodu)
        .bindText(QStringLiteral("PASS"), crypto::passwordDigest(sifre))
        .bindInt(QStringLiteral("TERMINALNO"), user.TerninalNo)
        .bindBool(QStringLiteral("ISPLASIYER"), plasiyer)
        .bindBool(QStringLiteral("ISKONTROL"), kontrol)
        .bindText(QStringLiteral("HDDID"), DiskSeriNo())
        .bindText(QStringLiteral("CPUID"), MakineKimligi())
        .bindText(QStringLiteral("PRODUCTID"), UrunKimligi());
    const db::RowSet &cevap = sorgu.open();
    if (cevap.isEmpty())
        return GirisTerminalYok;

    // Every column of the mode is looked up first: a missing one raises before anything changes.
    for (const QString &sutun : plasiyer ? LoginPlasiyerSutunlari() : LoginBayiSutunlari())
        (void)cevap.column(sutun);
    const auto metinAl = [&cevap](const char *sutun) { return cevap.text(0, QString::fromLatin1(sutun)); };
    const auto mantikAl = [&cevap](const char *sutun) { return cevap.boolean(0, QString::fromLatin1(sutun)); };

    // A NULL result is no answer at all, never a success.
    const int sonuc = cevap.isNull(0, QStringLiteral("SONUC")) ? int(GirisBilinmeyen)
                                                               : int(cevap.integer(0, QStringLiteral("SONUC")));
    // The user fields are filled whatever SONUC says; the caller decides from the returned code. A
    // dealer's representative fields are cleared.
    if (!plasiyer) {
        user.KullaniciTipi = 0;
        user.Durumu = metinAl("CARIDURUM");
        user.Plasiyermi = QStringLiteral("H");
        user.PlasiyerKodu.clear();
        user.CepIsk = false;
        user.CariPlasiyerKodu = metinAl("PLSKODU");
        user.KargoLimitAktif = mantikAl("IS_KARGOLIMIT");
        user.bYedek = mantikAl("BYEDEK");
        user.FYedek = cevap.real(0, QStringLiteral("FYEDEK"));
        user.SYedek = metinAl("SYEDEK");
        user.IadeYetki = metinAl("IADEYETKI");
        return sonuc;
    }
    user.TicarisetUser = metinAl("NETSISADI");
    // The ERP password arrives encoded and is stored after KodCoz.
    user.TicarisetPassword = KodCoz(metinAl("NETSISFIFRE"));
    user.Plasiyermi = QStringLiteral("E");
    user.PlasiyerKodu = kullaniciKodu;
    // Set only after the query has already bound the terminal number; later connection texts for
    // this user then carry terminal 1.
    user.TerninalNo = 1;
    user.KullaniciTipi = int(cevap.integer(0, QStringLiteral("KULLANICITIPI")));
    user.PlasiyerCariKisit.append(metinAl("PLSKISIT"));
    user.CariPlasiyerKodu = metinAl("PLSKODU");
    user.CepIsk = mantikAl("ISK_ISACTIVE");
    user.CepIskKisit = mantikAl("ISKKISIT_ISACTIVE");
    user.bYedek = mantikAl("BYEDEK");
    user.FYedek = cevap.real(0, QStringLiteral("FYEDEK"));
    user.SYedek = metinAl("SYEDEK");
    user.SiparisMessage = mantikAl("SIPARIS_MESSAGE");
    user.PosMessage = mantikAl("POS_MESSAGE");
    user.IsOzelFiyat = mantikAl("ISOZELFIYAT");
    user.IadeYetki = metinAl("IADEYETKI");
    user.SiparisGecebilme = true;
    return sonuc;
}

// A separate connection with the company text and settings, built but not opened here; the caller
// owns it.
std::unique_ptr<db::Connection> TDataListeModul::isciBaglantisi() const
{
    const TProperties &properties = m_context.properties();
    return BaglantiOlustur(m_sirket->metin(), properties.databaseEngine(), properties.odbcDriver());
}

bool TDataListeModul::BaglantiKontrol()
{
    // Reconnects to test the link. On failure the session counts as closed, so closing needs no
    // confirmation, and the frame is told through baglantiKoptu.
    try {
        m_sirket->close();
        m_sirket->open();
        return true;
    } catch (const db::Error &) {
        m_context.OturumAcik = false;
        Q_EMIT m_context.baglantiKoptu();
        return false;
    }
}

// Uses the ERP settings (the vt values and AktarimSirketi); an open ERP connection is closed and
// set up again.
void TDataListeModul::NetsisBaglan()
{
    const TProperties &p = m_context.properties();
    BaglantiBilgisi bilgi;
    bilgi.kullanici = p.vtUserName;
    bilgi.veritabani = p.AktarimSirketi;
    bilgi.sunucu = p.vtHostName;
    bilgi.sifre = p.vtPassword;
    // The embedded installation keeps the ERP's tables in the company file: without an ERP
    // company of its own the ERP connection opens the company database.
    if (p.databaseEngine() == db::Engine::Sqlite && bilgi.veritabani.trimmed().isEmpty())
        bilgi.veritabani = SirketBaglantiBilgisi(p).veritabani;
    try {
        if (m_netsis->isOpen())
            m_netsis->close();
        m_netsis->kur(NetsisBaglantiMetni(bilgi), p.databaseEngine(), p.odbcDriver());
        m_netsis->open();
    } catch (const db::Error &hata) {
        // The inner message is already masked; it is prefixed and raised again as a general error.
        throw db::Error(db::Error::Kind::General, NetsisBaglanamadiMesaji + hata.message());
    }
}

std::optional<CariYetkileri> TDataListeModul::YetkiYukle(const QString &cariKodu, int terminalNo)
{
    TProgramUser &user = m_context.user();
    // Defaults come first, so a customer with no rights row may order and search, and no rights
    // from an earlier customer remain.
    user.SiparisGecebilme = true;
    user.Aramayapsin = true;
    m_context.cariYetkileri.reset();

    db::Query sorgu(*m_sirket, SqlCariYetkiGetir);
    sorgu.bindText(QStringLiteral("CARIKOD"), cariKodu).bindInt(QStringLiteral("TERMINALNO"), terminalNo);
    // A query error goes up after the defaults have been set.
    const db::RowSet &satir = sorgu.open();
    if (satir.isEmpty())
        return std::nullopt;
    const CariYetkileri yetkiler = CariYetkileriOku(satir);
    user.SiparisGecebilme = yetkiler.siparisGecme;
    user.Aramayapsin = yetkiler.aramaYapsin;
    m_context.cariYetkileri = yetkiler;
    return yetkiler;
}
