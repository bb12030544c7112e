/*
 * Turns the one settings row of tb_ayarlar into the program's settings. AyarlariYukle runs the
 * select and hands the first row to AyarSatiriniUygula. That function first checks every name from
 * AyarSatiriSutunlari against the row set, and only then copies the columns into TProperties,
 * TAyar and a returned AnaPencereAyarlari. The local Row class reads one row of the set by column
 * name, so each field is one lookup. The column list and the copy must stay in step: a column read
 * but not listed is not checked up front, so if it were missing the copy would fail after earlier
 * fields were already written.
 */
#include "app/core/settingsrow.h"

#include "db/query.h"

#include <algorithm>

namespace {

// Repetitions of banners and footer below this are raised to it.
constexpr int kMinimumBannerRepetitions = 100;

// Reads the columns of one row with the settings row's NULL rules.
class Row
{
public:
    // Holds a reference to the row set, so a Row must not outlive the db::RowSet it was built on;
    // row is the index passed straight to each RowSet read.
    Row(const db::RowSet &rows, int row) : m_rows(rows), m_row(row) {}

    QString text(const QString &name) const { return m_rows.text(m_row, name); }
    bool boolean(const QString &name) const { return m_rows.boolean(m_row, name); }
    // Narrows the row set's integer to int with a plain cast; the day, speed, repetition and
    // colour fields all go through here.
    int integer(const QString &name) const { return int(m_rows.integer(m_row, name)); }
    double real(const QString &name) const { return m_rows.real(m_row, name); }
    // Yes/no letters: on exactly for "E".
    bool evet(const QString &name) const { return text(name) == QLatin1String("E"); }
    // Used only for RENK1, RENK2 and POS_IMAGE, whose fields keep "none" for NULL instead of a
    // zero or empty value.
    bool isNull(const QString &name) const { return m_rows.isNull(m_row, name); }
    // The raw value; POS_IMAGE takes its bytes from it through QVariant::toByteArray.
    QVariant value(const QString &name) const { return m_rows.value(m_row, name); }

private:
    const db::RowSet &m_rows;
    int m_row;
};

} // namespace

// Built once, on the first call, as a function-local static, so the returned reference stays valid
// for the whole run. The three groups follow the three targets of AyarSatiriniUygula. The contract
// test in sozlesme.cpp uses this same list as the columns the settings select must return.
const QStringList &AyarSatiriSutunlari()
{
    static const QStringList columns = {
        // TProperties
        QStringLiteral("ISK1NAME"),
        QStringLiteral("ISK2NAME"),
        QStringLiteral("ISK3NAME"),
        QStringLiteral("ISK4NAME"),
        QStringLiteral("ISK5NAME"),
        QStringLiteral("ISK6NAME"),
        QStringLiteral("ISK7NAME"),
        QStringLiteral("KMPISKONTOSU"),
        QStringLiteral("SANALPOS_ISACTIVE"),
        QStringLiteral("SANALPOS_WEB_ADRESYENI"),
        QStringLiteral("DOVIZ_ISVISIBLE"),
        QStringLiteral("MUADILGELSIN"),
        QStringLiteral("ISMINSIPARIS"),
        QStringLiteral("ISPLSCHANGE"),
        QStringLiteral("IS_SIPARISLIMIT"),
        QStringLiteral("SIPARIS_LIMITTUTAR"),
        QStringLiteral("SIPARIS_LIMITMESAJ"),
        QStringLiteral("IS_KARGOLIMIT"),
        QStringLiteral("KARGO_LIMITTUTAR"),
        QStringLiteral("KARGO_LIMITMESAJ"),
        QStringLiteral("CEPISKNAME"),
        QStringLiteral("PRG_BASLIK"),
        QStringLiteral("FATURA_KILIT"),
        QStringLiteral("FATURA_MESAJ"),
        QStringLiteral("TUM_KILIT"),
        QStringLiteral("TUM_MESAJ"),
        QStringLiteral("VADE_UYARI"),
        QStringLiteral("VADE_ALTLIMIT"),
        QStringLiteral("VADE_GECMISGUN"),
        QStringLiteral("VADE_MESAJ"),
        QStringLiteral("ISIRSALIYE"),
        QStringLiteral("ISSEPETSORGU"),
        QStringLiteral("ISPRINTCHECK"),
        QStringLiteral("HDOKUM_ISPASSWORD"),
        QStringLiteral("ISBAKIYETAKIBI"),
        QStringLiteral("ISKALEMNOT"),
        QStringLiteral("PROJE_KODU"),
        QStringLiteral("IS_PROJE"),
        QStringLiteral("COKLUCARI"),
        QStringLiteral("vtsunucu_dbase"),
        QStringLiteral("AKTARIM_TIPI"),
        QStringLiteral("DEK_SERINO"),
        QStringLiteral("IS_AKTARIM"),
        QStringLiteral("MUADILVARYOK"),
        QStringLiteral("EKRAN_KARARTMA"),
        QStringLiteral("MUADIL_AYRIEKRAN"),
        QStringLiteral("VTSUNUCU_ADRES"),
        QStringLiteral("VTSUNUCU_USER"),
        QStringLiteral("VTSUNUCU_PASSWORD"),
        QStringLiteral("IRSALIYE_OZELDIZAYN"),
        QStringLiteral("YASLANDIRMA"),
        QStringLiteral("IS_COKLUSUBE"),
        QStringLiteral("PUAN_AKTIF"),
        QStringLiteral("PUAN_URUN"),
        QStringLiteral("SIPARIS_DEGISIM"),
        QStringLiteral("SIPARIS_ISKONTODEGISTIREMESIN"),
        QStringLiteral("SANALPOS_EXTERNAL"),
        QStringLiteral("IADE_AKTIF"),
        QStringLiteral("IADEURL"),
        QStringLiteral("KDVDAHIL"),
        // TAyar
        QStringLiteral("WEBADRESI"),
        QStringLiteral("teccat_adres"),
        QStringLiteral("SERINO"),
        QStringLiteral("VERSIYON"),
        QStringLiteral("SERIOTOGELSIN"),
        QStringLiteral("MUHASEBEONAY"),
        QStringLiteral("YASLANDIRMACIKSIN"),
        QStringLiteral("SIPARIS_UYARISI"),
        QStringLiteral("YAZIHIZI"),
        QStringLiteral("WEBOEM"),
        QStringLiteral("BANNER_SURE"),
        QStringLiteral("BANNER_TEKRAR"),
        QStringLiteral("ALTBANNER"),
        QStringLiteral("YAZI_TEKRAR"),
        QStringLiteral("ISSIPARISBAKIYE"),
        // the main window
        QStringLiteral("ISKATALOG"),
        QStringLiteral("KATALOG_NAME"),
        QStringLiteral("PRG_BILGI"),
        QStringLiteral("RENK1"),
        QStringLiteral("RENK2"),
        QStringLiteral("POS_IMAGE"),
        QStringLiteral("MUSTERIISIM"),
        QStringLiteral("YURUYENYAZI"),
        QStringLiteral("FIYATSEKMESI"),
        QStringLiteral("USTBANNER"),
    };
    return columns;
}

// Fills in three blocks: TProperties, then TAyar, then the returned window settings. The window
// block reads some values back from p and a, so it must stay last.
AnaPencereAyarlari AyarSatiriniUygula(const db::RowSet &rows, int row, TProperties &p, TAyar &a)
{
    // All or nothing: a missing column raises before the first field changes.
    for (const QString &name : AyarSatiriSutunlari())
        rows.column(name);

    // Built only after the check above has passed, so every read below finds its column.
    const Row r(rows, row);

    p.IskKolon1 = r.text(QStringLiteral("ISK1NAME"));
    p.IskKolon2 = r.text(QStringLiteral("ISK2NAME"));
    p.IskKolon3 = r.text(QStringLiteral("ISK3NAME"));
    p.IskKolon4 = r.text(QStringLiteral("ISK4NAME"));
    p.IskKolon5 = r.text(QStringLiteral("ISK5NAME"));
    p.IskKolon6 = r.text(QStringLiteral("ISK6NAME"));
    p.IskKolon7 = r.text(QStringLiteral("ISK7NAME"));
    p.KmpIskontosu = r.text(QStringLiteral("KMPISKONTOSU"));
    p.SanalPos = r.boolean(QStringLiteral("SANALPOS_ISACTIVE"));
    p.SanalPosUrl = r.text(QStringLiteral("SANALPOS_WEB_ADRESYENI"));
    p.DovizVisible = r.boolean(QStringLiteral("DOVIZ_ISVISIBLE"));
    // MUADILGELSIN is a yes/no letter column, unlike the Boolean columns around it: only "E" turns
    // it on.
    p.MuadilGelsin = r.evet(QStringLiteral("MUADILGELSIN"));
    p.MinSiparisGelsin = r.boolean(QStringLiteral("ISMINSIPARIS"));
    p.IsPlasiyerChange = r.boolean(QStringLiteral("ISPLSCHANGE"));
    p.SiparisLimitAktif = r.boolean(QStringLiteral("IS_SIPARISLIMIT"));
    p.SiparisLimitTutar = r.real(QStringLiteral("SIPARIS_LIMITTUTAR"));
    p.SiparisLimitMesaj = r.text(QStringLiteral("SIPARIS_LIMITMESAJ"));
    p.KargoLimitAktif = r.boolean(QStringLiteral("IS_KARGOLIMIT"));
    p.KargoLimitTutar = r.real(QStringLiteral("KARGO_LIMITTUTAR"));
    p.KargoLimitMesaj = r.text(QStringLiteral("KARGO_LIMITMESAJ"));
    p.CepIsk = r.text(QStringLiteral("CEPISKNAME"));
    p.Company = r.text(QStringLiteral("PRG_BASLIK"));
    p.FaturaKilit = r.boolean(QStringLiteral("FATURA_KILIT"));
    p.FaturaMesaj = r.text(QStringLiteral("FATURA_MESAJ"));
    p.TumKilit = r.boolean(QStringLiteral("TUM_KILIT"));
    p.TumMesaj = r.text(QStringLiteral("TUM_MESAJ"));
    p.Vade_UyariSistemi = r.boolean(QStringLiteral("VADE_UYARI"));
    p.Vade_AltLimit = r.real(QStringLiteral("VADE_ALTLIMIT"));
    p.Vade_GecmisGun = r.integer(QStringLiteral("VADE_GECMISGUN"));
    p.Vade_Mesaj = r.text(QStringLiteral("VADE_MESAJ"));
    p.IsIrsaliye = r.boolean(QStringLiteral("ISIRSALIYE"));
    p.IsSepetSorgu = r.boolean(QStringLiteral("ISSEPETSORGU"));
    p.IsPrintCheck = r.boolean(QStringLiteral("ISPRINTCHECK"));
    p.IsHesapPassword = r.boolean(QStringLiteral("HDOKUM_ISPASSWORD"));
    p.BakiyeTakibi = r.boolean(QStringLiteral("ISBAKIYETAKIBI"));
    p.KalemNot = r.boolean(QStringLiteral("ISKALEMNOT"));
    p.ProjeKodu = r.text(QStringLiteral("PROJE_KODU"));
    p.ProjeAktif = r.boolean(QStringLiteral("IS_PROJE"));
    p.CokluCari = r.boolean(QStringLiteral("COKLUCARI"));
    p.AktarimSirketi = r.text(QStringLiteral("vtsunucu_dbase"));
    p.AktarimTipi = r.text(QStringLiteral("AKTARIM_TIPI"));
    p.DekSeriNo = r.text(QStringLiteral("DEK_SERINO"));
    p.AktarimAktif = r.boolean(QStringLiteral("IS_AKTARIM"));
    p.MuadilVarYok = r.boolean(QStringLiteral("MUADILVARYOK"));
    p.EkrarKarartma = r.boolean(QStringLiteral("EKRAN_KARARTMA"));
    p.MuadilUygulama = r.boolean(QStringLiteral("MUADIL_AYRIEKRAN"));
    p.vtHostName = r.text(QStringLiteral("VTSUNUCU_ADRES"));
    p.vtUserName = r.text(QStringLiteral("VTSUNUCU_USER"));
    // The only field that passes through KodCoz before it is kept.
    p.vtPassword = KodCoz(r.text(QStringLiteral("VTSUNUCU_PASSWORD")));
    p.IrsaliyeOzelBasim = r.boolean(QStringLiteral("IRSALIYE_OZELDIZAYN"));
    p.Yaslandirma = r.boolean(QStringLiteral("YASLANDIRMA"));
    p.IsCokluSube = r.boolean(QStringLiteral("IS_COKLUSUBE"));
    p.PuanUygulamasi = r.boolean(QStringLiteral("PUAN_AKTIF"));
    p.PuanDeger = r.boolean(QStringLiteral("PUAN_URUN"));
    p.SiparisDegisim = r.boolean(QStringLiteral("SIPARIS_DEGISIM"));
    p.SiparisIskontoDegistiremesin = r.boolean(QStringLiteral("SIPARIS_ISKONTODEGISTIREMESIN"));
    p.PosExternal = r.boolean(QStringLiteral("SANALPOS_EXTERNAL"));
    p.IadeAktif = r.boolean(QStringLiteral("IADE_AKTIF"));
    p.IadeUrl = r.text(QStringLiteral("IADEURL"));
    p.KdvDahil = r.boolean(QStringLiteral("KDVDAHIL"));

    a.websiteadresi = r.text(QStringLiteral("WEBADRESI"));
    a.katalogAdresi = r.text(QStringLiteral("teccat_adres"));
    a.SeriNo = r.text(QStringLiteral("SERINO"));
    a.Versiyon = r.text(QStringLiteral("VERSIYON"));
    // These four TAyar fields use the letter rule, while WEBOEM and ISSIPARISBAKIYE below are read
    // as Booleans.
    a.SeriOtomatik = r.evet(QStringLiteral("SERIOTOGELSIN"));
    a.MuhasebeOnay = r.evet(QStringLiteral("MUHASEBEONAY"));
    a.Yaslandirma = r.evet(QStringLiteral("YASLANDIRMACIKSIN"));
    a.SiparisUyarisi = r.evet(QStringLiteral("SIPARIS_UYARISI"));
    a.YaziHizi = r.integer(QStringLiteral("YAZIHIZI"));
    a.WebOem = r.boolean(QStringLiteral("WEBOEM"));
    a.BannerSure = r.integer(QStringLiteral("BANNER_SURE"));
    // Worked values: a stored 40 gives 100, 250 stays 250, and NULL reads as 0 and so becomes 100.
    // None of the three repetition fields is ever below 100.
    const int tekrar = std::max(r.integer(QStringLiteral("BANNER_TEKRAR")), kMinimumBannerRepetitions);
    // One column feeds the left banner, the right banner and the footer alike.
    a.BannerLeftTekrar = tekrar;
    a.BannerRightTekrar = tekrar;
    a.FootherTekrar = tekrar;
    a.FooterIsActive = r.evet(QStringLiteral("ALTBANNER"));
    a.YYaziTekrar = r.integer(QStringLiteral("YAZI_TEKRAR"));
    a.SiparisBakiyeGorunsun = r.boolean(QStringLiteral("ISSIPARISBAKIYE"));

    // Default-constructed, so Renk1, Renk2 and PosResmi stay none unless their columns hold a
    // value.
    AnaPencereAyarlari w;
    w.KatalogGoster = r.boolean(QStringLiteral("ISKATALOG"));
    w.KatalogAdi = r.text(QStringLiteral("KATALOG_NAME"));
    w.PrgBilgi = r.text(QStringLiteral("PRG_BILGI"));
    // When RENK1 is NULL the window keeps its style's default colour. Otherwise the int is cast to
    // quint32, which keeps its bits, so a stored -1 becomes 0xFFFFFFFF.
    if (!r.isNull(QStringLiteral("RENK1")))
        w.Renk1 = quint32(r.integer(QStringLiteral("RENK1")));
    if (!r.isNull(QStringLiteral("RENK2")))
        w.Renk2 = quint32(r.integer(QStringLiteral("RENK2")));
    // Copied from p rather than read again, so the window and TProperties always agree.
    w.IadeAktif = p.IadeAktif;
    w.PosExternal = p.PosExternal;
    if (!r.isNull(QStringLiteral("POS_IMAGE")))
        w.PosResmi = r.value(QStringLiteral("POS_IMAGE")).toByteArray();
    w.MusteriIsim = r.evet(QStringLiteral("MUSTERIISIM"));
    w.YuruyenYazi = r.evet(QStringLiteral("YURUYENYAZI"));
    // Taken from a.FooterIsActive, which was set above from ALTBANNER; this is why the window
    // block comes after the TAyar block.
    w.AltBanner = a.FooterIsActive;
    w.FiyatSekmesi = r.evet(QStringLiteral("FIYATSEKMESI"));
    w.UstBanner = r.evet(QStringLiteral("USTBANNER"));
    return w;
}

// Returns std::nullopt without touching properties or ayar when the select yields no row; when it
// yields several, only the first is used.
std::optional<AnaPencereAyarlari> AyarlariYukle(db::Connection &connection, TProperties &properties, TAyar &ayar)
{
    db::Query query(connection, SqlAyarlarOku);
    // rows is bound by reference to what query.open() returns, and it is used only in this
    // function while query is still in scope.
    const db::RowSet &rows = query.open();
    if (rows.isEmpty())
        return std::nullopt;
    return AyarSatiriniUygula(rows, 0, properties, ayar);
}
