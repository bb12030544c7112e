/*
 * Two line edits turn typed text into a value and back. The amount box reads a number and writes
 * it in the money format. The date box tries two day-first patterns in turn. Each returns an empty
 * optional instead of a guess.
 */
#include "finance/girdikutulari.h"

#include "platform/format.h"

TutarKutusu::TutarKutusu(const QString &ad, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(ad);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The box starts out showing zero in the money format.
    setDeger(0);
}

std::optional<double> TutarKutusu::deger() const
{
    if (text().trimmed().isEmpty())
        return 0.0;
    return format::parseNumber(text());
}

void TutarKutusu::setDeger(double deger)
{
    setText(format::number(deger, format::ParaFormati));
}

TarihKutusu::TarihKutusu(const QString &ad, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(ad);
    setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
    setMaxLength(10);
}

std::optional<QDate> TarihKutusu::tarih() const
{
    const QString metin = text().trimmed();
    // The zero-padded form is tried first; the second also accepts one-digit day and month, such
    // as "5.3.2025".
    for (const QString &bicim : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")}) {
        const QDate gun = QDate::fromString(metin, bicim);
        if (gun.isValid())
            return gun;
    }
    return std::nullopt;
}

void TarihKutusu::setTarih(const QDate &tarih)
{
    setText(format::date(tarih));
}
