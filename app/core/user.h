#pragma once

#include <QString>
#include <QStringList>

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

    bool plasiyer() const { return Plasiyermi == QLatin1String("E"); }
};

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
