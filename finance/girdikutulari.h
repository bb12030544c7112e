#pragma once

#include <QDate>
#include <QLineEdit>
#include <optional>

// Input boxes of money and dates that take what the user types as text and tell whether it is one:
// the windows refuse an amount or a date that is not one with a message instead of guessing.

// An amount typed the Turkish way ("1.234,56", "-12", ",5"); shown with the money format.
class TutarKutusu : public QLineEdit
{
    Q_OBJECT
public:
    explicit TutarKutusu(const QString &ad, QWidget *parent = nullptr);

    // The amount typed; nothing when the text is not a number (an empty box is 0).
    std::optional<double> deger() const;
    // Shows the amount in the money format (",0.00;-,0.00").
    void setDeger(double deger);
};

// A date typed as "gg.aa.yyyy" (one-digit day and month too).
class TarihKutusu : public QLineEdit
{
    Q_OBJECT
public:
    explicit TarihKutusu(const QString &ad, QWidget *parent = nullptr);

    // The date typed; nothing when the text is not a date of the calendar ("31.02.2025").
    std::optional<QDate> tarih() const;
    void setTarih(const QDate &tarih);
};
