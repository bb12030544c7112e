#pragma once

#include "app/cerceve/calismasayfasi.h"
#include "app/cerceve/hizmet/katalog.h"
#include "catalogue/aramahizmeti.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class AppContext;
class Grid;
class QAction;
class QMenu;
class QTabWidget;
class TAramaKriterPaneli;
class TUrunBilgiPaneli;
struct AnaPencereAyarlari;
namespace db {
class RowSet;
} // namespace db

// The search page tabArama: the criteria panel (TAramaKriterPaneli) above the page control
// pgcAna, whose page tabStokListesi holds the result grid grdArama (view grdAramaView), its legend
// and the product-information panel (TUrunBilgiPaneli). The widgets sit over the search service
// (TAramaHizmeti), which runs ap_Liste (list view) or ap_ListeNew (catalogue view), writes the
// search log and keeps the last four searches. The column layout of the user (kl_ keys) decides
// which columns are shown.
//
// The page reaches the main window only through AnaPencere (context.anaPencere(), may be absent in
// tests) and the other subsystems through their services (the basket's add-to-basket dialog, the
// product windows, the watch list, the order balances).
class TAramaSayfasi : public QWidget, public CalismaSayfasi, public KatalogHizmeti
{
    Q_OBJECT
public:
    explicit TAramaSayfasi(AppContext &context, QWidget *parent = nullptr);
    ~TAramaSayfasi() override;

    Grid *grdArama() const { return m_grdArama; }
    TAramaKriterPaneli *kriterPaneli() const { return m_kriterler; }
    TUrunBilgiPaneli *bilgiPaneli() const { return m_pnlIskonto; }
    TAramaHizmeti &hizmet() { return m_hizmet; }
    // The result of the last search (qryListe); null while it is closed.
    std::shared_ptr<const db::RowSet> qryListe() const { return m_qryListe; }
    const QString &aramaYordami() const { return m_yordam; }
    const AramaGecmisi &aramaGecmisi() const { return m_hizmet.gecmis(); }
    // The fourteen parameters the controls make now.
    AramaKriterleri kriterler() const;
    // True when at least one criterion is given.
    bool vrtkontrol() const;

    // --- CalismaSayfasi: what the main window asks of the page ---
    void sayfaGosterildi() override;                             // tabAramaShow
    void ayarlarUygula(const AnaPencereAyarlari &ayar) override; // FIYATSEKMESI, RENK1, RENK2
    void ekranAyarlariUygula() override;                         // captions from the settings, legend
    void girisSonrasiYukle() override;                           // criteria lists, then the column layout
    void firmaEkranUyarla() override;                            // the company profile's screen variant
    void baslangicBitti() override;                              // the rights, after the layout

    // --- KatalogHizmeti: what the frame and other pages ask of the search ---
    bool kriterDolu() const override { return vrtkontrol(); }
    void aramayiTekrarla() override;
    void sonucuTazele() override;
    void temizle() override { actTemizleExecute(); }
    bool sutunGorunur(const QString &sutun) const override;
    QString sutunBasligi(const QString &sutun) const override;
    const KolonDuzeni &kolonDuzeni() const override { return m_kolonDuzeni; }
    void kolonDuzeniIzle(QObject *baglam, std::function<void(const KolonDuzeni &)> izleyici) override;

public Q_SLOTS:
    void actBulExecute();
    void actTemizleExecute();
    void ackHizliAramaExecute();
    void ackIskontoExecute();
    void ackResimExecute();
    void btnOncekiClick();
    void btnGorunumClick();
    void lblTedarikciClick();
    void GetGridValues();
    void AlanAyarlar1Click();
    void mmStokKoduKopyalaClick();
    void mnItemArama_ExcelClick();
    void mmMuadilleriniGosterClick();
    // The search for a complementary group: the criteria cleared, the members' list (" ('A','B')")
    // given to the search alone, the hidden criterion empty again afterwards.
    void tamamlayiciIleAra(const QString &liste);
    void tabOemNumaralariShow();
    // The rights of the user: the dealer's rights row (picture, equivalents and balance columns)
    // and what the role opens (spreadsheet export, order balances, stock movements).
    void yetkileriUygula();

Q_SIGNALS:
    // The layout was read (at start and after a save): the basket applies its own columns.
    void kolonDuzeniDegisti(const KolonDuzeni &duzen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *sonucSayfasiniKur();
    QWidget *lejantiKur();
    void menuyuKur();
    void gridiKur();
    void ipuclariniKur();
    void kriterleriBagla();

    // False when the search was stopped or a newer one took its place.
    // `ilkSatirlarGosterildi`: a large answer's first rows are on screen while the rest is read.
    bool qryListeAc(const AramaKriterleri &kriter, const std::function<void()> &ilkSatirlarGosterildi = {});
    void qryListeAfterScroll();
    void bosSonucMesaji();
    void kolonDuzeniUygula(const KolonDuzeni &duzen);
    void gorunumAyarla(bool katalog);
    void hucreCiftTiklandi(int kayit, const QString &kolon);
    void satirEnter(int kayit);
    void muadilAc(int kayit);
    void urunEylemleriniAyarla();
    QString satirStokKodu(int kayit) const;
    QString stokDurumuIpucu(int kayit);
    QString listeFiyatiIpucu(int kayit) const;
    // The product windows of the row (pictures, equivalents, ...), when a module offers them.
    UrunPencereleriHizmeti *urunPencereleri() const;

    AppContext &m_context;
    TAramaHizmeti m_hizmet;

    TAramaKriterPaneli *m_kriterler = nullptr;
    QAction *m_actDurdur = nullptr;
    QTabWidget *m_pgcAna = nullptr;
    QWidget *m_tabStokListesi = nullptr;
    class TOemSayfasi *m_tabOem = nullptr;
    Grid *m_grdArama = nullptr;
    QMenu *m_pmArama = nullptr;
    QWidget *m_pnlMuadilT = nullptr;
    QWidget *m_pnlMuadilK = nullptr;
    QWidget *m_pnlMuadilY = nullptr;
    QWidget *m_pnlKampanya = nullptr;
    TUrunBilgiPaneli *m_pnlIskonto = nullptr;

    std::shared_ptr<const db::RowSet> m_qryListe;
    std::optional<AramaKriterleri> m_sonKriterler; // the criteria of the rows on show
    bool m_kaydirmaBagli = true;                   // qryListeAfterScroll runs on a move of the focused row
    QString m_yordam;
    KolonDuzeni m_kolonDuzeni;
    bool m_katalogGorunum = false; // btnGorunum's tag: 0 list view, 1 catalogue view
};
