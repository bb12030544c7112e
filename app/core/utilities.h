#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Small free utilities shared by many windows. The program's version text is VersiyonBilgisi in
// platform/version.h; numbers for the user go through platform/format.h.

// A value that can not be converted (a negative amount, an amount too large for the words).
class DonusumHatasi : public std::exception
{
public:
    explicit DonusumHatasi(QString message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The amount in upper-case Turkish words, as printed on documents:
//   mode 0: lira words + ".TL / " + kuruş words + ".KR "   (1250.5 -> "BİNİKİYÜZELLİ.TL / ELLİ.KR ")
//   mode 1: lira words + ".TL "
//   mode 2: kuruş words + ".KR "
// Any other mode gives an empty text. Kuruş are the first two decimals (not rounded). Amounts up to
// 999 999 999 999 999 999 are written (the highest group is KATRİLYON); a negative, too large or
// non-finite amount throws DonusumHatasi.
QString TutarYaziyla(double tutar, int mod);
void TutarYaziyla(double tutar, int mod, QString &yazi);

// Turkish letters to the letters of the same byte value in the Western code page, as the ERP stores
// them in single-byte columns: Ş→Þ ş→þ İ→Ý ı→ý Ğ→Ð ğ→ð (Ç ç Ö ö Ü ü stay).
QString TurkceHarfCevir(const QString &text);

// Replaces every occurrence of the character by the replacement, in place.
void KarakterDegistir(QString &text, QChar karakter, QChar yeni);
