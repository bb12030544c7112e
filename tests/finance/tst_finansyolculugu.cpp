/*
 * Drives the account pages of the assembled program: a dealer's statement with its running balance
 * and PDF, a representative's visit with collections, and the toolbar's due-date calculator. init
 * points INI settings at a temporary folder and fixes the clock at 17 March 2025 10:30. programiAc
 * always builds a new company database and frame, answers login and, for representatives, the
 * customer picker, then asserts that the session is open and that nothing was shown. Each test
 * computes its expectations with SQL over the same database and compares them with grid rows, edit
 * texts and the printed PDF text.
 */
#include "app/cerceve/adlar.h"
#include "app/core/context.h"
#include "app/core/user.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "catalogue/baserehberform.h"
#include "companydb/demologins.h"
#include "db/clock.h"
#include "db/connection.h"
#include "finance/carihareketsayfasi.h"
#include "finance/frmtahsilat.h"
#include "finance/frmvade.h"
#include "finance/girdikutulari.h"
#include "finance/tahsilatsayfalari.h"
#include "platform/format.h"
#include "tests/rapor/pdfmetni.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/modaldriver.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "tests/support/widgetlookup.h"
#include "widgets/grid.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using testsupport::clickButton;
using testsupport::findChildOrFail;
using testsupport::MessageRecorder;
using testsupport::ModalDriver;
using testsupport::SirketVeritabani;

// The accounts in the assembled program, on a fresh reference database:
//  - a dealer logs in, opens "Finans", loads his statement, sees every movement with the running
//    balance and the totals the database holds, and prints it to PDF, whose text carries the grid's
//    rows and totals;
//  - a representative opens "Plasiyer", records a visit with two collections (an amount and a date
//    that are not ones refused on the way, nothing written for them), finds them in "Tahsilat
//    Listesi", and cannot get a second visit record for the same customer and day;
//  - the toolbar's due-date calculator opens from the frame's command.
// Today is 17 March 2025.

namespace {

// Decodes literals as UTF-8, so expected texts such as "DEVİR" or "Borç Bakiye" match the widgets.
QString s(const char *metin)
{
    return QString::fromUtf8(metin);
}

// Money values are checked as the displayed text, the form the edits and the PDF both use.
QString para(double tutar)
{
    return format::number(tutar, format::ParaFormati);
}

} // namespace

class TestFinansYolculugu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bayiEkstresiniGorurVeYazdirir();
    void plasiyerZiyaretVeTahsilatKaydeder();
    void vadeHesabiAraccubugundan();

private:
    void programiAc(SirketVeritabani::Kurulum kurulum, const QString &kullanici, const QString &cari);

    // Temporary home for user-scope INI settings; deleted in cleanup together with what the
    // program saved.
    std::unique_ptr<QTemporaryDir> m_ayarKlasoru;
    std::unique_ptr<SirketVeritabani> m_sirket;
    std::unique_ptr<TfrmListeMain> m_frame;
};

void TestFinansYolculugu::init()
{
    m_ayarKlasoru = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_ayarKlasoru->path());
    db::Clock::setFixed(QDateTime(QDate(2025, 3, 17), QTime(10, 30)));
}

void TestFinansYolculugu::cleanup()
{
    // The frame runs on the database's context, so it is destroyed first.
    m_frame.reset();
    m_sirket.reset();
    m_ayarKlasoru.reset();
}

void TestFinansYolculugu::programiAc(SirketVeritabani::Kurulum kurulum, const QString &kullanici, const QString &cari)
{
    // Always a new database, so deletes and inserts in one test never reach another.
    m_sirket = std::make_unique<SirketVeritabani>(kurulum);
    AppContext &context = m_sirket->context();
    m_frame = std::make_unique<TfrmListeMain>(context);
    shell::programiKur(*m_frame, shell::programModulleri());

    // Records everything shown during login; it must stay empty, and a failure prints the texts
    // joined with '|'.
    MessageRecorder mesajlar;
    ModalDriver surucu;
    surucu.once(s("TfrmGirisEkrani"), [kullanici](QDialog &w) {
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciKodu"))->setText(kullanici);
        findChildOrFail<QLineEdit>(&w, s("edtKullaniciSifre"))->setText(QString::fromLatin1(companydb::demo::Parola));
        return clickButton(w, s("btnEvet"));
    });
    // Only the representative setup asks which customer to work for; the picker is given the code,
    // searches, and confirms.
    if (kurulum == SirketVeritabani::Kurulum::Plasiyer) {
        surucu.once(s("TBaseRehberForm"), [cari](QDialog &w) {
            auto &form = static_cast<TBaseRehberForm &>(w);
            findChildOrFail<QLineEdit>(&form, form.ReturnField)->setText(cari);
            form.btnBulClick();
            return clickButton(w, s("btnEvet"));
        });
    }
    m_frame->setBaslangicGosterimde(true);
    m_frame->resize(1280, 800);
    m_frame->show();
    // Waits until the login and, where registered, the picker have both been answered.
    QTRY_COMPARE(surucu.pendingOnce(), 0);
    QTRY_COMPARE(m_frame->durumPaneli(0), s("Cari Kodu : ") + cari);
    // The context must report an open session once the status panel shows the customer.
    QVERIFY(context.OturumAcik);
    QVERIFY2(mesajlar.messages().isEmpty(), qPrintable(mesajlar.texts().join(QLatin1Char('|'))));
}

void TestFinansYolculugu::bayiEkstresiniGorurVeYazdirir()
{
    programiAc(SirketVeritabani::Kurulum::Bayi, s("B0001"), s("B0001"));
    findChildOrFail<QToolButton>(m_frame.get(), s("btnFinans"))->click();
    // Finans shows tabFinans and opens on the movements page.
    QCOMPARE(m_frame->gosterilenSayfa(), s("tabFinans"));
    auto *pgc = findChildOrFail<QTabWidget>(m_frame.get(), s("pgcFinans"));
    QCOMPARE(pgc->currentWidget()->objectName(), s("tabCariHareket"));

    // Opened before the statement loads, so any message raised while loading fails the check
    // further down.
    MessageRecorder mesajlar;
    findChildOrFail<QPushButton>(m_frame.get(), s("btnCariHesap"))->click();
    auto *grid = findChildOrFail<Grid>(m_frame.get(), s("grdCarihareket"));

    // What the database holds for him: the balance carried from 2024, then this year's movements.
    auto c = m_sirket->baglan();
    // Carried balance: debits minus credits before 2025, rounded to cents.
    const double devir =
        c->execute(s("SELECT round(sum(BORC - ALACAK), 2) FROM TBLCAHAR WHERE CARI_KOD = 'B0001' AND TARIH < "
                     "'2025-01-01'"))
            .first()
            .real(0, 0);
    // Ordered by date, then INCKEYNO, the order the grid rows are expected in.
    const db::RowSet hareketler = c->execute(s("SELECT BELGE_NO, BORC, ALACAK FROM TBLCAHAR WHERE CARI_KOD = 'B0001' "
                                               "AND TARIH >= '2025-01-01' ORDER BY TARIH, INCKEYNO"))
                                      .first();
    // More than three movements, so the running balance is checked over a real sequence.
    QVERIFY(hareketler.rowCount() > 3);
    // One extra grid row, the DEVİR line carrying the old balance.
    QCOMPARE(grid->rowCount(), hareketler.rowCount() + 1);
    const db::RowSet &gosterilen = grid->rowSet();
    QCOMPARE(gosterilen.text(0, s("BELGE_NO")), s("DEVİR"));
    // A positive carry counts as debit and a negative one as credit: a carry of -120 starts borc
    // at 0 and alacak at 120.
    double bakiye = devir, borc = std::max(devir, 0.0), alacak = std::max(-devir, 0.0);
    QCOMPARE(gosterilen.real(0, s("BAKIYE")), bakiye);
    for (int r = 0; r < hareketler.rowCount(); ++r) {
        borc += hareketler.real(r, s("BORC"));
        alacak += hareketler.real(r, s("ALACAK"));
        // Rounded to cents at each step, as the running figure: 250 + 100 - 30.5 gives 319.5.
        bakiye = std::round((bakiye + hareketler.real(r, s("BORC")) - hareketler.real(r, s("ALACAK"))) * 100) / 100;
        QCOMPARE(gosterilen.text(r + 1, s("BELGE_NO")), hareketler.text(r, s("BELGE_NO")));
        QCOMPARE(para(gosterilen.real(r + 1, s("BAKIYE"))), para(bakiye));
    }
    auto *numBorc = findChildOrFail<QLineEdit>(m_frame.get(), s("numBorcToplami"));
    auto *numAlacak = findChildOrFail<QLineEdit>(m_frame.get(), s("numAlacakToplami"));
    auto *numBakiye = findChildOrFail<QLineEdit>(m_frame.get(), s("numBakiye"));
    QCOMPARE(numBorc->text(), para(borc));
    QCOMPARE(numAlacak->text(), para(alacak));
    // The balance edit shows only the size; the group title gives the side, "Borç Bakiye" when
    // debit exceeds credit, otherwise "Alacak Bakiye".
    QCOMPARE(numBakiye->text(), para(std::abs(borc - alacak)));
    QCOMPARE(findChildOrFail<QGroupBox>(m_frame.get(), s("grpBakiye"))->title(),
             borc - alacak > 0 ? s("Borç Bakiye") : s("Alacak Bakiye"));
    QVERIFY(mesajlar.messages().isEmpty());

    // Printed to PDF: every row of the grid with its amounts and balance, and the totals.
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(s("ekstre.pdf"));
    ModalDriver surucu;
    // The save dialog is answered inside the PDF button's click; the preview is then closed.
    surucu.once(s("TfrmRaporOnizleme"), [](QDialog &w) {
        findChildOrFail<QAbstractButton>(&w, s("btnPdfKaydet"))->click();
        return clickButton(w, s("btnKapat"));
    });
    surucu.once(s("SaveDialogPdf"), [&](QDialog &w) {
        static_cast<QFileDialog &>(w).selectFile(yol);
        w.accept();
        return w.result();
    });
    // Printing opens the preview modally, so both handlers run inside this click.
    findChildOrFail<QPushButton>(m_frame.get(), s("btnCariPrint"))->click();
    QCOMPARE(surucu.pendingOnce(), 0);
    const PdfMetni pdf = PdfMetni::oku(yol);
    QStringList satirlar;
    for (int p = 0; p < pdf.sayfaSayisi(); ++p)
        satirlar << pdf.sayfa(p).split(QLatin1Char('\n'));
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QString belge = gosterilen.text(r, s("BELGE_NO"));
        const QString tarih = format::date(gosterilen.date(r, s("TARIH")));
        // Each row is expected to print one amount, taken here as debit plus credit.
        const QString tutar = para(gosterilen.real(r, s("BORC")) + gosterilen.real(r, s("ALACAK")));
        const QString yuruyen = para(gosterilen.real(r, s("BAKIYE")));
        bool bulundu = false;
        for (const QString &satir : std::as_const(satirlar)) {
            // A matching line holds the document number, the date and the amount, and ends with
            // the running balance.
            if (satir.contains(belge) && satir.contains(tarih) && satir.contains(tutar) && satir.endsWith(yuruyen))
                bulundu = true;
        }
        QVERIFY2(bulundu, qPrintable(belge + s(" ") + tarih + s(" ") + tutar + s(" ") + yuruyen));
    }
    const QString toplamlar = para(borc) + s(" ") + para(alacak);
    bool toplamVar = false;
    for (const QString &satir : std::as_const(satirlar)) {
        // simplified collapses spacing, so the totals line must end with debit, credit and their
        // difference separated by single spaces.
        if (satir.simplified().endsWith(para(borc) + s(" ") + para(alacak) + s(" ") + para(borc - alacak)))
            toplamVar = true;
    }
    QVERIFY2(toplamVar, qPrintable(toplamlar));
    QVERIFY(pdf.sayfa(0).contains(s("ÖZKAN OTO YEDEK PARÇA LTD. ŞTİ.")));
}

void TestFinansYolculugu::plasiyerZiyaretVeTahsilatKaydeder()
{
    // Representative P01 works for B0003.
    programiAc(SirketVeritabani::Kurulum::Plasiyer, s("P01"), s("B0003"));
    auto c = m_sirket->baglan();
    // Earlier visits and collections of B0003 are removed, so the counts below start from zero.
    c->execute(s("DELETE FROM TB_ZIYARET WHERE cari_kod = 'B0003'"));
    c->execute(s("DELETE FROM TB_TAHSILATLISTESI WHERE TL_CARIKOD = 'B0003'"));
    auto *plasiyer = findChildOrFail<QToolButton>(m_frame.get(), s("btnPlasiyer"));
    QVERIFY(plasiyer->isVisible());
    plasiyer->click();
    QCOMPARE(m_frame->gosterilenSayfa(), s("tabPlasiyer"));
    auto *pgc = findChildOrFail<QTabWidget>(m_frame.get(), s("pgcPlasiyer"));
    // The area opens on the order analysis; the accounts' pages follow the reports.
    QCOMPARE(pgc->currentWidget()->objectName(), s("tabPlsSiparisAnaliz"));
    // Reads a named page's tab caption, checking the labels of the account pages.
    const auto baslik = [pgc](const char *ad) {
        return pgc->tabText(pgc->indexOf(findChildOrFail<QWidget>(pgc, QLatin1String(ad))));
    };
    QCOMPARE(baslik("tabTahsilatListesi"), s("Tahsilat Listesi"));
    QCOMPARE(baslik("tabTahsilatAnalizi"), s("Tahsilat ve İade Analizi"));
    QCOMPARE(baslik("tabBolgeYaslandirma"), s("Bölge Yaşlandırma Listesi"));
    pgc->setCurrentWidget(findChildOrFail<QWidget>(pgc, s("tabTahsilatListesi")));

    // The form for the customer he works for, today: two collections, bad input on the way.
    MessageRecorder mesajlar;
    ModalDriver surucu;
    QStringList reddedilen;
    // Two saves are meant to be refused: "bin lira" is not an amount, and 31.04.2025 is not a
    // date. If either still wrote a row, the handler rejects the dialog and the checks further
    // down fail.
    surucu.once(s("TfrmTahsilat"), [&](QDialog &w) {
        auto &form = static_cast<TfrmTahsilat &>(w);
        form.numMiktar->setText(s("bin lira"));
        form.btnKaydet->click();
        form.cmbTahsilatSekli->setCurrentText(s("Çek"));
        form.dtVade->setText(s("31.04.2025"));
        form.numMiktar->setText(s("2.500"));
        form.btnKaydet->click();
        // Snapshot of what was refused before the valid saves.
        reddedilen = mesajlar.texts();
        if (form.grdTahsilat->rowCount() != 0)
            return int(QDialog::Rejected);
        // The amount stays 2.500 and the method Çek; only the date is corrected, giving the first
        // row.
        form.dtVade->setText(s("30.04.2025"));
        form.btnKaydet->click();
        // Second row: 1.250,75 by transfer, with EFT as its note.
        form.cmbTahsilatSekli->setCurrentText(s("Havale"));
        form.numMiktar->setText(s("1.250,75"));
        form.edtNot->setText(s("EFT"));
        form.btnKaydet->click();
        // The notes belong to the visit, not to a collection.
        form.mmNotlar->setPlainText(s("Yeni katalog bırakıldı."));
        return clickButton(w, s("btnTamam"));
    });
    findChildOrFail<QPushButton>(m_frame.get(), s("btnTahsilatKayit"))->click();
    QCOMPARE(surucu.pendingOnce(), 0);
    // The messages must come in the order the mistakes were made.
    QCOMPARE(reddedilen, (QStringList{GecersizMiktarMesaji, GecersizTahsilatVadesiMesaji}));
    // The valid saves and OK add no further message.
    QCOMPARE(mesajlar.messages().size(), 2);
    QVERIFY(mesajlar.questions().isEmpty()); // the day has collections: the visit is kept without asking
    const db::RowSet yazilan = c->execute(s("SELECT TL_TAHSILATSEKLI, TL_VADE, TL_MIKTAR, TL_KAYDEDEN FROM "
                                            "TB_TAHSILATLISTESI WHERE TL_CARIKOD = 'B0003' ORDER BY TL_INCKEYNO"))
                                   .first();
    QCOMPARE(yazilan.rowCount(), 2);
    // The cheque keeps the corrected due date.
    QCOMPARE(yazilan.date(0, s("TL_VADE")), QDate(2025, 4, 30));
    // "1.250,75" is read with a dot for thousands and a comma for decimals.
    QCOMPARE(yazilan.real(1, s("TL_MIKTAR")), 1250.75);
    QCOMPARE(yazilan.text(1, s("TL_KAYDEDEN")), s("P01"));
    // Today's visit row holds the notes typed into the form.
    QCOMPARE(c->execute(s("SELECT notlar FROM TB_ZIYARET WHERE cari_kod = 'B0003' AND tarih = '2025-03-17'"))
                 .first()
                 .text(0, 0),
             s("Yeni katalog bırakıldı."));

    // "Tahsilat Listesi" finds the visit with both collections.
    findChildOrFail<QPushButton>(m_frame.get(), s("btnTahsilatGetir"))->click();
    auto *liste = findChildOrFail<Grid>(m_frame.get(), s("grdTahsilatListesi"));
    int satir = -1;
    // No break: the last B0003 row is the one used.
    for (int r = 0; r < liste->rowCount(); ++r) {
        if (liste->rowSet().text(r, s("CARI_KOD")) == s("B0003"))
            satir = r;
    }
    QVERIFY(satir >= 0);
    QCOMPARE(liste->rowSet().date(satir, s("TARIH")), QDate(2025, 3, 17));
    // Both collections together: 2500 + 1250.75 = 3750.75.
    QCOMPARE(liste->rowSet().real(satir, s("TAHSILAT")), 3750.75);
    QCOMPARE(liste->rowSet().text(satir, s("CARI_ISIM")), s("YILMAZ OTOMOTİV SAN. TİC. A.Ş."));

    // The same customer and day again: the form opens the visit there is, a second one never comes.
    surucu.once(s("TfrmTahsilat"), [&](QDialog &w) {
        // A new visit, or a visit without the two saved collections, rejects the dialog so the
        // pending check fails.
        auto &form = static_cast<TfrmTahsilat &>(w);
        if (form.ziyaret().yeni || form.grdTahsilat->rowCount() != 2)
            return int(QDialog::Rejected);
        return clickButton(w, s("btnTamam"));
    });
    // Double-clicking the customer cell reopens today's visit for B0003.
    liste->cellDoubleClicked(satir, s("grdTahsilatListesiViewCARI_KOD"));
    QCOMPARE(surucu.pendingOnce(), 0);
    // Still one visit row for B0003 after opening it again.
    QCOMPARE(int(c->execute(s("SELECT count(*) FROM TB_ZIYARET WHERE cari_kod = 'B0003'")).first().integer(0, 0)), 1);

    // Another customer's visit written meanwhile by someone else: the form's own is refused.
    c->execute(s("DELETE FROM TB_ZIYARET WHERE cari_kod = 'B0004'"));
    // Cleared, so only this part's messages are compared.
    mesajlar.clear();
    // One collection is saved, then a visit for B0004 on the same day is written from outside
    // before OK, so the form's own visit meets one already there.
    surucu.once(s("TfrmTahsilat"), [&](QDialog &w) {
        auto &form = static_cast<TfrmTahsilat &>(w);
        form.numMiktar->setText(s("100"));
        form.btnKaydet->click();
        c->execute(s("INSERT INTO TB_ZIYARET (cari_kod, tarih, giristarih, cikistarih, notlar) VALUES "
                     "('B0004', '2025-03-17', '2025-03-17 09:00:00', '2025-03-17 09:05:00', 'önce gelen')"));
        return clickButton(w, s("btnTamam"));
    });
    // Opened directly for a customer, name and date, without going through the list.
    TahsilatFormuAc(m_sirket->context(), s("B0004"), s("ŞEN OTO PARÇA"), QDate(2025, 3, 17));
    // The only message is the second-visit one.
    QCOMPARE(mesajlar.texts(), QStringList{IkinciZiyaretMesaji});
    // Only the visit written from outside remains.
    QCOMPARE(c->execute(s("SELECT notlar FROM TB_ZIYARET WHERE cari_kod = 'B0004'")).first().rowCount(), 1);
}

void TestFinansYolculugu::vadeHesabiAraccubugundan()
{
    programiAc(SirketVeritabani::Kurulum::Bayi, s("B0001"), s("B0001"));
    // The frame must handle the Vade command before its button is used.
    QVERIFY(m_frame->eylemIsleniyor(eylem::Vade));
    auto *btnVade = findChildOrFail<QToolButton>(m_frame.get(), s("btnVade"));
    QCOMPARE(btnVade->toolTip(), s("Ortalama Vade Hesabı"));
    ModalDriver surucu;
    QString sonuc;
    surucu.once(s("FrmVade"), [&](QDialog &w) {
        auto &vade = static_cast<TFrmVade &>(w);
        // The base date opens on today, 17.03.2025, so 27.03 is 10 days later; with a single entry
        // the averages are that entry's: 10 days and 27.03.2025.
        vade.dtVade->setText(s("27.03.2025"));
        vade.numTutar->setText(s("1000"));
        // Called directly, the step that leaving the amount box performs, adding the entry.
        vade.numTutarExit();
        sonuc = vade.numOrtGun->text() + s(" ") + vade.dtOrtVade->text();
        return clickButton(w, s("btnKapat"));
    });
    btnVade->click();
    QCOMPARE(surucu.pendingOnce(), 0);
    QCOMPARE(sonuc, s("10 27.03.2025"));
}

QTEST_MAIN(TestFinansYolculugu)
#include "tst_finansyolculugu.moc"
