#pragma once

#include <QDialog>

class AppContext;
class QLineEdit;
class QPushButton;
class TCariHareketHizmeti;

inline const QString YanlisSifreMesaji = QStringLiteral("Gridiğiniz bilgiler yanlış tekrar deneyiniz..");

// "Şifrenizi giriniz..": the customer types his password again before the statement page shows.
// "Tamam" checks it against the password of his terminal: a wrong one is told and the window stays
// open; without a customer row it stays open without a word; the right one closes it with OK.
class TfrmNetsisSifre : public QDialog
{
    Q_OBJECT

public:
    TfrmNetsisSifre(TCariHareketHizmeti &hizmet, const QString &kullaniciKodu, QWidget *parent = nullptr);

    QLineEdit *edtKullaniciAdi;
    QLineEdit *edtSifre;
    QPushButton *btnTamam;
    QPushButton *btnIptal;

    void btnTamamClick();

private:
    TCariHareketHizmeti &m_hizmet;
};

// The password question of the main window: true exactly when the window closed with OK.
bool IslemSorgu(AppContext &context, TCariHareketHizmeti &hizmet);
