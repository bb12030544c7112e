/*
 * Tests the report preview dialog and the report's PDF and printer output using generated account
 * statements. Each test builds a report with ekstre and registers handlers on a ModalDriver, keyed
 * by dialog object name. It then calls RaporOnizle or RaporPdfKaydet, and the handlers read and
 * click the dialog's controls while it is shown and return its result. Observations go into locals
 * captured by reference and are checked after the modal call returns, so every handler reaches its
 * closing step. The small lookup helpers return an empty value when a named child is missing.
 */
#include "rapor/rapor.h"
#include "tests/rapor/pdfmetni.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sinirkaydi.h"
#include "tests/support/widgetlookup.h"
#include "widgets/raporonizleme.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using testsupport::findChildOrFail;

namespace {

// Reads the literal as UTF-8 so that strings with Turkish letters such as "ş" and "Ö" compare
// equal to what the widgets show.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// A statement of `adet` rows, numbered "R0001"...; 120 rows take three pages.
rapor::Rapor ekstre(int adet)
{
    // Column names of the statement's data source; each loop pass below appends exactly seven
    // cells in this same order.
    db::RowSet satirlar(
        {s("TARIH"), s("BELGE_NO"), s("VADE_TARIHI"), s("BORC"), s("ALACAK"), s("BAKIYE"), s("ACIKLAMA")});
    double bakiye = 0;
    for (int r = 0; r < adet; ++r) {
        // Every third row (r = 0, 3, 6, ...) is a payment of 50 with no debit; the others are
        // debits of 100 + r, so row 1 debits 101.
        const double borc = r % 3 == 0 ? 0 : 100.0 + r;
        const double alacak = r % 3 == 0 ? 50.0 : 0;
        // Running balance traced: r = 0 gives -50, r = 1 gives 51, r = 2 gives 153.
        bakiye += borc - alacak;
        satirlar.appendCell(QDate(2024, 1, 1).addDays(r));
        // Document number zero-padded to four digits: r = 0 gives "R0001" and r = 119 gives
        // "R0120", which the PDF test expects on the last page.
        satirlar.appendCell(QStringLiteral("R%1").arg(r + 1, 4, 10, QLatin1Char('0')));
        satirlar.appendCell(QDate(2024, 2, 1).addDays(r));
        satirlar.appendCell(borc);
        satirlar.appendCell(alacak);
        satirlar.appendCell(bakiye);
        satirlar.appendCell(r % 3 == 0 ? s("Tahsilat") : s("Satış faturası"));
    }
    rapor::RaporVerisi veri;
    veri.kaynak(s("frxGecenSene"), std::move(satirlar));
    for (const char *ad : {"FirmaUnvan", "CariKod", "CariIsim", "CariAdres", "CariIL", "CariILCE", "CariTEL"})
        veri.degisken(s(ad), QString(s("Değer ") + s(ad)));
    veri.degisken(s("ToplamBorc"), 1.0).degisken(s("ToplamAlacak"), 2.0).degisken(s("Bakiye"), -1.0);
    return rapor::Rapor(rapor::Sablon::yukle(s("OncekiSeneHareket")), veri);
}

// Page label text such as "Sayfa 2 / 3"; an empty string when the label is not found, so the
// caller's comparison fails instead of dereferencing null.
QString sayfaYazisi(QDialog &pencere)
{
    auto *etiket = findChildOrFail<QLabel>(&pencere, s("lblSayfa"));
    return etiket ? etiket->text() : QString();
}

// A missing button is skipped rather than dereferenced, so the handler still goes on to close the
// window.
void tikla(QDialog &pencere, const QString &ad)
{
    if (auto *dugme = findChildOrFail<QToolButton>(&pencere, ad))
        dugme->click();
}

// False both for a disabled button and for one that is not found.
bool etkin(QDialog &pencere, const QString &ad)
{
    auto *dugme = findChildOrFail<QToolButton>(&pencere, ad);
    return dugme && dugme->isEnabled();
}

// Logical size of the shown page image; deviceIndependentSize divides out the pixmap's device
// pixel ratio, so it compares with viewport sizes on high-DPI screens.
QSize resimBoyu(QDialog &pencere)
{
    auto *resim = findChildOrFail<QLabel>(&pencere, s("imgSayfa"));
    return resim ? resim->pixmap().deviceIndependentSize().toSize() : QSize();
}

} // namespace

// QTEST_MAIN runs each private slot below as one test case, in declaration order.
class TestRaporOnizleme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sayfalarArasindaGezinir();
    void yakinlastirirUzaklastirirSigdirir();
    void pdfKaydeder();
    void pdfKaydetmektenVazgecilir();
    void yazilamayanPdfHataOlur();
    void yazdirmaPenceresiSayfalariSunar();
    void yaziciAyniCizimiAlir();
};

void TestRaporOnizleme::sayfalarArasindaGezinir()
{
    const rapor::Rapor rapor = ekstre(120);
    // Checked first because every page label expected below assumes three pages.
    QCOMPARE(rapor.sayfaSayisi(), 3);
    QStringList goruldu;
    testsupport::ModalDriver surucu;
    surucu.once(s("TfrmRaporOnizleme"), [&](QDialog &pencere) {
        // The dialog passed to the handler is the preview itself, so its page and zoom accessors
        // can be read directly.
        auto &onizleme = static_cast<TfrmRaporOnizleme &>(pencere);
        goruldu << pencere.windowTitle() << sayfaYazisi(pencere);
        // On the first page, previous and first must be disabled and next enabled; a wrong state
        // adds a marker string that makes the final comparison fail.
        if (etkin(pencere, s("btnOnceki")) || etkin(pencere, s("btnIlk")) || !etkin(pencere, s("btnSonraki")))
            goruldu << s("ilk sayfada düğmeler yanlış");
        tikla(pencere, s("btnSonraki"));
        // sayfa() counts from zero: after one "next" the label reads page 2 while sayfa() gives 1.
        goruldu << sayfaYazisi(pencere) << QString::number(onizleme.sayfa());
        tikla(pencere, s("btnSon"));
        goruldu << sayfaYazisi(pencere);
        if (etkin(pencere, s("btnSonraki")) || etkin(pencere, s("btnSon")) || !etkin(pencere, s("btnOnceki")))
            goruldu << s("son sayfada düğmeler yanlış");
        tikla(pencere, s("btnOnceki"));
        goruldu << sayfaYazisi(pencere);
        tikla(pencere, s("btnIlk"));
        goruldu << sayfaYazisi(pencere);
        // Page Down moves on as the button does.
        pencere.activateWindow();
        // The key is sent only once the window is really active, because key events go to the
        // active window; otherwise the label stays on page 1 and the comparison fails.
        if (QTest::qWaitForWindowActive(&pencere))
            QTest::keyClick(&pencere, Qt::Key_PageDown);
        goruldu << sayfaYazisi(pencere);
        // Closing through btnKapat ends the preview's modal loop and hands its result back to the
        // driver.
        return testsupport::clickButton(pencere, s("btnKapat"));
    });
    RaporOnizle(rapor);
    // Window title first, then the labels in click order; the last "Sayfa 2 / 3" comes from Page
    // Down pressed on page 1.
    QCOMPARE(goruldu, (QStringList{s("Cari Hesap Ekstresi - Önizleme"), s("Sayfa 1 / 3"), s("Sayfa 2 / 3"), s("1"),
                                   s("Sayfa 3 / 3"), s("Sayfa 2 / 3"), s("Sayfa 1 / 3"), s("Sayfa 2 / 3")}));
}

void TestRaporOnizleme::yakinlastirirUzaklastirirSigdirir()
{
    const rapor::Rapor rapor = ekstre(10);
    testsupport::ModalDriver surucu;
    surucu.once(s("TfrmRaporOnizleme"), [&](QDialog &pencere) {
        auto &onizleme = static_cast<TfrmRaporOnizleme &>(pencere);
        // Resizing before fitting gives the viewport a known size to fit the page into.
        pencere.resize(800, 700);
        tikla(pencere, s("btnSigdir"));
        auto *alan = findChildOrFail<QScrollArea>(&pencere, s("scrSayfa"));
        const QSize sigan = resimBoyu(pencere);
        // Checks run in an immediately called lambda: a failing QVERIFY returns only from that
        // lambda, so the handler continues and closes the window.
        [&] {
            QVERIFY(alan);
            QVERIFY2(sigan.width() <= alan->viewport()->width() && sigan.height() <= alan->viewport()->height(),
                     qPrintable(QStringLiteral("%1x%2").arg(sigan.width()).arg(sigan.height())));
            // The whole page fits: one side fills the view.
            QVERIFY(sigan.height() >= alan->viewport()->height() - 12 ||
                    sigan.width() >= alan->viewport()->width() - 12);
        }();
        // The zoom after fitting is the baseline that zooming in must exceed.
        const double once = onizleme.yakinlik();
        tikla(pencere, s("btnYakinlastir"));
        const QSize buyuk = resimBoyu(pencere);
        [&] {
            QVERIFY(onizleme.yakinlik() > once);
            QVERIFY(buyuk.width() > sigan.width());
            // The page keeps the paper's proportions (A4: 210 × 297).
            QVERIFY(qAbs(double(buyuk.height()) / buyuk.width() - 297.0 / 210.0) < 0.01);
        }();
        // Two steps out from the fitted zoom must give a page narrower than the fitted one.
        tikla(pencere, s("btnUzaklastir"));
        tikla(pencere, s("btnUzaklastir"));
        [&] { QVERIFY(resimBoyu(pencere).width() < sigan.width()); }();
        // Twenty more steps go past the lower bound; zooming must stop at 25% and disable the
        // zoom-out button.
        for (int i = 0; i < 20; ++i)
            tikla(pencere, s("btnUzaklastir"));
        [&] {
            QVERIFY(!etkin(pencere, s("btnUzaklastir")));
            QCOMPARE(findChildOrFail<QLabel>(&pencere, s("lblYakinlik"))->text(), s("%25"));
        }();
        return testsupport::clickButton(pencere, s("btnKapat"));
    });
    RaporOnizle(rapor);
}

void TestRaporOnizleme::pdfKaydeder()
{
    QTemporaryDir klasor;
    const rapor::Rapor rapor = ekstre(120);
    // The path is chosen without an extension; the file is expected at this path plus ".pdf".
    const QString secilen = klasor.filePath(s("ekstre"));
    QString onerilen;
    testsupport::ModalDriver surucu;
    surucu.once(s("TfrmRaporOnizleme"), [&](QDialog &pencere) {
        tikla(pencere, s("btnSonraki"));
        tikla(pencere, s("btnPdfKaydet"));
        return testsupport::clickButton(pencere, s("btnKapat"));
    });
    // The save dialog opens from the preview's button while the preview is still shown. Its
    // handler records the proposed name and then picks a path in the temporary folder.
    surucu.once(s("SaveDialogPdf"), [&](QDialog &pencere) {
        auto *dosya = qobject_cast<QFileDialog *>(&pencere);
        if (!dosya)
            return int(QDialog::Rejected);
        // The proposed name is read before selectFile replaces it; it is the report title plus
        // ".pdf".
        onerilen = QFileInfo(dosya->selectedFiles().value(0)).fileName();
        dosya->selectFile(secilen);
        pencere.accept();
        // accept() sets the result to Accepted, which is what the driver receives.
        return dosya->result();
    });
    RaporOnizle(rapor);
    QCOMPARE(onerilen, s("Cari Hesap Ekstresi.pdf"));
    // The name gets the filter's extension; the whole report is written, whatever page was shown.
    const PdfMetni metin = PdfMetni::oku(secilen + s(".pdf"));
    // Three pages: the first row must be on page 1, and the last row and the page counter on page
    // 3.
    QCOMPARE(metin.sayfaSayisi(), 3);
    QVERIFY(metin.sayfa(0).contains(s("R0001")));
    QVERIFY(metin.sayfa(2).contains(s("R0120")));
    QVERIFY(metin.sayfa(2).contains(s("Sayfa 3 / 3")));
}

void TestRaporOnizleme::pdfKaydetmektenVazgecilir()
{
    QTemporaryDir klasor;
    const rapor::Rapor rapor = ekstre(3);
    bool sonuc = true;
    testsupport::ModalDriver surucu;
    // No preview window here: RaporPdfKaydet opens the save dialog directly.
    surucu.once(s("SaveDialogPdf"), [&](QDialog &pencere) {
        // A name is selected before rejecting, which shows that the rejection alone prevents the
        // write.
        static_cast<QFileDialog &>(pencere).selectFile(klasor.filePath(s("iptal.pdf")));
        pencere.reject();
        return pencere.result();
    });
    sonuc = RaporPdfKaydet(rapor);
    QVERIFY(!sonuc);
    // A cancelled save must leave the folder without any file.
    QVERIFY(QDir(klasor.path()).entryList(QDir::Files).isEmpty());
}

// A file that can not be written is an error of the button's handler: it reaches the error service
// through the handler boundary with the file named, and the window stays open.
void TestRaporOnizleme::yazilamayanPdfHataOlur()
{
    QTemporaryDir klasor;
    const rapor::Rapor rapor = ekstre(3);
    // The subfolder "olmayan" is never created, so writing to this path must fail.
    const QString yol = klasor.filePath(s("olmayan/ekstre.pdf"));
    // Collects the messages that reach the error service while this object lives.
    testsupport::SinirKaydi hatalar;
    bool acik = false;
    testsupport::ModalDriver surucu;
    surucu.once(s("TfrmRaporOnizleme"), [&](QDialog &pencere) {
        tikla(pencere, s("btnPdfKaydet"));
        // Read right after the failed save: the preview must still be visible.
        acik = pencere.isVisible();
        return testsupport::clickButton(pencere, s("btnKapat"));
    });
    surucu.once(s("SaveDialogPdf"), [&](QDialog &pencere) {
        // The dialog's own check would refuse a missing folder; the name is taken as given.
        static_cast<QFileDialog &>(pencere).selectFile(yol);
        pencere.done(QDialog::Accepted);
        // Returns Accepted to the driver, matching the done() call above.
        return int(QDialog::Accepted);
    });
    RaporOnizle(rapor);
    // Exactly one message, and it must contain the full path that failed.
    QCOMPARE(hatalar.mesajlar().size(), 1);
    QVERIFY2(hatalar.mesajlar().first().contains(yol), qPrintable(hatalar.mesajlar().first()));
    QVERIFY(acik);
}

// "Yazdır" opens the print dialog through the modal runner with the report's pages to choose from;
// cancelling it prints nothing.
void TestRaporOnizleme::yazdirmaPenceresiSayfalariSunar()
{
    const rapor::Rapor rapor = ekstre(120);
    // Left at zero unless the print dialog handler runs, so a dialog that never opens fails the
    // comparisons.
    int enAz = 0, enCok = 0;
    bool tamSayfa = false;
    testsupport::ModalDriver surucu;
    surucu.once(s("TfrmRaporOnizleme"), [&](QDialog &pencere) {
        tikla(pencere, s("btnYazdir"));
        return testsupport::clickButton(pencere, s("btnKapat"));
    });
    surucu.once(s("dlgYazdir"), [&](QDialog &pencere) {
        // A failed cast rejects at once, leaving enAz and enCok at zero.
        auto *yazdir = qobject_cast<QPrintDialog *>(&pencere);
        if (!yazdir)
            return int(QDialog::Rejected);
        enAz = yazdir->minPage();
        enCok = yazdir->maxPage();
        tamSayfa = yazdir->printer()->fullPage();
        // Rejecting after reading the range and printer settings means nothing is printed.
        pencere.reject();
        return pencere.result();
    });
    RaporOnizle(rapor);
    // The range 1 to 3 follows the report's three pages.
    QCOMPARE(enAz, 1);
    QCOMPARE(enCok, 3);
    // The printer must be in full-page mode, so drawing is placed relative to the paper rather
    // than the printable area.
    QVERIFY(tamSayfa);
}

// A printer gets what the PDF gets: the same pages drawn by the same code, and a page range.
void TestRaporOnizleme::yaziciAyniCizimiAlir()
{
    QTemporaryDir klasor;
    const rapor::Rapor rapor = ekstre(120);
    // A printer set to write PDF lets the printed pages be read back as text and compared.
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setFullPage(true);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(klasor.filePath(s("yazici.pdf")));
    // The arguments 1 and 2 must yield two pages, equal to the second and third pages of the
    // directly written PDF.
    rapor.ciz(yazici, 1, 2);
    rapor.pdfYaz(klasor.filePath(s("dogrudan.pdf")));
    const PdfMetni yazicidan = PdfMetni::oku(klasor.filePath(s("yazici.pdf")));
    const PdfMetni dogrudan = PdfMetni::oku(klasor.filePath(s("dogrudan.pdf")));
    QCOMPARE(yazicidan.sayfaSayisi(), 2);
    // The same drawing code for both outputs means identical page text.
    QCOMPARE(yazicidan.sayfa(0), dogrudan.sayfa(1));
    QCOMPARE(yazicidan.sayfa(1), dogrudan.sayfa(2));
    // The page size read from the printed file must name A4.
    QVERIFY(PdfMetni::sayfaBoyu(klasor.filePath(s("yazici.pdf"))).contains(s("(A4)")));
}

QTEST_MAIN(TestRaporOnizleme)
#include "tst_raporonizleme.moc"
