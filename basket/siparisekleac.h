#pragma once

#include "basket/aramasutunlari.h"

#include <QString>

class AppContext;
class QWidget;
namespace db {
class Connection;
}

// The one way from a product list to the add-to-basket dialog: loads the product record for the
// stock code, confirms its warning and the open orders, refuses a product without a price, then
// shows TfrmSiparisEkle modally. Origin "liste" (product lists) or "sepet" (the basket).
// The dialog shows the search grid's prices and warehouses as the user sees them there (the
// catalogue's service) and opens the product's picture through the catalogue's product windows,
// when the program has them. True when the dialog wrote the basket line.
bool SiparisEkleAc(AppContext &context, db::Connection &dbSirket, const QString &stokKodu, const QString &kaynak,
                   QWidget *parent = nullptr);

// The search grid's columns as the catalogue's service tells them; every column counts as visible
// without it.
AramaSutunlari aramaSutunlari(const AppContext &context);
