#pragma once

#include <QString>
#include <array>

// The criteria of one search as the history keeps them (the category combos, the equivalence group
// and the complementary list are not kept).
struct AramaGecmisiKaydi
{
    QString hizliArama;
    quint8 kampanya = 0;
    quint8 yeni = 0;
    qint32 durumIndeksi = 0; // item index of cmbDurum
    QString tedarikci;
    QString aracMarka;
    QString aracModel;

    bool operator==(const AramaGecmisiKaydi &other) const = default;
};

// The last four searches, oldest first, and a cursor that steps back through them. Every search
// resets the cursor, so the first step back after a search shows that search, the next ones older
// searches, and after the oldest the newest again. Entries never written are empty.
class AramaGecmisi
{
public:
    static constexpr int Boyut = 4;

    // Pushes a search: the oldest entry is lost, the new one is the last.
    void kaydet(const AramaGecmisiKaydi &kayit);
    // One step back (cursor 0 becomes 3, otherwise cursor - 1); the entry at the new cursor.
    const AramaGecmisiKaydi &onceki();
    void imleciSifirla() { m_imlec = 0; }

    int imlec() const { return m_imlec; }
    const AramaGecmisiKaydi &kayit(int konum) const { return m_kayitlar.at(size_t(konum)); } // 0 oldest

private:
    std::array<AramaGecmisiKaydi, Boyut> m_kayitlar;
    int m_imlec = 0;
};
