#pragma once

#include "db/connection.h"

// The transaction commands of the company connection (the engine's own commands, not statements
// of the company database: the contract test runs every listed statement inside one of them).
inline const QString SqlIslemBaslat = QStringLiteral("BEGIN TRANSACTION");
inline const QString SqlIslemTamamla = QStringLiteral("COMMIT TRANSACTION");
inline const QString SqlIslemGeriAl = QStringLiteral("ROLLBACK TRANSACTION");

// One unit of work on the company connection: what it wrote stands only when tamamla() is called;
// leaving the scope without it (an error on the way) rolls everything back.
class VeritabaniIslemi
{
public:
    explicit VeritabaniIslemi(db::Connection &baglanti) : m_baglanti(baglanti) { m_baglanti.execute(SqlIslemBaslat); }
    ~VeritabaniIslemi()
    {
        if (m_acik) {
            try {
                m_baglanti.execute(SqlIslemGeriAl);
            } catch (const db::Error &) {
                // A connection that is gone has nothing left to undo; the error that brought us
                // here is the one the caller hears.
            }
        }
    }
    VeritabaniIslemi(const VeritabaniIslemi &) = delete;
    VeritabaniIslemi &operator=(const VeritabaniIslemi &) = delete;

    void tamamla()
    {
        m_baglanti.execute(SqlIslemTamamla);
        m_acik = false;
    }

private:
    db::Connection &m_baglanti;
    bool m_acik = true;
};
