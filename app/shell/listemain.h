#pragma once

#include "app/cerceve/anapencere.h"
#include "app/cerceve/hizmet/duyurubandi.h"
#include "app/cerceve/modul.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>

class AppContext;
class CalismaSayfasi;
class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QStackedWidget;
class QStatusBar;
class QTimer;
class QToolButton;
class TFormArkaplan;
class TfrmPreloader;
struct AnaPencereAyarlari;
struct NesneGorunurlugu;
struct RolYetkileri;
namespace db {
class Connection;
}

namespace shell {
class FareTekerlegi;
}

// The main window: the frame of the application. It holds the toolbars, the status bar, the
// timers and the page stack pgcWorkArea with its fourteen pages; every feature lives on a page
// that its subsystem's module supplies through the registry (ModulKaydi, which the frame is) and
// that reaches the frame only through AnaPencere and the services of the context.
//
// The window's own operations carry their given names (GorunumAyarla, FormShow, ProgramClose, ...).
class TfrmListeMain : public QMainWindow, public AnaPencere, public ModulKaydi, public DuyuruBandi
{
    Q_OBJECT
public:
    explicit TfrmListeMain(AppContext &context, QWidget *parent = nullptr);
    ~TfrmListeMain() override;

    // --- Pages ---

    // The pages of pgcWorkArea, in their order.
    static const QStringList &SayfaAdlari();
    QWidget *sayfa(const SayfaAdi &ad) const;

    // --- ModulKaydi: what the modules register ---
    AppContext &context() override { return m_context; }
    AnaPencere &anaPencere() override { return *this; }
    // Puts a subsystem's page in place of the empty page of that name (the frame owns it from now
    // on; its objectName becomes the page name).
    void sayfaKoy(const SayfaAdi &ad, QWidget *sayfa) override;
    // Connects a command to the handler of the subsystem that owns it, inside the handler boundary.
    void eylemIsle(const EylemAdi &ad, QObject *alici, std::function<void()> isleyici) override;
    // Connects a timer to the handler of the subsystem that owns it. The frame runs the handler
    // itself when a timer is to run once at once.
    void zamanlayiciIsle(const ZamanlayiciAdi &ad, QObject *alici, std::function<void()> isleyici) override;

    // --- Commands and timers ---

    // A command of the window (its action, also the one a toolbar button carries).
    QAction *eylem(const EylemAdi &ad) const;
    // Whether a module registered a handler for the command.
    bool eylemIsleniyor(const EylemAdi &ad) const { return m_islenenEylemler.contains(ad.metin); }
    QTimer *zamanlayici(const ZamanlayiciAdi &ad) const;
    // "Starting" a banner or footer timer: the interval in seconds, enabled, and its handler run
    // once at once. An interval of 0 leaves the timer off.
    void zamanlayiciBaslat(const ZamanlayiciAdi &ad, int saniye);

    // --- Status bar and shell elements ---

    static constexpr int DurumPaneliSayisi = 6;
    QString durumPaneli(int panel) const;
    void setDurumPaneli(int panel, const QString &text);
    // The elapsed-time counter as the user sees it ("hh:nn:ss").
    QString aktifSure() const;

    TfrmPreloader *preloader() const { return m_preloader; }
    TFormArkaplan *arkaplan() const { return m_arkaplan; }

    // Tests build the frame without the start-up sequence; the program runs it on the first show.
    void setBaslangicGosterimde(bool calissin) { m_baslangicGosterimde = calissin; }
    // The login (and a forced password change) already happened before the window was made: the
    // start-up sequence begins after them.
    void setGirisYapildi(bool yapildi) { m_girisYapildi = yapildi; }

    // --- AnaPencere ---
    QWidget *pencere() override { return this; }
    void sayfaGoster(const QString &sayfaAdi) override;
    QString gosterilenSayfa() const override;
    void beklemeGoster() override;
    void beklemeGizle() override;
    int aktifSureDakika() const override;
    void musteriYuklendi() override;
    void programiKapat() override;

    // The services the frame itself needs from the modules; EksikHizmet names the first missing one.
    // The program asks this once every module has registered.
    void gerekliHizmetleriDenetle() const;
    // The frame keeps the modules that registered in it for as long as it lives.
    void modulleriSakla(std::vector<std::unique_ptr<Modul>> moduller) { m_moduller = std::move(moduller); }

    // --- The start-up sequence ---

    // Steps 3 to 16, after a successful login: the settings row, the customer, the screen
    // settings, the rights, the version, the timers. False when the program ended on the way (a
    // representative chose no customer, the version differs).
    bool GirisSonrasiBaslangic();
    // Reads the settings row on the company connection and applies it to the window and the pages,
    // then the rights of the user's role and the dealer's representative.
    void AyarlariYukle(db::Connection &dbSirket);
    void RolYetkileriUygula(const RolYetkileri &yetkiler);
    // Shows or hides widgets, actions, inner pages (their tabs) and grid columns by given name;
    // a name that no page has (yet) is passed over.
    void NesneGorunurlukleriUygula(const QList<NesneGorunurlugu> &nesneler);
    void NesneGorunurlugunuUygula(const QString &ad, bool gorunur);
    // The periodic comparison of the settings row's version with the program's.
    void TimerVersiyonKontrolTimer();

    // --- The window's operations ---
    void GorunumAyarla();
    // The settings row's share of the window (btnTaccat, status panel 5, name bar, scrolling
    // text, footer, banners, returns button...), then the pages' share.
    void AyarlariUygula(const AnaPencereAyarlari &ayarlar);
    // The banner band, the scrolling strip and the footer take room only while the settings ask
    // for them and they have a picture or a text to show; called again when one arrives.
    void bantlariGuncelle() override;

    // --- DuyuruBandi: the band's widgets, which the announcements fill ---
    QLabel *resimKutusu(Yer yer) override;
    QAbstractButton *okDugmesi(const QString &ad) override;
    QLabel *haberYazisi() override;
    QLabel *temsilciCep() override;
    void footerAcKapa() override;
    QTimer *bantZamanlayicisi(const ZamanlayiciAdi &ad) override { return zamanlayici(ad); }
    // The window's size and place, kept between runs in the user's settings.
    void pencereYeriniYukle();
    void pencereYeriniSakla() const;
    // The screen settings after login: btnSanalPos by the option SanalPos, the currency panel
    // (rates read on the company connection), then the pages' share.
    void EkranAyarlariUygula(db::Connection &dbSirket);
    void FirmaEkranUyarla();
    // The dealer's representative in grpTemsilci (the last step of loading the settings row).
    void TemsilciBilgisiGoster(db::Connection &dbSirket);
    void ModalBegin();
    void ModalEnd();
    // Hooks every modal window of the program to ModalBegin and ModalEnd (start-up step 15); the
    // hooks go with the window.
    void ModalKancalariniKur();
    // Asks the closing questions; true when the window may close.
    bool FormCloseQuery();
    void ProgramClose();
    // The application-wide handler of errors no window handled (the handler boundary's).
    void UygulamaHatasi(QObject *kaynak, const std::exception &hata);
    // The company connection was lost for good: the loss message, then the end of the program.
    void BaglantiKoptu();

public Q_SLOTS:
    // A second start of the program asks the running one to come forward: restore it if it is
    // minimised, raise it and give it the focus.
    void oneGel();
    // The start-up sequence; runs once, on the first show.
    void FormShow();
    // The application gained or lost the input focus.
    void ActivePrg();
    void DeactivePrg();
    // One second of the elapsed-time counter.
    void tmrAktifTimer();

Q_SIGNALS:
    // The page showing now changed (after the page's own sayfaGosterildi).
    void sayfaDegisti(const QString &sayfaAdi);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct SayfaDugmesi
    {
        QString dugme;
        QString sayfa;
    };

    void arayuzuKur();
    QWidget *ustAlaniKur();
    QFrame *anaAracCubugunuKur();
    QWidget *kucukAracCubuklariniKur();
    void eylemleriKur();
    void durumCubugunuKur();
    void zamanlayicilariKur();
    QToolButton *dugmeEkle(QWidget *cubuk, const QString &ad, const QString &baslik, const QString &ipucu,
                           const QString &resim, bool buyuk);
    QAction *eylemEkle(const QString &ad, const QString &baslik, const QList<QKeySequence> &kisayollar);
    void komutDugmesi(QToolButton *dugme);
    void eylemeBagla(QToolButton *dugme, QAction *eylem);
    void sayfaDugmesiTiklandi(const QString &sayfaAdi);
    bool GirisAdimlari();
    void cariSecimiAc();
    void okKonumla();
    void sayfalaraUygula(const std::function<void(CalismaSayfasi &)> &cagri);

    AppContext &m_context;

    QStackedWidget *m_pgcWorkArea = nullptr;
    QButtonGroup *m_sayfaDugmeleri = nullptr;
    QList<SayfaDugmesi> m_dugmeSayfalari;
    QStatusBar *m_stBarMain = nullptr;
    QList<QLabel *> m_durumPanelleri;
    QLabel *m_pnlMusteriAdi = nullptr;
    class OdakRengi *m_odakRengi = nullptr; // the focused editor's colour
    QFrame *m_pnlBanner = nullptr;
    QFrame *m_pnlFooter = nullptr;
    bool m_ustBanner = false, m_altBanner = false, m_yuruyenYazi = false;
    bool m_footerGizli = false; // actFooter hid the footer
    QLabel *m_imgFooter = nullptr;
    QFrame *m_ledHaber = nullptr;
    QFrame *m_pnlDoviz = nullptr;
    QGroupBox *m_grpTemsilci = nullptr;
    QLabel *m_tmrAktif = nullptr;

    QTimer *m_aktifSayac = nullptr; // ticks tmrAktif once a second while the application is active
    int m_aktifSaniye = 0;
    QHash<QString, std::function<void()>> m_zamanlayiciIsleyicileri;
    QHash<QString, QAction *> m_eylemler; // command name -> its action
    QSet<QString> m_islenenEylemler;      // the commands a module handles

    TfrmPreloader *m_preloader = nullptr;
    TFormArkaplan *m_arkaplan = nullptr;
    std::unique_ptr<shell::FareTekerlegi> m_fareTekerlegi;

    std::function<void(QObject *, const std::exception &)> m_oncekiHataIsleyici;
    std::vector<std::unique_ptr<Modul>> m_moduller;
    bool m_baslangicGosterimde = true;
    bool m_girisYapildi = false;
    bool m_gosterildi = false;
    bool m_baslangicYapildi = false;
    bool m_kapandi = false;
    bool m_modalKancalari = false;
};
