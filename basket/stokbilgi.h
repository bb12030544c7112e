#pragma once

#include <QString>

class TProgramUser;
class TStokBilgi;
namespace db {
class Connection;
}

// The operations of the product record TStokBilgi (app/core/user.h) on the company connection:
// the product's prices and states for the customer, the customer's basket line for it, and how
// much of it is still on open orders. Each runs one statement; database errors are raised.

inline const QString SqlStokBilgiGetir = QStringLiteral("EXEC ap_StokBilgiGetir :STOK_KODU,:CARIKOD");
inline const QString SqlSepetKontrol =
    QStringLiteral("SELECT inckeyno,miktar,cep_isk,kayit_id,sp_not,OZELFIYAT from tb_sepet where stok_kodu=:stok_kodu\n"
                   "and cari_kodu=:cari_kodu");
inline const QString SqlBekleyenSiparisMiktar = QStringLiteral("EXEC ap_BekleyenSiparisMiktar :STOKKODU,:CARIKODU");

// Fills the product fields for StokKodu and the logged-in customer. A product the database does
// not give for the customer leaves no price behind: its fields are cleared (list price 0), so
// that the previous product's prices can never be ordered under another code.
void BilgiGetir(TStokBilgi &stok, db::Connection &dbSirket, const TProgramUser &user);

// Fills the basket fields for StokKodu and the logged-in customer. When a line exists and the
// product came from a product list (GonderimYeri "liste"), says who added how many.
void SepetKotrol(TStokBilgi &stok, db::Connection &dbSirket, const TProgramUser &user);

// The open order quantity of StokKodu for the customer; 0 when there is none.
double SiparisKontrol(const TStokBilgi &stok, db::Connection &dbSirket, const QString &sCariKod);

// The one text of a quantity in messages ("5", "2,5"): the general number form.
QString miktarMetni(double miktar);
