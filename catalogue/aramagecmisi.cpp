#include "catalogue/aramagecmisi.h"

void AramaGecmisi::kaydet(const AramaGecmisiKaydi &kayit)
{
    for (int i = 0; i + 1 < Boyut; ++i)
        m_kayitlar[size_t(i)] = m_kayitlar[size_t(i) + 1];
    m_kayitlar[Boyut - 1] = kayit;
}

const AramaGecmisiKaydi &AramaGecmisi::onceki()
{
    m_imlec = m_imlec == 0 ? Boyut - 1 : m_imlec - 1;
    return m_kayitlar[size_t(m_imlec)];
}
