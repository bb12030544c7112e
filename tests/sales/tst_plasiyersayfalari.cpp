/*
 * Qt Test suite that checks the representative report pages, the sales support desk pages, their
 * charts and the assembled program against a freshly built company database. Most test functions
 * call girisYap, which logs a demo user into a new database held in m_sirket until cleanup drops
 * it, so no test sees another's changes. The clock is fixed once in initTestCase, so every page's
 * default dates derive from Bugun. raporSayfasi builds a page by its tab name and prepares it the
 * way the frame does; the tests then click its buttons and read the Grid's row set, footer and
 * linked chart. Recording doubles such as FaturaKaydi and IslemKaydi are offered to the context's
 * service registry, and scope guards withdraw them before the locals die.
 */
#include "app/cerceve/calismaalani.h"
#include "app/cerceve/hizmet/erp.h"
#include "app/cerceve/hizmet/finans.h"
#include "app/cerceve/hizmet/katalog.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/user.h"
#include "app/shell/gridkolonlari.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "catalogue/baserehberform.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "db/connection.h"
#include "sales/grafik.h"
#include "sales/sayfalar.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// The representatives' reports and the sales support desk on a fresh reference database, where
// every demo representative has a year of orders, invoices, collections and logged searches
// behind today (17 March 2025):
//  - each report of the family through its page: rows with the page's default dates, only the
//    representative's customers with his code, every representative's with none (NULL);
//  - the desk's reports of a chosen representative, nothing without one, the boxes filled at login;
//  - the charts follow their grid: a new result, a sort;
//  - the bonus row of a sales invoice opens the invoice, other rows nothing;
//  - "İşlemler" opens the editors and the ERP windows through their services;
//  - the assembled program puts every module's pages into the two areas in their order.

namespace {

// Converts a UTF-8 literal, so names and captions with Turkish letters such as "Aralık" compare
// correctly; QLatin1String would read those bytes as Latin-1.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// Must match the date fixed in initTestCase: the order analysis dates default to it, and the bonus
// dates default to its year (2025-01-01 to 2025-12-31).
const QDate Bugun(2025, 3, 17);

// Customer codes of one representative from the customer master, as a set; callers test a grid's
// customers against it with QSet::contains(QSet), which is a subset check.
QSet<QString> musterileri(db::Connection &c, const QString &plasiyer)
{
    const db::RowSet rs =
        c.execute(s("SELECT CARI_KOD FROM TB_CARISABIT WHERE PLASIYER_KODU = '%1'").arg(plasiyer)).first();
    QSet<QString> kodlar;
    for (int r = 0; r < rs.rowCount(); ++r)
        kodlar.insert(rs.text(r, 0));
    return kodlar;
}

// Reads the grid's underlying row set in stored order, so sorting does not matter here; the set
// collapses repeated customers.
QSet<QString> sutunDegerleri(const Grid &grid, const QString &alan)
{
    QSet<QString> degerler;
    const db::RowSet &rs = grid.rowSet();
    for (int r = 0; r < rs.rowCount(); ++r)
        degerler.insert(rs.text(r, alan));
    return degerler;
}

// The grid's rows of one field, in the order the grid shows them.
QStringList gorunenSira(const Grid &grid, const QString &alan)
{
    QStringList degerler;
    // recordOfRow turns a shown row into its record index in the row set, so the list follows any
    // sort applied in the view.
    for (int satir = 0; satir < grid.rowCount(); ++satir)
        degerler << grid.rowSet().text(grid.model()->recordOfRow(satir), alan);
    return degerler;
}

// Maps a tab object name to its page class; TPrimSayfasi and TMarkaAnalizSayfasi each serve two
// names, chosen by their Tur. An unknown name returns an empty pointer, which raporlar rejects
// with QVERIFY.
std::unique_ptr<TRaporSayfasi> raporSayfasi(AppContext &context, const QString &ad)
{
    std::unique_ptr<TRaporSayfasi> sayfa;
    if (ad == QLatin1String("tabPlsSiparisAnaliz"))
        sayfa = std::make_unique<TPlsSiparisAnalizSayfasi>(context);
    else if (ad == QLatin1String("tabPlsBildirim"))
        sayfa = std::make_unique<TPlsBildirimSayfasi>(context);
    else if (ad == QLatin1String("tabPlsPrim"))
        sayfa = std::make_unique<TPrimSayfasi>(context, TPrimSayfasi::Tur::Plasiyer);
    else if (ad == QLatin1String("tabTumPlsPrim"))
        sayfa = std::make_unique<TPrimSayfasi>(context, TPrimSayfasi::Tur::TumPlasiyerler);
    else if (ad == QLatin1String("tabPlsMarkaAnaliz"))
        sayfa = std::make_unique<TMarkaAnalizSayfasi>(context, TMarkaAnalizSayfasi::Tur::Plasiyer);
    else if (ad == QLatin1String("tabMarkaAnaliz"))
        sayfa = std::make_unique<TMarkaAnalizSayfasi>(context, TMarkaAnalizSayfasi::Tur::TumPlasiyerler);
    else if (ad == QLatin1String("tabAramaSorgulama"))
        sayfa = std::make_unique<TAramaSorgulamaSayfasi>(context);
    else if (ad == QLatin1String("tabOnlineMusteri"))
        sayfa = std::make_unique<TOnlineMusteriSayfasi>(context);
    if (sayfa) {
        // as the frame prepares the pages: its columns, then the screen settings and lists of login
        GridKolonlariOlustur(*sayfa);
        sayfa->ekranAyarlariUygula();
        // masaRaporlari reads the representative boxes right after this call, with nothing in
        // between.
        sayfa->girisSonrasiYukle();
    }
    return sayfa;
}

// Records each invoice request as one '|'-joined string of number, customer code, ISO date and
// customer name, so a test compares calls as plain strings; the time of day is dropped, and
// e-document requests are ignored.
class FaturaKaydi final : public FaturaHizmeti
{
public:
    QStringList cagrilar;
    void faturaGoster(const QString &faturaNo, const QString &cariKodu, const QDateTime &tarih,
                      const QString &cariIsim) override
    {
        cagrilar << QStringList{faturaNo, cariKodu, tarih.date().toString(Qt::ISODate), cariIsim}.join(
            QLatin1Char('|'));
    }
    void eBelgeGoster(const QString &, const QString &) override {}
};

// One object stands behind three services, so a single list shows the order of calls across all of
// them. For example, irsaliyeyeCevir("", true) appends "irsaliye:+istekler".
class IslemKaydi final : public UrunTanimHizmeti, public SiparisBakiyeIslemHizmeti, public BankaHesaplariHizmeti
{
public:
    QStringList cagrilar;
    void muadilTanimla() override { cagrilar << s("muadil"); }
    void tamamlayiciTanimla() override { cagrilar << s("tamamlayici"); }
    void robotKelimeleri() override { cagrilar << s("robot"); }
    void irsaliyeyeCevir(const QString &cari, bool istekler) override
    {
        cagrilar << s("irsaliye:") + cari + (istekler ? s("+istekler") : QString());
    }
    void siparisKapat(const QString &cari) override { cagrilar << s("kapat:") + cari; }
    void markaBazindaKapat() override { cagrilar << s("markaKapat"); }
    void bankaHesaplariniYenile() override { cagrilar << s("banka"); }
};

// An empty widget, only so alanSayfaSirasi has pages to add to an area.
class DigerSayfa final : public QWidget
{
};

} // namespace

class TestPlasiyerSayfalari : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void raporlar_data();
    void raporlar();
    void siparisAnaliziSatirlariyla();
    void masaRaporlari_data();
    void masaRaporlari();
    void markaGrafigiGridiIzler();
    void primGrafigiAylariToplar();
    void primSatirindanFatura();
    void islemlerSayfasi();
    void alanSayfaSirasi();
    void programdaAlanlar();

private:
    SirketVeritabani &girisYap(const char *kullanici);

    // Lives for one test function: girisYap replaces it and cleanup drops it.
    std::unique_ptr<SirketVeritabani> m_sirket;
};

void TestPlasiyerSayfalari::initTestCase()
{
    // Set once for the whole run, at 10:30 on Bugun, before any database or page exists.
    db::Clock::setFixed(QDateTime(Bugun, QTime(10, 30)));
}

void TestPlasiyerSayfalari::cleanup()
{
    // Runs after each test function, so the next girisYap starts on a new database and the
    // previous context cannot leak into it.
    m_sirket.reset();
}

SirketVeritabani &TestPlasiyerSayfalari::girisYap(const char *kullanici)
{
    // Assigning destroys any earlier database first. A failed login aborts the whole run with
    // qFatal, because no test can proceed without a session.
    m_sirket = std::make_unique<SirketVeritabani>(SirketVeritabani::Kurulum::Plasiyer);
    if (!m_sirket->girisYap(QLatin1String(kullanici), QLatin1String(companydb::demo::Parola)))
        qFatal("demo login %s failed", kullanici);
    return *m_sirket;
}

void TestPlasiyerSayfalari::raporlar_data()
{
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<QString>("dugme"); // empty: the report runs when the page shows
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("cariAlani"); // the customer of a row, where the report has one
    // Fields that must exist in the result set, checked with indexOf >= 0 whatever their values.
    QTest::addColumn<QStringList>("alanlar");

    QTest::newRow("sipariş analizi") << s("tabPlsSiparisAnaliz") << s("btnPAnalizGetir") << s("grdPAnaliz")
                                     << s("cari_kod")
                                     << QStringList{s("KOD1"), s("siparis_no"), s("PLSKODU"), s("genel_toplam")};
    // No button here, so calistir calls sayfaGosterildi. With no customer field, both subset
    // checks are skipped.
    QTest::newRow("bildirim") << s("tabPlsBildirim") << QString() << s("grdPlsBildirim") << QString()
                              << QStringList{s("BASLIK"), s("ACIKLAMA")};
    QTest::newRow("prim") << s("tabPlsPrim") << s("btnPlasiyerPrim") << s("grdPlsPrim") << s("CARI_KOD")
                          << QStringList{s("TIPI"), s("BELGE_NO"), s("TUTAR"), s("PRIM")};
    QTest::newRow("marka") << s("tabPlsMarkaAnaliz") << s("btnMarkaPlasiyer") << s("grdPlsMarka") << QString()
                           << QStringList{s("marka"), s("satis_tutari")};
    // The search log is checked through KULLID, whose values must all be among P01's customer
    // codes.
    QTest::newRow("arama") << s("tabAramaSorgulama") << s("btnSorguGetir") << s("grdAramaSorgu") << s("KULLID")
                           << QStringList{s("KULLID"), s("cari_isim"), s("ZAMANI"), s("KISIT1"), s("SONUC")};
    QTest::newRow("online") << s("tabOnlineMusteri") << s("btnUpdate") << s("grdOnline") << QString()
                            << QStringList{s("cari_kod"), s("UIP"), s("UTERM"), s("UVERSIYON"), s("PERIOD")};
}

void TestPlasiyerSayfalari::raporlar()
{
    QFETCH(QString, sayfa);
    QFETCH(QString, dugme);
    QFETCH(QString, grid);
    QFETCH(QString, cariAlani);
    QFETCH(QStringList, alanlar);

    SirketVeritabani &sirket = girisYap(companydb::demo::Temsilci);
    AppContext &context = sirket.context();
    // Confirms the demo representative carries code P01, the code the expected customer set is
    // built from.
    QCOMPARE(context.user().CariPlasiyerKodu, s("P01"));
    std::unique_ptr<TRaporSayfasi> rapor = raporSayfasi(context, sayfa);
    QVERIFY(rapor);
    Grid *g = findChildOrFail<Grid>(rapor.get(), grid);
    // Runs the report the same way both times, either by showing the page or by clicking its
    // button.
    const auto calistir = [&] {
        if (dugme.isEmpty())
            rapor->sayfaGosterildi();
        else
            findChildOrFail<QPushButton>(rapor.get(), dugme)->click();
    };

    // His own customers, with the page's default dates and months.
    calistir();
    QVERIFY2(g->rowCount() > 0, qPrintable(sayfa));
    for (const QString &alan : std::as_const(alanlar))
        QVERIFY2(g->rowSet().indexOf(alan) >= 0, qPrintable(alan));
    auto c = sirket.baglan();
    const QSet<QString> kendi = musterileri(*c, s("P01"));
    // Every customer in the result must belong to P01. If the grid held C1 and C2 but P01 owned
    // only C1, this would fail.
    if (!cariAlani.isEmpty())
        QVERIFY2(kendi.contains(sutunDegerleri(*g, cariAlani)),
                 qPrintable(sutunDegerleri(*g, cariAlani).values().join(',')));
    // Kept to compare with the run without a code, which must not return fewer rows.
    const int kendiSatirlari = g->rowCount();

    // Without a representative code the code goes as NULL: every representative's customers.
    context.user().CariPlasiyerKodu.clear();
    calistir();
    QVERIFY(g->rowCount() >= kendiSatirlari);
    if (!cariAlani.isEmpty())
        QVERIFY2(!kendi.contains(sutunDegerleri(*g, cariAlani)), "only his customers without a code");
}

void TestPlasiyerSayfalari::siparisAnaliziSatirlariyla()
{
    SirketVeritabani &sirket = girisYap(companydb::demo::Temsilci);
    auto sayfa = raporSayfasi(sirket.context(), s("tabPlsSiparisAnaliz"));
    auto *analiz = static_cast<TPlsSiparisAnalizSayfasi *>(sayfa.get());
    QCOMPARE(analiz->dtPAnalizBas->date(), Bugun);
    QCOMPARE(analiz->dtPAnalizBit->date(), Bugun);

    // The year's orders with their lines as the second level, linked by the order number.
    analiz->dtPAnalizBas->setDate(QDate(2024, 3, 18));
    analiz->btnPAnalizGetir->click();
    Grid *g = analiz->grdPAnaliz;
    QVERIFY(g->rowCount() > 1);
    QCOMPARE(g->detailLevel()->caption, s("Stok Bilgileri"));
    // The first order's number: every detail record linked to row 0 must carry the same
    // siparis_no, which proves the levels are linked by it.
    const qint64 siparis = g->rowSet().integer(0, s("siparis_no"));
    const std::vector<int> satirlar = g->detailRecords(0);
    QVERIFY(!satirlar.empty());
    for (int kayit : satirlar)
        QCOMPARE(g->detailRowSet().integer(kayit, s("siparis_no")), siparis);
    // The footer of the order number column counts the master rows; footers are addressed by view
    // name plus field name.
    QCOMPARE(g->footerValue(s("grdPAnalizViewsiparis_no")).toInt(), g->rowCount());

    // A period without orders empties the orders and leaves the lines as they were.
    const int detaySatirlari = g->detailRowSet().rowCount();
    analiz->dtPAnalizBas->setDate(QDate(2030, 1, 1));
    analiz->dtPAnalizBit->setDate(QDate(2030, 1, 31));
    analiz->btnPAnalizGetir->click();
    QCOMPARE(g->rowCount(), 0);
    QCOMPARE(g->detailRowSet().rowCount(), detaySatirlari);
}

void TestPlasiyerSayfalari::masaRaporlari_data()
{
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("cariAlani");

    // Each row names the representative box, its button, its grid and the customer field; the
    // brand report has no customer field.
    QTest::newRow("tüm plasiyer prim") << s("tabTumPlsPrim") << s("cmbPlsPrim") << s("btnTumPlsPrim") << s("grdPrim")
                                       << s("CARI_KOD");
    QTest::newRow("marka satış") << s("tabMarkaAnaliz") << s("cmbPlasiyer") << s("btnMarkaAnaliz")
                                 << s("grdMarkaAnaliz") << QString();
}

void TestPlasiyerSayfalari::masaRaporlari()
{
    QFETCH(QString, sayfa);
    QFETCH(QString, kutu);
    QFETCH(QString, dugme);
    QFETCH(QString, grid);
    QFETCH(QString, cariAlani);

    SirketVeritabani &sirket = girisYap(companydb::demo::MerkezKullanicisi);
    std::unique_ptr<TRaporSayfasi> rapor = raporSayfasi(sirket.context(), sayfa);
    auto *plasiyerler = findChildOrFail<QComboBox>(rapor.get(), kutu);
    Grid *g = findChildOrFail<Grid>(rapor.get(), grid);

    // The box holds the representatives of the customer master, none chosen.
    auto c = sirket.baglan();
    // Distinct, sorted, non-empty codes. ifnull maps NULL to '', so both NULL and empty codes are
    // excluded, and the box must list exactly these, with text and data equal.
    const db::RowSet kodlar =
        c->execute(s("SELECT DISTINCT PLASIYER_KODU FROM TB_CARISABIT WHERE ifnull(PLASIYER_KODU, '') <> '' "
                     "ORDER BY PLASIYER_KODU"))
            .first();
    QCOMPARE(plasiyerler->count(), kodlar.rowCount());
    for (int r = 0; r < kodlar.rowCount(); ++r) {
        QCOMPARE(plasiyerler->itemText(r), kodlar.text(r, 0));
        QCOMPARE(plasiyerler->itemData(r).toString(), kodlar.text(r, 0));
    }
    // -1 means no representative is chosen after the page is prepared.
    QCOMPARE(plasiyerler->currentIndex(), -1);

    // "Getir" without a representative does nothing.
    findChildOrFail<QPushButton>(rapor.get(), dugme)->click();
    // Without a chosen representative the button leaves the grid empty.
    QCOMPARE(g->rowCount(), 0);

    // With one: his figures only.
    plasiyerler->setCurrentIndex(plasiyerler->findText(s("P02")));
    findChildOrFail<QPushButton>(rapor.get(), dugme)->click();
    QVERIFY(g->rowCount() > 0);
    if (!cariAlani.isEmpty())
        QVERIFY(musterileri(*c, s("P02")).contains(sutunDegerleri(*g, cariAlani)));
}

void TestPlasiyerSayfalari::markaGrafigiGridiIzler()
{
    SirketVeritabani &sirket = girisYap(companydb::demo::Temsilci);
    auto sayfa = raporSayfasi(sirket.context(), s("tabPlsMarkaAnaliz"));
    auto *marka = static_cast<TMarkaAnalizSayfasi *>(sayfa.get());
    // The month boxes default to the whole year, first to last month.
    QCOMPARE(marka->cmbAyBas->currentText(), s("Ocak"));
    QCOMPARE(marka->cmbAyBit->currentText(), s("Aralık"));
    marka->btnGetir->click();
    Grid *g = marka->grdMarka;
    QVERIFY(g->rowCount() > 1);
    // The chart's categories must be the brands in the order the grid shows them.
    QCOMPARE(marka->grfMarka->kategoriler(), gorunenSira(*g, s("marka")));
    QCOMPARE(g->footerText(s("grdPlsMarkaViewsatis_tutari")).isEmpty(), false);

    // Sorted by the amount, the chart draws the brands in the grid's new order.
    g->tableView()->sortByColumn(g->columnNames().indexOf(s("grdPlsMarkaViewsatis_tutari")), Qt::DescendingOrder);
    QCOMPARE(marka->grfMarka->kategoriler(), gorunenSira(*g, s("marka")));
    QList<double> tutarlar;
    // The expected values are the grid's amount texts parsed as doubles, in shown order.
    for (const QString &t : gorunenSira(*g, s("satis_tutari")))
        tutarlar << t.toDouble();
    QCOMPARE(marka->grfMarka->degerler(), tutarlar);

    // A new result (January only) replaces what the chart draws.
    const QList<double> yilin = marka->grfMarka->degerler();
    // Index 0 sets the end month to January, so the range becomes January to January and the
    // chart's values must change.
    marka->cmbAyBit->setCurrentIndex(0);
    marka->btnGetir->click();
    QCOMPARE(marka->grfMarka->kategoriler(), gorunenSira(*g, s("marka")));
    QVERIFY(marka->grfMarka->degerler() != yilin);
}

void TestPlasiyerSayfalari::primGrafigiAylariToplar()
{
    SirketVeritabani &sirket = girisYap(companydb::demo::Temsilci);
    auto sayfa = raporSayfasi(sirket.context(), s("tabPlsPrim"));
    auto *prim = static_cast<TPrimSayfasi *>(sayfa.get());
    QCOMPARE(prim->dtPrimBas->date(), QDate(2025, 1, 1));
    QCOMPARE(prim->dtPrimBit->date(), QDate(2025, 12, 31));
    // The frame's bonus columns and their sums.
    QCOMPARE(prim->grdPrim->columnCaption(s("grdPlsPrimViewPRIM")), s("Prim"));
    prim->btnGetir->click();
    QVERIFY(prim->grdPrim->rowCount() > 0);

    // Expected bonus per month, summed from the rows: a row dated 2025-03-05 with PRIM 12.5 adds
    // 12.5 to aylik[2], since months 1 to 12 map to indexes 0 to 11.
    QList<double> aylik(12, 0.0);
    const db::RowSet &rs = prim->grdPrim->rowSet();
    for (int r = 0; r < rs.rowCount(); ++r)
        aylik[rs.date(r, s("TARIH")).month() - 1] += rs.real(r, s("PRIM"));
    QCOMPARE(prim->grfPrim->kategoriler().first(), s("Ocak"));
    QCOMPARE(prim->grfPrim->kategoriler().size(), 12);
    for (int ay = 0; ay < 12; ++ay)
        QVERIFY2(qAbs(prim->grfPrim->degerler().at(ay) - aylik.at(ay)) < 0.005, qPrintable(QString::number(ay)));

    // An empty result leaves twelve empty months.
    prim->dtPrimBas->setDate(QDate(2030, 1, 1));
    prim->dtPrimBit->setDate(QDate(2030, 12, 31));
    prim->btnGetir->click();
    // An empty result still yields twelve categories with zero values, not an empty series.
    QCOMPARE(prim->grfPrim->degerler(), QList<double>(12, 0.0));
}

void TestPlasiyerSayfalari::primSatirindanFatura()
{
    SirketVeritabani &sirket = girisYap(companydb::demo::Temsilci);
    FaturaKaydi fatura;
    // fatura is a local while the context lives until cleanup. The guard is declared after fatura,
    // so it withdraws the service before fatura is destroyed, even when a check returns early.
    sirket.context().hizmetler().sun<FaturaHizmeti>(&fatura);
    const auto geriAl = qScopeGuard([&] { sirket.context().hizmetler().sun<FaturaHizmeti>(nullptr); });
    auto sayfa = raporSayfasi(sirket.context(), s("tabPlsPrim"));
    auto *prim = static_cast<TPrimSayfasi *>(sayfa.get());
    prim->dtPrimBas->setDate(QDate(2024, 3, 18));
    prim->btnGetir->click();
    const db::RowSet &rs = prim->grdPrim->rowSet();
    int satis = -1;
    int diger = -1;
    // Finds the first row of type "Satis Prim" and the first row of any other type.
    for (int r = 0; r < rs.rowCount(); ++r) {
        if (rs.text(r, s("TIPI")) == s("Satis Prim"))
            satis = satis < 0 ? r : satis;
        else
            diger = diger < 0 ? r : diger;
    }
    QVERIFY(satis >= 0);
    QVERIFY2(diger >= 0, "the demo's bonus has rows of other types");

    // Calls the double-click handler directly with a row index: a row of another type must not
    // request an invoice, and a sales row must request exactly one with that row's fields.
    prim->grdPrimViewCellDblClick(diger);
    QVERIFY(fatura.cagrilar.isEmpty());
    prim->grdPrimViewCellDblClick(satis);
    const QString beklenen =
        QStringList{rs.text(satis, s("BELGE_NO")), rs.text(satis, s("CARI_KOD")),
                    rs.date(satis, s("TARIH")).toString(Qt::ISODate), rs.text(satis, s("CARI_ISIM"))}
            .join(QLatin1Char('|'));
    QCOMPARE(fatura.cagrilar, QStringList{beklenen});
}

void TestPlasiyerSayfalari::islemlerSayfasi()
{
    SirketVeritabani &sirket = girisYap(companydb::demo::MerkezKullanicisi);
    AppContext &context = sirket.context();
    // Built directly, not through raporSayfasi, since this page has no grid to prepare.
    TIslemlerSayfasi islemler(context);
    IslemKaydi kayit;
    // The order service is withheld at first, so the three ERP buttons find no service; the guard
    // withdraws all three services, including the one offered later.
    context.hizmetler().sun<UrunTanimHizmeti>(&kayit);
    context.hizmetler().sun<BankaHesaplariHizmeti>(&kayit);
    const auto geriAl = qScopeGuard([&] {
        context.hizmetler().sun<UrunTanimHizmeti>(nullptr);
        context.hizmetler().sun<BankaHesaplariHizmeti>(nullptr);
        context.hizmetler().sun<SiparisBakiyeIslemHizmeti>(nullptr);
    });

    // Without the ERP module its three windows say so.
    MessageRecorder mesajlar;
    islemler.btnSiparisKapatma->click();
    islemler.btnIrsaliyelestirme->click();
    islemler.btnMarkaSiparisKapatma->click();
    // Each of the three buttons records the same message once.
    QCOMPARE(mesajlar.texts(), QStringList(3, ErpIslemYok));

    context.hizmetler().sun<SiparisBakiyeIslemHizmeti>(&kayit);
    // The recorded order follows the click order. Order closing sends an empty customer
    // ("kapat:"), conversion sends the request flag, and showing the page adds "banka" last.
    for (QPushButton *b : {islemler.btnTamamlayici, islemler.btnRobot, islemler.btnMuadil, islemler.btnSiparisKapatma,
                           islemler.btnIrsaliyelestirme, islemler.btnMarkaSiparisKapatma})
        b->click();
    islemler.sayfaGosterildi();
    QCOMPARE(kayit.cagrilar, (QStringList{s("tamamlayici"), s("robot"), s("muadil"), s("kapat:"),
                                          s("irsaliye:+istekler"), s("markaKapat"), s("banka")}));
    QCOMPARE(islemler.btnMarkaSiparisKapatma->text(), s("Marka Bazında Sipariş Kapatma"));
}

void TestPlasiyerSayfalari::alanSayfaSirasi()
{
    SirketVeritabani &sirket = girisYap(companydb::demo::MerkezKullanicisi);
    // The test expects "b", the last constructor argument, to be the inner page shown once the
    // screen settings are applied.
    TCalismaAlani alan(sirket.context(), SayfaAdi("tabSatisDestek"), s("pgcSatisDestek"), s("b"));
    alan.sayfaSirasi({s("a"), s("b"), s("c")});
    // added in any order, shown in the area's; a page it does not name comes after them
    for (const char *ad : {"c", "x", "a", "b"})
        alan.sayfaEkle(QLatin1String(ad), QLatin1String(ad).toString().toUpper(), new DigerSayfa);
    QStringList sira;
    for (int i = 0; i < alan.sekmeler()->count(); ++i)
        sira << alan.sekmeler()->widget(i)->objectName() + alan.sekmeler()->tabText(i);
    QCOMPARE(sira, (QStringList{s("aA"), s("bB"), s("cC"), s("xX")}));
    alan.ekranAyarlariUygula();
    QCOMPARE(alan.gosterilenIcSayfa(), s("b"));
}

void TestPlasiyerSayfalari::programdaAlanlar()
{
    QTemporaryDir ayarlar;
    // The frame's settings go to a temporary INI location, so the run starts with no stored
    // settings; the directory is removed when the test ends.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
    const auto sayfalar = [](QTabWidget *pgc) {
        QStringList adlar;
        for (int i = 0; i < pgc->count(); ++i)
            adlar << pgc->widget(i)->objectName();
        return adlar;
    };

    // Each user gets its own database, frame, modal driver and message recorder, all destroyed at
    // the end of the loop pass.
    for (const char *kullanici : {companydb::demo::Temsilci, companydb::demo::MerkezKullanicisi}) {
        SirketVeritabani sirket(SirketVeritabani::Kurulum::Plasiyer);
        AppContext &context = sirket.context();
        TfrmListeMain frame(context);
        shell::programiKur(frame, shell::programModulleri());
        ModalDriver surucu;
        MessageRecorder mesajlar;
        // Each handler runs once, when a dialog of that class appears: the login dialog gets the
        // demo code and password and is accepted.
        surucu.once(s("TfrmGirisEkrani"), [kullanici](QDialog &w) {
            findChildOrFail<QLineEdit>(&w, s("edtKullaniciKodu"))->setText(QLatin1String(kullanici));
            findChildOrFail<QLineEdit>(&w, s("edtKullaniciSifre"))
                ->setText(QString::fromLatin1(companydb::demo::Parola));
            return clickButton(w, s("btnEvet"));
        });
        // A selection form opens during startup; it gets "B0003" in its return field, is searched
        // and is accepted.
        surucu.once(s("TBaseRehberForm"), [](QDialog &w) {
            auto &form = static_cast<TBaseRehberForm &>(w);
            findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(s("B0003"));
            form.btnBulClick();
            return clickButton(w, s("btnEvet"));
        });
        frame.setBaslangicGosterimde(true);
        frame.resize(1280, 800);
        frame.show();
        // QTRY polls the event loop until the session opens and both one-time handlers have been
        // used.
        QTRY_VERIFY(context.OturumAcik);
        QTRY_COMPARE(surucu.pendingOnce(), 0);

        if (QLatin1String(kullanici) == QLatin1String(companydb::demo::Temsilci)) {
            auto *pgc = findChildOrFail<QTabWidget>(&frame, s("pgcPlasiyer"));
            // The representative area must hold the modules' pages in exactly this order, with the
            // first one current.
            QCOMPARE(sayfalar(pgc),
                     (QStringList{s("tabPlsSiparisAnaliz"), s("tabPlsBildirim"), s("tabPlsPrim"),
                                  s("tabPlsMarkaAnaliz"), s("tabAramaSorgulama"), s("tabOnlineMusteri"),
                                  s("tabTahsilatListesi"), s("tabTahsilatAnalizi"), s("tabPlsSanalPos"),
                                  s("tabBolgeYaslandirma"), s("tabBekleyenIrsaliyeler"), s("tabMusteriSiparisBakiye"),
                                  s("tabTakipKontrol"), s("tabHareketsizStok"), s("tabFiyatDegisen")}));
            QCOMPARE(pgc->currentWidget()->objectName(), s("tabPlsSiparisAnaliz"));
            // Clicking the area's tool button must switch the frame to the representative page.
            findChildOrFail<QToolButton>(&frame, s("btnPlasiyer"))->click();
            QCOMPARE(frame.gosterilenSayfa(), s("tabPlasiyer"));
            // the bonus grid got the frame's columns
            QVERIFY(findChildOrFail<Grid>(&frame, s("grdPlsPrim"))->hasColumn(s("grdPlsPrimViewPRIM")));
        } else {
            auto *pgc = findChildOrFail<QTabWidget>(&frame, s("pgcSatisDestek"));
            // The support desk area's pages in order; its grid and boxes show that columns and
            // lists were prepared during startup.
            QCOMPARE(sayfalar(pgc), (QStringList{s("tabSiparisOnay"), s("tabSiparisBakiyeIslem"), s("tabSevkHazir"),
                                                 s("tabSevkEdilemeyen"), s("tabTumPlsPrim"), s("tabKritikStok"),
                                                 s("tabMarkaAnaliz"), s("tabBABSListesi"), s("tabIslemler")}));
            QCOMPARE(pgc->currentWidget()->objectName(), s("tabSiparisOnay"));
            QVERIFY(findChildOrFail<Grid>(&frame, s("grdPrim"))->hasColumn(s("grdPrimViewTIPI")));
            // the representative boxes were filled at login
            QVERIFY(findChildOrFail<QComboBox>(&frame, s("cmbPlsPrim"))->count() > 0);
            QVERIFY(findChildOrFail<QComboBox>(&frame, s("cmbPlasiyer"))->count() > 0);
        }
        // Startup must show no messages for either user; on failure the recorded texts are printed
        // joined by '|'.
        QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
    }
}

QTEST_MAIN(TestPlasiyerSayfalari)
#include "tst_plasiyersayfalari.moc"
