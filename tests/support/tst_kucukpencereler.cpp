/*
 * Qt Test cases that drive the small support dialogs as plain widgets. Each case builds a window,
 * looks up its children by objectName with findChildOrFail, sends simulated keys or clicks, and
 * then checks titles, sizes, visible text, the dialog result and, for requests, the rows in the
 * company database. Cases that need a database first log in to a SirketVeritabani fixture, then
 * take the database handle and the user from its context before building the dialog. Each
 * data-driven slot gets its rows from the _data method of the same stem. The remote-support cases
 * work only inside a temporary folder.
 */
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/user.h"
#include "companydb/demologins.h"
#include "db/connection.h"
#include "support/kucukpencereler.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::SirketVeritabani;

// The small support windows: a request reaches TB_ISTEKSIKAYET under the user's codes and an
// empty one is refused; the key help by role; the calculator's arithmetic; the remote-support
// program's start.

namespace {

// Converts a UTF-8 C string to QString, so the Turkish letters in the literals keep their exact
// code points when compared with widget and database text.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

} // namespace

class TestKucukPencereler : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void istekYazilir_data();
    void istekYazilir();
    void bosIstekReddedilir();
    void tusBilgisiRoleGore_data();
    void tusBilgisiRoleGore();
    void hesapMakinasi_data();
    void hesapMakinasi();
    void hakkindaVersiyonu();
    void uzakDestekYoksaSoyler();
    void uzakDestekBaslar();
};

// Each row gives the fixture setup as an int, because the enum is carried through a QTest column.
// It also gives the demo login and the KAYITID expected in the saved row, which in both rows is
// the login name itself.
void TestKucukPencereler::istekYazilir_data()
{
    QTest::addColumn<int>("kurulum");
    QTest::addColumn<QString>("kullanici");
    QTest::addColumn<QString>("kayitId");
    QTest::newRow("dealer") << int(SirketVeritabani::Kurulum::Bayi) << s(companydb::demo::Bayi)
                            << s(companydb::demo::Bayi);
    // a representative writes under the customer he works for and his own code
    QTest::newRow("representative") << int(SirketVeritabani::Kurulum::Plasiyer) << s(companydb::demo::Temsilci)
                                    << s(companydb::demo::Temsilci);
}

void TestKucukPencereler::istekYazilir()
{
    QFETCH(int, kurulum);
    QFETCH(QString, kullanici);
    QFETCH(QString, kayitId);
    // Casts the row's int back to the fixture's Kurulum enum.
    SirketVeritabani sirket{SirketVeritabani::Kurulum(kurulum)};
    QVERIFY(sirket.girisYap(kullanici, s(companydb::demo::Parola)));
    AppContext &context = sirket.context();
    // Read before the window is built, so the later CARI_KOD check compares against the logged-in
    // user's own code.
    const QString cari = context.user().CariKodu;
    TfrmIstekSikayet pencere(context.dataModul().dbSirket(), context.user());
    QCOMPARE(pencere.windowTitle(), s("İstek Öneri Bildirimi"));
    auto *memNote = findChildOrFail<QPlainTextEdit>(&pencere, s("memNote"));
    // The window is shown and the editor focused so that the simulated keys are handled as a
    // user's typing.
    pencere.show();
    memNote->setFocus();
    // Enter is swallowed: the request stays one paragraph.
    QTest::keyClicks(memNote, s("Kampanya listesini"));
    QTest::keyClick(memNote, Qt::Key_Return);
    QTest::keyClicks(memNote, s(" mail ile alabilir miyiz? & "));
    memNote->insertPlainText(s("'ŞĞÜ'")); // typed letters beyond Latin-1 arrive as input text
    findChildOrFail<QPushButton>(&pencere, s("btnGonder"))->click();
    // An Accepted result shows that the dialog closed itself after a successful send.
    QCOMPARE(pencere.result(), int(QDialog::Accepted));
    auto kontrol = sirket.baglan();
    const db::RowSet satirlar = kontrol->execute(s("select CARI_KOD, KAYITID, MESSAGE from TB_ISTEKSIKAYET")).first();
    QCOMPARE(satirlar.rowCount(), 1);
    QCOMPARE(satirlar.text(0, s("CARI_KOD")), cari);
    QCOMPARE(satirlar.text(0, s("KAYITID")), kayitId);
    // Worked example: "Kampanya listesini" followed directly by " mail ile..." leaves exactly one
    // space, which proves the Return added neither a newline nor a blank. The & and the quotes are
    // stored as typed.
    QCOMPARE(satirlar.text(0, s("MESSAGE")), s("Kampanya listesini mail ile alabilir miyiz? & 'ŞĞÜ'"));
}

void TestKucukPencereler::bosIstekReddedilir()
{
    SirketVeritabani sirket;
    QVERIFY(sirket.girisYap(s(companydb::demo::Bayi), s(companydb::demo::Parola)));
    AppContext &context = sirket.context();
    TfrmIstekSikayet pencere(context.dataModul().dbSirket(), context.user());
    auto *memNote = findChildOrFail<QPlainTextEdit>(&pencere, s("memNote"));
    pencere.show();
    // Three Returns and three spaces give text that is only whitespace, which must count as empty.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(memNote, Qt::Key_Return);
    QTest::keyClicks(memNote, s("   "));
    // Created after the typing and just before the click, so the expected list is the single
    // message from the refused send.
    MessageRecorder mesajlar;
    findChildOrFail<QPushButton>(&pencere, s("btnGonder"))->click();
    QCOMPARE(mesajlar.texts(), QStringList{TfrmIstekSikayet::BosMesaj});
    // On refusal the window stays open, and the count below shows that no row was written.
    QVERIFY(pencere.isVisible());
    auto kontrol = sirket.baglan();
    QCOMPARE(kontrol->execute(s("select count(*) from TB_ISTEKSIKAYET")).first().integer(0, 0), qint64(0));
}

void TestKucukPencereler::tusBilgisiRoleGore_data()
{
    QTest::addColumn<bool>("plasiyer");
    QTest::addColumn<int>("genislik");
    // Expected pixel widths per role; only the wider window has room for the second list.
    QTest::newRow("dealer: narrow, the first list") << false << 235;
    QTest::newRow("representative: both lists") << true << 541;
}

void TestKucukPencereler::tusBilgisiRoleGore()
{
    QFETCH(bool, plasiyer);
    QFETCH(int, genislik);
    TfrmTusBilgi pencere(plasiyer);
    pencere.show();
    QCOMPARE(pencere.width(), genislik);
    QCOMPARE(pencere.windowTitle(), s("Tuş Bilgisi"));
    auto *musteri = findChildOrFail<QPlainTextEdit>(&pencere, s("mmMusteri"));
    QVERIFY(musteri->isVisible());
    QVERIFY(musteri->toPlainText().startsWith(s("Enter\tBul\n\nF3\tTemizle")));
    QVERIFY(musteri->toPlainText().contains(s("Ctrl + H\tHesap Makinası")));
    QVERIFY(musteri->toPlainText().endsWith(s("F11\tBanner Ekranı")));
    auto *plasiyerListesi = findChildOrFail<QPlainTextEdit>(&pencere, s("mmPlasiyer"));
    // The representative list exists for both roles and holds its text even when hidden; only its
    // visibility follows the role.
    QCOMPARE(plasiyerListesi->isVisible(), plasiyer);
    QVERIFY(plasiyerListesi->toPlainText().contains(s("Ctrl + 1\tMüşteri Değiştirme Rehberi")));
}

void TestKucukPencereler::hesapMakinasi_data()
{
    QTest::addColumn<QStringList>("tuslar");
    QTest::addColumn<QString>("ekran");
    // Keys go in one at a time through tus. "1 2 + 3 =" shows 15. "2 + 3 * 4 =" shows 20, not 14,
    // so each operator applies to the running result from left to right. The comma is the decimal
    // separator for both input and display.
    QTest::newRow("sum") << QStringList{s("1"), s("2"), s("+"), s("3"), s("=")} << s("15");
    QTest::newRow("operations in order") << QStringList{s("2"), s("+"), s("3"), s("*"), s("4"), s("=")} << s("20");
    QTest::newRow("decimal comma") << QStringList{s("1"), s(","), s("5"), s("*"), s("3"), s("=")} << s("4,5");
    QTest::newRow("division") << QStringList{s("1"), s("0"), s("/"), s("4"), s("=")} << s("2,5");
    QTest::newRow("by zero") << QStringList{s("5"), s("/"), s("0"), s("=")} << s("Sıfıra bölünemez");
    // A digit typed after the division-by-zero message starts a new number instead of being
    // appended to the message.
    QTest::newRow("clear after an error") << QStringList{s("5"), s("/"), s("0"), s("="), s("7")} << s("7");
    // "<" erases the last digit, so 123 becomes 12.
    QTest::newRow("erase") << QStringList{s("1"), s("2"), s("3"), s("<")} << s("12");
    QTest::newRow("negative") << QStringList{s("3"), s("-"), s("5"), s("=")} << s("-2");
}

void TestKucukPencereler::hesapMakinasi()
{
    QFETCH(QStringList, tuslar);
    QFETCH(QString, ekran);
    TfrmCalculator pencere;
    QCOMPARE(pencere.windowTitle(), s("Hesap Makinası"));
    QVERIFY(pencere.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // std::as_const keeps the range-for from detaching the implicitly shared list.
    for (const QString &t : std::as_const(tuslar))
        pencere.tus(t);
    QCOMPARE(pencere.ekran(), ekran);
    // Esc closes it through the cancel button outside the window.
    pencere.show();
    // The arithmetic above ran before show, so it needs no visible window; only the Escape check
    // needs the shown dialog.
    QTest::keyClick(&pencere, Qt::Key_Escape);
    QVERIFY(!pencere.isVisible());
}

void TestKucukPencereler::hakkindaVersiyonu()
{
    TfrmAbout pencere(s("1.2.3.4"));
    QCOMPARE(pencere.windowTitle(), s("KVZ Yazılım"));
    QCOMPARE(pencere.size(), QSize(574, 532));
    QCOMPARE(findChildOrFail<QLabel>(&pencere, s("lblVersiyon"))->text(), s("Versiyon : 1.2.3.4"));
}

void TestKucukPencereler::uzakDestekYoksaSoyler()
{
    // An empty temporary folder holds no remote-support program, so the start must fail with
    // UzakDestekYokMesaji as the only message.
    QTemporaryDir klasor;
    MessageRecorder mesajlar;
    QVERIFY(!uzakDestekBaslat(klasor.path()));
    QCOMPARE(mesajlar.texts(), QStringList{UzakDestekYokMesaji});
}

void TestKucukPencereler::uzakDestekBaslar()
{
    // A stand-in program in the program's folder: it leaves a mark, and the client does not wait.
    QTemporaryDir klasor;
    const QString program = klasor.filePath(UzakDestekDosyasi);
    QFile dosya(program);
    QVERIFY(dosya.open(QIODevice::WriteOnly));
    // The shell script creates "calisti" next to itself, so that file appearing proves the program
    // in the given folder was actually run.
    dosya.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/calisti\"\n");
    dosya.close();
    // Owner execute permission is needed for the script to be started as a program.
    dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    MessageRecorder mesajlar;
    QVERIFY(uzakDestekBaslat(klasor.path()));
    QVERIFY(mesajlar.texts().isEmpty());
    // QTRY_VERIFY polls until the file appears, because uzakDestekBaslat returns without waiting
    // for the child process.
    QTRY_VERIFY(QFile::exists(klasor.filePath(s("calisti"))));
}

QTEST_MAIN(TestKucukPencereler)
#include "tst_kucukpencereler.moc"
