#include "app/core/context.h"
#include "app/core/user.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "catalogue/aramasayfasi.h"
#include "catalogue/baserehberform.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "finance/musterisiparis.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// The search page in the assembled program: a representative logs in, chooses his customer, finds
// a supplier's products through Ctrl+F and "Bul", and the grid's menu opens the open-order balance
// windows of finance for the product and for the customer.

class TestAramaYolculugu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void plasiyerAramadanBakiyelereGider();

private:
    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
    std::unique_ptr<SirketVeritabani> m_sirket;
    std::unique_ptr<TfrmListeMain> m_frame;
};

void TestAramaYolculugu::init()
{
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
}

void TestAramaYolculugu::cleanup()
{
    m_frame.reset();
    m_sirket.reset();
    m_ayarKlasoru.reset();
}

void TestAramaYolculugu::plasiyerAramadanBakiyelereGider()
{
    const QString temsilci = QString::fromLatin1(companydb::demo::Temsilci);
    const QString cari = QString::fromLatin1(companydb::demo::Bayi);
    m_sirket = std::make_unique<SirketVeritabani>(SirketVeritabani::Kurulum::Plasiyer);
    AppContext &context = m_sirket->context();
    m_frame = std::make_unique<TfrmListeMain>(context);
    shell::programiKur(*m_frame, shell::programModulleri());
    auto *arama = qobject_cast<TAramaSayfasi *>(m_frame->sayfa(SayfaAdi("tabArama")));
    QVERIFY(arama);

    MessageRecorder mesajlar;
    {
        ModalDriver surucu;
        surucu.once(QStringLiteral("TfrmGirisEkrani"), [temsilci](QDialog &w) {
            findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciKodu"))->setText(temsilci);
            findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciSifre"))
                ->setText(QString::fromLatin1(companydb::demo::Parola));
            return clickButton(w, QStringLiteral("btnEvet"));
        });
        surucu.once(QStringLiteral("TBaseRehberForm"), [cari](QDialog &w) {
            auto &form = static_cast<TBaseRehberForm &>(w);
            findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(cari);
            form.btnBulClick();
            return clickButton(w, QStringLiteral("btnEvet"));
        });
        m_frame->setBaslangicGosterimde(true);
        m_frame->resize(1280, 800);
        m_frame->show();
        QTRY_COMPARE(surucu.pendingOnce(), 0);
        QTRY_COMPARE(context.user().CariKodu, cari);
    }

    // Ctrl+F shows the search page; the supplier list was loaded at start.
    m_frame->eylem(EylemAdi("ackHizliArama"))->trigger();
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabArama"));
    auto *marka = findChildOrFail<QComboBox>(arama, QStringLiteral("cmbMarka"));
    QVERIFY(marka->findText(QStringLiteral("ZİRVE")) > 0);
    marka->setCurrentText(QStringLiteral("ZİRVE"));
    findChildOrFail<QPushButton>(arama, QStringLiteral("btnBul"))->click();
    Grid *grid = arama->grdArama();
    QVERIFY(grid->rowCount() > 0);
    QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
    const QString stok = grid->rowSet().text(grid->currentRecord(), QStringLiteral("stok_kodu"));

    // A representative has both balance items; each opens finance's window.
    auto *menu = findChildOrFail<QMenu>(arama, QStringLiteral("pmArama"));
    QAction *urunBakiye = menu->findChild<QAction *>(QStringLiteral("mmSiparisBakiye"));
    QAction *cariBakiye = menu->findChild<QAction *>(QStringLiteral("mmSiparisBakiyeCari"));
    QVERIFY(urunBakiye && urunBakiye->isVisible());
    QVERIFY(cariBakiye && cariBakiye->isVisible());
    ModalDriver surucu;
    QString gosterilenUrun;
    surucu.once(QStringLiteral("TfrmMusteriSiparis"), [&gosterilenUrun](QDialog &w) {
        gosterilenUrun = static_cast<TfrmMusteriSiparis &>(w).fStokKodu;
        return int(QDialog::Rejected);
    });
    surucu.once(QStringLiteral("TfrmMusteriSiparisCari"), [](QDialog &) { return int(QDialog::Rejected); });
    urunBakiye->trigger();
    cariBakiye->trigger();
    QCOMPARE(surucu.opened(),
             (QStringList{QStringLiteral("TfrmMusteriSiparis"), QStringLiteral("TfrmMusteriSiparisCari")}));
    QCOMPARE(gosterilenUrun, stok);
}

QTEST_MAIN(TestAramaYolculugu)
#include "tst_aramayolculugu.moc"
