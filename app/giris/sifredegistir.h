#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class AppContext;
class QLineEdit;

// Statements of the password window. Every value is a bound parameter; the dealer's password column
// of a terminal is one of twelve fixed statements, so a terminal number never becomes SQL text.
inline const QString SqlPlasiyerSifreOku =
    QStringLiteral("select sifre from tb_plasiyer where plasiyer_giris_kodu=:kodu");
inline const QString SqlPlasiyerSifreYaz =
    QStringLiteral("update tb_plasiyer set sifre=:sifre where plasiyer_giris_kodu=:kodu");
inline const QString SqlCariSifreOku =
    QStringLiteral("select sifre1,sifre2,sifre3,sifre4,sifre5,sifre6,sifre7,sifre8,sifre9,sifre10,sifre11,sifre12 "
                   "from tb_carisabit where cari_kod=:cari_kod");

// "update tb_carisabit set sifreN=:sifre where cari_kod=:cari_kod" for N = 1 to 12, in order.
const QStringList &CariSifreYazCumleleri();
// The statement for a terminal; none outside 1 to 12.
std::optional<QString> SqlCariSifreYaz(int terminalNo);
// The dealer's password column of a terminal ("sifre1" ... "sifre12"); none outside 1 to 12.
std::optional<QString> CariSifreSutunu(int terminalNo);

namespace sifremesaji {
inline const QString Bos = QStringLiteral("Şifre Boş Bırakılamaz");
inline const QString Uyusmuyor = QStringLiteral("Şifreler Uyuşmuyor....");
inline const QString Ayni = QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...");
inline const QString EskiYanlis = QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...");
inline const QString Basarili = QStringLiteral("Şifreniz başarıyla değiştirildi....");
inline const QString Zorunlu = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");
} // namespace sifremesaji

// "Şifre Değiştirme": the logged-in user changes his password (users of type 0, 3 and 4 the
// password of the customer worked for, on the terminal of the login; everyone else his own
// representative password). Forced (Zorunlu), it cannot be closed before the change succeeded.
class TfrmUserPasswordChange : public QDialog
{
    Q_OBJECT
public:
    TfrmUserPasswordChange(AppContext &context, bool zorunlu, QWidget *parent = nullptr);

    bool Zorunlu() const { return m_zorunlu; }

    // While forced, every close is refused with a message.
    void done(int result) override;

public Q_SLOTS:
    void btnTamamClick();

private:
    // True when the stored digest was read and equals the old password's; writes the new one then.
    bool sifreyiDegistir(const QString &eski, const QString &yeni);

    AppContext &m_context;
    bool m_zorunlu;
    QLineEdit *edtOldPassword = nullptr;
    QLineEdit *edtNewPassword = nullptr;
    QLineEdit *edtConfirmPassword = nullptr;
};

// Opens the password window modally (forced after a login with the initial password, not forced from
// the toolbar).
void SifreDegistirAc(AppContext &context, bool zorunlu, QWidget *parent = nullptr);
