/*
 * Lists each database statement that the catalogue's windows run as an Entry. An entry holds the
 * caller's name, the statement, how it is called, its parameters with sample values, and the
 * result columns listed for it. KatalogPencereleriSozlesmesi builds the whole list in one pass
 * from sample values set at its top. It covers pictures, equivalents and their editor, stock
 * movements, complementary groups, stock lists, search-word corrections, OEM numbers and
 * catalogues. Every entry uses CallForm::Statement, and each entry whose statement changes rows
 * lists no columns.
 */
#include "catalogue/sozlesme.h"

#include "catalogue/kataloglar.h"
#include "catalogue/muadil.h"
#include "catalogue/oemsayfasi.h"
#include "catalogue/resim.h"
#include "catalogue/robot.h"
#include "catalogue/stokhareket.h"
#include "catalogue/stoklisteleri.h"
#include "catalogue/tamamlayici.h"

using namespace db::contract;

namespace {

// Turns C string names into a QStringList, keeping their order, so the column lists below can be
// written as plain literals. Each name is read as Latin-1; every name given here is ASCII.
QStringList sutunlar(std::initializer_list<const char *> adlar)
{
    QStringList liste;
    for (const char *ad : adlar)
        liste << QString::fromLatin1(ad);
    return liste;
}

} // namespace

// The catalogue's windows for one product: pictures, equivalents and their editor, movements.
Entries KatalogPencereleriSozlesmesi()
{
    // These samples are shared: stok is the product code in every entry that takes one, bayi
    // stands in both as the customer code and as kayit_id, and yil fills each YIL parameter.
    const QString bayi = ornek("bayi");
    const QString stok = QStringLiteral("FLT01-001");
    const QString yil = QStringLiteral("TEVRA2025");
    Entries liste;
    liste << Entry{
        QStringLiteral("TfrmResim.qryResim"), SqlResim, CallForm::Statement, {text(QStringLiteral("KOD"), stok)},
        sutunlar({"UZANTI", "BILGI"}),        {}};
    // The group number goes in as text because grupUrunleri takes it as a QString. There are
    // fifteen columns, as many as the window's Sutun values before Miktar. Miktar and Ekle have no
    // column of their own.
    liste << Entry{QStringLiteral("TfrmMuadilSiparis.qryMuadil"),
                   SqlMuadilStok,
                   CallForm::Statement,
                   {text(QStringLiteral("CARIKOD"), bayi), text(QStringLiteral("MUADILID"), QStringLiteral("2")),
                    boolean(QStringLiteral("ISPLASIYER"), false)},
                   sutunlar({"IMG", "STOK_KODU", "STOK_ADI", "MARKA", "URETICI_KODU", "br1_payda", "br2_payda",
                             "STOK_DURUM", "STOK_DURUM1", "STOK_DURUM2", "STOK_BAKIYE", "STOK_BAKIYE1", "STOK_BAKIYE2",
                             "NETMALIYET", "KDVNETMALIYET"}),
                   {}};
    // The ten parameters match the ten named placeholders of SqlMuadilSepeteEkle in order. The
    // final 1 is written into the statement, so it is not a parameter. The quantity 2 is only a
    // sample value here. It is not checked against any minimum.
    liste << Entry{QStringLiteral("TfrmMuadilSiparis.grdMuadilViewColumnEklePropertiesButtonClick"),
                   SqlMuadilSepeteEkle,
                   CallForm::Statement,
                   {text(QStringLiteral("cari_kodu"), bayi), text(QStringLiteral("stok_kodu"), stok),
                    integer(QStringLiteral("miktar"), 2), text(QStringLiteral("plasiyermi"), QStringLiteral("H")),
                    text(QStringLiteral("plasiyer_kodu"), QString()), integer(QStringLiteral("terminal_no"), 1),
                    integer(QStringLiteral("cep_isk"), 0), text(QStringLiteral("kayit_id"), bayi),
                    text(QStringLiteral("sp_not"), QString()), integer(QStringLiteral("OZELFIYAT"), 0)},
                   {},
                   {}};
    // ap_Marka takes no parameters and answers a single MARKA column.
    liste << Entry{QStringLiteral("TfrmStokMuadil.FormShow ap_Marka"),
                   SqlMarkalar,
                   CallForm::Statement,
                   {},
                   sutunlar({"MARKA"}),
                   {}};
    // The sample search text contains a dotted capital İ, so the sample carries a letter outside
    // ASCII. The brand and group parameters go empty, and 22 columns are listed.
    liste << Entry{
        QStringLiteral("TfrmStokMuadil.btnSHBulClick"),
        SqlHizliStok,
        CallForm::Statement,
        {text(QStringLiteral("METIN"), QStringLiteral("FİLTRE")), text(QStringLiteral("MARKA"), QString()),
         text(QStringLiteral("MUADILID"), QString())},
        sutunlar({"IMG",       "STOK_KODU", "STOK_ADI", "URETICI_KODU", "STOK_BAKIYE", "SATIS1", "MUADIL_KOD", "MARKA",
                  "GRUP_KODU", "KOD_1",     "KOD_2",    "KOD_3",        "KOD_4",       "KOD_5",  "KULL1S",     "KULL2S",
                  "KULL3S",    "KULL4S",    "KULL5S",   "KULL6S",       "KULL7S",      "KULL8S"}),
        {}};
    // The MAX + 1 read lists no columns. Its single unnamed value is the number that muadilYap
    // gives the new group.
    liste << Entry{
        QStringLiteral("TfrmStokMuadil.mmSecilenMuadilClick MAX"), SqlYeniMuadilNo, CallForm::Statement, {}, {}, {}};
    // A single UPDATE puts a single code into the group, so it is run once for each selected code.
    // The number 4242 is only a sample group number.
    liste << Entry{QStringLiteral("TfrmStokMuadil.mmSecilenMuadilClick"),
                   SqlMuadilYap,
                   CallForm::Statement,
                   {integer(QStringLiteral("MUID"), 4242), text(QStringLiteral("KOD"), stok)},
                   {},
                   {}};
    // Taking a product out sets its MUADILID to 0, so 0 is the value for a product in no group.
    liste << Entry{QStringLiteral("TfrmStokMuadil.SeilenleriMuadildenkar1Click"),
                   SqlMuadildenCikar,
                   CallForm::Statement,
                   {text(QStringLiteral("KOD"), stok)},
                   {},
                   {}};
    // The year list takes no parameters and answers SIRKET and YIL.
    liste << Entry{QStringLiteral("TfrmStokHareket.cmbYil"),
                   SqlStokYillari,
                   CallForm::Statement,
                   {},
                   sutunlar({"SIRKET", "YIL"}),
                   {}};
    // These two reads, one for the earlier code and one for the product name, each take the
    // product code as STKODU and answer one column.
    liste << Entry{QStringLiteral("TfrmStokHareket.edtOnceki"),
                   SqlOncekiKod,
                   CallForm::Statement,
                   {text(QStringLiteral("STKODU"), stok)},
                   sutunlar({"ONCEKI_KOD"}),
                   {}};
    liste << Entry{QStringLiteral("UrunPencereleri stok adi"),
                   SqlStokAdi,
                   CallForm::Statement,
                   {text(QStringLiteral("STKODU"), stok)},
                   sutunlar({"STOK_ADI"}),
                   {}};
    // The customer's movements of a product for one year: the customer and the product codes, the
    // year and a representative code, with 34 columns.
    liste << Entry{QStringLiteral("TfrmStokHareket.qryStok"),
                   SqlCariStokHareket,
                   CallForm::Statement,
                   {text(QStringLiteral("STOKKODU"), stok), text(QStringLiteral("CARIKOD"), bayi),
                    text(QStringLiteral("YIL"), yil), text(QStringLiteral("PLASIYERKODU"), ornek("temsilci"))},
                   sutunlar({"INCKEYNO",       "STOK_KODU",     "FISNO",          "STHAR_GCMIK",   "STHAR_GCKOD",
                             "STHAR_TARIH",    "IRSALIYE_NO",   "IRSALIYE_TARIH", "STHAR_NF",      "STHAR_BF",
                             "STHAR_ACIKLAMA", "STHAR_SATISK",  "STHAR_MALFISK",  "STHAR_KDV",     "STRA_SATISK5",
                             "STHAR_FTIRSIP",  "STHAR_SATISK2", "LISTE_FIAT",     "STHAR_HTUR",    "STHAR_ODEGUN",
                             "STRA_SATISK3",   "STRA_SATISK4",  "STHAR_BGTIP",    "STHAR_SIPNUM",  "STHAR_CARIKOD",
                             "STHAR_SIP_TURU", "STRA_SATISK6",  "PLASIYER_KODU",  "CLC_GIRIS_MIK", "CLC_CIKIS_MIK",
                             "KDVLI",          "STHAR_DOVTIP",  "STHAR_DOVFIAT",  "SUBE_KODU"}),
                   {}};
    // All movements of the product take a branch number, here 0, instead of a customer code, and
    // list 13 columns that end in a running BAKIYE.
    liste << Entry{QStringLiteral("TfrmTumStokHareket.qryStok"),
                   SqlTumStokHareket,
                   CallForm::Statement,
                   {text(QStringLiteral("STOKKODU"), stok), integer(QStringLiteral("SUBEKODU"), 0),
                    text(QStringLiteral("YIL"), yil), text(QStringLiteral("PLASIYERKODU"), ornek("temsilci"))},
                   sutunlar({"STHAR_TARIH", "FISNO", "STHAR_HTUR", "STHAR_NF", "KDVLI", "STHAR_DOVTIP", "STHAR_DOVFIAT",
                             "DEPO_KODU", "CLC_GIRIS_MIK", "CLC_CIKIS_MIK", "ACIKLAMA", "STHAR_GCKOD", "BAKIYE"}),
                   {}};
    // Complementary groups: the list of a product, a group's members, the editor.
    const auto bir = [](const char *ad) { return integer(QString::fromLatin1(ad), 1); };
    // The complementary entries below fill each id parameter with the integer 1 through bir. Of
    // these, only the product list, the member list and the editor's reads list columns.
    liste << Entry{QStringLiteral("TfrmTamamlayiciUrun.qryTamamlayici"),
                   SqlTamamlayiciGruplari,
                   CallForm::Statement,
                   {text(QStringLiteral("stok_kodu"), stok)},
                   sutunlar({"stok_kodu", "aciklama", "tamamlayici_id"}),
                   {}};
    // The members of a group are read by the id alone and answer only stok_kodu.
    liste << Entry{QStringLiteral("TfrmTamamlayiciUrun.view_kataloglarDblClick"),
                   SqlTamamlayiciUyeleri,
                   CallForm::Statement,
                   {bir("id")},
                   sutunlar({"stok_kodu"}),
                   {}};
    liste << Entry{QStringLiteral("TfrmTamamlayici.qryTamamlayici"),
                   SqlTamamlayiciGrupListesi,
                   CallForm::Statement,
                   {},
                   sutunlar({"tamamlayici_id", "aciklama"}),
                   {}};
    // The editor's detail rows carry inckeyno, which is the key that the member change and delete
    // entries take.
    liste << Entry{QStringLiteral("TfrmTamamlayici.qryDetay"),
                   SqlTamamlayiciDetay,
                   CallForm::Statement,
                   {bir("tamamlayici_id")},
                   sutunlar({"inckeyno", "tamamlayici_id", "stok_kodu"}),
                   {}};
    liste << Entry{QStringLiteral("TfrmTamamlayici.qryStokAdi"),
                   SqlTamamlayiciStokAdi,
                   CallForm::Statement,
                   {bir("tamamlayici_id")},
                   sutunlar({"tamamlayici_id", "stok_kodu", "Stok_adi"}),
                   {}};
    // The editor reads by product code before a detail row is saved. The result is listed as the
    // single stok_kodu column.
    liste << Entry{QStringLiteral("TfrmTamamlayici.qryDetayBeforePost"),
                   SqlTamamlayiciStokVar,
                   CallForm::Statement,
                   {text(QStringLiteral("stok_kodu"), stok)},
                   sutunlar({"stok_kodu"}),
                   {}};
    // Adding a group takes only its description, while changing it also takes tamamlayici_id.
    liste << Entry{QStringLiteral("TfrmTamamlayici grup ekle"),
                   SqlTamamlayiciGrupEkle,
                   CallForm::Statement,
                   {text(QStringLiteral("aciklama"), QStringLiteral("DENEME SETİ"))},
                   {},
                   {}};
    liste << Entry{QStringLiteral("TfrmTamamlayici grup degistir"),
                   SqlTamamlayiciGrupDegistir,
                   CallForm::Statement,
                   {text(QStringLiteral("aciklama"), QStringLiteral("DENEME SETİ")), bir("tamamlayici_id")},
                   {},
                   {}};
    // Two deletes are listed: one removes a group's members by tamamlayici_id, and the next
    // removes the group itself by the same id.
    liste << Entry{QStringLiteral("TfrmTamamlayici grup uyeleri sil"),
                   SqlTamamlayiciGrupUyeleriniSil,
                   CallForm::Statement,
                   {bir("tamamlayici_id")},
                   {},
                   {}};
    liste << Entry{QStringLiteral("TfrmTamamlayici grup sil"),
                   SqlTamamlayiciGrupSil,
                   CallForm::Statement,
                   {bir("tamamlayici_id")},
                   {},
                   {}};
    liste << Entry{QStringLiteral("TfrmTamamlayici uye ekle"),
                   SqlTamamlayiciUyeEkle,
                   CallForm::Statement,
                   {bir("tamamlayici_id"), text(QStringLiteral("stok_kodu"), stok)},
                   {},
                   {}};
    // A member is changed and deleted by its inckeyno row key, not by its group id.
    liste << Entry{QStringLiteral("TfrmTamamlayici uye degistir"),
                   SqlTamamlayiciUyeDegistir,
                   CallForm::Statement,
                   {text(QStringLiteral("stok_kodu"), stok), bir("inckeyno")},
                   {},
                   {}};
    liste << Entry{QStringLiteral("TfrmTamamlayici uye sil"),
                   SqlTamamlayiciUyeSil,
                   CallForm::Statement,
                   {bir("inckeyno")},
                   {},
                   {}};
    // The stock lists.
    const auto gun = [](const char *ad, int deger) { return integer(QString::fromLatin1(ad), deger); };
    // These six leading columns are shared by four of the stock lists, and each of those lists
    // appends its own columns. Column names keep the case that each entry writes them in.
    const QStringList urunSutunlari = sutunlar({"IMG", "stok_kodu", "stok_adi", "marka", "arac_marka", "LISTE_FIAT"});
    // The two bounds, ILK and SON, are written out as full parameters with db::Type::Date because
    // gun builds only integer parameters.
    liste << Entry{QStringLiteral("TfrmListeMain.qryBugun"),
                   SqlBugunGiren,
                   CallForm::Statement,
                   {text(QStringLiteral("CARIKOD"), bayi),
                    {QStringLiteral("ILK"), db::Type::Date, db::Direction::Input, QDate(2025, 3, 10)},
                    {QStringLiteral("SON"), db::Type::Date, db::Direction::Input, QDate(2025, 3, 17)}},
                   urunSutunlari + sutunlar({"uretici_kodu", "STHAR_GCMIK", "muadil", "muadil_kod", "stok_durum"}),
                   {}};
    liste << Entry{QStringLiteral("TfrmListeMain.qryCokSatan"),
                   SqlCokSatan,
                   CallForm::Statement,
                   {text(QStringLiteral("CARIKOD"), bayi)},
                   urunSutunlari + sutunlar({"URETICI_KODU", "stok_durum"}),
                   {}};
    // The brand sales summary and its detail take the same customer and month range, 1 to 12, but
    // answer different columns.
    liste << Entry{QStringLiteral("TfrmListeMain.qryMarkaSatis"),
                   SqlMarkaSatis,
                   CallForm::Statement,
                   {text(QStringLiteral("CARIKOD"), bayi), gun("STARTMONTH", 1), gun("ENDMONTH", 12)},
                   sutunlar({"marka", "satis_tutari"}),
                   {}};
    liste << Entry{QStringLiteral("TfrmListeMain.qryMarkaSatisDetay"),
                   SqlMarkaSatisDetay,
                   CallForm::Statement,
                   {text(QStringLiteral("CARIKOD"), bayi), gun("STARTMONTH", 1), gun("ENDMONTH", 12)},
                   sutunlar({"MARKA", "STOK_KODU", "STOK_ADI", "MIKTAR"}),
                   {}};
    // The stock without movement and the changed-price lists each take a DAY count, 30 and 10
    // here, along with the customer code.
    liste << Entry{QStringLiteral("TfrmListeMain.qryHareketsizStok"),
                   SqlHareketsizStok,
                   CallForm::Statement,
                   {text(QStringLiteral("CARIKOD"), bayi), gun("DAY", 30)},
                   urunSutunlari + sutunlar({"URETICI_KODU", "stok_bakiye"}),
                   {}};
    liste << Entry{QStringLiteral("TfrmListeMain.qryFiyatDegisen"),
                   SqlFiyatDegisen,
                   CallForm::Statement,
                   {text(QStringLiteral("CARIKOD"), bayi), gun("DAY", 10)},
                   urunSutunlari + sutunlar({"URETICI_KODU", "stok_durum", "FIAT1"}),
                   {}};
    // The critical stock list takes no parameters at all and lists 17 columns.
    liste << Entry{QStringLiteral("TfrmListeMain.qryKritikStok"),
                   SqlKritikStok,
                   CallForm::Statement,
                   {},
                   sutunlar({"stok_kodu", "stok_adi", "URETICI_KODU", "marka", "KOD_2", "KOD_3", "GIRIS_MIK",
                             "CIKIS_MIK", "STOK_BAKIYE", "asgari_stok", "AZAMI_STOK", "STOK_MUSSIPMIK",
                             "stok_satsipmik", "SATIS_FIAT1", "SATIS_FIAT2", "ALIS_FIAT1", "ALIS_FIAT2"}),
                   {}};
    // The search-word corrections.
    const QStringList robot = sutunlar({"inckeyno", "d_kelime", "y_kelime"});
    // The three reads of the correction list all answer the same three columns: the key inckeyno
    // and the two word columns.
    liste << Entry{QStringLiteral("TfrmRobot.qryRobot"), SqlRobotListesi, CallForm::Statement, {}, robot, {}};
    liste << Entry{QStringLiteral("TfrmRobot.edtDogruExit"),
                   SqlRobotKelime,
                   CallForm::Statement,
                   {text(QStringLiteral("d_kelime"), QStringLiteral("AMORTISOR"))},
                   robot,
                   {}};
    liste << Entry{QStringLiteral("TfrmRobot.grdStokDBTableView1DblClick"),
                   SqlRobotKayit,
                   CallForm::Statement,
                   {integer(QStringLiteral("inckeyno"), 1)},
                   robot,
                   {}};
    // A new correction takes only the two words. Changing one also takes its inckeyno, and
    // deleting one takes only that key.
    liste << Entry{QStringLiteral("TfrmRobot kaydet (yeni)"),
                   SqlRobotEkle,
                   CallForm::Statement,
                   {text(QStringLiteral("d_kelime"), QStringLiteral("SISE")),
                    text(QStringLiteral("y_kelime"), QStringLiteral("SISE SISE"))},
                   {},
                   {}};
    liste << Entry{QStringLiteral("TfrmRobot kaydet"),
                   SqlRobotDegistir,
                   CallForm::Statement,
                   {text(QStringLiteral("d_kelime"), QStringLiteral("SISE")),
                    text(QStringLiteral("y_kelime"), QStringLiteral("SISE SISE")),
                    integer(QStringLiteral("inckeyno"), 1)},
                   {},
                   {}};
    liste << Entry{QStringLiteral("TfrmRobot sil"),          SqlRobotSil, CallForm::Statement,
                   {integer(QStringLiteral("inckeyno"), 1)}, {},          {}};
    // This is the same statement that OemHizmeti runs. It is listed here under another caller's
    // name with the single BILGI column that the OEM page reads.
    liste << Entry{QStringLiteral("TfrmListeMain.qryStokBilgi (OEM)"), SqlStokOem,          CallForm::Statement,
                   {text(QStringLiteral("STOKKODU"), stok)},           sutunlar({"BILGI"}), {}};
    // The catalogue list takes no parameters and answers a name and an address column.
    liste << Entry{QStringLiteral("TfrmListeMain.qryKatalog"),
                   SqlKatalogListesi,
                   CallForm::Statement,
                   {},
                   sutunlar({"katalogisim", "katalogadres"}),
                   {}};
    // The list is returned in the order it was built, one entry per statement and caller.
    return liste;
}
