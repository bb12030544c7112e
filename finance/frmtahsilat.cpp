/*
 * Runs the visit and collection form of one customer on one day. The constructor lays out the
 * header, the visit group, the entry group, the day's collections grid and a status bar, and wires
 * the controls to the handlers. The first show loads the visit record through TTahsilatHizmeti and
 * fills the window. Kaydet and Kayıt Sil write through the same service, then reload the grid and
 * the status totals. Edits of the exit time and notes mark the visit as changed, and accept and
 * reject both pass through done, which runs FormClose once to decide whether the visit record is
 * written.
 */
#include "finance/frmtahsilat.h"

#include "app/cerceve/hizmet/finans.h"
#include "app/core/context.h"
#include "db/clock.h"
#include "db/rowset.h"
#include "finance/girdikutulari.h"
#include "finance/ortak.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/grid.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>

TfrmTahsilat::TfrmTahsilat(AppContext &context, QWidget *parent)
    : QDialog(parent), m_context(context), m_hizmet(context)
{
    setObjectName(QStringLiteral("frmTahsilat"));
    setWindowTitle(QStringLiteral("Ziyaret / Tahsilat Formu"));
    resize(838, 466);
    auto *ana = new QVBoxLayout(this);

    // Header
    auto *ust = new QHBoxLayout;
    edtCariKod = new QLineEdit(this);
    edtCariKod->setObjectName(QStringLiteral("edtCariKod"));
    // Code and name come from the opener's fCariKod and fCariIsim in FormShow and cannot be
    // edited; tahsilatlariAc and btnKaydetClick read the code back from this box.
    edtCariKod->setReadOnly(true);
    edtCariIsim = new QLineEdit(this);
    edtCariIsim->setObjectName(QStringLiteral("edtCariIsim"));
    edtCariIsim->setReadOnly(true);
    btnYaslandirma = new QPushButton(QStringLiteral("Yaşlandirma"), this);
    btnYaslandirma->setObjectName(QStringLiteral("btnYaslandirma"));
    // None of the buttons is an auto default, so Enter in a box does not press one.
    btnYaslandirma->setAutoDefault(false);
    ust->addWidget(new QLabel(QStringLiteral("Cari Kodu"), this));
    ust->addWidget(edtCariKod);
    ust->addWidget(new QLabel(QStringLiteral("Cari Adı"), this));
    ust->addWidget(edtCariIsim, 1);
    ust->addWidget(btnYaslandirma);
    ana->addLayout(ust);

    auto *orta = new QHBoxLayout;
    // The visit
    auto *grpZiyaret = new QGroupBox(QStringLiteral("Ziyaret"), this);
    grpZiyaret->setObjectName(QStringLiteral("grpZiyaret"));
    auto *ziyaretDuzeni = new QFormLayout(grpZiyaret);
    dtGirisTarih = new QDateTimeEdit(grpZiyaret);
    dtGirisTarih->setObjectName(QStringLiteral("dtGirisTarih"));
    // The entry time is only shown; the exit time and the notes are the visit fields the user can
    // change, and their edits are tracked by the lambdas at the end of the constructor.
    dtGirisTarih->setReadOnly(true);
    dtGirisTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    dtCikisTarih = new QDateTimeEdit(grpZiyaret);
    dtCikisTarih->setObjectName(QStringLiteral("dtCikisTarih"));
    dtCikisTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    btnCikisBugun = new QPushButton(QStringLiteral("Şimdi"), grpZiyaret);
    btnCikisBugun->setObjectName(QStringLiteral("btnCikisBugun"));
    btnCikisBugun->setAutoDefault(false);
    auto *cikis = new QHBoxLayout;
    cikis->addWidget(dtCikisTarih, 1);
    cikis->addWidget(btnCikisBugun);
    mmNotlar = new QPlainTextEdit(grpZiyaret);
    mmNotlar->setObjectName(QStringLiteral("mmNotlar"));
    ziyaretDuzeni->addRow(QStringLiteral("Giriş Tarih"), dtGirisTarih);
    ziyaretDuzeni->addRow(QStringLiteral("Çıkış Tarih"), cikis);
    ziyaretDuzeni->addRow(QStringLiteral("Notlar"), mmNotlar);
    orta->addWidget(grpZiyaret, 1);

    // A collection
    auto *grpTahsilat = new QGroupBox(QStringLiteral("Tahsilat"), this);
    grpTahsilat->setObjectName(QStringLiteral("grpTahsilat"));
    auto *girisDuzeni = new QFormLayout(grpTahsilat);
    cmbTahsilatSekli = new QComboBox(grpTahsilat);
    cmbTahsilatSekli->setObjectName(QStringLiteral("cmbTahsilatSekli"));
    // girisiSifirla later looks up "Nakit" by text in the same TahsilatSekilleri list, so the
    // combo's indexes must match that list's.
    cmbTahsilatSekli->addItems(TahsilatSekilleri());
    dtVade = new TarihKutusu(QStringLiteral("dtVade"), grpTahsilat);
    numMiktar = new TutarKutusu(QStringLiteral("numMiktar"), grpTahsilat);
    edtNot = new QLineEdit(grpTahsilat);
    edtNot->setObjectName(QStringLiteral("edtNot"));
    edtNot->setMaxLength(TahsilatNotUzunlugu);
    btnKaydet = new QPushButton(QStringLiteral("Kaydet"), grpTahsilat);
    btnKaydet->setObjectName(QStringLiteral("btnKaydet"));
    btnKaydet->setAutoDefault(false);
    girisDuzeni->addRow(QStringLiteral("Tahsilat Şekli"), cmbTahsilatSekli);
    girisDuzeni->addRow(QStringLiteral("Vade"), dtVade);
    girisDuzeni->addRow(QStringLiteral("Tahsilat Miktarı"), numMiktar);
    girisDuzeni->addRow(QStringLiteral("Notlar"), edtNot);
    girisDuzeni->addRow(QString(), btnKaydet);
    orta->addWidget(grpTahsilat, 1);
    ana->addLayout(orta);

    // The day's collections
    grdTahsilat = new Grid(this);
    grdTahsilat->setObjectName(QStringLiteral("grdTahsilat"));
    grdTahsilat->tableView()->setObjectName(QStringLiteral("grdTahsilatView"));
    // The grid is read-only and selects whole rows; Kayıt Sil acts on its current record.
    grdTahsilat->tableView()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTahsilat->tableView()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTahsilat->setColumns({
        gridColumn(QStringLiteral("grdTahsilatViewTL_TAHSILATSEKLI"), QStringLiteral("TL_TAHSILATSEKLI"),
                   QStringLiteral("Tahsilat Şekli"), 140),
        gridColumn(QStringLiteral("grdTahsilatViewTL_VADE"), QStringLiteral("TL_VADE"), QStringLiteral("Vadesi"), 100)
            .format(format::TarihFormati),
        gridColumn(QStringLiteral("grdTahsilatViewTL_MIKTAR"), QStringLiteral("TL_MIKTAR"),
                   QStringLiteral("Tahsilat Miktari"), 120)
            .format(format::ParaFormati)
            .align(Qt::AlignRight | Qt::AlignVCenter),
        gridColumn(QStringLiteral("grdTahsilatViewTL_NOT"), QStringLiteral("TL_NOT"), QStringLiteral("Notlar"), 300),
    });
    ana->addWidget(grdTahsilat, 1);
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ppTahsilat"));
    mmKayitSil = menu->addAction(QStringLiteral("Kayıt Sil"));
    mmKayitSil->setObjectName(QStringLiteral("mmKayitSil"));
    grdTahsilat->tableView()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens at the click point, mapped from viewport coordinates to the screen.
    sinir::baglan(
        grdTahsilat->tableView(), &QWidget::customContextMenuRequested, this,
        [this, menu](const QPoint &pos) { menu->popup(grdTahsilat->tableView()->viewport()->mapToGlobal(pos)); });

    auto *alt = new QHBoxLayout;
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Seven panels: label and value pairs for the average due date (value at 1), the total (3) and
    // the document count (5), then an empty last panel that takes the spare width. tahsilatlariAc
    // writes the value panels by index, so reordering this list changes what those indexes show.
    const QStringList ilkMetinler = {QStringLiteral("Ortalama Vade"),
                                     QString(),
                                     QStringLiteral("Toplam"),
                                     QString(),
                                     QStringLiteral("Belge Adedi"),
                                     QString(),
                                     QString()};
    for (int i = 0; i < ilkMetinler.size(); ++i) {
        auto *panel = new QLabel(ilkMetinler.at(i), StatusBar1);
        panel->setObjectName(QStringLiteral("pnlDurum%1").arg(i));
        StatusBar1->addWidget(panel, i == ilkMetinler.size() - 1 ? 1 : 0);
        m_paneller.append(panel);
    }
    alt->addWidget(StatusBar1, 1);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setAutoDefault(false);
    alt->addWidget(btnTamam);
    ana->addLayout(alt);

    sinir::baglan(btnKaydet, &QPushButton::clicked, this, &TfrmTahsilat::btnKaydetClick);
    sinir::baglan(cmbTahsilatSekli, &QComboBox::currentIndexChanged, this, &TfrmTahsilat::cmbTahsilatSekliChange);
    sinir::baglan(mmKayitSil, &QAction::triggered, this, &TfrmTahsilat::mmKayitSilClick);
    sinir::baglan(btnYaslandirma, &QPushButton::clicked, this, &TfrmTahsilat::btnYaslandirmaClick);
    sinir::baglan(btnCikisBugun, &QPushButton::clicked, this, &TfrmTahsilat::btnCikisBugunClick);
    // Tamam accepts; the close work itself happens in done, which accept also reaches.
    sinir::baglan(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    // Edits of the visit record (the program's own settings are made with the signals blocked).
    sinir::baglan(dtCikisTarih, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &zaman) {
        m_ziyaret.cikis = zaman;
        m_ziyaret.degisti = true;
    });
    sinir::baglan(mmNotlar, &QPlainTextEdit::textChanged, this, [this] {
        m_ziyaret.notlar = mmNotlar->toPlainText();
        m_ziyaret.degisti = true;
    });
}

QString TfrmTahsilat::durumPaneli(int panel) const
{
    // An index outside the panel list gives an empty string instead of failing.
    return panel >= 0 && panel < m_paneller.size() ? m_paneller.at(panel)->text() : QString();
}

void TfrmTahsilat::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Later shows, after a hide, do not reload; the flag is set before FormShow runs, so a
    // repeated event during it returns at once.
    if (m_acildi)
        return;
    m_acildi = true;
    sinir::calistir(this, [this] { FormShow(); });
}

void TfrmTahsilat::FormShow()
{
    // Set again so that FormShow called directly, without a show event, still lets FormClose run.
    m_acildi = true;
    edtCariKod->setText(fCariKod);
    edtCariIsim->setText(fCariIsim);
    // The yeni flag of the record that ziyaretAc returns decides which path FormClose takes.
    m_ziyaret = m_hizmet.ziyaretAc(fCariKod, fdate);
    ziyaretiGoster();
    girisiSifirla();
    tahsilatlariAc();
}

void TfrmTahsilat::ziyaretiGoster()
{
    // Signals are blocked while filling, so loading the record does not set degisti through the
    // change lambdas; without this every opened visit would be written back on close.
    const QSignalBlocker cikis(dtCikisTarih);
    const QSignalBlocker notlar(mmNotlar);
    dtGirisTarih->setDateTime(m_ziyaret.giris);
    dtCikisTarih->setDateTime(m_ziyaret.cikis);
    mmNotlar->setPlainText(m_ziyaret.notlar);
}

void TfrmTahsilat::girisiSifirla()
{
    // If "Nakit" is not in the list, indexOf gives -1 and the combo is left with no selection. The
    // change handler is called by hand because setCurrentIndex emits nothing when the index is
    // already the same, and the due date box must still be reset.
    cmbTahsilatSekli->setCurrentIndex(TahsilatSekilleri().indexOf(QStringLiteral("Nakit")));
    cmbTahsilatSekliChange();
    numMiktar->setDeger(0);
    edtNot->clear();
    cmbTahsilatSekli->setFocus();
}

void TfrmTahsilat::cmbTahsilatSekliChange()
{
    // Kinds that carry their own due date let the user pick one; for the others the date is today
    // and the box is disabled, which btnKaydetClick reads as "use today".
    if (kendiVadesiVar(cmbTahsilatSekli->currentText())) {
        dtVade->setEnabled(true);
        return;
    }
    dtVade->setTarih(db::Clock::today());
    dtVade->setEnabled(false);
}

void TfrmTahsilat::tahsilatlariAc()
{
    // The list is read for the form's day fdate, not for today, and for the code shown in the
    // header.
    const std::shared_ptr<const db::RowSet> satirlar = m_hizmet.tahsilatlar(edtCariKod->text(), fdate);
    grdTahsilat->setRowSet(satirlar);
    // With no rows the panels are not touched and keep the texts they had, for example after the
    // last row is deleted.
    if (satirlar->isEmpty())
        return;
    // The summary gives a count, a sum and an optional average due date; today is passed in for
    // it.
    const TahsilatOzeti ozet = TTahsilatHizmeti::ozet(*satirlar, db::Clock::today());
    m_paneller.at(5)->setText(QString::number(ozet.adet));
    m_paneller.at(3)->setText(format::number(ozet.toplam, QString()));
    // Amounts that add up to 0 have no average due date.
    m_paneller.at(1)->setText(ozet.ortalamaVade ? format::date(*ozet.ortalamaVade) : QString());
}

void TfrmTahsilat::btnKaydetClick()
{
    // deger gives no value when the box text is not a number.
    const std::optional<double> miktar = numMiktar->deger();
    if (!miktar) {
        MesajGoster(GecersizMiktarMesaji, MesajDikkat);
        numMiktar->setFocus();
        numMiktar->selectAll();
        return;
    }
    // Zero is neither saved nor reported; only the focus returns to the box. A negative amount
    // passes this check.
    if (*miktar == 0) {
        numMiktar->setFocus();
        return;
    }
    // Starts as today, which is what a disabled due date box means; only an enabled box's date
    // replaces it.
    std::optional<QDate> vadeGunu = db::Clock::today();
    if (dtVade->isEnabled()) {
        vadeGunu = dtVade->tarih();
        if (!vadeGunu) {
            MesajGoster(GecersizTahsilatVadesiMesaji, MesajDikkat);
            dtVade->setFocus();
            dtVade->selectAll();
            return;
        }
    }
    TahsilatGirisi giris;
    giris.cariKod = edtCariKod->text();
    giris.tahsilatSekli = cmbTahsilatSekli->currentText();
    giris.vade = *vadeGunu;
    giris.miktar = *miktar;
    giris.not_ = edtNot->text();
    // After the write the entry panel goes back to Nakit and 0, and the grid and totals are
    // reloaded so the new row shows with the others.
    m_hizmet.tahsilatEkle(giris);
    girisiSifirla();
    tahsilatlariAc();
}

void TfrmTahsilat::mmKayitSilClick()
{
    const int kayit = grdTahsilat->currentRecord();
    // currentRecord is -1 with no current row; that case and an empty grid both return without a
    // question.
    if (grdTahsilat->rowCount() == 0 || kayit < 0)
        return;
    // Answering no returns before the guard below exists, so nothing is reloaded then.
    if (!SorguGoster(KayitSilSorusu))
        return;
    // The list is read again whether the delete went through or not.
    const auto yenile = qScopeGuard([this] { tahsilatlariAc(); });
    // The row is deleted by its TL_INCKEYNO, read from the grid's row set at the current record.
    m_hizmet.tahsilatSil(grdTahsilat->rowSet().integer(kayit, QStringLiteral("TL_INCKEYNO")));
}

void TfrmTahsilat::btnYaslandirmaClick()
{
    // The aging report for the code in the header is requested from the CariRaporHizmeti among the
    // context's services.
    m_context.hizmetler().gerekli<CariRaporHizmeti>().yaslandirmaRaporu(edtCariKod->text());
}

void TfrmTahsilat::btnCikisBugunClick()
{
    // Setting the exit time goes through the dateTimeChanged lambda, so it also marks the visit
    // changed.
    dtCikisTarih->setDateTime(db::Clock::now());
}

void TfrmTahsilat::FormClose()
{
    // Runs at most once per window, and not at all for a window that was never shown.
    if (m_kapandi || !m_acildi)
        return;
    m_kapandi = true;
    // A new visit is written at once if the grid has any collection, otherwise only after a yes. A
    // false from ziyaretKaydet is shown as the second-visit message; in every case the new-visit
    // path returns here.
    if (m_ziyaret.yeni) {
        const bool tahsilatVar = grdTahsilat->rowCount() > 0;
        if (tahsilatVar || SorguGoster(ZiyaretOlusturulsunMuSorusu)) {
            if (!m_hizmet.ziyaretKaydet(m_ziyaret))
                MesajGoster(IkinciZiyaretMesaji, MesajDikkat);
        }
        return;
    }
    // An existing visit is written again only when its exit time or notes were edited.
    if (m_ziyaret.degisti)
        m_hizmet.ziyaretKaydet(m_ziyaret);
}

void TfrmTahsilat::done(int sonuc)
{
    // Both accept (Tamam) and reject (Escape, the close box) end here; FormClose runs first, so
    // its question is asked while the window is still open.
    sinir::calistir(this, [this] { FormClose(); });
    QDialog::done(sonuc);
}

void TahsilatFormuAc(AppContext &context, const QString &cariKod, const QString &cariIsim, const QDate &tarih)
{
    // The window lives on the stack for the modal run; its fields are set before runModal because
    // the show event reads them.
    TfrmTahsilat pencere(context, finans::ustPencere(context));
    pencere.fCariKod = cariKod;
    pencere.fCariIsim = cariIsim;
    pencere.fdate = tarih;
    runModal(pencere);
}
