#pragma once

#include "rapor/ifade.h"

#include <QString>
#include <memory>
#include <vector>

// A text of a template made ready once: its tags found, their expressions parsed and the Mustache
// template built (kainjow's header-only Mustache library renders it). Rendering asks the caller for
// the values and truths of the tags by their number.
namespace rapor {

class KalipDegerleri
{
public:
    virtual ~KalipDegerleri() = default;
    virtual QString metin(int deger) const = 0; // the printed value of tag `deger`
    virtual bool dolu(int deger) const = 0;     // its truth, for {{#...}} and {{^...}}
};

class MetinKalibi
{
public:
    // One distinct expression of the text (the same expression with the same format is one value).
    struct Deger
    {
        QString ifadeMetni;
        QString bicim;
        Dugum ifade;
    };

    // Throws IfadeHatasi: a tag or an expression that can not be read, a section not closed.
    explicit MetinKalibi(const QString &metin);
    ~MetinKalibi();
    MetinKalibi(const MetinKalibi &) = delete;
    MetinKalibi &operator=(const MetinKalibi &) = delete;

    const std::vector<Deger> &degerler() const { return m_degerler; }
    bool sabit() const { return m_degerler.empty(); }

    QString isle(const KalipDegerleri &degerler) const;

private:
    struct Motor;
    QString m_metin;
    std::vector<Deger> m_degerler;
    std::unique_ptr<Motor> m_motor;
};

} // namespace rapor
