/*
 * Turns report values into display text and numbers. bicimTuru sorts a format into number, date or
 * none by scanning it outside quotes, and degerMetni uses that class to pick number, date or time
 * formatting from platform/format.h. A text is first tried as a date (through
 * db::RowSet::toDateTime) or as a number, and is printed as it stands when neither works. sayiMi,
 * sayiDegeri and doluMu share sayiTuru, so numeric and boolean variants are treated alike
 * everywhere.
 */
#include "rapor/deger.h"

#include "db/rowset.h"
#include "platform/format.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace rapor {

namespace {

// Bool counts as a number, so true and false format, sum and test as 1 and 0.
bool sayiTuru(const QVariant &deger)
{
    switch (deger.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isoTarihMi(const QString &metin)
{
    // Accepts a date alone, or a date with hh:mm, optional seconds and up to three fraction
    // digits. The size bounds cover this: "2025-03-17" is 10 characters and "2025-03-17
    // 10:30:00.123" is 23.
    static const QRegularExpression iso(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}(:\\d{2}(\\.\\d{1,3})?)?)?$"));
    return metin.size() >= 10 && metin.size() <= 23 && iso.match(metin).hasMatch();
}

QString tarihMetni(const QDateTime &deger, const QString &bicim)
{
    if (!deger.isValid())
        return {};
    // A date format that was given covers the whole value. Without one, a value at exactly 00:00
    // prints as a date only, and any other time prints as date and time.
    if (bicimTuru(bicim) == BicimTuru::Tarih)
        return format::dateTime(deger, bicim);
    if (deger.time() == QTime(0, 0))
        return format::date(deger.date());
    return format::dateTime(deger);
}

// Numbers in the texts of the data are written the way the engines give them ("1234.5").
std::optional<double> metinSayisi(const QString &metin)
{
    bool tamam = false;
    const double d = metin.trimmed().toDouble(&tamam);
    if (tamam)
        return d;
    return std::nullopt;
}

} // namespace

BicimTuru bicimTuru(const QString &bicim)
{
    bool tarihHarfi = false;
    // tirnak holds the open quote character. Everything up to the matching quote is skipped, so
    // quoted literal text never decides the kind.
    QChar tirnak;
    for (const QChar c : bicim) {
        if (!tirnak.isNull()) {
            if (c == tirnak)
                tirnak = QChar();
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            tirnak = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            // The first '0' or '#' decides at once, even after date letters: "d0" is a number
            // format.
            return BicimTuru::Sayi;
        } else {
            switch (c.toLower().unicode()) {
            case 'd':
            case 'm':
            case 'y':
            case 'h':
            case 'n':
            case 's':
            case 'z':
                tarihHarfi = true;
                break;
            default:
                break;
            }
        }
    }
    if (tarihHarfi)
        return BicimTuru::Tarih;
    // A non-empty format with neither placeholders nor date letters, such as "TL", still counts as
    // a number format.
    return bicim.isEmpty() ? BicimTuru::Yok : BicimTuru::Sayi;
}

QString degerMetni(const QVariant &deger, const QString &bicim)
{
    if (deger.isNull() || !deger.isValid())
        return {};
    const BicimTuru tur = bicimTuru(bicim);
    // Numbers are checked before dates. A number given a date format is printed in the general
    // form, because the empty format is passed on.
    if (sayiTuru(deger))
        return format::number(deger.toDouble(), tur == BicimTuru::Sayi ? bicim : QString());
    switch (deger.typeId()) {
    case QMetaType::QDate:
        return tarihMetni(deger.toDate().startOfDay(), bicim);
    case QMetaType::QDateTime:
        return tarihMetni(deger.toDateTime(), bicim);
    case QMetaType::QTime:
        // A time without a date format uses format::SaatFormati.
        return format::time(deger.toTime(), tur == BicimTuru::Tarih ? bicim : format::SaatFormati);
    default:
        break;
    }
    const QString metin = deger.toString();
    // Without a format, a text is read as a date only in ISO form. A date text that does not
    // convert, or a number-format text that does not parse, falls through and is printed
    // unchanged.
    if (tur == BicimTuru::Tarih || (tur == BicimTuru::Yok && isoTarihMi(metin))) {
        const QDateTime tarih = db::RowSet::toDateTime(metin);
        if (tarih.isValid())
            return tarihMetni(tarih, bicim);
    } else if (tur == BicimTuru::Sayi) {
        if (const std::optional<double> sayi = metinSayisi(metin))
            return format::number(*sayi, bicim);
    }
    return metin;
}

std::optional<double> sayiMi(const QVariant &deger)
{
    if (deger.isNull() || !deger.isValid())
        return std::nullopt;
    if (sayiTuru(deger))
        return deger.toDouble();
    // Only QString variants are parsed as text. Every other type that is not numeric gives
    // nothing.
    if (deger.typeId() == QMetaType::QString)
        return metinSayisi(deger.toString());
    return std::nullopt;
}

double sayiDegeri(const QVariant &deger)
{
    return sayiMi(deger).value_or(0.0);
}

bool doluMu(const QVariant &deger)
{
    if (deger.isNull() || !deger.isValid())
        return false;
    // A number is full when it is non-zero, so negatives are full.
    if (sayiTuru(deger))
        return deger.toDouble() != 0.0;
    if (deger.typeId() == QMetaType::QString)
        return !deger.toString().isEmpty();
    // Any other non-null value, such as a date or time, is full.
    return true;
}

} // namespace rapor
