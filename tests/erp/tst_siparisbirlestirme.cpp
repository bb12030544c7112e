/*
 * Exercises TfrmSiparisBirlestirme and its hizmet against a SiparisOrtami database that
 * siparisleriYaz seeds with two ERP orders of customer B0001, on four products chosen so that no
 * other order line uses them. Tests open the form for the customer, select grid rows found by
 * kayit and passed to sec, and press btnEvet. They then read the delivery-note tables, the order
 * lines' FIRMA_DOVTUT, the stock balances and the request and reservation tables through m_o.
 * MessageRecorder answers the confirmation and collects messages, and SinirKaydi collects errors
 * raised from the ERP save. hataOrtada makes the save fail with a database trigger, and
 * fazlaTeslimReddedilir saves an overfull line straight through erp::TNetsisVeritabani.
 */
#include "erp/birlestirme.h"
#include "erp/erpkatmani.h"
#include "rapor/rapor.h"
#include "rapor/sablon.h"
#include "tests/orders/siparisortami.h"
#include "tests/rapor/pdfmetni.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/sinirkaydi.h"
#include "widgets/grid.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// Order merge on a fresh reference database, logged in as head office: a customer's open ERP order
// lines with what is left and what the stock allows, the picked lines written as one delivery note
// that delivers its order lines (the stock leaves, the reserved web-order lines and the "SEVK"
// requests are released), the checks before it, a failure in the middle of the note, and the
// control sheet.

using testsupport::MessageRecorder;
using testsupport::SinirKaydi;

namespace {

// The customer and the order numbers the seeded heads use; each order number has 15 characters.
const QString Cari = QStringLiteral("B0001");
const QString Siparis1 = QStringLiteral("T00000000000001");
const QString Siparis2 = QStringLiteral("T00000000000002");

// Builds a QString from UTF-8 bytes so that Turkish literals compare equal to the form and
// database text.
QString s(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

class TestSiparisBirlestirme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void satirlar();
    void irsaliye();
    void denetimler_data();
    void denetimler();
    void bakiyeIstekleri();
    void hataOrtada();
    void fazlaTeslimReddedilir();
    void kontrolFisi();

private:
    // Two orders of the customer, the newest of his orders (T..1 the first line of the list): T..1 with 10 ordered / 4
    // delivered (stock 3), 5 ordered (stock 100) and 2 ordered of a product without stock; T..2 with 4 ordered (stock
    // 50).
    void siparisleriYaz();
    std::unique_ptr<TfrmSiparisBirlestirme> pencere();
    int kayit(TfrmSiparisBirlestirme &p, const QString &fis, int kn);
    void sec(TfrmSiparisBirlestirme &p, const QList<int> &kayitlar);
    // Runs a single-value query and returns it as a double. The tests use it for counts, where 0.0
    // means no row.
    double deger(const QString &cumle) { return m_o->deger(cumle).toDouble(); }
    double teslim(const QString &fis, int kn);
    double stok(const QString &kod);

    std::unique_ptr<SiparisOrtami> m_o;
    QStringList m_stoklar; // the four products of the lines, in order
};

void TestSiparisBirlestirme::init()
{
    m_o = std::make_unique<SiparisOrtami>(QStringLiteral("MERKEZ"));
    siparisleriYaz();
}

void TestSiparisBirlestirme::cleanup()
{
    m_o.reset();
}

void TestSiparisBirlestirme::siparisleriYaz()
{
    // Picks four products that have a stock balance row and appear on no existing order line,
    // lowest STOK_ID first. The seeded lines are then the only order lines for them, so stock and
    // delivery checks see only this test's effect. Fewer than four fails the QCOMPARE.
    const db::RowSet urunler = m_o->satirlar(
        QStringLiteral("SELECT s.STOK_KODU FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID "
                       "WHERE s.STOK_KODU NOT IN (SELECT STOK_KODU FROM TBLSIPATRA) ORDER BY s.STOK_ID LIMIT 4"));
    QCOMPARE(urunler.rowCount(), 4);
    m_stoklar.clear();
    for (int r = 0; r < 4; ++r)
        m_stoklar << urunler.text(r, QStringLiteral("STOK_KODU"));
    // Balances are indexed like m_stoklar. Product 2 gets none, which is why its line has nothing
    // to deliver.
    const double bakiyeler[] = {3, 100, 0, 50};
    for (int i = 0; i < 4; ++i)
        m_o->calistir(QStringLiteral("UPDATE TB_STOKBAKIYE SET BAKIYE0 = :B WHERE STOK_ID = (SELECT STOK_ID FROM "
                                     "TB_STOKSABIT WHERE STOK_KODU = :K)"),
                      {{QStringLiteral("B"), db::Type::Real, db::Direction::Input, bakiyeler[i]},
                       SiparisOrtami::metin("K", m_stoklar.at(i))});
    // Both heads belong to the customer. T..1 is dated a day later, and its ACIKLAMA 777 names the
    // web order holding the reservation inserted below; T..2 names none.
    m_o->calistir(QStringLiteral("INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, ACIKLAMA, "
                                 "SUBE_KODU) VALUES (:F1, '6', :C, '2030-01-02', 2, '777', 0), (:F2, '6', :C2, "
                                 "'2030-01-01', 2, 'web yok', 0)"),
                  {SiparisOrtami::metin("F1", Siparis1), SiparisOrtami::metin("C", Cari),
                   SiparisOrtami::metin("F2", Siparis2), SiparisOrtami::metin("C2", Cari)});
    m_o->calistir(QStringLiteral("INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK4, ACIK8) VALUES (0, "
                                 "'6', :F, :C, 'KARGO İLE', 'Acele')"),
                  {SiparisOrtami::metin("F", Siparis1), SiparisOrtami::metin("C", Cari)});
    // One order line. fis and kn identify it, urun indexes m_stoklar, miktar is the ordered
    // quantity, teslim goes to FIRMA_DOVTUT as already delivered, and bf and nf are the gross and
    // net prices.
    struct Satir
    {
        QString fis;
        int kn;
        int urun;
        double miktar, teslim, bf, nf;
    };
    const Satir satirlar[] = {{Siparis1, 1, 0, 10, 4, 100, 80},
                              {Siparis1, 2, 1, 5, 0, 50, 45},
                              {Siparis1, 3, 2, 2, 0, 20, 20},
                              {Siparis2, 1, 3, 4, 0, 10, 9}};
    for (const Satir &x : satirlar) {
        // Every line is open (STHAR_HTUR H) and carries STHAR_SATISK 20 and EKALAN1 'satır notu',
        // which irsaliye finds on the note lines. kn goes to STRA_SIPKONT, the line number kayit
        // searches on.
        m_o->calistir(
            QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD, "
                           "STHAR_TARIH, STHAR_NF, STHAR_BF, STHAR_SATISK, STHAR_FTIRSIP, STHAR_ACIKLAMA, "
                           "STHAR_CARIKOD, STHAR_HTUR, STRA_SIPKONT, FIRMA_DOVTUT, SUBE_KODU, DEPO_KODU, EKALAN1, "
                           "VADE_TARIHI) VALUES (:K, :F, :M, :M2, 'C', :TARIH, :NF, :BF, 20, '6', :C, :C2, "
                           "'H', :KN, :T, 0, 0, 'satır notu', '2025-04-01')"),
            {SiparisOrtami::metin("K", m_stoklar.at(x.urun)),
             SiparisOrtami::metin("F", x.fis),
             {QStringLiteral("M"), db::Type::Real, db::Direction::Input, x.miktar},
             {QStringLiteral("M2"), db::Type::Real, db::Direction::Input, x.miktar},
             {QStringLiteral("NF"), db::Type::Real, db::Direction::Input, x.nf},
             {QStringLiteral("BF"), db::Type::Real, db::Direction::Input, x.bf},
             SiparisOrtami::metin("C", Cari),
             SiparisOrtami::metin("C2", Cari),
             SiparisOrtami::sayi("KN", x.kn),
             {QStringLiteral("T"), db::Type::Real, db::Direction::Input, x.teslim},
             SiparisOrtami::metin("TARIH",
                                  x.fis == Siparis1 ? QStringLiteral("2030-01-02") : QStringLiteral("2030-01-01"))});
    }
    // The web order 777 still holds its second product reserved.
    m_o->calistir(QStringLiteral("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu, miktar) VALUES (777, :K, 5)"),
                  {SiparisOrtami::metin("K", m_stoklar.at(1))});
}

std::unique_ptr<TfrmSiparisBirlestirme> TestSiparisBirlestirme::pencere()
{
    AppContext &c = m_o->context();
    // Each layer the form asks for is a fresh, real erp::TNetsisVeritabani; nothing is injected in
    // these form tests.
    return std::make_unique<TfrmSiparisBirlestirme>(c, m_o->dbSirket(),
                                                    [&c] { return std::make_unique<erp::TNetsisVeritabani>(c); });
}

int TestSiparisBirlestirme::kayit(TfrmSiparisBirlestirme &p, const QString &fis, int kn)
{
    // Returns the row of the service's current row set that has this order number and line number,
    // or -1. sec also uses the index as a grid model row, so the two are taken to be in the same
    // order.
    const db::RowSet &rs = p.hizmet().satirlar();
    for (int r = 0; r < rs.rowCount(); ++r)
        if (rs.text(r, QStringLiteral("FISNO")) == fis && rs.integer(r, QStringLiteral("STRA_SIPKONT")) == kn)
            return r;
    return -1;
}

void TestSiparisBirlestirme::sec(TfrmSiparisBirlestirme &p, const QList<int> &kayitlar)
{
    QItemSelectionModel *secim = p.grdStokView->tableView()->selectionModel();
    // Clears first, so an empty list leaves no row selected; each index selects its whole row.
    secim->clearSelection();
    for (int k : kayitlar)
        secim->select(p.grdStokView->model()->index(k, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

double TestSiparisBirlestirme::teslim(const QString &fis, int kn)
{
    // The delivered quantity of an order line, kept in FIRMA_DOVTUT.
    return m_o
        ->deger(QStringLiteral("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = :F AND STRA_SIPKONT = :K"),
                {SiparisOrtami::metin("F", fis), SiparisOrtami::sayi("K", kn)})
        .toDouble();
}

double TestSiparisBirlestirme::stok(const QString &kod)
{
    return m_o
        ->deger(QStringLiteral("SELECT b.BAKIYE0 FROM TB_STOKBAKIYE b JOIN TB_STOKSABIT s ON s.STOK_ID = b.STOK_ID "
                               "WHERE s.STOK_KODU = :K"),
                {SiparisOrtami::metin("K", kod)})
        .toDouble();
}

void TestSiparisBirlestirme::satirlar()
{
    auto p = pencere();
    // false opens all the customer's lines without limiting them to SEVK requests; bakiyeIstekleri
    // opens with true instead.
    p->cariIleAc(Cari, false);
    // Every open line of the customer, the demo's orders too.
    const db::RowSet &rs = p->hizmet().satirlar();
    QVERIFY(rs.rowCount() > 4);
    const int r = kayit(*p, Siparis1, 1);
    QVERIFY(r >= 0);
    QCOMPARE(rs.real(r, QStringLiteral("KALANMIK")), 6.0);
    QCOMPARE(rs.real(r, QStringLiteral("KESILECEKMIK")), 3.0);
    QCOMPARE(rs.real(r, QStringLiteral("NETTUTAR")), 480.0);
    QCOMPARE(rs.real(kayit(*p, Siparis1, 3), QStringLiteral("KESILECEKMIK")), 0.0);
    QCOMPARE(rs.text(r, QStringLiteral("ACIKLAMA")), QStringLiteral("777"));
    QCOMPARE(p->grdStokView->columnCaption(QStringLiteral("grdStokViewKesilecekMiktar")), s("Kesilecek Miktar"));
    QVERIFY(!p->grdStokView->isColumnVisible(QStringLiteral("grdStokViewNetFiyat")));

    // The selection's amount.
    sec(*p, {r, kayit(*p, Siparis2, 1)});
    QCOMPARE(p->lblSonuc->text(), s("Seçilenlerin Tutarı : 516,00"));

    // One order by its number; a closed line and a line delivered in full are no longer open.
    m_o->calistir(QStringLiteral("UPDATE TBLSIPATRA SET STHAR_HTUR = 'K' WHERE FISNO = :F AND STRA_SIPKONT = 2"),
                  {SiparisOrtami::metin("F", Siparis1)});
    m_o->calistir(QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = 2 WHERE FISNO = :F AND STRA_SIPKONT = 3"),
                  {SiparisOrtami::metin("F", Siparis1)});
    p->edtCariKodu->clear();
    p->edtBelgeNo->setText(Siparis1);
    p->btnStokGetir->click();
    QCOMPARE(p->hizmet().satirlar().rowCount(), 1);
    QCOMPARE(p->hizmet().satirlar().integer(0, QStringLiteral("STRA_SIPKONT")), 1);

    // Typing closes the lines; an order number that is not there keeps the focus.
    p->edtBelgeNo->setText(QStringLiteral("X"));
    // setText does not emit textEdited, so the signal is emitted by hand to act as typing.
    Q_EMIT p->edtBelgeNo->textEdited(QStringLiteral("X"));
    QVERIFY(!p->hizmet().acik());
    p->edtBelgeNo->setText(Siparis2);
    // Leaving the number field with an existing order number fills the customer code from that
    // order.
    p->edtBelgeNoExit();
    QCOMPARE(p->edtCariKodu->text(), Cari);
}

void TestSiparisBirlestirme::irsaliye()
{
    // SeriOtomatik numbers the note in series I, taken from edtSeriNo, giving I00000000000001.
    // With IrsaliyeOzelBasim off and chkBasim checked, the print goes to the ERP's form.
    m_o->context().ayar().SeriOtomatik = true;
    m_o->context().properties().IrsaliyeOzelBasim = false;
    auto p = pencere();
    p->cariIleAc(Cari, false);
    p->edtSeriNo->setText(QStringLiteral("I"));
    p->chkBasim->setChecked(true);
    // Picked in this order; the line without stock is skipped.
    sec(*p, {kayit(*p, Siparis1, 2), kayit(*p, Siparis1, 3), kayit(*p, Siparis1, 1), kayit(*p, Siparis2, 1)});
    MessageRecorder m;
    m.answer(true);
    SinirKaydi hatalar;
    p->btnEvet->click();
    QCOMPARE(m.questions(), QStringList{birlestirme::Eminmisiniz});
    QVERIFY(hatalar.mesajlar().isEmpty());
    QCOMPARE(m.messages().at(0).text, birlestirme::Cevrildi);
    QCOMPARE(m.messages().at(0).kind, 0);
    // The ERP's own form is not designed here: said, and the note stands.
    QVERIFY2(m.messages().at(1).text.startsWith(s("Irsaliye Basılamadı. Hata mesaji: ")),
             qPrintable(m.messages().at(1).text));

    const QString no = QStringLiteral("I00000000000001");
    const db::RowSet bas = m_o->satirlar(
        QStringLiteral("SELECT CARI_KODU, FATKALEM_ADEDI, BRUTTUTAR, GENELTOPLAM, PLA_KODU FROM TBLFATUIRS WHERE "
                       "FTIRSIP = '3' AND FATIRS_NO = :F"),
        {SiparisOrtami::metin("F", no)});
    QCOMPARE(bas.rowCount(), 1);
    QCOMPARE(bas.text(0, QStringLiteral("CARI_KODU")), Cari);
    QCOMPARE(bas.integer(0, QStringLiteral("FATKALEM_ADEDI")), 3);
    QCOMPARE(bas.real(0, QStringLiteral("BRUTTUTAR")), 5 * 50.0 + 3 * 100.0 + 4 * 10.0);
    const db::RowSet kalemler = m_o->satirlar(
        QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK, STHAR_NF, STHAR_SIPNUM, STRA_SIPKONT, SIRA, EKALAN, "
                       "STHAR_SATISK FROM TBLSTHAR WHERE FISNO = :F AND STHAR_FTIRSIP = '3' ORDER BY SIRA"),
        {SiparisOrtami::metin("F", no)});
    QCOMPARE(kalemler.rowCount(), 3);
    const struct
    {
        int urun;
        double miktar, nf;
        const QString &fis;
        int kn;
    } beklenen[] = {{1, 5, 45, Siparis1, 2}, {0, 3, 80, Siparis1, 1}, {3, 4, 9, Siparis2, 1}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(kalemler.text(i, QStringLiteral("STOK_KODU")), m_stoklar.at(beklenen[i].urun));
        QCOMPARE(kalemler.real(i, QStringLiteral("STHAR_GCMIK")), beklenen[i].miktar);
        QCOMPARE(kalemler.real(i, QStringLiteral("STHAR_NF")), beklenen[i].nf);
        QCOMPARE(kalemler.text(i, QStringLiteral("STHAR_SIPNUM")), beklenen[i].fis);
        QCOMPARE(kalemler.integer(i, QStringLiteral("STRA_SIPKONT")), beklenen[i].kn);
        QCOMPARE(kalemler.text(i, QStringLiteral("EKALAN")), s("satır notu"));
        QCOMPARE(kalemler.real(i, QStringLiteral("STHAR_SATISK")), 20.0);
    }
    // The head total must equal the lines' net with tax, rounded to two decimals.
    QCOMPARE(bas.real(0, QStringLiteral("GENELTOPLAM")),
             m_o->deger(QStringLiteral("SELECT round(sum(STHAR_GCMIK * STHAR_NF * (1 + STHAR_KDV / 100.0)), 2) FROM "
                                       "TBLSTHAR WHERE FISNO = :F AND STHAR_FTIRSIP = '3'"),
                        {SiparisOrtami::metin("F", no)})
                 .toDouble());
    // The order lines are delivered by what was written; the stock left its warehouse.
    QCOMPARE(teslim(Siparis1, 1), 7.0);
    QCOMPARE(teslim(Siparis1, 2), 5.0);
    QCOMPARE(teslim(Siparis1, 3), 0.0);
    QCOMPARE(teslim(Siparis2, 1), 4.0);
    QCOMPARE(stok(m_stoklar.at(0)), 0.0);
    QCOMPARE(stok(m_stoklar.at(1)), 95.0);
    QCOMPARE(stok(m_stoklar.at(3)), 46.0);
    // The source order's extra fields, the released web-order line.
    QCOMPARE(m_o->deger(QStringLiteral("SELECT ACIK4 || '/' || ACIK8 FROM TBLFATUEK WHERE FKOD = '3' AND FATIRSNO = "
                                       ":F"),
                        {SiparisOrtami::metin("F", no)})
                 .toString(),
             s("KARGO İLE/Acele"));
    // Count 0: the seeded row for 777, the web order in T..1's ACIKLAMA, no longer exists.
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM tb_siparis_temp WHERE siparis_no = 777")), 0.0);
    // The form starts again from an empty customer.
    QVERIFY(p->edtCariKodu->text().isEmpty());
    QVERIFY(!p->hizmet().acik());
    QCOMPARE(p->lblSonuc->text(), s("Seçilenlerin Tutarı : 0,00"));
}

void TestSiparisBirlestirme::denetimler_data()
{
    QTest::addColumn<QList<int>>("satirlar"); // (order 1 line numbers; 10 + n: order 2's)
    QTest::addColumn<QString>("irsaliyeNo");
    QTest::addColumn<int>("cevap"); // -1 not asked
    QTest::addColumn<QString>("mesaj");
    QTest::newRow("seçim yok") << QList<int>{} << QString() << -1 << birlestirme::SatirSecilmedi;
    QTest::newRow("yalnız miktarsız") << QList<int>{3} << QString() << -1 << birlestirme::MiktarYok;
    QTest::newRow("14 karakter") << QList<int>{1} << QStringLiteral("I0000000000001") << -1
                                 << birlestirme::IrsaliyeNoHatali;
    QTest::newRow("hayır") << QList<int>{1, 11} << QString() << 0 << QString();
}

void TestSiparisBirlestirme::denetimler()
{
    QFETCH(QList<int>, satirlar);
    QFETCH(QString, irsaliyeNo);
    QFETCH(int, cevap);
    QFETCH(QString, mesaj);
    auto p = pencere();
    p->cariIleAc(Cari, false);
    QList<int> kayitlar;
    for (int n : satirlar)
        kayitlar << (n > 10 ? kayit(*p, Siparis2, n - 10) : kayit(*p, Siparis1, n));
    sec(*p, kayitlar);
    p->edtIrsaliyeNo->setText(irsaliyeNo);
    MessageRecorder m;
    if (cevap >= 0)
        m.answer(cevap == 1);
    p->btnEvet->click();
    if (mesaj.isEmpty())
        QVERIFY(m.messages().isEmpty());
    else
        QCOMPARE(m.texts(), QStringList{mesaj});
    QCOMPARE(m.questions().size(), cevap >= 0 ? 1 : 0);
    // No note for the customer in series A, the series an unnumbered note would get with
    // SeriOtomatik off, as it is here.
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3' AND CARI_KODU = 'B0001' AND "
                                  "FATIRS_NO LIKE 'A%'")),
             0.0);
    QCOMPARE(teslim(Siparis1, 1), 4.0);
    // What was typed stays for the user to mend.
    QCOMPARE(p->edtCariKodu->text(), Cari);
}

void TestSiparisBirlestirme::bakiyeIstekleri()
{
    // A SEVK request on T..1's product 1 and an IPTAL request on T..2's product 3, both open (A).
    m_o->calistir(QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, kalan_miktar, "
                                 "islem, durum) VALUES (:C, :K, :F, 5, 'SEVK', 'A'), (:C2, :K2, :F2, 4, 'IPTAL', 'A')"),
                  {SiparisOrtami::metin("C", Cari), SiparisOrtami::metin("K", m_stoklar.at(1)),
                   SiparisOrtami::metin("F", Siparis1), SiparisOrtami::metin("C2", Cari),
                   SiparisOrtami::metin("K2", m_stoklar.at(3)), SiparisOrtami::metin("F2", Siparis2)});
    const qint64 istek = m_o->deger(QStringLiteral("SELECT inc_key_no FROM tb_siparisbakiyeislem WHERE islem = "
                                                   "'SEVK' AND siparis_no = :F"),
                                    {SiparisOrtami::metin("F", Siparis1)})
                             .toLongLong();
    auto p = pencere();
    // true limits the lines to those with an open SEVK request and ticks chkSiparisBakiyeIslem;
    // the IPTAL request brings no line.
    p->cariIleAc(Cari, true);
    QVERIFY(p->chkSiparisBakiyeIslem->isChecked());
    // Only the line with the "SEVK" request, the request's key with it.
    const db::RowSet &rs = p->hizmet().satirlar();
    QCOMPARE(rs.rowCount(), 1);
    QCOMPARE(rs.integer(0, QStringLiteral("INC_KEY_NO")), istek);
    QCOMPARE(rs.text(0, QStringLiteral("STOK_KODU")), m_stoklar.at(1));
    sec(*p, {0});
    MessageRecorder m;
    m.answer(true);
    p->btnEvet->click();
    QCOMPARE(m.texts().first(), birlestirme::Cevrildi);
    const db::RowSet kapali = m_o->satirlar(
        QStringLiteral("SELECT durum, kapatan_kullanici, kapatma_tarihi FROM tb_siparisbakiyeislem WHERE inc_key_no "
                       "= :N"),
        {SiparisOrtami::sayi("N", istek)});
    QCOMPARE(kapali.text(0, QStringLiteral("durum")), QStringLiteral("K"));
    QCOMPARE(kapali.text(0, QStringLiteral("kapatan_kullanici")), m_o->context().user().PlasiyerKodu);
    QVERIFY(!kapali.isNull(0, QStringLiteral("kapatma_tarihi")));
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'A' AND islem = 'IPTAL' "
                                  "AND cari_kod = 'B0001'")),
             1.0);
    QCOMPARE(teslim(Siparis1, 2), 5.0);
}

void TestSiparisBirlestirme::hataOrtada()
{
    // The ERP's save fails at the second line: neither a head nor a line stays, no order line is
    // delivered, no stock moves, the company's bookkeeping is untouched.
    m_o->calistir(QStringLiteral("INSERT INTO tb_siparisbakiyeislem (cari_kod, stok_kodu, siparis_no, islem, durum) "
                                 "VALUES (:C, :K, :F, 'SEVK', 'A'), (:C2, :K2, :F2, 'SEVK', 'A')"),
                  {SiparisOrtami::metin("C", Cari), SiparisOrtami::metin("K", m_stoklar.at(1)),
                   SiparisOrtami::metin("F", Siparis1), SiparisOrtami::metin("C2", Cari),
                   SiparisOrtami::metin("K2", m_stoklar.at(0)), SiparisOrtami::metin("F2", Siparis1)});
    // Aborts the insert of the note's second line, so the note fails partway, when its head and
    // first line can already be in place.
    m_o->baglantiyaYaz(QStringLiteral("CREATE TRIGGER t_hata BEFORE INSERT ON TBLSTHAR WHEN new.SIRA = 2 BEGIN "
                                      "SELECT RAISE(ABORT, 'disk dolu'); END;"));
    // Stock of product 0 before the attempt; it must be the same afterwards.
    const double stok0 = stok(m_stoklar.at(0));
    auto p = pencere();
    p->cariIleAc(Cari, true);
    QCOMPARE(p->hizmet().satirlar().rowCount(), 2);
    sec(*p, {0, 1});
    // A typed 15-character number, so the checks below can look it up.
    p->edtIrsaliyeNo->setText(QStringLiteral("I12345678901234"));
    MessageRecorder m;
    m.answer(true);
    SinirKaydi hatalar;
    p->btnEvet->click();
    // The error is logged once, with the trigger's text after the prefix, and no message is shown.
    QCOMPARE(hatalar.mesajlar().size(), 1);
    QVERIFY2(hatalar.mesajlar().first().startsWith(s("Netsis Uyari Mesajı: ")) &&
                 hatalar.mesajlar().first().contains(QStringLiteral("disk dolu")),
             qPrintable(hatalar.mesajlar().first()));
    QVERIFY(m.messages().isEmpty());
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM TBLFATUIRS WHERE FATIRS_NO = 'I12345678901234'")), 0.0);
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM TBLSTHAR WHERE FISNO = 'I12345678901234'")), 0.0);
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM TBLFATUEK WHERE FATIRSNO = 'I12345678901234'")), 0.0);
    QCOMPARE(teslim(Siparis1, 1), 4.0);
    QCOMPARE(teslim(Siparis1, 2), 0.0);
    QCOMPARE(stok(m_stoklar.at(0)), stok0);
    // Both SEVK requests stay open and the reservation of 777 stays.
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM tb_siparisbakiyeislem WHERE durum = 'A' AND siparis_no = "
                                  "'T00000000000001'")),
             2.0);
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM tb_siparis_temp WHERE siparis_no = 777")), 1.0);
    // The form is reset as after a success: the number field ends empty.
    QVERIFY(p->edtIrsaliyeNo->text().isEmpty());
    QVERIFY(p->edtCariKodu->text().isEmpty());
}

void TestSiparisBirlestirme::fazlaTeslimReddedilir()
{
    // A delivery-note line asking more than its order line has left refuses the whole note.
    erp::TNetsisVeritabani katman(m_o->context());
    erp::ErpOturumu oturum(katman, 0);
    auto belge = katman.yeniBelge(erp::BelgeTipi::SatisIrsaliyesi);
    belge->baslik().cariKodu = Cari;
    belge->baslik().tarih = QDate(2025, 3, 17);
    belge->baslik().belgeNo = QStringLiteral("I99999999999999");
    for (const auto &[urun, kn, miktar] : {std::tuple{1, 2, 5.0}, std::tuple{0, 1, 7.0}}) {
        erp::ErpKalem &k = belge->kalemEkle(m_stoklar.at(urun));
        k.miktar = miktar;
        k.brutFiyat = 10;
        k.siparisNo = Siparis1;
        k.siparisSiraNo = kn;
    }
    // The save throws erp::ErpHatasi, and even the valid first line delivers nothing.
    QVERIFY_THROWS_EXCEPTION(erp::ErpHatasi, belge->kaydet());
    QCOMPARE(teslim(Siparis1, 2), 0.0);
    QCOMPARE(deger(QStringLiteral("SELECT count(*) FROM TBLSTHAR WHERE FISNO = 'I99999999999999'")), 0.0);
}

void TestSiparisBirlestirme::kontrolFisi()
{
    auto p = pencere();
    p->cariIleAc(Cari, false);
    sec(*p, {kayit(*p, Siparis1, 1), kayit(*p, Siparis2, 1)});
    p->edtIrsaliyeNo->setText(QStringLiteral("K00000000000042"));
    MessageRecorder m;
    m.answer(true);
    // With no print attempt, Cevrildi is the only message.
    p->chkBasim->setChecked(false);
    p->btnEvet->click();
    QCOMPARE(m.texts(), QStringList{birlestirme::Cevrildi});

    // A number that was never written gives no data.
    QVERIFY(!p->hizmet().kontrolFisi(QStringLiteral("K00000000000099"), Cari));
    std::optional<rapor::RaporVerisi> veri = p->hizmet().kontrolFisi(QStringLiteral("K00000000000042"), Cari);
    QVERIFY(veri);
    // The data is laid into the KontrolFisiSablonu template and written as a PDF, whose text is
    // read back.
    const rapor::Rapor rapor(rapor::Sablon::yukle(birlestirme::KontrolFisiSablonu), std::move(*veri));
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("kontrol.pdf"));
    rapor.pdfYaz(yol);
    // simplified collapses the PDF's line breaks and runs of spaces, and each expected text is
    // simplified too, so only the words and their order count.
    const QString metin = PdfMetni::oku(yol).tumu().simplified();
    const QString isim =
        m_o->deger(QStringLiteral("SELECT cari_isim FROM TB_CARISABIT WHERE cari_kod = 'B0001'")).toString();
    // The expected texts are the title, the customer's name from TB_CARISABIT, the note number,
    // both order numbers joined by one space, products 0 and 3 of the two written lines, and the
    // printing user.
    for (const QString &beklenen : QStringList{s("SİPARİŞ KONTROL FİŞİ"), isim, QStringLiteral("K00000000000042"),
                                               QString(Siparis1 + QLatin1Char(' ') + Siparis2), m_stoklar.at(0),
                                               m_stoklar.at(3), QStringLiteral("Yazdıran : MERKEZ")})
        QVERIFY2(metin.contains(beklenen.simplified()), qPrintable(beklenen + QStringLiteral("\n---\n") + metin));
}

QTEST_MAIN(TestSiparisBirlestirme)
#include "tst_siparisbirlestirme.moc"
