/*
 * Password dialog: it shows the logged-in user's code read-only next to a masked password field.
 * Tamam asks TCariHareketHizmeti::sifreDenetle for a verdict, and that verdict decides whether the
 * dialog stays open or accepts. IslemSorgu builds the dialog on the stack, parented by the frame's
 * window, runs it modally and reports whether it ended with accept.
 */
#include "finance/sifresorgu.h"

#include "app/core/context.h"
#include "app/core/user.h"
#include "finance/carihareket.h"
#include "finance/ortak.h"
#include "platform/sinir.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNetsisSifre::TfrmNetsisSifre(TCariHareketHizmeti &hizmet, const QString &kullaniciKodu, QWidget *parent)
    : QDialog(parent, Qt::Tool), m_hizmet(hizmet)
{
    setObjectName(QStringLiteral("frmNetsisSifre"));
    setWindowTitle(QStringLiteral("Şifrenizi giriniz.."));
    setFixedSize(313, 132);

    auto *ana = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtKullaniciAdi = new QLineEdit(kullaniciKodu, this);
    edtKullaniciAdi->setObjectName(QStringLiteral("edtKullaniciAdi"));
    // The code comes from the caller and cannot be edited; only the password is typed.
    edtKullaniciAdi->setReadOnly(true);
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(QStringLiteral("edtSifre"));
    edtSifre->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Kullanıcı Adı"), edtKullaniciAdi);
    form->addRow(QStringLiteral("Şifre"), edtSifre);
    ana->addLayout(form);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    // Tamam is the default button, so Enter in the password field runs the check. With autoDefault
    // off, İptal never takes over Enter when it has focus.
    btnTamam->setDefault(true);
    btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    btnIptal->setAutoDefault(false);
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(btnIptal);
    ana->addLayout(dugmeler);

    sinir::baglan(btnTamam, &QPushButton::clicked, this, &TfrmNetsisSifre::btnTamamClick);
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    edtSifre->setFocus();
}

void TfrmNetsisSifre::btnTamamClick()
{
    switch (m_hizmet.sifreDenetle(edtSifre->text())) {
    // KullaniciYok returns at once: the dialog stays open and shows no message.
    case SifreSonucu::KullaniciYok:
        return;
    case SifreSonucu::Yanlis:
        MesajGoster(YanlisSifreMesaji, MesajDikkat);
        // The wrong text is selected so that the next keystroke replaces it.
        edtSifre->selectAll();
        edtSifre->setFocus();
        return;
    case SifreSonucu::Dogru:
        accept();
        return;
    }
}

bool IslemSorgu(AppContext &context, TCariHareketHizmeti &hizmet)
{
    // The dialog lives only for this call; the hizmet it refers to must outlive the modal run.
    TfrmNetsisSifre pencere(hizmet, context.user().KullaniciKodu, finans::ustPencere(context));
    return runModal(pencere) == QDialog::Accepted;
}
