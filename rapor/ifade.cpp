/*
 * Parses the expression language of report texts and finds the Mustache tags in a text. Cozucu is
 * a recursive-descent parser that reads a borrowed reference to the text, with m_konum as its
 * cursor. Each grammar level skips blanks through al() and reports an error with a 1-based
 * position. etiketleriBul lists a text's tags in order, splitting each into kind, expression and
 * format. mustacheMetni then rebuilds the text from that list in the form the engine reads, so it
 * needs the list etiketleriBul made for the same text.
 */
#include "rapor/ifade.h"

namespace rapor {

const QStringList &toplamaIslevleri()
{
    // Written in capitals because the parser upper-cases a function name before looking it up.
    static const QStringList adlar{QStringLiteral("TOPLAM"), QStringLiteral("SAYI"), QStringLiteral("ORTALAMA"),
                                   QStringLiteral("ENBUYUK"), QStringLiteral("ENKUCUK")};
    return adlar;
}

const QStringList &kapsamlar()
{
    // The parser compares these words case-insensitively, so "GRUP" also names the group scope.
    static const QStringList adlar{QStringLiteral("rapor"), QStringLiteral("grup"), QStringLiteral("sayfa"),
                                   QStringLiteral("devreden"), QStringLiteral("birikimli")};
    return adlar;
}

namespace {

bool adBasi(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool adHarfi(QChar c)
{
    // '.' makes `kaynak.ALAN` one name, and '#' may appear after the first character. A name can
    // never start with a digit, so "2x" reads as the number 2 followed by an unexpected 'x'.
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('.') || c == QLatin1Char('#');
}

// Recursive descent over: ifade = terim (('+'|'-') terim)*; terim = carpan (('*'|'/') carpan)*;
// carpan = sayı | '-' carpan | '(' ifade ')' | ad | ad '(' [ifade (',' ifade)*] ')'.
class Cozucu
{
public:
    explicit Cozucu(const QString &metin) : m_metin(metin) {}

    // Blanks alone are "ifade boş". After one full expression, anything left over is an error: "A
    // B" stops at 'B'.
    Dugum coz()
    {
        bosluk();
        if (m_konum >= m_metin.size())
            hata(QStringLiteral("ifade boş"));
        Dugum sonuc = ifade();
        bosluk();
        if (m_konum < m_metin.size())
            hata(QStringLiteral("beklenmeyen '%1'").arg(m_metin.at(m_konum)));
        return sonuc;
    }

private:
    [[noreturn]] void hata(const QString &neden) const
    {
        // The position is m_konum + 1, so the message counts from 1 at the place the parser
        // stopped.
        throw IfadeHatasi(
            QStringLiteral("\"%1\" ifadesi çözülemedi: %2 (%3. karakter)").arg(m_metin, neden).arg(m_konum + 1));
    }

    void bosluk()
    {
        while (m_konum < m_metin.size() && m_metin.at(m_konum).isSpace())
            ++m_konum;
    }

    bool al(QChar c)
    {
        // Blanks are skipped before each test, so any token may be preceded by spaces.
        bosluk();
        if (m_konum < m_metin.size() && m_metin.at(m_konum) == c) {
            ++m_konum;
            return true;
        }
        return false;
    }

    Dugum ikili(QChar islem, Dugum sol, Dugum sag)
    {
        Dugum d;
        d.tur = Dugum::Tur::Ikili;
        d.islem = islem;
        d.cocuklar.push_back(std::move(sol));
        d.cocuklar.push_back(std::move(sag));
        return d;
    }

    // The loop builds a left-leaning tree, so "a-b-c" is (a-b)-c. Because terim binds * and /
    // first, "1+2*3" becomes +(1, *(2,3)).
    Dugum ifade()
    {
        Dugum sol = terim();
        for (;;) {
            if (al(QLatin1Char('+')))
                sol = ikili(QLatin1Char('+'), std::move(sol), terim());
            else if (al(QLatin1Char('-')))
                sol = ikili(QLatin1Char('-'), std::move(sol), terim());
            else
                return sol;
        }
    }

    Dugum terim()
    {
        Dugum sol = carpan();
        for (;;) {
            if (al(QLatin1Char('*')))
                sol = ikili(QLatin1Char('*'), std::move(sol), carpan());
            else if (al(QLatin1Char('/')))
                sol = ikili(QLatin1Char('/'), std::move(sol), carpan());
            else
                return sol;
        }
    }

    Dugum carpan()
    {
        bosluk();
        if (m_konum >= m_metin.size())
            hata(QStringLiteral("ifade yarım kaldı"));
        // c is read after the blanks, so it is the first character of the token. It is used only
        // for the digit and name tests below.
        const QChar c = m_metin.at(m_konum);
        // Unary minus recurses into carpan, so it binds tighter than '*': "-a*b" is (-a)*b, and
        // "--1" is accepted.
        if (al(QLatin1Char('-'))) {
            Dugum d;
            d.tur = Dugum::Tur::Eksi;
            d.cocuklar.push_back(carpan());
            return d;
        }
        if (al(QLatin1Char('('))) {
            Dugum d = ifade();
            if (!al(QLatin1Char(')')))
                hata(QStringLiteral("')' bekleniyordu"));
            return d;
        }
        if (c.isDigit())
            return sayi();
        if (adBasi(c))
            return adVeyaIslev();
        hata(QStringLiteral("beklenmeyen '%1'").arg(c));
    }

    Dugum sayi()
    {
        const qsizetype bas = m_konum;
        while (m_konum < m_metin.size() && (m_metin.at(m_konum).isDigit() || m_metin.at(m_konum) == QLatin1Char('.')))
            ++m_konum;
        bool tamam = false;
        Dugum d;
        d.tur = Dugum::Tur::Sayi;
        d.sayi = m_metin.mid(bas, m_konum - bas).toDouble(&tamam);
        if (!tamam)
            hata(QStringLiteral("sayı okunamadı"));
        return d;
    }

    Dugum adVeyaIslev()
    {
        const qsizetype bas = m_konum;
        while (m_konum < m_metin.size() && adHarfi(m_metin.at(m_konum)))
            ++m_konum;
        const QString ad = m_metin.mid(bas, m_konum - bas);
        // Without '(' the result is a name, kept exactly as written. With '(' it is a function
        // whose name is upper-cased, so "toplam(x)" is accepted.
        if (!al(QLatin1Char('('))) {
            Dugum d;
            d.tur = Dugum::Tur::Ad;
            d.ad = ad;
            return d;
        }
        Dugum d;
        d.tur = Dugum::Tur::Islev;
        d.ad = ad.toUpper();
        if (!toplamaIslevleri().contains(d.ad))
            hata(QStringLiteral("bilinmeyen işlev %1; bilinenler: %2")
                     .arg(ad, toplamaIslevleri().join(QStringLiteral(", "))));
        // An immediate ')' means no arguments, as in SAYI(). Otherwise the arguments are
        // expressions separated by commas.
        if (!al(QLatin1Char(')'))) {
            do {
                d.cocuklar.push_back(ifade());
            } while (al(QLatin1Char(',')));
            if (!al(QLatin1Char(')')))
                hata(QStringLiteral("')' bekleniyordu"));
        }
        // The last argument may be a scope word; SAYI counts rows and takes nothing else.
        auto kapsamMi = [](const Dugum &a) {
            return a.tur == Dugum::Tur::Ad && kapsamlar().contains(a.ad, Qt::CaseInsensitive);
        };
        // The last argument counts as a scope only when it is a bare name matching a scope word,
        // so a field of that name in that place is read as the scope.
        const bool kapsamli = !d.cocuklar.empty() && kapsamMi(d.cocuklar.back());
        // Example: TOPLAM(BORC, grup) has 2 arguments, one of them the scope, leaving 1 value,
        // which is what TOPLAM expects. SAYI(grup) leaves 0 and passes, while SAYI(x) and TOPLAM()
        // both fail.
        const qsizetype degerler = qsizetype(d.cocuklar.size()) - (kapsamli ? 1 : 0);
        const qsizetype beklenen = d.ad == QLatin1String("SAYI") ? 0 : 1;
        if (degerler != beklenen)
            hata(QStringLiteral("%1 %2 bağımsız değişken ve isteğe bağlı bir kapsam (%3) alır")
                     .arg(d.ad)
                     .arg(beklenen)
                     .arg(kapsamlar().join(QStringLiteral(", "))));
        return d;
    }

    // A reference to the caller's text: the parser must not outlive it, which ifadeCoz ensures by
    // parsing within a single expression.
    const QString &m_metin;
    qsizetype m_konum = 0;
};

} // namespace

Dugum ifadeCoz(const QString &metin)
{
    return Cozucu(metin).coz();
}

std::vector<Etiket> etiketleriBul(const QString &metin)
{
    std::vector<Etiket> sonuc;
    const QString ac = QStringLiteral("{{");
    qsizetype konum = 0;
    for (;;) {
        // Searching resumes at the previous tag's end, so tags never overlap. A stray "}}" between
        // tags is copied as plain text.
        const qsizetype bas = metin.indexOf(ac, konum);
        if (bas < 0)
            break;
        // The engine reads "{{{ad}}}" as an unescaped value; there is no escaping here, so it is a value.
        const bool uclu = bas + 2 < metin.size() && metin.at(bas + 2) == QLatin1Char('{');
        const QString kapa = uclu ? QStringLiteral("}}}") : QStringLiteral("}}");
        const qsizetype icBas = bas + (uclu ? 3 : 2);
        const qsizetype icSon = metin.indexOf(kapa, icBas);
        // An unclosed tag is reported at the 1-based position of its opening braces.
        if (icSon < 0)
            throw IfadeHatasi(QStringLiteral("%1. karakterde açılan etiket kapanmıyor").arg(bas + 1));
        QString ic = metin.mid(icBas, icSon - icBas).trimmed();
        Etiket e;
        e.bas = bas;
        e.son = icSon + kapa.size();
        // The kind comes from the first character of the trimmed content. An empty tag "{{}}" has
        // no kind and fails as empty below. A triple tag is always a value, even when its content
        // starts with '#'.
        const QChar tur = ic.isEmpty() || uclu ? QChar() : ic.at(0);
        if (tur == QLatin1Char('#'))
            e.tur = Etiket::Tur::Bolum;
        else if (tur == QLatin1Char('^'))
            e.tur = Etiket::Tur::TersBolum;
        else if (tur == QLatin1Char('/'))
            e.tur = Etiket::Tur::BolumSonu;
        else if (tur == QLatin1Char('!'))
            e.tur = Etiket::Tur::Yorum;
        else if (tur == QLatin1Char('>'))
            throw IfadeHatasi(QStringLiteral("%1. karakterdeki {{>...}} (parça) desteklenmiyor").arg(bas + 1));
        else if (tur == QLatin1Char('='))
            throw IfadeHatasi(
                QStringLiteral("%1. karakterdeki {{=...=}} (ayraç değişikliği) desteklenmiyor").arg(bas + 1));
        // Drops the kind sign. A leading '&', Mustache's unescaped form, is dropped too while the
        // tag stays a value.
        if (e.tur != Etiket::Tur::Deger || tur == QLatin1Char('&'))
            ic = ic.mid(1).trimmed();
        if (e.tur != Etiket::Tur::Yorum) {
            // The first '|' splits the tag, so a format may contain further '|'. "{{ BORC | ,0.00
            // }}" gives the expression "BORC" and the format ",0.00". Comments keep an empty
            // expression and are never checked.
            const qsizetype cizgi = ic.indexOf(QLatin1Char('|'));
            e.ifade = (cizgi < 0 ? ic : ic.left(cizgi)).trimmed();
            e.bicim = cizgi < 0 ? QString() : ic.mid(cizgi + 1).trimmed();
            if (e.ifade.isEmpty())
                throw IfadeHatasi(QStringLiteral("%1. karakterdeki etiket boş").arg(bas + 1));
        }
        sonuc.push_back(std::move(e));
        konum = sonuc.back().son;
    }
    return sonuc;
}

QString mustacheMetni(const QString &metin, const std::vector<Etiket> &etiketler)
{
    QString sonuc;
    sonuc.reserve(metin.size() + 8);
    qsizetype konum = 0;
    for (const Etiket &e : etiketler) {
        // The text between tags is copied unchanged.
        sonuc += QStringView(metin).mid(konum, e.bas - konum);
        switch (e.tur) {
        case Etiket::Tur::Bolum:
            // Section tags drop their format. The end tag gets the same "?name", so the engine
            // still pairs {{#?A}} with {{/?A}}.
            sonuc += QStringLiteral("{{#?") + e.ifade + QStringLiteral("}}");
            break;
        case Etiket::Tur::TersBolum:
            sonuc += QStringLiteral("{{^?") + e.ifade + QStringLiteral("}}");
            break;
        case Etiket::Tur::BolumSonu:
            sonuc += QStringLiteral("{{/?") + e.ifade + QStringLiteral("}}");
            break;
        case Etiket::Tur::Yorum:
            // Comments are left out of the engine's text.
            break;
        // Triple braces make the engine treat the value as unescaped.
        case Etiket::Tur::Deger:
            // The whole tag, format included, is the name the engine asks the context for.
            sonuc += QStringLiteral("{{{") + e.ifade + (e.bicim.isEmpty() ? QString() : QStringLiteral("|") + e.bicim) +
                     QStringLiteral("}}}");
            break;
        }
        konum = e.son;
    }
    // The text after the last tag, or the whole text when there are no tags.
    sonuc += QStringView(metin).mid(konum);
    return sonuc;
}

} // namespace rapor
