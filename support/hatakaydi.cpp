/*
 * Helpers that turn an unhandled exception into a HataKaydi and carry it to its outputs.
 * hataKaydiOlustur gathers the time, captions, class names and version, and masks the message
 * through hataMetniniGizle using the passwords that baglamSirlari collects. logDosyasi and
 * logSatiriEkle append the record as one UTF-8 line to a log beside the program. hataAciklamasi
 * and HataRaporu build the window text and the HTML report, and postaSunucusuAyir splits the mail
 * server setting for the mail path.
 */
#include "support/hatakaydi.h"

#include "app/cerceve/anapencere.h"
#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "platform/format.h"
#include "platform/version.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

const QString kZamanFormati = QStringLiteral("dd.mm.yyyy hh:nn:ss");

} // namespace

QString hataSinifAdi(const std::exception &hata)
{
    // typeid on a reference to a polymorphic type yields the dynamic class, so a thrown subclass
    // reports its own name.
    const char *ad = typeid(hata).name();
    int durum = 0;
    // __cxa_demangle allocates its result with malloc, so the buffer is released with std::free.
    // When demangling fails (durum is not 0), the raw name is returned instead.
    const std::unique_ptr<char, void (*)(void *)> cozulmus(abi::__cxa_demangle(ad, nullptr, nullptr, &durum),
                                                           std::free);
    return QString::fromLatin1(durum == 0 && cozulmus ? cozulmus.get() : ad);
}

QString hataMetniniGizle(const QString &metin, const QStringList &sirlar)
{
    // A connection text's password: braced, quoted or up to the next ';' or line end.
    static const QRegularExpression parola(
        QStringLiteral("\\b((?:Password|PWD)\\s*=\\s*)(\\{(?:[^}]|\\}\\})*\\}|\"[^\"]*\"|'[^']*'|[^;\\r\\n]*)"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList uzunlar;
    for (const QString &sir : sirlar) {
        // Secrets shorter than four characters are not masked, so a one- or two-letter value
        // cannot star out every matching fragment of the text.
        if (sir.size() >= 4)
            uzunlar << sir;
    }
    // The known secrets first (a password may itself hold ';' or '='), longest first, so that a
    // secret inside another is not left half visible; then whatever a connection text still carries.
    std::sort(uzunlar.begin(), uzunlar.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QString sonuc = metin;
    // Take secrets "abcd" and "abcdef" in "key abcdef": longest first gives "key ***", while
    // taking "abcd" first would leave "key ***ef".
    for (const QString &sir : std::as_const(uzunlar))
        sonuc.replace(sir, QStringLiteral("***"));
    // Group 1 keeps the "Password=" part and only the value is replaced. For example,
    // "Server=db;PWD={se;cret}}x};" becomes "Server=db;PWD=***;", because the braced form lets
    // "}}" stand inside the value.
    sonuc.replace(parola, QStringLiteral("\\1***"));
    return sonuc;
}

QStringList baglamSirlari(const AppContext &context)
{
    const TProperties &p = context.properties();
    QStringList sirlar;
    // Each reader runs inside try, so a password that throws while being read does not stop the
    // others. Empty values are left out.
    auto ekle = [&sirlar](const auto &oku) {
        try {
            const QString deger = oku();
            if (!deger.isEmpty())
                sirlar << deger;
        } catch (const std::exception &) {
            // A value that cannot be deciphered is not in any text either.
        }
    };
    ekle([&p] { return p.databasePassword(); });
    ekle([&p] { return p.mailPassword(); });
    ekle([&p] { return p.updatePassword(); });
    ekle([&p] { return p.vtPassword; });
    ekle([&context] { return context.user().TicarisetPassword; });
    return sirlar;
}

HataKaydi hataKaydiOlustur(const AppContext &context, const QObject *gonderen, const std::exception &hata)
{
    HataKaydi kayit;
    kayit.zaman = QDateTime::currentDateTime();
    if (AnaPencere *ana = context.anaPencere()) {
        // The caption stays empty when there is no main window or it has no current window.
        if (QWidget *pencere = ana->pencere())
            kayit.baslik = pencere->windowTitle();
    }
    kayit.sinif = hataSinifAdi(hata);
    // With no sender the field is empty; otherwise it holds the Qt class name from the sender's
    // most derived meta-object.
    kayit.gonderen = gonderen ? QString::fromLatin1(gonderen->metaObject()->className()) : QString();
    kayit.versiyon = VersiyonBilgisi();
    // what() is read as UTF-8, then masked with every secret of the context.
    kayit.mesaj = hataMetniniGizle(QString::fromUtf8(hata.what()), baglamSirlari(context));
    if (QWidget *aktif = QApplication::activeWindow())
        kayit.aktifPencere = aktif->objectName();
    return kayit;
}

QString logDosyasi(const QString &programKlasoru, const QString &programDosyasi)
{
    // completeBaseName drops only the last suffix: folder "C:/P" and file "a.b.exe" give
    // "C:/P/a.b.log".
    return QDir(programKlasoru).filePath(QFileInfo(programDosyasi).completeBaseName() + QStringLiteral(".log"));
}

QString logDosyasi(const QString &programKlasoru)
{
    return logDosyasi(programKlasoru, QCoreApplication::applicationFilePath());
}

QString logSatiri(const HataKaydi &kayit)
{
    return format::dateTime(kayit.zaman, kZamanFormati) + QStringLiteral(" : ") + kayit.aktifPencere +
           QStringLiteral(" : ") + QStringLiteral(" : ") + kayit.sinif + QStringLiteral(" : ") + kayit.mesaj;
}

void logSatiriEkle(const QString &dosya, const HataKaydi &kayit)
{
    QFile log(dosya);
    // Append mode creates the file when it is missing. A failure to open throws with the native
    // path and Qt's error text.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        throw LogYazmaHatasi(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(dosya), log.errorString()));
    // One line per error, however many lines its text has.
    QString satir = logSatiri(kayit);
    // "\r\n" is replaced before "\n", so a Windows line break becomes one space rather than a
    // leftover carriage return plus a space.
    satir.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // In Text mode the closing '\n' is written as the platform's line end.
    const QByteArray bayt = satir.toUtf8() + '\n';
    // Flushing before returning means a line counted as written has left Qt's buffer. A short
    // write or a failed flush throws.
    if (log.write(bayt) != bayt.size() || !log.flush())
        throw LogYazmaHatasi(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(dosya), log.errorString()));
}

QString hataAciklamasi(const QString &mesaj)
{
    return QStringLiteral("DİKKAT! Hata Algılandı!\nTespit Edilen hata türü : \n") + mesaj;
}

QStringList HataRaporu(const HataRaporuBilgisi &b)
{
    // Every value taken from the record is HTML-escaped; the fixed markup strings are not.
    const auto h = [](const QString &metin) { return metin.toHtmlEscaped(); };
    // Each "<TR>" entry starts a table row, and the cells rely on HTML's implied closing tags.
    const QString tr = QStringLiteral("<TR>");
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<Title>Hata Bildirim Raporu</Title>"),
        QStringLiteral("<Body style=\"font-family: verdana;\">"),
        QStringLiteral("<Center>"),
        QStringLiteral("<H4>KVZ Yazılım"),
        QStringLiteral("<br>Hata Bildirim Raporu<br><H4>"),
        QStringLiteral("<HR Style=\"Color: Red;\">"),
        QStringLiteral("<Table Width=\"100%\">"),
        tr,
        QStringLiteral("<TD Width='17%'><b>Program Türü"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + h(b.company) + QStringLiteral(" Velmora<b>"),
        tr,
        tr,
        QStringLiteral("<TD Width='17%'><b>Hata Alan Müşteri<b>"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + h(b.cariKodu) + QStringLiteral(" - ") + h(b.cariIsim) +
            QStringLiteral("<b>"),
        tr,
        tr,
        QStringLiteral("<TD Width='17%'><b>Program Versiyonu"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><b>") + h(b.versiyon) + QStringLiteral("<b>"),
        tr,
        QStringLiteral("<TD><b>Tarih"),
        QStringLiteral("<TD Style=\"Color: Navy;\"><B>") + h(b.zaman),
        tr,
        QStringLiteral("<TD><b>Başlık<TD>"),
        h(b.baslik),
        tr,
        QStringLiteral("<TD><b>Sınf Adı<TD>"),
        h(b.sinif),
        tr,
        QStringLiteral("<TD><b>Hatayı oluşturan<TD>"),
        h(b.gonderen),
        tr,
        QStringLiteral("<TD><b>Hata açıklaması<TD>"),
        h(b.aciklama),
        QStringLiteral("</Table>"),
        QStringLiteral("<BR><HR Style=\"Color: navy;\"> "),
        QStringLiteral("</Center>"),
        QStringLiteral("</Body>"),
        QStringLiteral("</html>"),
    };
}

PostaSunucusu postaSunucusuAyir(const QString &ayar)
{
    const QString metin = ayar.trimmed();
    PostaSunucusu sunucu;
    QString port;
    // In the bracketed form, "[::1]:587" gives host "::1" and port "587". Text after ']' that does
    // not start with ':' gives no port.
    if (metin.startsWith(QLatin1Char('['))) {
        const qsizetype kapanis = metin.indexOf(QLatin1Char(']'));
        sunucu.host = metin.mid(1, kapanis - 1);
        if (kapanis > 0 && metin.mid(kapanis + 1).startsWith(QLatin1Char(':')))
            port = metin.mid(kapanis + 2);
    } else if (metin.count(QLatin1Char(':')) == 1) {
        sunucu.host = metin.section(QLatin1Char(':'), 0, 0);
        port = metin.section(QLatin1Char(':'), 1);
    } else {
        sunucu.host = metin;
    }
    bool ok = false;
    const int sayi = port.toInt(&ok);
    // A missing, non-numeric or out-of-range port such as "70000" becomes 0.
    sunucu.port = ok && sayi > 0 && sayi <= 65535 ? sayi : 0;
    return sunucu;
}
