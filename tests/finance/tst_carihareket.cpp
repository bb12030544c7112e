/*
 * Tests the customer statement page and the finance area against a reference company database,
 * mostly logged in as B0001, with the clock fixed so that 2024 rows come back as a carried
 * balance. hareketleriYaz replaces B0001's movements with four known rows, so running balances,
 * totals, double-click targets and printed figures can be checked exactly. Invoice windows are
 * replaced through the services registry by FaturaKaydi, which records each request as a string.
 * Modal windows (password, preview and file dialog) are answered by ModalDriver handlers
 * registered before the action that opens them, and MessageRecorder captures every message with
 * its kind.
 */
#include "app/cerceve/hizmet/finans.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/clock.h"
#include "db/connection.h"
#include "finance/carihareket.h"
#include "finance/carihareketsayfasi.h"
#include "finance/carirapor.h"
#include "finance/finanssayfasi.h"
#include "finance/girdikutulari.h"
#include "finance/sifresorgu.h"
#include "platform/format.h"
#include "rapor/rapor.h"
#include "rapor/sablon.h"
#include "tests/rapor/pdfmetni.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"
#include "widgets/raporonizleme.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// The statement page "Cari Hareket" over the statement service: the rows and totals of
// ap_CariHareket, the balance box and its caption, an empty statement, a total that can not be
// read, the invoice and e-document behind a row (through FaturaHizmeti, or the message that the
// window is not there), the password of the statement page and the finance area's opening, the
// printed statement and previous year. Today is 17 March 2025.

namespace {

// Turns a UTF-8 literal into a QString, so Turkish characters such as "İ" and "Ş" in the expected
// texts compare correctly.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

using Mesajlar = QList<MessageRecorder::Message>;

// Records what the invoice windows were asked to show.
class FaturaKaydi : public FaturaHizmeti
{
public:
    // Each call appends one entry in call order, so comparing the whole list checks both what was
    // asked and how often.
    QStringList cagrilar;
    void faturaGoster(const QString &faturaNo, const QString &cariKodu, const QDateTime &tarih,
                      const QString &cariIsim) override
    {
        // Only the date part is kept, in ISO form, so the entry reads for example "2025-01-15"
        // whatever the time.
        cagrilar << QStringLiteral("fatura:%1:%2:%3:%4")
                        .arg(faturaNo, cariKodu, tarih.date().toString(Qt::ISODate), cariIsim);
    }
    void eBelgeGoster(const QString &uuid, const QString &tip) override
    {
        cagrilar << QStringLiteral("ebelge:%1:%2").arg(uuid, tip);
    }
};

// A customer of the statement tests with movements the test writes itself.
void hareketleriYaz(db::Connection &c, const QString &cari)
{
    // Clears the customer's existing movements, so only the four rows below exist and every total
    // is known.
    c.execute(s("DELETE FROM TBLCAHAR WHERE CARI_KOD = :C"), {{s("C"), db::Type::Text, db::Direction::Input, cari}});
    // A 2024 debit of 500 comes before the current year and is carried forward. 2025 brings a
    // debit of 1234.5, a credit of 300 and a return credit of 100. That gives a debit total of 500
    // + 1234.5 = 1734.5, a credit total of 400 and a balance of 1334.5.
    c.execute(s("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, VADE_TARIHI, BELGE_NO, HAREKET_TURU, ACIKLAMA, BORC, ALACAK) "
                "VALUES (:C, '2024-11-01', '2024-12-01', 'TVA1', 'B', 'Satış faturası', 500, 0), "
                "(:C, '2025-01-15', '2025-03-01', 'TVA2', 'B', 'Satış faturası', 1234.5, 0), "
                "(:C, '2025-02-01', '2025-02-01', 'HVL1', 'H', 'Havale ile tahsilat', 0, 300), "
                "(:C, '2025-02-10', '2025-02-10', 'TVI3', 'C', 'İade faturası', 0, 100)"),
              {{s("C"), db::Type::Text, db::Direction::Input, cari}});
    // Only TVA2 gets an e-document, so the return row TVI3 has an empty e-document cell.
    c.execute(s("DELETE FROM TB_EBELGE WHERE CARI_KOD = :C"), {{s("C"), db::Type::Text, db::Direction::Input, cari}});
    c.execute(s("INSERT INTO TB_EBELGE (BELGE_NO, CARI_KOD, UUID, TIP) VALUES ('TVA2', :C, 'AB-12', 'EFATURA')"),
              {{s("C"), db::Type::Text, db::Direction::Input, cari}});
}

} // namespace

class TestCariHareket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cariBakiye_data();
    void cariBakiye();
    void ekstreDoluyor();
    void bosEkstreTemizler();
    void toplamOkunamazsaHataSoylenir();
    void ciftTiklama_data();
    void ciftTiklama();
    void faturaPenceresiYoksaSoylenir();
    void sifreSorulur();
    void plasiyereSifreSorulmaz();
    void finansAlaniAcilisi();
    void musteriDegisinceTemizlenir();
    void ekstreYazdirilir();
    void tirnakliIsimBasilir();
    void oncekiSeneYoksaSoylenir();
};

void TestCariHareket::initTestCase()
{
    // Set once for the whole test case; 17 March 2025 makes 2025 the current year and 2024 the
    // previous one.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
}

void TestCariHareket::cariBakiye_data()
{
    // Each row gives the debit, the credit, the expected unsigned amount and the caption.
    QTest::addColumn<double>("borc");
    QTest::addColumn<double>("alacak");
    QTest::addColumn<double>("tutar");
    QTest::addColumn<QString>("baslik");
    QTest::newRow("denk") << 100.0 << 100.0 << 0.0 << s("Alacak Bakiye");
    // 80 credit against 50 debit gives 30, captioned as a credit balance.
    QTest::newRow("alacaklı") << 50.0 << 80.0 << 30.0 << s("Alacak Bakiye");
    // Only a debit above the credit gives "Borç Bakiye"; equal sides and zero both read as credit.
    QTest::newRow("borçlu") << 80.0 << 50.0 << 30.0 << s("Borç Bakiye");
    QTest::newRow("hareketsiz") << 0.0 << 0.0 << 0.0 << s("Alacak Bakiye");
}

void TestCariHareket::cariBakiye()
{
    QFETCH(double, borc);
    QFETCH(double, alacak);
    QFETCH(double, tutar);
    QFETCH(QString, baslik);
    // Qualified with :: to call the free function, not this slot of the same name.
    const CariBakiye b = ::cariBakiye(borc, alacak);
    QCOMPARE(b.tutar, tutar);
    QCOMPARE(b.baslik, baslik);
    QCOMPARE(format::number(b.tutar, format::ParaFormati), format::number(tutar, format::ParaFormati));
    // The amount is shown without a sign; the caption carries the direction.
    QVERIFY(!format::number(b.tutar, format::ParaFormati).startsWith(QLatin1Char('-')));
}

void TestCariHareket::ekstreDoluyor()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    testsupport::AnaPencereKaydi frame(context);
    // Written after login, so the page reads these rows and not the reference ones.
    hareketleriYaz(*sirket.baglan(), s("B0001"));
    TCariRaporlari raporlar(context);
    TCariHareketSayfasi sayfa(context, raporlar);
    MessageRecorder mesajlar;
    // Calls the handler directly, as the button would.
    sayfa.btnCariHesapClick();
    // carried from 2024: 500; then 1,234.50, -300 and -100
    Grid *g = sayfa.grdCarihareket;
    QCOMPARE(g->rowCount(), 4);
    // The 2024 row comes back as a single carried row with document number DEVİR and a BAKIYE of
    // 500.
    QCOMPARE(g->rowSet().text(0, s("BELGE_NO")), s("DEVİR"));
    // Running balance row by row: 500, 500 + 1234.5 = 1734.5, 1734.5 − 300 = 1434.5, 1434.5 − 100
    // = 1334.5.
    const QList<double> bakiyeler = {500, 1734.5, 1434.5, 1334.5};
    for (int r = 0; r < 4; ++r)
        QCOMPARE(g->rowSet().real(r, s("BAKIYE")), bakiyeler.at(r));
    // The boxes use a dot for thousands and a comma for decimals.
    QCOMPARE(sayfa.numBorcToplami->text(), s("1.734,50"));
    QCOMPARE(sayfa.numAlacakToplami->text(), s("400,00"));
    QCOMPARE(sayfa.numBakiye->text(), s("1.334,50"));
    // The debit is above the credit, so the box is captioned as a debit balance.
    QCOMPARE(sayfa.grpBakiye->title(), s("Borç Bakiye"));
    // the columns of the statement, in their order and formats
    const QStringList sutunlar = {s("Tarih"), s("Belge No"), s("Açıklama"), s("Plasiyer Kodu"), s("Vade Tarihi"),
                                  s("Borç"),  s("Alacak"),   s("Bakiye"),   s("E-Belge")};
    // Captions are checked against the grid's own column order, so the first nine columns must
    // appear in exactly this order.
    const QStringList adlar = g->columnNames();
    for (int i = 0; i < sutunlar.size(); ++i)
        QCOMPARE(g->columnCaption(adlar.at(i)), sutunlar.at(i));
    // UUID and TIP stay in the row set for the double-click but are not shown.
    QVERIFY(!g->isColumnVisible(s("grdCarihareketViewUUID")));
    QVERIFY(!g->isColumnVisible(s("grdCarihareketViewTIP")));
    QCOMPARE(g->column(s("grdCarihareketViewBORC"))->displayFormat, s(",0.00;-,0.00"));
    QCOMPARE(g->column(s("grdCarihareketViewTARIH"))->width, 100);
    QCOMPARE(g->column(s("grdCarihareketViewACIKLAMA"))->width, 300);
    // Row 1 is TVA2, the only row with an e-document, so its cell offers "Getir".
    QCOMPARE(g->rowSet().text(1, s("EBELGE")), s("Getir"));
    // the wait window came and went
    QCOMPARE(frame.cagrilar, (QStringList{s("beklemeGoster"), s("beklemeGizle")}));
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestCariHareket::bosEkstreTemizler()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    testsupport::AnaPencereKaydi frame(context);
    TCariRaporlari raporlar(context);
    TCariHareketSayfasi sayfa(context, raporlar);
    // The first load uses B0001's reference rows, which must not be empty.
    sayfa.btnCariHesapClick();
    QVERIFY(sayfa.grdCarihareket->rowCount() > 0);
    // Rows are deleted between loads, so the second load must clear what the first one filled.
    sirket.baglan()->execute(s("DELETE FROM TBLCAHAR WHERE CARI_KOD = 'B0001'"));
    MessageRecorder mesajlar;
    sayfa.btnCariHesapClick();
    QCOMPARE(sayfa.grdCarihareket->rowCount(), 0);
    for (TutarKutusu *kutu : {sayfa.numBorcToplami, sayfa.numAlacakToplami, sayfa.numBakiye})
        QCOMPARE(kutu->text(), s("0,00"));
    QVERIFY(mesajlar.messages().isEmpty());
    // The wait window is closed again after the empty load.
    QVERIFY(!frame.beklemeAcik);
}

void TestCariHareket::toplamOkunamazsaHataSoylenir()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    testsupport::AnaPencereKaydi frame(context);
    // A procedure whose debit total is no number: the rows show, the credit is never reached.
    sirket.baglan()->execute(
        s("UPDATE sys_procedures SET body = body || ';' || char(10) || 'SET @TBORC = ''yok''' WHERE name = "
          "'ap_CariHareket'"));
    TCariRaporlari raporlar(context);
    TCariHareketSayfasi sayfa(context, raporlar);
    sayfa.numBorcToplami->setDeger(7);
    MessageRecorder mesajlar;
    sayfa.btnCariHesapClick();
    QVERIFY(sayfa.grdCarihareket->rowCount() > 0);
    // Exactly one message, the error for TBORC; the credit total adds no second one.
    QCOMPARE(mesajlar.messages().size(), 1);
    QVERIFY2(mesajlar.last().text.startsWith(s("Hata : ")), qPrintable(mesajlar.last().text));
    QVERIFY(mesajlar.last().text.contains(s("TBORC")));
    // This error is recorded with kind 1, the same kind the tests expect for the messages about
    // missing windows.
    QCOMPARE(mesajlar.last().kind, 1);
    // The wait window is closed even though the load failed.
    QVERIFY(!frame.beklemeAcik);
}

void TestCariHareket::ciftTiklama_data()
{
    QTest::addColumn<int>("satir");
    QTest::addColumn<QString>("sutun");
    QTest::addColumn<QStringList>("cagrilar");
    // rows: DEVİR, TVA2 (e-document), HVL1 (payment), TVI3 (return)
    const QString eBelge = s("grdCarihareketViewEBELGE");
    // EBELGE on row 1 opens the e-document with the UUID and type stored for TVA2.
    QTest::newRow("e-belge Getir") << 1 << eBelge << QStringList{s("ebelge:AB-12:EFATURA")};
    // Row 3, TVI3, has no e-document, so nothing is opened.
    QTest::newRow("boş e-belge hücresi") << 3 << eBelge << QStringList{};
    // The invoice request carries the number, the customer code, the row's date and the customer's
    // name from the reference data.
    QTest::newRow("fatura") << 1 << s("grdCarihareketViewBELGE_NO")
                            << QStringList{s("fatura:TVA2:B0001:2025-01-15:") + s("ÖZKAN OTO YEDEK PARÇA LTD. ŞTİ.")};
    // On an invoice row, a column other than the document number also opens the invoice, here the
    // return.
    QTest::newRow("iade faturası") << 3 << s("grdCarihareketViewBORC")
                                   << QStringList{s("fatura:TVI3:B0001:2025-02-10:") +
                                                  s("ÖZKAN OTO YEDEK PARÇA LTD. ŞTİ.")};
    // Payment and carried rows open nothing, whatever the column.
    QTest::newRow("tahsilat") << 2 << s("grdCarihareketViewBELGE_NO") << QStringList{};
    QTest::newRow("devir") << 0 << s("grdCarihareketViewTARIH") << QStringList{};
}

void TestCariHareket::ciftTiklama()
{
    QFETCH(int, satir);
    QFETCH(QString, sutun);
    QFETCH(QStringList, cagrilar);
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    hareketleriYaz(*sirket.baglan(), s("B0001"));
    FaturaKaydi fatura;
    // Registered before the page is built and set back to nullptr at the end, before fatura is
    // destroyed.
    context.hizmetler().sun<FaturaHizmeti>(&fatura);
    TCariRaporlari raporlar(context);
    TCariHareketSayfasi sayfa(context, raporlar);
    sayfa.btnCariHesapClick();
    MessageRecorder mesajlar;
    // Goes through the grid rather than calling the page's handler, as
    // faturaPenceresiYoksaSoylenir does.
    sayfa.grdCarihareket->cellDoubleClicked(satir, sutun);
    QCOMPARE(fatura.cagrilar, cagrilar);
    QVERIFY(mesajlar.messages().isEmpty());
    context.hizmetler().sun<FaturaHizmeti>(nullptr);
}

void TestCariHareket::faturaPenceresiYoksaSoylenir()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    hareketleriYaz(*sirket.baglan(), s("B0001"));
    TCariRaporlari raporlar(context);
    TCariHareketSayfasi sayfa(context, raporlar);
    sayfa.btnCariHesapClick();
    MessageRecorder mesajlar;
    // Nothing registers a FaturaHizmeti in this test, so each invoice or e-document request ends
    // in a message instead.
    sayfa.grdCarihareketViewCellDblClick(1, s("grdCarihareketViewBELGE_NO"));
    sayfa.grdCarihareketViewCellDblClick(1, s("grdCarihareketViewEBELGE"));
    sayfa.grdCarihareketViewCellDblClick(2, s("grdCarihareketViewBELGE_NO")); // a payment: nothing to say
    // Both messages have kind 1; the payment row adds none.
    QCOMPARE(mesajlar.messages(), (Mesajlar{{FaturaPenceresiYokMesaji, 1}, {EBelgePenceresiYokMesaji, 1}}));
}

void TestCariHareket::sifreSorulur()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    // Turns the statement password on for this context.
    context.properties().IsHesapPassword = true;
    TCariRaporlari raporlar(context);
    TCariHareketSayfasi sayfa(context, raporlar);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    QString kullanici;
    QLineEdit::EchoMode gizli = QLineEdit::Normal;
    // Runs when the password window opens: it tries a wrong password first, which must leave the
    // window open and not accepted, then the right one.
    surucu.once(s("TfrmNetsisSifre"), [&](QDialog &w) {
        kullanici = findChildOrFail<QLineEdit>(&w, s("edtKullaniciAdi"))->text();
        auto *sifre = findChildOrFail<QLineEdit>(&w, s("edtSifre"));
        gizli = sifre->echoMode();
        sifre->setText(s("yanlis"));
        clickButton(w, s("btnTamam"));
        if (!w.isVisible() || w.result() == QDialog::Accepted)
            return int(QDialog::Rejected); // a wrong password must keep the window open
        sifre->setText(s("1234"));
        return clickButton(w, s("btnTamam"));
    });
    // The page opens only after the right password. The user field was filled with the logged-in
    // code, and the password field hides its text.
    QVERIFY(sayfa.tabCariHareketShow());
    QCOMPARE(kullanici, s("B0001"));
    QCOMPARE(gizli, QLineEdit::Password);
    // The wrong attempt gives exactly one wrong-password message.
    QCOMPARE(mesajlar.messages(), (Mesajlar{{YanlisSifreMesaji, 1}}));
    // kilitAcik at 1 marks the page as unlocked, so the next show asks nothing.
    QCOMPARE(sayfa.kilitAcik, 1);
    // once per visit: no second question
    QVERIFY(sayfa.tabCariHareketShow());
    QCOMPARE(surucu.opened().size(), 1);
    // a closed window is a refusal
    sayfa.kilitAcik = 0;
    surucu.once(s("TfrmNetsisSifre"), [](QDialog &w) { return clickButton(w, s("btnIptal")); });
    QVERIFY(!sayfa.tabCariHareketShow());
    // A refusal leaves the page locked.
    QCOMPARE(sayfa.kilitAcik, 0);
    // the password of the terminal is compared, not another one: terminal 2 of B0001 is 5678
    TCariHareketHizmeti hizmet(context);
    QCOMPARE(hizmet.sifreDenetle(s("1234")), SifreSonucu::Dogru);
    context.user().TerninalNo = 2;
    QCOMPARE(hizmet.sifreDenetle(s("1234")), SifreSonucu::Yanlis);
    QCOMPARE(hizmet.sifreDenetle(s("5678")), SifreSonucu::Dogru);
    // An unknown user code gives KullaniciYok rather than Yanlis.
    context.user().KullaniciKodu = s("YOK01");
    QCOMPARE(hizmet.sifreDenetle(s("5678")), SifreSonucu::KullaniciYok);
}

void TestCariHareket::plasiyereSifreSorulmaz()
{
    // Uses the Plasiyer setup and logs in as P01: even with the password setting on, the page
    // opens without any window.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    AppContext &context = sirket.context();
    context.properties().IsHesapPassword = true;
    TCariRaporlari raporlar(context);
    TCariHareketSayfasi sayfa(context, raporlar);
    ModalDriver surucu; // no window may open
    QVERIFY(sayfa.tabCariHareketShow());
    QVERIFY(surucu.opened().isEmpty());
}

void TestCariHareket::finansAlaniAcilisi()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    context.properties().IsHesapPassword = true;
    testsupport::AnaPencereKaydi frame(context);
    TCariRaporlari raporlar(context);
    TFinansSayfasi alan(context, raporlar);
    QTabWidget *pgc = alan.pgcFinans;
    QCOMPARE(pgc->tabText(0), s("Cari Hareket"));
    QCOMPARE(pgc->tabText(1), s("Yaşlandırma Hesaplama"));
    QCOMPARE(pgc->widget(0)->objectName(), s("tabCariHareket"));
    ModalDriver surucu;
    surucu.once(s("TfrmNetsisSifre"), [](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, s("edtSifre"))->setText(s("1234"));
        return clickButton(w, s("btnTamam"));
    });
    // Starting on the second tab checks that the area's opening moves to the statement tab and
    // asks for the password there.
    pgc->setCurrentIndex(1);
    alan.sayfaGosterildi();
    QCOMPARE(pgc->currentWidget(), alan.cariHareket());
    QCOMPARE(alan.cariHareket()->kilitAcik, 1);
    // every opening of the area asks again; a refusal sends the user to the search
    surucu.once(s("TfrmNetsisSifre"), [](QDialog &w) { return clickButton(w, s("btnIptal")); });
    alan.sayfaGosterildi();
    // A refusal asks the main window to show the search page, and the statement stays locked.
    QCOMPARE(frame.cagrilar, (QStringList{s("sayfaGoster:tabArama")}));
    QCOMPARE(alan.cariHareket()->kilitAcik, 0);
    // without the right to the statement the area opens on the bank accounts, without a question
    pgc->setTabVisible(0, false);
    alan.sayfaGosterildi();
    QCOMPARE(pgc->currentWidget()->objectName(), s("tabBankaHesaplari"));
    // Still two windows in all, so with the statement tab hidden no question is asked.
    QCOMPARE(surucu.opened().size(), 2);
    // a dealer whose rights hide the ageing does not see its page either
    pgc->setTabVisible(0, true);
    CariYetkileri yetkiler;
    yetkiler.yaslandirmaGorme = false;
    // The rights are replaced on the context; the ageing tab is hidden at the next opening.
    context.cariYetkileri = yetkiler;
    // The password is off, so this opening needs no handler.
    context.properties().IsHesapPassword = false;
    alan.sayfaGosterildi();
    QVERIFY(!pgc->isTabVisible(1));
    // With ageing hidden, the area opens on the statement tab.
    QCOMPARE(pgc->currentIndex(), 0);
}

void TestCariHareket::musteriDegisinceTemizlenir()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    TCariRaporlari raporlar(context);
    TFinansSayfasi alan(context, raporlar);
    // Loads B0001's reference movements; this test writes no rows.
    alan.cariHareket()->btnCariHesapClick();
    QVERIFY(alan.cariHareket()->grdCarihareket->rowCount() > 0);
    // Emitting the signal stands for a newly loaded customer; the page empties its grid and
    // balance.
    Q_EMIT context.musteriYuklendi();
    QCOMPARE(alan.cariHareket()->grdCarihareket->rowCount(), 0);
    QCOMPARE(alan.cariHareket()->numBakiye->text(), s("0,00"));
}

void TestCariHareket::ekstreYazdirilir()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    hareketleriYaz(*sirket.baglan(), s("B0001"));
    TCariRaporlari raporlar(context);
    TCariHareketSayfasi sayfa(context, raporlar);
    // The PDF goes into a temporary folder that is removed with klasor.
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(s("ekstre.pdf"));
    ModalDriver surucu;
    // Handlers answer windows as they open: the preview's PDF button opens the file dialog, which
    // the second handler answers, and only then is the preview closed.
    surucu.once(s("TfrmRaporOnizleme"), [](QDialog &w) {
        findChildOrFail<QAbstractButton>(&w, s("btnPdfKaydet"))->click();
        return clickButton(w, s("btnKapat"));
    });
    surucu.once(s("SaveDialogPdf"), [&](QDialog &w) {
        static_cast<QFileDialog &>(w).selectFile(yol);
        w.accept();
        return w.result();
    });
    sayfa.btnCariPrint->click();
    // Zero pending means both windows opened.
    QCOMPARE(surucu.pendingOnce(), 0);
    const PdfMetni metin = PdfMetni::oku(yol);
    const QString sayfa1 = metin.sayfa(0);
    QVERIFY(sayfa1.contains(s("TEVRA OTOMOTİV SAN. TİC. LTD.ŞTİ.")));
    QVERIFY(sayfa1.contains(s("ÖZKAN OTO YEDEK PARÇA LTD. ŞTİ.")));
    // The first line containing TVA2 holds its amount and its running balance.
    QVERIFY(metin.satirlar(0, s("TVA2")).constFirst().contains(s("1.234,50")));
    QVERIFY(metin.satirlar(0, s("TVA2")).constFirst().contains(s("1.734,50")));
    // TVI3's line shows the final balance of 1.334,50.
    QVERIFY(metin.satirlar(0, s("TVI3")).constFirst().contains(s("1.334,50")));
    // the totals under the rows: debit, credit, balance
    const QStringList toplam = metin.satirlar(0, s("400,00"));
    QVERIFY(!toplam.isEmpty());
    QVERIFY(toplam.constLast().contains(s("1.734,50")) && toplam.constLast().contains(s("1.334,50")));
    QVERIFY(sayfa1.contains(s("Sayfa 1 / 1")));

    // a customer without movements: nothing is printed, nothing is said
    sirket.baglan()->execute(s("DELETE FROM TBLCAHAR WHERE CARI_KOD = 'B0001'"));
    MessageRecorder mesajlar;
    // A driver with no handlers, whose opened list shows whether any window appeared.
    ModalDriver hicbiri;
    sayfa.btnCariPrintClick();
    QVERIFY(hicbiri.opened().isEmpty());
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestCariHareket::tirnakliIsimBasilir()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    // Stores a name for B0002 with an apostrophe (doubled inside the SQL literal) and double
    // braces.
    sirket.baglan()->execute(s("UPDATE TB_CARISABIT SET cari_isim = 'O''NEIL {{OTO}} LTD.' WHERE cari_kod = 'B0002'"));
    TCariHareketHizmeti hizmet(context);
    // Print data is built for B0002, although B0001 is logged in.
    std::optional<rapor::RaporVerisi> veri = hizmet.dokumVerisi(s("B0002"));
    QVERIFY(veri);
    // Renders the data with the previous-year template straight to PDF, with no preview window.
    const rapor::Rapor rapor(rapor::Sablon::yukle(OncekiSeneHareketSablonu), std::move(*veri));
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(s("tirnak.pdf"));
    rapor.pdfYaz(yol);
    // The name comes out exactly as stored.
    QVERIFY(PdfMetni::oku(yol).sayfa(0).contains(s("O'NEIL {{OTO}} LTD.")));
}

void TestCariHareket::oncekiSeneYoksaSoylenir()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s("B0001"), s("1234")));
    AppContext &context = sirket.context();
    TCariRaporlari raporlar(context);
    // the demo has a previous year: it is shown
    {
        // The scope destroys this driver and recorder before the next ones are made.
        ModalDriver surucu;
        int sayfalar = 0;
        surucu.once(s("TfrmRaporOnizleme"), [&](QDialog &w) {
            // The label reads "x / n"; the part after the slash is the page count.
            sayfalar =
                findChildOrFail<QLabel>(&w, s("lblSayfa"))->text().section(QLatin1Char('/'), 1).trimmed().toInt();
            return clickButton(w, s("btnKapat"));
        });
        MessageRecorder mesajlar;
        raporlar.OncekiSeneYazdir();
        QVERIFY(sayfalar >= 1);
        QVERIFY(mesajlar.messages().isEmpty());
    }
    // Removes only the rows before 2025, leaving the current year's rows.
    sirket.baglan()->execute(s("DELETE FROM TBLCAHAR WHERE CARI_KOD = 'B0001' AND TARIH < '2025-01-01'"));
    MessageRecorder mesajlar;
    ModalDriver hicbiri;
    raporlar.OncekiSeneYazdir();
    // A single message of kind 0, and no preview window.
    QCOMPARE(mesajlar.messages(), (Mesajlar{{OncekiSeneBosMesaji, 0}}));
    QVERIFY(hicbiri.opened().isEmpty());
}

// One executable; initTestCase runs once before all the slots.
QTEST_MAIN(TestCariHareket)
#include "tst_carihareket.moc"
