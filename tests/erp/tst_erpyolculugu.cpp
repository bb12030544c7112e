#include "erp/birlestirme.h"
#include "erp/erpkatmani.h"
#include "erp/kapatma.h"
#include "erp/siparisaktarimi.h"
#include "orders/siparistakibi.h"
#include "tests/orders/siparisortami.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/sinirkaydi.h"
#include "widgets/grid.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// A dealer's waiting web order through the ERP on a fresh install, head office at the keys: the
// order transferred (the ERP order with the web order's lines, prices and totals), part of its
// lines merged into a delivery note (a first attempt failing in the middle of the note changes
// nothing), the dealer's balances page showing what is left, the rest closed. The ERP's tables
// and the company's are checked after each step.

using testsupport::MessageRecorder;
using testsupport::SinirKaydi;

class TestErpYolculugu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aktarBirlestirKapat();
};

namespace {

QString s(const char *t)
{
    return QString::fromUtf8(t);
}

void sec(Grid *grid, const QList<int> &kayitlar)
{
    QItemSelectionModel *secim = grid->tableView()->selectionModel();
    secim->clearSelection();
    for (int k : kayitlar)
        secim->select(grid->model()->index(k, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

void TestErpYolculugu::aktarBirlestirKapat()
{
    // The dealer with the oldest waiting order that has lines.
    SiparisOrtami ilk(QStringLiteral("MERKEZ"));
    const db::RowSet bekleyen = ilk.satirlar(
        s("SELECT siparis_no, cari_kodu FROM tb_siparis WHERE onaylanmis = 'H' AND siparis_no IN (SELECT siparis_no "
          "FROM tb_siparisdetay) ORDER BY siparis_no LIMIT 1"));
    QCOMPARE(bekleyen.rowCount(), 1);
    const qint64 webNo = bekleyen.integer(0, s("siparis_no"));
    const QString bayi = bekleyen.text(0, s("cari_kodu"));
    SiparisOrtami o(QStringLiteral("MERKEZ"), bayi);
    AppContext &c = o.context();
    auto uretici = [&c] { return std::make_unique<erp::TNetsisVeritabani>(c); };
    c.ayar().SeriOtomatik = true;
    c.properties().IsIrsaliye = false;
    const db::Params web = {SiparisOrtami::sayi("N", webNo)};

    // --- Transferred: the ERP order with the web order's lines, prices and totals ---
    ErpSiparisAktarimi aktarim;
    aktarim.siparisNo = webNo;
    aktarim.cariKodu = bayi;
    aktarim.seriNo = QStringLiteral("E");
    aktarim.belgeTarihi = QDate(2025, 3, 17);
    {
        MessageRecorder m;
        m.answer(true);
        TErpSiparisAktarimi h(c, o.dbSirket(), uretici);
        QCOMPARE(h.siparisiAktar(aktarim), ErpAktarimHizmeti::Sonuc::PencereKapansin);
        QCOMPARE(m.texts(), QStringList{erpaktarim::Aktarildi});
    }
    const QString erpNo = aktarim.belgeNo;
    QCOMPARE(erpNo, QStringLiteral("E00000000000001"));
    QCOMPARE(o.deger(s("SELECT entegre_no FROM tb_siparis WHERE siparis_no = :N"), web).toString(), erpNo);
    const db::Params fis = {SiparisOrtami::metin("F", erpNo)};
    const db::RowSet weblines = o.satirlar(s("SELECT miktar, netfiyat FROM tb_siparisdetay WHERE siparis_no = :N "
                                             "ORDER BY inckeyno"),
                                           web);
    const db::RowSet erpLines = o.satirlar(
        s("SELECT STRA_SIPKONT, STOK_KODU, STHAR_GCMIK, STHAR_NF, FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = :F AND "
          "STHAR_FTIRSIP = '6' ORDER BY STRA_SIPKONT"),
        fis);
    const int n = erpLines.rowCount();
    QCOMPARE(n, weblines.rowCount());
    QVERIFY2(n >= 2, "the journey needs an order of two lines or more");
    double toplam = 0;
    for (int i = 0; i < n; ++i) {
        QCOMPARE(erpLines.integer(i, s("STRA_SIPKONT")), i + 1);
        QCOMPARE(erpLines.real(i, s("STHAR_GCMIK")), weblines.real(i, s("miktar")));
        QVERIFY(qAbs(erpLines.real(i, s("STHAR_NF")) - weblines.real(i, s("netfiyat"))) < 0.005);
        QCOMPARE(erpLines.real(i, s("FIRMA_DOVTUT")), 0.0);
        toplam += erpLines.real(i, s("STHAR_GCMIK")) * erpLines.real(i, s("STHAR_NF"));
    }
    const double kdvsiz = o.deger(s("SELECT GENELTOPLAM - KDV FROM TBLSIPAMAS WHERE FATIRS_NO = :F"), fis).toDouble();
    QVERIFY2(qAbs(kdvsiz - toplam) < 0.05, qPrintable(QStringLiteral("%1 / %2").arg(kdvsiz).arg(toplam)));

    // Every line has stock for the journey.
    o.calistir(s("UPDATE TB_STOKBAKIYE SET BAKIYE0 = 1000 WHERE STOK_ID IN (SELECT s.STOK_ID FROM TB_STOKSABIT s "
                 "JOIN TBLSIPATRA t ON t.STOK_KODU = s.STOK_KODU WHERE t.FISNO = :F)"),
               fis);

    // --- The merge of the first line fails in the middle of the note: nothing changes ---
    TfrmSiparisBirlestirme birlestirme(c, o.dbSirket(), uretici);
    birlestirme.edtSeriNo->setText(QStringLiteral("I"));
    auto ilkSatirlariSec = [&]() -> int {
        birlestirme.edtBelgeNo->setText(erpNo);
        birlestirme.edtBelgeNoExit(); // the order's customer comes with it
        if (birlestirme.edtCariKodu->text() != bayi)
            return -2;
        birlestirme.btnStokGetir->click();
        if (birlestirme.hizmet().satirlar().rowCount() != n)
            return -1;
        // The list is newest first; the lines of one order come last line first.
        QList<int> kayitlar;
        const db::RowSet &rs = birlestirme.hizmet().satirlar();
        for (int r = 0; r < rs.rowCount(); ++r)
            if (rs.integer(r, s("STRA_SIPKONT")) < n)
                kayitlar << r;
        sec(birlestirme.grdStokView, kayitlar);
        return int(kayitlar.size());
    };
    // The last line of the note fails: the lines before it were written in the same unit.
    o.baglantiyaYaz(s("CREATE TRIGGER t_hata BEFORE INSERT ON TBLSTHAR WHEN new.SIRA = %1 BEGIN SELECT "
                      "RAISE(ABORT, 'yazılamadı'); END;")
                        .arg(n - 1));
    const double stokOnce = o.deger(s("SELECT sum(b.BAKIYE0) FROM TB_STOKBAKIYE b JOIN TB_STOKSABIT k ON k.STOK_ID = "
                                      "b.STOK_ID JOIN TBLSIPATRA t ON t.STOK_KODU = k.STOK_KODU WHERE t.FISNO = :F"),
                                    fis)
                                .toDouble();
    auto irsaliyeSayisi = [&] {
        return o
            .deger(s("SELECT count(*) FROM TBLFATUIRS WHERE FTIRSIP = '3' AND CARI_KODU = :C"),
                   {SiparisOrtami::metin("C", bayi)})
            .toInt();
    };
    const int irsaliyeler = irsaliyeSayisi();
    QCOMPARE(ilkSatirlariSec(), n - 1);
    {
        MessageRecorder m;
        m.answer(true);
        SinirKaydi hatalar;
        birlestirme.btnEvet->click();
        QVERIFY2(hatalar.mesajlar().size() == 1, qPrintable(m.texts().join(QLatin1Char('|'))));
        QVERIFY2(hatalar.mesajlar().first().contains(s("yazılamadı")), qPrintable(hatalar.mesajlar().first()));
    }
    QCOMPARE(irsaliyeSayisi(), irsaliyeler);
    QCOMPARE(o.deger(s("SELECT sum(FIRMA_DOVTUT) FROM TBLSIPATRA WHERE FISNO = :F"), fis).toDouble(), 0.0);
    QCOMPARE(o.deger(s("SELECT count(*) FROM TBLSTHAR WHERE STHAR_SIPNUM = :F"), fis).toInt(), 0);
    QCOMPARE(o.deger(s("SELECT sum(b.BAKIYE0) FROM TB_STOKBAKIYE b JOIN TB_STOKSABIT k ON k.STOK_ID = b.STOK_ID JOIN "
                       "TBLSIPATRA t ON t.STOK_KODU = k.STOK_KODU WHERE t.FISNO = :F"),
                     fis)
                 .toDouble(),
             stokOnce);
    o.baglantiyaYaz(s("DROP TRIGGER t_hata;"));

    // --- Merged again, it writes: all lines but the last delivered ---
    QCOMPARE(ilkSatirlariSec(), n - 1);
    {
        MessageRecorder m;
        m.answer(true);
        SinirKaydi hatalar;
        birlestirme.btnEvet->click();
        QVERIFY2(hatalar.mesajlar().isEmpty(), qPrintable(hatalar.mesajlar().join(QLatin1Char('|'))));
        QCOMPARE(m.texts(), QStringList{birlestirme::Cevrildi});
    }
    const QString irsaliye = o.deger(s("SELECT DISTINCT FISNO FROM TBLSTHAR WHERE STHAR_SIPNUM = :F"), fis).toString();
    QCOMPARE(irsaliye.size(), erp::BelgeNoUzunlugu);
    QCOMPARE(o.deger(s("SELECT FATKALEM_ADEDI FROM TBLFATUIRS WHERE FTIRSIP = '3' AND FATIRS_NO = :I"),
                     {SiparisOrtami::metin("I", irsaliye)})
                 .toInt(),
             n - 1);
    for (int i = 0; i < n; ++i) {
        const double beklenen = i < n - 1 ? erpLines.real(i, s("STHAR_GCMIK")) : 0.0;
        QCOMPARE(o.deger(s("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = :F AND STRA_SIPKONT = :K"),
                         {SiparisOrtami::metin("F", erpNo), SiparisOrtami::sayi("K", i + 1)})
                     .toDouble(),
                 beklenen);
    }

    // --- The dealer's balances page: only the last line is left ---
    TSiparisTakibi takip(c, o.dbSirket());
    auto kalanlar = [&] {
        const auto rs = takip.bakiyeler(QDate(1900, 1, 1), QDate(2999, 12, 31));
        QStringList liste;
        for (int r = 0; r < rs->rowCount(); ++r)
            if (rs->text(r, s("FISNO")) == erpNo)
                liste << rs->text(r, s("stok_kodu")) + QLatin1Char('=') + QString::number(rs->real(r, s("KALANMIK")));
        return liste;
    };
    QCOMPARE(kalanlar(), QStringList{erpLines.text(n - 1, s("STOK_KODU")) + QLatin1Char('=') +
                                     QString::number(erpLines.real(n - 1, s("STHAR_GCMIK")))});

    // --- The rest closed: nothing is left of the order ---
    TfrmSiparisKapatma kapatma(c, o.dbSirket(), uretici);
    kapatma.edtBelgeNo->setText(erpNo);
    kapatma.btnStokGetir->click();
    QCOMPARE(kapatma.hizmet().satirlar().rowCount(), 1);
    sec(kapatma.grdStokView, {0});
    {
        MessageRecorder m;
        m.answer(true);
        kapatma.btnEvet->click();
        QCOMPARE(m.texts(), QStringList{kapatma::Kapatildi});
    }
    QVERIFY(kalanlar().isEmpty());
    QCOMPARE(o.deger(s("SELECT STHAR_HTUR FROM TBLSIPATRA WHERE FISNO = :F AND STRA_SIPKONT = :K"),
                     {SiparisOrtami::metin("F", erpNo), SiparisOrtami::sayi("K", n)})
                 .toString(),
             QStringLiteral("K"));
    birlestirme.FormuTemizle();
    birlestirme.edtBelgeNo->setText(erpNo);
    birlestirme.btnStokGetir->click();
    QCOMPARE(birlestirme.hizmet().satirlar().rowCount(), 0);
}

QTEST_MAIN(TestErpYolculugu)
#include "tst_erpyolculugu.moc"
