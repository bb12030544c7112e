/*
 * Builds a fixed-size tool dialog that shows four fields of the logged-in user's customer record
 * in read-only text boxes. The constructor lays out one labelled row per field through satirEkle.
 * That puts a framed label in column 0 and a centred memo in column 1 of the panel's grid. A
 * single button closes the dialog.
 */
#include "finance/musteribilgi.h"

#include "app/core/user.h"
#include "platform/sinir.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmMusteriBilgi::TfrmMusteriBilgi(const TProgramUser &user, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmMusteriBilgi"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    setWindowFlag(Qt::Tool);
    setFixedSize(769, 361);

    auto *ana = new QVBoxLayout(this);
    // The panel is disabled: the memos are for reading, never for focus or editing.
    auto *pnlBilgi = new QFrame(this);
    pnlBilgi->setObjectName(QStringLiteral("pnlBilgi"));
    pnlBilgi->setEnabled(false);
    auto *izgara = new QGridLayout(pnlBilgi);
    // Column 1 takes all spare width, so the memos widen while the labels keep their fixed 150
    // pixels.
    izgara->setColumnStretch(1, 1);
    satirEkle(izgara, 0, QStringLiteral("Müşteri Ünvanı"), QStringLiteral("memUnvan"), user.Cariisim);
    satirEkle(izgara, 1, QStringLiteral("Müşteri Adresi"), QStringLiteral("memAdres"), user.CariAdres);
    satirEkle(izgara, 2, QStringLiteral("İl / İlçe"), QStringLiteral("memIlIlce"), ilIlce(user));
    satirEkle(izgara, 3, QStringLiteral("Telefon"), QStringLiteral("memTelefon"), user.CariTel);
    // Stretch 1 gives the panel the height above the button row.
    ana->addWidget(pnlBilgi, 1);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    dugmeler->addWidget(btnTamam);
    ana->addLayout(dugmeler);
    // "Tamam" is the cancel button: it only closes.
    sinir::baglan(btnTamam, &QPushButton::clicked, this, &QDialog::reject);
}

// For example, CariIl "Ankara" and CariIlce "Çankaya" give "Ankara / Çankaya"; with both empty the
// result is still " / ".
QString TfrmMusteriBilgi::ilIlce(const TProgramUser &user)
{
    return user.CariIl + QStringLiteral(" / ") + user.CariIlce;
}

QTextEdit *TfrmMusteriBilgi::satirEkle(QGridLayout *izgara, int satir, const QString &baslik, const QString &ad,
                                       const QString &metin)
{
    auto *etiket = new QLabel(baslik, izgara->parentWidget());
    // The label's name is "lbl" plus the memo name after its first three characters, so memUnvan
    // gives lblUnvan.
    etiket->setObjectName(QStringLiteral("lbl") + ad.mid(3));
    etiket->setFrameShape(QFrame::Panel);
    etiket->setFrameShadow(QFrame::Raised);
    etiket->setFixedWidth(150);
    etiket->setAlignment(Qt::AlignCenter);

    auto *memo = new QTextEdit(izgara->parentWidget());
    memo->setObjectName(ad);
    memo->setReadOnly(true);
    QFont yazi(QStringLiteral("Tahoma"));
    yazi.setPixelSize(19);
    memo->setFont(yazi);
    // The same 19-pixel Tahoma is set both as the widget font and as the document's default font.
    memo->document()->setDefaultFont(yazi);
    // Centring goes through the document's default text option, which the plain text set next is
    // laid out with.
    QTextOption secenek = memo->document()->defaultTextOption();
    secenek.setAlignment(Qt::AlignCenter);
    memo->document()->setDefaultTextOption(secenek);
    memo->setPlainText(metin);

    izgara->addWidget(etiket, satir, 0);
    izgara->addWidget(memo, satir, 1);
    return memo;
}
