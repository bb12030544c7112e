#pragma once

#include "finance/tahsilat.h"

#include <QDate>
#include <QDialog>
#include <QList>

class AppContext;
class Grid;
class QAction;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TarihKutusu;
class TutarKutusu;

inline const QString ZiyaretOlusturulsunMuSorusu = QStringLiteral("Ziyaret kaydı oluşturulsun mu?");
inline const QString KayitSilSorusu = QStringLiteral("Kayıt silinecek eminmisiniz..");
inline const QString GecersizMiktarMesaji = QStringLiteral("Tahsilat miktarı geçerli bir tutar değil.");
inline const QString GecersizTahsilatVadesiMesaji = QStringLiteral("Vade geçerli bir tarih değil.");
inline const QString IkinciZiyaretMesaji =
    QStringLiteral("Müşterinin bu güne ait ziyaret kaydı zaten var. Aynı gün için ikinci ziyaret kaydı oluşturulamaz.");

// "Ziyaret / Tahsilat Formu": a representative's visit of a customer on a day (entry and exit
// time, notes) and the collections he noted (kind, due date, amount, note), any number of them.
// The opener sets fCariKod, fCariIsim and fdate before showing it. A new visit record is written
// when the window closes: at once when the day has a collection, else on the user's yes.
class TfrmTahsilat : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmTahsilat(AppContext &context, QWidget *parent = nullptr);

    QString fCariKod;
    QString fCariIsim;
    QDate fdate;

    // --- Controls, by their given names ---
    QLineEdit *edtCariKod;
    QLineEdit *edtCariIsim;
    QPushButton *btnYaslandirma;
    QDateTimeEdit *dtGirisTarih;
    QDateTimeEdit *dtCikisTarih;
    QPushButton *btnCikisBugun;
    QPlainTextEdit *mmNotlar;
    QComboBox *cmbTahsilatSekli;
    TarihKutusu *dtVade;
    TutarKutusu *numMiktar;
    QLineEdit *edtNot;
    QPushButton *btnKaydet;
    Grid *grdTahsilat;
    QAction *mmKayitSil;
    QStatusBar *StatusBar1;
    QPushButton *btnTamam;

    QString durumPaneli(int panel) const;
    const Ziyaret &ziyaret() const { return m_ziyaret; }

    // Opening: the header, the visit record of fCariKod and fdate (a new one when there is none),
    // the entry panel and the day's collections.
    void FormShow();
    // "Kaydet": an amount of 0 sends the focus back to its box; an amount or a due date that is not
    // one is refused with a message; otherwise the collection is written under today's date.
    void btnKaydetClick();
    void cmbTahsilatSekliChange();
    void mmKayitSilClick();
    void btnYaslandirmaClick();
    void btnCikisBugunClick();
    // Closing: the visit record written as the rules say.
    void FormClose();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int sonuc) override;

private:
    void girisiSifirla();
    void tahsilatlariAc();
    void ziyaretiGoster();

    AppContext &m_context;
    TTahsilatHizmeti m_hizmet;
    Ziyaret m_ziyaret;
    QList<QLabel *> m_paneller;
    bool m_acildi = false;
    bool m_kapandi = false;
};

// Opens the form for a customer and day (through the modal runner).
void TahsilatFormuAc(AppContext &context, const QString &cariKod, const QString &cariIsim, const QDate &tarih);
