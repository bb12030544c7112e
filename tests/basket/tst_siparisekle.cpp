/*
 * Drives the add-to-basket dialog through SiparisEkleAc and checks what it shows, what it refuses
 * and which tb_sepet row it writes. Each test arms a ModalDriver handler that runs when
 * TfrmSiparisEkle opens modally. The handler reads and types into the dialog's widgets and returns
 * the result that ends the dialog. After that, the test checks what MessageRecorder caught and
 * what the database holds. init builds a fresh SepetOrtami with a fixed set of products before
 * every test and cleanup destroys it, so no basket row or setting leaks from one test into the
 * next. SayiKutusu's display format is also tested on its own, outside the dialog.
 */
#include "sepetortami.h"

#include "basket/sayikutusu.h"
#include "basket/siparisekle.h"
#include "basket/siparisekleac.h"
#include "basket/stokbilgi.h"
#include "platform/format.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sinirkaydi.h"
#include "tests/support/sirket/hizmetkayitlari.h"
#include "tests/support/widgetlookup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;

// The way into the add-to-basket dialog (SiparisEkleAc) and the dialog itself, on the reference
// company database: what it shows, what it refuses and the one basket row it writes.

namespace {

// The customer code every basket query below filters on. It is also the expected kayit_id when no
// representative is set.
const QString Bayi = QStringLiteral("B0016"); // condition A, an empty basket
const QString Plasiyer = QStringLiteral("P03");

// Types a quantity and presses "Sepete Ekle"; the dialog's result.
int miktarYazEkle(QDialog &w, const QString &miktar)
{
    // Clearing first matters: the box starts at "0" for a new line and at the old quantity for an
    // existing one, so typing without clearing would append to that text.
    auto *num = findChildOrFail<QLineEdit>(&w, QStringLiteral("numMiktar"));
    num->clear();
    QTest::keyClicks(num, miktar);
    // The handlers return this value to ModalDriver. sifirVeEksiMiktarReddedilir compares it with
    // QDialog::Rejected when the dialog refuses and stays open.
    return clickButton(w, QStringLiteral("btnSepeteEkle"));
}

} // namespace

// Each slot gets its own SepetOrtami, built by init and destroyed by cleanup; the _data slots
// supply rows for the slot of the same name.
class TestSiparisEkle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void adetBinlikAyiraci_data();
    void adetBinlikAyiraci();

    void yeniSatirYazilir();
    void varolanSatirGuncellenir_data();
    void varolanSatirGuncellenir();
    void silinenSatirYenidenYazilir();
    void koliyeTamamlama_data();
    void koliyeTamamlama();
    void minimumKatlari_data();
    void minimumKatlari();
    void sifirVeEksiMiktarReddedilir_data();
    void sifirVeEksiMiktarReddedilir();
    void iskontoSiniri_data();
    void iskontoSiniri();
    void bagliFiyatAlanlari_data();
    void bagliFiyatAlanlari();
    void acilistaUyarilar_data();
    void acilistaUyarilar();
    void bekleyenSiparisSorusu_data();
    void bekleyenSiparisSorusu();
    void yazmaHatasindaPencereAcikKalir();
    void alanlarYalnizIzinVerileniAlir();
    void gorunurlukler_data();
    void gorunurlukler();

private:
    // Owned here so that cleanup can destroy it and every test starts from a fresh environment.
    std::unique_ptr<SepetOrtami> m_ortam;
    // Reads the quantity of the current user's customer line for one product. It goes through
    // deger(), so it expects at most one such line.
    double sepetMiktari(const QString &stok)
    {
        return m_ortam
            ->deger(QStringLiteral("select miktar from tb_sepet where cari_kodu=:C and stok_kodu=:S"),
                    {SepetOrtami::metin("C", m_ortam->user().CariKodu), SepetOrtami::metin("S", stok)})
            .toDouble();
    }
    // The search grid's columns as the catalogue's service tells them to the dialog.
    class SutunKatalogu final : public testsupport::KayitKatalog
    {
    public:
        explicit SutunKatalogu(AramaSutunlari sutunlar) : m_sutunlar(std::move(sutunlar)) {}
        // Both overrides delegate to AramaSutunlari, whose gorunur and baslik callbacks
        // gorunurlukler fills in; basligi gets an empty default title.
        bool sutunGorunur(const QString &sutun) const override { return m_sutunlar.gorunurMu(sutun); }
        QString sutunBasligi(const QString &sutun) const override { return m_sutunlar.basligi(sutun, QString()); }

    private:
        AramaSutunlari m_sutunlar;
    };

    // Returns SiparisEkleAc's result, which the tests treat as "a basket row was written". The
    // catalogue service points at a stack object only for the length of the call.
    bool ac(const QString &stok, const QString &kaynak = QStringLiteral("liste"), AramaSutunlari sutunlar = {})
    {
        SutunKatalogu katalog(std::move(sutunlar));
        Hizmetler &hizmetler = m_ortam->context().hizmetler();
        hizmetler.sun<KatalogHizmeti>(&katalog);
        const bool yazildi = SiparisEkleAc(m_ortam->context(), m_ortam->db(), stok, kaynak);
        // The local katalog is destroyed when ac returns, so the registry is cleared to keep it
        // from holding a dangling pointer.
        hizmetler.sun<KatalogHizmeti>(nullptr);
        return yazildi;
    }
};

void TestSiparisEkle::init()
{
    m_ortam = std::make_unique<SepetOrtami>();
    m_ortam->bayi(Bayi);
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-1")));
    // The numeric arguments are product rules that the tests rely on: TST-KOLI packs 10 to a box,
    // TST-MIN sells in multiples of 5, and TST-KISIT is the product whose discount ceiling is 10.
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-KOLI"), 50, 1, 10));
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-MIN"), 50, 5, 1));
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-KISIT"), 200, 1, 1, 10));
    // The text passed here comes back as the yes/no question that acilistaUyarilar expects before
    // the dialog opens.
    m_ortam->urunEkle(
        SepetOrtami::urun(QStringLiteral("TST-UYARI"), 80, 1, 1, 0, QStringLiteral("Bu ürün yalnız takım satılır.")));
    // A list price of 0, which makes the dialog refuse to open at all.
    m_ortam->urunEkle(SepetOrtami::urun(QStringLiteral("TST-SIFIR"), 0));
}

void TestSiparisEkle::cleanup()
{
    // Destroys the environment and with it the database, so nothing from this test reaches the
    // next one.
    m_ortam.reset();
}

// Empty basket: the dialog opens in add mode and one new row is written with the typed quantity.
void TestSiparisEkle::yeniSatirYazilir()
{
    MessageRecorder mesajlar;
    ModalDriver surucu;
    // The handler runs once, when a modal dialog with this name opens; its int return value ends
    // that dialog.
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        // a new line: the add title, the customer's price and the state of the main warehouse
        [&] {
            QCOMPARE(d.lblBaslik->text(), QStringLiteral("Sepete Ürün Ekleme"));
            QCOMPARE(d.btnSepeteEkle->text(), QStringLiteral("Sepete Ekle"));
            QCOMPARE(d.edtStokKodu->text(), QStringLiteral("TST-1"));
            QCOMPARE(d.numListeFiat->text(), QStringLiteral("100,00 TL"));
            // Traced: 100 × 0.90 × 0.95 × 0.95 = 81.225, shown rounded as 81,23.
            QCOMPARE(d.numNetFiat->text(),
                     QStringLiteral("81,23 TL")); // condition A: 10 + 5 general, 5 for the supplier
            QCOMPARE(d.cmbDurum->currentData().toString(), QStringLiteral("1VAR"));
            QCOMPARE(d.numMiktar->text(), QStringLiteral("0"));
        }();
        return miktarYazEkle(w, QStringLiteral("4"));
    });
    // True means the dialog was accepted and a row written.
    QVERIFY(ac(QStringLiteral("TST-1")));
    // A new line raises no message, unlike an existing one reached from the search list.
    QVERIFY(mesajlar.messages().isEmpty());

    // Reads every basket row of the customer, not only TST-1's, so the row count also proves that
    // nothing else was written.
    const db::RowSet satir =
        m_ortam->satirlar(QStringLiteral("select * from tb_sepet where cari_kodu=:C"), {SepetOrtami::metin("C", Bayi)});
    QCOMPARE(satir.rowCount(), 1);
    QCOMPARE(satir.text(0, QStringLiteral("stok_kodu")), QStringLiteral("TST-1"));
    QCOMPARE(satir.real(0, QStringLiteral("miktar")), 4.0);
    // "H" for a dealer's own line; iskontoSiniri expects "E" once a representative acts for the
    // customer.
    QCOMPARE(satir.text(0, QStringLiteral("plasiyermi")), QStringLiteral("H"));
    // Without a representative the dealer's code is recorded as the writer; iskontoSiniri expects
    // the representative's code instead.
    QCOMPARE(satir.text(0, QStringLiteral("kayit_id")), Bayi);
    QCOMPARE(satir.integer(0, QStringLiteral("terminal_no")), 1);
}

// The warning about an existing line appears only when the dialog is reached from the search list,
// not when it is reached from the basket page.
void TestSiparisEkle::varolanSatirGuncellenir_data()
{
    QTest::addColumn<QString>("kaynak");
    QTest::addColumn<bool>("mesaj");
    QTest::newRow("arama listesinden") << QStringLiteral("liste") << true;
    QTest::newRow("sepetten") << QStringLiteral("sepet") << false;
}

void TestSiparisEkle::varolanSatirGuncellenir()
{
    QFETCH(QString, kaynak);
    QFETCH(bool, mesaj);
    // Seeds a line of 4 so that the dialog opens in update mode.
    m_ortam->sepeteKoy(QStringLiteral("TST-1"), 4);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        [&] {
            QCOMPARE(d.lblBaslik->text(), QStringLiteral("Siparişi Güncelle"));
            QCOMPARE(d.btnSepeteEkle->text(), QStringLiteral("Sepeti Güncelle"));
            QCOMPARE(d.numMiktar->text(), QStringLiteral("4")); // the old quantity
        }();
        // Because miktarYazEkle clears the box first, 6 replaces the old 4 instead of being added
        // to it.
        return miktarYazEkle(w, QStringLiteral("6"));
    });
    QVERIFY(ac(QStringLiteral("TST-1"), kaynak));
    // The warning names the writer of the existing line and its old quantity, with message kind 1
    // as the recorder reports it.
    const QList<MessageRecorder::Message> beklenen =
        mesaj ? QList<MessageRecorder::Message>{{QStringLiteral("Bu ürün B0016 kullanıcı tarafından 4 adet eklenmiş "
                                                                "değiştirmek üzeresiniz.."),
                                                 1}}
              : QList<MessageRecorder::Message>{};
    // Comparing whole lists also fails on any extra or repeated message.
    QCOMPARE(mesajlar.messages(), beklenen);
    // still the one line of the customer and product, now with the new quantity
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), 1);
    // The line was updated in place, not added a second time.
    QCOMPARE(sepetMiktari(QStringLiteral("TST-1")), 6.0);
}

void TestSiparisEkle::silinenSatirYenidenYazilir()
{
    // the line goes from the basket while the dialog is open (sent as an order from another place)
    m_ortam->sepeteKoy(QStringLiteral("TST-1"), 4);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [this](QDialog &w) {
        // The delete runs inside the handler, after the dialog has read the old line, so the add
        // button finds no row left to update.
        m_ortam->calistir(QStringLiteral("delete from tb_sepet"));
        return miktarYazEkle(w, QStringLiteral("6"));
    });
    QVERIFY(ac(QStringLiteral("TST-1"), QStringLiteral("sepet")));
    // The dialog writes the row anew instead of updating nothing.
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), 1);
    QCOMPARE(sepetMiktari(QStringLiteral("TST-1")), 6.0);
}

// A question offers to round up to full boxes of 10. It is asked for 7 and 13 but not for 3, and
// never for exact multiples such as 10 and 20. With "yes", 7 becomes 10 and 13 becomes 20; with
// "no", 7 is written as typed.
void TestSiparisEkle::koliyeTamamlama_data()
{
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<bool>("soru");
    QTest::addColumn<bool>("evet");
    QTest::addColumn<double>("yazilan");
    QTest::newRow("7 evet") << QStringLiteral("7") << true << true << 10.0;
    QTest::newRow("7 hayir") << QStringLiteral("7") << true << false << 7.0;
    QTest::newRow("3") << QStringLiteral("3") << false << false << 3.0;
    QTest::newRow("13 evet") << QStringLiteral("13") << true << true << 20.0;
    QTest::newRow("20") << QStringLiteral("20") << false << false << 20.0;
    QTest::newRow("10") << QStringLiteral("10") << false << false << 10.0;
}

void TestSiparisEkle::koliyeTamamlama()
{
    QFETCH(QString, miktar);
    QFETCH(bool, soru);
    QFETCH(bool, evet);
    QFETCH(double, yazilan);
    MessageRecorder mesajlar;
    // An answer is queued only for the rows where a question is expected.
    if (soru)
        mesajlar.answer(evet);
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [&](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        [&] {
            // The box panel is shown because TST-KOLI has a box size.
            QVERIFY(d.pnlKoli->isVisible());
            QCOMPARE(d.numKoli->text(), QStringLiteral("10"));
        }();
        return miktarYazEkle(w, miktar);
    });
    QVERIFY(ac(QStringLiteral("TST-KOLI")));
    QCOMPARE(mesajlar.questions(),
             soru ? QStringList{QStringLiteral("Ürünün Kolisi 10 ADET Koliye tamamlamak istermisiniz..")}
                  : QStringList{});
    QCOMPARE(sepetMiktari(QStringLiteral("TST-KOLI")), yazilan);
}

// TST-MIN accepts only multiples of its minimum 5: 5 and 15 pass, 12 is refused, and 4 (below the
// minimum) is refused with the same message.
void TestSiparisEkle::minimumKatlari_data()
{
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<bool>("kabul");
    QTest::newRow("12") << QStringLiteral("12") << false;
    QTest::newRow("15") << QStringLiteral("15") << true;
    QTest::newRow("5") << QStringLiteral("5") << true;
    QTest::newRow("4") << QStringLiteral("4") << false;
}

void TestSiparisEkle::minimumKatlari()
{
    QFETCH(QString, miktar);
    QFETCH(bool, kabul);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [&](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        // On refusal the dialog stays open, so the handler must close it itself with Cancel; ac
        // then returns false.
        const int sonuc = miktarYazEkle(w, miktar);
        if (kabul)
            return sonuc;
        [&] {
            QVERIFY(d.isVisible()); // refused: the dialog stays with what was typed
            QCOMPARE(d.numMiktar->text(), miktar);
            QVERIFY(d.btnSepeteEkle->isEnabled());
        }();
        return clickButton(w, QStringLiteral("btnIptal"));
    });
    // ac's result matches whether the quantity was accepted.
    QCOMPARE(ac(QStringLiteral("TST-MIN")), kabul);
    const QStringList beklenen =
        kabul ? QStringList{} : QStringList{QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda")};
    QCOMPARE(mesajlar.texts(), beklenen);
    // The refusal is reported with message kind 1.
    if (!kabul)
        QCOMPARE(mesajlar.last().kind, 1);
    // A refused quantity leaves the basket empty.
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), kabul ? 1 : 0);
}

// Zero, an empty box and a negative number are all refused.
void TestSiparisEkle::sifirVeEksiMiktarReddedilir_data()
{
    QTest::addColumn<QString>("miktar");
    QTest::newRow("0") << QStringLiteral("0");
    QTest::newRow("bos") << QString();
    QTest::newRow("-3") << QStringLiteral("-3");
}

void TestSiparisEkle::sifirVeEksiMiktarReddedilir()
{
    QFETCH(QString, miktar);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [&](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        [&] {
            // Nothing accepted the dialog, so its result is still Rejected, yet it stays visible
            // and the button stays enabled for another try.
            QCOMPARE(miktarYazEkle(w, miktar), int(QDialog::Rejected));
            QVERIFY(d.isVisible());
            QVERIFY(d.btnSepeteEkle->isEnabled());
        }();
        return clickButton(w, QStringLiteral("btnIptal"));
    });
    QVERIFY(!ac(QStringLiteral("TST-1")));
    QVERIFY(mesajlar.messages().isEmpty()); // refused without a message
    // No row is written for any of these inputs.
    QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), 0);
}

// The discount ceiling for TST-KISIT is 10: 12 is refused, 10 itself is allowed, and "7,5" shows
// that a decimal comma is accepted.
void TestSiparisEkle::iskontoSiniri_data()
{
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<bool>("kabul");
    QTest::newRow("12 sinirin ustu") << QStringLiteral("12") << false;
    QTest::newRow("10 sinirda") << QStringLiteral("10") << true;
    QTest::newRow("7,5") << QStringLiteral("7,5") << true;
}

void TestSiparisEkle::iskontoSiniri()
{
    QFETCH(QString, iskonto);
    QFETCH(bool, kabul);
    // Makes the user a representative acting for the dealer. That shows the discount, price and
    // note fields, and it changes what the row records.
    m_ortam->plasiyer(Plasiyer, Bayi);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [&](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        [&] {
            QVERIFY(d.numCepIsk->isVisible());
            QVERIFY(d.numFiyat->isVisible());
            QVERIFY(d.edtNot->isVisible()); // representatives write line notes
            QCOMPARE(d.lblStok->text(), QStringLiteral("Stok Kodu  : (10)"));
        }();
        d.numCepIsk->clear();
        QTest::keyClicks(d.numCepIsk, iskonto);
        // The field's exit handler is called directly because nothing in the test moves focus; the
        // check and the derived price depend on that step.
        d.numCepIskExit();
        QTest::keyClicks(d.edtNot, QStringLiteral("acil"));
        const int sonuc = miktarYazEkle(w, QStringLiteral("2"));
        // When the discount is refused, the add result is ignored and the still-open dialog is
        // cancelled.
        return kabul ? sonuc : clickButton(w, QStringLiteral("btnIptal"));
    });
    QCOMPARE(ac(QStringLiteral("TST-KISIT")), kabul);
    if (!kabul) {
        QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("En Fazla Yapabileceğiniz iskonto 10 dır.")});
        QCOMPARE(m_ortam->sepetSatirSayisi(Bayi), 0);
        return;
    }
    const db::RowSet satir =
        m_ortam->satirlar(QStringLiteral("select * from tb_sepet where cari_kodu=:C"), {SepetOrtami::metin("C", Bayi)});
    QCOMPARE(satir.rowCount(), 1);
    // parseNumber turns "7,5" into 7.5, so the stored discount is compared with the number that
    // was typed.
    QCOMPARE(satir.real(0, QStringLiteral("cep_isk")), format::parseNumber(iskonto).value());
    QCOMPARE(satir.text(0, QStringLiteral("plasiyermi")), QStringLiteral("E"));
    QCOMPARE(satir.text(0, QStringLiteral("plasiyer_kodu")), Plasiyer);
    // With a representative, kayit_id holds the representative's code rather than the dealer's.
    QCOMPARE(satir.text(0, QStringLiteral("kayit_id")), Plasiyer);
    QCOMPARE(satir.text(0, QStringLiteral("sp_not")), QStringLiteral("acil"));
}

// With a net price of 200, a discount of 15 gives 200 × 0.85 = 170,00 TL, and a price of 150 gives
// a discount of (1 − 150/200) × 100 = 25,00.
void TestSiparisEkle::bagliFiyatAlanlari_data()
{
    QTest::addColumn<double>("net");
    QTest::addColumn<QString>("iskonto");
    QTest::addColumn<QString>("fiyat");
    QTest::addColumn<QString>("beklenenFiyat");
    QTest::addColumn<QString>("beklenenIskonto");
    QTest::newRow("iskontodan fiyat") << 200.0 << QStringLiteral("15") << QString() << QStringLiteral("170,00 TL")
                                      << QStringLiteral("15,00");
    QTest::newRow("fiyattan iskonto") << 200.0 << QString() << QStringLiteral("150") << QStringLiteral("150,00 TL")
                                      << QStringLiteral("25,00");
    // without a net price the discount cannot be derived and stays as it was
    QTest::newRow("net fiyat sifir") << 0.0 << QString() << QStringLiteral("150") << QStringLiteral("150,00 TL")
                                     << QStringLiteral("0,00");
}

void TestSiparisEkle::bagliFiyatAlanlari()
{
    QFETCH(double, net);
    QFETCH(QString, iskonto);
    QFETCH(QString, fiyat);
    QFETCH(QString, beklenenFiyat);
    QFETCH(QString, beklenenIskonto);
    // The dialog is built directly and never shown or executed; the test sets fields and calls
    // their exit handlers itself.
    TfrmSiparisEkle d(m_ortam->context(), m_ortam->db());
    d.numNetFiat->setValue(net);
    if (!iskonto.isEmpty()) {
        d.numCepIsk->setText(iskonto);
        d.numCepIskExit();
    }
    if (!fiyat.isEmpty()) {
        d.numFiyat->setText(fiyat);
        d.numFiyatExit();
    }
    QCOMPARE(d.numFiyat->text(), beklenenFiyat);
    QCOMPARE(d.numCepIsk->text(), beklenenIskonto);
}

// Checks made before the dialog opens. A product warning is asked as a yes/no question: "no" stops
// there and "yes" opens the dialog. A zero-price product and an unknown code both get the same
// zero-price message, and no dialog opens.
void TestSiparisEkle::acilistaUyarilar_data()
{
    QTest::addColumn<QString>("stok");
    QTest::addColumn<QList<bool>>("cevaplar");
    QTest::addColumn<QStringList>("sorular");
    QTest::addColumn<QStringList>("mesajlar");
    QTest::addColumn<bool>("pencere");
    const QString sifir =
        QStringLiteral("Fiyatı Sıfır olan ürün sipariş geçilemez. Bilgi almak için Telefonla arayınız.");
    QTest::newRow("uyari hayir") << QStringLiteral("TST-UYARI") << QList<bool>{false}
                                 << QStringList{QStringLiteral("Bu ürün yalnız takım satılır.")} << QStringList{}
                                 << false;
    QTest::newRow("uyari evet") << QStringLiteral("TST-UYARI") << QList<bool>{true}
                                << QStringList{QStringLiteral("Bu ürün yalnız takım satılır.")} << QStringList{}
                                << true;
    QTest::newRow("sifir fiyat") << QStringLiteral("TST-SIFIR") << QList<bool>{} << QStringList{} << QStringList{sifir}
                                 << false;
    // an unknown code never inherits the previous product's price
    QTest::newRow("bilinmeyen urun") << QStringLiteral("YOK-999") << QList<bool>{} << QStringList{}
                                     << QStringList{sifir} << false;
}

void TestSiparisEkle::acilistaUyarilar()
{
    QFETCH(QString, stok);
    QFETCH(QList<bool>, cevaplar);
    QFETCH(QStringList, sorular);
    QFETCH(QStringList, mesajlar);
    QFETCH(bool, pencere);
    // the previous product in the record had a price
    m_ortam->context().stokBilgi().ListeFiat = 123;
    MessageRecorder kayit;
    for (bool cevap : cevaplar)
        kayit.answer(cevap);
    ModalDriver surucu;
    // A handler is armed only when the dialog is expected to open, and opened() below shows
    // whether it did.
    if (pencere)
        surucu.once(QStringLiteral("TfrmSiparisEkle"),
                    [](QDialog &w) { return clickButton(w, QStringLiteral("btnIptal")); });
    // ac is false in every row: either the dialog never opens, or the handler cancels it.
    QVERIFY(!ac(stok));
    QCOMPARE(kayit.questions(), sorular);
    QCOMPARE(kayit.texts(), mesajlar);
    QCOMPARE(surucu.opened().size(), pencere ? 1 : 0);
}

// The question about open orders appears only with the warning setting on and a pending balance
// above zero. The 0.5 row also checks that the amount is shown with a decimal comma.
void TestSiparisEkle::bekleyenSiparisSorusu_data()
{
    QTest::addColumn<bool>("uyariAcik");
    QTest::addColumn<double>("bekleyen");
    QTest::addColumn<bool>("soru");
    QTest::newRow("yarim adet") << true << 0.5 << true;
    QTest::newRow("bekleyen yok") << true << 0.0 << false;
    QTest::newRow("uyari kapali") << false << 3.0 << false;
}

void TestSiparisEkle::bekleyenSiparisSorusu()
{
    QFETCH(bool, uyariAcik);
    QFETCH(double, bekleyen);
    QFETCH(bool, soru);
    m_ortam->context().ayar().SiparisUyarisi = uyariAcik;
    if (bekleyen > 0) {
        // Adds an unapproved order ('H') for the customer. The detail insert below ties its line
        // to that order by taking max(siparis_no).
        m_ortam->calistir(QStringLiteral("insert into tb_siparis (cari_kodu, onaylanmis) values (:C, 'H')"),
                          {SepetOrtami::metin("C", Bayi)});
        m_ortam->calistir(QStringLiteral("insert into tb_siparisdetay (siparis_no, cari_kodu, stok_kodu, miktar) "
                                         "select max(siparis_no), :C, 'TST-1', :M from tb_siparis"),
                          {SepetOrtami::metin("C", Bayi), SepetOrtami::ondalik("M", bekleyen)});
    }
    if (!uyariAcik) // with the warning off the open orders are not even asked for
        m_ortam->calistir(QStringLiteral("delete from sys_procedures where name = 'ap_BekleyenSiparisMiktar'"));
    MessageRecorder mesajlar;
    // Answering "no" ends the flow before the dialog opens, which is why the dialog handler is
    // armed only when no question is expected.
    if (soru)
        mesajlar.answer(false);
    ModalDriver surucu;
    if (!soru)
        surucu.once(QStringLiteral("TfrmSiparisEkle"),
                    [](QDialog &w) { return clickButton(w, QStringLiteral("btnIptal")); });
    QVERIFY(!ac(QStringLiteral("TST-1")));
    QCOMPARE(mesajlar.questions(),
             soru ? QStringList{QStringLiteral("Bu stok daha önce sipariş geçilmiş ve bakiyede 0,5 adet bulunmakta. "
                                               "Tekrar sipariş geçmek istiyormusunuz...")}
                  : QStringList{});
}

void TestSiparisEkle::yazmaHatasindaPencereAcikKalir()
{
    // the database refuses the write once the dialog is open: the error stops at the button's
    // handler and goes on to the error service; the dialog stays
    MessageRecorder mesajlar;
    ModalDriver surucu;
    // Collects the errors that reach the error service; it must exist before the button is
    // pressed.
    testsupport::SinirKaydi hatalar;
    bool hataGeldi = false;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [&](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        // The temporary trigger aborts every insert into tb_sepet with this text. It is created
        // inside the handler, so the dialog's opening reads are not affected.
        m_ortam->betik(QStringLiteral("CREATE TEMP TRIGGER sepet_yazilamaz BEFORE INSERT ON tb_sepet "
                                      "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
        miktarYazEkle(w, QStringLiteral("3"));
        // The result is stored in a flag and checked after ac returns, because the handler must
        // return an int and cannot hold a test macro that returns early.
        hataGeldi = hatalar.mesajlar().size() == 1 && hatalar.mesajlar().first().contains(QStringLiteral("disk dolu"));
        [&] {
            QVERIFY(d.isVisible());
            QVERIFY(d.result() != QDialog::Accepted);
            QCOMPARE(d.numMiktar->text(), QStringLiteral("3"));
            QVERIFY(d.btnSepeteEkle->isEnabled());
        }();
        // once the database takes writes again the same dialog writes what was typed
        m_ortam->betik(QStringLiteral("DROP TRIGGER temp.sepet_yazilamaz"));
        // The same dialog, now pressed again, writes the typed 3, so ac returns true.
        return clickButton(w, QStringLiteral("btnSepeteEkle"));
    });
    QVERIFY(ac(QStringLiteral("TST-1")));
    QVERIFY(hataGeldi);
    QCOMPARE(sepetMiktari(QStringLiteral("TST-1")), 3.0);
}

void TestSiparisEkle::alanlarYalnizIzinVerileniAlir()
{
    m_ortam->plasiyer(Plasiyer, Bayi);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        d.numMiktar->clear();
        // letters and the decimal comma are refused; the dot is the thousands separator
        QTest::keyClicks(d.numMiktar, QStringLiteral("1a2,5x"));
        d.edtNot->clear();
        // 40 characters are typed so that the note box's length limit cuts them off.
        QTest::keyClicks(d.edtNot, QString(40, QLatin1Char('N')));
        [&] {
            QCOMPARE(d.numMiktar->text(), QStringLiteral("125"));
            QCOMPARE(d.edtNot->text().size(), SatirNotUzunlugu);
        }();
        return clickButton(w, QStringLiteral("btnSepeteEkle"));
    });
    QVERIFY(ac(QStringLiteral("TST-1")));
    QCOMPARE(sepetMiktari(QStringLiteral("TST-1")), 125.0);
    // The stored note is cut to the same length, not only the text on screen.
    QCOMPARE(
        m_ortam
            ->deger(QStringLiteral("select sp_not from tb_sepet where cari_kodu=:C"), {SepetOrtami::metin("C", Bayi)})
            .toString(),
        QString(SatirNotUzunlugu, QLatin1Char('N')));
}

// The first row has no column hidden, while a dealer still does not see the representative-only
// fields. The second row hides price and stock columns, which hides the matching dialog fields,
// and turns on MinSiparisGelsin so that the quantity starts at TST-MIN's minimum, 5, instead of 0.
void TestSiparisEkle::gorunurlukler_data()
{
    QTest::addColumn<QStringList>("gizli");
    QTest::addColumn<bool>("minimumGelsin");
    QTest::addColumn<QStringList>("gorunurler");
    QTest::addColumn<QStringList>("gizliler");
    QTest::addColumn<QString>("miktar");
    QTest::newRow("hepsi gorunur") << QStringList{} << false
                                   << QStringList{"numListeFiat", "numNetFiat", "numKDVliNetFiyat", "cmbDurum1",
                                                  "pnlDepo2"}
                                   << QStringList{"edtNot", "numCepIsk", "numOzelFıyat", "pnlKoli", "numPuan"}
                                   << QStringLiteral("0");
    QTest::newRow("fiyatlar gizli") << QStringList{"grdAramaViewListeFiyati", "grdAramaViewKDVDahilMaliyet",
                                                   "grdAramaViewStokDurumu1", "grdAramaViewBakiye1"}
                                    << true << QStringList{"numNetFiat", "cmbDurum2"}
                                    << QStringList{"numListeFiat", "lblListeFiyat", "numKDVliNetFiyat", "cmbDurum1",
                                                   "pnlDepo1"}
                                    << QStringLiteral("5");
}

void TestSiparisEkle::gorunurlukler()
{
    QFETCH(QStringList, gizli);
    QFETCH(bool, minimumGelsin);
    QFETCH(QStringList, gorunurler);
    QFETCH(QStringList, gizliler);
    QFETCH(QString, miktar);
    // With this setting on, the dialog fills the quantity with the product's minimum.
    m_ortam->ayarlar().MinSiparisGelsin = minimumGelsin;
    AramaSutunlari sutunlar;
    // Every column not named in gizli counts as visible. gizli is captured by value because the
    // callback is stored in sutunlar and passed on to ac.
    sutunlar.gorunur = [gizli](const QString &ad) { return !gizli.contains(ad); };
    sutunlar.baslik = [](const QString &ad) {
        // The title given for the stock column becomes the text of the pnlDepo label, which is
        // checked below.
        return ad == aramasutunu::StokDurumu ? QStringLiteral("Merkez Depo") : QString();
    };
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [&](QDialog &w) {
        [&] {
            for (const QString &ad : gorunurler)
                QVERIFY2(findChildOrFail<QWidget>(&w, ad)->isVisible(), qPrintable(ad));
            for (const QString &ad : gizliler)
                QVERIFY2(!findChildOrFail<QWidget>(&w, ad)->isVisible(), qPrintable(ad));
            QCOMPARE(findChildOrFail<QLabel>(&w, QStringLiteral("pnlDepo"))->text(), QStringLiteral("Merkez Depo"));
            QCOMPARE(findChildOrFail<QLineEdit>(&w, QStringLiteral("numMiktar"))->text(), miktar);
        }();
        return clickButton(w, QStringLiteral("btnIptal"));
    });
    // The handler cancels, so nothing is written and ac returns false.
    QVERIFY(!ac(QStringLiteral("TST-MIN"), QStringLiteral("liste"), sutunlar));
}

// While typing, the box keeps the text exactly as typed, including a dot typed as a separator.
// After it loses focus it shows the formatted value, and an empty box reads as 0 and shows "0".
void TestSiparisEkle::adetBinlikAyiraci_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("gosterilen");
    QTest::newRow("small") << QStringLiteral("4") << 4.0 << QStringLiteral("4");
    QTest::newRow("thousands") << QStringLiteral("1500") << 1500.0 << QStringLiteral("1.500");
    QTest::newRow("typed with separators") << QStringLiteral("12.500") << 12500.0 << QStringLiteral("12.500");
    QTest::newRow("million") << QStringLiteral("1250000") << 1250000.0 << QStringLiteral("1.250.000");
    QTest::newRow("empty") << QString() << 0.0 << QStringLiteral("0");
}

void TestSiparisEkle::adetBinlikAyiraci()
{
    // A quantity box shows the thousands separators of its display format once the user leaves it,
    // and reads what it shows back to the same number.
    QFETCH(QString, yazilan);
    QFETCH(double, deger);
    QFETCH(QString, gosterilen);
    // A real window is shown and activated because focus changes, and the formatting that follows
    // them, only happen in an active window.
    QWidget pencere;
    auto *kutu =
        new SayiKutusu(QStringLiteral("numMiktar"), QStringLiteral(",0. ;-,0."), SayiKutusu::Tur::TamSayi, &pencere);
    // A second field for focus to move to, so the box sees a focus-out.
    auto *diger = new QLineEdit(&pencere);
    diger->move(0, 40);
    pencere.show();
    pencere.activateWindow();
    // Without waiting, setFocus could act before the window is active and the focus-out below
    // would never happen.
    QVERIFY(QTest::qWaitForWindowActive(&pencere));
    kutu->setFocus();
    kutu->clear();
    QTest::keyClicks(kutu, yazilan);
    QCOMPARE(kutu->text(), yazilan); // every typed character was taken
    QCOMPARE(kutu->value(), deger);
    // Leaving the box is what applies the thousands separators.
    diger->setFocus();
    QCOMPARE(kutu->text(), gosterilen);
    QCOMPARE(kutu->value(), deger);
    // Setting the value in code must give the same text that leaving the box gave.
    kutu->setValue(deger);
    QCOMPARE(kutu->text(), gosterilen);
}

// QTEST_MAIN runs every private slot in order; the moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_MAIN(TestSiparisEkle)
#include "tst_siparisekle.moc"
