#include "widgets/uyarisesi.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QPointer>
#include <QTemporaryFile>
#include <QUrl>
#include <memory>

#ifdef VELMORA_MULTIMEDIA
#include <QSoundEffect>
#endif

namespace uyarisesi {

namespace {

Calici &kurulu()
{
    static Calici calici;
    return calici;
}

#ifdef VELMORA_MULTIMEDIA
// QSoundEffect reads its sound from an address: the image goes once into a private temporary file
// (readable by the user only), which lives as long as the program. A new image replaces it.
class Calar
{
public:
    void cal(const QByteArray &wav)
    {
        const QByteArray ozet = QCryptographicHash::hash(wav, QCryptographicHash::Sha256);
        if (ozet != m_ozet || !m_efekt) {
            auto dosya =
                std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/velmora-uyari-XXXXXX.wav"));
            if (!dosya->open() || dosya->write(wav) != wav.size() || !dosya->flush()) {
                QApplication::beep();
                return;
            }
            dosya->close();
            if (!m_efekt)
                m_efekt = new QSoundEffect(qApp);
            m_efekt->setSource(QUrl::fromLocalFile(dosya->fileName()));
            m_dosya = std::move(dosya);
            m_ozet = ozet;
        }
        m_efekt->stop();
        m_efekt->play();
    }

private:
    QPointer<QSoundEffect> m_efekt;
    std::unique_ptr<QTemporaryFile> m_dosya;
    QByteArray m_ozet;
};
#endif

} // namespace

void cal(const QByteArray &wav)
{
    if (const Calici &calici = kurulu()) {
        calici(wav);
        return;
    }
#ifdef VELMORA_MULTIMEDIA
    if (!wav.isEmpty()) {
        static Calar calar;
        calar.cal(wav);
        return;
    }
#endif
    QApplication::beep();
}

CaliciKorumasi::CaliciKorumasi(Calici calici) : m_onceki(std::exchange(kurulu(), std::move(calici)))
{
}

CaliciKorumasi::~CaliciKorumasi()
{
    kurulu() = std::move(m_onceki);
}

} // namespace uyarisesi
