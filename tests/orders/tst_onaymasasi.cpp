/*
 * Tests the order-approval desk. `init` builds a fresh environment (MERKEZ with customer B0001)
 * and a work area inside a parent widget, with the desk as its "Sipariş Onay" inner page. Tests
 * call the desk's timer slot directly instead of waiting for it, and read or alter the data
 * through the environment's own connection. Played sounds are caught with a player guard, messages
 * with MessageRecorder and modal windows with ModalDriver. `cleanup` deletes leftover desktop
 * alerts, then the window, then the environment.
 */
#include "siparisortami.h"

#include "app/cerceve/calismaalani.h"
#include "orders/onaysayfasi.h"
#include "orders/sipariskilit.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sinirkaydi.h"
#include "widgets/grid.h"
#include "widgets/masaustuuyarisi.h"
#include "widgets/uyarisesi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>

using testsupport::clickButton;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;

// The order-approval desk of the sales support desk on the reference database: the waiting orders
// with and without the locked ones, the lock icon and its reason, the new-order alert (sound and
// desktop alert, only for a user who is not looking at the desk), a reload that fails in silence,
// opening an order, the lock with its password, and the error window of a failed transfer.

namespace {

// Converts UTF-8 literals, so captions with Turkish letters compare correctly.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// A page of another module, as it would come through the desk's service.
class DigerSayfa : public QWidget, public CalismaSayfasi
{
public:
    // Counts the notifications this page gets; `digerModullerSayfaEkler` checks them.
    int gosterildi = 0;
    void sayfaGosterildi() override { ++gosterildi; }
};

} // namespace

class TestOnayMasasi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void kilitlilerGelmesin();
    void yeniSiparisUyarisi_data();
    void yeniSiparisUyarisi();
    void uyariTiklanincaMasaAcilir();
    void yenilemeHatasiSessizSonrakiCalisir();
    void kilitliSiparisAcilmaz();
    void kilitleVeSifresiyleAc();
    void isaretsizSiparisKilitlenir();
    void hataGoster();
    void digerModullerSayfaEkler();

private:
    int kayitBul(const QString &alan, const QString &deger) const;

    std::unique_ptr<SiparisOrtami> m_ortam;
    TCalismaAlani *m_alan = nullptr; // owned by m_pencere
    TSiparisOnaySayfasi *m_masa = nullptr;
    // Top-level owner: resetting it destroys the area and whatever was added to it.
    std::unique_ptr<QWidget> m_pencere;
};

void TestOnayMasasi::init()
{
    m_ortam = std::make_unique<SiparisOrtami>(s("MERKEZ"), s("B0001"));
    m_pencere = std::make_unique<QWidget>();
    // Parented to `m_pencere`, so it goes away with the window in `cleanup`.
    m_alan = new TCalismaAlani(m_ortam->context(), sayfa::SatisDestek, s("pgcSatisDestek"), icsayfa::SiparisOnay,
                               m_pencere.get());
    m_masa = new TSiparisOnaySayfasi(m_ortam->context(), m_ortam->dbSirket(), *m_alan);
    m_alan->sayfaEkle(icsayfa::SiparisOnay, s("Sipariş Onay"), m_masa);
    // The bytes the desk plays for a new order; `yeniSiparisUyarisi` compares played sounds
    // against them.
    m_ortam->context().UyariSesi = QByteArrayLiteral("RIFF-ses");
}

void TestOnayMasasi::cleanup()
{
    // Desktop alerts live outside the window, and tests count the open ones, so leftovers would
    // spoil the next test's counts.
    for (MasaustuUyarisi *uyari : MasaustuUyarisi::acikUyarilar())
        delete uyari;
    // The window goes first, because the desk holds references to the context and to the
    // connection that the environment owns.
    m_pencere.reset();
    m_ortam.reset();
}

int TestOnayMasasi::kayitBul(const QString &alan, const QString &deger) const
{
    // Linear search over the loaded rows. Returns the first row whose field text matches, or -1 if
    // none does. Tests pass the result straight to `setCurrentRecord`.
    const db::RowSet &rs = m_masa->grdSiparisKontrol->rowSet();
    for (int r = 0; r < rs.rowCount(); ++r)
        if (rs.text(r, alan) == deger)
            return r;
    return -1;
}

void TestOnayMasasi::kilitlilerGelmesin()
{
    Grid *grid = m_masa->grdSiparisKontrol;
    // All three boxes start checked.
    QVERIFY(m_masa->chkKilit->isChecked() && m_masa->chkSes->isChecked() && m_masa->chkMesaj->isChecked());
    QCOMPARE(m_masa->chkKilit->text(), s("Kilitliler Gelmesin"));
    m_masa->btnYenile->click();
    // Waiting means approval 'H' or 'X'. With "Kilitliler Gelmesin" checked, only the unlocked
    // ones are expected.
    const int bekleyen =
        m_ortam->deger(s("select count(*) from tb_siparis where onaylanmis in ('H','X') and kilitli='H'")).toInt();
    QCOMPARE(grid->rowCount(), bekleyen);
    QCOMPARE(kayitBul(s("kilitli"), s("E")), -1);
    QVERIFY(!grid->isColumnVisible(s("grdv_Sebep")));

    m_masa->chkKilit->setChecked(false);
    m_masa->btnYenile->click();
    // The reference database holds exactly two locked waiting orders.
    QCOMPARE(grid->rowCount(), bekleyen + 2);
    const int kilitli = kayitBul(s("kilitli"), s("E"));
    QVERIFY(kilitli >= 0);
    // the lock shows as an icon with its reason as the hint; a free order has no hint
    QCOMPARE(grid->column(s("grdv_Kilit"))->kind, GridColumn::Kind::Icon);
    QCOMPARE(grid->hint(kilitli, s("grdv_Kilit")), s("Ödeme teyidi bekleniyor."));
    QCOMPARE(grid->hint(kayitBul(s("kilitli"), s("H")), s("grdv_Kilit")), QString());
    // the state shows by its caption
    const int hatali = kayitBul(s("ONAYLANMIS"), s("X"));
    QCOMPARE(grid->model()->displayText(hatali, grid->model()->columnIndex(s("grdv_IslemDurumu"))),
             s("Hata Aktarılamadı"));
    QCOMPARE(grid->model()->displayText(kilitli, grid->model()->columnIndex(s("grdv_IslemDurumu"))), s("Beklemede"));
    // the footer counts the orders and sums their amounts
    QCOMPARE(grid->footerValue(s("grdv_SiparisNo")).toLongLong(), qint64(bekleyen + 2));
    // Compared with a tolerance because both sides are floating-point sums.
    QVERIFY(std::abs(grid->footerValue(s("grdv_Tutar")).toDouble() -
                     m_ortam->deger(s("select sum(genel_toplam) from tb_siparis where onaylanmis in ('H','X')"))
                         .toDouble()) < 0.001);
}

// `aktif` is the application's focus, and `sayfa` and `icSayfa` are the main and inner page shown.
// `ses` and `mesaj` are the checkboxes, while `calar` and `uyarir` are the expected sound and
// desktop alert. Only the row that is active and on the desk's approval page gets neither. Turning
// a checkbox off silences just its own kind.
void TestOnayMasasi::yeniSiparisUyarisi_data()
{
    QTest::addColumn<bool>("aktif");
    QTest::addColumn<QString>("sayfa");
    QTest::addColumn<QString>("icSayfa");
    QTest::addColumn<bool>("ses");
    QTest::addColumn<bool>("mesaj");
    QTest::addColumn<bool>("calar");
    QTest::addColumn<bool>("uyarir");
    const QString destek = s("tabSatisDestek");
    const QString onay = icsayfa::SiparisOnay;
    QTest::newRow("in the background, looking at the desk") << false << destek << onay << true << true << true << true;
    QTest::newRow("looking at the desk") << true << destek << onay << true << true << false << false;
    QTest::newRow("on another page") << true << s("tabArama") << onay << true << true << true << true;
    QTest::newRow("on another page of the desk") << true << destek << s("tabDiger") << true << true << true << true;
    QTest::newRow("sound off") << false << destek << onay << false << true << false << true;
    QTest::newRow("message off") << false << destek << onay << true << false << true << false;
}

void TestOnayMasasi::yeniSiparisUyarisi()
{
    QFETCH(bool, aktif);
    QFETCH(QString, sayfa);
    QFETCH(QString, icSayfa);
    QFETCH(bool, ses);
    QFETCH(bool, mesaj);
    QFETCH(bool, calar);
    QFETCH(bool, uyarir);
    // three orders wait
    m_ortam->calistir(s("update tb_siparis set onaylanmis='E' where siparis_no not in (select siparis_no from "
                        "tb_siparis where onaylanmis='H' and kilitli='H' order by siparis_no limit 3)"));
    // Needed by the row that shows another inner page of the desk.
    m_alan->sayfaEkle(s("tabDiger"), s("Diğer"), new DigerSayfa);
    m_ortam->cerceve.sayfaGoster(sayfa);
    m_alan->icSayfaGoster(icSayfa);
    m_ortam->context().UygulamaAktif = aktif;
    m_masa->chkSes->setChecked(ses);
    m_masa->chkMesaj->setChecked(mesaj);
    QList<QByteArray> calinan;
    // While `koruma` is in scope, sounds are appended to `calinan` instead of being played.
    uyarisesi::CaliciKorumasi koruma([&calinan](const QByteArray &wav) { calinan << wav; });

    // Called directly, so a single tick is tested with no waiting.
    m_masa->tmrSiparisOnayTimer();
    QCOMPARE(m_masa->grdSiparisKontrol->rowCount(), 3);
    QCOMPARE(calinan, calar ? QList<QByteArray>{QByteArrayLiteral("RIFF-ses")} : QList<QByteArray>{});
    const QList<MasaustuUyarisi *> uyarilar = MasaustuUyarisi::acikUyarilar();
    QCOMPARE(uyarilar.size(), uyarir ? 1 : 0);
    // The third shown row, mapped to its record. The alert names that record's customer, and its
    // title carries the count 3.
    const int son = m_masa->grdSiparisKontrol->model()->recordOfRow(2);
    if (uyarir) {
        const db::RowSet &rs = m_masa->grdSiparisKontrol->rowSet();
        QCOMPARE(uyarilar.first()->baslik(), s("Uyari (3)"));
        QCOMPARE(uyarilar.first()->metin(), rs.text(son, s("cari_kodu")) + s(" ") + rs.text(son, s("cari_isim")));
    }
    // a notification moves the focus to the last order
    if (calar || uyarir)
        QCOMPARE(m_masa->grdSiparisKontrol->currentRecord(), son);
}

void TestOnayMasasi::uyariTiklanincaMasaAcilir()
{
    // Neither the desk's main page nor its inner page is shown, so the tick raises an alert.
    auto *diger = new DigerSayfa;
    m_alan->sayfaEkle(s("tabDiger"), s("Diğer"), diger);
    m_alan->icSayfaGoster(s("tabDiger"));
    m_ortam->cerceve.sayfaGoster(s("tabArama"));
    uyarisesi::CaliciKorumasi sessiz([](const QByteArray &) {});
    m_masa->tmrSiparisOnayTimer();
    QCOMPARE(MasaustuUyarisi::acikUyarilar().size(), 1);
    // The QPointer turns null once the alert deletes itself, which `QTRY_VERIFY` waits for.
    QPointer<MasaustuUyarisi> uyari = MasaustuUyarisi::acikUyarilar().first();
    // Drops the page changes made while setting up, so only the click's calls are compared.
    m_ortam->cerceve.cagrilar.clear();
    QTest::mouseClick(uyari, Qt::LeftButton);
    QCOMPARE(m_ortam->cerceve.cagrilar, QStringList{s("sayfaGoster:tabSatisDestek")});
    QCOMPARE(m_alan->gosterilenIcSayfa(), icsayfa::SiparisOnay);
    QTRY_VERIFY(uyari.isNull());
    // looking at the desk now: the next tick says nothing
    m_ortam->context().UygulamaAktif = true;
    m_masa->tmrSiparisOnayTimer();
    QCOMPARE(MasaustuUyarisi::acikUyarilar().size(), 0);
}

void TestOnayMasasi::yenilemeHatasiSessizSonrakiCalisir()
{
    // Both recorders catch anything the failing reloads might report.
    testsupport::SinirKaydi hatalar;
    MessageRecorder mesajlar;
    uyarisesi::CaliciKorumasi sessiz([](const QByteArray &) {});
    m_ortam->context().UygulamaAktif = true;
    m_ortam->cerceve.sayfaGoster(s("tabSatisDestek"));
    m_masa->tmrSiparisOnayTimer();
    const int once = m_masa->grdSiparisKontrol->rowCount();
    QVERIFY(once > 0);
    const QString govde =
        m_ortam->deger(s("select body from sys_procedures where name='ap_BekleyenSiparis'")).toString();
    // Each reload now fails inside the procedure; the saved body is put back later.
    m_ortam->calistir(s("update sys_procedures set body='RAISE ''bağlantı koptu''' where name='ap_BekleyenSiparis'"));
    // Unlocking everything means a working reload shows the two formerly locked orders as well:
    // `once + 2`.
    m_ortam->calistir(s("update tb_siparis set kilitli='H'"));
    // Both the timer and the button fail; the grid keeps its previous rows and nothing is
    // reported.
    m_masa->tmrSiparisOnayTimer();
    m_masa->btnYenile->click();
    QVERIFY(hatalar.mesajlar().isEmpty());
    QVERIFY(mesajlar.messages().isEmpty());
    QCOMPARE(m_masa->grdSiparisKontrol->rowCount(), once);
    m_ortam->calistir(s("update sys_procedures set body=:B where name='ap_BekleyenSiparis'"),
                      {SiparisOrtami::metin("B", govde)});
    m_masa->tmrSiparisOnayTimer();
    QCOMPARE(m_masa->grdSiparisKontrol->rowCount(), once + 2);
}

void TestOnayMasasi::kilitliSiparisAcilmaz()
{
    m_masa->chkKilit->setChecked(false);
    m_masa->btnYenile->click();
    Grid *grid = m_masa->grdSiparisKontrol;
    MessageRecorder mesajlar;
    ModalDriver surucu;
    // The locked record: the desk refuses it with a warning and opens no window.
    grid->setCurrentRecord(kayitBul(s("kilitli"), s("E")));
    m_masa->btnSiparisAc->click();
    QCOMPARE(mesajlar.messages(),
             (QList<MessageRecorder::Message>{{s("Sipariş Kilitlenmiş işlem yapamazsınız..."), MesajDikkat}}));
    QVERIFY(surucu.opened().isEmpty());

    // a free one opens in the order-detail window; the desk reloads afterwards
    const int serbest = kayitBul(s("kilitli"), s("H"));
    const qint64 no = grid->rowSet().integer(serbest, s("siparis_no"));
    grid->setCurrentRecord(serbest);
    qint64 acilan = 0;
    // Handles the next order-detail window. It reads the order number shown, marks the order 'S'
    // so it leaves the waiting list, and rejects the window.
    surucu.once(s("TFrmSiparisDetay"), [&](QDialog &w) {
        acilan = w.findChild<QLineEdit *>(s("edtSipNo"))->text().toLongLong();
        m_ortam->calistir(s("update tb_siparis set onaylanmis='S' where siparis_no=:N"),
                          {SiparisOrtami::sayi("N", no)});
        return int(QDialog::Rejected);
    });
    const int once = grid->rowCount();
    // A double-click opens the order like the button would.
    Q_EMIT grid->cellDoubleClicked(serbest, s("grdv_CariIsim"));
    QCOMPARE(acilan, no);
    // The reload after the window closes drops the order marked 'S'.
    QCOMPARE(grid->rowCount(), once - 1);
}

void TestOnayMasasi::kilitleVeSifresiyleAc()
{
    m_masa->chkKilit->setChecked(false);
    m_masa->btnYenile->click();
    Grid *grid = m_masa->grdSiparisKontrol;
    const int serbest = kayitBul(s("kilitli"), s("H"));
    const qint64 no = grid->rowSet().integer(serbest, s("siparis_no"));
    grid->setCurrentRecord(serbest);
    MessageRecorder mesajlar;
    ModalDriver surucu;
    // Returns 9 for a wrong title or order number and 8 if the check lets the window close without
    // a password. Otherwise it returns the result of pressing "Tamam".
    surucu.once(s("TfrmSiparisKilit"), [&](QDialog &w) {
        auto &d = static_cast<TfrmSiparisKilit &>(w);
        if (w.windowTitle() != s("Sipariş Kilitle") || d.edtSiparisNo->text() != QString::number(no))
            return 9;
        // without a password it stays open
        if (d.FormCloseQuery())
            return 8;
        d.edtSifre->setText(s("kilit-77"));
        d.mmSebep->setPlainText(s("Çek bekleniyor"));
        return clickButton(w, s("btnTamam"));
    });
    // On an unlocked order the button opens the lock window titled "Sipariş Kilitle".
    m_masa->btnKilitle->click();
    QCOMPARE(mesajlar.texts(), QStringList{s("Sipariş İşleme Kilitlenmiştir..")});
    const int kilitli = kayitBul(s("siparis_no"), QString::number(no));
    QCOMPARE(grid->rowSet().text(kilitli, s("kilitli")), s("E"));
    QCOMPARE(grid->hint(kilitli, s("grdv_Kilit")), s("Çek bekleniyor"));

    grid->setCurrentRecord(kilitli);
    mesajlar.clear();
    // On the now locked order, the same button opens "Sipariş Kilit Aç" with the saved reason. A
    // wrong password is tried first, then the one set above.
    surucu.once(s("TfrmSiparisKilit"), [&](QDialog &w) {
        auto &d = static_cast<TfrmSiparisKilit &>(w);
        if (w.windowTitle() != s("Sipariş Kilit Aç") || d.mmSebep->toPlainText() != s("Çek bekleniyor"))
            return 9;
        d.edtSifre->setText(s("kilit-78"));
        if (d.FormCloseQuery())
            return 8;
        d.edtSifre->setText(s("kilit-77"));
        return clickButton(w, s("btnTamam"));
    });
    m_masa->btnKilitle->click();
    // The wrong password is reported and the window stays open; the right one unlocks the order.
    QCOMPARE(mesajlar.texts(), (QStringList{s("Girdiğiniz şifre hatalı"), s("Sipariş Kilidi Açılmıştır..")}));
    QCOMPARE(grid->rowSet().text(kayitBul(s("siparis_no"), QString::number(no)), s("kilitli")), s("H"));
    // Both queued handlers were used, so each press opened exactly one window.
    QCOMPARE(surucu.pendingOnce(), 0);
}

// An order without a lock mark (NULL) is titled as locked but has no password to match: "Tamam"
// locks it anew instead of leaving it for ever neither lockable nor openable.
void TestOnayMasasi::isaretsizSiparisKilitlenir()
{
    // The lowest unlocked waiting order loses both its lock mark and its password.
    const qint64 no =
        m_ortam->deger(s("select min(siparis_no) from tb_siparis where onaylanmis='H' and kilitli='H'")).toLongLong();
    m_ortam->calistir(s("update tb_siparis set kilitli=NULL, kilit_sifre=NULL where siparis_no=") +
                      QString::number(no));
    m_masa->chkKilit->setChecked(false);
    m_masa->btnYenile->click();
    Grid *grid = m_masa->grdSiparisKontrol;
    grid->setCurrentRecord(kayitBul(s("siparis_no"), QString::number(no)));
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(s("TfrmSiparisKilit"), [&](QDialog &w) {
        auto &d = static_cast<TfrmSiparisKilit &>(w);
        if (w.windowTitle() != s("Sipariş Kilit Aç"))
            return 9;
        d.edtSifre->setText(s("yeni-sifre"));
        return clickButton(w, s("btnTamam"));
    });
    m_masa->btnKilitle->click();
    // The handler ran, so the window did open with the "Kilit Aç" title.
    QCOMPARE(surucu.pendingOnce(), 0);
    QCOMPARE(mesajlar.texts(), QStringList{s("Sipariş İşleme Kilitlenmiştir..")});
    QCOMPARE(grid->rowSet().text(kayitBul(s("siparis_no"), QString::number(no)), s("kilitli")), s("E"));
}

void TestOnayMasasi::hataGoster()
{
    m_masa->btnYenile->click();
    Grid *grid = m_masa->grdSiparisKontrol;
    // On an 'H' order the action calls nothing.
    grid->setCurrentRecord(kayitBul(s("ONAYLANMIS"), s("H")));
    m_masa->HataGster1->trigger();
    QVERIFY(m_ortam->hata.cagrilar.isEmpty());
    const int hatali = kayitBul(s("ONAYLANMIS"), s("X"));
    grid->setCurrentRecord(hatali);
    m_masa->HataGster1->trigger();
    // In the `KayitSiparisHata` format "number:error", with the error text stored on the 'X'
    // order.
    QCOMPARE(m_ortam->hata.cagrilar, QStringList{QString::number(grid->rowSet().integer(hatali, s("siparis_no"))) +
                                                 s(":ERP aktarımı başarısız: cari hesap kilitli (kod 1042).")});
    QCOMPARE(m_masa->HataGster1->text(), s("Hata  Göster"));
}

void TestOnayMasasi::digerModullerSayfaEkler()
{
    // The desk as other modules reach it through the `SatisDestekHizmeti` service.
    CalismaAlaniHizmetiUygulamasi<SatisDestekHizmeti> hizmet(*m_alan);
    auto *diger = new DigerSayfa;
    hizmet.sayfaEkle(s("tabKritikStok"), s("Kritik Stok"), diger);
    QTabWidget *sekmeler = m_alan->findChild<QTabWidget *>(s("pgcSatisDestek"));
    // The approval page plus the added one.
    QCOMPARE(sekmeler->count(), 2);
    QCOMPARE(sekmeler->tabText(1), s("Kritik Stok"));
    QCOMPARE(diger->objectName(), s("tabKritikStok"));
    // told when it becomes the current page while the desk shows, not otherwise
    m_ortam->cerceve.sayfaGoster(s("tabArama"));
    hizmet.icSayfaGoster(s("tabKritikStok"));
    QCOMPARE(diger->gosterildi, 0);
    QCOMPARE(hizmet.gosterilenIcSayfa(), s("tabKritikStok"));
    // Switching back first, so the next call is a real change of inner page.
    hizmet.icSayfaGoster(icsayfa::SiparisOnay);
    m_ortam->cerceve.sayfaGoster(s("tabSatisDestek"));
    hizmet.icSayfaGoster(s("tabKritikStok"));
    QCOMPARE(diger->gosterildi, 1);
    // Showing the area again notifies its current inner page once more.
    m_alan->sayfaGosterildi();
    QCOMPARE(diger->gosterildi, 2);
    // after login the desk opens on "Sipariş Onay" without loading anything yet
    m_alan->ekranAyarlariUygula();
    QCOMPARE(hizmet.gosterilenIcSayfa(), icsayfa::SiparisOnay);
    QCOMPARE(m_masa->grdSiparisKontrol->rowCount(), 0);
}

QTEST_MAIN(TestOnayMasasi)
#include "tst_onaymasasi.moc"
