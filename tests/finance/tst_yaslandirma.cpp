/*
 * Tests the customer ageing report and its pages against a company database built for each test by
 * SirketVeritabani, logged in under a dealer or representative code. Each test writes B0020's
 * movements where needed, then drives the report or page. ModalDriver answers modal dialogs such
 * as the report preview and the PDF save box by object name, and MessageRecorder collects the
 * message boxes. Printed reports are saved to a temporary PDF and read back with PdfMetni for text
 * checks. The clock is fixed in initTestCase before any test runs, so day counts against due dates
 * do not depend on when the suite runs.
 */
#include "app/cerceve/hizmet/finans.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/error.h"
#include "finance/carirapor.h"
#include "finance/yaslandirma.h"
#include "finance/yaslandirmasayfasi.h"
#include "platform/format.h"
#include "tests/rapor/pdfmetni.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// Ageing: the report of one customer (YaslandirmaRaporu) printed through the report kit with the
// delay, the payment date and, for representatives, the condition code; the message when nothing is
// open; a delay that can not be read; a result without one of its columns; the finance page
// "Yaşlandırma Hesaplama"; the regional list of the representative area with its menu. Today is
// 17 March 2025.

namespace {

// Decodes the UTF-8 literals so the Turkish letters in the test strings survive.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

using Mesajlar = QList<MessageRecorder::Message>;

// B0020's movements as the database's hand-worked ageing has them: 1,500 open 21 days late (FB) and
// 1,000 due in 20 days (FC); delay 5 days, acceptable payment date 12 March 2025.
void hareketleriYaz(db::Connection &c)
{
    // Deleting first makes the call repeatable: afterwards the rows below are B0020's only
    // movements.
    c.execute(s("DELETE FROM TBLCAHAR WHERE CARI_KOD = 'B0020'"));
    // The credits of 1,300 and 200 come to 1,500, which the expected report shows settling FA's
    // 1,000 and 500 of FB, leaving 1,500 of FB open. Against 17 March, FB's due date of 24
    // February is 21 days past and FC's 6 April is 20 days ahead.
    c.execute(s("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA, BORC, ALACAK) "
                "VALUES ('B0020', '2024-12-01', '2025-01-15', 'FA', 'B', 'Satış faturası', 1000, 0), "
                "('B0020', '2025-01-10', '2025-02-24', 'FB', 'B', 'Satış faturası', 2000, 0), "
                "('B0020', '2025-01-20', '2025-01-20', 'HVL', 'H', 'Havale', 0, 1300), "
                "('B0020', '2025-02-20', '2025-04-06', 'FC', 'B', 'Satış faturası', 1000, 0), "
                "('B0020', '2025-02-25', '2025-02-25', 'IAD', 'C', 'İade faturası', 0, 200)"));
}

// Saves the preview's report as PDF and reads it back.
PdfMetni yazdirVeOku(ModalDriver &surucu, const QString &yol, const std::function<void()> &yazdir)
{
    // Both handlers are queued before yazdir runs, because the preview is modal and blocks. Its
    // PDF button raises the save box that the second handler answers, and then the preview is
    // closed.
    surucu.once(s("TfrmRaporOnizleme"), [](QDialog &w) {
        findChildOrFail<QAbstractButton>(&w, s("btnPdfKaydet"))->click();
        return clickButton(w, s("btnKapat"));
    });
    surucu.once(s("SaveDialogPdf"), [yol](QDialog &w) {
        // Treats the dialog with this name as a QFileDialog; choosing the path and accepting
        // writes the PDF that oku then reads.
        static_cast<QFileDialog &>(w).selectFile(yol);
        w.accept();
        return w.result();
    });
    yazdir();
    return PdfMetni::oku(yol);
}

} // namespace

class TestYaslandirma : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void raporKosulYalnizPlasiyere_data();
    void raporKosulYalnizPlasiyere();
    void borcYoksaRaporYok();
    void gecikmeOkunamazsaSifirla();
    void eksikSutunHatadir();
    void finansSayfasi();
    void bolgeListesi();
    void bolgeListesiKodsuzPlasiyer();
};

void TestYaslandirma::initTestCase()
{
    // Every day count below is taken from 17 March 2025, 10:30.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
}

void TestYaslandirma::raporKosulYalnizPlasiyere_data()
{
    QTest::addColumn<bool>("plasiyer");
    QTest::newRow("bayi") << false;
    QTest::newRow("plasiyer") << true;
}

void TestYaslandirma::raporKosulYalnizPlasiyere()
{
    QFETCH(bool, plasiyer);
    // Both setups report the same customer, B0020; only the logged-in code differs.
    SirketVeritabani sirket(plasiyer ? SirketVeritabani::Kurulum::Plasiyer : SirketVeritabani::Kurulum::Bayi);
    QVERIFY(sirket.girisYap(plasiyer ? s("P04") : s("B0020"), s("1234")));
    hareketleriYaz(*sirket.baglan());
    // Gives B0020 a condition code, so the test can check whether it appears on the page.
    sirket.baglan()->execute(s("UPDATE TB_CARISABIT SET KOSUL_KODU = 'KSL-9' WHERE cari_kod = 'B0020'"));
    TCariRaporlari raporlar(sirket.context());
    QTemporaryDir klasor;
    ModalDriver surucu;
    MessageRecorder mesajlar;
    const PdfMetni metin =
        yazdirVeOku(surucu, klasor.filePath(s("yas.pdf")), [&] { raporlar.YaslandirmaRaporu(s("B0020")); });
    // A normal run shows no message box.
    QVERIFY(mesajlar.messages().isEmpty());
    const QString sayfa = metin.sayfa(0);
    QVERIFY(sayfa.contains(s("KAYA OTO PARÇA LTD. ŞTİ.")));
    const QString fb = metin.satirlar(0, s("FB")).value(0);
    // The day count is matched with spaces around it, so that 21 is not found inside a date or an
    // amount.
    QVERIFY2(fb.contains(s("10.01.2025")) && fb.contains(s("24.02.2025")) && fb.contains(s("1.500,00")) &&
                 fb.contains(s(" 21 ")),
             qPrintable(fb));
    const QString fc = metin.satirlar(0, s("FC")).value(0);
    // FC is not yet due, hence -20 days, and its line carries the running balance of 1,500 +
    // 1,000.
    QVERIFY2(fc.contains(s("-20")) && fc.contains(s("2.500,00")), qPrintable(fc));
    QVERIFY(metin.satirlar(0, s("FA")).isEmpty()); // settled
    QVERIFY(metin.satirlar(0, s("Toplam Gecikme Günü")).value(0).contains(s(" 5")));
    QVERIFY(metin.satirlar(0, s("Kabul Edilebilir Ödeme Tarihi")).value(0).contains(s("12.03.2025")));
    // The condition code is printed only for a representative.
    QCOMPARE(sayfa.contains(s("KSL-9")), plasiyer);
}

void TestYaslandirma::borcYoksaRaporYok()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    sirket.baglan()->execute(s("DELETE FROM TBLCAHAR WHERE CARI_KOD = 'B0001' AND BORC > 0"));
    TCariRaporlari raporlar(sirket.context());
    MessageRecorder mesajlar;
    // A driver with no handlers, kept only to record any dialog that opens.
    ModalDriver hicbiri;
    raporlar.YaslandirmaRaporu(s("B0001"));
    // Only the no-debt message, of kind 0, and no preview: the report stops before printing.
    QCOMPARE(mesajlar.messages(), (Mesajlar{{BorcYokMesaji, 0}}));
    QVERIFY(hicbiri.opened().isEmpty());
}

void TestYaslandirma::gecikmeOkunamazsaSifirla()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0020"), s("1234")));
    hareketleriYaz(*sirket.baglan());
    // the delay comes back as no number
    sirket.baglan()->execute(s("UPDATE sys_procedures SET body = body || ';' || char(10) || 'SET @GECIKMEGUN = ''x''' "
                               "WHERE name = 'ap_GetYaslandirma'"));
    // The service is called directly to see its result before any report formats it.
    TYaslandirmaHizmeti hizmet(sirket.context());
    const YaslandirmaSonucu sonuc = hizmet.yaslandirma(s("B0020"));
    // An unreadable delay is reported in ciktiHatasi under the field's name, and both derived
    // values fall back to a delay of 0 and no payment date. The two open rows are still returned.
    QVERIFY(sonuc.ciktiHatasi.contains(s("GECIKMEGUN")));
    QCOMPARE(sonuc.gecikmeGun, 0);
    QVERIFY(!sonuc.odemeTarihi.isValid());
    QCOMPARE(sonuc.satirlar->rowCount(), 2);

    TCariRaporlari raporlar(sirket.context());
    QTemporaryDir klasor;
    ModalDriver surucu;
    MessageRecorder mesajlar;
    const PdfMetni metin =
        yazdirVeOku(surucu, klasor.filePath(s("yas.pdf")), [&] { raporlar.YaslandirmaRaporu(s("B0020")); });
    // The report still prints, after exactly one kind-1 message starting "Hata : ", and shows a
    // delay of 0.
    QCOMPARE(mesajlar.messages().size(), 1);
    QCOMPARE(mesajlar.last().kind, 1);
    QVERIFY(mesajlar.last().text.startsWith(s("Hata : ")));
    QVERIFY(metin.satirlar(0, s("Toplam Gecikme Günü")).value(0).contains(s(" 0")));
}

void TestYaslandirma::eksikSutunHatadir()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0020"), s("1234")));
    // Renames the procedure's ADAT column, so the result lacks it.
    sirket.baglan()->execute(
        s("UPDATE sys_procedures SET body = replace(body, 'round(TUTAR * GUN, 2) AS ADAT', 'round(TUTAR * GUN, 2) AS "
          "ADATX') WHERE name = 'ap_GetYaslandirma'"));
    TCariRaporlari raporlar(sirket.context());
    MessageRecorder mesajlar;
    ModalDriver hicbiri;
    // If YaslandirmaRaporu returns normally, QFAIL ends the test; the expected path is a db::Error
    // naming the missing column.
    try {
        raporlar.YaslandirmaRaporu(s("B0020"));
        QFAIL("a result without ADAT opened");
    } catch (const db::Error &hata) {
        QVERIFY2(hata.message().contains(s("ADAT")), qPrintable(hata.message()));
    }
    // The error escapes before any preview opens or message shows.
    QVERIFY(hicbiri.opened().isEmpty());
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestYaslandirma::finansSayfasi()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0020"), s("1234")));
    hareketleriYaz(*sirket.baglan());
    TCariRaporlari raporlar(sirket.context());
    TYaslandirmaSayfasi sayfa(sirket.context(), raporlar);
    MessageRecorder mesajlar;
    // Calculating fills the grid and the three labels from B0020's movements: two open rows, with
    // 1,500 + 1,000 owed.
    sayfa.btnYaslandirmaHesapla->click();
    QCOMPARE(sayfa.grdCariYaslandirma->rowCount(), 2);
    QCOMPARE(sayfa.lblBorcToplami->text(), s("Borç Toplamı : 2.500,00"));
    QCOMPARE(sayfa.lblGecikmeGun->text(), s("Toplam Gecikme Günü : 5"));
    QCOMPARE(sayfa.lblOdemeTarihi->text(), s("Kabul Edilebilir Ödeme Tarihi : 12.03.2025"));
    QVERIFY(mesajlar.messages().isEmpty());
    ModalDriver surucu;
    surucu.once(s("TfrmRaporOnizleme"), [](QDialog &w) { return clickButton(w, s("btnKapat")); });
    sayfa.btnYaslandirmaYazdir->click();
    // With no handler left pending, the preview was used, so printing did open it.
    QCOMPARE(surucu.pendingOnce(), 0);
    // temizle empties the grid and sets the delay label back to 0.
    sayfa.temizle();
    QCOMPARE(sayfa.grdCariYaslandirma->rowCount(), 0);
    QCOMPARE(sayfa.lblGecikmeGun->text(), s("Toplam Gecikme Günü : 0"));
}

void TestYaslandirma::bolgeListesi()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    AppContext &context = sirket.context();
    TCariRaporlari raporlar(context);
    TBolgeYaslandirmaSayfasi sayfa(context, raporlar);
    // before a login nothing is asked
    sayfa.btnYaslandirmaYenile->click();
    QCOMPARE(sayfa.grdYaslandirma->rowCount(), 0);

    QVERIFY(sirket.girisYap(s("P04"), s("1234")));
    hareketleriYaz(*sirket.baglan());
    sayfa.btnYaslandirmaYenile->click();
    Grid *g = sayfa.grdYaslandirma;
    // Each row must belong to P04, while the balance and S3 columns are summed for the footer
    // checks.
    QCOMPARE(g->rowCount(), 6); // B0019 .. B0024
    int b20 = -1;
    double bakiye = 0, s3 = 0;
    for (int r = 0; r < g->rowCount(); ++r) {
        QCOMPARE(g->rowSet().text(r, s("PLASIYER_KODU")), s("P04"));
        bakiye += g->rowSet().real(r, s("BAKIYE"));
        s3 += g->rowSet().real(r, s("S3"));
        if (g->rowSet().text(r, s("CARI_KOD")) == s("B0020"))
            b20 = r;
    }
    QVERIFY(b20 >= 0);
    // S3 holds FB's 1,500, and S1 holds FC's 1,000, which is due in 20 days.
    QCOMPARE(g->rowSet().real(b20, s("S3")), 1500.0);
    QCOMPARE(g->rowSet().real(b20, s("S1")), 1000.0);
    QCOMPARE(g->columnCaption(s("grdYaslandirmaViewS1")), s("[-60..0]"));
    QCOMPARE(g->columnCaption(s("grdYaslandirmaViewS6")), s("[91..360]"));
    // the footer sums each range on its own
    QCOMPARE(g->footerText(s("grdYaslandirmaViewBAKIYE")), format::number(bakiye, s("###,###,##0.00")));
    QCOMPARE(g->footerText(s("grdYaslandirmaViewS3")), format::number(s3, s("###,###,##0.00")));

    // the menu prints the row's customer
    g->setCurrentRecord(b20);
    ModalDriver surucu;
    QStringList basliklar;
    // Unlike once, this handler answers every preview, so both actions' previews are closed and
    // their titles counted.
    surucu.on(s("TfrmRaporOnizleme"), [&](QDialog &w) {
        basliklar << w.windowTitle();
        return clickButton(w, s("btnKapat"));
    });
    MessageRecorder mesajlar;
    sayfa.mmYaslandirmaGoster->trigger();
    sayfa.mmCariHareketGoster->trigger();
    QCOMPARE(basliklar.size(), 2);
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestYaslandirma::bolgeListesiKodsuzPlasiyer()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    // With the user's representative code cleared after login, the list holds 30 customers instead
    // of the 6 under P04.
    sirket.context().user().CariPlasiyerKodu.clear();
    TCariRaporlari raporlar(sirket.context());
    TBolgeYaslandirmaSayfasi sayfa(sirket.context(), raporlar);
    sayfa.btnYaslandirmaYenile->click();
    QCOMPARE(sayfa.grdYaslandirma->rowCount(), 30);
}

// Creates a QApplication, which the widget pages here need.
QTEST_MAIN(TestYaslandirma)
#include "tst_yaslandirma.moc"
