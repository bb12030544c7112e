/*
 * Turns a report template's XML into a Sablon and computes the page geometry the layout works
 * with. The anonymous Okuyucu walks the document with one QXmlStreamReader. oku reads the root
 * <rapor> attributes, then each top-level band or group, and descends into the items of each band.
 * Every element's attributes pass through an Ozellikler that removes each attribute as it is read,
 * so bitti can reject leftovers. Every failure, whether a reader error or a rule broken, is thrown
 * as a RaporHatasi of kind Sablon naming the file and line. yukle chooses between a compiled-in
 * resource and a path, dosyadan reads the bytes, and metinden runs the reader.
 */
#include "rapor/sablon.h"

#include "rapor/hata.h"
#include "rapor/kalip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <functional>

namespace rapor {

QString bantAdi(BantTuru tur)
{
    switch (tur) {
    case BantTuru::RaporBasligi:
        return QStringLiteral("raporBasligi");
    case BantTuru::SayfaBasligi:
        return QStringLiteral("sayfaBasligi");
    case BantTuru::SutunBasligi:
        return QStringLiteral("sutunBasligi");
    case BantTuru::GrupBasligi:
        return QStringLiteral("grupBasligi");
    case BantTuru::Veri:
        return QStringLiteral("veri");
    case BantTuru::GrupAltligi:
        return QStringLiteral("grupAltligi");
    case BantTuru::Ozet:
        return QStringLiteral("ozet");
    case BantTuru::SayfaAltligi:
        return QStringLiteral("sayfaAltligi");
    }
    // Reached only when `tur` holds a value none of the cases list; the caller then gets an empty
    // name.
    return {};
}

QSizeF Sablon::sayfaBoyu() const
{
    // Portrait sizes in mm; landscape swaps them, so A4 yatay gives 297 x 210.
    const QSizeF dikey = kagit == Kagit::A5 ? QSizeF(148, 210) : QSizeF(210, 297);
    return yon == Yon::Yatay ? dikey.transposed() : dikey;
}

QRectF Sablon::yaziAlani() const
{
    // With A4 portrait and the default 10 mm margins this is 190 x 277 at (10, 10). Margins larger
    // than the paper give an empty or negative rectangle, which oku rejects.
    return QRectF(QPointF(0, 0), sayfaBoyu()).marginsRemoved(kenar);
}

namespace {

// The resource prefix yukle puts before a bare template name.
const QString KaynakKlasoru = QStringLiteral(":/raporlar/");

// Reads the template element by element. Every error names the file, the line and the element, and
// so does every attribute the format does not know: a misspelt attribute would otherwise be lost
// without a word.
class Okuyucu
{
public:
    Okuyucu(const QByteArray &xml, const QString &kaynakAdi, const QString &klasor)
        : m_xml(xml), m_kaynakAdi(kaynakAdi), m_klasor(klasor)
    {
    }

    Sablon oku()
    {
        Sablon s;
        s.kaynakAdi = m_kaynakAdi;
        // Set before raporOzellikleri runs, so that a missing 'yaziTipi' falls back to this
        // family.
        s.yazi.aile = QStringLiteral("DejaVu Sans");
        // ilkEleman skips the prolog, comments and whitespace; false means the text holds no
        // element at all.
        if (!ilkEleman())
            hata(QStringLiteral("şablon boş"));
        if (m_xml.name() != QLatin1String("rapor"))
            hata(QStringLiteral("kök eleman <rapor> olmalı"));
        // The root's attributes must be read while the reader still stands on <rapor>, and before
        // the bands, which inherit s.yazi.
        raporOzellikleri(s);
        // Returns false at </rapor> or on a reader error, so the error check after the loop is
        // required.
        while (m_xml.readNextStartElement()) {
            const QStringView ad = m_xml.name();
            if (ad == QLatin1String("raporBasligi"))
                tekBant(s.raporBasligi, BantTuru::RaporBasligi, s.yazi);
            else if (ad == QLatin1String("sayfaBasligi"))
                tekBant(s.sayfaBasligi, BantTuru::SayfaBasligi, s.yazi);
            else if (ad == QLatin1String("sutunBasligi"))
                tekBant(s.sutunBasligi, BantTuru::SutunBasligi, s.yazi);
            else if (ad == QLatin1String("veri"))
                tekBant(s.veri, BantTuru::Veri, s.yazi, &s.veriKaynagi);
            else if (ad == QLatin1String("ozet"))
                tekBant(s.ozet, BantTuru::Ozet, s.yazi);
            else if (ad == QLatin1String("sayfaAltligi"))
                tekBant(s.sayfaAltligi, BantTuru::SayfaAltligi, s.yazi);
            else if (ad == QLatin1String("grup"))
                s.gruplar.push_back(grup(s.yazi));
            else
                bilinmeyenEleman();
        }
        xmlHatasiVarsa();
        // Groups only split the rows of a data band; the error points at the first group's line.
        if (!s.gruplar.empty() && !s.veri)
            hata(QStringLiteral("gruplar bir <veri> bandı ister"), s.gruplar.front().satir, QStringLiteral("grup"));
        // The page must leave room for the bands that every page carries and for one band more.
        const double sabit = (s.sayfaBasligi ? s.sayfaBasligi->yukseklik : 0) +
                             (s.sutunBasligi ? s.sutunBasligi->yukseklik : 0) +
                             (s.sayfaAltligi ? s.sayfaAltligi->yukseklik : 0);
        // Checked before the fixed height, because a negative area height would otherwise produce
        // a misleading message.
        if (s.yaziAlani().height() <= 0 || s.yaziAlani().width() <= 0)
            hata(QStringLiteral("kenar boşlukları sayfadan büyük"), 1, QStringLiteral("rapor"));
        // `>=` leaves room for at least one more band. For example, A4 portrait with 10 mm margins
        // gives 277 mm, so headers of 20 and 8 mm and a 10 mm footer (38 mm) pass.
        if (sabit >= s.yaziAlani().height())
            hata(QStringLiteral("sayfa başlığı, sütun başlığı ve sayfa altlığı (%1 mm) sayfaya (%2 mm) sığmıyor")
                     .arg(sabit)
                     .arg(s.yaziAlani().height()),
                 1, QStringLiteral("rapor"));
        return s;
    }

private:
    // `satir` -1 takes the reader's current line, and a null `eleman` takes the current element's
    // name. A non-null empty `eleman` drops the ", <...>" part. The two-argument arg fills %3 and
    // %4 together.
    [[noreturn]] void hata(const QString &neden, qint64 satir = -1, const QString &eleman = {}) const
    {
        const qint64 sat = satir >= 0 ? satir : m_xml.lineNumber();
        const QString el = eleman.isNull() ? m_xml.name().toString() : eleman;
        throw RaporHatasi(RaporHatasi::Tur::Sablon,
                          QStringLiteral("Rapor şablonu hatalı (%1, satır %2%3): %4")
                              .arg(m_kaynakAdi)
                              .arg(sat)
                              .arg(el.isEmpty() ? QString() : QStringLiteral(", <%1>").arg(el), neden));
    }

    void xmlHatasiVarsa() const
    {
        // The reader's own well-formedness error is reported with its line and column, ahead of
        // any rule of the format.
        if (m_xml.hasError()) {
            throw RaporHatasi(RaporHatasi::Tur::Sablon,
                              QStringLiteral("Rapor şablonu hatalı (%1, satır %2, sütun %3): %4")
                                  .arg(m_kaynakAdi)
                                  .arg(m_xml.lineNumber())
                                  .arg(m_xml.columnNumber())
                                  .arg(m_xml.errorString()));
        }
    }

    bool ilkEleman()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement())
                return true;
        }
        xmlHatasiVarsa();
        return false;
    }

    [[noreturn]] void bilinmeyenEleman()
    {
        // A reader error may leave the element name meaningless, so that error is reported first.
        xmlHatasiVarsa();
        hata(QStringLiteral("bilinmeyen eleman"));
    }

    // The attributes of the current element, each taken once; what is left at the end is unknown.
    class Ozellikler
    {
    public:
        // Copies the attributes and the line at construction. It must therefore be built while the
        // reader is still on the element's start tag, and errors keep pointing there after the
        // reader moves on.
        explicit Ozellikler(Okuyucu &o) : m_o(o), m_ozellikler(o.m_xml.attributes()), m_satir(o.m_xml.lineNumber())
        {
            m_eleman = o.m_xml.name().toString();
        }

        // The found attribute is removed, so a second call for the same name returns nullopt and
        // bitti sees only the attributes nobody asked for.
        std::optional<QString> al(const QString &ad)
        {
            for (qsizetype i = 0; i < m_ozellikler.size(); ++i) {
                if (m_ozellikler.at(i).name() == ad) {
                    const QString deger = m_ozellikler.at(i).value().toString();
                    m_ozellikler.remove(i);
                    return deger;
                }
            }
            return std::nullopt;
        }

        QString metin(const QString &ad, const QString &varsayilan = {}) { return al(ad).value_or(varsayilan); }

        // Trimmed, then parsed with a dot as the decimal separator: " 12.5 " gives 12.5, while
        // "12,5" is an error. A missing attribute is an error only when `zorunlu` is set.
        // Negatives are rejected unless `negatifOlabilir` is set.
        double sayi(const QString &ad, double varsayilan, bool zorunlu = false, bool negatifOlabilir = false)
        {
            const std::optional<QString> deger = al(ad);
            if (!deger) {
                if (zorunlu)
                    hata(QStringLiteral("'%1' özelliği eksik").arg(ad));
                return varsayilan;
            }
            bool tamam = false;
            const double d = deger->trimmed().toDouble(&tamam);
            if (!tamam)
                hata(QStringLiteral("'%1' bir sayı olmalı (ondalık ayırıcı nokta), \"%2\" değil").arg(ad, *deger));
            if (d < 0 && !negatifOlabilir)
                hata(QStringLiteral("'%1' eksi olamaz: %2").arg(ad, *deger));
            return d;
        }

        // The value is matched exactly and is not trimmed. "hayir" is accepted as well as "hayır";
        // any other value is an error.
        bool evetHayir(const QString &ad, bool varsayilan)
        {
            const std::optional<QString> deger = al(ad);
            if (!deger)
                return varsayilan;
            if (*deger == QLatin1String("evet"))
                return true;
            if (*deger == QLatin1String("hayir") || *deger == QStringLiteral("hayır"))
                return false;
            hata(QStringLiteral("'%1' \"evet\" ya da \"hayır\" olmalı, \"%2\" değil").arg(ad, *deger));
        }

        QColor renk(const QString &ad, const QColor &varsayilan)
        {
            const std::optional<QString> deger = al(ad);
            if (!deger)
                return varsayilan;
            // Accepts both colour names and "#rrggbb" forms.
            const QColor c = QColor::fromString(deger->trimmed());
            if (!c.isValid())
                hata(QStringLiteral("'%1' bir renk olmalı (\"#e4e4e4\" ya da \"gray\"), \"%2\" değil").arg(ad, *deger));
            return c;
        }

        // The match is exact and case-sensitive. On failure the message lists the options in the
        // order given, e.g. kagit="a4" lists "A4, A5".
        template <class T>
        T secim(const QString &ad, T varsayilan, std::initializer_list<std::pair<const char *, T>> secenekler)
        {
            const std::optional<QString> deger = al(ad);
            if (!deger)
                return varsayilan;
            QStringList adlar;
            for (const auto &[metin, karsilik] : secenekler) {
                if (*deger == QLatin1String(metin))
                    return karsilik;
                adlar << QLatin1String(metin);
            }
            hata(QStringLiteral("'%1' şunlardan biri olmalı: %2; \"%3\" değil")
                     .arg(ad, adlar.join(QStringLiteral(", ")), *deger));
        }

        // Every attribute must have been used.
        void bitti() const
        {
            // Only the first unknown attribute is named.
            if (!m_ozellikler.isEmpty())
                hata(QStringLiteral("bilinmeyen özellik '%1'").arg(m_ozellikler.first().name().toString()));
        }

        // Uses the line and element remembered at construction, not the reader's current position.
        [[noreturn]] void hata(const QString &neden) const { m_o.hata(neden, m_satir, m_eleman); }
        qint64 satir() const { return m_satir; }

    private:
        Okuyucu &m_o;
        QXmlStreamAttributes m_ozellikler;
        qint64 m_satir;
        QString m_eleman;
    };

    void raporOzellikleri(Sablon &s)
    {
        Ozellikler o(*this);
        s.ad = o.metin(QStringLiteral("ad"));
        s.baslik = o.metin(QStringLiteral("baslik"), s.ad);
        s.kagit = o.secim<Kagit>(QStringLiteral("kagit"), Kagit::A4, {{"A4", Kagit::A4}, {"A5", Kagit::A5}});
        s.yon = o.secim<Yon>(QStringLiteral("yon"), Yon::Dikey, {{"dikey", Yon::Dikey}, {"yatay", Yon::Yatay}});
        // 'kenar' is the default for each side, so kenar="15" kenarSol="20" gives margins 20, 15,
        // 15, 15.
        const double kenar = o.sayi(QStringLiteral("kenar"), 10);
        s.kenar = QMarginsF(o.sayi(QStringLiteral("kenarSol"), kenar), o.sayi(QStringLiteral("kenarUst"), kenar),
                            o.sayi(QStringLiteral("kenarSag"), kenar), o.sayi(QStringLiteral("kenarAlt"), kenar));
        s.yazi.aile = o.metin(QStringLiteral("yaziTipi"), s.yazi.aile);
        s.yazi.punto = o.sayi(QStringLiteral("punto"), 8);
        // sayi already rejects negatives; this also rejects zero.
        if (s.yazi.punto <= 0)
            o.hata(QStringLiteral("'punto' sıfırdan büyük olmalı"));
        o.bitti();
    }

    Grup grup(const Yazi &yazi)
    {
        Grup g;
        {
            Ozellikler o(*this);
            g.satir = int(o.satir());
            g.alan = o.metin(QStringLiteral("alan")).trimmed();
            if (g.alan.isEmpty())
                o.hata(QStringLiteral("'alan' özelliği eksik: grubu hangi alanın değiştirdiği yazılmalı"));
            g.yeniSayfa = o.evetHayir(QStringLiteral("yeniSayfa"), false);
            g.tekrarla = o.evetHayir(QStringLiteral("tekrarla"), false);
            o.bitti();
        }
        // Only a header and a footer may appear inside a group, and tekBant allows each of them
        // once.
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("grupBasligi"))
                tekBant(g.baslik, BantTuru::GrupBasligi, yazi);
            else if (m_xml.name() == QLatin1String("grupAltligi"))
                tekBant(g.altlik, BantTuru::GrupAltligi, yazi);
            else
                bilinmeyenEleman();
        }
        xmlHatasiVarsa();
        return g;
    }

    void tekBant(std::optional<Bant> &yer, BantTuru tur, const Yazi &yazi, QString *kaynak = nullptr)
    {
        // A repeated band is refused, and the message gives the line of the first one.
        if (yer)
            hata(QStringLiteral("bu bant şablonda ikinci kez geçiyor (ilki satır %1)").arg(yer->satir));
        Bant b;
        b.tur = tur;
        {
            Ozellikler o(*this);
            b.satir = int(o.satir());
            // Height is required; a band without one is an error rather than a zero-high band.
            b.yukseklik = o.sayi(QStringLiteral("yukseklik"), 0, true);
            // Only the data band passes `kaynak`, so 'kaynak' on any other band remains unused and
            // bitti reports it as unknown.
            if (kaynak) {
                *kaynak = o.metin(QStringLiteral("kaynak")).trimmed();
                if (kaynak->isEmpty())
                    o.hata(QStringLiteral("'kaynak' özelliği eksik: veri bandının okuyacağı veri kaynağı yazılmalı"));
            }
            o.bitti();
        }
        // Each child element is an item; oge throws on any name it does not know.
        while (m_xml.readNextStartElement())
            b.ogeler.push_back(oge(yazi));
        xmlHatasiVarsa();
        yer = std::move(b);
    }

    Oge oge(const Yazi &yazi)
    {
        Oge g;
        const QStringView ad = m_xml.name();
        // The element name fixes the kind before any attribute is read, because which attributes
        // are required depends on it.
        if (ad == QLatin1String("metin"))
            g.tur = Oge::Tur::Metin;
        else if (ad == QLatin1String("cizgi"))
            g.tur = Oge::Tur::Cizgi;
        else if (ad == QLatin1String("dikdortgen"))
            g.tur = Oge::Tur::Dikdortgen;
        else if (ad == QLatin1String("resim"))
            g.tur = Oge::Tur::Resim;
        else
            bilinmeyenEleman();

        Ozellikler o(*this);
        g.satir = int(o.satir());
        const bool cizgi = g.tur == Oge::Tur::Cizgi;
        const double sol = o.sayi(QStringLiteral("sol"), 0);
        const double ust = o.sayi(QStringLiteral("ust"), 0);
        // A line may run up or left; boxes have a size.
        const double genislik = o.sayi(QStringLiteral("genislik"), 0, !cizgi, cizgi);
        const double yukseklik = o.sayi(QStringLiteral("yukseklik"), 0, !cizgi, cizgi);
        g.alan = QRectF(sol, ust, genislik, yukseklik);
        g.renk = o.renk(QStringLiteral("renk"), Qt::black);
        g.kalinlik = o.sayi(QStringLiteral("kalinlik"), 0.2);

        switch (g.tur) {
        case Oge::Tur::Metin:
            metinOzellikleri(o, g, yazi);
            break;
        case Oge::Tur::Cizgi:
            break;
        case Oge::Tur::Dikdortgen:
            // A rectangle is framed on all four sides unless 'cerceve' says otherwise; text gets
            // no frame by default.
            g.cerceve = cerceve(o, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
            g.zemin = o.renk(QStringLiteral("zemin"), QColor());
            break;
        case Oge::Tur::Resim:
            resimOzellikleri(o, g);
            break;
        }
        // Called after the kind-specific attributes, so an attribute belonging to another kind,
        // such as 'dosya' on a <metin>, is reported as unknown.
        o.bitti();

        if (g.tur == Oge::Tur::Metin) {
            // ErrorOnUnexpectedElement turns a child element inside <metin> into a reader error,
            // which the next line reports.
            g.metin = metinIcerigi(m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
            xmlHatasiVarsa();
            try {
                // The tags are parsed at load time, so a faulty tag is reported with the template
                // line of its <metin>.
                g.kalip = std::make_shared<const MetinKalibi>(g.metin);
            } catch (const IfadeHatasi &e) {
                hata(e.mesaj(), g.satir, QStringLiteral("metin"));
            }
        } else {
            // Whatever a line, rectangle or picture element contains is skipped unread.
            m_xml.skipCurrentElement();
            xmlHatasiVarsa();
        }
        return g;
    }

    void metinOzellikleri(Ozellikler &o, Oge &g, const Yazi &yazi)
    {
        // Starts from the template's default font. Each item may replace the family and size,
        // while bold, italic and underline default to off for every item.
        g.yazi = yazi;
        g.yazi.aile = o.metin(QStringLiteral("yaziTipi"), yazi.aile);
        g.yazi.punto = o.sayi(QStringLiteral("punto"), yazi.punto);
        if (g.yazi.punto <= 0)
            o.hata(QStringLiteral("'punto' sıfırdan büyük olmalı"));
        g.yazi.kalin = o.evetHayir(QStringLiteral("kalin"), false);
        g.yazi.italik = o.evetHayir(QStringLiteral("italik"), false);
        g.yazi.altiCizili = o.evetHayir(QStringLiteral("altiCizili"), false);
        const Qt::Alignment yatay = o.secim<Qt::Alignment>(
            QStringLiteral("hiza"), Qt::AlignLeft,
            {{"sol", Qt::AlignLeft}, {"orta", Qt::AlignHCenter}, {"sag", Qt::AlignRight}, {"iki", Qt::AlignJustify}});
        const Qt::Alignment dikey =
            o.secim<Qt::Alignment>(QStringLiteral("dikey"), Qt::AlignVCenter,
                                   {{"ust", Qt::AlignTop}, {"orta", Qt::AlignVCenter}, {"alt", Qt::AlignBottom}});
        // The horizontal and vertical choices are OR-ed into one alignment; the default is left
        // and vertically centred.
        g.hiza = yatay | dikey;
        g.sar = o.evetHayir(QStringLiteral("sar"), false);
        g.uzat = o.evetHayir(QStringLiteral("uzat"), false);
        g.bicim = o.metin(QStringLiteral("bicim"));
        g.bosluk = o.sayi(QStringLiteral("bosluk"), 0.5);
        g.cerceve = cerceve(o, {});
        g.zemin = o.renk(QStringLiteral("zemin"), QColor());
    }

    Qt::Edges cerceve(Ozellikler &o, Qt::Edges varsayilan)
    {
        // Space-separated words: "sol alt" gives the left and bottom edges. "yok" is accepted only
        // alone, so "yok sol" is an error. A present but blank value gives no edges, while an
        // absent attribute gives `varsayilan`.
        const std::optional<QString> deger = o.al(QStringLiteral("cerceve"));
        if (!deger)
            return varsayilan;
        Qt::Edges kenarlar;
        const QStringList parcalar = deger->split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &p : parcalar) {
            if (p == QLatin1String("hepsi"))
                kenarlar |= Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
            else if (p == QLatin1String("yok") && parcalar.size() == 1)
                kenarlar = {};
            else if (p == QLatin1String("sol"))
                kenarlar |= Qt::LeftEdge;
            else if (p == QLatin1String("ust"))
                kenarlar |= Qt::TopEdge;
            else if (p == QLatin1String("sag"))
                kenarlar |= Qt::RightEdge;
            else if (p == QLatin1String("alt"))
                kenarlar |= Qt::BottomEdge;
            else
                o.hata(QStringLiteral(
                           "'cerceve' \"hepsi\", \"yok\" ya da \"sol ust sag alt\" sözcükleri olmalı, \"%1\" değil")
                           .arg(*deger));
        }
        return kenarlar;
    }

    void resimOzellikleri(Ozellikler &o, Oge &g)
    {
        const QString dosya = o.metin(QStringLiteral("dosya")).trimmed();
        g.resimDegiskeni = o.metin(QStringLiteral("degisken")).trimmed();
        g.oranKoru = o.evetHayir(QStringLiteral("oranKoru"), true);
        // Exactly one of 'dosya' and 'degisken' must be given; both or neither is an error.
        if (dosya.isEmpty() == g.resimDegiskeni.isEmpty())
            o.hata(QStringLiteral("resmin ya 'dosya' ya da 'degisken' özelliği olmalı (ikisi birden değil)"));
        if (dosya.isEmpty())
            return;
        // Resource paths (':') and absolute paths are used as they are. Other paths are resolved
        // against the folder the template came from.
        const QString yol = dosya.startsWith(QLatin1Char(':')) || QFileInfo(dosya).isAbsolute()
                                ? dosya
                                : QDir(m_klasor).filePath(dosya);
        // The picture is loaded now, so a missing file fails when the template is read, not when
        // it is printed.
        if (!g.resim.load(yol))
            o.hata(QStringLiteral("resim dosyası okunamadı: %1").arg(yol));
    }

    // The lines of an element's text are trimmed and joined with a blank, so that the file can be
    // indented and long texts wrapped; an empty line stands for a line break of the printed text.
    static QString metinIcerigi(const QString &ham)
    {
        // For "\n  Toplam\n  tutar\n\n\n  KDV dahil\n" the result is "Toplam tutar\nKDV dahil".
        // Several blank lines still give a single break, and leading or trailing blanks give none.
        QStringList paragraflar;
        QStringList satirlar;
        const QStringList hamSatirlar = ham.split(QLatin1Char('\n'));
        for (const QString &satir : hamSatirlar) {
            const QString temiz = satir.trimmed();
            if (temiz.isEmpty()) {
                if (!satirlar.isEmpty())
                    paragraflar << satirlar.join(QLatin1Char(' '));
                satirlar.clear();
            } else {
                satirlar << temiz;
            }
        }
        if (!satirlar.isEmpty())
            paragraflar << satirlar.join(QLatin1Char(' '));
        return paragraflar.join(QLatin1Char('\n'));
    }

    QXmlStreamReader m_xml;
    QString m_kaynakAdi;
    QString m_klasor;
};

} // namespace

Sablon Sablon::metinden(const QByteArray &xml, const QString &kaynakAdi, const QString &klasor)
{
    return Okuyucu(xml, kaynakAdi, klasor).oku();
}

Sablon Sablon::dosyadan(const QString &yol)
{
    // An open failure carries the path and the device's error text.
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly))
        throw RaporHatasi(RaporHatasi::Tur::Sablon,
                          QStringLiteral("Rapor şablonu açılamadı: %1 (%2)").arg(yol, dosya.errorString()));
    const QFileInfo bilgi(yol);
    // The file name identifies the template in messages, and its absolute folder is used to
    // resolve relative picture paths.
    return metinden(dosya.readAll(), bilgi.fileName(), bilgi.absolutePath());
}

Sablon Sablon::yukle(const QString &adVeyaYol)
{
    // "ekstre" becomes ":/raporlar/ekstre.xml". A name with a '/', such as "sablonlar/ekstre", is
    // opened as given, with no ".xml" added.
    if (adVeyaYol.contains(QLatin1Char('/')) || adVeyaYol.endsWith(QLatin1String(".xml")))
        return dosyadan(adVeyaYol);
    return dosyadan(KaynakKlasoru + adVeyaYol + QStringLiteral(".xml"));
}

} // namespace rapor
