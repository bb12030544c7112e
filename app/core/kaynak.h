#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTime>
#include <stdexcept>

class QIODevice;

// Small helpers of the main window that pages and windows share.

// The hour and minute of a time of day as minutes since midnight (hour x 60 + minute); seconds
// are dropped. An invalid time gives 0.
int TimeToMinute(const QTime &time);

// A PNG picture read from the stream after rewinding it to its start (pictures stored in database
// columns). A stream that cannot be rewound or read, or bytes that are no PNG picture, give an
// empty picture, never an error.
QImage PNGLoadImage(QIODevice &stream);
QImage PNGLoadImage(const QByteArray &bytes);

// A resource embedded in the program could not be found or read.
class KaynakHatasi : public std::runtime_error
{
public:
    explicit KaynakHatasi(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The bytes of a resource embedded in the program, by name and type (the alert sound is "ses_wav"
// of type "wave"). Resources live under ":/<type>/<name>". A resource that is missing, empty or
// unreadable raises KaynakHatasi.
QByteArray GetResourceAsPointer(const QString &name, const QString &type);
