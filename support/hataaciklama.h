#pragma once

#include <QDialog>

class QPlainTextEdit;
namespace db {
class Connection;
}

// Sends an order that failed to go to the ERP back for another approval attempt.
inline const QString SqlSiparisTekrarDene =
    QStringLiteral("UPDATE TB_SIPARIS  SET ONAYLANMIS = 'H' WHERE SIPARIS_NO=:SIPARIS_NO");

// "Hata Açıklama Ekranı": why the focused order of the order-approval list failed (its HATAACK),
// read-only. "Tekrar Dene" sends the order back for approval and closes; "İptal" closes. The list
// opens it for an order whose ONAYLANMIS is "X" and hands over that row's SIPARIS_NO and HATAACK.
class TfrmHataAciklama : public QDialog
{
    Q_OBJECT

public:
    TfrmHataAciklama(db::Connection &dbSirket, qint64 siparisNo, const QString &hataAciklamasi,
                     QWidget *parent = nullptr);

public Q_SLOTS:
    void btnTekrarDeneClick();

private:
    db::Connection &m_dbSirket;
    qint64 m_siparisNo;
};
