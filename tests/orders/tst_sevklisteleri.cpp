#include "app/cerceve/hizmet/erp.h"
#include "app/cerceve/hizmet/finans.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "app/shell/gridkolonlari.h"
#include "orders/sevklisteleri.h"
#include "tests/orders/siparisortami.h"
#include "tests/support/messagerecorder.h"
#include "widgets/grid.h"

#include <QPushButton>
#include <QtTest>

using testsupport::MessageRecorder;

// The shipping lists on a fresh reference database (today 17 March 2025): what the warehouse can
// ship of the open ERP order lines and what it cannot, each line in exactly one of the two; the
// delivery note opened from a ready line; the pending delivery notes of a representative's
// customers, every customer's without a code, the document opened from one.

namespace {

QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

class FaturaKaydi final : public FaturaHizmeti
{
public:
    QStringList cagrilar;
    void faturaGoster(const QString &no, const QString &cari, const QDateTime &tarih, const QString &isim) override
    {
        cagrilar << QStringList{no, cari, tarih.date().toString(Qt::ISODate), isim}.join(QLatin1Char('|'));
    }
    void eBelgeGoster(const QString &, const QString &) override {}
};

double toplam(const Grid &g, const char *alan)
{
    double t = 0;
    for (int r = 0; r < g.rowSet().rowCount(); ++r)
        t += g.rowSet().real(r, QLatin1String(alan));
    return t;
}

} // namespace

class TestSevkListeleri : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hazirVeEdilemeyenAyrilir();
    void oturumsuzYenilenmez();
    void hazirSatirdanIrsaliye();
    void bekleyenIrsaliyeler_data();
    void bekleyenIrsaliyeler();
};

void TestSevkListeleri::hazirVeEdilemeyenAyrilir()
{
    SiparisOrtami o(s("MERKEZ"));
    TSevkListesiSayfasi hazir(o.context(), o.dbSirket(), TSevkListesiSayfasi::Tur::SevkeHazir);
    TSevkListesiSayfasi edilemeyen(o.context(), o.dbSirket(), TSevkListesiSayfasi::Tur::SevkEdilemeyen);
    hazir.btnYenile->click();
    edilemeyen.btnYenile->click();
    QVERIFY(hazir.grdListe->rowCount() > 0);
    QVERIFY(edilemeyen.grdListe->rowCount() > 0);

    // Every open customer order line is in one list and one only.
    const int acik = o.deger(s("SELECT count(*) FROM TBLSIPATRA t JOIN TB_CARISABIT c ON c.cari_kod = t.STHAR_ACIKLAMA "
                               "WHERE t.STHAR_GCKOD = 'C' AND t.STHAR_HTUR = 'H' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT"))
                         .toInt();
    QCOMPARE(hazir.grdListe->rowCount() + edilemeyen.grdListe->rowCount(), acik);

    // Ready: something in the warehouse, all of what is left or part of it.
    const db::RowSet &h = hazir.grdListe->rowSet();
    for (int r = 0; r < h.rowCount(); ++r) {
        const double bakiye = h.real(r, s("BAKIYE"));
        const double kalan = h.real(r, s("KALANMIK"));
        QVERIFY(bakiye > 0);
        QCOMPARE(h.text(r, s("durumu")), bakiye >= kalan ? s("TAMAMI") : s("KISMİ"));
        QCOMPARE(kalan, h.real(r, s("miktar")) - h.real(r, s("TESLIMMIK")));
    }
    // Not shippable: nothing in the main warehouse.
    const db::RowSet &e = edilemeyen.grdListe->rowSet();
    for (int r = 0; r < e.rowCount(); ++r) {
        const QVariant bakiye = o.deger(s("SELECT ifnull(b.BAKIYE0, 0) FROM TB_STOKSABIT s LEFT JOIN TB_STOKBAKIYE b "
                                          "ON b.STOK_ID = s.STOK_ID WHERE s.STOK_KODU = :KOD"),
                                        {SiparisOrtami::metin("KOD", e.text(r, s("stok_kodu")))});
        QVERIFY2(bakiye.toDouble() <= 0, qPrintable(e.text(r, s("stok_kodu"))));
    }
    // The footers add up the quantities and the amounts.
    QCOMPARE(hazir.grdListe->footerValue(s("grdSHSLViewKALANMIK")).toDouble(), toplam(*hazir.grdListe, "KALANMIK"));
    QVERIFY(qAbs(edilemeyen.grdListe->footerValue(s("grdSOSLViewkalantutar")).toDouble() -
                 toplam(*edilemeyen.grdListe, "kalantutar")) < 0.005);
    QCOMPARE(edilemeyen.grdListe->columnCaption(s("grdSOSLViewstok_satsipmik")), s("Satıcı Siparişi"));
}

void TestSevkListeleri::oturumsuzYenilenmez()
{
    SiparisOrtami o(s("MERKEZ"));
    o.context().OturumAcik = false;
    TSevkListesiSayfasi hazir(o.context(), o.dbSirket(), TSevkListesiSayfasi::Tur::SevkeHazir);
    TBekleyenIrsaliyeSayfasi irsaliye(o.context(), o.dbSirket());
    hazir.btnYenile->click();
    irsaliye.btnPlasiyerIrsaliye->click();
    QCOMPARE(hazir.grdListe->rowCount(), 0);
    QCOMPARE(irsaliye.grdIrsaliye->rowCount(), 0);
}

void TestSevkListeleri::hazirSatirdanIrsaliye()
{
    SiparisOrtami o(s("MERKEZ"));
    TSevkListesiSayfasi hazir(o.context(), o.dbSirket(), TSevkListesiSayfasi::Tur::SevkeHazir);

    // An empty list only reloads.
    KayitBakiyeIslem erp;
    o.context().hizmetler().sun<SiparisBakiyeIslemHizmeti>(&erp);
    hazir.grdSHSLViewDblClick();
    QVERIFY(erp.cagrilar.isEmpty());
    QVERIFY(hazir.grdListe->rowCount() > 0);

    // A line: the delivery note of its customer, without the balance requests, and the list again.
    hazir.grdListe->setCurrentRecord(1);
    const QString cari = hazir.grdListe->rowSet().text(1, s("CARI_KOD"));
    o.calistir(s("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = STHAR_GCMIK WHERE STHAR_ACIKLAMA = :KOD"),
               {SiparisOrtami::metin("KOD", cari)});
    hazir.grdSHSLViewDblClick();
    QCOMPARE(erp.cagrilar, QStringList{s("irsaliye:") + cari + s("-istekler")});
    QCOMPARE(toplam(*hazir.grdListe, "KALANMIK") > 0, true);
    for (int r = 0; r < hazir.grdListe->rowCount(); ++r)
        QVERIFY(hazir.grdListe->rowSet().text(r, s("CARI_KOD")) != cari);

    // Without the ERP module the window is not there: said, and the list reloaded.
    o.context().hizmetler().sun<SiparisBakiyeIslemHizmeti>(nullptr);
    MessageRecorder mesajlar;
    hazir.grdListe->setCurrentRecord(0);
    hazir.grdSHSLViewDblClick();
    QCOMPARE(mesajlar.texts(), QStringList{ErpIslemYok});
}

void TestSevkListeleri::bekleyenIrsaliyeler_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QStringList>("cariler");
    QTest::newRow("temsilci") << s("P01") << QStringList{s("B0001")};
    QTest::newRow("kodsuz") << QString() << QStringList{s("B0001"), s("B0012")};
}

void TestSevkListeleri::bekleyenIrsaliyeler()
{
    QFETCH(QString, kod);
    QFETCH(QStringList, cariler);
    SiparisOrtami o(s("P01"));
    // Two open delivery notes of two representatives' customers, one invoiced already.
    o.calistir(s("DELETE FROM TBLFATUIRS WHERE FTIRSIP = '3'"));
    const auto irsaliye = [&](const char *no, const char *cari, const char *tarih, int tipi) {
        o.calistir(s("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, TIPI, GENELTOPLAM, "
                     "FATKALEM_ADEDI) VALUES (0, '3', :NO, :CARI, :TARIH, :TIPI, 150, 2)"),
                   {SiparisOrtami::metin("NO", s(no)), SiparisOrtami::metin("CARI", s(cari)),
                    SiparisOrtami::metin("TARIH", s(tarih)), SiparisOrtami::sayi("TIPI", tipi)});
    };
    irsaliye("I00000000000001", "B0001", "2025-03-14 00:00:00", 2);
    irsaliye("I00000000000002", "B0012", "2025-03-15 00:00:00", 2);
    irsaliye("I00000000000003", "B0001", "2025-03-16 00:00:00", 1);
    QCOMPARE(o.deger(s("SELECT PLASIYER_KODU FROM TB_CARISABIT WHERE cari_kod = 'B0012'")).toString() != s("P01"),
             true);

    o.context().user().CariPlasiyerKodu = kod;
    TBekleyenIrsaliyeSayfasi sayfa(o.context(), o.dbSirket());
    GridKolonlariOlustur(sayfa);
    sayfa.btnPlasiyerIrsaliye->click();
    QStringList gelen;
    for (int r = 0; r < sayfa.grdIrsaliye->rowCount(); ++r)
        gelen << sayfa.grdIrsaliye->rowSet().text(r, s("CARI_KODU"));
    std::sort(gelen.begin(), gelen.end());
    QCOMPARE(gelen, cariler);
    QCOMPARE(sayfa.grdIrsaliye->columnCaption(s("grdIrsaliyeViewACIKLAMA")), s("Sevk No"));

    FaturaKaydi fatura;
    o.context().hizmetler().sun<FaturaHizmeti>(&fatura);
    const int b0001 = sayfa.grdIrsaliye->rowSet().text(0, s("CARI_KODU")) == s("B0001") ? 0 : 1;
    sayfa.grdIrsaliye->setCurrentRecord(b0001);
    sayfa.grdIrsaliyeViewDblClick();
    QCOMPARE(fatura.cagrilar.size(), 1);
    QVERIFY(fatura.cagrilar.first().startsWith(s("I00000000000001|B0001|2025-03-14|")));
}

QTEST_MAIN(TestSevkListeleri)
#include "tst_sevklisteleri.moc"
