/*
 * Maps the stock-state codes to hint texts and to SVG icons from the Qt resources under :/basket/.
 * Each icon table is built once, on its first call, into a heap object that is kept for the rest
 * of the program. The table is then returned by copy; QHash and QIcon copies share their data, so
 * each copy is cheap.
 */
#include "basket/stokdurumu.h"

namespace stokdurumu {

namespace {
// Builds a resource path, for example "stok_1var" becomes ":/basket/stok_1var.svg".
QIcon resim(const char *ad)
{
    return QIcon(QStringLiteral(":/basket/") + QLatin1String(ad) + QStringLiteral(".svg"));
}
} // namespace

const QStringList &kodlar()
{
    static const QStringList liste = {QStringLiteral("1VAR"), QStringLiteral("2KRT"), QStringLiteral("3YOL"),
                                      QStringLiteral("3ARA"), QStringLiteral("3MAL"), QStringLiteral("4SU"),
                                      QStringLiteral("5YOK")};
    // A static list, so every caller gets the same seven codes in the same order.
    return liste;
}

QHash<QString, QIcon> ikonlar()
{
    // Read once: every basket dialog and order grid shows them, and reading an SVG icon parses it.
    // (Kept for the program's life; the icons are shared, each copy costs a reference.)
    static const auto *const hepsi = new QHash<QString, QIcon>{
        {QStringLiteral("1VAR"), resim("stok_1var")}, {QStringLiteral("2KRT"), resim("stok_2krt")},
        {QStringLiteral("3YOL"), resim("stok_3yol")}, {QStringLiteral("3ARA"), resim("stok_3ara")},
        {QStringLiteral("3MAL"), resim("stok_3mal")}, {QStringLiteral("4SU"), resim("stok_4su")},
        {QStringLiteral("5YOK"), resim("stok_5yok")}};
    return *hepsi;
}

// Comparisons are exact and case-sensitive, so "1var" or an empty code gives an empty hint. Only
// "3ARA" returns the caller's text (arayiniz) unchanged.
QString ipucu(const QString &kod, const QString &arayiniz)
{
    if (kod == QLatin1String("1VAR"))
        return QStringLiteral("Stok Var");
    if (kod == QLatin1String("5YOK"))
        return QStringLiteral("Stok Yok");
    if (kod == QLatin1String("2KRT"))
        return QStringLiteral("Stok Kritik Miktarda");
    if (kod == QLatin1String("3YOL"))
        return QStringLiteral("Stok Tedarik Sürecinde");
    if (kod == QLatin1String("4SU"))
        return QStringLiteral("Sipariş Üzerine Getirtilir.");
    if (kod == QLatin1String("3ARA"))
        return arayiniz;
    if (kod == QLatin1String("3MAL"))
        return QStringLiteral("Mal Kabul Aşamasında.");
    return QString();
}

QHash<QString, QIcon> fabrikaIkonlari()
{
    // The keys are the texts "1" and "0", so a numeric factory state must be turned into text
    // before lookup. Any other key finds no icon.
    static const auto *const hepsi = new QHash<QString, QIcon>{{QStringLiteral("1"), resim("fabrika_var")},
                                                               {QStringLiteral("0"), resim("fabrika_yok")}};
    return *hepsi;
}

QIcon resimIkonu()
{
    static const auto *const ikon = new QIcon(resim("resim"));
    return *ikon;
}

QHash<QString, QIcon> muadilIkonlari()
{
    // The keys are "1" and "2", not "0" as for the factory icons. Any other value finds no icon.
    static const auto *const hepsi = new QHash<QString, QIcon>{{QStringLiteral("1"), resim("muadil_var")},
                                                               {QStringLiteral("2"), resim("muadil_yok")}};
    return *hepsi;
}

} // namespace stokdurumu
