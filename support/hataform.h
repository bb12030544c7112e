#pragma once

#include "support/hatakaydi.h"

#include <QDialog>

class AppContext;
class QLineEdit;
class QPlainTextEdit;

// The error window "Hata": when and where the error happened, its class, the raising object, the
// program's version and the explanation. The user may mail the report to the software maker
// ("Hata Gönder"), save it as an HTML file ("Kaydet"), go on ("Devam") or end the program ("Çıkış").
class TfrmHata : public QDialog
{
    Q_OBJECT

public:
    TfrmHata(AppContext &context, HataKaydi kayit, QWidget *parent = nullptr);

    // The HTML report of the window's fields, line by line.
    QStringList HataRaporu() const;

    // The subject of the error mail.
    static QString postaKonusu() { return QStringLiteral("Hata Kaydı"); }

public Q_SLOTS:
    void btnPOSTAClick();
    void btnKAYDETClick();
    void btnDEVAMClick();
    void btnExitClick();

protected:
    void showEvent(QShowEvent *event) override; // FormShow: fills the six fields

private:
    QLineEdit *alanEkle(class QGridLayout *izgara, int satir, const QString &etiket, const QString &ad);

    AppContext &m_context;
    HataKaydi m_kayit;
    QLineEdit *m_edtZAMAN = nullptr;
    QLineEdit *m_edtBASLIK = nullptr;
    QLineEdit *m_edtSINIF = nullptr;
    QLineEdit *m_edtGONDEREN = nullptr;
    QLineEdit *m_edtVersiyon = nullptr;
    QPlainTextEdit *m_memHATA = nullptr;
};
