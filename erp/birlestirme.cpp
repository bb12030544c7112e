/*
 * Turns a customer's picked open order lines into one sales delivery note of the ERP.
 * TSiparisBirlestirme holds the shared state: the loaded lines (m_satirlar), the first line's
 * extra header fields (m_faturaEk), the last customer checked (m_cari) and whether a set is open.
 * TfrmSiparisBirlestirme reads its fields into an acik::Istek, calls satirlariGetir and shows the
 * rows in its grid; the grid's picked rows are record indexes into m_satirlar. On confirmation the
 * window builds an Irsaliye for irsaliyeOlustur, which writes the note, releases web-order lines
 * and closes balance requests in one company transaction, then prints.
 */
#include "erp/birlestirme.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/settings.h"
#include "app/core/user.h"
#include "catalogue/rehber.h"
#include "db/clock.h"
#include "db/error.h"
#include "db/query.h"
#include "erp/erpsql.h"
#include "erp/pencereortak.h"
#include "platform/format.h"
#include "platform/sinir.h"
#include "rapor/hata.h"
#include "rapor/rapor.h"
#include "rapor/sablon.h"
#include "rapor/veri.h"
#include "widgets/entergecisi.h"
#include "widgets/grid.h"
#include "widgets/gridcolumn.h"
#include "widgets/messages.h"
#include "widgets/raporonizleme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace birlestirme;

// --- TSiparisBirlestirme ---

TSiparisBirlestirme::TSiparisBirlestirme(AppContext &context, db::Connection &dbSirket, KatmanUretici uretici)
    : m_context(context), m_dbSirket(dbSirket), m_uretici(std::move(uretici))
{
}

// Runs SqlCari on the company connection and keeps the result, so irsaliyeOlustur can later read
// ISKOSUL and PLASIYER_KODU from its first row. m_cari is replaced even when the customer is
// unknown; a failed check leaves it empty.
bool TSiparisBirlestirme::cariAc(const QString &cariKodu)
{
    db::Query q(m_dbSirket, acik::SqlCari);
    q.bindText(QStringLiteral("CARI_KOD"), cariKodu);
    m_cari = q.open();
    return !m_cari.isEmpty();
}

// Opens the data module's ERP connection on first use and reuses it afterwards. A failure to open
// is not caught here; it reaches the caller, and btnStokGetirClick is where it is recognised and
// shown.
db::Connection &TSiparisBirlestirme::erpBaglantisi()
{
    TDataListeModul &veri = m_context.dataModul();
    if (!veri.dbNetsis().isOpen())
        veri.NetsisBaglan();
    return veri.dbNetsis();
}

// Balance requests live in the company's own tables; every other source (order, customer, brand)
// is read on the ERP connection, opened here on demand. Example: Kaynak::Cari returns
// erpBaglantisi().
db::Connection &TSiparisBirlestirme::satirBaglantisi(acik::Kaynak kaynak)
{
    return kaynak == acik::Kaynak::BakiyeIstekleri ? m_dbSirket : erpBaglantisi();
}

void TSiparisBirlestirme::satirlariGetir(const acik::Istek &istek)
{
    // Closing first means a query that throws leaves the service closed, with no lines of an
    // earlier customer still held.
    kapat();
    db::Connection &baglanti = satirBaglantisi(istek.kaynak);
    m_satirlar = acik::satirlar(baglanti, acik::birlestirmeSorgusu(istek.kaynak), istek);
    // Remembered so that irsaliyeOlustur collects each written line's INC_KEY_NO and closes those
    // requests.
    m_bakiyeIstekleri = istek.kaynak == acik::Kaynak::BakiyeIstekleri;
    m_acik = true;
    // The extra fields are read only for the first row's order and customer, on the same
    // connection as the lines; every picked line shares them as the note's header fields.
    if (!m_satirlar.isEmpty()) {
        db::Query ek(baglanti, SqlFaturaEk);
        ek.bindText(QStringLiteral("FATIRSNO"), m_satirlar.text(0, QStringLiteral("FATIRS_NO")))
            .bindText(QStringLiteral("CKOD"), m_satirlar.text(0, QStringLiteral("CARI_KODU")));
        m_faturaEk = ek.open();
    }
}

// Also called on every edit of the order or customer field, so the record indexes a window holds
// never point into a set of another customer.
void TSiparisBirlestirme::kapat()
{
    m_satirlar = db::RowSet();
    m_faturaEk = db::RowSet();
    m_acik = false;
}

double TSiparisBirlestirme::seciliTutar(const QList<int> &kayitlar) const
{
    double toplam = 0;
    for (int k : kayitlar)
        toplam += m_satirlar.real(k, QStringLiteral("NETTUTAR"));
    return toplam;
}

// Quantities of 0 or below are ignored, just as irsaliyeOlustur skips them. Example: rows with -3
// and 0 give true; -3 and 2 give false.
bool TSiparisBirlestirme::seciliMiktarYok(const QList<int> &kayitlar) const
{
    double toplam = 0;
    for (int k : kayitlar) {
        const double miktar = m_satirlar.real(k, QStringLiteral("KESILECEKMIK"));
        if (miktar > 0)
            toplam += miktar;
    }
    return toplam == 0;
}

// A fresh ERP layer comes from the factory for each note; whatever the outcome after the kernel
// starts, the document, the company and the kernel are closed at the end.
TSiparisBirlestirme::Cikti TSiparisBirlestirme::irsaliyeOlustur(const Irsaliye &irsaliye)
{
    const TProperties &p = m_context.properties();
    Cikti cikti;
    std::unique_ptr<erp::ErpKatmani> katman = m_uretici();
    try {
        katman->KernelCreate();
    } catch (const erp::ErpHatasi &hata) {
        // A kernel that cannot start returns KernelYok before any transaction is opened; the
        // message gets KernelYokMesaji in front unless it already starts with it.
        cikti.sonuc = Sonuc::KernelYok;
        cikti.hata = hata.metin().startsWith(erp::KernelYokMesaji) ? hata.metin() : erp::KernelYokMesaji + hata.metin();
        return cikti;
    }

    std::unique_ptr<erp::ErpBelgesi> belge;
    try {
        // The company's bookkeeping is written after the ERP's save, in the company's own
        // transaction: the ERP's tables may live in the same database, whose writer the ERP
        // connection must be while it saves.
        erp::BaglantiIslemi islem(m_dbSirket);
        try {
            // A branch that cannot be opened is shown at once and rethrown, so the outer catch
            // also reports it as Hata and the transaction is never completed.
            katman->SirketCreate(irsaliye.subeKodu);
        } catch (const erp::ErpHatasi &hata) {
            MesajGoster(hata.metin(), MesajDikkat);
            throw;
        }
        belge = katman->yeniBelge(erp::BelgeTipi::SatisIrsaliyesi);
        QString no = irsaliye.irsaliyeNo;
        // The series is asked for a number only when the field is empty and automatic series is
        // set; otherwise an empty number reaches the header as it is.
        if (no.isEmpty() && m_context.ayar().SeriOtomatik) {
            try {
                no = katman->sonrakiNumara(erp::BelgeTipi::SatisIrsaliyesi, irsaliye.seriNo);
            } catch (const erp::ErpHatasi &hata) {
                throw erp::ErpHatasi(FaturaKaydedilemedi.arg(hata.metin()));
            }
        }
        // The branch's condition parameter counts as on only when its C_YEDEK16 field reads "E".
        const bool kosulParametresi = katman->sorguAlani(erp::sql::KosulParametresi,
                                                         {{QStringLiteral("SUBE_KODU"), db::Type::Integer,
                                                           db::Direction::Input, irsaliye.subeKodu}},
                                                         QStringLiteral("C_YEDEK16")) == QLatin1String("E");
        // The customer is read again only when the cached row belongs to another code, for example
        // when the window's focus-out check did not run.
        if (m_cari.isEmpty() || m_cari.text(0, QStringLiteral("CARI_KOD")) != irsaliye.cariKodu)
            cariAc(irsaliye.cariKodu);

        erp::ErpBaslik &h = belge->baslik();
        h.belgeNo = no;
        h.cariKodu = irsaliye.cariKodu;
        h.tarih = irsaliye.tarih;
        h.kdvDahil = false;
        // ACIK1 to ACIK14 fill h.ek[1] to h.ek[14]; h.ek[0] is left as it is.
        if (!m_faturaEk.isEmpty())
            for (int i = 1; i <= 14; ++i)
                h.ek[size_t(i)] = m_faturaEk.text(0, QStringLiteral("ACIK%1").arg(i));
        // Price conditions are used only when both the branch parameter is on and the customer has
        // a condition code (ISKOSUL is 1 for a non-empty KOSUL_KODU); otherwise prices are taken
        // as they are and the customer's salesman is set.
        if (kosulParametresi && !m_cari.isEmpty() && m_cari.boolean(0, QStringLiteral("ISKOSUL"))) {
            belge->kosullariHesapla();
            belge->kosullariUygula();
        } else {
            belge->duzFiyat(true);
            if (!m_cari.isEmpty())
                h.plasiyerKodu = m_cari.text(0, QStringLiteral("PLASIYER_KODU"));
        }
        if (p.ProjeAktif)
            h.projeKodu = p.ProjeKodu;

        // These must match, in order, the discount column names the lines statement returns; they
        // fill k.isk[0] to k.isk[5].
        static const char *const iskontolar[] = {"STHAR_SATISK1", "STHAR_SATISK2", "STRA_SATISK3",
                                                 "STRA_SATISK4",  "STRA_SATISK5",  "STRA_SATISK6"};
        QList<std::pair<qint64, QString>> tempSatirlari;
        QList<qint64> istekler;
        // Lines are added in the order the rows were picked; a row with nothing left to deliver (0
        // or below) adds no line, no web-order release and no request closing.
        for (int r : irsaliye.kayitlar) {
            const double miktar = m_satirlar.real(r, QStringLiteral("KESILECEKMIK"));
            if (miktar <= 0)
                continue;
            erp::ErpKalem &k = belge->kalemEkle(m_satirlar.text(r, QStringLiteral("STOK_KODU")));
            k.miktar = miktar;
            k.brutFiyat = m_satirlar.real(r, QStringLiteral("STHAR_BF"));
            k.siparisNo = m_satirlar.text(r, QStringLiteral("FISNO"));
            // The order number and its line number tie each delivery line to the order line it
            // delivers.
            k.siparisSiraNo = int(m_satirlar.integer(r, QStringLiteral("STRA_SIPKONT")));
            // The web order behind the ERP order is the head's description; a description that is not
            // a number releases nothing.
            bool sayi = false;
            const qint64 webSiparis = m_satirlar.text(r, QStringLiteral("ACIKLAMA")).toLongLong(&sayi);
            if (sayi)
                tempSatirlari.append({webSiparis, m_satirlar.text(r, QStringLiteral("STOK_KODU"))});
            for (int n = 0; n < 6; ++n)
                k.isk[size_t(n)] = m_satirlar.real(r, QString::fromLatin1(iskontolar[n]));
            k.netFiyat = m_satirlar.real(r, QStringLiteral("STHAR_NF"));
            k.depoKodu = int(m_satirlar.integer(r, QStringLiteral("DEPO_KODU")));
            k.ekAlan1 = m_satirlar.text(r, QStringLiteral("EKALAN1"));
            k.vadeTarihi = m_satirlar.date(r, QStringLiteral("VADE_TARIHI"));
            k.odemeGunu = int(m_satirlar.integer(r, QStringLiteral("STHAR_ODEGUN")));
            if (p.ProjeAktif)
                k.projeKodu = p.ProjeKodu;
            if (m_bakiyeIstekleri)
                istekler.append(m_satirlar.integer(r, QStringLiteral("INC_KEY_NO")));
        }
        // The number is read back from the header after the save, so when the series gave it the
        // caller gets the number the ERP wrote.
        belge->kaydet();
        cikti.irsaliyeNo = h.belgeNo;

        db::Query temp(m_dbSirket, SqlSiparisTempSil);
        for (const auto &[siparis, stok] : tempSatirlari) {
            try {
                // Bindings are cleared before each row so no value of the previous row carries
                // over to a failing bind.
                temp.clearBindings();
                temp.bindInt(QStringLiteral("siparis_no"), siparis).bindText(QStringLiteral("stok_kodu"), stok);
                temp.exec();
            } catch (const db::Error &) {
                // Releasing the reservation is a courtesy to the web order; the note stands without it.
            }
        }
        // Each request is marked closed by the user's salesman code. A db::Error here reaches the
        // outer catch before tamamla, so none of the company's changes are completed, while the
        // ERP's save has already happened.
        db::Query kapat(m_dbSirket, acik::SqlBakiyeIslemKapat);
        for (qint64 istek : istekler) {
            kapat.clearBindings();
            kapat.bindText(QStringLiteral("kapatan_kullanici"), m_context.user().PlasiyerKodu)
                .bindInt(QStringLiteral("inc_key_no"), istek);
            kapat.exec();
        }
        // Only reached when every step above succeeded; any exception leaves the transaction
        // uncompleted.
        islem.tamamla();
        cikti.sonuc = Sonuc::Yazildi;
    } catch (const erp::ErpHatasi &hata) {
        cikti.sonuc = Sonuc::Hata;
        cikti.hata = hata.metin();
    } catch (const db::Error &hata) {
        cikti.sonuc = Sonuc::Hata;
        cikti.hata = hata.message();
    }

    // Printing runs only after a successful write, outside the transaction, so a print failure can
    // never undo the note.
    if (cikti.sonuc == Sonuc::Yazildi) {
        MesajGoster(Cevrildi, MesajOlumlu);
        if (irsaliye.basim) {
            // The number printed is the one written (the series' next when the field was empty).
            try {
                // With the special-print setting the window's control sheet is printed; an empty
                // callback then prints nothing. Otherwise the ERP prints its own delivery note.
                if (p.IrsaliyeOzelBasim) {
                    if (irsaliye.kontrolFisiBas)
                        irsaliye.kontrolFisiBas(cikti.irsaliyeNo, irsaliye.cariKodu);
                } else {
                    katman->yazdir(erp::BelgeTipi::SatisIrsaliyesi, cikti.irsaliyeNo, irsaliye.cariKodu);
                }
            } catch (const erp::ErpHatasi &hata) { // shown; the delivery note stands
                MesajGoster(BasimHatasi.arg(hata.metin()), MesajDikkat);
            } catch (const rapor::RaporHatasi &hata) {
                MesajGoster(BasimHatasi.arg(QString::fromUtf8(hata.what())), MesajDikkat);
            } catch (const db::Error &hata) {
                MesajGoster(BasimHatasi.arg(hata.message()), MesajDikkat);
            }
        }
    }
    // The document is released before the company and the kernel are closed; this also runs on the
    // Hata path.
    belge.reset();
    katman->SirketClose();
    katman->KernelClose();
    return cikti;
}

// Four statements on the ERP connection: the head (with no head, nothing is returned), the lines
// by shelf, the orders delivered, and the date of the last order. Example: orders "A1" and "A2"
// give "A1 A2" and the date of "A2"; with no orders the date stays an empty QVariant.
std::optional<rapor::RaporVerisi> TSiparisBirlestirme::kontrolFisi(const QString &irsaliyeNo, const QString &cariKodu)
{
    db::Connection &c = erpBaglantisi();
    db::Query bas(c, SqlKontrolBasi);
    bas.bindText(QStringLiteral("FATIRS_NO"), irsaliyeNo).bindText(QStringLiteral("CARI_KODU"), cariKodu);
    db::RowSet basSatiri = bas.open();
    if (basSatiri.isEmpty())
        return std::nullopt;
    db::Query satirlar(c, SqlKontrolSatirlari);
    satirlar.bindText(QStringLiteral("FISNO"), irsaliyeNo).bindText(QStringLiteral("STHAR_CARIKOD"), cariKodu);
    db::RowSet kalemler = satirlar.open();
    db::Query siparisler(c, SqlKontrolSiparisleri);
    siparisler.bindText(QStringLiteral("FISNO"), irsaliyeNo).bindText(QStringLiteral("STHAR_CARIKOD"), cariKodu);
    // The reference binds to the temporary returned by open(), whose life is extended to the end
    // of the function.
    const db::RowSet &sip = siparisler.open();
    QStringList numaralar;
    for (int r = 0; r < sip.rowCount(); ++r)
        numaralar << sip.text(r, QStringLiteral("STHAR_SIPNUM"));
    QVariant siparisTarihi;
    if (!numaralar.isEmpty()) {
        db::Query tarih(c, SqlKontrolSiparisTarihi);
        tarih.bindText(QStringLiteral("ENTEGRENO"), numaralar.last());
        const db::RowSet &t = tarih.open();
        if (!t.isEmpty())
            siparisTarihi = t.value(0, QStringLiteral("TARIH"));
    }
    rapor::RaporVerisi veri;
    veri.kaynak(QStringLiteral("frxIrsaliye"), std::move(basSatiri))
        .kaynak(QStringLiteral("frxIrsaliyeDetay"), std::move(kalemler))
        .degisken(QStringLiteral("SiparisNumaralari"), numaralar.join(QLatin1Char(' ')))
        .degisken(QStringLiteral("SiparisTarihi"), siparisTarihi)
        .degisken(QStringLiteral("Yazdiran"), m_context.user().KullaniciKodu);
    return veri;
}

// --- TfrmSiparisBirlestirme ---

TfrmSiparisBirlestirme::TfrmSiparisBirlestirme(AppContext &context, db::Connection &dbSirket,
                                               TSiparisBirlestirme::KatmanUretici uretici, QWidget *parent)
    : QDialog(parent), m_context(context), m_hizmet(context, dbSirket, std::move(uretici))
{
    using namespace erppencere;
    const TProperties &p = context.properties();
    // Window setup through the shared helpers of erppencere; the remaining widgets are built in
    // reading order.
    hazirla(*this, context, "TfrmSiparisBirlestirme", QStringLiteral("Sipariş Birleştirme"), 1180);

    auto *yerlesim = new QVBoxLayout(this);
    auto *ust = new QHBoxLayout;
    edtBelgeNo = duzenleyici(this, "edtBelgeNo", 130);
    edtBelgeNo->setMaxLength(erp::BelgeNoUzunlugu);
    btnSiparisRehber = rehberDugmesi(this, "btnSiparisRehber");
    etiketle(this, ust, QStringLiteral("Sipariş No"), edtBelgeNo);
    ust->addWidget(btnSiparisRehber);
    edtCariKodu = duzenleyici(this, "edtCariKodu", 110);
    btnCariRehber = rehberDugmesi(this, "btnCariRehber");
    etiketle(this, ust, QStringLiteral("Cari Kodu"), edtCariKodu);
    ust->addWidget(btnCariRehber);
    cmbSubeKodu = new QComboBox(this);
    cmbSubeKodu->setObjectName(QStringLiteral("cmbSubeKodu"));
    cmbSubeKodu->setMinimumWidth(70);
    etiketle(this, ust, QStringLiteral("Şube Kodu"), cmbSubeKodu);
    chkSiparisBakiyeIslem = new QCheckBox(QStringLiteral("Sipariş Bakiye İşlemlerindekini getir"), this);
    chkSiparisBakiyeIslem->setObjectName(QStringLiteral("chkSiparisBakiyeIslem"));
    ust->addWidget(chkSiparisBakiyeIslem);
    btnStokGetir = new QPushButton(QStringLiteral("Stokları Getir"), this);
    btnStokGetir->setObjectName(QStringLiteral("btnStokGetir"));
    btnStokGetir->setAutoDefault(false);
    ust->addWidget(btnStokGetir);
    ust->addStretch(1);
    yerlesim->addLayout(ust);

    grdStokView = satirGridi(this);
    const QString miktar = QStringLiteral("0.##");
    const QString yuzde;
    // Field names must match the columns of the lines statement; the hidden NETTUTAR and
    // INC_KEY_NO columns are not shown but are the fields the service reads for the total and the
    // request closing.
    grdStokView->setColumns({
        kolon("grdStokViewBelgeTarihi", "STHAR_TARIH", "Belge Tarihi", 80).format(format::TarihFormati),
        kolon("grdStokViewBelgeNo", "FISNO", "Belge No", 110),
        sayiKolonu("grdStokViewKN", "STRA_SIPKONT", "KN", 30, yuzde),
        kolon("grdStokViewTeslimTarihi", "STHAR_TESTAR", "Teslim Tarihi", 80).format(format::TarihFormati),
        kolon("grdStokViewStokKodu", "STOK_KODU", "Stok Kodu", 110),
        kolon("grdStokViewStokAdi", "STOK_ADI", "Stok Adı", 220),
        sayiKolonu("grdStokViewMiktar", "STHAR_GCMIK", "Miktar", 55, miktar),
        sayiKolonu("grdStokViewTeslimMiktar", "TESLIMMIK", "Teslim Miktar", 55, miktar),
        sayiKolonu("grdStokViewKalanMiktar", "KALANMIK", "Kalan Miktar", 55, miktar),
        sayiKolonu("grdStokViewStokBakiye", "BAKIYE", "Stok Bakiye", 55, miktar),
        sayiKolonu("grdStokViewKesilecekMiktar", "KESILECEKMIK", "Kesilecek Miktar", 60, miktar),
        sayiKolonu("grdStokViewBrutFiyat", "STHAR_BF", "Brüt Fiyat", 75, format::ParaFormati),
        sayiKolonu("grdStokViewSira", "INCKEYNO", "Sıra", 50, yuzde),
        kolon("grdStokViewTesCariKodu", "STHAR_CARIKOD", "Tes.Cari Kodu", 80),
        kolon("grdStokViewKosulKodu", "KOSULKODU", "Koşul Kodu", 60),
        kolon("grdStokViewAciklama", "ACIKLAMA", "Açıklama", 80),
        sayiKolonu("grdStokViewIsk1", "STHAR_SATISK1", "İsk 1", 40, yuzde),
        sayiKolonu("grdStokViewIsk2", "STHAR_SATISK2", "İsk 2", 40, yuzde),
        sayiKolonu("grdStokViewIsk3", "STRA_SATISK3", "İsk 3", 40, yuzde),
        sayiKolonu("grdStokViewIsk4", "STRA_SATISK4", "İsk 4", 40, yuzde),
        sayiKolonu("grdStokViewIsk5", "STRA_SATISK5", "İsk 5", 40, yuzde),
        sayiKolonu("grdStokViewIsk6", "STRA_SATISK6", "İsk 6", 40, yuzde),
        sayiKolonu("grdStokViewNetFiyat", "STHAR_NF", "Net Fiyat", 75, format::ParaFormati).hidden(),
        kolon("grdStokViewDepoKodu", "DEPO_KODU", "Depo Kodu", 50).hidden(),
        kolon("grdStokViewIncKeyNo", "INC_KEY_NO", "INC_KEY_NO", 50).hidden(),
        kolon("grdStokViewNetTutar", "NETTUTAR", "NETTUTAR", 75).hidden(),
        kolon("grdStokViewEkAlan1", "EKALAN1", "Ek Alan1", 80),
        kolon("grdStokViewVadeTarih", "VADE_TARIHI", "Vade Tarih", 80).format(format::TarihFormati),
        sayiKolonu("grdStokViewVadeGun", "STHAR_ODEGUN", "Vade Gün", 50, yuzde),
    });
    yerlesim->addWidget(grdStokView, 1);

    auto *alt = new QHBoxLayout;
    edtIrsaliyeNo = duzenleyici(this, "edtIrsaliyeNo", 140);
    edtIrsaliyeNo->setMaxLength(erp::BelgeNoUzunlugu);
    etiketle(this, alt, QStringLiteral("İrsaliye No"), edtIrsaliyeNo);
    dtIrsTarih = new QDateEdit(this);
    dtIrsTarih->setObjectName(QStringLiteral("dtIrsTarih"));
    dtIrsTarih->setCalendarPopup(true);
    dtIrsTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    etiketle(this, alt, QStringLiteral("Tarih"), dtIrsTarih);
    chkBasim = new QCheckBox(QStringLiteral("Basım"), this);
    chkBasim->setObjectName(QStringLiteral("chkBasim"));
    alt->addWidget(chkBasim);
    edtSeriNo = duzenleyici(this, "edtSeriNo", 30);
    // The series is one character, as the next-number request takes it.
    edtSeriNo->setMaxLength(1);
    alt->addWidget(edtSeriNo);
    lblSonuc = new QLabel(SecilenTutar + format::number(0, QStringLiteral("0.00")), this);
    lblSonuc->setObjectName(QStringLiteral("lblSonuc"));
    alt->addSpacing(20);
    alt->addWidget(lblSonuc);
    alt->addStretch(1);
    btnEvet = new QPushButton(QStringLiteral("İrsaliye Oluştur"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setAutoDefault(false);
    alt->addWidget(btnEvet);
    yerlesim->addLayout(alt);

    // FormCreate: today's date, the print choice of the settings, the branches (the first
    // chosen), the company's series.
    dtIrsTarih->setDate(db::Clock::today());
    chkBasim->setChecked(p.IsPrintCheck);
    // The first branch is selected when there is any; with none, the branch field is empty and the
    // note's branch becomes 0.
    sinir::calistir(this, [this] { cmbSubeKodu->addItems(m_hizmet.subeKodlari()); });
    if (cmbSubeKodu->count() > 0)
        cmbSubeKodu->setCurrentIndex(0);
    edtSeriNo->setText(context.ayar().SeriNo);

    // Focus-out on either field runs its check through eventFilter.
    edtBelgeNo->installEventFilter(this);
    edtCariKodu->installEventFilter(this);
    // Typing in either field drops the loaded lines so the grid and the service always agree.
    sinir::baglan(edtBelgeNo, &QLineEdit::textEdited, this, &TfrmSiparisBirlestirme::edtCariKoduEditing);
    sinir::baglan(edtCariKodu, &QLineEdit::textEdited, this, &TfrmSiparisBirlestirme::edtCariKoduEditing);
    sinir::baglan(btnSiparisRehber, &QToolButton::clicked, this, &TfrmSiparisBirlestirme::btnSiparisRehberClick);
    sinir::baglan(btnCariRehber, &QToolButton::clicked, this, &TfrmSiparisBirlestirme::btnCariRehberClick);
    sinir::baglan(btnStokGetir, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::btnStokGetirClick);
    sinir::baglan(btnEvet, &QPushButton::clicked, this, &TfrmSiparisBirlestirme::btnEvetClick);
    sinir::baglan(grdStokView->tableView()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                  &TfrmSiparisBirlestirme::grdStokViewSelectionChanged);
    enterIleIlerle(this);
    edtCariKodu->setFocus();
}

// The checks run through sinir::calistir on focus-out; the event is still handed on, so focus
// moves normally unless a check sets it back.
bool TfrmSiparisBirlestirme::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtBelgeNo)
            sinir::calistir(this, [this] { edtBelgeNoExit(); });
        else if (watched == edtCariKodu)
            sinir::calistir(this, [this] { edtCariKoduExit(); });
    }
    return QDialog::eventFilter(watched, event);
}

// Fills the fields, checks the customer and loads its lines at once, just as a user typing and
// pressing the button would.
void TfrmSiparisBirlestirme::cariIleAc(const QString &cariKodu, bool bakiyeIstekleri)
{
    edtCariKodu->setText(cariKodu);
    chkSiparisBakiyeIslem->setChecked(bakiyeIstekleri);
    edtCariKoduExit();
    btnStokGetirClick();
}

// An order with no customer found keeps the focus in the order field; a found one fills the
// customer and moves the focus there.
void TfrmSiparisBirlestirme::edtBelgeNoExit()
{
    if (edtBelgeNo->text().isEmpty())
        return;
    const QString cari = m_hizmet.siparisCarisi(edtBelgeNo->text());
    if (cari.isEmpty()) {
        edtBelgeNo->setFocus();
        return;
    }
    edtCariKodu->setText(cari);
    edtCariKodu->setFocus();
}

// An empty field is not checked; an unknown customer keeps the focus in the field.
void TfrmSiparisBirlestirme::edtCariKoduExit()
{
    if (edtCariKodu->text().isEmpty())
        return;
    if (!m_hizmet.cariAc(edtCariKodu->text()))
        edtCariKodu->setFocus();
}

void TfrmSiparisBirlestirme::edtCariKoduEditing()
{
    m_hizmet.kapat();
    grdStokView->clear();
    grdStokViewSelectionChanged();
}

// The finder returns the chosen number through its out parameter; an empty one means nothing was
// chosen. The set is dropped before the new order's customer is looked up.
void TfrmSiparisBirlestirme::btnSiparisRehberClick()
{
    QString no;
    TRehber::RehberCreate(m_context, rbMusteriSiparis, false, no);
    if (no.isEmpty())
        return;
    edtBelgeNo->setText(no);
    edtCariKoduEditing();
    edtBelgeNoExit();
}

void TfrmSiparisBirlestirme::btnCariRehberClick()
{
    QString kod;
    TRehber::RehberCreate(m_context, rbCari, false, kod);
    if (kod.isEmpty())
        return;
    edtCariKodu->setText(kod);
    edtCariKoduEditing();
    edtCariKoduExit();
}

// istekOku returns nothing when the typed values fail its checks; the grid then stays empty.
void TfrmSiparisBirlestirme::btnStokGetirClick()
{
    m_hizmet.kapat();
    grdStokView->clear();
    const std::optional<acik::Istek> istek =
        erppencere::istekOku(edtBelgeNo, edtCariKodu, cmbSubeKodu, chkSiparisBakiyeIslem);
    if (!istek)
        return;
    try {
        m_hizmet.satirlariGetir(*istek);
    } catch (const db::Error &hata) {
        // The ERP connection could not be opened: said as the text of the connection layer.
        if (!hata.message().startsWith(NetsisBaglanamadiMesaji))
            throw;
        MesajGoster(hata.message(), MesajDikkat);
        return;
    }
    // The grid gets its own copy of the rows, in the same order, so its row numbers are the record
    // indexes the service expects.
    grdStokView->setRowSet(db::RowSet(m_hizmet.satirlar()));
    grdStokViewSelectionChanged();
}

QList<int> TfrmSiparisBirlestirme::seciliKayitlar() const
{
    return erppencere::seciliKayitlar(*grdStokView);
}

void TfrmSiparisBirlestirme::grdStokViewSelectionChanged()
{
    // With no set open the total is 0.00 whatever the grid shows.
    lblSonuc->setText(SecilenTutar + format::number(m_hizmet.acik() ? m_hizmet.seciliTutar(seciliKayitlar()) : 0.0,
                                                    QStringLiteral("0.00")));
}

// Today's date comes back, while the branch, the series and the print choice are kept for the next
// note.
void TfrmSiparisBirlestirme::FormuTemizle()
{
    edtBelgeNo->clear();
    edtCariKodu->clear();
    edtIrsaliyeNo->clear();
    dtIrsTarih->setDate(db::Clock::today());
    m_hizmet.kapat();
    grdStokView->clear();
    grdStokViewSelectionChanged();
    edtCariKodu->setFocus();
}

// The checks run in order and each one stops the click: an empty loaded set, a missing customer, a
// number of the wrong length, nothing picked, nothing left to deliver, and no confirmation.
void TfrmSiparisBirlestirme::btnEvetClick()
{
    // Lines loaded but none found: the order field takes the focus without a message.
    if (m_hizmet.acik() && m_hizmet.satirlar().isEmpty()) {
        edtBelgeNo->setFocus();
        return;
    }
    if (edtCariKodu->text().isEmpty()) {
        edtCariKodu->setFocus();
        return;
    }
    // A number of another length is refused with a message (the ERP would cut or pad it).
    if (!edtIrsaliyeNo->text().isEmpty() && edtIrsaliyeNo->text().size() != erp::BelgeNoUzunlugu) {
        MesajGoster(IrsaliyeNoHatali, MesajDikkat);
        edtIrsaliyeNo->setFocus();
        return;
    }
    // With no set open the pick list counts as empty, and the "nothing picked" message is shown.
    const QList<int> kayitlar = m_hizmet.acik() ? seciliKayitlar() : QList<int>();
    if (kayitlar.isEmpty()) {
        MesajGoster(SatirSecilmedi, MesajDikkat);
        return;
    }
    if (m_hizmet.seciliMiktarYok(kayitlar)) {
        MesajGoster(MiktarYok, MesajDikkat);
        return;
    }
    if (!SorguGoster(Eminmisiniz))
        return;

    TSiparisBirlestirme::Irsaliye irsaliye;
    irsaliye.cariKodu = edtCariKodu->text();
    // A branch text that is not a number gives 0.
    irsaliye.subeKodu = cmbSubeKodu->currentText().toInt();
    irsaliye.irsaliyeNo = edtIrsaliyeNo->text();
    irsaliye.seriNo = edtSeriNo->text();
    irsaliye.tarih = dtIrsTarih->date();
    irsaliye.basim = chkBasim->isChecked();
    irsaliye.kayitlar = kayitlar;
    irsaliye.kontrolFisiBas = [this](const QString &no, const QString &cari) { kontrolFisiBas(no, cari); };
    const TSiparisBirlestirme::Cikti cikti = m_hizmet.irsaliyeOlustur(irsaliye);
    // The form is cleared whatever the outcome, before any error is shown, so a failed note has to
    // be picked again.
    FormuTemizle();
    // KernelYok is shown as a plain warning; any other error goes through sinir::bildir, wrapped
    // in the ERP's warning text.
    if (cikti.sonuc == TSiparisBirlestirme::Sonuc::KernelYok)
        MesajGoster(cikti.hata, MesajDikkat);
    else if (cikti.sonuc == TSiparisBirlestirme::Sonuc::Hata)
        sinir::bildir(this, erp::ErpHatasi(erp::UyariMesaji.arg(cikti.hata)));
}

// Called from irsaliyeOlustur after the write; a head not found shows SiparisBulunamadi, otherwise
// the SiparisReport template is filled and sent to the print dialog.
void TfrmSiparisBirlestirme::kontrolFisiBas(const QString &irsaliyeNo, const QString &cariKodu)
{
    std::optional<rapor::RaporVerisi> veri = m_hizmet.kontrolFisi(irsaliyeNo, cariKodu);
    if (!veri) {
        MesajGoster(SiparisBulunamadi, MesajDikkat);
        return;
    }
    const rapor::Rapor rapor(rapor::Sablon::yukle(KontrolFisiSablonu), std::move(*veri));
    RaporYazdir(rapor, this);
}
