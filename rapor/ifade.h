#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

// The small language of the texts in a report template.
//
// A text is Mustache: {{AD}} prints a value, {{#AD}}...{{/AD}} prints its inside only when the value
// is not empty (NULL, an empty text and 0 count as empty), {{^AD}}...{{/AD}} only when it is, and
// {{! ...}} is a comment. Inside a tag stands an expression, optionally followed by '|' and a display
// format of platform/format.h: {{BORC|,0.00;-,0.00}}, {{TARIH|dd.mm.yyyy}}.
//
// An expression is a name (a field of the data band's source, `kaynak.ALAN` for another source, a
// variable given by the caller, or Sayfa, ToplamSayfa, SatirNo, GrupSatirNo), a number, the four
// operations with parentheses and unary minus, and the aggregates TOPLAM(x), SAYI(), ORTALAMA(x),
// ENBUYUK(x), ENKUCUK(x), each with an optional scope as the last argument: rapor, grup, sayfa,
// devreden (the rows of the pages before) or birikimli (the rows up to the one shown).
namespace rapor {

class IfadeHatasi : public std::runtime_error
{
public:
    explicit IfadeHatasi(const QString &mesaj) : std::runtime_error(mesaj.toStdString()), m_mesaj(mesaj) {}
    const QString &mesaj() const { return m_mesaj; }

private:
    QString m_mesaj;
};

// One node of a parsed expression.
struct Dugum
{
    enum class Tur { Sayi, Ad, Ikili, Eksi, Islev };
    Tur tur = Tur::Sayi;
    double sayi = 0;             // Sayi
    QString ad;                  // Ad: the name as written; Islev: the function's name in capitals
    QChar islem;                 // Ikili: + - * /
    std::vector<Dugum> cocuklar; // Ikili: two; Eksi: one; Islev: its arguments
};

// The aggregate functions and the scope words they take.
const QStringList &toplamaIslevleri();
const QStringList &kapsamlar();

// Parses one expression; throws IfadeHatasi naming what is wrong and where.
Dugum ifadeCoz(const QString &metin);

// One {{...}} tag of a text.
struct Etiket
{
    enum class Tur { Deger, Bolum, TersBolum, BolumSonu, Yorum };
    Tur tur = Tur::Deger;
    QString ifade;     // the expression (for a section end: its name)
    QString bicim;     // the display format after '|', empty when none
    qsizetype bas = 0; // the tag's place in the text: [bas, son)
    qsizetype son = 0;
};

// The tags of a text, in order. Throws IfadeHatasi for a tag that is not closed, for partials
// ({{> ...}}) and for a change of the tag delimiters ({{=...=}}), which templates do not use.
std::vector<Etiket> etiketleriBul(const QString &metin);

// The text handed to the Mustache engine: the names of section tags get a leading '?', so that the
// engine asks for the truth of the value there and for the value itself everywhere else.
QString mustacheMetni(const QString &metin, const std::vector<Etiket> &etiketler);

} // namespace rapor
