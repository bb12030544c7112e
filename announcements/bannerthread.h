#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QThread>
#include <atomic>
#include <memory>
#include <vector>

namespace db {
class Connection;
}

// The banners valid now for a position (started, and ending today or later), and one page of them.
inline const QString SqlBannerSayisi =
    QStringLiteral("SELECT Count(*) FROM TB_BANNER WHERE BASLAMA_ZAMANI <=GETDATE() \n"
                   "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE())) AND KONUM =:KONUM");
inline const QString SqlBannerSayfasi = QStringLiteral("EXEC ap_GetBannerTr :KONUM,:IPOS");
// The same for the footer.
inline const QString SqlFooterSayisi =
    QStringLiteral("SELECT Count(*) FROM TB_FOOTER WHERE BASLAMA_ZAMANI <=GETDATE() \n"
                   "AND BITIS_ZAMANI>=DATEADD(dd, 0, DATEDIFF(dd, 0, GETDATE()))");
inline const QString SqlFooterSayfasi = QStringLiteral("EXEC ap_GetFooterTr :IPOS");

// One picture of a position and what its double click does.
struct BannerSatiri
{
    qint64 INCKEYNO = 0;
    QImage RESIM; // decoded by the loader, so that the main thread only shows it
    QString ARAMATEXT;
    QString MARKA;
    QString LINK;
    QString ISLINK; // "A" search, "W" web address, anything else nothing
};
using BannerTablosu = std::vector<BannerSatiri>;

// Pages of ten asked for a count: one up to ten rows, otherwise count / 10 + 1 (the last one may be
// empty).
int bannerSayfaSayisi(qint64 adet);

// The loader of one position (TBannerThread; TFooterThread when the position code is empty): on
// its own thread with its own connection, made on the main thread from the banner connection text
// and opened here. It writes only its own table, which the main thread takes once it has finished.
// A failure ends it like a success, with the rows read before it.
class TBannerThread : public QThread
{
    Q_OBJECT
public:
    TBannerThread(std::unique_ptr<db::Connection> baglanti, const QString &konum, QObject *parent = nullptr);
    // Stops the load (between pages and inside a running statement) and waits for the thread.
    ~TBannerThread() override;

    // May be called from any thread.
    void durdur();

    // After the thread has finished.
    BannerTablosu tabloyuAl() { return std::move(m_tablo); }
    const QString &hata() const { return m_hata; }

protected:
    void run() override;

private:
    std::unique_ptr<db::Connection> m_baglanti;
    QString m_konum;
    BannerTablosu m_tablo;
    QString m_hata;
    std::atomic_bool m_durdur{false};
};
