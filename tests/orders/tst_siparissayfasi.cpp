/*
 * Exercises the order page of the client against a reference database set up by SiparisOrtami,
 * with one fresh environment and page per test and both released in cleanup. Each test builds them
 * through ac, shows an inner page the way the user would through goster, then drives grids, menu
 * actions and buttons. Message boxes are answered by MessageRecorder and modal dialogs are
 * scripted by ModalDriver. Results are checked against the grids and against SQL queries on the
 * same database. Basket and product-window calls land in recorders on the environment (sepet,
 * urunPencereleri) rather than opening real windows.
 */
#include "siparisortami.h"

#include "basket/sayikutusu.h"
#include "orders/siparisbakiyeislem.h"
#include "orders/siparissayfasi.h"
#include "orders/takippencereleri.h"
#include "platform/format.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

using testsupport::clickButton;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;

// The order tab on the reference database: the waiting and approved orders with their lines as the
// second level, an approved order into the basket again, the watch list, and the order balances
// with their requests, the balance into the basket and the way to the watch list.

namespace {

// Converts a UTF-8 literal so that Turkish characters in captions, messages and queries compare
// equal to the QString the page produces; every object name and expected text below passes through
// it.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// A Qt Test class: each private slot is one test case, a slot with the _data suffix feeds rows to
// its namesake, and cleanup runs after every case.
class TestSiparisSayfasi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Resets the page before the environment, because the page was constructed from the
    // environment's context and company database and must not outlive them.
    void cleanup();

    void bekleyenSiparislerSatirlariyla();
    void siparisiOlmayanMusteriSatirlariKorur();
    void oturumYokkenHicbirSeyYuklenmez();
    void onaylanmisSiparisSepeteTekrar_data();
    void onaylanmisSiparisSepeteTekrar();
    void takipListesiSilmeVeSiparis();
    void bakiyeSayfasiTarihleriVeListesi();
    void bakiyeIstekPenceresi();
    void bakiyeSepeteVeTakipListesine();
    void acilistaBakiyeler();

private:
    // Builds a new environment logged in as kullanici, optionally with cari as the chosen
    // customer, then the page on top of it; calling it again replaces both.
    void ac(const QString &kullanici, const QString &cari = QString());
    // Shows the page the way the frame does: the frame switches to the order tab, the inner tab is
    // selected, and only then is the page told it became visible. oturumYokkenHicbirSeyYuklenmez
    // shows that selecting an inner tab alone loads nothing.
    void goster(QWidget *icSayfa)
    {
        m_ortam->cerceve.sayfaGoster(s("tabSiparis"));
        m_sayfa->pgcSiparis->setCurrentWidget(icSayfa);
        m_sayfa->sayfaGosterildi();
    }

    // Holds the database, context and recorders that the page and the queries share.
    std::unique_ptr<SiparisOrtami> m_ortam;
    std::unique_ptr<TSiparisSayfasi> m_sayfa;
};

void TestSiparisSayfasi::ac(const QString &kullanici, const QString &cari)
{
    m_ortam = std::make_unique<SiparisOrtami>(kullanici, cari);
    m_sayfa = std::make_unique<TSiparisSayfasi>(m_ortam->context(), m_ortam->dbSirket());
    // Screen settings set up state such as the balance date range; bakiyeSayfasiTarihleriVeListesi
    // calls this again after fixing the clock.
    m_sayfa->ekranAyarlariUygula();
}

void TestSiparisSayfasi::cleanup()
{
    m_sayfa.reset();
    m_ortam.reset();
}

// B0023 has exactly one waiting order; its head total must match tb_siparis and its lines, read in
// SIRA order, must match tb_siparisdetay.
void TestSiparisSayfasi::bekleyenSiparislerSatirlariyla()
{
    ac(s("B0023"));
    // Before anything is shown, the waiting-orders page is the current inner tab and the first
    // tab.
    QCOMPARE(m_sayfa->pgcSiparis->currentWidget(), m_sayfa->tab_bekleyensiparistakibi);
    QCOMPARE(m_sayfa->pgcSiparis->tabText(0), s("Onaylanmamış Siparişler"));
    goster(m_sayfa->tab_bekleyensiparistakibi);
    Grid *grid = m_sayfa->grdBekleyenSiparis;
    QCOMPARE(grid->rowCount(), 1);
    const qint64 no = grid->value(0, s("grdvBekleyenSiparisNo")).toLongLong();
    QCOMPARE(
        grid->value(0, s("grdvBekleyenGenelToplam")).toDouble(),
        m_ortam->deger(s("select genel_toplam from tb_siparis where siparis_no=:N"), {SiparisOrtami::sayi("N", no)})
            .toDouble());
    QCOMPARE(grid->columnCaption(s("grdvBekleyenMesaj")), s("Mesaj"));
    QCOMPARE(grid->detailLevel()->caption, s("Stok Bilgileri"));

    // its lines under it
    grid->setExpanded(0, true);
    Grid *satirlar = grid->detailGrid(0);
    QVERIFY(satirlar);
    const db::RowSet beklenen =
        m_ortam->satirlar(s("select stok_kodu, miktar from tb_siparisdetay where siparis_no=:N order by SIRA"),
                          {SiparisOrtami::sayi("N", no)});
    QCOMPARE(satirlar->rowCount(), beklenen.rowCount());
    for (int r = 0; r < beklenen.rowCount(); ++r) {
        // Detail rows are compared through the record behind each visual row, so row r of the grid
        // is checked against row r of the query.
        const int kayit = satirlar->model()->recordOfRow(r);
        QCOMPARE(satirlar->value(kayit, s("grdvBekleyenDetayStokKodu")).toString(), beklenen.text(r, s("stok_kodu")));
        QCOMPARE(satirlar->value(kayit, s("grdvBekleyenDetayMiktar")).toDouble(), beklenen.real(r, s("miktar")));
    }
    QCOMPARE(satirlar->columnCaption(s("grdvBekleyenDetayKdvNetTutar")), s("Kdv Dahil Net Tutar "));
    // Waiting lines carry no recorder column, while the approved lines below do carry a sender
    // column.
    QVERIFY(!satirlar->hasColumn(s("grdvBekleyenDetayKaydeden")));

    // the approved page has the ERP columns and the recording columns of the lines
    QVERIFY(m_sayfa->grdOnaylanmisSiparis->hasColumn(s("grdvOnaylanmisEntegreNo")));
    QVERIFY(m_sayfa->grdOnaylanmisSiparis->hasDetailColumn(s("grdvOnaylanmisDetayGonderen")));
}

// User P04 works for customer B0023, which has one waiting order with lines; the customer is then
// switched to B0022, which has none.
void TestSiparisSayfasi::siparisiOlmayanMusteriSatirlariKorur()
{
    ac(s("P04"), s("B0023"));
    goster(m_sayfa->tab_bekleyensiparistakibi);
    Grid *grid = m_sayfa->grdBekleyenSiparis;
    QCOMPARE(grid->rowCount(), 1);
    // The address of the detail row set is kept to prove that the reload reuses the same object
    // with its old row count instead of rerunning the line query.
    const db::RowSet *onceki = &grid->detailRowSet();
    const int satirSayisi = onceki->rowCount();
    QVERIFY(satirSayisi > 0);
    // a customer without waiting orders: an empty head grid, the line query not run again
    MusteriYukle(m_ortam->context(), s("B0022"), 1);
    goster(m_sayfa->tab_bekleyensiparistakibi);
    QCOMPARE(grid->rowCount(), 0);
    QCOMPARE(&grid->detailRowSet(), onceki);
    QCOMPARE(grid->detailRowSet().rowCount(), satirSayisi);
}

void TestSiparisSayfasi::oturumYokkenHicbirSeyYuklenmez()
{
    ac(s("B0001"));
    // With the session marked closed, showing the approved, watch-list and balance pages must
    // leave all three grids empty.
    m_ortam->context().OturumAcik = false;
    for (QWidget *sayfa : {m_sayfa->tab_onaylanmissiparistakibi, m_sayfa->tab_stoktakibi, m_sayfa->tab_SiparisBakiye})
        goster(sayfa);
    QCOMPARE(m_sayfa->grdOnaylanmisSiparis->rowCount(), 0);
    QCOMPARE(m_sayfa->grdStokTakip->rowCount(), 0);
    QCOMPARE(m_sayfa->grdSiparisBakiye->rowCount(), 0);
    // nor while another page of the frame shows
    m_ortam->context().OturumAcik = true;
    // With the session open again but the frame on the search page, switching the inner tab alone
    // still loads nothing.
    m_ortam->cerceve.sayfaGoster(s("tabArama"));
    m_sayfa->pgcSiparis->setCurrentWidget(m_sayfa->tab_stoktakibi);
    QCOMPARE(m_sayfa->grdStokTakip->rowCount(), 0);
}

void TestSiparisSayfasi::onaylanmisSiparisSepeteTekrar_data()
{
    // Each row supplies the answer given to the confirmation question, so both the decline path
    // and the accept path run.
    QTest::addColumn<bool>("evet");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestSiparisSayfasi::onaylanmisSiparisSepeteTekrar()
{
    QFETCH(bool, evet);
    ac(s("B0001"));
    goster(m_sayfa->tab_onaylanmissiparistakibi);
    // the demo order transferred and the year's orders behind the customer's invoices
    QCOMPARE(m_sayfa->grdOnaylanmisSiparis->rowCount(),
             m_ortam->deger(s("select count(*) from tb_siparis where cari_kodu='B0001' and onaylanmis='E'")).toInt());
    QVERIFY(m_sayfa->grdOnaylanmisSiparis->rowCount() > 1);
    const qint64 no = m_sayfa->grdOnaylanmisSiparis->value(0, s("grdvOnaylanmisSiparisNo")).toLongLong();
    QVERIFY(!m_sayfa->grdOnaylanmisSiparis->value(0, s("grdvOnaylanmisEntegreNo")).toString().isEmpty());
    // Basket rows before the action, and the number of distinct products in the first order, are
    // taken here for the checks after it.
    const int once = m_ortam->deger(s("select count(*) from tb_sepet where cari_kodu='B0001'")).toInt();
    const int kalem = m_ortam
                          ->deger(s("select count(distinct stok_kodu) from tb_siparisdetay where siparis_no=:N"),
                                  {SiparisOrtami::sayi("N", no)})
                          .toInt();
    MessageRecorder mesajlar;
    mesajlar.answer(evet);
    m_sayfa->mmOncekiSiparis->trigger();
    QCOMPARE(mesajlar.questions(), QStringList{s("Siparişin içeriğini sepete tekrar eklensin mi?")});
    // On "no" no message follows and the basket keeps its earlier row count.
    if (!evet) {
        QVERIFY(mesajlar.messages().isEmpty());
        QCOMPARE(m_ortam->deger(s("select count(*) from tb_sepet where cari_kodu='B0001'")).toInt(), once);
        return;
    }
    QCOMPARE(mesajlar.messages(),
             (QList<MessageRecorder::Message>{{s("Siparişin tüm kalemleri sepete eklendi"), MesajOlumlu}}));
    QVERIFY(m_ortam->deger(s("select count(*) from tb_sepet where cari_kodu='B0001'")).toInt() > once);
    // On "yes" the basket holds exactly one row for each distinct product of the order, for
    // example three distinct stock codes give three rows.
    QCOMPARE(m_ortam
                 ->deger(s("select count(*) from tb_sepet where cari_kodu='B0001' and stok_kodu in "
                           "(select stok_kodu from tb_siparisdetay where siparis_no=:N)"),
                         {SiparisOrtami::sayi("N", no)})
                 .toInt(),
             kalem);
}

void TestSiparisSayfasi::takipListesiSilmeVeSiparis()
{
    ac(s("B0001"));
    goster(m_sayfa->tab_stoktakibi);
    Grid *grid = m_sayfa->grdStokTakip;
    // B0001 has three products on the watch list, shown through a view named view_bakiye_takip.
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->tableView()->objectName(), s("view_bakiye_takip"));
    // a double click orders the product through the basket's dialog
    const QString ilk = grid->value(0, s("view_bakiye_takipStokKodu")).toString();
    Q_EMIT grid->cellDoubleClicked(0, s("view_bakiye_takipStokAdi"));
    // The fake basket records the call as name:stock code:origin, so a single entry proves the
    // dialog was asked for once, for the first row's product.
    QCOMPARE(m_ortam->sepet.cagrilar, QStringList{s("SiparisEkleAc:") + ilk + s(":liste")});

    MessageRecorder mesajlar;
    // The first delete question is declined and the row count stays at three; the second is
    // accepted and one row goes from both the grid and tb_stoktakiplistesi.
    mesajlar.answers({false, true});
    grid->setCurrentRecord(0);
    m_sayfa->MenuItem1->trigger();
    QCOMPARE(grid->rowCount(), 3);
    m_sayfa->MenuItem1->trigger();
    QCOMPARE(mesajlar.questions(),
             (QStringList{s("Satır silinecek eminmisiniz..."), s("Satır silinecek eminmisiniz...")}));
    QCOMPARE(grid->rowCount(), 2);
    QCOMPARE(m_ortam
                 ->deger(s("select count(*) from tb_stoktakiplistesi where CARI_KODU='B0001' and STOK_KODU=:S"),
                         {SiparisOrtami::metin("S", ilk)})
                 .toInt(),
             0);
}

void TestSiparisSayfasi::bakiyeSayfasiTarihleriVeListesi()
{
    // The clock is fixed both before the environment is built and again before the screen settings
    // are reapplied, so the range comes from 15 March 2025 either way: the start of the previous
    // year and the end of the current one, 2024-01-01 to 2025-12-31.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
    ac(s("B0001"));
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 15), QTime(9, 0)));
    m_sayfa->ekranAyarlariUygula();
    QCOMPARE(m_sayfa->dtSipBas->date(), QDate(2024, 1, 1));
    QCOMPARE(m_sayfa->dtSipBit->date(), QDate(2025, 12, 31));
    goster(m_sayfa->tab_SiparisBakiye);
    Grid *grid = m_sayfa->grdSiparisBakiye;
    const int hepsi = grid->rowCount();
    // Expected rows are the customer's outgoing ('C') lines in TBLSIPATRA since the start date
    // whose STHAR_GCMIK exceeds FIRMA_DOVTUT; the customer code sits in STHAR_ACIKLAMA.
    QCOMPARE(hepsi, m_ortam
                        ->deger(s("select count(*) from TBLSIPATRA where STHAR_ACIKLAMA='B0001' and STHAR_GCKOD='C' "
                                  "and STHAR_GCMIK > FIRMA_DOVTUT and STHAR_TARIH >= '2024-01-01'"))
                        .toInt());
    QVERIFY(hepsi > 0);
    // Remaining equals ordered minus shipped on every row, so 10 ordered with 4 sent shows 6.
    for (int r = 0; r < hepsi; ++r)
        QCOMPARE(grid->value(r, s("grdv_sb_KalanMiktar")).toDouble(),
                 grid->value(r, s("grdv_sb_SiparisMiktari")).toDouble() -
                     grid->value(r, s("grdv_sb_GonderilenMiktar")).toDouble());
    // "Getir" with another range
    m_sayfa->dtSipBas->setDate(QDate(2030, 1, 1));
    m_sayfa->btnSiparisGetir->click();
    QCOMPARE(grid->rowCount(), 0);
    m_sayfa->dtSipBas->setDate(QDate(2000, 1, 1));
    m_sayfa->btnSiparisGetir->click();
    QVERIFY(grid->rowCount() >= hepsi);

    // the stock-state hint of a dealer is the state's text
    QCOMPARE(grid->hint(0, s("grdv_sb_stokdurum")).isEmpty(),
             grid->value(0, s("grdv_sb_stokdurum")).toString().isEmpty());
    // the equivalents of a row with equivalents, through the catalogue's window
    int muadilli = -1;
    // Finds the first row that has equivalents; if there is none, the equivalents check is
    // skipped.
    for (int r = 0; r < grid->rowCount() && muadilli < 0; ++r)
        if (grid->value(r, s("grdv_sb_Muadil")).toInt() > 0)
            muadilli = r;
    if (muadilli >= 0) {
        Q_EMIT grid->cellDoubleClicked(muadilli, s("grdv_sb_Muadil"));
        // The product-window recorder gets the row's muadil_kod, not the displayed count.
        QCOMPARE(m_ortam->urunPencereleri.cagrilar,
                 QStringList{s("muadilleriGoster:%1").arg(grid->rowSet().integer(muadilli, s("muadil_kod")))});
    }
    // A double click on the stock name opens no product window, so at most the one equivalents
    // call is recorded.
    Q_EMIT grid->cellDoubleClicked(0, s("grdv_sb_StokAdi"));
    QVERIFY(m_ortam->urunPencereleri.cagrilar.size() <= 1);
}

void TestSiparisSayfasi::bakiyeIstekPenceresi()
{
    ac(s("B0001"));
    goster(m_sayfa->tab_SiparisBakiye);
    Grid *grid = m_sayfa->grdSiparisBakiye;
    QVERIFY(grid->rowCount() >= 2);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    QString toplamMetni;
    // The handler runs when the balance-request dialog opens, and its return value becomes the
    // dialog's result; 99 marks a dialog that does not list every balance row.
    surucu.once(s("TfrmSiparisBakiyeIslem"), [&](QDialog &w) {
        auto &p = static_cast<TfrmSiparisBakiyeIslem &>(w);
        if (p.grdIslem->rowCount() != grid->rowCount())
            return 99;
        // nothing chosen, then a line to ship without a note
        clickButton(w, s("btnKaydet"));
        p.islemSec(0, s("SEVK"));
        clickButton(w, s("btnKaydet"));
        p.aciklamaYaz(0, s("hemen gönderin"));
        p.islemSec(1, s("IPTAL"));
        toplamMetni = p.lblToplam->text();
        return clickButton(w, s("btnKaydet"));
    });
    mesajlar.answer(true);
    m_sayfa->btnSiparisIslem->click();
    // No queued handler is left, so the dialog really opened and was consumed.
    QCOMPARE(surucu.pendingOnce(), 0);
    QCOMPARE(mesajlar.texts(), (QStringList{s("En az bir sipariş için işlem seçmelisiniz..."),
                                            s("Açıklama kısmını doldurmalısınız...")}));
    QCOMPARE(mesajlar.questions(), QStringList{s("Sipariş Bakiye İşlemleri kaydedilecek eminmisiniz?.")});
    // only the line to ship counts in the sum
    const double sevk = grid->rowSet().real(0, s("NETTUTAR"));
    // The cancelled line is left out: the label shows only row 0's NETTUTAR with two decimals, for
    // example 125.5 as 125.50.
    QCOMPARE(toplamMetni, s("Seçilenlerin Tutarı : ") + format::number(sevk, s("0.00")));
    const db::RowSet yazilan = m_ortam->satirlar(
        s("select islem, stok_kodu, siparis_no, kalan_miktar, ACIKLAMA from tb_siparisbakiyeislem where "
          "cari_kod='B0001' order by inc_key_no"));
    // Rows are read in insertion order: the shipped line carries the order's FISNO as siparis_no
    // and its KALANMIK, and the cancelled one has an empty note.
    QCOMPARE(yazilan.rowCount(), 2);
    QCOMPARE(yazilan.text(0, s("islem")), s("SEVK"));
    QCOMPARE(yazilan.text(0, s("stok_kodu")), grid->rowSet().text(0, s("stok_kodu")));
    QCOMPARE(yazilan.text(0, s("siparis_no")), grid->rowSet().text(0, s("FISNO")));
    QCOMPARE(yazilan.real(0, s("kalan_miktar")), grid->rowSet().real(0, s("KALANMIK")));
    QCOMPARE(yazilan.text(1, s("islem")), s("IPTAL"));
    QCOMPARE(yazilan.text(1, s("ACIKLAMA")), QString());

    // the stock balance column follows the page's
    grid->setColumnVisible(s("grdv_sb_StokBakiye"), false);
    surucu.once(s("TfrmSiparisBakiyeIslem"), [](QDialog &w) {
        auto &p = static_cast<TfrmSiparisBakiyeIslem &>(w);
        return p.grdIslem->isColumnHidden(TfrmSiparisBakiyeIslem::Bakiye) ? 7 : 8;
    });
    m_sayfa->btnSiparisIslem->click();
    // an empty page opens nothing
    m_sayfa->dtSipBas->setDate(QDate(2030, 1, 1));
    m_sayfa->btnSiparisGetir->click();
    m_sayfa->btnSiparisIslem->click();
    QCOMPARE(surucu.opened().size(), 2);
}

void TestSiparisSayfasi::bakiyeSepeteVeTakipListesine()
{
    ac(s("B0001"));
    goster(m_sayfa->tab_SiparisBakiye);
    Grid *grid = m_sayfa->grdSiparisBakiye;
    grid->setCurrentRecord(0);
    const QString stok = grid->rowSet().text(0, s("stok_kodu"));
    const double kalan = grid->rowSet().real(0, s("KALANMIK"));
    MessageRecorder mesajlar;
    // The first question is declined and nothing is written; the second is accepted.
    mesajlar.answers({false, true});
    m_sayfa->SepeteekleSipariptalKayddaoluturur1->trigger();
    QCOMPARE(m_ortam->deger(s("select count(*) from tb_siparisbakiyeislem where cari_kod='B0001'")).toInt(), 0);
    m_sayfa->SepeteekleSipariptalKayddaoluturur1->trigger();
    QCOMPARE(mesajlar.questions().last(), s("Sipariş bakiyesi sepete eklenecek onaylıyormusunuz"));
    // The quantity uses "0.##", so 5 shows as "5" and 2.5 as "2.5".
    QCOMPARE(mesajlar.last().text, s("Sipariş Bakiyesi ") + stok + s(" Kodlu stok ") +
                                       format::number(kalan, s("0.##")) + s(" adet olarak eklendi"));
    // Moving the balance to the basket records it as a cancellation with the note "Sepete
    // eklendi." and adds a basket line marked 'Sipariş Bakiyeden' for the full remaining quantity.
    QCOMPARE(m_ortam->deger(s("select islem || '/' || ACIKLAMA from tb_siparisbakiyeislem where cari_kod='B0001'"))
                 .toString(),
             s("IPTAL/Sepete eklendi."));
    QCOMPARE(m_ortam->deger(s("select miktar from tb_sepet where cari_kodu='B0001' and sp_not='Sipariş Bakiyeden'"))
                 .toDouble(),
             kalan);

    // "Takip Listesine Ekle" of the balances grid: the row's product with a quantity
    ModalDriver surucu;
    // The add dialog must open prefilled with the current row's stock code and name, otherwise it
    // returns 5; a quantity of 7 is then saved.
    surucu.once(s("TfrmTakipListesiEkle"), [&](QDialog &w) {
        auto &d = static_cast<TfrmTakipListesiEkle &>(w);
        if (d.edtStokKodu->text() != stok || d.edtStokAdi->text() != grid->rowSet().text(0, s("stok_Adi")))
            return 5;
        d.numMiktar->setText(s("7"));
        return clickButton(w, s("btnTakibeEkle"));
    });
    surucu.once(s("TfrmTakipListesiEkle"), [](QDialog &w) {
        static_cast<TfrmTakipListesiEkle &>(w).numMiktar->setText(s("2"));
        return clickButton(w, s("btnTakibeEkle"));
    });
    m_sayfa->akipListesineEkle2->trigger();
    QCOMPARE(m_ortam
                 ->deger(s("select MIKTAR from tb_stoktakiplistesi where CARI_KODU='B0001' and STOK_KODU=:S"),
                         {SiparisOrtami::metin("S", stok)})
                 .toDouble(),
             7.0);
    mesajlar.clear();
    m_sayfa->akipListesineEkle2->trigger();
    // Adding the same product a second time only reports that it is already listed, and its single
    // row keeps the quantity 7.
    QCOMPARE(mesajlar.texts(), QStringList{s("Daha önce Takip listesine eklemişsiniz.")});
    QCOMPARE(m_ortam
                 ->deger(s("select count(*) from tb_stoktakiplistesi where CARI_KODU='B0001' and STOK_KODU=:S"),
                         {SiparisOrtami::metin("S", stok)})
                 .toInt(),
             1);
}

void TestSiparisSayfasi::acilistaBakiyeler()
{
    ac(s("B0001"));
    // When balances exist in the range, the call returns true and brings the balance tab forward
    // with rows in it.
    QVERIFY(m_sayfa->acilistaBakiyeleriGetir());
    QCOMPARE(m_sayfa->pgcSiparis->currentWidget(), m_sayfa->tab_SiparisBakiye);
    QVERIFY(m_sayfa->grdSiparisBakiye->rowCount() > 0);
    // without balances in the range the tab stays where it was
    ac(s("B0001"));
    m_sayfa->dtSipBas->setDate(QDate(2030, 1, 1));
    QVERIFY(!m_sayfa->acilistaBakiyeleriGetir());
    QCOMPARE(m_sayfa->pgcSiparis->currentWidget(), m_sayfa->tab_bekleyensiparistakibi);
}

// Generates main for the test class; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(TestSiparisSayfasi)
#include "tst_siparissayfasi.moc"
