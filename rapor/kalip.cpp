/*
 * Compiles a template text once and renders it as often as needed with values the caller supplies.
 * The constructor finds the tags, gives the rewritten text to the kainjow Mustache engine and
 * assigns one index in m_degerler to each distinct pair of expression and format. The Motor maps
 * link the names the engine will ask for to those indices. At render time Baglam answers each name
 * by asking KalipDegerleri for the text or the truth at that index.
 */
#include "rapor/kalip.h"

#include <deque>
#include <kainjow/mustache.hpp>
#include <unordered_map>

namespace rapor {

namespace mst = kainjow::mustache;

// The engine and the names it asks for: "AD|bicim" for a value, "?AD" for a section.
struct MetinKalibi::Motor
{
    explicit Motor(const std::string &metin) : kalip(metin) {}
    // Mutable so that the const isle() can render with it.
    mutable mst::mustache kalip;
    std::unordered_map<std::string, int> degerNo;
    std::unordered_map<std::string, int> bolumNo;
};

namespace {

const mst::data &dogru()
{
    // Sections are answered with these shared booleans, so a section shows its inside once or not
    // at all and never iterates a list.
    static const mst::data d(true);
    return d;
}

const mst::data &yanlis()
{
    static const mst::data d(false);
    return d;
}

// The engine's view of one rendering: the values come from the caller, nothing is escaped.
class Baglam final : public mst::basic_context<std::string>
{
public:
    Baglam(const std::unordered_map<std::string, int> &degerNo, const std::unordered_map<std::string, int> &bolumNo,
           const KalipDegerleri &degerler)
        : m_degerNo(degerNo), m_bolumNo(bolumNo), m_degerler(degerler)
    {
    }

    // The engine pushes and pops section data here. Only a "." lookup reads the stack.
    void push(const mst::data *veri) override { m_yigin.push_back(veri); }
    void pop() override { m_yigin.pop_back(); }

    const mst::data *get(const std::string &ad) const override
    {
        if (ad == ".")
            return m_yigin.empty() ? nullptr : m_yigin.back();
        if (const auto b = m_bolumNo.find(ad); b != m_bolumNo.end())
            return m_degerler.dolu(b->second) ? &dogru() : &yanlis();
        if (const auto d = m_degerNo.find(ad); d != m_degerNo.end()) {
            // Each value asked for is converted and stored in the deque. Appending to a deque
            // leaves earlier elements in place, so pointers handed out earlier in the same render
            // stay valid.
            m_cikti.emplace_back(m_degerler.metin(d->second).toStdString());
            return &m_cikti.back();
        }
        return nullptr;
    }

    // Partials are never answered; etiketleriBul already refuses them.
    const mst::data *get_partial(const std::string &) const override { return nullptr; }

private:
    const std::unordered_map<std::string, int> &m_degerNo;
    const std::unordered_map<std::string, int> &m_bolumNo;
    const KalipDegerleri &m_degerler;
    std::vector<const mst::data *> m_yigin;
    mutable std::deque<mst::data> m_cikti;
};

} // namespace

MetinKalibi::MetinKalibi(const QString &metin) : m_metin(metin)
{
    const std::vector<Etiket> etiketler = etiketleriBul(metin);
    // A text without tags keeps no engine, and isle() returns it unchanged.
    if (etiketler.empty())
        return;
    m_motor = std::make_unique<Motor>(mustacheMetni(metin, etiketler).toStdString());
    if (!m_motor->kalip.is_valid()) {
        throw IfadeHatasi(QStringLiteral("\"%1\" metni işlenemedi: %2")
                              .arg(metin, QString::fromStdString(m_motor->kalip.error_message())));
    }
    // An identity escape, so values are printed exactly as given, with characters such as '<' and
    // '&' left as they are.
    m_motor->kalip.set_custom_escape([](const std::string &s) { return s; });

    // A linear search shares one index between tags with the same expression and format. "{{A}}"
    // and "{{#A}}" share an index, because sections use an empty format, while "{{A|0.00}}" gets
    // its own. ifadeCoz runs once per new pair, and its IfadeHatasi leaves the constructor.
    auto degerEkle = [this](const Etiket &e) {
        for (int i = 0; i < int(m_degerler.size()); ++i) {
            if (m_degerler[size_t(i)].ifadeMetni == e.ifade && m_degerler[size_t(i)].bicim == e.bicim)
                return i;
        }
        m_degerler.push_back({e.ifade, e.bicim, ifadeCoz(e.ifade)});
        return int(m_degerler.size()) - 1;
    };
    for (const Etiket &e : etiketler) {
        switch (e.tur) {
        case Etiket::Tur::Deger: {
            const QString ad = e.ifade + (e.bicim.isEmpty() ? QString() : QLatin1Char('|') + e.bicim);
            // emplace keeps the first entry for a repeated name, and a repeated name maps to the
            // same index anyway.
            m_motor->degerNo.emplace(ad.toStdString(), degerEkle(e));
            break;
        }
        case Etiket::Tur::Bolum:
        case Etiket::Tur::TersBolum:
            // The section's format is dropped and its name is prefixed with '?', matching what
            // mustacheMetni wrote. Section ends need no entry, because the engine pairs them by
            // name.
            m_motor->bolumNo.emplace(QString(QLatin1Char('?') + e.ifade).toStdString(),
                                     degerEkle(Etiket{e.tur, e.ifade, {}, 0, 0}));
            break;
        case Etiket::Tur::BolumSonu:
        case Etiket::Tur::Yorum:
            break;
        }
    }
}

MetinKalibi::~MetinKalibi() = default;

QString MetinKalibi::isle(const KalipDegerleri &degerler) const
{
    if (!m_motor)
        return m_metin;
    // A fresh Baglam for each call, so the texts it collects live only for this one render.
    Baglam baglam(m_motor->degerNo, m_motor->bolumNo, degerler);
    return QString::fromStdString(m_motor->kalip.render(baglam));
}

} // namespace rapor
