#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace rapor {

// Every failure of the report kit: a template that can not be read (Sablon), data that does not
// fit the template (Veri: a field, source or variable it names is missing) or an output that can
// not be written (Cikti). The text names the template file, the line and the element, or the
// missing name, so that whoever reads the error window knows what to mend.
class RaporHatasi : public std::exception
{
public:
    enum class Tur { Sablon, Veri, Cikti };

    RaporHatasi(Tur tur, QString mesaj);

    Tur tur() const { return m_tur; }
    const QString &mesaj() const { return m_mesaj; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    Tur m_tur;
    QString m_mesaj;
    QByteArray m_utf8;
};

} // namespace rapor
