/*
 * Shows a rapor::Rapor one page at a time as an image in a scroll area, with commands for paging,
 * zoom, printing and PDF export. The view state is only the page index and the zoom: sayfayaGit
 * and yakinlikAyarla clamp and change one of them, then goster refreshes labels and command states
 * and renders the page again. Every dialog, the preview included, is opened through runModal.
 */
#include "widgets/raporonizleme.h"

#include "platform/sinir.h"
#include "rapor/rapor.h"
#include "widgets/modalrunner.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The screen's nominal resolution: at 100 % a page is as large as the paper.
constexpr double EkranDpi = 96;
// Zoom in multiplies and zoom out divides by this step: from 1.0, six steps in give about 3.81,
// and the seventh is clamped to 4.0.
constexpr double YakinlikAdimi = 1.25;
// Bounds for every zoom that yakinlikAyarla accepts; values outside them are clamped, not
// rejected.
constexpr double EnAzYakinlik = 0.25;
constexpr double EnCokYakinlik = 4.0;

// A command of the window: an action with its shortcut (on the window, so that it works wherever the
// focus is) shown by a tool button of the given name.
QToolButton *komut(QDialog *pencere, QWidget *arac, const QString &ad, const QString &yazi, const QString &ipucu,
                   const QKeySequence &kisayol = {})
{
    auto *eylem = new QAction(yazi, pencere);
    eylem->setObjectName(QStringLiteral("act") + ad);
    eylem->setToolTip(kisayol.isEmpty() ? ipucu
                                        : ipucu + QStringLiteral(" (") + kisayol.toString(QKeySequence::NativeText) +
                                              QLatin1Char(')'));
    if (!kisayol.isEmpty())
        eylem->setShortcut(kisayol);
    pencere->addAction(eylem);
    auto *b = new QToolButton(arac);
    // The "act" and "btn" names share one suffix, so a test can find either the action or its
    // button.
    b->setObjectName(QStringLiteral("btn") + ad);
    b->setDefaultAction(eylem);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// Holds only a reference to the report, which must outlive the window. It builds the toolbar and
// the page area, connects each action, and renders the first page before the window is shown.
TfrmRaporOnizleme::TfrmRaporOnizleme(const rapor::Rapor &rapor, QWidget *parent) : QDialog(parent), m_rapor(rapor)
{
    setObjectName(QStringLiteral("TfrmRaporOnizleme"));
    // An empty template title falls back to "Rapor", giving the title "Rapor - Önizleme".
    const QString baslik = rapor.sablon().baslik.isEmpty() ? QStringLiteral("Rapor") : rapor.sablon().baslik;
    setWindowTitle(baslik + QStringLiteral(" - Önizleme"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(920, 1000);

    auto *arac = new QWidget(this);
    arac->setObjectName(QStringLiteral("pnlArac"));
    auto *aracDuzen = new QHBoxLayout(arac);
    aracDuzen->setContentsMargins(4, 2, 4, 2);
    m_btnYazdir = komut(this, arac, QStringLiteral("Yazdir"), QStringLiteral("Yazdır"), QStringLiteral("Raporu yazdır"),
                        QKeySequence(Qt::CTRL | Qt::Key_P));
    m_btnPdfKaydet = komut(this, arac, QStringLiteral("PdfKaydet"), QStringLiteral("PDF Kaydet"),
                           QStringLiteral("Raporu PDF dosyası olarak kaydet"), QKeySequence(Qt::CTRL | Qt::Key_S));
    m_btnIlk = komut(this, arac, QStringLiteral("Ilk"), QStringLiteral("|◀ İlk"), QStringLiteral("İlk sayfa"),
                     QKeySequence(Qt::CTRL | Qt::Key_Home));
    m_btnOnceki = komut(this, arac, QStringLiteral("Onceki"), QStringLiteral("◀ Önceki"),
                        QStringLiteral("Önceki sayfa"), QKeySequence(Qt::Key_PageUp));
    m_lblSayfa = new QLabel(arac);
    m_lblSayfa->setObjectName(QStringLiteral("lblSayfa"));
    m_lblSayfa->setAlignment(Qt::AlignCenter);
    m_lblSayfa->setMinimumWidth(110);
    m_btnSonraki = komut(this, arac, QStringLiteral("Sonraki"), QStringLiteral("Sonraki ▶"),
                         QStringLiteral("Sonraki sayfa"), QKeySequence(Qt::Key_PageDown));
    m_btnSon = komut(this, arac, QStringLiteral("Son"), QStringLiteral("Son ▶|"), QStringLiteral("Son sayfa"),
                     QKeySequence(Qt::CTRL | Qt::Key_End));
    m_btnUzaklastir = komut(this, arac, QStringLiteral("Uzaklastir"), QStringLiteral("−"), QStringLiteral("Uzaklaştır"),
                            QKeySequence(Qt::CTRL | Qt::Key_Minus));
    m_lblYakinlik = new QLabel(arac);
    m_lblYakinlik->setObjectName(QStringLiteral("lblYakinlik"));
    m_lblYakinlik->setAlignment(Qt::AlignCenter);
    m_lblYakinlik->setMinimumWidth(50);
    m_btnYakinlastir = komut(this, arac, QStringLiteral("Yakinlastir"), QStringLiteral("+"),
                             QStringLiteral("Yakınlaştır"), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    m_btnSigdir = komut(this, arac, QStringLiteral("Sigdir"), QStringLiteral("Sığdır"),
                        QStringLiteral("Sayfayı pencereye sığdır"));
    m_btnKapat =
        komut(this, arac, QStringLiteral("Kapat"), QStringLiteral("Kapat"), QStringLiteral("Önizlemeyi kapat"));

    aracDuzen->addWidget(m_btnYazdir);
    aracDuzen->addWidget(m_btnPdfKaydet);
    aracDuzen->addSpacing(16);
    aracDuzen->addWidget(m_btnIlk);
    aracDuzen->addWidget(m_btnOnceki);
    aracDuzen->addWidget(m_lblSayfa);
    aracDuzen->addWidget(m_btnSonraki);
    aracDuzen->addWidget(m_btnSon);
    aracDuzen->addSpacing(16);
    aracDuzen->addWidget(m_btnUzaklastir);
    aracDuzen->addWidget(m_lblYakinlik);
    aracDuzen->addWidget(m_btnYakinlastir);
    aracDuzen->addWidget(m_btnSigdir);
    aracDuzen->addStretch();
    aracDuzen->addWidget(m_btnKapat);

    // The page is a QLabel inside the scroll area, on a dark background; goster resizes the label
    // to its pixmap, so the scroll bars follow the page size at the current zoom.
    m_scrSayfa = new QScrollArea(this);
    m_scrSayfa->setObjectName(QStringLiteral("scrSayfa"));
    m_scrSayfa->setAlignment(Qt::AlignCenter);
    m_scrSayfa->setBackgroundRole(QPalette::Dark);
    m_imgSayfa = new QLabel;
    m_imgSayfa->setObjectName(QStringLiteral("imgSayfa"));
    m_imgSayfa->setAlignment(Qt::AlignCenter);
    m_scrSayfa->setWidget(m_imgSayfa);

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(arac);
    duzen->addWidget(m_scrSayfa, 1);

    // Each slot is connected to the button's default action, which both a click and the shortcut
    // trigger.
    sinir::baglan(m_btnIlk->defaultAction(), &QAction::triggered, this, &TfrmRaporOnizleme::actIlkExecute);
    sinir::baglan(m_btnOnceki->defaultAction(), &QAction::triggered, this, &TfrmRaporOnizleme::actOncekiExecute);
    sinir::baglan(m_btnSonraki->defaultAction(), &QAction::triggered, this, &TfrmRaporOnizleme::actSonrakiExecute);
    sinir::baglan(m_btnSon->defaultAction(), &QAction::triggered, this, &TfrmRaporOnizleme::actSonExecute);
    sinir::baglan(m_btnYakinlastir->defaultAction(), &QAction::triggered, this,
                  &TfrmRaporOnizleme::actYakinlastirExecute);
    sinir::baglan(m_btnUzaklastir->defaultAction(), &QAction::triggered, this,
                  &TfrmRaporOnizleme::actUzaklastirExecute);
    sinir::baglan(m_btnSigdir->defaultAction(), &QAction::triggered, this, &TfrmRaporOnizleme::actSigdirExecute);
    sinir::baglan(m_btnYazdir->defaultAction(), &QAction::triggered, this, &TfrmRaporOnizleme::actYazdirExecute);
    sinir::baglan(m_btnPdfKaydet->defaultAction(), &QAction::triggered, this, &TfrmRaporOnizleme::actPdfKaydetExecute);
    // Kapat ends the modal run with QDialog::Rejected.
    sinir::baglan(m_btnKapat->defaultAction(), &QAction::triggered, this, &QDialog::reject);

    // First render at 100 %; showEvent may replace it once the viewport's size is known.
    goster();
}

void TfrmRaporOnizleme::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The window opens with the page's width fitted, once its size is known.
    if (m_ilkGosterim) {
        m_ilkGosterim = false;
        // Page width in millimetres converted to pixels at 96 dpi: a width of 210 mm gives 210 /
        // 25.4 × 96 ≈ 793.7 px.
        const double genislikPx = m_rapor.sablon().sayfaBoyu().width() / 25.4 * EkranDpi;
        // 24 px are kept free beside the page. With a 700 px viewport the zoom becomes 676 / 793.7
        // ≈ 0.85; a wider viewport stays at 1.0 because of qMin. A viewport of 24 px or less
        // leaves the zoom unchanged.
        const int kullanilabilir = m_scrSayfa->viewport()->width() - 24;
        if (kullanilabilir > 0)
            yakinlikAyarla(qMin(1.0, kullanilabilir / genislikPx));
    }
}

void TfrmRaporOnizleme::sayfayaGit(int sayfa)
{
    // Out-of-range targets are clamped, so Önceki on the first page and Sonraki on the last one
    // change nothing.
    const int yeni = qBound(0, sayfa, m_rapor.sayfaSayisi() - 1);
    if (yeni == m_sayfa)
        return;
    m_sayfa = yeni;
    goster();
    // A new page is shown from its top.
    m_scrSayfa->verticalScrollBar()->setValue(0);
}

void TfrmRaporOnizleme::actIlkExecute()
{
    sayfayaGit(0);
}

void TfrmRaporOnizleme::actOncekiExecute()
{
    sayfayaGit(m_sayfa - 1);
}

void TfrmRaporOnizleme::actSonrakiExecute()
{
    sayfayaGit(m_sayfa + 1);
}

void TfrmRaporOnizleme::actSonExecute()
{
    sayfayaGit(m_rapor.sayfaSayisi() - 1);
}

void TfrmRaporOnizleme::actYakinlastirExecute()
{
    yakinlikAyarla(m_yakinlik * YakinlikAdimi);
}

void TfrmRaporOnizleme::actUzaklastirExecute()
{
    yakinlikAyarla(m_yakinlik / YakinlikAdimi);
}

void TfrmRaporOnizleme::actSigdirExecute()
{
    // Fits the whole page with the smaller of the width and height ratios. A 210 × 297 mm page is
    // 793.7 × 1122.5 px at 100 %; a 808 × 908 viewport leaves 800 × 900, giving ratios 1.008 and
    // 0.802, so the page is shown at 80 %.
    const QSizeF mm = m_rapor.sablon().sayfaBoyu();
    const QSize alan = m_scrSayfa->viewport()->size() - QSize(8, 8);
    const double yatay = alan.width() / (mm.width() / 25.4 * EkranDpi);
    const double dikey = alan.height() / (mm.height() / 25.4 * EkranDpi);
    yakinlikAyarla(qMin(yatay, dikey));
}

void TfrmRaporOnizleme::actYazdirExecute()
{
    RaporYazdir(m_rapor, this);
}

void TfrmRaporOnizleme::actPdfKaydetExecute()
{
    RaporPdfKaydet(m_rapor, this);
}

// The only place the zoom changes. After clamping, a value equal to the current zoom (within
// qFuzzyCompare) is skipped, so repeated clicks at a limit do no rendering.
void TfrmRaporOnizleme::yakinlikAyarla(double yakinlik)
{
    yakinlik = qBound(EnAzYakinlik, yakinlik, EnCokYakinlik);
    if (qFuzzyCompare(yakinlik, m_yakinlik))
        return;
    m_yakinlik = yakinlik;
    goster();
}

void TfrmRaporOnizleme::goster()
{
    const int toplam = m_rapor.sayfaSayisi();
    m_lblSayfa->setText(QStringLiteral("Sayfa %1 / %2").arg(m_sayfa + 1).arg(toplam));
    // The percent sign comes first: a zoom of 1.25 shows as "%125".
    m_lblYakinlik->setText(QStringLiteral("%%1").arg(qRound(m_yakinlik * 100)));
    m_btnIlk->defaultAction()->setEnabled(m_sayfa > 0);
    m_btnOnceki->defaultAction()->setEnabled(m_sayfa > 0);
    // Enabled only while a later page exists: on index 4 of 5 pages, 4 + 1 < 5 is false.
    m_btnSonraki->defaultAction()->setEnabled(m_sayfa + 1 < toplam);
    m_btnSon->defaultAction()->setEnabled(m_sayfa + 1 < toplam);
    // The 1e-9 margin keeps a zoom a hair above or below a limit from enabling the button after
    // floating-point drift.
    m_btnUzaklastir->defaultAction()->setEnabled(m_yakinlik > EnAzYakinlik + 1e-9);
    m_btnYakinlastir->defaultAction()->setEnabled(m_yakinlik < EnCokYakinlik - 1e-9);

    // Drawn at the screen's own pixel density, so that the page stays sharp on high-density screens.
    const double oran = devicePixelRatioF();
    // Rendered at 96 dpi × zoom × device pixel ratio, e.g. 240 dpi at 125 % on a ratio-2 screen.
    // Setting the ratio on the image makes the label draw it at half its pixel size.
    QImage resim = m_rapor.sayfaResmi(m_sayfa, EkranDpi * m_yakinlik * oran);
    resim.setDevicePixelRatio(oran);
    m_imgSayfa->setPixmap(QPixmap::fromImage(resim));
    m_imgSayfa->resize(m_imgSayfa->sizeHint());
}

void RaporOnizle(const rapor::Rapor &rapor, QWidget *parent)
{
    // A stack object that lives only for the modal run.
    TfrmRaporOnizleme pencere(rapor, parent);
    runModal(pencere);
}

bool RaporYazdir(const rapor::Rapor &rapor, QWidget *parent)
{
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(rapor.sablon().baslik);
    yazici.setPageLayout(rapor.sayfaDuzeni());
    // The report draws its own margins from the paper's edge (after the layout, which resets it).
    yazici.setFullPage(true);
    QPrintDialog pencere(&yazici, parent);
    pencere.setObjectName(QStringLiteral("dlgYazdir"));
    pencere.setWindowTitle(QStringLiteral("Yazdır"));
    pencere.setMinMax(1, rapor.sayfaSayisi());
    pencere.setOption(QAbstractPrintDialog::PrintPageRange);
    pencere.setOption(QAbstractPrintDialog::PrintToFile);
    if (runModal(pencere) != QDialog::Accepted)
        return false;
    int ilk = 0;
    int son = rapor.sayfaSayisi() - 1;
    // Only a chosen range with a start page narrows the output, since fromPage() is 0 when no
    // range was set. Dialog pages are 1-based: pages 2 to 4 print indices 1 to 3.
    if (yazici.printRange() == QPrinter::PageRange && yazici.fromPage() > 0) {
        ilk = yazici.fromPage() - 1;
        // A to-page below the from-page (or 0) is raised to it, so from 3 to 0 prints only index
        // 2.
        son = qMax(ilk, yazici.toPage() - 1);
    }
    rapor.ciz(yazici, ilk, son);
    return true;
}

bool RaporPdfKaydet(const rapor::Rapor &rapor, QWidget *parent)
{
    QFileDialog pencere(parent);
    pencere.setObjectName(QStringLiteral("SaveDialogPdf"));
    pencere.setWindowTitle(QStringLiteral("PDF Olarak Kaydet"));
    pencere.setOption(QFileDialog::DontUseNativeDialog);
    // As the spreadsheet export: the dialog does not ask before replacing a file.
    pencere.setOption(QFileDialog::DontConfirmOverwrite);
    pencere.setAcceptMode(QFileDialog::AcceptSave);
    pencere.setFileMode(QFileDialog::AnyFile);
    pencere.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    pencere.setDefaultSuffix(QStringLiteral("pdf"));
    // The suggested name is the template title, or the template's name when the title is empty,
    // with ".pdf" appended.
    const QString ad = rapor.sablon().baslik.isEmpty() ? rapor.sablon().ad : rapor.sablon().baslik;
    pencere.selectFile(ad + QStringLiteral(".pdf"));
    if (runModal(pencere) != QDialog::Accepted)
        return false;
    const QStringList dosyalar = pencere.selectedFiles();
    // An accepted dialog with no file name or an empty one writes nothing and returns false.
    if (dosyalar.isEmpty() || dosyalar.first().isEmpty())
        return false;
    rapor.pdfYaz(dosyalar.first());
    return true;
}
