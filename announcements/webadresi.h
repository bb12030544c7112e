#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>

// Addresses the announcements open in the system's browser: a banner's stored link and the chat
// link of the contact card. Only http and https addresses are opened; every query value is
// percent-encoded, never pasted. Tests replace the opener and record the addresses.
namespace duyuruadres {

using Acici = std::function<void(const QUrl &adres)>;

inline const QString GecersizAdresMesaji =
    QStringLiteral("Sayfa açılamadı: adres bir web sayfası değil (yalnızca http ve https adresleri açılır).");

// The messaging service's click-to-chat page, unless the installation's settings file names another
// ([Duyuru] SohbetAdresi=).
inline const QString SohbetAdresi = QStringLiteral("https://api.whatsapp.com/send");
inline const QString SohbetBolumu = QStringLiteral("Duyuru");
inline const QString SohbetAnahtari = QStringLiteral("SohbetAdresi");

// A stored address (cut to 299 characters) read as typed: spaces and Turkish letters become
// percent-encoded; empty when it is not an http or https address with a host.
QUrl kayitliAdres(const QString &metin);
// The chat address for a mobile number as the card shows it: spaces dropped, "9" in front, on the
// given chat page (its own keys kept).
QUrl sohbetAdresi(const QString &cep, const QString &sayfa = SohbetAdresi);
bool webAdresiMi(const QUrl &adres);

// Opens a web address with the system's handler; anything else is refused with
// GecersizAdresMesaji. True when it was handed on.
bool ac(const QUrl &adres);
// Replaces the opener and returns the previous one; an empty opener restores the system's.
Acici setAcici(Acici acici);

} // namespace duyuruadres
