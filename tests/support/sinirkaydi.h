#pragma once

#include "platform/sinir.h"

#include <QStringList>

namespace testsupport {

// Records the errors that reach the handler boundary (platform/sinir.h) while it lives, in place of
// the program's error service, and restores the previous handler afterwards.
//   SinirKaydi hatalar;
//   button->click();                       // its handler raises
//   QCOMPARE(hatalar.mesajlar(), {"disk dolu"});
class SinirKaydi
{
public:
    SinirKaydi()
        : m_onceki(sinir::kur(
              [this](QObject *, const std::exception &hata) { m_mesajlar << QString::fromUtf8(hata.what()); }))
    {
    }
    ~SinirKaydi() { sinir::kur(std::move(m_onceki)); }
    SinirKaydi(const SinirKaydi &) = delete;
    SinirKaydi &operator=(const SinirKaydi &) = delete;

    const QStringList &mesajlar() const { return m_mesajlar; }
    void temizle() { m_mesajlar.clear(); }

private:
    QStringList m_mesajlar;
    sinir::HataIsleyici m_onceki;
};

} // namespace testsupport
