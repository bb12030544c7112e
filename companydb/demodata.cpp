/*
 * Writes a complete demo company into an open SQLite file. Yazici fills settings, fixed lists, the
 * catalogue, dealers, representatives, sales and orders, baskets and watch lists in that order;
 * demoVerisiYaz then passes the same seed to the finance and invoice writers. Every draw comes
 * from one Zar seeded with DemoSecenekleri::tohum, and every date from DemoSecenekleri::bugun, so
 * one seed and day give the same rows. Later steps query rows written earlier, and each draw
 * shifts all later draws. demoSiparisleriniDuzenle runs separately once the orders exist.
 */
#include "companydb/demodata.h"

#include "companydb/demologins.h"
#include "companydb/sqlitefile.h"

#include "db/error.h"
#include "platform/crypto.h"

#include "velmora_version.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <array>
#include <random>
#include <vector>

namespace companydb::detail {

namespace {

// ---------------------------------------------------------------------------------------------
// Deterministic randomness: the raw output of mt19937 is fixed by the standard, the helpers
// below turn it into ranges the same way on every platform.

// A value from a number alone (for OEM numbers and other per-part values that must not depend on
// the order in which parts are written).
quint64 karistir(quint64 x)
{
    // Adds a fixed constant, then twice xor-folds the high bits down and multiplies, and finally
    // folds once more. Neighbouring inputs such as part*4 and part*4+1 therefore give unrelated
    // 64-bit values without using a draw of the seeded generator.
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

QString u(const char *utf8)
{
    // Reads each literal passed through u as UTF-8, which keeps the Turkish letters of the tables
    // intact in QString.
    return QString::fromUtf8(utf8);
}

double kurus(double tutar)
{
    // Rounds to kuruş: 12.3456 becomes 1234.56, std::round gives 1235, and the result is 12.35.
    // Halves round away from zero.
    return std::round(tutar * 100.0) / 100.0;
}

QString tarih(const QDate &gun)
{
    // Returns the ISO day text, yyyy-MM-dd, which is the form the date columns here receive.
    return gun.toString(Qt::ISODate);
}

QString tarihSaat(const QDate &gun, int saat, int dakika)
{
    // Returns the day and time with zero-padded hour and minute and zero seconds. Hour 9 and
    // minute 5 give the ISO day followed by 09:05:00.
    return gun.toString(Qt::ISODate) +
           QStringLiteral(" %1:%2:00").arg(saat, 2, 10, QLatin1Char('0')).arg(dakika, 2, 10, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------------------------
// Fixed lists

struct Tedarikci
{
    const char *marka;
    // The short code is the prefix of every stock code of the supplier (stokKodu) and the sort key
    // of urunleriYaz. For code style 2 it also supplies the two letters of the manufacturer code.
    const char *kisa;
    const char *aciklama;
    int doviz; // 0 TL, 1 USD, 2 EUR
    int temin; // days
    int stil;  // manufacturer code style
    // The price level multiplies a part's base price. Levels of 1.1 and up are written as ORJ in
    // KOD_2, 0.9 and up as OES, and lower levels as YAN.
    double carpan;
};

// Forty fictional suppliers; the names carry the Turkish letters the search must fold.
const std::array<Tedarikci, 40> Tedarikciler = {{
    {"AKSAN", "AKS", "Aksan Otomotiv", 0, 3, 0, 1.00},
    {"ARDAFREN", "ARD", "Ardafren Fren Sistemleri", 2, 10, 1, 1.15},
    {"BEYKOZ", "BYK", "Beykoz Yedek Parça", 0, 2, 3, 0.85},
    {"BORAN", "BOR", "Boran Sanayi", 2, 14, 0, 1.20},
    {"CEYLAN", "CYL", "Ceylan Kauçuk", 0, 4, 2, 0.80},
    {"ÇELİKSAN", "CLK", "Çeliksan Metal", 0, 5, 1, 0.95},
    {"DEMTAŞ", "DMT", "Demtaş Döküm", 0, 6, 3, 0.90},
    {"DORUK", "DRK", "Doruk Otomotiv", 1, 12, 0, 1.10},
    {"EKOPAR", "EKP", "Ekopar Yedek Parça", 0, 2, 2, 0.75},
    {"ERCİYES", "ERC", "Erciyes Filtre", 0, 3, 3, 0.85},
    {"FERROKS", "FRK", "Ferroks Metal", 2, 15, 0, 1.25},
    {"FIRAT", "FRT", "Fırat Conta", 0, 4, 1, 0.90},
    {"GEDİZ", "GDZ", "Gediz Elektrik", 1, 9, 2, 1.05},
    {"GÜVENPAR", "GVP", "Güvenpar Otomotiv", 0, 3, 3, 0.95},
    {"HAVZA", "HVZ", "Havza Radyatör", 0, 5, 1, 1.00},
    {"HIZIR OTO", "HZR", "Hızır Oto Parça", 0, 2, 2, 0.80},
    {"ILGAZ", "ILG", "Ilgaz Süspansiyon", 2, 11, 0, 1.10},
    {"IRMAK", "IRM", "Irmak Amortisör", 0, 6, 3, 0.95},
    {"İPEKYOL", "IPK", "İpekyol Otomotiv", 1, 8, 1, 1.05},
    {"KARDELEN", "KRD", "Kardelen Aydınlatma", 0, 4, 2, 0.90},
    {"KUZEY", "KZY", "Kuzey Debriyaj", 2, 13, 0, 1.20},
    {"LALE", "LLE", "Lale Kauçuk", 0, 3, 3, 0.75},
    {"LİMAN", "LMN", "Liman Otomotiv", 0, 5, 1, 0.95},
    {"MARTI", "MRT", "Martı Elektrik", 1, 10, 2, 1.10},
    {"MERCAN", "MRC", "Mercan Filtre", 0, 3, 3, 0.85},
    {"NAZAR", "NZR", "Nazar Oto", 0, 2, 1, 0.80},
    {"NOVAPAR", "NVP", "Novapar Yedek Parça", 2, 12, 0, 1.15},
    {"ORKİDE", "ORK", "Orkide Aydınlatma", 0, 4, 2, 0.90},
    {"ÖZTEKNİK", "OZT", "Özteknik Makina", 0, 6, 3, 1.00},
    {"PİRAMİT", "PRM", "Piramit Fren", 2, 14, 0, 1.20},
    {"POYRAZ", "PYR", "Poyraz Soğutma", 0, 5, 1, 0.95},
    {"RÜZGAR", "RZG", "Rüzgar Fan Motorları", 1, 9, 2, 1.05},
    {"SARAÇ", "SRC", "Saraç Otomotiv", 0, 3, 3, 0.90},
    {"ŞAHİNPAR", "SHP", "Şahinpar Yedek Parça", 0, 2, 1, 0.85},
    {"TUNAPAR", "TNP", "Tunapar Otomotiv", 2, 10, 0, 1.10},
    {"ULUDAĞ", "ULD", "Uludağ Egzoz", 0, 5, 2, 0.95},
    {"ÜNALPAR", "UNL", "Ünalpar Elektrik", 0, 4, 3, 0.90},
    {"VOLKANPAR", "VLK", "Volkanpar Debriyaj", 1, 11, 1, 1.10},
    {"YILDIZPAR", "YLD", "Yıldızpar Otomotiv", 0, 3, 2, 0.85},
    {"ZİRVE", "ZRV", "Zirve Direksiyon", 2, 12, 0, 1.15},
}};

struct AnaGrup
{
    // kod is written as GRUP_KODU; lower-cased, it also names the category's picture resource.
    const char *kod;
    const char *ad;
};

// Positions matter here: AltGrup::ana, the rack letter ('A' plus the index), the picture id (index
// plus one) and the condition discounts (AnaGruplar[k * 2]) all refer to entries by index.
const std::array<AnaGrup, 11> AnaGruplar = {{
    {"AYD", "Aydınlatma"},
    {"DBR", "Debriyaj"},
    {"DIR", "Direksiyon"},
    {"EGZ", "Egzoz"},
    {"ELK", "Elektrik"},
    {"FLT", "Filtre"},
    {"FRN", "Fren Sistemi"},
    {"KRS", "Kaporta"},
    {"MTR", "Motor"},
    {"SGT", "Soğutma"},
    {"SUS", "Süspansiyon"},
}};

struct AltGrup
{
    const char *kod;
    int ana;          // index in AnaGruplar
    const char *ad;   // as the category list shows it
    const char *urun; // as product names start
    const char *birim;
    int konum; // 0 none, 1 front/rear, 2 right/left
    // The range in TL that a part's base price is drawn from, before the supplier's level is
    // applied.
    double fiyatEnAz, fiyatEnCok;
    // minSiparis is written as BR1_PAYDA. It is also the unit of the critical quantity, the
    // warehouse balances and the purchase-order quantities of the product. koli is written as
    // BR2_PAYDA.
    int minSiparis, koli;
};

const std::array<AltGrup, 41> AltGruplar = {{
    {"AYD01", 0, "Far", "FAR", "ADET", 2, 1800, 9500, 1, 1},
    {"AYD02", 0, "Stop Lambası", "STOP LAMBASI", "ADET", 2, 650, 3200, 1, 1},
    {"AYD03", 0, "Ampul", "AMPUL", "ADET", 0, 25, 180, 10, 100},
    {"DBR01", 1, "Debriyaj Seti", "DEBRİYAJ SETİ", "TAKIM", 0, 2800, 11000, 1, 1},
    {"DBR02", 1, "Debriyaj Rulmanı", "DEBRİYAJ RULMANI", "ADET", 0, 450, 1900, 1, 1},
    {"DBR03", 1, "Volan", "VOLAN", "ADET", 0, 4500, 16000, 1, 1},
    {"DIR01", 2, "Rot Başı", "ROT BAŞI", "ADET", 2, 180, 900, 1, 10},
    {"DIR02", 2, "Rot Mili", "ROT MİLİ", "ADET", 2, 250, 1200, 1, 10},
    {"DIR03", 2, "Direksiyon Kutusu", "DİREKSİYON KUTUSU", "ADET", 0, 6000, 22000, 1, 1},
    {"EGZ01", 3, "Susturucu", "SUSTURUCU", "ADET", 1, 900, 4200, 1, 1},
    {"EGZ02", 3, "Katalitik Konvertör", "KATALİTİK KONVERTÖR", "ADET", 0, 7000, 26000, 1, 1},
    {"EGZ03", 3, "Lambda Sensörü", "LAMBDA SENSÖRÜ", "ADET", 0, 900, 3800, 1, 1},
    {"ELK01", 4, "Akü", "AKÜ", "ADET", 0, 2200, 7500, 1, 1},
    {"ELK02", 4, "Marş Motoru", "MARŞ MOTORU", "ADET", 0, 3500, 12000, 1, 1},
    {"ELK03", 4, "Alternatör", "ALTERNATÖR", "ADET", 0, 4200, 15000, 1, 1},
    {"ELK04", 4, "Ateşleme Bobini", "ATEŞLEME BOBİNİ", "ADET", 0, 600, 2600, 1, 1},
    {"FLT01", 5, "Yağ Filtresi", "YAĞ FİLTRESİ", "ADET", 0, 90, 420, 1, 20},
    {"FLT02", 5, "Hava Filtresi", "HAVA FİLTRESİ", "ADET", 0, 140, 650, 1, 20},
    {"FLT03", 5, "Polen Filtresi", "POLEN FİLTRESİ", "ADET", 0, 110, 520, 1, 20},
    {"FLT04", 5, "Yakıt Filtresi", "YAKIT FİLTRESİ", "ADET", 0, 160, 900, 1, 20},
    {"FRN01", 6, "Fren Balatası", "FREN BALATASI", "TAKIM", 1, 450, 2400, 1, 10},
    {"FRN02", 6, "Fren Diski", "FREN DİSKİ", "ADET", 1, 700, 3600, 2, 2},
    {"FRN03", 6, "Fren Kampanası", "FREN KAMPANASI", "ADET", 1, 650, 2800, 2, 2},
    {"FRN04", 6, "Fren Merkezi", "FREN MERKEZİ", "ADET", 0, 1200, 5200, 1, 1},
    {"FRN05", 6, "ABS Sensörü", "ABS SENSÖRÜ", "ADET", 1, 500, 2400, 1, 1},
    {"KRS01", 7, "Tampon", "TAMPON", "ADET", 1, 1800, 7800, 1, 1},
    {"KRS02", 7, "Dış Ayna", "DIŞ AYNA", "ADET", 2, 900, 4800, 1, 1},
    {"KRS03", 7, "Silecek Süpürgesi", "SİLECEK SÜPÜRGESİ", "ADET", 0, 120, 650, 2, 20},
    {"MTR01", 8, "Triger Seti", "TRİGER SETİ", "TAKIM", 0, 1900, 8800, 1, 1},
    {"MTR02", 8, "Su Pompası", "SU POMPASI", "ADET", 0, 850, 3900, 1, 1},
    {"MTR03", 8, "Conta Takımı", "CONTA TAKIMI", "TAKIM", 0, 700, 4200, 1, 1},
    {"MTR04", 8, "Motor Takozu", "MOTOR TAKOZU", "ADET", 2, 300, 1800, 1, 1},
    {"MTR05", 8, "Buji", "BUJİ", "ADET", 0, 70, 450, 4, 40},
    {"SGT01", 9, "Radyatör", "RADYATÖR", "ADET", 0, 2200, 9500, 1, 1},
    {"SGT02", 9, "Termostat", "TERMOSTAT", "ADET", 0, 250, 1400, 1, 10},
    {"SGT03", 9, "Fan Motoru", "FAN MOTORU", "ADET", 0, 1700, 6400, 1, 1},
    {"SUS01", 10, "Amortisör", "AMORTİSÖR", "ADET", 1, 900, 4800, 2, 2},
    {"SUS02", 10, "Helezon Yay", "HELEZON YAY", "ADET", 1, 500, 2200, 2, 2},
    {"SUS03", 10, "Salıncak", "SALINCAK", "ADET", 2, 700, 3600, 1, 1},
    {"SUS04", 10, "Rotil", "ROTİL", "ADET", 2, 200, 950, 1, 10},
    {"SUS05", 10, "Z Rot", "Z ROT", "ADET", 2, 180, 850, 2, 10},
}};

struct Model
{
    const char *marka;
    const char *model;
    const char *motor;
    // Written into ACIKLAMA2 as first-last, for example 2012-2019.
    int ilkYil, sonYil;
    // Selects the case of oemNumarasi that formats this vehicle's maker numbers.
    int oemStil;
};

// ARAC_ID is the index plus one, the same value TB_STOKARAC receives. A second model is only taken
// when its make string equals the first model's.
const std::array<Model, 40> Modeller = {{
    {"BMW", "3 SERİSİ F30", "320D", 2012, 2019, 6},
    {"BMW", "5 SERİSİ F10", "520D", 2010, 2017, 6},
    {"DACIA", "DUSTER", "1.5 DCI", 2010, 2022, 0},
    {"DACIA", "LOGAN", "1.5 DCI", 2012, 2020, 0},
    {"DACIA", "SANDERO", "0.9 TCE", 2012, 2020, 0},
    {"FIAT", "DOBLO", "1.3 MULTIJET", 2010, 2022, 3},
    {"FIAT", "EGEA", "1.3 MULTIJET", 2015, 2024, 3},
    {"FIAT", "LINEA", "1.4 FIRE", 2007, 2016, 3},
    {"FIAT", "PUNTO", "1.2", 2005, 2018, 3},
    {"FORD", "COURIER", "1.5 TDCI", 2014, 2023, 2},
    {"FORD", "FIESTA", "1.4", 2008, 2017, 2},
    {"FORD", "FOCUS III", "1.6 TDCI", 2011, 2018, 2},
    {"FORD", "TRANSIT CONNECT", "1.5 TDCI", 2013, 2023, 2},
    {"HONDA", "CITY", "1.5", 2009, 2020, 4},
    {"HONDA", "CIVIC", "1.6 I-VTEC", 2012, 2021, 4},
    {"HONDA", "JAZZ", "1.3", 2008, 2020, 4},
    {"HYUNDAI", "ACCENT BLUE", "1.6 CRDI", 2011, 2019, 4},
    {"HYUNDAI", "I20", "1.4", 2014, 2023, 4},
    {"HYUNDAI", "TUCSON", "1.6 CRDI", 2015, 2024, 4},
    {"MERCEDES-BENZ", "C 180", "1.6", 2014, 2021, 6},
    {"MERCEDES-BENZ", "SPRINTER", "2.2 CDI", 2006, 2018, 6},
    {"MERCEDES-BENZ", "VITO", "2.2 CDI", 2014, 2023, 6},
    {"OPEL", "ASTRA J", "1.6", 2009, 2015, 5},
    {"OPEL", "CORSA D", "1.3 CDTI", 2006, 2014, 5},
    {"OPEL", "INSIGNIA", "2.0 CDTI", 2008, 2017, 5},
    {"PEUGEOT", "301", "1.6 HDI", 2012, 2022, 5},
    {"PEUGEOT", "308", "1.6 HDI", 2013, 2021, 5},
    {"PEUGEOT", "PARTNER", "1.6 HDI", 2008, 2018, 5},
    {"RENAULT", "CLIO IV", "1.5 DCI", 2012, 2019, 0},
    {"RENAULT", "FLUENCE", "1.5 DCI", 2009, 2016, 0},
    {"RENAULT", "KANGOO", "1.5 DCI", 2008, 2021, 0},
    {"RENAULT", "MEGANE III", "1.5 DCI", 2008, 2016, 0},
    {"TOYOTA", "AURIS", "1.4 D-4D", 2012, 2018, 4},
    {"TOYOTA", "COROLLA", "1.6 VALVEMATIC", 2013, 2024, 4},
    {"TOYOTA", "HILUX", "2.4 D-4D", 2015, 2024, 4},
    {"TOYOTA", "YARIS", "1.33", 2011, 2020, 4},
    {"VOLKSWAGEN", "CADDY", "1.6 TDI", 2010, 2020, 1},
    {"VOLKSWAGEN", "GOLF VII", "1.6 TDI", 2012, 2020, 1},
    {"VOLKSWAGEN", "PASSAT B8", "1.6 TDI", 2014, 2023, 1},
    {"VOLKSWAGEN", "POLO", "1.4 TDI", 2009, 2017, 1},
}};

struct Kosul
{
    const char *kod;
    const char *aciklama;
    // isk1-isk3 go to TB_KOSUL and isk4 to TB_ISKONTO. isk1 and isk2 also set the net prices of
    // the sales and ERP order lines written for each dealer.
    double isk1, isk2, isk3, isk4;
    // The number of days from an ERP order's date to the due date of its lines.
    int vade;
};

// Dealer i takes condition i % 5, so dealers 1-30 cycle through A to E. D, which has no discounts,
// falls to dealers 4, 9, 14, 19, 24 and 29.
const std::array<Kosul, 5> Kosullar = {{
    {"A", "A Grubu Bayi", 10, 5, 0, 5, 60},
    {"B", "B Grubu Bayi", 8, 3, 0, 3, 45},
    {"C", "C Grubu Bayi", 5, 0, 0, 2, 30},
    {"D", "Peşin Satış", 0, 0, 0, 0, 0},
    {"E", "Kurumsal Bayi", 12, 5, 2, 5, 90},
}};

struct Bayi
{
    const char *isim;
    const char *il;
    const char *ilce;
};

// A dealer's code is B followed by its position plus one in four digits (B0001-B0030). The
// position also fixes the dealer's condition and representative.
const std::array<Bayi, 30> Bayiler = {{
    {"ÖZKAN OTO YEDEK PARÇA LTD. ŞTİ.", "İSTANBUL", "BAYRAMPAŞA"},
    {"ÖZKAN OTO YEDEK PARÇA LTD. ŞTİ. (ANADOLU)", "İSTANBUL", "KARTAL"},
    {"YILMAZ OTOMOTİV SAN. TİC. A.Ş.", "İSTANBUL", "İKİTELLİ"},
    {"ŞEN OTO PARÇA", "ANKARA", "OSTİM"},
    {"ÇAĞLAR OTOMOTİV", "ANKARA", "ŞAŞMAZ"},
    {"IŞIK OTO YEDEK PARÇA", "İZMİR", "BORNOVA"},
    {"GÜNEŞ OTOMOTİV LTD. ŞTİ.", "İZMİR", "KARABAĞLAR"},
    {"DOĞAN YEDEK PARÇA", "BURSA", "NİLÜFER"},
    {"ERDOĞMUŞ OTO", "BURSA", "OSMANGAZİ"},
    {"KILIÇ OTOMOTİV", "KONYA", "KARATAY"},
    {"AYDIN OTO PARÇA", "KONYA", "SELÇUKLU"},
    {"POLAT YEDEK PARÇA LTD. ŞTİ.", "ADANA", "SEYHAN"},
    {"ÖZTÜRK OTOMOTİV", "ADANA", "YÜREĞİR"},
    {"ARSLAN OTO YEDEK PARÇA", "ANTALYA", "KEPEZ"},
    {"KOÇ OTOMOTİV", "ANTALYA", "MURATPAŞA"},
    {"TAŞ OTO PARÇA", "KAYSERİ", "MELİKGAZİ"},
    {"KURT OTOMOTİV", "KAYSERİ", "KOCASİNAN"},
    {"ÇELİK OTO YEDEK PARÇA", "ESKİŞEHİR", "ODUNPAZARI"},
    {"ŞAHİN OTOMOTİV", "ESKİŞEHİR", "TEPEBAŞI"},
    {"KAYA OTO PARÇA LTD. ŞTİ.", "GAZİANTEP", "ŞEHİTKAMİL"},
    {"YÜCEL OTOMOTİV", "GAZİANTEP", "ŞAHİNBEY"},
    {"AKSOY YEDEK PARÇA", "SAMSUN", "İLKADIM"},
    {"UÇAR OTOMOTİV", "SAMSUN", "ATAKUM"},
    {"BULUT OTO PARÇA", "TRABZON", "ORTAHİSAR"},
    {"ÖZDEMİR OTOMOTİV", "DİYARBAKIR", "BAĞLAR"},
    {"İNCE OTO YEDEK PARÇA", "DENİZLİ", "MERKEZEFENDİ"},
    {"TÜRKMEN OTOMOTİV", "SAKARYA", "ADAPAZARI"},
    {"ÇİFTÇİ OTO PARÇA", "KOCAELİ", "İZMİT"},
    {"GÜLER OTOMOTİV", "MERSİN", "TOROSLAR"},
    {"EREN OTO YEDEK PARÇA", "MALATYA", "YEŞİLYURT"},
}};

struct Temsilci
{
    const char *kod;
    const char *ad;
    const char *tel;
    const char *eposta;
};

// temsilciler treats the last entry as head office. Dealer i is served by representative i / 6 +
// 1, so each of P01-P05 has six dealers.
const std::array<Temsilci, 6> Temsilciler = {{
    {"P01", "AHMET KORKMAZ", "0532 410 11 01", "ahmet.korkmaz@tevraoto.example"},
    {"P02", "AYŞE DEMİRCİ", "0532 410 11 02", "ayse.demirci@tevraoto.example"},
    {"P03", "MEHMET ÖZGÜR", "0532 410 11 03", "mehmet.ozgur@tevraoto.example"},
    {"P04", "ZEYNEP ARIKAN", "0532 410 11 04", "zeynep.arikan@tevraoto.example"},
    {"P05", "İSMAİL ÇAKIR", "0532 410 11 05", "ismail.cakir@tevraoto.example"},
    {"M01", "MERKEZ OFİS", "0212 555 40 40", "siparis@tevraoto.example"},
}};

// About one product in twenty gets one of these notes in TBLSTOKBIL.
const std::array<const char *, 8> Notlar = {{
    "Montaj sırasında yeni bağlantı cıvataları kullanılmalıdır.",
    "Çift olarak değiştirilmesi tavsiye edilir.",
    "Şase numarası ile uyumluluğu kontrol ediniz.",
    "Orijinal parça ile birebir ölçüdedir; ara parça gerektirmez.",
    "Üretici garantisi 2 yıldır.",
    "Montajdan sonra ön düzen ayarı yaptırılmalıdır.",
    "Sensör soketi ayrıca satılmaktadır.",
    "Ambalaj içinde montaj talimatı bulunur.",
}};

// About one product in a hundred gets one of these as its UYARI text.
const std::array<const char *, 3> Uyarilar = {{
    "Bu ürün yalnızca şase numarası ile teyit edilerek satılır. Devam etmek istiyor musunuz?",
    "Ürünün yeni kodu mevcuttur; eski kodlu stok tükenmek üzeredir. Devam etmek istiyor musunuz?",
    "Bu ürün iade alınmaz. Devam etmek istiyor musunuz?",
}};

// The same rates are written to TB_DOVIZ and used to convert supplier prices into their currency
// and back.
constexpr double DolarKuru = 32.45;
constexpr double EuroKuru = 35.10;

// ---------------------------------------------------------------------------------------------
// Catalogue model: a part is one fitment of one category on one vehicle; each part is made by one
// to four suppliers, and those products are equivalents of each other.

struct Parca
{
    quint8 alt;   // index in AltGruplar
    quint8 model; // index in Modeller
    qint8 model2; // a second vehicle it fits, or -1
    quint8 konum; // 0 none, 1.. position text index
    // At most four. When it is above one, the part's number plus one becomes the MUADILID shared
    // by all its products.
    quint8 adet;  // products made of it
    // The unrounded base price; urunleriYaz scales it per supplier and rounds it to kuruş.
    float fiyat;  // base price in TL
};

struct Urun
{
    int parca;
};

// Index 0 means no position. A front/rear category draws 1 or 2, and a right/left category draws 3
// or 4.
const std::array<const char *, 5> Konumlar = {{"", "ÖN", "ARKA", "SAĞ", "SOL"}};

// Manufacturer code of the n-th product of a supplier, in the supplier's style; the digits grow
// with n, so a supplier's codes sort in the order they are written.
QString ureticiKodu(int tedarikci, int sira)
{
    const Tedarikci &t = Tedarikciler[size_t(tedarikci)];
    // n grows by 7 per serial and is shifted by the supplier. For supplier 0, serial 1: n = 7 + 0
    // + 11 = 18.
    const quint64 n = quint64(sira) * 7 + quint64(tedarikci) * 3 + 11;
    switch (t.stil) {
    // For supplier 0, 986000018 padded to ten digits is 0986000018, which splits 1-3-3-3 into 0
    // 986 000 018.
    case 0: { // 0 986 494 123
        const QString d = QStringLiteral("%1").arg(986000000ull + n, 10, 10, QLatin1Char('0'));
        return d.left(1) + QLatin1Char(' ') + d.mid(1, 3) + QLatin1Char(' ') + d.mid(4, 3) + QLatin1Char(' ') +
               d.mid(7, 3);
    }
    case 1: { // 12.345.678
        // Supplier 1, serial 1 gives n = 21, so 10000021, which splits 2-3-3 into 10.000.021.
        const QString d = QStringLiteral("%1").arg(10000000ull + n, 8, 10, QLatin1Char('0'));
        return d.left(2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3);
    }
    case 2: { // TK-123456
        // Supplier 4, serial 1 gives n = 30 and 0100030, placed behind the first two letters of
        // CYL: CY-0100030.
        const QString d = QStringLiteral("%1").arg(100000ull + n, 7, 10, QLatin1Char('0'));
        return QLatin1String(t.kisa).left(2) + QLatin1Char('-') + d;
    }
    default: // 1234567
        // Supplier 2, serial 1 gives n = 24, padded to eight digits as 01000024.
        return QStringLiteral("%1").arg(1000000ull + n, 8, 10, QLatin1Char('0'));
    }
}

QString stokKodu(int tedarikci, int sira)
{
    QString kod = ureticiKodu(tedarikci, sira);
    // Separators are dropped and the short code is put in front, so 0 986 000 018 of supplier 0
    // becomes AKS-0986000018 and CY-0100030 becomes CYL-CY0100030. Supplier 0 at serial 4 and
    // supplier 7 at serial 1 both reach n = 39, and only this prefix tells their codes apart.
    kod.remove(QLatin1Char(' ')).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    return QLatin1String(Tedarikciler[size_t(tedarikci)].kisa) + QLatin1Char('-') + kod;
}

// A vehicle maker's number for a part, in that maker's style (fictional numbers).
QString oemNumarasi(int parca, int k, int stil)
{
    // The number depends only on the part and k, so every supplier's product of one part carries
    // the same OEM numbers, whatever order the parts are written in.
    const quint64 h = karistir(quint64(parca) * 4 + quint64(k));
    auto rakam = [h](int i, int n) {
        // Step i takes h shifted right by five bits per step and keeps n decimal digits,
        // zero-padded. So rakam(0, 3) is h mod 1000, and rakam(2, 3) uses h shifted right by 10.
        return QStringLiteral("%1").arg((h >> (i * 5)) % quint64(std::pow(10, n)), n, 10, QLatin1Char('0'));
    };
    // One letter from A to Z, taken from the bits above 50, repeated where a style uses letters.
    const QChar harf = QLatin1Char(char('A' + int((h >> 50) % 26)));
    switch (stil) {
    case 0:
        return QStringLiteral("82 00 ") + rakam(0, 3) + QLatin1Char(' ') + rakam(2, 3);
    case 1:
        return rakam(0, 1) + harf + rakam(1, 1) + QLatin1Char(' ') + rakam(2, 3) + QLatin1Char(' ') + rakam(4, 3) +
               QLatin1Char(' ') + harf + harf;
    case 2:
        return rakam(0, 1) + QLatin1Char(' ') + rakam(1, 3) + QLatin1Char(' ') + rakam(3, 3);
    case 3:
        return rakam(0, 8);
    case 4:
        return rakam(0, 5) + QLatin1Char('-') + rakam(3, 5);
    case 5:
        return rakam(0, 4) + QLatin1Char('.') + rakam(2, 2);
    default:
        return QStringLiteral("A ") + rakam(0, 3) + QLatin1Char(' ') + rakam(2, 3) + QLatin1Char(' ') + rakam(3, 2) +
               QLatin1Char(' ') + rakam(4, 2);
    }
}

QString md5Hex(const QString &parola)
{
    // Returns the MD5 of the UTF-8 bytes as 32 upper-case hex characters, the form the dealer and
    // representative password columns receive here.
    return QString::fromLatin1(QCryptographicHash::hash(parola.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

// The column layout every demo user starts with (the 31 integer keys in table order).
const char *const KolonAnahtarlari =
    "kl_resim,kl_stok_kodu,kl_stok_adi,kl_marka,kl_arac,kl_TedarikciDurum,kl_birim,kl_min_siparisadet,"
    "kl_stok_durumu,kl_bakiye,kl_liste_fiyati,kl_ureticikodu,kl_stoknot,kl_isk1,kl_isk2,kl_isk3,kl_isk4,"
    "kl_isk5,kl_isk6,kl_isk7,kl_net_maliyet,kl_kdv_dahil_net_maliyet,kl_sizin_fiyatiniz,kl_muadil,"
    "kl_tamamlayici,kl_kampanya_fiyati,kl_rafkodu,kl_kampanya,kl_dovizfiat,kl_doviztipi,KL_KOLIADEDI";
// Holds one value per key of KolonAnahtarlari, bound as ?21 + k. All values are ones except the
// zeros for kl_kampanya_fiyati, kl_dovizfiat and kl_doviztipi (indexes 25, 28 and 29). The key
// string and this array must keep the same order and count.
const std::array<int, 31> VarsayilanKolonlar = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 1}};

// ---------------------------------------------------------------------------------------------

class Yazici
{
public:
    // Copies the options and seeds the generator from tohum. The file is held by reference and
    // must outlive the writer.
    Yazici(SqliteFile &file, const DemoSecenekleri &secenek)
        : m_file(file), m_secenek(secenek), m_zar(secenek.tohum), m_bugun(secenek.bugun)
    {
    }

    // The order is required. katalog must come before every step that calls rastgeleUrun, and
    // takipListeleri reads the balances and the ERP order lines of hareketler. Each step's draws
    // also move the generator for all later steps.
    void yaz()
    {
        ayarlar();
        sabitler();
        katalog();
        bayiler();
        temsilciler();
        hareketler();
        sepetler();
        takipListeleri();
    }

private:
    void ayarlar();
    void sabitler();
    void katalog();
    void urunleriYaz();
    void tamamlayicilar();
    void bayiler();
    void temsilciler();
    void hareketler();
    void sepetler();
    void takipListeleri();
    struct RastgeleUrun
    {
        QString kod;
        double liste = 0;
    };
    // Returns a random priced product; with stoktaOlsun, only one with a positive balance.
    RastgeleUrun rastgeleUrun(bool stoktaOlsun = false);

    SqliteFile &m_file;
    DemoSecenekleri m_secenek;
    Zar m_zar;
    QDate m_bugun;
    // Indexed by part number, which is the identity used for MUADILID and the OEM numbers.
    std::vector<Parca> m_parcalar;
    std::vector<std::vector<int>> m_tedarikciParcalari; // per supplier: the part of each of its products
    std::vector<std::vector<std::pair<int, int>>> m_tamamlayiciGruplari; // (supplier, serial) per group
    // Parallel to m_tamamlayiciGruplari: entry g is the vehicle whose make and model name group g.
    std::vector<int> m_modelGruplari;                                    // model of each group
    // The last STOK_ID written; rastgeleUrun draws its start position from 1 to this value.
    qint64 m_urunSayisi = 0;
};

void Yazici::ayarlar()
{
    // Writes the single settings row (AYAR_ID 1). Plain values are literals, while the texts with
    // Turkish letters and the build's version text use numbered placeholders, bound below as
    // ?1-?9.
    Statement s(m_file, R"(INSERT INTO tb_ayarlar (
        AYAR_ID, PRG_BASLIK, PRG_BILGI, VERSIYON, WEBADRESI, teccat_adres,
        ISK1NAME, ISK2NAME, ISK3NAME, ISK4NAME, ISK5NAME, ISK6NAME, ISK7NAME, KMPISKONTOSU, CEPISKNAME,
        SANALPOS_ISACTIVE, SANALPOS_WEB_ADRESYENI, SANALPOS_EXTERNAL, POS_IMAGE, DOVIZ_ISVISIBLE,
        MUADILGELSIN, MUADILVARYOK, MUADIL_AYRIEKRAN, MUADILCOKLUEKLEME, ISMINSIPARIS, ISPLSCHANGE,
        IS_SIPARISLIMIT, SIPARIS_LIMITTUTAR, SIPARIS_LIMITMESAJ, IS_KARGOLIMIT, KARGO_LIMITTUTAR, KARGO_LIMITMESAJ,
        FATURA_KILIT, FATURA_MESAJ, TUM_KILIT, TUM_MESAJ, VADE_UYARI, VADE_ALTLIMIT, VADE_GECMISGUN, VADE_MESAJ,
        ISIRSALIYE, ISSEPETSORGU, ISPRINTCHECK, HDOKUM_ISPASSWORD, ISBAKIYETAKIBI, ISKALEMNOT, PROJE_KODU, IS_PROJE,
        COKLUCARI, vtsunucu_dbase, AKTARIM_TIPI, DEK_SERINO, IS_AKTARIM, EKRAN_KARARTMA,
        VTSUNUCU_ADRES, VTSUNUCU_USER, VTSUNUCU_PASSWORD, IRSALIYE_OZELDIZAYN, YASLANDIRMA, IS_COKLUSUBE,
        PUAN_AKTIF, PUAN_URUN, SIPARIS_DEGISIM, SIPARIS_ISKONTODEGISTIREMESIN, IADE_AKTIF, IADEURL, KDVDAHIL,
        SERINO, SERIOTOGELSIN, MUHASEBEONAY, YASLANDIRMACIKSIN, SIPARIS_UYARISI, YAZIHIZI, WEBOEM,
        BANNER_SURE, BANNER_TEKRAR, ALTBANNER, YAZI_TEKRAR, ISSIPARISBAKIYE, ISKATALOG, KATALOG_NAME,
        RENK1, RENK2, MUSTERIISIM, YURUYENYAZI, FIYATSEKMESI, USTBANNER, SUBE_KODU, DEPO_KODU, SUBE_ADI,
        KARGO_UCRETI, ARAMA_SINIR, KATALOG_SINIR)
      VALUES (1, ?1, ?2, ?3, 'https://www.tevraoto.example/', 'https://katalog.tevraoto.example/',
        'İSK1 %', 'İSK2 %', 'İSK3 %', 'TED %', 'KMP %', 'GRP %', 'CARİ %', 'KMP %', 'CEP %',
        1, 'https://pos.tevraoto.example/', 0, NULL, 1,
        'E', 1, 0, 0, 1, 1,
        1, 500, ?4, 1, 1500, ?5,
        1, ?6, 1, ?7, 1, 1000, 30, ?8,
        0, 1, 0, 0, 1, 1, '', 0,
        1, '', 'S', 'W', 0, 1,
        '', '', '', 0, 0, 1,
        0, 0, 1, 0, 0, '', 0,
        'W', 'E', 'H', 'H', 'E', 50, 0,
        18, 100, 'H', 3, 0, 0, 'Katalog',
        12640511, 14737632, 'E', 'H', 'E', 'H', '0', 0, ?9,
        150, 200, 100))");
    s.bind(1, u("TEVRA OTO B2B Sipariş"))
        .bind(2, u("TEVRA OTO - Destek hattı 0850 000 00 00"))
        .bind(3, QStringLiteral(VELMORA_VERSION_TEXT))
        .bind(4, u("Minimum sipariş tutarı 500 TL'dir."))
        .bind(5, u("1.500 TL altındaki siparişlerde kargo ücreti alıcıya aittir. Devam etmek istiyor musunuz?"))
        .bind(6, u("Hesabınız fatura işlemlerine kapatılmıştır. Lütfen muhasebe ile görüşünüz."))
        .bind(7, u("Hesabınız tüm işlemlere kapatılmıştır. Lütfen bölge temsilcinizle görüşünüz."))
        .bind(8, u(" Lütfen ödemenizi en kısa sürede yapınız."))
        .bind(9, u("İSTANBUL MERKEZ DEPO"))
        .run();
}

void Yazici::sabitler()
{
    // Writes the fixed rows: three branches, four warehouses (0-3, matching the four balance
    // columns of TB_STOKBAKIYE), six shipment types and the tb_robot word pairs. Of the shipment
    // types, the last is inactive and one has PLASIYER_OZEL set. The shipment names must match
    // those given to B0003 in bayiler.
    m_file.exec(u(R"(
        INSERT INTO TB_SUBELER (SUBE_KODU, DEPO_KODU, SUBE_ADI) VALUES
          ('0', 0, 'İSTANBUL MERKEZ DEPO'), ('1', 1, 'ANKARA ŞUBE'), ('2', 2, 'İZMİR ŞUBE');
        INSERT INTO TB_DEPO (DEPO_KODU, DEPO_ADI) VALUES
          (0, 'İSTANBUL MERKEZ'), (1, 'ANKARA'), (2, 'İZMİR'), (3, 'BURSA');
        INSERT INTO TB_SEVKTIPI (SEVK_TIPI, SEVK_ACIKLAMA, SIRA, PLASIYER_OZEL, AKTIF) VALUES
          ('ANLAŞMALI KARGO', 'Anlaşmalı kargo firması ile gönderilir.', 1, 0, 1),
          ('AMBAR', 'Şehirlerarası ambar ile gönderilir; ücret alıcıya aittir.', 2, 0, 1),
          ('KENDİ ARACIMIZ', 'Bölge dağıtım aracı ile teslim edilir.', 3, 0, 1),
          ('MÜŞTERİ TESLİM ALACAK', 'Müşteri depodan teslim alır.', 4, 0, 1),
          ('PLASİYER TESLİM', 'Temsilci tarafından elden teslim edilir.', 5, 1, 1),
          ('HIZLI KARGO', 'Ertesi gün teslim kargo (eski).', 6, 0, 0);
        INSERT INTO tb_robot (d_kelime, y_kelime) VALUES
          ('AMORTISOR', 'AMORTİSÖR'), ('DEBRIYAJ', 'DEBRİYAJ'), ('TRIGER', 'TRİGER'),
          ('RADYATOR', 'RADYATÖR'), ('BALATE', 'BALATA'), ('ALTERNATOR', 'ALTERNATÖR');
    )"));
    // Ids 1 and 2 are the currency codes used by Tedarikci::doviz.
    Statement doviz(m_file, "INSERT INTO TB_DOVIZ (DOVIZ_ID, DOVIZ_ADI, DOVIZ_DEGER) VALUES (?1, ?2, ?3)");
    doviz.bind(1, 1).bind(2, "USD").bind(3, DolarKuru).run();
    doviz.bind(1, 2).bind(2, "EUR").bind(3, EuroKuru).run();

    // Writes the current year and the two years before it, each with a SIRKET name built from the
    // year.
    Statement yil(m_file, "INSERT INTO TB_STOKTABLO (SIRKET, YIL) VALUES (?1, ?2)");
    for (int i = 0; i < 3; ++i) {
        const int y = m_bugun.year() - i;
        yil.bind(1, QStringLiteral("TEVRA%1").arg(y)).bind(2, y).run();
    }

    Statement kosul(
        m_file,
        "INSERT INTO TB_KOSUL (KOSUL_KODU, ACIKLAMA, ISK1, ISK2, ISK3, VADE_GUN) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    Statement iskonto(m_file, "INSERT INTO TB_ISKONTO (KOSUL_KODU, MARKA, ISK4) VALUES (?1, ?2, ?3)");
    Statement grup(m_file, "INSERT INTO TB_GRUPISKONTO (KOSUL_KODU, GRUP_KODU, ISK6) VALUES (?1, ?2, ?3)");
    for (size_t k = 0; k < Kosullar.size(); ++k) {
        const Kosul &ks = Kosullar[k];
        kosul.bind(1, ks.kod)
            .bind(2, u(ks.aciklama))
            .bind(3, ks.isk1)
            .bind(4, ks.isk2)
            .bind(5, ks.isk3)
            .bind(6, ks.vade)
            .run();
        // Every condition gets its base TB_ISKONTO row with an empty brand and its isk4.
        iskonto.bind(1, ks.kod).bind(2, "").bind(3, ks.isk4).run();
        // D's isk4 is 0, so only A, B, C and E get brand and category rows. Condition A (k = 0,
        // isk4 5) gives suppliers 0, 4, ..., 36 an isk4 of 10; condition E (k = 4) starts at
        // supplier 4.
        if (ks.isk4 > 0) {
            // a better supplier discount on every fourth supplier
            for (size_t t = k; t < Tedarikciler.size(); t += 4)
                iskonto.bind(1, ks.kod).bind(2, u(Tedarikciler[t].marka)).bind(3, ks.isk4 + 5).run();
            // category discounts on filters, brakes and, per condition, one more category
            grup.bind(1, ks.kod).bind(2, "FLT").bind(3, 5.0).run();
            grup.bind(1, ks.kod).bind(2, "FRN").bind(3, 3.0).run();
            // The extra category is AnaGruplar[k * 2]: AYD for A, DIR for B, ELK for C and MTR for
            // E.
            grup.bind(1, ks.kod).bind(2, AnaGruplar[k * 2].kod).bind(3, 2.0).run();
        }
    }

    Statement tedarikci(m_file, "INSERT INTO TB_TEDARIKCI (MARKA, KISA_KOD, ACIKLAMA, TEMIN_GUN, DOVIZ_ID) "
                                "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const Tedarikci &t : Tedarikciler)
        tedarikci.bind(1, u(t.marka)).bind(2, t.kisa).bind(3, u(t.aciklama)).bind(4, t.temin).bind(5, t.doviz).run();

    Statement ana(m_file, "INSERT INTO TB_ANAGRUP (GRUP_KODU, ACIKLAMA) VALUES (?1, ?2)");
    for (const AnaGrup &a : AnaGruplar)
        ana.bind(1, a.kod).bind(2, u(a.ad)).run();
    Statement alt(m_file, "INSERT INTO TB_ALTGRUP (KOD, GRUP_KODU, ACIKLAMA) VALUES (?1, ?2, ?3)");
    // GRUP_KODU comes from the main group that the subcategory's ana index points at.
    for (const AltGrup &a : AltGruplar)
        alt.bind(1, a.kod).bind(2, AnaGruplar[size_t(a.ana)].kod).bind(3, u(a.ad)).run();

    Statement arac(m_file, "INSERT INTO TB_ARAC (ARAC_ID, MARKA, MODEL) VALUES (?1, ?2, ?3)");
    // ARAC_ID is the index plus one, matching p.model + 1 in urunleriYaz.
    for (size_t m = 0; m < Modeller.size(); ++m)
        arac.bind(1, qint64(m + 1)).bind(2, u(Modeller[m].marka)).bind(3, u(Modeller[m].model)).run();

    // Runs only with the pictures option: one TB_RESIM row per main group, with id index plus one.
    // The file name is the lower-cased group code plus .jpg, stored upper-cased. A resource that
    // will not open is skipped.
    if (m_secenek.resimler) {
        Statement resim(m_file, "INSERT INTO TB_RESIM (RESIM_ID, DOSYAADI, BILGI) VALUES (?1, ?2, ?3)");
        for (size_t a = 0; a < AnaGruplar.size(); ++a) {
            const QString ad = QString::fromLatin1(AnaGruplar[a].kod).toLower() + QStringLiteral(".jpg");
            QFile dosya(QStringLiteral(":/companydb/resimler/") + ad);
            if (!dosya.open(QIODevice::ReadOnly))
                continue;
            resim.bind(1, qint64(a + 1)).bind(2, ad.toUpper()).bindBlob(3, dosya.readAll()).run();
        }
    }
}

void Yazici::katalog()
{
    // Suppliers serve three main categories each; every category gets about eleven of them.
    std::array<std::vector<int>, AnaGruplar.size()> kategoriTedarikcileri;
    // Supplier t serves categories t % 11, (3t + 1) % 11 and (7t + 5) % 11, each kept once. t = 0
    // gives 0, 1 and 5, while t = 5 gives 5, 5 and 7, so that supplier serves only two categories.
    for (int t = 0; t < int(Tedarikciler.size()); ++t) {
        for (int k : {t % 11, (t * 3 + 1) % 11, (t * 7 + 5) % 11})
            if (std::find(kategoriTedarikcileri[size_t(k)].begin(), kategoriTedarikcileri[size_t(k)].end(), t) ==
                kategoriTedarikcileri[size_t(k)].end())
                kategoriTedarikcileri[size_t(k)].push_back(t);
    }

    // One list per supplier, filled in part order. A product's serial is its position in this list
    // plus one.
    m_tedarikciParcalari.assign(Tedarikciler.size(), {});
    // The target counts products, not parts, and is at least one.
    const qint64 hedef = qMax(1, m_secenek.urunSayisi);
    // A part makes 1.88 products on average (0.45·1 + 0.30·2 + 0.17·3 + 0.08·4), so about half the
    // target in parts is reserved, plus some slack.
    m_parcalar.reserve(size_t(hedef / 2 + 64));
    qint64 uretilen = 0;
    int blok = 0;
    // Each block is one vehicle with a handful of categories. The loop stops as soon as the
    // product count reaches the target, even in the middle of a block.
    while (uretilen < hedef) {
        // One vehicle, a handful of categories for it.
        const int model = m_zar.arasi(0, int(Modeller.size()) - 1);
        int model2 = -1;
        // A second model needs a draw that lands on a different model of the same make. Otherwise
        // model2 stays -1 even when the 35 percent draw succeeded.
        if (m_zar.olasilik(0.35)) {
            // the same part often fits a sister model of the same make
            const int aday = m_zar.arasi(0, int(Modeller.size()) - 1);
            if (aday != model && qstrcmp(Modeller[size_t(aday)].marka, Modeller[size_t(model)].marka) == 0)
                model2 = aday;
        }
        // Draws three to eight distinct subcategories, repeating draws until enough different ones
        // have been found among the 41.
        const int kategoriSayisi = m_zar.arasi(3, 8);
        std::vector<int> altlar;
        while (int(altlar.size()) < kategoriSayisi) {
            const int a = m_zar.arasi(0, int(AltGruplar.size()) - 1);
            if (std::find(altlar.begin(), altlar.end(), a) == altlar.end())
                altlar.push_back(a);
        }
        std::vector<std::pair<int, int>> grup; // complementary group of this block: first product of each part
        for (int a : altlar) {
            if (uretilen >= hedef)
                break;
            const AltGrup &ag = AltGruplar[size_t(a)];
            const int r = m_zar.arasi(1, 100);
            // Suppliers per part: a draw of 1-45 gives one, 46-75 two, 76-92 three and 93-100
            // four.
            int adet = r <= 45 ? 1 : r <= 75 ? 2 : r <= 92 ? 3 : 4;
            // The last part is cut to what is left. With a target of 10 and 9 already written, a
            // draw of 3 makes one product.
            adet = int(qMin<qint64>(adet, hedef - uretilen));
            Parca p;
            p.alt = quint8(a);
            p.model = quint8(model);
            p.model2 = qint8(model2);
            // Position 1 draws ÖN or ARKA and position 2 draws SAĞ or SOL, both as indexes into
            // Konumlar.
            p.konum = ag.konum == 0 ? 0 : quint8(ag.konum == 1 ? m_zar.arasi(1, 2) : m_zar.arasi(3, 4));
            p.adet = quint8(adet);
            p.fiyat = float(m_zar.ondalik(ag.fiyatEnAz, ag.fiyatEnCok));
            const int parca = int(m_parcalar.size());
            m_parcalar.push_back(p);
            // distinct suppliers of the category
            const std::vector<int> &adaylar = kategoriTedarikcileri[size_t(ag.ana)];
            std::vector<int> secilen;
            while (int(secilen.size()) < adet) {
                const int t = adaylar[size_t(m_zar.arasi(0, int(adaylar.size()) - 1))];
                if (std::find(secilen.begin(), secilen.end(), t) == secilen.end())
                    secilen.push_back(t);
            }
            for (size_t i = 0; i < secilen.size(); ++i) {
                std::vector<int> &liste = m_tedarikciParcalari[size_t(secilen[i])];
                liste.push_back(parca);
                // liste.size() after the push is the product's serial for that supplier, the same
                // n + 1 that urunleriYaz passes to stokKodu. The pair therefore names the stock
                // code before it is written.
                if (i == 0)
                    grup.emplace_back(secilen[i], int(liste.size()));
            }
            uretilen += adet;
        }
        // Only blocks 3, 15, 27 and so on with at least two parts become complementary groups,
        // each cut to four members.
        if (blok % 12 == 3 && grup.size() >= 2) {
            if (grup.size() > 4)
                grup.resize(4);
            m_tamamlayiciGruplari.push_back(grup);
            m_modelGruplari.push_back(model);
        }
        ++blok;
    }
    // Products are written only after all parts are drawn, because the complete supplier lists
    // decide the STOK_ID order.
    urunleriYaz();
    tamamlayicilar();
}

void Yazici::urunleriYaz()
{
    // KDV_ORANI is fixed at 20. ?34 carries the joined OEM numbers only into ARAMA_METIN, and ?35
    // is ARAC_MARKA. ARAMA_KOD is the stock code folded by trfold, with ı turned to i and spaces,
    // dots and dashes removed. ARAMA_METIN applies the same steps to the code, manufacturer code,
    // OEM numbers and name joined by |.
    Statement urun(m_file, R"(INSERT INTO TB_STOKSABIT (
        STOK_ID, STOK_KODU, STOK_ADI, URETICI_KODU, MARKA, GRUP_KODU, KOD_1, KOD_2, ACIKLAMA, ACIKLAMA1, ACIKLAMA2,
        OLCU_BR1, BR1_PAYDA, BR2_PAYDA, SATIS_FIAT1, DOVIZ_ID, DOV_FIAT, ALIS_FIAT1, KDV_ORANI, MUADILID,
        ONCEKI_KOD, RAF_KODU, KRITIK_MIKTAR, TEDARIK_DURUMU, TEDARIKCI_STOK, ISKONTO_KISIT, UYARI, YENI, WEB_GOSTER,
        RESIM_ID, STOKPUAN, STOKPUANDEGER, RENK1, RENK2, ARAC_MARKA, ARAMA_KOD, ARAMA_METIN)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, 20, ?19,
        ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?35,
        replace(replace(replace(replace(trfold(?2), 'ı', 'i'), ' ', ''), '.', ''), '-', ''),
        replace(replace(replace(replace(trfold(?2 || '|' || ?4 || '|' || ?34 || '|' || ?3), 'ı', 'i'), ' ', ''), '.', ''),
                '-', ''))
    )");
    Statement bakiye(m_file, "INSERT INTO TB_STOKBAKIYE (STOK_ID, BAKIYE0, BAKIYE1, BAKIYE2, BAKIYE3, GIRIS_MIK, "
                             "CIKIS_MIK) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    Statement arac(m_file, "INSERT INTO TB_STOKARAC (STOK_ID, ARAC_ID) VALUES (?1, ?2)");
    // With INSERT OR IGNORE, a row that breaks a constraint of TB_STOKOEM is skipped instead of
    // stopping the write.
    Statement oem(m_file, "INSERT OR IGNORE INTO TB_STOKOEM (STOK_ID, OEM_NO, ARAC_MARKA) VALUES (?1, ?2, ?3)");
    Statement kampanya(m_file, "INSERT INTO TB_KAMPANYA (STOK_ID, KMP_TIPI, KMP_ORAN, KMP_FIAT, BASLANGIC, BITIS, "
                               "ACIKLAMA) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    Statement not_(m_file, "INSERT INTO TBLSTOKBIL (STOK_KODU, BILGI) VALUES (?1, ?2)");
    // Writes open purchase-order lines (GCKOD G, FTIRSIP 7) for products that are out of stock and
    // on the way. ?3 fills both quantity columns, and ?6 fills both the description and the
    // account.
    Statement satinAlma(m_file, R"(INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD,
        STHAR_TARIH, STHAR_NF, STHAR_BF, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_HTUR, FIRMA_DOVTUT,
        FIRMA_DOVMAL, KKMALF, L_YEDEK9, SUBE_KODU, DEPO_KODU)
      VALUES (?1, ?2, ?3, ?3, 'G', ?4, ?5, ?5, '7', ?6, ?6, 'H', 0, 0, 0, 0, 0, 0))");

    // Suppliers in the order of their short codes: stock codes then grow with STOK_ID.
    std::vector<int> sira(Tedarikciler.size());
    for (size_t i = 0; i < sira.size(); ++i)
        sira[i] = int(i);
    // Sorts the three-letter short codes with qstrcmp. STOK_ID is handed out in this order and the
    // stock codes grow with the serial within a supplier, so ordering by STOK_ID and by STOK_KODU
    // agree.
    std::sort(sira.begin(), sira.end(),
              [](int a, int b) { return qstrcmp(Tedarikciler[size_t(a)].kisa, Tedarikciler[size_t(b)].kisa) < 0; });

    qint64 id = 0;
    for (int t : sira) {
        const Tedarikci &td = Tedarikciler[size_t(t)];
        const QString marka = u(td.marka);
        const std::vector<int> &parcalar = m_tedarikciParcalari[size_t(t)];
        for (size_t n = 0; n < parcalar.size(); ++n) {
            ++id;
            const int parcaNo = parcalar[n];
            const Parca &p = m_parcalar[size_t(parcaNo)];
            const AltGrup &ag = AltGruplar[p.alt];
            const Model &md = Modeller[p.model];
            // n + 1 is the serial that katalog recorded for this product, so the code matches the
            // one tamamlayicilar writes.
            const QString kod = stokKodu(t, int(n + 1));

            // The name is built from the subcategory, position, make, model and second model.
            // FRN01 at the front on a DUSTER that also fits a LOGAN gives FREN BALATASI ÖN DACIA
            // DUSTER / LOGAN.
            QString ad = u(ag.urun);
            if (p.konum)
                ad += QLatin1Char(' ') + u(Konumlar[p.konum]);
            ad += QLatin1Char(' ') + u(md.marka) + QLatin1Char(' ') + u(md.model);
            if (p.model2 >= 0)
                ad += QStringLiteral(" / ") + u(Modeller[size_t(p.model2)].model);

            // price: the part's base, the supplier's level and a little spread of its own
            double fiyat = kurus(double(p.fiyat) * td.carpan * m_zar.ondalik(0.92, 1.08));
            // A base price of 1000 at level 1.15 with a spread of 1.00 gives 1150.00. About one
            // product in 200 then has its price cleared; rastgeleUrun asks for LISTE_FIAT > 0.
            const bool fiyatsiz = m_zar.olasilik(0.005);
            if (fiyatsiz)
                fiyat = 0;
            double dovFiat = 0;
            double satisFiat = fiyat;
            // Currency suppliers keep SATIS_FIAT1 at 0 and store the price in their own currency,
            // and tlFiat converts it back. 1150 TL from a EUR supplier becomes 32.76 EUR and then
            // 1149.88 TL.
            if (td.doviz > 0) {
                dovFiat = kurus(fiyat / (td.doviz == 1 ? DolarKuru : EuroKuru));
                satisFiat = 0;
            }
            const double tlFiat = td.doviz == 0 ? satisFiat : kurus(dovFiat * (td.doviz == 1 ? DolarKuru : EuroKuru));

            const int minSiparis = ag.minSiparis;
            // The critical quantity is 2-5 order units: a unit of 2 and a draw of 3 give 6.
            const double kritik = double(minSiparis * m_zar.arasi(2, 5));
            // main warehouse: 62 in stock, 10 critical, 28 empty in a hundred
            const int durum = m_zar.arasi(1, 100);
            // Main warehouse: draws 1-62 lie above critical by 1-60 units, draws 63-72 lie between
            // 1 and the critical quantity, and the rest stay at 0.
            double b0 = 0;
            QString tedarik;
            if (durum <= 62)
                b0 = kritik + m_zar.arasi(1, 60) * minSiparis;
            else if (durum <= 72)
                b0 = m_zar.arasi(1, int(kritik));
            // Supply state: 1-30 YOL, 31-40 MAL (SU when malKabulYok is set), 41-60 SU, 61-70 ARA,
            // otherwise empty. malKabulYok changes only the text, so it does not move any later
            // draw.
            const int neden = m_zar.arasi(1, 100);
            if (neden <= 30)
                tedarik = QStringLiteral("YOL");
            else if (neden <= 40)
                tedarik = m_secenek.malKabulYok ? QStringLiteral("SU") : QStringLiteral("MAL");
            else if (neden <= 60)
                tedarik = QStringLiteral("SU");
            else if (neden <= 70)
                tedarik = QStringLiteral("ARA");
            // With the given chance a branch holds 1-40 order units, otherwise nothing. Branches
            // 1-3 use chances of 45, 40 and 25 percent.
            auto sube = [&](double oran) {
                return m_zar.olasilik(oran) ? double(m_zar.arasi(1, 40) * minSiparis) : 0.0;
            };
            const double b1 = sube(0.45), b2 = sube(0.40), b3 = sube(0.25);

            const double tedarikciStok = m_zar.olasilik(0.5) ? double(m_zar.arasi(5, 500)) : 0.0;
            const int kisitSecim = m_zar.arasi(1, 10);
            // Discount limit: 0 for 70 percent of products, then 5, 10 and 15 for 10 percent each.
            const int kisit = kisitSecim <= 7 ? 0 : kisitSecim == 8 ? 5 : kisitSecim == 9 ? 10 : 15;
            const QString uyari = m_zar.olasilik(0.01) ? u(Uyarilar[m_zar.arasi(0, 2)]) : QString();
            const bool yeni = m_zar.olasilik(0.04);
            const bool gizli = m_zar.olasilik(0.01);
            // With pictures off, && skips the 30 percent draw, so every later draw differs from a
            // run with pictures on. With pictures on, the id is the main group's picture.
            const int resim = m_secenek.resimler && m_zar.olasilik(0.30) ? ag.ana + 1 : 0;
            const int puan = m_zar.arasi(0, 20);
            const int renk = m_zar.arasi(1, 100);
            // About one product in 33 gets a former code. For example, id 5 gives 5 × 13 + 7 = 72,
            // written as ESK-0000072.
            const QString onceki =
                m_zar.olasilik(0.03) ? QStringLiteral("ESK-%1").arg(id * 13 + 7, 7, 10, QLatin1Char('0')) : QString();
            const char *kalite = td.carpan >= 1.1 ? "ORJ" : td.carpan >= 0.9 ? "OES" : "YAN";
            const QString yillar = QStringLiteral("%1-%2").arg(md.ilkYil).arg(md.sonYil);
            // The rack code is the main group's letter (A for the first group), a two-digit number
            // 01-40 and a digit 1-6, for example F-07-3.
            const QString raf = QStringLiteral("%1-%2-%3")
                                    .arg(QLatin1Char(char('A' + ag.ana)))
                                    .arg(m_zar.arasi(1, 40), 2, 10, QLatin1Char('0'))
                                    .arg(m_zar.arasi(1, 6));

            // the makes of the vehicles it fits, as the lists show them (both models are of one make)
            const QString aracMarkasi = u(md.marka);
            QStringList oemler;
            // One or two OEM numbers are chosen from the part number alone. A duplicate between k
            // = 0 and k = 1 is dropped, and all makers of the part get the same list.
            const int oemSayisi = 1 + int(karistir(quint64(parcaNo)) % 2);
            for (int k = 0; k < oemSayisi; ++k) {
                const QString numara = oemNumarasi(parcaNo, k, md.oemStil);
                if (!oemler.contains(numara))
                    oemler << numara;
            }
            // MUADILID links the products of a part that has more than one maker. ALIS_FIAT1 is
            // 55-70 percent of the TL price, and WEB_GOSTER is H for about one product in a
            // hundred. RENK1 is set for draws 1-2 of 100 and RENK2 for draw 3. STOKPUANDEGER is
            // half of the 0-20 points.
            urun.bind(1, id)
                .bind(2, kod)
                .bind(3, ad)
                .bind(4, ureticiKodu(t, int(n + 1)))
                .bind(5, marka)
                .bind(6, AnaGruplar[size_t(ag.ana)].kod)
                .bind(7, ag.kod)
                .bind(8, kalite)
                .bind(9, u(Konumlar[p.konum]))
                .bind(10, u(md.motor))
                .bind(11, yillar)
                .bind(12, ag.birim)
                .bind(13, minSiparis)
                .bind(14, ag.koli)
                .bind(15, satisFiat)
                .bind(16, td.doviz)
                .bind(17, dovFiat)
                .bind(18, kurus(tlFiat * m_zar.ondalik(0.55, 0.70)))
                .bind(19, p.adet > 1 ? qint64(parcaNo + 1) : qint64(0))
                .bind(20, onceki)
                .bind(21, raf)
                .bind(22, kritik)
                .bind(23, tedarik)
                .bind(24, tedarikciStok)
                .bind(25, kisit)
                .bind(26, uyari)
                .bind(27, yeni ? "E" : "H")
                .bind(28, gizli ? "H" : "E")
                .bind(29, resim)
                .bind(30, puan)
                .bind(31, puan * 0.5)
                .bind(32, renk <= 2 ? 1 : 0)
                .bind(33, renk == 3 ? 1 : 0)
                .bind(34, oemler.join(QLatin1Char('|')))
                .bind(35, aracMarkasi)
                .run();
            bakiye.bind(1, id)
                .bind(2, b0)
                .bind(3, b1)
                .bind(4, b2)
                .bind(5, b3)
                .bind(6, double(m_zar.arasi(0, 120)))
                .bind(7, double(m_zar.arasi(0, 150)))
                .run();
            // Each vehicle the part fits gets a TB_STOKARAC row, using the model index plus one.
            arac.bind(1, id).bind(2, qint64(p.model) + 1).run();
            if (p.model2 >= 0)
                arac.bind(1, id).bind(2, qint64(p.model2) + 1).run();
            // The OEM rows carry the first model's make as ARAC_MARKA.
            for (const QString &numara : std::as_const(oemler))
                oem.bind(1, id).bind(2, numara).bind(3, u(md.marka)).run();

            // Campaigns need a TL price and a draw of 1-38 out of 1000. Draws 1-30 started up to
            // 30 days ago and end 15-60 days ahead. Draws 31-35 start in 10 days and end in 40,
            // and 36-38 ran from 60 to 10 days ago.
            const int kmp = m_zar.arasi(1, 1000);
            if (tlFiat > 0 && kmp <= 38) {
                // running campaigns; a few that ended and a few still to come
                QDate bas = m_bugun.addDays(-m_zar.arasi(1, 30));
                QDate bit = m_bugun.addDays(m_zar.arasi(15, 60));
                if (kmp > 35) {
                    bas = m_bugun.addDays(-60);
                    bit = m_bugun.addDays(-10);
                } else if (kmp > 30) {
                    bas = m_bugun.addDays(10);
                    bit = m_bugun.addDays(40);
                }
                // Even draws make type 2 with a rate of 10-25 percent in steps of 5. Odd draws
                // make type 1 with a fixed price of 62-80 percent of the TL price. The dates and
                // text are bound after either branch.
                if (kmp % 2 == 0)
                    kampanya.bind(1, id).bind(2, 2).bind(3, double(m_zar.arasi(2, 5) * 5)).bind(4, 0.0);
                else
                    kampanya.bind(1, id).bind(2, 1).bind(3, 0.0).bind(4, kurus(tlFiat * m_zar.ondalik(0.62, 0.80)));
                kampanya.bind(5, tarih(bas)).bind(6, tarih(bit)).bind(7, u("Dönem kampanyası")).run();
            }
            // About one product in twenty gets a note, keyed by stock code rather than by id.
            if (m_zar.olasilik(0.05))
                not_.bind(1, kod).bind(2, u(Notlar[m_zar.arasi(0, int(Notlar.size()) - 1)])).run();
            // Only products that are empty and marked YOL get a purchase line. It has 2-20 order
            // units, a date up to 20 days back, 60 percent of the TL price and the supplier's name
            // as account. Its document number is SAT plus 100000 + id, for example SAT100005.
            if (b0 <= 0 && tedarik == QLatin1String("YOL")) {
                satinAlma.bind(1, kod)
                    .bind(2, QStringLiteral("SAT%1").arg(100000 + id))
                    .bind(3, double(m_zar.arasi(2, 20) * minSiparis))
                    .bind(4, tarih(m_bugun.addDays(-m_zar.arasi(1, 20))))
                    .bind(5, kurus(tlFiat * 0.6))
                    .bind(6, marka)
                    .run();
            }
        }
    }
    // Products are numbered 1 to id without gaps, the range rastgeleUrun draws from.
    m_urunSayisi = id;
}

void Yazici::tamamlayicilar()
{
    Statement grup(m_file, "INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (?1, ?2)");
    Statement detay(m_file, "INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (?1, ?2)");
    // A group's id is its position plus one, and its name is the make, the model and a numbered
    // suffix. Members are rebuilt from (supplier, serial) with stokKodu, which gives exactly the
    // codes urunleriYaz wrote.
    for (size_t g = 0; g < m_tamamlayiciGruplari.size(); ++g) {
        const Model &md = Modeller[size_t(m_modelGruplari[g])];
        grup.bind(1, qint64(g + 1))
            .bind(2, u(md.marka) + QLatin1Char(' ') + u(md.model) + u(" BAKIM SETİ %1").arg(g + 1))
            .run();
        for (const auto &[tedarikci, sira] : m_tamamlayiciGruplari[g])
            detay.bind(1, qint64(g + 1)).bind(2, stokKodu(tedarikci, sira)).run();
    }
}

Yazici::RastgeleUrun Yazici::rastgeleUrun(bool stoktaOlsun)
{
    // a priced product on sale from a random place of the catalogue (by rowid: no index needed yet)
    Statement s(m_file, "SELECT STOK_KODU, LISTE_FIAT FROM VW_LISTE WHERE STOK_ID >= ?1 AND LISTE_FIAT > 0 "
                        "AND WEB_GOSTER = 'E' AND (?2 = 0 OR STOK_BAKIYE > 0) ORDER BY STOK_ID LIMIT 1");
    // Makes up to 50 tries. Each try jumps to a random STOK_ID and takes the first qualifying
    // product at or after it. A start beyond the last qualifying product finds nothing, so the
    // next try starts elsewhere; fifty misses throw.
    for (int deneme = 0; deneme < 50; ++deneme) {
        s.bind(1, qint64(m_zar.arasi(1, int(qMax<qint64>(1, m_urunSayisi))))).bind(2, stoktaOlsun ? 1 : 0);
        if (s.next()) {
            RastgeleUrun urun{s.text(0), s.real(1)};
            // The statement is reset after a hit as well as after a miss, so it can be bound again
            // on the next try or call.
            s.reset();
            return urun;
        }
        s.reset();
    }
    throw db::Error(db::Error::Kind::General, QStringLiteral("demo data: no priced product"));
}

void Yazici::bayiler()
{
    // The 31 column keys and the placeholders ?21-?51 are spliced into the text, so the loop below
    // binds the column layout as 21 + k. CARICARPAN is the literal 1.
    Statement cari(m_file, (QStringLiteral(R"(INSERT INTO TB_CARISABIT (
        cari_kod, cari_isim, adres1, il, ilce, tel1, email, cari_durumu, AYNICARI, IS_KARGOLIMIT, KOSUL_KODU,
        PLASIYER_KODU, CARICARPAN, EK_ISKONTO, ODEME_TIPI, B2B_AKTIF, IADEYETKI, sifre1, sifre2, kl_baslik, kl_carpan, %1)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, 1, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, %2))")
                                .arg(QLatin1String(KolonAnahtarlari))
                                .arg(QStringLiteral("?21,?22,?23,?24,?25,?26,?27,?28,?29,?30,?31,?32,?33,?34,?35,?36,"
                                                    "?37,?38,?39,?40,?41,?42,?43,?44,?45,?46,?47,?48,?49,?50,?51")))
                               .toUtf8()
                               .constData());
    // Computes the hashes of the demo passwords. Dealer 3 gets the first-login one as sifre1,
    // dealers 1-10 also get the second-terminal one as sifre2, and the rest get NULL.
    const QString demoParola = md5Hex(QLatin1String(demo::Parola));
    const QString ikinciParola = md5Hex(QLatin1String(demo::IkinciTerminalParolasi));
    const QString ilkParola = md5Hex(QLatin1String(demo::IlkParola));
    for (int i = 0; i < int(Bayiler.size()); ++i) {
        const Bayi &b = Bayiler[size_t(i)];
        const QString kod = QStringLiteral("B%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        const int no = i + 1;
        // cari_durumu is B for dealer 5, C for dealer 6 and empty for all others.
        QString durum;
        if (no == 5)
            durum = QStringLiteral("B");
        else if (no == 6)
            durum = QStringLiteral("C");
        // Dealers 1 and 2 share one AYNICARI value; the others have none.
        const QString ayniCari = no <= 2 ? QStringLiteral("OZKAN") : QString();
        // The cargo limit is set for dealers 4, 7, 10, ..., 28; dealer 1 is left out.
        const bool kargoLimiti = no % 3 == 1 && no != 1;
        // Condition by position: B0001 gets A, B0002 gets B, up to B0005 with E, and B0006 starts
        // again at A.
        const char *kosul = Kosullar[size_t(i % int(Kosullar.size()))].kod;
        // Representative P01 serves dealers 1-6, P02 serves 7-12, and so on up to P05 for 25-30.
        const QString plasiyer = QStringLiteral("P%1").arg(i / 6 + 1, 2, 10, QLatin1Char('0'));
        // The extra discount is 2 for dealers 7, 14, 21 and 28, and 5 for dealers 11 and 22.
        const double ekIskonto = no % 7 == 0 ? 2.0 : no % 11 == 0 ? 5.0 : 0.0;
        // Payment is P for dealer 9 and for every D-condition dealer (4, 9, 14, 19, 24, 29), and V
        // otherwise.
        const char *odeme = no == 9 || qstrcmp(kosul, "D") == 0 ? "P" : "V";
        // B2B_AKTIF is 0 only for dealer 30, and IADEYETKI is E for every fourth dealer.
        cari.bind(1, kod)
            .bind(2, u(b.isim))
            .bind(3, u("%1 SANAYİ SİTESİ %2. BLOK NO:%3").arg(u(b.ilce)).arg(no % 9 + 1).arg(no * 3 + 2))
            .bind(4, u(b.il))
            .bind(5, u(b.ilce))
            .bind(6, QStringLiteral("0%1 %2 %3 %4")
                         .arg(212 + (no * 37) % 300)
                         .arg(300 + no * 11)
                         .arg(10 + no, 2, 10, QLatin1Char('0'))
                         .arg(40 + no, 2, 10, QLatin1Char('0')))
            .bind(7, QStringLiteral("bayi%1@ornek.example").arg(no, 2, 10, QLatin1Char('0')))
            .bind(8, durum)
            .bind(9, ayniCari)
            .bind(10, kargoLimiti ? 1 : 0)
            .bind(11, kosul)
            .bind(12, plasiyer)
            .bind(13, ekIskonto)
            .bind(14, odeme)
            .bind(15, no == 30 ? 0 : 1)
            .bind(16, no % 4 == 0 ? "E" : "H")
            .bind(17, no == 3 ? ilkParola : demoParola);
        if (no <= 10)
            cari.bind(18, ikinciParola);
        else
            cari.bindNull(18);
        // kl_carpan is 1.35 for odd-numbered dealers and 1.25 for even ones.
        cari.bind(19, u("SATIŞ FİYATI")).bind(20, no % 2 ? 1.35 : 1.25);
        // Column k goes to placeholder 21 + k; k = 9 is kl_bakiye.
        for (int k = 0; k < int(VarsayilanKolonlar.size()); ++k) {
            int deger = VarsayilanKolonlar[size_t(k)];
            if (no == 11 && k == 9)
                deger = 2; // the distributor withholds the balance column from this dealer
            cari.bind(21 + k, deger);
        }
        cari.run();
    }

    // Writes per-terminal rights for four dealers. B0013 has one row for terminal 1 and a second
    // row, with only the keys, for terminal 0.
    m_file.exec(R"(
        INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO, SIPARIS_GECME, HAREKET_GORME) VALUES ('B0004', 0, 0, 0);
        INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO, ARAMA_YAPSIN, MIKTAR_GOSTERME) VALUES ('B0007', 2, 0, 1);
        INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO, RESIM_GOSTER, MUADIL_GOSTER, POS_KULLANIM, YASLANDIRMA_GORME)
          VALUES ('B0011', 0, 0, 0, 0, 0);
        INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO, ENCOKSATAN_GORME, REPXPERT_GORME, BEKLEMEVRAK_GORME)
          VALUES ('B0013', 1, 0, 0, 0);
        INSERT INTO TB_CARIYETKI (CARI_KOD, TERMINAL_NO) VALUES ('B0013', 0);
    )");
    // These shipment names must equal the SEVK_TIPI values written in sabitler.
    m_file.exec(u(R"(
        INSERT INTO TB_CARISEVKTIPI (CARI_KOD, SEVK_TIPI) VALUES
          ('B0003', 'ANLAŞMALI KARGO'), ('B0003', 'MÜŞTERİ TESLİM ALACAK'), ('B0003', 'PLASİYER TESLİM');
    )"));
}

void Yazici::temsilciler()
{
    Statement kayit(m_file, "INSERT INTO TB_PLSKAYIT (KOD, ACIKLAMA, CEPTEL, EMAIL) VALUES (?1, ?2, ?3, ?4)");
    // The placeholders jump from ?14 to ?21 so that the column layout binds as 21 + k, as in
    // bayiler. kl_carpan is the literal 1.
    Statement pls(m_file, (QStringLiteral(R"(INSERT INTO tb_plasiyer (
        plasiyer_giris_kodu, plasiyer_kodu, plasiyer_adi, sifre, kullanici_tipi, netsis_adi, plskisit,
        isk_isactive, iskkisit_isactive, siparis_message, pos_message, isozelfiyat, iadeyetki, kl_baslik, kl_carpan, %1)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, 1, %2))")
                               .arg(QLatin1String(KolonAnahtarlari))
                               .arg(QStringLiteral("?21,?22,?23,?24,?25,?26,?27,?28,?29,?30,?31,?32,?33,?34,?35,?36,"
                                                   "?37,?38,?39,?40,?41,?42,?43,?44,?45,?46,?47,?48,?49,?50,?51")))
                              .toUtf8()
                              .constData());
    const QString parola = md5Hex(QLatin1String(demo::Parola));
    for (size_t i = 0; i < Temsilciler.size(); ++i) {
        const Temsilci &t = Temsilciler[i];
        kayit.bind(1, t.kod).bind(2, u(t.ad)).bind(3, t.tel).bind(4, t.eposta).run();
        // The last entry is head office: it logs in as demo::MerkezKullanicisi with user type 2,
        // no plskisit text and both message flags and the return right. The others log in with
        // their own code as type 1, with a plskisit condition on their PLASIYER_KODU.
        const bool merkez = i == Temsilciler.size() - 1;
        const QString kod = QLatin1String(t.kod);
        // Discount flags: isk_isactive for P01, P02 and head office, iskkisit_isactive for P02
        // only, and isozelfiyat for P01 and head office.
        pls.bind(1, merkez ? QLatin1String(demo::MerkezKullanicisi) : kod)
            .bind(2, kod)
            .bind(3, u(t.ad))
            .bind(4, parola)
            .bind(5, merkez ? 2 : 1)
            .bind(6, merkez ? QStringLiteral("MERKEZ") : QStringLiteral("TEMSILCI%1").arg(i + 1))
            .bind(7, merkez ? QString() : QStringLiteral("AND PLASIYER_KODU='%1'").arg(kod))
            .bind(8, i <= 1 || merkez ? 1 : 0)
            .bind(9, i == 1 ? 1 : 0)
            .bind(10, merkez ? 1 : 0)
            .bind(11, merkez ? 1 : 0)
            .bind(12, i == 0 || merkez ? 1 : 0)
            .bind(13, merkez ? "E" : "H")
            .bind(14, u("SATIŞ FİYATI"));
        for (int k = 0; k < int(VarsayilanKolonlar.size()); ++k)
            pls.bind(21 + k, VarsayilanKolonlar[size_t(k)]);
        pls.run();
    }
}

void Yazici::hareketler()
{
    // Sales of the last two years (purchase icons of the search) and open ERP customer orders
    // (order balances).
    Statement satis(m_file, R"(INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCKOD, STHAR_TARIH, STHAR_NF,
        STHAR_BF, STHAR_KDV, STHAR_FTIRSIP, STHAR_HTUR, STHAR_BGTIP, STHAR_CARIKOD, PLASIYER_KODU, SUBE_KODU, SIRA)
      VALUES (?1, ?2, ?3, 'C', ?4, ?5, ?6, 20, '1', 'J', 'F', ?7, ?8, 0, ?9))");
    Statement siparisBasi(m_file, "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, SUBE_KODU, "
                                  "GENELTOPLAM) VALUES (?1, '6', ?2, ?3, 2, 0, ?4)");
    Statement siparisSatiri(m_file, R"(INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_GCMIK, STHAR_GCMIK2, STHAR_GCKOD,
        STHAR_TARIH, STHAR_NF, STHAR_BF, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_HTUR, FIRMA_DOVTUT,
        FIRMA_DOVMAL, KKMALF, L_YEDEK9, SUBE_KODU, DEPO_KODU, VADE_TARIHI, KOSULKODU)
      VALUES (?1, ?2, ?3, ?3, 'C', ?4, ?5, ?6, '6', ?7, ?7, 'H', ?8, 0, 0, 0, 0, 0, ?9, ?10))");
    // Document numbers continue across all dealers, so each one is unique: F00001001 onward for
    // sales and S00005001 onward for orders.
    int fisNo = 1000;
    int siparisNo = 5000;
    for (int i = 0; i < int(Bayiler.size()); ++i) {
        const int no = i + 1;
        const QString cari = QStringLiteral("B%1").arg(no, 4, 10, QLatin1Char('0'));
        const QString plasiyer = QStringLiteral("P%1").arg(i / 6 + 1, 2, 10, QLatin1Char('0'));
        const Kosul &kosul = Kosullar[size_t(i % int(Kosullar.size()))];
        // The net factor comes from the condition's first two discounts. Condition A gives 0.90 ×
        // 0.95 = 0.855, so a list price of 200 sells at 171.00.
        const double iskonto = (1 - kosul.isk1 / 100) * (1 - kosul.isk2 / 100);

        // Writes sixty sales per dealer. Each is a random priced product that is shown, dated up
        // to 720 days back, for 1-6 pieces, numbered 1-60 in SIRA.
        for (int s = 0; s < 60; ++s) {
            const auto [kod, liste] = rastgeleUrun();
            const QDate gun = m_bugun.addDays(-m_zar.arasi(0, 720));
            satis.bind(1, kod)
                .bind(2, QStringLiteral("F%1").arg(++fisNo, 8, 10, QLatin1Char('0')))
                .bind(3, double(m_zar.arasi(1, 6)))
                .bind(4, tarih(gun))
                .bind(5, kurus(liste * iskonto))
                .bind(6, liste)
                .bind(7, cari)
                .bind(8, plasiyer)
                .bind(9, s + 1)
                .run();
        }

        // Writes two open ERP orders per dealer, 3-200 days old, each with 2-4 lines.
        for (int o = 0; o < 2; ++o) {
            const QString fis = QStringLiteral("S%1").arg(++siparisNo, 8, 10, QLatin1Char('0'));
            const QDate gun = m_bugun.addDays(-m_zar.arasi(3, 200));
            double toplam = 0;
            const int satir = m_zar.arasi(2, 4);
            for (int l = 0; l < satir; ++l) {
                const auto [kod, liste] = rastgeleUrun();
                const double miktar = double(m_zar.arasi(2, 12));
                // FIRMA_DOVTUT holds the delivered quantity: none for the first line, and 0 to
                // quantity minus one for the others. Every line therefore keeps an open quantity
                // for takipListeleri.
                const double teslim = l == 0 ? 0.0 : double(m_zar.arasi(0, int(miktar) - 1));
                const double net = kurus(liste * iskonto);
                toplam += net * miktar;
                siparisSatiri.bind(1, kod)
                    .bind(2, fis)
                    .bind(3, miktar)
                    .bind(4, tarih(gun))
                    .bind(5, net)
                    .bind(6, liste)
                    .bind(7, cari)
                    .bind(8, teslim)
                    .bind(9, tarih(gun.addDays(kosul.vade)))
                    .bind(10, kosul.kod)
                    .run();
            }
            // The header is written after its lines, with the net total raised by 20 percent.
            siparisBasi.bind(1, fis).bind(2, cari).bind(3, tarih(gun)).bind(4, kurus(toplam * 1.2)).run();
        }

        // The account movements are the accounts' own (demoFinansVerisiYaz); the draws the ones
        // written here once took are still taken, so that the data after them stays as it was.
        for (int a = 12; a >= 1; --a) {
            (void)m_zar.arasi(0, 5);
            (void)m_zar.ondalik(8000, 45000);
        }
    }
}

void Yazici::sepetler()
{
    // A product drawn twice for the same customer stays one row (the basket's unique key).
    Statement sepet(m_file, R"(INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu,
        terminal_no, cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay, kayit_zamani)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) ON CONFLICT (cari_kodu, stok_kodu) DO NOTHING)");
    // Writes one basket line: a random in-stock product, 1-5 pieces, dated within the last five
    // days between 08:00 and 18:59. kayit_id is the representative's code for representative lines
    // and the dealer's code otherwise.
    auto satir = [&](const QString &cari, bool plasiyer, const QString &plasiyerKodu, int terminal, double cep,
                     double ozel, int onay) {
        const QString kod = rastgeleUrun(true).kod;
        sepet.bind(1, cari)
            .bind(2, kod)
            .bind(3, double(m_zar.arasi(1, 5)))
            .bind(4, plasiyer ? "E" : "H")
            .bind(5, plasiyerKodu)
            .bind(6, terminal)
            .bind(7, cep)
            .bind(8, plasiyer ? plasiyerKodu : cari)
            .bind(9, QString())
            .bind(10, ozel)
            .bind(11, onay)
            .bind(12, tarihSaat(m_bugun.addDays(-m_zar.arasi(0, 5)), m_zar.arasi(8, 18), m_zar.arasi(0, 59)))
            .run();
    };

    // Lines that the creation turns into the demo orders (see demoSiparisleriniDuzenle).
    for (int o = 0; o < 14; ++o) {
        // Covers dealers B0001, B0003, ..., B0027, each on its own terminal DemoSiparisTerminali +
        // o, with 2-5 lines. A repeated product leaves that dealer with fewer lines.
        const QString cari = QStringLiteral("B%1").arg(o * 2 + 1, 4, 10, QLatin1Char('0'));
        const int satirlar = m_zar.arasi(2, 5);
        for (int l = 0; l < satirlar; ++l)
            satir(cari, false, QString(), DemoSiparisTerminali + o, 0, 0, 1);
    }

    // Open baskets: B0001 (dealer, one line not approved), B0002 (its representative and the dealer),
    // B0014 (representative with an extra discount and a special price).
    satir(QStringLiteral("B0001"), false, QString(), 1, 0, 0, 1);
    satir(QStringLiteral("B0001"), false, QString(), 1, 0, 0, 1);
    // This is the unapproved line (sp_onay 0). The unique key covers all terminals, so a product
    // already drawn for B0001's order lines is not added again here.
    satir(QStringLiteral("B0001"), false, QString(), 1, 0, 0, 0);
    satir(QStringLiteral("B0002"), true, QStringLiteral("P01"), 1, 0, 0, 1);
    satir(QStringLiteral("B0002"), false, QString(), 1, 0, 0, 1);
    satir(QStringLiteral("B0014"), true, QStringLiteral("P03"), 1, 5, 0, 1);
    {
        // The special-price line is written directly. OZELFIYAT is 70 percent of the list price,
        // with a note and a fixed time of 10:15 today.
        const auto [kod, liste] = rastgeleUrun(true);
        sepet.bind(1, QStringLiteral("B0014"))
            .bind(2, kod)
            .bind(3, 2.0)
            .bind(4, "E")
            .bind(5, "P03")
            .bind(6, 1)
            .bind(7, 0.0)
            .bind(8, "P03")
            .bind(9, u("Özel fiyat verildi"))
            .bind(10, kurus(liste * 0.7))
            .bind(11, 1)
            .bind(12, tarihSaat(m_bugun, 10, 15))
            .run();
    }
}

void Yazici::takipListeleri()
{
    // Watch lists: B0001 waits for one product in stock, one at its critical quantity (both arrived)
    // and one on its way; two more customers of the same representative wait for one each. The
    // products are chosen from the balances themselves, in catalogue order.
    Statement takip(m_file, R"(INSERT INTO tb_stoktakiplistesi (CARI_KODU, STOK_KODU, MIKTAR, onay, KAYIT_ZAMANI)
      SELECT ?1, s.STOK_KODU, ?2, 0, ?3 FROM TB_STOKSABIT s JOIN TB_STOKBAKIYE b ON b.STOK_ID = s.STOK_ID
      WHERE s.WEB_GOSTER = 'E' AND s.STOK_KODU NOT IN (SELECT STOK_KODU FROM tb_stoktakiplistesi) AND
        CASE ?4 WHEN 'VAR' THEN b.BAKIYE0 > s.KRITIK_MIKTAR
                WHEN 'KRT' THEN b.BAKIYE0 > 0 AND b.BAKIYE0 <= s.KRITIK_MIKTAR
                ELSE b.BAKIYE0 <= 0 AND s.TEDARIK_DURUMU = 'YOL' END
      ORDER BY s.STOK_ID LIMIT 1)");
    const struct
    {
        const char *cari;
        double miktar;
        const char *durum;
        int gun;
    } satirlar[] = {{"B0001", 10, "VAR", 20},
                    {"B0001", 4, "KRT", 12},
                    {"B0001", 6, "YOL", 5},
                    {"B0002", 2, "YOL", 9},
                    {"B0004", 8, "VAR", 3}};
    // Each row takes the first product by STOK_ID that is shown, not yet on any watch list and in
    // the requested state. VAR means above its critical quantity, KRT above 0 up to it, and any
    // other state means empty and YOL. When no product qualifies, the INSERT adds nothing.
    // KAYIT_ZAMANI is gun days back at 11:00.
    for (const auto &t : satirlar)
        takip.bind(1, t.cari)
            .bind(2, t.miktar)
            .bind(3, tarihSaat(m_bugun.addDays(-t.gun), 11, 0))
            .bind(4, t.durum)
            .run();

    // Balance requests waiting for head office: a shipment and a cancellation of open ERP order
    // lines of B0003 and B0010, with the open quantity of the moment.
    Statement istek(m_file, R"(INSERT INTO tb_siparisbakiyeislem (cari_kod, islem_tarih, stok_kodu, siparis_no,
        kalan_miktar, islem, durum, ACIKLAMA, KAYITID, TERMINALNO)
      SELECT ?1, ?2, t.STOK_KODU, t.FISNO, t.STHAR_GCMIK - t.FIRMA_DOVTUT, ?3, 'A', ?4, ?1, 1 FROM TBLSIPATRA t
      WHERE t.STHAR_ACIKLAMA = ?1 AND t.STHAR_GCKOD = 'C' AND t.STHAR_GCMIK > t.FIRMA_DOVTUT
      ORDER BY t.INCKEYNO LIMIT 1)");
    // Takes the dealer's first open ERP order line by INCKEYNO, with ordered minus delivered
    // quantity as kalan_miktar. Both dealers have such lines from hareketler, whose first lines
    // have nothing delivered.
    istek.bind(1, "B0003")
        .bind(2, tarih(m_bugun.addDays(-2)))
        .bind(3, "SEVK")
        .bind(4, u("Acil lazım, gönderin."))
        .run();
    istek.bind(1, "B0010").bind(2, tarih(m_bugun.addDays(-1))).bind(3, "IPTAL").bind(4, u("Artık gerek yok.")).run();
}

} // namespace

void demoVerisiYaz(SqliteFile &file, const DemoSecenekleri &secenek)
{
    // The finance and invoice writers receive the same seed and run only after Yazici has written
    // all its tables.
    Yazici(file, secenek).yaz();
    demoFinansVerisiYaz(file, secenek.tohum, secenek.bugun);
    demoFaturaVerisiYaz(file, secenek.tohum);
}

void demoSiparisleriniDuzenle(SqliteFile &file, const QDate &bugun)
{
    // Orders in the sequence they were saved: their dates go back from today; the oldest ones were
    // transferred or cancelled, the newest wait for approval (two of them locked, two failed).
    Statement siparisler(file, "SELECT siparis_no FROM tb_siparis ORDER BY siparis_no");
    // All order numbers are read first, in ascending order, and the statement is reset before the
    // updates start.
    std::vector<qint64> numaralar;
    while (siparisler.next())
        numaralar.push_back(siparisler.int64(0));
    siparisler.reset();

    Statement guncelle(file, R"(UPDATE tb_siparis SET tarih = ?2, onaylanmis = ?3, onaylayan = ?4, onay_tarih = ?5,
        aktaran = ?4, entegre = ?6, entegre_no = ?7, kilitli = ?8, kilit_sifre = ?9, kilit_aciklama = ?10,
        kilit_kullanici = ?11, HATAACK = ?12, siparis_yanit = ?13 WHERE siparis_no = ?1)");
    const int adet = int(numaralar.size());
    for (int i = 0; i < adet; ++i) {
        // Order i of adet goes back (adet - i) × 3 days. With 20 orders, the first is 60 days old
        // and the last is 3.
        const int geri = (adet - i) * 3;
        const QDate gun = bugun.addDays(-geri);
        QString onay = QStringLiteral("H");
        QString onaylayan, onayTarih, entegre = QStringLiteral("H"), entegreNo, kilit = QStringLiteral("H"), kilitSifre,
                                      kilitAciklama, kilitKullanici, hata, yanit;
        // States by position: 0-4 are approved and transferred, 5-6 are S with a cancellation
        // reply, 7-8 are X with an error text, 9-10 are locked, and the rest wait with onay H.
        // With fewer than 11 orders the later states do not occur; for example, six orders give
        // five approved and one cancelled.
        if (i < 5) {
            onay = QStringLiteral("E");
            onaylayan = QStringLiteral("MERKEZ");
            onayTarih = tarihSaat(gun.addDays(1), 9, 30);
            entegre = QStringLiteral("E");
            // The transfer number is W followed by i + 1 in 14 digits, so i = 0 gives
            // W00000000000001.
            entegreNo = QStringLiteral("W%1").arg(i + 1, 14, 10, QLatin1Char('0'));
            yanit = u("Siparişiniz hazırlanıyor.");
        } else if (i < 7) {
            onay = QStringLiteral("S");
            onaylayan = QStringLiteral("MERKEZ");
            onayTarih = tarihSaat(gun.addDays(1), 11, 0);
            yanit = u("Müşteri talebiyle iptal edildi.");
        } else if (i < 9) {
            onay = QStringLiteral("X");
            hata = u("ERP aktarımı başarısız: cari hesap kilitli (kod 1042).");
        } else if (i < 11) {
            kilit = QStringLiteral("E");
            // The demo password, kept as the client keeps lock passwords (a salted hash); the salt
            // follows the order so that every build writes the same data.
            kilitSifre = crypto::saltedPasswordHash(QLatin1String(demo::Parola),
                                                    QByteArrayLiteral("velmora-kilit-") + QByteArray::number(i));
            kilitAciklama = u("Ödeme teyidi bekleniyor.");
            kilitKullanici = QStringLiteral("MERKEZ");
        }
        // The hour is 10 + i % 7 and the minute is i × 7 % 60, so order 3 is at 13:21.
        guncelle.bind(1, numaralar[size_t(i)]).bind(2, tarihSaat(gun, 10 + i % 7, (i * 7) % 60)).bind(3, onay);
        guncelle.bind(4, onaylayan);
        // onay_tarih stays NULL for orders that were never approved or cancelled. The other unset
        // texts are bound as empty strings.
        if (onayTarih.isEmpty())
            guncelle.bindNull(5);
        else
            guncelle.bind(5, onayTarih);
        guncelle.bind(6, entegre)
            .bind(7, entegreNo)
            .bind(8, kilit)
            .bind(9, kilitSifre)
            .bind(10, kilitAciklama)
            .bind(11, kilitKullanici)
            .bind(12, hata)
            .bind(13, yanit)
            .run();
    }
}

} // namespace companydb::detail
