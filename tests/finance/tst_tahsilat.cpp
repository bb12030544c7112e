/*
 * Tests the collection form and its pages against a company database that is rebuilt for every
 * test. initTestCase pins db::Clock once; init logs in as P01 and deletes B0003's seeded visits
 * and collections so that row counts start at zero; cleanup destroys the database. Tests either
 * drive TfrmTahsilat directly (setting fCariKod and fdate, then calling FormShow and FormClose) or
 * open it through TahsilatFormuAc, with a ModalDriver handler that types and presses btnTamam.
 * Results are checked by counting rows through a separate connection from baglan().
 * MessageRecorder must be set up, with its answer chosen, before the call that asks a question.
 */
#include "app/cerceve/hizmet/finans.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "db/clock.h"
#include "db/connection.h"
#include "finance/frmtahsilat.h"
#include "finance/girdikutulari.h"
#include "finance/tahsilat.h"
#include "finance/tahsilatsayfalari.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::clickButton;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// Visits and collections: the form "Ziyaret / Tahsilat Formu" (the visit record of a customer and
// day, any number of collections, the totals and the average due date, deleting with a question,
// the visit written on closing, one visit per customer and day), bad input refused, the pages
// "Tahsilat Listesi" and "Tahsilat ve İade Analizi". A representative (P01) works; today is
// 17 March 2025.

namespace {

// Used throughout so that Turkish characters in the expected strings and the SQL come through from
// the UTF-8 source.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

using Mesajlar = QList<MessageRecorder::Message>;

// The date of the fixed clock set in initTestCase; expected dates are compared against it.
const QDate Bugun(2025, 3, 17);

// Records the ageing reports the form asks for.
class RaporKaydi : public CariRaporHizmeti
{
public:
    // Each call is stored as a report-kind prefix plus the customer code, so a test can check both
    // which report was asked for and for whom.
    QStringList cagrilar;
    void yaslandirmaRaporu(const QString &cariKodu) override { cagrilar << s("yaslandirma:") + cariKodu; }
    void cariHareketDokumu(const QString &cariKodu) override { cagrilar << s("dokum:") + cariKodu; }
};

int sayi(db::Connection &c, const QString &cumle)
{
    // Returns the first column of the first row of the first result set as an int; used here for
    // count(*) queries.
    return int(c.execute(cumle).first().integer(0, 0));
}

// Fills the entry panel and presses Save. The payment method is set before the due date because
// switching method can reset the due-date field to today, which would overwrite a date typed
// earlier.
void tahsilatGir(TfrmTahsilat &w, const QString &sekil, const QString &vade, const QString &miktar,
                 const QString &not_ = {})
{
    w.cmbTahsilatSekli->setCurrentText(sekil);
    // An empty vade leaves the field as the method left it; for methods without a due date that is
    // today.
    if (!vade.isEmpty())
        w.dtVade->setText(vade);
    w.numMiktar->setText(miktar);
    // Always written, so a call without a note also clears any note left in the field.
    w.edtNot->setText(not_);
    w.btnKaydet->click();
}

} // namespace

class TestTahsilat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void formAcilisi();
    void tahsilatSekliVadeyiYonetir();
    void ikiTahsilatToplamVeOrtalamaVade();
    void sifirTutarSessizce();
    void gecersizGirisReddedilir_data();
    void gecersizGirisReddedilir();
    void kayitSilSorar();
    void eskiGunFormuBugunuYazar();
    void kapanistaZiyaret_data();
    void kapanistaZiyaret();
    void varOlanZiyaretDegisir();
    void ikinciZiyaretReddedilir();
    void toplamSifirsaOrtalamaYok();
    void yaslandirmaDugmesi();
    void tahsilatListesi();
    void odemeAnalizi();

private:
    // Created in init and reset in cleanup, so each test gets its own database and login.
    std::unique_ptr<SirketVeritabani> m_sirket;
};

void TestTahsilat::initTestCase()
{
    // Pinned for the whole run, so "now" is today at 10:30 and timestamps can be compared exactly.
    db::Clock::setFixed(QDateTime(Bugun, QTime(10, 30)));
}

void TestTahsilat::init()
{
    m_sirket = std::make_unique<SirketVeritabani>(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(m_sirket->girisYap(s("P01"), s("1234")));
    // B0003 without the demo's visits and collections
    auto c = m_sirket->baglan();
    c->execute(s("DELETE FROM TB_ZIYARET WHERE cari_kod = 'B0003'"));
    c->execute(s("DELETE FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = 'B0003'"));
}

void TestTahsilat::cleanup()
{
    m_sirket.reset();
}

void TestTahsilat::formAcilisi()
{
    TfrmTahsilat w(m_sirket->context());
    w.fCariKod = s("B0003");
    w.fCariIsim = s("YILMAZ OTOMOTİV SAN. TİC. A.Ş.");
    w.fdate = Bugun;
    w.FormShow();
    QCOMPARE(w.windowTitle(), s("Ziyaret / Tahsilat Formu"));
    QCOMPARE(w.edtCariKod->text(), s("B0003"));
    QCOMPARE(w.edtCariIsim->text(), s("YILMAZ OTOMOTİV SAN. TİC. A.Ş."));
    QVERIFY(w.edtCariKod->isReadOnly());
    // a new visit of now, not written yet
    QVERIFY(w.ziyaret().yeni);
    QCOMPARE(w.dtGirisTarih->dateTime(), QDateTime(Bugun, QTime(10, 30)));
    QVERIFY(w.dtGirisTarih->isReadOnly());
    // Opening the form writes nothing; the visit exists only in memory until the form closes.
    QCOMPARE(sayi(*m_sirket->baglan(), s("SELECT count(*) FROM TB_ZIYARET WHERE cari_kod = 'B0003'")), 0);
    // the entry panel starts on "Nakit", due today
    QStringList sekiller;
    for (int i = 0; i < w.cmbTahsilatSekli->count(); ++i)
        sekiller << w.cmbTahsilatSekli->itemText(i);
    QCOMPARE(sekiller, (QStringList{s("Nakit"), s("Çek"), s("Senet"), s("Havale"), s("K.Kartı"), s("Taksitli K.Kartı"),
                                    s("Virman")}));
    QCOMPARE(w.cmbTahsilatSekli->currentText(), s("Nakit"));
    // Amounts are shown with a comma as the decimal separator.
    QCOMPARE(w.numMiktar->text(), s("0,00"));
    // The even panels hold captions; the odd panels (1, 3, 5) hold the values that other tests
    // read.
    QCOMPARE(w.durumPaneli(0), s("Ortalama Vade"));
    QCOMPARE(w.durumPaneli(2), s("Toplam"));
    QCOMPARE(w.durumPaneli(4), s("Belge Adedi"));
    QCOMPARE(w.grdTahsilat->rowCount(), 0);
    MessageRecorder mesajlar;
    // With no collections, closing asks whether to create the visit; answering no leaves the table
    // empty.
    mesajlar.answer(false);
    w.FormClose();
    QCOMPARE(mesajlar.questions(), QStringList{ZiyaretOlusturulsunMuSorusu});
    QCOMPARE(sayi(*m_sirket->baglan(), s("SELECT count(*) FROM TB_ZIYARET WHERE cari_kod = 'B0003'")), 0);
}

void TestTahsilat::tahsilatSekliVadeyiYonetir()
{
    TfrmTahsilat w(m_sirket->context());
    w.fCariKod = s("B0003");
    w.fdate = Bugun;
    w.FormShow();
    // The form starts on Nakit, which has no due date.
    QVERIFY(!w.dtVade->isEnabled());
    w.cmbTahsilatSekli->setCurrentText(s("Çek"));
    QVERIFY(w.dtVade->isEnabled());
    w.dtVade->setText(s("15.05.2025"));
    w.cmbTahsilatSekli->setCurrentText(s("Havale"));
    QVERIFY(!w.dtVade->isEnabled());
    // Leaving a method that has a due date disables the field and resets it to today.
    QCOMPARE(w.dtVade->text(), s("17.03.2025"));
    w.cmbTahsilatSekli->setCurrentText(s("Senet"));
    QVERIFY(w.dtVade->isEnabled());
    for (const char *sekil : {"Nakit", "K.Kartı", "Taksitli K.Kartı", "Virman"}) {
        w.cmbTahsilatSekli->setCurrentText(s(sekil));
        QVERIFY2(!w.dtVade->isEnabled(), sekil);
    }
    MessageRecorder mesajlar;
    // The question asked on closing is answered no so that no visit is written.
    mesajlar.answer(false);
    w.FormClose();
}

void TestTahsilat::ikiTahsilatToplamVeOrtalamaVade()
{
    // 100 due in 10 days and 300 due today: 400, and (1,000 / 400 = 2.5 ->) 2 days on: 19 March.
    TfrmTahsilat w(m_sirket->context());
    w.fCariKod = s("B0003");
    w.fdate = Bugun;
    w.FormShow();
    MessageRecorder mesajlar;
    // A cheque with a note; the panel must reset after the save.
    tahsilatGir(w, s("Çek"), s("27.03.2025"), s("100"), s("Çek no 12"));
    // the entry panel starts again
    QCOMPARE(w.cmbTahsilatSekli->currentText(), s("Nakit"));
    QCOMPARE(w.numMiktar->text(), s("0,00"));
    QCOMPARE(w.edtNot->text(), QString());
    tahsilatGir(w, s("Nakit"), QString(), s("300"));
    QCOMPARE(w.grdTahsilat->rowCount(), 2);
    QCOMPARE(w.durumPaneli(1), s("19.03.2025"));
    QCOMPARE(w.durumPaneli(3), s("400"));
    QCOMPARE(w.durumPaneli(5), s("2"));
    QVERIFY(mesajlar.messages().isEmpty());
    auto c = m_sirket->baglan();
    // Ordered by TL_INCKEYNO, that is, in the order the rows were written.
    const db::RowSet rs = c->execute(s("SELECT TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, TL_KAYDEDEN "
                                       "FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = 'B0003' ORDER BY TL_INCKEYNO"))
                              .first();
    QCOMPARE(rs.rowCount(), 2);
    QCOMPARE(rs.date(0, s("TL_TARIH")), Bugun);
    QCOMPARE(rs.text(0, s("TL_TAHSILATSEKLI")), s("Çek"));
    QCOMPARE(rs.date(0, s("TL_VADE")), QDate(2025, 3, 27));
    QCOMPARE(rs.real(0, s("TL_MIKTAR")), 100.0);
    QCOMPARE(rs.text(0, s("TL_NOT")), s("Çek no 12"));
    // The recorder is the logged-in representative's code.
    QCOMPARE(rs.text(0, s("TL_KAYDEDEN")), s("P01"));
    // A cash entry is due today because its due-date field stays disabled.
    QCOMPARE(rs.date(1, s("TL_VADE")), Bugun);
    // the day has collections: the visit is written on closing without a question
    w.FormClose();
    QCOMPARE(sayi(*c, s("SELECT count(*) FROM TB_ZIYARET WHERE cari_kod = 'B0003' AND tarih = '2025-03-17'")), 1);
}

void TestTahsilat::sifirTutarSessizce()
{
    TfrmTahsilat w(m_sirket->context());
    w.fCariKod = s("B0003");
    w.fdate = Bugun;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MessageRecorder mesajlar;
    // A zero amount is dropped without any message, no grid row and no database row.
    tahsilatGir(w, s("Nakit"), QString(), s("0"));
    QVERIFY(mesajlar.messages().isEmpty());
    QCOMPARE(w.grdTahsilat->rowCount(), 0);
    QCOMPARE(sayi(*m_sirket->baglan(), s("SELECT count(*) FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = 'B0003'")), 0);
    // a negative amount is a collection all the same (a refund)
    tahsilatGir(w, s("Nakit"), QString(), s("-25"));
    QCOMPARE(w.grdTahsilat->rowCount(), 1);
    w.FormClose();
}

void TestTahsilat::gecersizGirisReddedilir_data()
{
    QTest::addColumn<QString>("sekil");
    QTest::addColumn<QString>("vade");
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<QString>("mesaj");
    // Each row pairs a bad entry with the single message it must raise: letters or two separators
    // in the amount, and an impossible or non-date due date.
    QTest::newRow("harfli miktar") << s("Nakit") << QString() << s("yüz") << GecersizMiktarMesaji;
    QTest::newRow("iki ayraçlı miktar") << s("Nakit") << QString() << s("1,5,0") << GecersizMiktarMesaji;
    QTest::newRow("olmayan gün") << s("Çek") << s("30.02.2025") << s("100") << GecersizTahsilatVadesiMesaji;
    QTest::newRow("tarih değil") << s("Senet") << s("yarın") << s("100") << GecersizTahsilatVadesiMesaji;
}

void TestTahsilat::gecersizGirisReddedilir()
{
    QFETCH(QString, sekil);
    QFETCH(QString, vade);
    QFETCH(QString, miktar);
    QFETCH(QString, mesaj);
    TfrmTahsilat w(m_sirket->context());
    w.fCariKod = s("B0003");
    w.fdate = Bugun;
    w.FormShow();
    MessageRecorder mesajlar;
    tahsilatGir(w, sekil, vade, miktar);
    // Exactly one message, of kind 1, and nothing written.
    QCOMPARE(mesajlar.messages(), (Mesajlar{{mesaj, 1}}));
    QCOMPARE(w.grdTahsilat->rowCount(), 0);
    QCOMPARE(sayi(*m_sirket->baglan(), s("SELECT count(*) FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = 'B0003'")), 0);
    // what was typed stays for the user to correct
    QCOMPARE(w.numMiktar->text(), miktar);
    mesajlar.answer(false);
    w.FormClose();
    // The question on closing is answered no, so a refused entry leaves no visit behind.
    QCOMPARE(sayi(*m_sirket->baglan(), s("SELECT count(*) FROM TB_ZIYARET WHERE cari_kod = 'B0003'")), 0);
}

void TestTahsilat::kayitSilSorar()
{
    TfrmTahsilat w(m_sirket->context());
    w.fCariKod = s("B0003");
    w.fdate = Bugun;
    w.FormShow();
    tahsilatGir(w, s("Nakit"), QString(), s("100"));
    tahsilatGir(w, s("Havale"), QString(), s("250"));
    MessageRecorder mesajlar;
    // Row 0 is the first entry, the Nakit 100.
    w.grdTahsilat->setCurrentRecord(0);
    mesajlar.answer(false);
    // Answering no keeps both rows.
    w.mmKayitSil->trigger();
    QCOMPARE(w.grdTahsilat->rowCount(), 2);
    mesajlar.answer(true);
    // Answering yes removes the row, and the totals are recomputed: 250 over one document.
    w.mmKayitSil->trigger();
    QCOMPARE(mesajlar.questions(), (QStringList{KayitSilSorusu, KayitSilSorusu}));
    QCOMPARE(w.grdTahsilat->rowCount(), 1);
    QCOMPARE(w.grdTahsilat->rowSet().text(0, s("TL_TAHSILATSEKLI")), s("Havale"));
    QCOMPARE(w.durumPaneli(3), s("250"));
    QCOMPARE(w.durumPaneli(5), s("1"));
    w.FormClose();
}

void TestTahsilat::eskiGunFormuBugunuYazar()
{
    // A window of an older day writes a new collection under today: it is not in that window's list.
    auto c = m_sirket->baglan();
    c->execute(s("INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar) VALUES "
                 "('B0003', '2025-03-10', '2025-03-10 11:00:00', '2025-03-10 11:30:00', 'eski not')"));
    c->execute(s("INSERT INTO TB_TAHSILATLISTESI (TL_CARIKOD, TL_TARIH, TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_NOT, "
                 "TL_KAYDEDEN) VALUES ('B0003', '2025-03-10', 'Nakit', '2025-03-10', 700, '', 'P01')"));
    TfrmTahsilat w(m_sirket->context());
    w.fCariKod = s("B0003");
    w.fdate = QDate(2025, 3, 10);
    w.FormShow();
    // The form loads the visit already stored for that day, so it is not new.
    QVERIFY(!w.ziyaret().yeni);
    QCOMPARE(w.mmNotlar->toPlainText(), s("eski not"));
    // Only the collections of the window's own day are listed.
    QCOMPARE(w.grdTahsilat->rowCount(), 1);
    tahsilatGir(w, s("Nakit"), QString(), s("50"));
    // The new entry is dated today, so the older day's list still has one row.
    QCOMPARE(w.grdTahsilat->rowCount(), 1);
    QCOMPARE(sayi(*c, s("SELECT count(*) FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = 'B0003' AND TL_TARIH = "
                        "'2025-03-17' AND TL_MIKTAR = 50")),
             1);
    w.FormClose();
    // nothing of the visit changed: nothing written, no visit for today either
    QCOMPARE(sayi(*c, s("SELECT count(*) FROM TB_ZIYARET WHERE cari_kod = 'B0003'")), 1);
}

void TestTahsilat::kapanistaZiyaret_data()
{
    // The answer given to the question about creating the visit when the form closes.
    QTest::addColumn<bool>("cevap");
    QTest::newRow("evet") << true;
    QTest::newRow("hayır") << false;
}

void TestTahsilat::kapanistaZiyaret()
{
    QFETCH(bool, cevap);
    MessageRecorder mesajlar;
    mesajlar.answer(cevap);
    ModalDriver surucu;
    // Only a note is entered and no collections, so closing the form asks the question.
    surucu.once(s("TfrmTahsilat"), [](QDialog &w) {
        auto &form = static_cast<TfrmTahsilat &>(w);
        form.mmNotlar->setPlainText(s("Kapı kapalıydı."));
        return clickButton(w, s("btnTamam"));
    });
    // Opens the form as a modal dialog for B0003 on today's date.
    TahsilatFormuAc(m_sirket->context(), s("B0003"), s("YILMAZ"), Bugun);
    QCOMPARE(mesajlar.questions(), QStringList{ZiyaretOlusturulsunMuSorusu});
    auto c = m_sirket->baglan();
    QCOMPARE(sayi(*c, s("SELECT count(*) FROM TB_ZIYARET WHERE cari_kod = 'B0003'")), cevap ? 1 : 0);
    if (cevap) {
        const db::RowSet z =
            c->execute(s("SELECT tarih, giristarih, notlar FROM TB_ZIYARET WHERE cari_kod = 'B0003'")).first();
        QCOMPARE(z.date(0, s("tarih")), Bugun);
        // The entry time is the clock's time at opening.
        QCOMPARE(z.dateTime(0, s("giristarih")), QDateTime(Bugun, QTime(10, 30)));
        QCOMPARE(z.text(0, s("notlar")), s("Kapı kapalıydı."));
    }
}

void TestTahsilat::varOlanZiyaretDegisir()
{
    auto c = m_sirket->baglan();
    c->execute(s("INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar) VALUES "
                 "('B0003', '2025-03-17', '2025-03-17 09:00:00', '2025-03-17 09:10:00', 'ilk')"));
    MessageRecorder mesajlar; // no question for an existing record
    ModalDriver surucu;
    surucu.once(s("TfrmTahsilat"), [](QDialog &w) {
        auto &form = static_cast<TfrmTahsilat &>(w);
        // Sets the exit time to now (10:30 on the fixed clock); the stored entry time of 09:00 is
        // kept.
        form.btnCikisBugun->click();
        form.mmNotlar->setPlainText(s("ilk ve son"));
        return clickButton(w, s("btnTamam"));
    });
    TahsilatFormuAc(m_sirket->context(), s("B0003"), s("YILMAZ"), Bugun);
    const db::RowSet z =
        c->execute(s("SELECT giristarih, cikistarih, notlar FROM TB_ZIYARET WHERE cari_kod = 'B0003'")).first();
    QCOMPARE(z.rowCount(), 1);
    QCOMPARE(z.dateTime(0, s("giristarih")), QDateTime(Bugun, QTime(9, 0)));
    QCOMPARE(z.dateTime(0, s("cikistarih")), QDateTime(Bugun, QTime(10, 30)));
    QCOMPARE(z.text(0, s("notlar")), s("ilk ve son"));
    QVERIFY(mesajlar.questions().isEmpty());
}

void TestTahsilat::ikinciZiyaretReddedilir()
{
    // While the form was open someone else wrote the customer's visit of the day: the form's new
    // record is refused, the collections stay, the first visit is untouched.
    auto c = m_sirket->baglan();
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(s("TfrmTahsilat"), [&](QDialog &w) {
        auto &form = static_cast<TfrmTahsilat &>(w);
        // The collection is saved first, so the close writes the visit without asking and runs
        // into the row inserted next.
        tahsilatGir(form, s("Nakit"), QString(), s("100"));
        c->execute(s("INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar) VALUES "
                     "('B0003', '2025-03-17', '2025-03-17 08:00:00', '2025-03-17 08:15:00', 'öbürü')"));
        form.mmNotlar->setPlainText(s("benim notum"));
        return clickButton(w, s("btnTamam"));
    });
    TahsilatFormuAc(m_sirket->context(), s("B0003"), s("YILMAZ"), Bugun);
    // The duplicate is refused with one message, of kind 1.
    QCOMPARE(mesajlar.messages(), (Mesajlar{{IkinciZiyaretMesaji, 1}}));
    const db::RowSet z = c->execute(s("SELECT notlar FROM TB_ZIYARET WHERE cari_kod = 'B0003'")).first();
    QCOMPARE(z.rowCount(), 1);
    QCOMPARE(z.text(0, 0), s("öbürü"));
    // The collection saved before the refusal stays.
    QCOMPARE(sayi(*c, s("SELECT count(*) FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = 'B0003'")), 1);

    // the service refuses it too, and writes nothing
    TTahsilatHizmeti hizmet(m_sirket->context());
    Ziyaret yeni;
    yeni.cariKod = s("B0003");
    yeni.tarih = Bugun;
    yeni.yeni = true;
    // A record marked new for a customer and day that already has a visit returns false.
    QVERIFY(!hizmet.ziyaretKaydet(yeni));
    QCOMPARE(sayi(*c, s("SELECT count(*) FROM TB_ZIYARET WHERE cari_kod = 'B0003'")), 1);
}

void TestTahsilat::toplamSifirsaOrtalamaYok()
{
    // Cells are appended in column order, amount then due date, one row after the other.
    db::RowSet rs({s("TL_MIKTAR"), s("TL_VADE")});
    rs.appendReal(100);
    rs.appendCell(QDate(2025, 3, 27));
    rs.appendReal(-100);
    rs.appendCell(Bugun);
    rs.squeeze();
    // The amounts sum to zero, so there is nothing to weight the due dates by: the count is still
    // 2, but no average due date is given.
    const TahsilatOzeti o = TTahsilatHizmeti::ozet(rs, Bugun);
    QCOMPARE(o.adet, 2);
    QCOMPARE(o.toplam, 0.0);
    QVERIFY(!o.ortalamaVade);
}

void TestTahsilat::yaslandirmaDugmesi()
{
    RaporKaydi rapor;
    // The recorder takes the place of the report service that the ageing button calls.
    m_sirket->context().hizmetler().sun<CariRaporHizmeti>(&rapor);
    TfrmTahsilat w(m_sirket->context());
    w.fCariKod = s("B0003");
    w.fdate = Bugun;
    w.FormShow();
    w.btnYaslandirma->click();
    QCOMPARE(rapor.cagrilar, QStringList{s("yaslandirma:B0003")});
    // Unregistered before the recorder goes out of scope, since the context lives on until
    // cleanup.
    m_sirket->context().hizmetler().sun<CariRaporHizmeti>(nullptr);
    MessageRecorder mesajlar;
    mesajlar.answer(false);
    w.FormClose();
}

void TestTahsilat::tahsilatListesi()
{
    AppContext &context = m_sirket->context();
    // The page opens the form for the user's current customer.
    context.user().CariKodu = s("B0003");
    context.user().Cariisim = s("YILMAZ OTOMOTİV SAN. TİC. A.Ş.");
    TTahsilatListesiSayfasi sayfa(context);
    // Applying the page settings sets both ends of the date range to today.
    sayfa.ekranAyarlariUygula();
    QCOMPARE(sayfa.dtTahsilatBas->date(), Bugun);
    QCOMPARE(sayfa.dtTahsilatBit->date(), Bugun);
    sayfa.btnTahsilatGetir->click();
    // The row count before the visit, used as the baseline below.
    const int once = sayfa.grdTahsilatListesi->rowCount();

    ModalDriver surucu;
    QString acilan;
    surucu.once(s("TfrmTahsilat"), [&](QDialog &w) {
        auto &form = static_cast<TfrmTahsilat &>(w);
        acilan = form.fCariKod + s(":") + form.fdate.toString(Qt::ISODate);
        // "1.000,50" is read as 1000.5; together with the 2000 cheque the visit totals 3000.5.
        tahsilatGir(form, s("Nakit"), QString(), s("1.000,50"));
        tahsilatGir(form, s("Çek"), s("17.05.2025"), s("2000"));
        return clickButton(w, s("btnTamam"));
    });
    sayfa.btnTahsilatKayit->click();
    QCOMPARE(acilan, s("B0003:2025-03-17"));
    // the list already fetched shows the new visit
    Grid *g = sayfa.grdTahsilatListesi;
    // B0003 had no visit after init, so the new visit adds exactly one row to the list already
    // fetched.
    QCOMPARE(g->rowCount(), once + 1);
    int satir = -1;
    for (int r = 0; r < g->rowCount(); ++r) {
        if (g->rowSet().text(r, s("CARI_KOD")) == s("B0003"))
            satir = r;
    }
    QVERIFY(satir >= 0);
    QCOMPARE(g->rowSet().real(satir, s("TAHSILAT")), 3000.5);
    QCOMPARE(g->rowSet().text(satir, s("PLASIYER_KODU")), s("P01"));
    // The footer total is formatted with a dot grouping the thousands and a comma before the
    // decimals.
    QVERIFY(g->footerText(s("grdTahsilatListesiViewTAHSILAT")).contains(s("3.000,5")));

    // a double click opens the row's customer and day
    surucu.once(s("TfrmTahsilat"), [&](QDialog &w) {
        auto &form = static_cast<TfrmTahsilat &>(w);
        acilan = form.fCariKod + s(":") + form.fdate.toString(Qt::ISODate) + s(":") +
                 QString::number(form.grdTahsilat->rowCount());
        return clickButton(w, s("btnTamam"));
    });
    // Double-clicking the name column opens that row's customer and day; both collections written
    // above are listed.
    g->cellDoubleClicked(satir, s("grdTahsilatListesiViewCARI_ISIM"));
    QCOMPARE(acilan, s("B0003:2025-03-17:2"));
}

void TestTahsilat::odemeAnalizi()
{
    TOdemeAnaliziSayfasi sayfa(m_sirket->context());
    // Both ends of the range default to the full year; the item data of the last month is 12.
    QCOMPARE(sayfa.cmbOdemeAnalizBas->currentText(), s("Ocak"));
    QCOMPARE(sayfa.cmbOdemeAnalizBit->currentText(), s("Aralık"));
    QCOMPARE(sayfa.cmbOdemeAnalizBit->currentData().toInt(), 12);
    sayfa.cmbOdemeAnalizBit->setCurrentIndex(2); // Mart
    sayfa.btnOdemeAnalizGetir->click();
    Grid *g = sayfa.grdOdemeAnaliz;
    // One row per collection or refund kind; the first row is the refunds.
    QCOMPARE(g->rowCount(), 6);
    QCOMPARE(g->value(0, s("grdOdemeAnalizViewISLEM")).toString(), s("İADE"));
    QCOMPARE(g->value(1, s("grdOdemeAnalizViewISLEM")).toString(), s("ÇEK TAHSİLATI"));
    QCOMPARE(g->value(5, s("grdOdemeAnalizViewISLEM")).toString(), s("K.KARTI TAHSİLATI"));
    QCOMPARE(g->columnCaption(s("grdOdemeAnalizViewISLEM")), s("Tahsilat ve İadenin Toplam satışa Oranı"));
    // the representative's shares, as the database gives them
    auto c = m_sirket->baglan();
    const db::RowSet beklenen =
        c->execute(s("EXEC ap_PlsOdemeAnalizi :P,:B,:S"), {{s("P"), db::Type::Text, db::Direction::Input, s("P01")},
                                                           {s("B"), db::Type::Integer, db::Direction::Input, 1},
                                                           {s("S"), db::Type::Integer, db::Direction::Input, 3}})
            .first();
    double toplam = 0;
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(g->rowSet().real(r, s("MIKTAR")), beklenen.real(r, s("MIKTAR")));
        toplam += beklenen.real(r, s("MIKTAR"));
    }
    // A positive total makes sure the row-by-row comparison was not made against all zeros.
    QVERIFY(toplam > 0);
}

QTEST_MAIN(TestTahsilat)
#include "tst_tahsilat.moc"
