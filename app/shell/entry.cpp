/*
 * Works out where the program lives, then runs start-up in a fixed order and ends in Qt's message
 * loop. The program path and folder each come from a command-line argument, then an environment
 * variable, then the executable's own location. run sets the Turkish locale and applies the
 * single-instance rule before anything else, so a second start ends early. It then loads the
 * translations, shows the login and, when required, the password change, and only after that
 * builds and assembles the main window. velmoraMain creates the application object, names it and
 * hands run the options taken from the real arguments and environment.
 */
#include "app/shell/entry.h"

#include "app/core/context.h"
#include "app/core/settings.h"
#include "app/giris/girisekrani.h"
#include "app/giris/sifredegistir.h"
#include "app/shell/listemain.h"
#include "app/shell/moduller.h"
#include "app/shell/uygulama.h"
#include "platform/format.h"
#include "platform/singleinstance.h"
#include "platform/sinir.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace shell {

namespace {
QString argumentValue(const QStringList &arguments, const QString &name)
{
    // The "=" in the prefix keeps a longer argument name from matching; "--program-dir=/opt/v"
    // gives "/opt/v". The first match wins, and an empty value counts the same as no argument.
    const QString prefix = name + QLatin1Char('=');
    for (const QString &argument : arguments) {
        if (argument.startsWith(prefix))
            return argument.mid(prefix.size());
    }
    return {};
}
} // namespace

StartOptions startOptions(const QStringList &arguments, const QProcessEnvironment &environment)
{
    StartOptions options;
    // At each step an empty value falls through to the next source.
    options.programPath = argumentValue(arguments, QStringLiteral("--program-path"));
    if (options.programPath.isEmpty())
        options.programPath = environment.value(QStringLiteral("VELMORA_PROGRAM_PATH"));
    if (options.programPath.isEmpty())
        options.programPath = QCoreApplication::applicationFilePath();

    options.programDir = argumentValue(arguments, QStringLiteral("--program-dir"));
    if (options.programDir.isEmpty())
        options.programDir = environment.value(QStringLiteral("VELMORA_PROGRAM_DIR"));
    if (options.programDir.isEmpty())
        options.programDir = QCoreApplication::applicationDirPath();
    return options;
}

bool loadTurkishTranslations(QCoreApplication &app, const QString &folder)
{
    const QString dir = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // The translator's parent is the application. On a failed load the unique_ptr deletes it; on
    // success it is released and installed.
    auto translator = std::make_unique<QTranslator>(&app);
    if (!translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qtbase"), QStringLiteral("_"),
                          dir)) {
        MesajGoster(QStringLiteral("Hata : ") +
                        QStringLiteral("Türkçe dil dosyası (qtbase_tr.qm) %1 klasöründen yüklenemedi.").arg(dir),
                    MesajDikkat);
        return false;
    }
    QCoreApplication::installTranslator(translator.release());
    return true;
}

int run(QApplication &app, const StartOptions &options)
{
    QLocale::setDefault(format::turkish());

    SingleInstance instance(options.programPath);
    // Only Devam lets start-up go on; the other two outcomes return before any window is built.
    switch (instance.kontrol(1)) {
    case SingleInstance::Sonuc::ZatenCalisiyor:
        MesajGoster(QStringLiteral("Program zaten çalışıyor"), MesajDikkat);
        return 0;
    case SingleInstance::Sonuc::Hata:
        SistemHatasiGoster(instance.hataMetni());
        return 1;
    case SingleInstance::Sonuc::Devam:
        break;
    }

    // Its result is ignored because a failure has already shown its message and the program
    // carries on.
    loadTurkishTranslations(app);
    setAyarUyarisi([](const QString &baslik, const QString &metin) { SistemHatasiGoster(metin, baslik); });

    AppContext context(options.programDir);
    // The login window comes first, before the main window and its pages are built: the user sees
    // it as soon as an empty window would show. Without a login the program ends.
    if (!GirisEkraniAc(context, nullptr) || !context.OturumAcik)
        return 0;
    // Passing true forces the change. Its result is not checked here.
    if (context.SifreDegismeli)
        SifreDegistirAc(context, true, nullptr);
    TfrmListeMain mainWindow(context);
    mainWindow.setGirisYapildi(true);
    try {
        // Assembly throws when a module or service is missing, which the catch turns into exit
        // code 1.
        programiKur(mainWindow, programModulleri());
    } catch (const std::exception &hata) {
        // The program is assembled wrongly (a missing service or module): it cannot run.
        SistemHatasiGoster(QString::fromUtf8(hata.what()));
        return 1;
    }
    // Connected only once the window is fully assembled, so a second start brings a ready window
    // forward.
    sinir::baglan(&instance, &SingleInstance::oneGelIstendi, &mainWindow, &TfrmListeMain::oneGel);
    mainWindow.show();
    return QApplication::exec();
}

} // namespace shell

int velmoraMain(int argc, char **argv)
{
    using shell::Uygulama;
    Uygulama app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    QApplication::setOrganizationName(QStringLiteral("velmora"));
    return shell::run(app, shell::startOptions(QApplication::arguments(), QProcessEnvironment::systemEnvironment()));
}
