#pragma once

#include "app/cerceve/calismasayfasi.h"

#include <QString>
#include <QWidget>

class AppContext;
class QLabel;
class QPushButton;
class QTabWidget;
class WebTarayici;
namespace db {
class Connection;
}

// A payment request of the virtual POS (ap_OdemeIstekKaydet, a stored-procedure object with
// "@" parameters): the order being paid, or a direct payment of the customer.
struct OdemeIstegi
{
    QString cariKod;
    QString plasiyermi;
    QString plasiyerKodu;
    int terminalNo = 0;
    bool tumu = false;
    QString siparisNot;
    QString sevkTipi;
    QString sevkFirma;
    QString gonderenId;
    bool nakliye = false;
    QString subeKodu;
    QString depoKodu;
    double tutar = 0;
};

inline const QString SpOdemeIstekKaydet = QStringLiteral("ap_OdemeIstekKaydet");

// Registers the request and answers its payment (pre-order) number; 0 when there is nothing to pay.
int OdemeIstekKaydet(db::Connection &dbSirket, const OdemeIstegi &istek);

// The payment page's address for a payment number.
QString odemeSayfasiAdresi(const QString &sanalPosUrl, int odemeNo);

// The virtual POS page of the work area (tabSanalPOS) with its inner pages: the announcement
// picture and the payment page with its embedded browser WebBrowserPos. Receipts, the second
// payment system and the representatives' report join it later.
class TSanalPosSayfasi : public QWidget, public CalismaSayfasi
{
    Q_OBJECT

public:
    TSanalPosSayfasi(AppContext &context, db::Connection &dbSirket, QWidget *parent = nullptr);

    QTabWidget *pgcSanalPOS;
    QWidget *tabPosDuyuru;
    QLabel *imgPOS;
    QWidget *tabPos;
    WebTarayici *WebBrowserPos;
    QPushButton *btnPos;
    QLabel *lblPosHarici; // the waiting text when the page opens in the system browser

    // The one-shot mark of "Sanal Pos İşlem": 1 when order placing has just loaded the page, so that
    // the next showing registers no request of its own.
    int posEtiketi() const { return m_posEtiketi; }
    void setPosEtiketi(int etiket) { m_posEtiketi = etiket; }

    // "Sanal Pos": the announcement page, then the payment page, so that its show runs every time.
    void btnSanalPosClick();
    // Show event of the payment page and "Sayfayı Yenile": a direct payment request, then its page.
    void tabPosShow();
    // Opens the payment page of a number: in the system browser with PosExternal, else embedded.
    // A number of 0 opens nothing.
    void odemeSayfasiniAc(int odemeNo);
    // From the settings row: with PosExternal the embedded browser and the refresh button are
    // hidden and the page only says that the payment goes on in the browser.
    void posHariciUygula(bool harici);

    // The frame showed the page (btnSanalPos, or order placing): as "Sanal Pos" does.
    void sayfaGosterildi() override { btnSanalPosClick(); }
    // The settings row: SANALPOS_EXTERNAL and the announcement picture POS_IMAGE.
    void ayarlarUygula(const AnaPencereAyarlari &ayarlar) override;

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
    int m_posEtiketi = 0;
};
