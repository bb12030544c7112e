/*
 * Shared fixture for the order-window tests. The constructor fixes the clock and picks the dealer
 * or representative database from the user name's first letter. It then logs in, optionally loads
 * a customer, installs the frame recorder and registers the recording services in the context.
 * Finally it opens its own connection, `yoklama`, which tests use to read and change data behind
 * the windows. The recording classes turn each call into a string or a copied value, so tests can
 * compare what the windows asked for.
 */
#pragma once

#include "app/cerceve/hizmet/destek.h"
#include "app/cerceve/hizmet/erp.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/sqlite/sqliteconnection.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/sirket/sirketveritabani.h"

#include <QtTest>
#include <memory>

// Order management's window tests: a fresh reference database with a logged-in user, the frame
// recorder, and recording stand-ins for the services of the other subsystems that the order
// windows call.

class KayitSiparisHata final : public SiparisHataHizmeti
{
public:
    QStringList cagrilar;
    bool siparisHatasiniGoster(qint64 siparisNo, const QString &hata) override
    {
        // A call for order 42 with error "x" is recorded as "42:x".
        cagrilar << QStringLiteral("%1:%2").arg(siparisNo).arg(hata);
        return true;
    }
};

class KayitErpAktarim final : public ErpAktarimHizmeti
{
public:
    QList<ErpSiparisAktarimi> aktarimlar;
    // The result returned to every caller; tests change it to drive the window's reaction.
    Sonuc sonuc = Sonuc::PencereKapansin;
    QString verilenNo;
    Sonuc siparisiAktar(ErpSiparisAktarimi &aktarim) override
    {
        // The transfer is copied into the list before `belgeNo` is overwritten, so the record
        // keeps the caller's own value.
        aktarimlar << aktarim;
        // Only a non-empty `verilenNo` replaces the caller's document number; an empty one leaves
        // it untouched.
        if (!verilenNo.isEmpty())
            aktarim.belgeNo = verilenNo;
        return sonuc;
    }
};

class KayitBakiyeIslem final : public SiparisBakiyeIslemHizmeti
{
public:
    QStringList cagrilar;
    void irsaliyeyeCevir(const QString &cari, bool istekler) override
    {
        // The suffix is added when `istekler` is false. For example, customer B0001 with false
        // gives "irsaliye:B0001-istekler", with true "irsaliye:B0001".
        cagrilar << QStringLiteral("irsaliye:") + cari + (istekler ? QString() : QStringLiteral("-istekler"));
    }
    void siparisKapat(const QString &cari) override { cagrilar << QStringLiteral("kapat:") + cari; }
    void markaBazindaKapat() override { cagrilar << QStringLiteral("markaKapat"); }
};

class KayitYaslandirma final : public YaslandirmaHizmeti
{
public:
    QStringList cagrilar;
    void yaslandirmaRaporu(const QString &cari) override { cagrilar << cari; }
};

class SiparisOrtami
{
public:
    // A single fixed instant shared by the clock and by tests that compare stamped times.
    static QDateTime simdi() { return QDateTime(QDate(2025, 3, 17), QTime(10, 30)); }

    // A dealer (B...) or a representative / the back office (P..., MERKEZ) logged in; a
    // representative works for the customer given.
    SiparisOrtami(const QString &kullanici, const QString &cari = QString())
    {
        // Set before the database is created, so whatever is stamped during setup reads `simdi()`.
        db::Clock::setFixed(simdi());
        // Any name not starting with 'B', MERKEZ included, gets the representative setup.
        const bool plasiyer = !kullanici.startsWith(QLatin1Char('B'));
        sirket = std::make_unique<testsupport::SirketVeritabani>(
            plasiyer ? testsupport::SirketVeritabani::Kurulum::Plasiyer : testsupport::SirketVeritabani::Kurulum::Bayi);
        // If the login fails, the macro returns from the constructor, so the services and
        // `yoklama` stay unset.
        QVERIFY(sirket->girisYap(kullanici, QStringLiteral("1234")));
        if (!cari.isEmpty())
            MusteriYukle(context(), cari, 1);
        cerceve.kur(context());
        Hizmetler &h = context().hizmetler();
        h.sun<SepetHizmeti>(&sepet);
        h.sun<KatalogHizmeti>(&katalog);
        h.sun<UrunPencereleriHizmeti>(&urunPencereleri);
        h.sun<SiparisHataHizmeti>(&hata);
        // A connection separate from `dbSirket()`, which the windows use; the helpers below go
        // through it.
        yoklama = sirket->baglan();
    }
    // Runs before the members are destroyed, so the registry drops its pointers to `sepet`, `hata`
    // and the others while they still exist.
    ~SiparisOrtami() { context().hizmetler().temizle(); }

    AppContext &context() { return sirket->context(); }
    db::Connection &dbSirket() { return context().dataModul().dbSirket(); }
    // A script of the test's own (a trigger that makes a write fail, for every connection).
    void baglantiyaYaz(const QString &betik) { dynamic_cast<db::SqliteConnection &>(*yoklama).executeScript(betik); }

    db::RowSet satirlar(const QString &cumle, const db::Params &p = {}) { return yoklama->execute(cumle, p).first(); }
    QVariant deger(const QString &cumle, const db::Params &p = {})
    {
        const db::RowSet rs = satirlar(cumle, p);
        // An empty result gives an invalid QVariant; otherwise the first column of the first row.
        return rs.isEmpty() ? QVariant() : rs.at(0, 0);
    }
    void calistir(const QString &cumle, const db::Params &p = {}) { yoklama->execute(cumle, p); }

    // Builds a named input parameter for the `:NAME` placeholders in the helper queries.
    static db::Param metin(const char *ad, const QString &deger)
    {
        return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
    }
    static db::Param sayi(const char *ad, qint64 deger)
    {
        return {QString::fromLatin1(ad), db::Type::Integer, db::Direction::Input, deger};
    }

    std::unique_ptr<testsupport::SirketVeritabani> sirket;
    testsupport::AnaPencereKaydi cerceve;
    testsupport::KayitSepet sepet;
    testsupport::KayitKatalog katalog;
    testsupport::KayitUrunPencereleri urunPencereleri;
    KayitSiparisHata hata;
    // Declared last, so it is destroyed first, before the database it points into.
    std::unique_ptr<db::Connection> yoklama;
};
