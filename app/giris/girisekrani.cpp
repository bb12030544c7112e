/*
 * Builds the login dialog, fills it from the saved login settings on its first show, and runs the
 * actual login when the dialog is asked to close. done() is the centre: it marks a login as in
 * progress, shows the frame's wait window and stores the Local choice. For an accepted request it
 * then calls girisYap through sinir::calistir, and girisYap's result decides whether the dialog
 * closes. On closing, kapanisYaz saves the checkboxes and password text, and the dialog's result
 * follows OturumAcik rather than the button pressed. DosyaIndir, a blocking HTTP download used for
 * the login picture, and GirisEkraniAc, the modal entry point, sit beside the class.
 */
#include "app/giris/girisekrani.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/musteriyukle.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "app/giris/portkontrol.h"
#include "app/giris/resimler.h"
#include "platform/netcheck.h"
#include "platform/sinir.h"
#include "platform/version.h"
#include "widgets/entergecisi.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// An installed program is checked by starting it up to this window (the package's test): with
// this variable set the window says on the output that it was shown and closes as "Vazgeç" would,
// which ends the program.
constexpr char GirisDenetimiDegiskeni[] = "VELMORA_GIRIS_DENETIMI";

// The picture area: a downloaded picture is scaled into it keeping its aspect ratio, and the
// built-in picture is drawn at this size.
const QSize kResimBoyutu(350, 190);

QLabel *etiket(const QString &ad, const QString &metin, QWidget *parent)
{
    auto *label = new QLabel(metin, parent);
    label->setObjectName(ad);
    return label;
}

} // namespace

bool DosyaIndir(const QString &adres, const QString &path, int beklemeMs)
{
    // fromUserInput turns a bare host into a URL; only http and https pass, so for example a file:
    // address returns false before any request is made.
    const QUrl url = QUrl::fromUserInput(adres);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // The cache is bypassed and redirects are not followed, so a redirect ends with a 3xx status
    // and fails the 200 test below.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // beklemeMs bounds the wait twice: the transfer timeout stops a stalled transfer, and the
    // single-shot timer caps the whole wait even for a reply that keeps trickling in.
    request.setTransferTimeout(beklemeMs);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));

    QEventLoop loop;
    QTimer zaman;
    zaman.setSingleShot(true);
    sinir::baglan(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    sinir::baglan(&zaman, &QTimer::timeout, &loop, &QEventLoop::quit);
    zaman.start(beklemeMs);
    // The loop runs only if the reply has not finished yet; user input is held back while it
    // waits, so the dialog cannot be clicked during the download.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Still unfinished here means the timer fired. The request is aborted, and the unique_ptr
    // deletes the reply on return.
    if (!reply->isFinished()) {
        reply->abort();
        return false;
    }
    if (reply->error() != QNetworkReply::NoError ||
        reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return false;
    // The whole body is held in memory before anything is written.
    const QByteArray veri = reply->readAll();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile dosya(path);
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    dosya.write(veri);
    return dosya.commit();
}

TfrmGirisEkrani::TfrmGirisEkrani(AppContext &context, QWidget *parent) : QDialog(parent, Qt::Tool), m_context(context)
{
    setObjectName(QStringLiteral("frmGirisEkrani"));
    setWindowTitle(QStringLiteral("Giriş"));
    setFixedSize(370, 463);

    // The installation identity.
    const TProperties &properties = context.properties();
    // Read once, at construction; girisYap refuses every login later when m_kimlikGecerli is
    // false. The terminal number goes into the user here, so that the label and the login both use
    // it.
    m_kimlikGecerli = properties.installationIdentityValid();
    m_girisModu = properties.girisModu();
    context.user().TerninalNo = properties.terminalNo();

    ImageLogo = etiket(QStringLiteral("ImageLogo"), QString(), this);
    ImageLogo->setFixedSize(kResimBoyutu);
    ImageLogo->setAlignment(Qt::AlignCenter);
    lblVersiyon = etiket(QStringLiteral("lblVersiyon"), QStringLiteral("Versiyon: ") + VersiyonBilgisi(), this);
    auto *Label1 = etiket(QStringLiteral("Label1"), QStringLiteral("KVZ YAZILIM"), this);

    edtKullaniciKodu = new QLineEdit(this);
    edtKullaniciKodu->setObjectName(QStringLiteral("edtKullaniciKodu"));
    edtKullaniciSifre = new QLineEdit(this);
    edtKullaniciSifre->setObjectName(QStringLiteral("edtKullaniciSifre"));
    edtKullaniciSifre->setEchoMode(QLineEdit::Password);
    edtKullaniciSifre->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    auto *lblKullaniciKodu = etiket(QStringLiteral("lblKullaniciKodu"), QStringLiteral("Kullanıcı Kodu"), this);
    lblKullaniciKodu->setBuddy(edtKullaniciKodu);
    auto *lblKullaniciSifre = etiket(QStringLiteral("lblKullaniciSifre"), QStringLiteral("Kullanıcı Şifresi"), this);
    lblKullaniciSifre->setBuddy(edtKullaniciSifre);

    lblTerminal = etiket(QStringLiteral("lblTerminal"), QString(), this);
    chkLocal = new QCheckBox(QStringLiteral("Local"), this);
    chkLocal->setObjectName(QStringLiteral("chkLocal"));
    // Local is offered only in login mode 0. In other modes the box stays hidden, but its checked
    // state is still restored, passed to setLocalConnection and saved.
    chkLocal->setVisible(m_girisModu == 0);
    chkSifre = new QCheckBox(QStringLiteral("Şifremi Hatırla"), this);
    chkSifre->setObjectName(QStringLiteral("chkSifre"));

    btnEvet = new QPushButton(QStringLiteral("Giriş"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setDefault(true);
    btnHayir = new QPushButton(QStringLiteral("Vazgeç"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    // Both buttons go through accept and reject and therefore through done(), which is where the
    // login runs.
    sinir::baglan(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    sinir::baglan(btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    auto *lblPortKontrol =
        etiket(QStringLiteral("lblPortKontrol"), QStringLiteral("<a href=\"port\">Port Kontrol</a>"), this);
    auto *LinkLabel = etiket(QStringLiteral("LinkLabel"), QStringLiteral("<a href=\"yardim\">Yardım</a>"), this);
    // The href values are not inspected; activating either link calls its handler.
    sinir::baglan(lblPortKontrol, &QLabel::linkActivated, this, &TfrmGirisEkrani::lblPortKontrolClick);
    sinir::baglan(LinkLabel, &QLabel::linkActivated, this, &TfrmGirisEkrani::LinkLabelClick);

    auto *ust = new QHBoxLayout;
    ust->addWidget(lblVersiyon);
    ust->addStretch();
    ust->addWidget(Label1);

    auto *form = new QFormLayout;
    form->addRow(lblKullaniciKodu, edtKullaniciKodu);
    form->addRow(lblKullaniciSifre, edtKullaniciSifre);

    auto *kutular = new QHBoxLayout;
    kutular->addWidget(lblTerminal);
    kutular->addStretch();
    kutular->addWidget(chkLocal);
    kutular->addWidget(chkSifre);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnEvet);
    dugmeler->addWidget(btnHayir);

    auto *baglantilar = new QHBoxLayout;
    baglantilar->addWidget(lblPortKontrol);
    baglantilar->addStretch();
    baglantilar->addWidget(LinkLabel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ImageLogo, 0, Qt::AlignHCenter);
    layout->addLayout(ust);
    layout->addLayout(form);
    layout->addLayout(kutular);
    layout->addStretch();
    layout->addLayout(dugmeler);
    layout->addLayout(baglantilar);

    // Enter moves to the next control; on a focused button it presses it.
    enterIleIlerle(this);
    setTabOrder(edtKullaniciKodu, edtKullaniciSifre);
    setTabOrder(edtKullaniciSifre, chkLocal);
    setTabOrder(chkLocal, chkSifre);
    setTabOrder(chkSifre, btnEvet);
    setTabOrder(btnEvet, btnHayir);
}

TfrmGirisEkrani::~TfrmGirisEkrani() = default;

void TfrmGirisEkrani::showEvent(QShowEvent *event)
{
    // The work below runs only on the first show, so showing the dialog again neither repeats the
    // picture download nor overwrites what was typed.
    QDialog::showEvent(event);
    if (m_gosterildi)
        return;
    m_gosterildi = true;
    resimGoster();
    hatirlananlariDoldur();
    if (qEnvironmentVariableIsSet(GirisDenetimiDegiskeni)) {
        std::fputs("velmora: giriş penceresi gösterildi\n", stdout);
        std::fflush(stdout);
        // The reject is queued with a zero timer so it comes after the show completes. It goes
        // through done() like Vazgeç, so kapanisYaz still writes the settings.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

void TfrmGirisEkrani::resimGoster()
{
    const TProperties &properties = m_context.properties();
    // The built-in picture is used when the option is off or the address cannot be reached.
    // DosyaIndir runs with its default 10000 ms wait and blocks the first show until it returns.
    if (properties.GirisResmi()) {
        const QString adres = properties.CompanyWeb() + GirisResmiAdresi;
        if (AdresErisilebilir(adres)) {
            // Whatever goes wrong from here leaves the window without a picture.
            const QString dosya = QDir(m_context.programDir()).filePath(GirisResmiDosyasi);
            if (DosyaIndir(adres, dosya)) {
                const QPixmap resim(dosya);
                if (!resim.isNull())
                    ImageLogo->setPixmap(resim.scaled(kResimBoyutu, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            }
            return;
        }
    }
    ImageLogo->setPixmap(resim::ciz(resim::Giris, kResimBoyutu));
}

// The password field is filled only when remembering was saved as on; the terminal shown is the
// number set in the constructor.
void TfrmGirisEkrani::hatirlananlariDoldur()
{
    const TProperties::GirisHatirlatma giris = m_context.properties().girisOku();
    edtKullaniciKodu->setText(giris.bayiKodu);
    chkLocal->setChecked(giris.local);
    chkSifre->setChecked(giris.sifreHatirla);
    lblTerminal->setText(QStringLiteral("Terminal : ") + QString::number(m_context.user().TerninalNo));
    edtKullaniciSifre->setText(giris.sifreHatirla ? giris.sifre : QString());
}

void TfrmGirisEkrani::beklemeGoster()
{
    // m_beklemeAcik records that this dialog opened the frame's wait window. beklemeGizle
    // therefore hides only a window that was opened here, and it may be called more than once:
    // girisYap calls it before any message, and the scope guard in done calls it again.
    if (AnaPencere *frame = m_context.anaPencere()) {
        frame->beklemeGoster();
        m_beklemeAcik = true;
    }
}

void TfrmGirisEkrani::beklemeGizle()
{
    AnaPencere *frame = m_context.anaPencere();
    if (frame && m_beklemeAcik)
        frame->beklemeGizle();
    m_beklemeAcik = false;
}

void TfrmGirisEkrani::done(int result)
{
    // m_girisSuruyor is set while girisYap runs, so a close request coming from inside the login
    // goes straight to QDialog::done and never starts a second login.
    if (m_girisSuruyor) {
        QDialog::done(result);
        return;
    }
    bool kapat = true;
    {
        m_girisSuruyor = true;
        // On every way out of this block, the guard clears the flag and hides the wait window.
        const auto birak = qScopeGuard([this] {
            m_girisSuruyor = false;
            beklemeGizle();
        });
        // OturumAcik is reset before every attempt, so Vazgeç or a refused login ends Rejected
        // even if an earlier attempt had set it.
        m_context.OturumAcik = false;
        beklemeGoster();
        // The Local choice is stored before girisYap, so the check runs with the current checkbox
        // state.
        m_context.properties().setLocalConnection(chkLocal->isChecked());
        // A false return from sinir::calistir keeps the dialog open, just as girisYap returning
        // false does.
        if (result == QDialog::Accepted && !sinir::calistir(this, [&] { kapat = girisYap(); }))
            kapat = false;
    }
    // The dialog stays open with its fields as they are for another try; nothing is saved.
    if (!kapat)
        return;
    // Settings are saved for both outcomes. The result code comes from OturumAcik and not from the
    // button, so Giriş followed by a closing refusal such as TanimHatasi ends Rejected.
    kapanisYaz();
    QDialog::done(m_context.OturumAcik ? QDialog::Accepted : QDialog::Rejected);
}

bool TfrmGirisEkrani::girisYap()
{
    if (!m_kimlikGecerli) {
        beklemeGizle();
        MesajGoster(girismesaji::KurulumKimligiYok, MesajDikkat);
        return true;
    }
    // GirisGuncellemeKontrol is optional. When it is set and returns true, the dialog closes
    // without a login and OturumAcik stays false.
    if (m_context.GirisGuncellemeKontrol && m_context.GirisGuncellemeKontrol())
        return true;

    const QString kod = edtKullaniciKodu->text();
    const QString sifre = edtKullaniciSifre->text();
    const int sonuc = m_context.dataModul().KullaniciGirisTest(kod, sifre, m_girisModu, false);
    // The answer is in: the wait window goes before any message comes up.
    beklemeGizle();
    // Returning false (no connection, wrong password) keeps the window open for another try. Every
    // other result returns true and closes the dialog, and only GirisBasarili sets OturumAcik.
    switch (sonuc) {
    case GirisBasarili: {
        TProgramUser &user = m_context.user();
        user.KullaniciKodu = kod;
        m_context.properties().girisBasariYaz(kod, user.TerninalNo);
        m_context.OturumAcik = true;
        // In every login mode other than 0, the customer data is loaded right after a successful
        // login.
        if (m_girisModu != 0)
            MusteriYukle(m_context, kod, user.TerninalNo);
        // This only sets the flag; nothing here asks for a new password.
        if (m_context.properties().isInitialPassword(sifre))
            m_context.SifreDegismeli = true;
        return true;
    }
    case GirisBaglantiYok:
        MesajGoster(girismesaji::BaglantiYok, MesajDikkat);
        return false;
    case GirisTanimHatasi:
        MesajGoster(girismesaji::TanimHatasi, MesajDikkat);
        return true;
    case GirisAnaMakinaYok:
        MesajGoster(girismesaji::AnaMakinaYok, MesajDikkat);
        return true;
    case GirisSifreYanlis:
        MesajGoster(girismesaji::SifreYanlis, MesajDikkat);
        return false;
    case GirisTerminalYok:
        MesajGoster(girismesaji::TerminalYok, MesajDikkat);
        return true;
    default:
        return true;
    }
}

void TfrmGirisEkrani::kapanisYaz()
{
    // The password text is passed along with chkSifre's state even when that box is off.
    m_context.properties().girisKapanisYaz(chkLocal->isChecked(), chkSifre->isChecked(), edtKullaniciSifre->text());
}

void TfrmGirisEkrani::lblPortKontrolClick()
{
    // The port window is modal and probes both ports in its showEvent, so the login window waits
    // up to two probe timeouts.
    TfrmTransfer pencere(m_context, this);
    runModal(pencere);
}

void TfrmGirisEkrani::LinkLabelClick()
{
    // A missing program is told rather than passed over in silence.
    const QString program = QDir(m_context.programDir()).filePath(UzakDestekProgrami);
    // A missing file and a failed start give the same message. The program is started detached,
    // with the program folder as its working directory.
    if (!QFileInfo(program).isFile() || !QProcess::startDetached(program, {}, m_context.programDir()))
        MesajGoster(UzakDestekYokMesaji, MesajDikkat);
}

bool GirisEkraniAc(AppContext &context, QWidget *parent)
{
    // OturumAcik is reset first, so an earlier session's value cannot reach the result. The
    // identity is checked here as well, so no window opens without it.
    context.OturumAcik = false;
    if (!context.properties().installationIdentityValid()) {
        MesajGoster(girismesaji::KurulumKimligiYok, MesajDikkat);
        return false;
    }
    TfrmGirisEkrani pencere(context, parent);
    runModal(pencere);
    return context.OturumAcik;
}
