#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "basket/radyogrubu.h"
#include "basket/sayikutusu.h"
#include "basket/sepetsayfasi.h"
#include "basket/siparisbilgi.h"
#include "basket/siparisekle.h"
#include "catalogue/baserehberform.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "db/query.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <functional>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// The whole way from a part number to an order in the assembled program, on a fresh reference
// database: the user logs in through the login window (a representative then chooses the customer
// he works for in the start-up lookup), searches the part number on the search page, opens the
// add-to-basket dialog with Enter on the result, types a quantity, approves the line on the basket
// page and sends the order, which then waits for approval in tb_siparis with its lines and totals.

namespace {

QString demo(const char *metin)
{
    return QString::fromLatin1(metin);
}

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

int sayi(db::Connection &baglanti, const QString &cumle)
{
    return baglanti.execute(cumle).first().at(0, 0).toInt();
}

} // namespace

class TestSepetYolculugu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bayiParcaNumarasindanSipariseGider();
    void plasiyerSecilenMusteriIcinSiparisGonderir();

private:
    // The program as the entry assembles it, shown: the login window answered, for a
    // representative the customer chosen in the start-up lookup.
    void programiAc(SirketVeritabani::Kurulum kurulum, const QString &kullanici, const QString &cari,
                    const std::function<void(db::Connection &)> &hazirla = {});
    // The part number typed into the quick search, Enter; Enter on its row opens the dialog, where
    // the quantity is typed and Enter pressed.
    void aramadanSepeteKoy(const Secim &secim);
    // The basket page from its toolbar button: every line cleared, then only the new one ticked.
    void yalnizYeniSatiriOnayla(const QString &stok);
    // "Sipariş Gönder" with the branch question answered and the first shipping type chosen.
    void siparisGonder(MessageRecorder &mesajlar);
    db::RowSet sonSiparis(db::Connection &baglanti);

    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
    std::unique_ptr<SirketVeritabani> m_sirket;
    std::unique_ptr<TfrmListeMain> m_frame;
    TSepetSayfasi *m_sepet = nullptr;
    bool m_listeFiyatiBekleniyor = true;
};

void TestSepetYolculugu::init()
{
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    m_listeFiyatiBekleniyor = true;
}

void TestSepetYolculugu::cleanup()
{
    m_frame.reset();
    m_sirket.reset();
    m_ayarKlasoru.reset();
}

void TestSepetYolculugu::programiAc(SirketVeritabani::Kurulum kurulum, const QString &kullanici, const QString &cari,
                                    const std::function<void(db::Connection &)> &hazirla)
{
    m_sirket = std::make_unique<SirketVeritabani>(kurulum);
    if (hazirla)
        hazirla(*m_sirket->baglan());
    AppContext &context = m_sirket->context();
    m_frame = std::make_unique<TfrmListeMain>(context);
    shell::programiKur(*m_frame, shell::programModulleri());
    m_sepet = qobject_cast<TSepetSayfasi *>(m_frame->sayfa(SayfaAdi("tabSepet")));
    QVERIFY(m_sepet);

    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(QStringLiteral("TfrmGirisEkrani"), [kullanici](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciKodu"))->setText(kullanici);
        findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciSifre"))->setText(demo(companydb::demo::Parola));
        return clickButton(w, QStringLiteral("btnEvet"));
    });
    if (kurulum == SirketVeritabani::Kurulum::Plasiyer) {
        surucu.once(QStringLiteral("TBaseRehberForm"), [cari](QDialog &w) {
            auto &form = static_cast<TBaseRehberForm &>(w);
            findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(cari);
            form.btnBulClick();
            return clickButton(w, QStringLiteral("btnEvet"));
        });
    }
    m_frame->setBaslangicGosterimde(true);
    m_frame->resize(1280, 800);
    m_frame->show();
    QTRY_COMPARE(surucu.pendingOnce(), 0);
    QTRY_COMPARE(m_frame->durumPaneli(0), QStringLiteral("Cari Kodu : ") + cari);
    QVERIFY(context.OturumAcik);
    QCOMPARE(context.user().CariKodu, cari);
    QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
}

void TestSepetYolculugu::aramadanSepeteKoy(const Secim &secim)
{
    findChildOrFail<QToolButton>(m_frame.get(), QStringLiteral("btnArama"))->click();
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabArama"));
    auto *hizli = findChildOrFail<QLineEdit>(m_frame.get(), QStringLiteral("edtHizliArama"));
    MessageRecorder mesajlar;
    hizli->setFocus();
    QTest::keyClicks(hizli, secim.stok);
    QTest::keyClick(hizli, Qt::Key_Return);
    auto *grid = findChildOrFail<Grid>(m_frame.get(), QStringLiteral("grdArama"));
    int kayit = -1;
    for (int i = 0; i < grid->rowCount(); ++i) {
        if (grid->rowSet().text(i, QStringLiteral("stok_kodu")) == secim.stok)
            kayit = i;
    }
    QVERIFY2(kayit >= 0, qPrintable(secim.stok));

    ModalDriver surucu;
    bool fiyatlarArama = false;
    surucu.once(QStringLiteral("TfrmSiparisEkle"), [&](QDialog &w) {
        auto &d = static_cast<TfrmSiparisEkle &>(w);
        // the dialog shows the prices the user sees in the search grid
        fiyatlarArama =
            d.edtStokKodu->text() == secim.stok && d.numListeFiat->isVisibleTo(&d) == m_listeFiyatiBekleniyor &&
            d.numNetFiat->isVisibleTo(&d) == grid->isColumnVisible(QStringLiteral("grdAramaViewNetMaliyet")) &&
            d.numListeFiat->isVisibleTo(&d) == grid->isColumnVisible(QStringLiteral("grdAramaViewListeFiyati"));
        d.numMiktar->clear();
        QTest::keyClicks(d.numMiktar, QString::number(secim.miktar));
        QTest::keyClick(d.numMiktar, Qt::Key_Return);
        return d.result();
    });
    grid->setCurrentRecord(kayit);
    grid->tableView()->setFocus();
    QTest::keyClick(grid->tableView(), Qt::Key_Return);
    QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmSiparisEkle")});
    QVERIFY(fiyatlarArama);
    // the grid shows the product in the basket at once, still on the same row
    QCOMPARE(grid->rowSet().text(grid->currentRecord(), QStringLiteral("stok_kodu")), secim.stok);
    QVERIFY(grid->rowSet().text(grid->currentRecord(), QStringLiteral("STOKICON")).contains(QLatin1Char('3')));
}

void TestSepetYolculugu::yalnizYeniSatiriOnayla(const QString &stok)
{
    findChildOrFail<QToolButton>(m_frame.get(), QStringLiteral("btnSepet"))->click();
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabSepet"));
    auto *tumu = findChildOrFail<QCheckBox>(m_sepet, QStringLiteral("chkSepetOnay"));
    if (tumu->checkState() == Qt::PartiallyChecked)
        tumu->click(); // some lines approved: the first click approves all, the next clears all
    tumu->click();
    QCOMPARE(tumu->checkState(), Qt::Unchecked);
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
    QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TfrmSiparisBilgi")});
}

db::RowSet TestSepetYolculugu::sonSiparis(db::Connection &baglanti)
{
    return baglanti
        .execute(QStringLiteral("select * from tb_siparis where siparis_no = (select max(siparis_no) from tb_siparis)"))
        .first();
}

void TestSepetYolculugu::bayiParcaNumarasindanSipariseGider()
{
    const QString bayi = demo(companydb::demo::Bayi);
    m_listeFiyatiBekleniyor = false;
    // the dealer's column layout withholds the list price: the search grid, the dialog and the
    // basket all leave it out
    programiAc(SirketVeritabani::Kurulum::Bayi, bayi, bayi, [&bayi](db::Connection &baglanti) {
        baglanti.execute(QStringLiteral("update TB_CARISABIT set kl_liste_fiyati = 0 where cari_kod = :C"),
                         {{QStringLiteral("C"), db::Type::Text, db::Direction::Input, bayi}});
    });
    if (QTest::currentTestFailed())
        return;
    auto kontrol = m_sirket->baglan();
    const Secim secim = urunSec(*kontrol, bayi);
    QVERIFY(!secim.stok.isEmpty());
    const int satirlarOnce =
        sayi(*kontrol, QStringLiteral("select count(*) from tb_sepet where cari_kodu = '") + bayi + QLatin1Char('\''));

    aramadanSepeteKoy(secim);
    if (QTest::currentTestFailed())
        return;
    yalnizYeniSatiriOnayla(secim.stok);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!m_sepet->GridSepet->isColumnVisible(QStringLiteral("Grdv_Spt_ListeFiyati")));
    QVERIFY(m_sepet->GridSepet->isColumnVisible(QStringLiteral("Grdv_Spt_NetFiyat")));
    const double genelToplam = m_sepet->numGenelToplam->value();
    const double brutTutar = m_sepet->numBrutTutar->value();
    const double iskonto = m_sepet->numIskonto->value();
    const double kdv = m_sepet->numKDV->value();

    MessageRecorder mesajlar;
    siparisGonder(mesajlar);
    QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("Sipariş Başarıyla Kaydedildi")});

    const db::RowSet siparis = sonSiparis(*kontrol);
    QCOMPARE(siparis.text(0, QStringLiteral("cari_kodu")), bayi);
    QCOMPARE(siparis.text(0, QStringLiteral("onaylanmis")), QStringLiteral("H"));
    QCOMPARE(siparis.text(0, QStringLiteral("plasiyermi")), QStringLiteral("H"));
    QCOMPARE(siparis.text(0, QStringLiteral("gonderen_id")), bayi);
    QCOMPARE(siparis.text(0, QStringLiteral("SEVKTIPI")), QStringLiteral("BVAR")); // balance tracking is on
    QCOMPARE(siparis.text(0, QStringLiteral("SUBE_KODU")), QStringLiteral("0"));
    // the totals of the order are those the basket showed for the approved line
    QCOMPARE(siparis.real(0, QStringLiteral("brut_toplam")), brutTutar);
    QCOMPARE(siparis.real(0, QStringLiteral("iskonto")), iskonto);
    QCOMPARE(siparis.real(0, QStringLiteral("kdv")), kdv);
    QCOMPARE(siparis.real(0, QStringLiteral("genel_toplam")), genelToplam);
    const db::RowSet satirlar =
        kontrol
            ->execute(QStringLiteral("select * from tb_siparisdetay where siparis_no = :N"),
                      {{QStringLiteral("N"), db::Type::Integer, db::Direction::Input, siparis.at(0, 0)}})
            .first();
    QCOMPARE(satirlar.rowCount(), 1);
    QCOMPARE(satirlar.text(0, QStringLiteral("stok_kodu")), secim.stok);
    QCOMPARE(satirlar.real(0, QStringLiteral("miktar")), double(secim.miktar));
    // the other lines, now unapproved, stay in the basket, and the page shows them
    QCOMPARE(
        sayi(*kontrol, QStringLiteral("select count(*) from tb_sepet where cari_kodu = '") + bayi + QLatin1Char('\'')),
        satirlarOnce);
    QCOMPARE(m_sepet->GridSepet->rowCount(), satirlarOnce);
    // the ordered product left the basket: the search grid's mark went with it
    auto *aramaGrid = findChildOrFail<Grid>(m_frame.get(), QStringLiteral("grdArama"));
    QCOMPARE(aramaGrid->rowSet().text(aramaGrid->currentRecord(), QStringLiteral("stok_kodu")), secim.stok);
    QVERIFY(
        !aramaGrid->rowSet().text(aramaGrid->currentRecord(), QStringLiteral("STOKICON")).contains(QLatin1Char('3')));
}

void TestSepetYolculugu::plasiyerSecilenMusteriIcinSiparisGonderir()
{
    const QString plasiyer = demo(companydb::demo::Temsilci);
    const QString cari = demo(companydb::demo::AyniCariBayi);
    programiAc(SirketVeritabani::Kurulum::Plasiyer, plasiyer, cari);
    if (QTest::currentTestFailed())
        return;
    auto kontrol = m_sirket->baglan();
    const Secim secim = urunSec(*kontrol, cari);
    QVERIFY(!secim.stok.isEmpty());
    aramadanSepeteKoy(secim);
    if (QTest::currentTestFailed())
        return;

    // his own lines only: the dealer's lines of the shared basket stay out of the order
    findChildOrFail<QToolButton>(m_frame.get(), QStringLiteral("btnSepet"))->click();
    m_sepet->rdoSepet->dugme(0)->click();
    const int kendiSatirlari = m_sepet->GridSepet->rowCount();
    QVERIFY(kendiSatirlari >= 2);
    const double genelToplam = m_sepet->numGenelToplam->value();
    QVERIFY(genelToplam > 0);
    const QString digerleriSorgusu = QStringLiteral("select count(*) from tb_sepet where cari_kodu = '") + cari +
                                     QStringLiteral("' and plasiyermi = 'H'");
    const int digerleri = sayi(*kontrol, digerleriSorgusu);
    QVERIFY(digerleri > 0);

    MessageRecorder mesajlar;
    siparisGonder(mesajlar);
    QCOMPARE(mesajlar.texts(), QStringList{QStringLiteral("Sipariş Başarıyla Kaydedildi")});
    const db::RowSet siparis = sonSiparis(*kontrol);
    QCOMPARE(siparis.text(0, QStringLiteral("cari_kodu")), cari);
    QCOMPARE(siparis.text(0, QStringLiteral("onaylanmis")), QStringLiteral("H"));
    QCOMPARE(siparis.text(0, QStringLiteral("plasiyermi")), QStringLiteral("E"));
    QCOMPARE(siparis.text(0, QStringLiteral("plasiyer_kodu")), plasiyer);
    QCOMPARE(siparis.text(0, QStringLiteral("gonderen_id")), plasiyer);
    QCOMPARE(siparis.real(0, QStringLiteral("genel_toplam")), genelToplam);
    const db::RowSet satirlar =
        kontrol
            ->execute(QStringLiteral("select stok_kodu, miktar from tb_siparisdetay where siparis_no = :N"),
                      {{QStringLiteral("N"), db::Type::Integer, db::Direction::Input, siparis.at(0, 0)}})
            .first();
    QCOMPARE(satirlar.rowCount(), kendiSatirlari);
    bool yeniSatir = false;
    for (int i = 0; i < satirlar.rowCount(); ++i)
        yeniSatir = yeniSatir || (satirlar.text(i, QStringLiteral("stok_kodu")) == secim.stok &&
                                  satirlar.real(i, QStringLiteral("miktar")) == secim.miktar);
    QVERIFY(yeniSatir);
    // what is left is the dealer's part of the basket
    QCOMPARE(
        sayi(*kontrol, QStringLiteral("select count(*) from tb_sepet where cari_kodu = '") + cari + QLatin1Char('\'')),
        digerleri);
}

QTEST_MAIN(TestSepetYolculugu)
#include "tst_sepetyolculugu.moc"
