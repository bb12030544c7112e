/*
 * Drives the basket page TSepetSayfasi on the reference company database through a SepetOrtami
 * environment. init adds five products (TST-C with a zero balance) and four basket lines for
 * dealer B0016: A and B approved, C not approved, and D written as the representative's line. The
 * tests check lines and totals against ap_Sepet, approval ticks, the two view modes, deleting,
 * quantity change, open-basket lookups, hints, colours, column layout and export. MessageRecorder
 * and ModalDriver stand in for message boxes and modal windows.
 */
#include "sepetortami.h"

#include "basket/radyogrubu.h"
#include "basket/sayikutusu.h"
#include "basket/sepetsayfasi.h"
#include "basket/siparisekle.h"
#include "catalogue/baserehberform.h"
#include "platform/format.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QRadioButton>
#include <QTemporaryDir>

using testsupport::clickButton;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;

// The basket page on the reference company database: lines and totals from ap_Sepet, approval
// ticks, the view modes, deleting and emptying, quantity change, the open-basket lookups, hints,
// colours and the column layout.

namespace {

// This customer has the VW_CARI row the environment reads; P03 is the representative used for D's
// line and for the lookups.
const QString Bayi = QStringLiteral("B0016");
const QString Plasiyer = QStringLiteral("P03");

} // namespace

class TestSepetSayfasi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void satirlarVeToplamlar();
    void bosSepetToplamlariSifirlar();
    void onayTikiHemenYazilir();
    void yenidenYuklemeOdakliSatiriKorur();
    void tumunuSec_data();
    void tumunuSec();
    void tumunuSecSatirlariGosterir();
    void gorunmeyenSatirCikarilir();
    void satirSil_data();
    void satirSil();
    void sepetiBosalt_data();
    void sepetiBosalt();
    void silmeHatasindaSepetYenidenYuklenir();
    void bosSepetteIslemlerSormaz();
    void miktarDegistir();
    void acikSepetRehberleri_data();
    void acikSepetRehberleri();
    void ipuclari();
    void bakiyeRenkleri();
    void kolonDuzeniVeEkranAyarlari();
    void sepetVarMi();
    void excelAktar();

private:
    std::unique_ptr<SepetOrtami> m_ortam;
    std::unique_ptr<TSepetSayfasi> m_sayfa;

    // Reads the approval tick straight from the table for the dealer's line of a product,
    // bypassing the page.
    int onay(const QString &stok)
    {
        return m_ortam
            ->deger(QStringLiteral("select sp_onay from tb_sepet where cari_kodu=:C and stok_kodu=:S"),
                    {SepetOrtami::metin("C", Bayi), SepetOrtami::metin("S", stok)})
            .toInt();
    }
    // Returns the record index of a stock code in the page's loaded basket, or -1 once the line is
    // gone. It is a record number, not a view row, so callers map it with rowOfRecord where a row
    // is needed.
    int kayitNo(const QString &stok)
    {
        const db::RowSet &rs = m_sayfa->sepet();
        for (int i = 0; i < rs.rowCount(); ++i) {
            if (rs.text(i, QStringLiteral("stok_kodu")) == stok)
                return i;
        }
        return -1;
    }
    // The totals ap_Sepet gives for the dealer's whole basket, straight from the procedure.
    QHash<QString, QVariant> dogrudanToplamlar(bool tumu)
    {
        const TProgramUser &u = m_ortam->user();
        const db::Params params = {SepetOrtami::metin("CARIKOD", u.CariKodu),
                                   SepetOrtami::metin("PLASIYERMI", u.Plasiyermi),
                                   SepetOrtami::metin("PLASIYERKODU", u.PlasiyerKodu),
                                   SepetOrtami::tam("TERMINALNO", u.TerninalNo),
                                   {QStringLiteral("TUMU"), db::Type::Boolean, db::Direction::Input, tumu},
                                   {QStringLiteral("BRUTTUTAR"), db::Type::Real, db::Direction::Output, 0.0},
                                   {QStringLiteral("SATIRISK"), db::Type::Real, db::Direction::Output, 0.0},
                                   {QStringLiteral("TOPLAMISK"), db::Type::Real, db::Direction::Output, 0.0},
                                   {QStringLiteral("KDV"), db::Type::Real, db::Direction::Output, 0.0}};
        // The procedure runs on a second connection, so the expected totals do not depend on the
        // page's own connection. Its outputs are read back under lower-case names.
        return m_ortam->baglan()->callProcedure(QStringLiteral("ap_Sepet"), params).outputs;
    }
};

void TestSepetSayfasi::init()
{
    m_ortam = std::make_unique<SepetOrtami>();
    m_ortam->context().OturumAcik = true;
    m_ortam->bayi(Bayi);
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-A"), 100));
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-B"), 250));
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-C"), 80));
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-D"), 40));
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-E"), 60));
    m_ortam->calistir(QStringLiteral("update TB_STOKBAKIYE set BAKIYE0 = 0 where STOK_ID = "
                                     "(select STOK_ID from TB_STOKSABIT where STOK_KODU = 'TST-C')"));
    // the dealer's own lines, one not approved, and a line of his representative
    m_ortam->sepeteKoy(QStringLiteral("TST-A"), 3);
    m_ortam->sepeteKoy(QStringLiteral("TST-B"), 4);
    m_ortam->sepeteKoy(QStringLiteral("TST-C"), 10, 0);
    m_ortam->sepeteKoy(QStringLiteral("TST-D"), 1, 1, true, Plasiyer);
    // The page is built on the environment's context and connection and shown at a fixed size, so
    // visibility checks work.
    m_sayfa = std::make_unique<TSepetSayfasi>(m_ortam->context(), m_ortam->db());
    m_sayfa->resize(1200, 600);
    m_sayfa->show();
}

void TestSepetSayfasi::cleanup()
{
    // The page goes first because it was built on references into the environment.
    m_sayfa.reset();
    m_ortam.reset();
}

void TestSepetSayfasi::satirlarVeToplamlar()
{
    // The default view is the whole basket, so all four lines load, including unapproved C and the
    // representative's D.
    m_sayfa->tabSepetShow();
    QCOMPARE(m_sayfa->GridSepet->rowCount(), 4);
    QVERIFY(m_sayfa->sepetAcik());
    const QHash<QString, QVariant> beklenen = dogrudanToplamlar(true);
    const double brut = beklenen.value(QStringLiteral("bruttutar")).toDouble();
    const double isk = beklenen.value(QStringLiteral("toplamisk")).toDouble();
    const double kdv = beklenen.value(QStringLiteral("kdv")).toDouble();
    QVERIFY(brut > 0 && isk > 0 && kdv > 0);
    // approved lines only: A 3 x 100, B 4 x 250, D 1 x 40
    QCOMPARE(brut, 1340.0);
    QCOMPARE(m_sayfa->numBrutTutar->text(), format::money(brut));
    QCOMPARE(m_sayfa->numIskonto->text(), format::money(isk));
    QCOMPARE(m_sayfa->numAraToplam->text(), format::money(brut - isk));
    QCOMPARE(m_sayfa->numKDV->text(), format::money(kdv));
    QCOMPARE(m_sayfa->numGenelToplam->text(), format::money(brut - isk + kdv));
    QCOMPARE(m_sayfa->numSatirIskTutar->text(), format::money(beklenen.value(QStringLiteral("satirisk")).toDouble()));
    QVERIFY(!m_sayfa->numSatirIskTutar->isVisible());
    // the footer sums every line's quantity
    QCOMPARE(m_sayfa->GridSepet->footerValue(QStringLiteral("Grdv_Spt_Miktar")).toDouble(), 18.0);
    QCOMPARE(m_sayfa->GridSepet->footerValue(QStringLiteral("grdv_Spt_StokKodu")).toInt(), 4);

    // "Kullanıcı Sepeti": the dealer's own lines only
    m_sayfa->rdoSepet->dugme(0)->click();
    QVERIFY(!m_sayfa->tumu());
    // The dealer's own view drops D, leaving A, B and C, and the gross total becomes 300 + 1000 =
    // 1300.
    QCOMPARE(m_sayfa->GridSepet->rowCount(), 3);
    QCOMPARE(m_sayfa->numBrutTutar->text(), format::money(1300));
}

void TestSepetSayfasi::bosSepetToplamlariSifirlar()
{
    m_sayfa->actSepetOpenExecute();
    const QString satirIsk = m_sayfa->numSatirIskTutar->text();
    QVERIFY(m_sayfa->numGenelToplam->value() > 0);
    m_ortam->calistir(QStringLiteral("delete from tb_sepet where cari_kodu=:C"), {SepetOrtami::metin("C", Bayi)});
    m_sayfa->actSepetOpenExecute();
    QCOMPARE(m_sayfa->GridSepet->rowCount(), 0);
    for (SayiKutusu *kutu :
         {m_sayfa->numBrutTutar, m_sayfa->numIskonto, m_sayfa->numAraToplam, m_sayfa->numKDV, m_sayfa->numGenelToplam})
        QCOMPARE(kutu->text(), QStringLiteral("0,00"));
    QCOMPARE(m_sayfa->numSatirIskTutar->text(), satirIsk); // the hidden line-discount total stays
}

void TestSepetSayfasi::onayTikiHemenYazilir()
{
    m_sayfa->actSepetOpenExecute();
    const double once = m_sayfa->numGenelToplam->value();
    const int kayit = kayitNo(QStringLiteral("TST-C"));
    m_sayfa->GridSepet->setCurrentRecord(kayit);
    RowSetModel *model = m_sayfa->GridSepet->model();
    const QModelIndex hucre =
        model->index(model->rowOfRecord(kayit), model->columnIndex(QStringLiteral("grdv_spt_onay")));
    QVERIFY(model->flags(hucre) & Qt::ItemIsUserCheckable);
    // Setting the check state through the model must write sp_onay at once, not when the page is
    // saved.
    QVERIFY(model->setData(hucre, Qt::Checked, Qt::CheckStateRole));
    // written at once, the totals now cover the line, and the focus stayed on it
    QCOMPARE(onay(QStringLiteral("TST-C")), 1);
    // With C approved, its 10 × 80 joins the totals.
    QVERIFY(m_sayfa->numGenelToplam->value() > once);
    QCOMPARE(m_sayfa->GridSepet->fieldValue(QStringLiteral("stok_kodu")).toString(), QStringLiteral("TST-C"));
    // and cleared again
    const QModelIndex ayni = model->index(model->rowOfRecord(kayitNo(QStringLiteral("TST-C"))),
                                          model->columnIndex(QStringLiteral("grdv_spt_onay")));
    QVERIFY(model->setData(ayni, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(onay(QStringLiteral("TST-C")), 0);
    // Clearing the tick must bring the grand total back exactly to its value before.
    QCOMPARE(m_sayfa->numGenelToplam->value(), once);
}

void TestSepetSayfasi::yenidenYuklemeOdakliSatiriKorur()
{
    m_sayfa->actSepetOpenExecute();
    m_sayfa->GridSepet->setCurrentRecord(kayitNo(QStringLiteral("TST-C")));
    // another user adds a line in the meantime
    m_ortam->baglan()->execute(
        QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values (:C, 'TST-E', 1)"),
        {SepetOrtami::metin("C", Bayi)});
    m_sayfa->actSepetOpenExecute();
    QCOMPARE(m_sayfa->GridSepet->rowCount(), 5);
    // The reload found C again and moved the focus back to it, although a new line was added.
    QCOMPARE(m_sayfa->GridSepet->fieldValue(QStringLiteral("stok_kodu")).toString(), QStringLiteral("TST-C"));
    // the focused line is gone: the first line gets the focus
    m_ortam->calistir(QStringLiteral("delete from tb_sepet where stok_kodu = 'TST-C'"));
    m_sayfa->actSepetOpenExecute();
    // With the focused line deleted, the focus falls back to the first record.
    QCOMPARE(m_sayfa->GridSepet->currentRecord(), 0);
}

void TestSepetSayfasi::tumunuSec_data()
{
    QTest::addColumn<int>("gorunum");
    QTest::addColumn<int>("plasiyerSatiriOnayi");
    // Column 1 is the view index (1 whole basket, 0 the dealer's own). Column 2 is what D's tick
    // should be after clearing: the own view does not touch the representative's line.
    QTest::newRow("Tüm Sepet") << 1 << 0;
    QTest::newRow("Kullanıcı Sepeti") << 0 << 1;
}

void TestSepetSayfasi::tumunuSec()
{
    QFETCH(int, gorunum);
    QFETCH(int, plasiyerSatiriOnayi);
    m_sayfa->rdoSepet->setItemIndex(gorunum);
    m_sayfa->actSepetOpenExecute();
    // Some lines unapproved: the box is partly checked, and its first click approves them all.
    if (m_sayfa->chkSepetOnay->checkState() == Qt::PartiallyChecked)
        m_sayfa->chkSepetOnay->click();
    QCOMPARE(m_sayfa->chkSepetOnay->checkState(), Qt::Checked);
    // From fully checked, a click clears every line in the current view.
    m_sayfa->chkSepetOnay->click(); // clears "Tümünü Seç"
    QCOMPARE(m_sayfa->chkSepetOnay->text(), QStringLiteral("Tümünü Boşalt"));
    QCOMPARE(onay(QStringLiteral("TST-A")), 0);
    QCOMPARE(onay(QStringLiteral("TST-B")), 0);
    QCOMPARE(onay(QStringLiteral("TST-D")), plasiyerSatiriOnayi); // the representative's line
    if (gorunum == 1)
        QCOMPARE(m_sayfa->numGenelToplam->value(), 0.0);
    m_sayfa->chkSepetOnay->click();
    QCOMPARE(m_sayfa->chkSepetOnay->text(), QStringLiteral("Tümünü Seç"));
    // Checking everything again approves C, which was unapproved in init.
    QCOMPARE(onay(QStringLiteral("TST-C")), 1);
}

void TestSepetSayfasi::tumunuSecSatirlariGosterir()
{
    m_sayfa->rdoSepet->setItemIndex(1);
    // Sets sp_onay for the dealer's lines, optionally narrowed by an extra SQL condition, then
    // reloads so the box takes its state from the lines.
    const auto onayla = [this](int deger, const QString &kosul) {
        m_ortam->calistir(
            QStringLiteral("update tb_sepet set sp_onay = :O where cari_kodu = :C") + kosul,
            {SepetOrtami::metin("C", Bayi), {QStringLiteral("O"), db::Type::Integer, db::Direction::Input, deger}});
        m_sayfa->actSepetOpenExecute();
    };
    onayla(1, {});
    QCOMPARE(m_sayfa->chkSepetOnay->checkState(), Qt::Checked);
    QCOMPARE(m_sayfa->chkSepetOnay->text(), QStringLiteral("Tümünü Seç"));

    onayla(0, {});
    QCOMPARE(m_sayfa->chkSepetOnay->checkState(), Qt::Unchecked);
    QCOMPARE(m_sayfa->chkSepetOnay->text(), QStringLiteral("Tümünü Boşalt"));

    onayla(1, QStringLiteral(" and stok_kodu = 'TST-A'"));
    // One of three lines approved gives the partial state.
    QCOMPARE(m_sayfa->chkSepetOnay->checkState(), Qt::PartiallyChecked);
    m_sayfa->chkSepetOnay->click(); // some approved: a click approves them all
    QCOMPARE(m_sayfa->chkSepetOnay->checkState(), Qt::Checked);
    QCOMPARE(onay(QStringLiteral("TST-B")), 1);
    m_sayfa->chkSepetOnay->click(); // and the next one clears them all, not back to "some"
    QCOMPARE(m_sayfa->chkSepetOnay->checkState(), Qt::Unchecked);
    QCOMPARE(onay(QStringLiteral("TST-A")), 0);
}

void TestSepetSayfasi::gorunmeyenSatirCikarilir()
{
    // A line of a product the price views no longer return: neither among the lines nor in the
    // totals, so it is taken out and the user is told; the other lines and totals stay.
    m_sayfa->rdoSepet->setItemIndex(1);
    m_sayfa->actSepetOpenExecute();
    const int satirlar = m_sayfa->GridSepet->rowCount();
    const double toplam = m_sayfa->numGenelToplam->value();
    // No product with this code is ever added, so the price views do not return it for the line.
    m_ortam->sepeteKoy(QStringLiteral("KALKAN-URUN-1"), 3);
    MessageRecorder mesajlar;
    m_sayfa->actSepetOpenExecute();
    QCOMPARE(mesajlar.texts(),
             QStringList{QStringLiteral("Şu ürünler artık listelenmediği için sepetten çıkarıldı: KALKAN-URUN-1")});
    QCOMPARE(m_sayfa->GridSepet->rowCount(), satirlar);
    QCOMPARE(m_sayfa->numGenelToplam->value(), toplam);
    QCOMPARE(m_ortam->deger(QStringLiteral("select count(*) from tb_sepet where stok_kodu = 'KALKAN-URUN-1'")).toInt(),
             0);
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), satirlar);
    // told once: the next reload finds nothing to take out
    m_sayfa->actSepetOpenExecute();
    // The line was deleted, so a second reload adds no message.
    QCOMPARE(mesajlar.texts().size(), 1);
}

void TestSepetSayfasi::satirSil_data()
{
    QTest::addColumn<bool>("evet");
    QTest::newRow("evet") << true;
    QTest::newRow("hayir") << false;
}

void TestSepetSayfasi::satirSil()
{
    QFETCH(bool, evet);
    m_sayfa->actSepetOpenExecute();
    m_sayfa->GridSepet->setCurrentRecord(kayitNo(QStringLiteral("TST-B")));
    MessageRecorder mesajlar;
    // The recorder answers the confirmation with this row's value: yes deletes the line, no keeps
    // all four.
    mesajlar.answer(evet);
    m_sayfa->SattrSil1->trigger();
    QCOMPARE(mesajlar.questions(), QStringList{QStringLiteral("Satır silinecek eminmisiniz...")});
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), evet ? 3 : 4);
    QCOMPARE(kayitNo(QStringLiteral("TST-B")) < 0, evet);
}

void TestSepetSayfasi::sepetiBosalt_data()
{
    QTest::addColumn<int>("gorunum");
    QTest::addColumn<int>("kalan");
    QTest::newRow("Tüm Sepet") << 1 << 0;
    // Emptying the dealer's own view leaves D in the table, but the reloaded own view shows
    // nothing.
    QTest::newRow("Kullanıcı Sepeti") << 0 << 1; // the representative's line stays
}

void TestSepetSayfasi::sepetiBosalt()
{
    QFETCH(int, gorunum);
    QFETCH(int, kalan);
    m_sayfa->rdoSepet->setItemIndex(gorunum);
    m_sayfa->actSepetOpenExecute();
    MessageRecorder mesajlar;
    mesajlar.answer(true);
    m_sayfa->btnSepetSil->click();
    QCOMPARE(mesajlar.questions(), QStringList{QStringLiteral("Sepet silinecektir,Eminmisiniz?")});
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), kalan);
    QCOMPARE(m_sayfa->GridSepet->rowCount(), 0); // reloaded: nothing of this view is left
}

void TestSepetSayfasi::silmeHatasindaSepetYenidenYuklenir()
{
    m_sayfa->actSepetOpenExecute();
    // The trigger is created on the connection the page uses and makes every delete from tb_sepet
    // fail.
    m_ortam->betik(QStringLiteral("CREATE TEMP TRIGGER silinemez BEFORE DELETE ON tb_sepet "
                                  "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    m_ortam->baglan()->execute(
        QStringLiteral("insert into tb_sepet (cari_kodu, stok_kodu, miktar) values (:C, 'TST-E', 1)"),
        {SepetOrtami::metin("C", Bayi)});
    MessageRecorder mesajlar;
    mesajlar.answer(true);
    // the error goes on to the application's handler, the basket is reloaded all the same
    QVERIFY_THROWS_EXCEPTION(db::Error, m_sayfa->SattrSil1Click());
    QCOMPARE(m_sayfa->GridSepet->rowCount(), 5);
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), 5);
}

void TestSepetSayfasi::bosSepetteIslemlerSormaz()
{
    m_ortam->calistir(QStringLiteral("delete from tb_sepet where cari_kodu=:C"), {SepetOrtami::metin("C", Bayi)});
    MessageRecorder mesajlar;  // a question would fail the test: none is scripted
    ModalDriver surucu;        // so would a window
    // The first call comes before any load, so the page has no basket rows yet.
    m_sayfa->SattrSil1Click(); // before the basket was ever opened
    m_sayfa->actSepetOpenExecute();
    m_sayfa->SattrSil1Click();
    m_sayfa->actSepetSilExecute();
    m_sayfa->MiktarDeitir1Click();
    // With no lines the select-all box must stay at its cleared caption and ask nothing.
    m_sayfa->chkSepetOnay->click();
    QCOMPARE(m_sayfa->chkSepetOnay->text(), QStringLiteral("Tümünü Seç"));
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestSepetSayfasi::miktarDegistir()
{
    m_sayfa->actSepetOpenExecute();
    m_sayfa->GridSepet->setCurrentRecord(kayitNo(QStringLiteral("TST-B")));
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        // QCOMPARE returns from the enclosing function on failure. Wrapping it in a void lambda
        // keeps the outer handler, which must return a dialog result, compilable.
        [&] {
            QCOMPARE(d.edtStokKodu->text(), QStringLiteral("TST-B"));
            // The dialog opens prefilled with the line's product and its current quantity of 4.
            QCOMPARE(d.numMiktar->text(), QStringLiteral("4"));
        }();
        d.numMiktar->setText(QStringLiteral("9"));
        return clickButton(w, QStringLiteral("btnSepeteEkle"));
    });
    m_sayfa->MiktarDeitir1->trigger();
    QVERIFY(mesajlar.messages().isEmpty()); // from the basket: no "Bu ürün ..." message
    QCOMPARE(m_sayfa->GridSepet->rowSet().real(kayitNo(QStringLiteral("TST-B")), QStringLiteral("miktar")), 9.0);
    // The quantity is updated on the same line, so the basket still has four lines rather than a
    // new one.
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), 4);

    // a double click on an ordinary cell does the same
    surucu.once(QStringLiteral("TfrmSiparisEkle"),
                [](QDialog &w) { return clickButton(w, QStringLiteral("btnIptal")); });
    m_sayfa->grdSepetViewCellDblClick(kayitNo(QStringLiteral("TST-A")), QStringLiteral("Grdv_Spt_StokAdi"));
    // The double click opened the dialog a second time; it was cancelled.
    QCOMPARE(surucu.opened().size(), 2);
    // on the equivalents mark of a line without an equivalent nothing happens
    testsupport::KayitUrunPencereleri pencereler;
    // A recording product-windows service is installed to see whether the equivalents cell opens
    // anything. It is removed afterwards so the context does not keep a pointer to the local
    // object.
    m_ortam->context().hizmetler().sun<UrunPencereleriHizmeti>(&pencereler);
    m_sayfa->grdSepetViewCellDblClick(kayitNo(QStringLiteral("TST-A")), QStringLiteral("grdv_spt_Muadil"));
    QVERIFY(pencereler.cagrilar.isEmpty());
    m_ortam->context().hizmetler().sun<UrunPencereleriHizmeti>(nullptr);
}

void TestSepetSayfasi::acikSepetRehberleri_data()
{
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<int>("tip");
    QTest::addColumn<QString>("komut");
    // Row values: for a dealer every command is ignored. A representative of type 0 gets the M and
    // B lookups, and only type 2 gets the N lookup.
    QTest::addColumn<int>("tur"); // -1: no lookup
    QTest::newRow("bayi Ctrl+M") << false << 0 << QStringLiteral("M") << -1;
    QTest::newRow("bayi Ctrl+B") << false << 0 << QStringLiteral("B") << -1;
    QTest::newRow("bayi Ctrl+N") << false << 0 << QStringLiteral("N") << -1;
    QTest::newRow("plasiyer Ctrl+M") << true << 0 << QStringLiteral("M") << int(AcikSepetRehberi::PlasiyerAcikSepet);
    QTest::newRow("plasiyer Ctrl+B") << true << 0 << QStringLiteral("B") << int(AcikSepetRehberi::MusteriAcikSepet);
    QTest::newRow("plasiyer tip 0 Ctrl+N") << true << 0 << QStringLiteral("N") << -1;
    QTest::newRow("merkez Ctrl+N") << true << 2 << QStringLiteral("N") << int(AcikSepetRehberi::TumAcikSepet);
}

void TestSepetSayfasi::acikSepetRehberleri()
{
    QFETCH(bool, plasiyer);
    QFETCH(int, tip);
    QFETCH(QString, komut);
    QFETCH(int, tur);
    if (plasiyer) {
        m_ortam->plasiyer(Plasiyer, Bayi, tip);
        // This restriction fragment should reach the customer open-basket lookup unchanged.
        m_ortam->user().PlasiyerCariKisit = {QStringLiteral("and PLASIYER_KODU='P03'")};
    }
    // The real lookup window opens; the driver records its kind and restrictions and picks a customer.
    const RehberTanimi *beklenen = tur < 0 ? nullptr : &rehberTanimi(TRehberListType(tur));
    QStringList sorulan;
    RehberKisitlari kisitlar;
    QString secilecek = QStringLiteral("B0014");
    ModalDriver surucu;
    // Every lookup window is answered: its table and restrictions are recorded and the customer in
    // secilecek is returned as if chosen.
    surucu.on(QStringLiteral("TBaseRehberForm"), [&](QDialog &w) {
        auto &form = static_cast<TBaseRehberForm &>(w);
        sorulan << form.TableName;
        kisitlar = form.fKisit;
        form.ReturnValue = secilecek;
        return int(QDialog::Accepted);
    });
    QSignalSpy yuklenen(&m_ortam->context(), &AppContext::musteriYuklendi);
    if (komut == QLatin1String("M"))
        m_sayfa->ackSepetSecimExecute();
    else if (komut == QLatin1String("B"))
        m_sayfa->ackMusteriSepetSecimExecute();
    else
        m_sayfa->ackTumSepetSecimExecute();
    if (!beklenen) {
        QVERIFY(sorulan.isEmpty());
        QCOMPARE(yuklenen.count(), 0);
        // Without a lookup nothing is asked and no customer is loaded.
        return;
    }
    QCOMPARE(sorulan, QStringList{beklenen->kaynak});
    if (tur == AcikSepetRehberi::PlasiyerAcikSepet) {
        QCOMPARE(kisitlar.size(), 1);
        // The representative's own open baskets are filtered by a parameter holding his code.
        QCOMPARE(kisitlar.first().parametreler.value(0).value.toString(), Plasiyer);
    } else if (tur == AcikSepetRehberi::MusteriAcikSepet) {
        QCOMPARE(kisitlar.size(), 1);
        QCOMPARE(kisitlar.first().parca, m_ortam->user().PlasiyerCariKisit.first());
    } else {
        QVERIFY(kisitlar.isEmpty());
    }
    // The chosen customer is loaded as the current one.
    QCOMPARE(yuklenen.count(), 1);
    QCOMPARE(m_ortam->user().CariKodu, QStringLiteral("B0014"));

    // a lookup closed without a choice changes nothing
    secilecek.clear();
    m_sayfa->ackSepetSecimExecute();
    m_sayfa->ackMusteriSepetSecimExecute();
    m_sayfa->ackTumSepetSecimExecute();
    QCOMPARE(yuklenen.count(), 1);
    QCOMPARE(m_ortam->user().CariKodu, QStringLiteral("B0014"));
}

void TestSepetSayfasi::ipuclari()
{
    m_sayfa->actSepetOpenExecute();
    const int a = kayitNo(QStringLiteral("TST-A"));
    const int c = kayitNo(QStringLiteral("TST-C"));
    // a dealer reads the stock state in words
    QCOMPARE(m_sayfa->GridSepet->hint(a, QStringLiteral("grdv_Spt_stokdurum")), QStringLiteral("Stok Var"));
    // The raw stock state 5YOK is shown to a dealer as Stok Yok.
    QCOMPARE(m_sayfa->GridSepet->rowSet().text(c, QStringLiteral("stok_durum")), QStringLiteral("5YOK"));
    QCOMPARE(m_sayfa->GridSepet->hint(c, QStringLiteral("grdv_Spt_stokdurum")), QStringLiteral("Stok Yok"));
    QCOMPARE(m_sayfa->GridSepet->hint(a, QStringLiteral("grdSepetViewFabrikaStok")),
             QStringLiteral("Tedarikçi stoğunda yok."));
    QCOMPARE(m_sayfa->GridSepet->hint(a, QStringLiteral("grdv_spt_Muadil")), QString());

    // a representative reads the incoming and the customers' open orders
    m_ortam->calistir(
        QStringLiteral("insert into TBLSIPATRA (STOK_KODU, FISNO, STHAR_TARIH, STHAR_GCMIK, FIRMA_DOVTUT, "
                       "STHAR_MALFISK, FIRMA_DOVMAL, STHAR_GCMIK2, KKMALF, L_YEDEK9, C_YEDEK6, SUBE_KODU, "
                       "STHAR_HTUR, STHAR_GCKOD, STHAR_ACIKLAMA) values "
                       "('TST-A', 'T1', '2025-03-20', 50, 10, 0, 0, 0, 0, 0, '', 0, 'H', 'G', 'TED'), "
                       "('TST-A', 'T2', '2025-03-01', 7, 2, 0, 0, 0, 0, 0, '', 0, 'H', 'C', 'B0016')"));
    m_ortam->plasiyer(Plasiyer, Bayi);
    const QString ipucu = m_sayfa->GridSepet->hint(a, QStringLiteral("grdv_Spt_stokdurum"));
    // The expected figures match quantity less the FIRMA_DOVTUT value: 50 − 10 = 40 and 7 − 2 = 5.
    // The date is printed day first.
    QCOMPARE(ipucu, QStringLiteral("Siparis Tarihi:20.03.2025 40 Adet\nMüşteri Siparişi :5 Adet"));
}

void TestSepetSayfasi::bakiyeRenkleri()
{
    m_sayfa->actSepetOpenExecute();
    // The balance column is hidden by default; the column layout value 1 shows it.
    m_sayfa->kolonDuzeniUygula(QStringLiteral("kl_bakiye"), 1);
    RowSetModel *model = m_sayfa->GridSepet->model();
    const int sutun = model->columnIndex(QStringLiteral("Grdv_Spt_Bakiye"));
    const auto renk = [&](const QString &stok) { return model->customColours(kayitNo(stok), sutun); };
    // A positive balance (TST-A keeps the default 40) is green with black text.
    QCOMPARE(renk(QStringLiteral("TST-A"))->background, QColor(121, 255, 121));
    QCOMPARE(renk(QStringLiteral("TST-A"))->text, QColor(Qt::black));
    // a balance of exactly 0 is red
    QCOMPARE(m_sayfa->GridSepet->rowSet().real(kayitNo(QStringLiteral("TST-C")), QStringLiteral("STOK_BAKIYE")), 0.0);
    QCOMPARE(renk(QStringLiteral("TST-C"))->background, QColor(255, 91, 91));
    QCOMPARE(renk(QStringLiteral("TST-C"))->text, QColor(Qt::white));
}

void TestSepetSayfasi::kolonDuzeniVeEkranAyarlari()
{
    Grid *grid = m_sayfa->GridSepet;
    QVERIFY(!grid->isColumnVisible(QStringLiteral("Grdv_Spt_Bakiye")));
    // The layout key is matched without regard to case. Value 1 shows the column, and 2 and 0 hide
    // the columns below.
    m_sayfa->kolonDuzeniUygula(QStringLiteral("KL_BAKIYE"), 1);
    QVERIFY(grid->isColumnVisible(QStringLiteral("Grdv_Spt_Bakiye")));
    m_sayfa->kolonDuzeniUygula(QStringLiteral("kl_bakiye"), 2); // withheld by the distributor
    QVERIFY(!grid->isColumnVisible(QStringLiteral("Grdv_Spt_Bakiye")));
    m_sayfa->kolonDuzeniUygula(QStringLiteral("kl_kdv_dahil_net_maliyet"), 0);
    QVERIFY(!grid->isColumnVisible(QStringLiteral("grdv_Spt_KDVNetFiyat")));
    QVERIFY(!grid->isColumnVisible(QStringLiteral("Grdv_Spt_KDVNetToplam")));
    m_sayfa->kolonDuzeniUygula(QStringLiteral("kl_TedarikciDurum"), 0);
    QVERIFY(!grid->isColumnVisible(QStringLiteral("grdSepetViewFabrikaStok")));

    m_ortam->ayarlar().StokDurumCaption = QStringLiteral("Merkez");
    m_ortam->ayarlar().StokDurumCaption2 = QStringLiteral("Ankara");
    m_ortam->ayarlar().IskKolon6 = QStringLiteral("Kampanya");
    // Captions come from the settings only when the screen settings are applied again.
    m_sayfa->ekranAyarlariUygula();
    QCOMPARE(grid->columnCaption(QStringLiteral("grdv_Spt_stokdurum")), QStringLiteral("Merkez"));
    QCOMPARE(grid->columnCaption(QStringLiteral("Grdv_Spt_Bakiye2")), QStringLiteral("Ankara"));
    QCOMPARE(grid->columnCaption(QStringLiteral("grdv_spt_KmpIsk")), QStringLiteral("Kampanya"));
    QVERIFY(!grid->isColumnVisible(QStringLiteral("grdv_spt_CepIsk"))); // dealers
    QVERIFY(!m_sayfa->mnItemSepet_Excel->isVisible());
    m_ortam->plasiyer(Plasiyer, Bayi, 2);
    m_sayfa->ekranAyarlariUygula();
    // A representative of type 2 gets the mobile-discount column and the spreadsheet menu item,
    // which a dealer does not see.
    QVERIFY(grid->isColumnVisible(QStringLiteral("grdv_spt_CepIsk")));
    QVERIFY(m_sayfa->mnItemSepet_Excel->isVisible());

    // the rights of a dealer and of a role reach the basket's own columns and menu items
    CariYetkileri yetkiler;
    yetkiler.resimGoster = false;
    yetkiler.miktarGoster = false;
    // Each right that is switched off hides its own objects: pictures and balance go, while the
    // equivalents column stays.
    m_sayfa->nesneGorunurluguUygula(yetkiler.nesneler());
    QVERIFY(!grid->isColumnVisible(QStringLiteral("grdSepetViewResim")));
    QVERIFY(!grid->isColumnVisible(QStringLiteral("Grdv_Spt_Bakiye")));
    QVERIFY(grid->isColumnVisible(QStringLiteral("grdv_spt_Muadil")));
    m_ortam->bayi(Bayi);
    // Role rights worked out for a dealer hide the spreadsheet item and the mobile-discount column
    // again.
    m_sayfa->nesneGorunurluguUygula(RolYetkileriHesapla(m_ortam->user()).nesneler());
    QVERIFY(!m_sayfa->mnItemSepet_Excel->isVisible());
    QVERIFY(!grid->isColumnVisible(QStringLiteral("grdv_spt_CepIsk")));
}

void TestSepetSayfasi::sepetVarMi()
{
    m_sayfa->rdoSepet->setItemIndex(0);
    QVERIFY(m_sayfa->BasketHasLines());
    QVERIFY(m_sayfa->tumu());
    m_ortam->calistir(QStringLiteral("delete from tb_sepet"));
    QVERIFY(!m_sayfa->BasketHasLines());
    // an error answers "no lines"
    m_ortam->calistir(QStringLiteral("delete from sys_procedures where name = 'ap_Sepet'"));
    QVERIFY(!m_sayfa->BasketHasLines());
}

void TestSepetSayfasi::excelAktar()
{
    // the shared spreadsheet export writes the basket as the grid shows it
    m_sayfa->actSepetOpenExecute();
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(QStringLiteral("sepet.xlsx"));
    ModalDriver surucu;
    // The save dialog is answered with a file inside the temporary folder. pendingOnce returning 0
    // confirms that the dialog really opened.
    surucu.once(QStringLiteral("SaveDialogExcel"), [&](QDialog &pencere) {
        qobject_cast<QFileDialog *>(&pencere)->selectFile(dosya);
        pencere.accept();
        return pencere.result();
    });
    m_sayfa->mnItemSepet_Excel->trigger();
    QCOMPARE(surucu.pendingOnce(), 0);
    QVERIFY(QFileInfo(dosya).size() > 0);
}

// Unlike the utilities test, this one needs a full GUI application, since it shows widgets and
// modal windows.
QTEST_MAIN(TestSepetSayfasi)
#include "tst_sepetsayfasi.moc"
