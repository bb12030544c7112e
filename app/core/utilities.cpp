/*
 * Spells a non-negative amount out in Turkish words for lira and kuruş, and adds two small
 * character-replacing helpers. TutarYaziyla turns the double into decimal text, pads the whole
 * part to eighteen digits and spells six groups of three from the word tables. Failures raise
 * DonusumHatasi.
 */
#include "app/core/utilities.h"

#include <array>
#include <charconv>
#include <cmath>

// m_utf8 is built from m_message, so m_message must be declared before m_utf8.
DonusumHatasi::DonusumHatasi(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8())
{
}

namespace {

const std::array<QString, 10> Birler = {
    QString(),
    QStringLiteral("BİR"),
    QStringLiteral("İKİ"),
    QStringLiteral("ÜÇ"),
    QStringLiteral("DÖRT"),
    QStringLiteral("BEŞ"),
    QStringLiteral("ALTI"),
    QStringLiteral("YEDİ"),
    QStringLiteral("SEKİZ"),
    QStringLiteral("DOKUZ"),
};

const std::array<QString, 10> Onlar = {
    QString(),
    QStringLiteral("ON"),
    QStringLiteral("YİRMİ"),
    QStringLiteral("OTUZ"),
    QStringLiteral("KIRK"),
    QStringLiteral("ELLİ"),
    QStringLiteral("ALTMIŞ"),
    QStringLiteral("YETMİŞ"),
    QStringLiteral("SEKSEN"),
    QStringLiteral("DOKSAN"),
};

// Indexed by group, highest first; the last entry is empty because the lowest group takes no word.
const std::array<QString, 6> Gruplar = {
    QStringLiteral("KATRİLYON"), QStringLiteral("TRİLYON"), QStringLiteral("MİLYAR"),
    QStringLiteral("MİLYON"),    QStringLiteral("BİN"),     QString(),
};

int rakam(QChar c)
{
    return c.unicode() - '0';
}

// The amount as decimal text with at most 15 significant digits, the precision of the general
// number format: 100.07 stays "100.07" and a sum that came out as 100.06999999999999 reads
// "100.07" too, instead of losing a kuruş to its binary neighbour.
QString ondalikMetin(double tutar)
{
    const double tam = std::floor(tutar);
    // For 1250.5, tamHane is 4 and kesir is 11, so to_chars writes "1250.50000000000" and trimming
    // leaves "1250.5".
    const int tamHane = tam < 1 ? 1 : int(std::floor(std::log10(tam))) + 1;
    const int kesir = std::max(0, 15 - tamHane);
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, tutar, std::chars_format::fixed, kesir);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text;
}

} // namespace

QString TutarYaziyla(double tutar, int mod)
{
    if (std::isnan(tutar) || std::isinf(tutar))
        throw DonusumHatasi(QStringLiteral("Tutar yazıya çevrilemedi: geçerli bir sayı değil."));
    if (tutar < 0)
        throw DonusumHatasi(
            QStringLiteral("Tutar yazıya çevrilemedi: eksi tutar (%1).").arg(QString::number(tutar, 'f', 2)));

    const QString metin = ondalikMetin(tutar);
    const qsizetype nokta = metin.indexOf(QLatin1Char('.'));
    const QString tamKisim = nokta < 0 ? metin : metin.left(nokta);
    // Takes the first two decimals without rounding and pads a single one: "1250.5" gives "50".
    const QString kesirKisim =
        nokta < 0 ? QStringLiteral("00") : metin.mid(nokta + 1, 2).leftJustified(2, QLatin1Char('0'));
    if (tamKisim.size() > 18)
        throw DonusumHatasi(QStringLiteral("Tutar yazıya çevrilemedi: tutar çok büyük."));
    const QString haneler = tamKisim.rightJustified(18, QLatin1Char('0'));

    QString lira;
    for (int grup = 0; grup < 6; ++grup) {
        const int yuz = rakam(haneler.at(grup * 3));
        const int on = rakam(haneler.at(grup * 3 + 1));
        const int bir = rakam(haneler.at(grup * 3 + 2));
        QString kelime;
        if (yuz == 1)
            kelime += QStringLiteral("YÜZ");
        else if (yuz > 1)
            kelime += Birler.at(yuz) + QStringLiteral("YÜZ");
        kelime += Onlar.at(on) + Birler.at(bir);
        if (!kelime.isEmpty())
            kelime += Gruplar.at(grup);
        // A lone one in the thousands is said without it. For 1250, lira is "BİNİKİYÜZELLİ", and
        // mode 0 returns "BİNİKİYÜZELLİ.TL / ELLİ.KR ".
        if (grup == 4 && kelime == QStringLiteral("BİRBİN"))
            kelime = QStringLiteral("BİN");
        lira += kelime;
    }
    const QString kurus = Onlar.at(rakam(kesirKisim.at(0))) + Birler.at(rakam(kesirKisim.at(1)));

    // Mode 0 gives both parts, 1 lira only and 2 kuruş only; any other mode returns empty text.
    switch (mod) {
    case 0:
        return lira + QStringLiteral(".TL / ") + kurus + QStringLiteral(".KR ");
    case 1:
        return lira + QStringLiteral(".TL ");
    case 2:
        return kurus + QStringLiteral(".KR ");
    default:
        return {};
    }
}

// Exceptions from the other overload pass through, leaving yazi unchanged.
void TutarYaziyla(double tutar, int mod, QString &yazi)
{
    yazi = TutarYaziyla(tutar, mod);
}

// Replaces only the six Turkish letters in the table; every other character is kept.
QString TurkceHarfCevir(const QString &text)
{
    static const std::array<std::pair<QChar, QChar>, 6> Tablo = {{
        {QChar(0x015E), QChar(0x00DE)}, // Ş -> Þ
        {QChar(0x015F), QChar(0x00FE)}, // ş -> þ
        {QChar(0x0130), QChar(0x00DD)}, // İ -> Ý
        {QChar(0x0131), QChar(0x00FD)}, // ı -> ý
        {QChar(0x011E), QChar(0x00D0)}, // Ğ -> Ð
        {QChar(0x011F), QChar(0x00F0)}, // ğ -> ð
    }};
    QString result = text;
    for (const auto &[turkce, batili] : Tablo)
        result.replace(turkce, batili);
    return result;
}

void KarakterDegistir(QString &text, QChar karakter, QChar yeni)
{
    text.replace(karakter, yeni);
}
