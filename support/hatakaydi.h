#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <stdexcept>

class AppContext;
class QObject;

// One error that no window handled, as the log, the error window, the report and the mail show it.
// The message is already masked (hataMetniniGizle): no connection text or password is in it.
struct HataKaydi
{
    QDateTime zaman;      // when it reached the handler
    QString baslik;       // the main window's caption at that moment
    QString sinif;        // class name of the error ("db::Error", "std::runtime_error")
    QString gonderen;     // class name of the object whose event raised it
    QString versiyon;     // the program's version
    QString mesaj;        // the error's text, masked
    QString aktifPencere; // objectName of the active window
};

// The class name of an error, readable.
QString hataSinifAdi(const std::exception &hata);

// The error's text without secrets: the value of every "Password=" or "PWD=" (as connection texts
// write it) becomes "***", and so does every occurrence of the given secrets (deciphered passwords
// the program holds) of four or more characters.
QString hataMetniniGizle(const QString &metin, const QStringList &sirlar);
// The secrets of the context: the database, mail, update and ERP passwords and the
// representative's ERP password. A value that cannot be deciphered is skipped.
QStringList baglamSirlari(const AppContext &context);

// Builds the record of an error: now, the main window's caption (when there is a frame), the
// classes, the version and the masked text.
HataKaydi hataKaydiOlustur(const AppContext &context, const QObject *gonderen, const std::exception &hata);

// The error log: the program's file name with ".log" instead of its extension, in the program's
// folder (the context's program folder).
QString logDosyasi(const QString &programKlasoru);
QString logDosyasi(const QString &programKlasoru, const QString &programDosyasi);

// One line of the log: time, " : ", the active window, " : ", " : ", the error's class, " : ", the text.
QString logSatiri(const HataKaydi &kayit);

// The log file could not be written; carries the file operation's own message.
class LogYazmaHatasi : public std::runtime_error
{
public:
    explicit LogYazmaHatasi(const QString &mesaj) : std::runtime_error(mesaj.toStdString()), m_mesaj(mesaj) {}
    const QString &mesaj() const { return m_mesaj; }

private:
    QString m_mesaj;
};

// Appends the record's line to the log, creating the file when missing. Throws LogYazmaHatasi.
void logSatiriEkle(const QString &dosya, const HataKaydi &kayit);

// What the HTML error report shows besides the error window's fields.
struct HataRaporuBilgisi
{
    QString company;  // the programme title of the settings row (empty before the row is read)
    QString cariKodu; // the customer worked for
    QString cariIsim;
    QString versiyon;
    QString zaman; // the window's time field
    QString baslik;
    QString sinif;
    QString gonderen;
    QString aciklama; // the window's explanation field
};

// The error report, one entry per line of the HTML text (joined with line breaks for the file and
// the mail). Values are HTML-escaped: an error text with "<" or "&" stays text.
QStringList HataRaporu(const HataRaporuBilgisi &bilgi);

// The error window's explanation text.
QString hataAciklamasi(const QString &mesaj);

// The error-mail server setting "host" or "host:port" ("[v6]:port" for an IPv6 address); the
// port is 0 when none is given.
struct PostaSunucusu
{
    QString host;
    int port = 0;
};
PostaSunucusu postaSunucusuAyir(const QString &ayar);
