#include "app/core/settings.h"
#include "tools/kurulum/kurulum.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-kurulum"));
    QTextStream input(stdin);
    QTextStream output(stdout);
    QTextStream errors(stderr);
    // The settings code reports an unreadable file through its notifier; here it goes to the error
    // stream instead of a window.
    setAyarUyarisi([&errors](const QString &baslik, const QString &metin) {
        errors << baslik << QStringLiteral(": ") << metin << Qt::endl;
    });
    // The tool is installed beside the client: its folder is the client's folder.
    return kurulumCalistir(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath(), input, output,
                           errors);
}
