/*
 * Implements a two-page QWizard. The first page checks the server as soon as the event loop runs
 * and lists the files. The second page downloads and installs them when it is shown. Both jobs run
 * on a worker thread inside arkadaCalistir, which spins a local event loop so the window keeps
 * painting and answering clicks. m_calisiyor marks that time: it disables Next and Finish and
 * blocks a second start. Each page's button follows the wizard's flags through Sayfa's callback,
 * which must be told through degisti after every change.
 */
#include "support/guncellemesihirbazi.h"

#include "platform/sinir.h"

#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizardPage>

namespace {

// A page whose Next/Finish waits for the wizard's own answer.
class Sayfa final : public QWizardPage
{
public:
    // Qt rechecks isComplete only when completeChanged is emitted, so degisti must follow every
    // flag change or the button keeps its old state.
    explicit Sayfa(std::function<bool()> tamam) : m_tamam(std::move(tamam)) {}
    bool isComplete() const override { return m_tamam(); }
    void degisti() { Q_EMIT completeChanged(); }

private:
    std::function<bool()> m_tamam;
};

QLabel *etiket(const QString &ad, const QString &metin, QWidget *ust)
{
    auto *l = new QLabel(metin, ust);
    l->setObjectName(ad);
    l->setWordWrap(true);
    return l;
}

} // namespace

TGuncellemeSihirbazi::TGuncellemeSihirbazi(guncelleme::Ayarlar ayarlar, QString programKlasoru, QString gecerliSurum,
                                           QWidget *parent)
    : QWizard(parent), m_istemci(std::move(ayarlar)), m_programKlasoru(std::move(programKlasoru)),
      m_gecerliSurum(std::move(gecerliSurum))
{
    setObjectName(QStringLiteral("WebUpdateWizard"));
    setWindowTitle(QStringLiteral("Program Güncelleme"));
    QFont yazi(QStringLiteral("Arial"));
    yazi.setPixelSize(13);
    setFont(yazi);
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoBackButtonOnLastPage);
    setButtonText(QWizard::NextButton, QStringLiteral("Güncellemeleri Al"));
    setButtonText(QWizard::CancelButton, QStringLiteral("Vazgeç"));
    setButtonText(QWizard::FinishButton, QStringLiteral("Çıkış"));

    // Next is enabled only when a newer version was found and no transfer is running.
    auto *kontrol = new Sayfa([this] { return m_yeniVar && !m_calisiyor; });
    sayfaKontrol = kontrol;
    sayfaKontrol->setObjectName(QStringLiteral("sayfaKontrol"));
    auto *kd = new QVBoxLayout(sayfaKontrol);
    kd->addWidget(etiket(QStringLiteral("lblHosgeldin"),
                         QStringLiteral("Mevcut uygulama güncelleştirmelerini\nkontrol etmek için Başlat'a basın"),
                         sayfaKontrol));
    lblGecerliSurum =
        etiket(QStringLiteral("lblGecerliSurum"), QStringLiteral("Geçerli sürüm: ") + m_gecerliSurum, sayfaKontrol);
    lblYeniSurum = etiket(QStringLiteral("lblYeniSurum"), QStringLiteral("Yeni sürüm: "), sayfaKontrol);
    lblDurum = etiket(QStringLiteral("lblDurum"), QString(), sayfaKontrol);
    kd->addWidget(lblGecerliSurum);
    kd->addWidget(lblYeniSurum);
    kd->addWidget(lblDurum);
    kd->addWidget(etiket(QStringLiteral("lblDosyalar"), QStringLiteral("Yüklenecek dosyalar"), sayfaKontrol));
    lstDosyalar = new QListWidget(sayfaKontrol);
    lstDosyalar->setObjectName(QStringLiteral("lstDosyalar"));
    kd->addWidget(lstDosyalar);
    addPage(sayfaKontrol);

    // Finish is enabled only once the install has been tried, whether or not it worked, so the
    // result is read before leaving.
    auto *yukleme = new Sayfa([this] { return m_yuklemeBitti && !m_calisiyor; });
    sayfaYukleme = yukleme;
    sayfaYukleme->setObjectName(QStringLiteral("sayfaYukleme"));
    sayfaYukleme->setFinalPage(true);
    auto *yd = new QVBoxLayout(sayfaYukleme);
    yd->addWidget(
        etiket(QStringLiteral("lblDosyaIlerlemesi"), QStringLiteral("Geçerli dosya ilerlemesi"), sayfaYukleme));
    prgDosya = new QProgressBar(sayfaYukleme);
    prgDosya->setObjectName(QStringLiteral("prgDosya"));
    yd->addWidget(prgDosya);
    yd->addWidget(etiket(QStringLiteral("lblToplamIlerleme"), QStringLiteral("Toplam dosya ilerlemesi"), sayfaYukleme));
    prgToplam = new QProgressBar(sayfaYukleme);
    prgToplam->setObjectName(QStringLiteral("prgToplam"));
    yd->addWidget(prgToplam);
    lblSonuc = etiket(QStringLiteral("lblSonuc"), QString(), sayfaYukleme);
    yd->addWidget(lblSonuc);
    addPage(sayfaYukleme);

    // Reaching the second page schedules yukle through a zero timer, so the page switch completes
    // first. The call runs inside the handler boundary, so an error it raises goes to the error
    // handler.
    sinir::baglan(this, &QWizard::currentIdChanged, this, [this](int) {
        if (currentPage() == sayfaYukleme)
            QTimer::singleShot(0, this, [this] { sinir::calistir(this, [this] { yukle(); }); });
    });
    // The check starts at once.
    QTimer::singleShot(0, this, [this] { sinir::calistir(this, [this] { kontrolEt(); }); });
}

TGuncellemeSihirbazi::~TGuncellemeSihirbazi() = default;

void TGuncellemeSihirbazi::reject()
{
    // A running transfer is asked to stop; the window goes when it has.
    if (m_calisiyor) {
        // The window does not close here, so the wizard and m_istemci stay alive while the worker
        // thread still uses them; arkadaCalistir closes the window once the thread has ended.
        m_istemci.vazgec();
        m_kapatIstendi = true;
        return;
    }
    QWizard::reject();
}

void TGuncellemeSihirbazi::arkadaCalistir(const std::function<void()> &is)
{
    m_calisiyor = true;
    // Every page added is a Sayfa, so this cast holds.
    static_cast<Sayfa *>(currentPage())->degisti();
    QEventLoop dongu;
    QThread *is_parcacigi = QThread::create(is);
    // finished is connected before start, so even a very short job cannot end before the loop
    // listens. wait then makes sure the thread has fully stopped before it is deleted.
    connect(is_parcacigi, &QThread::finished, &dongu, &QEventLoop::quit);
    is_parcacigi->start();
    // While this loop runs, queued progress updates and Cancel are handled. A second start is
    // stopped by m_calisiyor.
    dongu.exec();
    is_parcacigi->wait();
    delete is_parcacigi;
    m_calisiyor = false;
    static_cast<Sayfa *>(currentPage())->degisti();
    // A Cancel pressed during the work closes the window now that the thread has stopped.
    if (m_kapatIstendi)
        QWizard::reject();
}

void TGuncellemeSihirbazi::kontrolEt()
{
    lblDurum->setText(QStringLiteral("Sunucu kontrol ediliyor..."));
    guncelleme::Sonuc sonuc;
    guncelleme::Kontrol kontrol;
    // Locals are captured by reference; arkadaCalistir returns only after the thread has ended, so
    // they outlive the work.
    arkadaCalistir([&] { sonuc = m_istemci.kontrolAl(kontrol); });
    // On failure m_yeniVar stays false, so Next stays disabled, and the reason is shown in the
    // label.
    if (!sonuc.basarili()) {
        lblDurum->setText(sonuc.hata);
        return;
    }
    // The result is copied only after success, so yeniSurum stays empty after a failed check.
    m_kontrol = kontrol;
    lblYeniSurum->setText(QStringLiteral("Yeni sürüm: ") + m_kontrol.surum);
    m_yeniVar = guncelleme::dahaYeni(m_kontrol.surum, m_gecerliSurum);
    if (!m_yeniVar) {
        lblDurum->setText(QStringLiteral("Yeni sürüm mevcut değil."));
    } else {
        lblDurum->setText(QStringLiteral("Yeni sürüm mevcut."));
        for (const guncelleme::Dosya &d : std::as_const(m_kontrol.dosyalar))
            lstDosyalar->addItem(d.ad);
    }
    static_cast<Sayfa *>(sayfaKontrol)->degisti();
}

void TGuncellemeSihirbazi::yukle()
{
    // The page-change handler can schedule this again, so an install that is running or already
    // done is not started a second time.
    if (m_calisiyor || m_kuruldu)
        return;
    lblSonuc->clear();
    guncelleme::Sonuc sonuc;
    // This callback is called on the worker thread. The widgets are updated only on the window's
    // thread, through a queued call.
    const auto ilerleme = [this](qint64 dosyaAlinan, qint64 dosyaToplam, qint64 toplamAlinan, qint64 toplam) {
        // From the transfer's thread to the window's.
        QMetaObject::invokeMethod(
            this,
            [this, dosyaAlinan, dosyaToplam, toplamAlinan, toplam] {
                // The product is taken in qint64 before the cast, so large files cannot overflow.
                // Example: 3,000,000 of 12,000,000 bytes gives 25. A zero total shows 100.
                prgDosya->setValue(dosyaToplam > 0 ? int(dosyaAlinan * 100 / dosyaToplam) : 100);
                prgToplam->setValue(toplam > 0 ? int(toplamAlinan * 100 / toplam) : 100);
            },
            Qt::QueuedConnection);
    };
    arkadaCalistir([&] { sonuc = m_istemci.guncelle(m_kontrol, m_programKlasoru, ilerleme); });
    // This is set whether or not the install worked, so Çıkış becomes available in both cases.
    m_yuklemeBitti = true;
    static_cast<Sayfa *>(sayfaYukleme)->degisti();
    if (!sonuc.basarili()) {
        lblSonuc->setText(guncelleme::mesaj::YuklemeYapilamadi + QLatin1Char('\n') + sonuc.hata);
        return;
    }
    // The service reads kuruldu after the modal run and only then restarts; the Finish button is
    // renamed to match.
    m_kuruldu = true;
    prgDosya->setValue(100);
    prgToplam->setValue(100);
    lblSonuc->setText(QStringLiteral("Güncelleme tamamlandı ...\n") +
                      QStringLiteral("Güncelleştirilmiş uygulamayı yeniden\nbaşlatmak için Yeniden Başlat'a basın"));
    setButtonText(QWizard::FinishButton, QStringLiteral("Yeniden Başlat"));
}
