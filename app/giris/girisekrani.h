#pragma once

#include <QDialog>
#include <QString>

class AppContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Messages of the login (caution picture).
namespace girismesaji {
inline const QString BaglantiYok = QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz...");
inline const QString TanimHatasi = QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın");
inline const QString AnaMakinaYok =
    QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz..");
inline const QString SifreYanlis = QStringLiteral("Şifreniz yanlış tekrar deneyiniz...");
inline const QString TerminalYok = QStringLiteral("Terminal Ayarları bulunamadı...");
// The installation carries no usable terminal number and login mode.
inline const QString KurulumKimligiYok =
    QStringLiteral("Kurulum bilgileri (terminal numarası ve giriş modu) okunamadı. Program kapatılacak; "
                   "kurulum programıyla yeniden kurunuz ya da Satıcı firma ile görüşünüz.");
} // namespace girismesaji

// The login picture on the distributor's site (after CompanyWeb) and where it is kept.
inline const QString GirisResmiAdresi = QStringLiteral("/kvz/giris.jpg");
inline const QString GirisResmiDosyasi = QStringLiteral("Media/Giris.jpg");
// The remote-support program started by "Yardım", in the program's folder.
inline const QString UzakDestekProgrami = QStringLiteral("kvzyazilimCMXD.exe");
inline const QString UzakDestekYokMesaji =
    QStringLiteral("Uzaktan yardım programı (kvzyazilimCMXD.exe) program klasöründe bulunamadı. "
                   "Lütfen destek hattımızı arayınız.");

// The login window. Asking it to close runs the login (see done()): "Giriş" checks the user in the
// company database and closes on success or on a refusal that ends the program; "Vazgeç" closes at
// once. After it has closed, the context's OturumAcik tells whether a user is logged in.
class TfrmGirisEkrani : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGirisEkrani(AppContext &context, QWidget *parent = nullptr);
    ~TfrmGirisEkrani() override;

    // The installation identity (terminal number 1 to 12, login mode 0 or 1) was read.
    bool kimlikGecerli() const { return m_kimlikGecerli; }
    int girisModu() const { return m_girisModu; }

    // The login (when accepted) and the closing. A request that comes while a login runs is let
    // through unchanged.
    void done(int result) override;

public Q_SLOTS:
    void lblPortKontrolClick();
    void LinkLabelClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void resimGoster();
    void hatirlananlariDoldur();
    // Runs the check; true when the window is to close.
    bool girisYap();
    // The frame's wait window, shown around the check (nothing without a frame).
    void beklemeGoster();
    void beklemeGizle();
    void kapanisYaz();

    AppContext &m_context;
    bool m_kimlikGecerli = false;
    int m_girisModu = 1;
    bool m_girisSuruyor = false;
    bool m_gosterildi = false;
    bool m_beklemeAcik = false;

    QLabel *ImageLogo = nullptr;
    QLabel *lblVersiyon = nullptr;
    QLabel *lblTerminal = nullptr;
    QLineEdit *edtKullaniciKodu = nullptr;
    QLineEdit *edtKullaniciSifre = nullptr;
    QCheckBox *chkLocal = nullptr;
    QCheckBox *chkSifre = nullptr;
    QPushButton *btnEvet = nullptr;
    QPushButton *btnHayir = nullptr;
};

// Opens the login window modally. Without a usable installation identity it says so and does not
// open it. True when a user is logged in.
bool GirisEkraniAc(AppContext &context, QWidget *parent = nullptr);

// Downloads a file over HTTP(S) into path (its folder is made when missing), waiting at most
// beklemeMs. True when the server answered 200 and the file was written whole; an earlier file at
// path is only replaced then.
bool DosyaIndir(const QString &adres, const QString &path, int beklemeMs = 10000);
