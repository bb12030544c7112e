#pragma once

#include "db/rowset.h"
#include "orders/sepetekle.h"

#include <QString>
#include <memory>

class AppContext;
namespace db {
class Connection;
}

// The statements and texts of the watch list.
namespace takiplistesi {
inline const QString SqlTakipVarMi =
    QStringLiteral("SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU=:CARIKODU AND STOK_KODU=:STOKKODU");
inline const QString SqlTakipEkle = QStringLiteral("INSERT INTO tb_stoktakiplistesi\n"
                                                   "(CARI_KODU,STOK_KODU,MIKTAR)\n"
                                                   "VALUES\n"
                                                   "(:CARI_KODU,:STOK_KODU,:MIKTAR)");
inline const QString SqlTakipListesi = QStringLiteral("EXEC ap_TakipListesi :CARIKOD");
inline const QString SqlTakipSil = QStringLiteral("DELETE FROM tb_stoktakiplistesi where INCKEYNO=:KEY");
inline const QString SqlTakipKontrol =
    QStringLiteral("select inckeyno,vw_liste.stok_kodu,stok_adi,miktar,stok_durum,onay,MARKA,URETICI_KODU from "
                   "tb_stoktakiplistesi,vw_liste where tb_stoktakiplistesi.stok_kodu=vw_liste.stok_kodu \n"
                   "  and cari_kodu=:cari_kodu and stok_durum  IN ('1VAR','2KRT')");
// The tick of the arrivals window, written the moment it is set.
inline const QString SqlTakipOnay =
    QStringLiteral("update tb_stoktakiplistesi set onay=:onay where INCKEYNO=:INCKEYNO");
inline const QString SqlTakipListesiTum = QStringLiteral("EXEC ap_TakipListesiTum :PLASIYERKODU");
// The product's name for the add dialog, when the caller names only its code.
inline const QString SqlStokAdi = QStringLiteral("SELECT STOK_ADI FROM VW_LISTE WHERE STOK_KODU=:STOK_KODU");
// The basket line of an arrived product (the add-to-basket dialog's insert).
inline const QString &SqlSepetInsert = SqlSepetEkle;

inline const QString ZatenEklenmis = QStringLiteral("Daha önce Takip listesine eklemişsiniz.");
inline const QString SatirSilinsinMi = QStringLiteral("Satır silinecek eminmisiniz...");
inline const QString OnayYok = QStringLiteral("Sepete ekleme istediğiniz satırları Onaylamalısınız...");
inline const QString SepeteEklendi = QStringLiteral("Takip listesindeki ürünler sepete eklendi...");
} // namespace takiplistesi

// The current customer's watch list, without widgets: adding a product once with the wanted
// quantity, the list, deleting a row, the products that have arrived (in stock again) with the
// ticks of the arrivals window, moving the ticked ones into the basket, and the representatives'
// overview of their customers' lists.
class TTakipListesi
{
public:
    TTakipListesi(AppContext &context, db::Connection &dbSirket);

    enum class Ekleme {
        Eklendi,
        ZatenVar,  // the customer already watches it: nothing written
        MiktarYok, // a quantity of 0 or less: nothing written
    };
    Ekleme ekle(const QString &stokKodu, double miktar);
    QString stokAdi(const QString &stokKodu);

    std::shared_ptr<const db::RowSet> liste();
    void sil(qint64 inckeyno);

    // Watched products whose stock state is "1VAR" or "2KRT" now.
    std::shared_ptr<const db::RowSet> gelenler();
    void onayYaz(qint64 inckeyno, bool onay);
    // Every arrived row ticked in the database goes into the basket with its watched quantity and
    // leaves the list, all in one unit of work; the number moved (0: nothing was ticked).
    int onaylilariSepeteAktar();

    // The lists of the logged-in representative's customers (every customer without a code).
    std::shared_ptr<const db::RowSet> temsilciListeleri();

private:
    AppContext &m_context;
    db::Connection &m_dbSirket;
};
