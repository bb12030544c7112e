#pragma once

#include "db/value.h"

#include <QObject>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

namespace db {
class Connection;
class RowSet;
} // namespace db

// The worker of the catalogue search: lives on a thread of its own with a connection of its own
// (made from the company connection's text on the window's thread, opened here on first use). It
// runs one search at a time, as its thread's queue brings them; each carries the number the window
// gave it, so that an answer that is no longer awaited is passed over.
class TAramaIscisi : public QObject
{
    Q_OBJECT
public:
    // A larger answer hands its first rows to the window as soon as they are read.
    static constexpr int IlkSatirSayisi = 1000;

    explicit TAramaIscisi(std::unique_ptr<db::Connection> baglanti);
    ~TAramaIscisi() override;

    // Any thread: the search running now stops (its answer is an error nobody awaits), and every
    // search numbered up to `sonIptal` that has not started yet is skipped.
    void durdur(quint64 sonIptal);

    // The window's thread: runs a statement on the worker's connection and waits for it (after
    // the searches queued before it); its error is thrown here. The search log is written so: a
    // write on another connection of the file would make this connection drop its map of the
    // whole file and fault it in again on the next search.
    void yazVeBekle(const QString &cumle, const db::Params &params);

public Q_SLOTS:
    // The worker's thread: runs the statement; answers with bitti or basarisiz, and before that
    // with ilkSatirlar when the answer reaches IlkSatirSayisi rows.
    void ara(quint64 no, const QString &cumle, const db::Params &params);

Q_SIGNALS:
    void ilkSatirlar(quint64 no, std::shared_ptr<const db::RowSet> satirlar);
    void bitti(quint64 no, std::shared_ptr<const db::RowSet> satirlar);
    void basarisiz(quint64 no, std::exception_ptr hata);

private:
    std::unique_ptr<db::Connection> m_baglanti;
    std::atomic<quint64> m_iptal{0};
};
