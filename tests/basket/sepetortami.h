#pragma once

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "companydb/referencedb.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/error.h"
#include "db/sqlite/sqliteconnection.h"
#include "tests/support/tempprogramdir.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A fresh reference company database in a temporary folder, a program folder and a context whose
// logged-in user is set by hand (a dealer, or a representative working for a customer), for the
// basket's window tests. The clock is fixed so that prices, campaigns and GETDATE() agree.
class SepetOrtami
{
public:
    static QDateTime simdi() { return QDateTime(QDate(2025, 3, 17), QTime(10, 30)); }

    SepetOrtami()
    {
        db::Clock::setFixed(simdi());
        m_yol = m_klasor.filePath(QStringLiteral("sirket.db"));
        companydb::copyFreshReferenceDatabase(m_yol);
        db::ConnectionOptions options;
        options.engine = db::Engine::Sqlite;
        options.sqlitePath = m_yol;
        m_baglanti = db::Connection::create(options);
        m_baglanti->open();
        m_context = std::make_unique<AppContext>(m_program.path());
    }

    db::Connection &db() { return *m_baglanti; }
    AppContext &context() { return *m_context; }
    TProgramUser &user() { return m_context->user(); }
    TProperties &ayarlar() { return m_context->properties(); }
    const QString &yol() const { return m_yol; }

    // Another connection to the same file (what a second client sees).
    std::unique_ptr<db::Connection> baglan() const
    {
        db::ConnectionOptions options;
        options.engine = db::Engine::Sqlite;
        options.sqlitePath = m_yol;
        auto baglanti = db::Connection::create(options);
        baglanti->open();
        return baglanti;
    }

    // A dealer logged in on a terminal: the customer's fields from VW_CARI, every right given.
    void bayi(const QString &cari, int terminal = 1)
    {
        TProgramUser &u = user();
        u = TProgramUser();
        u.Plasiyermi = QStringLiteral("H");
        u.KullaniciKodu = cari;
        u.TerninalNo = terminal;
        u.SiparisGecebilme = true;
        musteri(cari);
    }

    // A representative working for a customer, with the mobile discount and its limit.
    void plasiyer(const QString &plasiyerKodu, const QString &cari, int tip = 0)
    {
        TProgramUser &u = user();
        u = TProgramUser();
        u.Plasiyermi = QStringLiteral("E");
        u.KullaniciKodu = plasiyerKodu;
        u.PlasiyerKodu = plasiyerKodu;
        u.KullaniciTipi = tip;
        u.TerninalNo = 1;
        u.SiparisGecebilme = true;
        u.CepIsk = true;
        u.CepIskKisit = true;
        musteri(cari);
    }

    void musteri(const QString &cari)
    {
        TProgramUser &u = user();
        const db::RowSet rs = satirlar(QStringLiteral("select * from VW_CARI where cari_kod=:K"), {metin("K", cari)});
        u.CariKodu = cari;
        if (!rs.isEmpty()) {
            u.Cariisim = rs.text(0, QStringLiteral("cari_isim"));
            u.Durumu = rs.text(0, QStringLiteral("cari_durumu"));
            u.KargoLimitAktif = rs.boolean(0, QStringLiteral("IS_KARGOLIMIT"));
            u.KosulKodu = rs.text(0, QStringLiteral("KOSUL_KODU"));
        }
    }

    struct Urun
    {
        QString kod;
        double liste = 100;
        int minimum = 1;
        int koli = 1;
        int kisit = 0;
        QString uyari;
        double bakiye = 40;
        QString grup = QStringLiteral("KRS"); // no group discount for condition A
    };
    static Urun urun(const QString &kod, double liste = 100, int minimum = 1, int koli = 1, int kisit = 0,
                     const QString &uyari = QString())
    {
        Urun u;
        u.kod = kod;
        u.liste = liste;
        u.minimum = minimum;
        u.koli = koli;
        u.kisit = kisit;
        u.uyari = uyari;
        return u;
    }

    void urunEkle(const Urun &u)
    {
        calistir(QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, GRUP_KODU, KOD_1, SATIS_FIAT1, "
                                "KDV_ORANI, KRITIK_MIKTAR, BR1_PAYDA, BR2_PAYDA, ISKONTO_KISIT, UYARI, OLCU_BR1) "
                                "VALUES (:K, :A, 'BEYKOZ', :G, :G || '01', :L, 20, 2, :M, :KO, :KI, :U, 'ADET')"),
                 {metin("K", u.kod), metin("A", QStringLiteral("DENEME ÜRÜNÜ ") + u.kod), metin("G", u.grup),
                  ondalik("L", u.liste), tam("M", u.minimum), tam("KO", u.koli), tam("KI", u.kisit),
                  metin("U", u.uyari)});
        calistir(QStringLiteral("INSERT INTO TB_STOKBAKIYE (STOK_ID, BAKIYE0) SELECT STOK_ID, :B FROM TB_STOKSABIT "
                                "WHERE STOK_KODU = :K"),
                 {metin("K", u.kod), ondalik("B", u.bakiye)});
    }

    // A basket line as the dialog's insert writes it, then its approval tick.
    void sepeteKoy(const QString &stok, double miktar, int onay = 1, bool plasiyerSatiri = false,
                   const QString &plasiyerKodu = QString(), int terminal = 1)
    {
        const TProgramUser &u = user();
        calistir(
            QStringLiteral("insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,"
                           "cep_isk,kayit_id,sp_not,OZELFIYAT,sp_onay) values (:C,:S,:M,:PM,:PK,:T,0,:KI,'',0,:O)"),
            {metin("C", u.CariKodu), metin("S", stok), ondalik("M", miktar),
             metin("PM", plasiyerSatiri ? QStringLiteral("E") : QStringLiteral("H")), metin("PK", plasiyerKodu),
             tam("T", terminal), metin("KI", plasiyerSatiri ? plasiyerKodu : u.CariKodu), tam("O", onay)});
    }

    // Runs SQL as it stands on the test's connection (a TEMP trigger that injects a fault lives
    // only on this connection, which is the one the code under test uses).
    void betik(const QString &sql) { dynamic_cast<db::SqliteConnection &>(db()).executeScript(sql); }

    db::Result calistir(const QString &cumle, const db::Params &params = {}) { return db().execute(cumle, params); }
    db::RowSet satirlar(const QString &cumle, const db::Params &params = {}) { return calistir(cumle, params).first(); }
    QVariant deger(const QString &cumle, const db::Params &params = {})
    {
        const db::RowSet rs = satirlar(cumle, params);
        return rs.isEmpty() ? QVariant() : rs.at(0, 0);
    }
    int sepetSatirSayisi(const QString &cari)
    {
        return deger(QStringLiteral("select count(*) from tb_sepet where cari_kodu=:C"), {metin("C", cari)}).toInt();
    }

    static db::Param metin(const char *ad, const QString &deger)
    {
        return {QLatin1String(ad), db::Type::Text, db::Direction::Input, deger};
    }
    static db::Param tam(const char *ad, qint64 deger)
    {
        return {QLatin1String(ad), db::Type::Integer, db::Direction::Input, deger};
    }
    static db::Param ondalik(const char *ad, double deger)
    {
        return {QLatin1String(ad), db::Type::Real, db::Direction::Input, deger};
    }

private:
    QTemporaryDir m_klasor;
    QString m_yol;
    testsupport::TempProgramDir m_program;
    std::unique_ptr<db::Connection> m_baglanti;
    std::unique_ptr<AppContext> m_context;
};
