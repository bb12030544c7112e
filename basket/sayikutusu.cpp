#include "basket/sayikutusu.h"

#include "platform/format.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <cmath>

namespace {

// One validator per kind, shared by every box (a box does not own its validator): each validator
// compiles its pattern on its first use, and a dialog makes a dozen boxes each time it opens.
QValidator *dogrulayici(SayiKutusu::Tur tur)
{
    static QPointer<QValidator> tamSayi;
    static QPointer<QValidator> ondalik;
    QPointer<QValidator> &ortak = tur == SayiKutusu::Tur::TamSayi ? tamSayi : ondalik;
    if (!ortak) {
        // Whole numbers show the thousands separators of their format and may be typed with them.
        const QString desen = tur == SayiKutusu::Tur::TamSayi
                                  ? QStringLiteral("\\s*-?[0-9.]{0,13}\\s*")
                                  : QStringLiteral("\\s*-?[0-9.]{0,15}(,[0-9]{0,6})?\\s*(TL)?\\s*");
        ortak = new QRegularExpressionValidator(QRegularExpression(desen), QCoreApplication::instance());
    }
    return ortak;
}

} // namespace

SayiKutusu::SayiKutusu(const QString &ad, const QString &gosterimBicimi, Tur tur, QWidget *parent)
    : QLineEdit(parent), m_bicim(gosterimBicimi), m_tur(tur)
{
    setObjectName(ad);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(dogrulayici(m_tur));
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
