#pragma once

#include <QByteArray>
#include <functional>

// The alert sound of the back office's watchers (new orders waiting for approval, card payments):
// a wave image held in memory (AppContext::UyariSesi), played without waiting for it to end. With
// Qt Multimedia it plays through QSoundEffect; a build without it, or an empty image, beeps.
namespace uyarisesi {

void cal(const QByteArray &wav);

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
