/*
 * Runs the catalogue searches and their side queries on the context's company connection. ara runs
 * the statement directly and blocks, while araBekle hands it to a TAramaIscisi on a thread started
 * on first use and waits in a nested QEventLoop. Each waited search gets a number from m_sonNo, so
 * signals from older searches are dropped. m_bekleyen points at the innermost waiting search,
 * which lives on the stack; a newer araBekle or durdur ends that wait by marking it finished and
 * quitting its loop. Once the worker exists, the log row goes through its connection.
 */
#include "catalogue/aramahizmeti.h"

#include "app/core/context.h"
#include "app/core/datalistemodul.h"
#include "app/core/user.h"
#include "app/core/utilities.h"
#include "catalogue/aramaisi.h"
#include "catalogue/aramakolonlari.h"
#include "catalogue/aramasorgulari.h"
#include "catalogue/kolonduzeni.h"
#include "db/connection.h"

#include <QEventLoop>
#include <QThread>

namespace {

db::Param metin(const char *ad, const QString &deger)
{
    // An empty control sends an empty text, never NULL.
    return {QString::fromLatin1(ad), db::Type::Text, db::Direction::Input,
            deger.isNull() ? QString(QLatin1String("")) : deger};
}

db::Param mantik(const char *ad, bool deger)
{
    return {QString::fromLatin1(ad), db::Type::Boolean, db::Direction::Input, deger};
}

// Returns an empty text when the first row set has no rows or no columns, so a query with no
// answer gives an empty hint.
QString ilkHucre(const db::Result &sonuc)
{
    const db::RowSet &rs = sonuc.first();
    return rs.isEmpty() || rs.columnCount() == 0 ? QString() : rs.text(0, 0);
}

// Takes the first column when no column name is given, otherwise the named one, with one entry per
// row in row order.
QStringList ilkSutun(const db::RowSet &rs, const QString &sutun = {})
{
    QStringList liste;
    for (int r = 0; r < rs.rowCount(); ++r)
        liste << (sutun.isEmpty() ? rs.text(r, 0) : rs.text(r, sutun));
    return liste;
}

} // namespace

// The state of one waited search, kept on araBekle's stack. bitti lets only the first ending
// count, whether that is a finish, a failure, a newer search or durdur.
struct TAramaHizmeti::Bekleyen
{
    quint64 no = 0;
    QEventLoop dongu;
    AramaSonucu sonuc;
    std::exception_ptr hata;
    bool bitti = false;
};

TAramaHizmeti::TAramaHizmeti(AppContext &context) : m_context(context)
{
}

// Asks the worker to stop the last numbered search before the thread quits and is waited on. The
// worker itself is deleted by the finished connection made in isci.
TAramaHizmeti::~TAramaHizmeti()
{
    if (m_isParcacigi) {
        m_isci->durdur(m_sonNo);
        m_isParcacigi->quit();
        m_isParcacigi->wait();
    }
}

TAramaIscisi &TAramaHizmeti::isci()
{
    // The worker gets its own connection from the data module and is moved to the thread before
    // start, so its slots run on that thread.
    if (!m_isci) {
        m_isParcacigi = std::make_unique<QThread>();
        m_isParcacigi->setObjectName(QStringLiteral("arama"));
        m_isci = new TAramaIscisi(m_context.dataModul().isciBaglantisi());
        m_isci->moveToThread(m_isParcacigi.get());
        QObject::connect(m_isParcacigi.get(), &QThread::finished, m_isci, &QObject::deleteLater);
        m_isParcacigi->start();
    }
    return *m_isci;
}

db::Connection &TAramaHizmeti::dbSirket() const
{
    return m_context.dataModul().dbSirket();
}

// Any non-empty text is enough. Otherwise only a chosen stock state (the blank item too) or one of
// the two flags counts.
bool TAramaHizmeti::kriterVar(const AramaKriterMetinleri &m)
{
    for (const QString *metin : {&m.hizliArama, &m.anaGrup, &m.altGrup1, &m.altGrup2, &m.tedarikci, &m.aracModel,
                                 &m.aracMarka, &m.muadil, &m.tamamlayici}) {
        if (!metin->isEmpty())
            return true;
    }
    return m.stokDurumuSecili || m.kampanya || m.yeni;
}

// Example: hizliArama "fren" with kampanya set gives "[Hızlı Arama]->{fren} [Kampanya]->{x} ",
// with a trailing space. Empty texts leave no part.
QString TAramaHizmeti::aramaKisiti(const AramaKriterMetinleri &m)
{
    QString kisit;
    auto parca = [&kisit](const QString &etiket, const QString &metin) {
        if (!metin.isEmpty())
            kisit += etiket + metin + QStringLiteral("} ");
    };
    parca(QStringLiteral("[Hızlı Arama]->{"), m.hizliArama);
    parca(QStringLiteral("[Araç Marka]->{"), m.aracMarka);
    parca(QStringLiteral("[Araç Model]->{"), m.aracModel);
    parca(QStringLiteral("[Stok Durumu]->{"), m.stokDurumu);
    parca(QStringLiteral("[Tedarikçi]->{"), m.tedarikci);
    parca(QStringLiteral("[Ana Ürün Grubu]->{"), m.anaGrup);
    parca(QStringLiteral("[Alt Ürün Grubu 1]->{"), m.altGrup1);
    parca(QStringLiteral("[Alt Ürün Grubu 2]->{"), m.altGrup2);
    if (m.kampanya)
        kisit += QStringLiteral("[Kampanya]->{x} ");
    if (m.yeni)
        kisit += QStringLiteral("[Yeni]->{x} ");
    parca(QStringLiteral("[Muadil]->{"), m.muadil);
    return kisit;
}

bool TAramaHizmeti::aramaYetkisiVar() const
{
    const TProgramUser &user = m_context.user();
    // Only a dealer without Aramayapsin is refused; every non-dealer may search.
    return !(user.bayi() && !user.Aramayapsin);
}

db::Params TAramaHizmeti::aramaParametreleri(const AramaKriterleri &k)
{
    // Text criteria go through metin, so a null QString becomes an empty text; the three flags go
    // as booleans.
    return {metin("METIN", k.METIN),         metin("MARKA", k.MARKA),
            metin("CARIKOD", k.CARIKOD),     metin("ANAGRUP", k.ANAGRUP),
            metin("ALTGRUP1", k.ALTGRUP1),   metin("ALTGRUP2", k.ALTGRUP2),
            metin("ARACMARKA", k.ARACMARKA), metin("ARACMODEL", k.ARACMODEL),
            metin("MUADIL", k.MUADIL),       metin("TAMAMLAYICI", k.TAMAMLAYICI),
            metin("STOKDURUM", k.STOKDURUM), mantik("KMP", k.KMP),
            mantik("YENI", k.YENI),          mantik("ISPLASIYER", k.ISPLASIYER)};
}

std::shared_ptr<const db::RowSet> TAramaHizmeti::ara(AramaKriterleri kriterler, const QString &yordam)
{
    const TProgramUser &user = m_context.user();
    // CARIKOD and ISPLASIYER are always replaced by the user's, whatever the caller set. A result
    // with no row set gives an empty row set.
    kriterler.CARIKOD = user.CariKodu;
    kriterler.ISPLASIYER = user.plasiyer();
    db::Result sonuc = dbSirket().execute(arama::SqlListe(yordam), aramaParametreleri(kriterler));
    return std::make_shared<const db::RowSet>(sonuc.rowSets.isEmpty() ? db::RowSet()
                                                                      : std::move(sonuc.rowSets.first()));
}

TAramaHizmeti::AramaSonucu TAramaHizmeti::araBekle(AramaKriterleri kriterler, const QString &yordam,
                                                   const IlkSatirlar &ilkSatirlar)
{
    const TProgramUser &user = m_context.user();
    kriterler.CARIKOD = user.CariKodu;
    kriterler.ISPLASIYER = user.plasiyer();
    TAramaIscisi &iscisi = isci();

    // A newer search takes the place of the one waited for: that one stops and its wait ends.
    if (m_bekleyen) {
        iscisi.durdur(m_bekleyen->no);
        m_bekleyen->sonuc.durum = AramaSonucu::Durum::Asildi;
        m_bekleyen->bitti = true;
        m_bekleyen->dongu.quit();
    }
    // bekleyen lives in this frame. The previous waiter is kept in onceki so it can be restored
    // when this loop returns.
    Bekleyen bekleyen;
    bekleyen.no = ++m_sonNo;
    Bekleyen *onceki = m_bekleyen;
    m_bekleyen = &bekleyen;

    // baglam is the context of the three connections; destroying it on return disconnects them, so
    // no lambda reaches bekleyen after this frame ends.
    QObject baglam;
    QObject::connect(&iscisi, &TAramaIscisi::bitti, &baglam,
                     [&bekleyen](quint64 no, std::shared_ptr<const db::RowSet> satirlar) {
                         // Signals carrying another search's number, or arriving after this wait
                         // has ended, are ignored.
                         if (no != bekleyen.no || bekleyen.bitti)
                             return;
                         bekleyen.sonuc.satirlar = std::move(satirlar);
                         bekleyen.bitti = true;
                         bekleyen.dongu.quit();
                     });
    if (ilkSatirlar) {
        QObject::connect(&iscisi, &TAramaIscisi::ilkSatirlar, &baglam,
                         [&bekleyen, &ilkSatirlar, &iscisi](quint64 no, std::shared_ptr<const db::RowSet> satirlar) {
                             if (no != bekleyen.no || bekleyen.bitti)
                                 return;
                             // An exception from the callback must not leave a slot running in the
                             // event loop, so the search is stopped and the exception kept for
                             // rethrow after the wait.
                             try {
                                 ilkSatirlar(std::move(satirlar));
                             } catch (const std::exception &) {
                                 // Raised where the search was asked, as the search's own errors are.
                                 iscisi.durdur(no);
                                 bekleyen.hata = std::current_exception();
                                 bekleyen.bitti = true;
                                 bekleyen.dongu.quit();
                             }
                         });
    }
    QObject::connect(&iscisi, &TAramaIscisi::basarisiz, &baglam, [&bekleyen](quint64 no, std::exception_ptr hata) {
        if (no != bekleyen.no || bekleyen.bitti)
            return;
        bekleyen.hata = std::move(hata);
        bekleyen.bitti = true;
        bekleyen.dongu.quit();
    });
    const QString cumle = arama::SqlListe(yordam);
    const db::Params params = aramaParametreleri(kriterler);
    const quint64 no = bekleyen.no;
    // Queued onto the worker's thread. The statement and parameters are copied into the lambda, so
    // the worker holds its own copies.
    QMetaObject::invokeMethod(
        &iscisi, [&iscisi, no, cumle, params] { iscisi.ara(no, cumle, params); }, Qt::QueuedConnection);
    if (!bekleyen.bitti)
        bekleyen.dongu.exec();

    // The wait of an older search (it waits in an outer loop) is told when it is its turn again.
    m_bekleyen = onceki && !onceki->bitti ? onceki : nullptr;
    // The exception is rethrown only after m_bekleyen has been restored, so an outer wait is still
    // reachable by durdur.
    if (bekleyen.hata)
        std::rethrow_exception(bekleyen.hata);
    return bekleyen.sonuc;
}

void TAramaHizmeti::durdur()
{
    // With no wait running this does nothing. When m_bekleyen is set, m_isci exists, because
    // araBekle created it first.
    if (!m_bekleyen)
        return;
    m_isci->durdur(m_bekleyen->no);
    m_bekleyen->sonuc.durum = AramaSonucu::Durum::Durduruldu;
    m_bekleyen->bitti = true;
    m_bekleyen->dongu.quit();
}

void TAramaHizmeti::logKaydet(const QString &kisit, int sonucSayisi, int aktifSureDakika)
{
    const TProgramUser &user = m_context.user();
    // The active time is counted in whole minutes but sent as a Real parameter.
    const db::Params params{
        {QStringLiteral("KULLID"), db::Type::Text, db::Direction::Input, user.islemYapan()},
        {QStringLiteral("TERMINALNO"), db::Type::Integer, db::Direction::Input, user.TerninalNo},
        {QStringLiteral("KISIT1"), db::Type::Text, db::Direction::Input, kisit},
        {QStringLiteral("SONUC"), db::Type::Integer, db::Direction::Input, sonucSayisi},
        {QStringLiteral("AKTIFSURE"), db::Type::Real, db::Direction::Input, double(aktifSureDakika)}};
    // Through the searches' own connection once there is one (aramaisi.h: yazVeBekle).
    if (m_isci)
        m_isci->yazVeBekle(arama::SqlAramaLog, params);
    else
        dbSirket().execute(arama::SqlAramaLog, params);
}

QString TAramaHizmeti::urunNotu(const QString &stokKodu)
{
    // Only this lookup converts the code with TurkceHarfCevir; the hints pass it unchanged. No row
    // gives an empty note.
    const db::Result bilgi = dbSirket().execute(arama::SqlStokBilgi, {metin("STOKKODU", TurkceHarfCevir(stokKodu))});
    return bilgi.first().isEmpty() ? QString() : bilgi.first().text(0, QStringLiteral("BILGI"));
}

QString TAramaHizmeti::stokNotuIpucu(const QString &stokKodu)
{
    try {
        return ilkHucre(dbSirket().execute(arama::SqlStokNot, {metin("STOKKODU", stokKodu)}));
    } catch (const std::exception &) {
        return {};
    }
}

QString TAramaHizmeti::tedarikciStokIpucu(const QString &stokKodu)
{
    // PLASIYERMI is the context user's representative mark.
    return ilkHucre(dbSirket().execute(
        arama::SqlTedarikciStok, {metin("STOKKODU", stokKodu), mantik("PLASIYERMI", m_context.user().plasiyer())}));
}

QString TAramaHizmeti::acikSiparisIpucu(const QString &stokKodu)
{
    // Both queries always run. The customers' orders are shown only to a representative. The two
    // parts are always joined by a carriage return, so with neither order the result is a lone
    // "\r".
    const db::Params params{metin("STOKKODU", stokKodu)};
    QString satinAlma, musteri;
    const db::Result alim = dbSirket().execute(arama::SqlAcikSatinAlma, params);
    if (!alim.first().isEmpty()) {
        const db::RowSet &r = alim.first();
        // The order date and quantity are the first two columns of the first row.
        satinAlma = QStringLiteral("Siparis Tarihi:") + TarihMetni(r.at(0, 0)) + QLatin1Char(' ') +
                    SayiMetni(r.at(0, 1)) + QStringLiteral(" Adet");
    }
    const db::Result siparis = dbSirket().execute(arama::SqlAcikMusteriSiparisi, params);
    if (!siparis.first().isEmpty() && m_context.user().plasiyer())
        musteri = QStringLiteral("Müşteri Siparişi :") + SayiMetni(siparis.first().at(0, 0)) + QStringLiteral(" Adet");
    return satinAlma + QLatin1Char('\r') + musteri;
}

db::RowSet TAramaHizmeti::anaKategoriler()
{
    return dbSirket().execute(arama::SqlAnaKategori).first();
}

db::RowSet TAramaHizmeti::altKategoriler(const QString &anaGrupKodu)
{
    // The code is sent with a trailing % wildcard; for example "01" goes as "01%".
    return dbSirket().execute(arama::SqlAltKategori, {metin("KOD", anaGrupKodu + QLatin1Char('%'))}).first();
}

QStringList TAramaHizmeti::aracMarkalari()
{
    return ilkSutun(dbSirket().execute(arama::SqlAracMarka).first());
}

QStringList TAramaHizmeti::aracModelleri(const QString &marka)
{
    return ilkSutun(dbSirket().execute(arama::SqlAracModel, {metin("MARKA", marka)}).first());
}

QStringList TAramaHizmeti::tedarikciler()
{
    // Suppliers are read from the MARKA column by name, not from the first column.
    return ilkSutun(dbSirket().execute(arama::SqlMarka).first(), QStringLiteral("MARKA"));
}

KolonDuzeni TAramaHizmeti::kolonDuzeni()
{
    return KolonDuzeniOku(dbSirket(), m_context.user());
}
