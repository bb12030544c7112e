/*
 * Loads the banner or footer rows of one position on a worker thread. run opens the connection and
 * reads the count. It then asks for pages of ten rows by offset and decodes each picture into
 * m_tablo. It stops when the pages run out or when durdur sets the stop flag. durdur also
 * interrupts the connection, and the destructor calls it and then waits. A db::Error ends the load
 * with the rows already read and keeps its message.
 */
#include "announcements/bannerthread.h"

#include "db/connection.h"
#include "db/error.h"
#include "db/query.h"

int bannerSayfaSayisi(qint64 adet)
{
    // For example, 10 rows give 1 page, 25 rows give 3 pages (offsets 0, 10 and 20), and exactly
    // 20 rows also give 3, with the last page empty.
    return adet <= 10 ? 1 : int(adet / 10) + 1;
}

TBannerThread::TBannerThread(std::unique_ptr<db::Connection> baglanti, const QString &konum, QObject *parent)
    : QThread(parent), m_baglanti(std::move(baglanti)), m_konum(konum)
{
    setObjectName(konum.isEmpty() ? QStringLiteral("TFooterThread") : QStringLiteral("TBannerThread"));
}

TBannerThread::~TBannerThread()
{
    durdur();
    // Waiting after durdur is needed because run still uses m_baglanti and m_tablo, which are
    // destroyed right after the destructor body.
    wait();
}

void TBannerThread::durdur()
{
    m_durdur.store(true);
    if (m_baglanti)
        m_baglanti->interrupt();
}

void TBannerThread::run()
{
    const bool footer = m_konum.isEmpty();
    try {
        m_baglanti->open();
        db::Query sayi(*m_baglanti, footer ? SqlFooterSayisi : SqlBannerSayisi);
        if (!footer)
            sayi.bindText(QStringLiteral("KONUM"), m_konum);
        const db::RowSet &adetler = sayi.open();
        const qint64 adet = adetler.rowCount() > 0 ? adetler.integer(0, 0) : 0;
        const int sayfalar = bannerSayfaSayisi(adet);
        // A count of zero reads no page at all; the stop flag is checked before each page and
        // again before each row.
        for (int sayfa = 0; adet > 0 && sayfa < sayfalar && !m_durdur.load(); ++sayfa) {
            db::Query q(*m_baglanti, footer ? SqlFooterSayfasi : SqlBannerSayfasi);
            if (!footer)
                q.bindText(QStringLiteral("KONUM"), m_konum);
            // The offset is the page times ten, so page 2 starts at row 20.
            q.bindInt(QStringLiteral("IPOS"), qint64(sayfa) * 10);
            const db::RowSet &satirlar = q.open();
            for (int i = 0; i < satirlar.rowCount() && !m_durdur.load(); ++i) {
                BannerSatiri satir;
                satir.INCKEYNO = satirlar.integer(i, QStringLiteral("INCKEYNO"));
                satir.RESIM.loadFromData(satirlar.value(i, QStringLiteral("RESIM")).toByteArray());
                satir.ARAMATEXT = satirlar.text(i, QStringLiteral("ARAMATEXT"));
                satir.MARKA = satirlar.text(i, QStringLiteral("MARKA"));
                satir.LINK = satirlar.text(i, QStringLiteral("LINK"));
                satir.ISLINK = satirlar.text(i, QStringLiteral("ISLINK"));
                m_tablo.push_back(std::move(satir));
            }
        }
    } catch (const db::Error &hata) {
        // The position shows what was read before the failure; the next reload tries again.
        m_hata = hata.message();
    }
    // Reached both after a full read and after a caught db::Error.
    m_baglanti->close();
}
