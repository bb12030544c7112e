/*
 * Drives the order-detail window TFrmSiparisDetay against a SiparisOrtami reference database,
 * rebuilt for every test function and data row. init() picks the lowest-numbered waiting, unlocked
 * order into m_no and marks one of its lines. ac() builds the window on that order and shows it;
 * cleanup() destroys the window before the environment it was built from. MessageRecorder captures
 * message boxes and answers questions. ModalDriver callbacks fill in and close the line-edit
 * dialog TfrmSepetStokGuncel. Results are checked both on the window's widgets and by reading the
 * tables back through the environment, with toplamlarVeritabaniylaAyni comparing the stored head
 * with the database's own per-line figures.
 */
#include "siparisortami.h"

#include "basket/sayikutusu.h"
#include "orders/sepetstokguncel.h"
#include "orders/siparisdetay.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "widgets/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

using testsupport::clickButton;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;

// The order-detail window on the reference database: what it shows of an order, deleting and
// changing lines with the totals the database computes for them, a save that fails leaving the
// order as it was, the accounting approval, cancelling, and "Netsis'e Aktar" with and without the
// ERP transfer of an installation.

namespace {

// Turns a UTF-8 literal into a QString so that the Turkish characters in expected texts and
// queries compare correctly.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Absolute tolerance of 1e-6 for sums of reals, where an exact comparison could fail on rounding
// alone while the values agree to far below a kuruş.
bool yakin(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

} // namespace

// Each slot that has a matching _data slot runs once per data row, and init/cleanup run around
// every row, so no row sees another row's changes.
class TestSiparisDetay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void acilistaSiparisVeCari();
    void acilamayanSiparis();
    void satirSilmeToplamlarVeritabaniyla_data();
    void satirSilmeToplamlarVeritabaniyla();
    void satirDegisikligiToplamlarVeritabaniyla();
    void satirDegisikligiAyarlara_data();
    void satirDegisikligiAyarlara();
    void kayitHatasiSiparisiOlduguGibiBirakir();
    void muhasebeOnayi_data();
    void muhasebeOnayi();
    void siparisiSil_data();
    void siparisiSil();
    void netsiseAktarimYoksaSoyler();
    void netsiseAktarimAlanlarla_data();
    void netsiseAktarimAlanlarla();
    void yaslandirmaListesi();

private:
    // A zero argument means the order chosen in init. Assigning a new window to m_pencere destroys
    // the previous one, so a pointer returned by an earlier call must not be used after a later
    // call.
    TFrmSiparisDetay *ac(qint64 no = 0);
    void toplamlarVeritabaniylaAyni(qint64 no);
    // The lowest waiting ('H') and unlocked ('H') order number found in init; every test that
    // calls ac() without an argument works on it.
    qint64 m_no = 0;
    std::unique_ptr<SiparisOrtami> m_ortam;
    std::unique_ptr<TFrmSiparisDetay> m_pencere;
};

void TestSiparisDetay::init()
{
    // A fresh environment for every test function and row, so database edits and setting changes
    // never carry over between tests.
    m_ortam = std::make_unique<SiparisOrtami>(s("MERKEZ"), s("B0001"));
    // If no order qualified, the null result converts to 0.
    m_no =
        m_ortam->deger(s("select min(siparis_no) from tb_siparis where onaylanmis='H' and kilitli='H'")).toLongLong();
    // one line with a fourth-level discount, so that it is drawn red
    m_ortam->calistir(s("update tb_siparisdetay set isk4=3 where inckeyno=(select min(inckeyno) from tb_siparisdetay "
                        "where siparis_no=:N)"),
                      {SiparisOrtami::sayi("N", m_no)});
}

void TestSiparisDetay::cleanup()
{
    m_pencere.reset();
    m_ortam.reset();
}

TFrmSiparisDetay *TestSiparisDetay::ac(qint64 no)
{
    // The number is assigned between construction and show(); the tests read loaded data straight
    // after this returns, and acilamayanSiparis expects its load failure to be reported within
    // this call.
    m_pencere = std::make_unique<TFrmSiparisDetay>(m_ortam->context(), m_ortam->dbSirket());
    m_pencere->SiparisNo = no ? no : m_no;
    m_pencere->show();
    return m_pencere.get();
}

// Checks four identities between the stored head and the database's per-line figures: brut_toplam
// is the sum of tutar, iskonto is that sum less the discounted sum, kdv is the sum of kdv_tutar,
// and genel_toplam is discounted plus kdv. For example, lines of 100 and 50 discounted to 90 and
// 45 with VAT of 18 and 9 give 150, 15, 27 and 162.
void TestSiparisDetay::toplamlarVeritabaniylaAyni(qint64 no)
{
    // what the database computes of the order's lines (ap_SiparisDetayKalem)
    const db::RowSet satirlar =
        m_ortam->yoklama->execute(s("EXEC ap_SiparisDetayKalem :siparis_no"), {SiparisOrtami::sayi("siparis_no", no)})
            .first();
    double tutar = 0, iskontolu = 0, kdv = 0;
    for (int r = 0; r < satirlar.rowCount(); ++r) {
        tutar += satirlar.real(r, s("tutar"));
        iskontolu += satirlar.real(r, s("iskonto_yapilmis_tutar"));
        kdv += satirlar.real(r, s("kdv_tutar"));
    }
    const db::RowSet baslik =
        m_ortam->satirlar(s("select brut_toplam, iskonto, kdv, genel_toplam from tb_siparis where siparis_no=:N"),
                          {SiparisOrtami::sayi("N", no)});
    // A failing QVERIFY here returns from this helper only; the test is marked failed, but the
    // caller's later lines still run.
    QVERIFY(yakin(baslik.real(0, s("brut_toplam")), tutar));
    QVERIFY(yakin(baslik.real(0, s("iskonto")), tutar - iskontolu));
    QVERIFY(yakin(baslik.real(0, s("kdv")), kdv));
    QVERIFY(yakin(baslik.real(0, s("genel_toplam")), iskontolu + kdv));
    // and the window shows the head (to the kuruş) and the footers alike
    QVERIFY(std::abs(m_pencere->numGenelToplam->value() - baslik.real(0, s("genel_toplam"))) < 0.006);
    // The grid footer sums the tutar column itself, so it must match the database sum as closely
    // as the head does.
    QVERIFY(std::abs(m_pencere->cxGrid1->footerValue(s("cxGrid1DBTableView1TUTAR")).toDouble() - tutar) < 1e-6);
}

void TestSiparisDetay::acilistaSiparisVeCari()
{
    // Created before the window opens so that any message raised while loading would be caught;
    // the check below expects none.
    MessageRecorder mesajlar;
    TFrmSiparisDetay *w = ac();
    QVERIFY(mesajlar.messages().isEmpty());
    QCOMPARE(w->windowTitle(), s("Sipariş Detay"));
    const db::RowSet baslik =
        m_ortam->satirlar(s("select s.*, c.cari_isim from tb_siparis s join TB_CARISABIT c on c.cari_kod=s.cari_kodu "
                            "where siparis_no=:N"),
                          {SiparisOrtami::sayi("N", m_no)});
    const QString cari = baslik.text(0, s("cari_kodu"));
    QCOMPARE(w->edtSipNo->text(), QString::number(m_no));
    QCOMPARE(w->edtCariKodu->text(), cari);
    QCOMPARE(w->edtCariIsim->text(), baslik.text(0, s("cari_isim")));
    QCOMPARE(w->numGenelToplam->value(), baslik.real(0, s("genel_toplam")));
    QCOMPARE(w->fSubeKodu, baslik.text(0, s("SUBE_KODU")));
    QCOMPARE(
        w->cxGrid1->rowCount(),
        m_ortam->deger(s("select count(*) from tb_siparisdetay where siparis_no=:N"), {SiparisOrtami::sayi("N", m_no)})
            .toInt());
    // debt, credit and balance of the customer's account
    const double borc =
        m_ortam->deger(s("select sum(BORC) from TBLCAHAR where CARI_KOD=:C"), {SiparisOrtami::metin("C", cari)})
            .toDouble();
    const double alacak =
        m_ortam->deger(s("select sum(ALACAK) from TBLCAHAR where CARI_KOD=:C"), {SiparisOrtami::metin("C", cari)})
            .toDouble();
    QVERIFY(yakin(w->numBorc->value(), borc));
    QVERIFY(yakin(w->numAlacak->value(), alacak));
    // The balance is shown as the absolute difference: debt 1500 against credit 2000 shows 500.
    QVERIFY(yakin(w->numBakiye->value(), std::abs(borc - alacak)));
    // the grade of the lines' margin
    const db::RowSet puan =
        m_ortam->satirlar(s("select sum(d.netfiyat*d.miktar), sum(k.ALIS_FIAT1*d.miktar) from "
                            "tb_siparisdetay d join TB_STOKSABIT k on k.STOK_KODU=d.stok_kodu where "
                            "d.siparis_no=:N"),
                          {SiparisOrtami::sayi("N", m_no)});
    // The grade comes from the lines' net value and their purchase value at the first buying
    // price. An empty optional becomes an empty string.
    QCOMPARE(w->edtPuan->text(),
             TSiparisDetayIslemleri::puanHarfi(puan.real(0, 0), puan.real(0, 1)).value_or(QString()));
    // Guards against the comparison above passing on two empty strings when the demo order yields
    // no grade.
    QVERIFY(!w->edtPuan->text().isEmpty());
    // the ERP fields start from today, the company's series and its print setting
    QCOMPARE(w->dtSipTarih->date(), QDate(2025, 3, 17));
    QCOMPARE(w->edtSeriNo->text(), m_ortam->context().ayar().SeriNo);
    QCOMPARE(w->edtCevap->toPlainText(), QString());
    // Under the environment's default settings, the approval button and the representative choice
    // are hidden; the second half of this test turns both settings on.
    QVERIFY(!w->btnMuhasebeOnay->isVisibleTo(w));
    QVERIFY(!w->cmbPlasiyerKodu->isVisibleTo(w));
    // a line with a fourth-level discount is red
    const int kirmizi = w->cxGrid1->model()->rowOfRecord(0);
    QCOMPARE(
        w->cxGrid1->model()->data(w->cxGrid1->model()->index(kirmizi, 1), Qt::BackgroundRole).value<QBrush>().color(),
        QColor(255, 137, 138));
    // the ERP number field takes 15 characters, the answer 280
    QCOMPARE(w->edtSiparisNo->maxLength(), 15);
    // 300 characters are typed in, and the field keeps only the first 280.
    w->edtCevap->setPlainText(QString(300, QLatin1Char('c')));
    QCOMPARE(w->edtCevap->toPlainText().size(), 280);

    // with the representative choice of the settings
    m_ortam->context().properties().IsPlasiyerChange = true;
    m_ortam->context().ayar().MuhasebeOnay = true;
    w = ac();
    QVERIFY(w->cmbPlasiyerKodu->isVisibleTo(w));
    QVERIFY(w->btnMuhasebeOnay->isVisibleTo(w));
    // Five representatives are offered, and the first item's data is the code P01.
    QCOMPARE(w->cmbPlasiyerKodu->count(), 5);
    QCOMPARE(w->cmbPlasiyerKodu->itemData(0).toString(), s("P01"));
}

void TestSiparisDetay::acilamayanSiparis()
{
    MessageRecorder mesajlar;
    // Rewrites the body of the per-line procedure so that it raises. The window must still open,
    // show exactly one warning with the load-failure prefix followed by the database's text, and
    // leave the grid empty.
    m_ortam->calistir(s("update sys_procedures set body='RAISE ''tablo kilitli''' where name='ap_SiparisDetayKalem'"));
    TFrmSiparisDetay *w = ac();
    QCOMPARE(mesajlar.messages().size(), 1);
    QVERIFY2(mesajlar.last().text.startsWith(s("Sipariş Açılamadı : ")), qPrintable(mesajlar.last().text));
    QVERIFY(mesajlar.last().text.contains(s("tablo kilitli")));
    QCOMPARE(mesajlar.last().kind, int(MesajDikkat));
    QVERIFY(w->isVisible());
    QCOMPARE(w->cxGrid1->rowCount(), 0);
}

void TestSiparisDetay::satirSilmeToplamlarVeritabaniyla_data()
{
    // One row answers yes to the delete question and the other answers no.
    QTest::addColumn<bool>("evet");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestSiparisDetay::satirSilmeToplamlarVeritabaniyla()
{
    QFETCH(bool, evet);
    // Gives the order first and second general discounts of 10 and 5, so that the totals
    // recomputed after a delete must include both.
    m_ortam->calistir(s("update tb_siparis set genel_isk1o=10, genel_isk2o=5 where siparis_no=:N"),
                      {SiparisOrtami::sayi("N", m_no)});
    TFrmSiparisDetay *w = ac();
    const int once = w->cxGrid1->rowCount();
    // The key of record 1 is read before the delete so that its absence from the table can be
    // checked afterwards.
    const qint64 silinen = w->satirlar().integer(1, s("inckeyno"));
    w->cxGrid1->setCurrentRecord(1);
    MessageRecorder mesajlar;
    // The answer is set before the action is triggered, because the question is asked while the
    // action runs.
    mesajlar.answer(evet);
    w->mnSatirSil->trigger();
    QCOMPARE(mesajlar.questions(), QStringList{s("Satır silinecek eminmisiniz...")});
    // Answering no must leave the grid as it was; the database is not checked on that path.
    if (!evet) {
        QCOMPARE(w->cxGrid1->rowCount(), once);
        return;
    }
    QCOMPARE(w->cxGrid1->rowCount(), once - 1);
    QCOMPARE(
        m_ortam->deger(s("select count(*) from tb_siparisdetay where inckeyno=:K"), {SiparisOrtami::sayi("K", silinen)})
            .toInt(),
        0);
    toplamlarVeritabaniylaAyni(m_no);
    // the general discounts come one after the other on what the line discounts left
    const db::RowSet b = m_ortam->satirlar(s("select genel_isk1t, genel_isk2t, brut_toplam from tb_siparis where "
                                             "siparis_no=:N"),
                                           {SiparisOrtami::sayi("N", m_no)});
    QVERIFY(b.real(0, s("genel_isk1t")) > 0);
    // The second general discount applies to what the first left: with a base of 1000, isk1t is
    // 100 (10%), so isk2t is 5% of 900, which is 45. The base is recovered here as isk1t / 0.10.
    QVERIFY(
        yakin(b.real(0, s("genel_isk2t")), 0.05 * (b.real(0, s("genel_isk1t")) / 0.10 - b.real(0, s("genel_isk1t")))));
}

void TestSiparisDetay::satirDegisikligiToplamlarVeritabaniyla()
{
    // With SiparisDegisim on, double-clicking a line opens the line-edit dialog.
    m_ortam->context().properties().SiparisDegisim = true;
    TFrmSiparisDetay *w = ac();
    const db::RowSet &satirlar = w->satirlar();
    const qint64 anahtar = satirlar.integer(0, s("inckeyno"));
    const double isk6 = satirlar.real(0, s("isk6"));
    ModalDriver surucu;
    // Returning 7 instead of pressing a button means the dialog opened without the expected line,
    // stock code, enabled first discount or quantity. Nothing is then saved, and the quantity
    // check below fails.
    surucu.once(s("TfrmSepetStokGuncel"), [&](QDialog &d) {
        auto &g = static_cast<TfrmSepetStokGuncel &>(d);
        if (g.fIncKeyNo != anahtar || g.edtStokKodu->text() != satirlar.text(0, s("stok_kodu")) ||
            !g.numISK[0]->isEnabled() || g.numMiktar->value() != satirlar.real(0, s("miktar")))
            return 7;
        g.numMiktar->setText(s("9"));
        g.numISK[0]->setText(s("10"));
        return clickButton(d, s("btnGuncelle"));
    });
    w->cxGrid1->setCurrentRecord(0);
    // A double click on the name column of record 0 is what opens the dialog; pendingOnce() then
    // shows whether the dialog came up.
    Q_EMIT w->cxGrid1->cellDoubleClicked(0, s("cxGrid1DBTableView1STOK_ADI"));
    QCOMPARE(surucu.pendingOnce(), 0);
    const db::RowSet satir = m_ortam->satirlar(s("select miktar, isk1, isk6 from tb_siparisdetay where inckeyno=:K"),
                                               {SiparisOrtami::sayi("K", anahtar)});
    QCOMPARE(satir.real(0, s("miktar")), 9.0);
    QCOMPARE(satir.real(0, s("isk1")), 10.0);
    // an untouched discount keeps its decimals
    QCOMPARE(satir.real(0, s("isk6")), isk6);
    // The window's own row set is refreshed after the save, not only the table.
    QCOMPARE(w->satirlar().real(0, s("miktar")), 9.0);
    toplamlarVeritabaniylaAyni(m_no);
}

void TestSiparisDetay::satirDegisikligiAyarlara_data()
{
    QTest::addColumn<bool>("degisim");
    QTest::addColumn<bool>("iskontoDegismez");
    // Row one: with changes off, no dialog opens. Row two: changes are allowed but discounts are
    // fixed, so the dialog opens with every discount box disabled.
    QTest::newRow("changes off") << false << false;
    QTest::newRow("discounts fixed") << true << true;
}

void TestSiparisDetay::satirDegisikligiAyarlara()
{
    QFETCH(bool, degisim);
    QFETCH(bool, iskontoDegismez);
    m_ortam->context().properties().SiparisDegisim = degisim;
    m_ortam->context().properties().SiparisIskontoDegistiremesin = iskontoDegismez;
    TFrmSiparisDetay *w = ac();
    ModalDriver surucu;
    // Becomes true only if the dialog opened and every discount box was disabled; otherwise it
    // stays false, which is what the row with changes off expects.
    bool kapali = false;
    if (degisim)
        surucu.once(s("TfrmSepetStokGuncel"), [&](QDialog &d) {
            auto &g = static_cast<TfrmSepetStokGuncel &>(d);
            kapali = true;
            for (SayiKutusu *isk : g.numISK)
                kapali = kapali && !isk->isEnabled();
            // The dialog is cancelled so that nothing is written in either row.
            return clickButton(d, s("btnIptal"));
        });
    w->cxGrid1->setCurrentRecord(0);
    Q_EMIT w->cxGrid1->cellDoubleClicked(0, s("cxGrid1DBTableView1STOK_ADI"));
    QCOMPARE(surucu.opened().size(), degisim ? 1 : 0);
    QCOMPARE(kapali, iskontoDegismez);
}

// A trigger makes every update of the head's genel_toplam abort. Saving a line change must then
// roll back the line as well, show one warning, and leave both the table and the window's row set
// unchanged.
void TestSiparisDetay::kayitHatasiSiparisiOlduguGibiBirakir()
{
    m_ortam->context().properties().SiparisDegisim = true;
    TFrmSiparisDetay *w = ac();
    const qint64 anahtar = w->satirlar().integer(0, s("inckeyno"));
    const db::RowSet onceSatir = m_ortam->satirlar(s("select miktar, isk1, netfiyat from tb_siparisdetay where "
                                                     "inckeyno=:K"),
                                                   {SiparisOrtami::sayi("K", anahtar)});
    const double onceToplam =
        m_ortam->deger(s("select genel_toplam from tb_siparis where siparis_no=:N"), {SiparisOrtami::sayi("N", m_no)})
            .toDouble();
    // the head's totals can not be written: the line's change goes back with them
    m_ortam->baglantiyaYaz(s("CREATE TRIGGER toplam_yazilamaz BEFORE UPDATE OF genel_toplam ON "
                             "tb_siparis BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    MessageRecorder mesajlar;
    ModalDriver surucu;
    int sonuc = -1;
    surucu.once(s("TfrmSepetStokGuncel"), [&](QDialog &d) {
        auto &g = static_cast<TfrmSepetStokGuncel &>(d);
        g.numMiktar->setText(s("55"));
        // The dialog is still accepted; the save fails afterwards in the window, which reports it
        // with a single warning.
        sonuc = clickButton(d, s("btnGuncelle"));
        return sonuc;
    });
    w->cxGrid1->setCurrentRecord(0);
    Q_EMIT w->cxGrid1->cellDoubleClicked(0, s("cxGrid1DBTableView1STOK_ADI"));
    QCOMPARE(mesajlar.messages(), (QList<MessageRecorder::Message>{{s("İşlem Tamamlanamadı.."), MesajDikkat}}));
    QCOMPARE(sonuc, int(QDialog::Accepted));
    const db::RowSet sonraSatir = m_ortam->satirlar(s("select miktar, isk1, netfiyat from tb_siparisdetay where "
                                                      "inckeyno=:K"),
                                                    {SiparisOrtami::sayi("K", anahtar)});
    // Compares every column read before the change with its value after, so quantity, first
    // discount and net price must all be back to their old values.
    for (int c = 0; c < onceSatir.columnCount(); ++c)
        QCOMPARE(sonraSatir.at(0, c), onceSatir.at(0, c));
    QCOMPARE(
        m_ortam->deger(s("select genel_toplam from tb_siparis where siparis_no=:N"), {SiparisOrtami::sayi("N", m_no)})
            .toDouble(),
        onceToplam);
    QCOMPARE(w->satirlar().real(0, s("miktar")), onceSatir.real(0, s("miktar")));
}

void TestSiparisDetay::muhasebeOnayi_data()
{
    // The rows cover a waiting approval accepted with and without the ageing report, a waiting
    // approval refused, and an order already approved ('E'), for which no question is asked.
    QTest::addColumn<QString>("onay");
    QTest::addColumn<bool>("yaslandirma");
    QTest::addColumn<bool>("evet");
    QTest::newRow("approved") << s("H") << false << true;
    QTest::newRow("with the ageing report") << s("H") << true << true;
    QTest::newRow("answered no") << s("H") << false << false;
    QTest::newRow("approved already") << s("E") << true << true;
}

void TestSiparisDetay::muhasebeOnayi()
{
    QFETCH(QString, onay);
    QFETCH(bool, yaslandirma);
    QFETCH(bool, evet);
    // Records each call to the ageing report. It is registered as the service by address, so it
    // must live until the window is gone, which it does until the end of the function.
    KayitYaslandirma rapor;
    m_ortam->context().hizmetler().sun<YaslandirmaHizmeti>(&rapor);
    m_ortam->context().ayar().MuhasebeOnay = true;
    m_ortam->context().ayar().Yaslandirma = yaslandirma;
    m_ortam->calistir(s("update tb_siparis set muhasebe_onay=:O where siparis_no=:N"),
                      {SiparisOrtami::metin("O", onay), SiparisOrtami::sayi("N", m_no)});
    TFrmSiparisDetay *w = ac();
    MessageRecorder mesajlar;
    // An answer is set only when a question is expected; for an order already approved, none is
    // asked.
    if (onay == QLatin1String("H"))
        mesajlar.answer(evet);
    w->btnMuhasebeOnay->click();
    const bool sorar = onay == QLatin1String("H");
    QCOMPARE(mesajlar.questions().size(), sorar ? 1 : 0);
    // The report runs once only when the question is asked and the Yaslandirma setting is on.
    QCOMPARE(rapor.cagrilar.size(), sorar && yaslandirma ? 1 : 0);
    const db::RowSet sonra = m_ortam->satirlar(s("select muhasebe_onay, onaylayan from tb_siparis where siparis_no=:N"),
                                               {SiparisOrtami::sayi("N", m_no)});
    // Only a yes writes 'E' and closes the window, with the approver stored as MERKEZ; every other
    // row leaves the stored value as it was set and the window open.
    QCOMPARE(sonra.text(0, s("muhasebe_onay")), sorar && evet ? s("E") : onay);
    QCOMPARE(w->isVisible(), !(sorar && evet));
    if (sorar && evet)
        QCOMPARE(sonra.text(0, s("onaylayan")), s("MERKEZ"));
    // The report is called with the customer code shown in the window.
    if (!rapor.cagrilar.isEmpty())
        QCOMPARE(rapor.cagrilar.first(), w->edtCariKodu->text());
}

void TestSiparisDetay::siparisiSil_data()
{
    QTest::addColumn<bool>("evet");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Yes marks the order 'S' rather than deleting it, closes the window, and stops SiparisBekliyorMu
// reporting it as waiting. No leaves 'H' and the window open.
void TestSiparisDetay::siparisiSil()
{
    QFETCH(bool, evet);
    TFrmSiparisDetay *w = ac();
    MessageRecorder mesajlar;
    mesajlar.answer(evet);
    w->btnSiparisSil->click();
    QCOMPARE(mesajlar.questions(), QStringList{s("Sipariş Silinecek Eminmisiniz")});
    QCOMPARE(
        m_ortam->deger(s("select onaylanmis from tb_siparis where siparis_no=:N"), {SiparisOrtami::sayi("N", m_no)})
            .toString(),
        evet ? s("S") : s("H"));
    QCOMPARE(w->isVisible(), !evet);
    QCOMPARE(w->SiparisBekliyorMu(), !evet);
}

void TestSiparisDetay::netsiseAktarimYoksaSoyler()
{
    // No ERP service is registered in the environment, so the button only shows a warning, keeps
    // the window open and leaves the order waiting.
    TFrmSiparisDetay *w = ac();
    MessageRecorder mesajlar;
    QCOMPARE(w->btnNetsisAktarim->text(), s("Netsis'e Aktar"));
    w->btnNetsisAktarim->click();
    QCOMPARE(mesajlar.messages(),
             (QList<MessageRecorder::Message>{
                 {s("Netsis'e aktarım bu kurulumda kullanılamıyor: ERP bağlantısı kurulmamış."), MesajDikkat}}));
    QVERIFY(w->isVisible());
    QCOMPARE(
        m_ortam->deger(s("select onaylanmis from tb_siparis where siparis_no=:N"), {SiparisOrtami::sayi("N", m_no)})
            .toString(),
        s("H"));
}

void TestSiparisDetay::netsiseAktarimAlanlarla_data()
{
    QTest::addColumn<int>("sonuc");
    QTest::addColumn<bool>("acik");
    // Each row maps the service's result to whether the window must stay open. Only
    // PencereKapansin closes it.
    QTest::newRow("transferred") << int(ErpAktarimHizmeti::Sonuc::PencereKapansin) << false;
    QTest::newRow("stopped") << int(ErpAktarimHizmeti::Sonuc::PencereKalsin) << true;
    QTest::newRow("number of another length") << int(ErpAktarimHizmeti::Sonuc::BelgeNoHatali) << true;
}

void TestSiparisDetay::netsiseAktarimAlanlarla()
{
    QFETCH(int, sonuc);
    QFETCH(bool, acik);
    // Records every transfer it receives and answers with the set result and number.
    KayitErpAktarim erp;
    erp.sonuc = ErpAktarimHizmeti::Sonuc(sonuc);
    erp.verilenNo = s("W00000000000099");
    m_ortam->context().hizmetler().sun<ErpAktarimHizmeti>(&erp);
    TFrmSiparisDetay *w = ac();
    // Every field is set to a distinct value so that each can be matched in the single recorded
    // transfer.
    w->edtSiparisNo->setText(s("W0000000000001"));
    w->edtCevap->setPlainText(s("Yarın sevk edilecek."));
    w->chkBasim->setChecked(true);
    w->dtSipTarih->setDate(QDate(2025, 3, 18));
    w->btnNetsisAktarim->click();
    // One click hands over exactly one transfer, built from the order number, the customer code
    // and the edited fields.
    QCOMPARE(erp.aktarimlar.size(), 1);
    const ErpSiparisAktarimi &a = erp.aktarimlar.first();
    QCOMPARE(a.siparisNo, m_no);
    QCOMPARE(a.cariKodu, w->edtCariKodu->text());
    QCOMPARE(a.belgeNo, s("W0000000000001"));
    QCOMPARE(a.seriNo, w->edtSeriNo->text());
    QCOMPARE(a.belgeTarihi, QDate(2025, 3, 18));
    QVERIFY(a.basim);
    QCOMPARE(a.cevap, s("Yarın sevk edilecek."));
    QCOMPARE(w->isVisible(), acik);
    // the number the ERP gave (or could not take) is in the field
    QCOMPARE(w->edtSiparisNo->text(), s("W00000000000099"));
}

void TestSiparisDetay::yaslandirmaListesi()
{
    // The first click, before any service is registered, only shows a message. The second click
    // reaches the report registered after the window opened, so the service is looked up at click
    // time, not when the window is built.
    TFrmSiparisDetay *w = ac();
    QCOMPARE(w->btnRehber->toolTip(), s("Borç Yaşlandırma Listesi"));
    MessageRecorder mesajlar;
    w->btnRehber->click();
    QCOMPARE(mesajlar.texts(), QStringList{s("Borç yaşlandırma listesi bu kurulumda kullanılamıyor.")});
    KayitYaslandirma rapor;
    m_ortam->context().hizmetler().sun<YaslandirmaHizmeti>(&rapor);
    w->btnRehber->click();
    QCOMPARE(rapor.cagrilar, QStringList{w->edtCariKodu->text()});
}

// QTEST_MAIN creates the QApplication that the widgets under test need.
QTEST_MAIN(TestSiparisDetay)
#include "tst_siparisdetay.moc"
