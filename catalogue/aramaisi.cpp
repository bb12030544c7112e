/*
 * Runs the catalogue's statements on the worker's own connection. ara runs a numbered search on
 * the worker's thread and answers through signals. durdur, from any thread, raises the cancel mark
 * m_iptal and interrupts the connection. yazVeBekle queues a write behind the pending searches and
 * blocks its caller until the write is done. m_iptal only grows, and ara checks it both before
 * starting and before each first-rows signal.
 */
#include "catalogue/aramaisi.h"

#include "db/connection.h"

#include <QScopeGuard>

TAramaIscisi::TAramaIscisi(std::unique_ptr<db::Connection> baglanti) : m_baglanti(std::move(baglanti))
{
    // Registered so that these types can travel through the queued connections between the
    // worker's thread and the window's.
    qRegisterMetaType<std::shared_ptr<const db::RowSet>>();
    qRegisterMetaType<std::exception_ptr>();
    qRegisterMetaType<db::Params>();
}

TAramaIscisi::~TAramaIscisi() = default;

void TAramaIscisi::durdur(quint64 sonIptal)
{
    quint64 simdiki = m_iptal.load();
    // Keeps the larger mark: with m_iptal at 7, durdur(5) leaves it at 7 and still interrupts the
    // running statement.
    while (simdiki < sonIptal && !m_iptal.compare_exchange_weak(simdiki, sonIptal)) {
    }
    m_baglanti->interrupt();
}

void TAramaIscisi::yazVeBekle(const QString &cumle, const db::Params &params)
{
    std::exception_ptr hata;
    // The caller blocks until the lambda has run on the worker's thread, so the references it
    // captures to the arguments and to hata stay valid.
    QMetaObject::invokeMethod(
        this,
        [this, &cumle, &params, &hata] {
            try {
                if (!m_baglanti->isOpen())
                    m_baglanti->open();
                m_baglanti->execute(cumle, params);
            } catch (const std::exception &) {
                // Handed to the window's thread, which throws it where the log was asked.
                hata = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (hata)
        std::rethrow_exception(hata);
}

void TAramaIscisi::ara(quint64 no, const QString &cumle, const db::Params &params)
{
    // A search numbered at or below the mark is dropped: with the mark at 5, search 5 is skipped
    // but search 6 runs.
    if (no <= m_iptal.load())
        return;
    try {
        if (!m_baglanti->isOpen())
            m_baglanti->open();
        m_baglanti->watchFirstRows({IlkSatirSayisi, [this, no](const db::RowSet &okunan) {
                                        if (no > m_iptal.load())
                                            Q_EMIT ilkSatirlar(no, std::make_shared<const db::RowSet>(okunan));
                                    }});
        // Clears the watcher on every exit, thrown or not, so the next statement does not report
        // rows under this search's number.
        const auto birak = qScopeGuard([this] { m_baglanti->watchFirstRows({}); });
        db::Result sonuc = m_baglanti->execute(cumle, params);
        // With no row set in the result, the window still gets an empty one rather than a null
        // pointer.
        Q_EMIT bitti(no, std::make_shared<const db::RowSet>(
                             sonuc.rowSets.isEmpty() ? db::RowSet() : std::move(sonuc.rowSets.first())));
    } catch (const std::exception &) {
        // The error belongs to the window's thread, which rethrows it where the search was asked.
        Q_EMIT basarisiz(no, std::current_exception());
    }
}
