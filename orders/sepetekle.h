#pragma once

#include <QString>

// A product put into the basket from an orders window (the watch list's arrivals, a balance moved
// into the basket). The basket holds one row per customer and product: ap_SepetYaz adds the
// quantity to a row already there (its last argument 1), in one step.
inline const QString SqlSepetEkle =
    QStringLiteral("EXEC ap_SepetYaz :cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,:terminal_no,:cep_isk,"
                   ":kayit_id,:sp_not,:OZELFIYAT,1");
