/*
 * Sends the basket as an order from TSepetSayfasi and checks each way that attempt can end. init
 * builds four products and four basket lines: one line is unapproved and one belongs to a
 * representative. It also wires the page to a POS page, a test frame (Cerceve), a listener that
 * reloads the basket when a customer is loaded, and browser hooks that record addresses instead of
 * opening them. Each test sets conditions, answers the shipping dialog TfrmSiparisBilgi through
 * ModalDriver, runs the send action, and then compares messages, tb_siparis and tb_siparisdetay
 * rows, and the basket before and after. cleanup takes this down in an order that leaves no hook
 * or connection pointing at a destroyed object.
 */
#include "sepetortami.h"

#include "app/cerceve/anapencere.h"
#include "app/core/settingsrow.h"
#include "basket/radyogrubu.h"
#include "basket/sanalpos.h"
#include "basket/sayikutusu.h"
#include "basket/sepetsayfasi.h"
#include "basket/siparisbilgi.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"
#include "widgets/tarayici.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using testsupport::clickButton;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;

// Placing an order from the basket page on the reference company database: every check with its
// message, the shipping dialog, the order ap_SiparisKaydetDepo makes of exactly the approved lines,
// a failure in the middle of saving, and the payment path to the POS page.

namespace {

const QString Bayi = QStringLiteral("B0016");
const QString Plasiyer = QStringLiteral("P03");
const QString Kaydedildi = QStringLiteral("Sipariş Başarıyla Kaydedildi");
const QString Kaydedilemedi = QStringLiteral("Sipariş Kaydedilemedi");
// Base address of the POS; odemeYolu expects the payment URL to start with it.
const QString PosAdresi = QStringLiteral("https://pos.ornek.invalid/");

// Chooses a shipping type by its position in the list (0 is the placeholder) and presses "Tamam".
ModalDriver::Handler sevkSec(int sira, const QString &bakiye = QString())
{
    // sira and bakiye are captured by value because the handler runs later, inside ModalDriver,
    // after sevkSec has returned.
    return [sira, bakiye](QDialog &w) {
        auto &d = static_cast<TfrmSiparisBilgi &>(w);
        d.cmbSevkSekli->setCurrentIndex(sira);
        // An empty code leaves the balance-tracking combo on its initial choice, which
        // bakiyeTakibi expects to send "BVAR".
        if (!bakiye.isEmpty())
            d.cmbBakiyeTakibi->setCurrentIndex(d.cmbBakiyeTakibi->findData(bakiye));
        return clickButton(w, QStringLiteral("btnTamam"));
    };
}

} // namespace

class TestSiparisGonder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void bayiSiparisGonderir();
    void plasiyerKendiSatirlariniGonderir();
    void kontroller_data();
    void kontroller();
    void bakiyeTakibi_data();
    void bakiyeTakibi();
    void sevkBilgisiKapatilirsaKayitYok();
    void sevkSekliSecilmedenTamamOlmaz();
    void subeVeDepo();
    void sevkiyatYeriYoksaKaydedilemez();
    void kaydetmeHatasiSepetiKorur();
    void kayittanSonrakiYuklemeHatasiBasariyiBozmaz();
    void odemeYolu_data();
    void odemeYolu();
    void posSayfasiDogrudan();

private:
    // The frame as the page sees it: the pages shown; the POS page is told it is shown.
    class Cerceve final : public AnaPencere
    {
    public:
        // Holds the test so that it can record shown page names and reach m_pos; init builds m_pos
        // before this frame.
        explicit Cerceve(TestSiparisGonder &test) : m_test(test) {}
        QWidget *pencere() override { return nullptr; }
        void sayfaGoster(const QString &ad) override
        {
            m_test.m_gosterilen << ad;
            m_sayfa = ad;
            // Only the POS page is notified when it is shown; odemeYolu and posSayfasiDogrudan
            // depend on that call.
            if (ad == QLatin1String("tabSanalPOS"))
                m_test.m_pos->sayfaGosterildi();
        }
        QString gosterilenSayfa() const override { return m_sayfa; }
        // Waiting indicators, session time, customer loading and shutdown do nothing in the tests.
        void beklemeGoster() override {}
        void beklemeGizle() override {}
        int aktifSureDakika() const override { return 0; }
        void musteriYuklendi() override {}
        void programiKapat() override {}

    private:
        TestSiparisGonder &m_test;
        // Starts on the basket page, as the page under test would find it.
        QString m_sayfa = QStringLiteral("tabSepet");
    };

    std::unique_ptr<SepetOrtami> m_ortam;
    std::unique_ptr<Cerceve> m_cerceve;
    // The context object for the musteriYuklendi connection, so that resetting it cuts the
    // connection before the page is destroyed.
    std::unique_ptr<QObject> m_dinleyici;
    testsupport::KayitMusteriSecimi m_musteriSecimi;
    std::unique_ptr<TSepetSayfasi> m_sayfa;
    std::unique_ptr<TSanalPosSayfasi> m_pos;
    // Addresses given to the system browser and to the embedded browser by the hooks set in init.
    QList<QUrl> m_sistemde;
    QList<QUrl> m_gomulu;
    // Page names passed to sayfaGoster, in order.
    QStringList m_gosterilen;

    int siparisSayisi() { return m_ortam->deger(QStringLiteral("select count(*) from tb_siparis")).toInt(); }
    // Takes the order with the highest siparis_no as the one just saved.
    db::RowSet sonSiparis()
    {
        return m_ortam->satirlar(QStringLiteral("select * from tb_siparis where siparis_no = (select max(siparis_no) "
                                                "from tb_siparis)"));
    }
    db::RowSet sonSiparisSatirlari()
    {
        return m_ortam->satirlar(QStringLiteral("select * from tb_siparisdetay where siparis_no = (select "
                                                "max(siparis_no) from tb_siparis) order by SIRA"));
    }
    // One "stok/miktar/sp_onay" string per line of the current user's customer, in insertion
    // order. Equal dumps before and after an action show that the basket was left untouched.
    QStringList sepetDokumu()
    {
        const db::RowSet rs = m_ortam->satirlar(
            QStringLiteral("select stok_kodu, miktar, sp_onay from tb_sepet where cari_kodu = :C order by inckeyno"),
            {SepetOrtami::metin("C", m_ortam->user().CariKodu)});
        QStringList satirlar;
        for (int i = 0; i < rs.rowCount(); ++i)
            satirlar << rs.text(i, QStringLiteral("stok_kodu")) + QLatin1Char('/') +
                            rs.text(i, QStringLiteral("miktar")) + QLatin1Char('/') +
                            rs.text(i, QStringLiteral("sp_onay"));
        return satirlar;
    }
};

void TestSiparisGonder::init()
{
    m_ortam = std::make_unique<SepetOrtami>();
    // An open session is needed before the page will send anything.
    m_ortam->context().OturumAcik = true;
    m_ortam->bayi(Bayi);
    m_ortam->ayarlar().SanalPosUrl = PosAdresi;
    for (const auto &[kod, liste] : {std::pair{"TST-A", 100.0}, {"TST-B", 250.0}, {"TST-C", 80.0}, {"TST-D", 40.0}})
        m_ortam->urunEkle(SepetOrtami::urun(QLatin1String(kod), liste));
    // These lines are approved by default, as the "/1" in the dumps shows. TST-C is added with 0
    // (unapproved), and TST-D as a line of the representative P03.
    m_ortam->sepeteKoy(QStringLiteral("TST-A"), 3);
    m_ortam->sepeteKoy(QStringLiteral("TST-B"), 4);
    m_ortam->sepeteKoy(QStringLiteral("TST-C"), 10, 0);
    m_ortam->sepeteKoy(QStringLiteral("TST-D"), 1, 1, true, Plasiyer);

    m_sayfa = std::make_unique<TSepetSayfasi>(m_ortam->context(), m_ortam->db());
    m_pos = std::make_unique<TSanalPosSayfasi>(m_ortam->context(), m_ortam->db());
    // Lets the page switch to the POS page on the payment path.
    m_sayfa->setSanalPosSayfasi(m_pos.get());
    // What the frame does: a loaded customer brings the basket up to date, a shown page is told.
    m_cerceve = std::make_unique<Cerceve>(*this);
    m_ortam->context().setAnaPencere(m_cerceve.get());
    m_dinleyici = std::make_unique<QObject>();
    // Reloads the basket whenever a customer is loaded, just as the real frame does, so changing
    // customer in odemeYolu brings the page up to date.
    QObject::connect(&m_ortam->context(), &AppContext::musteriYuklendi, m_dinleyici.get(),
                     [this] { m_sayfa->actSepetOpenExecute(); });
    m_ortam->context().hizmetler().sun<MusteriSecimHizmeti>(&m_musteriSecimi);
    m_sistemde.clear();
    m_gomulu.clear();
    m_gosterilen.clear();
    // Both hooks capture this and record addresses instead of opening a browser; cleanup clears
    // them.
    tarayici::setSistemAcici([this](const QUrl &adres) { m_sistemde << adres; });
    tarayici::setGomuluYukleyici([this](const QUrl &adres) { m_gomulu << adres; });
    // Loads the single-site shipping places; tests that need several branches call it again with
    // true.
    m_sayfa->LoadShippingPlaces(false);
    // Loads the four lines into the grid before each test.
    m_sayfa->actSepetOpenExecute();
}

void TestSiparisGonder::cleanup()
{
    // The hooks are cleared first because their lambdas refer to this test's lists.
    tarayici::setSistemAcici({});
    tarayici::setGomuluYukleyici({});
    // The listener goes before the page so that no late signal can call into a destroyed page.
    m_dinleyici.reset();
    m_sayfa.reset();
    m_pos.reset();
    // The frame is removed from the context before it is destroyed; the environment goes last
    // because the pages were built on its context and database.
    m_ortam->context().setAnaPencere(nullptr);
    m_cerceve.reset();
    m_ortam.reset();
}

void TestSiparisGonder::bayiSiparisGonderir()
{
    // Read before sending, because the basket, and with it the total, changes afterwards.
    const double genelToplam = m_sayfa->numGenelToplam->value();
    const int once = siparisSayisi();
    m_sayfa->edtNot->setText(QStringLiteral("Öğleden önce teslim"));
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisBilgi"), [](QDialog &w) {
        auto &d = static_cast<TfrmSiparisBilgi &>(w);
        [&] {
            QCOMPARE(d.cmbSevkSekli->currentIndex(), 0); // the placeholder first
            QVERIFY(!d.grpBakiyeTakibi->isVisible());
            // Index 0 is the placeholder, so "AMBAR" at index 2 is the second real choice.
            QCOMPARE(d.cmbSevkSekli->itemText(2), QStringLiteral("AMBAR"));
        }();
        d.cmbSevkSekli->setCurrentIndex(2);
        [&] {
            // Choosing a shipping type fills in its description.
            QCOMPARE(d.txtDetay->toPlainText(),
                     QStringLiteral("Şehirlerarası ambar ile gönderilir; ücret alıcıya aittir."));
        }();
        return clickButton(w, QStringLiteral("btnTamam"));
    });
    m_sayfa->btnHemenGonder->click();
    // A single success message of kind 0.
    QCOMPARE(mesajlar.messages(), (QList<MessageRecorder::Message>{{Kaydedildi, 0}}));
    QCOMPARE(siparisSayisi(), once + 1);

    const db::RowSet siparis = sonSiparis();
    QCOMPARE(siparis.text(0, QStringLiteral("cari_kodu")), Bayi);
    QCOMPARE(siparis.text(0, QStringLiteral("onaylanmis")), QStringLiteral("H"));
    QCOMPARE(siparis.text(0, QStringLiteral("SEVKFIRMA")), QStringLiteral("AMBAR"));
    // Empty because balance tracking is off and its choice is never sent.
    QCOMPARE(siparis.text(0, QStringLiteral("SEVKTIPI")), QString());
    QCOMPARE(siparis.text(0, QStringLiteral("siparis_not")), QStringLiteral("Öğleden önce teslim"));
    QCOMPARE(siparis.text(0, QStringLiteral("gonderen_id")), Bayi);
    QCOMPARE(siparis.integer(0, QStringLiteral("ISNAKLIYE")), 0);
    QCOMPARE(siparis.real(0, QStringLiteral("genel_toplam")), genelToplam);
    // exactly the approved lines, all of them in "Tüm Sepet"
    const db::RowSet satirlar = sonSiparisSatirlari();
    // TST-A, TST-B and TST-D go into the order; TST-C is left out because it is unapproved. The
    // representative's TST-D is included because "Tüm Sepet" shows every line.
    QCOMPARE(satirlar.rowCount(), 3);
    QStringList urunler;
    for (int i = 0; i < satirlar.rowCount(); ++i)
        urunler << satirlar.text(i, QStringLiteral("stok_kodu")) + QLatin1Char('/') +
                       satirlar.text(i, QStringLiteral("miktar"));
    QCOMPARE(urunler, (QStringList{QStringLiteral("TST-A/3"), QStringLiteral("TST-B/4"), QStringLiteral("TST-D/1")}));
    // the basket keeps the line that was not approved; the note is cleared
    QCOMPARE(sepetDokumu(), QStringList{QStringLiteral("TST-C/10/0")});
    // The grid is reloaded to the one line left.
    QCOMPARE(m_sayfa->GridSepet->rowCount(), 1);
    QVERIFY(m_sayfa->edtNot->text().isEmpty());
}

void TestSiparisGonder::plasiyerKendiSatirlariniGonderir()
{
    m_ortam->plasiyer(Plasiyer, Bayi);
    // This view shows only the representative's own lines, here just TST-D.
    m_sayfa->rdoSepet->dugme(0)->click(); // "Kullanıcı Sepeti"
    QCOMPARE(m_sayfa->GridSepet->rowCount(), 1);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisBilgi"), sevkSec(1));
    // Triggers the action rather than calling its handler, which also covers the action's
    // connection.
    m_sayfa->actHemenSiparis->trigger();
    QCOMPARE(mesajlar.texts(), QStringList{Kaydedildi});
    const db::RowSet siparis = sonSiparis();
    QCOMPARE(siparis.text(0, QStringLiteral("plasiyermi")), QStringLiteral("E"));
    QCOMPARE(siparis.text(0, QStringLiteral("plasiyer_kodu")), Plasiyer);
    QCOMPARE(siparis.text(0, QStringLiteral("gonderen_id")), Plasiyer);
    // Only the representative's line goes into the order.
    QCOMPARE(sonSiparisSatirlari().rowCount(), 1);
    // the dealer's own lines stay in the basket as they were
    QCOMPARE(sepetDokumu(),
             (QStringList{QStringLiteral("TST-A/3/1"), QStringLiteral("TST-B/4/1"), QStringLiteral("TST-C/10/0")}));
}

// Each row sets one condition: the queued answers, the questions and messages expected, whether an
// order is saved, and its ISNAKLIYE value. A dealer under the minimum total is stopped, while a
// representative is not. A cargo charge is asked when the total is below the cargo limit, and
// accepting it gives ISNAKLIYE 1. Several branches ask for a confirmation. The invoice lock and
// the full lock stop the order with their messages. No approved line stops it too.
void TestSiparisGonder::kontroller_data()
{
    QTest::addColumn<QString>("durum");
    QTest::addColumn<QList<bool>>("cevaplar");
    QTest::addColumn<QStringList>("sorular");
    QTest::addColumn<QStringList>("mesajlar");
    QTest::addColumn<bool>("kayit");
    QTest::addColumn<int>("nakliye");
    const QString kargo = QStringLiteral("Kargo ücreti alıcıya aittir, devam edilsin mi?");
    QTest::newRow("siparis hakki yok") << QStringLiteral("yetki") << QList<bool>{} << QStringList{}
                                       << QStringList{QStringLiteral("Terminal Yetkileri Kısıtlanmış Sipariş Gönderme "
                                                                     "Hakkınız bulunmamaktadır..")}
                                       << false << 0;
    QTest::newRow("bayi limit altinda") << QStringLiteral("limit") << QList<bool>{} << QStringList{}
                                        << QStringList{QStringLiteral("En az sipariş tutarı 5.000 TL")} << false << 0;
    QTest::newRow("plasiyere limit yok") << QStringLiteral("limit plasiyer") << QList<bool>{} << QStringList{}
                                         << QStringList{Kaydedildi} << true << 0;
    QTest::newRow("kargo hayir") << QStringLiteral("kargo") << QList<bool>{false} << QStringList{kargo} << QStringList{}
                                 << false << 0;
    QTest::newRow("kargo evet") << QStringLiteral("kargo") << QList<bool>{true} << QStringList{kargo}
                                << QStringList{Kaydedildi} << true << 1;
    QTest::newRow("kargo limitte") << QStringLiteral("kargo esit") << QList<bool>{} << QStringList{}
                                   << QStringList{Kaydedildi} << true << 0;
    QTest::newRow("coklu sube hayir") << QStringLiteral("sube") << QList<bool>{false}
                                      << QStringList{QStringLiteral(
                                             "Sipariş İSTANBUL MERKEZ DEPO geçilecek eminmisiniz?")}
                                      << QStringList{} << false << 0;
    QTest::newRow("fatura kilidi") << QStringLiteral("fatura") << QList<bool>{} << QStringList{}
                                   << QStringList{QStringLiteral("Fatura kilidi")} << false << 0;
    QTest::newRow("fatura kilidi kapali")
        << QStringLiteral("fatura kapali") << QList<bool>{} << QStringList{} << QStringList{Kaydedildi} << true << 0;
    QTest::newRow("tum kilit") << QStringLiteral("tum") << QList<bool>{} << QStringList{}
                               << QStringList{QStringLiteral("Tüm işlemler kilitli")} << false << 0;
    QTest::newRow("onayli satir yok") << QStringLiteral("onaysiz") << QList<bool>{} << QStringList{}
                                      << QStringList{QStringLiteral(
                                             "Sipariş geçmek için en az bir tane stok işaretlemelisiniz...")}
                                      << false << 0;
}

void TestSiparisGonder::kontroller()
{
    QFETCH(QString, durum);
    QFETCH(QList<bool>, cevaplar);
    QFETCH(QStringList, sorular);
    QFETCH(QStringList, mesajlar);
    QFETCH(bool, kayit);
    QFETCH(int, nakliye);
    TProperties &ayar = m_ortam->ayarlar();
    // Read before any change, so that the limits below can be set relative to the actual total.
    const double toplam = m_sayfa->numGenelToplam->value();
    ayar.FaturaMesaj = QStringLiteral("Fatura kilidi");
    ayar.TumMesaj = QStringLiteral("Tüm işlemler kilitli");
    ayar.SiparisLimitMesaj = QStringLiteral("En az sipariş tutarı 5.000 TL");
    ayar.KargoLimitMesaj = QStringLiteral("Kargo ücreti alıcıya aittir, devam edilsin mi?");
    // Writes the customer's status letter to TB_CARISABIT; the lock rows combine it with the lock
    // settings.
    const auto durumYaz = [this](const char *harf) {
        m_ortam->calistir(QStringLiteral("update TB_CARISABIT set cari_durumu = :D where cari_kod = :C"),
                          {SepetOrtami::metin("D", QLatin1String(harf)), SepetOrtami::metin("C", Bayi)});
    };
    if (durum == QLatin1String("yetki")) {
        m_ortam->user().SiparisGecebilme = false;
    } else if (durum.startsWith(QLatin1String("limit"))) {
        ayar.SiparisLimitAktif = true;
        // One cent above the total puts the basket just under the minimum.
        ayar.SiparisLimitTutar = toplam + 0.01;
        if (durum.endsWith(QLatin1String("plasiyer")))
            m_ortam->plasiyer(Plasiyer, Bayi);
    } else if (durum.startsWith(QLatin1String("kargo"))) {
        m_ortam->calistir(QStringLiteral("update TB_CARISABIT set IS_KARGOLIMIT = 1 where cari_kod = :C"),
                          {SepetOrtami::metin("C", Bayi)});
        // With the limit equal to the total no question is asked, while a limit 100 above the
        // total raises it, so the charge applies only below the limit.
        ayar.KargoLimitTutar = durum.endsWith(QLatin1String("esit")) ? toplam : toplam + 100;
    } else if (durum == QLatin1String("sube")) {
        ayar.IsCokluSube = true;
        // Reloads the shipping places so that the page knows about several branches.
        m_sayfa->LoadShippingPlaces(true);
    } else if (durum == QLatin1String("fatura")) {
        ayar.FaturaKilit = true;
        durumYaz("B");
    } else if (durum == QLatin1String("fatura kapali")) {
        durumYaz("B");
    } else if (durum == QLatin1String("tum")) {
        ayar.TumKilit = true;
        durumYaz("C");
    } else if (durum == QLatin1String("onaysiz")) {
        m_ortam->calistir(QStringLiteral("update tb_sepet set sp_onay = 0"));
        // Reloads the grid so that the page sees the basket with no approved line.
        m_sayfa->actSepetOpenExecute();
    }
    const int once = siparisSayisi();
    MessageRecorder kayitci;
    for (bool cevap : cevaplar)
        kayitci.answer(cevap);
    ModalDriver surucu;
    // The shipping dialog handler is armed only when a save is expected.
    if (kayit)
        surucu.once(QStringLiteral("TfrmSiparisBilgi"), sevkSec(1));
    m_sayfa->actHemenSiparisExecute();
    QCOMPARE(kayitci.questions(), sorular);
    QCOMPARE(kayitci.texts(), mesajlar);
    QCOMPARE(siparisSayisi(), once + (kayit ? 1 : 0));
    if (kayit)
        QCOMPARE(sonSiparis().integer(0, QStringLiteral("ISNAKLIYE")), nakliye);
    else
        QCOMPARE(m_sayfa->GridSepet->rowCount(), 4); // every stop leaves the basket untouched
}

void TestSiparisGonder::bakiyeTakibi_data()
{
    QTest::addColumn<bool>("takip");
    QTest::addColumn<QString>("secim");
    QTest::addColumn<QString>("gonderilen");
    QTest::newRow("kapali") << false << QString() << QString();
    QTest::newRow("acik, ilk deger") << true << QString() << QStringLiteral("BVAR");
    QTest::newRow("acik, yapilmasin") << true << QStringLiteral("BYOK") << QStringLiteral("BYOK");
}

void TestSiparisGonder::bakiyeTakibi()
{
    QFETCH(bool, takip);
    QFETCH(QString, secim);
    QFETCH(QString, gonderilen);
    m_ortam->ayarlar().BakiyeTakibi = takip;
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisBilgi"), [&](QDialog &w) {
        // The balance-tracking group is visible exactly when the setting is on.
        [&] { QCOMPARE(static_cast<TfrmSiparisBilgi &>(w).grpBakiyeTakibi->isVisible(), takip); }();
        // The fourth entry, "KENDİ ARACIMIZ", with the balance choice applied when one is given.
        return sevkSec(3, secim)(w);
    });
    m_sayfa->actHemenSiparisExecute();
    QCOMPARE(mesajlar.texts(), QStringList{Kaydedildi});
    QCOMPARE(sonSiparis().text(0, QStringLiteral("SEVKTIPI")), gonderilen);
    QCOMPARE(sonSiparis().text(0, QStringLiteral("SEVKFIRMA")), QStringLiteral("KENDİ ARACIMIZ"));
}

void TestSiparisGonder::sevkBilgisiKapatilirsaKayitYok()
{
    const int once = siparisSayisi();
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisBilgi"), [](QDialog &w) {
        // Closing the dialog without "Tamam" stops the order with no message; the basket keeps all
        // 4 lines.
        w.reject();
        return int(QDialog::Rejected);
    });
    m_sayfa->actHemenSiparisExecute();
    QVERIFY(mesajlar.messages().isEmpty());
    QCOMPARE(siparisSayisi(), once);
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), 4);
}

void TestSiparisGonder::sevkSekliSecilmedenTamamOlmaz()
{
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisBilgi"), [&](QDialog &w) {
        // With only the placeholder chosen, "Tamam" shows a message and the dialog stays open.
        clickButton(w, QStringLiteral("btnTamam")); // the placeholder is still chosen
        [&] {
            QVERIFY(w.isVisible());
            QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("Lüften Sevk Şeklini seçiniz...")});
        }();
        // Choosing the first real type, "ANLAŞMALI KARGO", then completes the save.
        return sevkSec(1)(w);
    });
    m_sayfa->actHemenSiparisExecute();
    QCOMPARE(mesajlar.texts().last(), Kaydedildi);
    QCOMPARE(sonSiparis().text(0, QStringLiteral("SEVKFIRMA")), QStringLiteral("ANLAŞMALI KARGO"));
}

void TestSiparisGonder::subeVeDepo()
{
    m_ortam->ayarlar().IsCokluSube = true;
    m_sayfa->LoadShippingPlaces(true);
    QVERIFY(!m_sayfa->rdoSevkiyatYeri->isHidden());
    // Three shipping places are offered once several branches are enabled.
    QCOMPARE(m_sayfa->rdoSevkiyatYeri->count(), 3);
    // The second place is the branch named in the question, and it gives SUBE_KODU "1" and
    // DEPO_KODU 1.
    m_sayfa->rdoSevkiyatYeri->dugme(1)->click();
    MessageRecorder mesajlar;
    mesajlar.answer(true);
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisBilgi"), sevkSec(1));
    m_sayfa->actHemenSiparisExecute();
    QCOMPARE(mesajlar.questions(), QStringList{QStringLiteral("Sipariş ANKARA ŞUBE geçilecek eminmisiniz?")});
    QCOMPARE(sonSiparis().text(0, QStringLiteral("SUBE_KODU")), QStringLiteral("1"));
    QCOMPARE(sonSiparis().integer(0, QStringLiteral("DEPO_KODU")), 1);
}

void TestSiparisGonder::sevkiyatYeriYoksaKaydedilemez()
{
    // With no branches left there is no shipping place, and the order is refused with the general
    // failure message.
    m_ortam->calistir(QStringLiteral("delete from TB_SUBELER"));
    m_ortam->ayarlar().IsCokluSube = true;
    m_sayfa->LoadShippingPlaces(true);
    const int once = siparisSayisi();
    MessageRecorder mesajlar;
    m_sayfa->actHemenSiparisExecute();
    QCOMPARE(mesajlar.texts(), QStringList{Kaydedilemedi});
    QCOMPARE(siparisSayisi(), once);
}

void TestSiparisGonder::kaydetmeHatasiSepetiKorur()
{
    // the database fails in the middle of saving: after the order head, at its first line
    m_ortam->betik(QStringLiteral("CREATE TEMP TRIGGER siparis_satiri_yazilamaz BEFORE INSERT ON tb_siparisdetay "
                                  "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    const QStringList sepet = sepetDokumu();
    const int once = siparisSayisi();
    const int satirlar = m_ortam->deger(QStringLiteral("select count(*) from tb_siparisdetay")).toInt();
    m_sayfa->edtNot->setText(QStringLiteral("not"));
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisBilgi"), sevkSec(1));
    m_sayfa->actHemenSiparisExecute();
    // The failure is reported with message kind 1.
    QCOMPARE(mesajlar.messages(), (QList<MessageRecorder::Message>{{Kaydedilemedi, 1}}));
    // The order head is gone too, so the save is all or nothing.
    QCOMPARE(siparisSayisi(), once);
    QCOMPARE(m_ortam->deger(QStringLiteral("select count(*) from tb_siparisdetay")).toInt(), satirlar);
    QCOMPARE(sepetDokumu(), sepet);
    // The note and every basket line survive, so the user can try again.
    QCOMPARE(m_sayfa->edtNot->text(), QStringLiteral("not"));
    QCOMPARE(m_sayfa->GridSepet->rowCount(), 4);
}

void TestSiparisGonder::kayittanSonrakiYuklemeHatasiBasariyiBozmaz()
{
    // the order is saved, then the basket can not be read again: the user must not be told that
    // the order failed (he would send it a second time)
    m_ortam->betik(
        QStringLiteral("CREATE TEMP TRIGGER sepet_okunamaz AFTER INSERT ON tb_siparis BEGIN "
                       "UPDATE sys_procedures SET body = 'RAISE ''bağlantı koptu''' WHERE name = 'ap_Sepet'; "
                       "END"));
    const int once = siparisSayisi();
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisBilgi"), sevkSec(1));
    bool hataGeldi = false;
    try {
        // The error leaves actHemenSiparisExecute as a db::Error after the success message has
        // been shown.
        m_sayfa->actHemenSiparisExecute();
    } catch (const db::Error &hata) {
        hataGeldi = hata.message().contains(QStringLiteral("bağlantı koptu"));
    }
    QVERIFY(hataGeldi); // on to the general error display
    QCOMPARE(mesajlar.messages(), (QList<MessageRecorder::Message>{{Kaydedildi, 0}}));
    QCOMPARE(siparisSayisi(), once + 1);
}

// The payment page is opened either in the embedded browser or in the system browser, depending on
// PosExternal.
void TestSiparisGonder::odemeYolu_data()
{
    QTest::addColumn<bool>("harici");
    QTest::newRow("gomulu tarayici") << false;
    QTest::newRow("sistem tarayicisi") << true;
}

void TestSiparisGonder::odemeYolu()
{
    QFETCH(bool, harici);
    m_ortam->ayarlar().PosExternal = harici;
    // a customer who pays before the order is accepted
    m_ortam->bayi(QStringLiteral("B0009"));
    m_ortam->sepeteKoy(QStringLiteral("TST-A"), 2);
    // An unapproved line, so that the check that the basket is left as it was covers it too.
    m_ortam->sepeteKoy(QStringLiteral("TST-B"), 1, 0);
    m_sayfa->actSepetOpenExecute();
    const QStringList sepet = sepetDokumu();
    const int siparisler = siparisSayisi();
    // Counted before the send, so that exactly one new payment request can be verified.
    const int istekler = m_ortam->deger(QStringLiteral("select count(*) from TB_ODEMEISTEK")).toInt();
    MessageRecorder mesajlar;
    ModalDriver surucu; // no shipping dialog on this path
    m_sayfa->actHemenSiparisExecute();

    QCOMPARE(mesajlar.messages(),
             (QList<MessageRecorder::Message>{{QStringLiteral("Ödeme için Sanal pos'a yönlendiriliyorsunuz."), 0}}));
    // one request, the page's own show registered none
    QCOMPARE(m_ortam->deger(QStringLiteral("select count(*) from TB_ODEMEISTEK")).toInt(), istekler + 1);
    const db::RowSet istek = m_ortam->satirlar(QStringLiteral("select * from TB_ODEMEISTEK order by ODEME_NO desc"));
    QVERIFY(istek.real(0, QStringLiteral("TUTAR")) > 0);
    QCOMPARE(istek.text(0, QStringLiteral("GONDEREN_ID")), QStringLiteral("B0009"));
    // The payment address is the POS base plus the page path and the new request's ODEME_NO.
    const QUrl adres(PosAdresi + QStringLiteral("Home/IndexNewLite?SiparisOnNo=") +
                     istek.text(0, QStringLiteral("ODEME_NO")));
    // Exactly one of the two browser hooks receives the address.
    QCOMPARE(m_sistemde, harici ? QList<QUrl>{adres} : QList<QUrl>{});
    QCOMPARE(m_gomulu, harici ? QList<QUrl>{} : QList<QUrl>{adres});
    // Only the POS page is shown; the basket page is not shown again.
    QCOMPARE(m_gosterilen, QStringList{QStringLiteral("tabSanalPOS")});
    QCOMPARE(m_pos->pgcSanalPOS->currentWidget(), m_pos->tabPos);
    // The one-shot mark is 0 after this path.
    QCOMPARE(m_pos->posEtiketi(), 0);
    // the basket is left as it was and no order is made
    QCOMPARE(sepetDokumu(), sepet);
    QCOMPARE(siparisSayisi(), siparisler);
}

void TestSiparisGonder::posSayfasiDogrudan()
{
    const auto istekSayisi = [this] {
        return m_ortam->deger(QStringLiteral("select count(*) from TB_ODEMEISTEK")).toInt();
    };
    const int once = istekSayisi();
    // "Sanal Pos" twice: two direct requests, two loads
    m_pos->btnSanalPosClick();
    m_pos->btnSanalPosClick();
    QCOMPARE(istekSayisi(), once + 2);
    QCOMPARE(m_gomulu.size(), 2);
    const db::RowSet istek = m_ortam->satirlar(QStringLiteral("select * from TB_ODEMEISTEK order by ODEME_NO desc"));
    QCOMPARE(istek.text(0, QStringLiteral("SIPARIS_NOT")), QStringLiteral("DIREK POS"));
    QCOMPARE(istek.real(0, QStringLiteral("TUTAR")), 0.0);
    // The embedded browser shows the last address loaded.
    QCOMPARE(m_pos->WebBrowserPos->adres(), m_gomulu.last());
    // with the one-shot mark the first showing registers nothing, the next one does
    m_pos->setPosEtiketi(1);
    // The first click after setting the mark registers nothing; the second one registers a
    // request.
    m_pos->btnPos->click();
    QCOMPARE(istekSayisi(), once + 2);
    m_pos->btnPos->click();
    QCOMPARE(istekSayisi(), once + 3);

    // opening in the system browser: the embedded browser and its button give way to the waiting text
    AnaPencereAyarlari ayarlar;
    ayarlar.PosExternal = true;
    // Applying the setting with PosExternal on hides the embedded browser and its button and shows
    // the waiting text instead.
    m_pos->ayarlarUygula(ayarlar);
    QVERIFY(m_pos->WebBrowserPos->isHidden());
    QVERIFY(m_pos->btnPos->isHidden());
    QVERIFY(!m_pos->lblPosHarici->isHidden());
    QCOMPARE(m_pos->lblPosHarici->text(),
             QStringLiteral("Ödeme işlemine  tarayıcıdan devam edilecektir, Lütfen bekleyiniz.."));
}

// Runs every private slot of the suite; the moc include is needed because the Q_OBJECT class is
// declared in this file.
QTEST_MAIN(TestSiparisGonder)
#include "tst_siparisgonder.moc"
