/*
 * Writes customer orders and sales delivery notes straight into the ERP's tables over one database
 * connection, behind the ErpKatmani interface. TNetsisVeritabani holds the kernel and company
 * flags that every call checks through baglanti(), and hands out NetsisBelgesi objects that
 * collect a header and lines in memory. kaydet() validates the document, takes a series number
 * when none is set, then inside one BaglantiIslemi writes the lines, the header with totals
 * computed from the lines, and the extra-description row, committing only at the end. ErpOturumu
 * pairs the open and close calls around one operation.
 */
#include "erp/erpkatmani.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/user.h"
#include "db/error.h"
#include "db/query.h"
#include "db/rowset.h"
#include "erp/erpsql.h"

#include <QList>
#include <cmath>

namespace erp {

namespace {

// FTIRSIP of each document kind in the ERP's tables.
QString ftirsip(BelgeTipi tip)
{
    // Orders get "6" and every other kind, delivery notes included, gets "3"; the same code is
    // bound as FTIRSIP or FKOD in the existence checks, the series table and every row kaydet
    // writes.
    return tip == BelgeTipi::MusteriSiparisi ? QStringLiteral("6") : QStringLiteral("3");
}

double kurus(double deger)
{
    // Rounds to two decimals with std::round, halves going away from zero: 10.126 scales to
    // 1012.6, rounds to 1013 and gives 10.13. Only the header totals in kaydet pass through it;
    // line prices are bound unrounded.
    return std::round(deger * 100.0) / 100.0;
}

// An ErpBelgesi kept entirely in memory until kaydet(): lines live in m_kalemler in the order they
// were added, a line's index being the position kalemOku takes, and the condition flags record
// whether the customer's condition was asked for, read and applied.
class NetsisBelgesi final : public ErpBelgesi
{
public:
    // Keeps a reference to the layer, so the layer must outlive the document; kullanici is written
    // as KAYITYAPANKUL on an order header.
    NetsisBelgesi(TNetsisVeritabani &katman, BelgeTipi tip, QString kullanici)
        : m_katman(katman), m_tip(tip), m_kullanici(std::move(kullanici))
    {
    }

    BelgeTipi tip() const override { return m_tip; }
    ErpBaslik &baslik() override { return m_baslik; }
    // Only records the request; kosullariUygula refuses to run until this has been called.
    void kosullariHesapla() override { m_kosulIstendi = true; }
    // Switches to condition pricing, which turns plain pricing off, and reads the condition at
    // once for whatever cariKodu the header holds at that moment.
    void kosullariUygula() override
    {
        if (!m_kosulIstendi)
            throw ErpHatasi(QStringLiteral("Koşullar hesaplanmadan uygulanamaz"));
        m_kosullu = true;
        m_duzFiyat = false;
        kosulOku();
    }
    // Turning plain pricing on clears condition pricing; turning it off leaves m_kosullu as it
    // was.
    void duzFiyat(bool acik) override
    {
        m_duzFiyat = acik;
        if (acik)
            m_kosullu = false;
    }

    // Reads the stock card and seeds the new line with its first sales price (also kept as list
    // price), its currency price and its VAT rate; quantity, warehouse and discounts stay zero for
    // the caller to fill through the returned reference. A code with no card throws before
    // anything is appended.
    ErpKalem &kalemEkle(const QString &stokKodu) override
    {
        db::Query q(m_katman.baglanti(), sql::StokKarti);
        q.bindText(QStringLiteral("STOK_KODU"), stokKodu);
        const db::RowSet &rs = q.open();
        if (rs.isEmpty())
            throw ErpHatasi(QStringLiteral("Stok kartı bulunamadı: %1").arg(stokKodu));
        ErpKalem kalem;
        // The stored code is the one read back from the card, not the argument as typed.
        kalem.stokKodu = rs.text(0, QStringLiteral("STOK_KODU"));
        kalem.fiyat = rs.real(0, QStringLiteral("SATIS_FIAT1"));
        kalem.listeFiyati = kalem.fiyat;
        kalem.dovizFiyati = rs.real(0, QStringLiteral("DOV_FIAT"));
        kalem.kdvOrani = rs.real(0, QStringLiteral("KDV_ORANI"));
        m_kalemler.append(kalem);
        return m_kalemler.last();
    }

    // Returns a copy, so edits to it never reach the document. Condition data is added only when
    // the caller asks for it and kosullariUygula has run: with a 30-day condition and document
    // date D, the copy shows 30 payment days and a due date of D plus 30 days.
    ErpKalem kalemOku(int sira, bool kosullu) const override
    {
        if (sira < 0 || sira >= m_kalemler.size())
            throw ErpHatasi(QStringLiteral("Kalem bulunamadı: %1").arg(sira));
        ErpKalem kalem = m_kalemler.at(sira);
        if (kosullu && m_kosullu) {
            kalem.odemeGunu = m_vadeGun;
            kalem.vadeTarihi = m_baslik.tarih.addDays(m_vadeGun);
        }
        return kalem;
    }
    int kalemSayisi() const override { return int(m_kalemler.size()); }

    void kaydet() override
    {
        // A refused kind, an empty customer and an empty line list all throw before any document
        // row is written.
        if (m_tip != BelgeTipi::MusteriSiparisi && m_tip != BelgeTipi::SatisIrsaliyesi)
            throw ErpHatasi(QStringLiteral("Bu belge tipi kaydedilemiyor: %1").arg(int(m_tip)));
        if (m_baslik.cariKodu.isEmpty())
            throw ErpHatasi(QStringLiteral("Cari kodu boş"));
        if (m_kalemler.isEmpty())
            throw ErpHatasi(QStringLiteral("Belgede kalem yok"));
        // Reads the customer's condition once, if kosullariUygula has not already read it.
        if (!m_kosulOkundu)
            kosulOku();
        db::Connection &c = m_katman.baglanti();
        const int sube = m_katman.subeKodu();
        const QString fkod = ftirsip(m_tip);
        // A document without a number takes the next one of its series (the first letter of the
        // number, "A" by default).
        if (m_baslik.belgeNo.isEmpty())
            m_baslik.belgeNo = m_katman.sonrakiNumara(m_tip, QStringLiteral("A"));
        // A hand-typed number must also be the series letter followed by 14 digits, the form
        // sonrakiNumara produces.
        if (m_baslik.belgeNo.size() != BelgeNoUzunlugu)
            throw ErpHatasi(
                QStringLiteral("Belge numarası %1 karakter olmalı: %2").arg(BelgeNoUzunlugu).arg(m_baslik.belgeNo));

        // Everything from here is one transaction: any throw below, the duplicate check included,
        // leaves the destructor to roll back every line, order delivery and stock movement already
        // written.
        BaglantiIslemi islem(c);
        {
            const bool siparis = m_tip == BelgeTipi::MusteriSiparisi;
            // Order numbers are checked per FTIRSIP code only, delivery-note numbers per branch as
            // well, the same way sonrakiNumara checks them.
            db::Query var(c, siparis ? sql::SiparisVarMi : sql::IrsaliyeVarMi);
            var.bindText(QStringLiteral("FATIRS_NO"), m_baslik.belgeNo).bindText(QStringLiteral("FTIRSIP"), fkod);
            if (!siparis)
                var.bindInt(QStringLiteral("SUBE_KODU"), sube);
            if (!var.open().isEmpty())
                throw ErpHatasi(QStringLiteral("Bu numarada bir belge zaten var: %1").arg(m_baslik.belgeNo));
        }
        // Lines are written first; on a delivery note a short order balance throws here, before
        // any header row exists.
        if (m_tip == BelgeTipi::MusteriSiparisi)
            siparisSatirlariYaz(c, sube, fkod);
        else
            irsaliyeSatirlariYaz(c, sube, fkod);

        // Totals come from the lines in memory, not from the rows just written.
        const Toplamlar t = toplamlar();
        if (m_tip == BelgeTipi::MusteriSiparisi) {
            db::Query bas(c, sql::SiparisBasiYaz);
            // The discount amount is gross total minus net total: gross 200 and net 180 give
            // SAT_ISKT 20. Each amount is rounded to two decimals on its own.
            bas.bindText(QStringLiteral("FATIRS_NO"), m_baslik.belgeNo)
                .bindText(QStringLiteral("FTIRSIP"), fkod)
                .bindText(QStringLiteral("CARI_KODU"), m_baslik.cariKodu)
                .bindDate(QStringLiteral("TARIH"), m_baslik.tarih)
                .bindText(QStringLiteral("ACIKLAMA"), m_baslik.aciklama)
                .bindInt(QStringLiteral("SUBE_KODU"), sube)
                .bindReal(QStringLiteral("GENELTOPLAM"), kurus(t.genelToplam))
                .bindReal(QStringLiteral("BRUTTUTAR"), kurus(t.brut))
                .bindReal(QStringLiteral("SAT_ISKT"), kurus(t.brut - t.net))
                .bindReal(QStringLiteral("KDV"), kurus(t.kdv))
                .bindText(QStringLiteral("KDV_DAHILMI"), m_baslik.kdvDahil ? QStringLiteral("E") : QStringLiteral("H"))
                .bindText(QStringLiteral("PLA_KODU"), m_baslik.plasiyerKodu)
                .bindText(QStringLiteral("PROJE_KODU"), m_baslik.projeKodu)
                .bindReal(QStringLiteral("NAKLIYE_TUTARI"), m_baslik.nakliyeTutari)
                .bindInt(QStringLiteral("FATKALEM_ADEDI"), m_kalemler.size())
                .bindText(QStringLiteral("KAYITYAPANKUL"), m_kullanici);
            bas.exec();
        } else {
            // Unlike the order header, this one carries KOSULKODU (empty without condition
            // pricing) but no freight, project or user field.
            db::Query bas(c, sql::IrsaliyeBasiYaz);
            bas.bindInt(QStringLiteral("SUBE_KODU"), sube)
                .bindText(QStringLiteral("FTIRSIP"), fkod)
                .bindText(QStringLiteral("FATIRS_NO"), m_baslik.belgeNo)
                .bindText(QStringLiteral("CARI_KODU"), m_baslik.cariKodu)
                .bindDate(QStringLiteral("TARIH"), m_baslik.tarih)
                .bindReal(QStringLiteral("BRUTTUTAR"), kurus(t.brut))
                .bindReal(QStringLiteral("SAT_ISKT"), kurus(t.brut - t.net))
                .bindReal(QStringLiteral("KDV"), kurus(t.kdv))
                .bindReal(QStringLiteral("GENELTOPLAM"), kurus(t.genelToplam))
                .bindText(QStringLiteral("KDV_DAHILMI"), m_baslik.kdvDahil ? QStringLiteral("E") : QStringLiteral("H"))
                .bindText(QStringLiteral("ACIKLAMA"), m_baslik.aciklama)
                .bindText(QStringLiteral("KOSULKODU"), m_kosullu ? m_kosulKodu : QString())
                .bindInt(QStringLiteral("FATKALEM_ADEDI"), m_kalemler.size())
                .bindText(QStringLiteral("PLA_KODU"), m_baslik.plasiyerKodu);
            bas.exec();
        }

        // One extra-description row per document, keyed by branch, code, number and customer.
        db::Query ek(c, sql::EkAlanYaz);
        ek.bindInt(QStringLiteral("SUBE_KODU"), sube)
            .bindText(QStringLiteral("FKOD"), fkod)
            .bindText(QStringLiteral("FATIRSNO"), m_baslik.belgeNo)
            .bindText(QStringLiteral("CKOD"), m_baslik.cariKodu);
        // Binds ACIK1..ACIK14 from ek[1]..ek[14]; ek has 15 slots, so index 14 is in range and
        // slot 0 is never bound.
        for (int i = 1; i <= 14; ++i)
            ek.bindText(QStringLiteral("ACIK%1").arg(i), m_baslik.ek[size_t(i)]);
        ek.exec();
        // Commits only after header and extra row are in. A number taken by sonrakiNumara above
        // stays used even if this transaction rolls back, because that call committed its own.
        islem.tamamla();
    }

private:
    struct Toplamlar
    {
        double brut = 0, net = 0, kdv = 0, genelToplam = 0;
    };

    // Discounts compound rather than add: 10 and 5 give 0.90 × 0.95 = 0.855, a 14.5% total
    // discount; empty slots multiply by 1.
    static double iskontoCarpani(const ErpKalem &k)
    {
        double carpan = 1;
        for (double isk : k.isk)
            carpan *= 1.0 - isk / 100.0;
        return carpan;
    }
    // Binds ISK1..ISK6 from the six discount slots; both line queries use it.
    static void iskontolariBagla(db::Query &q, const ErpKalem &k)
    {
        for (int i = 0; i < 6; ++i)
            q.bindReal(QStringLiteral("ISK%1").arg(i + 1), k.isk[size_t(i)]);
    }
    // A gross price of zero or less falls back to the card price fiyat.
    static double brutFiyat(const ErpKalem &k) { return k.brutFiyat > 0 ? k.brutFiyat : k.fiyat; }
    // A caller-set net price wins; otherwise the gross price less the compounded discounts;
    // otherwise the card price with no discount. Gross 100 with discounts 10 and 5 gives 85.5.
    static double netFiyat(const ErpKalem &k)
    {
        if (k.netFiyat > 0)
            return k.netFiyat;
        return k.brutFiyat > 0 ? k.brutFiyat * iskontoCarpani(k) : k.fiyat;
    }

    // Sums gross, net and VAT as price times quantity per line. With VAT excluded, one line at net
    // 85.5, quantity 2 and 20% VAT gives net 171, VAT 34.2 and total 205.2 before freight.
    Toplamlar toplamlar() const
    {
        Toplamlar t;
        for (const ErpKalem &k : m_kalemler) {
            const double nf = netFiyat(k);
            t.brut += brutFiyat(k) * k.miktar;
            t.net += nf * k.miktar;
            t.kdv += nf * k.miktar * k.kdvOrani / 100.0;
        }
        // Prices that include VAT hold it: the total is the net sum and the VAT is taken out of it.
        t.genelToplam = t.net + t.kdv;
        // The included VAT is the part inside each amount: 120 at 20% holds 120 − 120/1.2 = 20,
        // and the total stays the net sum of 120.
        if (m_baslik.kdvDahil) {
            t.kdv = 0;
            for (const ErpKalem &k : m_kalemler) {
                const double tutar = netFiyat(k) * k.miktar;
                t.kdv += tutar - tutar / (1.0 + k.kdvOrani / 100.0);
            }
            t.genelToplam = t.net;
        }
        // Freight is added after either branch, so it carries no VAT in these totals.
        t.genelToplam += m_baslik.nakliyeTutari;
        return t;
    }

    // One prepared query serves every line, its bindings cleared each time so no value carries
    // over; SIRA numbers the lines from 1 in list order, and MIKTAR2 repeats the quantity.
    void siparisSatirlariYaz(db::Connection &c, int sube, const QString &fkod)
    {
        db::Query satir(c, sql::SiparisSatiriYaz);
        for (int i = 0; i < m_kalemler.size(); ++i) {
            const ErpKalem &k = m_kalemler.at(i);
            // An explicit due date wins; otherwise the document date plus the line's payment days,
            // the date itself when odemeGunu is 0.
            const QDate vade = k.vadeTarihi.isValid() ? k.vadeTarihi : m_baslik.tarih.addDays(k.odemeGunu);
            satir.clearBindings();
            satir.bindText(QStringLiteral("STOK_KODU"), k.stokKodu)
                .bindText(QStringLiteral("FISNO"), m_baslik.belgeNo)
                .bindReal(QStringLiteral("MIKTAR"), k.miktar)
                .bindReal(QStringLiteral("MIKTAR2"), k.miktar)
                .bindDate(QStringLiteral("TARIH"), m_baslik.tarih)
                .bindReal(QStringLiteral("NF"), netFiyat(k))
                .bindReal(QStringLiteral("BF"), k.brutFiyat)
                .bindText(QStringLiteral("FTIRSIP"), fkod)
                .bindText(QStringLiteral("CARI1"), m_baslik.cariKodu)
                .bindText(QStringLiteral("CARI2"), m_baslik.cariKodu)
                .bindDate(QStringLiteral("TESTAR"), m_baslik.tarih)
                .bindInt(QStringLiteral("ODEGUN"), k.odemeGunu)
                .bindInt(QStringLiteral("SIRA"), i + 1)
                .bindInt(QStringLiteral("SUBE_KODU"), sube)
                .bindInt(QStringLiteral("DEPO_KODU"), k.depoKodu)
                .bindText(QStringLiteral("EKALAN1"), k.ekAlan1)
                .bindDate(QStringLiteral("VADE_TARIHI"), vade)
                .bindText(QStringLiteral("KOSULKODU"), m_kosullu ? m_kosulKodu : QString())
                .bindReal(QStringLiteral("FIYAT"), k.fiyat)
                .bindReal(QStringLiteral("LISTEFIAT"), k.listeFiyati)
                .bindReal(QStringLiteral("DOVFIAT"), k.dovizFiyati)
                .bindReal(QStringLiteral("KDV"), k.kdvOrani)
                .bindText(QStringLiteral("PLASIYER_KODU"), m_baslik.plasiyerKodu)
                .bindText(QStringLiteral("PROJE_KODU"), k.projeKodu);
            iskontolariBagla(satir, k);
            satir.exec();
        }
    }

    // The delivery note's lines: each one delivers its order line (the delivered quantity grows)
    // and takes the stock out of its warehouse.
    void irsaliyeSatirlariYaz(db::Connection &c, int sube, const QString &fkod)
    {
        db::Query satir(c, sql::IrsaliyeSatiriYaz);
        db::Query teslim(c, sql::SiparisSatiriTeslim);
        for (int i = 0; i < m_kalemler.size(); ++i) {
            const ErpKalem &k = m_kalemler.at(i);
            // A non-positive quantity throws mid-loop; rows written for earlier lines are undone
            // by the rollback in kaydet.
            if (k.miktar <= 0)
                throw ErpHatasi(QStringLiteral("Miktar sıfırdan büyük olmalı: %1").arg(k.stokKodu));
            // Only lines tied to an order line update it; a free line goes straight to its own
            // row.
            if (!k.siparisNo.isEmpty()) {
                teslim.clearBindings();
                teslim.bindReal(QStringLiteral("MIKTAR"), k.miktar)
                    .bindText(QStringLiteral("SIPNUM"), k.siparisNo)
                    .bindInt(QStringLiteral("SIPKONT"), k.siparisSiraNo)
                    .bindText(QStringLiteral("CARI_KODU"), m_baslik.cariKodu)
                    .bindInt(QStringLiteral("SUBE_KODU"), sube)
                    .bindReal(QStringLiteral("MIKTAR2"), k.miktar);
                // Anything other than exactly one updated row throws, and kaydet's transaction
                // then undoes everything already written.
                if (teslim.exec() != 1)
                    throw ErpHatasi(QStringLiteral("Sipariş satırında teslim edilecek bakiye yok: %1 / %2 / %3")
                                        .arg(k.siparisNo)
                                        .arg(k.siparisSiraNo)
                                        .arg(k.stokKodu));
            }
            const QDate vade = k.vadeTarihi.isValid() ? k.vadeTarihi : m_baslik.tarih.addDays(k.odemeGunu);
            satir.clearBindings();
            satir.bindText(QStringLiteral("STOK_KODU"), k.stokKodu)
                .bindText(QStringLiteral("FISNO"), m_baslik.belgeNo)
                .bindReal(QStringLiteral("MIKTAR"), k.miktar)
                .bindDate(QStringLiteral("TARIH"), m_baslik.tarih)
                .bindReal(QStringLiteral("NF"), netFiyat(k))
                .bindReal(QStringLiteral("BF"), brutFiyat(k))
                .bindReal(QStringLiteral("KDV"), k.kdvOrani)
                .bindText(QStringLiteral("FTIRSIP"), fkod)
                .bindInt(QStringLiteral("ODEGUN"), k.odemeGunu)
                .bindText(QStringLiteral("SIPNUM"), k.siparisNo)
                .bindInt(QStringLiteral("SIPKONT"), k.siparisSiraNo)
                .bindText(QStringLiteral("CARI1"), m_baslik.cariKodu)
                .bindText(QStringLiteral("CARI2"), m_baslik.cariKodu)
                .bindText(QStringLiteral("PLASIYER_KODU"), m_baslik.plasiyerKodu)
                .bindText(QStringLiteral("IRSALIYE_NO"), m_baslik.belgeNo)
                .bindDate(QStringLiteral("TARIH2"), m_baslik.tarih)
                .bindInt(QStringLiteral("SUBE_KODU"), sube)
                .bindInt(QStringLiteral("DEPO_KODU"), k.depoKodu)
                .bindInt(QStringLiteral("SIRA"), i + 1)
                .bindText(QStringLiteral("EKALAN"), k.ekAlan1)
                .bindDate(QStringLiteral("VADE_TARIHI"), vade)
                .bindText(QStringLiteral("PROJE_KODU"), k.projeKodu);
            iskontolariBagla(satir, k);
            satir.exec();
            // The stock-out statement depends on the line's warehouse, so it is built per line and
            // runs after the line row in the same transaction.
            db::Query stok(c, sql::StokCikisi(k.depoKodu));
            stok.bindReal(QStringLiteral("MIKTAR"), k.miktar)
                .bindReal(QStringLiteral("MIKTAR2"), k.miktar)
                .bindText(QStringLiteral("STOK_KODU"), k.stokKodu);
            stok.exec();
        }
    }

    // Without a condition row the previous values (empty code, 0 days) stay, and the condition
    // still counts as read, so kaydet does not query again.
    void kosulOku()
    {
        db::Query q(m_katman.baglanti(), sql::CariKosulu);
        q.bindText(QStringLiteral("CARI_KOD"), m_baslik.cariKodu);
        const db::RowSet &rs = q.open();
        if (!rs.isEmpty()) {
            m_kosulKodu = rs.text(0, QStringLiteral("KOSUL_KODU"));
            m_vadeGun = int(rs.integer(0, QStringLiteral("VADE_GUN")));
        }
        m_kosulOkundu = true;
    }

    // The connection is fetched through this layer on each call, so closing its company makes
    // later document calls throw.
    TNetsisVeritabani &m_katman;
    BelgeTipi m_tip;
    QString m_kullanici;
    ErpBaslik m_baslik;
    QList<ErpKalem> m_kalemler;
    // m_kosulIstendi is set by kosullariHesapla and required by kosullariUygula; m_kosullu decides
    // whether lines and headers carry the condition; m_kosulOkundu marks that kosulOku has run.
    bool m_kosulIstendi = false;
    bool m_kosullu = false;
    bool m_duzFiyat = false;
    bool m_kosulOkundu = false;
    QString m_kosulKodu;
    int m_vadeGun = 0;
};

} // namespace

// If the begin statement throws, the object is never built and no rollback is attempted.
BaglantiIslemi::BaglantiIslemi(db::Connection &baglanti) : m_baglanti(baglanti)
{
    m_baglanti.execute(sql::IslemBaslat);
    m_acik = true;
}

// Rolls back only while the unit is open, that is when tamamla was not reached or its commit
// threw.
BaglantiIslemi::~BaglantiIslemi()
{
    if (m_acik) {
        try {
            m_baglanti.execute(sql::IslemGeriAl);
        } catch (const db::Error &) {
            // A connection that is gone has nothing left to undo; the caller hears the first error.
        }
    }
}

void BaglantiIslemi::tamamla()
{
    m_baglanti.execute(sql::IslemTamamla);
    m_acik = false;
}

// If SirketCreate throws, this constructor never completes and the destructor will not run, so the
// kernel is closed here.
ErpOturumu::ErpOturumu(ErpKatmani &katman, int subeKodu) : m_katman(katman)
{
    m_katman.KernelCreate();
    try {
        m_katman.SirketCreate(subeKodu);
    } catch (const ErpHatasi &) { // the kernel is released, then the error passed on
        m_katman.KernelClose();
        throw;
    }
}

ErpOturumu::~ErpOturumu()
{
    // Closes in the reverse order of opening.
    m_katman.SirketClose();
    m_katman.KernelClose();
}

// With no connection given, m_kendiBaglantisi stays true and KernelCreate takes the data module's
// ERP connection.
TNetsisVeritabani::TNetsisVeritabani(AppContext &context) : m_context(context)
{
}

// The given connection is used as is; KernelCreate never touches the data module for it.
TNetsisVeritabani::TNetsisVeritabani(AppContext &context, db::Connection &dbNetsis)
    : m_context(context), m_baglanti(&dbNetsis), m_kendiBaglantisi(false)
{
}

// Gatekeeper for every ERP call: the kernel message without a connection or kernel, the
// company-error text before SirketCreate. yeniBelge and yazdir call it only for this check.
db::Connection &TNetsisVeritabani::baglanti()
{
    if (!m_baglanti || !m_kernel)
        throw ErpHatasi(KernelYokMesaji);
    if (!m_sirket)
        throw ErpHatasi(SirketHatasiOneki + QStringLiteral("Şirket açılmadı"));
    return *m_baglanti;
}

// Opens the data module's ERP connection only when it is not open yet, turning a database error
// into ErpHatasi; with a given connection only the flag is set.
void TNetsisVeritabani::KernelCreate()
{
    if (m_kendiBaglantisi) {
        TDataListeModul &veri = m_context.dataModul();
        try {
            if (!veri.dbNetsis().isOpen())
                veri.NetsisBaglan();
        } catch (const db::Error &hata) {
            throw ErpHatasi(KernelYokMesaji + QLatin1Char(' ') + hata.message());
        }
        m_baglanti = &veri.dbNetsis();
    }
    m_kernel = true;
}

// The not-found ErpHatasi thrown inside the try is not a db::Error, so it passes the catch
// unchanged. Branch and flag are stored only after the check succeeds.
void TNetsisVeritabani::SirketCreate(int subeKodu)
{
    if (!m_kernel)
        throw ErpHatasi(KernelYokMesaji);
    try {
        db::Query q(*m_baglanti, sql::SubeParametresi);
        q.bindInt(QStringLiteral("SUBE_KODU"), subeKodu);
        if (q.open().isEmpty())
            throw ErpHatasi(SirketHatasiOneki + QStringLiteral("Şube bulunamadı: %1").arg(subeKodu));
    } catch (const db::Error &hata) {
        throw ErpHatasi(SirketHatasiOneki + hata.message());
    }
    m_subeKodu = subeKodu;
    m_sirket = true;
}

std::unique_ptr<ErpBelgesi> TNetsisVeritabani::yeniBelge(BelgeTipi tip)
{
    // A document cannot be made on a closed layer; the user's TicarisetUser value is handed to it.
    baglanti();
    return std::make_unique<NetsisBelgesi>(*this, tip, m_context.user().TicarisetUser);
}

QString TNetsisVeritabani::sonrakiNumara(BelgeTipi tip, const QString &seri)
{
    db::Connection &c = baglanti();
    // After trimming and upper-casing, " a" becomes "A"; "AB" or "1" throws before any query.
    const QString s = seri.trimmed().toUpper();
    if (s.size() != 1 || !s.at(0).isLetter())
        throw ErpHatasi(NumaraAlinamadiMesaji.arg(QStringLiteral("Seri tek harf olmalı: %1").arg(seri)));
    try {
        const QString fkod = ftirsip(tip);
        BaglantiIslemi islem(c);
        db::Query son(c, sql::SeriSonNo);
        son.bindInt(QStringLiteral("SUBE_KODU"), m_subeKodu)
            .bindText(QStringLiteral("FTIRSIP"), fkod)
            .bindText(QStringLiteral("SERI"), s);
        const db::RowSet &rs = son.open();
        const bool var = !rs.isEmpty();
        // Without a series row counting starts at 0, so the first number is 1; SONNO 41 yields 42,
        // zero-padded after the letter.
        qint64 no = var ? rs.integer(0, QStringLiteral("SONNO")) : 0;
        // A number typed by hand may already stand in the series: it is skipped.
        QString belgeNo;
        db::Query dolu(c, tip == BelgeTipi::MusteriSiparisi ? sql::SiparisVarMi : sql::IrsaliyeVarMi);
        // Steps past numbers that already exist, so the stored SONNO ends at the number handed
        // out.
        do {
            ++no;
            // Pads to BelgeNoUzunlugu − 1 = 14 digits, giving the 15 characters kaydet checks.
            belgeNo = s + QStringLiteral("%1").arg(no, BelgeNoUzunlugu - 1, 10, QLatin1Char('0'));
            dolu.clearBindings();
            dolu.bindText(QStringLiteral("FATIRS_NO"), belgeNo).bindText(QStringLiteral("FTIRSIP"), fkod);
            if (tip != BelgeTipi::MusteriSiparisi)
                dolu.bindInt(QStringLiteral("SUBE_KODU"), m_subeKodu);
        } while (!dolu.open().isEmpty());
        // Updates the series row if one was read, otherwise inserts it; read, skip and write share
        // one transaction committed before returning.
        db::Query yaz(c, var ? sql::SeriGuncelle : sql::SeriEkle);
        yaz.bindInt(QStringLiteral("SUBE_KODU"), m_subeKodu)
            .bindText(QStringLiteral("FTIRSIP"), fkod)
            .bindText(QStringLiteral("SERI"), s)
            .bindInt(QStringLiteral("SONNO"), no);
        yaz.exec();
        islem.tamamla();
        return belgeNo;
    } catch (const db::Error &hata) {
        throw ErpHatasi(NumaraAlinamadiMesaji.arg(hata.message()));
    }
}

// Only the first result set's first row is read; no row gives an empty string, and database errors
// return as ErpHatasi with their message.
QString TNetsisVeritabani::sorguAlani(const QString &sorgu, const db::Params &parametreler, const QString &alan)
{
    db::Connection &c = baglanti();
    try {
        const db::Result sonuc = c.execute(sorgu, parametreler);
        const db::RowSet &rs = sonuc.first();
        return rs.isEmpty() ? QString() : rs.text(0, alan);
    } catch (const db::Error &hata) {
        throw ErpHatasi(hata.message());
    }
}

// Same state check and error conversion as sorguAlani; the result is discarded.
void TNetsisVeritabani::sorguCalistir(const QString &sorgu, const db::Params &parametreler)
{
    db::Connection &c = baglanti();
    try {
        c.execute(sorgu, parametreler);
    } catch (const db::Error &hata) {
        throw ErpHatasi(hata.message());
    }
}

void TNetsisVeritabani::yazdir(BelgeTipi tip, const QString &belgeNo, const QString &cariKodu)
{
    Q_UNUSED(cariKodu);
    // The state check runs first, so a closed layer reports that instead of the design message.
    baglanti();
    // The ERP's document designs are not part of this installation: printing says so, and the
    // caller shows it without undoing anything.
    throw ErpHatasi(QStringLiteral("Belge dizaynı tanımlı değil (tip %1, %2)").arg(int(tip)).arg(belgeNo));
}

void TNetsisVeritabani::SirketClose()
{
    // Only clears the flag; the connection stays as it is, and later calls through baglanti()
    // throw.
    m_sirket = false;
}

void TNetsisVeritabani::KernelClose()
{
    // Only clears the flag; the data module's connection is not closed here.
    m_kernel = false;
}

} // namespace erp
