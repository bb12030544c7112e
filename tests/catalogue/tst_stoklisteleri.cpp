/*
 * Checks the stock-list queries of StokListeleriHizmeti, and the pages TStokSayfasi and
 * TStokListesiSayfasi that show them. Each test builds an Ortam, which logs in as dealer B0001,
 * registers the basket, catalogue and product-window services, and picks three catalogue products.
 * It then empties the movement and price-change tables, so the only such rows are the ones the
 * test writes next. The test writes movements or price changes dated relative to db::Clock::today,
 * then compares what the service or page lists with what those rows imply. Page tests go through
 * object names, buttons, key presses and emitted double clicks, and read the recording basket and
 * frame for the calls that resulted.
 */
#include "app/cerceve/hizmet/katalog.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "catalogue/stoklisteleri.h"
#include "catalogue/urunpencereleri.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

// The stock lists: the procedures' answers on a small fixture of movements and price changes, and
// the pages driven by their names (date range, months, days, Enter and double clicks).

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

namespace {

// Builds a text input parameter whose name is given as a Latin-1 literal.
db::Param metin(const char *ad, const QVariant &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

struct Ortam
{
    // Login comes first because the connection, the frame and the services all hang off the
    // logged-in context. The product windows are created after the basket and catalogue services
    // are registered.
    Ortam()
    {
        if (!sirket.girisYap(QStringLiteral("B0001"), QStringLiteral("1234")))
            QTest::qFail("login failed", __FILE__, __LINE__);
        baglanti = sirket.baglan();
        cerceve.kur(sirket.context());
        Hizmetler &h = sirket.context().hizmetler();
        h.sun<SepetHizmeti>(&sepet);
        h.sun<KatalogHizmeti>(&katalog);
        pencereler = std::make_unique<KatalogUrunPencereleri>(sirket.context(), dbSirket(), nullptr);
        h.sun<UrunPencereleriHizmeti>(pencereler.get());
        // The fixture: three products of the catalogue and only the movements written here.
        const db::RowSet rs = sorgu(
            QStringLiteral("SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID WHERE "
                           "s.WEB_GOSTER = 'E' AND b.BAKIYE0 > 0 AND s.RESIM_ID > 0 ORDER BY s.STOK_ID LIMIT 3"));
        for (int r = 0; r < rs.rowCount(); ++r)
            kodlar << rs.text(r, 0);
        // With both tables emptied, each result depends only on the rows the test writes.
        calistir(QStringLiteral("DELETE FROM TBLSTHAR"));
        calistir(QStringLiteral("DELETE FROM TB_FIYATDEGISIM"));
    }
    ~Ortam()
    {
        // Two registrations are cleared, so the context does not keep pointers to the product
        // windows and catalogue, which are destroyed along with this object.
        Hizmetler &h = sirket.context().hizmetler();
        h.sun<UrunPencereleriHizmeti>(nullptr);
        h.sun<KatalogHizmeti>(nullptr);
    }

    db::Connection &dbSirket() { return sirket.context().dataModul().dbSirket(); }
    db::RowSet sorgu(const QString &sql, const db::Params &p = {}) { return baglanti->execute(sql, p).first(); }
    void calistir(const QString &sql, const db::Params &p = {}) { baglanti->execute(sql, p); }
    // A movement of a product: 'G' in, 'C' out to the dealer, `gun` days ago.
    void hareket(int urun, const char *gc, int gun, double miktar, double fiyat = 10, const char *cari = "B0001")
    {
        calistir(
            QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF, "
                           "STHAR_CARIKOD) VALUES (:K, 'T1', :M, :G, :T, :F, :C)"),
            {metin("K", kodlar.at(urun)),
             {QStringLiteral("M"), db::Type::Real, db::Direction::Input, miktar},
             metin("G", QString::fromLatin1(gc)),
             metin("T", db::Clock::today().addDays(-gun).toString(Qt::ISODate)),
             {QStringLiteral("F"), db::Type::Real, db::Direction::Input, fiyat},
             metin("C", QString::fromLatin1(gc[0] == 'G' ? "" : cari))});
    }
    // Lists one column's text per row, in row order, so results can be compared with the fixture
    // codes.
    static QStringList kodlarOf(const db::RowSet &rs, const char *alan = "stok_kodu")
    {
        QStringList k;
        for (int r = 0; r < rs.rowCount(); ++r)
            k << rs.text(r, QLatin1String(alan));
        return k;
    }

    // sirket is declared first, so it is destroyed last, after the members that refer to its
    // context.
    SirketVeritabani sirket;
    std::unique_ptr<db::Connection> baglanti;
    testsupport::AnaPencereKaydi cerceve;
    testsupport::KayitSepet sepet;
    testsupport::KayitKatalog katalog;
    std::unique_ptr<KatalogUrunPencereleri> pencereler;
    QStringList kodlar;
};

} // namespace

class TestStokListeleri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tarihAraligi_data();
    void tarihAraligi();
    void bugunGirenler();
    void hareketsizStok_data();
    void hareketsizStok();
    void fiyatiDegisen_data();
    void fiyatiDegisen();
    void cokSatanVeMarkaSatis();
    void kritikStok();
    void stokSayfasi();
    void listedenPencereler();
};

void TestStokListeleri::tarihAraligi_data()
{
    QTest::addColumn<QDate>("ilk");
    QTest::addColumn<QDate>("son");
    QTest::addColumn<bool>("uygun");
    // Ranges of up to 10 days are accepted. March 1 to 12 spans 11 days and is refused.
    QTest::newRow("1-11: 10 gün") << QDate(2025, 3, 1) << QDate(2025, 3, 11) << true;
    QTest::newRow("1-12: 11 gün") << QDate(2025, 3, 1) << QDate(2025, 3, 12) << false;
    // The range crosses the end of a 28-day February and still spans only 10 days.
    QTest::newRow("ay sonu") << QDate(2025, 2, 25) << QDate(2025, 3, 7) << true;
    // A reversed range is accepted.
    QTest::newRow("ters") << QDate(2025, 3, 12) << QDate(2025, 3, 1) << true;
}

void TestStokListeleri::tarihAraligi()
{
    QFETCH(QDate, ilk);
    QFETCH(QDate, son);
    QFETCH(bool, uygun);
    QCOMPARE(StokListeleriHizmeti::tarihAraligiUygun(ilk, son), uygun);
}

void TestStokListeleri::bugunGirenler()
{
    Ortam o;
    o.hareket(0, "G", 0, 5);
    o.hareket(0, "G", 2, 7);
    o.hareket(1, "G", 12, 3); // before the range
    o.hareket(2, "C", 1, 4);  // out, not in
    StokListeleriHizmeti h(o.sirket.context(), o.dbSirket());
    const QDate bugun = db::Clock::today();
    // Over the last 10 days only product 0 came in. Its two movements are summed into one row, 5 +
    // 7 = 12, while the outgoing movement of product 2 is left out.
    const auto rs = h.bugunGiren(bugun.addDays(-10), bugun);
    QCOMPARE(Ortam::kodlarOf(*rs), QStringList{o.kodlar.at(0)});
    QCOMPARE(rs->real(0, QStringLiteral("STHAR_GCMIK")), 12.0);
    // A range that covers only the day 12 days ago finds the arrival of product 1.
    QCOMPARE(Ortam::kodlarOf(*h.bugunGiren(bugun.addDays(-12), bugun.addDays(-12))), QStringList{o.kodlar.at(1)});
    QVERIFY(h.bugunGiren(bugun.addDays(-30), bugun.addDays(-20))->isEmpty());
}

void TestStokListeleri::hareketsizStok_data()
{
    QTest::addColumn<int>("gun");
    QTest::addColumn<QList<int>>("urunler");
    // At 30 days only product 0 qualifies, with its movement 40 days ago. At 3 days, product 1 (5
    // days ago) joins it. At 50 days none qualify.
    QTest::newRow("30") << 30 << QList<int>{0};
    QTest::newRow("3") << 3 << QList<int>{0, 1};
    QTest::newRow("50") << 50 << QList<int>{};
}

void TestStokListeleri::hareketsizStok()
{
    QFETCH(int, gun);
    QFETCH(QList<int>, urunler);
    Ortam o;
    o.hareket(0, "C", 40, 1);
    o.hareket(1, "C", 5, 1);
    o.hareket(2, "C", 1, 1);
    // A movement of product 2 sold to another account, 90 days ago. With it in place, product 2 is
    // still absent from every expected list.
    o.hareket(2, "C", 90, 1, 10, "B0002"); // another customer's
    StokListeleriHizmeti h(o.sirket.context(), o.dbSirket());
    QStringList beklenen;
    for (int u : urunler)
        beklenen << o.kodlar.at(u);
    QCOMPARE(Ortam::kodlarOf(*h.hareketsizStok(gun)), beklenen);
}

void TestStokListeleri::fiyatiDegisen_data()
{
    QTest::addColumn<int>("gun");
    QTest::addColumn<QStringList>("sonuc"); // product:previous price
    // Within 10 days only product 0's change from 5 days ago counts, with its old price 100.
    // Within 30 days, product 1's change from 20 days ago adds 55.
    QTest::newRow("10") << 10 << QStringList{QStringLiteral("0:100")};
    QTest::newRow("30") << 30 << QStringList{QStringLiteral("0:100"), QStringLiteral("1:55")};
    QTest::newRow("0") << 0 << QStringList{};
}

void TestStokListeleri::fiyatiDegisen()
{
    QFETCH(int, gun);
    QFETCH(QStringList, sonuc);
    Ortam o;
    auto degisim = [&](int urun, int once, double eski) {
        o.calistir(QStringLiteral("INSERT INTO TB_FIYATDEGISIM (STOK_KODU, TARIH, ESKI_FIAT, YENI_FIAT) VALUES (:K, "
                                  ":T, :E, 1)"),
                   {metin("K", o.kodlar.at(urun)),
                    metin("T", db::Clock::today().addDays(-once).toString(Qt::ISODate)),
                    {QStringLiteral("E"), db::Type::Real, db::Direction::Input, eski}});
    };
    degisim(0, 40, 90);
    // Product 0 changed twice. The change from 5 days ago is the latest, so 100 is reported rather
    // than the 90 of 40 days ago, even in the 30-day row.
    degisim(0, 5, 100); // the latest change tells the previous price
    degisim(1, 20, 55);
    StokListeleriHizmeti h(o.sirket.context(), o.dbSirket());
    const auto rs = h.fiyatDegisen(gun);
    QStringList bulunan;
    for (int r = 0; r < rs->rowCount(); ++r)
        bulunan << QStringLiteral("%1:%2")
                       .arg(o.kodlar.indexOf(rs->text(r, QStringLiteral("stok_kodu"))))
                       .arg(rs->real(r, QStringLiteral("FIAT1")));
    QCOMPARE(bulunan, sonuc);
}

void TestStokListeleri::cokSatanVeMarkaSatis()
{
    Ortam o;
    const QDate bugun = db::Clock::today();
    // This year's March and February; the best seller is the one bought most.
    const int mart = int(QDate(bugun.year(), 3, 5).daysTo(bugun));
    const int subat = int(QDate(bugun.year(), 2, 10).daysTo(bugun));
    o.hareket(0, "C", mart, 2, 100);
    o.hareket(1, "C", mart, 9, 10);
    o.hareket(1, "C", subat, 1, 10);
    o.hareket(2, "C", 400, 50, 1); // over a year ago
    StokListeleriHizmeti h(o.sirket.context(), o.dbSirket());
    // Best sellers are ordered by quantity: product 1 totals 9 + 1 = 10 and comes before product 0
    // at 2. Product 2's sale of over a year ago is left out.
    QCOMPARE(Ortam::kodlarOf(*h.cokSatan()), (QStringList{o.kodlar.at(1), o.kodlar.at(0)}));

    MessageRecorder mesajlar;
    TStokSayfasi sayfa(o.sirket.context(), o.dbSirket());
    sayfa.cmbMarkaILK->setCurrentIndex(sayfa.cmbMarkaILK->findText(QStringLiteral("Mart")));
    sayfa.cmbMarkaSon->setCurrentIndex(sayfa.cmbMarkaSon->findText(QStringLiteral("Mart")));
    // The month boxes hold the month number as their data, so Mart gives 3 for both ends.
    QCOMPARE(sayfa.cmbMarkaILK->currentData().toInt(), 3);
    QCOMPARE(sayfa.cmbMarkaSon->currentData().toInt(), 3);
    findChildOrFail<QPushButton>(&sayfa, QStringLiteral("btnMarkaSatis"))->click();
    const db::RowSet &rs = sayfa.grdSatisRaporu->rowSet();
    double toplam = 0;
    for (int r = 0; r < rs.rowCount(); ++r)
        toplam += rs.real(r, QStringLiteral("satis_tutari"));
    // Only March sales count: 2 × 100 + 9 × 10 = 290. February's single unit is left out.
    QCOMPARE(toplam, 290.0); // 2 × 100 + 9 × 10 in March
    // The frame recorded that a wait indicator was shown during the report, and hiding it is the
    // last call it received.
    QVERIFY(o.cerceve.cagrilar.contains(QStringLiteral("beklemeGoster")));
    QCOMPARE(o.cerceve.cagrilar.last(), QStringLiteral("beklemeGizle"));
    double detay = 0;
    for (int r = 0; r < sayfa.grdSatisRaporu->detailRowSet().rowCount(); ++r)
        detay += sayfa.grdSatisRaporu->detailRowSet().real(r, QStringLiteral("MIKTAR"));
    // The detail rows add up to the same March quantities: 2 + 9 = 11.
    QCOMPARE(detay, 11.0);
    // Best sellers wait for the login.
    o.sirket.context().OturumAcik = false;
    findChildOrFail<QPushButton>(&sayfa, QStringLiteral("btnEnCokSatan"))->click();
    QCOMPARE(sayfa.grdEnCokSatan->rowCount(), 0);
    o.sirket.context().OturumAcik = true;
    findChildOrFail<QPushButton>(&sayfa, QStringLiteral("btnEnCokSatan"))->click();
    QCOMPARE(sayfa.grdEnCokSatan->rowCount(), 2);
}

void TestStokListeleri::kritikStok()
{
    Ortam o;
    StokListeleriHizmeti h(o.sirket.context(), o.dbSirket());
    const auto rs = h.kritikStok();
    // The expected count comes from VW_LISTE itself, so the test follows the reference data rather
    // than a fixed number.
    const int beklenen =
        o.sorgu(QStringLiteral("SELECT count(*) FROM VW_LISTE WHERE STOK_DURUM = '2KRT'")).at(0, 0).toInt();
    QVERIFY(beklenen > 0);
    QCOMPARE(rs->rowCount(), beklenen);
    for (int r = 0; r < rs->rowCount(); ++r) {
        QVERIFY(rs->real(r, QStringLiteral("STOK_BAKIYE")) > 0);
        // Every critical row has a positive balance that is no greater than its minimum stock.
        QVERIFY(rs->real(r, QStringLiteral("STOK_BAKIYE")) <= rs->real(r, QStringLiteral("asgari_stok")));
    }
}

void TestStokListeleri::stokSayfasi()
{
    Ortam o;
    MessageRecorder mesajlar;
    o.hareket(0, "G", 1, 5);
    TStokSayfasi sayfa(o.sirket.context(), o.dbSirket());
    // A new page opens on the arrivals tab, with today as the start date and the month boxes
    // covering the whole year.
    QCOMPARE(sayfa.pgcStok->currentWidget()->objectName(), QStringLiteral("tabBugunGiren"));
    QCOMPARE(sayfa.dtBaslangic->date(), db::Clock::today());
    QCOMPARE(sayfa.cmbMarkaILK->currentText(), QStringLiteral("Ocak"));
    QCOMPARE(sayfa.cmbMarkaSon->currentText(), QStringLiteral("Aralık"));
    // Arrivals hidden for dealers: the balance column, the export.
    QVERIFY(!sayfa.grdBugun->isColumnVisible(QStringLiteral("grdBugunViewBugunMiktar")));
    QVERIFY(!findChildOrFail<QAction>(&sayfa, QStringLiteral("mmBugungiren"))->isVisible());
    sayfa.dtBaslangic->setDate(db::Clock::today().addDays(-3));
    // Arrivals are read only when the tab is shown, so this call fills the grid with the one
    // arrival from yesterday.
    sayfa.sayfaGosterildi(); // the tab shown: the arrivals are read
    QCOMPARE(Ortam::kodlarOf(sayfa.grdBugun->rowSet()), QStringList{o.kodlar.at(0)});
    // Eleven days: the message, the list stays.
    sayfa.dtBaslangic->setDate(db::Clock::today().addDays(-11));
    findChildOrFail<QPushButton>(&sayfa, QStringLiteral("btnGetir"))->click();
    QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("En Fazla 10 Gün aralık sorgulayabilirsiniz...")});
    // An 11-day range is refused with a message, and the grid keeps its earlier row.
    QCOMPARE(sayfa.grdBugun->rowCount(), 1);
    // The vehicle column follows FAracMarka.
    o.sirket.context().properties().setAracMarka(false);
    sayfa.dtBaslangic->setDate(db::Clock::today().addDays(-10));
    findChildOrFail<QPushButton>(&sayfa, QStringLiteral("btnGetir"))->click();
    QVERIFY(!sayfa.grdBugun->isColumnVisible(QStringLiteral("grdBugunViewarac_marka")));
    o.sirket.context().properties().setAracMarka(true);
    findChildOrFail<QPushButton>(&sayfa, QStringLiteral("btnGetir"))->click();
    QVERIFY(sayfa.grdBugun->isColumnVisible(QStringLiteral("grdBugunViewarac_marka")));
}

void TestStokListeleri::listedenPencereler()
{
    Ortam o;
    MessageRecorder mesajlar;
    auto degisim = [&](int urun) {
        o.calistir(QStringLiteral("INSERT INTO TB_FIYATDEGISIM (STOK_KODU, TARIH, ESKI_FIAT, YENI_FIAT) VALUES (:K, "
                                  ":T, 5, 6)"),
                   {metin("K", o.kodlar.at(urun)), metin("T", db::Clock::today().toString(Qt::ISODate))});
    };
    degisim(0);
    degisim(1);
    degisim(2);
    // Three price changes dated today fill the price-change list. Its day box is spnGUN, which
    // starts at 10.
    TStokListesiSayfasi sayfa(o.sirket.context(), o.dbSirket(), TStokListesiSayfasi::Tur::FiyatDegisen);
    sayfa.resize(1200, 400);
    sayfa.show();
    QCOMPARE(sayfa.gun->objectName(), QStringLiteral("spnGUN"));
    QCOMPARE(sayfa.gun->value(), 10);
    // Enter on an empty list does nothing.
    sayfa.grid->tableView()->setFocus();
    // Enter on the list before any search asks the basket for nothing.
    QTest::keyClick(sayfa.grid->tableView(), Qt::Key_Return);
    QVERIFY(o.sepet.cagrilar.isEmpty());
    findChildOrFail<QPushButton>(&sayfa, QStringLiteral("btnDegisenGetir"))->click();
    QCOMPARE(sayfa.grid->rowCount(), 3);
    // Enter opens the dialog for the focused row, not the next one.
    sayfa.grid->setCurrentRecord(1);
    QTest::keyClick(sayfa.grid->tableView(), Qt::Key_Return);
    const QString kod1 = sayfa.grid->rowSet().text(1, QStringLiteral("stok_kodu"));
    // Enter opens the order dialog for the current row 1, tagged as coming from the list, and
    // leaves the current row where it was.
    QCOMPARE(o.sepet.cagrilar, QStringList{QStringLiteral("SiparisEkleAc:") + kod1 + QStringLiteral(":liste")});
    QCOMPARE(sayfa.grid->currentRecord(), 1);
    // A double click on another column: the same.
    Q_EMIT sayfa.grid->cellDoubleClicked(2, QStringLiteral("grdFiyatDegisenViewstok_adi"));
    QCOMPARE(o.sepet.cagrilar.last(), QStringLiteral("SiparisEkleAc:") +
                                          sayfa.grid->rowSet().text(2, QStringLiteral("stok_kodu")) +
                                          QStringLiteral(":liste"));
    // On the picture: the picture window with the list to step through.
    ModalDriver surucu;
    // The checks sit in a void lambda called at once, because QCOMPARE cannot return a value from
    // this int-returning handler. sonuc stays 0 if a check fails before the window is closed.
    surucu.once(QStringLiteral("TfrmResim"), [&](QDialog &w) -> int {
        int sonuc = 0;
        [&] {
            QVERIFY(findChildOrFail<QPushButton>(&w, QStringLiteral("btnIleri"))->isVisible());
            clickButton(w, QStringLiteral("btnIleri"));
            // Opened from row 0, the picture window steps with btnIleri to the next product in the
            // list, which is row 1.
            QCOMPARE(findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKod"))->text(),
                     sayfa.grid->rowSet().text(1, QStringLiteral("stok_kodu")));
            sonuc = clickButton(w, QStringLiteral("btnTamam"));
        }();
        return sonuc;
    });
    // A double click on the picture column opens only the picture window: the basket still holds
    // its two earlier calls.
    Q_EMIT sayfa.grid->cellDoubleClicked(0, QStringLiteral("grdFiyatDegisenViewResim"));
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmResim")});
    QCOMPARE(o.sepet.cagrilar.size(), 2);
}

QTEST_MAIN(TestStokListeleri)
#include "tst_stoklisteleri.moc"
