#pragma once

#include <QString>

class AppContext;
namespace db {
class Connection;
}

// The customer worked for. The one way the current customer changes: after a dealer's login, after
// a representative's choice and on every change of customer.
inline const QString SqlMusteriYukle = QStringLiteral("select * from VW_CARI where cari_kod=:cari_kod");

// The columns of VW_CARI that MusteriYukle reads (all must be there).
const QStringList &MusteriYukleSutunlari();

// Loads the customer into the logged-in user: CariKodu = the code and the name, address, province,
// district, telephone, state, linked-accounts code, cargo-limit mark and condition code from
// VW_CARI; a code without a row gives empty fields. Then the context tells the frame
// (AppContext::musteriYuklendi), which refreshes the name bar, the status bar and the work area. The terminal number is
// taken for the callers' sake and not used.
void MusteriYukle(AppContext &context, const QString &cariKodu, int terminalNo);
// The same on a given connection (a page reads through the connection it was built with).
void MusteriYukle(AppContext &context, db::Connection &dbSirket, const QString &cariKodu, int terminalNo);
