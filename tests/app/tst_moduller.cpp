/*
 * Tests how the shell assembles the program from its modules. Fake modules built from
 * "name:dep1+dep2" strings append their names to a shared list when modulleriKur calls their
 * kaydet. That list is then checked against a dependency-first order, or must stay empty when an
 * unknown or circular dependency makes modulleriKur throw std::logic_error. The other two tests
 * use shell::programModulleri: without the module named "sepet", programiKur must throw
 * EksikHizmet naming SepetHizmeti, and with every module the frame and context must hold real
 * pages, both services and command handlers. Each test builds a temporary program directory, then
 * an AppContext over it, then a TfrmListeMain over the context.
 */
#include "app/cerceve/hizmet/katalog.h"
#include "app/cerceve/hizmet/sepet.h"
#include "app/cerceve/modul.h"
#include "app/core/context.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "tests/support/tempprogramdir.h"

#include <QtTest>

// How the program is assembled from its modules: the order of registration, a missing module or
// service found at start, and the assembled program with every module.

namespace {

// Registers nothing with the registry; the only effect of kaydet is to append the module's name to
// the borrowed list, so the list shows the order in which the assembler reached the modules.
class SahteModul final : public Modul
{
public:
    // sira is borrowed, not owned, so the caller's list must outlive the module; a null sira means
    // kaydet records nothing.
    SahteModul(QString ad, QStringList gerekenler, QStringList *sira = nullptr)
        : m_ad(std::move(ad)), m_gerekenler(std::move(gerekenler)), m_sira(sira)
    {
    }
    QString ad() const override { return m_ad; }
    QStringList gerekenler() const override { return m_gerekenler; }
    void kaydet(ModulKaydi &) override
    {
        if (m_sira)
            *m_sira << m_ad;
    }

private:
    QString m_ad;
    QStringList m_gerekenler;
    QStringList *m_sira;
};

// name:dep1+dep2 ... as modules, in the order given
std::vector<std::unique_ptr<Modul>> moduller(const QStringList &tanimlar, QStringList *sira = nullptr)
{
    std::vector<std::unique_ptr<Modul>> liste;
    for (const QString &tanim : tanimlar) {
        // Splitting "sepet:katalog" gives ["sepet", "katalog"]. The part after the colon is split
        // again on '+', so "c:a+b" needs both a and b. A definition without a colon needs nothing.
        const QStringList parca = tanim.split(QLatin1Char(':'));
        liste.push_back(std::make_unique<SahteModul>(
            parca.at(0), parca.size() > 1 ? parca.at(1).split(QLatin1Char('+')) : QStringList(), sira));
    }
    return liste;
}

} // namespace

class TestModuller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kayitSirasi_data();
    void kayitSirasi();
    void eksikHizmetBaslangictaHatadir();
    void tumModullerleProgram();
};

void TestModuller::kayitSirasi_data()
{
    QTest::addColumn<QStringList>("tanimlar");
    QTest::addColumn<QStringList>("sira"); // empty: an error
    QTest::newRow("no dependencies keep their order") << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"};
    QTest::newRow("a dependency goes first")
        << QStringList{"sepet:katalog", "katalog"} << QStringList{"katalog", "sepet"};
    QTest::newRow("a chain") << QStringList{"c:b", "b:a", "a"} << QStringList{"a", "b", "c"};
    QTest::newRow("unknown module") << QStringList{"a:yok"} << QStringList();
    QTest::newRow("a circle") << QStringList{"a:b", "b:a"} << QStringList();
}

void TestModuller::kayitSirasi()
{
    QFETCH(QStringList, tanimlar);
    QFETCH(QStringList, sira);
    testsupport::TempProgramDir klasor;
    AppContext context(klasor.path());
    TfrmListeMain frame(context);
    QStringList kaydolan;
    const auto liste = moduller(tanimlar, &kaydolan);
    // An empty expected order marks an error row. modulleriKur must throw before any module's
    // kaydet runs, so the recorded list also has to stay empty.
    if (sira.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, modulleriKur(liste, frame));
        QVERIFY(kaydolan.isEmpty());
        return;
    }
    // With no dependencies the given order is kept; otherwise a needed module is registered before
    // the module that needs it, e.g. "c:b", "b:a", "a" gives a, b, c.
    modulleriKur(liste, frame);
    QCOMPARE(kaydolan, sira);
}

void TestModuller::eksikHizmetBaslangictaHatadir()
{
    // Without the basket's module the catalogue's need of the basket's service is found at start,
    // by the service's name.
    testsupport::TempProgramDir klasor;
    AppContext context(klasor.path());
    TfrmListeMain frame(context);
    auto liste = shell::programModulleri();
    std::erase_if(liste, [](const std::unique_ptr<Modul> &m) { return m->ad() == QLatin1String("sepet"); });
    try {
        shell::programiKur(frame, std::move(liste));
        QFAIL("the program was assembled without the basket");
    } catch (const EksikHizmet &hata) {
        // The message must name the missing service's type so the start error says which service
        // lacks a provider; the full text is printed if the check fails.
        QVERIFY2(QString::fromUtf8(hata.what()).contains(QStringLiteral("SepetHizmeti")), hata.what());
    }
}

void TestModuller::tumModullerleProgram()
{
    testsupport::TempProgramDir klasor;
    AppContext context(klasor.path());
    TfrmListeMain frame(context);
    shell::programiKur(frame, shell::programModulleri());
    // The pages of the modules stand in the frame, their services are registered, their commands
    // have handlers.
    for (const SayfaAdi &ad : {sayfa::Arama, sayfa::Sepet, sayfa::SanalPos})
        QVERIFY2(QString::fromLatin1(frame.sayfa(ad)->metaObject()->className()) != QLatin1String("QWidget"),
                 qPrintable(ad.metin));
    // var<T>() tells whether a service of that type was registered with the context during
    // programiKur.
    QVERIFY(context.hizmetler().var<KatalogHizmeti>());
    QVERIFY(context.hizmetler().var<SepetHizmeti>());
    for (const EylemAdi &ad : {eylem::Temizle, eylem::HizliArama, eylem::SepetSecim, eylem::CariSecim})
        QVERIFY2(frame.eylemIsleniyor(ad), qPrintable(ad.metin));
}

QTEST_MAIN(TestModuller)
#include "tst_moduller.moc"
