/*
 * Probes whether a web address answers by sending one GET and waiting in a nested event loop. The
 * wait ends when the status line arrives, the reply finishes or the timer fires, whichever comes
 * first. The reply is then aborted, so at most the headers are read.
 */
#include "platform/netcheck.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

bool AdresErisilebilir(const QString &adres, int beklemeMs)
{
    QString text = adres.trimmed();
    const QString lower = text.toLower();
    if (!lower.contains(QLatin1String("https://")) && !lower.contains(QLatin1String("http://")))
        text.prepend(QLatin1String("http://"));
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return false;

    QNetworkAccessManager manager; // no disk cache is set: nothing is read from or kept in a cache
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("InetURL:/1.0"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // The transfer timeout and the timer share the same wait; if either ends it before any status
    // arrives, status stays 0 and the result is false.
    request.setTransferTimeout(beklemeMs);

    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    int status = 0;
    QEventLoop loop;
    // Only the status line matters: take it as soon as the headers are in and leave the body.
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (code.isValid()) {
            status = code.toInt();
            loop.quit();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, [&] {
        const QVariant code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (code.isValid())
            status = code.toInt();
        loop.quit();
    });
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(beklemeMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Disconnecting first keeps the signals that abort may emit from reaching the lambdas, which
    // refer to loop and status in this frame.
    reply->disconnect();
    reply->abort();
    return status == 200 || status == 302;
}
