/*
 * Reads a WAV image's chunks to find its sample format and data, and plays alert sounds through an
 * installed replacement player or, when built with Qt Multimedia, the default audio output. cal
 * prefers the replacement kept in a function-local static, which CaliciKorumasi swaps in for its
 * lifetime. The built-in player parses with wavCoz and checks that the device takes the format. It
 * then stops the sound still playing and feeds the data chunk from a memory buffer to an audio
 * sink that tears itself down when it goes idle or stops. With neither player, cal does nothing.
 */
#include "widgets/uyarisesi.h"

#include <QCoreApplication>
#include <QtEndian>

#ifdef VELMORA_MULTIMEDIA
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QPointer>
#endif

namespace uyarisesi {

namespace {

Calici &kurulu()
{
    static Calici calici;
    return calici;
}

quint32 oku32(const char *p)
{
    // RIFF fields are stored little-endian.
    return qFromLittleEndian<quint32>(p);
}

quint16 oku16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

#ifdef VELMORA_MULTIMEDIA
// One sound at a time: a new alert stops the one still playing. The samples go from the image into
// a buffer in memory that the audio output reads as it plays.
class Calar
{
public:
    void cal(const QByteArray &wav)
    {
        const std::optional<WavBilgisi> bilgi = wavCoz(wav);
        if (!bilgi || bilgi->veriUzunlugu == 0)
            return;
        QAudioFormat bicim;
        bicim.setChannelCount(bilgi->kanal);
        bicim.setSampleRate(bilgi->ornekHizi);
        // wavCoz lets through only 8, 16 and 32 bits, so the last branch is 32-bit integer.
        bicim.setSampleFormat(bilgi->kayan       ? QAudioFormat::Float
                              : bilgi->bit == 8  ? QAudioFormat::UInt8
                              : bilgi->bit == 16 ? QAudioFormat::Int16
                                                 : QAudioFormat::Int32);
        const QAudioDevice cikis = QMediaDevices::defaultAudioOutput();
        // Returning here leaves a sound that is still playing untouched.
        if (cikis.isNull() || !cikis.isFormatSupported(bicim))
            return;
        durdur();
        m_tampon = new QBuffer(qApp);
        m_tampon->setData(wav.mid(bilgi->veriBasi, bilgi->veriUzunlugu));
        m_tampon->open(QIODevice::ReadOnly);
        m_cikis = new QAudioSink(cikis, bicim, qApp);
        QObject::connect(m_cikis, &QAudioSink::stateChanged, m_cikis, [this](QAudio::State durum) {
            if (durum == QAudio::IdleState || durum == QAudio::StoppedState)
                durdur();
        });
        m_cikis->start(m_tampon);
    }

private:
    void durdur()
    {
        if (m_cikis) {
            // The pointer is cleared and the sink disconnected before stop, so the stateChanged
            // that stop emits cannot reach durdur again. deleteLater is used because durdur may
            // run inside the sink's own signal.
            QAudioSink *cikis = m_cikis;
            m_cikis = nullptr;
            cikis->disconnect();
            cikis->stop();
            cikis->deleteLater();
        }
        if (m_tampon) {
            m_tampon->deleteLater();
            m_tampon = nullptr;
        }
    }

    QPointer<QAudioSink> m_cikis;
    QPointer<QBuffer> m_tampon;
};
#endif

} // namespace

std::optional<WavBilgisi> wavCoz(const QByteArray &wav)
{
    const char *p = wav.constData();
    const qsizetype boy = wav.size();
    if (boy < 12 || wav.first(4) != "RIFF" || wav.sliced(8, 4) != "WAVE")
        return std::nullopt;
    WavBilgisi bilgi;
    bool bicimVar = false;
    qsizetype konum = 12;
    // Each chunk header is a four-byte id and a four-byte length, starting after the 12-byte RIFF
    // header.
    while (konum + 8 <= boy) {
        const QByteArray ad = wav.sliced(konum, 4);
        const qsizetype parca = oku32(p + konum + 4);
        const qsizetype icerik = konum + 8;
        if (ad == "fmt ") {
            if (parca < 16 || icerik + 16 > boy)
                return std::nullopt;
            quint16 tur = oku16(p + icerik);
            bilgi.kanal = oku16(p + icerik + 2);
            bilgi.ornekHizi = int(oku32(p + icerik + 4));
            bilgi.bit = oku16(p + icerik + 14);
            // WAVE_FORMAT_EXTENSIBLE names the real kind in the first two bytes of its sub-format.
            if (tur == 0xFFFE && parca >= 40 && icerik + 26 <= boy)
                tur = oku16(p + icerik + 24);
            // Accepted: tag 3 with 32 bits as float, tag 1 with 8, 16 or 32 bits; anything else is
            // refused.
            if (tur == 3 && bilgi.bit == 32)
                bilgi.kayan = true;
            else if (tur != 1 || (bilgi.bit != 8 && bilgi.bit != 16 && bilgi.bit != 32))
                return std::nullopt;
            if (bilgi.kanal < 1 || bilgi.kanal > 8 || bilgi.ornekHizi <= 0)
                return std::nullopt;
            bicimVar = true;
        } else if (ad == "data") {
            // A data chunk met before any fmt chunk is refused.
            if (!bicimVar)
                return std::nullopt;
            const qsizetype kare = qsizetype(bilgi.kanal) * (bilgi.bit / 8);
            const qsizetype uzunluk = std::min(parca, boy - icerik);
            bilgi.veriBasi = icerik;
            // The length is clipped to the bytes present and to whole frames: two 16-bit channels
            // make 4-byte frames, so a declared 1003 bytes, all present, gives 1000.
            bilgi.veriUzunlugu = uzunluk - uzunluk % kare;
            return bilgi;
        }
        // Chunks are padded to an even length.
        konum = icerik + parca + (parca & 1);
    }
    return std::nullopt;
}

void cal(const QByteArray &wav)
{
    if (const Calici &calici = kurulu()) {
        calici(wav);
        return;
    }
#ifdef VELMORA_MULTIMEDIA
    // One static player serves every call, which keeps playback to one sound at a time.
    static Calar calar;
    calar.cal(wav);
#endif
}

// exchange installs the new player and keeps the old one, which the destructor puts back, so
// nested guards restore in reverse order.
CaliciKorumasi::CaliciKorumasi(Calici calici) : m_onceki(std::exchange(kurulu(), std::move(calici)))
{
}

CaliciKorumasi::~CaliciKorumasi()
{
    kurulu() = std::move(m_onceki);
}

} // namespace uyarisesi
