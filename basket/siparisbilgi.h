#pragma once

#include "db/rowset.h"

#include <QDialog>

class AppContext;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace db {
class Connection;
}

inline const QString SqlCariSepetSevkTipiGetir = QStringLiteral("EXEC ap_CariSepetSevkTipiGetir :CARIKOD,:TIP");

// The shipping-information dialog ("Sipariş Bilgi") of placing an order: how the order is shipped
// (the customer's shipping types, the first row a placeholder) and, when the company asks for it,
// whether the order's balance is followed.
class TfrmSiparisBilgi : public QDialog
{
    Q_OBJECT

public:
    TfrmSiparisBilgi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    QGroupBox *grpSevkSekli;
    QComboBox *cmbSevkSekli;
    QLineEdit *txtAciklama;
    QPlainTextEdit *txtDetay;
    QGroupBox *grpBakiyeTakibi;
    QComboBox *cmbBakiyeTakibi;
    QPushButton *btnTamam;

    // The shipping type chosen (or typed when the customer has none).
    QString sevkTipi() const;
    // "BVAR" or "BYOK" when balance tracking is asked for, else empty.
    QString bakiyeTakibi() const;

    void FormShow();
    void cmbSevkSekliChange();
    void btnTamamClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
    db::RowSet m_tipler;
    bool m_gosterildi = false;
};
