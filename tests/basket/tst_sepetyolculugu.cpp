#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/settingsrow.h"
#include "app/core/user.h"
#include "app/shell/altsistemler.h"
#include "app/shell/listemain.h"
#include "basket/radyogrubu.h"
#include "basket/sayikutusu.h"
#include "basket/sepetsayfasi.h"
#include "basket/siparisbilgi.h"
#include "basket/siparisekle.h"
#include "db/clock.h"
#include "db/query.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// The whole way from a product to an order in the assembled program, on a fresh reference
// database with the demo company's settings row: a dealer, and a representative working for a
// chosen customer, put a product into the basket through the frame's one way into the dialog,
// approve it on the basket page and send the order, which then waits for approval in tb_siparis.

namespace {

// A product the customer may order without a warning, an open order or a case proposal, and the
// quantity that brings the order over the minimum order amount (500 TL).
struct Secim
{
    QString stok;
    int miktar = 0;
};

Secim urunSec(db::Connection &baglanti, const QString &cari)
{
    db::Query q(
        baglanti,
        QStringLiteral("select STOK_KODU, KDVNETMALIYET from VW_CARIFIYAT where CARI_KOD = :C and LISTE_FIAT > 0 "
                       "and UYARI = '' and BR1_PAYDA = 1 and BR2_PAYDA = 1 "
                       "and STOK_KODU not in (select stok_kodu from tb_sepet where cari_kodu = :C) "
                       "and STOK_KODU not in (select STOK_KODU from TBLSIPATRA) "
                       "and STOK_KODU not in (select stok_kodu from tb_siparisdetay) "
                       "order by STOK_KODU limit 1"));
    q.bindText(QStringLiteral("C"), cari);
    const db::RowSet &rs = q.open();
    Secim s;
    s.stok = rs.text(0, QStringLiteral("STOK_KODU"));
    s.miktar = int(std::ceil(600.0 / rs.real(0, QStringLiteral("KDVNETMALIYET"))));
    return s;
}

} // namespace

class TestSepetYolculugu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bayiUrundenSipariseGider();
    void plasiyerSecilenMusteriIcinSiparisGonderir();

private:
    // The program as the entry assembles it, after the login and the settings row.
    void programiKur();
    // The frame's one way into the add-to-basket dialog, the quantity typed and Enter pressed.
    void sepeteKoy(const Secim &secim);
    // The basket page: every line cleared, then only the new one ticked.
    void yalnizYeniSatiriOnayla(const QString &stok);
    // "Sipariş Gönder" with the branch question answered and the first shipping type chosen.
    void siparisGonder(MessageRecorder &mesajlar);

    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
    std::unique_ptr<SirketVeritabani> m_sirket;
    std::unique_ptr<TfrmListeMain> m_frame;
    TSepetSayfasi *m_sepet = nullptr;
};

void TestSepetYolculugu::init()
{
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
}

void TestSepetYolculugu::cleanup()
{
    m_frame.reset();
    m_sirket.reset();
    m_ayarKlasoru.reset();
}

void TestSepetYolculugu::programiKur()
{
    AppContext &context = m_sirket->context();
    QVERIFY(AyarlariYukle(context.dataModul().dbSirket(), context.properties(), context.ayar()));
    m_frame = std::make_unique<TfrmListeMain>(context);
    m_frame->setBaslangicGosterimde(false);
    shell::altsistemleriKur(*m_frame, context);
    m_frame->resize(1280, 800);
    m_frame->show();
    m_sepet = qobject_cast<TSepetSayfasi *>(m_frame->sayfa(QStringLiteral("tabSepet")));
    QVERIFY(m_sepet);
    m_frame->altsistemler().sepet->sevkiyatYerleriniYukle();
}

void TestSepetYolculugu::sepeteKoy(const Secim &secim)
{
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [&secim](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        d.numMiktar->clear();
        QTest::keyClicks(d.numMiktar, QString::number(secim.miktar));
        QTest::keyClick(d.numMiktar, Qt::Key_Return);
        return d.result();
    });
    m_frame->SiparisEkleAc(secim.stok, QStringLiteral("liste"));
    QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmSiparisEkle")});
}

void TestSepetYolculugu::yalnizYeniSatiriOnayla(const QString &stok)
{
    m_frame->sayfaGoster(QStringLiteral("tabSepet"));
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabSepet"));
    auto *tumu = findChildOrFail<QCheckBox>(m_sepet, QStringLiteral("chkSepetOnay"));
    tumu->click();
    QCOMPARE(m_sepet->numGenelToplam->value(), 0.0);
    Grid *grid = findChildOrFail<Grid>(m_sepet, QStringLiteral("GridSepet"));
    int kayit = -1;
    for (int i = 0; i < grid->rowCount(); ++i) {
        if (grid->rowSet().text(i, QStringLiteral("stok_kodu")) == stok)
            kayit = i;
    }
    QVERIFY(kayit >= 0);
    RowSetModel *model = grid->model();
    QVERIFY(model->setData(model->index(model->rowOfRecord(kayit), model->columnIndex(QStringLiteral("grdv_spt_onay"))),
                           Qt::Checked, Qt::CheckStateRole));
    QVERIFY(m_sepet->numGenelToplam->value() > 500);
}

void TestSepetYolculugu::siparisGonder(MessageRecorder &mesajlar)
{
    mesajlar.answer(true); // "Sipariş İSTANBUL MERKEZ DEPO geçilecek eminmisiniz?"
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmSiparisBilgi"), [](QDialog &w) {
        auto &d = static_cast<TfrmSiparisBilgi &>(w);
        d.cmbSevkSekli->setCurrentIndex(1);
        return clickButton(w, QStringLiteral("btnTamam"));
    });
    findChildOrFail<QPushButton>(m_sepet, QStringLiteral("btnHemenGonder"))->click();
    QCOMPARE(mesajlar.questions(), QStringList{QStringLiteral("Sipariş İSTANBUL MERKEZ DEPO geçilecek eminmisiniz?")});
}

void TestSepetYolculugu::bayiUrundenSipariseGider()
{
    m_sirket = std::make_unique<SirketVeritabani>(SirketVeritabani::Kurulum::Bayi);
    QVERIFY(m_sirket->girisYap(QStringLiteral("B0001"), QStringLiteral("1234")));
    AppContext &context = m_sirket->context();
    context.dataModul().YetkiYukle(QStringLiteral("B0001"), 1); // the dealer's rights, as the start-up loads them
    programiKur();
    auto kontrol = m_sirket->baglan();
    const Secim secim = urunSec(*kontrol, QStringLiteral("B0001"));
    QVERIFY(!secim.stok.isEmpty());
    const int satirlarOnce = kontrol->execute(QStringLiteral("select count(*) from tb_sepet where cari_kodu = 'B0001'"))
                                 .first()
                                 .at(0, 0)
                                 .toInt();

    sepeteKoy(secim);
    yalnizYeniSatiriOnayla(secim.stok);
    const double genelToplam = m_sepet->numGenelToplam->value();

    MessageRecorder mesajlar;
    siparisGonder(mesajlar);
    QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("Sipariş Başarıyla Kaydedildi")});

    const db::RowSet siparis =
        kontrol
            ->execute(
                QStringLiteral("select * from tb_siparis where siparis_no = (select max(siparis_no) from tb_siparis)"))
            .first();
    QCOMPARE(siparis.text(0, QStringLiteral("cari_kodu")), QStringLiteral("B0001"));
    QCOMPARE(siparis.text(0, QStringLiteral("onaylanmis")), QStringLiteral("H"));
    QCOMPARE(siparis.text(0, QStringLiteral("plasiyermi")), QStringLiteral("H"));
    QCOMPARE(siparis.text(0, QStringLiteral("SEVKTIPI")), QStringLiteral("BVAR")); // balance tracking is on
    QCOMPARE(siparis.text(0, QStringLiteral("SUBE_KODU")), QStringLiteral("0"));
    QCOMPARE(siparis.real(0, QStringLiteral("genel_toplam")), genelToplam);
    const db::RowSet satirlar =
        kontrol
            ->execute(QStringLiteral("select * from tb_siparisdetay where siparis_no = :N"),
                      {{QStringLiteral("N"), db::Type::Integer, db::Direction::Input, siparis.at(0, 0)}})
            .first();
    QCOMPARE(satirlar.rowCount(), 1);
    QCOMPARE(satirlar.text(0, QStringLiteral("stok_kodu")), secim.stok);
    QCOMPARE(satirlar.real(0, QStringLiteral("miktar")), double(secim.miktar));
    // the other lines, now unapproved, stay in the basket
    QCOMPARE(kontrol->execute(QStringLiteral("select count(*) from tb_sepet where cari_kodu = 'B0001'"))
                 .first()
                 .at(0, 0)
                 .toInt(),
             satirlarOnce);
    QCOMPARE(m_sepet->GridSepet->rowCount(), satirlarOnce);
}

void TestSepetYolculugu::plasiyerSecilenMusteriIcinSiparisGonderir()
{
    m_sirket = std::make_unique<SirketVeritabani>(SirketVeritabani::Kurulum::Plasiyer);
    QVERIFY(m_sirket->girisYap(QStringLiteral("P01"), QStringLiteral("1234")));
    AppContext &context = m_sirket->context();
    programiKur();
    // the representative chooses the customer he works for
    MusteriYukle(context, QStringLiteral("B0002"), 1);
    QCOMPARE(context.user().CariKodu, QStringLiteral("B0002"));
    auto kontrol = m_sirket->baglan();
    const Secim secim = urunSec(*kontrol, QStringLiteral("B0002"));
    sepeteKoy(secim);

    // his own lines only: the dealer's line of the shared basket stays out of the order
    m_frame->sayfaGoster(QStringLiteral("tabSepet"));
    m_sepet->rdoSepet->dugme(0)->click();
    const int kendiSatirlari = m_sepet->GridSepet->rowCount();
    QVERIFY(kendiSatirlari >= 2);
    const double genelToplam = m_sepet->numGenelToplam->value();
    const int digerleri =
        kontrol->execute(QStringLiteral("select count(*) from tb_sepet where cari_kodu = 'B0002' and plasiyermi = 'H'"))
            .first()
            .at(0, 0)
            .toInt();
    QVERIFY(digerleri > 0);

    MessageRecorder mesajlar;
    siparisGonder(mesajlar);
    QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("Sipariş Başarıyla Kaydedildi")});
    const db::RowSet siparis =
        kontrol
            ->execute(
                QStringLiteral("select * from tb_siparis where siparis_no = (select max(siparis_no) from tb_siparis)"))
            .first();
    QCOMPARE(siparis.text(0, QStringLiteral("cari_kodu")), QStringLiteral("B0002"));
    QCOMPARE(siparis.text(0, QStringLiteral("plasiyermi")), QStringLiteral("E"));
    QCOMPARE(siparis.text(0, QStringLiteral("plasiyer_kodu")), QStringLiteral("P01"));
    QCOMPARE(siparis.text(0, QStringLiteral("gonderen_id")), QStringLiteral("P01"));
    QCOMPARE(siparis.real(0, QStringLiteral("genel_toplam")), genelToplam);
    const int siparisSatiri =
        kontrol
            ->execute(QStringLiteral("select count(*) from tb_siparisdetay where siparis_no = :N"),
                      {{QStringLiteral("N"), db::Type::Integer, db::Direction::Input, siparis.at(0, 0)}})
            .first()
            .at(0, 0)
            .toInt();
    QCOMPARE(siparisSatiri, kendiSatirlari);
    // what is left is the dealer's part of the basket
    QCOMPARE(kontrol->execute(QStringLiteral("select count(*) from tb_sepet where cari_kodu = 'B0002'"))
                 .first()
                 .at(0, 0)
                 .toInt(),
             digerleri);
}

QTEST_MAIN(TestSepetYolculugu)
#include "tst_sepetyolculugu.moc"
