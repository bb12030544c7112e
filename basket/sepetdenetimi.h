#pragma once

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}
struct TProgramUser;

// Basket lines whose product or customer the price views no longer return (a product taken off
// the web, a customer's prices withdrawn) would sit in tb_sepet unseen: missing from the lines and
// the totals, never ordered. They are taken out, and the page says which.
inline const QString SqlSepetSatirSayisi = QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu = :CARIKOD");
inline const QString SqlSepetSatirSayisiKullanici =
    QStringLiteral("SELECT count(*) FROM tb_sepet WHERE cari_kodu = :CARIKOD AND plasiyermi = :PLASIYERMI "
                   "AND plasiyer_kodu = :PLASIYERKODU AND terminal_no = :TERMINALNO");
inline const QString SqlSepetGorunmeyenSatirlar =
    QStringLiteral("SELECT sp.inckeyno, sp.stok_kodu FROM tb_sepet sp WHERE sp.cari_kodu = :CARIKOD "
                   "AND NOT EXISTS (SELECT 1 FROM VW_SEPET v WHERE v.INCKEYNO = sp.inckeyno) ORDER BY sp.inckeyno");
inline const QString SqlSepetGorunmeyenSatirSil =
    QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno = :INCKEYNO AND cari_kodu = :CARIKOD "
                   "AND NOT EXISTS (SELECT 1 FROM VW_SEPET v WHERE v.INCKEYNO = tb_sepet.inckeyno)");

// The message naming the lines taken out.
QString gorunmeyenSatirMesaji(const QStringList &stokKodlari);

// Called with the number of lines the basket call returned for the same customer and view. A
// cheap count first; only when it differs are the unseen lines looked up and deleted (each only
// while it is still unseen). Returns their stock codes, empty when nothing was taken out.
QStringList gorunmeyenSatirlariCikar(db::Connection &dbSirket, const TProgramUser &user, bool tumu,
                                     int gosterilenSatir);
