/*
 * Exercises the search page the way a user would and checks each outcome against the database it
 * searches. Kurulum logs a user in on a SirketVeritabani, opens a second connection for setup and
 * checks, and registers recorder objects for the main window, the basket and the product-window
 * services, so every outward call of the page lands in a string list in the order it was made.
 * Each test slot builds its own Kurulum, changes data or controls, runs a search with
 * actBulExecute or a click, and then compares the grid's rows, the recorded messages and errors,
 * and the newest TB_ARAMA row. Data-driven slots get their rows from the matching _data slot
 * through QFETCH.
 */
#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/musteri.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "catalogue/aramaisi.h"
#include "catalogue/aramakolonlari.h"
#include "catalogue/aramasayfasi.h"
#include "catalogue/aramasorgulari.h"
#include "catalogue/kolonayar.h"
#include "catalogue/tedarikci.h"
#include "db/connection.h"
#include "db/error.h"
#include "platform/format.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sinirkaydi.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"
#include "widgets/gridcardview.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

// The search page on a fresh reference company database, driven through its controls by their
// given names: the criteria and the fourteen parameters, the messages, the search log, the
// history, the view toggle, the supplier window, the result grid's colours, hints and menu, the
// product-information panel and the column layout.

using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

namespace {

// A stand-in for the main window: the page showing, the elapsed-time counter, and what was asked.
class Cerceve final : public AnaPencere
{
public:
    // The frame owns the widget it returns, so the page always has a parent window that lives
    // exactly as long as the installation.
    QWidget *pencere() override { return &m_pencere; }
    void sayfaGoster(const QString &sayfaAdi) override
    {
        // Kept so that gosterilenSayfa answers with the last page asked for; temizle sets it to
        // "tabSepet" by hand and then expects a search or a clear to bring back "tabArama".
        sayfa = sayfaAdi;
        // Each request is also logged as "sayfaGoster:<name>" in the shared call list, next to the
        // basket's entries.
        cagrilar << QStringLiteral("sayfaGoster:") + sayfaAdi;
    }
    QString gosterilenSayfa() const override { return sayfa; }
    void beklemeGoster() override {}
    // Only the hiding of the wait display is recorded; parcaIleArama looks for "beklemeGizle" to
    // see that a finished search took the wait display away again.
    void beklemeGizle() override { cagrilar << QStringLiteral("beklemeGizle"); }
    // The page reads the elapsed time from here in minutes; logKisit1 sets 75 and expects
    // AKTIFSURE 75.0 in the log row.
    int aktifSureDakika() const override { return aktifSure; }
    void musteriYuklendi() override {}
    void programiKapat() override {}

    // Starts on the search page, so a search needs no page switch unless a test moves the frame
    // elsewhere first.
    QString sayfa = QStringLiteral("tabArama");
    int aktifSure = 0;
    // Public and shared by reference with SepetKaydi, so frame requests and basket requests
    // interleave in one list and last() is the most recent of either kind.
    QStringList cagrilar;

private:
    // Declared after the public fields; it has no parent and is destroyed with the frame.
    QWidget m_pencere;
};

// The basket's way into the add-to-basket dialog, recorded with the frame's calls.
class SepetKaydi final : public SepetHizmeti
{
public:
    // Holds a reference, not a copy: the list must outlive the recorder. In Kurulum the frame is
    // declared before the basket, so its list is built first and destroyed last.
    explicit SepetKaydi(QStringList &cagrilar) : m_cagrilar(cagrilar) {}
    // Reports an empty basket to the page.
    bool BasketHasLines() override { return false; }
    void sepetiYenile() override {}
    void sevkiyatYerleriniYukle() override {}
    // Records the stock code and the source the page names, e.g. "SiparisEkleAc:<code>:liste" for
    // Enter or a double click in the result grid.
    bool SiparisEkleAc(const QString &stokKodu, const QString &kaynak) override
    {
        // The colon between code and source lets ciftTiklamaVeEnter compare the whole string with
        // one QCOMPARE.
        m_cagrilar << QStringLiteral("SiparisEkleAc:") + stokKodu + QLatin1Char(':') + kaynak;
        return false;
    }

private:
    // A reference member, so the class is neither copy-assignable nor usable after its list is
    // gone.
    QStringList &m_cagrilar;
};

// Records what the page asked of the windows of other subsystems' services.
class PencereKaydi final : public UrunPencereleriHizmeti, public TakipListesiHizmeti, public SiparisBakiyeHizmeti
{
public:
    // Only the stock code is kept; the path, the row set and the index the page passes are
    // ignored, so a test can check which product was shown but not how.
    void resimGoster(const QString &stokKodu, const QString &, const std::shared_ptr<const db::RowSet> &, int) override
    {
        cagrilar << QStringLiteral("resim:") + stokKodu;
    }
    // Logs the equivalents group number, e.g. "muadil:42" for group 42; muadilAramasi compares
    // this with the row's muadil_kod.
    void muadilleriGoster(qint64 muadilKod, const MuadilKolonGorunumu &) override
    {
        cagrilar << QStringLiteral("muadil:%1").arg(muadilKod);
    }
    // Reached by a double click in the complement column; ciftTiklamaVeEnter expects
    // "tamamlayici:<code>".
    void tamamlayicilariGoster(const QString &stokKodu) override
    {
        cagrilar << QStringLiteral("tamamlayici:") + stokKodu;
    }
    // Each service method writes its own prefix, so baglamMenusu can tell which menu action fired
    // from one mixed list.
    void takipListesineEkle(const QString &stokKodu) override { cagrilar << QStringLiteral("takip:") + stokKodu; }
    void cariStokHareket(const QString &stokKodu) override { cagrilar << QStringLiteral("cariHareket:") + stokKodu; }
    // A dealer's stock-movement action is disabled, so this entry must not appear for a dealer.
    void stokHareket(const QString &stokKodu) override { cagrilar << QStringLiteral("stokHareket:") + stokKodu; }
    void stokSiparisBakiyeleri(const QString &stokKodu) override
    {
        cagrilar << QStringLiteral("stokBakiye:") + stokKodu;
    }
    // The customer-wide balance takes no stock code, so its entry carries none.
    void cariSiparisBakiyeleri() override { cagrilar << QStringLiteral("cariBakiye"); }

    // One list for all three services, in call order.
    QStringList cagrilar;
};

// A logged-in installation with the search page, as the main window builds it after login.
struct Kurulum
{
    // Defaults to dealer B0001 on terminal 1; other tests pass a representative or a different
    // dealer and terminal.
    explicit Kurulum(SirketVeritabani::Kurulum tur = SirketVeritabani::Kurulum::Bayi,
                     const QString &kod = QStringLiteral("B0001"), int terminal = 1)
        : sirket(tur, terminal)
    {
        // Terminal 2 has passwords of its own.
        if (!sirket.girisYap(kod, terminal == 2 ? QStringLiteral("5678") : QStringLiteral("1234")))
            QTest::qFail("login failed", __FILE__, __LINE__);
        // A representative has no customer of his own, so a customer is loaded for him; for other
        // kinds the rights of the logged-in user's customer code are loaded instead.
        if (tur == SirketVeritabani::Kurulum::Plasiyer) {
            // A representative works for a chosen customer.
            MusteriYukle(sirket.context(), QStringLiteral("B0001"), terminal);
        } else {
            // YetkiYukle reads the rights of the user's own customer code on the given terminal.
            sirket.dataModul().YetkiYukle(sirket.context().user().CariKodu, terminal);
        }
        // A separate connection used by the tests to change data behind the page's back and to
        // read back logs and expected results.
        baglanti = sirket.baglan();
        // The frame and the four services are registered before sayfaKur builds the page.
        sirket.context().setAnaPencere(&cerceve);
        // The same PencereKaydi object serves three interfaces, so product windows, the watch list
        // and order balances all record into one list.
        Hizmetler &h = sirket.context().hizmetler();
        h.sun<SepetHizmeti>(&sepet);
        h.sun<UrunPencereleriHizmeti>(&pencereler);
        h.sun<TakipListesiHizmeti>(&pencereler);
        h.sun<SiparisBakiyeHizmeti>(&pencereler);
        sayfaKur();
    }

    // Also called again after a restart in kolonDuzeniYenidenBaslamadaKalir, on a new context with
    // the same frame.
    void sayfaKur()
    {
        sayfa = std::make_unique<TAramaSayfasi>(sirket.context());
        // A fixed size gives the grid room, so the cell rectangles and grabs used by the picture
        // and hover tests fall inside the viewport.
        sayfa->resize(1400, 800);
        sayfa->show();
        sayfa->activateWindow();
        // Keyboard tests and focusWidget comparisons need an active window; without it key clicks
        // and focus checks would not reach the page.
        if (!QTest::qWaitForWindowActive(sayfa.get()))
            QTest::qFail("the page's window is not active", __FILE__, __LINE__);
        // Screen settings, post-login loading, company adaptation and the end of the start are
        // called in this order every time the page is built.
        sayfa->ekranAyarlariUygula();
        sayfa->girisSonrasiYukle();
        sayfa->firmaEkranUyarla();
        sayfa->baslangicBitti();
    }

    // Looks a child of the page up by object name through findChildOrFail, so every control in the
    // tests is found by the name it is given.
    template <class T> T *w(const char *ad) { return findChildOrFail<T>(sayfa.get(), QString::fromLatin1(ad)); }
    QLineEdit *hizli() { return w<QLineEdit>("edtHizliArama"); }
    QComboBox *marka() { return w<QComboBox>("cmbMarka"); }
    // The result grid comes from the page's own accessor, not from a name lookup.
    Grid *grid() { return sayfa->grdArama(); }
    // The stock codes of the grid in its row order; tests compare whole lists, so order as well as
    // content must match.
    QStringList kodlar()
    {
        QStringList liste;
        // Reads through rowSet() by row index, the record order of the result rather than any
        // visual sort.
        for (int r = 0; r < grid()->rowCount(); ++r)
            liste << grid()->rowSet().text(r, QStringLiteral("stok_kodu"));
        return liste;
    }
    // Runs a statement on the test connection and returns the top-left cell of its first result.
    QVariant deger(const QString &sql, const db::Params &params = {})
    {
        const db::Result r = baglanti->execute(sql, params);
        // An empty first result gives an invalid QVariant, which turns into 0 by toInt and an
        // empty string by toString.
        return r.first().isEmpty() ? QVariant() : r.first().at(0, 0);
    }
    // Counts every row of TB_ARAMA; tests take it before and after a search and compare the
    // difference.
    int logSayisi() { return deger(QStringLiteral("SELECT count(*) FROM TB_ARAMA")).toInt(); }
    // The newest log row by INCKEYNO, with the five fields the tests compare.
    db::RowSet sonLog()
    {
        return baglanti
            ->execute(QStringLiteral("SELECT KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE FROM TB_ARAMA "
                                     "ORDER BY INCKEYNO DESC LIMIT 1"))
            .first();
    }
    // The row of the grid with that value in a field, -1 when none.
    int satir(const QString &alan, const std::function<bool(const QVariant &)> &kosul)
    {
        // Scans records by index and returns the first match, so duplicates resolve to the lowest
        // record; model rows are then found with rowOfRecord.
        for (int r = 0; r < grid()->rowCount(); ++r) {
            if (kosul(grid()->rowSet().value(r, alan)))
                return r;
        }
        // -1 also comes back on an empty grid.
        return -1;
    }

    // Members are destroyed in reverse order: the page goes first, before the recorders and the
    // frame it was given, and the database goes last.
    SirketVeritabani sirket;
    std::unique_ptr<db::Connection> baglanti;
    Cerceve cerceve;
    PencereKaydi pencereler;
    // Built from the frame's list, which exists already because cerceve is declared earlier.
    SepetKaydi sepet{cerceve.cagrilar};
    std::unique_ptr<TAramaSayfasi> sayfa;
};

// A search procedure the database holds for seconds (a count to a hundred million).
const QString YavasArama = QStringLiteral(
    "UPDATE sys_procedures SET body = 'WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < "
    "100000000) SELECT count(*) AS N FROM c' WHERE name = '%1'");

// An input text parameter by name; every text argument of a procedure call or check statement is
// built with it.
db::Param metin(const char *ad, const QString &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

// A fragment of a manufacturer code of a product the dealers see, written with a dot and a dash.
QString kodParcasi(Kurulum &k, QString *stokKodu)
{
    // The 121st dealer-visible product by STOK_ID whose manufacturer code has at least eight
    // characters besides spaces.
    const db::RowSet rs =
        k.baglanti
            ->execute(QStringLiteral("SELECT STOK_KODU, URETICI_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' AND "
                                     "length(replace(URETICI_KODU, ' ', '')) >= 8 ORDER BY STOK_ID LIMIT 1 OFFSET 120"))
            .first();
    *stokKodu = rs.text(0, QStringLiteral("STOK_KODU"));
    // Spaces, dots and dashes are stripped so the fragment can be taken from the bare characters
    // of the code.
    QString yalin = rs.text(0, QStringLiteral("URETICI_KODU"));
    yalin.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    // Six characters starting at the second, so the fragment does not match the code from its
    // start.
    const QString parca = yalin.mid(1, 6);
    // Regrouped with its own punctuation: a bare code "X12345678" gives "123456", then "123" + "."
    // + "4" + "-" + "56" = "123.4-56".
    return parca.left(3) + QLatin1Char('.') + parca.mid(3, 1) + QLatin1Char('-') + parca.mid(4);
}

} // namespace

// Each private slot builds its own Kurulum; slots ending in _data feed the slot of the same name.
class TestAramaSayfasi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parcaIleArama();
    void tedarikciIleArama();
    void kategoriCiftiIleArama();
    void aracMarkaVeModel();
    void kriterYokSorguYok_data();
    void kriterYokSorguYok();
    void bosDurumKriterSayilir();
    void sonucYokMesaji_data();
    void sonucYokMesaji();
    void logKisit1_data();
    void logKisit1();
    void gecmisHalkasi();
    void temizle();
    void gorunumDegistir();
    void tedarikciPenceresi();
    void tedarikciSonrasiAramaHatasi();
    void yavasAramaDurdurulur();
    void buyukSonucIlkSatirlarlaGelir();
    void buyukSonucTemizlenince();
    void yeniAramaEskisininYeriniAlir();
    void aramaYetkisiYok();
    void aramaHatasi();
    void kotuGirdiGuvenle_data();
    void kotuGirdiGuvenle();
    void buyukHarfeZorlanir();
    void ayrisikYaziAyniSonuc();
    void noktaliNoktasizI_data();
    void noktaliNoktasizI();
    void satirRenkleri();
    void buyukDurumResimleri();
    void bakiyeRenkleri();
    void ipuclari();
    void veritabaniIpuclari();
    void ipucuHatalari();
    void plasiyerStokDurumuIpucu();
    void ciftTiklamaVeEnter();
    void muadilAramasi();
    void baglamMenusu();
    void rollereGoreMenu();
    void excelAktar();
    void bilgiPaneli();
    void kolonDuzeniYenidenBaslamadaKalir();
    void kolonDuzeniDagiticiKilidi();
    void kolonDuzeniPlasiyer();
    void bayiYetkileriDuzendenSonra();
    void basliklarAyarlardan();
};

void TestAramaSayfasi::parcaIleArama()
{
    Kurulum k;
    MessageRecorder mesajlar;
    QString stokKodu;
    // The typed text has punctuation placed differently from the stored code and starts one
    // character in.
    const QString parca = kodParcasi(k, &stokKodu);
    k.hizli()->setText(parca);
    // Taken before the search so exactly one new log row can be required.
    const int oncekiLog = k.logSayisi();
    k.sayfa->actBulExecute();
    // A search with rows shows no message box at all.
    QVERIFY(mesajlar.messages().isEmpty());
    // The product whose manufacturer code was cut up is among the results.
    QVERIFY(k.kodlar().contains(stokKodu));
    // The page shows what the procedure gives for the fourteen parameters of the controls.
    const AramaKriterleri kr = k.sayfa->kriterler();
    // The criteria mirror the controls: the typed fragment, the logged-in customer, and empty
    // strings for combos nobody touched.
    QCOMPARE(kr.METIN, parca);
    QCOMPARE(kr.CARIKOD, QStringLiteral("B0001"));
    // Empty rather than the blank item's single space, because cmbAna has no selection until the
    // user picks one.
    QCOMPARE(kr.ANAGRUP, QString());
    QCOMPARE(kr.STOKDURUM, QString());
    QVERIFY(!kr.ISPLASIYER);
    // The same procedure run straight with the fourteen values the page should send; only the row
    // count is compared with the page's grid.
    const db::Result beklenen =
        k.baglanti->execute(arama::SqlListe(arama::ListeYordami),
                            {metin("METIN", parca),
                             metin("MARKA", QStringLiteral("")),
                             metin("CARIKOD", QStringLiteral("B0001")),
                             metin("ANAGRUP", QStringLiteral("")),
                             metin("ALTGRUP1", QStringLiteral("")),
                             metin("ALTGRUP2", QStringLiteral("")),
                             metin("ARACMARKA", QStringLiteral("")),
                             metin("ARACMODEL", QStringLiteral("")),
                             metin("MUADIL", QStringLiteral("")),
                             metin("TAMAMLAYICI", QStringLiteral("")),
                             metin("STOKDURUM", QStringLiteral("")),
                             {QStringLiteral("KMP"), db::Type::Boolean, db::Direction::Input, false},
                             {QStringLiteral("YENI"), db::Type::Boolean, db::Direction::Input, false},
                             {QStringLiteral("ISPLASIYER"), db::Type::Boolean, db::Direction::Input, false}});
    // Equal counts show the page passed the controls to the procedure unchanged.
    QCOMPARE(k.grid()->rowCount(), beklenen.first().rowCount());
    // The grid has the focus, the log row counts the rows.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(k.grid()->tableView()));
    // One log row per search, written with the user's code, terminal and row count.
    QCOMPARE(k.logSayisi(), oncekiLog + 1);
    const db::RowSet log = k.sonLog();
    QCOMPARE(log.text(0, QStringLiteral("KULLID")), QStringLiteral("B0001"));
    QCOMPARE(log.integer(0, QStringLiteral("TERMINALNO")), 1);
    // SONUC is the number of rows the grid shows.
    QCOMPARE(log.integer(0, QStringLiteral("SONUC")), qint64(k.grid()->rowCount()));
    QVERIFY(k.cerceve.cagrilar.contains(QStringLiteral("beklemeGizle")));
    // The find button is enabled again once the search is over.
    QVERIFY(k.w<QPushButton>("btnBul")->isEnabled());
}

void TestAramaSayfasi::tedarikciIleArama()
{
    Kurulum k;
    MessageRecorder mesajlar;
    // The supplier list has an empty first item and the suppliers of ap_Marka.
    QComboBox *marka = k.marka();
    // A blank first item lets the user search without a supplier.
    QCOMPARE(marka->itemText(0), QString());
    // Found at an index above 0, so it is a real supplier and not the blank item.
    QVERIFY(marka->findText(QStringLiteral("ZİRVE")) > 0);
    marka->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    // How many dealer-visible products that supplier has.
    const int adet =
        k.deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT WHERE MARKA = 'ZİRVE' AND WEB_GOSTER = 'E'")).toInt();
    QVERIFY(adet > 0);
    // The grid holds at most 200 rows: with 350 matching products the expected count is 200, with
    // 40 it is 40.
    QCOMPARE(k.grid()->rowCount(), qMin(adet, 200));
    for (int r = 0; r < k.grid()->rowCount(); ++r)
        QCOMPARE(k.grid()->rowSet().text(r, QStringLiteral("Marka")), QStringLiteral("ZİRVE"));
    // Each criterion adds "[label]->{value} " with a trailing space, so one criterion still ends
    // in a space.
    QCOMPARE(k.sonLog().text(0, QStringLiteral("KISIT1")), QStringLiteral("[Tedarikçi]->{ZİRVE} "));
}

void TestAramaSayfasi::kategoriCiftiIleArama()
{
    Kurulum k;
    MessageRecorder mesajlar;
    QComboBox *ana = k.w<QComboBox>("cmbAna");
    QComboBox *alt = k.w<QComboBox>("cmbAlt1");
    // The blank item first, then the main categories; nothing is selected until the user picks.
    QCOMPARE(ana->currentIndex(), -1);
    // Item 0 carries a single space as its data.
    QCOMPARE(ana->itemData(0).toString(), QStringLiteral(" "));
    // findData above 0 proves the code belongs to a real category and not the blank item.
    const int frn = ana->findData(QStringLiteral("FRN"));
    QVERIFY(frn > 0);
    ana->setCurrentIndex(frn);
    // The change loads the sub categories of the main category, without the blank item.
    QVERIFY(alt->count() > 0);
    // The sub category list is filled but nothing is selected in it yet.
    QCOMPARE(alt->currentIndex(), -1);
    // The sub category list has no blank item of its own.
    QVERIFY(alt->findData(QStringLiteral(" ")) < 0);
    const int frn02 = alt->findData(QStringLiteral("FRN02"));
    QVERIFY(frn02 >= 0);
    alt->setCurrentIndex(frn02);
    const AramaKriterleri kr = k.sayfa->kriterler();
    // The main category is sent with a trailing % while the sub category is sent exactly, e.g.
    // "FRN" becomes "FRN%" and "FRN02" stays "FRN02".
    QCOMPARE(kr.ANAGRUP, QStringLiteral("FRN%"));
    QCOMPARE(kr.ALTGRUP1, QStringLiteral("FRN02"));
    k.sayfa->actBulExecute();
    QVERIFY(k.grid()->rowCount() > 0);
    for (const QString &kod : k.kodlar()) {
        // Every row found belongs to both categories at once, so the pair narrows the search.
        QCOMPARE(k.deger(QStringLiteral("SELECT GRUP_KODU || '/' || KOD_1 FROM TB_STOKSABIT WHERE STOK_KODU = :K"),
                         {metin("K", kod)})
                     .toString(),
                 QStringLiteral("FRN/FRN02"));
    }
    // KISIT1 takes the displayed texts of the two combos.
    const QString kisit = k.sonLog().text(0, QStringLiteral("KISIT1"));
    // The log shows the combos' display texts, not their codes.
    QCOMPARE(
        kisit,
        QStringLiteral("[Ana Ürün Grubu]->{%1} [Alt Ürün Grubu 1]->{%2} ").arg(ana->currentText(), alt->currentText()));
    // The blank main category item sends an empty ANAGRUP and is no criterion of its own.
    k.sayfa->actTemizleExecute();
    // Selecting the blank item after a clear.
    ana->setCurrentIndex(0);
    QCOMPARE(k.sayfa->kriterler().ANAGRUP, QString());
    // No criterion at all, so a search would be refused.
    QVERIFY(!k.sayfa->vrtkontrol());
}

void TestAramaSayfasi::aracMarkaVeModel()
{
    Kurulum k;
    MessageRecorder mesajlar;
    QComboBox *aracMarka = k.w<QComboBox>("cmbAracMarka");
    QComboBox *model = k.w<QComboBox>("cmbModel");
    QCOMPARE(aracMarka->itemText(0), QString());
    // Choosing a make fills the model list with that make's models.
    aracMarka->setCurrentIndex(aracMarka->findText(QStringLiteral("RENAULT")));
    QVERIFY(model->findText(QStringLiteral("CLIO IV")) >= 0);
    // The model list is filled but no model is selected.
    QCOMPARE(model->currentIndex(), -1);
    model->setCurrentIndex(model->findText(QStringLiteral("CLIO IV")));
    k.sayfa->actBulExecute();
    QVERIFY(k.grid()->rowCount() > 0);
    // Make and model both appear in the log, make first.
    QCOMPARE(k.sonLog().text(0, QStringLiteral("KISIT1")),
             QStringLiteral("[Araç Marka]->{RENAULT} [Araç Model]->{CLIO IV} "));
    // Another make empties the models and loads its own.
    aracMarka->setCurrentIndex(aracMarka->findText(QStringLiteral("FIAT")));
    // The earlier model is dropped and no model of the new make is selected.
    QCOMPARE(model->currentIndex(), -1);
    QVERIFY(model->findText(QStringLiteral("CLIO IV")) < 0);
}

void TestAramaSayfasi::kriterYokSorguYok_data()
{
    // Two ways into a search without criteria: Enter in the quick search, or the view toggle.
    QTest::addColumn<bool>("gorunum");
    QTest::newRow("Bul") << false;
    QTest::newRow("Görünüm") << true;
}

void TestAramaSayfasi::kriterYokSorguYok()
{
    QFETCH(bool, gorunum);
    Kurulum k;
    MessageRecorder mesajlar;
    const int oncekiLog = k.logSayisi();
    // Clear followed by Enter in the quick search, or the view toggle without a criterion.
    k.sayfa->actTemizleExecute();
    // Both paths must end the same way.
    if (gorunum)
        k.w<QPushButton>("btnGorunum")->click();
    else
        QTest::keyClick(k.hizli(), Qt::Key_Return);
    // Exactly one message, with that text.
    QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
    QCOMPARE(mesajlar.last().kind, 1);
    // No query was made, and the log count below stays the same.
    QVERIFY(!k.sayfa->qryListe());
    QCOMPARE(k.logSayisi(), oncekiLog);
    // A refused view toggle does not switch to the catalogue procedure.
    QCOMPARE(k.sayfa->aramaYordami(), QStringLiteral("ap_Liste"));
    // The history entry compared with a default record shows nothing was stored for the refused
    // search.
    QCOMPARE(k.sayfa->aramaGecmisi().kayit(3), AramaGecmisiKaydi{});
}

void TestAramaSayfasi::bosDurumKriterSayilir()
{
    Kurulum k;
    MessageRecorder mesajlar;
    // Only the blank first item of the stock state: a criterion, sent as a single space.
    k.w<QComboBox>("cmbDurum")->setCurrentIndex(0);
    // The blank stock-state item counts as a criterion, unlike the blank main category.
    QVERIFY(k.sayfa->vrtkontrol());
    // Sent as a single space, which the procedure receives instead of an empty string.
    QCOMPARE(k.sayfa->kriterler().STOKDURUM, QStringLiteral(" "));
    k.sayfa->actBulExecute();
    QVERIFY(mesajlar.messages().isEmpty());
    QVERIFY(k.grid()->rowCount() > 0);
    // The blank item has no description: KISIT1 has no stock-state fragment.
    QCOMPARE(k.sonLog().text(0, QStringLiteral("KISIT1")), QString());
    // S5 filters the result, and the log shows the state's description rather than its code.
    k.w<QComboBox>("cmbDurum")->setCurrentIndex(k.w<QComboBox>("cmbDurum")->findData(QStringLiteral("S5")));
    QCOMPARE(k.sayfa->kriterler().STOKDURUM, QStringLiteral("S5"));
    k.sayfa->actBulExecute();
    for (int r = 0; r < k.grid()->rowCount(); ++r)
        QCOMPARE(k.grid()->rowSet().text(r, QStringLiteral("stok_durum")), QStringLiteral("5YOK"));
    QCOMPARE(k.sonLog().text(0, QStringLiteral("KISIT1")), QStringLiteral("[Stok Durumu]->{Yok} "));
}

void TestAramaSayfasi::sonucYokMesaji_data()
{
    QTest::addColumn<QString>("tedarikci");
    QTest::addColumn<QString>("hizli");
    QTest::addColumn<bool>("kampanya");
    QTest::addColumn<bool>("yeni");
    QTest::addColumn<QString>("mesaj");
    // Each present part brings its own spaces: "ZİRVE" + " Markalı " + " QQQXYZ" + " aramalı " + "
    // ürün bulunamadı.. ", so joined parts show two spaces and the exact text must keep them.
    QTest::newRow("tedarikçi ve metin") << QStringLiteral("ZİRVE") << QStringLiteral("QQQXYZ") << false << false
                                        << QStringLiteral("ZİRVE Markalı  QQQXYZ aramalı  ürün bulunamadı.. ");
    // Without a supplier the message starts with the space before the quick-search text.
    QTest::newRow("yalnız metin") << QString() << QStringLiteral("QQQXYZ") << false << false
                                  << QStringLiteral(" QQQXYZ aramalı  ürün bulunamadı.. ");
    // Campaign and new ticks each add " Kampanyalı " and " Yeni " before the text part.
    QTest::newRow("kampanya ve yeni") << QString() << QStringLiteral("QQQXYZ") << true << true
                                      << QStringLiteral(" Kampanyalı  Yeni  QQQXYZ aramalı  ürün bulunamadı.. ");
}

void TestAramaSayfasi::sonucYokMesaji()
{
    QFETCH(QString, tedarikci);
    QFETCH(QString, hizli);
    QFETCH(bool, kampanya);
    QFETCH(bool, yeni);
    QFETCH(QString, mesaj);
    Kurulum k;
    MessageRecorder mesajlar;
    // An empty supplier string leaves the supplier combo on its blank text.
    k.marka()->setCurrentText(tedarikci);
    k.hizli()->setText(hizli);
    k.w<QCheckBox>("chkKmp")->setChecked(kampanya);
    k.w<QCheckBox>("chkYeni")->setChecked(yeni);
    const int oncekiLog = k.logSayisi();
    k.sayfa->actBulExecute();
    // The quick-search text QQQXYZ is meant to match no product.
    QCOMPARE(k.grid()->rowCount(), 0);
    QCOMPARE(mesajlar.texts(), QStringList{mesaj});
    // After an empty result the focus goes back to the quick search rather than the grid.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(k.hizli()));
    // The log row is written for a search without rows too.
    QCOMPARE(k.logSayisi(), oncekiLog + 1);
    // The row count of the empty search is logged as 0.
    QCOMPARE(k.sonLog().integer(0, QStringLiteral("SONUC")), 0);
}

void TestAramaSayfasi::logKisit1_data()
{
    QTest::addColumn<QString>("hizli");
    QTest::addColumn<QString>("aracMarka");
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QString>("tedarikci");
    QTest::addColumn<bool>("kampanya");
    QTest::addColumn<bool>("yeni");
    QTest::addColumn<QString>("kisit");
    // The log has a fixed order, whatever order the controls were set in: quick search, vehicle
    // make, stock state, supplier, campaign, new; ticks are logged as {x}, and S1 is logged as
    // "Var".
    QTest::newRow("hepsi sırayla") << QStringLiteral("FREN") << QStringLiteral("RENAULT") << QStringLiteral("S1")
                                   << QStringLiteral("ZİRVE") << true << true
                                   << QStringLiteral(
                                          "[Hızlı Arama]->{FREN} [Araç Marka]->{RENAULT} [Stok Durumu]->{Var} "
                                          "[Tedarikçi]->{ZİRVE} [Kampanya]->{x} [Yeni]->{x} ");
    // A tick alone is a criterion and logs alone.
    QTest::newRow("yalnız yeni") << QString() << QString() << QString() << QString() << false << true
                                 << QStringLiteral("[Yeni]->{x} ");
}

void TestAramaSayfasi::logKisit1()
{
    QFETCH(QString, hizli);
    QFETCH(QString, aracMarka);
    QFETCH(QString, durum);
    QFETCH(QString, tedarikci);
    QFETCH(bool, kampanya);
    QFETCH(bool, yeni);
    QFETCH(QString, kisit);
    Kurulum k;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    k.cerceve.aktifSure = 75; // 01:15:xx on the counter
    k.hizli()->setText(hizli);
    QComboBox *am = k.w<QComboBox>("cmbAracMarka");
    am->setCurrentIndex(am->findText(aracMarka));
    QComboBox *d = k.w<QComboBox>("cmbDurum");
    // An empty state means no selection (-1), not the blank item at 0, which would count as a
    // criterion and change the log.
    d->setCurrentIndex(durum.isEmpty() ? -1 : d->findData(durum));
    k.marka()->setCurrentText(tedarikci);
    k.w<QCheckBox>("chkKmp")->setChecked(kampanya);
    k.w<QCheckBox>("chkYeni")->setChecked(yeni);
    k.sayfa->actBulExecute();
    const db::RowSet log = k.sonLog();
    QCOMPARE(log.text(0, QStringLiteral("KISIT1")), kisit);
    // The frame's elapsed minutes go into AKTIFSURE unchanged.
    QCOMPARE(log.real(0, QStringLiteral("AKTIFSURE")), 75.0);
}

void TestAramaSayfasi::gecmisHalkasi()
{
    Kurulum k;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    QComboBox *durum = k.w<QComboBox>("cmbDurum");
    QComboBox *aracMarka = k.w<QComboBox>("cmbAracMarka");
    QComboBox *model = k.w<QComboBox>("cmbModel");
    // Two searches: FREN with a vehicle and a stock state, then ZİRVE with the campaign tick.
    k.hizli()->setText(QStringLiteral("FREN"));
    // Choosing the make fills the models first, so the model can then be found by text.
    aracMarka->setCurrentIndex(aracMarka->findText(QStringLiteral("RENAULT")));
    model->setCurrentIndex(model->findText(QStringLiteral("CLIO IV")));
    durum->setCurrentIndex(durum->findData(QStringLiteral("S1")));
    // First search; the clear after it empties the controls so the history steps below show only
    // what they restore.
    k.sayfa->actBulExecute();
    // Clearing between searches keeps the second entry from carrying the first one's controls.
    k.sayfa->actTemizleExecute();
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.w<QCheckBox>("chkKmp")->setChecked(true);
    k.sayfa->actBulExecute();
    k.sayfa->actTemizleExecute();

    // A snapshot of six controls: quick text, supplier, vehicle make, model, stock-state index and
    // the campaign tick.
    auto gosterilen = [&] {
        return QStringList{k.hizli()->text(),
                           k.marka()->currentText(),
                           aracMarka->currentText(),
                           model->currentText(),
                           QString::number(durum->currentIndex()),
                           k.w<QCheckBox>("chkKmp")->isChecked() ? QStringLiteral("K") : QString()};
    };
    // The second search had no stock state, so its index is -1.
    const QStringList ikinci = {QString(), QStringLiteral("ZİRVE"), QString(),
                                QString(), QStringLiteral("-1"),    QStringLiteral("K")};
    // The first search's state index is whatever position S1 has in the combo.
    const QStringList birinci = {QStringLiteral("FREN"),
                                 QString(),
                                 QStringLiteral("RENAULT"),
                                 QStringLiteral("CLIO IV"),
                                 QString::number(durum->findData(QStringLiteral("S1"))),
                                 QString()};
    // An entry never filled clears the texts and selects the first stock state.
    const QStringList bos = {QString(), QString(), QString(), QString(), QStringLiteral("0"), QString()};
    // Each click steps one entry back: second, first, then two never-filled entries, and the fifth
    // click wraps to the second again, so the history holds four entries.
    const QList<QStringList> beklenen = {ikinci, birinci, bos, bos, ikinci};
    QPushButton *onceki = k.w<QPushButton>("btnOnceki");
    for (int i = 0; i < beklenen.size(); ++i) {
        onceki->click();
        QCOMPARE(gosterilen(), beklenen.at(i));
    }
    // Going back does not search. A search resets the cursor: the first step back shows that
    // search (the newest entry), the next one the entry before it.
    QCOMPARE(k.grid()->rowCount(), 0);
    // After the wrap the cursor is on the second search, so one more step shows the first.
    onceki->click();
    QCOMPARE(gosterilen(), birinci);
    // Searching with the first search's controls adds it as the newest entry and resets the
    // cursor, so the next two steps show it and then the second search.
    k.sayfa->actBulExecute();
    onceki->click();
    QCOMPARE(gosterilen(), birinci);
    onceki->click();
    QCOMPARE(gosterilen(), ikinci);
}

void TestAramaSayfasi::temizle()
{
    Kurulum k;
    MessageRecorder mesajlar;
    // Another page is shown in the frame before the search.
    k.cerceve.sayfa = QStringLiteral("tabSepet");
    k.hizli()->setText(QStringLiteral("FREN"));
    k.sayfa->actBulExecute();
    // A search from another page shows the search page.
    QCOMPARE(k.cerceve.sayfa, QStringLiteral("tabArama"));
    // The search ran as well as switching the page.
    QVERIFY(k.grid()->rowCount() > 0);
    QComboBox *ana = k.w<QComboBox>("cmbAna");
    const int anaAdet = ana->count();
    ana->setCurrentIndex(ana->findData(QStringLiteral("FRN")));
    // Index 0 of the sub category, the model and state index 2 are just any non-empty selections
    // to be cleared.
    k.w<QComboBox>("cmbAlt1")->setCurrentIndex(0);
    QComboBox *aracMarka = k.w<QComboBox>("cmbAracMarka");
    aracMarka->setCurrentIndex(aracMarka->findText(QStringLiteral("RENAULT")));
    k.w<QComboBox>("cmbModel")->setCurrentIndex(0);
    k.w<QComboBox>("cmbDurum")->setCurrentIndex(2);
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.w<QCheckBox>("chkKmp")->setChecked(true);
    k.w<QCheckBox>("chkYeni")->setChecked(true);
    // Set again because the search switched the frame back to the search page.
    k.cerceve.sayfa = QStringLiteral("tabSepet");
    k.sayfa->actTemizleExecute();
    QCOMPARE(k.cerceve.sayfa, QStringLiteral("tabArama"));
    // After a clear no criterion is left, the grid is empty and no query object remains.
    QVERIFY(!k.sayfa->vrtkontrol());
    QCOMPARE(k.grid()->rowCount(), 0);
    QVERIFY(!k.sayfa->qryListe());
    // Lists that depend on another combo are emptied, since their parent selection is gone.
    QCOMPARE(k.w<QComboBox>("cmbAlt1")->count(), 0);
    QCOMPARE(k.w<QComboBox>("cmbModel")->count(), 0);
    // The lists of the main category, the supplier and the vehicle make stay.
    QCOMPARE(ana->count(), anaAdet);
    // More than one item means the blank item plus the loaded suppliers remain.
    QVERIFY(k.marka()->count() > 1);
    QVERIFY(aracMarka->count() > 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(k.hizli()));
}

void TestAramaSayfasi::gorunumDegistir()
{
    Kurulum k;
    MessageRecorder mesajlar;
    QPushButton *gorunum = k.w<QPushButton>("btnGorunum");
    // The button must not be hidden, or the toggle could not be clicked.
    QVERIFY(!gorunum->isHidden()); // made visible by the company profile's screen variant
    k.hizli()->setText(QStringLiteral("FREN"));
    // With a criterion the toggle both switches to the catalogue procedure and searches at once.
    gorunum->click();
    QCOMPARE(k.sayfa->aramaYordami(), QStringLiteral("ap_ListeNew"));
    // The button's text names the view it would switch to next.
    QCOMPARE(gorunum->text(), QStringLiteral("Liste Görünüm"));
    // In the catalogue view the picture column is bound to STOK_IMG, drawn as a picture and 200
    // wide.
    const GridColumn *resim = k.grid()->column(QStringLiteral("grdAramaViewResim"));
    QCOMPARE(resim->field, QStringLiteral("STOK_IMG"));
    QCOMPARE(resim->kind, GridColumn::Kind::Picture);
    QCOMPARE(k.grid()->columnWidth(QStringLiteral("grdAramaViewResim")), 200);
    QVERIFY(k.grid()->rowCount() > 0);
    QVERIFY(k.grid()->rowSet().hasColumn(QStringLiteral("STOK_IMG")));
    // Toggling back returns to ap_Liste, the IMG field and a width of 42, and the result has no
    // STOK_IMG column.
    gorunum->click();
    QCOMPARE(k.sayfa->aramaYordami(), QStringLiteral("ap_Liste"));
    QCOMPARE(gorunum->text(), QStringLiteral("Katalog Görünüm"));
    QCOMPARE(k.grid()->column(QStringLiteral("grdAramaViewResim"))->field, QStringLiteral("IMG"));
    QCOMPARE(k.grid()->columnWidth(QStringLiteral("grdAramaViewResim")), 42);
    QVERIFY(!k.grid()->rowSet().hasColumn(QStringLiteral("STOK_IMG")));
}

void TestAramaSayfasi::tedarikciPenceresi()
{
    Kurulum k;
    MessageRecorder mesajlar;
    // A product without a supplier name: the list has no blank card for it.
    k.baglanti->execute(QStringLiteral("UPDATE TB_STOKSABIT SET MARKA = '' WHERE STOK_ID = (SELECT min(STOK_ID) FROM "
                                       "TB_STOKSABIT)"));
    // Each once() handler runs when a dialog with that object name opens, and its return value
    // becomes the dialog's result.
    ModalDriver surucu;
    QStringList kartlar;
    // The handler reads the cards, types a letter and clicks the card it lands on, all while the
    // dialog is open.
    surucu.once(QStringLiteral("TfrmTedarikci"), [&](QDialog &d) {
        auto &pencere = static_cast<TfrmTedarikci &>(d);
        // The supplier names are in the first column of the window's row set.
        const db::RowSet &rs = pencere.grdTedarikci()->rowSet();
        for (int r = 0; r < rs.rowCount(); ++r)
            kartlar << rs.text(r, 0);
        // A typed letter moves to the first name that begins with it.
        QTest::keyClick(pencere.grdTedarikci()->cardView(), Qt::Key_Z);
        // The record under the cursor after the key press.
        const int kayit = pencere.grdTedarikci()->currentRecord();
        if (!rs.text(kayit, 0).startsWith(QLatin1Char('Z')))
            QTest::qFail("the key did not move to a name with Z", __FILE__, __LINE__);
        // The record is mapped to its model row before indexing, since model rows and records need
        // not line up.
        const QModelIndex kart =
            pencere.grdTedarikci()->model()->index(pencere.grdTedarikci()->model()->rowOfRecord(kayit), 0);
        Q_EMIT pencere.grdTedarikci()->cardView()->clicked(kart);
        // Returns whatever result the card click left on the dialog.
        return d.result();
    });
    // A left click on the supplier label opens the window.
    QTest::mouseClick(k.w<QLabel>("lblTedarikci"), Qt::LeftButton);
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmTedarikci")});
    QVERIFY(!kartlar.isEmpty());
    // The product whose MARKA was blanked above does not produce an empty card.
    QVERIFY(!kartlar.contains(QString()));
    QVERIFY(kartlar.contains(QStringLiteral("ZİRVE")));
    // The chosen supplier stands in the combo and was searched.
    QVERIFY(k.marka()->currentText().startsWith(QLatin1Char('Z')));
    // The chosen supplier was searched straight away, and its rows carry that supplier.
    QVERIFY(k.grid()->rowCount() > 0);
    QCOMPARE(k.grid()->rowSet().text(0, QStringLiteral("Marka")), k.marka()->currentText());

    // Closed with "İptal" and no supplier given: no search.
    k.sayfa->actTemizleExecute();
    // Taken after the clear so a cancelled window can be shown to log nothing.
    const int oncekiLog = k.logSayisi();
    // Cancel without a supplier chosen in the window.
    surucu.once(QStringLiteral("TfrmTedarikci"),
                [](QDialog &d) { return testsupport::clickButton(d, QStringLiteral("btnIptal")); });
    // Called directly instead of by mouse; the page's handler is the same.
    k.sayfa->lblTedarikciClick();
    // No search ran and no message was shown.
    QCOMPARE(k.logSayisi(), oncekiLog);
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestAramaSayfasi::tedarikciSonrasiAramaHatasi()
{
    // The search that follows the supplier window fails, also after the window itself failed: each
    // error reaches the error service and the program goes on (no error leaves a clean-up that
    // cannot throw).
    Kurulum k;
    // Every ap_Liste call now raises the error text "arama bozuk".
    k.baglanti->execute(QStringLiteral("UPDATE sys_procedures SET body = 'RAISE ''arama bozuk''' WHERE name = "
                                       "'ap_Liste'"));
    // SinirKaydi collects the error texts that reach the error service, in arrival order.
    testsupport::SinirKaydi hatalar;
    ModalDriver surucu;
    // A supplier is set while the window is open and the window is then cancelled; with a supplier
    // in the combo the search still runs and fails.
    surucu.once(QStringLiteral("TfrmTedarikci"), [&](QDialog &d) {
        k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
        return testsupport::clickButton(d, QStringLiteral("btnIptal"));
    });
    QTest::mouseClick(k.w<QLabel>("lblTedarikci"), Qt::LeftButton);
    // Exactly one error, the search's, and the grid stays empty.
    QCOMPARE(hatalar.mesajlar().size(), 1);
    QVERIFY(hatalar.mesajlar().first().contains(QStringLiteral("arama bozuk")));
    QCOMPARE(k.grid()->rowCount(), 0);

    // Cleared so the second round counts from zero.
    hatalar.temizle();
    surucu.once(QStringLiteral("TfrmTedarikci"),
                [](QDialog &) -> int { throw db::Error(db::Error::Kind::General, QStringLiteral("pencere bozuk")); });
    // The supplier from the first round is still in the combo, so the failing search runs again
    // even though the window itself throws.
    QTest::mouseClick(k.w<QLabel>("lblTedarikci"), Qt::LeftButton);
    // Both errors arrive, the search's before the window's.
    QCOMPARE(hatalar.mesajlar().size(), 2);
    QVERIFY(hatalar.mesajlar().at(0).contains(QStringLiteral("arama bozuk")));
    QVERIFY(hatalar.mesajlar().at(1).contains(QStringLiteral("pencere bozuk")));
}

void TestAramaSayfasi::yavasAramaDurdurulur()
{
    // A search the database holds: the window goes on handling its events, Esc stops the search,
    // the earlier rows stay and the page says so; nothing is logged for it.
    Kurulum k;
    // The earlier rows come from a normal ZİRVE search made before the procedure is slowed.
    MessageRecorder mesajlar;
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    const QStringList onceki = k.kodlar();
    QVERIFY(!onceki.isEmpty());
    const int loglar = k.logSayisi();
    // Only ap_Liste is slowed; the page still calls it because the list view is active.
    k.baglanti->execute(YavasArama.arg(QStringLiteral("ap_Liste")));

    // A 20 ms timer counts ticks during the search; at least 5 ticks means the event loop kept
    // running for at least about 100 ms while the database worked.
    int tikler = 0;
    QTimer sayac;
    sayac.setInterval(20);
    connect(&sayac, &QTimer::timeout, this, [&tikler] { ++tikler; });
    sayac.start();
    bool durdurDugmesi = false;
    // After 400 ms the stop button's visibility is recorded while the search is held, then Esc is
    // pressed on the page.
    QTimer::singleShot(400, this, [&] {
        durdurDugmesi = k.w<QPushButton>("btnDurdur")->isVisible();
        QTest::keyClick(k.sayfa.get(), Qt::Key_Escape);
    });
    QElapsedTimer sure;
    sure.start();
    k.sayfa->actBulExecute();
    // The count would take far longer than 3 s, so finishing below it means the stop worked.
    QVERIFY2(sure.elapsed() < 3000, "the search ran out instead of stopping");
    // The tick count is printed if too few came.
    QVERIFY2(tikler >= 5, qPrintable(QString::number(tikler)));
    QVERIFY(durdurDugmesi);
    QVERIFY(!k.w<QPushButton>("btnDurdur")->isVisible());
    // The rows of the earlier search stay, unchanged and in the same order.
    QCOMPARE(k.kodlar(), onceki);
    // The earlier query object is kept too.
    QVERIFY(k.sayfa->qryListe());
    QVERIFY(k.w<QLabel>("lblAramaDurumu")->text().startsWith(QStringLiteral("Arama durduruldu")));
    // The stopped search writes no log row and shows no message.
    QCOMPARE(k.logSayisi(), loglar);
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestAramaSayfasi::buyukSonucIlkSatirlarlaGelir()
{
    // The row cap raised above the catalogue: the answer's first rows come on screen (one reset of
    // the views) while the rest is read; the rest then comes under them (inserted, no second
    // reset). The page ends with the same rows as the bare call, logged once.
    Kurulum k;
    MessageRecorder mesajlar;
    // Lifts the row cap above the catalogue's size, so the whole catalogue can come back at once.
    k.baglanti->execute(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = 100000"));
    // The blank state item counts as a criterion and matches every product.
    k.w<QComboBox>("cmbDurum")->setCurrentIndex(0); // every product
    const int loglar = k.logSayisi();
    QList<int> sifirlamada;
    int eklenen = 0;
    QString ilkKod, sonIlkKod;
    // Every reset records the row count and the first and last codes of the first batch; a single
    // entry equal to IlkSatirSayisi means only one reset.
    connect(k.grid()->model(), &QAbstractItemModel::modelReset, this, [&] {
        sifirlamada.append(k.grid()->rowCount());
        ilkKod = k.grid()->rowSet().text(0, QStringLiteral("stok_kodu"));
        // Read during the reset, when only the first batch is in the grid.
        sonIlkKod = k.grid()->rowSet().text(TAramaIscisi::IlkSatirSayisi - 1, QStringLiteral("stok_kodu"));
    });
    // Adds up every insertion, e.g. a signal for rows 50 to 129 adds 80.
    connect(k.grid()->model(), &QAbstractItemModel::rowsInserted, this,
            [&eklenen](const QModelIndex &, int ilk, int son) { eklenen += son - ilk + 1; });
    k.sayfa->actBulExecute();

    // The same criteria with the user's own customer code, sent straight through
    // aramaParametreleri, give the rows the page must end with.
    AramaKriterleri kriter = k.sayfa->kriterler();
    kriter.CARIKOD = k.sirket.context().user().CariKodu;
    const db::RowSet ciplak =
        k.baglanti->execute(arama::SqlListe(QStringLiteral("ap_Liste")), TAramaHizmeti::aramaParametreleri(kriter))
            .first();
    // The answer must be larger than the first batch, or the two-step delivery would not happen.
    QVERIFY(ciplak.rowCount() > TAramaIscisi::IlkSatirSayisi);
    QCOMPARE(sifirlamada, QList<int>{TAramaIscisi::IlkSatirSayisi});
    // The rows inserted after the reset are exactly the rest of the answer.
    QCOMPARE(eklenen, ciplak.rowCount() - TAramaIscisi::IlkSatirSayisi);
    QStringList beklenen;
    for (int r = 0; r < ciplak.rowCount(); ++r)
        beklenen << ciplak.text(r, QStringLiteral("stok_kodu"));
    // Final order matches the bare call, so the later rows were appended under the first batch in
    // answer order.
    QCOMPARE(k.kodlar(), beklenen);
    QCOMPARE(ilkKod, beklenen.first());
    QCOMPARE(sonIlkKod, beklenen.at(TAramaIscisi::IlkSatirSayisi - 1));
    QCOMPARE(k.sayfa->qryListe()->rowCount(), ciplak.rowCount());
    // One log row for the whole search, with the full row count.
    QCOMPARE(k.logSayisi(), loglar + 1);
    QCOMPARE(k.sonLog().integer(0, QStringLiteral("SONUC")), ciplak.rowCount());
    // No status text and no stop button after a search that finished.
    QVERIFY(k.w<QLabel>("lblAramaDurumu")->text().isEmpty());
    QVERIFY(!k.w<QPushButton>("btnDurdur")->isVisible());
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestAramaSayfasi::buyukSonucTemizlenince()
{
    // F3 while the rest of a large answer is read (here: as its first rows reach the grid) stops
    // the search: the grid stays empty, nothing is logged, the rows read after never come.
    Kurulum k;
    // Same large answer as the previous test.
    MessageRecorder mesajlar;
    k.baglanti->execute(QStringLiteral("UPDATE tb_ayarlar SET ARAMA_SINIR = 100000"));
    k.w<QComboBox>("cmbDurum")->setCurrentIndex(0);
    const int loglar = k.logSayisi();
    bool temizlendi = false;
    // The clear runs inside the reset handler the first time the grid holds exactly the first
    // batch; the flag keeps it to one clear, since the clear resets the model again.
    connect(k.grid()->model(), &QAbstractItemModel::modelReset, this, [&] {
        if (!temizlendi && k.grid()->rowCount() == TAramaIscisi::IlkSatirSayisi) {
            temizlendi = true;
            k.sayfa->actTemizleExecute();
        }
    });
    k.sayfa->actBulExecute();
    QVERIFY(temizlendi);
    QVERIFY(!k.w<QPushButton>("btnDurdur")->isVisible());
    QVERIFY(k.w<QLabel>("lblAramaDurumu")->text().isEmpty());
    // The grid is empty and no query is left, so no later rows arrived after the clear.
    QCOMPARE(k.grid()->rowCount(), 0);
    QVERIFY(!k.sayfa->qryListe());
    // Neither the stopped search nor the clear logs anything.
    QCOMPARE(k.logSayisi(), loglar);
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestAramaSayfasi::yeniAramaEskisininYeriniAlir()
{
    // While the list view's search is held, the catalogue view's search is asked: it takes the
    // place of the first, whose rows never come; one log row, for the second.
    Kurulum k;
    // Only the supplier is set; the search it triggers is the slowed one.
    MessageRecorder mesajlar;
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    const int loglar = k.logSayisi();
    // Only ap_Liste is slowed; ap_ListeNew answers at normal speed.
    k.baglanti->execute(YavasArama.arg(QStringLiteral("ap_Liste")));
    // After 300 ms, while the first search is held, the view toggle asks for the catalogue search.
    QTimer::singleShot(300, this, [&] { k.sayfa->btnGorunumClick(); });
    QElapsedTimer sure;
    sure.start();
    k.sayfa->actBulExecute();
    QVERIFY2(sure.elapsed() < 3000, "the first search was not stopped");
    // The catalogue procedure is active and its rows, with STOK_IMG, are in the grid.
    QCOMPARE(k.sayfa->aramaYordami(), QStringLiteral("ap_ListeNew"));
    QVERIFY(k.grid()->rowCount() > 0);
    QVERIFY(k.grid()->rowSet().hasColumn(QStringLiteral("STOK_IMG")));
    // One log row only, for the catalogue search.
    QCOMPARE(k.logSayisi(), loglar + 1);
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestAramaSayfasi::aramaYetkisiYok()
{
    // B0007 may not search on terminal 2.
    Kurulum k(SirketVeritabani::Kurulum::Bayi, QStringLiteral("B0007"), 2);
    // Terminal 2 logs in with its own password in Kurulum.
    MessageRecorder mesajlar;
    // The user's search right is off.
    QVERIFY(!k.sirket.context().user().Aramayapsin);
    k.hizli()->setText(QStringLiteral("FREN"));
    const int oncekiLog = k.logSayisi();
    k.sayfa->actBulExecute();
    // The refusal is one message and nothing is queried or logged.
    QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("Arama yapma yetkiniz bulunmamaktadır")});
    QVERIFY(!k.sayfa->qryListe());
    QCOMPARE(k.logSayisi(), oncekiLog);
    QVERIFY(k.w<QPushButton>("btnBul")->isEnabled());
}

void TestAramaSayfasi::aramaHatasi()
{
    Kurulum k;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    QVERIFY(k.grid()->rowCount() > 0);
    const int loglar = k.logSayisi();
    // The procedure is gone: the error goes on to the application's handler, the earlier rows do
    // not stay in the grid, the button works again and no log row is written.
    k.baglanti->execute(QStringLiteral("DELETE FROM sys_procedures WHERE name = 'ap_Liste'"));
    // The error escapes actBulExecute itself, so QVERIFY_THROWS_EXCEPTION can catch it.
    QVERIFY_THROWS_EXCEPTION(db::Error, k.sayfa->actBulExecute());
    // The rows of the earlier ZİRVE search are gone after the failure.
    QCOMPARE(k.grid()->rowCount(), 0);
    QVERIFY(!k.sayfa->qryListe());
    QVERIFY(k.w<QPushButton>("btnBul")->isEnabled());
    QCOMPARE(k.logSayisi(), loglar);
}

void TestAramaSayfasi::kotuGirdiGuvenle_data()
{
    QTest::addColumn<QString>("girdi");
    // Quotes and a statement separator that would change a statement built by pasting text.
    QTest::newRow("tırnak") << QStringLiteral("' OR '1'='1' --");
    QTest::newRow("noktalı virgül") << QStringLiteral("X'; DELETE FROM TB_STOKSABIT; --");
    // Two wildcard characters as the whole search text.
    QTest::newRow("yüzde") << QStringLiteral("%%");
    QTest::newRow("çift tırnak") << QStringLiteral("\"FREN\" OR \"DİSK\"");
    // A 5000-character text, logged in full below.
    QTest::newRow("çok uzun") << QString(5000, QLatin1Char('A'));
    // Turkish letters in both cases, which match no product in the reference data.
    QTest::newRow("Türkçe büyük") << QStringLiteral("ŞĞÜİÖÇ");
    QTest::newRow("Türkçe küçük") << QStringLiteral("şğüiöçı");
}

void TestAramaSayfasi::kotuGirdiGuvenle()
{
    QFETCH(QString, girdi);
    Kurulum k;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    const QVariant urunler = k.deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT"));
    k.hizli()->setText(girdi);
    k.sayfa->actBulExecute();
    // The text is a value of the call: the statement is the fixed one and finds nothing for it.
    QVERIFY(k.sayfa->qryListe());
    QCOMPARE(k.grid()->rowCount(), 0);
    // The product count is unchanged, so the DELETE in the input never ran.
    QCOMPARE(k.deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT")), urunler);
    // The input is logged as typed, inside the quick-search fragment.
    QCOMPARE(k.sonLog().text(0, QStringLiteral("KISIT1")),
             QStringLiteral("[Hızlı Arama]->{") + girdi + QStringLiteral("} "));
    // The statement has fourteen named placeholders only, in the order of the parameter list, so
    // no typed text becomes part of it.
    QCOMPARE(arama::SqlListe(arama::ListeYordami),
             QStringLiteral("EXEC ap_Liste :METIN,:MARKA,:CARIKOD,:ANAGRUP,:ALTGRUP1,:ALTGRUP2,:ARACMARKA,:ARACMODEL,"
                            ":MUADIL,:TAMAMLAYICI,:STOKDURUM,:KMP,:YENI,:ISPLASIYER"));
}

void TestAramaSayfasi::ayrisikYaziAyniSonuc()
{
    // Pasted from a document in decomposed form (I + U+0307, S + U+0327): the same products as
    // the composed letters, whether the text was set or pasted into the field.
    Kurulum k;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    k.hizli()->setText(QStringLiteral("FREN DİSKİ"));
    k.sayfa->actBulExecute();
    const QStringList bilesik = k.kodlar();
    QVERIFY(!bilesik.isEmpty());
    const QString ayrisik = QStringLiteral("FREN DI\u0307SKI\u0307");
    // NFC composes I + U+0307 into İ, so both spellings stand for the same text.
    QCOMPARE(ayrisik.normalized(QString::NormalizationForm_C), QStringLiteral("FREN DİSKİ"));
    // Set directly, the decomposed text reaches the search without an edit and still finds the
    // composed text's products.
    k.hizli()->setText(ayrisik);
    k.sayfa->actBulExecute();
    // Same codes in the same order.
    QCOMPARE(k.kodlar(), bilesik);

    // Cleared and focused so the paste goes into an empty field.
    k.hizli()->clear();
    k.hizli()->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("FREN DI\u0307SKI\u0307"));
    k.hizli()->paste(); // an edit: composed in the field
    QCOMPARE(k.hizli()->text(), QStringLiteral("FREN DİSKİ"));
}

void TestAramaSayfasi::buyukHarfeZorlanir()
{
    Kurulum k;
    MessageRecorder mesajlar;
    k.hizli()->setFocus();
    // Each character is sent as a key event carrying only its text, as typing would.
    for (const QChar harf : QStringLiteral("fren diski ığ"))
        QTest::sendKeyEvent(QTest::Click, k.hizli(), Qt::Key_unknown, QString(harf), Qt::NoModifier);
    QCOMPARE(k.hizli()->text(), QStringLiteral("FREN DİSKİ IĞ"));
    // Typed the Turkish way it finds the discs (i and İ are a pair).
    k.hizli()->setText(QStringLiteral("FREN DİSKİ"));
    k.sayfa->actBulExecute();
    QVERIFY(k.grid()->rowCount() > 0);
    // The first row's name starts with the typed text.
    QVERIFY(k.grid()->rowSet().text(0, QStringLiteral("stok_adi")).startsWith(QStringLiteral("FREN DİSKİ")));
}

void TestAramaSayfasi::noktaliNoktasizI_data()
{
    QTest::addColumn<QString>("kayitli");
    QTest::addColumn<QString>("yazilan");
    // Names keyed with or without the Turkish letters; typed text is upper case the Turkish way.
    QTest::newRow("kayıtlı I, yazılan İ") << QStringLiteral("KABIN FILTRESI XQZ") << QStringLiteral("FİLTRESİ XQZ");
    // Stored with dotted capitals, typed with dotless ones.
    QTest::newRow("kayıtlı İ, yazılan I") << QStringLiteral("KABİN FİLTRESİ XQZ") << QStringLiteral("FILTRESI XQZ");
    // Stored in lower case with dotless ı, typed with dotted i.
    QTest::newRow("kayıtlı ı, yazılan i") << QStringLiteral("kabın fıltresı xqz") << QStringLiteral("filtresi xqz");
    // A two-letter text that only the stock code's start can match.
    QTest::newRow("kısa metin, kodun başı") << QStringLiteral("KABIN FILTRESI XQZ") << QStringLiteral("Iİ");
}

void TestAramaSayfasi::noktaliNoktasizI()
{
    QFETCH(QString, kayitli);
    QFETCH(QString, yazilan);
    Kurulum k;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    // One product gets the name (and, for the short text, a stock code starting with dotless I).
    const QString stokKodu =
        k.deger(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' ORDER BY STOK_ID LIMIT 1"))
            .toString();
    // Texts shorter than three characters get the product a code starting with dotless I, e.g.
    // "Iİ" has size 2, so the code becomes "IIXQZ-1"; longer texts keep the product's code.
    const QString yeniKod = yazilan.size() < 3 ? QStringLiteral("IIXQZ-1") : stokKodu;
    // Name and code are changed on the same product in one statement.
    k.baglanti->execute(
        QStringLiteral("UPDATE TB_STOKSABIT SET STOK_ADI = :AD, STOK_KODU = :YENI WHERE STOK_KODU = :K"),
        {metin("AD", kayitli), metin("YENI", yeniKod), metin("K", stokKodu)});
    k.hizli()->setText(yazilan);
    k.sayfa->actBulExecute();
    // On failure the codes that were found are printed, comma-joined.
    QVERIFY2(k.kodlar().contains(yeniKod), qPrintable(k.kodlar().join(QLatin1Char(','))));
}

void TestAramaSayfasi::buyukDurumResimleri()
{
    // The company's screen variant draws the status pictures from the large set: the painted
    // picture of a stock-status cell is wider than the small set's 16 pixels.
    Kurulum k;
    // The messages are not checked in this test.
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    // More than one row, because row 0 is skipped below.
    QVERIFY(k.grid()->rowCount() > 1);
    // The stock-state column must be shown for its cells to be drawn.
    QVERIFY(k.grid()->isColumnVisible(QStringLiteral("grdAramaViewStokDurumu")));
    QTableView *tablo = k.grid()->tableView();
    // Not the focused row: its selection and focus frame would be counted as picture.
    const int kolon = k.grid()->model()->columnIndex(QStringLiteral("grdAramaViewStokDurumu"));
    // The first cell from row 1 down whose stock state has a picture.
    QModelIndex hucre;
    // Starts at row 1 so the focused first row's highlight is not measured.
    for (int r = 1; r < k.grid()->model()->rowCount() && !hucre.isValid(); ++r) {
        if (!k.grid()->model()->index(r, kolon).data(Qt::DecorationRole).isNull())
            hucre = k.grid()->model()->index(r, kolon);
    }
    QVERIFY(hucre.isValid());
    // Scrolled into view before its rectangle is read and grabbed.
    tablo->scrollTo(hucre);
    const QRect alan = tablo->visualRect(hucre);
    const QImage resim = tablo->viewport()->grab(alan).toImage();
    // The pixel at (1,1) is taken as the cell's background.
    const QRgb zemin = resim.pixel(1, 1);
    // Every pixel unlike the background widens the span [sol, sag].
    int sol = resim.width(), sag = -1;
    for (int y = 0; y < resim.height(); ++y) {
        for (int x = 0; x < resim.width(); ++x) {
            if (resim.pixel(x, y) != zemin) {
                sol = qMin(sol, x);
                sag = qMax(sag, x);
            }
        }
    }
    // A span of pixels 4 to 27 gives 24, which is wider than 16; on failure the span and the cell
    // width are printed.
    QVERIFY2(sag - sol + 1 > 16, qPrintable(QStringLiteral("%1..%2 of %3").arg(sol).arg(sag).arg(resim.width())));
}

void TestAramaSayfasi::satirRenkleri()
{
    Kurulum k;
    MessageRecorder mesajlar;
    mesajlar.allowUnusedAnswers();
    // Products coloured by the company: one with campaign and RENK2, one with RENK1 only.
    const db::RowSet urunler =
        k.baglanti
            ->execute(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' AND MARKA = 'ZİRVE' "
                                     "ORDER BY STOK_ID LIMIT 3"))
            .first();
    // The first three ZİRVE products: one for RENK2, one for RENK1 and one left plain.
    const QString ikisi = urunler.text(0, 0), renk1 = urunler.text(1, 0), duz = urunler.text(2, 0);
    // All ZİRVE colours are reset first, so only the two chosen products carry one.
    k.baglanti->execute(QStringLiteral("UPDATE TB_STOKSABIT SET RENK1 = 0, RENK2 = 0 WHERE MARKA = 'ZİRVE'"));
    k.baglanti->execute(QStringLiteral("UPDATE TB_STOKSABIT SET RENK2 = 1 WHERE STOK_KODU = :K"), {metin("K", ikisi)});
    k.baglanti->execute(QStringLiteral("UPDATE TB_STOKSABIT SET RENK1 = 1 WHERE STOK_KODU = :K"), {metin("K", renk1)});
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    // Maps a code to its record, the record to a model row, and reads the style name on the
    // stock-name column.
    auto stil = [&](const QString &kod) {
        const int r = k.satir(QStringLiteral("stok_kodu"), [&](const QVariant &v) { return v.toString() == kod; });
        const QModelIndex i = k.grid()->model()->index(
            k.grid()->model()->rowOfRecord(r), k.grid()->model()->columnIndex(QStringLiteral("grdAramaViewStokAdi")));
        return i.data(RowSetModel::StyleNameRole).toString();
    };
    // RENK1 gives StyleRenk1; the product with RENK2 gets StyleRenk2.
    QCOMPARE(stil(renk1), QStringLiteral("StyleRenk1"));
    QCOMPARE(stil(ikisi), QStringLiteral("StyleRenk2"));
    // A plain row takes one of the alternating row styles, or the campaign style if it has a
    // campaign.
    QVERIFY(stil(duz) == QStringLiteral("IlkSatir") || stil(duz) == QStringLiteral("IkinciSatir") ||
            stil(duz) == QStringLiteral("StyleKampanya"));
    // A campaign row without RENK colours takes the campaign style; RENK2 wins over a campaign.
    const int kampanya = k.satir(QStringLiteral("KAMPANYA"), [](const QVariant &v) { return v.toDouble() > 0; });
    // Checked only when some campaign row exists and it is not one of the two coloured products.
    if (kampanya >= 0) {
        const QString kod = k.grid()->rowSet().text(kampanya, QStringLiteral("stok_kodu"));
        if (kod != ikisi && kod != renk1)
            QCOMPARE(stil(kod), QStringLiteral("StyleKampanya"));
    }
    // The settings row's colours for StyleRenk1 and StyleRenk2; the design colour without one.
    AnaPencereAyarlari ayar;
    ayar.Renk2 = 0x0000FF; // red in blue-green-red
    // Renk1 is left unset in the settings.
    k.sayfa->ayarlarUygula(ayar);
    // The BGR value 0x0000FF becomes the RGB colour (255, 0, 0).
    QCOMPARE(k.grid()->model()->namedStyle(QStringLiteral("StyleRenk2")).background, QColor(255, 0, 0));
    // With no Renk1 in the settings the design's default colour is used.
    QCOMPARE(k.grid()->model()->namedStyle(QStringLiteral("StyleRenk1")).background,
             colorFromBgr(StyleRenk1Varsayilan));
}

void TestAramaSayfasi::bakiyeRenkleri()
{
    // 0 is red with white text, above 0 green with black text; every balance column alike.
    QCOMPARE(BakiyeRengi(0).background, QColor(255, 91, 91));
    // Zero and below give red with white text; -3 is red just like 0.
    QCOMPARE(BakiyeRengi(0).text, QColor(Qt::white));
    QCOMPARE(BakiyeRengi(-3).background, QColor(255, 91, 91));
    // Any positive balance, even 0.5, gives green with black text.
    QCOMPARE(BakiyeRengi(0.5).background, QColor(121, 255, 121));
    QCOMPARE(BakiyeRengi(0.5).text, QColor(Qt::black));

    Kurulum k;
    MessageRecorder mesajlar;
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    // The colours are read from the grid's model, not from the painted cells.
    RowSetModel *m = k.grid()->model();
    // The four balance columns are coloured by the same rule.
    for (const char *ad : {"grdAramaViewBakiye", "grdAramaViewBakiye1", "grdAramaViewBakiye2", "grdAramaViewBakiye3"}) {
        const int kolon = m->columnIndex(QString::fromLatin1(ad));
        // Only the first 40 rows are checked.
        for (int r = 0; r < qMin(40, m->rowCount()); ++r) {
            const QModelIndex i = m->index(r, kolon);
            // RawValueRole gives the stored number rather than the shown text.
            const double bakiye = i.data(RowSetModel::RawValueRole).toDouble();
            // Background and text colour of each cell equal BakiyeRengi of its own balance.
            QCOMPARE(i.data(Qt::BackgroundRole).value<QBrush>().color(), BakiyeRengi(bakiye).background);
            QCOMPARE(i.data(Qt::ForegroundRole).value<QBrush>().color(), BakiyeRengi(bakiye).text);
        }
    }
}

void TestAramaSayfasi::ipuclari()
{
    // Each digit adds a part: "123" gives this year, last year and in the basket; "23" gives last
    // year and the basket.
    QCOMPARE(AlimSepetIpucu(QStringLiteral("123")), QStringLiteral("Bu Sene, geçen sene almış ve sepette var"));
    QCOMPARE(AlimSepetIpucu(QStringLiteral("23")), QStringLiteral("Geçen Sene almış ve sepette var"));
    // No digits, no hint.
    QCOMPARE(AlimSepetIpucu(QString()), QString());
    // Code 1 with the stock flag: an equivalent in stock; code 2: an equivalent not in stock; flag
    // false: no stock part.
    QCOMPARE(MuadilIpucu(1, true), QStringLiteral("Muadili var, stokta mevcut"));
    QCOMPARE(MuadilIpucu(2, true), QStringLiteral("Muadili var, stokta mevcut değil"));
    QCOMPARE(MuadilIpucu(2, false), QStringLiteral("Muadili var"));
    // Code 0 has no equivalent, so no hint.
    QCOMPARE(MuadilIpucu(0, true), QString());
    // The campaign kind picks the hint text.
    QCOMPARE(KampanyaIpucu(1), QStringLiteral("Net Fiyat Kampanyası"));
    QCOMPARE(KampanyaIpucu(2), QStringLiteral("Yüzde Kampanyası"));
    // The stock-state hint is looked up by the state code.
    QCOMPARE(StokDurumuIpucu(QStringLiteral("4SU")), QStringLiteral("Sipariş Üzerine Getirtilir."));
    // The list-price hint: discounts 1-3 followed by "+", 4 bare, 5-7 preceded by "+".
    QCOMPARE(IskontoOzeti({10, 0, 0, 0, 0, 0, 0}, 90, 108),
             QStringLiteral("İskonto : %10+\r\rNet Fiyat : 90,00 TL\rKDV'li Net Fiyat : 108,00 TL"));
    // Only the fifth discount set: it is written with a leading +, and the prices use a dot for
    // thousands and a comma for decimals, 1234.5 becoming "1.234,50 TL".
    QCOMPARE(IskontoOzeti({0, 0, 0, 0, 5, 0, 0}, 1234.5, 1481.4),
             QStringLiteral("İskonto : %+5\r\rNet Fiyat : 1.234,50 TL\rKDV'li Net Fiyat : 1.481,40 TL"));
    // With no discount the first line ends at the percent sign.
    QCOMPARE(IskontoOzeti({0, 0, 0, 0, 0, 0, 0}, 0, 0).section(QLatin1Char('\r'), 0, 0), QStringLiteral("İskonto : %"));
    // All seven discounts: 10+, 5+, 2,5+, bare 3, then +4, +1 and +7 give "%10+5+2,5+3+4+1+7".
    QCOMPARE(IskontoOzeti({10, 5, 2.5, 3, 4, 1, 7}, 1, 1).section(QLatin1Char('\r'), 0, 0),
             QStringLiteral("İskonto : %10+5+2,5+3+4+1+7"));

    Kurulum k;
    MessageRecorder mesajlar;
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    Grid *g = k.grid();
    const db::RowSet &rs = g->rowSet();
    // The second stock-state column's hint is a fixed text, and the picture column has no hint.
    QCOMPARE(g->hint(0, QStringLiteral("grdAramaViewStokDurumu2")), QStringLiteral("Temin süresi minumum 15 gündür"));
    QCOMPARE(g->hint(0, QStringLiteral("grdAramaViewResim")), QString());
    // The price hint is KDVNETMALIYET in the "###,##0.00" format.
    QCOMPARE(g->hint(0, QStringLiteral("grdAramaViewSizinFiat")),
             format::number(rs.real(0, QStringLiteral("KDVNETMALIYET")), QStringLiteral("###,##0.00")));
    // The list-price hint is the discount summary, so it starts with the discount line and ends
    // with a price.
    const QString liste = g->hint(0, QStringLiteral("grdAramaViewListeFiyati"));
    QVERIFY(liste.startsWith(QStringLiteral("İskonto : %")));
    QVERIFY(liste.endsWith(QStringLiteral(" TL")));
    // A dealer's stock-state hint tells the state by its code; "Arayınız.." is the legend's label.
    for (int r = 0; r < rs.rowCount(); ++r) {
        // Each row's state code decides its hint.
        const QString kod = rs.text(r, QStringLiteral("stok_durum"));
        const QString ipucu = g->hint(r, QStringLiteral("grdAramaViewStokDurumu"));
        // 3ARA is the one code whose hint is the legend's label rather than StokDurumuIpucu's
        // text.
        QCOMPARE(ipucu, kod == QLatin1String("3ARA") ? QStringLiteral("Arayınız..") : StokDurumuIpucu(kod));
    }
    // A row with an equivalent shows the equivalents hint.
    const int muadil = k.satir(QStringLiteral("muadil"), [](const QVariant &v) { return v.toInt() > 0; });
    QVERIFY(muadil >= 0);
    QVERIFY(g->hint(muadil, QStringLiteral("grdAramaViewmuadil")).startsWith(QStringLiteral("Muadili var")));
}

void TestAramaSayfasi::veritabaniIpuclari()
{
    Kurulum k;
    MessageRecorder mesajlar;
    // A product with a note and one with supplier stock, found by their codes.
    const QString notlu =
        k
            .deger(QStringLiteral(
                "SELECT STOK_KODU FROM TB_STOKSABIT WHERE NOT_VAR = 1 AND WEB_GOSTER = 'E' ORDER BY STOK_ID LIMIT 1"))
            .toString();
    // A product with supplier stock.
    const QString fabrika =
        k.deger(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE TEDARIKCI_STOK > 0 AND WEB_GOSTER = 'E' ORDER "
                               "BY STOK_ID LIMIT 1"))
            .toString();
    // The reference data must hold both kinds of product.
    QVERIFY(!notlu.isEmpty());
    QVERIFY(!fabrika.isEmpty());
    // Each product is searched by its own code.
    k.hizli()->setText(notlu);
    k.sayfa->actBulExecute();
    // The record of that product in the result.
    int r = k.satir(QStringLiteral("stok_kodu"), [&](const QVariant &v) { return v.toString() == notlu; });
    QVERIFY(r >= 0);
    // The note text comes from ap_GetStokBilgi.
    const QString not1 =
        k.deger(QStringLiteral("EXEC ap_GetStokBilgi :STOKKODU"), {metin("STOKKODU", notlu)}).toString();
    QVERIFY(!not1.isEmpty());
    // The note column's hint is that note text.
    QCOMPARE(k.grid()->hint(r, QStringLiteral("grdAramaViewStokNot")), not1);
    // The hint is asked afresh each time: a changed note shows at once.
    k.baglanti->execute(QStringLiteral("UPDATE TBLSTOKBIL SET BILGI = 'YENİ NOT' WHERE STOK_KODU = :K"),
                        {metin("K", notlu)});
    // Only the table changed, yet the next hint already shows the new note.
    QCOMPARE(k.grid()->hint(r, QStringLiteral("grdAramaViewStokNot")), QStringLiteral("YENİ NOT"));

    // A second search, for the supplier-stock product.
    k.hizli()->setText(fabrika);
    k.sayfa->actBulExecute();
    r = k.satir(QStringLiteral("stok_kodu"), [&](const QVariant &v) { return v.toString() == fabrika; });
    QVERIFY(r >= 0);
    // The supplier-stock hint is ap_TedarikciStokAciklama's answer with PLASIYERMI false for a
    // dealer.
    QCOMPARE(k.grid()->hint(r, QStringLiteral("grdAramaViewFabrikaStok")),
             k.deger(QStringLiteral("EXEC ap_TedarikciStokAciklama :STOKKODU,:PLASIYERMI"),
                     {metin("STOKKODU", fabrika),
                      {QStringLiteral("PLASIYERMI"), db::Type::Boolean, db::Direction::Input, false}})
                 .toString());
}

void TestAramaSayfasi::ipucuHatalari()
{
    Kurulum k;
    MessageRecorder mesajlar;
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    // Rows whose note flag and supplier-stock flag are 1, found before the procedures are deleted.
    const int notlu = k.satir(QStringLiteral("STOKNOT"), [](const QVariant &v) { return v.toInt() == 1; });
    const int fabrika = k.satir(QStringLiteral("TSTOKDURUM"), [](const QVariant &v) { return v.toInt() == 1; });
    QVERIFY(notlu >= 0);
    QVERIFY(fabrika >= 0);
    // Both procedures gone: the note hint swallows its error, the supplier-stock hint passes it on
    // to the handler boundary.
    k.baglanti->execute(QStringLiteral("DELETE FROM sys_procedures WHERE name IN ('ap_GetStokBilgi', "
                                       "'ap_TedarikciStokAciklama')"));
    // Errors are collected from here on.
    testsupport::SinirKaydi hatalar;
    // The note hint returns an empty string instead of failing.
    QCOMPARE(k.grid()->hint(notlu, QStringLiteral("grdAramaViewStokNot")), QString());
    // Asked directly, the supplier-stock hint throws a db::Error.
    QVERIFY_THROWS_EXCEPTION(db::Error, k.grid()->hint(fabrika, QStringLiteral("grdAramaViewFabrikaStok")));
    // Shown on hover, the error reaches the handler and no hint is shown.
    QTableView *tablo = k.grid()->tableView();
    // The column's model index, needed for the cell's position.
    const int kolon = k.grid()->model()->columnIndex(QStringLiteral("grdAramaViewFabrikaStok"));
    // The column is shown so its cell has a rectangle on screen.
    k.grid()->setColumnVisible(QStringLiteral("grdAramaViewFabrikaStok"), true);
    // Scrolled into view first, so the rectangle read next is inside the viewport.
    tablo->scrollTo(k.grid()->model()->index(k.grid()->model()->rowOfRecord(fabrika), kolon));
    const QRect hucre = tablo->visualRect(k.grid()->model()->index(k.grid()->model()->rowOfRecord(fabrika), kolon));
    // A tooltip event at the cell's centre, with local and global positions, as a hover produces.
    QHelpEvent olay(QEvent::ToolTip, hucre.center(), tablo->viewport()->mapToGlobal(hucre.center()));
    // Sent to the viewport, where the view handles its tooltips.
    QApplication::sendEvent(tablo->viewport(), &olay);
    // The hover reports one error, and it names the missing procedure.
    QCOMPARE(hatalar.mesajlar().size(), 1);
    QVERIFY(hatalar.mesajlar().first().contains(QStringLiteral("ap_TedarikciStokAciklama")));
}

void TestAramaSayfasi::plasiyerStokDurumuIpucu()
{
    // A representative, P01, working for B0001 chosen in Kurulum.
    Kurulum k(SirketVeritabani::Kurulum::Plasiyer, QStringLiteral("P01"));
    MessageRecorder mesajlar;
    // Open purchase and customer orders of a product in the ERP's order lines.
    const QString kod = k.deger(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE WEB_GOSTER = 'E' ORDER BY "
                                               "STOK_ID LIMIT 1 OFFSET 33"))
                            .toString();
    // The 34th dealer-visible product's existing order lines are deleted first, so only the lines
    // below count.
    k.baglanti->execute(QStringLiteral("DELETE FROM TBLSIPATRA WHERE STOK_KODU = :K"), {metin("K", kod)});
    // Inserts an order line: G or C as the direction, the quantity in both quantity fields, a date
    // and a fixed slip number.
    auto satir = [&](const char *gc, double miktar, const char *tarih) {
        // Every other field is filled with 0 or an empty string.
        k.baglanti->execute(
            QStringLiteral("INSERT INTO TBLSIPATRA (SUBE_KODU, STOK_KODU, STHAR_GCKOD, STHAR_HTUR, "
                           "STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_MALFISK, FIRMA_DOVMAL, KKMALF, "
                           "L_YEDEK9, C_YEDEK6, STHAR_TARIH, FISNO) VALUES (0, :K, :G, 'H', :M, :M, 0, 0, 0, "
                           "0, 0, '', :T, 'TEST1')"),
            {metin("K", kod),
             metin("G", QString::fromLatin1(gc)),
             {QStringLiteral("M"), db::Type::Real, db::Direction::Input, miktar},
             metin("T", QString::fromLatin1(tarih))});
    };
    // Two purchase lines of 5 and 2.
    satir("G", 5, "2024-03-01");
    satir("G", 2, "2024-03-09");
    // One customer-order line of 7.
    satir("C", 7, "2024-02-01");
    // Found by searching the product's own code.
    k.hizli()->setText(kod);
    k.sayfa->actBulExecute();
    const int r = k.satir(QStringLiteral("stok_kodu"), [&](const QVariant &v) { return v.toString() == kod; });
    QVERIFY(r >= 0);
    // The purchase line has the later purchase line's date and the total 5 + 2 = 7; the customer
    // line has 7.
    QCOMPARE(k.grid()->hint(r, QStringLiteral("grdAramaViewStokDurumu")),
             QStringLiteral("Siparis Tarihi:09.03.2024 7 Adet\rMüşteri Siparişi :7 Adet"));
    // No open lines: both lines empty.
    k.baglanti->execute(QStringLiteral("DELETE FROM TBLSIPATRA WHERE STOK_KODU = :K"), {metin("K", kod)});
    // Just the separator is left, and the new hint is read at once.
    QCOMPARE(k.grid()->hint(r, QStringLiteral("grdAramaViewStokDurumu")), QStringLiteral("\r"));
    // The representative's log row carries his own code.
    QCOMPARE(k.sonLog().text(0, QStringLiteral("KULLID")), QStringLiteral("P01"));
}

void TestAramaSayfasi::ciftTiklamaVeEnter()
{
    Kurulum k;
    MessageRecorder mesajlar;
    // Enter and a double click on an empty result do nothing.
    k.grid()->tableView()->setFocus();
    // Enter on the empty grid.
    QTest::keyClick(k.grid()->tableView(), Qt::Key_Return);
    // No add-to-basket call was recorded.
    QVERIFY(!k.cerceve.cagrilar.join(QLatin1Char(' ')).contains(QStringLiteral("SiparisEkleAc")));

    // The rows the rest of the test works on.
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    Grid *g = k.grid();
    // Record 2 becomes current before Enter.
    g->setCurrentRecord(2);
    // Enter on a row opens the add dialog for that row.
    QTest::keyClick(g->tableView(), Qt::Key_Return);
    const QString kod2 = g->rowSet().text(2, QStringLiteral("stok_kodu"));
    // The source is "liste" for the result grid.
    QCOMPARE(k.cerceve.cagrilar.last(), QStringLiteral("SiparisEkleAc:") + kod2 + QStringLiteral(":liste"));
    // The current record stays on 2 after Enter.
    QCOMPARE(g->currentRecord(), 2); // Enter did not move on

    // Shows the column, maps the record to its model row, scrolls to it and emits doubleClicked
    // directly.
    auto cift = [&](int kayit, const char *kolon) {
        // A hidden column would have no cell to double-click.
        g->setColumnVisible(QString::fromLatin1(kolon), true);
        const QModelIndex i =
            g->model()->index(g->model()->rowOfRecord(kayit), g->model()->columnIndex(QString::fromLatin1(kolon)));
        g->tableView()->scrollTo(i);
        // Emitting the signal avoids depending on where the cell is drawn.
        Q_EMIT g->tableView()->doubleClicked(i);
    };
    // A double click on the name works like Enter.
    cift(3, "grdAramaViewStokAdi");
    QCOMPARE(k.cerceve.cagrilar.last(), QStringLiteral("SiparisEkleAc:") +
                                            g->rowSet().text(3, QStringLiteral("stok_kodu")) +
                                            QStringLiteral(":liste"));
    // A double click on a complement cell opens the complements window instead of the basket,
    // checked only if such a row exists.
    const int tamamlayici = k.satir(QStringLiteral("tamamlayici"), [](const QVariant &v) { return v.toInt() == 1; });
    if (tamamlayici >= 0) {
        cift(tamamlayici, "grdAramaViewtamamlayici");
        QCOMPARE(k.pencereler.cagrilar.last(),
                 QStringLiteral("tamamlayici:") + g->rowSet().text(tamamlayici, QStringLiteral("stok_kodu")));
    }
    // IMG 1 means a picture exists, 0 means none.
    const int resimli = k.satir(QStringLiteral("IMG"), [](const QVariant &v) { return v.toInt() == 1; });
    const int resimsiz = k.satir(QStringLiteral("IMG"), [](const QVariant &v) { return v.toInt() == 0; });
    // Both kinds must be in the result.
    QVERIFY(resimli >= 0 && resimsiz >= 0);
    const int oncekiCagri = k.pencereler.cagrilar.size();
    // No picture, no call.
    cift(resimsiz, "grdAramaViewResim");
    QCOMPARE(k.pencereler.cagrilar.size(), oncekiCagri);
    // With a picture the picture window opens for that code.
    cift(resimli, "grdAramaViewResim");
    QCOMPARE(k.pencereler.cagrilar.last(),
             QStringLiteral("resim:") + g->rowSet().text(resimli, QStringLiteral("stok_kodu")));
    // muadil 0: nothing.
    const int muadilsiz = k.satir(QStringLiteral("muadil"), [](const QVariant &v) { return v.toInt() == 0; });
    // Calls of both lists together, because nothing may be added to either.
    const int cagriSayisi = k.cerceve.cagrilar.size() + k.pencereler.cagrilar.size();
    cift(muadilsiz, "grdAramaViewmuadil");
    // muadil 0 adds no call in either list.
    QCOMPARE(k.cerceve.cagrilar.size() + k.pencereler.cagrilar.size(), cagriSayisi);
}

void TestAramaSayfasi::muadilAramasi()
{
    Kurulum k;
    MessageRecorder mesajlar;
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    // The history entry before the equivalents search.
    const AramaGecmisiKaydi sonKayit = k.sayfa->aramaGecmisi().kayit(3);
    // A row that has equivalents.
    const int r = k.satir(QStringLiteral("muadil"), [](const QVariant &v) { return v.toInt() > 0; });
    QVERIFY(r >= 0);
    // Its equivalents group.
    const qint64 grup = k.grid()->rowSet().integer(r, QStringLiteral("muadil_kod"));
    // The equivalents search runs for the current row.
    k.grid()->setCurrentRecord(r);
    // Without MuadilUygulama the equivalents come in the search grid itself.
    k.sayfa->mmMuadilleriniGosterClick();
    // At least two rows: the product and one equivalent.
    QVERIFY(k.grid()->rowCount() >= 2);
    // Every row belongs to the same group.
    for (int i = 0; i < k.grid()->rowCount(); ++i)
        QCOMPARE(k.grid()->rowSet().integer(i, QStringLiteral("muadil_kod")), grup);
    // The equivalents field is not filled in by the search.
    QCOMPARE(k.w<QLineEdit>("edtMuadil")->text(), QString());
    // Logged as a [Muadil] fragment with the group number.
    QCOMPARE(k.sonLog().text(0, QStringLiteral("KISIT1")), QStringLiteral("[Muadil]->{%1} ").arg(grup));
    // An equivalents search is not kept in the history.
    QCOMPARE(k.sayfa->aramaGecmisi().kayit(3), sonKayit);

    // With MuadilUygulama the equivalents window opens for the group.
    k.sirket.context().properties().MuadilUygulama = true;
    // The flag is read at the click, so setting it on the context after start is enough.
    k.sayfa->mmMuadilleriniGosterClick();
    // The equivalents window gets the group number, not a stock code.
    QCOMPARE(k.pencereler.cagrilar.last(), QStringLiteral("muadil:%1").arg(grup));
}

void TestAramaSayfasi::baglamMenusu()
{
    Kurulum k;
    MessageRecorder mesajlar;
    // The grid's context menu.
    QMenu *menu = k.w<QMenu>("pmArama");
    QStringList basliklar;
    // Compared by object name, which does not change with captions.
    for (QAction *a : menu->actions())
        basliklar << a->objectName();
    // All ten actions in this order, hidden ones included.
    QCOMPARE(basliklar, (QStringList{QStringLiteral("akipListesineEkle1"), QStringLiteral("AlanAyarlar1"),
                                     QStringLiteral("mmResimGoster"), QStringLiteral("mmMuadilleriniGoster"),
                                     QStringLiteral("mnItemArama_Excel"), QStringLiteral("mnItemArama_StokHareket"),
                                     QStringLiteral("mmStokHareket"), QStringLiteral("mmStokKoduKopyala"),
                                     QStringLiteral("mmSiparisBakiye"), QStringLiteral("mmSiparisBakiyeCari")}));
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    Grid *g = k.grid();
    // Record 1 is the row the menu works on.
    g->setCurrentRecord(1);
    const QString kod = g->rowSet().text(1, QStringLiteral("stok_kodu"));
    // Five actions are triggered, but only four calls result.
    k.w<QAction>("akipListesineEkle1")->trigger();
    k.w<QAction>("mnItemArama_StokHareket")->trigger();
    // A disabled QAction ignores trigger(), so no stock-movement call is recorded.
    k.w<QAction>("mmStokHareket")->trigger(); // a dealer's is hidden and disabled
    k.w<QAction>("mmSiparisBakiye")->trigger();
    k.w<QAction>("mmSiparisBakiyeCari")->trigger();
    // Watch list, customer movements, stock balance and customer balance, in the order triggered.
    QCOMPARE(k.pencereler.cagrilar, (QStringList{QStringLiteral("takip:") + kod, QStringLiteral("cariHareket:") + kod,
                                                 QStringLiteral("stokBakiye:") + kod, QStringLiteral("cariBakiye")}));
    // The keys of the menu work on the grid: Ctrl+W for the customer's movements.
    g->tableView()->setFocus();
    // With focus on the table the shortcut fires the customer-movements action again.
    QTest::keyClick(g->tableView(), Qt::Key_W, Qt::ControlModifier);
    // It logs the same row's code as the menu did.
    QCOMPARE(k.pencereler.cagrilar.last(), QStringLiteral("cariHareket:") + kod);
    // Copy: the focused cell's value, a picture column's its code.
    g->setFocusedColumn(QStringLiteral("grdAramaViewStokAdi"));
    // Copy takes the focused cell's text: here the stock name.
    k.w<QAction>("mmStokKoduKopyala")->trigger();
    // The clipboard holds the stock name of record 1.
    QCOMPARE(QGuiApplication::clipboard()->text(), g->rowSet().text(1, QStringLiteral("stok_adi")));
    // The picture column is shown so it can take the focus.
    g->setColumnVisible(QStringLiteral("grdAramaViewResim"), true);
    g->setFocusedColumn(QStringLiteral("grdAramaViewResim"));
    // Ctrl+C on the picture column copies its IMG value, not a picture.
    QTest::keyClick(g->tableView(), Qt::Key_C, Qt::ControlModifier);
    // The IMG value of record 1.
    QCOMPARE(QGuiApplication::clipboard()->text(), g->rowSet().text(1, QStringLiteral("IMG")));
}

void TestAramaSayfasi::rollereGoreMenu()
{
    {
        // Each installation sits in its own block and is destroyed before the next one is built.
        Kurulum bayi;
        // A dealer sees neither the Excel export nor the balances nor the stock movements.
        QVERIFY(!bayi.w<QAction>("mnItemArama_Excel")->isVisible());
        QVERIFY(!bayi.w<QAction>("mmSiparisBakiye")->isVisible());
        QVERIFY(!bayi.w<QAction>("mmSiparisBakiyeCari")->isVisible());
        QVERIFY(!bayi.w<QAction>("mmStokHareket")->isVisible());
        // A dealer's stock-movement action is also disabled.
        QVERIFY(!bayi.w<QAction>("mmStokHareket")->isEnabled());
    }
    {
        // A representative gets the balances and stock movements, but still no Excel export.
        Kurulum plasiyer(SirketVeritabani::Kurulum::Plasiyer, QStringLiteral("P01"));
        QVERIFY(!plasiyer.w<QAction>("mnItemArama_Excel")->isVisible());
        QVERIFY(plasiyer.w<QAction>("mmSiparisBakiye")->isVisible());
        QVERIFY(plasiyer.w<QAction>("mmSiparisBakiyeCari")->isVisible());
        QVERIFY(plasiyer.w<QAction>("mmStokHareket")->isVisible());
        // The stock-movement action is enabled too.
        QVERIFY(plasiyer.w<QAction>("mmStokHareket")->isEnabled());
    }
    {
        // MERKEZ logs in as a representative installation but has user type 2.
        Kurulum merkez(SirketVeritabani::Kurulum::Plasiyer, QStringLiteral("MERKEZ"));
        QCOMPARE(merkez.sirket.context().user().KullaniciTipi, 2);
        // Only that user type gets the Excel export.
        QVERIFY(merkez.w<QAction>("mnItemArama_Excel")->isVisible());
    }
}

void TestAramaSayfasi::excelAktar()
{
    // The export is offered to MERKEZ.
    Kurulum k(SirketVeritabani::Kurulum::Plasiyer, QStringLiteral("MERKEZ"));
    MessageRecorder mesajlar;
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    // The folder and the file are removed when the test ends.
    QTemporaryDir klasor;
    // The name given to the save dialog.
    const QString dosya = klasor.filePath(QStringLiteral("arama.xlsx"));
    ModalDriver surucu;
    // The save dialog is found by its object name.
    surucu.once(QStringLiteral("SaveDialogExcel"), [&](QDialog &d) {
        // selectFile fills the name in, as typing it would.
        static_cast<QFileDialog &>(d).selectFile(dosya);
        d.accept(); // QFileDialog::accept() checks the name as the OK button does
        return d.result();
    });
    // The action opens the save dialog, and the handler above answers it.
    k.w<QAction>("mnItemArama_Excel")->trigger();
    // A file of more than zero bytes was written at the chosen path.
    QVERIFY(QFileInfo(dosya).size() > 0);
}

void TestAramaSayfasi::bilgiPaneli()
{
    Kurulum k;
    MessageRecorder mesajlar;
    // The information panel is found by its object name.
    QGroupBox *panel = k.w<QGroupBox>("pnlIskonto");
    // Hidden until the settings turn on the price tab.
    QVERIFY(panel->isHidden());
    // Default settings with only FiyatSekmesi switched on.
    AnaPencereAyarlari ayar;
    ayar.FiyatSekmesi = true;
    k.sayfa->ayarlarUygula(ayar);
    // Applying the settings shows the panel.
    QVERIFY(!panel->isHidden());
    // F12 toggles it.
    k.sayfa->ackIskontoExecute();
    // The first F12 hides it and the second shows it again.
    QVERIFY(panel->isHidden());
    k.sayfa->ackIskontoExecute();
    QVERIFY(!panel->isHidden());

    // A ZİRVE product that has a note row.
    const QString notlu =
        k.deger(QStringLiteral("SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TBLSTOKBIL b ON b.STOK_KODU = s.STOK_KODU "
                               "WHERE s.WEB_GOSTER = 'E' AND s.MARKA = 'ZİRVE' ORDER BY s.STOK_ID LIMIT 1"))
            .toString();
    // The reference data must hold such a product.
    QVERIFY(!notlu.isEmpty());
    k.marka()->setCurrentText(QStringLiteral("ZİRVE"));
    k.sayfa->actBulExecute();
    Grid *g = k.grid();
    // After the search the panel shows the first row, then follows the focused row.
    auto kontrol = [&](int kayit) {
        // Read at the time of each call, so it follows the current result.
        const db::RowSet &rs = g->rowSet();
        // Prices and rates are shown through format::money, so the panel must show exactly that
        // text.
        QCOMPARE(k.w<QLineEdit>("numListeFiat")->text(), format::money(rs.real(kayit, QStringLiteral("LISTE_FIAT"))));
        QCOMPARE(k.w<QLineEdit>("numGenel1")->text(), format::money(rs.real(kayit, QStringLiteral("oran1"))));
        QCOMPARE(k.w<QLineEdit>("numSatir2")->text(), format::money(rs.real(kayit, QStringLiteral("ORAN5"))));
        QCOMPARE(k.w<QLineEdit>("numKdvNetMaliyet")->text(),
                 format::money(rs.real(kayit, QStringLiteral("KDVNETMALIYET"))));
        // A missing note row gives an invalid value, compared as an empty text.
        const QVariant bilgi = k.deger(QStringLiteral("select BILGI from TBLSTOKBIL WHERE STOK_KODU=:K"),
                                       {metin("K", rs.text(kayit, QStringLiteral("stok_kodu")))});
        // The memo shows the note of the record in question.
        QCOMPARE(k.w<QPlainTextEdit>("memBilgi")->toPlainText(), bilgi.toString());
    };
    // A search leaves the first record current.
    QCOMPARE(g->currentRecord(), 0);
    kontrol(0);
    // The product with a note, found among the results.
    const int r = k.satir(QStringLiteral("stok_kodu"), [&](const QVariant &v) { return v.toString() == notlu; });
    // Above 0, so the panel has to move away from the first row.
    QVERIFY(r > 0);
    // Moving the current record updates the panel.
    g->setCurrentRecord(r);
    kontrol(r);
    // The chosen product's note is not empty.
    QVERIFY(!k.w<QPlainTextEdit>("memBilgi")->toPlainText().isEmpty());
}

void TestAramaSayfasi::kolonDuzeniYenidenBaslamadaKalir()
{
    Kurulum k;
    MessageRecorder mesajlar;
    Grid *g = k.grid();
    // Brand shown and campaign price hidden by default.
    QVERIFY(g->isColumnVisible(QStringLiteral("grdAramaViewMarka")));
    QVERIFY(!g->isColumnVisible(QStringLiteral("grdAramaViewKampanyaFiyati")));
    ModalDriver surucu;
    // The layout window is answered by the handler below.
    surucu.once(QStringLiteral("TfrmKolonAyar"), [](QDialog &d) {
        auto &pencere = static_cast<TfrmKolonAyar &>(d);
        // The window's caption is checked first.
        if (pencere.windowTitle() != QLatin1String("Ayarlar"))
            QTest::qFail("caption", __FILE__, __LINE__);
        // The discount rows take their captions from the settings.
        findChildOrFail<QLineEdit>(&d, QStringLiteral("edtBaslik"))->setText(QStringLiteral("BENİM FİYATIM"));
        // A comma as the decimal sign: "1,25" is stored as 1.25.
        findChildOrFail<QLineEdit>(&d, QStringLiteral("numCarpan"))->setText(QStringLiteral("1,25"));
        // A click toggles a row: the brand from 1 to 0, the campaign price from 0 to 1.
        findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_marka"))->click();           // 1 -> 0
        findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_kampanya_fiyati"))->click(); // 0 -> 1
        // The first three discount rows set to 0 hide the panel's pnlGenel1 and pnlGenel2 groups.
        findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_isk1"))->setDeger(0);
        findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_isk2"))->setDeger(0);
        findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_isk3"))->setDeger(0);
        // Despite its name this button saves and closes the window.
        return testsupport::clickButton(d, QStringLiteral("btnSepeteEkle"));
    });
    // The menu action opens the layout window.
    k.w<QAction>("AlanAyarlar1")->trigger();
    // Exactly one window was opened.
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmKolonAyar")});
    // Applied at once: columns, the price column's caption, the information panel's groups.
    QVERIFY(!g->isColumnVisible(QStringLiteral("grdAramaViewMarka")));
    QVERIFY(g->isColumnVisible(QStringLiteral("grdAramaViewKampanyaFiyati")));
    QCOMPARE(g->columnCaption(QStringLiteral("grdAramaViewSizinFiat")), QStringLiteral("BENİM FİYATIM"));
    // pnlGenel1 and pnlGenel2 are hidden and pnlSatir1 stays shown.
    QVERIFY(k.w<QWidget>("pnlGenel1")->isHidden());
    QVERIFY(k.w<QWidget>("pnlGenel2")->isHidden());
    // pnlSatir1 is still shown.
    QVERIFY(!k.w<QWidget>("pnlSatir1")->isHidden());
    // The layout is saved on the customer's own master row.
    const db::RowSet satir =
        k.baglanti
            ->execute(QStringLiteral("SELECT kl_marka, kl_kampanya_fiyati, kl_isk1, kl_baslik, kl_carpan FROM "
                                     "tb_carisabit WHERE cari_kod = 'B0001'"))
            .first();
    // Brand 0 and campaign price 1.
    QCOMPARE(satir.integer(0, QStringLiteral("kl_marka")), 0);
    QCOMPARE(satir.integer(0, QStringLiteral("kl_kampanya_fiyati")), 1);
    // Multiplier and caption are stored exactly as entered.
    QCOMPARE(satir.real(0, QStringLiteral("kl_carpan")), 1.25);
    QCOMPARE(satir.text(0, QStringLiteral("kl_baslik")), QStringLiteral("BENİM FİYATIM"));

    // A restart: a new context and a new page read the layout again.
    k.sayfa.reset();
    // The page is already destroyed before the context it was built on is replaced.
    k.sirket.yeniContext();
    // Logs in again as B0001 on the new context.
    QVERIFY(k.sirket.girisYap(QStringLiteral("B0001"), QStringLiteral("1234")));
    // The frame is registered again on the new context.
    k.sirket.context().setAnaPencere(&k.cerceve);
    // The page is rebuilt the same way as at the first start.
    k.sayfaKur();
    // The new page has a new grid, so the pointer is read again.
    g = k.grid();
    QVERIFY(!g->isColumnVisible(QStringLiteral("grdAramaViewMarka")));
    QVERIFY(g->isColumnVisible(QStringLiteral("grdAramaViewKampanyaFiyati")));
    QCOMPARE(g->columnCaption(QStringLiteral("grdAramaViewSizinFiat")), QStringLiteral("BENİM FİYATIM"));
    // The layout read at start holds the brand row as 0.
    QCOMPARE(k.sayfa->kolonDuzeni().deger(QStringLiteral("kl_marka")), 0);
    // The window shows the saved values.
    surucu.once(QStringLiteral("TfrmKolonAyar"), [](QDialog &d) {
        // The brand row shows 0, an untouched row keeps 1, and the multiplier is shown with a
        // comma.
        if (findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_marka"))->deger() != 0 ||
            findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_stok_kodu"))->deger() != 1 ||
            findChildOrFail<QLineEdit>(&d, QStringLiteral("numCarpan"))->text() != QLatin1String("1,25"))
            QTest::qFail("the window does not show the saved layout", __FILE__, __LINE__);
        // Cancelled, so nothing is saved again.
        return testsupport::clickButton(d, QStringLiteral("btnIptal"));
    });
    // Called directly instead of through the menu action.
    k.sayfa->AlanAyarlar1Click();
}

void TestAramaSayfasi::kolonDuzeniDagiticiKilidi()
{
    Kurulum k;
    MessageRecorder mesajlar;
    // The distributor withholds the balance (2); a value outside 0..2 stands for the vehicle column.
    k.baglanti->execute(QStringLiteral(
        "UPDATE tb_carisabit SET kl_bakiye = 2, kl_stok_durumu = 1, kl_arac = 5 WHERE cari_kod = 'B0001'"));
    // StokDurum 3 shows all three stock-state columns; 2 shows the first two only.
    k.sirket.context().properties().StokDurum = 3;
    // Rereads the layout and the settings into the grid.
    k.sayfa->GetGridValues();
    Grid *g = k.grid();
    // The withheld balance (2) is hidden.
    QVERIFY(!g->isColumnVisible(QStringLiteral("grdAramaViewBakiye")));
    // The vehicle column, keyed 5, is still shown.
    QVERIFY(g->isColumnVisible(QStringLiteral("grdAramaViewArac")));
    QVERIFY(g->isColumnVisible(QStringLiteral("grdAramaViewStokDurumu")));
    QVERIFY(g->isColumnVisible(QStringLiteral("grdAramaViewStokDurumu1")));
    QVERIFY(g->isColumnVisible(QStringLiteral("grdAramaViewStokDurumu2")));
    // Lowered to 2, the third stock-state column goes.
    k.sirket.context().properties().StokDurum = 2;
    k.sayfa->GetGridValues();
    QVERIFY(g->isColumnVisible(QStringLiteral("grdAramaViewStokDurumu1")));
    // The third column is hidden at StokDurum 2.
    QVERIFY(!g->isColumnVisible(QStringLiteral("grdAramaViewStokDurumu2")));
    // The driver for the two windows below.
    ModalDriver surucu;
    // The window is checked while open, then saved.
    surucu.once(QStringLiteral("TfrmKolonAyar"), [](QDialog &d) {
        // The withheld row is not offered; saving keeps its 2.
        if (!findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_bakiye"))->isHidden())
            QTest::qFail("a withheld row is offered", __FILE__, __LINE__);
        // The window knows 0, 1 and 2 only: another value leaves the row as it was made.
        const KolonAyarSatiri *arac = findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_arac"));
        // The vehicle row keyed 5 is shown as 2.
        if (arac->isHidden() || arac->deger() != 2)
            QTest::qFail("a value outside 0..2 is not left at 2", __FILE__, __LINE__);
        // Saving writes the values back.
        return testsupport::clickButton(d, QStringLiteral("btnSepeteEkle"));
    });
    // Opens the layout window.
    k.sayfa->AlanAyarlar1Click();
    // The withheld 2 stays in the database after the save.
    QCOMPARE(k.deger(QStringLiteral("SELECT kl_bakiye FROM tb_carisabit WHERE cari_kod = 'B0001'")).toInt(), 2);
    // The 5 is saved as 2, the value the window showed.
    QCOMPARE(k.deger(QStringLiteral("SELECT kl_arac FROM tb_carisabit WHERE cari_kod = 'B0001'")).toInt(), 2);
    // The balance stays hidden.
    QVERIFY(!g->isColumnVisible(QStringLiteral("grdAramaViewBakiye")));

    // Without a master row every keyed column is hidden and the price column has no caption; the
    // window offers every row with the value 2.
    k.sirket.context().user().CariKodu = QStringLiteral("YOKBOYLE");
    // The layout is read for a customer code with no master row.
    k.sayfa->GetGridValues();
    // A keyed column such as the stock code is hidden.
    QVERIFY(!g->isColumnVisible(QStringLiteral("grdAramaViewstokkodu")));
    // The stock icon column has no key, so it stays shown.
    QVERIFY(g->isColumnVisible(QStringLiteral("grdAramaViewStokIcon")));
    // The price column has no caption.
    QCOMPARE(g->columnCaption(QStringLiteral("grdAramaViewSizinFiat")), QString());
    // The window is checked for every row, then cancelled.
    surucu.once(QStringLiteral("TfrmKolonAyar"), [](QDialog &d) {
        // Every row is shown and offered with 2.
        for (KolonAyarSatiri *satir : static_cast<TfrmKolonAyar &>(d).satirlar()) {
            if (satir->isHidden() || satir->deger() != 2)
                QTest::qFail("a row is not offered with 2", __FILE__, __LINE__);
        }
        return testsupport::clickButton(d, QStringLiteral("btnIptal"));
    });
    // Opens the window for the unknown customer.
    k.sayfa->AlanAyarlar1Click();
}

void TestAramaSayfasi::kolonDuzeniPlasiyer()
{
    Kurulum k(SirketVeritabani::Kurulum::Plasiyer, QStringLiteral("P01"));
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmKolonAyar"), [](QDialog &d) {
        // The shelf-code row set to 0 and saved.
        findChildOrFail<KolonAyarSatiri>(&d, QStringLiteral("st_rafkodu"))->setDeger(0);
        return testsupport::clickButton(d, QStringLiteral("btnSepeteEkle"));
    });
    // The layout window opens for the representative.
    k.sayfa->AlanAyarlar1Click();
    // The representative's layout lives on his own row; the customer's stays as it was.
    QCOMPARE(k.deger(QStringLiteral("SELECT kl_rafkodu FROM tb_plasiyer WHERE plasiyer_giris_kodu = 'P01'")).toInt(),
             0);
    // B0001's own row keeps its 1.
    QCOMPARE(k.deger(QStringLiteral("SELECT kl_rafkodu FROM tb_carisabit WHERE cari_kod = 'B0001'")).toInt(), 1);
    // The shelf-code column is hidden at once.
    QVERIFY(!k.grid()->isColumnVisible(QStringLiteral("grdAramaViewRafKodu")));
}

void TestAramaSayfasi::bayiYetkileriDuzendenSonra()
{
    // B0007 on terminal 2 may not see quantities; the layout shows the balance, the rights row
    // hides it again at the end of the start.
    Kurulum k(SirketVeritabani::Kurulum::Bayi, QStringLiteral("B0007"), 2);
    // B0007 has a rights row that hides quantities.
    QVERIFY(k.sirket.context().cariYetkileri.has_value());
    // miktarGoster is false for B0007.
    QVERIFY(!k.sirket.context().cariYetkileri->miktarGoster);
    // The layout alone would show the balance.
    QVERIFY(k.sayfa->kolonDuzeni().gorunur(QStringLiteral("kl_bakiye")));
    // After the start the balance is hidden by the rights.
    QVERIFY(!k.grid()->isColumnVisible(QStringLiteral("grdAramaViewBakiye")));
    // A save in the layout window applies the layout over the rights until the next start.
    k.sayfa->GetGridValues();
    // Rereading the layout shows the balance again.
    QVERIFY(k.grid()->isColumnVisible(QStringLiteral("grdAramaViewBakiye")));
    // A dealer without a rights row: the picture and equivalents columns follow the layout alone.
    Kurulum b1;
    // B0001 has no rights row, or one that lets pictures show.
    QVERIFY(!b1.sirket.context().cariYetkileri.has_value() || b1.sirket.context().cariYetkileri->resimGoster);
    // The picture column's visibility equals the layout's kl_resim value.
    QCOMPARE(b1.grid()->isColumnVisible(QStringLiteral("grdAramaViewResim")),
             b1.sayfa->kolonDuzeni().gorunur(QStringLiteral("kl_resim")));
}

void TestAramaSayfasi::basliklarAyarlardan()
{
    Kurulum k;
    // The properties are changed after the page is built, then applied again through
    // ekranAyarlariUygula.
    TProperties &p = k.sirket.context().properties();
    // The first stock-state caption.
    p.StokDurumCaption = QStringLiteral("MERKEZ");
    p.StokDurumCaption1 = QStringLiteral("ANKARA");
    // The first discount caption.
    p.IskKolon1 = QStringLiteral("BAYİ %");
    p.IskKolon5 = QStringLiteral("KAMP %");
    // One picture for both equivalents values, with the legend's third panel shown.
    p.MuadilVarYok = false;
    // The captions and panels are reapplied from the properties.
    k.sayfa->ekranAyarlariUygula();
    Grid *g = k.grid();
    // The stock-state caption also names the first balance column.
    QCOMPARE(g->columnCaption(QStringLiteral("grdAramaViewStokDurumu")), QStringLiteral("MERKEZ"));
    QCOMPARE(g->columnCaption(QStringLiteral("grdAramaViewBakiye")), QStringLiteral("MERKEZ"));
    // The second caption names the second balance column.
    QCOMPARE(g->columnCaption(QStringLiteral("grdAramaViewBakiye1")), QStringLiteral("ANKARA"));
    // The first discount caption names both the Isk1 column and the panel label lblGenel1.
    QCOMPARE(g->columnCaption(QStringLiteral("grdAramaViewIsk1")), QStringLiteral("BAYİ %"));
    QCOMPARE(k.w<QLabel>("lblGenel1")->text(), QStringLiteral("BAYİ %"));
    // IskKolon5 names the panel label lblSatir2.
    QCOMPARE(k.w<QLabel>("lblSatir2")->text(), QStringLiteral("KAMP %"));
    // One equivalents picture for both values; the legend's third panel instead of the first two.
    QVERIFY(!k.w<QWidget>("pnlMuadilT")->isHidden());
    // The other two legend panels are hidden.
    QVERIFY(k.w<QWidget>("pnlMuadilK")->isHidden());
    QVERIFY(k.w<QWidget>("pnlMuadilY")->isHidden());
    // The equivalents column, whose icons are compared below.
    const GridColumn *muadil = g->column(QStringLiteral("grdAramaViewmuadil"));
    // Renders the icon for a value at 16x16 and returns it as an image.
    auto resim = [muadil](const char *kod) {
        return muadil->icons.value(QString::fromLatin1(kod)).pixmap(16, 16).toImage();
    };
    // With MuadilVarYok false, values 1 and 2 draw the same picture.
    QCOMPARE(resim("1"), resim("2"));
    // Switched on and applied again.
    p.MuadilVarYok = true;
    k.sayfa->ekranAyarlariUygula();
    // With it on, the two values draw different pictures.
    QVERIFY(resim("1") != resim("2"));
}

// Creates the application object and runs every private slot in order; the moc file is included
// because the test class is declared in this .cpp.
QTEST_MAIN(TestAramaSayfasi)
#include "tst_aramasayfasi.moc"
