/*
 * Drives TErpSiparisAktarimi against a SiparisOrtami database through Enjeksiyon, a layer that
 * forwards to erp::TNetsisVeritabani. Enjeksiyon appends each opening, numbering, document, print
 * and closing call to the test's m_cagrilar, and it wraps each document in HataliBelge so the
 * document's save can throw before or after the real save. Each test picks a waiting order with
 * bekleyenSiparis, builds the service with hizmet and calls siparisiAktar. It then reads both the
 * web tables and the ERP tables through m_o. MessageRecorder supplies the answer to the
 * confirmation question and collects messages, and SinirKaydi collects the error text the failures
 * raise.
 */
#include "erp/erpkatmani.h"
#include "erp/siparisaktarimi.h"
#include "tests/orders/siparisortami.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/sinirkaydi.h"

#include <QtTest>

// The transfer of a web order to the ERP on a fresh reference database, logged in as head office:
// the checks, the ERP order written (head, extra fields, lines priced as the web order), the order
// marked, and failures injected before the ERP save, after it and at the company commit; a transfer
// repeated after the last two finishes the marking with the ERP order already written.

using testsupport::MessageRecorder;
using testsupport::SinirKaydi;

namespace {

// Where the injected failure comes.
enum class Hata { Yok, KayittanOnce, KayittanSonra };

// A document that fails around its save.
class HataliBelge final : public erp::ErpBelgesi
{
public:
    // Takes ownership of the real document ic. Every member except kaydet forwards to it
    // unchanged, so head, lines and pricing behave exactly as the real document's and only the
    // save can be made to fail.
    HataliBelge(std::unique_ptr<erp::ErpBelgesi> ic, Hata hata) : m_ic(std::move(ic)), m_hata(hata) {}
    erp::BelgeTipi tip() const override { return m_ic->tip(); }
    erp::ErpBaslik &baslik() override { return m_ic->baslik(); }
    void kosullariHesapla() override { m_ic->kosullariHesapla(); }
    void kosullariUygula() override { m_ic->kosullariUygula(); }
    void duzFiyat(bool acik) override { m_ic->duzFiyat(acik); }
    erp::ErpKalem &kalemEkle(const QString &stokKodu) override { return m_ic->kalemEkle(stokKodu); }
    erp::ErpKalem kalemOku(int sira, bool kosullu) const override { return m_ic->kalemOku(sira, kosullu); }
    int kalemSayisi() const override { return m_ic->kalemSayisi(); }
    void kaydet() override
    {
        // KayittanOnce throws before m_ic->kaydet runs, so no ERP order is written. KayittanSonra
        // lets the real save finish and then throws, which leaves a written ERP order behind a
        // failed call; this is the case the repeated transfer in hataEnjeksiyonu must recognise.
        if (m_hata == Hata::KayittanOnce)
            throw erp::ErpHatasi(QStringLiteral("disk dolu (kayıttan önce)"));
        m_ic->kaydet();
        if (m_hata == Hata::KayittanSonra)
            throw erp::ErpHatasi(QStringLiteral("bağlantı koptu (kayıttan sonra)"));
    }

private:
    std::unique_ptr<erp::ErpBelgesi> m_ic;
    Hata m_hata;
};

// The real ERP layer with a failure injected into its documents; records the calls' order.
class Enjeksiyon final : public erp::ErpKatmani
{
public:
    // cagrilar is held by reference, so the list must outlive this layer; hizmet always passes the
    // test's own m_cagrilar.
    Enjeksiyon(AppContext &context, Hata hata, QStringList &cagrilar)
        : m_gercek(context), m_hata(hata), m_cagrilar(cagrilar)
    {
    }
    void KernelCreate() override
    {
        m_cagrilar << QStringLiteral("KernelCreate");
        m_gercek.KernelCreate();
    }
    void SirketCreate(int sube) override
    {
        // The number passed to SirketCreate is recorded as well; aktarim expects SirketCreate:0.
        m_cagrilar << QStringLiteral("SirketCreate:%1").arg(sube);
        m_gercek.SirketCreate(sube);
    }
    std::unique_ptr<erp::ErpBelgesi> yeniBelge(erp::BelgeTipi tip) override
    {
        // The document type is recorded as its integer value, and the real document is wrapped so
        // the chosen failure reaches its save.
        m_cagrilar << QStringLiteral("yeniBelge:%1").arg(int(tip));
        return std::make_unique<HataliBelge>(m_gercek.yeniBelge(tip), m_hata);
    }
    QString sonrakiNumara(erp::BelgeTipi tip, const QString &seri) override
    {
        m_cagrilar << QStringLiteral("sonrakiNumara:") + seri;
        return m_gercek.sonrakiNumara(tip, seri);
    }
    // Queries pass through unrecorded, so the expected call lists in the tests hold only opening,
    // numbering, document, print and closing calls.
    QString sorguAlani(const QString &s, const db::Params &p, const QString &alan) override
    {
        return m_gercek.sorguAlani(s, p, alan);
    }
    void sorguCalistir(const QString &s, const db::Params &p) override { m_gercek.sorguCalistir(s, p); }
    void yazdir(erp::BelgeTipi tip, const QString &no, const QString &cari) override
    {
        m_cagrilar << QStringLiteral("yazdir:") + no;
        m_gercek.yazdir(tip, no, cari);
    }
    void SirketClose() override
    {
        m_cagrilar << QStringLiteral("SirketClose");
        m_gercek.SirketClose();
    }
    void KernelClose() override
    {
        m_cagrilar << QStringLiteral("KernelClose");
        m_gercek.KernelClose();
    }

private:
    // The real layer every call forwards to, built on the same AppContext as the service.
    erp::TNetsisVeritabani m_gercek;
    Hata m_hata;
    QStringList &m_cagrilar;
};

} // namespace

// QtTest runs each private slot as a test, with init and cleanup around every test function and
// every data row, so each run gets its own SiparisOrtami and an empty call list.
class TestSiparisAktarimi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void stokKodu_data();
    void stokKodu();
    void aktarim();
    void denetimler_data();
    void denetimler();
    void notBolunur();
    void hataEnjeksiyonu_data();
    void hataEnjeksiyonu();
    void kernelYok();

private:
    TErpSiparisAktarimi hizmet(Hata hata = Hata::Yok);
    ErpSiparisAktarimi bekleyenSiparis();
    int erpSiparisSayisi(qint64 siparisNo);

    // Rebuilt by init for each test and each data row; the AppContext and the company connection
    // the services use belong to it.
    std::unique_ptr<SiparisOrtami> m_o;
    // Shared by reference with every Enjeksiyon the services create, so calls accumulate across
    // transfers until a test clears the list.
    QStringList m_cagrilar;
};

void TestSiparisAktarimi::init()
{
    m_o = std::make_unique<SiparisOrtami>(QStringLiteral("MERKEZ"));
    m_cagrilar.clear();
}

void TestSiparisAktarimi::cleanup()
{
    m_o.reset();
}

TErpSiparisAktarimi TestSiparisAktarimi::hizmet(Hata hata)
{
    AppContext &c = m_o->context();
    // The factory makes a new Enjeksiyon each time the service asks for a layer. It captures the
    // context by reference and captures this, so the service must not outlive m_o; that holds
    // because each test keeps its service local.
    return TErpSiparisAktarimi(c, m_o->dbSirket(),
                               [&c, hata, this] { return std::make_unique<Enjeksiyon>(c, hata, m_cagrilar); });
}

ErpSiparisAktarimi TestSiparisAktarimi::bekleyenSiparis()
{
    ErpSiparisAktarimi a;
    // The smallest order number still unapproved ('H') that has detail lines. With no such order,
    // min gives NULL and toLongLong gives 0, which aktarim's check on siparisNo rejects.
    a.siparisNo = m_o->deger(QStringLiteral("SELECT min(siparis_no) FROM tb_siparis WHERE onaylanmis = 'H' AND "
                                            "siparis_no IN (SELECT siparis_no FROM tb_siparisdetay)"))
                      .toLongLong();
    a.cariKodu = m_o->deger(QStringLiteral("SELECT cari_kodu FROM tb_siparis WHERE siparis_no = :N"),
                            {SiparisOrtami::sayi("N", a.siparisNo)})
                     .toString();
    // belgeNo stays empty, so the number comes from numbering: sonrakiNumara when SeriOtomatik is
    // set, otherwise the ERP on its save. cevap is what aktarim later finds in siparis_yanit.
    a.seriNo = QStringLiteral("W");
    a.belgeTarihi = QDate(2025, 3, 17);
    a.cevap = QStringLiteral("Hazırlanıyor");
    return a;
}

int TestSiparisAktarimi::erpSiparisSayisi(qint64 siparisNo)
{
    // Counts ERP heads of FTIRSIP '6' whose ACIKLAMA holds the web order number as text, the field
    // aktarim shows the transfer writes. This works even when the ERP document number is not
    // known.
    return m_o
        ->deger(QStringLiteral("SELECT count(*) FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND ACIKLAMA = :A"),
                {SiparisOrtami::metin("A", QString::number(siparisNo))})
        .toInt();
}

void TestSiparisAktarimi::stokKodu_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("erp");
    QTest::newRow("_K ile") << QStringLiteral("ABC123_K2") << QStringLiteral("ABC123");
    QTest::newRow("_K olmadan") << QStringLiteral("ABC123") << QStringLiteral("ABC123");
    // Cut at the first _K: A_KB_K1 keeps only A, and a code without _K comes back whole.
    QTest::newRow("ilk _K'dan") << QStringLiteral("A_KB_K1") << QStringLiteral("A");
}

void TestSiparisAktarimi::stokKodu()
{
    QFETCH(QString, kod);
    QFETCH(QString, erp);
    QCOMPARE(erpaktarim::erpStokKodu(kod), erp);
}

void TestSiparisAktarimi::aktarim()
{
    MessageRecorder m;
    // The recorded answer true accepts AktarilsinMi, the only question asked.
    m.answer(true);
    ErpSiparisAktarimi a = bekleyenSiparis();
    QVERIFY(a.siparisNo > 0);
    const db::Params no = {SiparisOrtami::sayi("N", a.siparisNo)};
    // With automatic numbering, the service asks the layer for the next W number before it makes
    // the document, as the call list below shows.
    m_o->context().ayar().SeriOtomatik = true;
    TErpSiparisAktarimi h = hizmet();
    QCOMPARE(h.siparisiAktar(a), ErpAktarimHizmeti::Sonuc::PencereKapansin);
    QCOMPARE(m.questions(), QStringList{erpaktarim::AktarilsinMi});
    QCOMPARE(m.messages().last().text, erpaktarim::Aktarildi);
    QCOMPARE(m.messages().last().kind, 0);
    // Automatic numbering of series W: the first number of the series.
    QCOMPARE(a.belgeNo, QStringLiteral("W00000000000001"));
    // No yazdir call appears, and the company is closed before the kernel.
    QCOMPARE(m_cagrilar, (QStringList{QStringLiteral("KernelCreate"), QStringLiteral("SirketCreate:0"),
                                      QStringLiteral("sonrakiNumara:W"), QStringLiteral("yeniBelge:7"),
                                      QStringLiteral("SirketClose"), QStringLiteral("KernelClose")}));

    const db::RowSet s = m_o->satirlar(
        QStringLiteral("SELECT onaylanmis, entegre, entegre_no, aktaran, siparis_yanit, kayit_carikodu FROM tb_siparis "
                       "WHERE siparis_no = :N"),
        no);
    // The marking sets both flags to E, puts the ERP number in entegre_no, the logged-in user in
    // aktaran and the answer from bekleyenSiparis in siparis_yanit.
    QCOMPARE(s.text(0, QStringLiteral("onaylanmis")), QStringLiteral("E"));
    QCOMPARE(s.text(0, QStringLiteral("entegre")), QStringLiteral("E"));
    QCOMPARE(s.text(0, QStringLiteral("entegre_no")), a.belgeNo);
    QCOMPARE(s.text(0, QStringLiteral("aktaran")), QStringLiteral("MERKEZ"));
    QCOMPARE(s.text(0, QStringLiteral("siparis_yanit")), QStringLiteral("Hazırlanıyor"));

    // The ERP order: its head names the web order, its lines are the order's lines at their prices.
    const db::RowSet bas = m_o->satirlar(
        QStringLiteral("SELECT CARI_KODU, ACIKLAMA, TARIH, FATKALEM_ADEDI, BRUTTUTAR, KDV, GENELTOPLAM FROM "
                       "TBLSIPAMAS WHERE FATIRS_NO = :F AND FTIRSIP = '6'"),
        {SiparisOrtami::metin("F", a.belgeNo)});
    QCOMPARE(bas.rowCount(), 1);
    QCOMPARE(bas.text(0, QStringLiteral("CARI_KODU")), s.text(0, QStringLiteral("kayit_carikodu")));
    QCOMPARE(bas.text(0, QStringLiteral("ACIKLAMA")), QString::number(a.siparisNo));
    // Expected totals from the web lines: count, quantity, gross, net and tax, each line's tax
    // being miktar × netfiyat × kdv_orani / 100.
    const db::RowSet web = m_o->satirlar(
        QStringLiteral("SELECT count(*) AS ADET, sum(miktar) AS MIKTAR, sum(miktar * brutfiyat) AS BRUT, "
                       "sum(miktar * netfiyat) AS NET, sum(miktar * netfiyat * kdv_orani / 100.0) AS KDV FROM "
                       "tb_siparisdetay WHERE siparis_no = :N"),
        no);
    const db::RowSet erpSatir = m_o->satirlar(
        QStringLiteral("SELECT count(*) AS ADET, sum(STHAR_GCMIK) AS MIKTAR, sum(STHAR_GCMIK * STHAR_NF) AS NET, "
                       "sum(FIRMA_DOVTUT) AS TESLIM FROM TBLSIPATRA WHERE FISNO = :F AND STHAR_FTIRSIP = '6' AND "
                       "STHAR_HTUR = 'H' AND STHAR_GCKOD = 'C'"),
        {SiparisOrtami::metin("F", a.belgeNo)});
    QCOMPARE(erpSatir.integer(0, QStringLiteral("ADET")), web.integer(0, QStringLiteral("ADET")));
    QCOMPARE(bas.integer(0, QStringLiteral("FATKALEM_ADEDI")), web.integer(0, QStringLiteral("ADET")));
    QCOMPARE(erpSatir.real(0, QStringLiteral("MIKTAR")), web.real(0, QStringLiteral("MIKTAR")));
    // New ERP lines carry FIRMA_DOVTUT 0, the column the merge test reads as the delivered
    // quantity.
    QCOMPARE(erpSatir.real(0, QStringLiteral("TESLIM")), 0.0);
    const double net = web.real(0, QStringLiteral("NET"));
    // Money is compared within 0.05 so that per-line rounding does not fail the test; the failure
    // message shows both sums.
    QVERIFY2(qAbs(erpSatir.real(0, QStringLiteral("NET")) - net) < 0.05,
             qPrintable(QStringLiteral("%1 / %2").arg(erpSatir.real(0, QStringLiteral("NET"))).arg(net)));
    QVERIFY(qAbs(bas.real(0, QStringLiteral("BRUTTUTAR")) - web.real(0, QStringLiteral("BRUT"))) < 0.05);
    // GENELTOPLAM must equal the web net plus its tax; for example, a net of 100 at 18% expects
    // 118.
    QVERIFY(qAbs(bas.real(0, QStringLiteral("GENELTOPLAM")) - (net + web.real(0, QStringLiteral("KDV")))) < 0.05);

    // Transferred twice: the order is no longer waiting.
    m.answer(true);
    // A fresh request pointed at the already marked order. The service answers ZatenAktarilmis,
    // still closes the window, and the count of ERP heads for the number stays 1.
    ErpSiparisAktarimi ikinci = bekleyenSiparis();
    ikinci.siparisNo = a.siparisNo;
    QCOMPARE(h.siparisiAktar(ikinci), ErpAktarimHizmeti::Sonuc::PencereKapansin);
    QCOMPARE(m.messages().last().text, erpaktarim::ZatenAktarilmis);
    QCOMPARE(erpSiparisSayisi(a.siparisNo), 1);
}

void TestSiparisAktarimi::denetimler_data()
{
    QTest::addColumn<QString>("belgeNo");
    QTest::addColumn<bool>("cariBos");
    QTest::addColumn<int>("cevap"); // -1 not asked, 0 no, 1 yes
    QTest::addColumn<int>("sonuc");
    QTest::addColumn<QString>("mesaj");
    // 14 and 16 characters are both rejected, so only 15 passes, the length of W00000000000001.
    // cevap -1 leaves no answer recorded, because these checks stop before the question.
    QTest::newRow("14 karakter") << QStringLiteral("W0000000000001") << false << -1
                                 << int(ErpAktarimHizmeti::Sonuc::BelgeNoHatali) << erpaktarim::BelgeNoHatali;
    QTest::newRow("16 karakter") << QStringLiteral("W000000000000001") << false << -1
                                 << int(ErpAktarimHizmeti::Sonuc::BelgeNoHatali) << erpaktarim::BelgeNoHatali;
    // An empty customer keeps the window open with UstBilgiYok.
    QTest::newRow("cari yok") << QString() << true << -1 << int(ErpAktarimHizmeti::Sonuc::PencereKalsin)
                              << erpaktarim::UstBilgiYok;
    // Answering no closes the window without any message.
    QTest::newRow("hayır") << QString() << false << 0 << int(ErpAktarimHizmeti::Sonuc::PencereKapansin) << QString();
}

void TestSiparisAktarimi::denetimler()
{
    QFETCH(QString, belgeNo);
    QFETCH(bool, cariBos);
    QFETCH(int, cevap);
    QFETCH(int, sonuc);
    QFETCH(QString, mesaj);
    MessageRecorder m;
    // No answer is recorded for rows whose check comes before the question.
    if (cevap >= 0)
        m.answer(cevap == 1);
    ErpSiparisAktarimi a = bekleyenSiparis();
    a.belgeNo = belgeNo;
    if (cariBos)
        a.cariKodu.clear();
    TErpSiparisAktarimi h = hizmet();
    QCOMPARE(int(h.siparisiAktar(a)), sonuc);
    if (mesaj.isEmpty())
        QVERIFY(m.messages().isEmpty());
    else
        QCOMPARE(m.messages().first().text, mesaj);
    // Nothing changed anywhere; the ERP was not opened.
    QVERIFY(m_cagrilar.isEmpty());
    // The order still has no ERP head and stays unapproved.
    QCOMPARE(erpSiparisSayisi(a.siparisNo), 0);
    QCOMPARE(m_o->deger(QStringLiteral("SELECT onaylanmis FROM tb_siparis WHERE siparis_no = :N"),
                        {SiparisOrtami::sayi("N", a.siparisNo)})
                 .toString(),
             QStringLiteral("H"));
}

void TestSiparisAktarimi::notBolunur()
{
    MessageRecorder m;
    m.answer(true);
    ErpSiparisAktarimi a = bekleyenSiparis();
    QString not_;
    // 250 characters cycling a to z, so each 100-character slice differs and a wrong split shows
    // up.
    for (int i = 0; i < 250; ++i)
        not_ += QChar(u'a' + i % 26);
    // ISNAKLIYE 1 and NAKLIYE_TUTAR 75 are the source of the ACIK14 text and of the head's
    // NAKLIYE_TUTARI of 75.
    m_o->calistir(QStringLiteral("UPDATE tb_siparis SET siparis_not = :T, ISNAKLIYE = 1, NAKLIYE_TUTAR = 75 WHERE "
                                 "siparis_no = :N"),
                  {SiparisOrtami::metin("T", not_), SiparisOrtami::sayi("N", a.siparisNo)});
    // 15 characters, the accepted length; SeriOtomatik stays off in this test.
    a.belgeNo = QStringLiteral("W12345678901234");
    TErpSiparisAktarimi h = hizmet();
    QCOMPARE(h.siparisiAktar(a), ErpAktarimHizmeti::Sonuc::PencereKapansin);
    // The number typed is the document's; numbering is not asked.
    QCOMPARE(a.belgeNo, QStringLiteral("W12345678901234"));
    QVERIFY(!m_cagrilar.contains(QStringLiteral("sonrakiNumara:W")));
    const db::RowSet ek = m_o->satirlar(
        QStringLiteral("SELECT ACIK8, ACIK9, ACIK10, ACIK11, ACIK14 FROM TBLFATUEK WHERE FATIRSNO = :F AND FKOD = '6'"),
        {SiparisOrtami::metin("F", a.belgeNo)});
    QCOMPARE(ek.rowCount(), 1);
    // The note splits into 100, 100 and 50 characters: ACIK8 takes characters 0–99, ACIK9 takes
    // 100–199 and ACIK10 takes 200–249.
    QCOMPARE(ek.text(0, QStringLiteral("ACIK8")), not_.mid(0, 100));
    QCOMPARE(ek.text(0, QStringLiteral("ACIK9")), not_.mid(100, 100));
    QCOMPARE(ek.text(0, QStringLiteral("ACIK10")), not_.mid(200, 50));
    QCOMPARE(ek.text(0, QStringLiteral("ACIK14")), QStringLiteral("NAKLİYE YAZILACAK"));
    QVERIFY(!ek.text(0, QStringLiteral("ACIK11")).isEmpty());
    QCOMPARE(m_o->deger(QStringLiteral("SELECT NAKLIYE_TUTARI FROM TBLSIPAMAS WHERE FATIRS_NO = :F"),
                        {SiparisOrtami::metin("F", a.belgeNo)})
                 .toDouble(),
             75.0);
}

void TestSiparisAktarimi::hataEnjeksiyonu_data()
{
    QTest::addColumn<int>("yer"); // 0 before the ERP save, 1 after it, 2 at the company commit
    QTest::addColumn<int>("erpBelgesi");
    // erpBelgesi is the number of ERP heads expected after the failure: none when the save never
    // ran, one when the ERP save finished before the failure.
    QTest::newRow("kayıttan önce") << 0 << 0;
    QTest::newRow("kayıttan sonra") << 1 << 1;
    QTest::newRow("şirket commit'inde") << 2 << 1;
}

void TestSiparisAktarimi::hataEnjeksiyonu()
{
    QFETCH(int, yer);
    QFETCH(int, erpBelgesi);
    ErpSiparisAktarimi a = bekleyenSiparis();
    const db::Params no = {SiparisOrtami::sayi("N", a.siparisNo)};
    // yer 2 injects nothing into the layer. Instead, updating entegre_no inserts 99 into t_cocuk,
    // which no t_ana row matches. The deferred key is checked only at commit, so the marking
    // statements run and the company commit fails after the ERP order was saved.
    if (yer == 2) {
        // The commit itself fails: a deferred key the marking breaks.
        m_o->baglantiyaYaz(QStringLiteral(
            "CREATE TABLE t_ana (id INTEGER PRIMARY KEY);"
            "CREATE TABLE t_cocuk (ana INTEGER REFERENCES t_ana(id) DEFERRABLE INITIALLY DEFERRED);"
            "CREATE TRIGGER t_hata AFTER UPDATE OF entegre_no ON tb_siparis BEGIN INSERT INTO t_cocuk VALUES (99); "
            "END;"));
    }
    {
        MessageRecorder m;
        m.answer(true);
        SinirKaydi hatalar;
        // yer maps to the injected failure: 0 throws before the save, 1 throws after it, and 2
        // injects none.
        TErpSiparisAktarimi h = hizmet(yer == 2 ? Hata::Yok : (yer == 0 ? Hata::KayittanOnce : Hata::KayittanSonra));
        // Every case keeps the window open and logs exactly one error with the prefix.
        QCOMPARE(h.siparisiAktar(a), ErpAktarimHizmeti::Sonuc::PencereKalsin);
        QCOMPARE(hatalar.mesajlar().size(), 1);
        QVERIFY2(hatalar.mesajlar().first().startsWith(QStringLiteral("Netsis Uyari Mesajı: ")),
                 qPrintable(hatalar.mesajlar().first()));
        // The ERP is closed whatever happened; the number taken comes back for the window.
        QCOMPARE(m_cagrilar.mid(m_cagrilar.size() - 2),
                 (QStringList{QStringLiteral("SirketClose"), QStringLiteral("KernelClose")}));
        // Without automatic numbering the ERP numbers the document on its save (series A).
        QCOMPARE(a.belgeNo, yer == 0 ? QString() : QStringLiteral("A00000000000001"));
    }
    // Outside the scope, the ERP heads number 0 or 1 as erpBelgesi says, while the web order keeps
    // H in both fields, so no marking stayed.
    QCOMPARE(erpSiparisSayisi(a.siparisNo), erpBelgesi);
    const db::RowSet s = m_o->satirlar(
        QStringLiteral("SELECT onaylanmis, entegre, entegre_no FROM tb_siparis WHERE siparis_no = :N"), no);
    QCOMPARE(s.text(0, QStringLiteral("onaylanmis")), QStringLiteral("H"));
    QCOMPARE(s.text(0, QStringLiteral("entegre")), QStringLiteral("H"));

    // Repeated without the failure: the ERP order already written is the order's; none is added.
    if (yer == 2)
        m_o->baglantiyaYaz(QStringLiteral("DROP TRIGGER t_hata;"));
    m_cagrilar.clear();
    MessageRecorder m;
    m.answer(true);
    // A new service with no failure on the same order. When an ERP head already exists, yeniBelge
    // is not called and that head's number becomes entegre_no and belgeNo. Only for yer 0 is a
    // document made. Either way the count stays 1.
    ErpSiparisAktarimi tekrar = bekleyenSiparis();
    tekrar.siparisNo = a.siparisNo;
    TErpSiparisAktarimi h = hizmet();
    QCOMPARE(h.siparisiAktar(tekrar), ErpAktarimHizmeti::Sonuc::PencereKapansin);
    QCOMPARE(erpSiparisSayisi(a.siparisNo), 1);
    QCOMPARE(m_cagrilar.contains(QStringLiteral("yeniBelge:7")), erpBelgesi == 0);
    const QString erpNo = m_o->deger(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND "
                                                    "ACIKLAMA = :A"),
                                     {SiparisOrtami::metin("A", QString::number(a.siparisNo))})
                              .toString();
    QCOMPARE(m_o->deger(QStringLiteral("SELECT entegre_no FROM tb_siparis WHERE siparis_no = :N"), no).toString(),
             erpNo);
    QCOMPARE(tekrar.belgeNo, erpNo);
    QCOMPARE(m.messages().last().text, erpaktarim::Aktarildi);
}

void TestSiparisAktarimi::kernelYok()
{
    // An ERP company file that is not there: the kernel is not created, nothing else is called.
    m_o->context().properties().AktarimSirketi = QDir::temp().filePath(QStringLiteral("yok/erp-yok.db"));
    MessageRecorder m;
    m.answer(true);
    ErpSiparisAktarimi a = bekleyenSiparis();
    TErpSiparisAktarimi h = hizmet();
    QCOMPARE(h.siparisiAktar(a), ErpAktarimHizmeti::Sonuc::PencereKalsin);
    QVERIFY(m.messages().last().text.startsWith(erp::KernelYokMesaji));
    // KernelCreate is recorded before it forwards, so it is listed although the kernel is not
    // created; nothing after it is called, not even the closes.
    QCOMPARE(m_cagrilar, QStringList{QStringLiteral("KernelCreate")});
    QCOMPARE(erpSiparisSayisi(a.siparisNo), 0);
}

QTEST_MAIN(TestSiparisAktarimi)
#include "tst_siparisaktarimi.moc"
