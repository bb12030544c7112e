#pragma once

#include "app/cerceve/calismasayfasi.h"

#include <QString>
#include <QUrl>
#include <QWidget>

class AppContext;
class QLabel;
class TProgramUser;
namespace db {
class Connection;
}

// Return requests: the request is registered in the company database (ap_IadeIstekKaydet) and the
// return page is opened for its number in the system's browser.

inline const QString SpIadeIstekKaydet = QStringLiteral("ap_IadeIstekKaydet");

// The return request of the logged-in user for his current customer; its number, 0 when the
// database gave none.
int IadeIstekKaydet(db::Connection &dbSirket, const TProgramUser &user);

// The return page of a number: IadeUrl with the key iadegirisid.
QUrl iadeSayfasiAdresi(const QString &iadeUrl, int iadeNo);

// The hidden work-area tab TabIade (toolbar "İade"): while the browser opens it only says so. Each
// time the tab comes into view a new request is registered and its page opened; pressing "İade"
// while the tab is already in view does nothing.
class TIadeSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    TIadeSayfasi(AppContext &context, QWidget *parent = nullptr);

    QLabel *lblIade;
    void TabIadeShow();

protected:
    void showEvent(QShowEvent *event) override;

private:
    AppContext &m_context;
};
