#pragma once

#include <QString>

// True when the web address answers with HTTP status 200 or 302. An address without "http://" or
// "https://" gets "http://" in front. The request always goes to the server (no cache), carries
// the agent "InetURL:/1.0" and does not follow redirects, so a 301 counts as not reachable. Every
// failure (bad address, refused, no answer within the wait) gives false. Waits in a local event
// loop that leaves user input alone; needs a QCoreApplication.
bool AdresErisilebilir(const QString &adres, int beklemeMs = 10000);
