#pragma once

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The model of a report template: a page (paper, orientation, margins in millimetres) and its bands,
// each with a height and items placed in millimetres from the band's top-left corner. Templates are
// XML files under resources/raporlar/ (compiled into the program as ":/raporlar/<ad>.xml"); README.md
// describes the format.
namespace rapor {

class MetinKalibi;

enum class Kagit { A4, A5 };
enum class Yon { Dikey, Yatay };

enum class BantTuru {
    RaporBasligi, // first page only, above everything
    SayfaBasligi, // top of every page
    SutunBasligi, // every page, right above the data
    GrupBasligi,  // when the group's field changes, before its first row
    Veri,         // one per row of the data source
    GrupAltligi,  // after the last row of a group
    Ozet,         // after the last row of the report
    SayfaAltligi, // bottom of every page
};

// The element name of a band kind in the template file ("sayfaBasligi").
QString bantAdi(BantTuru tur);

struct Yazi
{
    QString aile;
    double punto = 8;
    bool kalin = false;
    bool italik = false;
    bool altiCizili = false;
};

struct Oge
{
    enum class Tur { Metin, Cizgi, Dikdortgen, Resim };
    Tur tur = Tur::Metin;
    QRectF alan;   // mm, from the band's top-left corner (a line runs from topLeft to bottomRight)
    int satir = 0; // the line of the template file, for errors
    QString metin; // Metin: the text with its {{...}} tags
    std::shared_ptr<const MetinKalibi> kalip; // Metin: the text made ready when the template was read
    Yazi yazi;                                // Metin
    Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
    bool sar = false;        // Metin: breaks long lines at word boundaries
    bool uzat = false;       // Metin: the band grows to the wrapped text; the item grows with the band
    QString bicim;           // Metin: display format of the values its tags print (a tag's own '|' wins)
    double bosluk = 0.5;     // Metin: inner margin, mm
    Qt::Edges cerceve;       // Metin and Dikdortgen: the sides drawn
    double kalinlik = 0.2;   // frame and line width, mm
    QColor renk = Qt::black; // text, line and frame colour
    QColor zemin;            // background; invalid: none
    QString resimDegiskeni;  // Resim: a variable holding a QImage
    QImage resim;            // Resim: the picture of its file, read with the template
    bool oranKoru = true;    // Resim: keeps the picture's proportions
};

struct Bant
{
    BantTuru tur = BantTuru::Veri;
    double yukseklik = 0; // mm
    int satir = 0;
    std::vector<Oge> ogeler;
};

// One grouping level; the first group of the template is the outermost.
struct Grup
{
    QString alan; // the field of the data source whose change starts a new group
    int satir = 0;
    bool yeniSayfa = false; // every group but the first starts on a new page
    bool tekrarla = false;  // the header is printed again on a page that continues the group
    std::optional<Bant> baslik;
    std::optional<Bant> altlik;
};

class Sablon
{
public:
    // A template by name: ":/raporlar/<ad>.xml" compiled into the program, or a file path (a name
    // with a '/' or ending in ".xml"). Throws RaporHatasi (Sablon) naming the file, line and element.
    static Sablon yukle(const QString &adVeyaYol);
    static Sablon dosyadan(const QString &yol);
    // The template from text; `kaynakAdi` names it in errors, `klasor` is where its pictures are.
    static Sablon metinden(const QByteArray &xml, const QString &kaynakAdi, const QString &klasor = {});

    QString ad;        // the template's name ("ekstre")
    QString baslik;    // caption of the preview window and title of the PDF
    QString kaynakAdi; // the file it was read from, for errors
    Kagit kagit = Kagit::A4;
    Yon yon = Yon::Dikey;
    QMarginsF kenar{10, 10, 10, 10}; // mm
    Yazi yazi;                       // the template's default font
    QString veriKaynagi;             // the source the data band walks

    std::optional<Bant> raporBasligi;
    std::optional<Bant> sayfaBasligi;
    std::optional<Bant> sutunBasligi;
    std::optional<Bant> veri;
    std::vector<Grup> gruplar;
    std::optional<Bant> ozet;
    std::optional<Bant> sayfaAltligi;

    // The paper in mm in the template's orientation, and the part inside the margins.
    QSizeF sayfaBoyu() const;
    QRectF yaziAlani() const;
};

} // namespace rapor
