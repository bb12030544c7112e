#pragma once

#include <QString>
#include <QVariant>

// How the grid kit turns a cell value into text: numbers and dates by the column's display format,
// everything else as it stands. The formatting itself belongs to the one formatting helper.
namespace gridformat {

QString displayText(const QVariant &value, const QString &format);

// A number in its shortest form with the user's decimal separator (what a copy puts on the clipboard).
QString shortest(double value);

bool isNumber(const QVariant &value);

} // namespace gridformat
