// A stand-in program for the single-instance tests: checks in under the program path given as its
// argument, prints what happened and, when it may run, waits until "quit" comes on its standard
// input (it then counts itself out as a program does at its end).
//   exit 0: ran and ended normally; 3: refused (another instance runs); 4: error.
#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2)
        return 2;
    const int allowed = args.size() > 2 ? args.at(2).toInt() : 1;

    auto say = [](const char *line) {
        std::fputs(line, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };

    SingleInstance instance(args.at(1));
    switch (instance.kontrol(allowed)) {
    case SingleInstance::Sonuc::ZatenCalisiyor:
        say("REFUSED");
        return 3;
    case SingleInstance::Sonuc::Hata:
        say(qPrintable(QStringLiteral("ERROR ") + instance.hataMetni()));
        return 4;
    case SingleInstance::Sonuc::Devam:
        break;
    }
    QObject::connect(&instance, &SingleInstance::oneGelIstendi, &app, [&] { say("FORWARD"); });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0 || QByteArray(buffer, int(n)).contains("quit"))
            app.quit();
    });
    QTimer::singleShot(120000, &app, &QCoreApplication::quit); // never outlive a broken test
    say("RUNNING");
    return app.exec();
}
