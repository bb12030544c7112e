#pragma once

#include "db/value.h"

#include <QString>
#include <QStringList>

namespace db {
class Query;
}

// The logged-in user and the customer worked for. One per run, owned by the context; the login
// fills the login fields once, MusteriYukle rewrites the customer fields on every change.
class TProgramUser
{
public:
    int KullaniciTipi = 0;    // 0 dealers; representatives: KULLANICITIPI (2 = back office)
    QString KullaniciKodu;    // the code typed at the successful login
    QString CariKodu;         // the customer worked for
    QString PlasiyerKodu;     // representatives: the user code; dealers: empty
    QString Plasiyermi;       // "E" representative, "H" dealer
    QString CariPlasiyerKodu; // the representative responsible for the dealer
    QString Durumu;           // "B" invoice-locked, "C" locked for everything
    int TerninalNo = 0;       // terminal number
    QString KosulKodu;        // the customer's price condition code
    bool CepIsk = false;      // may give a mobile discount
    bool CepIskKisit = false; // the mobile discount is limited
    bool SiparisGecebilme = false;
    bool Aramayapsin = false;
    bool KargoLimitAktif = false;
    bool SiparisMessage = false; // back office: order-approval alert
    bool PosMessage = false;     // back office: POS payment alert
    QStringList CariStokKisit;   // reserved; never filled
    QStringList PlasiyerCariKisit;
    QString TicarisetUser;
    QString TicarisetPassword; // ERP password: never log or show it
    QString Cariisim;
    QString CariAdres;
    QString CariIl;
    QString CariIlce;
    QString CariTel;
    QString AyniCari;
    double FYedek = 0;
    QString SYedek;
    bool bYedek = false;
    bool IsOzelFiyat = false;
    QString IadeYetki;

    // A representative works for a chosen customer; a dealer for his own account.
    bool plasiyer() const { return Plasiyermi == QLatin1String("E"); }
    bool bayi() const { return Plasiyermi == QLatin1String("H"); }
    // A back-office user: a representative of user type 2 (approves orders, gets the alerts).
    bool merkezKullanicisi() const { return KullaniciTipi == 2; }
    // The customer's account locks: "B" closes invoicing, "C" closes everything.
    bool faturaKilitli() const { return Durumu == QLatin1String("B"); }
    bool tumKilitli() const { return Durumu == QLatin1String("C"); }
    // Who acts, for the columns that record it: the representative's code when a representative
    // acts, the customer's code when a dealer does.
    QString islemYapan() const { return plasiyer() ? PlasiyerKodu : CariKodu; }
};

// The four parameters by which the basket's procedures know whose lines they work on: CARIKOD,
// PLASIYERMI ("E"/"H"), PLASIYERKODU and TERMINALNO.
db::Params kullaniciParametreleri(const TProgramUser &user);
void kullaniciParametreleriniBagla(db::Query &query, const TProgramUser &user);

// What a representative is told of the state of the customer he works for.
inline const QString FaturaKilitliMesaji = QStringLiteral("Müşteri Fatura işlemlerine kilitli");
inline const QString TumKilitliMesaji = QStringLiteral("Müşteri Tüm işlemlere Kilitli");

// The product in hand on its way to the add-to-basket dialog. Nothing resets it between
// products; each step overwrites only its own fields.
class TStokBilgi
{
public:
    QString StokKodu;
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum;
    QString StokDurum1;
    QString StokDurum2;
    int FabrikaDurum = 0;
    int MinSiparis = 0;
    bool Yeni = false;
    int Image = 0;
    int KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    int IskontoKisit = 0;
    int KayitNumarasi = 0;
    QString GonderimYeri; // "liste" or "sepet"
    QString SatirNot;
    QString Uyari;
    double OzelFiyat = 0;
};
