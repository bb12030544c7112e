/*
 * Small helpers shared by pages and windows: time of day as minutes, PNG decoding and reading
 * embedded resources. The stream overload of PNGLoadImage rewinds, reads everything and hands the
 * bytes to the byte-array overload, so both overloads report every failure the same way, as an
 * empty picture. GetResourceAsPointer reports each failure as KaynakHatasi instead.
 */
#include "app/core/kaynak.h"

#include <QBuffer>
#include <QFile>

int TimeToMinute(const QTime &time)
{
    if (!time.isValid())
        return 0;
    // Example: 13:45:30 gives 13 x 60 + 45 = 825, and the 30 seconds are dropped.
    return time.hour() * 60 + time.minute();
}

QImage PNGLoadImage(QIODevice &stream)
{
    if (!stream.isOpen() || !stream.isReadable() || stream.isSequential() || !stream.seek(0))
        return {};
    const QByteArray bytes = stream.readAll();
    return PNGLoadImage(bytes);
}

QImage PNGLoadImage(const QByteArray &bytes)
{
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes, "PNG"))
        return {};
    return image;
}

KaynakHatasi::KaynakHatasi(const QString &message) : std::runtime_error(message.toStdString())
{
}

QByteArray GetResourceAsPointer(const QString &name, const QString &type)
{
    QFile file(QStringLiteral(":/") + type + QLatin1Char('/') + name);
    if (!file.exists())
        throw KaynakHatasi(
            QStringLiteral("Belirtilen kaynak adı görüntü dosyasında bulunamıyor. (%1, %2)").arg(name, type));
    if (file.size() == 0)
        throw KaynakHatasi(QStringLiteral("Kaynak boş: %1 (%2)").arg(name, type));
    if (!file.open(QIODevice::ReadOnly))
        throw KaynakHatasi(QStringLiteral("Kaynak yüklenemedi: %1 (%2): %3").arg(name, type, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        throw KaynakHatasi(QStringLiteral("Kaynak okunamadı: %1 (%2)").arg(name, type));
    return bytes;
}
