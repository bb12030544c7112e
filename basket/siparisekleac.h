#pragma once

#include "basket/aramasutunlari.h"

#include <QString>
#include <functional>

class AppContext;
class QWidget;
namespace db {
class Connection;
}

// The one way from a product list to the add-to-basket dialog: loads the product record for the
// stock code, confirms its warning and the open orders, refuses a product without a price, then
// shows TfrmSiparisEkle modally. Origin "liste" (product lists) or "sepet" (the basket).
// True when the dialog wrote the basket line.
struct SiparisEkleSecenekleri
{
    AramaSutunlari sutunlar;
    std::function<void(const QString &stokKodu, const QString &stokAdi)> resimGoster;
    QWidget *parent = nullptr;
};

bool SiparisEkleAc(AppContext &context, db::Connection &dbSirket, const QString &stokKodu, const QString &kaynak,
                   const SiparisEkleSecenekleri &secenekler = {});
