/*
 * Drives the customer choice of TMusteriSecimi against a seeded company database, without a user
 * at the keyboard. Each test builds its own SirketVeritabani and logs in either as representative
 * P01 or as a dealer account. It then sets the overdue-warning properties on the context and
 * scripts the lookup dialog through ModalDriver, so ackCariSecimExecute, giristeMusteriSec and
 * VadeKontrol run unattended. The results are read from MessageRecorder, from the frame's call log
 * (AnaPencereKaydi) and from a counting catalogue service registered in the context's service
 * table. The customer information window and both order-balance windows are checked against direct
 * queries on the same connection.
 */
#include "app/cerceve/hizmet/katalog.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "catalogue/baserehberform.h"
#include "db/query.h"
#include "finance/musteribilgi.h"
#include "finance/musterisecimi.h"
#include "finance/musterisiparis.h"
#include "platform/format.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::SirketVeritabani;

namespace {

// Used throughout so that Turkish characters in the expected strings and the SQL come through from
// the UTF-8 source.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

using Mesajlar = QList<MessageRecorder::Message>;

// Counts the search clears the selection asks for.
struct KatalogKaydi : testsupport::KayitKatalog
{
    // Incremented once per temizle call; the representative test expects exactly one clear per
    // selection.
    int temizlenen = 0;
    void temizle() override { ++temizlenen; }
};

// Picks the row of the given code in the lookup (searching by code), or cancels when the code is empty.
// The rows the lookup listed are handed back for checks.
testsupport::ModalDriver::Handler sec(const QString &kod, QStringList *listelenen = nullptr, QString *baslik = nullptr,
                                      QString *metin = nullptr)
{
    // The out-pointers are captured by value, so the variables they point to must still exist when
    // the driver fires the handler during the call under test. The handler searches once with the
    // starting filter to collect the rows and the query text. It then cancels with btnHayir if the
    // code is empty; otherwise it types the code, searches again and accepts with btnEvet.
    return [=](QDialog &pencere) {
        // The driver matches dialogs by class name, so the dialog handed here is the lookup form.
        auto &form = static_cast<TBaseRehberForm &>(pencere);
        if (baslik)
            *baslik = form.windowTitle();
        // This first search runs before anything is typed, so listelenen holds every row the
        // lookup's own restrictions allow.
        form.btnBulClick();
        if (listelenen) {
            // Reads the column named by ReturnField, which is the same value the lookup hands back
            // on acceptance.
            for (int i = 0; i < form.grdRehber()->rowCount(); ++i)
                *listelenen << form.grdRehber()->rowSet().text(i, form.ReturnField);
        }
        // Read after the search so that the captured text already carries the restrictions
        // appended to the query.
        if (metin)
            *metin = form.sorgu().metin;
        if (kod.isEmpty())
            return testsupport::clickButton(pencere, s("btnHayir"));
        // The search box is found under the name held in ReturnField, so the typed code filters
        // the returned column itself.
        findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(kod);
        // The second search narrows the grid to the typed code, so btnEvet returns that row.
        form.btnBulClick();
        return testsupport::clickButton(pencere, s("btnEvet"));
    };
}

// Runs the overdue-debt query that the warning uses, with the same customer and day count, and
// returns S1 of the first row. Expected message texts are built from this value, so the tests do
// not depend on the seeded amounts.
double vadesiGecmis(db::Connection &baglanti, const QString &cari, int gun)
{
    db::Query sorgu(baglanti, SqlVadeKontrolSistemi);
    sorgu.bindText(s("CARIKOD"), cari).bindInt(s("VADE"), gun);
    return sorgu.open().real(0, s("S1"));
}

} // namespace

// Each slot creates its own SirketVeritabani, so no database state passes from one test to the
// next.
class TestMusteriSecimi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void representativePicksACustomer_data();
    void representativePicksACustomer();
    void cancellingKeepsThePreviousCustomer();
    void overdueWarningAtTheLimit_data();
    void overdueWarningAtTheLimit();
    void failedConnectionShowsNoLookup();
    void dealerSwitchesLinkedAccounts();
    void dealerWithoutCokluCariGetsNoWindow();
    void mandatoryChoiceAtStart();

    void customerInformationWindow();
    void customerInformationWithoutProvince();
    void orderBalancesOfAProduct();
    void orderBalancesOfTheCustomer();
};

// Each row pairs a customer code with the exact list of messages expected after picking it. The
// last row checks that a full lock shows its own message and not the invoice one as well.
void TestMusteriSecimi::representativePicksACustomer_data()
{
    QTest::addColumn<QString>("cari");
    QTest::addColumn<Mesajlar>("mesajlar");
    QTest::newRow("free") << s("B0001") << Mesajlar{};
    QTest::newRow("invoice lock") << s("B0005") << Mesajlar{{s("Müşteri Fatura işlemlerine kilitli"), 1}};
    QTest::newRow("full lock, only that message") << s("B0006") << Mesajlar{{s("Müşteri Tüm işlemlere Kilitli"), 1}};
}

void TestMusteriSecimi::representativePicksACustomer()
{
    QFETCH(QString, cari);
    QFETCH(Mesajlar, mesajlar);
    // The Plasiyer setup has representative P01 and his customers.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    AppContext &context = sirket.context();
    // The overdue warning is switched off so that only lock messages can reach the recorder.
    context.properties().Vade_UyariSistemi = false;
    // Logs the frame calls; musteriYuklendi is expected after a successful pick.
    testsupport::AnaPencereKaydi frame(context);
    KatalogKaydi katalog;
    // Registered so that the selection can reach the catalogue and clear its search. The object is
    // declared before secim and outlives every call made here.
    context.hizmetler().sun<KatalogHizmeti>(&katalog);
    MessageRecorder kayit;
    TMusteriSecimi secim(context);
    int temizlenen = 0;
    // Counts the statement clears, which are expected once per execution.
    secim.CariHareketTemizle = [&] { ++temizlenen; };

    QStringList listelenen;
    QString baslik;
    QString metin;
    testsupport::ModalDriver driver;
    // A single handler: only one lookup dialog may open during the execution.
    driver.once(s("TBaseRehberForm"), sec(cari, &listelenen, &baslik, &metin));
    secim.ackCariSecimExecute();

    QCOMPARE(katalog.temizlenen, 1);
    QCOMPARE(baslik, s("Cari Rehber"));
    // The representative's restriction from the login row, appended as it stands.
    QVERIFY2(metin.contains(s("\nAND PLASIYER_KODU='P01'")), qPrintable(metin));
    // The comparison is order-sensitive, so the lookup must list exactly these six customers of
    // P01 in this order.
    QCOMPARE(listelenen, (QStringList{s("B0001"), s("B0002"), s("B0003"), s("B0004"), s("B0005"), s("B0006")}));
    QCOMPARE(context.user().CariKodu, cari);
    QVERIFY(frame.cagrilar.contains(s("musteriYuklendi")));
    QCOMPARE(temizlenen, 1);
    // The whole list is compared, so any extra message, or a wrong kind, fails the row.
    QCOMPARE(kayit.messages(), mesajlar);
}

void TestMusteriSecimi::cancellingKeepsThePreviousCustomer()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    AppContext &context = sirket.context();
    // With the warning on and both the day count and the limit at zero, any overdue debt of B0006
    // produces the warning.
    context.properties().Vade_UyariSistemi = true;
    context.properties().Vade_GecmisGun = 0;
    context.properties().Vade_AltLimit = 0;
    // The text is appended directly after "TL Dir.", hence the leading space: " TL Dir." + "
    // Lütfen ödeyiniz." gives the tail expected below.
    context.properties().Vade_Mesaj = s(" Lütfen ödeyiniz.");
    MessageRecorder kayit;
    TMusteriSecimi secim(context);
    testsupport::KayitKatalog katalogKaydi;
    context.hizmetler().sun<KatalogHizmeti>(&katalogKaydi);
    int temizlenen = 0;
    secim.CariHareketTemizle = [&] { ++temizlenen; };
    testsupport::ModalDriver driver;
    driver.once(s("TBaseRehberForm"), sec(s("B0006")));
    secim.ackCariSecimExecute();
    QCOMPARE(context.user().CariKodu, s("B0006"));
    // Zero days, matching Vade_GecmisGun above, so the amount is the same one the warning
    // computes.
    const double borc = vadesiGecmis(context.dataModul().dbSirket(), s("B0006"), 0);
    QVERIFY(borc > 0);
    // The lock message comes first and the overdue warning second; the list comparison checks this
    // order.
    const Mesajlar beklenen = {{s("Müşteri Tüm işlemlere Kilitli"), 1},
                               {s("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + format::number(borc, s("###,##0.00")) +
                                    s(" TL Dir. Lütfen ödeyiniz."),
                                1}};
    QCOMPARE(kayit.messages(), beklenen);

    // Cancelled: the previous customer stays, the statement is cleared all the same and the checks
    // run again for him.
    kayit.clear();
    // An empty code makes the handler press btnHayir.
    driver.once(s("TBaseRehberForm"), sec(QString()));
    secim.ackCariSecimExecute();
    QCOMPARE(context.user().CariKodu, s("B0006"));
    // Two clears in total: one per execution, including the cancelled one.
    QCOMPARE(temizlenen, 2);
    QCOMPARE(kayit.messages(), beklenen);
}

void TestMusteriSecimi::overdueWarningAtTheLimit_data()
{
    // Each row sets the limit at the debt plus fark. A warning appears only when the debt is
    // strictly above the limit: -0.01 warns, while 0 and +0.01 do not.
    QTest::addColumn<double>("fark"); // limit = debt + fark
    QTest::addColumn<QString>("vadeMesaj");
    QTest::addColumn<bool>("uyari");
    QTest::newRow("above the limit") << -0.01 << QString() << true;
    QTest::newRow("at the limit") << 0.0 << QString() << false;
    QTest::newRow("below the limit") << 0.01 << QString() << false;
    QTest::newRow("with the configured text") << -100.0 << s("Muhasebeyi arayınız.") << true;
}

void TestMusteriSecimi::overdueWarningAtTheLimit()
{
    QFETCH(double, fark);
    QFETCH(QString, vadeMesaj);
    QFETCH(bool, uyari);
    // The default setup with a customer login (B0008) instead of a representative, so VadeKontrol
    // checks that account.
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0008"), s("1234")));
    AppContext &context = sirket.context();
    // Thirty days, the same value set in Vade_GecmisGun below.
    const double borc = vadesiGecmis(context.dataModul().dbSirket(), s("B0008"), 30);
    // The debt must exceed 100 so that the -100 row still leaves the limit positive.
    QVERIFY(borc > 100);
    TProperties &p = context.properties();
    p.Vade_UyariSistemi = true;
    p.Vade_GecmisGun = 30;
    p.Vade_AltLimit = borc + fark;
    p.Vade_Mesaj = vadeMesaj;
    MessageRecorder kayit;
    TMusteriSecimi secim(context);
    // Called directly; no dialog is involved.
    secim.VadeKontrol();
    if (!uyari) {
        QVERIFY(kayit.messages().isEmpty());
        return;
    }
    QCOMPARE(kayit.messages().size(), 1);
    const QString mesaj = kayit.messages().constFirst().text;
    QCOMPARE(kayit.messages().constFirst().kind, 1);
    // The message is prefix, amount, " TL Dir." and Vade_Mesaj joined with no separator, so an
    // empty Vade_Mesaj leaves "TL Dir." as the end.
    QCOMPARE(mesaj, s("Vadesi Geçmiş Ödenmeyen Borç Tutarınız ") + format::number(borc, s("###,##0.00")) +
                        s(" TL Dir.") + vadeMesaj);
    if (vadeMesaj.isEmpty())
        QVERIFY(mesaj.endsWith(s("TL Dir.")));
    // Turkish grouping and decimals.
    QVERIFY2(mesaj.contains(QRegularExpression(s("Tutarınız [0-9.]+,[0-9]{2} TL"))), qPrintable(mesaj));

    // The warning system off: nothing.
    p.Vade_UyariSistemi = false;
    kayit.clear();
    // The same TMusteriSecimi is reused, so the flag is read at each call and not only at
    // construction.
    secim.VadeKontrol();
    QVERIFY(kayit.messages().isEmpty());
}

void TestMusteriSecimi::failedConnectionShowsNoLookup()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    testsupport::AnaPencereKaydi frame(sirket.context());
    // The database goes away: the reconnect fails.
    QVERIFY(QFile::rename(sirket.veritabaniYolu(), sirket.veritabaniYolu() + s(".gitti")));
    MessageRecorder kayit;
    testsupport::ModalDriver driver; // no lookup may open
    // The driver has no handlers, so any dialog that opened would show up in opened().
    TMusteriSecimi secim(sirket.context());
    testsupport::KayitKatalog katalogKaydi;
    sirket.context().hizmetler().sun<KatalogHizmeti>(&katalogKaydi);
    bool temizlendi = false;
    secim.CariHareketTemizle = [&] { temizlendi = true; };
    secim.ackCariSecimExecute();
    QVERIFY(driver.opened().isEmpty());
    // When the connection fails the statement is not cleared, unlike the cancelled-lookup case.
    QVERIFY(!temizlendi);
    // The frame hears of the loss (it tells the user and ends the program).
    QVERIFY(frame.cagrilar.contains(s("programiKapat")));
}

void TestMusteriSecimi::dealerSwitchesLinkedAccounts()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    // With CokluCari on, a dealer may switch among his linked accounts through the lookup.
    context.properties().CokluCari = true;
    // The warning is switched on deliberately, to show that this branch does not run it.
    context.properties().Vade_UyariSistemi = true;
    MessageRecorder kayit;
    TMusteriSecimi secim(context);
    testsupport::KayitKatalog katalogKaydi;
    context.hizmetler().sun<KatalogHizmeti>(&katalogKaydi);
    bool temizlendi = false;
    secim.CariHareketTemizle = [&] { temizlendi = true; };
    QStringList listelenen;
    QString baslik;
    testsupport::ModalDriver driver;
    driver.once(s("TBaseRehberForm"), sec(s("B0002"), &listelenen, &baslik));
    secim.ackCariSecimExecute();
    QCOMPARE(baslik, s("Cari Rehber"));
    // Only B0001 and the account linked to it are offered.
    QCOMPARE(listelenen, (QStringList{s("B0001"), s("B0002")}));
    QCOMPARE(context.user().CariKodu, s("B0002"));
    // No statement clearing, no status message, no overdue warning in this branch.
    QVERIFY(!temizlendi);
    QVERIFY(kayit.messages().isEmpty());
}

void TestMusteriSecimi::dealerWithoutCokluCariGetsNoWindow()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    // With CokluCari off the dealer keeps his own account, and no lookup opens.
    sirket.context().properties().CokluCari = false;
    testsupport::ModalDriver driver;
    TMusteriSecimi secim(sirket.context());
    testsupport::KayitKatalog katalogKaydi;
    sirket.context().hizmetler().sun<KatalogHizmeti>(&katalogKaydi);
    secim.ackCariSecimExecute();
    QVERIFY(driver.opened().isEmpty());
    QCOMPARE(sirket.context().user().CariKodu, s("B0001"));
}

void TestMusteriSecimi::mandatoryChoiceAtStart()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    TMusteriSecimi secim(sirket.context());
    bool zorunlu = false;
    testsupport::ModalDriver driver;
    // Records whether the lookup was opened as mandatory, then cancels it.
    driver.once(s("TBaseRehberForm"), [&](QDialog &pencere) {
        zorunlu = static_cast<TBaseRehberForm &>(pencere).fZorunlu;
        return testsupport::clickButton(pencere, s("btnHayir"));
    });
    // Cancelling the start-up choice returns nullopt and leaves the user without a customer.
    QCOMPARE(secim.giristeMusteriSec(), std::nullopt);
    QVERIFY(zorunlu);
    QVERIFY(sirket.context().user().CariKodu.isEmpty());

    // The choice is handed back; the frame loads it (once).
    driver.once(s("TBaseRehberForm"), sec(s("B0003")));
    // The spy is attached before the call, so any load emitted during it would be counted.
    QSignalSpy yuklenen(&sirket.context(), &AppContext::musteriYuklendi);
    QCOMPARE(secim.giristeMusteriSec(), std::optional<QString>(s("B0003")));
    // giristeMusteriSec only returns the code; loading it is left to the caller, so no signal is
    // emitted here.
    QCOMPARE(yuklenen.count(), 0);

    // A dealer is not asked.
    SirketVeritabani bayi;
    QVERIFY(bayi.girisYap(s("B0001"), s("1234")));
    TMusteriSecimi bayiSecimi(bayi.context());
    // A dealer login returns its own account code straight away, without a lookup.
    QCOMPARE(bayiSecimi.giristeMusteriSec(), std::optional<QString>(s("B0001")));
}

void TestMusteriSecimi::customerInformationWindow()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0005"), s("1234")));
    const TProgramUser &u = sirket.context().user();
    TMusteriSecimi secim(sirket.context());
    QStringList metinler;
    QSize boyut;
    QString baslik;
    int piksel = 0;
    QString yazi;
    // Starts true and is ANDed for each memo, so one editable or enabled memo makes the check
    // fail.
    bool salt = true;
    testsupport::ModalDriver driver;
    driver.once(s("TfrmMusteriBilgi"), [&](QDialog &pencere) {
        baslik = pencere.windowTitle();
        boyut = pencere.size();
        for (const char *ad : {"memUnvan", "memAdres", "memIlIlce", "memTelefon"}) {
            auto *memo = findChildOrFail<QTextEdit>(&pencere, s(ad));
            metinler << memo->toPlainText();
            salt = salt && memo->isReadOnly() && !memo->isEnabled();
            // Only the last memo's font is kept; the comparisons below take it as the font of all
            // four.
            piksel = memo->font().pixelSize();
            yazi = memo->font().family();
        }
        return testsupport::clickButton(pencere, s("btnTamam"));
    });
    secim.MusteriBilgileriGoster();
    QCOMPARE(baslik, s("Müşteri Bilgileri"));
    QCOMPARE(boyut, QSize(769, 361));
    // The third memo joins the province and the district with " / ".
    QCOMPARE(metinler, (QStringList{u.Cariisim, u.CariAdres, u.CariIl + s(" / ") + u.CariIlce, u.CariTel}));
    QCOMPARE(metinler.at(2), s("ANKARA / ŞAŞMAZ"));
    QVERIFY(salt);
    QCOMPARE(piksel, 19);
    QCOMPARE(yazi, s("Tahoma"));
}

void TestMusteriSecimi::customerInformationWithoutProvince()
{
    TProgramUser bos;
    TfrmMusteriBilgi pencere(bos);
    // With a default TProgramUser both parts are empty, but the separator is still written.
    QCOMPARE(findChildOrFail<QTextEdit>(&pencere, s("memIlIlce"))->toPlainText(), s(" / "));
}

void TestMusteriSecimi::orderBalancesOfAProduct()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    db::Connection &baglanti = sirket.context().dataModul().dbSirket();
    // Selects the product with the most open customer-order lines (out lines of type 'H' in branch
    // 0 whose ordered quantity exceeds FIRMA_DOVTUT). Ties are broken by code, so the choice is
    // stable from run to run.
    db::Query acik(baglanti, s("select STOK_KODU, count(*) AS ADET from TBLSIPATRA where STHAR_GCKOD = 'C' and "
                               "STHAR_HTUR = 'H' and SUBE_KODU = 0 and STHAR_GCMIK > FIRMA_DOVTUT "
                               "group by STOK_KODU order by count(*) desc, STOK_KODU"));
    const db::RowSet &urunler = acik.open();
    QVERIFY(!urunler.isEmpty());
    const QString stok = urunler.text(0, s("STOK_KODU"));

    TfrmMusteriSiparis pencere(baglanti);
    pencere.fStokKodu = stok;
    // Showing the window loads its grid for fStokKodu.
    pencere.show();
    QCOMPARE(pencere.windowTitle(), s("Müşteri Sipariş Bakiyeleri"));
    Grid *grid = pencere.grid();
    // The window must list exactly the open lines counted by the query above.
    QCOMPARE(grid->rowCount(), int(urunler.integer(0, s("ADET"))));
    QStringList basliklar;
    for (const QString &ad : grid->columnNames())
        basliklar << grid->columnCaption(ad);
    QCOMPARE(basliklar, (QStringList{s("Tarih"), s("Fiş No"), s("Stok Kodu"), s("Cari İsim"), s("Sipariş Miktarı"),
                                     s("Teslim Miktarı"), s("Kalan Miktar")}));
    for (int i = 0; i < grid->rowCount(); ++i) {
        QCOMPARE(grid->rowSet().text(i, s("STOK_KODU")), stok);
        // The remaining quantity of each line is derived as ordered minus delivered.
        QCOMPARE(grid->rowSet().real(i, s("KALANMIK")),
                 grid->rowSet().real(i, s("STHAR_GCMIK")) - grid->rowSet().real(i, s("TESLIMMIK")));
    }
    // Choosing via mmSec closes the dialog as accepted.
    findChildOrFail<QAction>(&pencere, s("mmSec"))->trigger();
    QCOMPARE(pencere.result(), int(QDialog::Accepted));
}

void TestMusteriSecimi::orderBalancesOfTheCustomer()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    db::Connection &baglanti = sirket.context().dataModul().dbSirket();
    // Groups by STHAR_ACIKLAMA, which is used here as the customer code, with no branch filter,
    // and takes the customer with the most open lines.
    db::Query acik(baglanti, s("select STHAR_ACIKLAMA AS CARI, count(*) AS ADET from TBLSIPATRA where "
                               "STHAR_GCKOD = 'C' and STHAR_HTUR = 'H' and STHAR_GCMIK > FIRMA_DOVTUT "
                               "group by STHAR_ACIKLAMA order by count(*) desc"));
    const db::RowSet &cariler = acik.open();
    QVERIFY(!cariler.isEmpty());
    // The window reads the customer from the user object, so setting CariKodu selects whose lines
    // it loads.
    sirket.context().user().CariKodu = cariler.text(0, s("CARI"));

    TfrmMusteriSiparisCari pencere(baglanti, sirket.context().user());
    pencere.show();
    QCOMPARE(pencere.windowTitle(), s("Müşteri bazında sipariş bakiyeleri"));
    Grid *grid = pencere.grid();
    // 1 January 1900 to 31 December 2050: every open line of the customer.
    QCOMPARE(grid->rowCount(), int(cariler.integer(0, s("ADET"))));
    QStringList basliklar;
    for (const QString &ad : grid->columnNames())
        basliklar << grid->columnCaption(ad);
    QCOMPARE(basliklar, (QStringList{s("Tarihi"), s("Stok Kodu"), s("Stok Adı"), s("Sipariş Miktarı"),
                                     s("Gönderilen Miktar"), s("Kalan Miktar")}));
    // The OK button closes the dialog as accepted.
    findChildOrFail<QPushButton>(&pencere, s("btnTamam"))->click();
    QCOMPARE(pencere.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestMusteriSecimi)
#include "tst_musterisecimi.moc"
