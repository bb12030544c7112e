#pragma once

#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/musteri.h"
#include "rapor/veri.h"

#include <QString>
#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

class AppContext;
class Grid;
class QLabel;
class QPushButton;
class QTabWidget;
class WebTarayici;
namespace db {
class Connection;
class RowSet;
} // namespace db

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
inline const QString SqlDigerSanalPos =
    QStringLiteral("select * from tb_snlps_DigerOdemeSistemleri where ISAKTIF = 1 AND SISTEM_ADI = 'OTOPRAXI'");
inline const QString SqlBankaMakbuz = QStringLiteral("EXEC ap_BankaMakbuz :KOD");
inline const QString SqlPosMessage = QStringLiteral("EXEC ap_PosMessage");

// The printed receipt of a card payment and its data source.
inline const QString MakbuzSablonu = QStringLiteral("Makbuz");
inline const QString MakbuzKaynagi = QStringLiteral("frxMakbuz");

// Registers the request and answers its payment (pre-order) number; 0 when there is nothing to pay.
int OdemeIstekKaydet(db::Connection &dbSirket, const OdemeIstegi &istek);

// The payment page's address for a payment number.
QString odemeSayfasiAdresi(const QString &sanalPosUrl, int odemeNo);
// The second payment system's page: the amount open, the payer (the customer, or the representative
// who pays for him) and the customer; every value encoded.
QUrl ikinciOdemeSayfasiAdresi(const QString &sanalPosUrl2, const QString &kullaniciId, const QString &cariKod);

// The receipt's data: the row of the receipt list and the distributor's address lines.
rapor::RaporVerisi makbuzVerisi(std::shared_ptr<const db::RowSet> makbuzlar, int satir, const QString &firmaAdresi);

// One tick of the payment alert: the payment the database has not told of yet, if any.
struct PosOdemesi
{
    QString mesaj; // customer code and name
    QString tutar; // the amount's text, "###,##0.00 TL Ödeme"
};
std::optional<PosOdemesi> yeniPosOdemesi(db::Connection &dbSirket);

// The virtual POS page of the work area (tabSanalPOS) with its inner pages: the announcement
// picture, the payment page with its embedded browser WebBrowserPos, the second payment system's
// page (tabPos2, shown when the database names one) and the customer's card payment receipts
// (tabPosMakbuz). Also the POS preparation after login and the back office's payment alert.
class TSanalPosSayfasi : public QWidget, public CalismaSayfasi, public SanalPosHizmeti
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
    QWidget *tabPos2;
    WebTarayici *WebBrowserPos2;
    QPushButton *btnPos2;
    QWidget *tabPosMakbuz;
    Grid *grdPosMakbuz;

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

    // Show event of "Sanal Pos 2" and its "Sayfayı Yenile": the second system's page; any error is
    // swallowed.
    void tabPos2Show();
    // Looks the second payment system up (once per login); with one "Sanal Pos 2" is shown.
    void DigerSanalPos();
    // Show event of "Pos Makbuzları": the customer's receipts, the last one current.
    void tabPosMakbuzShow();
    // "Sanal Pos Makbuz" (and a double click): the current receipt printed; nothing on an empty list.
    void MakbuzYazdir();
    // TimerPos: a new card payment is told with the alert sound and a desktop alert; errors of a
    // tick are swallowed.
    void TimerPosTimer();

    void sanalPosHazirla() override { DigerSanalPos(); }

    // The frame showed the page (btnSanalPos, or order placing): as "Sanal Pos" does.
    void sayfaGosterildi() override { btnSanalPosClick(); }
    // The settings row: SANALPOS_EXTERNAL and the announcement picture POS_IMAGE.
    void ayarlarUygula(const AnaPencereAyarlari &ayarlar) override;

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
    int m_posEtiketi = 0;
};
