/*
 * Dialog that locks or unlocks one order of the approval desk. It shows the order number
 * read-only, a password field and a reason box held to KilitSebebiUzunlugu characters. "Tamam"
 * closes the window only when FormCloseQuery succeeds. FormCloseQuery locks through
 * TSiparisOnayMasasi::kilitle, or unlocks through kilidiAc by checking the typed password against
 * the stored value passed to the constructor.
 */
#include "orders/sipariskilit.h"

#include "orders/arayuz.h"
#include "orders/onaymasasi.h"
#include "widgets/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace onaymasasi;

TfrmSiparisKilit::TfrmSiparisKilit(TSiparisOnayMasasi &masa, qint64 siparisNo, const QString &fkilit,
                                   const QString &fsifre, const QString &sebep, QWidget *parent)
    : QDialog(parent), m_masa(masa), m_siparisNo(siparisNo), m_kilit(fkilit), m_sifre(fsifre)
{
    setObjectName(QStringLiteral("TfrmSiparisKilit"));
    // The title comes from the desk's kilitli test on the order's mark.
    setWindowTitle(TSiparisOnayMasasi::kilitli(fkilit) ? QStringLiteral("Sipariş Kilit Aç")
                                                       : QStringLiteral("Sipariş Kilitle"));
    auto *duzen = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    edtSiparisNo = new QLineEdit(QString::number(siparisNo), this);
    edtSiparisNo->setObjectName(QStringLiteral("edtSiparisNo"));
    edtSiparisNo->setReadOnly(true);
    edtSifre = new QLineEdit(this);
    edtSifre->setObjectName(QStringLiteral("edtSifre"));
    edtSifre->setEchoMode(QLineEdit::Password);
    // A stored reason longer than the limit is cut on opening.
    mmSebep = new QPlainTextEdit(sebep.left(KilitSebebiUzunlugu), this);
    mmSebep->setObjectName(QStringLiteral("mmSebep"));
    // The reason keeps to its length while it is typed.
    sinir::baglan(mmSebep, &QPlainTextEdit::textChanged, this, [this] {
        const QString metin = mmSebep->toPlainText();
        if (metin.size() > KilitSebebiUzunlugu) {
            // Blocking signals stops setPlainText from firing textChanged into this same handler
            // again. The cursor is then moved to the end, where the user was typing.
            const QSignalBlocker sessiz(mmSebep);
            mmSebep->setPlainText(metin.left(KilitSebebiUzunlugu));
            mmSebep->moveCursor(QTextCursor::End);
        }
    });
    form->addRow(QStringLiteral("Sipariş No"), edtSiparisNo);
    form->addRow(QStringLiteral("Şifre"), edtSifre);
    form->addRow(QStringLiteral("Kilit Sebebi"), mmSebep);
    duzen->addLayout(form);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    btnTamam = arayuz::dugme(this, QStringLiteral("btnTamam"), QStringLiteral("Tamam"));
    btnIptal = arayuz::dugme(this, QStringLiteral("btnIptal"), QStringLiteral("İptal"));
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(btnIptal);
    duzen->addLayout(dugmeler);
    // Only "Tamam" runs the checks. "İptal" rejects without writing anything.
    sinir::baglan(btnTamam, &QPushButton::clicked, this, [this] {
        if (FormCloseQuery())
            accept();
    });
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 220);
    edtSifre->setFocus();
}

bool TfrmSiparisKilit::FormCloseQuery()
{
    // An empty password keeps the window open with no message and puts the focus back on the
    // field.
    const QString sifre = edtSifre->text();
    if (sifre.isEmpty()) {
        edtSifre->setFocus();
        return false;
    }
    // Only an order marked "E" carries a password to be matched; any other mark (free, or none at
    // all) is locked anew, so that an order without a mark can still be locked.
    if (m_kilit != QLatin1String("E")) {
        // Locks with the typed password and the reason as it stands, shows a success message and
        // lets the dialog accept.
        m_masa.kilitle(m_siparisNo, sifre, mmSebep->toPlainText());
        MesajGoster(Kilitlendi, MesajOlumlu);
        return true;
    }
    // On a wrong password nothing is written, a warning is shown and the window stays open for
    // another try.
    if (!m_masa.kilidiAc(m_siparisNo, sifre, m_sifre)) {
        edtSifre->setFocus();
        MesajGoster(SifreHatali, MesajDikkat);
        return false;
    }
    // Reached only after kilidiAc has succeeded.
    MesajGoster(KilitAcildi, MesajOlumlu);
    return true;
}
