#pragma once

#include "catalogue/aramagecmisi.h"
#include "catalogue/aramahizmeti.h"

#include <QFrame>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace db {
class RowSet;
}

// The criteria of the search page (pnlSearchNew): quick search, supplier, categories, vehicle,
// stock state, campaign and new flags, the hidden equivalence-group and complementary-list fields,
// and the buttons. It knows nothing of the database: it gives the criteria as parameters and as
// the texts the user sees, takes the lists it offers, and asks the page through its signals.
class TAramaKriterPaneli : public QFrame
{
    Q_OBJECT
public:
    explicit TAramaKriterPaneli(QWidget *parent = nullptr);

    // The parameters the controls make now (the customer and the representative mark are the
    // search service's) and the texts the user sees.
    AramaKriterleri kriterler() const;
    AramaKriterMetinleri metinler() const;

    // Every criterion empty, no list item chosen.
    void temizle();
    // The criteria the history keeps, and putting them back.
    AramaGecmisiKaydi gecmisKaydi() const;
    void gecmisYukle(const AramaGecmisiKaydi &kayit);

    // The lists behind the criteria.
    void tedarikcileriDoldur(const QStringList &tedarikciler);
    void aracMarkalariniDoldur(const QStringList &markalar);
    void aracModelleriniDoldur(const QStringList &modeller);
    void anaKategorileriEkle(const db::RowSet &satirlar);
    void altKategorileriDoldur(const db::RowSet &satirlar);
    QString anaGrupKodu() const;

    // While the result grid has the focus Enter belongs to it, not to "Bul".
    void setBulVarsayilan(bool varsayilan);
    // While a search runs "Durdur" stands beside "Bul"; the state line tells how the last one ended.
    void setAramaSuruyor(bool suruyor);
    void setDurum(const QString &metin);
    void setKatalogGorunum(bool katalog);
    // The company profile's screen variant: the view button and a wider quick search.
    void firmaEkranUyarla();
    void hizliAramayaOdaklan();
    void setMuadil(const QString &grupKodu);
    QString muadil() const;
    void setTamamlayici(const QString &liste);

    QLineEdit *edtHizliArama() const { return m_edtHizliArama; }
    QComboBox *cmbMarka() const { return m_cmbMarka; }
    QPushButton *btnBul() const { return m_btnBul; }

Q_SIGNALS:
    void araIstendi();         // "Bul", or Enter in a criterion
    void temizleIstendi();     // "Temizle"
    void oncekiIstendi();      // "<": the previous search
    void gorunumIstendi();     // list / catalogue view
    void tedarikciIstendi();   // a click on "Tedarikçi": the supplier window
    void durdurIstendi();      // "Durdur" (or Esc) while a search runs
    void anaKategoriSecildi(); // a main category chosen: its sub-categories are needed
    void aracMarkaSecildi();   // a vehicle make chosen: its models are needed

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_edtHizliArama = nullptr;
    QComboBox *m_cmbMarka = nullptr;
    QLabel *m_lblTedarikci = nullptr;
    QComboBox *m_cmbAna = nullptr;
    QComboBox *m_cmbAlt1 = nullptr;
    QComboBox *m_cmbAlt2 = nullptr;
    QComboBox *m_cmbAracMarka = nullptr;
    QComboBox *m_cmbModel = nullptr;
    QComboBox *m_cmbDurum = nullptr;
    QCheckBox *m_chkKmp = nullptr;
    QCheckBox *m_chkYeni = nullptr;
    QLineEdit *m_edtMuadil = nullptr;
    QLineEdit *m_edtTamamlayici = nullptr;
    QPushButton *m_btnBul = nullptr;
    QPushButton *m_btnTemizle = nullptr;
    QPushButton *m_btnOnceki = nullptr;
    QPushButton *m_btnGorunum = nullptr;
    QPushButton *m_btnDurdur = nullptr;
    QLabel *m_lblAramaDurumu = nullptr;
    QAction *m_actBul = nullptr;
};
