#pragma once

#include "app/cerceve/hizmet/katalog.h"
#include "catalogue/aramagecmisi.h"
#include "db/value.h"

#include <QStringList>
#include <functional>
#include <memory>

class AppContext;
class QThread;
class TAramaIscisi;
namespace db {
class Connection;
class RowSet;
} // namespace db

// The fourteen parameters of a search as the criteria give them (codes, not captions).
struct AramaKriterleri
{
    QString METIN, MARKA, CARIKOD, ANAGRUP, ALTGRUP1, ALTGRUP2, ARACMARKA, ARACMODEL, MUADIL, TAMAMLAYICI, STOKDURUM;
    bool KMP = false, YENI = false, ISPLASIYER = false;
};

// The criteria as the user sees them: the texts of the controls. They decide whether a criterion
// is given at all and make KISIT1 of the search log.
struct AramaKriterMetinleri
{
    QString hizliArama, tedarikci, anaGrup, altGrup1, altGrup2, aracMarka, aracModel, muadil, tamamlayici;
    bool stokDurumuSecili = false; // any item of cmbDurum chosen, the blank one too
    QString stokDurumu;            // the chosen state's caption; empty for the blank item
    bool kampanya = false;
    bool yeni = false;
};

// The catalogue search without its widgets: the search procedure, the search log, the history of
// the last searches, the product's note, the lists behind the criteria, the hints that ask the
// database, and the user's column layout. Everything runs on the company connection of the
// context (the page is its only user); errors are db::Error.
class TAramaHizmeti
{
public:
    explicit TAramaHizmeti(AppContext &context);
    ~TAramaHizmeti();
    TAramaHizmeti(const TAramaHizmeti &) = delete;
    TAramaHizmeti &operator=(const TAramaHizmeti &) = delete;

    // At least one criterion is given.
    static bool kriterVar(const AramaKriterMetinleri &metinler);
    // KISIT1 of the search log: "[caption]->{text} " for every given criterion, in a fixed order.
    static QString aramaKisiti(const AramaKriterMetinleri &metinler);

    // Dealers whose terminal may not search are refused before anything runs.
    bool aramaYetkisiVar() const;

    // ap_Liste (list view) or ap_ListeNew (catalogue view) with the fourteen parameters; the
    // customer and the representative mark are the context's. Empty texts go as empty texts, never
    // NULL.
    std::shared_ptr<const db::RowSet> ara(AramaKriterleri kriterler, const QString &yordam);

    // The same search on the search's own worker thread and connection, waited for in a local event
    // loop, so that the window goes on handling its events while the database works. The answer:
    // the rows; or none when the search was stopped (durdur) or a newer search took its place.
    // Errors of the search are raised here, on the window's thread.
    struct AramaSonucu
    {
        enum class Durum { Bitti, Durduruldu, Asildi };
        Durum durum = Durum::Bitti;
        std::shared_ptr<const db::RowSet> satirlar;
    };
    // A large answer's first rows (TAramaIscisi::IlkSatirSayisi) go to `ilkSatirlar` while the rest is
    // read; the answer then holds them and the rest after them.
    using IlkSatirlar = std::function<void(std::shared_ptr<const db::RowSet> satirlar)>;
    AramaSonucu araBekle(AramaKriterleri kriterler, const QString &yordam, const IlkSatirlar &ilkSatirlar = {});
    // Stops the search being waited for; the previous rows stay where they are shown.
    void durdur();
    bool aramaSuruyor() const { return m_bekleyen != nullptr; }
    static db::Params aramaParametreleri(const AramaKriterleri &kriterler);
    // The search log row (TB_ARAMA), also for a search without rows.
    void logKaydet(const QString &kisit, int sonucSayisi, int aktifSureDakika);
    AramaGecmisi &gecmis() { return m_gecmis; }
    const AramaGecmisi &gecmis() const { return m_gecmis; }

    // The product's note of TBLSTOKBIL, by its code in the ERP's letters; empty without one.
    QString urunNotu(const QString &stokKodu);

    // The hints that ask the database. The note's hint never fails (an error gives no hint).
    QString stokNotuIpucu(const QString &stokKodu);
    QString tedarikciStokIpucu(const QString &stokKodu);
    // A representative's stock-state hint: the open purchase order and the customers' open orders.
    QString acikSiparisIpucu(const QString &stokKodu);

    // The lists behind the criteria.
    db::RowSet anaKategoriler();
    db::RowSet altKategoriler(const QString &anaGrupKodu);
    QStringList aracMarkalari();
    QStringList aracModelleri(const QString &marka);
    QStringList tedarikciler();

    // The user's column layout (kl_ keys).
    KolonDuzeni kolonDuzeni();

private:
    db::Connection &dbSirket() const;
    TAramaIscisi &isci();

    struct Bekleyen;

    AppContext &m_context;
    AramaGecmisi m_gecmis;
    std::unique_ptr<QThread> m_isParcacigi;
    TAramaIscisi *m_isci = nullptr; // lives on m_isParcacigi
    quint64 m_sonNo = 0;
    Bekleyen *m_bekleyen = nullptr; // the search waited for now (innermost)
};
