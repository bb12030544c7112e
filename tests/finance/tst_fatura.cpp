/*
 * Tests the invoice detail window, the finance area and the virtual POS pages against a fresh
 * company database for each test. The clock is fixed, and both browser hooks are redirected into
 * lists, so tests can inspect the addresses instead of opening anything. init logs in customer
 * B0001, and cleanup removes the hooks, leftover desktop alerts and the database, in that order.
 * Data-driven tests pair a _data slot with rows read back through QFETCH. The salesperson tests
 * build and log into their own database and leave m_sirket unused.
 */
#include "app/cerceve/hizmet/calismaalani.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/core/utilities.h"
#include "basket/sanalpos.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/query.h"
#include "finance/carirapor.h"
#include "finance/fatura.h"
#include "finance/finanslisteleri.h"
#include "finance/finanssayfasi.h"
#include "finance/frmfaturadetay.h"
#include "finance/iade.h"
#include "finance/posraporu.h"
#include "platform/format.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"
#include "widgets/masaustuuyarisi.h"
#include "widgets/messages.h"
#include "widgets/tarayici.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QUrlQuery>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// The invoice window over the ERP's tables (the line selection of each document type, the
// displayed first discount, the e-document button and window, copying, a document not found),
// the web addresses with their keys encoded and anything but a web page refused, the finance
// lists with their rights and settings, returns, the second payment system's page and the
// payment alert, on a fresh reference database. Today is 17 March 2025.

namespace {

// Decodes a UTF-8 literal, so the Turkish letters in test strings arrive intact whatever the
// execution character set is.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// A document of B0001 written by the test: its head, one line and extra fields.
void belgeYaz(db::Connection &c, const QString &ftirsip, const QString &gckod, const QString &bgtip, double satisk)
{
    // The head carries BRUTTUTAR 100, which is the subtotal the window is expected to show. The
    // type comes from the caller, so the same number can stand for any document kind.
    c.execute(s("INSERT INTO TBLFATUIRS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, BRUTTUTAR, KDV, GENELTOPLAM) "
                "VALUES (:F, 'TST000000000001', 'B0001', '2025-02-03 00:00:00', 2, 100, 20, 120)"),
              {{s("F"), db::Type::Text, db::Direction::Input, ftirsip}});
    // The extra-fields row is keyed by the same type and number. ACIK1 and ACIK2 are the values
    // later expected in the parcel count and carrier boxes.
    c.execute(s("INSERT INTO TBLFATUEK (FKOD, FATIRSNO, CKOD, ACIK1, ACIK2) VALUES (:F, 'TST000000000001', 'B0001', "
                "'3', 'Aras Kargo')"),
              {{s("F"), db::Type::Text, db::Direction::Input, ftirsip}});
    // Copies the first stock code, in code order, into exactly one line, with quantity 2 and NF
    // 50. The NETTUTAR of 100 checked later equals 2 × 50. If the stock table were empty, no line
    // would be written.
    c.execute(
        s("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_BGTIP, STHAR_FTIRSIP, "
          "STHAR_NF, STHAR_BF, STHAR_SATISK, STHAR_ACIKLAMA, SIRA) SELECT STOK_KODU, 'TST000000000001', 2, :G, :B, "
          ":F, 50, 60, :S, 'B0001', 1 FROM TB_STOKSABIT ORDER BY STOK_KODU LIMIT 1"),
        {{s("G"), db::Type::Text, db::Direction::Input, gckod},
         {s("B"), db::Type::Text, db::Direction::Input, bgtip},
         {s("F"), db::Type::Text, db::Direction::Input, ftirsip},
         {s("S"), db::Type::Real, db::Direction::Input, satisk}});
}

} // namespace

// Qt Test runs each private slot as a test, calling init before it and cleanup after it.
class TestFatura : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void satirSecimi_data();
    void satirSecimi();
    void belgeTurununSatirlari_data();
    void belgeTurununSatirlari();
    void bulunamayanBelgeBos();
    void eBelgeDugmesi();
    void kopyalaBosGridde();
    void yaziIle();
    void adresAnahtarlariKodlanir_data();
    void adresAnahtarlariKodlanir();
    void webOlmayanAdresReddedilir();
    void finansListeleriVeHaklar();
    void puanSayfasiAyarla();
    void plasiyerIadeIstegi();
    void ikinciOdemeSistemi();
    void posUyarisiBirKez();
    void makbuzBasimi();
    void plasiyerPosRaporu();

private:
    // Rebuilt in init and dropped in cleanup, so no test sees another test's inserts or setting
    // changes.
    std::unique_ptr<SirketVeritabani> m_sirket;
    // Addresses handed to the system opener by the hook installed in init, in call order.
    QList<QUrl> m_sistemde;
    // Addresses handed to the embedded loader, in call order. Every "loaded" or "not loaded" check
    // reads this list.
    QList<QUrl> m_gomulu;
};

void TestFatura::init()
{
    // Fixed before the database and windows exist, so every default date and every date filter
    // reads the same instant.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    m_sirket = std::make_unique<SirketVeritabani>();
    // QVERIFY returns from init on failure, which fails the test before its body runs.
    QVERIFY(m_sirket->girisYap(s("B0001"), s("1234")));
    m_sistemde.clear();
    m_gomulu.clear();
    // The hooks are global and capture this, which is why cleanup resets them to empty functions.
    tarayici::setSistemAcici([this](const QUrl &adres) { m_sistemde << adres; });
    tarayici::setGomuluYukleyici([this](const QUrl &adres) { m_gomulu << adres; });
}

void TestFatura::cleanup()
{
    tarayici::setSistemAcici({});
    tarayici::setGomuluYukleyici({});
    // Deletes any alert a POS timer tick opened, so every test starts with no open alerts.
    for (MasaustuUyarisi *uyari : MasaustuUyarisi::acikUyarilar())
        delete uyari;
    // Released after the hooks and alerts have been cleared.
    m_sirket.reset();
}

void TestFatura::satirSecimi_data()
{
    QTest::addColumn<QString>("ftirsip");
    QTest::addColumn<QString>("gckod");
    QTest::addColumn<QString>("bgtip");
    QTest::newRow("satış faturası") << s("1") << s("C") << s("F");
    QTest::newRow("alış faturası") << s("2") << s("G") << s("F");
    QTest::newRow("satış irsaliyesi") << s("3") << s("C") << s("I");
    QTest::newRow("alış irsaliyesi") << s("4") << s("G") << s("I");
    // A type outside 1–4, here 6, gives empty direction and kind codes, so no line filter is
    // chosen.
    QTest::newRow("başka") << s("6") << QString() << QString();
}

void TestFatura::satirSecimi()
{
    QFETCH(QString, ftirsip);
    QFETCH(QString, gckod);
    QFETCH(QString, bgtip);
    const FaturaSatirSecimi secim = faturaSatirSecimi(ftirsip);
    QCOMPARE(secim.gcKod, gckod);
    QCOMPARE(secim.bgTip, bgtip);
}

void TestFatura::belgeTurununSatirlari_data()
{
    QTest::addColumn<QString>("ftirsip");
    QTest::addColumn<QString>("gckod");
    QTest::addColumn<QString>("bgtip");
    QTest::addColumn<int>("satir");
    QTest::newRow("alış irsaliyesi G/I") << s("4") << s("G") << s("I") << 1;
    // The head is a purchase waybill but its line is written as outbound, so the window's filter
    // (G/I) matches nothing and the grid is empty.
    QTest::newRow("alış irsaliyesi, satırları C/I") << s("4") << s("C") << s("I") << 0;
    QTest::newRow("satış faturası C/F") << s("1") << s("C") << s("F") << 1;
}

void TestFatura::belgeTurununSatirlari()
{
    QFETCH(QString, ftirsip);
    QFETCH(QString, gckod);
    QFETCH(QString, bgtip);
    QFETCH(int, satir);
    auto c = m_sirket->baglan();
    // A discount of 0.1 makes the scaling visible: column 6 must show 10.000,00.
    belgeYaz(*c, ftirsip, gckod, bgtip, 0.1);
    TFrmFaturaDetay pencere(m_sirket->context());
    pencere.FaturaNo = s("TST000000000001");
    pencere.CariKodu = s("B0001");
    pencere.fTarih = QDateTime(QDate(2025, 2, 3), QTime(0, 0));
    pencere.FormShow();
    QCOMPARE(pencere.edtNumara->text(), s("TST000000000001"));
    // Comes from ACIK1 of the extra-fields row, not from the head.
    QCOMPARE(pencere.edtKoliAdedi->text(), s("3"));
    QCOMPARE(pencere.edtKargo->text(), s("Aras Kargo"));
    QCOMPARE(pencere.edtAraToplam->text(), format::number(100, format::ParaFormati));
    QCOMPARE(pencere.grdFaturaSatir->rowCount(), satir);
    if (satir > 0) {
        // STHAR_SATISK 0.1 is shown as 10 000,00.
        QCOMPARE(pencere.grdFaturaSatir->model()
                     ->data(pencere.grdFaturaSatir->model()->index(0, 6), Qt::DisplayRole)
                     .toString(),
                 s("10.000,00"));
        // Read from the row set, so the value is compared as a number rather than as formatted
        // text.
        QCOMPARE(pencere.grdFaturaSatir->rowSet().real(0, s("NETTUTAR")), 100.0);
    }
}

void TestFatura::bulunamayanBelgeBos()
{
    TFrmFaturaDetay pencere(m_sirket->context());
    // A number with no head row at all.
    pencere.FaturaNo = s("YOK");
    pencere.CariKodu = s("B0001");
    pencere.fTarih = QDateTime(QDate(2025, 2, 3), QTime(0, 0));
    // Created before FormShow, so any message raised while loading is captured; the empty list
    // shows that a missing document is silent.
    MessageRecorder mesajlar;
    pencere.FormShow();
    QVERIFY(pencere.edtNumara->text().isEmpty());
    QCOMPARE(pencere.grdFaturaSatir->rowCount(), 0);
    QVERIFY(pencere.btnEBelge->isHidden());
    QVERIFY(mesajlar.messages().isEmpty());
    // Printing an empty window prints an empty invoice, it does not fail.
    pencere.btnEBelgeClick();
    // No address was handed to the embedded loader.
    QVERIFY(m_gomulu.isEmpty());
}

void TestFatura::eBelgeDugmesi()
{
    auto c = m_sirket->baglan();
    // A demo invoice of B0001 with an e-document and one without.
    const db::RowSet belgeli =
        c->execute(
             s("SELECT f.FATIRS_NO, f.TARIH, e.UUID, e.TIP FROM TBLFATUIRS f JOIN TB_EBELGE e ON e.BELGE_NO = "
               "f.FATIRS_NO AND e.CARI_KOD = f.CARI_KODU WHERE f.CARI_KODU = 'B0001' AND f.FTIRSIP = '1' LIMIT 1"))
            .first();
    // NOT EXISTS matches on number only, so this invoice has no e-document under any customer.
    const db::RowSet belgesiz =
        c->execute(s("SELECT f.FATIRS_NO, f.TARIH FROM TBLFATUIRS f WHERE f.CARI_KODU = 'B0001' "
                     "AND f.FTIRSIP = '1' AND NOT EXISTS (SELECT 1 FROM TB_EBELGE e WHERE e.BELGE_NO = f.FATIRS_NO) "
                     "LIMIT 1"))
            .first();
    // Both cases must exist in the reference data, or the button checks below would prove nothing.
    QCOMPARE(belgeli.rowCount(), 1);
    QCOMPARE(belgesiz.rowCount(), 1);
    {
        // Scoped so this window is destroyed before the base address is set. The button stays
        // hidden for a document without an e-document row.
        TFrmFaturaDetay pencere(m_sirket->context());
        pencere.FaturaNo = belgesiz.text(0, s("FATIRS_NO"));
        pencere.CariKodu = s("B0001");
        pencere.fTarih = belgesiz.dateTime(0, s("TARIH"));
        pencere.FormShow();
        QVERIFY(!pencere.edtNumara->text().isEmpty());
        QVERIFY(pencere.btnEBelge->isHidden());
    }
    // The base address is set before the second window is built.
    m_sirket->context().properties().EBelgeUrl = s("https://ebelge.ornek.invalid/");
    TFrmFaturaDetay pencere(m_sirket->context());
    pencere.FaturaNo = belgeli.text(0, s("FATIRS_NO"));
    pencere.CariKodu = s("B0001");
    pencere.fTarih = belgeli.dateTime(0, s("TARIH"));
    pencere.FormShow();
    QVERIFY(!pencere.btnEBelge->isHidden());
    ModalDriver surucu;
    QString baslik;
    // The handler answers the first dialog with this object name at once and records its title.
    // pendingOnce falling to 0 shows that the dialog really opened.
    surucu.once(s("TfrmBelge"), [&](QDialog &w) -> int {
        baslik = w.windowTitle();
        return QDialog::Accepted;
    });
    pencere.btnEBelge->click();
    QCOMPARE(surucu.pendingOnce(), 0);
    QCOMPARE(baslik, s("e-Belge"));
    QCOMPARE(m_gomulu.size(), 1);
    const QUrl adres = m_gomulu.first();
    // The host comes from the base address; the fixed path and the three query items are added by
    // the window.
    QCOMPARE(adres.host(), s("ebelge.ornek.invalid"));
    QCOMPARE(adres.path(), s("/home/index"));
    const QUrlQuery sorgu(adres);
    QCOMPARE(sorgu.queryItemValue(s("MusteriId")), s("22"));
    QCOMPARE(sorgu.queryItemValue(s("uuid")), belgeli.text(0, s("UUID")));
    QCOMPARE(sorgu.queryItemValue(s("Tip")), belgeli.text(0, s("TIP")));
}

void TestFatura::kopyalaBosGridde()
{
    TFrmFaturaDetay pencere(m_sirket->context());
    // The clipboard is seeded so that an unchanged value shows the copy action on an empty grid
    // writes nothing.
    QApplication::clipboard()->setText(s("önceki"));
    findChildOrFail<QAction>(&pencere, s("mmKopyala"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), s("önceki"));
}

void TestFatura::yaziIle()
{
    // The wording is the prefix followed by TutarYaziyla with a second argument of 0. The length
    // check rules out an empty spelled amount.
    QCOMPARE(faturaYaziIle(1250.50), s("YALNIZ : ") + TutarYaziyla(1250.50, 0));
    QVERIFY(faturaYaziIle(1250.50).size() > s("YALNIZ : ").size());
}

void TestFatura::adresAnahtarlariKodlanir_data()
{
    QTest::addColumn<QString>("deger");
    // Each row carries characters with meaning inside a query (&, =, #, space, +) or non-ASCII
    // letters.
    QTest::newRow("düz") << s("ABC-123");
    QTest::newRow("ve işareti") << s("A&B=C");
    QTest::newRow("diyez ve boşluk") << s("12 #34");
    QTest::newRow("artı") << s("1+1");
    QTest::newRow("Türkçe") << s("ŞÜĞİÖÇ ışığı");
}

void TestFatura::adresAnahtarlariKodlanir()
{
    QFETCH(QString, deger);
    const QUrl belge = eBelgeAdresi(s("https://ebelge.ornek.invalid"), s("22"), deger, s("EFATURA"));
    // A round trip through FullyDecoded. Had & and = not been encoded, A&B=C would split into two
    // items and the uuid would read back as just A.
    QCOMPARE(QUrlQuery(belge).queryItemValue(s("uuid"), QUrl::FullyDecoded), deger);
    QCOMPARE(QUrlQuery(belge).queryItemValue(s("Tip")), s("EFATURA"));
    QVERIFY(belge.isValid());
    // The base ends in a slash, yet the path must come out as /sanalpos3. SiparisNo is always 0
    // here.
    const QUrl pos2 = ikinciOdemeSayfasiAdresi(s("https://pos2.ornek.invalid/"), deger, s("B0001"));
    QCOMPARE(QUrlQuery(pos2).queryItemValue(s("KullId"), QUrl::FullyDecoded), deger);
    QCOMPARE(QUrlQuery(pos2).queryItemValue(s("CariKod")), s("B0001"));
    QCOMPARE(QUrlQuery(pos2).queryItemValue(s("SiparisNo")), s("0"));
    QCOMPARE(pos2.path(), s("/sanalpos3"));
}

void TestFatura::webOlmayanAdresReddedilir()
{
    // Each of the three refusals below adds the invalid-address message, hence three identical
    // texts.
    MessageRecorder mesajlar;
    QVERIFY(!tarayici::sistemdeAc(QUrl(s("file:///etc/passwd"))));
    // A return page built on a non-web base is still refused when opened.
    QVERIFY(!tarayici::sistemdeAc(iadeSayfasiAdresi(s("javascript:alert(1)"), 5)));
    WebTarayici gomulu(s("WebBrowserTest"));
    // The embedded browser refuses non-web schemes too, using the same message and without loading
    // anything.
    gomulu.yukle(QUrl(s("ftp://ornek.invalid/x")));
    QVERIFY(m_sistemde.isEmpty());
    QVERIFY(m_gomulu.isEmpty());
    QCOMPARE(mesajlar.texts(), QStringList(3, tarayici::GecersizAdresMesaji));
    // A web base is accepted, and the return id is appended as the query item iadegirisid=5.
    QVERIFY(tarayici::sistemdeAc(iadeSayfasiAdresi(s("https://iade.ornek.invalid/g"), 5)));
    QCOMPARE(m_sistemde.last().toString(), s("https://iade.ornek.invalid/g?iadegirisid=5"));
}

void TestFatura::finansListeleriVeHaklar()
{
    // Records the calls the finance page makes on the main window into cagrilar. The beklemeGizle
    // entry is checked later.
    testsupport::AnaPencereKaydi frame(m_sirket->context());
    TCariRaporlari raporlar(m_sirket->context());
    TFinansSayfasi sayfa(m_sirket->context(), raporlar);
    QTabWidget *pgc = sayfa.pgcFinans;
    const QStringList sekmeler = {s("Cari Hareket"), s("Yaşlandırma Hesaplama"), s("Beklemedeki Evrak Listesi"),
                                  s("BA / BS"),      s("Banka Hesapları"),       s("Kazanılan Puanlar")};
    // The tab order is fixed, and the rest of the test relies on it.
    for (int i = 0; i < sekmeler.size(); ++i)
        QCOMPARE(pgc->tabText(i), sekmeler.at(i));

    // Without the right to see the movements the area opens on the bank accounts, read at once.
    pgc->setTabVisible(pgc->indexOf(findChildOrFail<QWidget>(&sayfa, s("tabCariHareket"))), false);
    sayfa.sayfaGosterildi();
    QCOMPARE(pgc->currentWidget()->objectName(), s("tabBankaHesaplari"));
    // The reference data holds four bank accounts for this customer.
    QCOMPARE(sayfa.banka()->grdBanka->rowCount(), 4);

    // BA / BS is read when shown; the papers and points when asked.
    pgc->setCurrentWidget(sayfa.babs());
    auto c = m_sirket->baglan();
    // The expected count comes from calling the same stored procedure directly for B0001.
    QCOMPARE(sayfa.babs()->grdBABS->rowCount(),
             c->execute(s("EXEC ap_BABS :CARIKOD"), {{s("CARIKOD"), db::Type::Text, db::Direction::Input, s("B0001")}})
                 .first()
                 .rowCount());
    sayfa.evrak()->btnEvrakGetir->click();
    // Only papers due on or after the fixed day are expected.
    QCOMPARE(sayfa.evrak()->grdEvrak->rowCount(),
             c->execute(s("SELECT count(*) FROM TB_CEKSENET WHERE CARI_KOD = 'B0001' AND VADETARIH >= '2025-03-17'"))
                 .first()
                 .integer(0, 0));
    QVERIFY(!sayfa.evrak()->grdEvrak->isColumnVisible(s("grdEvrakViewCiroAdi")));
    // Loading the papers also made the page call beklemeGizle on the main window.
    QVERIFY(frame.cagrilar.contains(s("beklemeGizle")));
    sayfa.puan()->BtnPuan->click();
    QVERIFY(sayfa.puan()->grdPuan->rowCount() > 0);

    // Another customer: nothing of the last one stays.
    m_sirket->context().musteriYuklendi();
    QCOMPARE(sayfa.babs()->grdBABS->rowCount(), 0);
    QCOMPARE(sayfa.puan()->grdPuan->rowCount(), 0);
}

void TestFatura::puanSayfasiAyarla()
{
    TCariRaporlari raporlar(m_sirket->context());
    TFinansSayfasi sayfa(m_sirket->context(), raporlar);
    const int puan = sayfa.pgcFinans->indexOf(sayfa.puan());
    m_sirket->context().properties().PuanUygulamasi = false;
    // Settings are reapplied after each change, and the points tab follows PuanUygulamasi both
    // ways.
    sayfa.ekranAyarlariUygula();
    QVERIFY(!sayfa.pgcFinans->isTabVisible(puan));
    m_sirket->context().properties().PuanUygulamasi = true;
    sayfa.ekranAyarlariUygula();
    QVERIFY(sayfa.pgcFinans->isTabVisible(puan));
}

void TestFatura::plasiyerIadeIstegi()
{
    // A separate database with salesperson setup. P01 files the request on behalf of customer
    // B0002.
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    TProgramUser &user = sirket.context().user();
    user.CariKodu = s("B0002");
    const int no = IadeIstekKaydet(sirket.context().dataModul().dbSirket(), user);
    QVERIFY(no > 0);
    auto c = sirket.baglan();
    const db::RowSet r =
        c->execute(s("SELECT CARI_KOD, KULL_ID, KULL_ISIM, PLASIYERMI FROM TB_IADEISTEK WHERE IADE_NO = :N"),
                   {{s("N"), db::Type::Integer, db::Direction::Input, no}})
            .first();
    QCOMPARE(r.text(0, s("CARI_KOD")), s("B0002"));
    QCOMPARE(r.text(0, s("KULL_ID")), s("P01"));
    // No user name is stored for a salesperson request, only the id and the PLASIYERMI flag.
    QCOMPARE(r.text(0, s("KULL_ISIM")), QString());
    QVERIFY(r.boolean(0, s("PLASIYERMI")));
}

void TestFatura::ikinciOdemeSistemi()
{
    TSanalPosSayfasi pos(m_sirket->context(), m_sirket->context().dataModul().dbSirket());
    const int pos2 = pos.pgcSanalPOS->indexOf(pos.tabPos2);
    // The second payment tab stays hidden while no other payment system is active.
    pos.DigerSanalPos();
    QVERIFY(!pos.pgcSanalPOS->isTabVisible(pos2));
    auto c = m_sirket->baglan();
    // Turns on every row of the other-systems table and gives it a web address, so the tab must
    // appear.
    c->execute(s("UPDATE tb_snlps_DigerOdemeSistemleri SET ISAKTIF = 1, URL = 'https://pos2.ornek.invalid/'"));
    pos.DigerSanalPos();
    QVERIFY(pos.pgcSanalPOS->isTabVisible(pos2));
    // Counted before the click, so the comparison afterwards shows the button filed no payment
    // request.
    const int istekler = c->execute(s("SELECT count(*) FROM TB_ODEMEISTEK")).first().integer(0, 0);
    pos.pgcSanalPOS->setCurrentWidget(pos.tabPos2);
    pos.btnPos2->click();
    // Two loads of the second page, no payment request.
    QCOMPARE(m_gomulu.size(), 2);
    QCOMPARE(c->execute(s("SELECT count(*) FROM TB_ODEMEISTEK")).first().integer(0, 0), istekler);
    const QUrlQuery sorgu(m_gomulu.last());
    // Both the user id and the customer code carry B0001, because a customer is logged in.
    QCOMPARE(sorgu.queryItemValue(s("KullId")), s("B0001"));
    QCOMPARE(sorgu.queryItemValue(s("CariKod")), s("B0001"));
    QCOMPARE(sorgu.queryItemValue(s("Tutar")), s("0"));
}

void TestFatura::posUyarisiBirKez()
{
    TSanalPosSayfasi pos(m_sirket->context(), m_sirket->context().dataModul().dbSirket());
    // With no new receipt, a tick opens no alert.
    pos.TimerPosTimer();
    QCOMPARE(MasaustuUyarisi::acikUyarilar().size(), 0);
    auto c = m_sirket->baglan();
    c->execute(
        s("INSERT INTO TB_POSMAKBUZ (CARI_KOD, ISLEMTARIHI, TUTAR) VALUES ('B0003', '2025-03-17 10:00:00', 99.9)"));
    pos.TimerPosTimer();
    // Two ticks after one receipt still leave one alert, so a receipt alerts only once.
    pos.TimerPosTimer();
    QCOMPARE(MasaustuUyarisi::acikUyarilar().size(), 1);
    // The title shows 99.9 in money format with two decimals, followed by the currency and the
    // word for payment.
    QCOMPARE(MasaustuUyarisi::acikUyarilar().first()->baslik(), s("99,90 TL Ödeme"));

    // A click on the alert opens the sales support desk on its order approval page.
    struct Masa final : SatisDestekHizmeti
    {
        QString ic;
        void sayfaEkle(const QString &, const QString &, QWidget *) override {}
        void icSayfaGoster(const QString &ad) override { ic = ad; }
        QString gosterilenIcSayfa() const override { return ic; }
        bool goruluyor(const QString &ad) const override { return ic == ad; }
    } masa;
    testsupport::AnaPencereKaydi frame(m_sirket->context());
    m_sirket->context().hizmetler().sun<SatisDestekHizmeti>(&masa);
    // Unregisters the desk on every exit, including an early return from a failed check, before
    // masa goes out of scope.
    const auto geriAl = qScopeGuard([&] { m_sirket->context().hizmetler().sun<SatisDestekHizmeti>(nullptr); });
    c->execute(
        s("INSERT INTO TB_POSMAKBUZ (CARI_KOD, ISLEMTARIHI, TUTAR) VALUES ('B0004', '2025-03-17 10:05:00', 10)"));
    pos.TimerPosTimer();
    // The newest alert is the one opened for the second receipt.
    MasaustuUyarisi *uyari = MasaustuUyarisi::acikUyarilar().last();
    QTest::mouseClick(uyari, Qt::LeftButton);
    QCOMPARE(masa.ic, icsayfa::SiparisOnay);
    // Besides the inner page, the main window was asked to show the sales support tab.
    QVERIFY(frame.cagrilar.contains(s("sayfaGoster:tabSatisDestek")));
}

void TestFatura::makbuzBasimi()
{
    TSanalPosSayfasi pos(m_sirket->context(), m_sirket->context().dataModul().dbSirket());
    ModalDriver surucu;
    // An empty list prints nothing.
    pos.MakbuzYazdir();
    // Nothing was printed, so no dialog waited for an answer.
    QCOMPARE(surucu.pendingOnce(), 0);
    pos.pgcSanalPOS->setCurrentWidget(pos.tabPosMakbuz);
    QVERIFY(pos.grdPosMakbuz->rowCount() > 0);
    // Showing the receipts tab loads the grid and places the current record on its last row.
    QCOMPARE(pos.grdPosMakbuz->currentRecord(), pos.grdPosMakbuz->rowCount() - 1);
    bool gosterildi = false;
    surucu.once(s("TfrmRaporOnizleme"), [&](QDialog &w) {
        gosterildi = true;
        // The preview is closed through its own close button, so the print path runs to the end.
        return clickButton(w, s("btnKapat"));
    });
    findChildOrFail<QAction>(&pos, s("mmPosMakbuz"))->trigger();
    QVERIFY(gosterildi);
}

void TestFatura::plasiyerPosRaporu()
{
    SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(sirket.girisYap(s("P01"), s("1234")));
    TSanalPosRaporuSayfasi sayfa(sirket.context());
    sayfa.ekranAyarlariUygula();
    // The start date defaults to the fixed clock's day.
    QCOMPARE(sayfa.dtPlsSanalPosBas->date(), QDate(2025, 3, 17));
    sayfa.dtPlsSanalPosBas->setDate(QDate(2025, 1, 1));
    // Nothing before a successful login.
    sirket.context().OturumAcik = false;
    sayfa.btnPlsSanalPos->click();
    QCOMPARE(sayfa.grdPlsSanalPos->rowCount(), 0);
    sirket.context().OturumAcik = true;
    sayfa.btnPlsSanalPos->click();
    auto c = sirket.baglan();
    const db::RowSet beklenen =
        c->execute(s("SELECT count(*), round(sum(m.TUTAR), 2) FROM TB_POSMAKBUZ m JOIN TB_CARISABIT k ON k.cari_kod = "
                     "m.CARI_KOD WHERE k.PLASIYER_KODU = :P AND m.ISLEMTARIHI >= '2025-01-01' AND m.ISLEMTARIHI < "
                     "'2025-03-18'"),
                   {{s("P"), db::Type::Text, db::Direction::Input, sirket.context().user().CariPlasiyerKodu}})
            .first();
    QVERIFY(beklenen.integer(0, 0) > 0);
    QCOMPARE(sayfa.grdPlsSanalPos->rowCount(), int(beklenen.integer(0, 0)));
    double toplam = 0;
    for (int r = 0; r < sayfa.grdPlsSanalPos->rowCount(); ++r)
        toplam += sayfa.grdPlsSanalPos->rowSet().real(r, s("TUTAR"));
    // Both totals are compared after money formatting, which rounds to two decimals, so
    // floating-point summation order cannot make them differ.
    QCOMPARE(format::number(toplam, format::ParaFormati), format::number(beklenen.real(0, 1), format::ParaFormati));
}

QTEST_MAIN(TestFatura)
#include "tst_fatura.moc"
