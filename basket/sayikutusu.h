#pragma once

#include <QLineEdit>

// A number field: shows its value through the formatting helper's display format and reads what
// the user typed the Turkish way ("1.234,56"). In whole-number mode it takes digits only (and a
// leading minus sign) and shows the plain number while it is edited.
class SayiKutusu : public QLineEdit
{
    Q_OBJECT

public:
    enum class Tur { Ondalik, TamSayi };

    explicit SayiKutusu(const QString &ad, const QString &gosterimBicimi, Tur tur = Tur::Ondalik,
                        QWidget *parent = nullptr);

    double value() const;
    void setValue(double value);
    // Reads the typed text and shows it in the display format again (on leaving the field).
    void bicimle();

    const QString &gosterimBicimi() const { return m_bicim; }

    // Red background and white text (an existing basket line, an out-of-stock state).
    void vurgula(bool vurgu);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_bicim;
    Tur m_tur;
};
