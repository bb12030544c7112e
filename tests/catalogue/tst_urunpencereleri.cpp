/*
 * Drives the catalogue's per-product dialogs end to end against a company test database, checking
 * their widgets, the rows they show and the rows they write back. Each test builds an Ortam, which
 * logs in, shows the search page and registers the page, a recording basket and the product-window
 * object as context services. Most tests then pick real products with SQL and open a window
 * through the search grid or a direct call; a ModalDriver handler inspects and closes the modal
 * dialog while it is open. A handler has to be queued with once() before the call that opens its
 * dialog, and opened() afterwards proves the dialog really appeared. A MessageRecorder collects
 * message boxes and supplies queued yes/no answers, and results are read back through the Ortam's
 * own connection.
 */
#include "app/cerceve/hizmet/katalog.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/core/utilities.h"
#include "catalogue/aramasayfasi.h"
#include "catalogue/muadil.h"
#include "catalogue/resim.h"
#include "catalogue/stokhareket.h"
#include "catalogue/tamamlayici.h"
#include "catalogue/urunpencereleri.h"
#include "db/clock.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "platform/format.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

// The catalogue's windows for one product, driven by their names: the picture window (with damaged
// files), the equivalents window and its editor, the movement windows, the complementary groups and
// their editor; opened through the real search grid where the program opens them from it.

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

namespace {

// Builds a named text input parameter for the SQL helpers. The name is the placeholder without its
// colon, so metin("K", kod) binds :K.
db::Param metin(const char *ad, const QVariant &deger)
{
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input, deger};
}

// A dealer logged in, the search page and the catalogue's windows as the module registers them.
struct Ortam
{
    // Members are built in declaration order, so sirket exists before the body runs. The body logs
    // in either as dealer B0001 or, for the representative setup, as P01, who then loads customer
    // B0001. Next come the test's connection, the main frame on the search tab and the recording
    // basket service. Then the page and the window object are created and registered, and the
    // page's four setup calls run once it is shown at a fixed size.
    explicit Ortam(SirketVeritabani::Kurulum tur = SirketVeritabani::Kurulum::Bayi) : sirket(tur)
    {
        const bool plasiyer = tur == SirketVeritabani::Kurulum::Plasiyer;
        if (!sirket.girisYap(plasiyer ? QStringLiteral("P01") : QStringLiteral("B0001"), QStringLiteral("1234")))
            QTest::qFail("login failed", __FILE__, __LINE__);
        AppContext &c = sirket.context();
        if (plasiyer)
            MusteriYukle(c, QStringLiteral("B0001"), 1); // a representative works for a chosen customer
        else
            sirket.dataModul().YetkiYukle(c.user().CariKodu, 1);
        // The test's own connection is used by sorgu, deger and the direct writes. The windows are
        // handed dbSirket() from the data module instead.
        baglanti = sirket.baglan();
        cerceve.kur(c);
        cerceve.sayfaGoster(QStringLiteral("tabArama"));
        c.hizmetler().sun<SepetHizmeti>(&sepet);
        sayfa = std::make_unique<TAramaSayfasi>(c);
        // The callback lets the window object start a search on the page without holding the page
        // itself. It captures this, so it is only usable while this Ortam lives.
        pencereler = std::make_unique<KatalogUrunPencereleri>(
            c, c.dataModul().dbSirket(), [this](const QString &liste) { sayfa->tamamlayiciIleAra(liste); });
        c.hizmetler().sun<UrunPencereleriHizmeti>(pencereler.get());
        c.hizmetler().sun<KatalogHizmeti>(sayfa.get());
        sayfa->resize(1400, 800);
        sayfa->show();
        sayfa->ekranAyarlariUygula();
        sayfa->girisSonrasiYukle();
        sayfa->firmaEkranUyarla();
        sayfa->baslangicBitti();
    }
    // A destructor body runs before any member is destroyed. Clearing both registrations here
    // means the context never points at the page or window object while unique_ptr members tear
    // them down.
    ~Ortam()
    {
        sirket.context().hizmetler().sun<UrunPencereleriHizmeti>(nullptr);
        sirket.context().hizmetler().sun<KatalogHizmeti>(nullptr);
    }

    // Runs one statement and keeps only the first result set it returns.
    db::RowSet sorgu(const QString &sql, const db::Params &p = {}) { return baglanti->execute(sql, p).first(); }
    QVariant deger(const QString &sql, const db::Params &p = {})
    {
        const db::RowSet rs = sorgu(sql, p);
        // With no rows the result is an invalid QVariant, which converts to an empty string or 0
        // in the callers.
        return rs.isEmpty() ? QVariant() : rs.at(0, 0);
    }
    db::Connection &dbSirket() { return sirket.context().dataModul().dbSirket(); }
    Grid *grid() { return sayfa->grdArama(); }
    // Searches for the text and makes the row with that stock code current; its record.
    int ara(const QString &metinDegeri, const QString &stokKodu)
    {
        // Filling the quick-search edit and calling actBulExecute runs the page's normal search.
        // The text can match several products, so the loop compares stok_kodu record by record to
        // find the wanted one.
        findChildOrFail<QLineEdit>(sayfa.get(), QStringLiteral("edtHizliArama"))->setText(metinDegeri);
        sayfa->actBulExecute();
        for (int r = 0; r < grid()->rowCount(); ++r) {
            if (grid()->rowSet().text(r, QStringLiteral("stok_kodu")) == stokKodu) {
                grid()->setCurrentRecord(r);
                return r;
            }
        }
        // -1 when the code is not among the results; every caller asserts a non-negative record.
        return -1;
    }
    // Opens a search-grid cell the way a double-click does. The column is made visible first so it
    // has a view index. The record is mapped to its view row with rowOfRecord, because view rows
    // and records are numbered apart. The signal is then emitted directly instead of simulating a
    // mouse event.
    void ciftTikla(int kayit, const char *kolon)
    {
        Grid *g = grid();
        g->setColumnVisible(QString::fromLatin1(kolon), true);
        const QModelIndex i =
            g->model()->index(g->model()->rowOfRecord(kayit), g->model()->columnIndex(QString::fromLatin1(kolon)));
        g->tableView()->scrollTo(i);
        Q_EMIT g->tableView()->doubleClicked(i);
    }

    // Declaration order is also construction order: sirket comes before everything that uses its
    // context, and pencereler comes after sayfa. Destruction runs in reverse, so pencereler, whose
    // callback reaches sayfa, goes first.
    SirketVeritabani sirket;
    std::unique_ptr<db::Connection> baglanti;
    testsupport::AnaPencereKaydi cerceve;
    testsupport::KayitSepet sepet;
    std::unique_ptr<TAramaSayfasi> sayfa;
    std::unique_ptr<KatalogUrunPencereleri> pencereler;
};

// Tab captions in tab order, so a whole tab bar can be compared in one QCOMPARE.
QStringList sekmeBasliklari(QTabWidget *t)
{
    QStringList b;
    for (int i = 0; i < t->count(); ++i)
        b << t->tabText(i);
    return b;
}

// Bytes of a sample PNG from the resources, or an empty array if it cannot be opened. An empty
// array would turn the PNG-based rows of bozukResim into empty files.
QByteArray pngDosyasi()
{
    QFile f(QStringLiteral(":/companydb/resimler/paket_on.png"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each private slot is one test case. A slot ending in _data supplies rows for the slot of the
// same name, which QtTest then runs once per row.
class TestUrunPencereleri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resimSekmeleri();
    void bozukResim_data();
    void bozukResim();
    void resimArasindaAdim();
    void resimKisayoluResimsizUrun();
    void muadilMiktarKurali_data();
    void muadilMiktarKurali();
    void muadilPenceresindenSepete();
    void buyukMuadilGrubu();
    void muadilEditoru();
    void cariStokHareket();
    void tumStokHareketOncekiKod();
    void tamamlayiciListesi_data();
    void tamamlayiciListesi();
    void tamamlayiciAramasi();
    void tamamlayiciEditoru();
    void oemNumaralari();
};

void TestUrunPencereleri::resimSekmeleri()
{
    Ortam o;
    MessageRecorder mesajlar;
    // The first product with a picture has two more attachments (a front and a side view).
    const QString kod = o.deger(QStringLiteral("SELECT KOD FROM TB_STOKEVRAK ORDER BY EVRAK_ID LIMIT 1")).toString();
    QVERIFY(!kod.isEmpty());
    ModalDriver surucu;
    bool goruldu = false;
    // The handler runs once, while the modal dialog opened by resimGoster below is showing. Its
    // return value is what the handler hands back for closing the dialog.
    surucu.once(QStringLiteral("TfrmResim"), [&](QDialog &w) -> int {
        int sonuc = QDialog::Rejected;
        // QCOMPARE and QVERIFY return from the enclosing function on failure, which only works in
        // a void function. The inner lambda takes that return, so the outer handler still returns
        // sonuc, Rejected unless Tamam was reached.
        [&] {
            goruldu = true;
            QCOMPARE(w.windowTitle(), QStringLiteral("Stok Resim"));
            QCOMPARE(findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKod"))->text(), kod);
            QCOMPARE(findChildOrFail<QLineEdit>(&w, QStringLiteral("edtIsim"))->text(), QStringLiteral("AD"));
            auto *sekmeler = findChildOrFail<QTabWidget>(&w, QStringLiteral("pageResim"));
            QCOMPARE(sekmeBasliklari(sekmeler),
                     (QStringList{QStringLiteral("Resim 1"), QStringLiteral("Resim 2"), QStringLiteral("Resim 3")}));
            for (int n = 1; n <= 3; ++n) {
                // Each tab page is named PageN and holds a label ImageN, numbered from 1. Every
                // one of the three must carry a decoded pixmap.
                auto *sayfa = findChildOrFail<QWidget>(&w, QStringLiteral("Page%1").arg(n));
                auto *image = findChildOrFail<QLabel>(sayfa, QStringLiteral("Image%1").arg(n));
                QVERIFY2(!image->pixmap().isNull(), qPrintable(image->objectName()));
            }
            QCOMPARE(sekmeler->currentIndex(), 0);
            // Opened for one product: nothing to step through.
            QVERIFY(!findChildOrFail<QPushButton>(&w, QStringLiteral("btnIleri"))->isVisible());
            QVERIFY(!findChildOrFail<QPushButton>(&w, QStringLiteral("btnGeri"))->isVisible());
            // A click switches a picture between fitting the tab and its natural size.
            auto *image = findChildOrFail<QLabel>(&w, QStringLiteral("Image1"));
            QVERIFY(image->hasScaledContents());
            QTest::mouseClick(image, Qt::LeftButton);
            QVERIFY(!image->hasScaledContents());
            QTest::mouseClick(image, Qt::LeftButton);
            QVERIFY(image->hasScaledContents());
            sonuc = clickButton(w, QStringLiteral("btnTamam"));
        }();
        return sonuc;
    });
    // Opened with no grid and index -1, the single-product case that the hidden step buttons above
    // check.
    o.pencereler->resimGoster(kod, QStringLiteral("AD"), nullptr, -1);
    // goruldu proves the handler ran at all. Without it, a call that never opened the dialog would
    // pass every check.
    QVERIFY(goruldu);
    // A product whose pictures all read correctly must raise no message box.
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestUrunPencereleri::bozukResim_data()
{
    // Columns: the attachment's file name, its raw bytes, and whether the broken tab is expected
    // to show the unreadable-picture note.
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QByteArray>("icerik");
    QTest::addColumn<bool>("not_");
    const QByteArray png = pngDosyasi();
    // A third of a valid PNG, a truncated file whose decoding fails.
    QTest::newRow("yarim kalmis png") << "X.PNG" << png.left(png.size() / 3) << true;
    QTest::newRow("resim olmayan jpg") << "X.JPG" << QByteArray("bu bir resim degil, bir metin dosyasi") << true;
    QTest::newRow("bos bmp") << "X.bmp" << QByteArray() << true;
    // Valid PNG bytes under a JPG name still count as broken here and get the note.
    QTest::newRow("jpg uzantili png") << "X.JPG" << png << true;
    QTest::newRow("jpeg uzantisi") << "X.jpeg" << png << false; // "PEG": an empty tab, no note
    // A PDF header yields a tab with neither a picture nor the note.
    QTest::newRow("pdf") << "X.PDF" << QByteArray("%PDF-1.4") << false;
}

void TestUrunPencereleri::bozukResim()
{
    QFETCH(QString, dosya);
    QFETCH(QByteArray, icerik);
    QFETCH(bool, not_);
    Ortam o;
    MessageRecorder mesajlar;
    // The test expects exactly two tabs for this product, from the two attachment rows inserted
    // below.
    const QString kod =
        o.deger(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE RESIM_ID = 0 ORDER BY STOK_ID LIMIT 1"))
            .toString();
    // The broken attachment is inserted first and is checked as Image1. The blob parameter carries
    // the raw bytes unchanged, including the empty array.
    o.baglanti->execute(
        QStringLiteral("INSERT INTO TB_STOKEVRAK (KOD, DOSYAADI, BILGI) VALUES (:K, :D, :B)"),
        {metin("K", kod), metin("D", dosya), {QStringLiteral("B"), db::Type::Blob, db::Direction::Input, icerik}});
    // A good picture after the damaged one still shows.
    o.baglanti->execute(QStringLiteral("INSERT INTO TB_STOKEVRAK (KOD, DOSYAADI, BILGI) VALUES (:K, 'Y.PNG', :B)"),
                        {metin("K", kod), {QStringLiteral("B"), db::Type::Blob, db::Direction::Input, pngDosyasi()}});
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmResim"), [&](QDialog &w) -> int {
        int sonuc = QDialog::Rejected;
        [&] {
            auto *sekmeler = findChildOrFail<QTabWidget>(&w, QStringLiteral("pageResim"));
            QCOMPARE(sekmeler->count(), 2);
            auto *bozuk = findChildOrFail<QLabel>(&w, QStringLiteral("Image1"));
            QVERIFY(bozuk->pixmap().isNull());
            // The note's presence must match the not_ column: true for the PNG, JPG and BMP rows,
            // false for the .jpeg and .pdf rows.
            QCOMPARE(bozuk->text().contains(QStringLiteral("Resim okunamadı")), not_);
            QVERIFY(!findChildOrFail<QLabel>(&w, QStringLiteral("Image2"))->pixmap().isNull());
            QTest::mouseClick(bozuk, Qt::LeftButton); // nothing to switch
            sonuc = clickButton(w, QStringLiteral("btnTamam"));
        }();
        return sonuc;
    });
    o.pencereler->resimGoster(kod, QString(), nullptr, -1);
    QVERIFY(mesajlar.messages().isEmpty());
    // A broken file shows only inside its tab. Neither a message box nor a recorded system error
    // may appear.
    QVERIFY(mesajlar.systemErrors().isEmpty());
}

void TestUrunPencereleri::resimArasindaAdim()
{
    Ortam o;
    MessageRecorder mesajlar;
    // The search lists the products with further pictures beside others of their supplier.
    const QString kod = o.deger(QStringLiteral("SELECT KOD FROM TB_STOKEVRAK ORDER BY EVRAK_ID LIMIT 1")).toString();
    // kayit is the product's record in the search results. It also sets how many Geri clicks are
    // needed to reach record 0.
    const int kayit = o.ara(kod, kod);
    QVERIFY(kayit >= 0);
    QVERIFY(o.grid()->rowCount() >= 1);
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmResim"), [&](QDialog &w) -> int {
        int sonuc = QDialog::Rejected;
        [&] {
            const db::RowSet &rs = o.grid()->rowSet();
            auto *sekmeler = findChildOrFail<QTabWidget>(&w, QStringLiteral("pageResim"));
            auto *edtKod = findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKod"));
            auto *ileri = findChildOrFail<QPushButton>(&w, QStringLiteral("btnIleri"));
            auto *geri = findChildOrFail<QPushButton>(&w, QStringLiteral("btnGeri"));
            // Opened from the grid, both step buttons are visible. The product starts with the
            // three tabs seen in resimSekmeleri.
            QVERIFY(ileri->isVisible() && geri->isVisible());
            QCOMPARE(sekmeler->count(), 3);
            // Back to the first row, and past it: it stays there.
            for (int i = 0; i <= kayit; ++i)
                QTest::mouseClick(geri, Qt::LeftButton);
            QCOMPARE(edtKod->text(), rs.text(0, QStringLiteral("stok_kodu")));
            // Forward to the last row and past it; each product's tabs replace the last one's.
            for (int i = 0; i < rs.rowCount() + 1; ++i) {
                QTest::mouseClick(ileri, Qt::LeftButton);
                const int r = qMin(i + 1, rs.rowCount() - 1);
                QCOMPARE(edtKod->text(), rs.text(r, QStringLiteral("stok_kodu")));
                QCOMPARE(findChildOrFail<QLineEdit>(&w, QStringLiteral("edtIsim"))->text(),
                         rs.text(r, QStringLiteral("stok_adi")));
                // The expected tab count for each product comes from the database. The ImageN
                // label count must equal it, so the previous product's labels were removed, not
                // kept beside the new ones.
                const int beklenen = o.deger(QStringLiteral("SELECT count(*) FROM TBLEVRAK WHERE KOD = :K"),
                                             {metin("K", edtKod->text())})
                                         .toInt();
                QCOMPARE(sekmeler->count(), beklenen);
                QCOMPARE(w.findChildren<QLabel *>(QRegularExpression(QStringLiteral("^Image\\d+$"))).size(), beklenen);
            }
            sonuc = clickButton(w, QStringLiteral("btnTamam"));
        }();
        return sonuc;
    });
    // Opening from the picture column ties the window to the search grid, which is what lets Ileri
    // and Geri walk its rows.
    o.ciftTikla(kayit, "grdAramaViewResim");
    // Exactly one dialog opened: stepping changes the open window's content instead of opening new
    // windows.
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmResim")});
}

void TestUrunPencereleri::resimKisayoluResimsizUrun()
{
    Ortam o;
    MessageRecorder mesajlar;
    const QString resimsiz =
        o.deger(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE RESIM_ID = 0 AND WEB_GOSTER = 'E' "
                               "ORDER BY STOK_ID LIMIT 1"))
            .toString();
    // The product without a picture must be the current search row when the shortcut runs.
    QVERIFY(o.ara(resimsiz, resimsiz) >= 0);
    ModalDriver surucu;
    o.sayfa->ackResimExecute(); // no picture: no window
    QVERIFY(surucu.opened().isEmpty());
    // A product with a picture is made current next, so the refusal on the basket page can only
    // come from the page check.
    const QString resimli =
        o.deger(QStringLiteral("SELECT KOD FROM TB_STOKEVRAK ORDER BY EVRAK_ID LIMIT 1")).toString();
    QVERIFY(o.ara(resimli, resimli) >= 0);
    // Another page showing: the key is not the search's.
    o.cerceve.sayfaGoster(QStringLiteral("tabSepet"));
    o.sayfa->ackResimExecute();
    QVERIFY(surucu.opened().isEmpty());
    o.cerceve.sayfaGoster(QStringLiteral("tabArama"));
    // Only after returning to the search tab does the shortcut open the window, which the handler
    // closes with Tamam.
    surucu.once(QStringLiteral("TfrmResim"), [](QDialog &w) { return clickButton(w, QStringLiteral("btnTamam")); });
    o.sayfa->ackResimExecute();
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmResim")});
}

void TestUrunPencereleri::muadilMiktarKurali_data()
{
    QTest::addColumn<qint64>("miktar");
    QTest::addColumn<qint64>("minimum");
    QTest::addColumn<int>("sonuc");
    // The enum values are stored as ints so the data rows can hold them and the test can compare
    // them.
    const int eklendi = int(MuadilHizmeti::Ekleme::Eklendi);
    const int katDegil = int(MuadilHizmeti::Ekleme::KatDegil);
    const int eksik = int(MuadilHizmeti::Ekleme::Eksik);
    // 12 is not a multiple of 5 (12 mod 5 is 2), 10 is twice 5, and 0 is refused as missing before
    // any multiple check.
    QTest::newRow("12 / 5") << qint64(12) << qint64(5) << katDegil;
    QTest::newRow("10 / 5") << qint64(10) << qint64(5) << eklendi;
    QTest::newRow("0 / 5") << qint64(0) << qint64(5) << eksik;
    QTest::newRow("1 / 1") << qint64(1) << qint64(1) << eklendi;
    QTest::newRow("3 / 0") << qint64(3) << qint64(0) << eklendi; // no minimum: no multiple
    // A zero quantity is missing even when no minimum applies.
    QTest::newRow("0 / 0") << qint64(0) << qint64(0) << eksik;
}

void TestUrunPencereleri::muadilMiktarKurali()
{
    QFETCH(qint64, miktar);
    QFETCH(qint64, minimum);
    QFETCH(int, sonuc);
    // miktarDenetle is checked alone, with no window or database, by the integer value of the
    // result it returns.
    QCOMPARE(int(MuadilHizmeti::miktarDenetle(miktar, minimum)), sonuc);
}

void TestUrunPencereleri::muadilPenceresindenSepete()
{
    Ortam o;
    MessageRecorder mesajlar;
    o.sirket.context().properties().MuadilUygulama = true;
    // A group of products the dealer sees, one of which is ordered in multiples of more than one.
    const db::RowSet aday = o.sorgu(QStringLiteral(
        "SELECT s.STOK_KODU, s.MUADILID, s.BR1_PAYDA FROM TB_STOKSABIT s WHERE s.MUADILID > 0 AND s.BR1_PAYDA > 1 "
        "AND s.WEB_GOSTER = 'E' AND (SELECT count(*) FROM TB_STOKSABIT m WHERE m.MUADILID = s.MUADILID AND "
        "m.WEB_GOSTER = 'E') >= 2 ORDER BY s.STOK_ID LIMIT 1"));
    QCOMPARE(aday.rowCount(), 1);
    const QString kod = aday.text(0, QStringLiteral("STOK_KODU"));
    const qint64 grup = aday.integer(0, QStringLiteral("MUADILID"));
    const int minimum = int(aday.integer(0, QStringLiteral("BR1_PAYDA")));
    // The group's visible codes in code order. The dialog's list is sorted before it is compared
    // with this one.
    const QStringList grupKodlari = [&] {
        QStringList k;
        const db::RowSet rs = o.sorgu(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MUADILID = :G AND "
                                                     "WEB_GOSTER = 'E' ORDER BY STOK_KODU"),
                                      {{QStringLiteral("G"), db::Type::Integer, db::Direction::Input, grup}});
        for (int r = 0; r < rs.rowCount(); ++r)
            k << rs.text(r, 0);
        return k;
    }();
    const int kayit = o.ara(kod, kod);
    QVERIFY(kayit >= 0);
    // The search row marks the product as having equivalents with a positive muadil value.
    QVERIFY(o.grid()->rowSet().integer(kayit, QStringLiteral("muadil")) > 0);
    // The quantity already in the dealer's basket for this code, so the final check can add 2 ×
    // minimum to it.
    const double oncekiMiktar =
        o.deger(QStringLiteral("SELECT ifnull(sum(miktar), 0) FROM tb_sepet WHERE cari_kodu = 'B0001' AND "
                               "stok_kodu = :K"),
                {metin("K", kod)})
            .toDouble();

    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmMuadilSiparis"), [&](QDialog &w) -> int {
        int sonuc = QDialog::Rejected;
        [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral("Muadil"));
            auto *t = findChildOrFail<QTableView>(&w, QStringLiteral("grdMuadilView"));
            const QAbstractItemModel *m = t->model();
            QStringList kodlar;
            int satir = -1;
            for (int r = 0; r < m->rowCount(); ++r) {
                // Codes are gathered in view order and the product's own row is remembered. kodlar
                // is sorted afterwards because only the set of codes is compared.
                kodlar << m->index(r, TfrmMuadilSiparis::StokKodu).data().toString();
                if (kodlar.last() == kod)
                    satir = r;
            }
            kodlar.sort();
            QCOMPARE(kodlar, grupKodlari);
            QVERIFY(satir >= 0);
            // The minimum order quantity comes from the cell's UserRole, the raw number behind its
            // displayed text.
            QCOMPARE(m->index(satir, TfrmMuadilSiparis::MinSiparis).data(Qt::UserRole).toInt(), minimum);
            // The balance cells are green when in stock, red otherwise.
            for (int r = 0; r < m->rowCount(); ++r) {
                const QModelIndex b = m->index(r, TfrmMuadilSiparis::Bakiye);
                // UserRole holds the raw balance. A balance above 0 expects the first colour; 0 or
                // below expects the second.
                QCOMPARE(b.data(Qt::BackgroundRole).value<QBrush>().color(),
                         b.data(Qt::UserRole).toDouble() > 0 ? QColor(121, 255, 121) : QColor(255, 91, 91));
            }
            // The balance column follows the search grid.
            QCOMPARE(t->isColumnHidden(TfrmMuadilSiparis::Bakiye),
                     !o.sayfa->sutunGorunur(QStringLiteral("grdAramaViewBakiye")));
            QCOMPARE(m->headerData(TfrmMuadilSiparis::Bakiye, Qt::Horizontal).toString(),
                     o.sayfa->sutunBasligi(QStringLiteral("grdAramaViewBakiye")));
            const QModelIndex miktarHucresi = m->index(satir, TfrmMuadilSiparis::Miktar);
            // Each row starts with quantity 0.
            QCOMPARE(miktarHucresi.data(Qt::EditRole).toInt(), 0);
            // Clicks the centre of the add cell on the product's row, the same place a dealer
            // would click.
            const auto ekle = [&] {
                QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                                  t->visualRect(m->index(satir, TfrmMuadilSiparis::Ekle)).center());
            };
            // The quantity as the dealer types it: the cell entered opens its spin box.
            const auto yaz = [&](int adet) {
                // Making the quantity cell current is what places its spin box. indexWidget then
                // hands it back so the value can be set without typing.
                t->setCurrentIndex(miktarHucresi);
                auto *kutu = qobject_cast<QSpinBox *>(t->indexWidget(miktarHucresi));
                QVERIFY(kutu);
                kutu->setValue(adet);
            };
            // 0: refused without a message.
            ekle();
            QVERIFY(mesajlar.messages().isEmpty());
            QVERIFY(w.isVisible());
            QCOMPARE(t->currentIndex(), miktarHucresi); // back to the quantity
            // Not a multiple of the minimum: the message, the quantity cell focused.
            yaz(minimum + 1);
            ekle();
            QCOMPARE(mesajlar.texts(),
                     QStringList{QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")});
            QCOMPARE(mesajlar.last().kind, 1);
            QCOMPARE(t->currentIndex().column(), int(TfrmMuadilSiparis::Miktar));
            QVERIFY(qobject_cast<QSpinBox *>(t->indexWidget(miktarHucresi)));
            QVERIFY(w.isVisible());
            // A multiple: into the basket, the window closes.
            yaz(minimum * 2);
            ekle();
            sonuc = w.result();
        }();
        return sonuc;
    });
    o.ciftTikla(kayit, "grdAramaViewmuadil");
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmMuadilSiparis")});
    // Whether or not the code was already in the basket, one row must remain, its quantity raised
    // by 2 × minimum. For example, 3 before with minimum 5 gives 13.
    const db::RowSet satir = o.sorgu(QStringLiteral("SELECT miktar, kayit_id, plasiyermi, terminal_no FROM tb_sepet "
                                                    "WHERE cari_kodu = 'B0001' AND stok_kodu = :K"),
                                     {metin("K", kod)});
    QCOMPARE(satir.rowCount(), 1);
    QCOMPARE(satir.real(0, QStringLiteral("miktar")), oncekiMiktar + minimum * 2);
    QCOMPARE(satir.text(0, QStringLiteral("kayit_id")), QStringLiteral("B0001"));
    QCOMPARE(satir.text(0, QStringLiteral("plasiyermi")), QStringLiteral("H"));
    QCOMPARE(satir.integer(0, QStringLiteral("terminal_no")), qint64(1));

    // An empty group: an empty grid, and the add button has no row.
    TfrmMuadilSiparis bos(o.sirket.context(), o.dbSirket());
    bos.fMuadilID = QStringLiteral("0");
    bos.FormShow();
    QCOMPARE(bos.satirSayisi(), 0);
    bos.grdMuadilViewColumnEklePropertiesButtonClick();
}

// A large group: a quantity typed far down adds, a row never touched is refused, the add cell
// answers the keyboard as a click, and a new fill starts from zero.
void TestUrunPencereleri::buyukMuadilGrubu()
{
    Ortam o;
    // Moves the first 80 visible products into one new group number, so the dialog's grid needs
    // scrolling.
    o.baglanti->execute(
        QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = 777001 WHERE STOK_ID IN (SELECT STOK_ID FROM "
                       "TB_STOKSABIT WHERE WEB_GOSTER = 'E' ORDER BY STOK_ID LIMIT 80)"));
    MessageRecorder mesajlar;
    // Shown non-modally and waited on until exposed, so visualRect and mouse clicks hit real
    // on-screen cells.
    TfrmMuadilSiparis w(o.sirket.context(), o.dbSirket());
    w.fMuadilID = QStringLiteral("777001");
    w.resize(900, 400);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTableView *t = w.grdMuadilView;
    const QAbstractItemModel *m = t->model();
    QCOMPARE(m->rowCount(), 80);
    const int son = m->rowCount() - 1;
    // Scrolling brings the last row into the viewport; a click on an off-screen cell would miss
    // it.
    t->scrollToBottom();
    const QString kod = m->index(son, TfrmMuadilSiparis::StokKodu).data().toString();
    const int minimum = m->index(son, TfrmMuadilSiparis::MinSiparis).data(Qt::UserRole).toInt();
    // A quantity typed far down: its cell opens its spin box there.
    const QModelIndex miktarHucresi = m->index(son, TfrmMuadilSiparis::Miktar);
    // The click makes the quantity cell current, which places its spin box. keyClicks then types
    // the minimum as digits into it.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(miktarHucresi).center());
    auto *miktar = qobject_cast<QSpinBox *>(t->indexWidget(miktarHucresi));
    QVERIFY(miktar);
    QTest::keyClicks(miktar, QString::number(minimum));
    // w.miktar reads the quantity the window holds for that row.
    QCOMPARE(w.miktar(son), qint64(minimum));
    // A row between never touched: its quantity is nothing, so its add is refused without a message.
    QCOMPARE(w.miktar(40), qint64(0));
    // The dealer's basket is emptied, so any row written by the refused add would show as a count
    // above 0.
    o.baglanti->execute(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu = 'B0001'"));
    // Enter on the add cell adds as a click does.
    t->setCurrentIndex(m->index(40, TfrmMuadilSiparis::Ekle));
    // Space on the current add cell acts as the click. With quantity 0 it must add nothing and
    // show no message. The window stays open, and the current cell moves to that row's quantity.
    QTest::keyClick(t, Qt::Key_Space);
    QVERIFY(mesajlar.messages().isEmpty());
    QVERIFY(w.isVisible());
    QCOMPARE(t->currentIndex(), m->index(40, TfrmMuadilSiparis::Miktar));
    QCOMPARE(o.deger(QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu = 'B0001'")).toInt(), 0);
    t->scrollToBottom();
    // A click on the last row's add cell writes exactly the typed minimum to the basket.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {},
                      t->visualRect(m->index(son, TfrmMuadilSiparis::Ekle)).center());
    QVERIFY(mesajlar.messages().isEmpty());
    QCOMPARE(o.deger(QStringLiteral("SELECT miktar FROM tb_sepet WHERE cari_kodu = 'B0001' AND stok_kodu = :K"),
                     {metin("K", kod)})
                 .toDouble(),
             double(minimum));
    // Filled again: every quantity back to zero.
    w.FormShow();
    QCOMPARE(w.miktar(son), qint64(0));
    // Both the quantity the window holds and the cell's displayed text are reset.
    QCOMPARE(m->index(son, TfrmMuadilSiparis::Miktar).data().toString(), QStringLiteral("0"));
}

void TestUrunPencereleri::muadilEditoru()
{
    Ortam o;
    MessageRecorder mesajlar;
    // The highest group number is 41: the next group is 42.
    o.baglanti->execute(QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = 0 WHERE MUADILID > 41"));
    o.baglanti->execute(QStringLiteral("UPDATE TB_STOKSABIT SET MUADILID = 41 WHERE STOK_ID = 1"));
    // A brand taken from a fixed product, used as the combo filter below.
    const QString marka = o.deger(QStringLiteral("SELECT MARKA FROM TB_STOKSABIT WHERE STOK_ID = 10")).toString();
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmStokMuadil"), [&](QDialog &w) -> int {
        int sonuc = QDialog::Rejected;
        [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral("Muadil Stok Tanımlama"));
            auto *cmb = findChildOrFail<QComboBox>(&w, QStringLiteral("cmbMarka"));
            // More than two entries, the first one empty; choosing that later searches without a
            // brand.
            QVERIFY(cmb->count() > 2);
            QCOMPARE(cmb->itemText(0), QString());
            cmb->setCurrentIndex(cmb->findText(marka));
            clickButton(w, QStringLiteral("btnSHBul"));
            auto *g = findChildOrFail<Grid>(&w, QStringLiteral("grdMuadil"));
            QVERIFY(g->rowCount() >= 3);
            for (int r = 0; r < g->rowCount(); ++r)
                QCOMPARE(g->rowSet().text(r, QStringLiteral("MARKA")), marka);
            QCOMPARE(g->columnCaption(QStringLiteral("grdMuadilKull8s")), QStringLiteral("Kull8s"));
            // A text: found through the search index, the code typed in lower case with its dash left out.
            const QString aranan = g->rowSet().text(0, QStringLiteral("STOK_KODU"));
            auto *hizli = findChildOrFail<QLineEdit>(&w, QStringLiteral("edtHizli2"));
            // For example, a code AB-12 is typed as ab12, and the first row found must be exactly
            // AB-12.
            hizli->setText(aranan.toLower().remove(QLatin1Char('-')));
            clickButton(w, QStringLiteral("btnSHBul"));
            QVERIFY(g->rowCount() >= 1);
            QCOMPARE(g->rowSet().text(0, QStringLiteral("STOK_KODU")), aranan);
            // Clearing the text and searching again brings back the brand's list before rows are
            // selected.
            hizli->clear();
            clickButton(w, QStringLiteral("btnSHBul"));
            auto *sm = g->tableView()->selectionModel();
            QStringList secilen;
            for (int r : {0, 1, 2}) {
                // Rows are selected by view row, while each code is read through recordOfRow,
                // because selection and rowset are numbered apart.
                sm->select(g->model()->index(r, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
                secilen << g->rowSet().text(g->model()->recordOfRow(r), QStringLiteral("STOK_KODU"));
            }
            // Queues the yes reply for the confirmation question the action asks before writing.
            mesajlar.answer(true);
            findChildOrFail<QAction>(&w, QStringLiteral("mmSecilenMuadil"))->trigger();
            QCOMPARE(mesajlar.questions(), QStringList{QStringLiteral("Seçili stoklar muadil yapılacak eminmisiniz")});
            QVERIFY(mesajlar.contains(QStringLiteral("Seçilen stoklar muadil yapıldı.."), 0));
            // Each selected product gets group 42, one above the highest group left in the table
            // after the setup updates.
            for (const QString &k : std::as_const(secilen))
                QCOMPARE(
                    o.deger(QStringLiteral("SELECT MUADILID FROM TB_STOKSABIT WHERE STOK_KODU = :K"), {metin("K", k)})
                        .toInt(),
                    42);
            // The group's own search.
            findChildOrFail<QLineEdit>(&w, QStringLiteral("edtMuadil"))->setText(QStringLiteral("42"));
            // Setting the brand back to the empty first entry lets the group number alone decide
            // the list, which then holds exactly the three grouped products.
            cmb->setCurrentIndex(0);
            clickButton(w, QStringLiteral("btnSHBul"));
            QCOMPARE(g->rowCount(), 3);
            // Out of the group, all three; "no" leaves them.
            g->tableView()->selectAll();
            mesajlar.answer(false);
            findChildOrFail<QAction>(&w, QStringLiteral("SeilenleriMuadildenkar1"))->trigger();
            QCOMPARE(o.deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT WHERE MUADILID = 42")).toInt(), 3);
            mesajlar.answer(true);
            // After yes, no product keeps group 42 and the grid is refilled empty.
            findChildOrFail<QAction>(&w, QStringLiteral("SeilenleriMuadildenkar1"))->trigger();
            QVERIFY(mesajlar.contains(QStringLiteral("Seçilen stoklar muadillikten çıkarıldı.."), 0));
            QCOMPARE(o.deger(QStringLiteral("SELECT count(*) FROM TB_STOKSABIT WHERE MUADILID = 42")).toInt(), 0);
            QCOMPARE(g->rowCount(), 0);
            // The editor is closed with Rejected; its changes were already written to the table.
            sonuc = int(QDialog::Rejected);
        }();
        return sonuc;
    });
    // A temporary KatalogTanimPencereleri opens the editor, and muadilTanimla returns once the
    // handler has closed it.
    KatalogTanimPencereleri(o.sirket.context(), o.dbSirket()).muadilTanimla();
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmStokMuadil")});
}

void TestUrunPencereleri::cariStokHareket()
{
    Ortam o;
    MessageRecorder mesajlar;
    // A product the dealer bought this year and the year before, the newest sale first.
    const db::RowSet satis = o.sorgu(QStringLiteral(
        "SELECT STOK_KODU, strftime('%Y', STHAR_TARIH) AS YIL, count(*) AS N FROM TBLSTHAR WHERE STHAR_CARIKOD = "
        "'B0001' GROUP BY STOK_KODU, YIL ORDER BY YIL DESC, N DESC LIMIT 1"));
    const QString kod = satis.text(0, QStringLiteral("STOK_KODU"));
    const QString yil = satis.text(0, QStringLiteral("YIL"));
    // Every such movement gets the two discounts. The detail window shows the first as 0.0001 ×
    // 100,000 = 10, formatted with a comma as 10,00.
    o.baglanti->execute(QStringLiteral("UPDATE TBLSTHAR SET STHAR_SATISK = 0.0001, STHAR_SATISK2 = 5 WHERE "
                                       "STHAR_CARIKOD = 'B0001' AND STOK_KODU = :K"),
                        {metin("K", kod)});
    // The grid's expected row count: the dealer's movements of this code in the chosen year.
    const int beklenen =
        o.deger(QStringLiteral("SELECT count(*) FROM TBLSTHAR WHERE STHAR_CARIKOD = 'B0001' AND STOK_KODU = :K AND "
                               "strftime('%Y', STHAR_TARIH) = :Y"),
                {metin("K", kod), metin("Y", yil)})
            .toInt();
    QVERIFY(beklenen > 0);
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmStokHareket"), [&](QDialog &w) -> int {
        int sonuc = QDialog::Rejected;
        [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral("Cari Bazda Stok Hareket"));
            QCOMPARE(findChildOrFail<QComboBox>(&w, QStringLiteral("cmbCariKod"))->currentText(),
                     QStringLiteral("B0001"));
            QCOMPARE(findChildOrFail<QLineEdit>(&w, QStringLiteral("edtCariIsim"))->text(),
                     o.sirket.context().user().Cariisim);
            QCOMPARE(findChildOrFail<QLineEdit>(&w, QStringLiteral("edtStokKod"))->text(), kod);
            QCOMPARE(
                findChildOrFail<QLineEdit>(&w, QStringLiteral("edtStokAdi"))->text(),
                o.deger(QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT WHERE STOK_KODU = :K"), {metin("K", kod)})
                    .toString());
            auto *cmbYil = findChildOrFail<QComboBox>(&w, QStringLiteral("cmbYil"));
            QCOMPARE(cmbYil->currentIndex(), 0);
            // The year combo opens on the current year. Its item data is TEVRA followed by that
            // year, the same form the service call below takes.
            QCOMPARE(cmbYil->currentText(), QString::number(db::Clock::today().year()));
            QCOMPARE(cmbYil->currentData().toString(), QStringLiteral("TEVRA%1").arg(db::Clock::today().year()));
            cmbYil->setCurrentIndex(cmbYil->findText(yil));
            // setCurrentIndex does not emit activated, which QComboBox sends only on user choice.
            // The signal is emitted by hand so the grid reloads for the chosen year.
            Q_EMIT cmbYil->activated(cmbYil->currentIndex());
            auto *g = findChildOrFail<Grid>(&w, QStringLiteral("cxGrid1"));
            QCOMPARE(g->rowCount(), beklenen);
            // The movement's whole line; the first discount shown times 100,000.
            g->setCurrentRecord(0);
            // Queued inside the open movement window's handler, before the double-click that opens
            // the detail dialog.
            surucu.once(QStringLiteral("TFrmStokHareketDetay"), [&](QDialog &d) -> int {
                int detaySonuc = QDialog::Rejected;
                [&] {
                    QCOMPARE(d.windowTitle(), QStringLiteral("Stok Hareket Detay"));
                    QCOMPARE(findChildOrFail<QLineEdit>(&d, QStringLiteral("edtSTHAR_SATISK1"))->text(),
                             QStringLiteral("10,00"));
                    QCOMPARE(findChildOrFail<QLineEdit>(&d, QStringLiteral("edtSTHAR_SATISK2"))->text(),
                             QStringLiteral("5,00"));
                    QCOMPARE(findChildOrFail<QLineEdit>(&d, QStringLiteral("edtFISNO"))->text(),
                             g->rowSet().text(0, QStringLiteral("FISNO")));
                    detaySonuc = clickButton(d, QStringLiteral("btnTamam"));
                }();
                return detaySonuc;
            });
            // Record 0 is current, so the detail shows that movement, and its FISNO must match row
            // 0.
            Q_EMIT g->cellDoubleClicked(0, QStringLiteral("cxGrid1FISNO"));
            sonuc = clickButton(w, QStringLiteral("btnTamam"));
        }();
        return sonuc;
    });
    QVERIFY(o.ara(kod, kod) >= 0);
    findChildOrFail<QAction>(o.sayfa.get(), QStringLiteral("mnItemArama_StokHareket"))->trigger();
    // Two dialogs, in the order they opened.
    QCOMPARE(surucu.opened(), (QStringList{QStringLiteral("TfrmStokHareket"), QStringLiteral("TFrmStokHareketDetay")}));

    // A customer without a representative sends NULL: every movement with him, not none.
    o.sirket.context().user().CariPlasiyerKodu.clear();
    // The service is called directly with the customer and the year's table name, outside any
    // window.
    StokHareketHizmeti h(o.sirket.context(), o.dbSirket());
    QCOMPARE(h.cariHareketler(kod, QStringLiteral("B0001"), QStringLiteral("TEVRA") + yil)->rowCount(), beklenen);
    // Another representative's: none.
    o.sirket.context().user().CariPlasiyerKodu = QStringLiteral("P05");
    QCOMPARE(h.cariHareketler(kod, QStringLiteral("B0001"), QStringLiteral("TEVRA") + yil)->rowCount(), 0);
}

void TestUrunPencereleri::tumStokHareketOncekiKod()
{
    // The representative setup, with the representative code cleared as at the end of
    // cariStokHareket.
    Ortam o(SirketVeritabani::Kurulum::Plasiyer);
    MessageRecorder mesajlar;
    o.sirket.context().user().CariPlasiyerKodu.clear();
    // A product whose code changed: its movements of last year stand under the previous code.
    const db::RowSet urun = o.sorgu(QStringLiteral(
        "SELECT s.STOK_KODU, s.ONCEKI_KOD FROM TB_STOKSABIT s WHERE s.ONCEKI_KOD <> '' AND EXISTS (SELECT 1 FROM "
        "TBLSTHAR h WHERE h.STOK_KODU = s.ONCEKI_KOD) ORDER BY s.STOK_ID LIMIT 1"));
    QCOMPARE(urun.rowCount(), 1);
    const QString kod = urun.text(0, QStringLiteral("STOK_KODU"));
    const QString onceki = urun.text(0, QStringLiteral("ONCEKI_KOD"));
    const QString gecenYil = QString::number(db::Clock::today().year() - 1);
    // Sum of quantities for a code and a movement kind in last year. G is incoming and C outgoing,
    // and the sums are the reference for the grid's totals.
    const auto say = [&](const QString &k, const char *gc) {
        return o
            .deger(QStringLiteral("SELECT ifnull(sum(STHAR_GCMIK), 0) FROM TBLSTHAR WHERE STOK_KODU = :K AND "
                                  "STHAR_GCKOD = :G AND strftime('%Y', STHAR_TARIH) = :Y"),
                   {metin("K", k), metin("G", QString::fromLatin1(gc)), metin("Y", gecenYil)})
            .toDouble();
    };
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmTumStokHareket"), [&](QDialog &w) -> int {
        int sonuc = QDialog::Rejected;
        [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral("Stok Hareket"));
            auto *edtOnceki = findChildOrFail<QLineEdit>(&w, QStringLiteral("edtOnceki"));
            auto *edtKod = findChildOrFail<QLineEdit>(&w, QStringLiteral("edtStokKod"));
            // Opened for the current code, the window already shows the previous code in its own
            // edit.
            QCOMPARE(edtOnceki->text(), onceki);
            auto *cmbYil = findChildOrFail<QComboBox>(&w, QStringLiteral("cmbYil"));
            cmbYil->setCurrentIndex(cmbYil->findText(gecenYil));
            Q_EMIT cmbYil->activated(cmbYil->currentIndex());
            auto *g = findChildOrFail<Grid>(&w, QStringLiteral("grdStok"));
            // Rows under the current code, kept for the comparison after switching back.
            const int simdikiSatir = g->rowCount();
            // Switched to the previous code: its movements, its edit carries the shadow; the year stays.
            clickButton(w, QStringLiteral("btnOnceki"));
            QVERIFY(g->rowCount() >= 2);
            for (int r = 0; r < g->rowCount(); ++r)
                QVERIFY(!g->rowSet().text(r, QStringLiteral("FISNO")).isEmpty());
            QVERIFY(edtOnceki->graphicsEffect() && !edtKod->graphicsEffect());
            QCOMPARE(cmbYil->currentText(), gecenYil);
            double giris = 0, cikis = 0;
            for (int r = 0; r < g->rowCount(); ++r) {
                giris += g->rowSet().real(r, QStringLiteral("CLC_GIRIS_MIK"));
                cikis += g->rowSet().real(r, QStringLiteral("CLC_CIKIS_MIK"));
                // Incoming rows red, outgoing green.
                const bool gelen = g->rowSet().text(r, QStringLiteral("STHAR_GCKOD")) == QLatin1String("G");
                // Colour is read from view column 1 of the record's view row.
                const QModelIndex i = g->model()->index(g->model()->rowOfRecord(r), 1);
                QCOMPARE(i.data(Qt::BackgroundRole).value<QBrush>().color(),
                         gelen ? QColor(255, 191, 191) : QColor(193, 255, 193));
            }
            // Sums of the grid's in and out columns must match the database for each kind.
            QCOMPARE(giris, say(onceki, "G"));
            QCOMPARE(cikis, say(onceki, "C"));
            QCOMPARE(g->footerText(QStringLiteral("grdStokCLC_GIRIS_MIK")),
                     format::number(giris, QStringLiteral("#,##0.##")));
            QCOMPARE(g->footerText(QStringLiteral("grdStokCLC_CIKIS_MIK")),
                     format::number(cikis, QStringLiteral("#,##0.##")));
            // The balance footer is in minus out in the same format; for example, 12 in and 5 out
            // show 7.
            QCOMPARE(g->footerText(QStringLiteral("grdStokBAKIYE")),
                     format::number(giris - cikis, QStringLiteral("#,##0.##")));
            // And back: the current code again.
            clickButton(w, QStringLiteral("btnOnceki"));
            QCOMPARE(g->rowCount(), simdikiSatir);
            QVERIFY(edtKod->graphicsEffect() && !edtOnceki->graphicsEffect());
            sonuc = clickButton(w, QStringLiteral("btnTamam"));
        }();
        return sonuc;
    });
    o.pencereler->stokHareket(kod);
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmTumStokHareket")});

    // Without a previous code the switch does nothing.
    const QString yalin =
        o.deger(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE ONCEKI_KOD = '' ORDER BY STOK_ID LIMIT 1"))
            .toString();
    // Built directly for a product with an empty previous code. After the switch, gercekKod still
    // holds and the current code's edit has no shadow.
    TfrmTumStokHareket pencere(o.sirket.context(), o.dbSirket());
    pencere.fStokKodu = yalin;
    pencere.FormShow();
    pencere.btnOncekiClick();
    QVERIFY(pencere.gercekKod());
    QVERIFY(!pencere.edtStokKod->graphicsEffect());
}

void TestUrunPencereleri::tamamlayiciListesi_data()
{
    QTest::addColumn<QStringList>("kodlar");
    QTest::addColumn<QString>("liste");
    QTest::newRow("iki") << QStringList{QStringLiteral("AB-1"), QStringLiteral("CD-2")}
                         << QStringLiteral(" ('AB-1','CD-2')");
    // A quote inside a code is doubled, as SQL string literals need.
    QTest::newRow("tirnak") << QStringList{QStringLiteral("O'NEIL")} << QStringLiteral(" ('O''NEIL')");
    // Turkish letters go through TurkceHarfCevir before quoting, and the expected text is built
    // with the same function.
    QTest::newRow("turkce") << QStringList{QStringLiteral("ŞİŞ-1")}
                            << (QStringLiteral(" ('") + TurkceHarfCevir(QStringLiteral("ŞİŞ-1")) +
                                QStringLiteral("')"));
}

void TestUrunPencereleri::tamamlayiciListesi()
{
    QFETCH(QStringList, kodlar);
    QFETCH(QString, liste);
    // aramaListesi is static, and its result is compared as exact text.
    QCOMPARE(TamamlayiciHizmeti::aramaListesi(kodlar), liste);
}

void TestUrunPencereleri::tamamlayiciAramasi()
{
    Ortam o;
    MessageRecorder mesajlar;
    // A member of a complementary group that the dealer sees.
    const db::RowSet uye = o.sorgu(QStringLiteral(
        "SELECT d.stok_kodu, d.tamamlayici_id FROM tb_tamamlayici_urundetay d JOIN TB_STOKSABIT s ON s.STOK_KODU = "
        "d.stok_kodu WHERE s.WEB_GOSTER = 'E' ORDER BY d.inckeyno LIMIT 1"));
    // The member's code and group id, read by column position.
    const QString kod = uye.text(0, 0);
    const qint64 grup = uye.integer(0, 1);
    QStringList uyeler;
    // All visible members of that group in code order, for comparing with the search the window
    // starts.
    const db::RowSet rs =
        o.sorgu(QStringLiteral("SELECT d.stok_kodu FROM tb_tamamlayici_urundetay d JOIN TB_STOKSABIT s "
                               "ON s.STOK_KODU = d.stok_kodu WHERE d.tamamlayici_id = :G AND "
                               "s.WEB_GOSTER = 'E' ORDER BY d.stok_kodu"),
                {{QStringLiteral("G"), db::Type::Integer, db::Direction::Input, grup}});
    for (int r = 0; r < rs.rowCount(); ++r)
        uyeler << rs.text(r, 0);
    const int kayit = o.ara(kod, kod);
    QVERIFY(kayit >= 0);
    // The search row marks the product as a complementary-group member with 1.
    QCOMPARE(o.grid()->rowSet().integer(kayit, QStringLiteral("tamamlayici")), qint64(1));
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmTamamlayiciUrun"), [&](QDialog &w) -> int {
        int sonuc = QDialog::Rejected;
        [&] {
            auto *g = findChildOrFail<Grid>(&w, QStringLiteral("view_kataloglar"));
            QVERIFY(g->rowCount() >= 1);
            // The group id column is hidden in the view but still in the rowset, where the loop
            // finds the member's group.
            QVERIFY(!g->isColumnVisible(QStringLiteral("view_kataloglartamamlayici_id")));
            for (int r = 0; r < g->rowCount(); ++r) {
                if (g->rowSet().integer(r, QStringLiteral("tamamlayici_id")) == grup)
                    g->setCurrentRecord(r);
            }
            // Double-clicking the description is expected to start the page search through the
            // callback given in Ortam. The handler returns whatever result that left on the
            // dialog.
            Q_EMIT g->cellDoubleClicked(g->currentRecord(), QStringLiteral("view_kataloglaraciklama"));
            sonuc = w.result();
        }();
        return sonuc;
    });
    o.ciftTikla(kayit, "grdAramaViewtamamlayici");
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmTamamlayiciUrun")});
    // The search now lists the group's products; the hidden criterion is empty again.
    QStringList bulunan;
    for (int r = 0; r < o.grid()->rowCount(); ++r)
        bulunan << o.grid()->rowSet().text(r, QStringLiteral("stok_kodu"));
    // Both lists are sorted before comparing, so only membership is checked, not the grid's order.
    bulunan.sort();
    QCOMPARE(bulunan, uyeler);
    QCOMPARE(findChildOrFail<QLineEdit>(o.sayfa.get(), QStringLiteral("edtTamamlayici"))->text(), QString());
    QCOMPARE(findChildOrFail<QLineEdit>(o.sayfa.get(), QStringLiteral("edtHizliArama"))->text(), QString());

    // A group without members: nothing happens, the window stays.
    o.baglanti->execute(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :G AND "
                                       "stok_kodu <> :K"),
                        {{QStringLiteral("G"), db::Type::Integer, db::Direction::Input, grup}, metin("K", kod)});
    o.baglanti->execute(QStringLiteral("INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (9999, "
                                       "'BOŞ')"));
    o.baglanti->execute(QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES "
                                       "(9999, :K)"),
                        {metin("K", kod)});
    o.baglanti->execute(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = 9999"));
    // The callback fails the test if it is called, so the double-click below must not start any
    // search.
    TfrmTamamlayiciUrun bos(o.dbSirket(), [](const QString &) { QFAIL("no search for an empty group"); });
    // An unknown stock code fills the group list with no rows.
    bos.stok_kodu = QStringLiteral("YOK-KOD");
    bos.FormShow();
    QCOMPARE(bos.view_kataloglar->rowCount(), 0);
    bos.view_kataloglarDblClick();
    // The result is still 0, the value of QDialog::Rejected.
    QCOMPARE(bos.result(), 0);
}

void TestUrunPencereleri::tamamlayiciEditoru()
{
    Ortam o;
    MessageRecorder mesajlar;
    const QString kod =
        o.deger(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT ORDER BY STOK_ID LIMIT 1")).toString();
    const QString ad = o.deger(QStringLiteral("SELECT STOK_ADI FROM TB_STOKSABIT ORDER BY STOK_ID LIMIT 1")).toString();
    // Number of groups before the run, so additions and the final deletion can be checked against
    // it.
    const int grupSayisi = o.deger(QStringLiteral("SELECT count(*) FROM tb_tamamlayici_urun")).toInt();
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmTamamlayici"), [&](QDialog &w) -> int {
        int sonuc = QDialog::Rejected;
        [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral("Tamamlayıcı Grup Stok Tanımlama"));
            auto *gruplar = findChildOrFail<Grid>(&w, QStringLiteral("grdTamamlayici"));
            auto *detay = findChildOrFail<Grid>(&w, QStringLiteral("grdDetay"));
            auto *aciklama = findChildOrFail<QLineEdit>(&w, QStringLiteral("edtAciklama"));
            auto *stok = findChildOrFail<QLineEdit>(&w, QStringLiteral("edtStokKodu"));
            QCOMPARE(gruplar->rowCount(), grupSayisi);
            // A new group without a name is refused silently.
            clickButton(w, QStringLiteral("btnGrupEkle"));
            // No group was created, so the member grid stays empty.
            QCOMPARE(detay->rowCount(), 0);
            // No group yet: a member is refused with the message.
            clickButton(w, QStringLiteral("btnDetayEkle"));
            // This is the only message of the run; the later count of 1 shows the silent refusals
            // added none.
            QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("Tamamlayıcı Grubunu tanımlamalısınız...")});
            // Saving with an empty description adds no group.
            clickButton(w, QStringLiteral("btnGrupKaydet"));
            QCOMPARE(gruplar->rowCount(), grupSayisi);
            aciklama->setText(QStringLiteral("AAA DENEME SETİ"));
            clickButton(w, QStringLiteral("btnGrupKaydet"));
            // With a description the group is saved and becomes the current record.
            QCOMPARE(gruplar->rowCount(), grupSayisi + 1);
            QCOMPARE(gruplar->rowSet().text(gruplar->currentRecord(), QStringLiteral("aciklama")),
                     QStringLiteral("AAA DENEME SETİ"));
            // Members: an empty or unknown code is refused silently; a known one comes with its name.
            clickButton(w, QStringLiteral("btnDetayEkle"));
            clickButton(w, QStringLiteral("btnDetayKaydet"));
            QCOMPARE(detay->rowCount(), 0);
            stok->setText(QStringLiteral("YOK-BOYLE-KOD"));
            clickButton(w, QStringLiteral("btnDetayKaydet"));
            QCOMPARE(detay->rowCount(), 0);
            // An unknown code is refused without clearing what was typed.
            QCOMPARE(stok->text(), QStringLiteral("YOK-BOYLE-KOD"));
            stok->setText(kod);
            clickButton(w, QStringLiteral("btnDetayKaydet"));
            QCOMPARE(detay->rowCount(), 1);
            // The saved member shows its stock name from the product table.
            QCOMPARE(detay->rowSet().text(0, QStringLiteral("stok_adi")), ad);
            QCOMPARE(mesajlar.messages().size(), 1);
            // Deleting asks first; "no" keeps the member.
            mesajlar.answer(false);
            clickButton(w, QStringLiteral("btnDetaySil"));
            QCOMPARE(detay->rowCount(), 1);
            mesajlar.answer(true);
            clickButton(w, QStringLiteral("btnDetaySil"));
            QCOMPARE(detay->rowCount(), 0);
            // The group goes with its members.
            clickButton(w, QStringLiteral("btnDetayEkle"));
            stok->setText(kod);
            clickButton(w, QStringLiteral("btnDetayKaydet"));
            mesajlar.answer(true);
            // Deleting the group asks its own question and removes a group that still has a
            // member.
            clickButton(w, QStringLiteral("btnGrupSil"));
            QCOMPARE(mesajlar.questions().last(), QStringLiteral("Kayıt silinecek eminmisiniz...."));
            QCOMPARE(gruplar->rowCount(), grupSayisi);
            sonuc = int(QDialog::Rejected);
        }();
        return sonuc;
    });
    KatalogTanimPencereleri(o.sirket.context(), o.dbSirket()).tamamlayiciTanimla();
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmTamamlayici")});
    // After the editor closes, no member row points to a missing group, so the deleted group's
    // member went with it.
    QCOMPARE(o.deger(QStringLiteral("SELECT count(*) FROM tb_tamamlayici_urundetay d WHERE NOT EXISTS (SELECT 1 FROM "
                                    "tb_tamamlayici_urun u WHERE u.tamamlayici_id = d.tamamlayici_id)"))
                 .toInt(),
             0);
}

void TestUrunPencereleri::oemNumaralari()
{
    Ortam o;
    MessageRecorder mesajlar;
    // The OEM tab lives in the page's main tab widget, beside the search results.
    auto *pgcAna = findChildOrFail<QTabWidget>(o.sayfa.get(), QStringLiteral("pgcAna"));
    auto *oem = findChildOrFail<QWidget>(o.sayfa.get(), QStringLiteral("tabOemNumaralari"));
    auto *kodPaneli = findChildOrFail<QLabel>(oem, QStringLiteral("pnlStokKodu"));
    auto *adPaneli = findChildOrFail<QLabel>(oem, QStringLiteral("pnlStokAdi"));
    auto *grdOEM = findChildOrFail<Grid>(oem, QStringLiteral("grdOEM"));
    auto *memOem = findChildOrFail<QPlainTextEdit>(oem, QStringLiteral("memOem"));
    QCOMPARE(pgcAna->tabText(pgcAna->indexOf(oem)), QStringLiteral("OEM Numaraları"));
    // No result: empty captions, no list.
    pgcAna->setCurrentWidget(oem);
    QCOMPARE(kodPaneli->text(), QString());
    QCOMPARE(grdOEM->rowCount(), 0);
    // Back to the first tab, so the next switch to the OEM tab is a real change.
    pgcAna->setCurrentIndex(0);

    // OEM numbers of a product in text order, joined through the product's STOK_ID.
    const auto oemleri = [&](const QString &kod) {
        QStringList l;
        const db::RowSet rs = o.sorgu(QStringLiteral("SELECT o.OEM_NO FROM TB_STOKOEM o JOIN TB_STOKSABIT s ON "
                                                     "s.STOK_ID = o.STOK_ID WHERE s.STOK_KODU = :K ORDER BY 1"),
                                      {metin("K", kod)});
        for (int r = 0; r < rs.rowCount(); ++r)
            l << rs.text(r, 0);
        return l;
    };
    // Searching by the brand of a fixed product gives at least two results to walk.
    const QString marka = o.deger(QStringLiteral("SELECT MARKA FROM TB_STOKSABIT WHERE STOK_ID = 20")).toString();
    findChildOrFail<QComboBox>(o.sayfa.get(), QStringLiteral("cmbMarka"))->setCurrentText(marka);
    o.sayfa->actBulExecute();
    QVERIFY(o.grid()->rowCount() >= 2);
    // Records 0 and 1 in turn. Each is selected first, then the OEM tab is shown, and the captions
    // and list must match that product.
    for (int kayit : {0, 1}) {
        o.grid()->setCurrentRecord(kayit);
        const QString kod = o.grid()->rowSet().text(kayit, QStringLiteral("stok_kodu"));
        pgcAna->setCurrentWidget(oem);
        QCOMPARE(kodPaneli->text(), kod);
        QCOMPARE(adPaneli->text(), o.grid()->rowSet().text(kayit, QStringLiteral("stok_adi")));
        QStringList bulunan;
        for (int r = 0; r < grdOEM->rowCount(); ++r)
            bulunan << grdOEM->rowSet().text(r, QStringLiteral("BILGI"));
        bulunan.sort();
        QCOMPARE(bulunan, oemleri(kod));
        QVERIFY(!bulunan.isEmpty());
        // The memo shows the text of the current OEM row.
        QCOMPARE(memOem->toPlainText(), grdOEM->rowSet().text(grdOEM->currentRecord(), QStringLiteral("BILGI")));
        // Enter in the OEM list: the add-to-basket dialog for the search row.
        grdOEM->tableView()->setFocus();
        QTest::keyClick(grdOEM->tableView(), Qt::Key_Return);
        // The recording basket logs the call with the search row's stock code and the liste marker
        // as its last entry.
        QCOMPARE(o.sepet.cagrilar.last(), QStringLiteral("SiparisEkleAc:") + kod + QStringLiteral(":liste"));
        // QTabWidget emits currentChanged only when the tab actually changes. Switching away lets
        // the next iteration's setCurrentWidget change it again.
        pgcAna->setCurrentIndex(0);
    }
}

// QTEST_MAIN supplies main, creating the application object and running every private slot. The
// moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestUrunPencereleri)
#include "tst_urunpencereleri.moc"
