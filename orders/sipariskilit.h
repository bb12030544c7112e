#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TSiparisOnayMasasi;

// Locking and unlocking an order of the approval desk ("Sipariş Kilitle" / "Sipariş Kilit Aç"):
// a free order is locked with a password and a reason; a locked one opens only with the password it
// was locked with. Without a password the window does not close.
class TfrmSiparisKilit : public QDialog
{
    Q_OBJECT

public:
    // fkilit: the order's kilitli; fsifre: its stored lock password (a salted hash).
    TfrmSiparisKilit(TSiparisOnayMasasi &masa, qint64 siparisNo, const QString &fkilit, const QString &fsifre,
                     const QString &sebep, QWidget *parent = nullptr);

    QLineEdit *edtSiparisNo;
    QLineEdit *edtSifre;
    QPlainTextEdit *mmSebep;
    QPushButton *btnTamam;
    QPushButton *btnIptal;

    // The checks and the write of "Tamam"; false keeps the window open.
    bool FormCloseQuery();

private:
    TSiparisOnayMasasi &m_masa;
    qint64 m_siparisNo;
    QString m_kilit;
    QString m_sifre;
};
