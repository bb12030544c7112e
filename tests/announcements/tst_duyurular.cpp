#include "announcements/webadresi.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "db/connection.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"

#include "widgets/kayanyazi.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// The announcements in the assembled program on a fresh reference database: the demo company's
// banners and footer arrive from their loaders, rotate and open their search or address; the
// scrolling text follows each text's period; the notifications show and are recorded; a slow
// database never holds the window, and closing while a loader waits ends cleanly.

namespace {

QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// Makes the first banner position's page procedure slow: before its rows it counts up to `adim`
// (a query of seconds on the worker's own connection), as a busy server would.
void yavasBannerlar(db::Connection &baglanti, int adim)
{
    const QString govde =
        baglanti.execute(s("select body from sys_procedures where name = 'ap_GetBannerTr'")).first().text(0, 0);
    const QString yavas =
        QString(s("SET @BEKLE = (WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ") +
                QString::number(adim) + s(") SELECT count(*) FROM n);\n") + govde);
    baglanti.execute(s("update sys_procedures set body = :B where name = 'ap_GetBannerTr'"),
                     {{s("B"), db::Type::Text, db::Direction::Input, yavas}});
}

} // namespace

class TestDuyurular : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bannerlarYuklenirVeDoner();
    void bannerCiftTiklamasi();
    void f11FooteriAcipKapar();
    void yavasVeritabaniPencereyiTutmaz();
    void yuklenirkenKapanmaTemizBiter();
    void yuruyenYazi();
    void bildirimlerGosterilirVeKaydedilir();
    void girisBildirimiKaydedilmez();
    void temsilciSohbetAdresi();

private:
    void programiAc(const char *kullanici);
    QLabel *resim(const char *ad) { return findChildOrFail<QLabel>(m_frame.get(), s(ad)); }
    void zamanlayiciCalistir(const char *ad);
    void bannerlarYuklendi();

    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
    std::unique_ptr<SirketVeritabani> m_sirket;
    std::unique_ptr<TfrmListeMain> m_frame;
    QList<QUrl> m_acilanlar;
};

void TestDuyurular::init()
{
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    m_acilanlar.clear();
    duyuruadres::setAcici([this](const QUrl &adres) { m_acilanlar << adres; });
    m_sirket = std::make_unique<SirketVeritabani>();
}

void TestDuyurular::cleanup()
{
    m_frame.reset();
    m_sirket.reset();
    m_ayarKlasoru.reset();
    duyuruadres::setAcici({});
}

void TestDuyurular::programiAc(const char *kullanici)
{
    m_frame = std::make_unique<TfrmListeMain>(m_sirket->context());
    shell::programiKur(*m_frame, shell::programModulleri());
    MessageRecorder mesajlar;
    ModalDriver surucu;
    const QString kod = QString::fromLatin1(kullanici);
    surucu.once(s("TfrmGirisEkrani"), [kod](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciKodu"))->setText(kod);
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciSifre"))->setText(QString::fromLatin1(companydb::demo::Parola));
        return clickButton(w, s("btnEvet"));
    });
    m_frame->setBaslangicGosterimde(true);
    m_frame->resize(1280, 720);
    m_frame->show();
    QTRY_COMPARE(surucu.pendingOnce(), 0);
    QTRY_COMPARE(m_frame->durumPaneli(0), s("Cari Kodu : ") + kod);
    QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
}

void TestDuyurular::zamanlayiciCalistir(const char *ad)
{
    QTimer *zamanlayici = m_frame->findChild<QTimer *>(QLatin1String(ad), Qt::FindDirectChildrenOnly);
    QVERIFY(zamanlayici);
    QVERIFY(QMetaObject::invokeMethod(zamanlayici, "timeout", Qt::DirectConnection));
}

void TestDuyurular::bannerlarYuklendi()
{
    // The three loaders ran at login; their timers run again once their tables are in place.
    for (const char *ad : {"tmrBannerLeft", "tmrBannerRight", "tmrFooter"})
        QTRY_VERIFY_WITH_TIMEOUT(m_frame->zamanlayici(ZamanlayiciAdi{ad})->isActive(), 15000);
}

void TestDuyurular::bannerlarYuklenirVeDoner()
{
    programiAc(companydb::demo::Bayi);
    bannerlarYuklendi();
    QVERIFY(!resim("imgBannerLeft")->pixmap().isNull());
    QVERIFY(!resim("imgBannerRight")->pixmap().isNull());
    QVERIFY(!resim("imgFooter")->pixmap().isNull());
    QVERIFY(findChildOrFail<QWidget>(m_frame.get(), s("pnlBanner"))->isVisible());
    QVERIFY(findChildOrFail<QWidget>(m_frame.get(), s("pnlFooter"))->isVisible());
    // every timer ticks with the banner period of the settings row (18 s)
    QCOMPARE(m_frame->zamanlayici(zamanlayici::BannerLeft)->interval(), 18000);

    // The first position has two valid pictures (the expired one is not read): a tick shows the
    // other, the next one the first again.
    const QImage ilk = resim("imgBannerLeft")->pixmap().toImage();
    zamanlayiciCalistir("tmrBannerLeft");
    const QImage ikinci = resim("imgBannerLeft")->pixmap().toImage();
    QVERIFY(ikinci != ilk);
    zamanlayiciCalistir("tmrBannerLeft");
    QCOMPARE(resim("imgBannerLeft")->pixmap().toImage(), ilk);
    // "İleri" moves both banners, "Geri" stays on the first.
    const QImage sagIlk = resim("imgBannerRight")->pixmap().toImage();
    findChildOrFail<QToolButton>(m_frame.get(), s("btnNext"))->click();
    QCOMPARE(resim("imgBannerLeft")->pixmap().toImage(), ikinci);
    QVERIFY(resim("imgBannerRight")->pixmap().toImage() != sagIlk);
    findChildOrFail<QToolButton>(m_frame.get(), s("btnPrior"))->click();
    findChildOrFail<QToolButton>(m_frame.get(), s("btnPrior"))->click();
    QCOMPARE(resim("imgBannerLeft")->pixmap().toImage(), ilk);
    QCOMPARE(resim("imgBannerRight")->pixmap().toImage(), sagIlk);
}

void TestDuyurular::bannerCiftTiklamasi()
{
    programiAc(companydb::demo::Bayi);
    bannerlarYuklendi();
    auto *hizliArama = findChildOrFail<QLineEdit>(m_frame.get(), s("edtHizliArama"));

    // The second banner's first picture opens the catalogue's campaign page, encoded; the search
    // boxes are emptied after a banner's double click in every case.
    hizliArama->setText(s("FREN"));
    QTest::mouseDClick(resim("imgBannerRight"), Qt::LeftButton);
    QCOMPARE(m_acilanlar, QList<QUrl>{QUrl(s("https://katalog.tevraoto.example/kampanya?ay=mart&dil=tr"))});
    QCOMPARE(hizliArama->text(), QString());
    QVERIFY(m_frame->zamanlayici(zamanlayici::BannerRight)->isActive());

    // The first banner searches its text: the search page shows the result.
    MessageRecorder mesajlar;
    QTest::mouseDClick(resim("imgBannerLeft"), Qt::LeftButton);
    QCOMPARE(m_frame->gosterilenSayfa(), s("tabArama"));
    QCOMPARE(hizliArama->text(), QString());

    // The footer shows its newest picture first: a search, after which the boxes are emptied.
    m_acilanlar.clear();
    QTest::mouseDClick(resim("imgFooter"), Qt::LeftButton);
    QCOMPARE(hizliArama->text(), QString());
    QVERIFY(m_acilanlar.isEmpty());
    // Its next picture's address leaves the search boxes as they are.
    findChildOrFail<QToolButton>(m_frame.get(), s("btnFooterNext"))->click();
    hizliArama->setText(s("AMORTİSÖR"));
    QTest::mouseDClick(resim("imgFooter"), Qt::LeftButton);
    QCOMPARE(m_acilanlar, QList<QUrl>{QUrl(s("https://www.tevraoto.example/iletisim"))});
    QCOMPARE(hizliArama->text(), s("AMORTİSÖR"));
}

void TestDuyurular::f11FooteriAcipKapar()
{
    programiAc(companydb::demo::Bayi);
    bannerlarYuklendi();
    auto *footer = findChildOrFail<QWidget>(m_frame.get(), s("pnlFooter"));
    QVERIFY(footer->isVisible());
    m_frame->eylem(eylem::Footer)->trigger();
    QVERIFY(!footer->isVisible());
    // a new picture of the rotation does not bring it back
    zamanlayiciCalistir("tmrFooter");
    QVERIFY(!footer->isVisible());
    m_frame->eylem(eylem::Footer)->trigger();
    QVERIFY(footer->isVisible());
}

void TestDuyurular::yavasVeritabaniPencereyiTutmaz()
{
    programiAc(companydb::demo::Bayi);
    bannerlarYuklendi();
    QTimer *sol = m_frame->zamanlayici(zamanlayici::BannerLeft);
    m_frame->zamanlayici(zamanlayici::BannerRight)->stop();
    m_frame->zamanlayici(zamanlayici::Footer)->stop();
    auto kontrol = m_sirket->baglan();
    yavasBannerlar(*kontrol, 4000000);

    // The left position reloads (its period reached): its loader's query takes seconds while the
    // window goes on handling events.
    for (int i = 0; i < 1000 && sol->isActive(); ++i)
        zamanlayiciCalistir("tmrBannerLeft");
    QVERIFY(!sol->isActive()); // loading
    int olaylar = 0;
    QTimer sayac;
    connect(&sayac, &QTimer::timeout, this, [&olaylar] { ++olaylar; });
    sayac.start(10);
    QElapsedTimer sure;
    sure.start();
    while (sure.elapsed() < 500 && !sol->isActive())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QVERIFY2(!sol->isActive(), "the slow query ended too soon to tell");
    QVERIFY2(olaylar >= 10, qPrintable(QString::number(olaylar)));

    // Once the query has answered, the loader ends and the position runs again with its pictures.
    QTRY_VERIFY_WITH_TIMEOUT(sol->isActive(), 120000);
    QVERIFY(!resim("imgBannerLeft")->pixmap().isNull());
}

void TestDuyurular::yuklenirkenKapanmaTemizBiter()
{
    programiAc(companydb::demo::Bayi);
    bannerlarYuklendi();
    auto kontrol = m_sirket->baglan();
    yavasBannerlar(*kontrol, 2000000000);
    QTimer *sol = m_frame->zamanlayici(zamanlayici::BannerLeft);
    for (int i = 0; i < 1000 && sol->isActive(); ++i)
        zamanlayiciCalistir("tmrBannerLeft");
    QVERIFY(!sol->isActive());
    QTest::qWait(200); // the loader is in its query
    // The program closes: the loader's query is stopped and its thread waited for.
    QElapsedTimer sure;
    sure.start();
    m_frame.reset();
    QVERIFY2(sure.elapsed() < 30000, qPrintable(QString::number(sure.elapsed())));
}

void TestDuyurular::yuruyenYazi()
{
    programiAc(companydb::demo::Bayi);
    QTimer *t = m_frame->zamanlayici(zamanlayici::YuruyenYazi);
    QVERIFY(t->isActive());
    QCOMPARE(t->interval(), 30000); // the first list comes 30 s after login
    auto *yazi = findChildOrFail<QLabel>(m_frame.get(), s("lblHaber"));
    // B0001 sees the three texts for everybody and its own, each for its own period; the last one
    // stays one period more before the list starts again.
    const QList<std::pair<QString, int>> beklenen = {
        {s("Mart ayı fren balatası kampanyası başladı: seçili ürünlerde %15 indirim!"), 8000},
        {s("Saat 16:00'ya kadar verilen siparişler aynı gün kargoda."), 6000},
        {s("Yeni yağ ve filtre bakım setleri stoklarımızda."), 10000},
        {s("Sayın bayimiz, vadesi gelen ödemeleriniz için temsilcinizle görüşebilirsiniz."), 7000},
        {s("Sayın bayimiz, vadesi gelen ödemeleriniz için temsilcinizle görüşebilirsiniz."), 7000},
        {s("Mart ayı fren balatası kampanyası başladı: seçili ürünlerde %15 indirim!"), 8000},
    };
    for (const auto &[metin, aralik] : beklenen) {
        zamanlayiciCalistir("tmrYuruyenYazi");
        QCOMPARE(yazi->text(), metin);
        QCOMPARE(yazi->toolTip(), metin);
        QCOMPARE(t->interval(), aralik);
        QVERIFY(t->isActive());
    }
    QVERIFY(findChildOrFail<QWidget>(m_frame.get(), s("ledHaber"))->isVisible());
    // The text scrolls at the settings' delay.
    auto *kayan = yazi->findChild<KayanYazi *>();
    QVERIFY(kayan);
    QCOMPARE(m_sirket->context().ayar().YaziHizi, 50);
    QCOMPARE(kayan->gecikme(), 50);
    const int yer = kayan->konum();
    QTRY_VERIFY(kayan->konum() < yer);
}

void TestDuyurular::bildirimlerGosterilirVeKaydedilir()
{
    programiAc(companydb::demo::Bayi);
    auto kontrol = m_sirket->baglan();
    const auto kayitSayisi = [&] {
        return kontrol->execute(s("select count(*) from tb_reklamdetay where musteri_id = 'B0001' and terminal_no = 1"))
            .first()
            .integer(0, 0);
    };
    const qint64 once = kayitSayisi();
    {
        // tmrReklam: the periodic picture notification, at the picture's size, closed by a click.
        ModalDriver surucu;
        QSize boyut;
        surucu.once(s("TfrmBildirim"), [&boyut](QDialog &w) {
            boyut = w.size();
            const bool cercevesiz =
                w.windowFlags().testFlag(Qt::FramelessWindowHint) && w.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            if (!cercevesiz || !findChildOrFail<QLabel>(&w, s("imgResim"))->isVisible())
                return int(QDialog::Accepted);
            QTest::mouseClick(findChildOrFail<QLabel>(&w, s("imgResim")), Qt::LeftButton);
            return w.result();
        });
        zamanlayiciCalistir("tmrReklam");
        QCOMPARE(surucu.pendingOnce(), 0);
        QCOMPARE(boyut, QSize(400, 250));
        QVERIFY(m_frame->zamanlayici(zamanlayici::Reklam)->isActive());
    }
    QCOMPARE(kayitSayisi(), once + 1);
    {
        // shown once: the next tick finds nothing
        ModalDriver surucu;
        zamanlayiciCalistir("tmrReklam");
        QVERIFY(surucu.opened().isEmpty());
    }
    // tmrReklam2: the message queued for this terminal, under the notification title; closing
    // writes the time of showing into its record.
    {
        ModalDriver surucu;
        QString baslik, mesaj;
        surucu.once(s("TfrmBildirim"), [&](QDialog &w) {
            baslik = findChildOrFail<QLabel>(&w, s("lblCompany"))->text();
            mesaj = findChildOrFail<QLabel>(&w, s("lblMesaj"))->text();
            QTest::mouseClick(&w, Qt::LeftButton);
            return w.result();
        });
        zamanlayiciCalistir("tmrReklam2");
        QCOMPARE(surucu.pendingOnce(), 0);
        QCOMPARE(mesaj, s("Sipariş hattımız cumartesi günleri de 09:00-13:00 arası açıktır."));
        QVERIFY(!baslik.isEmpty());
    }
    QCOMPARE(kontrol
                 ->execute(s("select count(*) from tb_reklamdetay d join TB_REKLAM r on r.INCKEYNO = d.reklam_id "
                             "where r.YERI = 'Q' and d.musteri_id = 'B0001' and d.GOSTERIM_ZAMANI is not null"))
                 .first()
                 .integer(0, 0),
             qint64(1));
    {
        ModalDriver surucu;
        zamanlayiciCalistir("tmrReklam2");
        QVERIFY(surucu.opened().isEmpty());
    }
}

void TestDuyurular::girisBildirimiKaydedilmez()
{
    // B0020 has a login notification: it shows right after the login window, and nothing records it.
    m_frame = std::make_unique<TfrmListeMain>(m_sirket->context());
    shell::programiKur(*m_frame, shell::programModulleri());
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(s("TfrmGirisEkrani"), [](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciKodu"))->setText(s("B0020"));
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciSifre"))->setText(QString::fromLatin1(companydb::demo::Parola));
        return clickButton(w, s("btnEvet"));
    });
    QString mesaj;
    surucu.once(s("TfrmBildirim"), [&mesaj](QDialog &w) {
        mesaj = findChildOrFail<QLabel>(&w, s("lblMesaj"))->text();
        QTest::mouseClick(findChildOrFail<QLabel>(&w, s("lblMesaj")), Qt::LeftButton);
        return w.result();
    });
    m_frame->setBaslangicGosterimde(true);
    m_frame->show();
    QTRY_COMPARE(surucu.pendingOnce(), 0);
    QVERIFY(mesaj.startsWith(s("Hoş geldiniz!")));
    QTRY_COMPARE(m_frame->durumPaneli(0), s("Cari Kodu : B0020"));
    auto kontrol = m_sirket->baglan();
    QCOMPARE(
        kontrol->execute(s("select count(*) from tb_reklamdetay where musteri_id = 'B0020'")).first().integer(0, 0),
        qint64(0));
}

void TestDuyurular::temsilciSohbetAdresi()
{
    programiAc(companydb::demo::Bayi);
    auto *cep = findChildOrFail<QLabel>(m_frame.get(), s("lblTemsilciCep"));
    QVERIFY(!cep->text().isEmpty());
    QTest::mouseClick(cep, Qt::LeftButton);
    QCOMPARE(m_acilanlar.size(), 1);
    QString numara = cep->text();
    numara.remove(QLatin1Char(' '));
    QCOMPARE(m_acilanlar.first().toEncoded(),
             QByteArray("https://api.whatsapp.com/send?phone=9") + QUrl::toPercentEncoding(numara));
    // An installation that names its own chat page.
    QVERIFY(IniYaz(m_sirket->context().programDir(), ini::FileName, s("Duyuru"), s("SohbetAdresi"),
                   s("https://sohbet.tevraoto.example/gonder")));
    QTest::mouseClick(cep, Qt::LeftButton);
    QCOMPARE(m_acilanlar.size(), 2);
    QCOMPARE(m_acilanlar.last().toEncoded(),
             QByteArray("https://sohbet.tevraoto.example/gonder?phone=9") + QUrl::toPercentEncoding(numara));
}

QTEST_MAIN(TestDuyurular)
#include "tst_duyurular.moc"
