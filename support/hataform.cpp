/*
 * Builds and runs the error window for one HataKaydi. The constructor lays out five read-only
 * fields, an explanation memo and four buttons, and showEvent fills them from the record each time
 * the window appears. HataRaporu reads back what the widgets show, adds the company and customer
 * from the context, and passes it to the free HataRaporu function, so the mailed or saved report
 * holds exactly the displayed text. Sending, saving and going on close the window with accept,
 * while a failed send or save leaves it open. The exit button also ends the session and asks the
 * main window, when there is one, to close the program.
 */
#include "support/hataform.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "platform/format.h"
#include "platform/mail.h"
#include "platform/sinir.h"
#include "support/resim.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringEncoder>
#include <QVBoxLayout>

namespace {

const QString kZamanFormati = QStringLiteral("dd.mm.yyyy hh:nn:ss");

// Field captions are bold and drawn in maroon through the palette's WindowText role, the role
// QLabel paints its text with.
QLabel *kalinEtiket(const QString &metin, QWidget *parent)
{
    auto *etiket = new QLabel(metin, parent);
    QFont yazi = etiket->font();
    yazi.setBold(true);
    etiket->setFont(yazi);
    QPalette palet = etiket->palette();
    palet.setColor(QPalette::WindowText, QColor(128, 0, 0)); // maroon
    etiket->setPalette(palet);
    return etiket;
}

} // namespace

TfrmHata::TfrmHata(AppContext &context, HataKaydi kayit, QWidget *parent)
    : QDialog(parent), m_context(context), m_kayit(std::move(kayit))
{
    setObjectName(QStringLiteral("frmHata"));
    setWindowTitle(QStringLiteral("Hata"));
    // The window is a tool window kept above the others, with only a title bar and a close box.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(432, 448);

    auto *ana = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    auto *resim = destekResmi(this, QStringLiteral("imgHata"), QStringLiteral("hata"), 48);
    ust->addWidget(resim, 0, Qt::AlignTop);
    auto *izgara = new QGridLayout;
    m_edtZAMAN = alanEkle(izgara, 0, QStringLiteral("Oluşum Zamanı"), QStringLiteral("edtZAMAN"));
    m_edtBASLIK = alanEkle(izgara, 1, QStringLiteral("Başlık"), QStringLiteral("edtBASLIK"));
    m_edtSINIF = alanEkle(izgara, 2, QStringLiteral("Sınıf Adı"), QStringLiteral("edtSINIF"));
    m_edtGONDEREN = alanEkle(izgara, 3, QStringLiteral("Hatayı Gönderen"), QStringLiteral("edtGONDEREN"));
    m_edtVersiyon = alanEkle(izgara, 4, QStringLiteral("Program Versiyonu"), QStringLiteral("edtVersiyon"));
    ust->addLayout(izgara, 1);
    ana->addLayout(ust);

    ana->addWidget(kalinEtiket(QStringLiteral("Hata açıklaması"), this));
    m_memHATA = new QPlainTextEdit(this);
    m_memHATA->setObjectName(QStringLiteral("memHATA"));
    m_memHATA->setReadOnly(true);
    ana->addWidget(m_memHATA, 1);

    auto *dugmeler = new QHBoxLayout;
    // Creates each button in call order along one bottom row, parented to the window.
    const auto dugme = [this, dugmeler](const QString &metin, const QString &ad) {
        auto *b = new QPushButton(metin, this);
        b->setObjectName(ad);
        // No button takes Enter by auto-default, so only Devam, made default below, answers Enter
        // and the window simply continues.
        b->setAutoDefault(false);
        dugmeler->addWidget(b);
        return b;
    };
    QPushButton *btnPOSTA = dugme(QStringLiteral("Hata Gönder"), QStringLiteral("btnPOSTA"));
    QPushButton *btnKAYDET = dugme(QStringLiteral("Kaydet"), QStringLiteral("btnKAYDET"));
    QPushButton *btnDEVAM = dugme(QStringLiteral("Devam"), QStringLiteral("btnDEVAM"));
    QPushButton *btnExit = dugme(QStringLiteral("Çıkış"), QStringLiteral("btnExit"));
    btnDEVAM->setDefault(true);
    ana->addLayout(dugmeler);
    sinir::baglan(btnPOSTA, &QPushButton::clicked, this, &TfrmHata::btnPOSTAClick);
    sinir::baglan(btnKAYDET, &QPushButton::clicked, this, &TfrmHata::btnKAYDETClick);
    sinir::baglan(btnDEVAM, &QPushButton::clicked, this, &TfrmHata::btnDEVAMClick);
    sinir::baglan(btnExit, &QPushButton::clicked, this, &TfrmHata::btnExitClick);
}

// Puts a caption in column 0 and a read-only line edit in column 1 of row satir, then returns the
// edit for showEvent to fill.
QLineEdit *TfrmHata::alanEkle(QGridLayout *izgara, int satir, const QString &etiket, const QString &ad)
{
    izgara->addWidget(kalinEtiket(etiket, this), satir, 0);
    auto *alan = new QLineEdit(this);
    alan->setObjectName(ad);
    alan->setReadOnly(true);
    izgara->addWidget(alan, satir, 1);
    return alan;
}

void TfrmHata::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres on the primary screen's free area after the base show. With no primary screen the
    // position is left as it is.
    if (QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
    // The time field shows the moment of showing, not the record's own zaman, and the report
    // copies this field.
    m_edtZAMAN->setText(format::dateTime(QDateTime::currentDateTime(), kZamanFormati));
    m_edtBASLIK->setText(m_kayit.baslik);
    m_edtSINIF->setText(m_kayit.sinif);
    m_edtGONDEREN->setText(m_kayit.gonderen);
    m_edtVersiyon->setText(m_kayit.versiyon);
    // The memo gets hataAciklamasi's heading placed before the already masked message.
    m_memHATA->setPlainText(hataAciklamasi(m_kayit.mesaj));
}

// The values come from the widgets, so a report built before the first show carries empty fields.
QStringList TfrmHata::HataRaporu() const
{
    HataRaporuBilgisi b;
    b.company = m_context.properties().Company;
    b.cariKodu = m_context.user().CariKodu;
    b.cariIsim = m_context.user().Cariisim;
    b.versiyon = m_edtVersiyon->text();
    b.zaman = m_edtZAMAN->text();
    b.baslik = m_edtBASLIK->text();
    b.sinif = m_edtSINIF->text();
    b.gonderen = m_edtGONDEREN->text();
    b.aciklama = m_memHATA->toPlainText();
    return ::HataRaporu(b);
}

void TfrmHata::btnPOSTAClick()
{
    const QStringList rapor = HataRaporu();
    const TProperties &p = m_context.properties();
    const PostaSunucusu sunucu = postaSunucusuAyir(p.mailSunucu());
    bool gonderildi = false;
    {
        // Sending blocks the window until the server answers.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TMailSend posta(sunucu.host, p.Company + QStringLiteral(" - Velmora"), p.mailPassword(), p.mailKullanici());
        // The port is set only when the setting names one, since postaSunucusuAyir gives 0
        // otherwise.
        if (sunucu.port > 0)
            posta.setPort(sunucu.port);
        // Unless the settings require TLS, the plain local security mode is allowed.
        if (!p.mailTlsZorunlu())
            posta.setGuvenlik(TMailSend::Guvenlik::DuzYerelIzinli);
        gonderildi = posta.SendMesaj(p.mailAlici(), postaKonusu(), rapor);
        QApplication::restoreOverrideCursor();
    }
    // A sent report closes the window, while a failed one keeps it open for another try or for
    // Kaydet.
    if (gonderildi) {
        MesajGoster(QStringLiteral("Hata başarıyla gönderildi"), MesajOlumlu);
        accept();
    } else {
        MesajGoster(QStringLiteral("Hata gönderilemedi"), MesajDikkat);
    }
}

void TfrmHata::btnKAYDETClick()
{
    const QStringList rapor = HataRaporu();
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("*.html"));
    dialog.setDefaultSuffix(QStringLiteral("html"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // If the dialog is cancelled or no file is chosen, nothing is written and the window stays
    // open.
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The text in the system's own encoding, as text files are written on this computer.
    QFile dosya(dialog.selectedFiles().constFirst());
    QStringEncoder kodlayici(QStringConverter::System);
    const QByteArray metin = kodlayici.encode(rapor.join(QLatin1Char('\n')));
    // A failed open or a short write throws with the native path and the file's error text, and
    // the window then stays open.
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text) || dosya.write(metin) != metin.size())
        throw std::runtime_error(QStringLiteral("%1: %2")
                                     .arg(QDir::toNativeSeparators(dosya.fileName()), dosya.errorString())
                                     .toStdString());
    dosya.close();
    accept();
}

void TfrmHata::btnDEVAMClick()
{
    accept();
}

void TfrmHata::btnExitClick()
{
    accept();
    // accept comes first, so the dialog is closed before the session flag is cleared and the main
    // window is told to shut down.
    m_context.OturumAcik = false;
    if (AnaPencere *ana = m_context.anaPencere())
        ana->programiKapat();
}
