#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QSharedMemory;

// One running instance per program file. The instances of a program file share an 8-byte section
// (the identity of the last registered instance and the number of registered instances); the
// registered instance also listens on a local socket, through which a refused start asks it to
// come forward. A copy of the program in another folder is another program.
//
// An instance that crashed never locks the next start out: a section nobody is attached to any
// more is dropped before use, and a stored instance that no longer answers is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Sonuc {
        Devam,          // this process is registered and may go on
        ZatenCalisiyor, // the allowed number runs already; the running one was asked to come forward
        Hata,           // the section could not be made (hataMetni() says why)
    };

    // programPath: the program file's full path (QCoreApplication::applicationFilePath() in a run).
    explicit SingleInstance(const QString &programPath, QObject *parent = nullptr);
    // Counts this process out if it was registered.
    ~SingleInstance() override;

    // The section's name: the program file's full path with every "/" and "\" removed.
    static QString anahtar(const QString &programPath);

    Sonuc kontrol(int izinVerilen = 1);
    bool kayitli() const { return m_kayitli; }
    QString hataMetni() const { return m_hata; }

    // Names of the section and the socket, unique per program file and user.
    QString bolumAdi() const { return m_bolumAdi; }
    QString soketAdi() const { return m_soketAdi; }

Q_SIGNALS:
    // Another start of the same program was refused and asks this instance to come forward
    // (restore if minimised, raise, activate).
    void oneGelIstendi();

private:
    bool dinle();
    bool yasiyor(qint32 pid) const;
    void oneGelIste() const;
    void baglantiGeldi();

    QString m_bolumAdi;
    QString m_soketAdi;
    std::unique_ptr<QSharedMemory> m_bolum;
    QLocalServer *m_sunucu = nullptr;
    bool m_kayitli = false;
    QString m_hata;
};
