/*
 * Builds the password change dialog and makes the change in the company database. btnTamamClick
 * checks the three fields in turn and only then calls sifreyiDegistir. That method compares the
 * stored digest with the old password's digest and, when they match, writes the new digest.
 * Customer-password users read and write their terminal's column in the customer row; everyone
 * else uses the representative row.
 */
#include "app/giris/sifredegistir.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "db/error.h"
#include "db/query.h"
#include "platform/crypto.h"
#include "platform/sinir.h"
#include "widgets/entergecisi.h"
#include "widgets/messages.h"
#include "widgets/modalrunner.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Number of per-terminal password columns; terminals are numbered from 1 up to this value.
constexpr int kTerminalSayisi = 12;

// Users of these types change the password of the customer worked for.
bool cariSifresi(int kullaniciTipi)
{
    return kullaniciTipi == 0 || kullaniciTipi == 3 || kullaniciTipi == 4;
}

// A masked line edit owned by parent, named so that it can be found by object name.
QLineEdit *sifreAlani(const QString &ad, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(ad);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

} // namespace

const QStringList &CariSifreYazCumleleri()
{
    // Built once on the first call and reused afterwards; entry i holds the statement for terminal
    // i+1, so terminal 1 sits at index 0.
    static const QStringList cumleler = [] {
        QStringList liste;
        for (int terminal = 1; terminal <= kTerminalSayisi; ++terminal)
            liste << QStringLiteral("update tb_carisabit set sifre%1=:sifre where cari_kod=:cari_kod").arg(terminal);
        return liste;
    }();
    return cumleler;
}

std::optional<QString> SqlCariSifreYaz(int terminalNo)
{
    // Out-of-range numbers, including 0 and negatives, give no statement instead of an index
    // error; terminal 5 gives entry 4, the sifre5 update.
    if (terminalNo < 1 || terminalNo > kTerminalSayisi)
        return std::nullopt;
    return CariSifreYazCumleleri().at(terminalNo - 1);
}

std::optional<QString> CariSifreSutunu(int terminalNo)
{
    if (terminalNo < 1 || terminalNo > kTerminalSayisi)
        return std::nullopt;
    // Terminal 12 gives "sifre12"; the same range check as SqlCariSifreYaz keeps column and
    // statement in step.
    return QStringLiteral("sifre%1").arg(terminalNo);
}

TfrmUserPasswordChange::TfrmUserPasswordChange(AppContext &context, bool zorunlu, QWidget *parent)
    : QDialog(parent), m_context(context), m_zorunlu(zorunlu)
{
    setObjectName(QStringLiteral("frmUserPasswordChange"));
    setWindowTitle(QStringLiteral("Şifre Değiştirme"));
    // The main window's background colour.
    QPalette renkler = palette();
    renkler.setColor(QPalette::Window, colorFromBgr(context.properties().P_FormColor()));
    setPalette(renkler);
    setAutoFillBackground(true);

    // The old password is hidden like the other two: all three are secrets.
    edtOldPassword = sifreAlani(QStringLiteral("edtOldPassword"), this);
    edtNewPassword = sifreAlani(QStringLiteral("edtNewPassword"), this);
    edtConfirmPassword = sifreAlani(QStringLiteral("edtConfirmPassword"), this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Eski Şifre"), edtOldPassword);
    form->addRow(QStringLiteral("Yeni Şifre"), edtNewPassword);
    form->addRow(QStringLiteral("Şifre Tekrarı"), edtConfirmPassword);

    auto *btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    auto *btnIptal = new QPushButton(QStringLiteral("İptal"), this);
    btnIptal->setObjectName(QStringLiteral("btnIptal"));
    // Neither button is an auto-default, so Enter in a field does not press Tamam; enterIleIlerle
    // decides what Enter does.
    btnTamam->setAutoDefault(false);
    btnIptal->setAutoDefault(false);
    sinir::baglan(btnTamam, &QPushButton::clicked, this, &TfrmUserPasswordChange::btnTamamClick);
    sinir::baglan(btnIptal, &QPushButton::clicked, this, &QDialog::reject);

    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnTamam);
    dugmeler->addWidget(btnIptal);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(dugmeler);

    // Enter moves to the next field; on a focused button it presses it.
    enterIleIlerle(this);
    edtOldPassword->setFocus();
}

void TfrmUserPasswordChange::done(int result)
{
    // While forced, accept, reject, Escape and the close box all end here and the dialog stays
    // open.
    if (m_zorunlu) {
        MesajGoster(sifremesaji::Zorunlu, MesajDikkat);
        return;
    }
    QDialog::done(result);
}

void TfrmUserPasswordChange::btnTamamClick()
{
    // Fields are checked in screen order, so the first empty one gets the focus; no empty field
    // reaches the database.
    for (QLineEdit *edit : {edtOldPassword, edtNewPassword, edtConfirmPassword}) {
        if (edit->text().isEmpty()) {
            MesajGoster(sifremesaji::Bos, MesajDikkat);
            edit->setFocus();
            return;
        }
    }
    if (edtConfirmPassword->text() != edtNewPassword->text()) {
        MesajGoster(sifremesaji::Uyusmuyor, MesajDikkat);
        edtConfirmPassword->setFocus();
        return;
    }
    // Both this check and the confirmation check run before any query is sent.
    if (edtNewPassword->text() == edtOldPassword->text()) {
        MesajGoster(sifremesaji::Ayni, MesajDikkat);
        edtNewPassword->setFocus();
        return;
    }
    // False means the stored digest was missing or different; focus returns to the old password.
    if (!sifreyiDegistir(edtOldPassword->text(), edtNewPassword->text())) {
        MesajGoster(sifremesaji::EskiYanlis, MesajDikkat);
        edtOldPassword->setFocus();
        return;
    }
    MesajGoster(sifremesaji::Basarili, MesajOlumlu);
    // The flag must be cleared before accept, or done would refuse this close too.
    m_zorunlu = false;
    m_context.SifreDegismeli = false;
    accept();
}

bool TfrmUserPasswordChange::sifreyiDegistir(const QString &eski, const QString &yeni)
{
    const TProgramUser &user = m_context.user();
    db::Connection &baglanti = m_context.dataModul().dbSirket();
    // Only digests are compared and stored, never the typed text.
    const QString eskiOzet = crypto::passwordDigest(eski);
    const QString yeniOzet = crypto::passwordDigest(yeni);

    if (!cariSifresi(user.KullaniciTipi)) {
        db::Query oku(baglanti, SqlPlasiyerSifreOku);
        oku.bindText(QStringLiteral("kodu"), user.KullaniciKodu);
        const db::RowSet &satir = oku.open();
        // No row gives an empty value, which fails like a wrong password.
        const QString kayitli = satir.isEmpty() ? QString() : satir.text(0, QStringLiteral("sifre"));
        // Stored digests are upper-case hexadecimal; anything else never matches.
        if (kayitli.isEmpty() || kayitli != eskiOzet)
            return false;
        db::Query yaz(baglanti, SqlPlasiyerSifreYaz);
        yaz.bindText(QStringLiteral("sifre"), yeniOzet).bindText(QStringLiteral("kodu"), user.KullaniciKodu);
        yaz.exec();
        return true;
    }

    // A terminal without a password column is the same failure the column lookup would give, raised
    // before any statement is built or sent.
    const std::optional<QString> sutun = CariSifreSutunu(user.TerninalNo);
    const std::optional<QString> cumle = SqlCariSifreYaz(user.TerninalNo);
    if (!sutun || !cumle)
        throw db::Error(db::Error::Kind::Column, QStringLiteral("sifre%1: Alan bulunamadı").arg(user.TerninalNo));
    // One query reads all twelve columns of the customer's row; only this terminal's column is
    // used.
    db::Query oku(baglanti, SqlCariSifreOku);
    oku.bindText(QStringLiteral("cari_kod"), user.CariKodu);
    const db::RowSet &satir = oku.open();
    (void)satir.column(*sutun);
    const QString kayitli = satir.isEmpty() ? QString() : satir.text(0, *sutun);
    if (kayitli.isEmpty() || kayitli != eskiOzet)
        return false;
    // The terminal number only selects a fixed statement; the digest and customer code go in as
    // bound values.
    db::Query yaz(baglanti, *cumle);
    yaz.bindText(QStringLiteral("sifre"), yeniOzet).bindText(QStringLiteral("cari_kod"), user.CariKodu);
    yaz.exec();
    return true;
}

void SifreDegistirAc(AppContext &context, bool zorunlu, QWidget *parent)
{
    // The dialog lives on this stack frame and is run modally by runModal.
    TfrmUserPasswordChange pencere(context, zorunlu, parent);
    runModal(pencere);
}
