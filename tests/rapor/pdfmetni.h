#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>

// The text of a PDF as a reader sees it: poppler's pdftotext with the layout kept, one entry per page.
class PdfMetni
{
public:
    static PdfMetni oku(const QString &yol)
    {
        PdfMetni m;
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), yol, QStringLiteral("-")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            QTest::qFail(
                qPrintable(
                    QStringLiteral("pdftotext %1: %2").arg(yol, QString::fromLocal8Bit(p.readAllStandardError()))),
                __FILE__, __LINE__);
            return m;
        }
        m.m_sayfalar = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        // pdftotext ends every page with a form feed, so the last piece is empty.
        if (!m.m_sayfalar.isEmpty() && m.m_sayfalar.last().trimmed().isEmpty())
            m.m_sayfalar.removeLast();
        return m;
    }

    // "Page size: 595.276 x 841.89 pts (A4)" of pdfinfo, for the paper of the first page.
    static QString sayfaBoyu(const QString &yol)
    {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {yol});
        p.waitForFinished(60000);
        const QString cikti = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s*(.*)")).match(cikti);
        return m.hasMatch() ? m.captured(1).trimmed() : QString();
    }

    int sayfaSayisi() const { return int(m_sayfalar.size()); }
    const QString &sayfa(int i) const { return m_sayfalar.at(i); }
    QString tumu() const { return m_sayfalar.join(QLatin1Char('\f')); }

    // The page's lines that contain the text.
    QStringList satirlar(int sayfa, const QString &icerik) const
    {
        QStringList sonuc;
        const QStringList hepsi = m_sayfalar.at(sayfa).split(QLatin1Char('\n'));
        for (const QString &s : hepsi) {
            if (s.contains(icerik))
                sonuc << s;
        }
        return sonuc;
    }

    // The text with every run of white space made one blank, for texts that wrap.
    static QString sade(const QString &metin) { return metin.simplified(); }

private:
    QStringList m_sayfalar;
};
