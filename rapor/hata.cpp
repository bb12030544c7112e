/*
 * Builds report errors with a UTF-8 copy for what().
 */
#include "rapor/hata.h"

namespace rapor {

// m_utf8 is built from m_mesaj, which is declared before it and so initialised first. Its buffer
// lives as long as the error, so what() can return a pointer into it.
RaporHatasi::RaporHatasi(Tur tur, QString mesaj) : m_tur(tur), m_mesaj(std::move(mesaj)), m_utf8(m_mesaj.toUtf8())
{
}

} // namespace rapor
