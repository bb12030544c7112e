#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// How the values of a report become text: every number, date and time goes through the display
// formats of platform/format.h.
namespace rapor {

enum class BicimTuru { Yok, Sayi, Tarih };

// A format with a '0' or '#' outside quotes is a number format; one with date or time letters
// (d m y h n s z) is a date format; an empty one is none.
BicimTuru bicimTuru(const QString &bicim);

// The value as the report prints it. Numbers take a number format (none: the general form), dates
// and times a date format (none: "dd.mm.yyyy", with " hh:nn" when the time is not midnight). A text
// takes a date format when it reads as a date, a number format when it reads as a number; a text
// in the ISO date form the embedded database gives ("2025-03-17", "2025-03-17 10:30:00") counts as a
// date even without a format, so that both engines print alike. NULL prints as an empty text.
QString degerMetni(const QVariant &deger, const QString &bicim);

// The value as a number for arithmetic and sums: NULL and texts that are not numbers are 0.
double sayiDegeri(const QVariant &deger);
// The value as a number, or nothing when it is not one.
std::optional<double> sayiMi(const QVariant &deger);

// The truth of a value for {{#...}}: NULL, an empty text, 0 and false are empty.
bool doluMu(const QVariant &deger);

} // namespace rapor
