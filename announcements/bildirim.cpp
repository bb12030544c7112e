/*
 * Reads the notification due for a user, records that a periodic one was shown, and shows it in a
 * frameless dialog. bildirimGetir picks the stored procedure by source and binds the
 * representative code or the customer code, leaving the other empty. The Bildirim it fills carries
 * yeri and islem, which tell bildirimKaydet whether and how to record the showing. TfrmBildirim
 * builds both a picture label and a message panel hidden, and reveals one at show time according
 * to tip. The kaydet callback runs once, when the dialog is done.
 */
#include "announcements/bildirim.h"

#include "app/core/user.h"
#include "db/query.h"
#include "platform/sinir.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A customer is the user for a dealer's login, the representative's code for a representative.
QString kullaniciKodu(const TProgramUser &user)
{
    // The same plasiyer() test decides which code bildirimGetir binds, so the recorded musteri_id
    // matches the code the notification was read with.
    return user.plasiyer() ? user.PlasiyerKodu : user.CariKodu;
}

} // namespace

std::optional<Bildirim> bildirimGetir(db::Connection &baglanti, const TProgramUser &user, BildirimKaynagi kaynak)
{
    db::Query q(baglanti, kaynak == BildirimKaynagi::Reklam2 ? SqlBildirim2 : SqlBildirim);
    // Exactly one of PLAKODU and CARIKOD carries a code; the other is bound as an empty string.
    q.bindText(QStringLiteral("PLAKODU"), user.plasiyer() ? user.PlasiyerKodu : QString(QLatin1String("")));
    q.bindText(QStringLiteral("CARIKOD"), user.plasiyer() ? QString(QLatin1String("")) : user.CariKodu);
    q.bindInt(QStringLiteral("TERMINALNO"), user.TerninalNo);
    // Only ap_GetMessage takes YERI: "A" for the login notification, "P" for the periodic one.
    if (kaynak != BildirimKaynagi::Reklam2)
        q.bindText(QStringLiteral("YERI"),
                   kaynak == BildirimKaynagi::Giris ? QStringLiteral("A") : QStringLiteral("P"));
    const db::RowSet &rs = q.open();
    // Only the first row is used; an empty result means nothing is due.
    if (rs.rowCount() == 0)
        return std::nullopt;
    Bildirim b;
    b.inckeyno = rs.integer(0, QStringLiteral("INCKEYNO"));
    b.tip = rs.text(0, QStringLiteral("TIP"));
    b.mesaj = rs.text(0, QStringLiteral("ACIKLAMA"));
    // The picture column is read only for picture notifications; for any other tip resim stays
    // empty.
    if (b.tip == QLatin1String("R"))
        b.resim = rs.value(0, QStringLiteral("RESIM")).toByteArray();
    b.yeri = kaynak == BildirimKaynagi::Giris ? QStringLiteral("A") : QStringLiteral("P");
    // Reklam2 notifications update the shown time of their detail row, and the others insert a new
    // detail row, as bildirimKaydet reads islem.
    b.islem = kaynak == BildirimKaynagi::Reklam2 ? QStringLiteral("UPDATE") : QStringLiteral("INSERT");
    return b;
}

void bildirimKaydet(db::Connection &baglanti, const TProgramUser &user, const Bildirim &bildirim)
{
    // Login notifications (yeri "A") return here and are never recorded.
    if (bildirim.yeri != QLatin1String("P"))
        return;
    if (bildirim.islem == QLatin1String("INSERT")) {
        db::Query q(baglanti, SqlBildirimGosterildi);
        q.bindInt(QStringLiteral("reklam_id"), bildirim.inckeyno);
        q.bindInt(QStringLiteral("terminal_no"), user.TerninalNo);
        q.bindText(QStringLiteral("musteri_id"), kullaniciKodu(user));
        q.exec();
    } else {
        db::Query q(baglanti, SqlBildirimGosterimZamani);
        q.bindInt(QStringLiteral("REKLAM_ID"), bildirim.inckeyno);
        q.bindInt(QStringLiteral("TERMINAL_NO"), user.TerninalNo);
        q.bindText(QStringLiteral("MUSTERI_ID"), kullaniciKodu(user));
        q.exec();
    }
}

TfrmBildirim::TfrmBildirim(Bildirim bildirim, QString baslik, QString mesajBasligi, std::function<void()> kaydet,
                           QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_bildirim(std::move(bildirim)),
      m_mesajBasligi(std::move(mesajBasligi)), m_kaydet(std::move(kaydet))
{
    setObjectName(QStringLiteral("TfrmBildirim"));
    setWindowTitle(baslik);
    resize(400, 250);
    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);

    imgResim = new QLabel(this);
    imgResim->setObjectName(QStringLiteral("imgResim"));
    imgResim->setScaledContents(true);
    // The picture and the panel both start hidden, and FormShow reveals the one matching tip, so
    // any other tip leaves an empty 400 by 250 window.
    imgResim->hide();
    duzen->addWidget(imgResim);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setAttribute(Qt::WA_StyledBackground);
    Panel2->setStyleSheet(QStringLiteral("QWidget#Panel2 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                                         "stop:0 #ffffff, stop:1 #f3e5e5); border: 1px solid #b71c1c; }"));
    auto *panelDuzeni = new QVBoxLayout(Panel2);
    panelDuzeni->setContentsMargins(0, 0, 0, 8);
    auto *ImageForm = new QLabel(Panel2);
    ImageForm->setObjectName(QStringLiteral("ImageForm"));
    lblCompany = new QLabel(Panel2);
    lblCompany->setObjectName(QStringLiteral("lblCompany"));
    lblCompany->setAlignment(Qt::AlignCenter);
    lblCompany->setMinimumHeight(36);
    lblCompany->setStyleSheet(QStringLiteral("QLabel { background: #c62828; color: white; font-family: Tahoma; "
                                             "font-weight: bold; font-size: 16px; }"));
    lblCompany->hide();
    lblMesaj = new QLabel(Panel2);
    lblMesaj->setObjectName(QStringLiteral("lblMesaj"));
    lblMesaj->setAlignment(Qt::AlignCenter);
    lblMesaj->setWordWrap(true);
    lblMesaj->setStyleSheet(QStringLiteral("QLabel { font-family: Calibri; font-size: 16px; padding: 8px; }"));
    panelDuzeni->addWidget(ImageForm);
    panelDuzeni->addWidget(lblCompany);
    panelDuzeni->addWidget(lblMesaj, 1);
    Panel2->hide();
    Panel2->setEnabled(false);
    duzen->addWidget(Panel2);

    // A click on the picture or the panel closes the window as a click on the window does.
    imgResim->installEventFilter(this);
    Panel2->installEventFilter(this);
    lblMesaj->installEventFilter(this);
    lblCompany->installEventFilter(this);
}

void TfrmBildirim::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs after the base show, so the size it sets is already in place when it centres
    // the window.
    sinir::calistir(this, [this] { FormShow(); });
}

void TfrmBildirim::FormShow()
{
    if (m_bildirim.tip == QLatin1String("M")) {
        Panel2->show();
        lblCompany->show();
        lblCompany->setText(m_mesajBasligi);
        lblMesaj->setText(m_bildirim.mesaj);
    } else if (m_bildirim.tip == QLatin1String("R")) {
        imgResim->show();
        QPixmap resim;
        // A readable PNG sizes the window to the image; anything else leaves an empty label in a
        // 408 by 371 window.
        if (resim.loadFromData(m_bildirim.resim, "PNG")) {
            imgResim->setPixmap(resim);
            setFixedSize(resim.size());
        } else {
            setFixedSize(408, 371);
        }
    }
    // Centred on the screen of the window that opened it.
    const QScreen *ekran = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (ekran)
        move(ekran->availableGeometry().center() - rect().center());
}

void TfrmBildirim::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release closes the window, but the base handler still runs for every button.
    if (event->button() == Qt::LeftButton)
        reject();
    QDialog::mouseReleaseEvent(event);
}

bool TfrmBildirim::eventFilter(QObject *watched, QEvent *event)
{
    // On the watched children, a release of any button closes the window and is consumed, so the
    // child does not act on it.
    if (event->type() == QEvent::MouseButtonRelease) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmBildirim::done(int sonuc)
{
    // The record is written before the base done closes the dialog, and m_kaydedildi limits it to
    // one call even if done runs again.
    sinir::calistir(this, [&] {
        // The showing is recorded once, when the window closes (FormClose).
        if (!m_kaydedildi && m_kaydet) {
            m_kaydedildi = true;
            m_kaydet();
        }
        QDialog::done(sonuc);
    });
}
