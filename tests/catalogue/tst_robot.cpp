#include "app/cerceve/hizmet/sepet.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/user.h"
#include "catalogue/aramasayfasi.h"
#include "catalogue/robot.h"
#include "db/connection.h"
#include "db/rowset.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/sirket/anapencerekaydi.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The search-word corrections: the word editor on the generic record editor, driven by its names,
// and the search that applies the dictionary (a wrong spelling finds what the correct word finds).

using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::SirketVeritabani;

namespace {

struct Ortam
{
    Ortam()
    {
        if (!sirket.girisYap(QStringLiteral("B0001"), QStringLiteral("1234")))
            QTest::qFail("login failed", __FILE__, __LINE__);
        sirket.dataModul().YetkiYukle(sirket.context().user().CariKodu, 1);
        baglanti = sirket.baglan();
        cerceve.kur(sirket.context());
        cerceve.sayfaGoster(QStringLiteral("tabArama"));
        sirket.context().hizmetler().sun<SepetHizmeti>(&sepet);
    }
    db::Connection &dbSirket() { return sirket.context().dataModul().dbSirket(); }
    db::RowSet sorgu(const QString &sql, const db::Params &p = {}) { return baglanti->execute(sql, p).first(); }
    int robotSayisi() { return sorgu(QStringLiteral("SELECT count(*) FROM tb_robot")).at(0, 0).toInt(); }

    SirketVeritabani sirket;
    std::unique_ptr<db::Connection> baglanti;
    testsupport::AnaPencereKaydi cerceve;
    testsupport::KayitSepet sepet;
};

// The buttons enabled, in the order Ekle, Sil, Kaydet, Vazgeç.
QString dugmeler(TfrmRobot &w)
{
    QString s;
    for (QPushButton *b : {w.btnEkle, w.btnSIL, w.btnKAYDET, w.btnVAZGEC})
        s += b->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

void dogruYaz(TfrmRobot &w, const QString &kelime)
{
    w.edtDogru->setText(kelime);
    w.edtDogruExit();
}

} // namespace

class TestRobot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normallestir_data();
    void normallestir();
    void kelimeKaydi();
    void varOlanKelime();
    void silme();
    void aramaDuzeltir_data();
    void aramaDuzeltir();
};

void TestRobot::normallestir_data()
{
    QTest::addColumn<QString>("kelime");
    QTest::addColumn<QString>("sonuc");
    QTest::newRow("şişe") << QStringLiteral("ŞİŞE") << QStringLiteral("SISE");
    QTest::newRow("hepsi") << QStringLiteral("İĞŞıÇÖÜ") << QStringLiteral("IGSICOU");
    QTest::newRow("iki kelime") << QStringLiteral("SISE SİSE") << QStringLiteral("SISE SISE");
    QTest::newRow("değişmez") << QStringLiteral("FILTRE") << QStringLiteral("FILTRE");
}

void TestRobot::normallestir()
{
    QFETCH(QString, kelime);
    QFETCH(QString, sonuc);
    QCOMPARE(RobotHizmeti::normallestir(kelime), sonuc);
}

void TestRobot::kelimeKaydi()
{
    Ortam o;
    MessageRecorder mesajlar;
    const int once = o.robotSayisi();
    TfrmRobot w(o.sirket.context(), o.dbSirket());
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Robot Kelime Kayıtları"));
    QCOMPARE(w.grdStok->rowCount(), once);
    QCOMPARE(w.durum(), TBaseForm::Durum::Ekleme); // a new record at start
    QCOMPARE(dugmeler(w), QStringLiteral("0011"));
    // Incomplete: refused without a message, still inserting.
    dogruYaz(w, QStringLiteral("ŞİŞE"));
    w.btnKAYDET->click();
    QCOMPARE(w.durum(), TBaseForm::Durum::Ekleme);
    QCOMPARE(o.robotSayisi(), once);
    // Both words: stored normalised, the word emptied, the list read again, no record.
    w.edtYanlis->setText(QStringLiteral("SISE SİSE"));
    w.btnKAYDET->click();
    const db::RowSet rs =
        o.sorgu(QStringLiteral("SELECT d_kelime, y_kelime FROM tb_robot ORDER BY inckeyno DESC LIMIT 1"));
    QCOMPARE(rs.text(0, 0), QStringLiteral("SISE"));
    QCOMPARE(rs.text(0, 1), QStringLiteral("SISE SISE"));
    QCOMPARE(w.edtDogru->text(), QString());
    QCOMPARE(w.grdStok->rowCount(), once + 1);
    QCOMPARE(w.durum(), TBaseForm::Durum::Gezinme);
    QCOMPARE(dugmeler(w), QStringLiteral("1100"));
    QVERIFY(!w.kayit());
    // Deleting without a record does nothing; "Vazgeç" drops a new record.
    w.btnSIL->click();
    QVERIFY(mesajlar.questions().isEmpty());
    w.btnEkle->click();
    QCOMPARE(dugmeler(w), QStringLiteral("0011"));
    dogruYaz(w, QStringLiteral("YENİ"));
    w.btnVAZGEC->click();
    QCOMPARE(w.durum(), TBaseForm::Durum::Gezinme);
    QCOMPARE(w.edtDogru->text(), QString());
    QCOMPARE(o.robotSayisi(), once + 1);
    QVERIFY(mesajlar.messages().isEmpty());
}

void TestRobot::varOlanKelime()
{
    Ortam o;
    MessageRecorder mesajlar;
    const int once = o.robotSayisi();
    TfrmRobot w(o.sirket.context(), o.dbSirket());
    w.show();
    // An existing correct word (typed with its Turkish letters) shows its record's wrong spellings.
    dogruYaz(w, QStringLiteral("AMORTİSÖR"));
    QCOMPARE(w.edtYanlis->text(), QStringLiteral("AMORTİSÖR"));
    QCOMPARE(w.durum(), TBaseForm::Durum::Gezinme);
    QVERIFY(w.kayit() && w.kayit()->inckeyno > 0);
    // Typing in the wrong spellings edits it; saved in place, not as a second record.
    w.edtYanlis->setText(QStringLiteral("AMORTİSÖR AMORTSOR"));
    Q_EMIT w.edtYanlis->textEdited(w.edtYanlis->text());
    QCOMPARE(w.durum(), TBaseForm::Durum::Duzenleme);
    w.btnKAYDET->click();
    QCOMPARE(o.robotSayisi(), once);
    QCOMPARE(o.sorgu(QStringLiteral("SELECT y_kelime FROM tb_robot WHERE d_kelime = 'AMORTISOR'")).text(0, 0),
             QStringLiteral("AMORTISOR AMORTSOR"));
    // A double click on the list takes that record.
    const int satir = [&] {
        for (int r = 0; r < w.grdStok->rowCount(); ++r)
            if (w.grdStok->rowSet().text(r, QStringLiteral("d_kelime")) == QLatin1String("DEBRIYAJ"))
                return r;
        return -1;
    }();
    QVERIFY(satir >= 0);
    w.grdStok->setCurrentRecord(satir);
    Q_EMIT w.grdStok->cellDoubleClicked(satir, QStringLiteral("grdStokDBTableView1d_kelime"));
    QCOMPARE(w.edtDogru->text(), QStringLiteral("DEBRIYAJ"));
    QCOMPARE(w.edtYanlis->text(), QStringLiteral("DEBRİYAJ"));
    // An edit given up shows the record's word and spellings again.
    w.edtYanlis->setText(QStringLiteral("BAŞKA"));
    Q_EMIT w.edtYanlis->textEdited(w.edtYanlis->text());
    w.btnVAZGEC->click();
    QCOMPARE(w.edtYanlis->text(), QStringLiteral("DEBRİYAJ"));
    QCOMPARE(w.edtDogru->text(), QStringLiteral("DEBRIYAJ"));
}

void TestRobot::silme()
{
    Ortam o;
    MessageRecorder mesajlar;
    const int once = o.robotSayisi();
    TfrmRobot w(o.sirket.context(), o.dbSirket());
    w.show();
    dogruYaz(w, QStringLiteral("TRIGER"));
    mesajlar.answer(false);
    w.btnSIL->click();
    QCOMPARE(mesajlar.questions(), QStringList{QStringLiteral("Kayıt Silinecek eminmisiniz")});
    QCOMPARE(o.robotSayisi(), once);
    mesajlar.answer(true);
    w.btnSIL->click();
    QCOMPARE(o.robotSayisi(), once - 1);
    QCOMPARE(w.grdStok->rowCount(), once - 1);
    QCOMPARE(w.edtDogru->text(), QString());
}

void TestRobot::aramaDuzeltir_data()
{
    QTest::addColumn<QString>("marka"); // with a second criterion the rows are checked one by one
    QTest::newRow("yalniz metin") << QString();
    QTest::newRow("tedarikci ile") << QStringLiteral("*");
}

void TestRobot::aramaDuzeltir()
{
    QFETCH(QString, marka);
    Ortam o;
    MessageRecorder mesajlar;
    TAramaSayfasi sayfa(o.sirket.context());
    sayfa.resize(1200, 700);
    sayfa.show();
    sayfa.girisSonrasiYukle();
    if (marka == QLatin1String("*"))
        marka = o.sorgu(QStringLiteral("SELECT MARKA FROM TB_STOKSABIT WHERE STOK_ADI LIKE 'AMORT%' AND WEB_GOSTER = "
                                       "'E' ORDER BY STOK_ID LIMIT 1"))
                    .text(0, 0);
    auto ara = [&](const QString &metinDegeri) {
        findChildOrFail<QLineEdit>(&sayfa, QStringLiteral("edtHizliArama"))->setText(metinDegeri);
        auto *cmb = findChildOrFail<QComboBox>(&sayfa, QStringLiteral("cmbMarka"));
        cmb->setCurrentIndex(-1);
        cmb->setEditText(marka);
        sayfa.actBulExecute();
        QStringList kodlar;
        for (int r = 0; r < sayfa.grdArama()->rowCount(); ++r)
            kodlar << sayfa.grdArama()->rowSet().text(r, QStringLiteral("stok_kodu"));
        kodlar.sort();
        return kodlar;
    };
    const QStringList dogru = ara(QStringLiteral("AMORTİSÖR"));
    QVERIFY(!dogru.isEmpty());
    // Without a dictionary row the misspelling finds nothing.
    QVERIFY(ara(QStringLiteral("AMORTSOR")).isEmpty());
    o.baglanti->execute(QStringLiteral("UPDATE tb_robot SET y_kelime = 'AMORTİSÖR AMORTSOR' WHERE d_kelime = "
                                       "'AMORTISOR'"));
    QCOMPARE(ara(QStringLiteral("AMORTSOR")), dogru);
    QCOMPARE(ara(QStringLiteral("amortsor")), dogru);
    // The correct word as the dictionary stores it (without Turkish letters) finds the same.
    QCOMPARE(ara(QStringLiteral("AMORTISOR")), dogru);
    // In a longer text the word is replaced where it stands.
    const QStringList on = ara(QStringLiteral("AMORTİSÖR ÖN"));
    QVERIFY(!on.isEmpty());
    QCOMPARE(ara(QStringLiteral("AMORTSOR ÖN")), on);
}

QTEST_MAIN(TestRobot)
#include "tst_robot.moc"
