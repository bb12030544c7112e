#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

// The alert sound of the back office's watchers (new orders waiting for approval, card payments):
// a wave image held in memory (AppContext::UyariSesi), played from that memory without waiting for
// it to end. There is no stand-in sound: an empty or unreadable image, or a build without Qt
// Multimedia, plays nothing.
namespace uyarisesi {

void cal(const QByteArray &wav);

// What the player needs of a wave image: the sample layout and where the samples lie in it.
struct WavBilgisi
{
    int kanal = 0;
    int ornekHizi = 0;
    int bit = 0;        // bits per sample: 8, 16 or 32
    bool kayan = false; // 32-bit float samples
    qsizetype veriBasi = 0;
    qsizetype veriUzunlugu = 0; // whole frames only, never past the image's end
};
// Reads the RIFF/WAVE header (PCM or float, chunks in any order); nothing for anything else.
std::optional<WavBilgisi> wavCoz(const QByteArray &wav);

// Tests put a player of their own in place for the life of the guard (it gets the image).
using Calici = std::function<void(const QByteArray &)>;
class CaliciKorumasi
{
public:
    explicit CaliciKorumasi(Calici calici);
    ~CaliciKorumasi();
    CaliciKorumasi(const CaliciKorumasi &) = delete;
    CaliciKorumasi &operator=(const CaliciKorumasi &) = delete;

private:
    Calici m_onceki;
};

} // namespace uyarisesi
