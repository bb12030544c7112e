/*
 * Drives the assembled program end to end as a representative. plasiyerGirer builds the company
 * database, then the main frame with its modules on that database's context, and answers the login
 * dialog and the customer lookup through a ModalDriver while the frame shows. It waits until both
 * handlers are used and the user carries the customer. Each test then works the search page only
 * through the frame's actions and the page's widgets: one follows the grid menu into finance's two
 * balance windows, the other checks that the discount panel tracks the focused row across
 * searches, F3 clearing and a cancelled customer lookup.
 */
#include "app/core/context.h"
#include "app/core/user.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "catalogue/aramasayfasi.h"
#include "catalogue/baserehberform.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "finance/musterisiparis.h"
#include "platform/format.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QComboBox>
#include <QGroupBox>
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
    void bilgiPaneliOdaktakiSatiriIzler();

private:
    // The program assembled, a representative logged in and his customer chosen in the lookup.
    TAramaSayfasi *plasiyerGirer();

    // Holds the user-scope INI settings of one test; created first in init and removed last in
    // cleanup.
    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
    // Created only in plasiyerGirer; its context is what the frame and the tests read the user
    // from.
    std::unique_ptr<SirketVeritabani> m_sirket;
    std::unique_ptr<TfrmListeMain> m_frame;
    std::unique_ptr<MessageRecorder> m_mesajlar; // from the login on
};

void TestAramaYolculugu::init()
{
    // Each test gets a fresh directory, and user-scope INI settings are redirected into it, so no
    // test reads or leaves real user settings.
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    // A fixed clock makes every date-dependent value the same on every run.
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
    // Recording starts before the frame is built, so messages from the login onward are caught.
    m_mesajlar = std::make_unique<MessageRecorder>();
}

void TestAramaYolculugu::cleanup()
{
    // The frame was built on the context owned by m_sirket, so it is destroyed before that
    // database.
    m_frame.reset();
    m_mesajlar.reset();
    m_sirket.reset();
    m_ayarKlasoru.reset();
}

TAramaSayfasi *TestAramaYolculugu::plasiyerGirer()
{
    const QString temsilci = QString::fromLatin1(companydb::demo::Temsilci);
    const QString cari = QString::fromLatin1(companydb::demo::Bayi);
    m_sirket = std::make_unique<SirketVeritabani>(SirketVeritabani::Kurulum::Plasiyer);
    AppContext &context = m_sirket->context();
    m_frame = std::make_unique<TfrmListeMain>(context);
    // The search page is looked up only after the program's modules are installed into the frame.
    shell::programiKur(*m_frame, shell::programModulleri());
    auto *arama = qobject_cast<TAramaSayfasi *>(m_frame->sayfa(SayfaAdi("tabArama")));
    if (!arama)
        return nullptr;
    ModalDriver surucu;
    // Each once handler answers the next dialog of that class a single time; the login gets the
    // representative's code and password and is accepted with btnEvet.
    surucu.once(QStringLiteral("TfrmGirisEkrani"), [temsilci](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciKodu"))->setText(temsilci);
        findChildOrFail<QLineEdit>(&w, QStringLiteral("edtKullaniciSifre"))
            ->setText(QString::fromLatin1(companydb::demo::Parola));
        return clickButton(w, QStringLiteral("btnEvet"));
    });
    surucu.once(QStringLiteral("TBaseRehberForm"), [cari](QDialog &w) {
        auto &form = static_cast<TBaseRehberForm &>(w);
        // The customer code goes into the field the form names in ReturnField, and btnBulClick
        // searches before btnEvet accepts, so a found row is chosen.
        findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(cari);
        form.btnBulClick();
        return clickButton(w, QStringLiteral("btnEvet"));
    });
    // Showing the frame is what brings up the login and then the lookup, so both handlers are
    // registered before show().
    m_frame->setBaslangicGosterimde(true);
    m_frame->resize(1280, 800);
    m_frame->show();
    // Succeeds only when both handlers have run and the context's user carries the chosen
    // customer; a timeout yields null.
    if (!QTest::qWaitFor([&] { return surucu.pendingOnce() == 0 && context.user().CariKodu == cari; }))
        return nullptr;
    return arama;
}

void TestAramaYolculugu::plasiyerAramadanBakiyelereGider()
{
    TAramaSayfasi *arama = plasiyerGirer();
    QVERIFY(arama);
    const MessageRecorder &mesajlar = *m_mesajlar;

    // Ctrl+F shows the search page; the supplier list was loaded at start.
    m_frame->eylem(EylemAdi("ackHizliArama"))->trigger();
    QCOMPARE(m_frame->gosterilenSayfa(), QStringLiteral("tabArama"));
    auto *marka = findChildOrFail<QComboBox>(arama, QStringLiteral("cmbMarka"));
    // An index above 0 is required, so the supplier must be present and not the combo's first
    // entry.
    QVERIFY(marka->findText(QStringLiteral("ZİRVE")) > 0);
    marka->setCurrentText(QStringLiteral("ZİRVE"));
    findChildOrFail<QPushButton>(arama, QStringLiteral("btnBul"))->click();
    Grid *grid = arama->grdArama();
    QVERIFY(grid->rowCount() > 0);
    // No message box may appear from the login through the search; on failure the recorded texts
    // are printed joined by '|'.
    QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
    // The focused row's product code, compared later with what the product balance window
    // receives.
    const QString stok = grid->rowSet().text(grid->currentRecord(), QStringLiteral("stok_kodu"));

    // A representative has both balance items; each opens finance's window.
    auto *menu = findChildOrFail<QMenu>(arama, QStringLiteral("pmArama"));
    QAction *urunBakiye = menu->findChild<QAction *>(QStringLiteral("mmSiparisBakiye"));
    QAction *cariBakiye = menu->findChild<QAction *>(QStringLiteral("mmSiparisBakiyeCari"));
    QVERIFY(urunBakiye && urunBakiye->isVisible());
    QVERIFY(cariBakiye && cariBakiye->isVisible());
    ModalDriver surucu;
    QString gosterilenUrun;
    // The handler copies fStokKodu before rejecting, so the window is closed and the test goes on.
    surucu.once(QStringLiteral("TfrmMusteriSiparis"), [&gosterilenUrun](QDialog &w) {
        gosterilenUrun = static_cast<TfrmMusteriSiparis &>(w).fStokKodu;
        return int(QDialog::Rejected);
    });
    surucu.once(QStringLiteral("TfrmMusteriSiparisCari"), [](QDialog &) { return int(QDialog::Rejected); });
    urunBakiye->trigger();
    cariBakiye->trigger();
    // Both windows must open, and opened() lists them in trigger order.
    QCOMPARE(surucu.opened(),
             (QStringList{QStringLiteral("TfrmMusteriSiparis"), QStringLiteral("TfrmMusteriSiparisCari")}));
    QCOMPARE(gosterilenUrun, stok);
}

void TestAramaYolculugu::bilgiPaneliOdaktakiSatiriIzler()
{
    TAramaSayfasi *arama = plasiyerGirer();
    QVERIFY(arama);
    const MessageRecorder &mesajlar = *m_mesajlar;
    const QString cari = m_sirket->context().user().CariKodu;
    auto *panel = findChildOrFail<QGroupBox>(arama, QStringLiteral("pnlIskonto"));
    // Called only when the panel is hidden, so the panel ends visible whatever state it started
    // in.
    if (panel->isHidden())
        arama->ackIskontoExecute(); // F12
    QVERIFY(panel->isVisible());
    auto *listeFiyati = findChildOrFail<QLineEdit>(panel, QStringLiteral("numListeFiat"));
    auto *netMaliyet = findChildOrFail<QLineEdit>(panel, QStringLiteral("numKdvNetMaliyet"));
    Grid *grid = arama->grdArama();
    // The search is repeated in full each time because F3 and the customer lookup both empty the
    // grid.
    auto ara = [&] {
        m_frame->eylem(EylemAdi("ackHizliArama"))->trigger();
        findChildOrFail<QComboBox>(arama, QStringLiteral("cmbMarka"))->setCurrentText(QStringLiteral("ZİRVE"));
        findChildOrFail<QPushButton>(arama, QStringLiteral("btnBul"))->click();
    };
    // The panel shows the focused row's figures, whichever row that is.
    auto gosterir = [&](int kayit) {
        const db::RowSet &rs = grid->rowSet();
        // Both figures are compared as format::money renders the row's real values, so any
        // formatting or row mismatch fails.
        return listeFiyati->text() == format::money(rs.real(kayit, QStringLiteral("LISTE_FIAT"))) &&
               netMaliyet->text() == format::money(rs.real(kayit, QStringLiteral("KDVNETMALIYET")));
    };
    // A row of another price than the first, so that a stale panel shows.
    auto baskaFiyatliSatir = [&] {
        const db::RowSet &rs = grid->rowSet();
        // Scans from row 1 for the first LISTE_FIAT unlike row 0's; prices 10, 10, 12 give 2, and
        // all-equal prices give -1.
        for (int r = 1; r < rs.rowCount(); ++r) {
            if (rs.real(r, QStringLiteral("LISTE_FIAT")) != rs.real(0, QStringLiteral("LISTE_FIAT")))
                return r;
        }
        return -1;
    };

    ara();
    // At least two rows are needed for a row that can differ from the first.
    QVERIFY(grid->rowCount() > 1);
    QVERIFY(gosterir(grid->currentRecord()));
    int r = baskaFiyatliSatir();
    QVERIFY(r > 0);
    // Moving the focus alone must refresh the panel.
    grid->setCurrentRecord(r);
    QVERIFY(gosterir(r));

    // F3 empties the grid and the panel with it; the next search shows its first row.
    m_frame->eylem(EylemAdi("actTemizle"))->trigger();
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(listeFiyati->text().isEmpty());
    QVERIFY(netMaliyet->text().isEmpty());
    ara();
    // After clearing, a new search focuses row 0, not the row focused before.
    QCOMPARE(grid->currentRecord(), 0);
    QVERIFY(gosterir(0));
    // r is reused on the assumption that the same search returns the same rows.
    grid->setCurrentRecord(r);
    QVERIFY(gosterir(r));

    // A customer lookup closed without a choice keeps the customer; the search is cleared as by
    // F3, and the panel never keeps the product it showed.
    {
        // The scope destroys the driver right after the lookup, so its handler answers only this
        // one dialog.
        ModalDriver surucu;
        surucu.once(QStringLiteral("TBaseRehberForm"), [](QDialog &) { return int(QDialog::Rejected); });
        m_frame->eylem(EylemAdi("ackCariSecim"))->trigger();
        QCOMPARE(surucu.opened(), QStringList{QStringLiteral("TBaseRehberForm")});
    }
    // Rejecting the lookup leaves the user's customer as it was.
    QCOMPARE(m_sirket->context().user().CariKodu, cari);
    QCOMPARE(grid->rowCount(), 0);
    QVERIFY(listeFiyati->text().isEmpty());
    ara();
    QVERIFY(gosterir(grid->currentRecord()));
    grid->setCurrentRecord(r);
    QVERIFY(gosterir(r));
    // The whole sequence, clearing and cancelled lookup included, must raise no message.
    QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
}

QTEST_MAIN(TestAramaYolculugu)
#include "tst_aramayolculugu.moc"
