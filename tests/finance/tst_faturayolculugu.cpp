/*
 * Drives the assembled program through the invoice, POS payment and return flows, with a fixed
 * clock, a throwaway settings folder and recorded browser calls. init fixes the database clock at
 * 17 March 2025 10:30 and replaces both tarayici openers with lambdas that only store the URLs, so
 * no browser starts and tests can read the addresses afterwards. programiAc builds the company
 * database (unless a test made one first), the main frame and its modules, and answers the login
 * dialog, plus the customer picker for representatives, through ModalDriver. Each test then clicks
 * through the frame and checks what windows show against what the database holds. cleanup destroys
 * the frame before the database and removes any alerts left open.
 */
#include "app/core/context.h"
#include "app/core/user.h"
#include "app/core/utilities.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "basket/sanalpos.h"
#include "catalogue/baserehberform.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "db/connection.h"
#include "finance/frmfaturadetay.h"
#include "platform/format.h"
#include "tests/rapor/pdfmetni.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"
#include "widgets/masaustuuyarisi.h"
#include "widgets/tarayici.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// Invoices, payments and returns in the assembled program, on a fresh reference database:
//  - a dealer opens an invoice from his statement: its lines and totals match the statement's
//    amount, and its printed form (PDF) carries the lines and the total in words;
//  - the POS page registers a direct payment request and loads the page of its number;
//  - a card payment written into the database makes the back office's TimerPos show one alert,
//    not one on every tick;
//  - "İade" registers a return request and opens the return page with its number.
// Today is 17 March 2025.

namespace {

// Reads a literal as UTF-8, so Turkish letters in object names and expected texts compare equal to
// what the widgets hold.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// Expected amounts are compared as the program's money text rather than as doubles, so sums that
// differ only below display precision still match.
QString para(double tutar)
{
    return format::number(tutar, format::ParaFormati);
}

} // namespace

class TestFaturaYolculugu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bayiFaturasiniAcarVeYazdirir();
    void posSayfasiOdemeIstegiAcar();
    void merkezPosOdemesiniBirKezDuyar();
    void iadeIstegiSayfayiAcar();

private:
    void programiAc(SirketVeritabani::Kurulum kurulum, const QString &kullanici, const QString &cari);

    // Holds the user-scope INI settings for one test; resetting it in cleanup deletes whatever the
    // program saved.
    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
    std::unique_ptr<SirketVeritabani> m_sirket;
    std::unique_ptr<TfrmListeMain> m_frame;
    // URLs handed to the system opener, as the return page uses them.
    QList<QUrl> m_sistemde;
    // URLs handed to the embedded loader, as the POS page uses them.
    QList<QUrl> m_gomulu;
};

void TestFaturaYolculugu::init()
{
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    // Settings the program writes in INI format go into the temporary folder, so no test sees
    // another's saved state.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    // Every date in the SQL and in the expected texts assumes this fixed moment.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    m_sistemde.clear();
    m_gomulu.clear();
    // Both openers only record, and the tests count the calls: exactly one per request.
    tarayici::setSistemAcici([this](const QUrl &adres) { m_sistemde << adres; });
    tarayici::setGomuluYukleyici([this](const QUrl &adres) { m_gomulu << adres; });
}

void TestFaturaYolculugu::cleanup()
{
    // The frame is built on the database's context, so it goes first.
    m_frame.reset();
    m_sirket.reset();
    m_ayarKlasoru.reset();
    tarayici::setSistemAcici({});
    tarayici::setGomuluYukleyici({});
    // The POS test expects no open alert before its insert, so alerts left by an earlier test must
    // not survive.
    for (MasaustuUyarisi *uyari : MasaustuUyarisi::acikUyarilar())
        delete uyari;
}

void TestFaturaYolculugu::programiAc(SirketVeritabani::Kurulum kurulum, const QString &kullanici, const QString &cari)
{
    // iadeIstegiSayfayiAcar creates and edits the database before calling this; in that case it is
    // reused and kurulum only selects whether the picker is answered.
    if (!m_sirket)
        m_sirket = std::make_unique<SirketVeritabani>(kurulum);
    AppContext &context = m_sirket->context();
    m_frame = std::make_unique<TfrmListeMain>(context);
    shell::programiKur(*m_frame, shell::programModulleri());

    MessageRecorder mesajlar;
    ModalDriver surucu;
    // One-shot answer for the login dialog: the user code, the demo password, then the btnEvet
    // result as the dialog's result.
    surucu.once(s("TfrmGirisEkrani"), [kullanici](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciKodu"))->setText(kullanici);
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciSifre"))->setText(QString::fromLatin1(companydb::demo::Parola));
        return clickButton(w, s("btnEvet"));
    });
    // Only the representative setup asks which customer to work for; the code goes into the
    // picker's return field, is searched for, then confirmed.
    if (kurulum == SirketVeritabani::Kurulum::Plasiyer) {
        surucu.once(s("TBaseRehberForm"), [cari](QDialog &w) {
            auto &form = static_cast<TBaseRehberForm &>(w);
            findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(cari);
            form.btnBulClick();
            return clickButton(w, s("btnEvet"));
        });
    }
    m_frame->setBaslangicGosterimde(true);
    m_frame->resize(1280, 800);
    m_frame->show();
    // Waits until every registered dialog has appeared and been answered; a dialog that never
    // opens makes this time out.
    QTRY_COMPARE(surucu.pendingOnce(), 0);
    // The first status panel naming the customer shows that the login finished for that account.
    QTRY_COMPARE(m_frame->durumPaneli(0), s("Cari Kodu : ") + cari);
}

void TestFaturaYolculugu::bayiFaturasiniAcarVeYazdirir()
{
    programiAc(SirketVeritabani::Kurulum::Bayi, s("B0001"), s("B0001"));
    findChildOrFail<QToolButton>(m_frame.get(), s("btnFinans"))->click();
    findChildOrFail<QPushButton>(m_frame.get(), s("btnCariHesap"))->click();
    auto *grid = findChildOrFail<Grid>(m_frame.get(), s("grdCarihareket"));
    const db::RowSet &hareketler = grid->rowSet();
    int satir = -1;
    // The loop stops at the first invoice movement ("B"), because satir stops being negative.
    for (int r = 0; r < hareketler.rowCount() && satir < 0; ++r) {
        if (hareketler.text(r, s("HAREKET_TURU")) == QLatin1String("B"))
            satir = r;
    }
    QVERIFY(satir >= 0);
    const QString belgeNo = hareketler.text(satir, s("BELGE_NO"));
    // That movement's debit becomes the expected invoice total.
    const double tutar = hareketler.real(satir, s("BORC"));

    QTemporaryDir klasor;
    const QString yol = klasor.filePath(s("fatura.pdf"));
    ModalDriver surucu;
    // What the window shows, read while it is open and checked after it.
    QString numara, cariKod, cariIsim, genelToplam, genelToplamKdv, araToplam;
    QStringList kalemKodlari;
    double net = 0;
    double kdv = 0;
    bool isk1Dogru = true;
    int kalemSayisi = 0;
    // Runs while the invoice window is modal: reads its fields, prints it, then closes it with
    // btnTamam; the captured values are checked only after it returns.
    surucu.once(s("TFrmFaturaDetay"), [&](QDialog &w) -> int {
        auto &pencere = static_cast<TFrmFaturaDetay &>(w);
        numara = pencere.edtNumara->text();
        cariKod = pencere.edtCariKod->text();
        cariIsim = pencere.edtCariIsim->text();
        genelToplam = pencere.lblGenelToplam->text();
        genelToplamKdv = pencere.edtGenelToplamKdv->text();
        araToplam = pencere.edtAraToplam->text();
        const db::RowSet &kalemler = pencere.grdFaturaSatir->rowSet();
        kalemSayisi = kalemler.rowCount();
        for (int r = 0; r < kalemler.rowCount(); ++r) {
            net += kalemler.real(r, s("NETTUTAR"));
            kalemKodlari << kalemler.text(r, s("STOK_KODU"));
            // One line whose ISK1 is not STHAR_SATISK times 100000 leaves the flag false for good.
            isk1Dogru = isk1Dogru && kalemler.real(r, s("ISK1")) == kalemler.real(r, s("STHAR_SATISK")) * 100000.0;
        }
        // The VAT comes from the invoice header; if no invoice was found it stays 0, and the check
        // further down then compares the lines' net alone.
        if (pencere.fatura().bulundu())
            kdv = pencere.fatura().baslik->real(0, s("KDV"));
        // Printed on the invoice template, saved as PDF from the preview.
        surucu.once(s("TfrmRaporOnizleme"), [](QDialog &o) {
            // The save dialog answered below opens inside this click, so the preview is closed
            // only after the PDF is written.
            findChildOrFail<QAbstractButton>(&o, s("btnPdfKaydet"))->click();
            return clickButton(o, s("btnKapat"));
        });
        surucu.once(s("SaveDialogPdf"), [&](QDialog &d) {
            // Selecting the path and accepting makes the dialog return Accepted with the file name
            // set.
            static_cast<QFileDialog &>(d).selectFile(yol);
            d.accept();
            return d.result();
        });
        // The preview and save handlers must already be registered: the preview opens modally from
        // inside this click.
        pencere.btnBasim->click();
        return clickButton(w, s("btnTamam"));
    });
    // Opening the invoice and every nested dialog run inside this call, so a plain QCOMPARE is
    // enough next.
    grid->cellDoubleClicked(satir, s("grdCarihareketViewBELGE_NO"));
    // Zero left means the invoice, the preview and the save dialog all appeared.
    QCOMPARE(surucu.pendingOnce(), 0);
    QCOMPARE(numara, belgeNo);
    QCOMPARE(cariKod, s("B0001"));
    // The window's name may carry more text after the user's Cariisim, hence startsWith.
    QVERIFY(cariIsim.startsWith(m_sirket->context().user().Cariisim));
    QCOMPARE(genelToplam, para(tutar));
    QCOMPARE(genelToplamKdv, para(tutar));
    // The lines' net amounts and the VAT make the statement's amount.
    QVERIFY(kalemSayisi > 0);
    QVERIFY(isk1Dogru);
    // The sum of line nets plus header VAT must round to the statement amount; the subtotal below
    // is that amount less the VAT.
    QCOMPARE(para(net + kdv), para(tutar));
    QCOMPARE(araToplam, para(tutar - kdv));

    const PdfMetni pdf = PdfMetni::oku(yol);
    QString metin;
    // Pages are joined, so a value that moved to a later page is still found.
    for (int p = 0; p < pdf.sayfaSayisi(); ++p)
        metin += pdf.sayfa(p);
    QVERIFY(metin.contains(belgeNo));
    for (const QString &kod : std::as_const(kalemKodlari))
        QVERIFY2(metin.contains(kod), qPrintable(kod));
    // The total in words, whatever the lines it was wrapped into.
    const auto sikistir = [](QString t) { return t.remove(QRegularExpression(s("\\s+"))); };
    // Whitespace is removed on both sides, so the amount in words matches however the printout
    // wrapped it after "YALNIZ : ".
    QVERIFY2(sikistir(metin).contains(sikistir(s("YALNIZ : ") + TutarYaziyla(tutar, 0))),
             qPrintable(TutarYaziyla(tutar, 0)));
    QVERIFY(metin.contains(para(tutar)));
}

void TestFaturaYolculugu::posSayfasiOdemeIstegiAcar()
{
    programiAc(SirketVeritabani::Kurulum::Bayi, s("B0001"), s("B0001"));
    auto c = m_sirket->baglan();
    // Counted before the click, so exactly one new request can be checked.
    const int once = c->execute(s("SELECT count(*) FROM TB_ODEMEISTEK")).first().integer(0, 0);
    findChildOrFail<QToolButton>(m_frame.get(), s("btnSanalPos"))->click();
    // The highest ODEME_NO is taken as the request just written.
    const db::RowSet istek =
        c->execute(s("SELECT ODEME_NO, CARI_KOD, SIPARIS_NOT, TUTAR FROM TB_ODEMEISTEK ORDER BY ODEME_NO DESC LIMIT 1"))
            .first();
    QCOMPARE(c->execute(s("SELECT count(*) FROM TB_ODEMEISTEK")).first().integer(0, 0), once + 1);
    QCOMPARE(istek.text(0, s("CARI_KOD")), s("B0001"));
    QCOMPARE(istek.text(0, s("SIPARIS_NOT")), s("DIREK POS"));
    // A direct payment request carries no amount.
    QCOMPARE(istek.real(0, s("TUTAR")), 0.0);
    QCOMPARE(m_gomulu.size(), 1);
    // The loaded page's SiparisOnNo query item must be the new request's number, and its path the
    // IndexNewLite page.
    QCOMPARE(QUrlQuery(m_gomulu.last()).queryItemValue(s("SiparisOnNo")), istek.text(0, s("ODEME_NO")));
    QVERIFY(m_gomulu.last().path().endsWith(s("/Home/IndexNewLite")));

    // The receipts page lists his card payments, the last one current.
    auto *pos = findChildOrFail<TSanalPosSayfasi>(m_frame.get(), s("tabSanalPOS"));
    // Showing the receipts tab makes its grid list the dealer's receipts, counted against
    // TB_POSMAKBUZ.
    pos->pgcSanalPOS->setCurrentWidget(pos->tabPosMakbuz);
    const int makbuz =
        c->execute(s("SELECT count(*) FROM TB_POSMAKBUZ WHERE CARI_KOD = 'B0001'")).first().integer(0, 0);
    QCOMPARE(pos->grdPosMakbuz->rowCount(), makbuz);
}

void TestFaturaYolculugu::merkezPosOdemesiniBirKezDuyar()
{
    // The central user logs in under the representative setup, so the picker answers with B0002.
    programiAc(SirketVeritabani::Kurulum::Plasiyer, QString::fromLatin1(companydb::demo::MerkezKullanicisi),
               s("B0002"));
    auto *timer = findChildOrFail<QTimer>(m_frame.get(), s("TimerPos"));
    QVERIFY(timer->isActive());
    // At 20 ms, the 100 ms wait covers several ticks, and the existing receipts must raise no
    // alert.
    timer->setInterval(20);
    QTest::qWait(100);
    QCOMPARE(MasaustuUyarisi::acikUyarilar().size(), 0);

    auto c = m_sirket->baglan();
    // The receipt is timed one minute before the fixed clock time of 10:30.
    c->execute(s("INSERT INTO TB_POSMAKBUZ (CARI_KOD, ISLEMTARIHI, TUTAR, KARTNO) VALUES ('B0002', "
                 "'2025-03-17 10:29:00', 1250.5, '4543 21** **** 0001')"));
    QTRY_COMPARE(MasaustuUyarisi::acikUyarilar().size(), 1);
    // Several ticks later still the one alert.
    QTest::qWait(200);
    // Still one alert after about ten more ticks, so the same receipt is not announced again.
    QCOMPARE(MasaustuUyarisi::acikUyarilar().size(), 1);
    const MasaustuUyarisi *uyari = MasaustuUyarisi::acikUyarilar().first();
    // The title is the amount in money format followed by "TL Ödeme".
    QCOMPARE(uyari->baslik(), s("1.250,50 TL Ödeme"));
    QVERIFY(uyari->metin().startsWith(s("B0002 ")));
}

void TestFaturaYolculugu::iadeIstegiSayfayiAcar()
{
    // Created before programiAc so the settings can be changed before the frame reads them;
    // programiAc then reuses this database.
    m_sirket = std::make_unique<SirketVeritabani>(SirketVeritabani::Kurulum::Bayi);
    {
        // The connection lives only for the update.
        auto c = m_sirket->baglan();
        // The return URL already has a query item, so the test can check that kaynak=b2b is kept
        // while iadegirisid is added.
        c->execute(s("UPDATE tb_ayarlar SET IADE_AKTIF = 1, IADEURL = 'https://iade.ornek.invalid/Giris?kaynak=b2b'"));
    }
    programiAc(SirketVeritabani::Kurulum::Bayi, s("B0001"), s("B0001"));
    auto *iade = findChildOrFail<QToolButton>(m_frame.get(), s("btnIade"));
    QVERIFY(iade->isVisible());
    iade->click();
    // The click switches the frame to the return tab and writes one request.
    QCOMPARE(m_frame->gosterilenSayfa(), s("TabIade"));
    auto c = m_sirket->baglan();
    const db::RowSet istek =
        c->execute(s("SELECT IADE_NO, CARI_KOD, KULL_ID FROM TB_IADEISTEK ORDER BY IADE_NO DESC")).first();
    QCOMPARE(istek.rowCount(), 1);
    QCOMPARE(istek.text(0, s("CARI_KOD")), s("B0001"));
    QCOMPARE(istek.text(0, s("KULL_ID")), s("1"));
    // The return page goes to the system opener once, and never to the embedded loader.
    QCOMPARE(m_sistemde.size(), 1);
    const QUrlQuery sorgu(m_sistemde.last());
    // The opened address carries the new request's number as iadegirisid.
    QCOMPARE(sorgu.queryItemValue(s("iadegirisid")), istek.text(0, s("IADE_NO")));
    QCOMPARE(sorgu.queryItemValue(s("kaynak")), s("b2b"));
    QVERIFY(findChildOrFail<QLabel>(m_frame.get(), s("lblIade"))->isVisible());

    // Pressed again while the tab is in view: nothing new.
    iade->click();
    // The second click writes no new row and opens no second address.
    QCOMPARE(c->execute(s("SELECT count(*) FROM TB_IADEISTEK")).first().integer(0, 0), 1);
    QCOMPARE(m_sistemde.size(), 1);
}

QTEST_MAIN(TestFaturaYolculugu)
#include "tst_faturayolculugu.moc"
