#include "basket/sayikutusu.h"

#include "platform/format.h"

#include <QRegularExpressionValidator>
#include <cmath>

SayiKutusu::SayiKutusu(const QString &ad, const QString &gosterimBicimi, Tur tur, QWidget *parent)
    : QLineEdit(parent), m_bicim(gosterimBicimi), m_tur(tur)
{
    setObjectName(ad);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (m_tur == Tur::TamSayi) {
        // Whole numbers show the thousands separators of their format and may be typed with them.
        setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\s*-?[0-9.]{0,13}\\s*")), this));
    } else {
        setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\s*-?[0-9.]{0,15}(,[0-9]{0,6})?\\s*(TL)?\\s*")), this));
    }
    setValue(0);
}

double SayiKutusu::value() const
{
    QString metin = text().trimmed();
    if (metin.endsWith(QLatin1String("TL")))
        metin.chop(2);
    if (m_tur == Tur::TamSayi)
        return metin.remove(QLatin1Char('.')).toLongLong();
    return format::parseNumber(metin).value_or(0);
}

void SayiKutusu::setValue(double value)
{
    if (m_tur == Tur::TamSayi)
        setText(format::number(double(std::llround(value)), 0));
    else
        setText(format::number(value, m_bicim));
}

void SayiKutusu::bicimle()
{
    setValue(value());
}

void SayiKutusu::vurgula(bool vurgu)
{
    setStyleSheet(vurgu ? QStringLiteral("QLineEdit { background-color: rgb(255, 0, 0); color: white; }") : QString());
}

void SayiKutusu::focusOutEvent(QFocusEvent *event)
{
    if (!isReadOnly())
        bicimle();
    QLineEdit::focusOutEvent(event);
}
