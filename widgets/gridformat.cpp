#include "widgets/gridformat.h"

#include "db/rowset.h"
#include "platform/format.h"

namespace {

// A display format is a number format when it has a digit placeholder outside quotes;
// otherwise it is a date format ("dd.mm.yyyy").
bool isNumberFormat(const QString &format)
{
    QChar quote;
    for (const QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace gridformat {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

QString shortest(double value)
{
    return format::number(value, QString());
}

QString displayText(const QVariant &value, const QString &displayFormat)
{
    if (value.isNull())
        return {};
    const bool numberFormat = !displayFormat.isEmpty() && isNumberFormat(displayFormat);
    if (isNumber(value)) {
        // Whole numbers without a format are shown as they are (codes, counts), never as 1,2E+10.
        if (displayFormat.isEmpty() && value.typeId() != QMetaType::Double && value.typeId() != QMetaType::Float)
            return value.toString();
        return format::number(value.toDouble(), numberFormat ? displayFormat : QString());
    }
    switch (value.typeId()) {
    case QMetaType::QDate:
        return format::date(value.toDate(),
                            displayFormat.isEmpty() || numberFormat ? format::TarihFormati : displayFormat);
    case QMetaType::QDateTime:
        return format::dateTime(value.toDateTime(),
                                displayFormat.isEmpty() || numberFormat ? format::TarihSaatFormati : displayFormat);
    case QMetaType::QString:
        if (displayFormat.isEmpty())
            return value.toString();
        if (numberFormat) {
            // Some servers hand decimals over as texts; they are still shown by the column's format.
            bool ok = false;
            const double number = value.toString().trimmed().toDouble(&ok);
            return ok ? format::number(number, displayFormat) : value.toString();
        } else {
            const QDateTime dt = db::RowSet::toDateTime(value);
            return dt.isValid() ? format::dateTime(dt, displayFormat) : value.toString();
        }
    default:
        return value.toString();
    }
}

} // namespace gridformat
