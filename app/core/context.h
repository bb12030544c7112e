#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

// The process-wide objects of one run, owned in one place and handed to the windows, so that a
// test can build a fresh context of its own.
class AppContext
{
public:
    // programDir is the folder that holds "Ayarlar.ini" (the program's own folder in a real run).
    explicit AppContext(QString programDir);
    ~AppContext();
    AppContext(const AppContext &) = delete;
    AppContext &operator=(const AppContext &) = delete;

    const QString &programDir() const { return m_programDir; }

    // Process-wide flags of the frame.
    bool OturumAcik = false;     // a user is logged in; closing must be confirmed
    bool SifreDegismeli = false; // the password typed at login was the initial one
    bool UygulamaAktif = false;  // the application has the input focus
    QByteArray UyariSesi;        // the alert sound, loaded for back-office users

private:
    QString m_programDir;
};
