#pragma once

// The search mix file (bench/arama_karisimi.txt): one search a line, read by the bare mix
// (bench_arama_karisimi) and by the search page's run of it (bench_search --mix).

#include "db/connection.h"

#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace bench::karisim {

// The fourteen parameters in the order the search page sends them; the flags are the last three.
inline const QStringList Parametreler = {
    QStringLiteral("METIN"),    QStringLiteral("MARKA"),       QStringLiteral("CARIKOD"),   QStringLiteral("ANAGRUP"),
    QStringLiteral("ALTGRUP1"), QStringLiteral("ALTGRUP2"),    QStringLiteral("ARACMARKA"), QStringLiteral("ARACMODEL"),
    QStringLiteral("MUADIL"),   QStringLiteral("TAMAMLAYICI"), QStringLiteral("STOKDURUM"), QStringLiteral("KMP"),
    QStringLiteral("YENI"),     QStringLiteral("ISPLASIYER")};

inline bool bayrakMi(const QString &ad)
{
    return ad == QLatin1String("KMP") || ad == QLatin1String("YENI") || ad == QLatin1String("ISPLASIYER");
}

struct Arama
{
    QString ad;
    QString yordam = QStringLiteral("ap_Liste");
    db::Params parametreler;
    QHash<QString, QString> degerler; // the values as the file gives them (CARIKOD filled in)
};

// One search a line: "name | KEY=value; KEY=value ...". Keys are the procedure's parameters (and
// YORDAM); a value in double quotes keeps its spaces; flags take E/H or 1/0. CARIKOD is B0001 unless
// given; every other parameter is empty (or false).
inline QList<Arama> karisimOku(const QString &dosya, QString &hata)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        hata = QStringLiteral("cannot read ") + dosya;
        return {};
    }
    QList<Arama> liste;
    const QStringList satirlar = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (int no = 0; no < satirlar.size(); ++no) {
        const QString satir = satirlar.at(no).trimmed();
        if (satir.isEmpty() || satir.startsWith(QLatin1Char('#')))
            continue;
        const auto yanlis = [&](const QString &neden) {
            hata = QStringLiteral("%1:%2: %3").arg(dosya).arg(no + 1).arg(neden);
            return QList<Arama>();
        };
        const qsizetype ayrac = satir.indexOf(QLatin1Char('|'));
        if (ayrac <= 0)
            return yanlis(QStringLiteral("expected \"name | KEY=value; ...\""));
        Arama a;
        a.ad = satir.left(ayrac).trimmed();
        QHash<QString, QString> degerler;
        degerler.insert(QStringLiteral("CARIKOD"), QStringLiteral("B0001"));
        for (const QString &parca : satir.mid(ayrac + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const qsizetype esit = parca.indexOf(QLatin1Char('='));
            if (esit <= 0)
                return yanlis(QStringLiteral("expected KEY=value: ") + parca.trimmed());
            const QString anahtar = parca.left(esit).trimmed().toUpper();
            QString deger = parca.mid(esit + 1).trimmed();
            if (deger.size() >= 2 && deger.startsWith(QLatin1Char('"')) && deger.endsWith(QLatin1Char('"')))
                deger = deger.mid(1, deger.size() - 2);
            if (anahtar == QLatin1String("YORDAM")) {
                if (deger != QLatin1String("ap_Liste") && deger != QLatin1String("ap_ListeNew"))
                    return yanlis(QStringLiteral("YORDAM is ap_Liste or ap_ListeNew"));
                a.yordam = deger;
                continue;
            }
            if (!Parametreler.contains(anahtar))
                return yanlis(QStringLiteral("unknown key ") + anahtar);
            degerler.insert(anahtar, deger);
        }
        for (const QString &ad : Parametreler) {
            const QString deger = degerler.value(ad);
            if (bayrakMi(ad)) {
                const bool acik = deger == QLatin1String("E") || deger == QLatin1String("1");
                if (!deger.isEmpty() && !acik && deger != QLatin1String("H") && deger != QLatin1String("0"))
                    return yanlis(ad + QStringLiteral(" takes E/H or 1/0"));
                a.parametreler.append({ad, db::Type::Boolean, db::Direction::Input, acik});
            } else {
                a.parametreler.append(
                    {ad, db::Type::Text, db::Direction::Input, deger.isNull() ? QString(QLatin1String("")) : deger});
            }
        }
        a.degerler = degerler;
        liste.append(a);
    }
    if (liste.isEmpty())
        hata = dosya + QStringLiteral(": no search");
    return liste;
}

} // namespace bench::karisim
