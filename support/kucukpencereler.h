#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class TProgramUser;
namespace db {
class Connection;
}

// A request or suggestion of the user to the distributor.
inline const QString SqlIstekSikayet =
    QStringLiteral("INSERT INTO TB_ISTEKSIKAYET(CARI_KOD,KAYITID,MESSAGE) VALUES(:CARIKOD,:KAYITID,:MESSAGE)");

// "İstek Öneri Bildirimi": a one-paragraph request (the memo swallows Enter) written to
// TB_ISTEKSIKAYET on "Gönder"; an empty one is refused. A failed insert goes to the error window
// and the window stays open.
class TfrmIstekSikayet : public QDialog
{
    Q_OBJECT
public:
    static inline const QString BosMesaj = QStringLiteral("Mesaj Boş geçilemez");

    TfrmIstekSikayet(db::Connection &dbSirket, const TProgramUser &user, QWidget *parent = nullptr);

public Q_SLOTS:
    void btnGonderClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Connection &m_dbSirket;
    const TProgramUser &m_user;
    QPlainTextEdit *memNote;
};

// "Tuş Bilgisi": the keyboard shortcuts; representatives also see their own list, in a wider window.
class TfrmTusBilgi : public QDialog
{
    Q_OBJECT
public:
    TfrmTusBilgi(bool plasiyer, QWidget *parent = nullptr);
    // The memos' texts: a key, a tab and its meaning, an empty line between entries.
    static QString musteriKisayollari();
    static QString plasiyerKisayollari();
};

// "KVZ Yazılım": the maker's picture and the program's version.
class TfrmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmAbout(const QString &versiyon, QWidget *parent = nullptr);
};

// "Hesap Makinası": a calculator on top of the program; Esc closes it.
class TfrmCalculator : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCalculator(QWidget *parent = nullptr);

    // A key of the calculator: a digit, ",", "+", "-", "*", "/", "=", "C" (clear), "<" (erase).
    void tus(const QString &tus);
    QString ekran() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void hesapla();
    void goster(double deger);

    QLabel *m_ekran;
    QString m_giris; // the number being typed, as typed
    double m_birikim = 0;
    QString m_islem; // the operation waiting for its second number
    bool m_hata = false;
};

// The remote-support program, started from the program's folder without waiting for it.
inline const QString UzakDestekDosyasi = QStringLiteral("kvzyazilimCMXD.exe");
inline const QString UzakDestekYokMesaji =
    QStringLiteral("Uzaktan yardım programı (kvzyazilimCMXD.exe) program klasöründe bulunamadı. "
                   "Lütfen destek hattımızı arayınız.");
// True when it was started; a missing or unstartable program is told with UzakDestekYokMesaji.
bool uzakDestekBaslat(const QString &programKlasoru);
