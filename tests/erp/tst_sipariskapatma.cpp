/*
 * Drives the order-closing windows through their widgets, with the ERP layer replaced by a
 * recording wrapper. init builds a new environment and writes two orders of one customer plus a
 * partial delivery, and cleanup drops it, so each test starts from the same rows. Each form gets a
 * factory from uretici that makes a KayitliKatman writing into m_cumleler, so a test can count and
 * order the statements a closing ran and can make any one of them throw. Helpers select grid rows,
 * find a line's row and read a line's state back from the table.
 */
#include "erp/erpkatmani.h"
#include "erp/kapatma.h"
#include "tests/orders/siparisortami.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/sinirkaydi.h"
#include "widgets/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Order closing on a fresh reference database, logged in as head office: by order, by customer,
// by the customer's "IPTAL" requests and by brand over every customer; each closed line runs its
// two statements through the ERP layer's query object, leaves the open-line lists and, from the
// requests, closes its request. A failure stops at its line, the lines before it stay closed.

using testsupport::MessageRecorder;
using testsupport::SinirKaydi;

namespace {

// The customer that every test order belongs to; Siparis1 and Siparis2 are its two order numbers.
const QString Cari = QStringLiteral("B0002");
const QString Siparis1 = QStringLiteral("T00000000000011");
const QString Siparis2 = QStringLiteral("T00000000000012");

// The real ERP layer that records its statements and fails at the statement asked.
class KayitliKatman final : public erp::ErpKatmani
{
public:
    // cumleler is held by reference and must outlive the layer. hataSirasi is a 1-based statement
    // count over that shared list, so statements from several layers in one test count together. 0
    // never matches, because the list already holds at least one entry when it is compared.
    KayitliKatman(AppContext &context, QStringList &cumleler, int hataSirasi)
        : m_gercek(context), m_cumleler(cumleler), m_hataSirasi(hataSirasi)
    {
    }
    // Every call except sorguCalistir passes straight to the wrapped TNetsisVeritabani.
    void KernelCreate() override { m_gercek.KernelCreate(); }
    void SirketCreate(int sube) override { m_gercek.SirketCreate(sube); }
    std::unique_ptr<erp::ErpBelgesi> yeniBelge(erp::BelgeTipi tip) override { return m_gercek.yeniBelge(tip); }
    QString sonrakiNumara(erp::BelgeTipi tip, const QString &seri) override
    {
        return m_gercek.sonrakiNumara(tip, seri);
    }
    QString sorguAlani(const QString &s, const db::Params &p, const QString &alan) override
    {
        return m_gercek.sorguAlani(s, p, alan);
    }
    void sorguCalistir(const QString &s, const db::Params &p) override
    {
        // Keeps only the first two space-separated words, so a statement beginning "UPDATE SIPATRA
        // ..." is recorded as "UPDATE SIPATRA"; the tests compare these prefixes, not whole
        // statements.
        m_cumleler << s.section(QLatin1Char(' '), 0, 1);
        // Checked after recording, so the failing statement is still listed but is never sent to
        // the database: with hataSirasi 3 the first two statements run and the third throws.
        if (m_cumleler.size() == m_hataSirasi)
            throw erp::ErpHatasi(QStringLiteral("kilitlenme"));
        m_gercek.sorguCalistir(s, p);
    }
    void yazdir(erp::BelgeTipi tip, const QString &no, const QString &cari) override { m_gercek.yazdir(tip, no, cari); }
    void SirketClose() override { m_gercek.SirketClose(); }
    void KernelClose() override { m_gercek.KernelClose(); }

private:
    // The real layer, built from the same context.
    erp::TNetsisVeritabani m_gercek;
    QStringList &m_cumleler;
    int m_hataSirasi;
};

} // namespace

class TestSiparisKapatma : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void siparisVeCari();
    void iptalIstekleri();
    void markaIleSube();
    void secimYok_data();
    void secimYok();
    void hataSatirdaDurur();

private:
    // Two orders of the customer: T..11 with three lines, T..12 with two; one line of each in the
    // brand of the first product, T..12's second line in branch 2.
    void siparisleriYaz();
    // Defaults to 0, which never throws.
    TSiparisKapatma::KatmanUretici uretici(int hataSirasi = 0);
    void sec(TKapatmaPenceresi &p, const QList<int> &kayitlar);
    int kayit(TKapatmaPenceresi &p, const QString &fis, int kn);
    QString durum(const QString &fis, int kn);
    int acikSatir(const QString &cari);

    // Recreated by init for each test function and released by cleanup.
    std::unique_ptr<SiparisOrtami> m_o;
    // Index 0 is a product of m_marka and 1 to 3 are products of other brands; the line table in
    // siparisleriYaz refers to these indices.
    QStringList m_stoklar;
    QString m_marka;
    // Shared by every layer that uretici makes, so it collects the statements of all forms in one
    // test in call order.
    QStringList m_cumleler;
};

void TestSiparisKapatma::init()
{
    // A new environment for each test function, so rows written or closed by one test are never
    // seen by the next.
    m_o = std::make_unique<SiparisOrtami>(QStringLiteral("MERKEZ"));
    // Cleared here because the layers only append to it.
    m_cumleler.clear();
    siparisleriYaz();
}

void TestSiparisKapatma::cleanup()
{
    m_o.reset();
}

void TestSiparisKapatma::siparisleriYaz()
{
    // Groups by brand and takes the one with the smallest product count; on a tie the database may
    // pick any of them.
    m_marka = m_o->deger(QStringLiteral("SELECT MARKA FROM TB_STOKSABIT GROUP BY MARKA ORDER BY count(*) LIMIT 1"))
                  .toString();
    // The three other-brand products come in STOK_ID order, so each index names the same product
    // between runs.
    const db::RowSet urunler =
        m_o->satirlar(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MARKA <> :M ORDER BY STOK_ID LIMIT 3"),
                      {SiparisOrtami::metin("M", m_marka)});
    // The brand's product goes first, so index 0 always means "of m_marka".
    m_stoklar = {m_o->deger(QStringLiteral("SELECT STOK_KODU FROM TB_STOKSABIT WHERE MARKA = :M LIMIT 1"),
                            {SiparisOrtami::metin("M", m_marka)})
                     .toString()};
    for (int r = 0; r < urunler.rowCount(); ++r)
        m_stoklar << urunler.text(r, QStringLiteral("STOK_KODU"));
    // Both headers are in branch 0 and belong to the same customer.
    m_o->calistir(QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, SUBE_KODU) "
                                 "VALUES (:F1, '6', :C, '2025-03-01', 2, 0), (:F2, '6', :C2, '2025-03-05', 2, 0)"),
                  {SiparisOrtami::metin("F1", Siparis1), SiparisOrtami::metin("C", Cari),
                   SiparisOrtami::metin("F2", Siparis2), SiparisOrtami::metin("C2", Cari)});
    // Each entry is an order number, a line number (written as STRA_SIPKONT), an index into
    // m_stoklar and a branch. fis binds to the namespace constants, which outlive the loop.
    const struct
    {
        const QString &fis;
        int kn, urun, sube;
    } satirlar[] = {
        {Siparis1, 1, 0, 0}, {Siparis1, 2, 1, 0}, {Siparis1, 3, 2, 0}, {Siparis2, 1, 3, 0}, {Siparis2, 2, 0, 2}};
    for (const auto &x : satirlar) {
        // Every line is for 6 units and starts with STHAR_HTUR 'H', the open state that durum
        // reports as "H/0".
        m_o->calistir(
            QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD, "
                           "STHAR_TARIH, STHAR_NF, STHAR_BF, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_CARIKOD, "
                           "STHAR_HTUR, STRA_SIPKONT, FIRMA_DOVTUT, SUBE_KODU) VALUES (:K, :F, 6, 6, 'C', "
                           "'2025-03-01', 10, 12, '6', :C, :C2, 'H', :KN, 1, :S)"),
            {SiparisOrtami::metin("K", m_stoklar.at(x.urun)), SiparisOrtami::metin("F", x.fis),
             SiparisOrtami::metin("C", Cari), SiparisOrtami::metin("C2", Cari), SiparisOrtami::sayi("KN", x.kn),
             SiparisOrtami::sayi("S", x.sube)});
    }
    // A stock movement that delivered part of T..11's first line.
    m_o->calistir(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_FTIRSIP, "
                                 "STHAR_SIPNUM, STRA_SIPKONT, STHAR_CARIKOD) VALUES (:K, 'I00000000000077', 1, 'C', "
                                 "'3', :F, 1, :C)"),
                  {SiparisOrtami::metin("K", m_stoklar.at(0)), SiparisOrtami::metin("F", Siparis1),
                   SiparisOrtami::metin("C", Cari)});
}

// Returns a factory rather than a layer, so each form builds its own. The lambda holds the context
// and this by reference, so the form must not outlive the test object or m_o.
TSiparisKapatma::KatmanUretici TestSiparisKapatma::uretici(int hataSirasi)
{
    AppContext &c = m_o->context();
    return [&c, this, hataSirasi] { return std::make_unique<KayitliKatman>(c, m_cumleler, hataSirasi); };
}

void TestSiparisKapatma::sec(TKapatmaPenceresi &p, const QList<int> &kayitlar)
{
    // Drives the grid's own selection model, the same one a user's clicks change.
    QItemSelectionModel *secim = p.grdStokView->tableView()->selectionModel();
    // Clearing first makes the selection exactly the rows given; an empty list leaves nothing
    // selected.
    secim->clearSelection();
    for (int k : kayitlar)
        secim->select(p.grdStokView->model()->index(k, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Gives the row of the given order and line in the form's current list, or -1 when that line is
// not listed.
int TestSiparisKapatma::kayit(TKapatmaPenceresi &p, const QString &fis, int kn)
{
    const db::RowSet &rs = p.hizmet().satirlar();
    for (int r = 0; r < rs.rowCount(); ++r)
        if (rs.text(r, QStringLiteral("FISNO")) == fis && rs.integer(r, QStringLiteral("STRA_SIPKONT")) == kn)
            return r;
    return -1;
}

QString TestSiparisKapatma::durum(const QString &fis, int kn)
{
    // Yields "status/flag", where the flag is 1 once YEDEK17 is set: closed lines read "K/1" and
    // untouched ones "H/0".
    return m_o
        ->deger(QStringLiteral("SELECT STHAR_HTUR || '/' || (YEDEK17 IS NOT NULL) FROM TBLSIPATRA WHERE FISNO = :F "
                               "AND STRA_SIPKONT = :K"),
                {SiparisOrtami::metin("F", fis), SiparisOrtami::sayi("K", kn)})
        .toString();
}

int TestSiparisKapatma::acikSatir(const QString &cari)
{
    // Uses a separate form so the count does not disturb the form under test; it only lists lines
    // and never closes any.
    TfrmSiparisKapatma p(m_o->context(), m_o->dbSirket(), uretici());
    p.edtCariKodu->setText(cari);
    p.btnStokGetir->click();
    return p.hizmet().satirlar().rowCount();
}

void TestSiparisKapatma::siparisVeCari()
{
    // Counted before any closing, so the final check can expect exactly three fewer.
    const int once = acikSatir(Cari);
    TfrmSiparisKapatma p(m_o->context(), m_o->dbSirket(), uretici());
    QCOMPARE(p.windowTitle(), QStringLiteral("Sipariş Kapatma"));
    // One order: its lines of the branch chosen (the first), in line order, open.
    p.edtBelgeNo->setText(Siparis1);
    p.btnStokGetir->click();
    const db::RowSet &rs = p.hizmet().satirlar();
    // All three of T..11's lines are in branch 0; T..12 is not asked for.
    QCOMPARE(rs.rowCount(), 3);
    QCOMPARE(rs.text(0, QStringLiteral("SIPDURUM")), QStringLiteral("Açık"));
    // 6 ordered minus the 1 delivered by the stock movement leaves 5.
    QCOMPARE(rs.real(0, QStringLiteral("KALANMIK")), 5.0);
    QCOMPARE(rs.integer(2, QStringLiteral("STRA_SIPKONT")), 3);

    // Three lines of two orders, picked from the customer's list: six statements, one message.
    p.edtBelgeNo->clear();
    p.edtCariKodu->setText(Cari);
    p.btnStokGetir->click();
    // Rows are found by order and line, since the order of the customer's list is not asserted.
    sec(p, {kayit(p, Siparis1, 1), kayit(p, Siparis1, 3), kayit(p, Siparis2, 1)});
    MessageRecorder m;
    // The recorder answers yes to the confirmation, so the closing goes ahead.
    m.answer(true);
    p.btnEvet->click();
    QCOMPARE(m.questions(), QStringList{kapatma::Eminmisiniz});
    QCOMPARE(m.texts(), QStringList{kapatma::Kapatildi});
    // Two statements per closed line, 3 lines times 2 gives 6, with the order line's update before
    // the movement's.
    QCOMPARE(m_cumleler.size(), 6);
    QCOMPARE(m_cumleler.first(), QStringLiteral("UPDATE SIPATRA"));
    QCOMPARE(m_cumleler.at(1), QStringLiteral("UPDATE STHAR"));
    QCOMPARE(durum(Siparis1, 1), QStringLiteral("K/1"));
    QCOMPARE(durum(Siparis1, 2), QStringLiteral("H/0"));
    QCOMPARE(durum(Siparis1, 3), QStringLiteral("K/1"));
    QCOMPARE(durum(Siparis2, 1), QStringLiteral("K/1"));
    QCOMPARE(
        m_o->deger(QStringLiteral("SELECT STHAR_SIP_TURU FROM TBLSTHAR WHERE FISNO = 'I00000000000077'")).toString(),
        QStringLiteral("K"));
    // Closed lines leave the list; the form is empty again.
    QVERIFY(p.edtCariKodu->text().isEmpty());
    QVERIFY(!p.hizmet().acik());
    QCOMPARE(acikSatir(Cari), once - 3);
}

void TestSiparisKapatma::iptalIstekleri()
{
    // Adds one IPTAL request for T..11's second line (m_stoklar 1) and one SEVK request for its
    // third line (m_stoklar 2), both in state 'A'.
    m_o->calistir(QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, islem, durum) "
                                 "VALUES (:C, :K, :F, 'IPTAL', 'A'), (:C2, :K2, :F2, 'SEVK', 'A')"),
                  {SiparisOrtami::metin("C", Cari), SiparisOrtami::metin("K", m_stoklar.at(1)),
                   SiparisOrtami::metin("F", Siparis1), SiparisOrtami::metin("C2", Cari),
                   SiparisOrtami::metin("K2", m_stoklar.at(2)), SiparisOrtami::metin("F2", Siparis1)});
    // Counts the customer's IPTAL requests that are still in state 'A'.
    auto iptaller = [this] {
        return m_o
            ->deger(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'A' AND islem = 'IPTAL' "
                                   "AND cari_kod = :C"),
                    {SiparisOrtami::metin("C", Cari)})
            .toInt();
    };
    QCOMPARE(iptaller(), 1);
    TfrmSiparisKapatma p(m_o->context(), m_o->dbSirket(), uretici());
    // Lists lines from the customer's requests rather than from an order or customer search.
    p.cariIleAc(Cari);
    // Only the line asked to be cancelled.
    QCOMPARE(p.hizmet().satirlar().rowCount(), 1);
    QCOMPARE(p.hizmet().satirlar().text(0, QStringLiteral("STOK_KODU")), m_stoklar.at(1));
    sec(p, {0});
    MessageRecorder m;
    m.answer(true);
    p.btnEvet->click();
    QCOMPARE(m.texts(), QStringList{kapatma::Kapatildi});
    QCOMPARE(durum(Siparis1, 2), QStringLiteral("K/1"));
    // The closed line's request has left state 'A'.
    QCOMPARE(iptaller(), 0);
    // The closing user is written as the session's PlasiyerKodu.
    QCOMPARE(m_o->deger(QStringLiteral("SELECT kapatan_kullanici FROM tb_siparisbakiyeislem WHERE islem = 'IPTAL' AND "
                                       "cari_kod = :C"),
                        {SiparisOrtami::metin("C", Cari)})
                 .toString(),
             m_o->context().user().PlasiyerKodu);
    // The "SEVK" request is not the closing's.
    QCOMPARE(m_o->deger(QStringLiteral("SELECT durum FROM tb_siparisbakiyeislem WHERE islem = 'SEVK' AND cari_kod = "
                                       ":C"),
                        {SiparisOrtami::metin("C", Cari)})
                 .toString(),
             QStringLiteral("A"));
}

void TestSiparisKapatma::markaIleSube()
{
    // Set before the form is built, so the branch box is filled with its three entries.
    m_o->context().properties().IsCokluSube = true;
    TfrmMarkaSiparisKapatma p(m_o->context(), m_o->dbSirket(), uretici());
    QCOMPARE(p.cmbSubeKodu->count(), 3);
    // A brand that is not there keeps the focus and lists nothing.
    p.edtMarka->setText(QStringLiteral("YOKBÖYLEMARKA"));
    QVERIFY(p.hizmet().markaBul(p.edtMarka->text()).isEmpty());
    p.edtMarka->setText(m_marka.toLower());
    // Called directly, as leaving the field would be; it replaces the lowercase text with the
    // brand as stored.
    p.edtMarkaExit();
    QCOMPARE(p.edtMarka->text(), m_marka);
    // Branch 2: the brand's line of that branch only.
    p.cmbSubeKodu->setCurrentText(QStringLiteral("2"));
    // Branch 2 holds only T..12's second line, so T..11's first line, of the same brand but in
    // branch 0, is left out.
    p.btnStokGetir->click();
    const db::RowSet &rs = p.hizmet().satirlar();
    QCOMPARE(rs.rowCount(), 1);
    QCOMPARE(rs.text(0, QStringLiteral("FISNO")), Siparis2);
    QCOMPARE(rs.integer(0, QStringLiteral("STRA_SIPKONT")), 2);
    sec(p, {0});
    MessageRecorder m;
    m.answer(true);
    p.btnEvet->click();
    QCOMPARE(m.texts(), QStringList{kapatma::Kapatildi});
    QCOMPARE(durum(Siparis2, 2), QStringLiteral("K/1"));
    // The same-brand line in branch 0 stays open.
    QCOMPARE(durum(Siparis1, 1), QStringLiteral("H/0"));
    // A successful closing empties the brand field.
    QVERIFY(p.edtMarka->text().isEmpty());
}

void TestSiparisKapatma::secimYok_data()
{
    // Each row names the form to build and the message expected when nothing is selected.
    QTest::addColumn<bool>("marka");
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("sipariş") << false << kapatma::SatirSecilmedi;
    QTest::newRow("marka") << true << kapatma::MarkaSatirSecilmedi;
}

void TestSiparisKapatma::secimYok()
{
    QFETCH(bool, marka);
    QFETCH(QString, mesaj);
    // Held through the common base, so the rest of the test is the same for both forms.
    std::unique_ptr<TKapatmaPenceresi> p;
    if (marka) {
        auto m = std::make_unique<TfrmMarkaSiparisKapatma>(m_o->context(), m_o->dbSirket(), uretici());
        m->edtMarka->setText(m_marka);
        p = std::move(m);
    } else {
        auto s = std::make_unique<TfrmSiparisKapatma>(m_o->context(), m_o->dbSirket(), uretici());
        s->edtCariKodu->setText(Cari);
        p = std::move(s);
    }
    p->btnStokGetir->click();
    QVERIFY(p->hizmet().satirlar().rowCount() > 0);
    // With an empty list no rows stay selected, although rows are listed.
    sec(*p, {});
    // No answer is set, because the form must ask no question at all.
    MessageRecorder m;
    p->btnEvet->click();
    QCOMPARE(m.texts(), QStringList{mesaj});
    QVERIFY(m.questions().isEmpty());
    // Nothing reaches the ERP layer.
    QVERIFY(m_cumleler.isEmpty());
}

void TestSiparisKapatma::hataSatirdaDurur()
{
    // The third statement (the second line's first) fails: the first line stays closed, the others open.
    TfrmSiparisKapatma p(m_o->context(), m_o->dbSirket(), uretici(3));
    p.edtBelgeNo->setText(Siparis1);
    p.btnStokGetir->click();
    // All three lines of T..11 in list order; at two statements per line, statement 3 is the first
    // statement of the second line.
    sec(p, {0, 1, 2});
    MessageRecorder m;
    m.answer(true);
    // Collects messages from the error path; the failure arrives as the exception text behind a
    // fixed prefix.
    SinirKaydi hatalar;
    p.btnEvet->click();
    QCOMPARE(hatalar.mesajlar(), QStringList{QStringLiteral("Netsis Uyari Mesajı: kilitlenme")});
    // No success message follows a failure.
    QVERIFY(m.messages().isEmpty());
    QCOMPARE(durum(Siparis1, 1), QStringLiteral("K/1"));
    QCOMPARE(durum(Siparis1, 2), QStringLiteral("H/0"));
    QCOMPARE(durum(Siparis1, 3), QStringLiteral("H/0"));
    // The form keeps what was typed.
    QCOMPARE(p.edtBelgeNo->text(), Siparis1);
}

// One test executable that runs every slot between its own init and cleanup.
QTEST_MAIN(TestSiparisKapatma)
#include "tst_sipariskapatma.moc"
