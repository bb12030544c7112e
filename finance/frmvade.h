#pragma once

#include "finance/vadehesabi.h"

#include <QDialog>

class Grid;
class QAction;
class QLineEdit;
class QPushButton;
class TarihKutusu;
class TutarKutusu;

// What the calculator says of an entry that is not one.
inline const QString GecersizTutarMesaji = QStringLiteral("Tutar geçerli bir sayı değil.");
inline const QString GecersizVadeMesaji = QStringLiteral("Vade tarihi geçerli bir tarih değil.");
inline const QString GecersizBazTarihiMesaji = QStringLiteral("Baz tarihi geçerli bir tarih değil.");

// "Vade Tarihi Hesaplama": the amount-weighted average due date of a set of payments (cheques and
// the like). The user enters due dates and amounts one by one; leaving the amount box adds the
// entry, and the window shows the running total, the weighted average days from the base date and
// the average due date. Nothing is read from or written to the database. Opened from the main
// toolbar's btnVade (the frame's command btnVadeClick).
class TFrmVade : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmVade(QWidget *parent = nullptr);

    // --- Controls, by their given names ---
    TarihKutusu *dtBAZ;
    TarihKutusu *dtVade;
    TutarKutusu *numTutar;
    Grid *grdVade;
    QLineEdit *numOrtGun;
    TarihKutusu *dtOrtVade;
    QLineEdit *numToplam;
    QPushButton *btnBazTarihDegistir;
    QPushButton *btnTemizle;
    QPushButton *btnKapat;
    QAction *mmSatirSil;

    const VadeHesabi &hesap() const { return m_hesap; }

    // Leaving the amount box (also "Ort. Gün" and "Toplam"): an amount above 0 is added with the
    // due date of its box; then the base date is locked and the entry boxes start again. An amount
    // or a date that is not one is refused with a message and nothing is added.
    void numTutarExit();
    // Leaving the base date box after "Baz Tarih Değiştir": every row is computed again from the
    // new base date.
    void dtBAZExit();
    void btnBazTarihDegistirClick();
    void btnTemizleClick();
    void mmSatirSilClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void tabloyuGoster();
    void sonuclariGoster(const VadeSatiri &satir);
    void girisleriSifirla();

    VadeHesabi m_hesap;
    bool m_bazDegisiyor = false;
    bool m_isleniyor = false;
};

// Opens the calculator modally (through the modal runner).
void VadeHesapla(QWidget *parent);
