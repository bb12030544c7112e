/*
 * Drives the assembled program end to end against a reference company database made by
 * SirketVeritabani. It logs in through the real login dialog, answers each modal dialog with
 * ModalDriver, and captures message boxes with MessageRecorder. Before each test, init fixes the
 * clock and redirects QSettings to a scratch folder. cleanup deletes open desktop alerts, then the
 * frame, the database and the settings folder, in that order. Each test makes its own database,
 * seeds rows through a separate connection, opens the program with programiAc, and checks both the
 * widgets and the rows the program wrote. Timers are fired by invoking their timeout signal
 * directly.
 */
#include "app/cerceve/hizmet/calismaalani.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "basket/sayikutusu.h"
#include "basket/sepetsayfasi.h"
#include "basket/siparisbilgi.h"
#include "catalogue/baserehberform.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "db/query.h"
#include "orders/onaysayfasi.h"
#include "orders/sepetstokguncel.h"
#include "orders/siparisdetay.h"
#include "orders/siparissayfasi.h"
#include "orders/takippencereleri.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"
#include "widgets/masaustuuyarisi.h"
#include "widgets/uyarisesi.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <cmath>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// Orders through the assembled program on one reference database: a dealer sends an order and
// finds it among his orders waiting for approval; the back office sees it on the approval desk
// after a tick of its timer (with the sound and the desktop alert only while looking elsewhere),
// opens it, changes a line and gives the accounting approval; a locked order does not open. A
// dealer turns an order balance into a cancel request and a basket line, and moves an arrived
// product of his watch list into the basket.

namespace {

// Turns a UTF-8 literal into a QString, which many expected texts need because they contain
// non-ASCII letters.
QString s(const char *text)
{
    return QString::fromUtf8(text);
}

// Runs a query and returns column 0 of its first row as an int. It suits count(*) queries without
// grouping, which yield exactly one row.
int sayi(db::Connection &baglanti, const QString &cumle)
{
    return baglanti.execute(cumle).first().at(0, 0).toInt();
}

} // namespace

// Qt test class whose private slots init and cleanup run around each of the two journey slots. The
// members hold what a test creates, so cleanup can tear it down even after a failed check has
// returned early.
class TestSiparisYolculugu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bayiGonderirMerkezOnaylar();
    void bakiyeIptalIstegiVeTakipListesi();

private:
    // The program as the entry assembles it, logged in (a representative chooses the customer).
    void programiAc(const QString &kullanici, const QString &cari);
    // Fires a named timer of the main frame at once. The timer must be a direct child of the frame
    // and already active, so the check also shows that the frame started it.
    void zamanlayiciCalistir(const char *ad);

    // Scratch folder for the user-scope INI settings, keeping the program's settings out of the
    // user's own folder.
    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
    // Made inside each test slot rather than in init, so the test can change rows before the
    // program opens.
    std::unique_ptr<SirketVeritabani> m_sirket;
    std::unique_ptr<TfrmListeMain> m_frame;
};

void TestSiparisYolculugu::init()
{
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    // Points user-scope INI settings at the scratch folder before any program window is built.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    // A fixed clock, so queries and records that depend on today's date see the same day on every
    // run.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
}

void TestSiparisYolculugu::cleanup()
{
    // Alerts still open after a failed check are deleted here. Otherwise the next test's count of
    // open alerts would include them.
    for (MasaustuUyarisi *uyari : MasaustuUyarisi::acikUyarilar())
        delete uyari;
    // The frame goes before the database whose context it was built on.
    m_frame.reset();
    m_sirket.reset();
    m_ayarKlasoru.reset();
}

void TestSiparisYolculugu::programiAc(const QString &kullanici, const QString &cari)
{
    // The frame is built on the database's context, so m_sirket must exist before this is called.
    AppContext &context = m_sirket->context();
    m_frame = std::make_unique<TfrmListeMain>(context);
    shell::programiKur(*m_frame, shell::programModulleri());
    // Any message box during login fails the check at the end, which lists their texts joined by
    // '|'.
    MessageRecorder mesajlar;
    ModalDriver surucu;
    // Answers are registered before show(). The QTRY_COMPARE below then waits until each one has
    // been used.
    surucu.once(s("TfrmGirisEkrani"), [kullanici](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciKodu"))->setText(kullanici);
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciSifre"))->setText(QString::fromLatin1(companydb::demo::Parola));
        return clickButton(w, s("btnEvet"));
    });
    // A user code starting with 'B' logs in without the customer search. Any other user gets the
    // search form, answered with the given customer code.
    if (!kullanici.startsWith(QLatin1Char('B'))) {
        surucu.once(s("TBaseRehberForm"), [cari](QDialog &w) {
            auto &form = static_cast<TBaseRehberForm &>(w);
            // ReturnField names the form's search box. btnBulClick runs the search before btnEvet
            // confirms.
            findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(cari);
            form.btnBulClick();
            return clickButton(w, s("btnEvet"));
        });
    }
    m_frame->setBaslangicGosterimde(true);
    m_frame->resize(1280, 800);
    m_frame->show();
    QTRY_COMPARE(surucu.pendingOnce(), 0);
    // Login counts as finished once status panel 0 reads "Cari Kodu : " followed by the customer
    // code.
    QTRY_COMPARE(m_frame->durumPaneli(0), s("Cari Kodu : ") + cari);
    QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
}

void TestSiparisYolculugu::zamanlayiciCalistir(const char *ad)
{
    // Only direct children are searched, so a timer with the same name on an inner page is not
    // found.
    QTimer *zamanlayici = m_frame->findChild<QTimer *>(QLatin1String(ad), Qt::FindDirectChildrenOnly);
    QVERIFY(zamanlayici);
    QVERIFY(zamanlayici->isActive());
    // Emitting timeout through a direct connection runs its handlers inside this call. The checks
    // that follow therefore see their effect.
    QVERIFY(QMetaObject::invokeMethod(zamanlayici, "timeout", Qt::DirectConnection));
}

void TestSiparisYolculugu::bayiGonderirMerkezOnaylar()
{
    const QString bayi = QString::fromLatin1(companydb::demo::Bayi);
    // The database is made here, not in init, so its rows can be prepared before the program
    // opens.
    m_sirket = std::make_unique<SirketVeritabani>();
    auto kontrol = m_sirket->baglan();
    // the company asks for the accounting approval; the dealer's basket holds one approved line
    // worth more than the minimum order
    kontrol->execute(s("update tb_ayarlar set MUHASEBEONAY='E', SIPARIS_DEGISIM=1"));
    // The dealer's existing basket lines are set to sp_onay=0; only the line inserted below
    // carries sp_onay=1.
    kontrol->execute(s("update tb_sepet set sp_onay=0 where cari_kodu=:C"),
                     {{s("C"), db::Type::Text, db::Direction::Input, bayi}});
    // Takes the first stock code with a positive list price, no warning, unit divisor 1, and no
    // line yet in the dealer's basket.
    const db::RowSet urun =
        kontrol
            ->execute(s("select STOK_KODU, KDVNETMALIYET from VW_CARIFIYAT where CARI_KOD=:C and LISTE_FIAT > 0 and "
                        "UYARI='' and BR1_PAYDA=1 and STOK_KODU not in (select stok_kodu from tb_sepet where "
                        "cari_kodu=:C) order by STOK_KODU limit 1"),
                      {{s("C"), db::Type::Text, db::Direction::Input, bayi}})
            .first();
    const QString stok = urun.text(0, s("STOK_KODU"));
    // The smallest whole quantity whose KDVNETMALIYET total reaches 600. For a unit cost of 250
    // that is ceil(2.4) = 3.
    const int miktar = int(std::ceil(600.0 / urun.real(0, s("KDVNETMALIYET"))));
    kontrol->execute(s("insert into tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
                       "kayit_id, sp_onay) values (:C, :S, :M, 'H', '', 1, :C, 1)"),
                     {{s("C"), db::Type::Text, db::Direction::Input, bayi},
                      {s("S"), db::Type::Text, db::Direction::Input, stok},
                      {s("M"), db::Type::Real, db::Direction::Input, miktar}});

    // --- The dealer sends the basket and finds the order waiting for approval ---
    programiAc(bayi, bayi);
    // A failed QVERIFY inside programiAc only returns from programiAc. The test therefore checks
    // the failed state and stops here.
    if (QTest::currentTestFailed())
        return;
    findChildOrFail<QToolButton>(m_frame.get(), s("btnSepet"))->click();
    auto *sepet = qobject_cast<TSepetSayfasi *>(m_frame->sayfa(sayfa::Sepet));
    {
        MessageRecorder mesajlar;
        // Every question box is answered yes. The only plain message expected is the saved-order
        // notice.
        mesajlar.answer(true);
        ModalDriver surucu;
        // The order information dialog gets shipping option index 1 before OK.
        surucu.once(s("TfrmSiparisBilgi"), [](QDialog &w) {
            static_cast<TfrmSiparisBilgi &>(w).cmbSevkSekli->setCurrentIndex(1);
            return clickButton(w, s("btnTamam"));
        });
        findChildOrFail<QPushButton>(sepet, s("btnHemenGonder"))->click();
        QCOMPARE(mesajlar.texts(), QStringList{s("Sipariş Başarıyla Kaydedildi")});
    }
    // The highest order number is taken as the one just sent, since nothing else writes orders in
    // between.
    const qint64 no = kontrol->execute(s("select max(siparis_no) from tb_siparis")).first().integer(0, 0);
    findChildOrFail<QToolButton>(m_frame.get(), s("btnSiparis"))->click();
    QCOMPARE(m_frame->gosterilenSayfa(), s("tabSiparis"));
    auto *siparisler = qobject_cast<TSiparisSayfasi *>(m_frame->sayfa(sayfa::Siparis));
    QVERIFY(siparisler);
    // The orders page must open on the waiting-orders tab without being told to.
    QCOMPARE(siparisler->pgcSiparis->currentWidget(), siparisler->tab_bekleyensiparistakibi);
    Grid *bekleyen = siparisler->grdBekleyenSiparis;
    int kayit = -1;
    // Finds the grid row of the new order; kayit stays -1 if the order is absent.
    for (int r = 0; r < bekleyen->rowCount(); ++r)
        if (bekleyen->rowSet().integer(r, s("siparis_no")) == no)
            kayit = r;
    QVERIFY(kayit >= 0);
    bekleyen->setCurrentRecord(kayit);
    // Key_Plus expands the selected master row, after which detailGrid returns the grid of its
    // order lines.
    QTest::keyClick(bekleyen->tableView(), Qt::Key_Plus);
    Grid *satirlar = bekleyen->detailGrid(kayit);
    QVERIFY(satirlar);
    // The order holds exactly one line, with the chosen stock code and quantity.
    QCOMPARE(satirlar->rowCount(), 1);
    const int satir = satirlar->model()->recordOfRow(0);
    QCOMPARE(satirlar->value(satir, s("grdvBekleyenDetayStokKodu")).toString(), stok);
    QCOMPARE(satirlar->value(satir, s("grdvBekleyenDetayMiktar")).toInt(), miktar);
    // The dealer's window is closed before the back office logs in on the same database.
    m_frame.reset();

    // --- The back office: the desk after a tick, the alert only while looking elsewhere ---
    m_sirket->kurulumDegeriYaz(s("GirisModu"), s("0"));
    programiAc(QString::fromLatin1(companydb::demo::MerkezKullanicisi), bayi);
    if (QTest::currentTestFailed())
        return;
    AppContext &context = m_sirket->context();
    // The alert sound must not be empty. Otherwise the later comparison of played sounds could
    // pass on empty data.
    QVERIFY(!context.UyariSesi.isEmpty());
    auto *masa = m_frame->findChild<TSiparisOnaySayfasi *>(icsayfa::SiparisOnay);
    QVERIFY(masa);
    // The desk is empty before the timer's first tick.
    QCOMPARE(masa->grdSiparisKontrol->rowCount(), 0);
    QList<QByteArray> calinan;
    // While the guard lives, each sound handed to the player is collected into calinan.
    uyarisesi::CaliciKorumasi koruma([&calinan](const QByteArray &wav) { calinan << wav; });
    // The search page is in front and the application is marked inactive. In this case the tick
    // must ring and open one alert.
    QCOMPARE(m_frame->gosterilenSayfa(), s("tabArama"));
    context.UygulamaAktif = false;
    zamanlayiciCalistir("tmrSiparisOnay");
    Grid *desk = masa->grdSiparisKontrol;
    int masadaki = -1;
    for (int r = 0; r < desk->rowCount(); ++r)
        if (desk->rowSet().integer(r, s("siparis_no")) == no)
            masadaki = r;
    QVERIFY(masadaki >= 0);
    QCOMPARE(calinan, QList<QByteArray>{context.UyariSesi});
    QCOMPARE(MasaustuUyarisi::acikUyarilar().size(), 1);
    // The alert title carries the number of desk rows; with four orders on the desk it reads
    // "Uyari (4)".
    QCOMPARE(MasaustuUyarisi::acikUyarilar().first()->baslik(), s("Uyari (%1)").arg(desk->rowCount()));
    for (MasaustuUyarisi *uyari : MasaustuUyarisi::acikUyarilar())
        delete uyari;
    // at the desk, with the program in front: nothing
    context.UygulamaAktif = true;
    // The sales support page is shown with the program active, so the second tick finds the user
    // already looking.
    findChildOrFail<QToolButton>(m_frame.get(), s("btnSatisDestek"))->click();
    QCOMPARE(m_frame->gosterilenSayfa(), s("tabSatisDestek"));
    context.UygulamaAktif = true;
    zamanlayiciCalistir("tmrSiparisOnay");
    // Still one sound in total: the second tick neither plays a sound nor opens an alert.
    QCOMPARE(calinan.size(), 1);
    QVERIFY(MasaustuUyarisi::acikUyarilar().isEmpty());

    // --- Opened, a line changed, the accounting approval given ---
    for (int r = 0; r < desk->rowCount(); ++r)
        if (desk->rowSet().integer(r, s("siparis_no")) == no)
            desk->setCurrentRecord(r);
    MessageRecorder mesajlar;
    mesajlar.answer(true);
    ModalDriver surucu;
    // Any unexpected state makes the dialog close with its own code (11 or 12) instead of
    // approving. The approval checks below then fail.
    surucu.once(s("TFrmSiparisDetay"), [&](QDialog &w) {
        auto &detay = static_cast<TFrmSiparisDetay &>(w);
        // The dialog must show the new order and offer the accounting approval button that
        // MUHASEBEONAY='E' turned on.
        if (detay.edtSipNo->text() != QString::number(no) || !detay.btnMuhasebeOnay->isVisibleTo(&w))
            return 11;
        ModalDriver icSurucu;
        // A nested driver answers the line edit dialog opened by the double click, setting the
        // quantity to 3.
        icSurucu.once(s("TfrmSepetStokGuncel"), [](QDialog &g) {
            static_cast<TfrmSepetStokGuncel &>(g).numMiktar->setText(s("3"));
            return clickButton(g, s("btnGuncelle"));
        });
        detay.cxGrid1->setCurrentRecord(0);
        // Double-clicking the quantity cell of the first line opens the stock update dialog.
        Q_EMIT detay.cxGrid1->cellDoubleClicked(0, s("cxGrid1DBTableView1MIKTAR"));
        if (icSurucu.opened() != QStringList{s("TfrmSepetStokGuncel")} || detay.satirlar().real(0, s("miktar")) != 3)
            return 12;
        // The approval asks a confirmation question, which the recorder answers yes.
        return clickButton(w, s("btnMuhasebeOnay"));
    });
    masa->btnSiparisAc->click();
    QCOMPARE(surucu.opened(), QStringList{s("TFrmSiparisDetay")});
    QCOMPARE(mesajlar.questions(),
             QStringList{s("Sipariş Carinin Muhasebe problemi yoksa onaylanacak eminmisiniz...")});
    // The stored order must carry the approval flag, the approving user, and a gross total
    // recomputed for the new quantity.
    const db::RowSet siparis = kontrol
                                   ->execute(s("select muhasebe_onay, onaylayan, brut_toplam from tb_siparis where "
                                               "siparis_no=:N"),
                                             {{s("N"), db::Type::Integer, db::Direction::Input, no}})
                                   .first();
    QCOMPARE(siparis.text(0, s("muhasebe_onay")), s("E"));
    QCOMPARE(siparis.text(0, s("onaylayan")), s("MERKEZ"));
    // The expected gross is the single line's brutfiyat times 3; a price of 40 gives 120.
    const double brut = kontrol
                            ->execute(s("select brutfiyat * 3 from tb_siparisdetay where siparis_no=:N"),
                                      {{s("N"), db::Type::Integer, db::Direction::Input, no}})
                            .first()
                            .real(0, 0);
    // Compared within a tolerance because both values are floating-point.
    QVERIFY(std::abs(siparis.real(0, s("brut_toplam")) - brut) < 1e-6);

    // --- A locked order does not open ---
    mesajlar.clear();
    // With chkKilit cleared and the desk refreshed, a locked row must be present. The last row
    // with kilitli 'E' is selected.
    masa->chkKilit->setChecked(false);
    masa->btnYenile->click();
    for (int r = 0; r < desk->rowCount(); ++r)
        if (desk->rowSet().text(r, s("kilitli")) == QLatin1String("E"))
            desk->setCurrentRecord(r);
    QCOMPARE(desk->rowSet().text(desk->currentRecord(), s("kilitli")), s("E"));
    // Only the locked message appears; the count of opened dialogs stays at the one detail dialog
    // from before.
    masa->btnSiparisAc->click();
    QCOMPARE(mesajlar.texts(), QStringList{s("Sipariş Kilitlenmiş işlem yapamazsınız...")});
    QCOMPARE(surucu.opened().size(), 1);
}

void TestSiparisYolculugu::bakiyeIptalIstegiVeTakipListesi()
{
    const QString bayi = QString::fromLatin1(companydb::demo::Bayi);
    // A fresh database whose demo data must give the dealer order balances and two watch-list
    // products.
    m_sirket = std::make_unique<SirketVeritabani>();
    auto kontrol = m_sirket->baglan();
    programiAc(bayi, bayi);
    if (QTest::currentTestFailed())
        return;
    findChildOrFail<QToolButton>(m_frame.get(), s("btnSiparis"))->click();
    auto *siparisler = qobject_cast<TSiparisSayfasi *>(m_frame->sayfa(sayfa::Siparis));
    // The balance tab is chosen by hand, unlike the waiting-orders tab that opens by default.
    siparisler->pgcSiparis->setCurrentWidget(siparisler->tab_SiparisBakiye);
    Grid *bakiyeler = siparisler->grdSiparisBakiye;
    QVERIFY(bakiyeler->rowCount() > 0);
    bakiyeler->setCurrentRecord(0);
    // The first balance row's stock code and remaining quantity are kept to find the basket line
    // made from it.
    const QString stok = bakiyeler->rowSet().text(0, s("stok_kodu"));
    const double kalan = bakiyeler->rowSet().real(0, s("KALANMIK"));
    {
        MessageRecorder mesajlar;
        mesajlar.answer(true);
        // The action's question is answered yes. It must then show exactly one message starting
        // with the balance's stock code.
        siparisler->SepeteekleSipariptalKayddaoluturur1->trigger();
        QCOMPARE(mesajlar.messages().size(), 1);
        QVERIFY(mesajlar.last().text.startsWith(s("Sipariş Bakiyesi ") + stok));
    }
    // Exactly one IPTAL row with durum 'A' must exist for B0001 afterwards.
    QCOMPARE(sayi(*kontrol, s("select count(*) from tb_siparisbakiyeislem where cari_kod='B0001' and islem='IPTAL' "
                              "and durum='A'")),
             1);
    findChildOrFail<QToolButton>(m_frame.get(), s("btnSepet"))->click();
    auto *sepet = qobject_cast<TSepetSayfasi *>(m_frame->sayfa(sayfa::Sepet));
    bool sepette = false;
    // The basket must hold a line with the same stock code and the whole remaining quantity.
    for (int r = 0; r < sepet->GridSepet->rowCount(); ++r)
        sepette = sepette || (sepet->GridSepet->rowSet().text(r, s("stok_kodu")) == stok &&
                              sepet->GridSepet->rowSet().real(r, s("miktar")) == kalan);
    QVERIFY(sepette);

    // "Takip Listesi Denetle": the arrived products, one of them moved into the basket
    const int sepetOnce = sayi(*kontrol, s("select count(*) from tb_sepet where cari_kodu='B0001'"));
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(s("TfrmTakipListesi"), [](QDialog &w) {
        auto &p = static_cast<TfrmTakipListesi &>(w);
        // The dialog must list two products; otherwise it closes with code 5 and the counts below
        // fail.
        if (p.grdTakip->rowCount() != 2)
            return 5;
        RowSetModel *model = p.grdTakip->model();
        // Ticks the approval box of the first row only, by setting its check state through the
        // model.
        model->setData(model->index(0, model->columnIndex(s("grdTakipViewOnay"))), Qt::Checked, Qt::CheckStateRole);
        return clickButton(w, s("btnEvet"));
    });
    findChildOrFail<QToolButton>(m_frame.get(), s("btnTakipDenetle"))->click();
    QCOMPARE(surucu.pendingOnce(), 0);
    QCOMPARE(mesajlar.texts(), QStringList{s("Takip listesindeki ürünler sepete eklendi...")});
    // One basket line more, while both watch-list rows of B0001 remain.
    QCOMPARE(sayi(*kontrol, s("select count(*) from tb_sepet where cari_kodu='B0001'")), sepetOnce + 1);
    QCOMPARE(sayi(*kontrol, s("select count(*) from tb_stoktakiplistesi where CARI_KODU='B0001'")), 2);
    // the hourly check finds the one arrival left
    surucu.once(s("TfrmTakipListesi"), [](QDialog &w) {
        return static_cast<TfrmTakipListesi &>(w).grdTakip->rowCount() == 1 ? clickButton(w, s("btnHayir")) : 5;
    });
    zamanlayiciCalistir("tmrTakipListesi");
    // Two dialogs in all: the one from the button and the one from the timer.
    QCOMPARE(surucu.opened().size(), 2);
}

QTEST_MAIN(TestSiparisYolculugu)
#include "tst_siparisyolculugu.moc"
