#include "support/guncelleme/guncelleme.h"
#include "support/guncelleme/imza.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// Signs a release for the update server.
//   velmora-surum-imzala anahtar <private key file>
//       makes a key pair: the private key goes to the file (which must not exist yet, readable by
//       its owner only); the line for the installations' settings is printed.
//   velmora-surum-imzala imzala <private key file> <version> <folder> [file ...]
//       writes VMupdate.inf (each file's SHA-256 and size) and VMupdate.sig into the folder.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto kullanim = [&err] {
        err << "kullanım: velmora-surum-imzala anahtar <gizli-anahtar>\n"
               "          velmora-surum-imzala imzala <gizli-anahtar> <sürüm> <klasör> [dosya ...]\n";
        return 2;
    };
    if (args.size() == 2 && args.at(0) == QLatin1String("anahtar")) {
        const imza::AnahtarCifti cift = imza::anahtarUret();
        QFile dosya(args.at(1));
        if (cift.gizliPem.isEmpty() || !dosya.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            !dosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
            dosya.write(cift.gizliPem) != cift.gizliPem.size()) {
            err << "Gizli anahtar yazılamadı: " << args.at(1) << " (" << dosya.errorString() << ")\n";
            return 1;
        }
        out << "[Kurulum]\n" << guncelleme::ini::Anahtar << '=' << cift.acikAnahtar.toBase64() << '\n';
        return 0;
    }
    if (args.size() >= 4 && args.at(0) == QLatin1String("imzala")) {
        QFile dosya(args.at(1));
        if (!dosya.open(QIODevice::ReadOnly)) {
            err << "Gizli anahtar okunamadı: " << args.at(1) << '\n';
            return 1;
        }
        const guncelleme::Sonuc sonuc = guncelleme::surumImzala(dosya.readAll(), args.at(2), args.at(3), args.mid(4));
        if (!sonuc.basarili()) {
            err << sonuc.hata << '\n';
            return 1;
        }
        out << guncelleme::KontrolDosyasiAdi << " ve " << guncelleme::ImzaDosyasiAdi << " yazıldı.\n";
        return 0;
    }
    return kullanim();
}
