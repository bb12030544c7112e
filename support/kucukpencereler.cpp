/*
 * Small dialogs and a launcher. The request form inserts the typed text through SqlIstekSikayet.
 * The shortcut list shows its representative column only for representatives, and the about box
 * shows the version. The keypad calculator keeps a running result, the current entry and the
 * pending operation; its buttons and its keyboard handler both feed the single tus method, which
 * calls hesapla to apply the pending operation. uzakDestekBaslat starts the remote support program
 * from the program folder. Each dialog centres itself on the primary screen by the size set in its
 * constructor.
 */
#include "support/kucukpencereler.h"

#include "app/core/user.h"
#include "db/query.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "widgets/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Centring uses the window's current size, so each caller resizes before calling. With no primary
// screen nothing moves.
void ortala(QWidget *pencere)
{
    if (QScreen *ekran = QGuiApplication::primaryScreen())
        pencere->move(ekran->availableGeometry().center() - pencere->rect().center());
}

QPushButton *dugme(QWidget *ust, const QString &ad, const QString &baslik)
{
    auto *d = new QPushButton(baslik, ust);
    d->setObjectName(ad);
    // Buttons made here never become default through focus; a dialog that wants Enter on one calls
    // setDefault itself.
    d->setAutoDefault(false);
    return d;
}

} // namespace

// --- TfrmIstekSikayet ---

TfrmIstekSikayet::TfrmIstekSikayet(db::Connection &dbSirket, const TProgramUser &user, QWidget *parent)
    : QDialog(parent), m_dbSirket(dbSirket), m_user(user)
{
    setObjectName(QStringLiteral("TfrmIstekSikayet"));
    setWindowTitle(QStringLiteral("İstek Öneri Bildirimi"));
    setWindowFlag(Qt::Tool);
    resize(436, 353);
    ortala(this);
    auto *ana = new QVBoxLayout(this);
    // There are no side or top margins, so the white caption label reaches the window's edges.
    ana->setContentsMargins(0, 0, 0, 8);
    auto *ust = new QLabel(QStringLiteral("İstek ve önerinizi bu ekranla bize ulaştırabilirsiniz..."), this);
    ust->setObjectName(QStringLiteral("lblBaslik"));
    ust->setWordWrap(true);
    ust->setStyleSheet(QStringLiteral("QLabel { background: white; padding: 10px; font-weight: bold; }"));
    ana->addWidget(ust);
    memNote = new QPlainTextEdit(this);
    memNote->setObjectName(QStringLiteral("memNote"));
    // The dialog filters the memo's key presses in eventFilter.
    memNote->installEventFilter(this);
    ana->addWidget(memNote, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->setContentsMargins(8, 0, 8, 0);
    dugmeler->addStretch(1);
    QPushButton *btnGonder = dugme(this, QStringLiteral("btnGonder"), QStringLiteral("Gönder"));
    QPushButton *btnIptal = dugme(this, QStringLiteral("btnIptal"), QStringLiteral("İptal"));
    dugmeler->addWidget(btnGonder);
    dugmeler->addWidget(btnIptal);
    ana->addLayout(dugmeler);
    sinir::baglan(btnGonder, &QPushButton::clicked, this, &TfrmIstekSikayet::btnGonderClick);
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmIstekSikayet::eventFilter(QObject *watched, QEvent *event)
{
    // A request is one paragraph: the memo swallows Enter.
    if (watched == memNote && event->type() == QEvent::KeyPress) {
        const int tus = static_cast<QKeyEvent *>(event)->key();
        // Consuming the key also keeps Enter from reaching the dialog, so it cannot trigger a
        // button either.
        if (tus == Qt::Key_Return || tus == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmIstekSikayet::btnGonderClick()
{
    const QString mesaj = memNote->toPlainText();
    // Text of only whitespace counts as empty: it shows a warning and the window stays open.
    if (mesaj.trimmed().isEmpty()) {
        MesajGoster(BosMesaj, MesajDikkat);
        return;
    }
    db::Query q(m_dbSirket, SqlIstekSikayet);
    q.bindText(QStringLiteral("CARIKOD"), m_user.CariKodu);
    // KAYITID names who wrote the request: the representative's code for a representative user,
    // otherwise the customer's code. CARIKOD is the customer in both cases.
    q.bindText(QStringLiteral("KAYITID"), m_user.plasiyer() ? m_user.PlasiyerKodu : m_user.CariKodu);
    q.bindText(QStringLiteral("MESSAGE"), mesaj);
    q.exec();
    // accept follows exec, so the window closes only after the insert has run.
    accept();
}

// --- TfrmTusBilgi ---

namespace {

// Each pair becomes "key<TAB>meaning", with a blank line between entries. For example,
// {"F3","Temizle"},{"F11","Banner Ekranı"} gives "F3\tTemizle\n\nF11\tBanner Ekranı". The sources
// are read as UTF-8 for the Turkish letters.
QString kisayolMetni(std::initializer_list<std::pair<const char *, const char *>> girdiler)
{
    QStringList satirlar;
    for (const auto &[tus, anlam] : girdiler)
        satirlar << QString::fromUtf8(tus) + QLatin1Char('\t') + QString::fromUtf8(anlam);
    return satirlar.join(QStringLiteral("\n\n"));
}

QPlainTextEdit *kisayolKutusu(QWidget *ust, const QString &ad, const QString &metin)
{
    auto *kutu = new QPlainTextEdit(metin, ust);
    kutu->setObjectName(ad);
    kutu->setReadOnly(true);
    // A 70-pixel tab stop lines the meanings up in one column after the key names.
    kutu->setTabStopDistance(70);
    return kutu;
}

} // namespace

QString TfrmTusBilgi::musteriKisayollari()
{
    return kisayolMetni({{"Enter", "Bul"},
                         {"F3", "Temizle"},
                         {"F12", "İskonto Ekranı"},
                         {"Ctrl + F", "Hızlı Arama"},
                         {"Ctrl + S", "Sepet"},
                         {"Ctrl + R", "Resim"},
                         {"Ctrl + H", "Hesap Makinası"},
                         {"Ctrl + D", "Muadil Stoklar"},
                         {"F11", "Banner Ekranı"}});
}

QString TfrmTusBilgi::plasiyerKisayollari()
{
    return kisayolMetni({{"Ctrl + M", "Plasiyer Açık Sepet Rehberi"},
                         {"Ctrl + N", "Tüm Plasiyer Açık Sepet Rehberi"},
                         {"Ctrl + B", "Müşteri Açık Sepet Rehberi"},
                         {"Ctrl + 1", "Müşteri Değiştirme Rehberi"},
                         {"Ctrl + X", "Müşteri Bilgileri"}});
}

TfrmTusBilgi::TfrmTusBilgi(bool plasiyer, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmTusBilgi"));
    setWindowTitle(QStringLiteral("Tuş Bilgisi"));
    setWindowFlag(Qt::Tool);
    auto *ana = new QVBoxLayout(this);
    auto *grup = new QGroupBox(QStringLiteral("Kısa Yollar"), this);
    grup->setObjectName(QStringLiteral("grpKisaYollar"));
    auto *grupDuzeni = new QHBoxLayout(grup);
    grupDuzeni->addWidget(kisayolKutusu(grup, QStringLiteral("mmMusteri"), musteriKisayollari()));
    QPlainTextEdit *mmPlasiyer = kisayolKutusu(grup, QStringLiteral("mmPlasiyer"), plasiyerKisayollari());
    grupDuzeni->addWidget(mmPlasiyer);
    // The representative list is always built but is hidden when plasiyer is false.
    mmPlasiyer->setVisible(plasiyer);
    ana->addWidget(grup, 1);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    QPushButton *btnTamam = dugme(this, QStringLiteral("btnTamam"), QStringLiteral("Tamam"));
    btnTamam->setDefault(true);
    dugmeler->addWidget(btnTamam);
    ana->addLayout(dugmeler);
    sinir::baglan(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
    // FormShow: the width by the user's kind.
    resize(plasiyer ? 541 : 235, 420);
    ortala(this);
}

// --- TfrmAbout ---

TfrmAbout::TfrmAbout(const QString &versiyon, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAbout"));
    setWindowTitle(QStringLiteral("KVZ Yazılım"));
    setWindowFlag(Qt::Tool);
    resize(574, 532);
    ortala(this);
    auto *ana = new QVBoxLayout(this);
    auto *resim = new QLabel(this);
    resim->setObjectName(QStringLiteral("imgAbout"));
    resim->setAlignment(Qt::AlignCenter);
    resim->setStyleSheet(QStringLiteral("QLabel#imgAbout { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                        "stop:0 #0d47a1, stop:1 #42a5f5); color: white; }"));
    resim->setText(QStringLiteral("<div style='font-size:34px; font-weight:bold'>KVZ Yazılım</div>"
                                  "<div style='font-size:16px; margin-top:12px'>B2B Sipariş Programı</div>"));
    ana->addWidget(resim, 1);
    auto *lblVersiyon = new QLabel(QStringLiteral("Versiyon : ") + versiyon, this);
    lblVersiyon->setObjectName(QStringLiteral("lblVersiyon"));
    lblVersiyon->setAlignment(Qt::AlignCenter);
    ana->addWidget(lblVersiyon);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    QPushButton *btnTamam = dugme(this, QStringLiteral("btnTamam"), QStringLiteral("Tamam"));
    btnTamam->setDefault(true);
    dugmeler->addWidget(btnTamam);
    ana->addLayout(dugmeler);
    sinir::baglan(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

// --- TfrmCalculator ---

TfrmCalculator::TfrmCalculator(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmCalculator"));
    setWindowTitle(QStringLiteral("Hesap Makinası"));
    // The tool and stay-on-top hints are added to the existing flags, so the calculator stays
    // above other windows.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
    resize(316, 317);
    ortala(this);
    auto *ana = new QVBoxLayout(this);
    // The display starts at "0", and its text is what ekran() returns.
    m_ekran = new QLabel(QStringLiteral("0"), this);
    m_ekran->setObjectName(QStringLiteral("lblEkran"));
    m_ekran->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_ekran->setMinimumHeight(44);
    m_ekran->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #999; font-size: 22px; "
                                          "padding-right: 6px; }"));
    ana->addWidget(m_ekran);
    auto *izgara = new QGridLayout;
    // Each label is also the text tus receives. The empty last cell of the bottom row is skipped,
    // and names follow the cell index, so "=" at row 3, column 3 is btnTus_15.
    const char *tuslar[5][4] = {{"C", "<", "/", "*"},
                                {"7", "8", "9", "-"},
                                {"4", "5", "6", "+"},
                                {"1", "2", "3", "="},
                                {"0", "00", ",", nullptr}};
    for (int satir = 0; satir < 5; ++satir) {
        for (int sutun = 0; sutun < 4; ++sutun) {
            if (!tuslar[satir][sutun])
                continue;
            const QString t = QString::fromLatin1(tuslar[satir][sutun]);
            QPushButton *d = dugme(this, QStringLiteral("btnTus_") + QString::number(satir * 4 + sutun), t);
            // With NoFocus, a click leaves keyboard focus where it was.
            d->setFocusPolicy(Qt::NoFocus);
            d->setMinimumHeight(40);
            izgara->addWidget(d, satir, sutun);
            // Each button captures its own label and passes it to tus, the same path the keyboard
            // takes.
            sinir::baglan(d, &QPushButton::clicked, this, [this, t] { tus(t); });
        }
    }
    ana->addLayout(izgara, 1);
    // The cancel button lies outside the window, so that Esc (its shortcut) closes it.
    QPushButton *btnIptal = dugme(this, QStringLiteral("btnIptal"), QStringLiteral("İptal"));
    btnIptal->setGeometry(-200, -200, 10, 10);
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmCalculator::ekran() const
{
    return m_ekran->text();
}

void TfrmCalculator::goster(double deger)
{
    m_ekran->setText(format::number(deger, QStringLiteral("0.##########")));
}

void TfrmCalculator::hesapla()
{
    // The second operand is the entry, or the running result itself when nothing was typed, so "5
    // + =" makes 10. An entry that does not parse counts as 0.
    const double ikinci = m_giris.isEmpty() ? m_birikim : format::parseNumber(m_giris).value_or(0);
    // With no pending operation the operand becomes the result, so the first number typed starts
    // the chain.
    if (m_islem.isEmpty())
        m_birikim = ikinci;
    else if (m_islem == QLatin1String("+"))
        m_birikim += ikinci;
    else if (m_islem == QLatin1String("-"))
        m_birikim -= ikinci;
    else if (m_islem == QLatin1String("*"))
        m_birikim *= ikinci;
    else if (ikinci == 0)
        m_hata = true;
    else
        m_birikim /= ikinci;
    // The entry is used up either way, so the next digit starts a new number.
    m_giris.clear();
}

void TfrmCalculator::tus(const QString &t)
{
    // After an error, any key first resets everything. C stops there, and any other key is then
    // handled as usual, so "7" after "Sıfıra bölünemez" starts a new 7.
    if (t == QLatin1String("C") || m_hata) {
        m_giris.clear();
        m_birikim = 0;
        m_islem.clear();
        m_hata = false;
        m_ekran->setText(QStringLiteral("0"));
        if (t == QLatin1String("C"))
            return;
    }
    if (t.at(0).isDigit() || t == QLatin1String(",")) {
        // A second comma in one entry is ignored.
        if (t == QLatin1String(",") && m_giris.contains(QLatin1Char(',')))
            return;
        // The entry grows only while it is shorter than 15 characters, and a leading comma becomes
        // "0,".
        if (m_giris.size() < 15)
            m_giris += (t == QLatin1String(",") && m_giris.isEmpty()) ? QStringLiteral("0,") : t;
        m_ekran->setText(m_giris);
    } else if (t == QLatin1String("<")) {
        // Backspace edits only the entry; when the entry is empty the display shows 0, while the
        // result and pending operation stay.
        m_giris.chop(1);
        m_ekran->setText(m_giris.isEmpty() ? QStringLiteral("0") : m_giris);
    } else {
        // An operation or "=": what was typed joins the result of the operations before it.
        if (!m_giris.isEmpty() || t == QLatin1String("="))
            hesapla();
        if (m_hata) {
            m_ekran->setText(QStringLiteral("Sıfıra bölünemez"));
            return;
        }
        // "=" clears the pending operation. An operation key pressed next continues from the shown
        // result, while a digit typed next starts a new chain, since the next computation finds no
        // operation.
        m_islem = t == QLatin1String("=") ? QString() : t;
        goster(m_birikim);
    }
}

void TfrmCalculator::keyPressEvent(QKeyEvent *event)
{
    const QString metin = event->text();
    static const QString tuslar = QStringLiteral("0123456789+-*/=,");
    // Return and Enter act as "=", Backspace as "<", Delete as "C", and "." as the decimal comma.
    // Other single characters from the list pass as themselves, and every other key, Esc included,
    // goes to QDialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        tus(QStringLiteral("="));
    else if (event->key() == Qt::Key_Backspace)
        tus(QStringLiteral("<"));
    else if (event->key() == Qt::Key_Delete)
        tus(QStringLiteral("C"));
    else if (metin == QLatin1String("."))
        tus(QStringLiteral(","));
    else if (metin.size() == 1 && tuslar.contains(metin))
        tus(metin);
    else
        QDialog::keyPressEvent(event);
}

// --- Remote support ---

bool uzakDestekBaslat(const QString &programKlasoru)
{
    // The support program is looked up in the program folder and started detached, with that
    // folder as its working directory. A missing file or a failed start shows UzakDestekYokMesaji
    // and returns false.
    const QString program = QDir(programKlasoru).filePath(UzakDestekDosyasi);
    if (!QFileInfo(program).isFile() || !QProcess::startDetached(program, {}, programKlasoru)) {
        MesajGoster(UzakDestekYokMesaji, MesajDikkat);
        return false;
    }
    return true;
}
