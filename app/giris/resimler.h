#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The pictures drawn for the login and the port check, from the program's own resources.
namespace resim {
inline const QString Giris = QStringLiteral(":/pictures/login/giris.svg");
inline const QString Acik = QStringLiteral(":/pictures/login/acik.svg");
inline const QString Kapali = QStringLiteral(":/pictures/login/kapali.svg");

// The picture drawn at that size; an empty pixmap when the resource is missing.
QPixmap ciz(const QString &kaynak, const QSize &boyut);
} // namespace resim
