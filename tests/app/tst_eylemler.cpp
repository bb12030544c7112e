#include "app/core/context.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "catalogue/baserehberform.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/tarayici.h"

#include <QAction>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// Every command of the main window for each role (dealer, representative, back office) in the
// assembled program: a command the user can reach (enabled, its button shown) has a handler of a
// module, and every page button the user sees leads to a page a module put in place. The commands
// no module handles yet are listed by name: the list must shrink as they arrive, never grow.

namespace {

QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// The frame's own commands (the basket page's button and shortcut).
const QStringList CercevedekiEylemler = {QStringLiteral("actSepet"), QStringLiteral("ackSepet")};

// Commands that no subsystem handles, and page buttons whose page no module gives: none.
const QStringList BilinenEksikler = {};
const QStringList BilinenBosSayfalar = {};

} // namespace

class TestEylemler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void herEylemBirSeyYapar_data();
    void herEylemBirSeyYapar();

private:
    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
};

void TestEylemler::init()
{
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
}

void TestEylemler::cleanup()
{
    m_ayarKlasoru.reset();
}

void TestEylemler::herEylemBirSeyYapar_data()
{
    QTest::addColumn<int>("kurulum");
    QTest::addColumn<QString>("kullanici");
    QTest::newRow("dealer") << int(SirketVeritabani::Kurulum::Bayi) << s(companydb::demo::Bayi);
    QTest::newRow("representative") << int(SirketVeritabani::Kurulum::Plasiyer) << s(companydb::demo::Temsilci);
    QTest::newRow("back office") << int(SirketVeritabani::Kurulum::Plasiyer) << s(companydb::demo::MerkezKullanicisi);
}

void TestEylemler::herEylemBirSeyYapar()
{
    QFETCH(int, kurulum);
    QFETCH(QString, kullanici);
    // Pages with web content record their addresses instead of starting a browser.
    const tarayici::Acici oncekiSistem = tarayici::setSistemAcici([](const QUrl &) {});
    const tarayici::Acici oncekiGomulu = tarayici::setGomuluYukleyici([](const QUrl &) {});
    const auto geriAl = qScopeGuard([&] {
        tarayici::setSistemAcici(oncekiSistem);
        tarayici::setGomuluYukleyici(oncekiGomulu);
    });
    SirketVeritabani sirket{SirketVeritabani::Kurulum(kurulum)};
    TfrmListeMain frame(sirket.context());
    shell::programiKur(frame, shell::programModulleri());
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(s("TfrmGirisEkrani"), [kullanici](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciKodu"))->setText(kullanici);
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciSifre"))->setText(QString::fromLatin1(companydb::demo::Parola));
        return clickButton(w, s("btnEvet"));
    });
    // a representative chooses the dealer he works for
    surucu.on(s("TBaseRehberForm"), [](QDialog &w) {
        auto &form = static_cast<TBaseRehberForm &>(w);
        findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(QString::fromLatin1(companydb::demo::Bayi));
        form.btnBulClick();
        return clickButton(w, s("btnEvet"));
    });
    frame.setBaslangicGosterimde(true);
    frame.resize(1280, 720);
    frame.show();
    QTRY_VERIFY(frame.durumPaneli(0).endsWith(QString::fromLatin1(companydb::demo::Bayi)));

    QStringList bosEylemler;
    for (QAction *eylem : frame.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString ad = eylem->objectName();
        if (ad.isEmpty() || !eylem->isEnabled() || !eylem->isVisible())
            continue;
        // A command carried by a button the role does not see is out of reach.
        const QString dugmeAdi = ad.endsWith(QLatin1String("Click")) ? ad.chopped(5) : QString();
        if (!dugmeAdi.isEmpty()) {
            auto *dugme = frame.findChild<QToolButton *>(dugmeAdi);
            if (dugme && !dugme->isVisibleTo(&frame))
                continue;
        }
        const QByteArray latin = ad.toLatin1();
        if (!frame.eylemIsleniyor(EylemAdi{latin.constData()}) && !CercevedekiEylemler.contains(ad))
            bosEylemler << ad;
    }
    bosEylemler.sort();
    QCOMPARE(bosEylemler, BilinenEksikler);

    // Every page button the role sees leads to a page of a module, not to the frame's empty page.
    QStringList bosSayfalar;
    for (QToolButton *dugme : frame.findChildren<QToolButton *>()) {
        if (!dugme->isCheckable() || !dugme->isVisibleTo(&frame))
            continue;
        const QString ad = dugme->objectName();
        if (!ad.startsWith(QLatin1String("btn")))
            continue;
        dugme->click();
        QWidget *sayfa = frame.findChild<QStackedWidget *>(s("pgcWorkArea"))->currentWidget();
        if (!sayfa || sayfa->children().isEmpty())
            bosSayfalar << ad;
    }
    bosSayfalar.sort();
    QCOMPARE(bosSayfalar, BilinenBosSayfalar);
}

QTEST_MAIN(TestEylemler)
#include "tst_eylemler.moc"
