#pragma once

#include "db/connection.h"
#include "db/value.h"

#include <QDate>
#include <QString>
#include <QVariant>

class AppContext;
class QWidget;

// Small helpers the finance services and windows share.
namespace finans {

inline db::Param girdi(const char *ad, db::Type tur, const QVariant &deger)
{
    return {QString::fromLatin1(ad), tur, db::Direction::Input, deger};
}
inline db::Param cikti(const char *ad, db::Type tur, const QVariant &ilk)
{
    return {QString::fromLatin1(ad), tur, db::Direction::Output, ilk};
}

// An output parameter of a procedure call as a number, a text or a date. A missing output, or a
// value that is not of the kind, is a db::Error naming it (NULL reads as 0, an empty text, no date).
double sayiCiktisi(const db::Result &sonuc, const char *ad);
QString metinCiktisi(const db::Result &sonuc, const char *ad);
QDate tarihCiktisi(const db::Result &sonuc, const char *ad);

// The representative code a report of the representative area sends: the logged-in user's
// CariPlasiyerKodu, or NULL when it is empty.
QVariant plasiyerKoduDegeri(const AppContext &context);

// The window that parents the modal windows (the frame's; none without one, as in tests).
QWidget *ustPencere(const AppContext &context);

} // namespace finans
