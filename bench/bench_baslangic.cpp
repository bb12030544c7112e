// Start-up of the program against the yardstick of an empty Qt Widgets window of the same build:
//   (a) an empty QWidget shown (the yardstick);
//   (b) the program started to its login window shown (settings read, the company database opened,
//       the login window made and shown; no main window yet);
//   (c) the login accepted to the main window shown with its start-up sequence done (pages built,
//       the settings row, the lists, the rights), on a fresh copy of the reference database.
// Each run is a process of its own (this program again, with --cocuk); (a) and (b) are timed from
// the process start to its end right after the window is on the screen, by the wall clock and by
// the child's CPU time; (c) is timed inside the child. The figures to report are b/a and c.
//
//   bench_baslangic [runs]        (default 15; run the release build offscreen)
//   bench_baslangic --smoke       (3 runs, no verdict; the test bench_baslangic_smoke)

#include "app/core/context.h"
#include "app/core/user.h"
#include "app/shell/entry.h"
#include "app/shell/listemain.h"
#include "app/shell/uygulama.h"
#include "companydb/demologins.h"
#include "tests/support/sirket/sirketveritabani.h"
#include "widgets/modalrunner.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double cocukCpuMs()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
}

// Ends the child at once, its figure (if any) written: nothing of the program's teardown is timed.
[[noreturn]] void bitir(double deger = -1)
{
    if (deger >= 0)
        std::printf("%.3f\n", deger);
    std::fflush(stdout);
    _exit(0);
}

int bosPencere(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget pencere;
    pencere.resize(400, 300);
    pencere.show();
    QTimer::singleShot(0, [] { bitir(); });
    return QApplication::exec();
}

int girisPenceresi(int argc, char **argv, const QString &klasor)
{
    shell::Uygulama app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-bench"));
    setModalRunner([](QDialog &d) {
        d.show();
        QApplication::processEvents();
        if (qstrcmp(d.metaObject()->className(), "TfrmGirisEkrani") == 0 && d.isVisible())
            bitir();
        std::fprintf(stderr, "unexpected window %s\n", qPrintable(d.objectName()));
        _exit(2);
        return 0;
    });
    return shell::run(app, {klasor + QStringLiteral("/velmora"), klasor});
}

int anaPencere(int argc, char **argv, const QString &klasor)
{
    shell::Uygulama app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-bench"));
    QElapsedTimer sure;
    setModalRunner([&sure](QDialog &d) {
        if (qstrcmp(d.metaObject()->className(), "TfrmGirisEkrani") != 0) {
            std::fprintf(stderr, "unexpected window %s\n", qPrintable(d.objectName()));
            _exit(2);
        }
        d.findChild<QLineEdit *>(QStringLiteral("edtKullaniciKodu"))
            ->setText(QString::fromLatin1(companydb::demo::Bayi));
        d.findChild<QLineEdit *>(QStringLiteral("edtKullaniciSifre"))
            ->setText(QString::fromLatin1(companydb::demo::Parola));
        sure.start();
        d.findChild<QPushButton *>(QStringLiteral("btnEvet"))->click();
        return d.result();
    });
    // The start-up sequence titles the window at its end.
    QTimer yokla;
    QObject::connect(&yokla, &QTimer::timeout, [&sure] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<TfrmListeMain *>(w) && w->isVisible() && !w->windowTitle().isEmpty())
                bitir(sure.nsecsElapsed() / 1e6);
        }
    });
    yokla.start(0);
    return shell::run(app, {klasor + QStringLiteral("/velmora"), klasor});
}

struct Olcum
{
    double duvar = 0, cpu = 0, ic = -1;
};

Olcum cocuk(const QStringList &argumanlar)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const double cpuOnce = cocukCpuMs();
    QElapsedTimer t;
    t.start();
    p.start(QCoreApplication::applicationFilePath(), argumanlar);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        std::fprintf(stderr, "child %s failed: %s\n", qPrintable(argumanlar.join(QLatin1Char(' '))),
                     p.readAllStandardError().constData());
        std::exit(1);
    }
    Olcum o;
    o.duvar = t.nsecsElapsed() / 1e6;
    o.cpu = cocukCpuMs() - cpuOnce;
    bool ok = false;
    const double ic = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (ok)
        o.ic = ic;
    return o;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && qstrcmp(argv[1], "--cocuk") == 0) {
        if (qstrcmp(argv[2], "bos") == 0)
            return bosPencere(argc, argv);
        if (argc >= 4 && qstrcmp(argv[2], "giris") == 0)
            return girisPenceresi(argc, argv, QString::fromLocal8Bit(argv[3]));
        if (argc >= 4 && qstrcmp(argv[2], "ana") == 0)
            return anaPencere(argc, argv, QString::fromLocal8Bit(argv[3]));
        return 2;
    }

    QApplication app(argc, argv);
    const bool smoke = argc > 1 && qstrcmp(argv[1], "--smoke") == 0;
    const int runs = smoke ? 3 : (argc > 1 ? qMax(3, atoi(argv[1])) : 15);

    std::vector<double> bosDuvar, bosCpu, girisDuvar, girisCpu, anaIc, ilkAnaIc;
    {
        // One installation for the login-window runs; a fresh one per run of the main window.
        testsupport::SirketVeritabani kurulum;
        const QString klasor = kurulum.programDir().path();
        cocuk({QStringLiteral("--cocuk"), QStringLiteral("giris"), klasor}); // warms the disk cache
        for (int i = 0; i < runs; ++i) {
            const Olcum bos = cocuk({QStringLiteral("--cocuk"), QStringLiteral("bos")});
            const Olcum giris = cocuk({QStringLiteral("--cocuk"), QStringLiteral("giris"), klasor});
            bosDuvar.push_back(bos.duvar);
            bosCpu.push_back(bos.cpu);
            girisDuvar.push_back(giris.duvar);
            girisCpu.push_back(giris.cpu);
        }
    }
    for (int i = 0; i < runs; ++i) {
        testsupport::SirketVeritabani kurulum;
        const Olcum ana = cocuk({QStringLiteral("--cocuk"), QStringLiteral("ana"), kurulum.programDir().path()});
        ilkAnaIc.push_back(ana.ic); // the fresh database's first start
        const Olcum ikinci = cocuk({QStringLiteral("--cocuk"), QStringLiteral("ana"), kurulum.programDir().path()});
        anaIc.push_back(ikinci.ic);
    }

    const double a = median(bosDuvar), b = median(girisDuvar);
    std::printf("runs: %d (medians)\n", runs);
    std::printf("(a) empty window:            wall %8.1f ms   cpu %8.1f ms\n", a, median(bosCpu));
    std::printf("(b) start to login window:   wall %8.1f ms   cpu %8.1f ms\n", b, median(girisCpu));
    std::printf("    b/a: wall %.2f x, cpu %.2f x (budget 2 x)\n", b / a, median(girisCpu) / median(bosCpu));
    std::printf("(c) login to main window:    %8.1f ms (a fresh database's first start %.1f ms; budget 150 ms)\n",
                median(anaIc), median(ilkAnaIc));
    if (smoke)
        return 0;
    return b / a <= 2.0 && median(anaIc) < 150 && median(ilkAnaIc) < 150 ? 0 : 1;
}
