/*
 * Reads and changes one order, whose number is fixed at construction, through the bound statements
 * of the siparisdetay namespace: its head, its lines, the customer's debit and credit, the
 * representatives list and a profitability grade on the read side, and accounting approval,
 * cancellation, line deletion and line edits on the write side. Each line change goes through
 * yenidenHesaplaVeYaz. That method sums the lines with the general discount factor from
 * genelCarpan, turns the sums into head totals with toplamlar and writes them back to the head.
 * satirSil, satirGuncelle and toplamlariYenile wrap this in a VeritabaniIslemi that reaches
 * tamamla() only after both the change and the totals are written.
 */
#include "orders/siparisdetayislemleri.h"

#include "app/core/context.h"
#include "app/core/user.h"
#include "orders/islem.h"
#include "orders/sorgu.h"

#include <cmath>

using namespace siparisdetay;

// Stores references only, so the context and the connection must outlive this object.
TSiparisDetayIslemleri::TSiparisDetayIslemleri(AppContext &context, db::Connection &dbSirket, qint64 siparisNo)
    : m_context(context), m_dbSirket(dbSirket), m_siparisNo(siparisNo)
{
}

std::shared_ptr<const db::RowSet> TSiparisDetayIslemleri::baslik()
{
    return sorgu::satirlar(m_dbSirket, SqlSiparis, {sorgu::tamsayi(QStringLiteral("siparis_no"), m_siparisNo)});
}

std::shared_ptr<const db::RowSet> TSiparisDetayIslemleri::satirlar()
{
    return sorgu::satirlar(m_dbSirket, SqlSiparisDetay, {sorgu::tamsayi(QStringLiteral("siparis_no"), m_siparisNo)});
}

CariBakiye TSiparisDetayIslemleri::bakiye(const QString &kayitCariKodu)
{
    // Each sum in SqlBakiye falls back to 0 when it is not positive, and a NULL sum falls back
    // too, so an account with no movements reads as 0 debit and 0 credit.
    const auto rs = sorgu::satirlar(m_dbSirket, SqlBakiye, {sorgu::metin(QStringLiteral("cari_kod"), kayitCariKodu)});
    CariBakiye b;
    // An empty result leaves all three fields at 0.
    if (rs->isEmpty())
        return b;
    b.borc = rs->real(0, QStringLiteral("TBORC"));
    b.alacak = rs->real(0, QStringLiteral("TALACAK"));
    // The sign is dropped, so debit 100 with credit 250 and debit 250 with credit 100 both give
    // 150.
    b.bakiye = std::abs(b.borc - b.alacak);
    return b;
}

std::optional<QString> TSiparisDetayIslemleri::puanHarfi(double netToplam, double alisToplam)
{
    // A net value of 0 leaves the margin undefined: no grade rather than a division by zero.
    if (netToplam == 0)
        return std::nullopt;
    // Worked case: net 200 and purchase 170 give (30 x 100) / 200 = 15, which is graded "E". Net
    // 200 and purchase 250 give -25, which is graded "H".
    const double marj = (netToplam - alisToplam) * 100.0 / netToplam;
    // Bounds are inclusive on the upper side; a tiny tolerance keeps an exact 5 (as the sums give
    // it) on the side of 5.
    constexpr double tolerans = 1e-9;
    if (marj <= 0 + tolerans)
        return QStringLiteral("H");
    // The steps run in ascending order and the first upper bound the margin does not pass wins, so
    // reordering them changes the grades.
    const struct
    {
        double ust;
        const char *harf;
    } basamaklar[] = {{5, "G"}, {10, "F"}, {15, "E"}, {20, "D"}, {25, "C"}, {30, "B"}};
    for (const auto &b : basamaklar) {
        if (marj <= b.ust + tolerans)
            return QString::fromLatin1(b.harf);
    }
    // Reached only above 30 plus the tolerance, for example a margin of 31.
    return QStringLiteral("A");
}

std::optional<QString> TSiparisDetayIslemleri::puan()
{
    const auto rs =
        sorgu::satirlar(m_dbSirket, SqlPuanHesap, {sorgu::tamsayi(QStringLiteral("siparis_no"), m_siparisNo)});
    // The sum over no lines is NULL. The join also drops lines whose stock code is missing from
    // tb_stoksabit, so an order like that has no grade.
    if (rs->isEmpty() || rs->isNull(0, QStringLiteral("nettoplam")))
        return std::nullopt;
    return puanHarfi(rs->real(0, QStringLiteral("nettoplam")), rs->real(0, QStringLiteral("alistoplam")));
}

std::shared_ptr<const db::RowSet> TSiparisDetayIslemleri::plasiyerler()
{
    return sorgu::satirlar(m_dbSirket, SqlPlasiyerler);
}

void TSiparisDetayIslemleri::muhasebeOnayla()
{
    // Sets muhasebe_onay to 'E' and records the signed-in user's code as the approver.
    sorgu::calistir(m_dbSirket, SqlMuhasebeOnay,
                    {sorgu::metin(QStringLiteral("onaylayan"), m_context.user().KullaniciKodu),
                     sorgu::tamsayi(QStringLiteral("siparis_no"), m_siparisNo)});
}

void TSiparisDetayIslemleri::iptalEt()
{
    // Sets onaylanmis to 'S' and stamps the user and the server's current time as ONAYLAYAN and
    // ONAY_TARIH.
    sorgu::calistir(m_dbSirket, SqlSiparisIptal,
                    {sorgu::metin(QStringLiteral("ONAYLAYAN"), m_context.user().KullaniciKodu),
                     sorgu::tamsayi(QStringLiteral("siparis_no"), m_siparisNo)});
}

bool TSiparisDetayIslemleri::bekliyorMu()
{
    // True only while the head still has onaylanmis = 'H', that is, while the query returns a row.
    return !sorgu::satirlar(m_dbSirket, SqlBekliyorMu, {sorgu::tamsayi(QStringLiteral("siparis_no"), m_siparisNo)})
                ->isEmpty();
}

double TSiparisDetayIslemleri::genelCarpan(const double genelOranlar[3])
{
    // For rates 10, 5 and 0 this gives 0.9 x 0.95 x 1 = 0.855. The same factor multiplies every
    // line in SqlAltToplam.
    return (1.0 - genelOranlar[0] / 100.0) * (1.0 - genelOranlar[1] / 100.0) * (1.0 - genelOranlar[2] / 100.0);
}

SiparisToplamlari TSiparisDetayIslemleri::toplamlar(const HamToplamlar &ham, const double genelOranlar[3])
{
    SiparisToplamlari t;
    t.brutToplam = ham.brutTutar;
    t.kdv = ham.kdv;
    // The grand total is the gross amount minus every discount, line and general, plus the VAT.
    t.genelToplam = ham.brutTutar - ham.iskonto + ham.kdv;
    t.iskonto = ham.iskonto;
    // The general discounts come one after the other on what the line discounts left.
    const double kalan = ham.brutTutar - ham.satirIskonto;
    // Worked case: with 1000 left after line discounts and rates 10, 5 and 0, the parts are 100,
    // then 5% of 900 = 45, then 0. Their sum, 145, equals 1000 x (1 - 0.855).
    t.genelIsk1t = genelOranlar[0] / 100.0 * kalan;
    t.genelIsk2t = genelOranlar[1] / 100.0 * (kalan - t.genelIsk1t);
    t.genelIsk3t = genelOranlar[2] / 100.0 * (kalan - t.genelIsk1t - t.genelIsk2t);
    return t;
}

SiparisToplamlari TSiparisDetayIslemleri::yenidenHesaplaVeYaz(const QString &cariKodu, const double genelOranlar[3])
{
    // The general factor is bound as a value. The customer code filters the lines together with
    // the order number, so lines under another customer code are not summed.
    const auto rs = sorgu::satirlar(m_dbSirket, SqlAltToplam,
                                    {sorgu::ondalik(QStringLiteral("genel_carpan"), genelCarpan(genelOranlar)),
                                     sorgu::metin(QStringLiteral("cari_kodu"), cariKodu),
                                     sorgu::tamsayi(QStringLiteral("siparis_no"), m_siparisNo)});
    // An order without lines sums to NULL: its totals are 0.
    HamToplamlar ham;
    if (!rs->isEmpty()) {
        ham.brutTutar = rs->real(0, QStringLiteral("Bruttutar"));
        ham.iskonto = rs->real(0, QStringLiteral("iskonto"));
        ham.kdv = rs->real(0, QStringLiteral("kdv"));
        ham.satirIskonto = rs->real(0, QStringLiteral("satiriskonto"));
    }
    const SiparisToplamlari t = toplamlar(ham, genelOranlar);
    // Every total is written back to the head in one statement keyed by the order number.
    sorgu::calistir(m_dbSirket, SqlToplamYaz,
                    {sorgu::ondalik(QStringLiteral("brut_toplam"), t.brutToplam),
                     sorgu::ondalik(QStringLiteral("kdv"), t.kdv),
                     sorgu::ondalik(QStringLiteral("genel_toplam"), t.genelToplam),
                     sorgu::ondalik(QStringLiteral("iskonto"), t.iskonto),
                     sorgu::ondalik(QStringLiteral("genel_isk1t"), t.genelIsk1t),
                     sorgu::ondalik(QStringLiteral("genel_isk2t"), t.genelIsk2t),
                     sorgu::ondalik(QStringLiteral("genel_isk3t"), t.genelIsk3t),
                     sorgu::tamsayi(QStringLiteral("siparis_no"), m_siparisNo)});
    return t;
}

SiparisToplamlari TSiparisDetayIslemleri::satirSil(const QString &cariKodu, qint64 inckeyno,
                                                   const double genelOranlar[3])
{
    // The unit of work opens before the delete and is completed only after the totals are written,
    // so tamamla() is not reached if either step fails.
    VeritabaniIslemi islem(m_dbSirket);
    // The line is chosen by its own key alone, not by the order number.
    sorgu::calistir(m_dbSirket, SqlSatirSil, {sorgu::tamsayi(QStringLiteral("inckeyno"), inckeyno)});
    const SiparisToplamlari t = yenidenHesaplaVeYaz(cariKodu, genelOranlar);
    islem.tamamla();
    return t;
}

SiparisToplamlari TSiparisDetayIslemleri::satirGuncelle(const QString &cariKodu, const SatirDegisikligi &degisiklik,
                                                        const double genelOranlar[3])
{
    VeritabaniIslemi islem(m_dbSirket);
    db::Params p{sorgu::tamsayi(QStringLiteral("miktar"), degisiklik.miktar)};
    // Binds isk[0] to isk[5] as ISK1 to ISK6. The names must match the placeholders of
    // SqlSatirGuncelle.
    for (int i = 0; i < 6; ++i)
        p.append(sorgu::ondalik(QStringLiteral("ISK%1").arg(i + 1), degisiklik.isk[i]));
    p.append(sorgu::tamsayi(QStringLiteral("inckeyno"), degisiklik.inckeyno));
    sorgu::calistir(m_dbSirket, SqlSatirGuncelle, p);
    const SiparisToplamlari t = yenidenHesaplaVeYaz(cariKodu, genelOranlar);
    islem.tamamla();
    return t;
}

SiparisToplamlari TSiparisDetayIslemleri::toplamlariYenile(const QString &cariKodu, const double genelOranlar[3])
{
    // Recomputes and writes the totals from the current lines and the given general rates without
    // changing any line.
    VeritabaniIslemi islem(m_dbSirket);
    const SiparisToplamlari t = yenidenHesaplaVeYaz(cariKodu, genelOranlar);
    islem.tamamla();
    return t;
}
